// The beach booking form's customers: the customer frame, the registry proposals while a name is
// typed, putting a customer on the booking (and into the registry), selecting and removing one.
#include "beach/forms/F_PrenotazioneSpiaggia.h"

#include "beach/ClientiPrenotazioneSpiaggia.h"

#include "bookings/CampiScheda.h"
#include "bookings/CollegamentoRegistro.h"
#include "guests/forms/RicercaComune.h"
#include "shared/GestoreErrori.h"
#include "shared/Lookups.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/VerificaPermesso.h"
#include "shared/TaxChecks.h"
#include "shared/Variabili.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vm::beach {

using bookings::CampiScheda;
using bookings::CollegamentoRegistro;
using Clienti = ClientiPrenotazioneSpiaggia;
using ui::Twips;

namespace {

// Coordinates are relative to the widget's parent, so the fields below count from the corner of
// the customer frame and not of the window.
template <class W>
W *posaCliente(W *w, const char *nome, int x, int y, int larghezza, int altezza = 315)
{
    w->setObjectName(QString::fromLatin1(nome));
    w->setGeometry(Twips::rect(x, y, larghezza, altezza));
    return w;
}

// The fixed width keeps one column of labels: from 120 they end at 1370, just before the fields at
// 1400.
void etichettaCliente(QWidget *parent, const QString &testo, int x, int y)
{
    auto *l = new QLabel(testo, parent);
    l->setGeometry(Twips::rect(x, y + 30, 1250, 255));
}

// The yellow marks the boxes that search the registry while one types. NoInsert matters here: an
// entry added by Enter would have no key at the same position in IndiceCliente.
QComboBox *ricercaCliente(QComboBox *box)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setStyleSheet(QStringLiteral("QComboBox { background: #FFFFC0; }"));
    return box;
}

} // namespace

