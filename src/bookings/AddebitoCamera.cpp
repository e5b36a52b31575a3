/*
 * Turns a charge from another area into an 'Accessori' row of TabellaMovimenti and recomputes the
 * booking's Totale from its stored rows. The methods share no fields: what they have in common
 * lies in the database and in the Esito that aggiungi returns. A charge goes from the closing
 * document check, through clearing Saldato where needed, to the new row and then the total, since
 * the total reads the row back. To take a charge back, annulla needs that same Esito, because the
 * old Saldato is kept nowhere else.
 */
#include "bookings/AddebitoCamera.h"

#include "bookings/RigheDocumentoPrenotazione.h"

#include "documents/Arrotondamenti.h"

#include "db/Database.h"

namespace vm::bookings {

// A NULL PrenotazioneChiusa counts as open, while a booking that is not stored counts no row and
// so answers false, just as a closed one does.
bool AddebitoCamera::aperta(const vm::db::Database &db, std::int32_t prenotazione)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM TabellaPrenotazioni WHERE Indice = ? AND COALESCE(PrenotazioneChiusa, 0) = 0"),
                     {prenotazione})
               .toLong()
           > 0;
}

std::optional<documents::ChiaveDocumento> AddebitoCamera::documentoDiChiusura(const vm::db::Database &db, std::int32_t prenotazione)
{
    const vm::db::Recordset b = db.openRecordset(
        QStringLiteral("SELECT RiferimentoDoc, RiferimentoNumero, RiferimentoData FROM TabellaPrenotazioni WHERE Indice = ?"), {prenotazione});
    // The date is part of the document key, so a reference without one cannot name a document,
    // whatever its type and number hold.
    if (b.eof() || b.value(2).isNull())
        return std::nullopt;
    // toInt gives 0 both for the text "0" and for text that is no number; the flag tells them
    // apart, so number 0 stays a usable key and an empty number does not.
    bool numero = false;
    documents::ChiaveDocumento chiave{b.value(0).toString().trimmed(), b.value(2).toDate(), b.value(1).toString().trimmed().toInt(&numero)};
    if (chiave.TipoDoc.isEmpty() || !numero)
        return std::nullopt;
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Testate WHERE ") + documents::ChiaveDocumento::condizione(), chiave.parametri())
            .toLong()
        == 0)
        return std::nullopt; // a reference to no stored document bills nothing
    // Told by its lines' texts: the document keeps no article code, so a deposit line is known by
    // its description, as the booking's save knows it.
    bool oltreGliAcconti = false;
    // Stops at the first line that is no deposit, as one is enough. A document without lines never
    // sets the flag, so it does not count as a closing one.
    for (vm::db::Recordset righe =
             db.openRecordset(QStringLiteral("SELECT Descrizione FROM Righe WHERE ") + documents::ChiaveDocumento::condizione(), chiave.parametri());
         !righe.eof() && !oltreGliAcconti; righe.moveNext())
        oltreGliAcconti = !RigheDocumentoPrenotazione::rigaDiAcconto(righe.value(0).toString());
    return oltreGliAcconti ? std::optional(chiave) : std::nullopt;
}

QString AddebitoCamera::domandaFatturata(const QString &numeroPrenotazione)
{
    return QStringLiteral("Attenzione, la prenotazione N° ") + numeroPrenotazione
           + QStringLiteral(" è già stata fatturata a saldo: addebitare comunque?");
}

