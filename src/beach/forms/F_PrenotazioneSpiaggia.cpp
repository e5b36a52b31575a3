// The beach booking form: opening, numbering, navigation, the header and its totals, loading.
#include "beach/forms/F_PrenotazioneSpiaggia.h"

#include "beach/LetturaPrenotazioneSpiaggia.h"
#include "beach/RecordPrenotazioneSpiaggia.h"
#include "beach/TotaliPrenotazioneSpiaggia.h"

#include "bookings/CampiScheda.h"
#include "bookings/NumerazionePrenotazioni.h"
#include "core/Clock.h"
#include "shared/ControlloPermessi.h"
#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/Lookups.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/F_Calendario.h"
#include "shared/forms/PrintersLookup.h"
#include "ui/Colours.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace vm::beach {

using bookings::CampiScheda;
using shared::ControlloPermessi;

// build() has to run first, because the widget pointers start out null and collega() connects
// through them. The paid box opens in ColoreIniziale, which is neither the paid nor the unpaid
// colour, and keeps it until ColoraSaldato() first runs. The archive is not touched here;
// Form_Load() opens it.
F_PrenotazioneSpiaggia::F_PrenotazioneSpiaggia(PrenotazioneSpiaggiaContext &context)
    : m_ctx(context), m_registrazione(context.stato, context.errori)
{
    build();
    collega();
    collegaRighe();
    coloraSaldato(ColoreIniziale);
}

// The key is read from the text of the combo box each time, so it follows what is typed there,
// even before that booking is loaded. 0 stands for a booking not stored yet: mostraPrenotazione()
// empties the box for it and Indice_Change() hides Command9.
std::int32_t F_PrenotazioneSpiaggia::chiave() const
{
    return CampiScheda::numero(Indice->currentText());
}

void F_PrenotazioneSpiaggia::collega()
{
    connect(Indietro, &QPushButton::clicked, this, &F_PrenotazioneSpiaggia::Indietro_Click);
    connect(Avanti, &QPushButton::clicked, this, &F_PrenotazioneSpiaggia::Avanti_Click);
    connect(Indice, &QComboBox::editTextChanged, this, &F_PrenotazioneSpiaggia::Indice_Change);
    connect(Saldato, &QCheckBox::toggled, this, &F_PrenotazioneSpiaggia::ColoraSaldato);
    connect(Registra, &QPushButton::clicked, this, &F_PrenotazioneSpiaggia::Registra_Click);
    connect(Cancella, &QPushButton::clicked, this, &F_PrenotazioneSpiaggia::Cancella_Click);
    connect(Command6, &QPushButton::clicked, this, &F_PrenotazioneSpiaggia::Command6_Click);
    connect(Fine, &QPushButton::clicked, this, &F_PrenotazioneSpiaggia::Fine_Click);
    // Qt emits editingFinished on Return as well as on loss of focus, so the discount is
    // reformatted and the total redone in both cases.
    connect(Abbuono, &QLineEdit::editingFinished, this, &F_PrenotazioneSpiaggia::Abbuono_LostFocus);
    shared::PuntoInVirgola(Abbuono);
    // QLineEdit has no signal for gaining focus or for a double click, so this box and
    // DataPrenotazione below are watched through eventFilter().
    Abbuono->installEventFilter(this);
    // currentChanged also fires when code moves the tab, not just on a click. Code that adds or
    // removes tabs therefore blocks the signals of TabArticoli, or TabArticoli_Click() would run
    // halfway through the change.
    connect(TabArticoli, &QTabBar::currentChanged, this, [this] { TabArticoli_Click(); });
    connect(ModificaArticolo, &QPushButton::clicked, this, &F_PrenotazioneSpiaggia::ModificaArticolo_Click);
    connect(Command2, &QPushButton::clicked, this, &F_PrenotazioneSpiaggia::Command2_Click);
    connect(Command5, &QPushButton::clicked, this, &F_PrenotazioneSpiaggia::Command5_Click);
    connect(Command7, &QPushButton::clicked, this, &F_PrenotazioneSpiaggia::Command7_Click);
    connect(Command12, &QPushButton::clicked, this, &F_PrenotazioneSpiaggia::Command12_Click);
    DataPrenotazione->installEventFilter(this);
}

