#pragma once

#include "db/DateTime.h"
#include "db/Value.h"
#include "shared/AltraPostazione.h"
#include "shared/RecordDichiarato.h"
#include "shared/RigheCaricate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::paytv {

// What the pay-TV window lists and changes in the pay-TV archive: the bought events by the
// search parameters, the check-in and check-out queues, the room states the client reports and
// the rooms with pay-TV. Lists come as rows of texts, the key (Indice) first, as the window shows
// them. Each change is one transaction; a failure is told to the operator (false) and leaves
// nothing of it. A queue notice or a room is saved, and any row deleted, against the list as the
// window loaded it: one that another workstation (or the pay-TV client) changed (or, for a save,
// deleted) since comes back as the clash, with nothing written, for the operator to be told.
class ElenchiSky
{
public:
    enum class Tabella { Eventi, CheckIn, CheckOut, StatoCamere, Camere };
    static QString nome(Tabella tabella);
    // A row of a list, as its save and its deletes compare it: for the queues and the rooms with Sky
    // the columns the form writes and the moment a queue's row was made; for the events and the
    // room states, which only the client writes, every column.
    static const shared::TabellaRecord &dichiarata(Tabella tabella);

    // The search parameters of the events: an empty text sets no condition, nor does a missing
    // date. Imported events are left out unless asked for; an event without a state is then left
    // out too, as the import leaves it.
    struct FiltroEventi {
        bool visualizzaImportati = false;
        QString camera;
        QString tipo;
        QString stato;
        std::optional<vm::DateTime> dal;
        std::optional<vm::DateTime> al;
    };

    ElenchiSky(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // indice, descrizione_evento, data_acquisto, data, ora, tipo_evento, costo, descr_camera,
    // stato; newest event date first. With `caricate`, the events listed read with the list, as
    // its deletes compare them.
    QList<QStringList> eventi(const FiltroEventi &filtro, shared::RigheCaricate *caricate = nullptr);
    // The event types or states found, each once, in descending order; a missing one is left out.
    QStringList tipiEvento();
    QStringList statiEvento();
    // indice, camera, data, ora, esito; newest notice first. With `caricate`, the queue's rows
    // read with the list, as its saves compare them.
    QList<QStringList> coda(bool checkOut, shared::RigheCaricate *caricate = nullptr);
    // indice, camera, data, ora, stato; by the number the room begins with; `caricate` as for coda.
    QList<QStringList> statiCamere(shared::RigheCaricate *caricate = nullptr);
    // indice, camera, notecamera; by the number the room begins with; `caricate` as for coda.
    QList<QStringList> camere(shared::RigheCaricate *caricate = nullptr);

    // Whether the table holds a row under the key.
    bool esiste(Tabella tabella, std::int32_t indice);
    using Scontro = shared::AltraPostazione::Scontro;
    // Inside a write operation on the pay-TV archive. The notice (camera and esito only) under the
    // key, or a new one when no row has it; one of `caricate` changed or deleted since is the clash.
    static std::optional<Scontro> registraCoda(const vm::db::Database &db, const shared::RigheCaricate &caricate, bool checkOut,
                                               std::int32_t indice, const QString &camera, const QString &esito);
    // The same for the room with pay-TV under the key.
    static std::optional<Scontro> registraCamera(const vm::db::Database &db, const shared::RigheCaricate &caricate,
                                                 std::int32_t indice, const QString &camera, const QString &note);
    static constexpr const char *MovimentoNonSalvato = "Attenzione, il movimento non è stato salvato.";
    static constexpr const char *CameraNonSalvata = "Attenzione, la camera non è stata salvata.";
    // What "Cancella Visualizzati" left, each row named on a line of its own after it.
    static constexpr const char *NonCancellati = "Attenzione, questi movimenti sono stati inseriti o modificati da un'altra postazione"
                                                 " dopo l'apertura dell'elenco: non sono stati cancellati.";
    // The row under the key, when there is one. A row of `caricate` (the list as read) that another
    // workstation (or the client) changed since is not deleted: false, the clash in `conflitto`.
    bool cancella(Tabella tabella, std::int32_t indice, const shared::RigheCaricate &caricate = {},
                  std::optional<shared::AltraPostazione::Conflitto> *conflitto = nullptr);
    // "Cancella Visualizzati": the rows of `elencate` (the list as read), in one operation, each
    // compared as its own delete compares it. A row changed since stays, and so does one the
    // list's selection picks now that it never showed (added since): both named in `lasciate`.
    struct Cancellazione {
        bool eseguita = false; // false: the operation failed, and the operator was told
        int cancellate = 0;
        QStringList lasciate;
    };
    Cancellazione cancellaElencate(Tabella tabella, const shared::RigheCaricate &elencate);
    // NonCancellati, then each row left on a line of its own.
    static QString messaggioNonCancellati(const QStringList &lasciate);

private:
    // The query's rows as texts; the columns in `ore` are times of day, those in `date` days.
    // With `caricate`, the rows of `tabella` that `condizione` picks read with them, whole, in the
    // same moment: what the list's deletes compare.
    QList<QStringList> righe(const QString &sql, const vm::db::Params &parametri, const QList<int> &ore = {},
                             const QList<int> &date = {}, shared::RigheCaricate *caricate = nullptr,
                             Tabella tabella = Tabella::Eventi, const QString &condizione = QStringLiteral("indice > 0"),
                             const vm::db::Params &parametriLette = {});
    QStringList distinti(const QString &campo);
    bool scrivi(const QString &seNonEseguita, const std::function<void(const vm::db::Database &)> &corpo);

    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::paytv