AddebitoCamera::Esito AddebitoCamera::aggiungi(const vm::db::Database &db, const Riga &r, SeFatturata seFatturata)
{
    Esito esito;
    if (documentoDiChiusura(db, r.prenotazione)) {
        esito.fatturata = true;
        esito.numeroPrenotazione = QString::number(
            db.scalar(QStringLiteral("SELECT NumeroPrenotazione FROM TabellaPrenotazioni WHERE Indice = ?"), {r.prenotazione}).toLong());
        // Leaves before the first write, with riga still 0 and the booking's number filled in for
        // the question to the operator.
        if (seFatturata == SeFatturata::Rifiuta)
            return esito;
        // On no document yet: the booking is to be billed again, so it is settled no more.
        const vm::db::Value saldato =
            db.scalar(QStringLiteral("SELECT Saldato FROM TabellaPrenotazioni WHERE Indice = ?"), {r.prenotazione});
        // Only a mark that is neither NULL nor 0 is cleared and remembered. Otherwise saldatoPrima
        // stays NULL, which tells annulla to leave Saldato alone.
        if (!saldato.isNull() && saldato.toLong() != 0) {
            db.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Saldato = 0 WHERE Indice = ?"), {r.prenotazione});
            esito.saldatoPrima = saldato;
        }
    }
    // Opened only to add a row: nothing is read from the selection itself.
    vm::db::Recordset linea = db.openRecordset(QStringLiteral("SELECT * FROM TabellaMovimenti WHERE Indice = -1"));
    linea.addNew();
    // The key is taken between addNew and update, while the recordset stands on the new row;
    // annulla later finds the line by it.
    esito.riga = std::int32_t(linea.value(QStringLiteral("Indice")).toLong());
    linea.setValue(QStringLiteral("IndicePrenotazioneAssociata"), r.prenotazione);
    linea.setValue(QStringLiteral("Tipo"), QStringLiteral("Accessori"));
    if (r.indiceAccessorio)
        linea.setValue(QStringLiteral("IndiceAccessorio"), *r.indiceAccessorio);
    if (r.data)
        linea.setValue(QStringLiteral("Data"), r.data->dateOnly());
    linea.setValue(QStringLiteral("TipoAccessorio"), r.tipoAccessorio);
    linea.setValue(QStringLiteral("Descrizione"), r.descrizione);
    linea.setValue(QStringLiteral("Qta"), 1.0);
    // Avere is the column totale sums, without multiplying by Qta, so the whole amount of the
    // charge belongs here.
    linea.setValue(QStringLiteral("Avere"), r.importo);
    linea.setValue(QStringLiteral("Iva"), r.iva);
    linea.setValue(QStringLiteral("NroCamera"), r.nroCamera);
    linea.update();
    // Must follow update: the sum is taken over stored rows and would miss a line still being
    // filled in.
    allineaTotale(db, r.prenotazione);
    return esito;
}

void AddebitoCamera::annulla(const vm::db::Database &db, std::int32_t riga, const QString &tipoAccessorio, const Esito &esito)
{
    // Read before the delete, because the line is the only link from its key to the booking. NULL
    // means there is no line or no booking to bring back in step.
    const vm::db::Value prenotazione =
        db.scalar(QStringLiteral("SELECT IndicePrenotazioneAssociata FROM TabellaMovimenti WHERE Indice = ?"), {riga});
    // The kind is part of the condition, so a key that belongs to a room line or to another area's
    // charge deletes nothing.
    db.execute(QStringLiteral("DELETE FROM TabellaMovimenti WHERE Indice = ? AND Tipo = 'Accessori' AND TipoAccessorio = ?"),
               {riga, tipoAccessorio});
    if (prenotazione.isNull())
        return;
    // Settled again only where nothing changed the mark since the charge cleared it.
    if (!esito.saldatoPrima.isNull())
        db.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Saldato = ? WHERE Indice = ? AND Saldato = 0"),
                   {esito.saldatoPrima, prenotazione});
    allineaTotale(db, std::int32_t(prenotazione.toLong()));
}

void AddebitoCamera::allineaTotale(const vm::db::Database &db, std::int32_t prenotazione)
{
    if (const std::optional<double> t = totale(db, prenotazione))
        db.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = ? WHERE Indice = ?"), {*t, prenotazione});
}

// Lines of 100 and 50, an Abbuono of 10 and boards of 30 give 170. With no Avere on any line the
// inner SUM is NULL, which makes the whole expression NULL, and the outer COALESCE turns it into
// 0.
std::optional<double> AddebitoCamera::totale(const vm::db::Database &db, std::int32_t prenotazione)
{
    // As the booking form totals the stored lines when it opens a booking: with no amount on any
    // line, neither the discount nor the board counts.
    const vm::db::Value somma = db.scalar(
        QStringLiteral("SELECT COALESCE("
                       "(SELECT SUM(m.Avere) FROM TabellaMovimenti m WHERE m.IndicePrenotazioneAssociata = TabellaPrenotazioni.Indice)"
                       " - COALESCE(Abbuono, 0)"
                       " + COALESCE((SELECT SUM(a.TotalePrezzoTrattamento) FROM TabellaAnagraficheAssociatePrenotazioni a"
                       " WHERE a.IndicePrenotazioneAssociata = TabellaPrenotazioni.Indice), 0), 0)"
                       " FROM TabellaPrenotazioni WHERE Indice = ?"),
        {prenotazione});
    // The outer COALESCE gives 0 for a stored booking without amounts, so NULL is left to mean
    // that no row was found.
    if (somma.isNull())
        return std::nullopt; // no such booking
    // Money is stored to the cent: a sum of thousands of doubles drifts off it (72090,0000000004).
    return double(documents::InCentesimi(somma.toDouble())) / 100;
}

} // namespace vm::bookings
