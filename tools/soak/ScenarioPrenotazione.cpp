// The booking form's sequences: the rows they start from, opening and closing, and the checks.
#include "tools/soak/ScenarioPrenotazione.h"

#include "tools/soak/Banco.h"

#include "bookings/CampiScheda.h"
#include "bookings/MappaAnagrafiche.h"
#include "bookings/RecordPrenotazione.h"
#include "bookings/RigheAccessori.h"
#include "bookings/RigheCamere.h"
#include "bookings/forms/BookingsForms.h"
#include "bookings/forms/F_Prenotazione.h"
#include "bookings/forms/PannelloClienti.h"

#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace vm::soak {

using bookings::CampiScheda;
using bookings::F_Prenotazione;
using M = bookings::MappaAnagrafiche;

namespace {

// Seeds a small hotel archive for August 2025, opens the booking form on it, and after a move
// compares the archive with its earlier state and with what the form shows. apri must come first,
// because it sets the bench that the other methods read. Then prima keeps a snapshot of the
// bookings, the form shown and the record it had loaded, and controlla takes a second snapshot and
// hands both to the checks on bookings, shown values, totals and grids. consente relies on the
// same kept record to tell a value the form had already loaded from one it had not.
vm::DateTime agosto(int giorno)
{
    return vm::DateTime::fromDate(2025, 8, giorno);
}

} // namespace

