// The receivables window's selection parameters: every change rebuilds the list.
#include "receivables/forms/scadenze.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/F_Calendario.h"

#include "core/Clock.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace vm::receivables {

namespace {

// A change of the active window (a message box, the date picker, a combo's list) is no move of
// the operator within the window.
bool fuocoSpostato(const QEvent *event)
{
    // The cast is unchecked: the caller must already know that this is a FocusIn or FocusOut
    // event.
    const Qt::FocusReason ragione = static_cast<const QFocusEvent *>(event)->reason();
    return ragione != Qt::ActiveWindowFocusReason && ragione != Qt::PopupFocusReason;
}

bool tastoInvio(const QEvent *event)
{
    // Valid for key events alone. Key_Return is the main key and Key_Enter the one on the keypad.
    const int tasto = static_cast<const QKeyEvent *>(event)->key();
    return tasto == Qt::Key_Return || tasto == Qt::Key_Enter;
}

// The box's text through NormalizzaData; true when it is then a date.
bool normalizza(QLineEdit *box, vm::ui::Dialogs &dialogs)
{
    QString testo = box->text();
    shared::NormalizzaData(testo, dialogs);
    box->setText(testo);
    box->setStyleSheet(QString()); // the window's colour again
    return shared::LeggiData(testo).has_value();
}

void svuota(QComboBox *box)
{
    // Both steps are needed: with the index already at -1 the first changes nothing, and a text
    // typed by hand would stay in the box.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

} // namespace

// Needs the controls built already. The combos' activated and the check boxes' clicked signals
// come from the operator, not from setCurrentIndex or setChecked, so code that changes a control
// itself must also call Aggiorna_Click or the matching handler.
void scadenze::collega()
{
    using S = scadenze;
    // An editable combo and its line edit are two objects, and the filter sees the events of those
    // it is installed on, hence both are listed.
    for (QObject *o : std::initializer_list<QObject *>{Indice, Indice->lineEdit(), RagSociale, RagSociale->lineEdit(), ProSel,
                                                       ProSel->lineEdit(), daDataDoc, aDataDoc, DataScadenze, DataSaldo, RigheArt})
        o->installEventFilter(this);
    connect(RagSociale, &QComboBox::editTextChanged, this, &S::RagSociale_Change);
    connect(RagSociale, &QComboBox::activated, this, &S::RagSociale_Click);
    connect(ProSel, &QComboBox::activated, this, &S::Aggiorna_Click);
    connect(TipoCliFor, &QComboBox::activated, this, &S::Aggiorna_Click);
    connect(CodiceAzienda, &QComboBox::activated, this, &S::Aggiorna_Click);
    connect(piu, &QPushButton::clicked, this, &S::piu_Click);
    connect(Command2, &QPushButton::clicked, this, &S::Command2_Click);
    connect(CMaturati, &QCheckBox::clicked, this, &S::CMaturati_Click);
    connect(CSaldati, &QCheckBox::clicked, this, &S::CSaldati_Click);
    connect(CTutti, &QCheckBox::clicked, this, &S::CTutti_Click);
    // The box is captured by value because the inner lambda outlives this method. Emptying a combo
    // from code emits no activated signal, so the list is rebuilt explicitly.
    const auto pulisci = [this](QPushButton *b, QComboBox *box) {
        connect(b, &QPushButton::clicked, this, [this, box] {
            svuota(box);
            Aggiorna_Click();
        });
    };
    pulisci(Command5, Indice);
    pulisci(Tutti, RagSociale);
    pulisci(Command8, ProSel);
    pulisci(Command10, TipoCliFor);
    pulisci(CAzienda, CodiceAzienda);
    for (auto [b, box] : {std::pair{Command6, daDataDoc}, std::pair{Command7, aDataDoc}})
        connect(b, &QPushButton::clicked, this, [this, box] {
            box->clear();
            Aggiorna_Click();
            box->setFocus();
        });
    connect(Aggiorna, &QPushButton::clicked, this, &S::Aggiorna_Click);
    connect(DimensionaGriglia, &QPushButton::clicked, this, &S::DimensionaGriglia_Click);
    connect(Command1, &QPushButton::clicked, this, &scadenze::Command1_Click);

    connect(SoloVisualizzazione, &QCheckBox::clicked, this, &S::SoloVisualizzazione_Click);
    connect(ModificaNote, &QCheckBox::clicked, this, &S::ModificaNote_Click);
    connect(SaldaDoc, &QCheckBox::clicked, this, &S::SaldaDoc_Click);
    connect(CencellazionePagamenti, &QCheckBox::clicked, this, &S::CencellazionePagamenti_Click);
    connect(RigheArt, &vm::ui::FlexGrid::click, this, &S::RigheArt_Click);
    connect(RigheArt, &vm::ui::FlexGrid::dblClick, this, &S::RigheArt_DblClick);
    connect(RigheArt, &vm::ui::FlexGrid::keyPress, this, &S::RigheArt_KeyPress);
    connect(Command3, &QPushButton::clicked, this, &S::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &S::Command4_Click);
    connect(SaldaTutto, &QPushButton::clicked, this, &S::SaldaTutto_Click);
    connect(CancellaSel, &QPushButton::clicked, this, &S::CancellaSel_Click);
}

bool scadenze::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type e = event->type();
    // Focus changes caused by another window or a popup go straight to the base class, so that a
    // message box opening over a date box does not run the box's leaving step.
    if ((e == QEvent::FocusIn || e == QEvent::FocusOut) && !fuocoSpostato(event))
        return vm::ui::Form::eventFilter(watched, event);
    // The release is used rather than the press because the box then already holds the new text
    // that the rebuild is to work from.
    if (e == QEvent::KeyRelease
        && (watched == Indice || watched == Indice->lineEdit() || watched == RagSociale || watched == RagSociale->lineEdit()
            || watched == ProSel || watched == ProSel->lineEdit())) {
        Aggiorna_Click();
    } else if ((watched == ProSel || watched == ProSel->lineEdit()) && e == QEvent::FocusIn) {
        ProSel_GotFocus();
    } else if (watched == daDataDoc || watched == aDataDoc) {
        auto *box = static_cast<QLineEdit *>(watched);
        if (e == QEvent::KeyRelease) {
            // Enter first turns the text into a date or clears it, and only then is the list
            // rebuilt. Other keys rebuild it with the text as typed so far.
            if (tastoInvio(event))
                DataDoc_Invio(box);
            Aggiorna_Click();
        } else if (e == QEvent::FocusOut) {
            DataDoc_Invio(box);
            Aggiorna_Click();
        } else if (e == QEvent::MouseButtonDblClick) {
            DataDoc_DblClick(box);
        }
    } else if (watched == DataScadenze) {
        if (e == QEvent::KeyRelease) {
            if (tastoInvio(event))
                DataScadenze_Invio();
            Aggiorna_Click();
        } else if (e == QEvent::FocusOut) {
            // No Aggiorna_Click here, unlike the document dates above: DataScadenze_LostFocus
            // makes that call itself.
            DataScadenze_LostFocus();
        } else if (e == QEvent::MouseButtonDblClick) {
            DataDoc_DblClick(DataScadenze);
        }
    } else if (watched == DataSaldo) {
        if (e == QEvent::FocusOut)
            DataSaldo_LostFocus();
        else if (e == QEvent::MouseButtonDblClick)
            DataSaldo_DblClick();
    } else if (filtroManuale(watched, event)) {
        return true;
    }
    return vm::ui::Form::eventFilter(watched, event);
}