// Defaults come first, then the places handed over, then a stored booking if one was asked for.
// Loading a stored booking empties the places through svuotaPosti(), so the handed-over ones
// remain only when the form opens on a new booking.
void F_PrenotazioneSpiaggia::Form_Load()
{
    centreOnScreen();
    StampaPdf->setVisible(shared::PrintersLookup(m_ctx.stato, m_ctx.stampanti()).TrovaStampantePdf());
    // If the archive does not open, m_db is a closed Database rather than an error, which is why
    // its users test isOpen() first.
    m_db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio).value_or(vm::db::Database());
    DataPrenotazione->setText(core::Clock::today().toDateText());
    Maschio->setChecked(true);
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    NonModificareDatiCliente->setChecked(
        variabili.LeggiVariabileNumerica(QStringLiteral("F_PrenotazioneSpiaggia_NonModificareDatiCliente")) != 0);
    const bool articoli = variabili.LeggiVariabileBoolean(QStringLiteral("F_PrenotazioneSpiaggia_Articoli"));
    const bool attrezzature = variabili.LeggiVariabileBoolean(QStringLiteral("F_PrenotazioneSpiaggia_Attrezzature"));
    const bool pacchetti = variabili.LeggiVariabileBoolean(QStringLiteral("F_PrenotazioneSpiaggia_Pacchetti"));
    // Articoli wins whenever its variable is set, and is also the choice when none is. Otherwise
    // Pacchetti goes before Attrezzature: with both of those set and Articoli not, Pacchetti is
    // chosen.
    QRadioButton *scelta = pacchetti ? Pacchetti : attrezzature ? Attrezzature : Articoli;
    if (articoli)
        scelta = Articoli;
    scelta->setChecked(true);
    Tipo_Click(scelta);
    CaricaStato_Click();
    CaricaArticoliPrenotati();
    NumeroPrenotazione->setText(QString::number(CalcolaNumeroPrenotazione()));
    Indice_Change();

    // The booking handed over is read at one moment of the archive, its grids read again with it.
    std::optional<vm::db::ReadSnapshot> momento;
    if (m_db.isOpen())
        momento.emplace(m_db);
    auto &consegne = m_ctx.stato.consegne;
    // 0 means that no booking was handed over. The value is put back to 0 after use, so that the
    // next opening does not load the same booking again.
    if (consegne.IndicePrenotazioneSpiaggiaDaAprire != 0) {
        Indice->setEditText(QString::number(consegne.IndicePrenotazioneSpiaggiaDaAprire));
        AggiornaPrenotazione_Click();
        consegne.IndicePrenotazioneSpiaggiaDaAprire = 0;
    }
    if (!ElencoArticoliPrenotati[1].codice.isEmpty())
        TabArticoli->setCurrentIndex(0);
    const QString &codice = consegne.CodiceArticoloSpiaggiaSelezionato, &numero = consegne.NumeroArticoloSpiaggiaSelezionato;
    // Both code and number must match, since either alone may fit several places. Slots count from
    // 1 and tabs from 0, so a match in slot 3 selects tab 2. The loop does not stop at a match: if
    // two slots fit, the later one stays selected.
    if (!codice.isEmpty() && !numero.isEmpty())
        for (int i = 1; i <= PrenotazioneSpiaggia::MassimoPosti; ++i)
            if (ElencoArticoliPrenotati[std::size_t(i)].codice == codice && ElencoArticoliPrenotati[std::size_t(i)].numero == numero)
                TabArticoli->setCurrentIndex(i - 1);
    // Called directly because setCurrentIndex() emits nothing when the tab is already the current
    // one, and the place's boxes would then stay unfilled.
    TabArticoli_Click();
    Aggiorna_Click();
    AggiornaAnagrafiche_Click();
    // Taken last, so that the date, number and other values filled in above belong to the state
    // modificata() compares with and do not count as changes by the operator.
    fissa();
}

