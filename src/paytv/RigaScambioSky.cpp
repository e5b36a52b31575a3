/*
 * Reads and writes the exchange row through which operations are handed to the pay-TV client
 * program and the exchange is marked busy. Reads go through marcaDi, and occupata decides whether
 * a mark still holds. Taking the exchange repeats that test and writes the new mark inside a
 * single write on the archive, so what was tested is what gets overwritten.
 */
#include "paytv/RigaScambioSky.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::paytv {

namespace {

const QString kRigaScambio = QStringLiteral("SELECT * FROM TabellaConfigurazioniSky WHERE Indice > 0 ORDER BY Indice");

RigaScambioSky::Marca marcaDi(const vm::db::Recordset &rs)
{
    RigaScambioSky::Marca marca;
    if (rs.eof())
        return marca;
    marca.StatoApplicazione = rs.value(QStringLiteral("StatoApplicazione")).toString();
    // A null Ora leaves the time empty, and occupata treats a mark without a time as free.
    const vm::db::Value ora = rs.value(QStringLiteral("Ora"));
    if (!ora.isNull())
        marca.Ora = ora.toDate().timeOnly();
    return marca;
}

} // namespace

RigaScambioSky::RigaScambioSky(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

bool RigaScambioSky::ImpostaOperazioneSky(const QString &operazione)
{
    return m_errori.write(m_stato.programma.PercorsoArchivioSky,
                          QStringLiteral("Attenzione, l'operazione richiesta a Sky non è stata registrata."),
                          [&](const vm::db::Database &db) {
                              vm::db::Recordset rs = db.openRecordset(kRigaScambio);
                              if (rs.eof())
                                  return;
                              rs.edit();
                              rs.setValue(QStringLiteral("operazione"), operazione);
                              rs.update();
                          });
}

RigaScambioSky::Marca RigaScambioSky::LeggiMarca()
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivioSky);
    // An archive that does not open gives the same empty mark as a missing row, so a caller cannot
    // tell the two apart.
    if (!db)
        return {};
    return m_errori.value([&] { return marcaDi(db->openRecordset(kRigaScambio)); }, Marca{});
}

QString RigaScambioSky::LeggiStatoApplicazioneSky()
{
    return LeggiMarca().StatoApplicazione;
}

RigaScambioSky::Presa RigaScambioSky::ImpostaApplicazioneOccupataSky(const vm::DateTime &adesso,
                                                                     const std::optional<vm::DateTime> &marcaLasciata)
{
    Presa presa;
    const bool scritto = m_errori.write(
        m_stato.programma.PercorsoArchivioSky, QStringLiteral("Attenzione, la comunicazione con Sky non è stata avviata."),
        [&](const vm::db::Database &db) {
            presa = {};
            vm::db::Recordset rs = db.openRecordset(kRigaScambio);
            if (rs.eof()) {
                // With no row there is nothing to mark: the exchange counts as taken, but ora
                // stays empty.
                presa.esito = Esito::Presa;
                return;
            }
            if (occupata(marcaDi(rs), adesso, marcaLasciata)) {
                presa.esito = Esito::Occupata;
                return;
            }
            rs.edit();
            rs.setValue(QStringLiteral("StatoApplicazione"), QString::fromLatin1(Occupata));
            rs.setValue(QStringLiteral("Ora"), adesso.timeOnly());
            rs.update();
            presa = {Esito::Presa, adesso.timeOnly()};
        });
    // The lambda may already have set Presa when the write fails, so its result is dropped and the
    // default NonScritta is returned.
    if (!scritto)
        return {};
    return presa;
}

bool RigaScambioSky::occupata(const Marca &marca, const vm::DateTime &adesso, const std::optional<vm::DateTime> &marcaLasciata)
{
    if (marca.StatoApplicazione != QLatin1String(Occupata) || !marca.Ora)
        return false;
    if (marcaLasciata && *marcaLasciata == *marca.Ora)
        return false;
    constexpr int giorno = 24 * 60 * 60;
    // The double modulo carries the age over midnight: marked 23:55, now 00:03, gives -85920, then
    // 480 seconds, still busy. At exactly 600 seconds the mark has expired.
    const int eta = ((adesso.secondsOfDay() - marca.Ora->secondsOfDay()) % giorno + giorno) % giorno;
    return eta < MinutiValiditaMarca * 60;
}

} // namespace vm::paytv
