#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::roomservice {

// The guests recorded in one room of a booking, and the guest search of the booked rooms list:
// names of the registry offered from a typed text, a guest found by code, and whether a guest of
// the registry stays in a room of a booking (by the registry link alone, never by name or code).
// Every call throws the archive's errors.
class OspitiCamera
{
public:
    static constexpr int NomiOfferti = 99;

    // A guest row as the guests list shows it (days dd/mm/yyyy; an empty board when none).
    struct Ospite {
        std::int32_t indiceCliente = 0;
        QString codiceAnagrafica;
        QString ragSociale;
        QString arrivo;
        QString partenza;
        QString trattamento;
    };
    struct Nome {
        QString ragSociale;
        std::int32_t indice = 0;
    };
    struct Anagrafica {
        QString codiceAnagrafica;
        QString ragSociale;
    };

    // In the order of their names.
    static QList<Ospite> ospiti(const vm::db::Database &archivio, std::int32_t prenotazione, const QString &camera);
    static bool clienteInCamera(const vm::db::Database &archivio, std::int32_t prenotazione, std::int32_t cliente,
                                const QString &camera);
    // The first NomiOfferti names of the registry, in alphabetical order, that sort at or after
    // the text followed by one blank.
    static QList<Nome> nomiDa(const vm::db::Database &archivio, const QString &testo);
    // The registry Indice of the first guest with that code; none when no guest has it.
    static std::optional<std::int32_t> perCodice(const vm::db::Database &archivio, const QString &codice);
    static std::optional<Anagrafica> anagrafica(const vm::db::Database &archivio, std::int32_t indice);
};

} // namespace vm::roomservice