void F_PrenotazioneSpiaggia::Form_Activate()
{
    SettaPermessiUtente();
}

// This only ever disables buttons; nothing here enables them again. The two read-only permissions
// are independent, so a user may lose the booking buttons, the document button or both.
// Administrators leave before either is looked at.
void F_PrenotazioneSpiaggia::SettaPermessiUtente()
{
    const ControlloPermessi permessi(m_ctx.stato);
    if (permessi.amministratore())
        return;
    if (m_ctx.stato.permessi.PermessoSpiaggiaSoloLettura)
        for (QPushButton *b : {Registra, Cancella, Command9})
            b->setEnabled(false);
    if (m_ctx.stato.permessi.PermessoDocumentiSoloLettura)
        Command8->setEnabled(false);
}

void F_PrenotazioneSpiaggia::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    m_db.close();
    svuotaPosti();
}

// Brings the form back to no places and the single tab that adds one. With three places there are
// four tabs: the first is removed three times and the last remains. Signals are blocked because
// removing the current tab selects another, which would run TabArticoli_Click() on slots already
// emptied.
void F_PrenotazioneSpiaggia::svuotaPosti()
{
    for (PostoPrenotazioneSpiaggia &p : ElencoArticoliPrenotati)
        p = {};
    const QSignalBlocker blocca(TabArticoli);
    while (TabArticoli->count() > 1)
        TabArticoli->removeTab(0);
    TabArticoli->setTabText(0, QString::fromLatin1(PostiPrenotazioneSpiaggia::TabAggiungi));
}

// Keeps one tab more than there are places. When the count equals the slot, the last tab is the
// adding one: it becomes the place's tab and a new adding tab goes behind it. For slot 1 with one
// tab, a second is added and tab 0 gets the caption. If the place already has its tab, only the
// caption changes. The slot must be filled before the call, since the caption is built from it.
void F_PrenotazioneSpiaggia::aggiungiTabPosto(int slot, bool aggiunto)
{
    const QSignalBlocker blocca(TabArticoli);
    if (TabArticoli->count() == slot)
        TabArticoli->addTab(QString::fromLatin1(PostiPrenotazioneSpiaggia::TabAggiungi));
    TabArticoli->setTabText(slot - 1, PostiPrenotazioneSpiaggia::didascalia(ElencoArticoliPrenotati[std::size_t(slot)], aggiunto));
}

void F_PrenotazioneSpiaggia::CaricaArticoliPrenotati()
{
    const auto &elenco = m_ctx.stato.consegne.ElencoPrenotazioneMultiplaSpiaggia;
    const shared::Lookups nomi(m_ctx.stato, m_ctx.errori, m_ctx.avvisi);
    for (int i = 1; i <= PrenotazioneSpiaggia::MassimoPosti; ++i) {
        const auto &riga = elenco[std::size_t(i)];
        // The first row with an empty code ends the list; rows after it are not looked at.
        if (riga[0].isEmpty())
            break;
        ElencoArticoliPrenotati[std::size_t(i)] = {riga[0], nomi.NomeArticoloSpiaggia(riga[0]), riga[1], riga[2], riga[3]};
        aggiungiTabPosto(i, true);
    }
}

