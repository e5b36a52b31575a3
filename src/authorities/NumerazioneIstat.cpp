/*
 * Keeps the progressive numbers of the printed days in TabellaNumerazioneIstat: proposes one,
 * checks one against its day, stores, lists and deletes them. righeNumerazione builds the date and
 * company condition of the queries that read numbers, and numeriDelGiorno reads one day for
 * CalcolaProgressivo, verifica and associa, which take the first number found as the day's. A
 * print goes from proposal to check to association; the archive may change between these calls, so
 * associa reads the day again inside its own write. The object holds no numbers itself.
 */
#include "authorities/NumerazioneIstat.h"

#include "authorities/OspitiIstat.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/TextRules.h"

#include <algorithm>

namespace vm::authorities {

namespace {

// The condition of the rows of a day, or of a year, of the company when one is chosen.
QString righeNumerazione(const vm::DateTime &dal, const vm::DateTime &al, const std::optional<QString> &azienda, vm::db::Params &params)
{
    // The end is excluded, so a Data with a time of day still falls in its own day: for 5 March
    // the window runs from 5 March 00:00 up to, but without, 6 March 00:00.
    QString sql = QStringLiteral("Data >= ? AND Data < ?");
    params.insert(params.end(), {dal, al});
    if (azienda) {
        sql += QStringLiteral(" AND CodiceAzienda = ?");
        // The placeholders are positional: the company must follow the two dates here just as its
        // condition follows theirs in the text.
        params.emplace_back(*azienda);
    }
    return sql;
}

// The numbers stored for a day, in the order they were added.
QStringList numeriDelGiorno(const vm::db::Database &db, const vm::DateTime &giorno, const std::optional<QString> &azienda)
{
    vm::db::Params params;
    // Building the text also fills params, so this must be complete before openRecordset uses
    // them. The order by Indice is what lets the callers take first() as the number added
    // earliest.
    const QString sql = QStringLiteral("SELECT Numero FROM TabellaNumerazioneIstat WHERE %1 ORDER BY Indice")
                            .arg(righeNumerazione(OspitiIstat::inizio(giorno), OspitiIstat::fine(giorno), azienda, params));
    QStringList numeri;
    for (vm::db::Recordset rs = db.openRecordset(sql, params); !rs.eof(); rs.moveNext())
        numeri << OspitiIstat::testo(rs.value(0));
    return numeri;
}

} // namespace

// Both arguments are kept by reference and must outlive this object. The archive's path is read
// from m_stato at each call, so a changed path takes effect at the next one.
NumerazioneIstat::NumerazioneIstat(const shared::StatoGlobale &stato, shared::GestoreErrori &errori) : m_stato(stato), m_errori(errori) {}

double NumerazioneIstat::valore(const QString &numero)
{
    return vm::db::TextRules::val(numero);
}

QString NumerazioneIstat::CalcolaProgressivo(const vm::DateTime &oggi, const std::optional<QString> &azienda) const
{
    // An archive that does not open gives the empty text, the same result as a year without
    // numbers.
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return QString();
    return m_errori.value(
        [&] {
            const QStringList delGiorno = numeriDelGiorno(*db, oggi, azienda);
            // Returned as stored, without going through valore: a day that holds "007" proposes
            // "007" again, not "7".
            if (!delGiorno.isEmpty())
                return delGiorno.first();
            vm::db::Params params;
            const QString sql = QStringLiteral("SELECT Numero FROM TabellaNumerazioneIstat WHERE %1")
                                    .arg(righeNumerazione(vm::DateTime::fromDate(oggi.year(), 1, 1),
                                                          vm::DateTime::fromDate(oggi.year() + 1, 1, 1), azienda, params));
            // Kept apart from 0 so that a year without rows differs from one whose highest value
            // is 0: the first proposes nothing, the second proposes 1.
            std::optional<double> piuAlto;
            for (vm::db::Recordset rs = db->openRecordset(sql, params); !rs.eof(); rs.moveNext()) {
                const double n = valore(OspitiIstat::testo(rs.value(0)));
                // Compared as numbers: with "9", "10" and "012" stored the highest is 12 and the
                // proposal 13, while as texts "9" would come out on top.
                piuAlto = piuAlto ? std::max(*piuAlto, n) : n;
            }
            return piuAlto ? vm::db::TextRules::textOfNumber(*piuAlto + 1) : QString();
        },
        QString());
}

NumerazioneIstat::Verifica NumerazioneIstat::verifica(const vm::DateTime &giorno, std::int32_t numero,
                                                      const std::optional<QString> &azienda) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return Verifica::NonLetta;
    // Unset means that the reading did not finish (NonLetta), an empty list that the day has no
    // number (Nessuno). A plain list would mix the two, and a failed reading would pass for a free
    // day.
    std::optional<QStringList> numeri;
    m_errori.step([&] { numeri = numeriDelGiorno(*db, giorno, azienda); });
    if (!numeri)
        return Verifica::NonLetta;
    if (numeri->isEmpty())
        return Verifica::Nessuno;
    // Of two rows that two workstations once both added, the first counts.
    return valore(numeri->first()) == numero ? Verifica::Uguale : Verifica::Diverso;
}

