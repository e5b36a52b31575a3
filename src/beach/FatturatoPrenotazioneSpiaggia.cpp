/*
 * Relates a beach booking to what has already been billed for it, either on a document named by
 * its reference or as a charge line on a room booking's bill. For a document, documento finds its
 * key, cambiaIlFatturato tells whether a save alters what was billed and domanda words the
 * warning. For a charge, allineaAddebito moves the line by the change in the booking's total, so
 * the old total has to be read before the save writes the new one. The methods keep no state and
 * work on the connection they are given.
 */
#include "beach/FatturatoPrenotazioneSpiaggia.h"

#include "beach/AddebitoPrenotazioneSpiaggia.h"
#include "beach/RecordPrenotazioneSpiaggia.h"
#include "beach/RiferimentoPrenotazioneSpiaggia.h"

#include "bookings/AddebitoCamera.h"
#include "bookings/CampiScheda.h"

#include "documents/Arrotondamenti.h"

#include "db/Database.h"

#include <QRegularExpression>

#include <algorithm>
#include <initializer_list>

namespace vm::beach {

namespace {

using shared::RigaRecord;
using shared::TabellaRecord;

// The columns of a priced line that its document line shows.
const std::initializer_list<const char *> kFatturatoRigaSpiaggia = {"Dal", "Al", "Descrizione", "Qta", "PrezzoUnitario", "Avere", "Iva"};

// Only the listed columns are compared: a line that differs just in another column, such as
// Settore, still counts as billed the same.
bool beachBilledTheSame(const RigaRecord &a, const RigaRecord &b)
{
    return std::all_of(kFatturatoRigaSpiaggia.begin(), kFatturatoRigaSpiaggia.end(), [&](const char *c) {
        const QString colonna = QString::fromLatin1(c);
        return TabellaRecord::stessoValore(a[colonna], b[colonna]);
    });
}

// The same lines, whatever their order, as far as the document shows them.
bool beachSameBilledRows(const QList<RigaRecord> &prima, const QList<RigaRecord> &dopo)
{
    if (prima.size() != dopo.size())
        return false;
    // Each match is taken out of this copy, so repeated lines are counted. With A, A, B before and
    // A, B, B after, the second A finds no partner and the result is false, although both lists
    // have three lines.
    QList<RigaRecord> restanti = dopo;
    for (const RigaRecord &r : prima) {
        const auto it = std::find_if(restanti.begin(), restanti.end(), [&](const RigaRecord &s) { return beachBilledTheSame(r, s); });
        if (it == restanti.end())
            return false;
        restanti.erase(it);
    }
    return true;
}

} // namespace

std::optional<documents::ChiaveDocumento> FatturatoPrenotazioneSpiaggia::documento(const vm::db::Database &db, const QString &riferimento)
{
    // As the document's creation writes it: "<type> del <date> n.ro <number>".
    static const QRegularExpression forma(QStringLiteral("^(.+) del (\\d{2}/\\d{2}/\\d{4}) n\\.ro (\\d+)$"));
    if (RiferimentoPrenotazioneSpiaggia::addebitata(riferimento))
        return std::nullopt;
    // "Fattura del 15/07/2025 n.ro 1" splits into the type "Fattura", the date 15/07/2025 and the
    // number 1. The pattern is anchored at both ends, so any further text makes the reference no
    // document.
    const QRegularExpressionMatch m = forma.match(riferimento.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    // The pattern checks only the shape of the date: 99/99/2025 would match it, so the date still
    // has to be read before it can be part of a key.
    const std::optional<vm::DateTime> data = bookings::CampiScheda::data(m.captured(2));
    if (!data)
        return std::nullopt;
    const documents::ChiaveDocumento chiave{m.captured(1), *data, m.captured(3).toInt()};
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Testate WHERE ") + documents::ChiaveDocumento::condizione(), chiave.parametri()).toLong()
        == 0)
        return std::nullopt; // a reference to no stored document bills nothing
    return chiave;
}

bool FatturatoPrenotazioneSpiaggia::cambiaIlFatturato(const shared::RecordDelForm &form, const shared::RecordLetto &ora)
{
    // The lines are compared only when the form marks this part as `registrata`; otherwise the
    // discount alone decides.
    const shared::ParteDelForm &righe = form.parti[std::size_t(RecordPrenotazioneSpiaggia::Righe)];
    if (righe.registrata && !beachSameBilledRows(righe.caricate, righe.adesso))
        return true;
    // The form's discount is set against the booking as stored now, not as the form loaded it. A
    // booking no longer found gives false here.
    const QString abbuono = QStringLiteral("Abbuono");
    // No discount stored is none.
    return ora.trovato() && ora.testata()[abbuono].toDouble() != form.testata[abbuono].toDouble();
}

QString FatturatoPrenotazioneSpiaggia::domanda(const shared::AltraPostazione::Record &record, const documents::ChiaveDocumento &documento)
{
    return QStringLiteral("Attenzione, ") + record.nome + QStringLiteral(" è già stata fatturata con ") + documento.TipoDoc
           + QStringLiteral(" n.ro ") + QString::number(documento.NroDoc) + QStringLiteral(" del ") + documento.DataDoc.toDateText()
           + QStringLiteral(": le modifiche non saranno nel documento. Continuare?");
}

double FatturatoPrenotazioneSpiaggia::totale(const vm::db::Database &db, std::int32_t spiaggia)
{
    return db.scalar(QStringLiteral("SELECT COALESCE(Totale, 0) FROM TabellaPrenotazioniSpiaggia WHERE Indice = ?"), {spiaggia}).toDouble();
}

// The line is moved by the difference rather than set to the new total, so an Avere that was not
// equal to the booking's total keeps its distance from it. If the total goes from 100.00 to
// 120.50, the difference is 2050 cents, and a line of 80.00 becomes 100.50.
void FatturatoPrenotazioneSpiaggia::allineaAddebito(const vm::db::Database &db, std::int32_t spiaggia, double prima)
{
    // Both totals are turned into whole cents before subtracting, so binary fractions cannot pass
    // for a change in the amount.
    const std::int64_t differenza = documents::InCentesimi(totale(db, spiaggia)) - documents::InCentesimi(prima);
    if (differenza == 0)
        return;
    // Without a standing charge line there is nothing to move, and the room booking is left alone.
    const std::optional<std::int32_t> riga = AddebitoPrenotazioneSpiaggia::rigaAddebito(db, spiaggia);
    if (!riga)
        return;
    const std::int32_t camere = std::int32_t(
        db.scalar(QStringLiteral("SELECT IndicePrenotazioneAssociata FROM TabellaMovimenti WHERE Indice = ?"), {*riga}).toLong());
    const double avere = db.scalar(QStringLiteral("SELECT COALESCE(Avere, 0) FROM TabellaMovimenti WHERE Indice = ?"), {*riga}).toDouble();
    db.execute(QStringLiteral("UPDATE TabellaMovimenti SET Avere = ? WHERE Indice = ?"),
               {double(documents::InCentesimi(avere) + differenza) / 100, *riga});
    // What the line gained or lost is on no document of the room booking yet.
    if (cameraSaldata(db, camere))
        db.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Saldato = 0 WHERE Indice = ?"), {camere});
    // Called last, when the line already holds its new Avere.
    bookings::AddebitoCamera::allineaTotale(db, camere);
}

// The stored flag is looked at first; the closing document is searched for only when Saldato is 0
// or missing.
bool FatturatoPrenotazioneSpiaggia::cameraSaldata(const vm::db::Database &db, std::int32_t camere)
{
    // Settled with no document made (paid at the desk) is billed in full as much as invoiced.
    return db.scalar(QStringLiteral("SELECT COALESCE(Saldato, 0) FROM TabellaPrenotazioni WHERE Indice = ?"), {camere}).toLong() != 0
           || bookings::AddebitoCamera::documentoDiChiusura(db, camere);
}

namespace {

// The room booking whose bill holds the charge line `riga`.
std::int32_t cameraDellaRigaSpiaggia(const vm::db::Database &db, std::int32_t riga)
{
    return std::int32_t(db.scalar(QStringLiteral("SELECT IndicePrenotazioneAssociata FROM TabellaMovimenti WHERE Indice = ?"), {riga}).toLong());
}

} // namespace

// An empty result means that the charge can be removed without asking. Otherwise the text is the
// NumeroPrenotazione that domandaTogliere puts in its question, not the Indice of the room
// booking.
QString FatturatoPrenotazioneSpiaggia::addebitoSaldato(const vm::db::Database &db, std::int32_t spiaggia)
{
    const std::optional<std::int32_t> riga = AddebitoPrenotazioneSpiaggia::rigaAddebito(db, spiaggia);
    if (!riga)
        return {};
    const std::int32_t camere = cameraDellaRigaSpiaggia(db, *riga);
    if (!cameraSaldata(db, camere))
        return {};
    return QString::number(db.scalar(QStringLiteral("SELECT NumeroPrenotazione FROM TabellaPrenotazioni WHERE Indice = ?"), {camere}).toLong());
}

void FatturatoPrenotazioneSpiaggia::togliAddebito(const vm::db::Database &db, std::int32_t spiaggia)
{
    const std::optional<std::int32_t> riga = AddebitoPrenotazioneSpiaggia::rigaAddebito(db, spiaggia);
    if (!riga)
        return;
    // The room booking has to be read from the line before the DELETE, because afterwards nothing
    // here leads from the beach booking to it.
    const std::int32_t camere = cameraDellaRigaSpiaggia(db, *riga);
    // What the room booking's bill held changes: it is to be billed again.
    if (cameraSaldata(db, camere))
        db.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Saldato = 0 WHERE Indice = ?"), {camere});
    // The conditions on Tipo and TipoAccessorio restrict the deletion to a beach charge, even
    // though Indice already picks the row.
    db.execute(QStringLiteral("DELETE FROM TabellaMovimenti WHERE Indice = ? AND Tipo = 'Accessori' AND TipoAccessorio = 'Spiaggia'"), {*riga});
    // The total is brought in line after the deletion, so that the removed amount is no longer
    // among the lines.
    bookings::AddebitoCamera::allineaTotale(db, camere);
}

QString FatturatoPrenotazioneSpiaggia::domandaTogliere(const QString &numeroCamere)
{
    return QStringLiteral("Attenzione, la prenotazione N° ") + numeroCamere
           + QStringLiteral(" è già stata fatturata a saldo: togliere comunque l'addebito?");
}

} // namespace vm::beach
