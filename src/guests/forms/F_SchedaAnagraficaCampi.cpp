// The guest record's boxes and buttons wired to their handlers, and the keyboard of the form:
// Enter moves along a fixed order, boxes put the caret at the end or select their text.
#include "guests/forms/F_SchedaAnagrafica.h"

#include "guests/forms/CampiModulo.h"
#include "guests/forms/ComboDigitazione.h"
#include "guests/forms/TastiAnagrafica.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vm::guests {

// Meant to run once per form: a second call would connect the buttons again, so one click would
// run its handler twice, and would add a second set of helpers to m_combo. The typing helpers of
// the name boxes and those of the coded boxes, added by connectCodici, end up in that same list.
void F_SchedaAnagrafica::connectHandlers()
{
    connect(Nuovo, &QPushButton::clicked, this, &F_SchedaAnagrafica::Nuovo_Click);
    connect(Registra, &QPushButton::clicked, this, &F_SchedaAnagrafica::Registra_Click);
    connect(Cancella, &QPushButton::clicked, this, &F_SchedaAnagrafica::Cancella_Click);
    connect(Command2, &QPushButton::clicked, this, &F_SchedaAnagrafica::Command2_Click);
    connect(Fine, &QPushButton::clicked, this, &F_SchedaAnagrafica::Fine_Click);
    connect(Aggiorna, &QPushButton::clicked, this, &F_SchedaAnagrafica::Aggiorna_Click);
    connect(ImportaFile, &QPushButton::clicked, this, &F_SchedaAnagrafica::ImportaFile_Click);
    connect(Command1, &QPushButton::clicked, this, &F_SchedaAnagrafica::Command1_Click);
    connect(OpenUrl, &QPushButton::clicked, this, &F_SchedaAnagrafica::OpenUrl_Click);
    connect(ProponiIstat, &QPushButton::clicked, this, &F_SchedaAnagrafica::ProponiIstat_Click);
    // activated comes from the operator's choice, not from text set by code. That is why
    // SceltaNome and ControllaEsistenzaAnagrafica call Aggiorna_Click themselves after they write
    // the key.
    connect(Indice, &QComboBox::activated, this, &F_SchedaAnagrafica::Indice_Click);
    // toggled fires for the option being switched off as well as for the one switched on; the test
    // on the flag lets just the new option fill the list. It also fires on setChecked, which
    // mostraScheda counts on.
    connect(ResidenzaItaliana, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            CaricaComboIstat(QStringLiteral("PROVINCIA"));
    });
    connect(ResidenzaEstera, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            CaricaComboIstat(QStringLiteral("PAESE"));
    });
    // The text changes before the key is released, so an edit first clears the error colour and
    // CodiceFiscale_KeyUp then puts it back if the 16 characters still fail the check. A different
    // code set by a load clears it too.
    connect(CodiceFiscale, &QLineEdit::textChanged, this, [this] { CodiceFiscale->setStyleSheet(QString()); });

    // The box is captured by value because the callbacks run long after the loop variable is gone.
    // SceltaNome needs no box: its position counts along Indice, which ProposteNome fills beside
    // the proposals.
    for (QComboBox *box : {RagSociale, Cognome, Nome})
        m_combo << new ComboDigitazione(box, [this, box] { ProposteNome(box); }, [this](int i) { SceltaNome(i); }, true);
    connectCodici();

    // A box given a rule in tastiCampo or focusCampo must be in this list too, since the filter is
    // what brings its events there.
    for (QObject *o : std::initializer_list<QObject *>{
             CodiceAnagrafica, RagSociale, Cognome, Nome, Indirizzo, Cellulare, Telefono, Fax, Email, Web, Note, Piva,
             CodiceFiscale, NroDocumento, ProvinciaDiNascita, DataNascita, DataDocumento, Cittadinanza, Nazione, StatoDiNascita,
             TipoDocumento, LuogoNascita, LuogoDocumento, ResidenzaIstat})
        o->installEventFilter(this);
}

// Returning true keeps the event from the box; false lets the box handle it afterwards. The
// handlers called here therefore run before the box's own reaction.
bool F_SchedaAnagrafica::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return tastiCampo(watched, event);
    // Checked on release because by then the typed character is already in the text; on the press
    // the code would still be one character short.
    case QEvent::KeyRelease:
        if (watched == CodiceFiscale)
            CodiceFiscale_KeyUp();
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // Opening or closing a box's own drop-down list neither enters nor leaves it; nor does
        // another window taking the activation (a message box the form shows).
        if (const Qt::FocusReason perche = static_cast<QFocusEvent *>(event)->reason();
            perche == Qt::PopupFocusReason || perche == Qt::ActiveWindowFocusReason)
            return false;
        return focusCampo(watched, event);
    case QEvent::MouseButtonDblClick:
        if (watched == DataNascita || watched == DataDocumento)
            Data_DblClick(static_cast<QLineEdit *>(watched));
        return false;
    default:
        return false;
    }
}

bool F_SchedaAnagrafica::tastiCampo(QObject *watched, QEvent *event)
{
    if (!CampiModulo::eInvio(event))
        return false;
    // Enter on the code box runs its own handler and is tested first, so a pair for this box in
    // the order below would have no effect.
    if (watched == CodiceAnagrafica) {
        CodiceAnagrafica_KeyPress();
        return true;
    }
    if (watched == Note)
        return false; // Enter starts a new line
    PassiInvio ordine = invioAnagrafica(*this);
    // The first pair that starts from the box wins, so these two, added at the end, act when
    // invioAnagrafica has none for the same box: Enter in LuogoDocumento then goes to Note, and in
    // Nazione to Piva.
    ordine.insert(ordine.end(), {{LuogoDocumento, Note}, {Nazione, Piva}});
    for (const auto &[da, a] : ordine) {
        if (watched == da) {
            CampiModulo::avanti(a);
            return true;
        }
    }
    return false;
}

bool F_SchedaAnagrafica::focusCampo(QObject *watched, QEvent *event)
{
    const bool entra = event->type() == QEvent::FocusIn;
    if (watched == RagSociale || watched == Cognome || watched == Nome) {
        // Cognome and Nome lose their outer spaces before the search below reads them; RagSociale
        // is searched as typed.
        if (!entra && watched != RagSociale)
            CampiModulo::togliSpaziEsterni(static_cast<QComboBox *>(watched));
        // With an index other than 0 a record is already chosen, and the search could find that
        // same guest and offer to load it over itself.
        if (!entra && indiceScheda() == 0)
            ControllaEsistenzaAnagrafica();
        return false;
    }
    if (watched == DataNascita || watched == DataDocumento) {
        if (entra)
            return CampiModulo::focusSelezionaTutto(watched, event);
        Data_LostFocus(static_cast<QLineEdit *>(watched));
        return false;
    }
    if (watched == ResidenzaIstat) {
        if (entra)
            ResidenzaIstat_GotFocus();
        else
            ResidenzaIstat_LostFocus();
        return false;
    }
    if (watched == Piva && !entra) {
        Piva_LostFocus();
        return false;
    }
    // QPlainTextEdit::event is protected, so the call goes through QObject, where it is public,
    // and still reaches the override. The box must take the focus before the caret moves to the
    // end; true then stops the event from being delivered a second time.
    if (watched == Note && entra) {
        static_cast<QObject *>(Note)->event(event);
        Note->moveCursor(QTextCursor::End);
        return true;
    }
    if (entra && cursoreInFondoAnagrafica(*this, watched))
        return CampiModulo::focusConCursoreInFondo(watched, event);
    return false;
}

} // namespace vm::guests