bool F_PrenotazioneSpiaggia::PrendiArticoliPrenotati(bool avvisa)
{
    const auto &elenco = m_ctx.stato.consegne.ElencoPrenotazioneMultiplaSpiaggia;
    int nuovi = 0;
    // The bound is tested before the row is read, so the index never goes past the last slot.
    while (nuovi < PrenotazioneSpiaggia::MassimoPosti && !elenco[std::size_t(nuovi + 1)][0].isEmpty())
        ++nuovi;
    const int presenti = numeroPosti();
    // Checked before anything is written, so the places go in all together or not at all. With 98
    // present and 3 new the sum is 101, and the form stays as it was.
    if (presenti + nuovi > PrenotazioneSpiaggia::MassimoPosti) {
        if (avvisa)
            m_ctx.dialogs.message(QStringLiteral("Attenzione, una prenotazione non può contenere più di 100 articoli"),
                                  ui::Buttons::Ok, ui::Icon::Critical);
        return false;
    }
    const shared::Lookups nomi(m_ctx.stato, m_ctx.errori, m_ctx.avvisi);
    for (int i = 1; i <= nuovi; ++i) {
        const auto &riga = elenco[std::size_t(i)];
        ElencoArticoliPrenotati[std::size_t(presenti + i)] = {riga[0], nomi.NomeArticoloSpiaggia(riga[0]), riga[1], riga[2], riga[3]};
        aggiungiTabPosto(presenti + i, true);
    }
    // Selects the first place added: with 2 present it went into slot 3, which is tab 2.
    if (nuovi > 0)
        TabArticoli->setCurrentIndex(presenti);
    return true;
}

// The number is worked out for today's date, not for the one in DataPrenotazione. Without an open
// archive the answer is 1, which is also the fallback for a failed read.
std::int32_t F_PrenotazioneSpiaggia::CalcolaNumeroPrenotazione()
{
    if (!m_db.isOpen())
        return 1;
    return m_ctx.errori.value(
        [&] {
            return bookings::NumerazionePrenotazioni(m_db, bookings::NumerazionePrenotazioni::Spiaggia).prossimo(core::Clock::today());
        },
        std::int32_t(1));
}

bool F_PrenotazioneSpiaggia::ControllaEsistenzaNumeroPrenotazione()
{
    if (m_registrazione.numeroLibero(prenotazione().testata))
        return true;
    m_ctx.dialogs.message(RegistrazionePrenotazioneSpiaggia::messaggioNumeroUsato(), ui::Buttons::Ok, ui::Icon::Critical);
    return false;
}

// The checks stop at the first failure, so the discount is looked at only once the date is valid.
bool F_PrenotazioneSpiaggia::ControllaCampi()
{
    if (!CampiScheda::data(DataPrenotazione->text())) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione valorizzare correttamente la data di prenotazione"), ui::Buttons::Ok,
                              ui::Icon::Critical);
        DataPrenotazione->setFocus();
        return false;
    }
    return shared::NumeroCorretto(Abbuono, QStringLiteral("Abbuono"), shared::RegolaNumero::importo(), m_ctx.dialogs);
}

bool F_PrenotazioneSpiaggia::NumeroPrenotazioneCorretto()
{
    const std::optional<double> numero = shared::LeggiNumeroBox(NumeroPrenotazione, QStringLiteral("N.ro Prenotazione"),
                                                                shared::RegolaNumero::numeroIntero(1, shared::kMassimoLong), m_ctx.dialogs);
    if (!numero)
        return false;
    // The number checked and stored is the one read ("1.234" is 1234).
    NumeroPrenotazione->setText(QString::number(std::int64_t(*numero)));
    return true;
}

// Text that is no number stays as typed, for ControllaCampi() to refuse later; the total is redone
// in either case.
void F_PrenotazioneSpiaggia::Abbuono_LostFocus()
{
    if (const std::optional<double> abbuono = shared::LeggiNumeroDigitato(Abbuono->text()))
        Abbuono->setText(shared::FormattaValuta(*abbuono));
    CalcolaTotale_Click();
}

void F_PrenotazioneSpiaggia::calcolaAcconto()
{
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!db)
        return;
    // The text already shown is the fallback, so a failed read does not blank the deposits.
    TotaleAcconto->setText(m_ctx.errori.value([&] { return LetturaPrenotazioneSpiaggia(*db).acconto(chiave()); }, TotaleAcconto->text()));
    // The stored total shown again is no change of the operator's, and the deposits are the
    // booking's as the form knows them from now on.
    m_fissata.testata.totaleAcconto = TotaleAcconto->text();
    if (m_caricata) {
        m_caricata->valori.testata.totaleAcconto = TotaleAcconto->text();
        // Indice may already hold another key than the booking loaded. The stored deposit rows are
        // read again only when both agree, so that the rows kept for the save's comparison are not
        // mixed with another booking's.
        if (m_caricata->letto.chiave() == chiave())
            m_ctx.errori.step([&] { m_caricata->letto.rileggiParte(*db, RecordPrenotazioneSpiaggia::Acconti); });
    }
}