// Besides its own controls it connects GrigliaAnagrafiche, which build() must have created first.
void F_PrenotazioneSpiaggia::buildClienti()
{
    auto *f = posaCliente(new QGroupBox(QStringLiteral("DATI CLIENTE"), this), "FrameDatiCliente", 120, 6960, 9600, 3480);
    etichettaCliente(f, QStringLiteral("Codice:"), 120, 260);
    CodiceAnagrafica = posaCliente(new QLineEdit(f), "CodiceAnagrafica", 1400, 260, 1200);
    CodiceAnagrafica->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFFC0; }"));
    Maschio = posaCliente(new QRadioButton(QStringLiteral("M"), f), "Maschio", 2750, 260, 500);
    Femmina = posaCliente(new QRadioButton(QStringLiteral("F"), f), "Femmina", 3300, 260, 500);
    ClienteIntestatario = posaCliente(new QCheckBox(QStringLiteral("Cliente Intestatario (fatt. / ricev. fisc.)"), f), "ClienteIntestatario",
                                      3900, 260, 4000);
    etichettaCliente(f, QStringLiteral("Rag.Sociale:"), 120, 620);
    RagSociale = posaCliente(ricercaCliente(new QComboBox(f)), "RagSociale", 1400, 620, 4200);
    etichettaCliente(f, QStringLiteral("Cogn./Nome:"), 120, 980);
    Cognome = posaCliente(ricercaCliente(new QComboBox(f)), "Cognome", 1400, 980, 2300);
    Nome = posaCliente(ricercaCliente(new QComboBox(f)), "Nome", 3750, 980, 1850);
    etichettaCliente(f, QStringLiteral("Indirizzo:"), 120, 1340);
    Indirizzo = posaCliente(new QLineEdit(f), "Indirizzo", 1400, 1340, 4200);
    Indirizzo->setMaxLength(50);
    etichettaCliente(f, QStringLiteral("Cap/Citta/Pr.:"), 120, 1700);
    Cap = posaCliente(new QLineEdit(f), "Cap", 1400, 1700, 700);
    // The length limits follow the Italian formats: 5 digits of postal code, 2 letters of
    // province, 11 digits of VAT number, 16 characters of tax code. Qt applies them also to text
    // set by code, so a longer stored value is shown cut.
    Cap->setMaxLength(5);
    Citta = posaCliente(new QLineEdit(f), "Citta", 2150, 1700, 2850);
    Provincia = posaCliente(new QLineEdit(f), "Provincia", 5050, 1700, 550);
    Provincia->setMaxLength(2);
    etichettaCliente(f, QStringLiteral("PIva/CF:"), 120, 2060);
    Piva = posaCliente(new QLineEdit(f), "Piva", 1400, 2060, 1700);
    Piva->setMaxLength(11);
    CodiceFiscale = posaCliente(new QLineEdit(f), "CodiceFiscale", 3150, 2060, 2450);
    CodiceFiscale->setMaxLength(16);
    CodiceFiscale->setAutoFillBackground(true);
    etichettaCliente(f, QStringLiteral("Cell/Tel/Fax.:"), 120, 2420);
    Cellulare = posaCliente(new QLineEdit(f), "Cellulare", 1400, 2420, 1400);
    Telefono = posaCliente(new QLineEdit(f), "Telefono", 2850, 2420, 1400);
    Fax = posaCliente(new QLineEdit(f), "Fax", 4300, 2420, 1300);
    posaCliente(new QLabel(QStringLiteral("NOTE CLIENTE"), f), "LabelNoteCliente", 5800, 650, 3650, 255);
    NoteCliente = posaCliente(new QPlainTextEdit(f), "NoteCliente", 5800, 980, 3650, 1055);
    NonModificareDatiCliente = posaCliente(new QCheckBox(QStringLiteral("Non Aggiornare Anagrafica Cliente"), f), "NonModificareDatiCliente",
                                           5800, 2100, 3650);
    Command1 = posaCliente(new QPushButton(QStringLiteral("Nuovo"), f), "Command1", 1400, 2880, 1300, 450);
    Command4 = posaCliente(new QPushButton(QStringLiteral("Inserisci"), f), "Command4", 2800, 2880, 1300, 450);
    Command4->setAutoFillBackground(true);
    Command10 = posaCliente(new QPushButton(QStringLiteral("Rimuovi"), f), "Command10", 4200, 2880, 1300, 450);
    // Does two jobs while hidden: its edit text is the registry key of the customer in the frame,
    // and its items are the keys of the current proposals, in the order of the box being searched.
    IndiceCliente = posaCliente(new QComboBox(f), "IndiceCliente", 0, 0, 300);
    IndiceCliente->setEditable(true);
    IndiceCliente->hide();
    // The grid row of the customer being changed, counted from 1; empty or 0 means a customer not
    // yet on the booking.
    RigaClienteSelezionato = posaCliente(new QLineEdit(f), "RigaClienteSelezionato", 0, 0, 300);
    RigaClienteSelezionato->hide();

    auto campi = guests::RicercaComune::campiIndirizzo(Cap, Citta, Provincia, Indirizzo, Nome);
    campi.dopoProvincia = Piva;
    campi.dopoScelta = Piva;
    campi.dopoConferma = Piva;
    ricercaComune = new guests::RicercaComune(campi, f, m_ctx.stato, m_ctx.errori);
    ricercaComune->posizionaSopraCitta(Twips::toPixels(1340), Twips::toPixels(930));

    connect(Command1, &QPushButton::clicked, this, &F_PrenotazioneSpiaggia::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &F_PrenotazioneSpiaggia::Command4_Click);
    connect(Command10, &QPushButton::clicked, this, &F_PrenotazioneSpiaggia::Command10_Click);
    connect(GrigliaAnagrafiche, &ui::FlexGrid::click, this, &F_PrenotazioneSpiaggia::GrigliaAnagrafiche_Click);
    // textChanged also fires when code sets the row, so the button's caption always follows it:
    // row 3 gives "Modifica", a cleared row gives "Inserisci".
    connect(RigaClienteSelezionato, &QLineEdit::textChanged, this, [this] {
        Command4->setText(CampiScheda::numero(RigaClienteSelezionato->text()) == 0 ? QStringLiteral("Inserisci") : QStringLiteral("Modifica"));
    });
    // clicked fires only for the user's action, so ticking the box from code does not write the
    // setting again.
    connect(NonModificareDatiCliente, &QCheckBox::clicked, this, [this] {
        shared::Variabili(m_ctx.stato, m_ctx.errori)
            .ScriviVariabileNumerica(QStringLiteral("F_PrenotazioneSpiaggia_NonModificareDatiCliente"), NonModificareDatiCliente->isChecked() ? 1 : 0);
    });
    for (auto [box, campo] : {std::pair{Cognome, Clienti::Campo::Cognome}, std::pair{Nome, Clienti::Campo::Nome},
                              std::pair{RagSociale, Clienti::Campo::RagSociale}}) {
        // textEdited fires for typing and not for text set by code, so loading a customer into
        // these boxes starts no search.
        connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, box, campo] { CercaCliente(box, int(campo)); });
        // Fires only when the user picks an entry; the position is what links it to its key.
        connect(box, &QComboBox::activated, this, [this](int posizione) { SceltaCliente(posizione); });
    }
    connect(Piva, &QLineEdit::editingFinished, this, &F_PrenotazioneSpiaggia::Piva_LostFocus);
    connect(CodiceFiscale, &QLineEdit::textChanged, this, &F_PrenotazioneSpiaggia::CodiceFiscale_Change);
    // Enter moves on to the company name whether or not the code is found, so a new code can be
    // typed for a new customer.
    connect(CodiceAnagrafica, &QLineEdit::returnPressed, this, [this] {
        if (!CodiceAnagrafica->text().isEmpty())
            CercaAnagrafica();
        RagSociale->setFocus();
    });
}

