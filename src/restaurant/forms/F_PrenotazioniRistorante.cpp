/*
 * Runs the restaurant bookings window, where a searched list sits beside the entry of a single
 * booking. Loading fills the dates and runs the first search, which refreshes the grid and the raw
 * rows in m_caricate together. Clicking a row copies its cells into the entry, keeps its raw row
 * in m_voceLetta and marks the entry as unchanged in m_record. Later changes are judged against
 * that mark, and the handlers that would replace the entry through a row click or the new-booking
 * button ask first. Charged bookings are recognised by the colour of a grid cell, so painting here
 * also carries state.
 */
#include "restaurant/forms/F_PrenotazioniRistorante.h"

#include "restaurant/PrenotazioniAutomatiche.h"

#include "core/Clock.h"
#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandaModifiche.h"
#include "shared/forms/EvidenziaRiga.h"
#include "shared/forms/F_Calendario.h"
#include "shared/forms/PrintersLookup.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include "db/TextRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <cmath>

namespace vm::restaurant {

F_PrenotazioniRistorante::F_PrenotazioniRistorante(RestaurantContext &context) : m_ctx(context)
{
    build();
    collega();
    // The boxes whose changes count as unsaved work. Those of the charge to a room are left out,
    // so filling them does not raise the question about saving.
    m_record.aggiungi({IndicePrenotazione, RagSociale, IndiceCliente, CodiceAnagrafica, Data, NroPersone, Ora, Tipo, TipoPrenotazione,
                       Stato, NroCamera, Prezzo});
}

// The save offered on closing is the handler of the save button itself, so both follow the same
// path.
bool F_PrenotazioniRistorante::confirmClose()
{
    return shared::ChiediSalvataggio(m_ctx.dialogs, m_ctx.stato, shared::ControlloPermessi::Area::PrenotazioniRistorante, m_record,
                                     [this] { Registra_Click(); });
}

// The day is left out of the test because Command2_Click sets it just before calling this, and
// that alone is not something the operator typed. An entry with any other change is kept.
void F_PrenotazioniRistorante::pulisciVoceSenzaModifiche()
{
    if (!m_record.modificatoOltre({Data}))
        PulisciCampiPrenotazione();
}

// Must run after build(), which creates the widgets connected here. The textChanged and
// editTextChanged signals also fire when code sets a box, which is why RigheArt_Click raises a
// guard; `activated` fires only on the operator's choice.
void F_PrenotazioniRistorante::collega()
{
    using F = F_PrenotazioniRistorante;
    connect(Fine, &QPushButton::clicked, this, &F::Fine_Click);
    connect(Nuovo, &QPushButton::clicked, this, &F::Nuovo_Click);
    connect(Registra, &QPushButton::clicked, this, &F::Registra_Click);
    connect(Cancella, &QPushButton::clicked, this, &F::Cancella_Click);
    connect(Cerca, &QPushButton::clicked, this, &F::Cerca_Click);
    connect(Command2, &QPushButton::clicked, this, &F::Command2_Click);
    connect(AggiornaPrenotazioniAutomatiche, &QPushButton::clicked, this, &F::AggiornaPrenotazioniAutomatiche_Click);
    connect(DalMeno, &QPushButton::clicked, this, [this] { CambiaGiorno(-1); });
    connect(DalPiu, &QPushButton::clicked, this, [this] { CambiaGiorno(1); });
    connect(Anteprima, &QPushButton::clicked, this, &F::Anteprima_Click);
    connect(Command17, &QPushButton::clicked, this, &F::Command17_Click);
    connect(Command5, &QPushButton::clicked, this, &F::Command5_Click);
    connect(Command3, &QPushButton::clicked, this, &F::Command3_Click);
    connect(Addebita, &QPushButton::clicked, this, &F::Addebita_Click);
    connect(CheckAddebitaConto, &QCheckBox::toggled, this, &F::CheckAddebitaConto_Click);
    connect(AlberoPrenotazioni, &QTreeWidget::itemClicked, this, &F::AlberoPrenotazioni_Click);
    connect(RigheArt, &ui::FlexGrid::click, this, &F::RigheArt_Click);
    connect(RigheArt, &ui::FlexGrid::keyPress, this, &F::RigheArt_KeyPress);
    connect(RigheArt, &ui::FlexGrid::keyDown, this, [this](int tasto, Qt::KeyboardModifiers) {
        if (tasto == Qt::Key_Delete)
            Cancella_Click();
    });
    connect(RagSociale, &QComboBox::editTextChanged, this, &F::RagSociale_Change);
    connect(RagSociale, &QComboBox::activated, this, &F::RagSociale_Click);
    connect(Tipo, &QComboBox::activated, this, &F::Tipo_Click);
    connect(IndicePrenotazione, &QLineEdit::textChanged, this, &F::IndicePrenotazione_Change);
    connect(IndicePrenotazioneDaAddebitare, &QLineEdit::textChanged, this, &F::IndicePrenotazioneDaAddebitare_Change);
    for (QObject *o : std::initializer_list<QObject *>{
             Dal, Al, Data, DataRiferimento, Ora, Prezzo, CodiceAnagrafica, NroPersone, NroCamera, Stato, StatoRic,
             CheckAddebitaConto, SoloArrivati, AlberoPrenotazioni, RagSociale, Tipo, TipoPrenotazione, TipoRic, TipoPrenotazioneRic})
        o->installEventFilter(this);
    // The amounts: the decimal point is typed as the comma.
    for (QLineEdit *box : {Prezzo, PrezzoDaAddebitare})
        shared::PuntoInVirgola(box);
    // An editable combo box hands the keyboard to its inner line edit, so a filter on the combo
    // alone would miss what is typed there.
    for (QComboBox *c : {RagSociale, Stato, StatoRic})
        c->lineEdit()->installEventFilter(this);
}

void F_PrenotazioniRistorante::Form_Load()
{
    centreOnScreen();
    StampaPdf->setVisible(shared::PrintersLookup(m_ctx.stato, m_ctx.stampanti()).TrovaStampantePdf());
    // If the archive cannot be opened, a default Database takes its place and loading goes on.
    m_db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio).value_or(vm::db::Database());
    // The dates must be in their boxes before the first search below, because filtro() reads them
    // from there.
    const QString oggi = core::Clock::today().toDateText();
    for (QLineEdit *box : {Data, Dal, Al, DataRiferimento})
        box->setText(oggi);
    MovimentoGiaAddebitato = false;
    // Restores the choice that SoloArrivati_MouseUp stored: 1 is ticked, another value is not.
    SoloArrivati->setChecked(
        shared::Variabili(m_ctx.stato, m_ctx.errori).LeggiVariabileNumerica(QString::fromLatin1(VariabileSoloArrivati)) == 1);
    Aggiorna_Click();
    // Comes last, so the values set while loading are the starting point and not a change to save.
    m_record.fissa();
}

