/*
 * Proposes arrival numbers as the highest known one plus one and tests numbers against the stored
 * guest rows, with anno() giving all three queries the same span of DataArrivo. prossimo and usato
 * open the archive through the shared error routine and settle for a fall-back value when it
 * cannot be read. preso is static and works on the connection it is handed, outside that routine.
 * As prossimo writes nothing, two callers may be given the same number, and preso is the check
 * that finds this out at the save.
 */
#include "bookings/NumeriArrivo.h"

#include "bookings/MappaAnagrafiche.h"
#include "bookings/RigheAnagrafiche.h"

#include "shared/GestoreErrori.h"
#include "shared/RecordDichiarato.h"
#include "shared/StatoGlobale.h"

#include "core/Clock.h"
#include "db/Database.h"
#include "db/TextRules.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace vm::bookings {

namespace {

// The first day of today's year and of the next.
std::pair<vm::DateTime, vm::DateTime> anno()
{
    // The span is half open: in 2024 it runs from 1 January 2024 up to, but without, 1 January
    // 2025, so an arrival late on 31 December still counts.
    const int y = vm::core::Clock::today().year();
    return {vm::DateTime::fromDate(y, 1, 1), vm::DateTime::fromDate(y + 1, 1, 1)};
}

} // namespace

NumeriArrivo::NumeriArrivo(const shared::StatoGlobale &stato, shared::GestoreErrori &errori) : m_stato(stato), m_errori(errori) {}

std::int32_t NumeriArrivo::prossimo(std::int32_t prenotazione, const std::optional<QString> &azienda,
                                    const RigheAnagrafiche &righe) const
{
    // Stays 1 when the archive does not open, the query fails or no row matches; the guest list
    // can still raise it below.
    std::int32_t candidato = 1;
    if (const auto db = m_errori.open(m_stato.programma.PercorsoArchivio)) {
        const auto [dal, al] = anno();
        QString sql = QStringLiteral("SELECT max(NroArrivo) FROM TabellaAnagraficheAssociatePrenotazioni WHERE NroArrivo > 0"
                                     " AND DataArrivo >= ? AND DataArrivo < ? AND IndicePrenotazioneAssociata <> ?");
        vm::db::Params params{dal, al, prenotazione};
        if (azienda) {
            sql += QStringLiteral(" AND CodiceAzienda = ?");
            // Parameters bind by position, so the company goes last in the list just as its
            // condition goes last in the text.
            params.push_back(*azienda);
        }
        const vm::db::Value massimo = m_errori.value([&] { return db->scalar(sql, params); }, vm::db::Value());
        if (!massimo.isNull())
            candidato = std::int32_t(massimo.toLong()) + 1;
    }
    // The guest list counts whole: its numbers are newer than the stored rows of this booking.
    double piuAlto = 0;
    for (int r = 0; r < righe.conteggio(); ++r) {
        const double n = std::nearbyint(vm::db::TextRules::val(righe.cella(r, MappaAnagrafiche::NroArrivo)));
        if (std::isfinite(n))
            piuAlto = std::max(piuAlto, n);
    }
    // With 41 stored the candidate is 42: a guest list reaching 45 raises it to 46, one reaching
    // 40 leaves it. The cap keeps the added one within 32 bits, so a typed 9999999999 gives
    // 2147483647.
    if (piuAlto >= candidato)
        candidato = std::int32_t(std::min(piuAlto, 2147483646.0)) + 1;
    return candidato;
}

bool NumeriArrivo::usato(std::int32_t numero) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return true;
    const auto [dal, al] = anno();
    return m_errori.value(
        [&] {
            return !db->scalar(QStringLiteral("SELECT Indice FROM TabellaAnagraficheAssociatePrenotazioni"
                                              " WHERE NroArrivo = ? AND DataArrivo >= ? AND DataArrivo < ?")
                                   + vm::db::firstRowsClause(1),
                               {numero, dal, al})
                        .isNull();
        },
        true);
}

std::optional<NumeriArrivo::Preso> NumeriArrivo::preso(const vm::db::Database &db, const QList<shared::RigaRecord> &caricate,
                                                       const QList<shared::RigaRecord> &adesso, const std::optional<QString> &azienda)
{
    const QString colonna = QStringLiteral("NroArrivo");
    QHash<std::int64_t, std::int64_t> caricati; // each loaded guest's number, by its key
    for (const shared::RigaRecord &r : caricate)
        caricati.insert(r.chiave(), r[colonna].toLong());
    const auto [dal, al] = anno();
    QString sql = QStringLiteral("SELECT Indice FROM TabellaAnagraficheAssociatePrenotazioni WHERE NroArrivo = ? AND DataArrivo >= ?"
                                 " AND DataArrivo < ?");
    if (azienda)
        sql += QStringLiteral(" AND CodiceAzienda = ?");
    for (const shared::RigaRecord &r : adesso) {
        const std::int64_t numero = r[colonna].toLong();
        // A guest loaded with 12 and still holding 12 is skipped, while one moved to 15 is looked
        // up. Key 0 is a guest not stored yet, so its number is looked up whatever it is.
        if (numero <= 0 || (r.chiave() != 0 && caricati.value(r.chiave(), 0) == numero))
            continue; // no number, or the guest's own as loaded
        vm::db::Params params{numero, dal, al};
        if (azienda)
            params.push_back(*azienda);
        vm::db::Recordset rs = db.openRecordset(sql, params);
        // Goes through each row holding the number, since the first may be one of the save's own.
        // Two loaded guests who swap 3 and 4 therefore pass.
        for (; !rs.eof(); rs.moveNext())
            if (!caricati.contains(rs.value(0).toLong()))
                return Preso{std::int32_t(numero), r[QStringLiteral("RagSociale")].toString()};
    }
    return std::nullopt;
}

} // namespace vm::bookings
