/*
 * Reads and replaces the stored text that tells what a beach booking became, and words the two
 * messages shown when there is one already. The SQL runs on the Database handed in, so it belongs
 * to whatever transaction the caller has open.
 */
#include "beach/RiferimentoPrenotazioneSpiaggia.h"

#include "db/Database.h"

namespace vm::beach {

QString RiferimentoPrenotazioneSpiaggia::letto(const vm::db::Database &db, std::int32_t indice)
{
    return db.scalar(QStringLiteral("SELECT Riferimento FROM TabellaPrenotazioniSpiaggia WHERE Indice = ?"), {indice}).toString();
}

void RiferimentoPrenotazioneSpiaggia::registra(const vm::db::Database &db, std::int32_t indice, const QString &riferimento, bool saldata)
{
    // The CASE can raise Saldato but not lower it: with `saldata` false the column is given its
    // own value back.
    db.execute(QStringLiteral("UPDATE TabellaPrenotazioniSpiaggia SET Riferimento = ?,"
                              " Saldato = CASE WHEN ? = 1 THEN 1 ELSE Saldato END WHERE Indice = ?"),
               {riferimento.left(250), saldata ? 1 : 0, indice});
}

QString RiferimentoPrenotazioneSpiaggia::messaggioGiaRiferita(const QString &riferimento)
{
    // The prefix alone decides: a text not starting with it is worded as a document.
    if (addebitata(riferimento))
        return QStringLiteral("Attenzione, la prenotazione della spiaggia è già stata addebitata (") + riferimento
               + QStringLiteral("): non viene addebitata una seconda volta.");
    return QStringLiteral("Attenzione, per la prenotazione della spiaggia è già stato emesso il documento ") + riferimento
           + QStringLiteral(": non viene addebitata alla camera.");
}

QString RiferimentoPrenotazioneSpiaggia::domandaDocumento(const QString &riferimento)
{
    return QStringLiteral("Attenzione, per la prenotazione della spiaggia risulta già: ") + riferimento
           + QStringLiteral(". Creare comunque il documento?");
}

} // namespace vm::beach