void F_PrenotazioneSpiaggia::ColoraSaldato()
{
    coloraSaldato(Saldato->isChecked() ? ColoreSaldato : ColoreNonSaldato);
}

void F_PrenotazioneSpiaggia::coloraSaldato(int colore)
{
    // The whole box takes the colour, as the design has it, whatever the desktop's style paints.
    QPalette p = Saldato->palette();
    // These constants are Windows colours, with red in the lowest byte: 0x8080FF is red 255, green
    // 128, blue 128, a light red and not a blue.
    p.setColor(QPalette::Window, ui::Dialogs::fromWindowsRgb(colore));
    Saldato->setPalette(p);
    Saldato->setStyleSheet(QStringLiteral("QCheckBox#Saldato { %1 }").arg(vm::ui::Colours::backgroundStyle(colore)));
}

// The key box is set before the load, because AggiornaPrenotazione_Click() takes the booking to
// read from chiave().
void F_PrenotazioneSpiaggia::mostraPrenotazione(std::int32_t indice)
{
    PulisciCampiCliente();
    Indice->setEditText(indice == 0 ? QString() : QString::number(indice));
    AggiornaPrenotazione_Click();
}

// CaricaPrenotazione() leaves the header boxes alone when it finds no booking, so they are emptied
// here. That happens before mostraPrenotazione(0), which ends in fissa() and so takes the emptied
// boxes as the unchanged state.
void F_PrenotazioneSpiaggia::nuovaPrenotazione()
{
    NumeroPrenotazione->setText(QString::number(CalcolaNumeroPrenotazione()));
    DataPrenotazione->setText(core::Clock::today().toDateText());
    for (QLineEdit *box : {NotePrenotazione, Riferimento, Abbuono})
        box->clear();
    Stato->setEditText(QString());
    Saldato->setChecked(false);
    mostraPrenotazione(0);
    CalcolaTotale_Click();
    calcolaAcconto();
    // toggled fires only when the tick really changes, so the colour is set explicitly for a box
    // that was already unticked.
    ColoraSaldato();
}

void F_PrenotazioneSpiaggia::Indice_Change()
{
    Command9->setVisible(chiave() != 0);
}

void F_PrenotazioneSpiaggia::DataPrenotazione_DblClick()
{
    m_ctx.forms.showModal<shared::F_Calendario>();
    // An empty date handed back by the calendar leaves the box as it was.
    const QString scelta = m_ctx.stato.consegne.DataSelezionata;
    if (!scelta.isEmpty())
        DataPrenotazione->setText(scelta);
}

void F_PrenotazioneSpiaggia::CaricaStato_Click()
{
    // clear() also empties the edit text of the combo box, so the state shown is kept aside and
    // put back, even when the archive does not open and the list stays empty.
    const QString testo = Stato->currentText();
    Stato->clear();
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (db)
        Stato->addItems(m_ctx.errori.value([&] { return LetturaPrenotazioneSpiaggia(*db).stati(); }, QStringList()));
    Stato->setEditText(testo);
}

