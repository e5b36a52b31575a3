#pragma once

// A room booking's documents as its document panel leaves them, for the tests of the charges to a
// room from every area (restaurant, beach, switchboard, pay-TV): the header in Testate, its lines
// in Righe and the booking's reference to it.

#include "db/Database.h"
#include "db/DateTime.h"

#include <QString>

#include <cstdint>

namespace vm::bookings::test {

enum class GenereFattura {
    Saldo,   // the closing invoice ("Saldato" ticked): the room line, the empty line; the booking settled
    Acconti,  // the deposits' invoice: its deposit line alone; the booking not settled
};

// Fattura n.ro `numero` of `data` made from the room booking `prenotazione` for `importo`.
inline void fatturaDellaPrenotazione(const db::Database &db, std::int32_t prenotazione, int numero, const vm::DateTime &data, double importo,
                                     GenereFattura genere = GenereFattura::Saldo)
{
    const QString tipo = QStringLiteral("Fattura");
    db.execute(QStringLiteral("INSERT INTO Testate (TipoDoc, DataDoc, NroDoc, IndiceDocumentoCollegato, PrezziIvaInclusa, totale)"
                              " VALUES (?, ?, ?, ?, 1, ?)"),
               {tipo, data, numero, prenotazione, importo});
    // The lines as the document engine stores them: with no article code.
    const auto riga = [&](int n, const QString &descrizione, double qta, double prezzo) {
        db.execute(QStringLiteral("INSERT INTO Righe (TipoDoc, DataDoc, NroDoc, RigaDoc, CodArt, Descrizione, Qta, PrezzoIvaInclusa,"
                                  " Iva, ScontoArt, ChiMovimenta) VALUES (?, ?, ?, ?, '', ?, ?, ?, 10, 0, ?)"),
                   {tipo, data, numero, n, descrizione, qta, prezzo, tipo});
    };
    if (genere == GenereFattura::Saldo) {
        riga(1, QStringLiteral("Camera N°101 DBL Dal 01/08/2025 Al 06/08/2025"), 1, importo);
        riga(2, QString(), 0, 0);
    } else {
        riga(1, QStringLiteral("Acconto Prenotazione N° 1 del 01/07/2025"), 1, importo);
    }
    db.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET RiferimentoDoc = ?, RiferimentoNumero = ?, RiferimentoData = ?, Saldato = ?"
                              " WHERE Indice = ?"),
               {tipo, QString::number(numero), data, genere == GenereFattura::Saldo ? 1 : 0, prenotazione});
}

} // namespace vm::bookings::test