// Rows are inserted directly, without the form. Bookings come before their lines, which need the
// key that aggiungiRiga returns, and the totals come last, computed from the lines, so amounts can
// be changed here without working out a total by hand.
void ScenarioPrenotazione::semina(Banco &banco)
{
    const vm::db::Database db = banco.db();
    aggiungiRiga(db, QStringLiteral("TabellaTipologieCamere"),
                 {{"CodiceTipologia", QStringLiteral("DBL")}, {"NomeTipologia", QStringLiteral("Doppia")}, {"NroPersone", 2}, {"Colore", 255.0}});
    aggiungiRiga(db, QStringLiteral("TabellaTipologieCamere"),
                 {{"CodiceTipologia", QStringLiteral("SGL")}, {"NomeTipologia", QStringLiteral("Singola")}, {"NroPersone", 1}, {"Colore", 65280.0}});
    int x = 0;
    // The first digit gives the floor and the type: 201 is on floor 2 and a single, the others are
    // doubles on floor 1. X runs on across floors, so 201 stands at 4.
    for (const char *camera : {"101", "102", "103", "201"})
        aggiungiRiga(db, QStringLiteral("TabellaStrutturaCamere"),
                     {{"NroCamera", QString::fromLatin1(camera)}, {"NroPiano", camera[0] - '0'}, {"X", ++x}, {"Y", 1},
                      {"CodiceTipologia", camera[0] == '2' ? QStringLiteral("SGL") : QStringLiteral("DBL")}});
    // The season covers the August stays seeded below, and the price of 100 for one day agrees
    // with the 400 written for their four nights. The name "Estate" is repeated in the variable,
    // the bookings and the room lines, so it must change in all of them together.
    for (const char *tipo : {"DBL", "SGL"})
        aggiungiRiga(db, QStringLiteral("TabellaListinoCamere"),
                     {{"Listino", QStringLiteral("Estate")}, {"CodiceTipologia", QString::fromLatin1(tipo)},
                      {"Dal", QStringLiteral("01/06")}, {"Al", QStringLiteral("30/09")}, {"Giorni", 1}, {"Prezzo", 100.0}, {"Iva", 10.0}});
    db.execute(QStringLiteral("INSERT INTO Variabili (NomeVar, ValoreStringa) VALUES (?, ?)"),
               {QStringLiteral("F_Prenotazione_ListinoCamere"), QStringLiteral("Estate")});
    // The tuples must share one type for the list to compile, so prices are written 1.0 and not 1.
    // The description is read as UTF-8 because "Caffè" is not plain ASCII.
    for (const auto &[tipo, descrizione, prezzo] : {std::tuple{"Bar", "Caffè", 1.5}, std::tuple{"Bar", "Acqua", 1.0},
                                                    std::tuple{"Ristorante", "Cena", 25.0}})
        aggiungiRiga(db, QStringLiteral("TabellaListinoAccessori"), {{"Tipo", QString::fromLatin1(tipo)},
                                                                      {"Descrizione", QString::fromUtf8(descrizione)},
                                                                      {"Prezzo", prezzo},
                                                                      {"Iva", 10.0}});
    // Six bookings of August, each with its rooms, a few extras of two kinds, guests (one of them
    // without a name) and a deposit; their totals are their lines'.
    const char *nomi[][2] = {{"Rossi", "Anna"}, {"Bianchi", "Bruno"}, {"Verdi", "Carla"}, {"Neri", "Dario"}};
    for (int n = 1; n <= 6; ++n) {
        // Lines and guests are tied to p, the key of the inserted row, and not to the booking
        // number n. Only booking 2 has a discount, of 10.
        const std::int32_t p = aggiungiRiga(db, QStringLiteral("TabellaPrenotazioni"),
                                            {{"NumeroPrenotazione", n}, {"DataPrenotazione", vm::DateTime::fromDate(2025, 6, n)},
                                             {"NotePrenotazione", QString()}, {"Stato", QString()}, {"PrezziACamera", true},
                                             {"PrezziAPersona", false}, {"PrenotazioneChiusa", 0}, {"Abbuono", n == 2 ? 10.0 : 0.0},
                                             {"ListinoCamere", QStringLiteral("Estate")}});
        const QString camera = QStringList{"101", "102", "103", "201", "101", "102"}.at(n - 1);
        // Bookings 5 and 6 take rooms 101 and 102 again, so they start on the 12th, clear of the
        // stays from the 1st to the 5th.
        const int dal = n <= 4 ? 1 : 12;
        aggiungiRiga(db, QStringLiteral("TabellaMovimenti"),
                     {{"IndicePrenotazioneAssociata", p}, {"Tipo", QStringLiteral("PrenotazioneCamera")}, {"IndiceRiga", 1},
                      {"NroCamera", camera}, {"CodiceTipologiaCamera", camera.startsWith(u'2') ? QStringLiteral("SGL") : QStringLiteral("DBL")},
                      {"Dal", agosto(dal)}, {"Al", agosto(dal + 4)}, {"Avere", 400.0}, {"Iva", 10.0},
                      {"Listino", QStringLiteral("Estate")}, {"PrenotazioneChiusa", 0}});
        // Bookings 1 to 6 get 2, 3, 1, 2, 3 and 1 extras. Odd lines are "Bar" and even ones
        // "Telefono", at 5, 10 and 15, so bookings 3 and 6 have a single kind.
        for (int e = 1; e <= n % 3 + 1; ++e)
            aggiungiRiga(db, QStringLiteral("TabellaMovimenti"),
                         {{"IndicePrenotazioneAssociata", p}, {"Tipo", QStringLiteral("Accessori")}, {"IndiceRiga", e},
                          {"IndiceAccessorio", 0}, {"Data", agosto(dal + 1)},
                          {"TipoAccessorio", e % 2 ? QStringLiteral("Bar") : QStringLiteral("Telefono")},
                          {"Descrizione", QStringLiteral("Voce %1").arg(e)}, {"Qta", 1.0}, {"Avere", 5.0 * e}, {"Iva", 10.0},
                          {"NroCamera", camera}});
        // The deposit is written in Dare while rooms and extras use Avere, which lets the closing
        // update sum one column without counting the deposit as a charge.
        aggiungiRiga(db, QStringLiteral("TabellaMovimenti"),
                     {{"IndicePrenotazioneAssociata", p}, {"Tipo", QStringLiteral("Acconto")}, {"Descrizione", QStringLiteral("Acconto")},
                      {"Dare", 50.0}, {"Data", vm::DateTime::fromDate(2025, 7, 1)}});
        int riga = 0;
        // Odd bookings open with a guest without a name, so their named guests take rows 2 and 3
        // instead of 1 and 2. This sets the number of guest rows apart from the number of persons.
        if (n % 2)
            aggiungiRiga(db, QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
                         {{"IndicePrenotazioneAssociata", p}, {"RagSociale", QString()}, {"IndiceRiga", ++riga}});
        for (int g = 0; g < 2; ++g) {
            // Names wrap around the four, so neighbouring bookings share one: booking 1 has
            // Bianchi and Verdi, booking 2 has Verdi and Neri. The registry codes still differ, 10
            // and 11 against 20 and 21.
            const auto &nome = nomi[(n + g) % 4];
            aggiungiRiga(db, QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
                         {{"IndicePrenotazioneAssociata", p}, {"RagSociale", QString::fromLatin1(nome[0]) + u' ' + QString::fromLatin1(nome[1])},
                          {"Cognome", QString::fromLatin1(nome[0])}, {"Nome", QString::fromLatin1(nome[1])},
                          {"CodiceAnagrafica", QString::number(n * 10 + g)}, {"TipoDiAlloggiato", QStringLiteral("OSPITE SINGOLO")},
                          {"MaschioFemmina", QStringLiteral("Femmina")}, {"TipoTrattamento", QStringLiteral("Pernottamento")},
                          {"DataArrivo", agosto(dal)}, {"DataPartenza", agosto(dal + 4)}, {"NroCameraCliente", camera},
                          {"TotalePrezzoTrattamento", 0.0}, {"IndiceRiga", ++riga}});
        }
    }
    // Two beach bookings of days in the rooms' stays, to be charged to them.
    for (int giorno : {2, 13}) {
        const std::int32_t s = aggiungiRiga(db, QStringLiteral("TabellaPrenotazioniSpiaggia"),
                                            {{"NumeroPrenotazione", giorno}, {"DataPrenotazione", agosto(giorno)}, {"Saldato", 0},
                                             {"Abbuono", 0.0}, {"Totale", 60.0}, {"TotaleAcconto", 0.0}});
        aggiungiRiga(db, QStringLiteral("TabellaMovimentiSpiaggia"),
                     {{"IndicePrenotazioneAssociata", s}, {"Tipo", QStringLiteral("Attrezzature")}, {"Descrizione", QStringLiteral("Ombrellone")},
                      {"Qta", 1.0}, {"Avere", 60.0}, {"Iva", 22.0}, {"Dal", agosto(giorno)}, {"Al", agosto(giorno)}});
    }
    // Booking 2 has a room at 400 and extras of 5, 10 and 15, less its discount of 10: Totale
    // becomes 420 and TotaleAcconto 50. It must run after the last line is inserted.
    db.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = (SELECT sum(Avere) FROM TabellaMovimenti WHERE"
                              " IndicePrenotazioneAssociata = TabellaPrenotazioni.Indice) - Abbuono, TotaleAcconto = (SELECT sum(Dare)"
                              " FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = TabellaPrenotazioni.Indice AND Tipo = 'Acconto')"));
}

