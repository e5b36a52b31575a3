/*
 * Works out which customers of a booking's grid are stored and writes them. scegli copies the
 * named lines with the grid line each came from, which posizione looks up again. righe gives a
 * grid as keyed lines: run over the loaded grid and the present one with the same `colonne`, it
 * yields both sides of the plan that registra carries out. Nothing is kept between calls.
 */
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

namespace {

QString tabellaClienti(ClientiDaRegistrare::Tabella tabella)
{
    return tabella == ClientiDaRegistrare::Tabella::Camere ? QStringLiteral("TabellaAnagraficheAssociatePrenotazioni")
                                                           : QStringLiteral("TabellaAnagraficheAssociatePrenotazioniSpiaggia");
}

} // namespace

shared::RigheCaricate ClientiDaRegistrare::leggi(const vm::db::Database &db, Tabella tabella, std::int32_t indice)
{
    return shared::RigheCaricate::leggi(db, {tabellaClienti(tabella), QStringLiteral("IndicePrenotazioneAssociata = ?"), {indice}});
}

QList<shared::RigheDaRegistrare::Riga> ClientiDaRegistrare::righe(const RigheTesto &griglia, const QList<int> &colonne,
                                                                  const std::function<QString(int, const QString &)> &registrato)
{
    QList<shared::RigheDaRegistrare::Riga> out;
    out.reserve(griglia.righe());
    for (int r = 0; r < griglia.righe(); ++r) {
        shared::RigheDaRegistrare::Riga riga;
        // A cell that is empty or no number gives key 0.
        riga.chiave = griglia.cella(r, 0).trimmed().toLongLong();
        riga.posizione = r + 1;
        // Values are matched by place, so both sides need `colonne` in the same order.
        for (const int c : colonne)
            riga.valori << (registrato ? registrato(c, griglia.cella(r, c)) : griglia.cella(r, c));
        out << riga;
    }
    return out;
}

void ClientiDaRegistrare::registra(const vm::db::Database &db, Tabella tabella, std::int32_t indice,
                                   const shared::RigheDaRegistrare::Piano &piano,
                                   const QList<shared::RigheDaRegistrare::Riga> &comeCaricate,
                                   const std::function<void(vm::db::Recordset &, int, const shared::RigheDaRegistrare::Riga *)> &campi)
{
    shared::RigheDaRegistrare::esegui(db, tabellaClienti(tabella), piano, comeCaricate,
                                      [&](vm::db::Recordset &rs, int r, const shared::RigheDaRegistrare::Riga *caricata) {
                                          // The link is set here, so `campi` has to write just the
                                          // customer's own fields.
                                          rs.setValue(QStringLiteral("IndicePrenotazioneAssociata"), indice);
                                          campi(rs, r, caricata);
                                      });
}

} // namespace vm::bookings
