/*
 * Brings one day's automatic meal bookings into line with the hotel's guest rows. A first pass
 * revises the bookings already stored, a second inserts the missing ones for breakfast, lunch and
 * dinner, and both count into the same result. The boards of each meal come from one list, but the
 * stay rule is written twice, as SQL for the insert and as day comparisons in spettaPasto, so a
 * change to it has to be made in both. Inserting relies on esiste to pass over a meal already
 * booked, so a repeated run on unchanged guests adds nothing.
 */
#include "restaurant/PrenotazioniAutomatiche.h"

#include "restaurant/PrenotazioneRistorante.h"

#include "db/Database.h"

#include <QList>
#include <QStringList>

namespace vm::restaurant {

namespace {

using P = PrenotazioneRistorante;

// Matched against TipoTrattamento of the guest rows, so the wording has to stay that of the stored
// data.
const QString kPensioneCompleta = QStringLiteral("Pensione Completa");
const QString kMezzaPensione = QStringLiteral("Mezza Pensione");
const QString kPernottamentoEColazione = QStringLiteral("Pernottamento e Colazione");

// The boards that include a meal: half board has breakfast and dinner but no lunch. An unknown
// meal gives an empty list, which makes spettaPasto answer false; genera needs at least one board,
// since it builds an IN list from them.
QStringList trattamentiDelPasto(const QString &tipo)
{
    if (tipo == QLatin1String(P::Colazione))
        return {kPernottamentoEColazione, kMezzaPensione, kPensioneCompleta};
    if (tipo == QLatin1String(P::Pranzo))
        return {kPensioneCompleta};
    if (tipo == QLatin1String(P::Cena))
        return {kPensioneCompleta, kMezzaPensione};
    return {};
}

// The stay condition of each meal, in SQL over the guest row's days, the day bound twice.
QString condizioneSoggiorno(const QString &tipo)
{
    // For a stay from the 10th to the 12th the three conditions give breakfast on the 11th and
    // 12th, lunch on the 11th only, dinner on the 10th and 11th.
    if (tipo == QLatin1String(P::Colazione))
        return QStringLiteral("DataArrivo < ? AND DataPartenza >= ?");
    if (tipo == QLatin1String(P::Pranzo))
        return QStringLiteral("DataArrivo < ? AND DataPartenza > ?");
    return QStringLiteral("DataArrivo <= ? AND DataPartenza > ?");
}

// Selects the day's bookings by their two guest links, so those without them, such as bookings
// typed in the form, are left alone. State and covers are rewritten whatever they held before.
void ricontrolla(const vm::db::Database &db, const vm::DateTime &giorno, PrenotazioniAutomatiche::Esito &esito)
{
    vm::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT * FROM TabellaPrenotazioniRistorante WHERE Data = ? AND IndiceClientePrenotazione > 0"
                       " AND IndicePrenotazioneCamera > 0 ORDER BY Indice"),
        {giorno});
    for (; !rs.eof(); rs.moveNext()) {
        // Only the first row is read: if the guest appears more than once under the room booking,
        // the lowest Indice decides.
        vm::db::Recordset ospite = db.openRecordset(
            QStringLiteral("SELECT NroArrivo, Arrivato, TipoTrattamento FROM TabellaAnagraficheAssociatePrenotazioni"
                           " WHERE IndiceCliente = ? AND IndicePrenotazioneAssociata = ? ORDER BY Indice"),
            {rs.value(QStringLiteral("IndiceClientePrenotazione")), rs.value(QStringLiteral("IndicePrenotazioneCamera"))});
        // The edit opens before the guest is judged because the branch below already writes to the
        // row. Without a guest row the arrival fields keep their last values and `valida` stays
        // false.
        rs.edit();
        bool valida = false;
        if (!ospite.eof()) {
            rs.setValue(QStringLiteral("NroArrivo"), ospite.value(0));
            rs.setValue(QStringLiteral("Arrivato"), ospite.value(1));
            // The board compared as stored, letter case included.
            valida = rs.value(QStringLiteral("TipoTrattamento")).toString() == ospite.value(2).toString();
        }
        rs.setValue(QStringLiteral("Stato"), valida ? QString() : QString::fromLatin1(P::Cancellata));
        // Zero covers take a cancelled booking out of the SUM in
        // RicercaPrenotazioni::personeTotali, which does not look at the state unless the search
        // names one.
        rs.setValue(QStringLiteral("NroPersone"), valida ? 1.0 : 0.0);
        rs.update();
        ++esito.ricontrollate;
    }
}

