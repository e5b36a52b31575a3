// The booking form's controls wired to their handlers: buttons, grids, the entry order of the
// fields (Enter moves on), and what getting and leaving the focus, double clicks and single keys do.
#include "bookings/forms/F_Prenotazione.h"

#include "bookings/CampiScheda.h"
#include "bookings/OpzioniScheda.h"
#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/PannelloClienti.h"

#include "rooms/ListinoCamere.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/Conversioni.h"
#include "shared/Lookups.h"
#include "shared/NumeroDigitato.h"

#include "shared/Variabili.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/F_Calendario.h"
#include "shared/forms/F_SelezioneStampante.h"

#include "core/Clock.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"
#include "ui/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace vm::bookings {

using F = rooms::TastiCampi::AlFocus;

// Meant to run once, when the controls exist: Qt keeps repeated connections, so a second call
// would make each click run its handler twice.
void F_Prenotazione::connectControls()
{
    connect(Registra, &QPushButton::clicked, this, &F_Prenotazione::Registra_Click);
    connect(Cancella, &QPushButton::clicked, this, &F_Prenotazione::Cancella_Click);
    connect(Fine, &QPushButton::clicked, this, &F_Prenotazione::Fine_Click);
    connect(CalcolaTotale, &QPushButton::clicked, this, &F_Prenotazione::CalcolaTotale_Click);
    connect(Command7, &QPushButton::clicked, this, &F_Prenotazione::Command7_Click);
    connect(AggiungiCamera, &QPushButton::clicked, this, &F_Prenotazione::AggiungiCamera_Click);
    connect(AggiornaPrezzi, &QPushButton::clicked, this, &F_Prenotazione::AggiornaPrezzi_Click);
    connect(Ins, &QPushButton::clicked, this, &F_Prenotazione::Ins_Click);
    connect(Command3, &QPushButton::clicked, this, &F_Prenotazione::Command3_Click);
    connect(Command12, &QPushButton::clicked, this, &F_Prenotazione::Command12_Click);
    connect(Command5, &QPushButton::clicked, this, &F_Prenotazione::Command5_Click);
    connect(CSveglie, &QPushButton::clicked, this, &F_Prenotazione::ApriFormSveglie);
    // The planning is opened through a hook of the context; when none is set the button does
    // nothing.
    connect(Command11, &QPushButton::clicked, this, [this] {
        if (m_ctx.apriPlanning)
            m_ctx.apriPlanning();
    });
    connect(Command17, &QPushButton::clicked, this, [this] { m_ctx.forms.showModal<shared::F_SelezioneStampante>(); });
    connect(UpDown1, &vm::ui::UpDown::upClick, this, &F_Prenotazione::Avanti_Click);
    connect(UpDown1, &vm::ui::UpDown::downClick, this, &F_Prenotazione::Indietro_Click);
    connect(SSTab2, &QTabWidget::currentChanged, this, &F_Prenotazione::SSTab2_Click);

    connect(GrigliaCamerePrenotate, &vm::ui::FlexGrid::click, this, &F_Prenotazione::GrigliaCamerePrenotate_Click);
    connect(GrigliaCamerePrenotate, &vm::ui::FlexGrid::dblClick, this, &F_Prenotazione::GrigliaCamerePrenotate_DblClick);
    connect(RigheArt, &vm::ui::FlexGrid::dblClick, this, &F_Prenotazione::RigheArt_DblClick);

    // The price mode: a click applies it, which rewrites the room lines' prices, and remembers both
    // options; a booking with changes is asked about first, under the mode it was shown with.
    const auto applicaModo = [this] {
        SettaListinoPrezzi();
        shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
        variabili.ScriviVariabileBoolean(QString::fromLatin1(OpzioniScheda::PrezziACamera), PrezziACamera->isChecked());
        variabili.ScriviVariabileBoolean(QString::fromLatin1(OpzioniScheda::PrezziAPersona), PrezziAPersona->isChecked());
    };
    // Two ways to apply the mode are handed over: directly, or after confirmLeave. If the user
    // declines there, the mode is neither applied nor remembered. The lambda is copied because the
    // local one ends with this method.
    opzioniDelRecord({PrezziACamera, PrezziAPersona}, applicaModo, [this, applicaModo] {
        if (confirmLeave())
            applicaModo();
    });
    connect(ListinoCamere, &QComboBox::activated, this, &F_Prenotazione::ListinoCamere_Click);

    // Extras.
    // Typing looks the descriptions up; a description chosen from the list does not.
    connect(Descrizione->lineEdit(), &QLineEdit::textEdited, this, &F_Prenotazione::Descrizione_Change);
    connect(Descrizione, &QComboBox::activated, this, &F_Prenotazione::Descrizione_Click);
    // Unlike activated, editTextChanged also fires when code sets the text, so filling this box
    // from a handler runs IndiceAccessorio_Change too.
    connect(IndiceAccessorio, &QComboBox::editTextChanged, this, &F_Prenotazione::IndiceAccessorio_Change);
    // textChanged covers values set by code as well as typed ones, such as the quantity of 1 that
    // Enter in the description proposes, so the extra's amount follows in both cases.
    connect(Qta, &QLineEdit::textChanged, this, &F_Prenotazione::CalcolaImportoAccessorio);
    connect(PrezzoUnitario, &QLineEdit::textChanged, this, &F_Prenotazione::CalcolaImportoAccessorio);
    connect(TipoSel, &QComboBox::activated, this, &F_Prenotazione::TipoSel_Click);

    // The room type's colour follows its code.
    connect(CodiceTipologia, &QComboBox::editTextChanged, this, [this](const QString &codice) {
        // The colour is looked up at each change of the text, half-typed codes included. Zero
        // means no colour and gives the form's normal background, so black, which is also zero,
        // cannot be shown. Other values are Windows colours with red in the lowest byte: 255 is
        // pure red.
        const double colore = shared::Lookups(m_ctx.stato, m_ctx.errori, m_ctx.avvisi).ColoreTipologiaCamera(codice);
        QPalette p = CodiceTipologia->lineEdit()->palette();
        p.setColor(QPalette::Base, colore == 0 ? palette().color(QPalette::Base)
                                               : vm::ui::Dialogs::fromWindowsRgb(int(colore)));
        CodiceTipologia->lineEdit()->setPalette(p);
    });
    // A type picked from the list is priced at once, without waiting for the focus to leave the
    // box. This applies to prices per room alone.
    connect(CodiceTipologia, &QComboBox::activated, this, [this] {
        if (PrezziACamera->isChecked())
            TrovaPrezzoCamera();
    });
    // The booking's total follows its two partial totals, whoever writes them. Setting a box to
    // the text it already holds emits nothing, so an unchanged partial total causes no new
    // calculation.
    connect(TotaleCamerePrenotate, &QLineEdit::textChanged, this, &F_Prenotazione::CalcolaTotale_Click);
    connect(Clienti->TotalePrezzoTrattamento, &QLineEdit::textChanged, this, &F_Prenotazione::CalcolaTotale_Click);
    // Fires for a key set by code as well as one chosen or typed, so code that writes this box
    // must expect Indice_Change to run before the write returns.
    connect(Indice, &QComboBox::editTextChanged, this, &F_Prenotazione::Indice_Change);
    // eventFilter sees events of the watched controls alone: a new branch there for another
    // control has no effect until that control is added to this list.
    for (QWidget *w : {static_cast<QWidget *>(Arrivo), static_cast<QWidget *>(Partenza), static_cast<QWidget *>(Data),
                       static_cast<QWidget *>(DataPrenotazione), static_cast<QWidget *>(NC), static_cast<QWidget *>(CodiceTipologia),
                       static_cast<QWidget *>(ListinoCamere), static_cast<QWidget *>(TourOperator), static_cast<QWidget *>(Tipo),
                       static_cast<QWidget *>(TipoSel), static_cast<QWidget *>(Descrizione), static_cast<QWidget *>(Qta),
                       static_cast<QWidget *>(Prezzo), static_cast<QWidget *>(Abbuono), static_cast<QWidget *>(RigheArt),
                       static_cast<QWidget *>(GrigliaCamerePrenotate), static_cast<QWidget *>(Label38)})
        w->installEventFilter(this);
    // The date boxes do not open the line edit's own right-click menu.
    for (QLineEdit *e : {Arrivo, Partenza, Data, DataPrenotazione})
        e->setContextMenuPolicy(Qt::NoContextMenu);
}

