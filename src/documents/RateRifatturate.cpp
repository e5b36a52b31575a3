#include "documents/RateRifatturate.h"

#include "documents/Arrotondamenti.h"
#include "documents/SaldoRata.h"

#include "db/Database.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vm::documents {

namespace {

using R = RighePagamenti;

constexpr int LunghezzaNotaRifatturata = 50; // DescrizionePagamento

// One instalment of a document (the rows of one due date): what all its rows are due, what its
// rows in "Credito" are due and settled, and the counterpart of its first row in "Credito" (of its
// first row when none is).
struct RataRifatturata {
    std::optional<vm::DateTime> scadenza;
    double dovuto = 0;
    double dovutoAperto = 0;
    double saldatoAperto = 0;
    bool conAperte = false;
    vm::db::Value codCliente;
    vm::db::Value desCliente;
    vm::db::Value tipoCliFor;

    // Compared in cents, as the receivables measure a residual.
    std::int64_t aperto() const { return InCentesimi(dovutoAperto) - InCentesimi(saldatoAperto); }
    // What the instalment no longer owes: paid, or settled otherwise.
    std::int64_t chiuso() const { return InCentesimi(dovuto) - aperto(); }
};

// The document's instalments, the first due first (those without a due date last).
std::vector<RataRifatturata> rateRifatturate(const vm::db::Database &db, const ChiaveDocumento &chiave)
{
    const vm::db::RowBlock righe = db.readRows(
        QStringLiteral("SELECT DataScadenzaRata, ImportoFattura, ImportoSaldo, Saldato = ?, CodCliente, DesCliente, TipoCliFor "
                       "FROM Pagamenti WHERE ")
            + ChiaveDocumento::condizione() + QStringLiteral(" ORDER BY Indice"),
        ChiaveDocumento::unisci({R::Credito()}, chiave.parametri()));
    std::vector<RataRifatturata> rate;
    for (std::size_t r = 0; r < righe.rows(); ++r) {
        const std::span<const vm::db::Value> riga = righe.row(r);
        std::optional<vm::DateTime> scadenza;
        if (!riga[0].isNull())
            scadenza = riga[0].toDate().dateOnly();
        // A due date is a day, as the receivables group it.
        RataRifatturata *rata = nullptr;
        for (RataRifatturata &a : rate)
            if (a.scadenza.has_value() == scadenza.has_value() && (!scadenza || a.scadenza->dayNumber() == scadenza->dayNumber()))
                rata = &a;
        if (!rata) {
            rate.push_back(RataRifatturata{scadenza, 0, 0, 0, false, riga[4], riga[5], riga[6]});
            rata = &rate.back();
        }
        rata->dovuto += riga[1].toDouble();
        if (riga[3].toLong() == 0)
            continue;
        if (!rata->conAperte) {
            rata->codCliente = riga[4];
            rata->desCliente = riga[5];
            rata->tipoCliFor = riga[6];
        }
        rata->conAperte = true;
        rata->dovutoAperto += riga[1].toDouble();
        rata->saldatoAperto += riga[2].toDouble();
    }
    std::stable_sort(rate.begin(), rate.end(), [](const RataRifatturata &a, const RataRifatturata &b) {
        if (!a.scadenza || !b.scadenza)
            return a.scadenza.has_value() && !b.scadenza.has_value();
        return a.scadenza->dayNumber() < b.scadenza->dayNumber();
    });
    return rate;
}

QString nomeRifatturato(const ChiaveDocumento &chiave)
{
    return chiave.TipoDoc + QStringLiteral(" n.ro ") + QString::number(chiave.NroDoc) + QStringLiteral(" del ")
           + chiave.DataDoc.toDateText();
}

QString notaRifatturata(const QString &prima, const ChiaveDocumento &chiave)
{
    const QString documento = nomeRifatturato(chiave);
    const QString nota = prima + documento;
    return nota.size() <= LunghezzaNotaRifatturata ? nota : documento.left(LunghezzaNotaRifatturata);
}

SaldoRata saldoRifatturato(const ChiaveDocumento &documento, const RataRifatturata &rata, std::int64_t centesimi, const vm::DateTime &data,
                           const QString &nota)
{
    SaldoRata saldo;
    saldo.documento = documento;
    saldo.scadenza = rata.scadenza;
    saldo.importo = double(centesimi) / 100;
    saldo.totale = centesimi == rata.aperto();
    saldo.dataSaldo = data;
    saldo.descrizione = nota;
    saldo.codCliente = rata.codCliente;
    saldo.desCliente = rata.desCliente;
    saldo.tipoCliFor = rata.tipoCliFor;
    return saldo;
}

// What the source's instalments were settled by the documents converted from it before this one.
double saldatoDaConversioni(const vm::db::Database &db, const ChiaveDocumento &origine, const ChiaveDocumento &nuovo)
{
    const vm::db::RowBlock fatti = db.readRows(
        QStringLiteral("SELECT DISTINCT TipoDoc FROM Testate WHERE RifTipoDoc = ? AND TRIM(RifDataDoc) = ? AND TRIM(RifNroDoc) = ?"),
        {origine.TipoDoc, origine.DataDoc.toDateText(), QString::number(origine.NroDoc)});
    double saldato = 0;
    for (std::size_t t = 0; t < fatti.rows(); ++t)
        for (const ChiaveDocumento &fatto : RateRifatturate::FattiDa(db, origine, fatti.row(t)[0].toString(), nuovo)) {
            const vm::db::RowBlock saldi =
                db.readRows(QStringLiteral("SELECT SUM(ImportoSaldo) FROM Pagamenti WHERE DescrizionePagamento = ? AND ")
                                + ChiaveDocumento::condizione(),
                            ChiaveDocumento::unisci({RateRifatturate::Nota(fatto)}, origine.parametri()));
            if (saldi.rows() > 0)
                saldato += saldi.row(0)[0].toDouble();
        }
    return saldato;
}

} // namespace