void F_PrenotazioniRistorante::Form_Activate()
{
    AggiornaPrenotazioniAutomatiche_Click();
}

void F_PrenotazioniRistorante::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    m_db.close();
}

void F_PrenotazioniRistorante::Fine_Click()
{
    if (confirmLeave())
        unloadForm();
}

FiltroPrenotazioni F_PrenotazioniRistorante::filtro() const
{
    FiltroPrenotazioni f;
    f.dal = shared::LeggiData(Dal->text());
    f.al = shared::LeggiData(Al->text());
    f.tipo = TipoRic->currentText();
    f.tipoPrenotazione = TipoPrenotazioneRic->currentText();
    f.stato = StatoRic->currentText();
    f.soloArrivati = SoloArrivati->isChecked();
    return f;
}

// Reads the search boxes once, so the list and the total of covers answer the same search. It
// opens its own connection rather than using m_db; when that fails, the grid is left with its
// heading only and the total shows 0.
void F_PrenotazioniRistorante::Aggiorna_Click()
{
    const FiltroPrenotazioni f = filtro();
    QList<RigaPrenotazione> righe;
    int coperti = 0;
    if (auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio)) {
        m_ctx.errori.step([&] { righe = RicercaPrenotazioni::elenca(*db, f, &m_caricate); });
        m_ctx.errori.step([&] { coperti = RicercaPrenotazioni::personeTotali(*db, f, f.tipo); });
    }
    RigheArt->hide();
    RigheArt->setRows(1);
    RigheArt->setCols(RicercaPrenotazioni::Colonne);
    // Row 0 is the heading, so three bookings need four rows and booking r goes to row r + 1.
    RigheArt->setRows(1 + int(righe.size()));
    for (int r = 0; r < righe.size(); ++r) {
        for (int c = 0; c < RicercaPrenotazioni::Colonne; ++c)
            RigheArt->setTextMatrix(r + 1, c, righe[r].celle.value(c));
        // A filled room cell means the booking is charged. RigheArt_Click reads this colour back
        // to set MovimentoGiaAddebitato, so a change to the colours or to when they are painted
        // changes that flag too.
        const bool addebitata = !righe[r].celle.value(RicercaPrenotazioni::CCameraAddebito).isEmpty();
        RigheArt->setCellBackColor(r + 1, RicercaPrenotazioni::CCameraAddebito, addebitata ? ColoreAddebitata : ColoreBianco);
    }
    NroPersoneTotali->setText(QString::number(coperti));
    RigheArt->show();
    DimensionaGriglia_Click();
}