// Refills the box's list with the proposals for the text typed so far, and the list of their keys
// with it. The registry is opened for each search; if that fails the lists stay empty and the
// typed text is kept.
void F_PrenotazioneSpiaggia::CercaCliente(QComboBox *box, int campo)
{
    // The flag marks that the fields are being filled by code, and a search asked for meanwhile is
    // ignored.
    if (m_ricercaCliente)
        return;
    m_ricercaCliente = true;
    const QString testo = box->currentText();
    // The key of the customer in the fields stays; only the list of the proposals' keys changes.
    const QString cliente = IndiceCliente->currentText();
    IndiceCliente->clear();
    // Clearing an editable combo box wipes its edit text as well, so the text saved above is put
    // back.
    box->clear();
    box->setEditText(testo);
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (db) {
        const auto proposte = m_ctx.errori.value([&] { return Clienti::cerca(*db, Clienti::Campo(campo), testo); }, Clienti::Proposte());
        // Texts and keys are added in the same order: entry 2 of the box belongs to item 2 of
        // IndiceCliente, and SceltaCliente() depends on it.
        box->addItems(proposte.testi);
        for (const std::int32_t indice : proposte.indici)
            IndiceCliente->addItem(QString::number(indice));
        // Adding entries to an empty combo box makes the first one current and writes it into the
        // edit field, so what the user typed has to be restored a second time.
        box->setEditText(testo);
    }
    // Same effect on the keys: without this line the first proposal's key would replace that of
    // the customer in the frame, and saving would go to the wrong card.
    IndiceCliente->setEditText(cliente);
    m_ricercaCliente = false;
}

// Takes the key at the picked position and loads that card over the whole frame.
void F_PrenotazioneSpiaggia::SceltaCliente(int posizione)
{
    IndiceCliente->setEditText(IndiceCliente->itemText(posizione));
    // CaricaDatiCliente() puts back the value it found, here true, so the flag stays up until the
    // line after it.
    m_ricercaCliente = true;
    CaricaDatiCliente();
    m_ricercaCliente = false;
}