void scadenze::RagSociale_Change()
{
    QStringList nomi;
    if (const std::optional<vm::db::Database> db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        nomi = m_ctx.errori.value([&] { return ElencoScadenze::Nomi(*db, RagSociale->currentText()); }, nomi);
    // With no names found, or an archive that did not open, the names offered before stay in the
    // combo.
    if (nomi.isEmpty())
        return;
    rimpiazzaVoci(RagSociale, nomi, true);
}

void scadenze::RagSociale_Click()
{
    // Indice is emptied before the rebuild, so that the name picked is not combined with an
    // earlier choice there.
    svuota(Indice);
    Aggiorna_Click();
}

// The provinces are read again each time the focus arrives, so the choices follow the archive
// while the window stays open.
void scadenze::ProSel_GotFocus()
{
    QStringList province;
    if (const std::optional<vm::db::Database> db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        province = m_ctx.errori.value([&] { return ElencoScadenze::Province(*db); }, province);
    rimpiazzaVoci(ProSel, province);
}

// Enter in a document date, or leaving it: a date typed as six or eight digits becomes one; a text
// that is still no date is cleared.
void scadenze::DataDoc_Invio(QLineEdit *box)
{
    if (!normalizza(box, m_ctx.dialogs))
        box->clear();
}

// Returns true only when a date was picked; otherwise the box is untouched. It does not rebuild
// the list, which is left to the caller, as the manual face's date boxes use it too.
bool scadenze::scegliData(QLineEdit *box)
{
    m_ctx.forms.showModal<shared::F_Calendario>();
    QString &scelta = m_ctx.stato.consegne.DataSelezionata;
    if (scelta.isEmpty())
        return false;
    box->setText(scelta);
    // The reference points to shared state: a pick left there would be taken for a new one the
    // next time the calendar is closed without a choice.
    scelta.clear();
    return true;
}

void scadenze::DataDoc_DblClick(QLineEdit *box)
{
    if (scegliData(box))
        Aggiorna_Click();
}

void scadenze::DataScadenze_Invio()
{
    // Enter on a text that is no date leaves the box empty, whereas leaving the box puts today
    // there.
    if (!normalizza(DataScadenze, m_ctx.dialogs))
        DataScadenze->clear();
}

void scadenze::DataScadenze_LostFocus()
{
    if (!normalizza(DataScadenze, m_ctx.dialogs))
        DataScadenze->setText(vm::core::Clock::today().toDateText());
    Aggiorna_Click();
}

void scadenze::piu_Click()
{
    // Leaving the box always puts a date into it; a text that is none stays.
    if (const std::optional<vm::DateTime> giorno = shared::LeggiData(DataScadenze->text()))
        DataScadenze->setText(giorno->addDays(1).toDateText());
    Aggiorna_Click();
}

void scadenze::Command2_Click()
{
    // The same step backwards: 01/03/2026 becomes 28/02/2026. A text that is no date stays, and
    // the list is rebuilt all the same.
    if (const std::optional<vm::DateTime> giorno = shared::LeggiData(DataScadenze->text()))
        DataScadenze->setText(giorno->addDays(-1).toDateText());
    Aggiorna_Click();
}

void scadenze::CMaturati_Click()
{
    // While a change of mode is in progress this handler does nothing, and the same flag stops the
    // two below.
    if (!CambioModalitaInCorso)
        Aggiorna_Click();
}

void scadenze::CSaldati_Click()
{
    if (CambioModalitaInCorso)
        return;
    // Unticking the box with no start date sets one 365 days back, which is not always the same
    // day of the year: 10/03/2026 gives 10/03/2025, but 10/03/2024 gives 11/03/2023. A text
    // already there is kept.
    if (!CSaldati->isChecked() && daDataDoc->text().isEmpty())
        daDataDoc->setText(vm::core::Clock::today().addDays(-365).toDateText());
    Aggiorna_Click();
}

void scadenze::CTutti_Click()
{
    if (CambioModalitaInCorso)
        return;
    // Note editing does not stay on once CTutti is unticked. setChecked emits no clicked signal,
    // so the handler is called by hand, and before the rebuild so that the list is made with that
    // mode already off.
    if (!CTutti->isChecked() && ModificaNote->isChecked()) {
        ModificaNote->setChecked(false);
        ModificaNote_Click();
    }
    Aggiorna_Click();
}

} // namespace vm::receivables
