#pragma once

#include "db/DateTime.h"

#include <QString>

#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::paytv {

// The exchange row of the pay-TV archive: the first row of TabellaConfigurazioniSky, through
// which the program hands an operation to the pay-TV client program and marks the exchange busy
// ("Rosso", with the time of day in Ora) until the client frees it. The configuration writes the
// row; without one nothing is written here and the state reads empty.
class RigaScambioSky
{
public:
    // The one busy state, compared exactly: "ROSSO" or "rosso" is free.
    static constexpr const char *Occupata = "Rosso";
    // A busy mark older than this no longer holds: no exchange waits that long for its client.
    static constexpr int MinutiValiditaMarca = 10;

    struct Marca {
        QString StatoApplicazione;
        std::optional<vm::DateTime> Ora; // time of day
    };
    enum class Esito { Presa, Occupata, NonScritta };
    struct Presa {
        Esito esito = Esito::NonScritta;
        std::optional<vm::DateTime> ora; // the mark written, nothing when there is no row
    };

    RigaScambioSky(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // The operation asked of the client ("", "Check In", "Check Out", "Get Events"); false when
    // it could not be written (the operator is told).
    bool ImpostaOperazioneSky(const QString &operazione);
    // StatoApplicazione, read afresh; "" without a row.
    QString LeggiStatoApplicazioneSky();
    Marca LeggiMarca();
    // Marks the row busy at `adesso` unless a mark holds (see occupata); the test is made again
    // inside the write, so that two workstations cannot both take the exchange.
    Presa ImpostaApplicazioneOccupataSky(const vm::DateTime &adesso, const std::optional<vm::DateTime> &marcaLasciata);

    // Whether the mark keeps the exchange busy at `adesso`: the state is exactly "Rosso", it has
    // its time, that time is less than MinutiValiditaMarca old (counted on the clock face, since
    // Ora holds no day), and it is not the mark this program itself left behind with no client
    // program running (`marcaLasciata`), which nothing will ever free.
    static bool occupata(const Marca &marca, const vm::DateTime &adesso, const std::optional<vm::DateTime> &marcaLasciata);

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::paytv
