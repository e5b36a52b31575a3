#include "bookings/ClientiDaRegistrare.h"

#include "db/Database.h"

namespace vm::bookings {

std::optional<ClientiDaRegistrare::Scelta> ClientiDaRegistrare::scegli(const RigheTesto &griglia, int colonnaNome,
                                                                      const std::function<bool()> &conferma)
{
    Scelta scelta{RigheTesto(griglia.colonne()), {}};
    if (griglia.vuota()) {
        if (!conferma())
            return std::nullopt;
    } else {
        for (int r = 0; r < griglia.righe(); ++r)
            if (!griglia.cella(r, colonnaNome).trimmed().isEmpty()) {
                scelta.righe.aggiungi(griglia.riga(r));
                scelta.origine.append(r);
            }
    }
    // Stored without customers: one empty line stands in their place.
    if (scelta.righe.vuota()) {
        scelta.righe.aggiungi();
        scelta.origine.append(-1);
    }
    return scelta;
}

std::optional<int> ClientiDaRegistrare::posizione(const Scelta &scelta, int riga)
{
    const qsizetype i = scelta.origine.indexOf(riga);
    return riga >= 0 && i >= 0 ? std::optional<int>(int(i)) : std::nullopt;
}

void ClientiDaRegistrare::registra(const vm::db::Database &db, Tabella tabella, std::int32_t indice, const RigheTesto &righe,
                                   const std::function<void(vm::db::Recordset &, int)> &campi)
{
    const QString nome = tabella == Tabella::Camere ? QStringLiteral("TabellaAnagraficheAssociatePrenotazioni")
                                                    : QStringLiteral("TabellaAnagraficheAssociatePrenotazioniSpiaggia");
    db.execute(QStringLiteral("DELETE FROM %1 WHERE IndicePrenotazioneAssociata = ?").arg(nome), {indice});
    vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE Indice = -1").arg(nome));
    for (int r = 0; r < righe.righe(); ++r) {
        rs.addNew();
        rs.setValue(QStringLiteral("IndicePrenotazioneAssociata"), indice);
        campi(rs, r);
        rs.update();
    }
}

} // namespace vm::bookings
