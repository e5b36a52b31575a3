/*
 * Lists the bookings of one room around a period by joining its room movements, their bookings and
 * the guests, and then marks where each booking begins. The query, the enum of columns and the
 * grouping depend on one another: cells are filled by position, and the grouping relies on the
 * query's order. When the archive does not open the list comes back empty.
 */
#include "bookings/PrenotazioniCamera.h"

#include "bookings/CampiScheda.h"
#include "bookings/MappaAnagrafiche.h"
#include "bookings/RegistrazionePrenotazione.h"

#include "shared/AvailabilityRules.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::bookings {

// The key is read back from its cell, so it must stay filled on each row, which is why raggruppa
// empties only the number and the date.
std::int32_t PrenotazioniCamera::Riga::prenotazione() const
{
    return CampiScheda::numero(celle.value(Indice));
}

PrenotazioniCamera::PrenotazioniCamera(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

QList<PrenotazioniCamera::Riga> PrenotazioniCamera::righe(const QString &nroCamera, const vm::DateTime &dal,
                                                          const vm::DateTime &al) const
{
    QList<Riga> elenco;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return elenco;
    // The room's lines near the period, whatever the years of bookings it has (Dal and Al are
    // the lines' own: the other tables have none).
    const auto periodo = shared::AvailabilityRules::roomNightsNearCondition(dal, al);
    // The selected columns must follow the order of the enum Colonna, as the loop below copies
    // them by position. The joins multiply: two lines of this room and three guests give six rows
    // for one booking.
    const QString sql =
        QStringLiteral("SELECT m.IndicePrenotazioneAssociata, m.NroCamera, m.Dal, m.Al, m.Tipo, p.Indice,"
                       " p.NumeroPrenotazione, p.DataPrenotazione, a.RagSociale"
                       " FROM (TabellaMovimenti AS m INNER JOIN TabellaPrenotazioni AS p"
                       " ON m.IndicePrenotazioneAssociata = p.Indice)"
                       " INNER JOIN TabellaAnagraficheAssociatePrenotazioni AS a ON a.IndicePrenotazioneAssociata = p.Indice"
                       " WHERE m.Tipo = ? AND m.NroCamera = ? AND ")
        + periodo.text
        + QStringLiteral(" ORDER BY p.NumeroPrenotazione, p.Indice, a.ClienteIntestatario DESC, a.IndiceRiga, m.IndiceRiga,"
                         " a.Indice");
    // The type and the room come before the period's parameters, in the order of their marks in
    // the text.
    vm::db::Params params{RegistrazionePrenotazione::TipoCamera, nroCamera};
    params.insert(params.end(), periodo.params.begin(), periodo.params.end());
    m_errori.step([&] {
        // Emptied inside the step, so that running its body again would not double the rows.
        elenco.clear();
        vm::db::Recordset rs = db->openRecordset(sql, params);
        for (; !rs.eof(); rs.moveNext()) {
            Riga riga;
            for (int c = 0; c < Colonne; ++c)
                riga.celle << MappaAnagrafiche::testo(rs.value(c));
            elenco.append(riga);
        }
    });
    raggruppa(elenco);
    return elenco;
}

// Compares each row with the one before, so rows of one booking must be adjacent. Keys 12, 12, 15
// give bold, plain, bold. The key decides and not the number, so two bookings numbered 7 in
// different years stay apart.
void PrenotazioniCamera::raggruppa(QList<Riga> &righe)
{
    // Without it a first row whose key reads as 0 would match the starting value of gruppo and
    // lose its number and date.
    bool primo = true;
    std::int32_t gruppo = 0;
    for (Riga &r : righe) {
        if (!primo && r.prenotazione() == gruppo) {
            r.celle[NumeroPrenotazione].clear();
            r.celle[DataPrenotazione].clear();
            r.grassetto = false;
        } else {
            gruppo = r.prenotazione();
            r.grassetto = true;
            primo = false;
        }
    }
}

} // namespace vm::bookings