// Adds the meal for the guests whose board and stay give it. `giorno` must come without a time of
// day, as aggiorna passes it, because it is both compared with the stay and stored as the
// booking's day.
void genera(const vm::db::Database &db, const QString &tipo, const vm::DateTime &giorno, const vm::DateTime &ora,
            PrenotazioniAutomatiche::Esito &esito)
{
    const QStringList trattamenti = trattamentiDelPasto(tipo);
    vm::db::Params parametri;
    QString segnaposti;
    // One placeholder per board, with the values bound in the same order. Dinner gives "?, ?" and
    // the parameters full board, half board, day, day; the two days must follow the boards because
    // the stay condition comes after the IN list.
    for (const QString &t : trattamenti) {
        segnaposti += segnaposti.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        parametri.push_back(t);
    }
    parametri.push_back(giorno);
    parametri.push_back(giorno);
    vm::db::Recordset ospiti = db.openRecordset(
        QStringLiteral("SELECT IndiceCliente, IndicePrenotazioneAssociata, CodiceAnagrafica, RagSociale, NroCameraCliente,"
                       " NroArrivo, Arrivato, TipoTrattamento FROM TabellaAnagraficheAssociatePrenotazioni"
                       " WHERE TipoTrattamento IN (")
            + segnaposti + QStringLiteral(") AND ") + condizioneSoggiorno(tipo) + QStringLiteral(" ORDER BY Indice"),
        parametri);
    for (; !ospiti.eof(); ospiti.moveNext()) {
        const std::int64_t cliente = ospiti.value(0).toLong();
        const std::int64_t prenotazione = ospiti.value(1).toLong();
        if (PrenotazioniAutomatiche::esiste(db, cliente, prenotazione, tipo, giorno))
            continue;
        // Selects no booking: the empty recordset only supplies the table's columns for the new
        // row.
        vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM TabellaPrenotazioniRistorante WHERE Indice = -1"));
        rs.addNew();
        rs.setValue(QStringLiteral("IndiceClientePrenotazione"), cliente);
        rs.setValue(QStringLiteral("IndicePrenotazioneCamera"), prenotazione);
        rs.setValue(QStringLiteral("Data"), giorno);
        // The guest's key is stored twice on purpose of use: IndiceClientePrenotazione is the link
        // that esiste and ricontrolla search by, while IndiceCliente is the customer of the entry,
        // which a save from the form may change without breaking the link.
        rs.setValue(QStringLiteral("IndiceCliente"), cliente);
        rs.setValue(QStringLiteral("CodiceAnagrafica"), ospiti.value(2));
        rs.setValue(QStringLiteral("RagSociale"), ospiti.value(3));
        rs.setValue(QStringLiteral("NroPersone"), 1.0);
        // Rebuilt from hour and minute, so a date or seconds in the configured time are dropped.
        rs.setValue(QStringLiteral("Ora"), vm::DateTime::fromTime(ora.hour(), ora.minute()));
        rs.setValue(QStringLiteral("Tipo"), tipo);
        rs.setValue(QStringLiteral("TipoPrenotazione"), QString::fromLatin1(P::Interna));
        rs.setValue(QStringLiteral("Stato"), QString());
        rs.setValue(QStringLiteral("Prezzo"), 0.0);
        rs.setValue(QStringLiteral("NroCamera"), ospiti.value(4));
        rs.setValue(QStringLiteral("NroArrivo"), ospiti.value(5));
        rs.setValue(QStringLiteral("Arrivato"), ospiti.value(6));
        rs.setValue(QStringLiteral("TipoTrattamento"), ospiti.value(7));
        rs.update();
        ++esito.aggiunte;
    }
}

} // namespace

// The same rule as the insert's query, worked out in memory for one guest. The board is trimmed
// and compared without regard to case here, whereas ricontrolla wants the stored text to be
// identical.
bool PrenotazioniAutomatiche::spettaPasto(const QString &tipo, const QString &trattamento, const vm::DateTime &arrivo,
                                          const vm::DateTime &partenza, const vm::DateTime &giorno)
{
    if (!trattamentiDelPasto(tipo).contains(trattamento.trimmed(), Qt::CaseInsensitive))
        return false;
    const auto a = arrivo.dayNumber(), p = partenza.dayNumber(), d = giorno.dayNumber();
    if (tipo == QLatin1String(P::Colazione))
        return a < d && p >= d;
    if (tipo == QLatin1String(P::Pranzo))
        return a < d && p > d;
    return a <= d && p > d;
}

// Looks for the meal by its four-part key and ignores the state, so a cancelled booking counts as
// present. One row is enough, since only its presence matters.
bool PrenotazioniAutomatiche::esiste(const vm::db::Database &db, std::int64_t cliente, std::int64_t prenotazione,
                                     const QString &tipo, const vm::DateTime &giorno)
{
    return !db.scalar(QStringLiteral("SELECT Indice FROM TabellaPrenotazioniRistorante WHERE IndiceClientePrenotazione = ?"
                                     " AND IndicePrenotazioneCamera = ? AND Tipo = ? AND Data = ?")
                          + vm::db::firstRowsClause(1),
                      {cliente, prenotazione, tipo, giorno.dateOnly()})
                .isNull();
}

PrenotazioniAutomatiche::Esito PrenotazioniAutomatiche::aggiorna(const vm::db::Database &db, const vm::DateTime &giorno,
                                                                 const OrariPasti &orari)
{
    Esito esito;
    // Cut to the day once for both passes: the re-check looks for `Data` equal to this value, and
    // the new bookings are stored with it.
    const vm::DateTime d = giorno.dateOnly();
    // Run before the inserts, so `ricontrollate` counts only bookings that were there already.
    ricontrolla(db, d, esito);
    genera(db, QString::fromLatin1(P::Colazione), d, orari.colazione, esito);
    genera(db, QString::fromLatin1(P::Pranzo), d, orari.pranzo, esito);
    genera(db, QString::fromLatin1(P::Cena), d, orari.cena, esito);
    return esito;
}

} // namespace vm::restaurant