void ScenarioPrenotazione::apri(Banco &banco, Caso &caso)
{
    // contesto sets m_banco, which riapri and scheda read, and makes the context the form
    // registers in, so this line cannot move below them.
    bookings::BookingsForms::registerIn(contesto(banco), banco.commands);
    m_ospiteNelPannello.reset();
    riapri(caso);
}

// Null while no booking form is open. The checks on shown values and on grids use the result
// without testing it, so controlla calls them only when a form is there.
F_Prenotazione *ScenarioPrenotazione::scheda() const
{
    return m_banco->forms.find<F_Prenotazione>();
}

// The key is handed over through the shared state, so it has to be written before the form is
// shown.
F_Prenotazione &ScenarioPrenotazione::apriSu(std::int32_t indice)
{
    m_banco->stato.consegne.IndicePrenotazioneDaAprire = indice;
    return m_banco->forms.show<F_Prenotazione>();
}

F_Prenotazione &ScenarioPrenotazione::apriNuova(Caso &caso)
{
    // A reference into the shared state: filling entry 1 with room, arrival and departure is the
    // request itself, and it must be in place before show.
    auto &elenco = m_banco->stato.consegne.ElencoPrenotazioneMultipla;
    const int dal = 1 + caso.intero(25);
    // Departure is at least one day after arrival. With draws below their bound, the latest
    // arrival is the 25th and the latest departure the 30th, so dates stay within August.
    elenco[1] = {caso.uno(QStringList{"101", "102", "103", "201"}), agosto(dal).toDateText(), agosto(dal + 1 + caso.intero(5)).toDateText()};
    F_Prenotazione &f = m_banco->forms.show<F_Prenotazione>();
    // Emptied as soon as the form is shown, so that a later opening on a stored booking does not
    // find this request again.
    elenco = {};
    return f;
}