std::vector<ChiaveDocumento> RateRifatturate::FattiDa(const vm::db::Database &db, const ChiaveDocumento &origine, const QString &tipo,
                                                      const std::optional<ChiaveDocumento> &escluso)
{
    const vm::db::RowBlock righe = db.readRows(
        QStringLiteral("SELECT DataDoc, NroDoc FROM Testate WHERE TipoDoc = ? AND RifTipoDoc = ? AND TRIM(RifDataDoc) = ? "
                       "AND TRIM(RifNroDoc) = ? ORDER BY DataDoc, NroDoc"),
        {tipo, origine.TipoDoc, origine.DataDoc.toDateText(), QString::number(origine.NroDoc)});
    std::vector<ChiaveDocumento> fatti;
    for (std::size_t r = 0; r < righe.rows(); ++r) {
        const ChiaveDocumento fatto{tipo, righe.row(r)[0].toDate(), std::int32_t(righe.row(r)[1].toLong())};
        if (escluso && escluso->TipoDoc.compare(tipo, Qt::CaseInsensitive) == 0
            && escluso->DataDoc.dayNumber() == fatto.DataDoc.dayNumber() && escluso->NroDoc == fatto.NroDoc)
            continue;
        fatti.push_back(fatto);
    }
    return fatti;
}

QString RateRifatturate::Nota(const ChiaveDocumento &nuovo)
{
    return notaRifatturata(QStringLiteral("Trasformata in "), nuovo);
}

QString RateRifatturate::NotaPagato(const ChiaveDocumento &origine)
{
    return notaRifatturata(QStringLiteral("Pagato su "), origine);
}

RateRifatturate::Esito RateRifatturate::Rifattura(const vm::db::Database &db, const ChiaveDocumento &origine, const ChiaveDocumento &nuovo)
{
    Esito esito;
    // What the source no longer owes, read before its open instalments are settled.
    std::int64_t coperto = -InCentesimi(saldatoDaConversioni(db, origine, nuovo));
    for (const RataRifatturata &rata : rateRifatturate(db, origine)) {
        coperto += rata.chiuso();
        if (rata.aperto() == 0)
            continue;
        saldoRifatturato(origine, rata, rata.aperto(), nuovo.DataDoc, Nota(nuovo)).registra(db);
        esito.saldato += rata.aperto();
    }
    // Recorded on what the new document owes, the first instalment first; an instalment that owes
    // nothing, or a credit, takes none of it.
    for (const RataRifatturata &rata : rateRifatturate(db, nuovo)) {
        if (coperto <= 0)
            break;
        if (rata.aperto() <= 0)
            continue;
        const std::int64_t quota = std::min(coperto, rata.aperto());
        saldoRifatturato(nuovo, rata, quota, nuovo.DataDoc, NotaPagato(origine)).registra(db);
        coperto -= quota;
        esito.pagato += quota;
    }
    return esito;
}

} // namespace vm::documents
