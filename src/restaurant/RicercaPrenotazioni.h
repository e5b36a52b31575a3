#pragma once

#include "db/DateTime.h"
#include "shared/RigheCaricate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::restaurant {

// The search of the restaurant bookings: a period (each bound by itself, both days included), a
// meal, a kind, a state and "Solo Arrivati", as the form's search boxes give them.
struct FiltroPrenotazioni {
    std::optional<vm::DateTime> dal, al;
    QString tipo, tipoPrenotazione, stato;
    bool soloArrivati = false;
};

// One booking of the list, as the list shows it: the cells in the list's column order (Indice,
// Data, IndiceCliente, RagSociale, NroPersone, Ora "HH.MM", Tipo, Stato, TipoPrenotazione, Prezzo
// "0,00", NroCamera, NroPrenotazione, CodiceAnagrafica, NroCameraDaAddebitare,
// IndicePrenotazioneDaAddebitare, NroArrivo, Arrivato).
struct RigaPrenotazione {
    std::int32_t indice = 0;
    QStringList celle;
};

class RicercaPrenotazioni
{
public:
    static constexpr int Colonne = 17;
    enum Colonna { CIndice, CData, CIndiceCliente, CRagSociale, CNroPersone, COra, CTipo, CStato, CTipoPrenotazione,
                   CPrezzo, CNroCamera, CNroPrenotazione, CCodice, CCameraAddebito, CPrenotazioneAddebito, CNroArrivo,
                   CArrivato };

    // The bookings the search selects, by hour (those without one first), then as stored. With
    // `caricate`, the same bookings read whole with the list, as the entry's save compares them.
    static QList<RigaPrenotazione> elenca(const vm::db::Database &db, const FiltroPrenotazioni &filtro,
                                          vm::shared::RigheCaricate *caricate = nullptr);
    // The covers of the bookings of the period, kind and state of the search, for the meal given
    // (every meal when empty); "Solo Arrivati" and the search's own meal play no part.
    static int personeTotali(const vm::db::Database &db, const FiltroPrenotazioni &filtro, const QString &pasto);
};

} // namespace vm::restaurant