// True when no form is left, also if none was open. The form is looked up again after settling,
// because f may have been destroyed by then and a form may also stay open after Fine_Click. The
// remembered guest is dropped in both cases.
bool ScenarioPrenotazione::esci()
{
    if (F_Prenotazione *f = scheda())
        f->Fine_Click();
    Banco::assesta();
    m_ospiteNelPannello.reset();
    return !scheda();
}

void ScenarioPrenotazione::riapri(Caso &caso)
{
    if (scheda())
        return;
    if (caso.su(20)) {
        apriNuova(caso);
    } else {
        // Keys are read from the archive at this moment, since moves and other workstations can
        // delete bookings. With none left, 0 is passed rather than drawing from an empty list.
        const QStringList indici = m_banco->righe(QStringLiteral("SELECT Indice FROM TabellaPrenotazioni"));
        apriSu(indici.isEmpty() ? 0 : caso.uno(indici).toInt());
    }
    Banco::assesta();
}

// Gives one text per booking key, so two snapshots are compared with plain string equality. The
// fixed sort orders matter: without them the same rows read in another order would look like a
// change.
QMap<QString, QString> ScenarioPrenotazione::istantanea() const
{
    QMap<QString, QString> out;
    const auto aggiungiGruppi = [&](const QString &sql) {
        const QMap<QString, QStringList> g = m_banco->gruppi(sql);
        // Appending, not assigning, joins header, movements and guests under the same key. Lines
        // whose header is gone still keep an entry, so leftovers of a deleted booking remain
        // visible.
        for (auto it = g.cbegin(); it != g.cend(); ++it)
            out[it.key()] += it.value().join(u'\n') + u'\n';
    };
    aggiungiGruppi(QStringLiteral("SELECT Indice, * FROM TabellaPrenotazioni ORDER BY Indice"));
    aggiungiGruppi(QStringLiteral("SELECT IndicePrenotazioneAssociata, * FROM TabellaMovimenti ORDER BY Indice"));
    // Guests are followed only through the columns named here; a change confined to another guest
    // column leaves the snapshot equal.
    aggiungiGruppi(QStringLiteral("SELECT IndicePrenotazioneAssociata, IndiceRiga, RagSociale, Telefono, NroCameraCliente"
                                  " FROM TabellaAnagraficheAssociatePrenotazioni ORDER BY IndiceRiga, Indice"));
    return out;
}

// Must run before the move, which may save, reload or close the form: what it had loaded could not
// be recovered afterwards. With no form open the key is 0 and the records are empty. The billing
// check is cleared so that it holds for one move only.
void ScenarioPrenotazione::prima()
{
    m_prima = istantanea();
    F_Prenotazione *f = scheda();
    m_chiavePrima = f ? f->chiave() : 0;
    m_schedaPrima = f;
    m_testataCaricata = f ? f->scheda().caricata.testata : shared::RigheCaricate();
    m_lettoPrima = f ? f->scheda().caricata.letto : shared::RecordLetto();
    m_documentiPrima = m_banco->righe(QStringLiteral("SELECT COUNT(*) FROM Testate")).value(0).toInt();
    m_fatturabile.reset();
}

QList<PesoScrittura> ScenarioPrenotazione::scrittureAltrove() const
{
    const Area c = Area::Camere;
    // The last number is a weight. Deposits are added at 2 and removed at 1, so they tend to pile
    // up, while guests come and go at equal weight.
    return {{Scrittura::Ristorante, c, 2}, {Scrittura::RistoranteTolto, c, 1}, {Scrittura::SpiaggiaInCamera, c, 1},
            {Scrittura::Chiamata, c, 2},   {Scrittura::EventoSky, c, 2},      {Scrittura::Acconto, c, 2},
            {Scrittura::AccontoTolto, c, 1}, {Scrittura::Documento, c, 2},    {Scrittura::Ospite, c, 2},
            {Scrittura::OspiteTolto, c, 2}, {Scrittura::Nota, c, 2},           {Scrittura::PrezzoCamera, c, 2},
            {Scrittura::Chiusura, c, 1},    {Scrittura::Cancellazione, c, 1}};
}