// Fills the frame from the registry card whose key is in IndiceCliente. If no card comes back the
// frame is emptied, key included, so no old data stays beside a wrong key.
void F_PrenotazioneSpiaggia::CaricaDatiCliente()
{
    const CollegamentoRegistro registro(m_ctx.stato, m_ctx.errori, m_ctx.avvisi);
    const auto dati = registro.carica(CampiScheda::numero(IndiceCliente->currentText()));
    if (!dati) {
        PulisciCampiCliente();
        return;
    }
    // The previous value is kept and restored at the end, so the method works both alone and
    // inside a caller that has already raised the flag.
    const bool guardia = std::exchange(m_ricercaCliente, true);
    using T = CollegamentoRegistro;
    CodiceAnagrafica->setText(dati->testi[T::CodiceAnagrafica]);
    RagSociale->setEditText(dati->testi[T::RagSociale]);
    Nome->setEditText(dati->testi[T::Nome]);
    Cognome->setEditText(dati->testi[T::Cognome]);
    Indirizzo->setText(dati->testi[T::Indirizzo]);
    Cap->setText(dati->testi[T::Cap]);
    Citta->setText(dati->testi[T::Comune]);
    Provincia->setText(dati->testi[T::Provincia]);
    Piva->setText(dati->testi[T::Piva]);
    CodiceFiscale->setText(dati->testi[T::CodiceFiscale]);
    Cellulare->setText(dati->testi[T::Cellulare]);
    Telefono->setText(dati->testi[T::Telefono]);
    Fax->setText(dati->testi[T::Fax]);
    NoteCliente->setPlainText(dati->testi[T::Note]);
    // A card with neither value leaves the choice as it was.
    if (dati->maschioFemmina == QLatin1String("Maschio"))
        Maschio->setChecked(true);
    else if (dati->maschioFemmina == QLatin1String("Femmina"))
        Femmina->setChecked(true);
    m_ricercaCliente = guardia;
    // Taken after the fields are filled. The snapshot of fissaCliente() is not renewed here, so a
    // customer picked into an empty frame counts as a change still to be put on the booking.
    fissaScheda();
}

// Turns the typed code into a registry key and loads that card. An unknown code changes nothing in
// the frame.
void F_PrenotazioneSpiaggia::CercaAnagrafica()
{
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!db)
        return;
    // The code is passed as a parameter, so quotes in it do no harm to the query. A failed read
    // gives the same null as the fallback and ends the search quietly.
    const vm::db::Value indice = m_ctx.errori.value(
        [&] { return db->scalar(QStringLiteral("SELECT Indice FROM TabellaAnagrafiche WHERE CodiceAnagrafica = ?"), {CodiceAnagrafica->text()}); },
        vm::db::Value());
    if (indice.isNull())
        return;
    IndiceCliente->setEditText(indice.toString());
    CaricaDatiCliente();
}

// Brings the frame back to a new customer: no key, no grid row, no linked card. Clearing the row
// also turns the button back to "Inserisci".
void F_PrenotazioneSpiaggia::PulisciCampiCliente()
{
    const bool guardia = std::exchange(m_ricercaCliente, true);
    for (QLineEdit *box : {CodiceAnagrafica, Indirizzo, Cap, Citta, Provincia, Piva, CodiceFiscale, Cellulare, Telefono, Fax, RigaClienteSelezionato})
        box->clear();
    // Only the edit text goes; the proposals already listed stay in the boxes.
    for (QComboBox *box : {RagSociale, Nome, Cognome, IndiceCliente})
        box->setEditText(QString());
    NoteCliente->clear();
    // M is the starting choice, so a new customer passes the check on the sex unless it is
    // changed.
    Maschio->setChecked(true);
    ClienteIntestatario->setChecked(false);
    m_ricercaCliente = guardia;
    m_schedaCliente = {}; // linked to no card
    // Must come last: the snapshot has to be of the emptied frame, or the new frame would at once
    // look modified.
    fissaCliente();
}

// Puts the frame into one list that can be compared whole: the customer's columns, then the
// holder's tick and the grid row.
QStringList F_PrenotazioneSpiaggia::riquadroCliente() const
{
    const ClienteSpiaggia c = clienteMostrato();
    QStringList celle;
    for (int k = 0; k < ClienteSpiaggia::Colonne; ++k)
        celle << c[k];
    celle << (ClienteIntestatario->isChecked() ? QStringLiteral("1") : QStringLiteral("0")) << RigaClienteSelezionato->text();
    return celle;
}