// Needs m_tasti as well as the controls. The chains below set where Enter leads from each field,
// the last one of each chain confirming the line.
void F_Prenotazione::connectCampi()
{
    // Whether the booking changed is read from the fields themselves (modificata()): their handlers
    // only colour them.
    connect(TourOperator, &QComboBox::editTextChanged, this, &F_Prenotazione::ColoraTourOperator);
    connect(TourOperator, &QComboBox::activated, this, &F_Prenotazione::TourOperator_Click);
    connect(NotePrenotazione, &QPlainTextEdit::textChanged, this, &F_Prenotazione::ColoraNote);
    // Here toggled is right: the colour must also follow when code sets the box, while the
    // documents panel, connected to clicked, reacts to the user alone.
    connect(Saldato, &QCheckBox::toggled, this, &F_Prenotazione::ColoraSaldato);
    connect(PrenotazioneChiusa, &QCheckBox::clicked, this, &F_Prenotazione::PrenotazioneChiusa_MouseUp);
    // Remembered as the user's option at the click, as 1 or 0, without waiting for the booking to
    // be saved.
    connect(StampaNote, &QCheckBox::clicked, this, [this] {
        shared::Variabili(m_ctx.stato, m_ctx.errori)
            .ScriviVariabileNumerica(QString::fromLatin1(OpzioniScheda::StampaNote), StampaNote->isChecked() ? 1 : 0);
    });
    Totale->setReadOnly(true); // the total is computed, never typed
    TotaleAcconto->setReadOnly(true);

    // The entry order of the room lines and of the extras.
    m_tasti->invio(NC, [this] { CodiceTipologia->setFocus(); });
    m_tasti->invio(CodiceTipologia, [this] { Arrivo->setFocus(); });
    m_tasti->invio(Arrivo, [this] { Partenza->setFocus(); });
    // The price box is not shown in every case. When it is hidden the focus could not go there, so
    // Enter on the departure confirms the room line at once, just as Enter in the price box does.
    m_tasti->invio(Partenza, [this] {
        if (PrezzoCamera->isVisible())
            PrezzoCamera->setFocus();
        else
            Command7_Click();
    });
    m_tasti->invio(PrezzoCamera, [this] { Command7_Click(); });
    m_tasti->alFocus(Arrivo, F::SelezionaTutto);
    m_tasti->alFocus(Partenza, F::SelezionaTutto);
    m_tasti->alFocus(NC, F::CaretAllaFine);
    m_tasti->alFocus(PrezzoCamera, F::CaretAllaFine);
    m_tasti->escape(GrigliaCamerePrenotate, [this] {
        PulisciCampiListaCamere();
        PulisciGrigliaListaCamere();
    });

    m_tasti->invio(Data, [this] { Tipo->setFocus(); });
    m_tasti->invio(Tipo, [this] { Descrizione->setFocus(); });
    // An empty quantity becomes 1, selected so that the next digit replaces it. A quantity already
    // there is kept, which matters when an existing line is being changed.
    m_tasti->invio(Descrizione, [this] {
        if (Qta->text().isEmpty()) {
            Qta->setText(QStringLiteral("1"));
            Qta->selectAll();
        }
        Qta->setFocus();
    });
    m_tasti->invio(Qta, [this] { Prezzo->setFocus(); });
    m_tasti->invio(Prezzo, [this] { Iva->setFocus(); });
    m_tasti->invio(Iva, [this] { NroCamera->setFocus(); });
    // The last field of the extras: Enter does what the Ins button does, so a whole line can be
    // entered without the mouse.
    m_tasti->invio(NroCamera, [this] { Ins_Click(); });
    m_tasti->alFocus(Qta, F::SelezionaTutto);
    m_tasti->alFocus(Prezzo, F::SelezionaTutto);
    m_tasti->alFocus(Iva, F::SelezionaTutto);
    // Escape in the extras grid is the same command as the Command3 button.
    m_tasti->escape(RigheArt, [this] { Command3_Click(); });

    // A point typed in an amount, a quantity or a rate is its decimal comma.
    for (QLineEdit *numero : {Qta, Prezzo, PrezzoUnitario, Iva, PrezzoCamera, Abbuono})
        shared::PuntoInVirgola(numero);
    m_tasti->alFocus(Abbuono, F::SelezionaTutto);
    m_tasti->invio(Abbuono, [] {}); // Enter does not move on from the discount
    m_tasti->alFocus(DataPrenotazione, F::SelezionaTutto); // a date is typed over whole, as in every date box
}