void F_PrenotazioniRistorante::DimensionaGriglia_Click()
{
    // Titles and widths go by position and must follow the Colonna order. A width of 0 hides a
    // column whose text is still needed: the booking's index, the customer's index and the code
    // are read from such cells when a row is clicked.
    static const char *const titoli[RicercaPrenotazioni::Colonne] = {
        "indice", "Data", "indicecliente", "Rag.Sociale", "Pers.", "Ora", "Tipo", "Stato", "Tipo Pren.", "Prezzo", "N.C.",
        "N°Pren.", "Codice Anagrafica", "N.C.A.", "IndicePrenotazioneDaAddebitare", "NroArrivo", "Arrivato"};
    static const int larghezze[RicercaPrenotazioni::Colonne] = {0, 1000, 0, 2400, 550, 600, 1000, 1500, 1100, 800, 600, 0, 0, 600, 0, 0, 0};
    RigheArt->hide();
    for (int c = 0; c < RicercaPrenotazioni::Colonne; ++c) {
        RigheArt->setTextMatrix(0, c, QString::fromUtf8(titoli[c]));
        RigheArt->setColWidth(c, larghezze[c]);
    }
    RigheArt->setColAlignment(RicercaPrenotazioni::CPrezzo, Qt::AlignRight | Qt::AlignVCenter);
    RigheArt->show();
}

