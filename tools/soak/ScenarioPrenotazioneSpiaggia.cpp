// The beach booking form's sequences: the rows they start from, opening, and the checks.
#include "tools/soak/ScenarioPrenotazioneSpiaggia.h"

#include "tools/soak/Banco.h"

#include "beach/AddebitoPrenotazioneSpiaggia.h"
#include "beach/forms/F_PrenotazioneSpiaggia.h"
#include "beach/forms/PrenotazioneSpiaggiaForms.h"

#include "bookings/CampiScheda.h"
#include "planning/StoricoElenchi.h"
#include "shared/AvailabilityRules.h"
#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTreeWidget>
#include <QGroupBox>
#include <QTest>

#include <algorithm>

namespace vm::soak {

using beach::F_PrenotazioneSpiaggia;
using bookings::CampiScheda;

// The rows must already satisfy what controlla() demands, or the first move would be blamed for
// them: totals equal to lines less discount, no place held twice, room totals equal to their
// charges.
void ScenarioPrenotazioneSpiaggia::semina(Banco &banco)
{
    const vm::db::Database db = banco.db();
    aggiungiRiga(db, QStringLiteral("TabellaTipologieAttrezzatureSpiaggia"),
                 {{"Attrezzatura", QStringLiteral("Lettino")}, {"CodiceAttrezzatura", QStringLiteral("LET")}});
    for (const auto &[codice, tipo, prezzo] : {std::tuple{"01", "Articolo", 15.0}, std::tuple{"LET", "Attrezzatura", 5.0}})
        aggiungiRiga(db, QStringLiteral("TabellaListinoSpiaggia"),
                     {{"Listino", QStringLiteral("Estate")}, {"Codice", QString::fromLatin1(codice)}, {"Dal", luglio(1)},
                      {"Al", luglio(62)}, {"Giorni", QStringLiteral("01")}, {"Prezzo", prezzo}, {"Iva", 22.0},
                      {"Settore", QStringLiteral("A")}, {"Tipo", QString::fromLatin1(tipo)}});
    // Four bookings of July, each a place or two with a line each, a customer and a deposit.
    for (int n = 1; n <= 4; ++n) {
        const std::int32_t p = aggiungiRiga(db, QStringLiteral("TabellaPrenotazioniSpiaggia"),
                                            {{"NumeroPrenotazione", n}, {"DataPrenotazione", luglio(n)}, {"Stato", QString()},
                                             {"Saldato", 0}, {"Abbuono", n == 2 ? 5.0 : 0.0}, {"TotaleAcconto", 10.0}});
        // Bookings 1 and 3 get two places, 2 and 4 one.
        for (int k = 1; k <= 1 + n % 2; ++k) {
            // The numbers are 11, 12, 21, 31, 32 and 41. All the places are held on the same days,
            // so it is the different numbers that keep the bookings from clashing.
            const QString numero = QString::number(n * 10 + k);
            aggiungiRiga(db, QStringLiteral("TabellaMovimentiSpiaggia"),
                         {{"IndicePrenotazioneAssociata", p}, {"Tipo", QStringLiteral("PrenotazioneArticolo")}, {"IndiceRiga", k},
                          {"CodiceArticolo", QStringLiteral("01")}, {"Descrizione", QStringLiteral("Ombrellone")}, {"Numero", numero},
                          {"Dal", luglio(10)}, {"Al", luglio(15)}});
            // The place row above carries no amount; this line does, and it names the place by
            // code and number. Its 90 is six days, the 10th to the 15th, at the 15 of the price
            // list.
            aggiungiRiga(db, QStringLiteral("TabellaMovimentiSpiaggia"),
                         {{"IndicePrenotazioneAssociata", p}, {"Tipo", QStringLiteral("Attrezzature")}, {"IndiceRiga", k},
                          {"Dal", luglio(10)}, {"Al", luglio(15)}, {"Listino", QStringLiteral("Estate")},
                          {"CodiceArticolo", QStringLiteral("01")}, {"Descrizione", QStringLiteral("Ombrellone")}, {"Qta", 1.0},
                          {"PrezzoUnitario", 90.0}, {"Avere", 90.0}, {"Iva", 22.0}, {"CodiceArticoloRiferimento", QStringLiteral("01")},
                          {"NumeroArticoloRiferimento", numero}, {"IndiceTab", k}});
        }
        // The deposit goes into Dare, so it stays out of the sums of Avere that make the totals.
        aggiungiRiga(db, QStringLiteral("TabellaMovimentiSpiaggia"),
                     {{"IndicePrenotazioneAssociata", p}, {"Tipo", QStringLiteral("Acconto")}, {"Dare", 10.0}, {"Data", luglio(1)}});
        aggiungiRiga(db, QStringLiteral("TabellaAnagraficheAssociatePrenotazioniSpiaggia"),
                     {{"IndicePrenotazioneAssociata", p}, {"RagSociale", QStringLiteral("Cliente %1").arg(n)}, {"IndiceRiga", 1}});
    }
    // Two room bookings in house all July, each with an arrived guest: the beach bookings are charged to them.
    for (const char *camera : {"101", "102"}) {
        // The last digit of the room gives the booking number: "101" is 1 and "102" is 2. The
        // total starts at 0 because the room line has no amount; what is charged to the room later
        // must raise both.
        const std::int32_t camere = aggiungiRiga(db, QStringLiteral("TabellaPrenotazioni"),
                                                 {{"NumeroPrenotazione", camera[2] - '0'}, {"DataPrenotazione", luglio(1)}, {"Totale", 0.0},
                                                  {"PrenotazioneChiusa", 0}, {"PrezziACamera", true}, {"PrezziAPersona", false}});
        aggiungiRiga(db, QStringLiteral("TabellaMovimenti"),
                     {{"IndicePrenotazioneAssociata", camere}, {"Tipo", QStringLiteral("PrenotazioneCamera")}, {"IndiceRiga", 1},
                      {"NroCamera", QString::fromLatin1(camera)}, {"Dal", luglio(1)}, {"Al", luglio(31)}, {"PrenotazioneChiusa", 0}});
        aggiungiRiga(db, QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
                     {{"IndicePrenotazioneAssociata", camere}, {"NroCameraCliente", QString::fromLatin1(camera)},
                      {"RagSociale", QStringLiteral("Ospite ") + QString::fromLatin1(camera)}, {"Arrivato", 1}, {"IndiceRiga", 1}});
    }
    // Done last, when all lines are in. Booking 1 gets 180 for its two places, and booking 2 gets
    // 90 - 5 = 85.
    db.execute(QStringLiteral("UPDATE TabellaPrenotazioniSpiaggia SET Totale = (SELECT sum(Avere) FROM TabellaMovimentiSpiaggia WHERE"
                              " IndicePrenotazioneAssociata = TabellaPrenotazioniSpiaggia.Indice) - Abbuono"));
}

// The season, the VAT rate and the context are set before the forms are registered and riapri()
// opens one, so the form finds them in place from the start.
void ScenarioPrenotazioneSpiaggia::apri(Banco &banco, Caso &caso)
{
    banco.stato.configurazione.StagionaleDal = QStringLiteral("01/06");
    banco.stato.configurazione.StagionaleAl = QStringLiteral("15/09");
    contesto(banco).apriDocumento = [] {}; // the document form is not part of these sequences
    banco.stato.fattura.AliquoteIva[1] = 22;
    beach::PrenotazioneSpiaggiaForms::registerIn(*m_ctx, banco.commands);
    riapri(caso);
}

// Null when no form is open, so callers must test it. It is looked up anew at each call because a
// move can close the form and open another.
F_PrenotazioneSpiaggia *ScenarioPrenotazioneSpiaggia::scheda() const
{
    return m_banco->forms.find<F_PrenotazioneSpiaggia>();
}

// Maps a booking's key to the text of its header, movements and customers, so that two snapshots
// show which bookings a move changed. Rows whose header is gone still appear under their key. The
// fixed order by Indice keeps the text equal when nothing has changed.
QMap<QString, QString> ScenarioPrenotazioneSpiaggia::istantanea() const
{
    QMap<QString, QString> out;
    const auto aggiungiGruppi = [&](const QString &sql) {
        const QMap<QString, QStringList> g = m_banco->gruppi(sql);
        for (auto it = g.cbegin(); it != g.cend(); ++it)
            out[it.key()] += it.value().join(u'\n') + u'\n';
    };
    aggiungiGruppi(QStringLiteral("SELECT Indice, * FROM TabellaPrenotazioniSpiaggia ORDER BY Indice"));
    aggiungiGruppi(QStringLiteral("SELECT IndicePrenotazioneAssociata, * FROM TabellaMovimentiSpiaggia ORDER BY Indice"));
    aggiungiGruppi(QStringLiteral("SELECT IndicePrenotazioneAssociata, * FROM TabellaAnagraficheAssociatePrenotazioniSpiaggia ORDER BY Indice"));
    return out;
}

// Must run before the move: it records what controlla() later compares with, and clears what the
// move itself may fill in (m_violazioniMossa, m_fatturabile, m_clienteModificato). Anything left
// from an earlier move would be charged to this one.
void ScenarioPrenotazioneSpiaggia::prima()
{
    m_prima = istantanea();
    m_documentiPrima = m_banco->righe(QStringLiteral("SELECT COUNT(*) FROM Testate")).value(0).toInt();
    F_PrenotazioneSpiaggia *f = scheda();
    m_chiavePrima = f ? CampiScheda::numero(f->Indice->currentText()) : 0;
    // Kept to tell afterwards whether the same form is still open; the checks of customers and
    // places are skipped when it was replaced.
    m_schedaPrima = f;
    m_clientiPrima = clientiMostrati();
    // -1 stands for no row; otherwise it is the position of the customer changed after the move's
    // own save.
    m_clienteModificato = -1;
    // Read now because a save during the move takes the typed customer into the grid, and
    // afterwards the form could no longer tell.
    m_riquadroModificato = f && f->clienteModificato();
    m_violazioniMossa.clear();
    m_fatturabile.reset();
    m_testatePrima.clear();
    // Keeps "settled|reference" by booking key. The second section runs to the end of the text, so
    // a bar inside the reference is not lost.
    for (const QString &r : m_banco->righe(QStringLiteral("SELECT Indice, COALESCE(Saldato, 0), COALESCE(Riferimento, '')"
                                                          " FROM TabellaPrenotazioniSpiaggia")))
        m_testatePrima.insert(r.section(u'|', 0, 0), r.section(u'|', 1));
    m_addebitiPrima =
        m_banco->righe(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE TipoAccessorio = 'Spiaggia'")).value(0).toInt();
    m_addebitoPrima.reset();
    // The charge line is looked up for the booking shown, if it has a key. Its amount and the
    // booking's total are taken together, as controllaAddebiti() compares how far both moved.
    if (m_chiavePrima != 0)
        if (const auto riga = beach::AddebitoPrenotazioneSpiaggia::rigaAddebito(m_banco->db(), m_chiavePrima)) {
            const QStringList c = m_banco->righe(QStringLiteral("SELECT COALESCE(m.Avere, 0), COALESCE(p.Totale, 0) FROM TabellaMovimenti m,"
                                                                " TabellaPrenotazioniSpiaggia p WHERE m.Indice = ? AND p.Indice = ?"),
                                                 {*riga, m_chiavePrima})
                                      .value(0)
                                      .split(u'|');
            // If the query finds no row, splitting the empty text gives one piece instead of two,
            // and nothing is recorded.
            if (c.size() == 2)
                m_addebitoPrima = AddebitoPrima{*riga, c[0].toDouble(), c[1].toDouble()};
        }
}

// True when the operator was told that the booking is already billed and that the changes will not
// reach the document, and answered Yes. Both parts of the text must match, so rewording the form's
// question requires a change here.
bool ScenarioPrenotazioneSpiaggia::fatturatoAccettato(const Passo &passo)
{
    return std::any_of(passo.domande.cbegin(), passo.domande.cend(), [](const RisposteCasuali::Domanda &d) {
        return d.testo.contains(QStringLiteral(" è già stata fatturata con ")) && d.testo.contains(QLatin1String("le modifiche non saranno nel documento"))
               && d.risposta == vm::ui::Answer::Yes;
    });
}

// Gives "name|phone" for the rows with a name; the empty row of a booking without customers is
// left out. Positions in this list, not grid rows, are what m_clienteModificato is compared with.
QStringList ScenarioPrenotazioneSpiaggia::clientiMostrati() const
{
    QStringList out;
    const F_PrenotazioneSpiaggia *f = scheda();
    if (!f)
        return out;
    for (int r = 1; r < f->GrigliaAnagrafiche->rows(); ++r) {
        const QString nome = f->GrigliaAnagrafiche->textMatrix(r, beach::ClienteSpiaggia::RagSociale);
        if (!nome.trimmed().isEmpty())
            out << nome + u'|' + f->GrigliaAnagrafiche->textMatrix(r, beach::ClienteSpiaggia::Telefono);
    }
    return out;
}

// Makes two checks: after a save or reload the grid must equal the stored rows; after other moves
// it must equal what it showed before, unless the move or an answer had reason to change it.
void ScenarioPrenotazioneSpiaggia::controllaClienti(const Passo &passo, bool successo, bool ricaricata, std::int32_t chiave,
                                                    QStringList &violazioni) const
{
    const F_PrenotazioneSpiaggia *f = scheda();
    if (!f || f != m_schedaPrima.data())
        return;
    // After a save, or a reload after a refusal, the customers shown are the stored ones (one empty
    // row for none); the move that changes a customer after its save leaves that change to the next save.
    if ((successo || ricaricata) && chiave != 0 && m_clienteModificato < 0) {
        // Blank rows are kept here, unlike in clientiMostrati(), because a booking without
        // customers shows one empty row that must match a stored one. The query turns nulls into
        // empty text to compare alike.
        QStringList mostrati, registrati;
        for (int r = 1; r < f->GrigliaAnagrafiche->rows(); ++r)
            mostrati << f->GrigliaAnagrafiche->textMatrix(r, beach::ClienteSpiaggia::RagSociale) + u'|'
                            + f->GrigliaAnagrafiche->textMatrix(r, beach::ClienteSpiaggia::Telefono);
        for (const QString &r : m_banco->righe(QStringLiteral("SELECT COALESCE(RagSociale, ''), COALESCE(Telefono, '')"
                                                              " FROM TabellaAnagraficheAssociatePrenotazioniSpiaggia"
                                                              " WHERE IndicePrenotazioneAssociata = ? ORDER BY IndiceRiga"),
                                               {chiave}))
            registrati << r;
        if (mostrati != registrati)
            violazioni << QStringLiteral("prenotazione %1, clienti: mostrati [%2], registrati [%3]")
                              .arg(QString::number(chiave), mostrati.join(QStringLiteral("; ")), registrati.join(QStringLiteral("; ")));
    }
    // The moves that put customers on, take them off or load another booking change them on purpose.
    static const QSet<QString> cambiano{QStringLiteral("cliente"), QStringLiteral("avanti / indietro"), QStringLiteral("esci e riapri"),
                                        QStringLiteral("elimina"), QStringLiteral("documento"), QStringLiteral("posti dalla mappa"),
                                        QStringLiteral("riquadro cliente digitato")};
    // The names must match those of the moves exactly, or a wanted change would be reported. After
    // a save or reload with no later change, the comparison with the state before the move has no
    // meaning, since the grid was just compared with the stored rows.
    if (cambiano.contains(passo.mossa) || ((successo || ricaricata) && m_clienteModificato < 0))
        return;
    // A save, or Yes to the booking's question, puts the customer typed in the frame into the grid first.
    const bool salvaRiquadro = m_riquadroModificato
                               && (passo.mossa.contains(QLatin1String("registra"))
                                   || std::any_of(passo.domande.cbegin(), passo.domande.cend(), [](const RisposteCasuali::Domanda &d) {
                                          return d.testo == QLatin1String("Salvare le modifiche apportate?") && d.risposta == vm::ui::Answer::Yes;
                                      }));
    // The typed customer may replace or add a row, so the list from before the move is no measure.
    if (salvaRiquadro)
        return;
    const QStringList dopo = clientiMostrati();
    bool cambiati = dopo.size() != m_clientiPrima.size();
    // The row changed on purpose is passed over: with m_clienteModificato at 1, a difference in
    // row 0 is still reported. At -1 no row is exempt.
    for (int i = 0; !cambiati && i < dopo.size(); ++i)
        cambiati = i != m_clienteModificato && dopo[i] != m_clientiPrima[i];
    if (cambiati)
        violazioni << QStringLiteral("clienti cambiati senza che l'operatore li cambiasse: prima [%1], dopo [%2]")
                          .arg(m_clientiPrima.join(QStringLiteral("; ")), dopo.join(QStringLiteral("; ")));
}

// Compares the bookings with the state taken by prima(): a settled one stays settled, a reference
// is not replaced silently, the room's charge follows the booking's total, and no booking is
// charged twice.
void ScenarioPrenotazioneSpiaggia::controllaAddebiti(const Passo &passo, QStringList &violazioni) const
{
    QString domande;
    // The texts are joined so that one search tells whether a reference was named in some question
    // of the move.
    for (const auto &d : passo.domande)
        domande += d.testo + u'\n';
    QMap<QString, QString> dopo;
    for (const QString &r : m_banco->righe(QStringLiteral("SELECT Indice, COALESCE(Saldato, 0), COALESCE(Riferimento, '')"
                                                          " FROM TabellaPrenotazioniSpiaggia")))
        dopo.insert(r.section(u'|', 0, 0), r.section(u'|', 1));
    for (auto it = m_testatePrima.cbegin(); it != m_testatePrima.cend(); ++it) {
        // A booking deleted during the move has nothing left to compare.
        if (!dopo.contains(it.key()))
            continue;
        const QString saldatoPrima = it.value().section(u'|', 0, 0), riferimentoPrima = it.value().section(u'|', 1);
        const QString saldatoDopo = dopo[it.key()].section(u'|', 0, 0), riferimentoDopo = dopo[it.key()].section(u'|', 1);
        // Losing the settled mark is accepted just for the booking shown, and after Yes to the
        // question about its document.
        if (saldatoPrima == QLatin1String("1") && saldatoDopo != QLatin1String("1")
            && !(it.key() == QString::number(m_chiavePrima) && fatturatoAccettato(passo)))
            violazioni << QStringLiteral("la prenotazione %1 era saldata e non lo è più").arg(it.key());
        // An empty reference may be filled without a question; a written one must have been named
        // to the operator before it changes.
        if (!riferimentoPrima.isEmpty() && riferimentoDopo != riferimentoPrima && !domande.contains(riferimentoPrima))
            violazioni << QStringLiteral("la prenotazione %1: riferimento «%2» sostituito da «%3» senza una domanda")
                              .arg(it.key(), riferimentoPrima, riferimentoDopo);
    }
    // The room charged what the booking holds: its charge line moved by as much as its total.
    if (m_addebitoPrima) {
        const QStringList c = m_banco->righe(QStringLiteral("SELECT COALESCE(m.Avere, 0), COALESCE(p.Totale, 0) FROM TabellaMovimenti m,"
                                                            " TabellaPrenotazioniSpiaggia p WHERE m.Indice = ? AND p.Indice = ?"),
                                             {m_addebitoPrima->riga, m_chiavePrima})
                                  .value(0)
                                  .split(u'|');
        // The changes are compared, not the amounts, so the two may start apart: a charge from 90
        // to 100 agrees with a total from 85 to 95, but not with one from 85 to 90. Rounding to
        // cents keeps binary fractions from causing false reports. If either row is gone there is
        // nothing to compare.
        if (c.size() == 2
            && centesimi(c[0].toDouble() - m_addebitoPrima->avere) != centesimi(c[1].toDouble() - m_addebitoPrima->totale))
            violazioni << QStringLiteral("prenotazione %1: la riga addebitata alla camera va da %2 a %3, il totale da %4 a %5")
                              .arg(QString::number(m_chiavePrima), QString::number(m_addebitoPrima->avere), c[0],
                                   QString::number(m_addebitoPrima->totale), c[1]);
    }
    // A charge only of a booking not charged nor billed before, one a move.
    const int addebiti =
        m_banco->righe(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE TipoAccessorio = 'Spiaggia'")).value(0).toInt();
    // With two charges before, four after are reported in any case, and three only if the booking
    // shown already had a reference. A booking not stored before has no entry in the map, reads as
    // having no reference and may be charged once.
    if (addebiti > m_addebitiPrima + 1
        || (addebiti > m_addebitiPrima && !m_testatePrima.value(QString::number(m_chiavePrima)).section(u'|', 1).isEmpty()))
        violazioni << QStringLiteral("prenotazione %1 addebitata di nuovo: %2 addebiti, prima %3, riferimento «%4»")
                          .arg(QString::number(m_chiavePrima))
                          .arg(addebiti)
                          .arg(m_addebitiPrima)
                          .arg(m_testatePrima.value(QString::number(m_chiavePrima)).section(u'|', 1));
}

// Runs after the move and compares the database with the snapshot of prima(). It first decides
// whether the move succeeded, since several checks depend on it, then tests rules that must hold
// over all stored bookings, and last the places on the form against the stored ones.
void ScenarioPrenotazioneSpiaggia::controlla(const Passo &passo, QStringList &violazioni)
{
    const QMap<QString, QString> dopo = istantanea();
    const F_PrenotazioneSpiaggia *f = scheda();
    const std::int32_t chiave = f ? CampiScheda::numero(f->Indice->currentText()) : 0;
    bool addebitato = false;
    for (const auto &d : passo.domande)
        addebitato = addebitato || d.testo == QLatin1String("Procedura Terminata");
    // A document counts as made when there are more headers than before the move.
    const bool documento = m_banco->righe(QStringLiteral("SELECT COUNT(*) FROM Testate")).value(0).toInt() > m_documentiPrima;
    // Success shows in three ways: the notice of a save, the closing message of a charge to the
    // room, or a new document. The last two may come without the notice.
    const bool successo = passo.notizia == QLatin1String("Operazione Effettuata!") || addebitato || documento;
    controllaPrenotazioni(passo, successo, m_prima, dopo, m_chiavePrima, chiave, violazioni);
    violazioni << m_violazioniMossa;
    // prima() emptied this, so it holds a value only if the move itself put one there.
    if (m_fatturabile)
        m_fatturabile->controlla(m_banco->db(), false, violazioni);
    const bool ricaricata = passo.ricaricato();
    // Totals: the lines less the discount, in cents.
    for (const QString &r : m_banco->righe(QStringLiteral(
             "SELECT p.Indice, p.Totale, p.Abbuono, (SELECT sum(Avere) FROM TabellaMovimentiSpiaggia m WHERE m.IndicePrenotazioneAssociata = p.Indice"
             " AND m.Tipo = 'Attrezzature') FROM TabellaPrenotazioniSpiaggia p"))) {
        const QStringList c = r.split(u'|');
        // Booking 2 as first stored gives 85 against 90 - 5. The deposit line plays no part, as
        // the query sums the "Attrezzature" lines.
        if (centesimi(c[1].toDouble()) != centesimi(c[3].toDouble() - c[2].toDouble()))
            violazioni << QStringLiteral("prenotazione %1: totale %2, righe %3 meno abbuono %4").arg(c[0], c[1], c[3], c[2]);
    }
    // The room booking's total equals its lines (its room line carries no amount: the charges);
    // every document a booking names exists.
    for (const QString &r : m_banco->righe(QStringLiteral(
             "SELECT p.Totale, (SELECT COALESCE(sum(Avere), 0) FROM TabellaMovimenti m WHERE m.IndicePrenotazioneAssociata = p.Indice"
             " AND m.Tipo <> 'Acconto') FROM TabellaPrenotazioni p"))) {
        const QStringList c = r.split(u'|');
        if (centesimi(c[0].toDouble()) != centesimi(c[1].toDouble()))
            violazioni << QStringLiteral("camera: totale %1, righe %2").arg(c[0], c[1]);
    }
    controllaClienti(passo, successo, ricaricata, chiave, violazioni);
    controllaAddebiti(passo, violazioni);
    // Every stored booking is listed by the booking history (through its customer rows).
    QSet<QString> elencate;
    // The history is asked with empty filters, and the first column of its rows is taken as the
    // booking's key. A booking that lost its customer rows would be missing from it.
    for (const QStringList &riga :
         planning::StoricoElenchi(m_banco->stato, m_banco->errori).elenco(planning::TipoStorico::Spiaggia, planning::FiltriStorico{}).righe)
        elencate.insert(riga.value(0));
    for (const QString &indice : m_banco->righe(QStringLiteral("SELECT Indice FROM TabellaPrenotazioniSpiaggia")))
        if (!elencate.contains(indice))
            violazioni << QStringLiteral("la prenotazione %1 non è nello storico delle prenotazioni").arg(indice);
    for (const QString &r : m_banco->righe(QStringLiteral("SELECT Indice, Riferimento FROM TabellaPrenotazioniSpiaggia WHERE Riferimento LIKE"
                                                          " 'Fattura del %' OR Riferimento LIKE 'Ricevuta Fiscale del %'"))) {
        const QString riferimento = r.section(u'|', 1);
        // "Fattura del 01/07/2025 n.ro 12" gives the type "Fattura" and the number "12". If " n.ro
        // " is missing the number is empty and becomes 0 in the search.
        const QString tipo = riferimento.section(QStringLiteral(" del "), 0, 0), numero = riferimento.section(QStringLiteral(" n.ro "), 1);
        if (m_banco->righe(QStringLiteral("SELECT COUNT(*) FROM Testate WHERE TipoDoc = ? AND NroDoc = ?"), {tipo, numero.toInt()}).value(0)
            == QLatin1String("0"))
            violazioni << QStringLiteral("la prenotazione %1 nomina un documento che non esiste: %2").arg(r.section(u'|', 0, 0), riferimento);
    }
    // No place held twice on one day.
    struct PostoRegistrato {
        QString prenotazione, codice, numero;
        vm::DateTime dal, al;
    };
    QList<PostoRegistrato> posti;
    for (const QString &r : m_banco->righe(QStringLiteral("SELECT IndicePrenotazioneAssociata, CodiceArticolo, Numero, Dal, Al FROM"
                                                          " TabellaMovimentiSpiaggia WHERE Tipo = 'PrenotazioneArticolo'"))) {
        const QStringList c = r.split(u'|');
        const auto dal = CampiScheda::data(c[3]), al = CampiScheda::data(c[4]);
        // A place without two readable dates can't be compared and is left out.
        if (dal && al)
            posti.append({c[0], c[1], c[2], *dal, *al});
    }
    for (int i = 0; i < posti.size(); ++i)
        for (int j = i + 1; j < posti.size(); ++j)
            if (posti[i].prenotazione != posti[j].prenotazione
                && shared::AvailabilityRules::SovrapposizioneArticoliSpiaggia(posti[i].codice, posti[i].numero, posti[i].dal, posti[i].al,
                                                                             posti[j].codice, posti[j].numero, posti[j].dal, posti[j].al))
                violazioni << QStringLiteral("il posto %1 N°%2 è di %3 e di %4").arg(posti[i].codice, posti[i].numero, posti[i].prenotazione,
                                                                                      posti[j].prenotazione);
    // After a save, or a reload after a refusal, the form's places are the stored ones.
    if ((successo || ricaricata) && f && f == m_schedaPrima.data() && chiave != 0) {
        QStringList mostrati, registrati;
        for (const auto &p : f->prenotazione().posti)
            mostrati << p.codice + u'|' + p.numero + u'|' + p.dal + u'|' + p.al;
        for (const QString &r : m_banco->righe(QStringLiteral("SELECT CodiceArticolo, Numero, Dal, Al FROM TabellaMovimentiSpiaggia WHERE"
                                                              " IndicePrenotazioneAssociata = ? AND Tipo = 'PrenotazioneArticolo' ORDER BY IndiceRiga"),
                                               {chiave})) {
            const QStringList c = r.split(u'|');
            // Stored dates are read and written again with toDateText(), so they have the same
            // form as the text held by the form's places; the order by IndiceRiga must match the
            // order of those places too.
            registrati << c[0] + u'|' + c[1] + u'|' + CampiScheda::data(c[2]).value_or(vm::DateTime()).toDateText() + u'|'
                              + CampiScheda::data(c[3]).value_or(vm::DateTime()).toDateText();
        }
        if (mostrati != registrati)
            violazioni << QStringLiteral("prenotazione %1, posti: mostrati [%2], registrati [%3]")
                              .arg(QString::number(chiave), mostrati.join(QStringLiteral("; ")), registrati.join(QStringLiteral("; ")));
    }
}

// The numbers are weights: a deposit added is drawn twice as often as one taken out. The last two
// writings act on room bookings, because beach bookings are charged to them and a charge can meet
// a room closed or deleted meanwhile.
QList<PesoScrittura> ScenarioPrenotazioneSpiaggia::scrittureAltrove() const
{
    const Area s = Area::Spiaggia;
    return {{Scrittura::Acconto, s, 2},      {Scrittura::AccontoTolto, s, 1}, {Scrittura::Documento, s, 2},
            {Scrittura::SpiaggiaInCamera, s, 2}, {Scrittura::Ospite, s, 2},    {Scrittura::OspiteTolto, s, 1},
            {Scrittura::Nota, s, 2},         {Scrittura::Cancellazione, s, 1}, {Scrittura::Chiusura, Area::Camere, 1},
            {Scrittura::Cancellazione, Area::Camere, 1}};
}

// The key is 0 when no form is open.
Scenario::Mostrata ScenarioPrenotazioneSpiaggia::prenotazioneMostrata() const
{
    const F_PrenotazioneSpiaggia *f = scheda();
    return {Area::Spiaggia, f ? CampiScheda::numero(f->Indice->currentText()) : 0};
}

// Names the stored rows behind what the form shows, by table and key. Places and price lines come
// from the same table, so both go in under its name; customers have their own.
QList<RigaMostrata> ScenarioPrenotazioneSpiaggia::righeMostrate() const
{
    QList<RigaMostrata> out;
    const F_PrenotazioneSpiaggia *f = scheda();
    if (!f)
        return out;
    const QString movimenti = QStringLiteral("TabellaMovimentiSpiaggia");
    const beach::PrenotazioneSpiaggia p = f->prenotazione();
    for (const auto &posto : p.posti)
        out.append({movimenti, QString::number(CampiScheda::numero(posto.indice))});
    for (const auto &riga : p.righe)
        out.append({movimenti, QString::number(CampiScheda::numero(riga[beach::RigaSpiaggia::Indice]))});
    for (const auto &cliente : p.clienti)
        out.append({QStringLiteral("TabellaAnagraficheAssociatePrenotazioniSpiaggia"),
                    QString::number(CampiScheda::numero(cliente[beach::ClienteSpiaggia::Indice]))});
    return out;
}

// Tells whether a move may overwrite what another workstation wrote; true accepts the difference.
// The cases are narrow on purpose, bound to table, column and mostly to the booking shown, because
// a wider one would hide lost changes.
bool ScenarioPrenotazioneSpiaggia::consente(const QString &tabella, const QString &chiave, const QString &colonna, const QString &valore,
                                            const Passo &passo) const
{
    // A save of the booking shown keeps its charge line (a row the other workstation added, or a
    // column of it) named and priced as the booking is, as controllaAddebiti checks; and
    // after Yes to the question naming its document it is settled no more.
    const bool salvata = passo.notizia == QLatin1String("Operazione Effettuata!");
    // An empty column name stands for the whole row. Without this case a save that brings the
    // charge line up to date would be reported, although controllaAddebiti() demands just that.
    if (salvata && m_addebitoPrima && tabella == QLatin1String("TabellaMovimenti") && chiave == QString::number(m_addebitoPrima->riga)
        && (colonna.isEmpty() || colonna == QLatin1String("Avere") || colonna == QLatin1String("Descrizione")))
        return true;
    if (salvata && fatturatoAccettato(passo) && tabella == QLatin1String("TabellaPrenotazioniSpiaggia")
        && chiave == QString::number(m_chiavePrima) && colonna == QLatin1String("Saldato"))
        return true;
    // A document's reference goes onto a booking whose reference another workstation emptied.
    if (tabella == QLatin1String("TabellaPrenotazioniSpiaggia") && colonna == QLatin1String("Riferimento") && valore.isEmpty()
        && passo.mossa == QLatin1String("documento"))
        return true;
    // A reference is replaced only after a question naming it.
    return tabella == QLatin1String("TabellaPrenotazioniSpiaggia") && colonna == QLatin1String("Riferimento") && !valore.isEmpty()
           && std::any_of(passo.domande.cbegin(), passo.domande.cend(),
                          [&](const RisposteCasuali::Domanda &d) { return d.testo.contains(valore); });
}

} // namespace vm::soak