// The calendar is modal and leaves its choice in the shared state, which is therefore read after
// it closes. An empty choice leaves the field alone and returns false. What depends on the date is
// up to the caller, as with the document number in buildDocumento.
bool F_Prenotazione::dataDaCalendario(QLineEdit *campo)
{
    m_ctx.forms.showModal<shared::F_Calendario>();
    const QString scelta = m_ctx.stato.consegne.DataSelezionata;
    if (scelta.isEmpty())
        return false;
    campo->setText(scelta);
    return true;
}

// Returning true stops the event before the control sees it. Most branches do their work and fall
// through to the base filter, so that the control still handles its own focus and keys.
bool F_Prenotazione::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type tipo = event->type();
    // Null for combo boxes, grids and the label. The branches that use it without a check first
    // match one of the four date boxes, which are line edits.
    auto *line = qobject_cast<QLineEdit *>(watched);
    // The double click is consumed even when no date is chosen, otherwise the line edit would also
    // select the word under the mouse.
    if (tipo == QEvent::MouseButtonDblClick && line && (line == Arrivo || line == Partenza || line == Data || line == DataPrenotazione)) {
        dataDaCalendario(line);
        return true;
    }
    // Focus is also lost when another window becomes active, so these steps can run more than once
    // on the same text.
    if (tipo == QEvent::FocusOut) {
        const bool aCamera = PrezziACamera->isChecked();
        if (watched == Arrivo || watched == Partenza || watched == Data || watched == DataPrenotazione) {
            QString testo = line->text();
            shared::NormalizzaData(testo, m_ctx.dialogs);
            // An unchanged text is not written back, since setText would move the cursor to the
            // end and drop the undo history.
            if (testo != line->text())
                line->setText(testo);
            // The price search comes after the date is normalised, so that it works on the arrival
            // and departure as they now stand in the boxes.
            if (aCamera && (watched == Arrivo || watched == Partenza))
                TrovaPrezzoCamera();
        } else if ((watched == NC || watched == CodiceTipologia) && aCamera) {
            TrovaPrezzoCamera();
        } else if (watched == Abbuono) {
            // A wrong number stays as typed, for the save to refuse.
            if (const std::optional<double> abbuono = shared::LeggiNumeroDigitato(Abbuono->text()))
                Abbuono->setText(shared::FormattaValuta(*abbuono));
            // The total is worked out again whether or not the discount could be read as a number.
            CalcolaTotale_Click();
        }
    } else if (tipo == QEvent::FocusIn) {
        // A missing or unreadable date becomes today's on entry. This precedes the selection
        // below, so the proposed date is selected too and typing replaces it.
        if (watched == Data && !CampiScheda::data(Data->text()))
            Data->setText(vm::core::Clock::today().toDateText());
        if (watched == Data)
            Data->selectAll();
        else if (watched == CodiceTipologia) {
            // The list is read again at each entry, so it shows the types as they are now.
            // Clearing and filling the combo changes its text, so what was there is kept aside and
            // put back last; the colour handler runs along the way and ends on the restored code.
            const QString testo = CodiceTipologia->currentText();
            CodiceTipologia->clear();
            CodiceTipologia->addItems(rooms::ListinoCamere(m_ctx.stato, m_ctx.errori).tipologie());
            CodiceTipologia->setEditText(testo);
        } else if (watched == ListinoCamere) {
            // Same refill as for the room types, limited to the price lists per room. The text is
            // restored even if it is no longer in the list.
            const QString testo = ListinoCamere->currentText();
            ListinoCamere->clear();
            ListinoCamere->addItems(rooms::ListinoCamere(m_ctx.stato, m_ctx.errori).listini(rooms::TipoListino::PrezzoACamera));
            ListinoCamere->setEditText(testo);
        } else if (watched == Tipo)
            Tipo_GotFocus();
        else if (watched == TipoSel)
            TipoSel_GotFocus();
        else if (watched == Descrizione)
            Descrizione_Change();
        else if (watched == RigheArt)
            RigaInModifica = false;
    } else if (tipo == QEvent::KeyPress) {
        auto *tasto = static_cast<QKeyEvent *>(event);
        // A list chosen, never typed: characters are dropped; F4, Alt+Down and the arrows still open
        // the list and move through it.
        const bool carattere = !tasto->text().isEmpty() && tasto->text().at(0).isPrint();
        if (watched == ListinoCamere) {
            // Backspace needs its own case: its text is a control character, so the printable test
            // below would let it through and the combo would delete a single letter. Here it
            // empties the whole choice.
            if (tasto->key() == Qt::Key_Backspace) {
                ListinoCamere->setEditText(QString());
                return true;
            }
            // A letter is dropped here, while an arrow key, which has no text, and Enter, whose
            // text is a carriage return, go on to the combo.
            if (carattere)
                return true;
        }
        if (watched == TourOperator) {
            // Name and code are emptied together, so that no code is left behind for a tour
            // operator no longer shown.
            if (tasto->key() == Qt::Key_Delete || tasto->key() == Qt::Key_Backspace) {
                TourOperator->setEditText(QString());
                CodiceTourOperator->setEditText(QString());
                return true;
            }
            if (carattere)
                return true;
        }
    } else if (tipo == QEvent::MouseButtonRelease) {
        // A plain label has no click signal, so the release of the mouse stands in for it. With no
        // hook set the event goes on to the base filter.
        if (watched == Label38 && m_ctx.apriTourOperator) {
            m_ctx.apriTourOperator();
            return true;
        }
    }
    return vm::ui::Form::eventFilter(watched, event);
}

} // namespace vm::bookings
