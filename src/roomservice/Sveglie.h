#pragma once

#include "shared/AltraPostazione.h"
#include "shared/RecordDichiarato.h"
#include "shared/RigheCaricate.h"

#include "db/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::roomservice {

// The wake-up calls: a room called at one time of day on every day from its first to its last
// day, both included. A call is bound to no booking, guest or user, and calls of one room may
// overlap. The calls are written and read by the wake-up form alone.
class Sveglie
{
public:
    static constexpr const char *DateErrate = "Attenzione, valorizzare correttamente le date";
    static constexpr const char *CameraMancante = "Attenzione, inserire il numero della camera";
    static constexpr const char *CameraInesistente = "Attenzione, numero camera inesistente";
    static constexpr const char *OraErrata = "Attenzione, valorizzare correttamente l'ora";

    // The list's columns: the key (hidden), room, first day, last day, time "HH.MM", note.
    enum Colonna { Indice = 0, NumeroCamera, Dal, Al, Ora, Note, Colonne };

    // The entry as typed.
    struct Voce {
        QString numeroCamera;
        QString dal;
        QString al;
        QString ora;
        QString note;
    };
    // Why an entry may not be saved, and the box that takes the focus.
    struct Rifiuto {
        QString messaggio;
        QString campo;
    };
    struct Sveglia {
        std::int32_t indice = 0; // 0: a new call
        QString numeroCamera;
        vm::DateTime dal;
        vm::DateTime al;
        vm::DateTime ora; // a time of day
        QString note;
    };

    // The checks before a save, in order; the first that fails answers. The note is not checked.
    static std::optional<Rifiuto> ControllaCampi(const Voce &voce, const std::function<bool(const QString &)> &esisteCamera);
    // The call of an entry that passed the checks.
    static Sveglia sveglia(std::int32_t indice, const Voce &voce);
    // The entry as it is checked and stored: the room number without the blanks typed around it,
    // since the archive, which compares texts without trailing blanks, takes "101 " for room 101.
    static Voce pulita(Voce voce);

    // The calls due on `giorno`, or every call; by first day, then by time. The cells of each
    // row by Colonna. Throws the archive's errors, as the writes below do. `lettura`, when given,
    // takes the rows whole, as read at the same moment, for the save to compare.
    static QList<QStringList> righe(const vm::db::Database &archivio, const std::optional<vm::DateTime> &giorno,
                                    shared::RigheCaricate *lettura = nullptr);
    static bool esiste(const vm::db::Database &archivio, std::int32_t indice);
    // A call as its save writes and compares it.
    static const shared::TabellaRecord &dichiarata();
    // Rewrites the row of the call's key when it is there, else adds the call as a new row. A row
    // of `lettura` (the call as the list read it) that another workstation changed or deleted
    // since is not written: the clash comes back.
    static std::optional<shared::AltraPostazione::Scontro> registra(const vm::db::Database &archivio, const Sveglia &sveglia,
                                                                    const shared::RigheCaricate &lettura = {});
    // Deletes the row of the call's key. A row of `lettura` that another workstation changed since
    // is not deleted: the clash comes back.
    static std::optional<shared::AltraPostazione::Scontro> cancella(const vm::db::Database &archivio, std::int32_t indice,
                                                                    const shared::RigheCaricate &lettura = {});

    static QString testoOra(const vm::DateTime &ora); // "07.30"
};

} // namespace vm::roomservice