Scenario::Mostrata ScenarioPrenotazione::prenotazioneMostrata() const
{
    const F_Prenotazione *f = scheda();
    return {Area::Camere, f ? f->chiave() : 0};
}

QList<RigaMostrata> ScenarioPrenotazione::righeMostrate() const
{
    QList<RigaMostrata> out;
    F_Prenotazione *f = scheda();
    if (!f)
        return out;
    const QString movimenti = QStringLiteral("TabellaMovimenti");
    const bookings::RigheAccessori &ra = f->scheda().accessori;
    for (int r = 0; r < ra.conteggio(); ++r)
        out.append({movimenti, QString::number(ra.indiceMovimento(r))});
    // The extras line taken out of the grid for editing is in none of the rows above, so its key
    // is added from the panel; like an unsaved row, it may be 0.
    out.append({movimenti, QString::number(CampiScheda::numero(f->IndiceMovimentoAccessori->text()))});
    // The room lines it shows, as it loaded them: what the operator changes there is its own.
    const bookings::RigheCamere &rc = f->scheda().camere;
    for (int r = 0; r < rc.conteggio(); ++r)
        if (const int indice = CampiScheda::numero(rc.cella(r, bookings::RigheCamere::Indice)); indice != 0)
            out.append({movimenti, QString::number(indice)});
    const bookings::RigheAnagrafiche &ro = f->Clienti->righe();
    for (int r = 0; r < ro.conteggio(); ++r)
        out.append({QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), QString::number(CampiScheda::numero(ro.cella(r, M::Indice)))});
    // The deposits it loaded with the booking, which its deposits' document bills and marks.
    const shared::RecordLetto &letto = f->scheda().caricata.letto;
    if (letto.letto())
        for (const std::int64_t acconto : letto.chiavi(bookings::RecordPrenotazione::Acconti))
            out.append({movimenti, QString::number(acconto)});
    return out;
}

// Accepts a value only if the form had loaded that same value for that row and column before the
// step. An empty column name is refused by both branches.
bool ScenarioPrenotazione::consente(const QString &tabella, const QString &chiave, const QString &colonna, const QString &valore,
                                    const Passo &) const
{
    // A room line's column the form had loaded as the other workstation left it: changed on the
    // form (a price the price mode emptied), it is the operator's.
    if (tabella == QLatin1String("TabellaMovimenti") && !colonna.isEmpty()) {
        // As the form had loaded it before the step (a save reads the booking again).
        const shared::RecordLetto &letto = m_lettoPrima;
        const std::int64_t k = chiave.toLongLong();
        // Extras and deposits live in the same table but are not room lines, so they are refused
        // here.
        if (!letto.letto() || !letto.chiavi(bookings::RecordPrenotazione::Camere).contains(k))
            return false;
        const shared::RigaRecord riga = letto.riga(bookings::RecordPrenotazione::Camere, k);
        // A column the record does not hold is turned away before it is used as an index below.
        if (riga.tabella()->colonna(colonna) < 0)
            return false;
        const vm::db::Value caricato = riga[colonna];
        if (caricato.isNull())
            return valore == QLatin1String("NULL");
        bool numero = false;
        const double scritto = QString(valore).replace(u',', u'.').toDouble(&numero);
        return numero ? std::abs(caricato.toDouble() - scritto) < 0.005 : caricato.toString() == valore;
    }
    // A header's column the form had loaded as the other workstation left it.
    if (tabella != QLatin1String("TabellaPrenotazioni") || colonna.isEmpty() || !m_testataCaricata.contiene(chiave.toLongLong()))
        return false;
    const vm::db::Value caricato = m_testataCaricata.valore(chiave.toLongLong(), colonna);
    // Unlike the room lines, header values are compared as exact text, with a null spelled "NULL".
    return (caricato.isNull() ? QStringLiteral("NULL") : caricato.toString()) == valore;
}

