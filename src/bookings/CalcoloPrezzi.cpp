#include "bookings/CalcoloPrezzi.h"

#include "rooms/ListinoCamere.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <optional>

namespace vm::bookings {

namespace {

std::optional<QString> giorno(const vm::db::Value &v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

} // namespace

CalcoloPrezzi::CalcoloPrezzi(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

CalcoloPrezzi::Prezzo CalcoloPrezzi::CalcolaPrezzoSoggiornoCamera(const QString &tipologia, const vm::DateTime &arrivo,
                                                                 const vm::DateTime &partenza,
                                                                 const QString &listino) const
{
    return calcola(rooms::TipoListino::PrezzoACamera, tipologia, arrivo, partenza, listino);
}

CalcoloPrezzi::Prezzo CalcoloPrezzi::CalcolaPrezzoSoggiornoPersona(const QString &trattamento,
                                                                  const vm::DateTime &arrivo,
                                                                  const vm::DateTime &partenza,
                                                                  const QString &listino) const
{
    return calcola(rooms::TipoListino::PrezzoAPersona, trattamento, arrivo, partenza, listino);
}

CalcoloPrezzi::Prezzo CalcoloPrezzi::calcola(rooms::TipoListino tipo, const QString &codice, const vm::DateTime &arrivo,
                                             const vm::DateTime &partenza, const QString &listino) const
{
    if (partenza.dayNumber() <= arrivo.dayNumber())
        return {};
    std::vector<RigaPrezzo> righe;
    if (const auto db = m_errori.open(m_stato.programma.PercorsoArchivio)) {
        const QString sql = QStringLiteral("SELECT Dal, Al, Giorni, Prezzo FROM ") + rooms::ListinoCamere::tabella(tipo)
                            + QStringLiteral(" WHERE ") + rooms::ListinoCamere::campoCodice(tipo)
                            + QStringLiteral(" = ? AND Listino = ? ORDER BY Indice");
        m_errori.step([&] {
            righe.clear();
            vm::db::Recordset rs = db->openRecordset(sql, {codice, listino});
            for (; !rs.eof(); rs.moveNext())
                righe.push_back({giorno(rs.value(0)), giorno(rs.value(1)), int(rs.value(2).toLong()), rs.value(3).toDouble()});
        });
    }
    return SoggiornoListino(righe).prezza(arrivo, partenza);
}

double CalcoloPrezzi::TrovaIvaListinoCamera(const QString &tipologia, const QString &listino) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return 0;
    return m_errori.value(
        [&] {
            return db->scalar(QStringLiteral("SELECT Iva FROM TabellaListinoCamere WHERE CodiceTipologia = ? AND Listino = ?"
                                             " ORDER BY Indice"),
                              {tipologia, listino})
                .toDouble();
        },
        0.0);
}

} // namespace vm::bookings
