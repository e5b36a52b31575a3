/*
 * Reads from the archive what a booking's totals need beyond the form's own figures: the extras
 * stored but not loaded, and the sums of all its stored lines. Both queries open the archive anew
 * through the error routine and write nothing. When it does not open, they give 0 or empty sums.
 */
#include "bookings/TotaliPrenotazione.h"

#include "bookings/RegistrazionePrenotazione.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <QSet>

namespace vm::bookings {

TotaliPrenotazione::TotaliPrenotazione(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

double TotaliPrenotazione::accessoriNonCaricati(std::int32_t indice, const QList<std::int32_t> &caricati) const
{
    if (indice == 0)
        return 0;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return 0;
    // As a set, the loaded keys are quick to look up and repeats do no harm: with extras 11 (30)
    // and 12 (20) stored and only 11 loaded, the result is 20.
    const QSet<std::int32_t> mostrati(caricati.cbegin(), caricati.cend());
    return m_errori.value(
        [&] {
            double somma = 0;
            vm::db::Recordset m = db->openRecordset(QStringLiteral("SELECT Indice, Avere FROM TabellaMovimenti"
                                                                   " WHERE IndicePrenotazioneAssociata = ? AND Tipo = ?"),
                                                    {indice, RegistrazionePrenotazione::TipoAccessori});
            for (; !m.eof(); m.moveNext())
                if (!mostrati.contains(std::int32_t(m.value(0).toLong())))
                    somma += m.value(1).toDouble();
            return somma;
        },
        0.0);
}

TotaliPrenotazione::Archiviati TotaliPrenotazione::archiviati(std::int32_t indice) const
{
    Archiviati esito;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return esito;
    m_errori.step([&] {
        vm::db::Recordset s = db->openRecordset(
            QStringLiteral("SELECT sum(Dare), sum(Avere) FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = ?"),
            {indice});
        // SQL gives null for a sum over no values, so that side stays unset instead of becoming 0.
        // Clearing esito first means that a step run again would keep nothing of an earlier run.
        esito = {};
        if (!s.eof()) {
            if (!s.value(0).isNull())
                esito.dare = s.value(0).toDouble();
            if (!s.value(1).isNull())
                esito.avere = s.value(1).toDouble();
        }
    });
    return esito;
}

} // namespace vm::bookings