// Takes the second snapshot before anything else and judges the move against the one from prima.
// Changes to bookings and totals are checked whatever the outcome; the comparison with the form
// needs a save or a reload.
void ScenarioPrenotazione::controlla(const Passo &passo, QStringList &violazioni)
{
    const QMap<QString, QString> dopo = istantanea();
    const F_Prenotazione *f = scheda();
    const std::int32_t chiave = f ? f->chiave() : 0;
    // A document made tells it by the document form: its booking's reference and deposits marked.
    const bool documento = m_banco->righe(QStringLiteral("SELECT COUNT(*) FROM Testate")).value(0).toInt() > m_documentiPrima;
    // Success is either the message of a completed save or one more row in Testate than prima
    // counted, since billing a booking reports through another form.
    const bool successo = passo.notizia == QLatin1String("Operazione Effettuata!") || documento;
    controllaPrenotazioni(passo, successo, m_prima, dopo, m_chiavePrima, chiave, violazioni);
    if (m_fatturabile)
        m_fatturabile->controlla(m_banco->db(), false, violazioni);
    // The form that saved, or reloaded the booking after a refusal, shows it as stored (a form
    // closed and another opened shows another).
    const bool ricaricata = passo.ricaricato();
    // The price mode applied after its question's save empties the room prices shown, per person.
    const bool modoDopo = passo.mossa == QLatin1String("prezzi a persona / a camera") && f && f->PrezziAPersona->isChecked();
    // The same form must still be there: after leaving and reopening, another booking is shown and
    // the outcome says nothing about it. After a reload, key 0 means there is no stored booking to
    // compare with.
    if ((successo || (ricaricata && f && f->chiave() != 0)) && f && f == m_schedaPrima.data())
        controllaMostrata(violazioni, modoDopo);
    controllaTotali(dopo, violazioni);
    if (f)
        controllaGriglie(violazioni);
}