// Call it whenever the frame holds something already accounted for, after the last field is
// written.
void F_PrenotazioneSpiaggia::fissaCliente()
{
    m_clienteFissato = riquadroCliente();
}

bool F_PrenotazioneSpiaggia::clienteModificato() const
{
    // A new customer is one once it has a company name or a surname (the insertion refuses it
    // without): a first name or the sex box alone is nothing the booking would lose.
    const bool cliente = CampiScheda::numero(RigaClienteSelezionato->text()) != 0 || !RagSociale->currentText().trimmed().isEmpty()
                         || !Cognome->currentText().trimmed().isEmpty();
    // Both conditions are needed: typing only a first name differs from the snapshot but is no
    // customer, and a row just clicked is a customer but equals the snapshot.
    return cliente && riquadroCliente() != m_clienteFissato;
}

void F_PrenotazioneSpiaggia::Command1_Click()
{
    // The customer in the frame would go: the booking's question first.
    if (clienteModificato() && !confirmClose())
        return;
    svuotaRiquadroCliente();
}

// Empties the frame without asking, so callers must have dealt with unsaved data first. It also
// takes the highlight off the grid, since no row is selected any more.
void F_PrenotazioneSpiaggia::svuotaRiquadroCliente()
{
    PulisciCampiCliente();
    const int sfondo = ui::Dialogs::toWindowsRgb(palette().color(QPalette::Base));
    // Starts from 1 because row 0 is the header.
    for (int r = 1; r < GrigliaAnagrafiche->rows(); ++r)
        for (int c = 0; c < GrigliaAnagrafiche->cols(); ++c)
            GrigliaAnagrafiche->setCellBackColor(r, c, sfondo);
    CodiceAnagrafica->setFocus();
}

// Writes the customer's card first and changes the grid only if that succeeds, so the grid never
// shows a customer the registry refused. The same button inserts or modifies, depending on the
// selected row.
void F_PrenotazioneSpiaggia::Command4_Click()
{
    // The customer goes into the registry at once.
    if (!shared::VerificaPermesso(m_ctx.stato, shared::ControlloPermessi::Area::Spiaggia, shared::ControlloPermessi::Azione::Modifica,
                                  m_ctx.dialogs))
        return;
    if (RagSociale->currentText().isEmpty() && Cognome->currentText().isEmpty()) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione inserire un cliente!"), ui::Buttons::Ok, ui::Icon::Critical);
        RagSociale->setFocus();
        return;
    }
    // Both can be off after a click on a grid row whose sex is neither of the two values.
    if (!Maschio->isChecked() && !Femmina->isChecked()) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione inserire il sesso del cliente!"), ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    const bool guardia = std::exchange(m_ricercaCliente, true);
    // An empty company name is made from the person's: "Rossi" and "Mario" give "Rossi Mario",
    // while "Rossi" alone stays without a trailing space.
    if (RagSociale->currentText().isEmpty())
        RagSociale->setEditText(!Cognome->currentText().isEmpty() && !Nome->currentText().isEmpty()
                                    ? Cognome->currentText() + u' ' + Nome->currentText()
                                    : Cognome->currentText() + Nome->currentText());
    m_ricercaCliente = guardia;
    const shared::Lookups codici(m_ctx.stato, m_ctx.errori, m_ctx.avvisi);
    // The key is 0 for a customer who has no card yet.
    std::int32_t indice = CampiScheda::numero(IndiceCliente->currentText());
    if (!CodiceAnagrafica->text().isEmpty()) {
        // The customer's own key goes along with the code, so that the check can tell this card
        // from the others. A code in use stops here, before anything is written.
        if (codici.CodiceAnagraficaUsato(CodiceAnagrafica->text(), indice))
            return;
    } else {
        CodiceAnagrafica->setText(codici.NuovoCodiceAnagrafica());
    }
    // A code taken meanwhile by another workstation is told and nothing is written: the grid stays.
    ClienteSpiaggia c = clienteMostrato();
    if (!scriviScheda(c, indice))
        return;
    // The key is stored again after the write because a new card had none before; the grid's cell
    // gets the same one, so a later change finds the card.
    IndiceCliente->setEditText(QString::number(indice));
    c[ClienteSpiaggia::IndiceCliente] = QString::number(indice);
    c[ClienteSpiaggia::MaschioFemmina] = Maschio->isChecked() ? QStringLiteral("Maschio") : QStringLiteral("Femmina");
    QList<ClienteSpiaggia> clienti = prenotazione().clienti;
    // Works on a copy of the list, with the selected row telling which entry is concerned; the
    // result is then shown as a whole.
    Clienti::inserisci(clienti, CampiScheda::numero(RigaClienteSelezionato->text()), c, ClienteIntestatario->isChecked());
    mostraClienti(clienti);
    svuotaRiquadroCliente();
}