void F_PrenotazioneSpiaggia::AggiornaPrenotazione_Click()
{
    // Worked out before m_caricata is replaced below. Reading the same booking again gives false,
    // which leaves the charge frame and the room picked in it untouched.
    const bool altra = !m_caricata || m_caricata->valori.testata.indice != Indice->currentText();
    {
        // One moment of the archive: the rows the save compares with, then what the form shows.
        std::optional<vm::db::ReadSnapshot> momento;
        PrenotazioneSpiaggiaCaricata caricata;
        if (m_db.isOpen()) {
            momento.emplace(m_db);
            caricata = m_ctx.errori.value([&] { return LetturaPrenotazioneSpiaggia(m_db).caricate(chiave()); }, caricata);
        }
        CaricaPrenotazione();
        Aggiorna_Click();
        AggiornaAnagrafiche_Click();
        // The values are taken from the form once the header, lines and customers are in, so later
        // comparisons set form text against form text and formatting alone makes no difference.
        caricata.valori = prenotazione();
        m_caricata = caricata;
    }
    // Another booking takes the charge frame with it.
    if (altra && !FrameAddebitaConto->isHidden())
        riempiAddebito();
    fissa();
}

void F_PrenotazioneSpiaggia::fissa()
{
    m_fissata = prenotazione();
}

bool F_PrenotazioneSpiaggia::modificata() const
{
    return prenotazione() != m_fissata || clienteModificato();
}

void F_PrenotazioneSpiaggia::CaricaPrenotazione()
{
    // The places and tabs of the booking shown before go first: the save writes a row per tab.
    svuotaPosti();
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!db)
        return;
    const auto letta = m_ctx.errori.value([&] { return LetturaPrenotazioneSpiaggia(*db).leggi(chiave()); },
                                          std::optional<PrenotazioneSpiaggia>());
    // A failed read and a booking that does not exist end alike: no places, the adding tab alone,
    // and the header boxes as they were.
    if (!letta)
        return;
    const TestataPrenotazioneSpiaggia &t = letta->testata;
    DataPrenotazione->setText(t.dataPrenotazione);
    NumeroPrenotazione->setText(t.numeroPrenotazione);
    NotePrenotazione->setText(t.notePrenotazione);
    Stato->setEditText(t.stato);
    Abbuono->setText(t.abbuono);
    TotaleAcconto->setText(t.totaleAcconto);
    Totale->setText(t.totale);
    Saldato->setChecked(t.saldato);
    // Needed besides the toggled signal, which stays silent when the loaded booking has the same
    // tick as the one before.
    ColoraSaldato();
    Riferimento->setText(t.riferimento);
    for (int k = 1; k <= letta->posti.size(); ++k) {
        ElencoArticoliPrenotati[std::size_t(k)] = letta->posti[k - 1];
        aggiungiTabPosto(k, false);
    }
    // Goes back to the first place without running TabArticoli_Click(); the block lasts until the
    // method returns.
    const QSignalBlocker blocca(TabArticoli);
    TabArticoli->setCurrentIndex(0);
}

// The lines are summed from what the form shows, not from the archive. TotaleAttrezzature gets the
// sum before the discount and Totale the sum after it: lines of 120 with a discount of 20 give 120
// and 100. Deposits are not taken off either figure.
void F_PrenotazioneSpiaggia::CalcolaTotale_Click()
{
    const double righe = TotaliPrenotazioneSpiaggia::totaleRighe(prenotazione().righe);
    TotaleAttrezzature->setText(shared::FormattaValuta(righe));
    // A discount that is no number takes nothing off: the save refuses it.
    Totale->setText(shared::FormattaValuta(righe - shared::LeggiNumeroDigitato(Abbuono->text()).value_or(0)));
}

bool F_PrenotazioneSpiaggia::eventFilter(QObject *watched, QEvent *event)
{
    // The selection is queued because a mouse press that gives the focus places the cursor
    // afterwards, which would undo a selection made at once. The event itself goes on to the box
    // as usual.
    if (watched == Abbuono && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(Abbuono, &QLineEdit::selectAll, Qt::QueuedConnection);
    if (watched == DataPrenotazione && event->type() == QEvent::MouseButtonDblClick) {
        DataPrenotazione_DblClick();
        // Ends the double click here, so the line edit does not also select the word under the
        // mouse.
        return true;
    }
    // The lines' handler is asked first, and the documents' handler only if that one did not take
    // the event.
    if (eventiRighe(watched, event) || eventiDocumento(watched, event))
        return true;
    return ui::Form::eventFilter(watched, event);
}

} // namespace vm::beach