// Puts each part of the form and its stored rows into lists of texts of the same shape, fields
// joined by "|", and reports lists that differ. With senzaPrezziCamere the total and room prices
// become blank on both sides, while discount, rooms, dates, extras and guests are still compared.
// The form must be open.
void ScenarioPrenotazione::controllaMostrata(QStringList &violazioni, bool senzaPrezziCamere) const
{
    F_Prenotazione &f = *scheda();
    const QString k = QString::number(f.chiave());
    const auto confronta = [&](const QString &cosa, const QStringList &mostrate, const QStringList &registrate) {
        // List equality covers order and length as well as content, so the stored rows have to be
        // read in the order the grid shows them.
        if (mostrate != registrate)
            violazioni << QStringLiteral("prenotazione %1, %2: mostrate [%3], registrate [%4]")
                              .arg(k, cosa, mostrate.join(QStringLiteral("; ")), registrate.join(QStringLiteral("; ")));
    };
    const vm::db::Params chiave{f.chiave()};
    // If the booking is gone from the archive this list is empty while the shown one has an entry,
    // and the header is reported.
    const QStringList testata = m_banco->righe(QStringLiteral("SELECT NumeroPrenotazione, Totale, Abbuono FROM TabellaPrenotazioni"
                                                              " WHERE Indice = ?"),
                                               chiave);
    // Amounts are reduced to whole cents, so "400" and "400,00" both give 40000 and a difference
    // of format is not taken for one of value.
    const auto importo = [](const QString &testo) { return QString::number(centesimi(CampiScheda::importo(testo))); };
    // Per person the total shown follows the room prices emptied: compared without it then.
    const auto totale = [&](const QString &testo) { return senzaPrezziCamere ? QString() : importo(testo); };
    QStringList mostrata{QString::number(CampiScheda::numero(f.NumeroPrenotazione->text())) + u'|'
                         + totale(f.Totale->text()) + u'|' + importo(f.Abbuono->text())};
    QStringList registrata;
    for (const QString &r : testata) {
        const QStringList c = r.split(u'|');
        registrata << c[0] + u'|' + totale(c[1]) + u'|' + importo(c[2]);
    }
    confronta(QStringLiteral("testata"), mostrata, registrata);

    QStringList camere;
    const bookings::RigheCamere &rc = f.scheda().camere;
    for (int r = 0; r < rc.conteggio(); ++r)
        if (rc.soggiorno(r))
            camere << rc.cella(r, bookings::RigheCamere::NroCamera) + u'|' + rc.cella(r, bookings::RigheCamere::DataArrivo) + u'|'
                          + rc.cella(r, bookings::RigheCamere::DataPartenza) + u'|'
                          + (senzaPrezziCamere ? QString() : importo(rc.cella(r, bookings::RigheCamere::Prezzo)));
    QStringList camereRegistrate;
    for (const QString &r : m_banco->righe(QStringLiteral("SELECT NroCamera, Dal, Al, Avere FROM TabellaMovimenti WHERE"
                                                          " IndicePrenotazioneAssociata = ? AND Tipo = 'PrenotazioneCamera'"
                                                          " ORDER BY IndiceRiga"),
                                           chiave)) {
        QStringList c = r.split(u'|');
        c[3] = senzaPrezziCamere ? QString() : importo(c[3]);
        camereRegistrate << c.join(u'|');
    }
    confronta(QStringLiteral("camere"), camere, camereRegistrate);

    QStringList accessori, accessoriRegistrati;
    const bookings::RigheAccessori &ra = f.scheda().accessori;
    for (int r = 0; r < ra.conteggio(); ++r) {
        using A = bookings::RigheAccessori;
        accessori << QString::number(ra.indiceMovimento(r)) + u'|' + ra.cella(r, A::Descrizione) + u'|' + importo(ra.cella(r, A::Qta))
                         + u'|' + importo(ra.cella(r, A::Prezzo));
        // Extras are looked up by the key the grid row carries, not by position. A row whose key
        // is missing, or belongs to another booking, is reported; a stored line absent from the
        // grid, such as one out for editing, is not noticed by this comparison.
        for (const QString &s : m_banco->righe(QStringLiteral("SELECT Indice, Descrizione, Qta, Avere FROM TabellaMovimenti"
                                                              " WHERE Indice = ? AND IndicePrenotazioneAssociata = ?"
                                                              " AND Tipo = 'Accessori'"),
                                               {ra.indiceMovimento(r), f.chiave()})) {
            QStringList c = s.split(u'|');
            c[2] = importo(c[2]);
            c[3] = importo(c[3]);
            accessoriRegistrati << c.join(u'|');
        }
    }
    confronta(QStringLiteral("servizi"), accessori, accessoriRegistrati);

    QStringList ospiti;
    const bookings::RigheAnagrafiche &ro = f.Clienti->righe();
    for (int r = 0; r < ro.conteggio(); ++r)
        ospiti << ro.cella(r, M::RagSociale);
    QStringList ospitiRegistrati = m_banco->righe(QStringLiteral("SELECT RagSociale FROM TabellaAnagraficheAssociatePrenotazioni"
                                                                 " WHERE IndicePrenotazioneAssociata = ? ORDER BY IndiceRiga"),
                                                  chiave);
    // A null name is read back as the text "NULL" while the grid cell is blank, so it is emptied
    // before comparing and before the count below.
    ospitiRegistrati.replaceInStrings(QStringLiteral("NULL"), QString());
    confronta(QStringLiteral("ospiti"), ospiti, ospitiRegistrati);
    // The persons counted are the guests stored with a name.
    int conNome = 0;
    for (const QString &o : std::as_const(ospitiRegistrati))
        conNome += o.trimmed().isEmpty() ? 0 : 1;
    // The label is matched whole, trailing space included. Seeded booking 1 has three guest rows,
    // one without a name, so it must read "N° Persone: 2 ".
    confronta(QStringLiteral("persone"), {f.Clienti->Label77->text()}, {QStringLiteral("N° Persone: %1 ").arg(conNome)});
}