NumerazioneIstat::Associazione NumerazioneIstat::associa(const vm::DateTime &giorno, std::int32_t numero,
                                                         const std::optional<QString> &azienda, std::optional<vm::DateTime> *presoIl) const
{
    // Changed only where the work below reaches a result, so a failure before that point leaves
    // NonEseguita.
    Associazione esito = Associazione::NonEseguita;
    if (presoIl)
        presoIl->reset();
    m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("Il numero progressivo non è stato associato alla data."),
                   [&](const vm::db::Database &db) {
                       // Cleared here as well, so that the block starts from nothing should it be
                       // run more than once.
                       if (presoIl)
                           presoIl->reset();
                       const QStringList numeri = numeriDelGiorno(db, giorno, azienda);
                       // This check must come before the search of the year, which covers this day
                       // too. Once past it the day has no number, so a match found below belongs
                       // to another day; in the other order the day's own number would be taken
                       // for Preso.
                       if (!numeri.isEmpty()) {
                           esito = valore(numeri.first()) == numero ? Associazione::Uguale : Associazione::Diverso;
                           return;
                       }
                       if (presoIl) {
                           // The proposal was the year's highest plus one, as read then.
                           vm::db::Params params;
                           const QString sql = QStringLiteral("SELECT Data, Numero FROM TabellaNumerazioneIstat WHERE %1 ORDER BY Data, Indice")
                                                   .arg(righeNumerazione(vm::DateTime::fromDate(giorno.year(), 1, 1),
                                                                         vm::DateTime::fromDate(giorno.year() + 1, 1, 1), azienda, params));
                           // Equal values match however they are written: 7 is found in a stored
                           // "007". The order by Data makes the earliest day that holds the number
                           // the one reported.
                           for (vm::db::Recordset rs = db.openRecordset(sql, params); !rs.eof(); rs.moveNext())
                               if (valore(OspitiIstat::testo(rs.value(1))) == numero) {
                                   *presoIl = rs.value(0).toDate();
                                   esito = Associazione::Preso;
                                   return;
                               }
                       }
                       // Opened to get a recordset with the table's columns; addNew then adds a
                       // row of its own, whatever the condition selects.
                       vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM TabellaNumerazioneIstat WHERE Indice = -1"));
                       rs.addNew();
                       rs.setValue(QStringLiteral("Numero"), QString::number(numero));
                       // Stored without the time of day, at the very start of the window in which
                       // numeriDelGiorno looks for it.
                       rs.setValue(QStringLiteral("Data"), giorno.dateOnly());
                       if (azienda)
                           rs.setValue(QStringLiteral("CodiceAzienda"), *azienda);
                       rs.update();
                       // Set after update, so that a row refused there is not reported as added.
                       esito = Associazione::Associato;
                   });
    return esito;
}

QString NumerazioneIstat::messaggioPreso(std::int32_t numero, const vm::DateTime &giorno, const QString &proposto)
{
    return QStringLiteral("Attenzione, il numero progressivo ") + QString::number(numero)
           + QStringLiteral(" è stato associato da un'altra postazione alla data ") + giorno.toDateText()
           + QStringLiteral(": ora è proposto il numero ") + proposto + QLatin1Char('.');
}

QList<NumeroIstat> NumerazioneIstat::elenco(int anno, const std::optional<QString> &azienda) const
{
    QList<NumeroIstat> out;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    // A year outside 100 to 9999 gives an empty list without any query.
    if (!db || anno < 100 || anno > 9999)
        return out;
    vm::db::Params params;
    // The condition put in place of %1 is joined by AND alone, so it needs no brackets here; an OR
    // added to righeNumerazione would need them.
    const QString sql = QStringLiteral("SELECT Indice, Data, Numero FROM TabellaNumerazioneIstat WHERE Indice > 0 AND %1"
                                       " ORDER BY Data DESC, Indice DESC")
                            .arg(righeNumerazione(vm::DateTime::fromDate(anno, 1, 1), vm::DateTime::fromDate(anno + 1, 1, 1), azienda,
                                                  params));
    m_errori.step([&] {
        // Starts the list afresh, so that rows of an interrupted reading cannot appear twice.
        out.clear();
        for (vm::db::Recordset rs = db->openRecordset(sql, params); !rs.eof(); rs.moveNext())
            out.append({std::int32_t(rs.value(0).toLong()), rs.value(1).toDate(), OspitiIstat::testo(rs.value(2))});
    });
    return out;
}

bool NumerazioneIstat::cancella(std::int32_t indice) const
{
    return m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("L'associazione non è stata cancellata."),
                          [&](const vm::db::Database &db) {
                              // Deleting the year's highest number frees it for the next proposal:
                              // with 11 and 12 stored, once 12 is gone a day without a number is
                              // offered 12 again.
                              db.execute(QStringLiteral("DELETE FROM TabellaNumerazioneIstat WHERE Indice = ?"), {indice});
                          });
}

} // namespace vm::authorities
