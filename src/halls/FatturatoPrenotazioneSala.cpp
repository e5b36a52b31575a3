/*
 * Finds the document that billed a hall booking and tells whether a save would alter what it
 * billed. ultimo walks the linked documents from the newest and stops at the first that closes the
 * booking; cambiaIlFatturato compares the form's loaded and current rows, then the discount. The
 * two question texts name the document found. No state is kept between the calls, and nothing here
 * asks the operator: joining the answers is up to the caller.
 */
#include "halls/FatturatoPrenotazioneSala.h"

#include "halls/RecordPrenotazioneSala.h"

#include "bookings/FatturatoPrenotazione.h"

#include "db/Database.h"

#include <algorithm>
#include <initializer_list>

namespace vm::halls {

namespace {

using shared::RigaRecord;
using shared::TabellaRecord;

// The columns of a hall row and of an extra that its document line shows.
const std::initializer_list<const char *> kFatturatoSala = {"CodiceTipologia", "Dal", "Al", "DaOra", "AOra", "Avere", "Iva"};
const std::initializer_list<const char *> kFatturatoAccessorio = {"TipoAccessorio", "Descrizione", "Qta", "Avere", "Iva"};

bool billedTheSame(const RigaRecord &a, const RigaRecord &b, std::initializer_list<const char *> colonne)
{
    // A column outside the list can differ without making the rows differ, so a column newly shown
    // on the document lines has to be added to the lists above.
    return std::all_of(colonne.begin(), colonne.end(), [&](const char *c) {
        const QString colonna = QString::fromLatin1(c);
        return TabellaRecord::stessoValore(a[colonna], b[colonna]);
    });
}

// The same rows, whatever their order, as far as the document shows them.
bool sameBilledRows(const QList<RigaRecord> &prima, const QList<RigaRecord> &dopo, std::initializer_list<const char *> colonne)
{
    // With equal counts, finding a partner for each row of prima uses up the whole of dopo, so no
    // second pass the other way is needed.
    if (prima.size() != dopo.size())
        return false;
    QList<RigaRecord> restanti = dopo;
    for (const RigaRecord &r : prima) {
        const auto it = std::find_if(restanti.begin(), restanti.end(), [&](const RigaRecord &s) { return billedTheSame(r, s, colonne); });
        if (it == restanti.end())
            return false;
        // A matched row is taken out so that it cannot serve twice: with A, A before and A, B
        // after, the first A removes the only A, the second finds just B, and the answer is false.
        restanti.erase(it);
    }
    return true;
}

} // namespace

std::optional<FatturatoPrenotazioneSala::Documento> FatturatoPrenotazioneSala::ultimo(const vm::db::Database &db, std::int64_t indice)
{
    // The LIKE relies on the "Sala: " that DocumentoPrenotazioneSale::descrizioneSala puts before
    // each hall line; the two must change together. EXISTS returns a document once however many
    // hall lines it has.
    for (vm::db::Recordset rs = db.openRecordset(
             QStringLiteral("SELECT TipoDoc, NroDoc, DataDoc FROM Testate WHERE IndiceDocumentoCollegato = ?"
                            " AND EXISTS (SELECT 1 FROM Righe WHERE Righe.TipoDoc = Testate.TipoDoc AND Righe.DataDoc = Testate.DataDoc"
                            " AND Righe.NroDoc = Testate.NroDoc AND Righe.Descrizione LIKE 'Sala: %')"
                            " ORDER BY DataDoc DESC, NroDoc DESC, Indice DESC"),
             {indice});
         !rs.eof(); rs.moveNext()) {
        // A linked document that does not close the booking is passed over for the next older one.
        const Documento d{rs.value(0).toString(), std::int32_t(rs.value(1).toLong()), rs.value(2).toDate()};
        // Whether it closes the booking is told as for every booking's document.
        if (bookings::FatturatoPrenotazione::documentoDiChiusura(db, {d.tipo, QString::number(d.numero), d.data}))
            return d;
    }
    return std::nullopt;
}

bool FatturatoPrenotazioneSala::cambiaIlFatturato(const shared::RecordDelForm &form, const shared::RecordLetto &ora)
{
    using R = RecordPrenotazioneSala;
    const std::pair<R::Parte, std::initializer_list<const char *>> parti[] = {{R::Sale, kFatturatoSala},
                                                                             {R::Accessori, kFatturatoAccessorio}};
    for (const auto &[parte, colonne] : parti) {
        const shared::ParteDelForm &p = form.parti[size_t(parte)];
        // A part with registrata false is skipped and never counts as a change.
        if (p.registrata && !sameBilledRows(p.caricate, p.adesso, colonne))
            return true;
    }
    // Reached only when the rows bill the same. The form's discount is compared with the one
    // stored now, so a booking no longer found gives false here.
    const QString abbuono = QStringLiteral("Abbuono");
    // No discount stored is none.
    return ora.trovato() && ora.testata()[abbuono].toDouble() != form.testata[abbuono].toDouble();
}

QString FatturatoPrenotazioneSala::domanda(const shared::AltraPostazione::Record &record, const Documento &documento)
{
    return QStringLiteral("Attenzione, ") + record.nome + QStringLiteral(" è già stata fatturata con ") + documento.tipo
           + QStringLiteral(" n.ro ") + QString::number(documento.numero) + QStringLiteral(" del ") + documento.data.toDateText()
           + QStringLiteral(": le modifiche non saranno nel documento. Continuare?");
}

QString FatturatoPrenotazioneSala::domandaDocumento(const shared::AltraPostazione::Record &record, const Documento &documento)
{
    return QStringLiteral("Attenzione, ") + record.nome + QStringLiteral(" è già stata fatturata con ") + documento.tipo
           + QStringLiteral(" n.ro ") + QString::number(documento.numero) + QStringLiteral(" del ") + documento.data.toDateText()
           + QStringLiteral(". Creare comunque il documento?");
}

bool FatturatoPrenotazioneSala::saldata(const vm::db::Value &stato)
{
    return TabellaRecord::stessoValore(stato, QStringLiteral("Saldato"));
}

} // namespace vm::halls
