#pragma once

#include "shared/AltraPostazione.h"
#include "shared/RecordDichiarato.h"
#include "shared/RigheCaricate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::switchboard {

// The list of the imported calls of the switchboard form: by period, room and charge state, the
// latest first; and its two deletions, of one call and of the calls listed. A charge already
// written into a booking stays there.
class ElencoChiamate
{
public:
    enum class Stato { Tutti, SoloAddebitati, SoloNonAddebitati };

    struct Filtro {
        QString dal;    // a box counts only when its text is a date; both days included
        QString al;
        QString camera; // the room number exactly; "" for every room
        Stato stato = Stato::Tutti;
    };

    // The list's columns: Indice, NroCamera, Tipo, Linea, NumeroTelefono, Data, Ora, Durata,
    // Scatti, Importo (two decimals), AddebitatoA, Centralino, Stato, IndiceMovimentoCentralino,
    // IndicePrenotazioneAssociata.
    static constexpr int Colonne = 15;
    static constexpr int ColonnaIndice = 0;
    static constexpr int ColonnaPrenotazione = 14;

    ElencoChiamate(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori);

    // The calls the filter selects, the latest day first and within a day the latest call first.
    // A call not yet tried for a charge (empty state) is listed only under Tutti.
    // `lette`: the same calls read whole in the same moment, for the deletions to compare.
    QList<QStringList> Righe(const Filtro &filtro, vm::shared::RigheCaricate *lette = nullptr) const;

    // The calls as a record of one row each, for the deletions' comparison.
    static const vm::shared::TabellaRecord &dichiarata();

    // Deletes one call as `lette` (the list's reading) holds it. False when nothing was deleted: a
    // failure (told), or the call changed since, the clash in `conflitto`.
    bool Cancella(std::int32_t indice, const vm::shared::RigheCaricate &lette,
                  std::optional<vm::shared::AltraPostazione::Conflitto> *conflitto);
    // Deletes the calls of `elencate` (the list as read), in one operation, each compared as its own
    // delete compares it: a call changed since stays, and so does one the list's selection picks
    // now that it never showed; both named in `lasciate`.
    struct Cancellazione {
        bool eseguita = false; // false: the operation failed, and the operator was told
        int cancellate = 0;
        QStringList lasciate;
    };
    Cancellazione CancellaElenco(const vm::shared::RigheCaricate &elencate);
    // What "Cancella Movimenti Visualizzati" left, each call on a line of its own.
    static constexpr const char *NonCancellati = "Attenzione, questi movimenti sono stati inseriti o modificati da un'altra postazione"
                                                 " dopo l'apertura dell'elenco: non sono stati cancellati.";
    static QString messaggioNonCancellati(const QStringList &lasciate);

private:
    const vm::shared::StatoGlobale &m_stato;
    vm::shared::GestoreErrori &m_errori;
};

} // namespace vm::switchboard