// Recomputes the total of the bookings that this move changed, whoever wrote them. A booking new
// since prima has no earlier text and so counts as changed.
void ScenarioPrenotazione::controllaTotali(const QMap<QString, QString> &dopo, QStringList &violazioni) const
{
    for (auto it = dopo.cbegin(); it != dopo.cend(); ++it) {
        if (m_prima.value(it.key()) == it.value())
            continue; // unchanged since the last check
        const vm::db::Params k{it.key().toInt()};
        const vm::db::Database db = m_banco->db();
        const vm::db::Recordset t = db.openRecordset(QStringLiteral("SELECT Totale, Abbuono FROM TabellaPrenotazioni WHERE Indice = ?"), k);
        // The header was deleted and only some of its lines are left: there is no total to check.
        if (t.eof())
            continue;
        // The types are named so that other movements, deposits among them, stay out of the sum;
        // coalesce gives 0 for a booking without lines.
        const double righe = db.scalar(QStringLiteral("SELECT coalesce(sum(Avere), 0) FROM TabellaMovimenti WHERE"
                                                      " IndicePrenotazioneAssociata = ? AND Tipo IN ('PrenotazioneCamera', 'Accessori')"),
                                       k)
                                 .toDouble();
        const double trattamenti = db.scalar(QStringLiteral("SELECT coalesce(sum(TotalePrezzoTrattamento), 0) FROM"
                                                            " TabellaAnagraficheAssociatePrenotazioni WHERE IndicePrenotazioneAssociata = ?"),
                                             k)
                                       .toDouble();
        // Lines less discount plus the guests' treatments: for seeded booking 1, 400 + 15 - 0 + 0
        // = 415. Both sides are then compared in cents, because sums of doubles may differ in the
        // last digits.
        const double atteso = righe - t.value(1).toDouble() + trattamenti;
        if (centesimi(atteso) != centesimi(t.value(0).toDouble()))
            violazioni << QStringLiteral("prenotazione %1: totale registrato %2, righe %3")
                              .arg(it.key(), QString::number(t.value(0).toDouble(), 'f', 2), QString::number(atteso, 'f', 2));
    }
}

// Checks that a stored extras line appears once at most on the form and that the guest panel still
// points at the guest it was opened on. It runs after failed moves too, as it compares the form
// with itself and not with the archive.
void ScenarioPrenotazione::controllaGriglie(QStringList &violazioni) const
{
    F_Prenotazione &f = *scheda();
    const bookings::RigheAccessori &ra = f.scheda().accessori;
    QSet<std::int32_t> visti;
    const std::int32_t fuori = CampiScheda::numero(f.IndiceMovimentoAccessori->text());
    for (int r = 0; r < ra.conteggio(); ++r) {
        const std::int32_t i = ra.indiceMovimento(r);
        // Lines not stored yet all carry 0, so several of them are no duplicate.
        if (i == 0)
            continue;
        if (visti.contains(i))
            violazioni << QStringLiteral("due righe dei servizi portano la riga registrata %1").arg(i);
        // A line being edited has left the grid; found in both places, one stored row would be
        // shown twice.
        if (i == fuori)
            violazioni << QStringLiteral("la riga %1 dei servizi è sia fuori, in modifica, sia nella griglia").arg(i);
        visti.insert(i);
    }
    const bookings::PannelloClienti &c = *f.Clienti;
    const int selezionata = CampiScheda::numero(c.RigaClienteSelezionato->text());
    // The remembered pair is row and name. If the panel has moved to another row since, the pair
    // no longer applies and nothing is compared.
    if (m_ospiteNelPannello && selezionata == m_ospiteNelPannello->first) {
        // The panel counts rows from 1 and the grid from 0. With row 2 remembered as "Rossi Anna"
        // and the first row removed, row 2 now holds someone else and is reported; if no row 2 is
        // left, the name counts as empty.
        const QString ora = selezionata <= c.righe().conteggio() ? c.righe().cella(selezionata - 1, M::RagSociale) : QString();
        if (ora != m_ospiteNelPannello->second)
            violazioni << QStringLiteral("il pannello indica la riga %1 (%2), che ora è di %3")
                              .arg(selezionata)
                              .arg(m_ospiteNelPannello->second, ora);
    }
}

} // namespace vm::soak