// Takes the selected customer off the grid; the registry card is not touched.
void F_PrenotazioneSpiaggia::Command10_Click()
{
    const int riga = CampiScheda::numero(RigaClienteSelezionato->text());
    if (riga == 0) {
        m_ctx.dialogs.message(QStringLiteral("Selezionare il cliente da cancellare"), ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    QList<ClienteSpiaggia> clienti = prenotazione().clienti;
    // The row number comes from a text box, so it is checked against the list before being used as
    // an index.
    if (riga > clienti.size())
        return;
    // The question comes only when there are several customers: a single one is removed at once.
    if (clienti.size() > 1
        && m_ctx.dialogs.message(QStringLiteral("Attenzione eliminare il cliente selezionato dalla prenotazione?"), ui::Buttons::YesNo,
                                 ui::Icon::Question)
               == ui::Answer::No)
        return;
    // Rows count from 1 and the list from 0, so row 3 removes entry 2.
    clienti.removeAt(riga - 1);
    mostraClienti(clienti);
    // The row number must go too: the customers below have moved up, and it would now point to the
    // next one.
    PulisciCampiCliente();
}

// Loads the clicked customer from the grid's cells and not from the registry, so the frame shows
// the data as they stand on the booking.
void F_PrenotazioneSpiaggia::GrigliaAnagrafiche_Click()
{
    int riga = GrigliaAnagrafiche->mouseRow();
    // Row 0 is the header, and a click outside the rows is ignored as well.
    if (riga < 1 || riga >= GrigliaAnagrafiche->rows())
        return;
    if (clienteModificato()) {
        // The customer in the frame would give way to the one clicked: "Sì" puts it into the grid
        // and saves the booking, whose grid is read again; the one clicked is found by its key.
        const QString chiave = GrigliaAnagrafiche->textMatrix(riga, ClienteSpiaggia::Indice).trimmed();
        if (!confirmClose())
            return;
        // Saving may have reordered the grid, so the row is searched again only if another key now
        // stands there. Without a key the clicked row number is kept.
        if (!chiave.isEmpty() && GrigliaAnagrafiche->textMatrix(riga, ClienteSpiaggia::Indice).trimmed() != chiave) {
            // 0, the header's row, serves as "not found" and also stops the loop at the first
            // match.
            riga = 0;
            for (int r = 1; r < GrigliaAnagrafiche->rows() && riga == 0; ++r)
                if (GrigliaAnagrafiche->textMatrix(r, ClienteSpiaggia::Indice).trimmed() == chiave)
                    riga = r;
            if (riga == 0)
                return;
        }
    }
    const int sfondo = ui::Dialogs::toWindowsRgb(palette().color(QPalette::Base));
    // Repaints all the rows, which removes the previous highlight too. In Windows order 0xFFC0C0
    // is blue FF, green C0, red C0: a light blue.
    for (int r = 1; r < GrigliaAnagrafiche->rows(); ++r)
        for (int c = 0; c < GrigliaAnagrafiche->cols(); ++c)
            GrigliaAnagrafiche->setCellBackColor(r, c, r == riga ? 0xFFC0C0 : sfondo);
    const auto cella = [&](int c) { return GrigliaAnagrafiche->textMatrix(riga, c); };
    CodiceAnagrafica->setText(cella(ClienteSpiaggia::CodiceAnagrafica));
    RagSociale->setEditText(cella(ClienteSpiaggia::RagSociale));
    Nome->setEditText(cella(ClienteSpiaggia::Nome));
    Cognome->setEditText(cella(ClienteSpiaggia::Cognome));
    Indirizzo->setText(cella(ClienteSpiaggia::Indirizzo));
    Cap->setText(cella(ClienteSpiaggia::Cap));
    Citta->setText(cella(ClienteSpiaggia::Comune));
    Provincia->setText(cella(ClienteSpiaggia::Provincia));
    Piva->setText(cella(ClienteSpiaggia::Piva));
    CodiceFiscale->setText(cella(ClienteSpiaggia::CodiceFiscale));
    Cellulare->setText(cella(ClienteSpiaggia::Cellulare));
    Telefono->setText(cella(ClienteSpiaggia::Telefono));
    Fax->setText(cella(ClienteSpiaggia::Fax));
    NoteCliente->setPlainText(cella(ClienteSpiaggia::NoteCliente));
    IndiceCliente->setEditText(cella(ClienteSpiaggia::IndiceCliente));
    ClienteIntestatario->setChecked(CampiScheda::numero(cella(ClienteSpiaggia::ClienteIntestatario)) == 1);
    // From here on the frame is tied to this row, and the button reads "Modifica".
    RigaClienteSelezionato->setText(QString::number(riga));
    const QString sesso = cella(ClienteSpiaggia::MaschioFemmina);
    // While the two exclude each other Qt does not let the checked one be switched off. Lifting
    // that for a moment lets a row without a sex show neither.
    Maschio->setAutoExclusive(false);
    Femmina->setAutoExclusive(false);
    Maschio->setChecked(sesso == QLatin1String("Maschio"));
    Femmina->setChecked(sesso == QLatin1String("Femmina"));
    Maschio->setAutoExclusive(true);
    Femmina->setAutoExclusive(true);
    fissaScheda();
    // Renewed after every field, row included, so a customer just clicked does not count as
    // modified.
    fissaCliente();
}

// Only a warning: the value stays in the field and nothing is blocked. An empty number is
// accepted.
void F_PrenotazioneSpiaggia::Piva_LostFocus()
{
    if (!Piva->text().isEmpty() && !shared::TaxChecks::ControllaPartitaIva(Piva->text()))
        m_ctx.dialogs.message(QStringLiteral("Controllare Partita Iva"), ui::Buttons::Ok, ui::Icon::Exclamation);
}

void F_PrenotazioneSpiaggia::CodiceFiscale_Change()
{
    QPalette p = CodiceFiscale->palette();
    // The check waits for all 16 characters, so the field does not turn red while one is still
    // typing. An empty answer from ControllaCodiceFiscale() means the code is right.
    const bool errato = CodiceFiscale->text().size() == 16 && !shared::TaxChecks::ControllaCodiceFiscale(CodiceFiscale->text()).isEmpty();
    // In Windows order 0xC0C0FF has red FF over blue and green C0, a light red. The normal colour
    // is taken from the form, as the field's own may still be the red one.
    p.setColor(QPalette::Base, errato ? ui::Dialogs::fromWindowsRgb(0xC0C0FF) : palette().color(QPalette::Base));
    CodiceFiscale->setPalette(p);
}

// Rewrites the whole grid from the list, with the header in row 0: two customers make 3 rows, and
// entry 0 goes to row 1. RigaClienteSelezionato counts in the same way.
void F_PrenotazioneSpiaggia::mostraClienti(const QList<ClienteSpiaggia> &clienti)
{
    GrigliaAnagrafiche->setRows(int(clienti.size()) + 1);
    for (int r = 0; r < clienti.size(); ++r)
        for (int c = 0; c < ClienteSpiaggia::Colonne; ++c)
            GrigliaAnagrafiche->setTextMatrix(r + 1, c, clienti[r][c]);
}

} // namespace vm::beach