void F_PrenotazioniRistorante::RigheArt_Click()
{
    const int riga = RigheArt->row();
    // A click on the heading is caught through mouseRow, since row() may still point at a booking.
    // The question about unsaved changes comes last, so a click that selects nothing never raises
    // it.
    if (RigheArt->mouseRow() == 0 || riga < 1 || riga >= RigheArt->rows() || !confirmLeave())
        return;
    // Unticked before the entry is filled, because its toggled handler runs at once and would
    // otherwise act on the new booking's boxes.
    if (CheckAddebitaConto->isChecked())
        CheckAddebitaConto->setChecked(false);
    // The highlight must leave the colour of the room column as it was, because that colour is
    // read further down to tell whether the booking is charged.
    shared::EvidenziaRiga(*RigheArt, m_ctx.stato.griglia, riga, RicercaPrenotazioni::CCameraAddebito);
    const auto cella = [&](int c) { return RigheArt->textMatrix(riga, c); };
    const auto numero = [&](int c) { return QString::number(std::lround(vm::db::TextRules::val(cella(c)))); };
    using R = RicercaPrenotazioni;
    // Raised while the index and the name are set, as both boxes signal changes made by code too.
    // There must be no return before it is lowered again.
    m_guardiaNomi = true;
    IndicePrenotazione->setText(numero(R::CIndice));
    IndiceCliente->setEditText(numero(R::CIndiceCliente));
    Data->setText(cella(R::CData));
    RagSociale->setEditText(cella(R::CRagSociale));
    m_guardiaNomi = false;
    NroPersone->setText(cella(R::CNroPersone));
    Ora->setText(cella(R::COra));
    Tipo->setEditText(cella(R::CTipo));
    Stato->setEditText(cella(R::CStato));
    TipoPrenotazione->setEditText(cella(R::CTipoPrenotazione));
    Prezzo->setText(cella(R::CPrezzo));
    NroCamera->setText(cella(R::CNroCamera));
    CodiceAnagrafica->setText(cella(R::CCodice));
    NroCameraDaAddebitare->setText(cella(R::CCameraAddebito));
    MovimentoGiaAddebitato = RigheArt->cellBackColor(riga, R::CCameraAddebito) == ColoreAddebitata;
    IndicePrenotazioneDaAddebitare->setText(cella(R::CPrenotazioneAddebito));
    // What the commands on the entry's booking compare with: the row as this list read it.
    m_voceLetta = m_caricate.riga(IndicePrenotazione->text().toLongLong());
    // Has to follow the last box filled; otherwise the values just loaded would count as changes
    // and the next click would ask to save them.
    m_record.fissa();
}

void F_PrenotazioniRistorante::RigheArt_KeyPress(int tasto)
{
    // The key is tested first, so other keys never raise the question about unsaved changes.
    if (tasto != 27 || !confirmLeave())
        return;
    PulisciGriglia();
    PulisciCampiPrenotazione();
    RagSociale->setFocus();
}

// Removes only the highlight; the rows of the last search stay in the grid.
void F_PrenotazioniRistorante::PulisciGriglia()
{
    shared::PulisciEvidenziazione(*RigheArt, RicercaPrenotazioni::CCameraAddebito);
}

void F_PrenotazioniRistorante::Nuovo_Click()
{
    if (confirmLeave())
        svuotaVoce();
}

// Clears the entry without asking, so the caller must have settled any unsaved changes first, as
// Nuovo_Click does.
void F_PrenotazioniRistorante::svuotaVoce()
{
    PulisciCampiPrenotazione();
    PulisciGriglia();
    RagSociale->setFocus();
}

void F_PrenotazioniRistorante::Cerca_Click()
{
    // An entry with changes stays in its boxes while the list beside it is searched again.
    pulisciVoceSenzaModifiche();
    Aggiorna_Click();
}

// Goes back to today with the meal, kind and state boxes empty. Leaving the entry's day is settled
// first because `Data` is about to be overwritten, and a refusal leaves all the boxes as they
// were. DataRiferimento and the arrivals tick are not reset here.
void F_PrenotazioniRistorante::Command2_Click()
{
    if (!lasciaGiornoDellaVoce())
        return;
    const QString oggi = core::Clock::today().toDateText();
    for (QLineEdit *box : {Dal, Al, Data})
        box->setText(oggi);
    for (QComboBox *box : {TipoRic, TipoPrenotazioneRic, StatoRic})
        box->setEditText(QString());
    pulisciVoceSenzaModifiche();
    AggiornaPrenotazioniAutomatiche_Click();
}

// Reads the tick as it stands, so it must run after the box has changed. The choice is stored as 1
// or 0 for the next Form_Load, then the list is searched again with it.
void F_PrenotazioniRistorante::SoloArrivati_MouseUp()
{
    shared::Variabili(m_ctx.stato, m_ctx.errori)
        .ScriviVariabileNumerica(QString::fromLatin1(VariabileSoloArrivati), SoloArrivati->isChecked() ? 1 : 0);
    Aggiorna_Click();
}

void F_PrenotazioniRistorante::messaggioFatto()
{
    shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
}

} // namespace vm::restaurant
