// The beach booking form's moves: what the beach desk does on it, each drawn at random.
#include "tools/soak/ScenarioPrenotazioneSpiaggia.h"

#include "tools/soak/Banco.h"

#include "beach/forms/F_PrenotazioneSpiaggia.h"
#include "beach/forms/PrenotazioneSpiaggiaForms.h"

#include "bookings/CampiScheda.h"
#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

namespace vm::soak {

using beach::F_PrenotazioneSpiaggia;
using bookings::CampiScheda;
// Hands one to three places to the form as the map does, opens it, then empties the handover. It
// serves both riapri, with the form closed, and the move "posti dalla mappa", which calls it with
// the form already open.
void ScenarioPrenotazioneSpiaggia::consegnaPosti(Caso &caso)
{
    auto &elenco = m_banco->stato.consegne.ElencoPrenotazioneMultiplaSpiaggia;
    const int n = 1 + caso.intero(3);
    // Places are written from slot 1, so slot 0 keeps its empty entry: a draw of 2 makes n = 3 and
    // fills slots 1, 2 and 3.
    for (int i = 1; i <= n; ++i) {
        // The first day is 1 to 25 and the last adds 0 to 5 days, so the latest end is 25 + 5 =
        // 30, still in July.
        const int dal = 1 + caso.intero(25);
        elenco[std::size_t(i)] = {QStringLiteral("01"), QString::number(1 + caso.intero(60)), luglio(dal).toDateText(),
                                  luglio(dal + caso.intero(6)).toDateText()};
    }
    beach::PrenotazioneSpiaggiaForms::apri(*m_ctx);
    // Emptied after the opening, since clearing it earlier would hand over nothing. Left filled,
    // the places would still be there when riapri next opens a booking by its key.
    elenco = {};
}

// Does nothing while a form is open, so a move can call it first without losing the booking on
// screen. Otherwise it opens either a new booking from places or a stored one drawn by key.
void ScenarioPrenotazioneSpiaggia::riapri(Caso &caso)
{
    if (scheda())
        return;
    if (caso.su(30)) {
        consegnaPosti(caso);
    } else {
        const QStringList indici = m_banco->righe(QStringLiteral("SELECT Indice FROM TabellaPrenotazioniSpiaggia"));
        // The key travels through the shared handover and has to be set before apri. With no
        // stored booking left, after the last was deleted for example, the key is 0.
        m_banco->stato.consegne.IndicePrenotazioneSpiaggiaDaAprire = indici.isEmpty() ? 0 : caso.uno(indici).toInt();
        beach::PrenotazioneSpiaggiaForms::apri(*m_ctx);
    }
    Banco::assesta();
}

// Fills the add-place frame on the last tab and presses its buttons. The caller must have made
// sure a form is open, because scheda() is used here without a test.
void ScenarioPrenotazioneSpiaggia::aggiungiPosto(Caso &caso)
{
    F_PrenotazioneSpiaggia *f = scheda();
    f->TabArticoli->setCurrentIndex(f->TabArticoli->count() - 1);
    const int dal = 1 + caso.intero(25);
    f->AggiungiCodiceArticolo->setText(QStringLiteral("01"));
    f->AggiungiDescrizioneArticolo->setEditText(QStringLiteral("Ombrellone"));
    f->AggiungiNumeroArticolo->setText(QString::number(1 + caso.intero(60)));
    f->AggiungiDal->setText(luglio(dal).toDateText());
    // One draw in a while takes 3 days off the end, to try a period that ends before it starts.
    // From day 10, a draw of 1 gives 10 + 1 - 3 = 8, before the start, while a draw of 4 gives 11
    // and is still a proper period.
    f->AggiungiAl->setText(luglio(dal + caso.intero(6) - (caso.su(10) ? 3 : 0)).toDateText());
    f->Command5->click();
    // Which button follows depends on the state Command5 left: Command2 when it is enabled,
    // Command7 otherwise. A click on a disabled button does nothing in Qt, so the test keeps the
    // move from ending without a press.
    if (f->Command2->isEnabled())
        f->Command2->click();
    else
        f->Command7->click();
}

// Enters one line under the place whose tab is current, calling the form's handlers in the order
// an operator's typing would run them: type, code, price list, sector, quantity, price, insertion.
void ScenarioPrenotazioneSpiaggia::inserisciRiga(Caso &caso)
{
    F_PrenotazioneSpiaggia *f = scheda();
    // The last tab is the add-place frame and takes no lines. A bar without tabs leaves here too,
    // its current index -1 being equal to 0 - 1.
    if (f->TabArticoli->currentIndex() >= f->TabArticoli->count() - 1)
        return;
    const bool attrezzatura = caso.su(50);
    QRadioButton *opzione = attrezzatura ? f->Attrezzature : f->Articoli;
    // setChecked does not emit clicked, so the handler is called by hand. It is skipped when the
    // option is already on, as there is no change of type to handle.
    if (!opzione->isChecked()) {
        opzione->setChecked(true);
        f->Tipo_Click(opzione);
    }
    f->Codice->setText(attrezzatura ? QStringLiteral("LET") : QStringLiteral("01"));
    f->Codice_KeyPress();
    f->Listino->setEditText(caso.su(90) ? QStringLiteral("Estate") : QString());
    f->Settore->setEditText(QStringLiteral("A"));
    f->Settore_Click();
    // The quantity is 0, 1 or 2, so a line with no quantity is tried as well. The price is worked
    // out after it and before the insertion, so that the line goes in with the price of this
    // quantity.
    f->Qta->setText(QString::number(caso.intero(3)));
    f->CalcolaPrezzo();
    f->Ins_Click();
}

namespace {

// A stored line of a row drawn at random double-clicked out into its entry row, as the mouse does;
// false with no line shown to take.
bool rigaSpiaggiaPresaFuori(F_PrenotazioneSpiaggia &f, Caso &caso)
{
    // Row 0 is the heading, so a grid with fewer than two rows holds no line.
    if (f.RigheArt->rows() < 2)
        return false;
    const int riga = 1 + caso.intero(f.RigheArt->rows() - 1);
    // A row of height 0 is hidden and leaves nothing to click; the move is given up instead of
    // drawing another row.
    if (f.RigheArt->rowHeight(riga) == 0)
        return false;
    int y = 0;
    // The click's height is the sum of the rows above, heading included, each divided by 15 to get
    // pixels. With rows of 300 and riga = 2, y is 20 + 20 = 40 and the click falls at 44, just
    // inside the row.
    for (int r = 0; r < riga; ++r)
        y += f.RigheArt->rowHeight(r) / 15;
    QTest::mouseDClick(f.RigheArt->viewport(), Qt::LeftButton, {}, QPoint(f.RigheArt->colWidth(2) / 30 + 2, y + 4));
    return true;
}

} // namespace

QList<Scenario::Mossa> ScenarioPrenotazioneSpiaggia::mosse()
{
    // Wraps a move that needs the form: reopens it if closed, completes the state taken before the
    // move, runs the move and lets the events settle. The form is looked up again after riapri, so
    // the move receives the one now open.
    const auto suScheda = [this](std::function<void(F_PrenotazioneSpiaggia &, Caso &)> fai) {
        return [this, fai](Caso &caso) {
            riapri(caso);
            // A form closed before the move is opened by it: the booking it shows is the move's.
            if (!m_schedaPrima && scheda()) {
                m_schedaPrima = scheda();
                m_chiavePrima = CampiScheda::numero(scheda()->Indice->currentText());
                m_clientiPrima = clientiMostrati();
            }
            if (F_PrenotazioneSpiaggia *f = scheda())
                fai(*f, caso);
            Banco::assesta();
        };
    };
    return {
        {QStringLiteral("scheda"), 10, suScheda([](F_PrenotazioneSpiaggia &f, Caso &caso) {
             f.TabArticoli->setCurrentIndex(caso.intero(f.TabArticoli->count()));
         })},
        {QStringLiteral("aggiungi posto"), 8, suScheda([this](F_PrenotazioneSpiaggia &, Caso &caso) { aggiungiPosto(caso); })},
        {QStringLiteral("riga"), 14, suScheda([this](F_PrenotazioneSpiaggia &, Caso &caso) { inserisciRiga(caso); })},
        {QStringLiteral("riga fuori e scartata"), 5, suScheda([](F_PrenotazioneSpiaggia &f, Caso &caso) {
             if (!rigaSpiaggiaPresaFuori(f, caso))
                 return;
             if (caso.su(50))
                 f.Command3->click();
             else
                 f.Ins_Click();
         })},
        {QStringLiteral("riga fuori e rimessa cambiata"), 4, suScheda([](F_PrenotazioneSpiaggia &f, Caso &caso) {
             // A stored line taken out, its quantity changed and put back with ">>": its own row still.
             if (!rigaSpiaggiaPresaFuori(f, caso))
                 return;
             // The quantity is 1 to 3 here, so the line put back is not emptied by the change. The
             // price has to be recalculated before the line returns.
             f.Qta->setText(QString::number(1 + caso.intero(3)));
             f.CalcolaPrezzo();
             f.Ins->click();
         })},
        {QStringLiteral("riquadro cliente digitato"), 4, suScheda([](F_PrenotazioneSpiaggia &f, Caso &caso) {
             // Typing in the customer frame, on a customer clicked or a new one, then another row,
             // the frame's "Nuovo" or "Registra": the booking's question first, or the save.
             const auto clicca = [&f](int riga) {
                 int y = 0;
                 for (int r = 0; r < riga; ++r)
                     y += f.GrigliaAnagrafiche->rowHeight(r) / 15;
                 QTest::mouseClick(f.GrigliaAnagrafiche->viewport(), Qt::LeftButton, {},
                                   QPoint(f.GrigliaAnagrafiche->colWidth(3) / 30, y + 5));
             };
             if (caso.su(60) && f.GrigliaAnagrafiche->rows() > 1)
                 clicca(1 + caso.intero(f.GrigliaAnagrafiche->rows() - 1));
             else
                 f.Cognome->setEditText(caso.uno(QStringList{"Neri", "Gialli"}));
             f.Telefono->setText(QStringLiteral("055 ") + QString::number(100 + caso.intero(900)));
             switch (caso.intero(3)) {
             // The row is drawn afresh, so it can be the very one already selected; with no
             // customers in the grid nothing more is pressed.
             case 0:
                 if (f.GrigliaAnagrafiche->rows() > 1)
                     clicca(1 + caso.intero(f.GrigliaAnagrafiche->rows() - 1));
                 break;
             case 1: f.Command1->click(); break;
             default: f.Registra->click(); break;
             }
         })},
        {QStringLiteral("abbuono"), 5, suScheda([](F_PrenotazioneSpiaggia &f, Caso &caso) {
             f.Abbuono->setText(QString::number(caso.intero(20)));
             f.CalcolaTotale_Click();
         })},
        {QStringLiteral("registra"), 14, suScheda([](F_PrenotazioneSpiaggia &f, Caso &caso) {
             // Now and then the booking number is overwritten with 1 to 5 before saving, a range
             // small enough to meet a number already in use.
             if (caso.su(15))
                 f.NumeroPrenotazione->setText(QString::number(1 + caso.intero(5)));
             f.Registra->click();
         })},
        {QStringLiteral("cliente"), 6, suScheda([](F_PrenotazioneSpiaggia &f, Caso &caso) {
             // Either an existing row is named and Command10 pressed, or a new customer is typed
             // after Command1. The empty surname in the list tries an entry without one.
             if (caso.su(30) && f.GrigliaAnagrafiche->rows() > 1) {
                 f.RigaClienteSelezionato->setText(QString::number(1 + caso.intero(f.GrigliaAnagrafiche->rows() - 1)));
                 f.Command10->click();
                 return;
             }
             f.Command1->click();
             f.Cognome->setEditText(caso.uno(QStringList{"Rossi", "Bianchi", "Verdi", QString()}));
             f.Nome->setEditText(caso.uno(QStringList{"Anna", "Luca"}));
             f.ClienteIntestatario->setChecked(caso.su(50));
             f.Command4->click();
         })},
        {QStringLiteral("cliente scelto, registra, modifica"), 5, suScheda([this](F_PrenotazioneSpiaggia &f, Caso &caso) {
             // A customer clicked, the booking saved (the questions answered at random), then, when
             // the save stopped, the customer's telephone changed and "Modifica" pressed.
             if (f.GrigliaAnagrafiche->rows() < 2)
                 return;
             const int riga = 1 + caso.intero(f.GrigliaAnagrafiche->rows() - 1);
             int y = 0;
             for (int r = 0; r < riga; ++r)
                 y += f.GrigliaAnagrafiche->rowHeight(r) / 15;
             QTest::mouseClick(f.GrigliaAnagrafiche->viewport(), Qt::LeftButton, {}, QPoint(f.GrigliaAnagrafiche->colWidth(3) / 30, y + 5));
             const QString nome = f.GrigliaAnagrafiche->textMatrix(riga, beach::ClienteSpiaggia::RagSociale);
             if (nome.trimmed().isEmpty() || CampiScheda::numero(f.RigaClienteSelezionato->text()) != riga)
                 return;
             // The customer the operator means to rewrite: its place among the named rows, which a
             // save keeps in their order.
             int nominata = -1;
             for (int r = 1; r <= riga; ++r)
                 if (!f.GrigliaAnagrafiche->textMatrix(r, beach::ClienteSpiaggia::RagSociale).trimmed().isEmpty())
                     ++nominata;
             f.Registra->click();
             Banco::assesta();
             // After a save that went through the booking is reloaded: the move ends there, and the
             // customer's change is the path of a save that stopped (a No, a refusal).
             if (m_banco->notizie.testi.contains(QStringLiteral("Operazione Effettuata!"))
                 || CampiScheda::numero(f.RigaClienteSelezionato->text()) < 1)
                 return;
             // The panel still shows the customer of the row it names: a reload after a refusal
             // reads the list again.
             const int selezionata = CampiScheda::numero(f.RigaClienteSelezionato->text());
             const QString ora = f.GrigliaAnagrafiche->textMatrix(selezionata, beach::ClienteSpiaggia::RagSociale);
             if (ora != nome)
                 m_violazioniMossa << QStringLiteral("il cliente «%1» nel riquadro indica la riga %2, che ora è di «%3»")
                                          .arg(nome)
                                          .arg(selezionata)
                                          .arg(ora);
             nominata = -1;
             // Starting at -1 makes this a zero-based place among the named rows: with Anna, a
             // blank row and Luca, row 3 counts 0, 0, 1 and gives 1. It is counted again because
             // the save may have moved the selection.
             for (int r = 1; r <= selezionata; ++r)
                 if (!f.GrigliaAnagrafiche->textMatrix(r, beach::ClienteSpiaggia::RagSociale).trimmed().isEmpty())
                     ++nominata;
             m_clienteModificato = nominata;
             // The customers are taken again here, so the comparison starts from the list as the
             // stopped save left it and m_clienteModificato points into that same list.
             m_clientiPrima = clientiMostrati();
             if (!f.Maschio->isChecked() && !f.Femmina->isChecked())
                 (caso.su(50) ? f.Maschio : f.Femmina)->click(); // a customer stored without one: the operator picks it
             f.Telefono->setText(QString::number(100 + caso.intero(900)));
             f.Command4->click();
         })},
        {QStringLiteral("documento"), 4, suScheda([this](F_PrenotazioneSpiaggia &f, Caso &caso) {
             if (f.FrameCreaDoc->isHidden())
                 f.Command8->click();
             f.NewDocumento->setCurrentIndex(caso.intero(2));
             f.NewDocumento_Click();
             if (caso.su(30))
                 f.NewNroDoc->setText(QString::number(caso.intero(4)));
             // Read before the button is pressed: making the document may itself change the
             // booking, and the reading must hold what was stored at the press.
             m_fatturabile = Fatturabile::leggi(m_banco->db(), Area::Spiaggia, CampiScheda::numero(f.Indice->currentText()));
             f.TrasformaIn->click();
         })},
        {QStringLiteral("addebito"), 4, suScheda([](F_PrenotazioneSpiaggia &f, Caso &caso) {
             if (!f.Command9->isVisible())
                 return;
             if (f.FrameAddebitaConto->isHidden())
                 f.Command9->click();
             if (f.AlberoPrenotazioni->topLevelItemCount() > 0 && caso.su(80)) {
                 f.AlberoPrenotazioni->setCurrentItem(f.AlberoPrenotazioni->topLevelItem(0));
                 f.AlberoPrenotazioni_Click();
             }
             if (caso.su(30))
                 f.PrezzoDaAddebitare->setText(caso.uno(QStringList{"1.234,50", "0", "abc", "12,5"}));
             // Command9 may have left the frame closed, so its visibility is asked again before
             // charging.
             if (f.FrameAddebitaConto->isVisible())
                 f.Addebita_Click();
         })},
        {QStringLiteral("elimina"), 3, suScheda([](F_PrenotazioneSpiaggia &f, Caso &) { f.Cancella->click(); })},
        {QStringLiteral("avanti / indietro"), 6, suScheda([](F_PrenotazioneSpiaggia &f, Caso &caso) {
             (caso.su(50) ? f.Avanti : f.Indietro)->click();
         })},
        {QStringLiteral("posti dalla mappa"), 4, suScheda([this](F_PrenotazioneSpiaggia &, Caso &caso) { consegnaPosti(caso); })},
        {QStringLiteral("esci e riapri"), 5, [this](Caso &caso) {
             if (F_PrenotazioneSpiaggia *f = scheda())
                 f->Fine_Click();
             Banco::assesta();
             riapri(caso);
         }},
    };
}

} // namespace vm::soak
