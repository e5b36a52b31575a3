#include "documents/RateRifatturate.h"

#include "documents/Arrotondamenti.h"
#include "documents/GeneratoreRate.h"

#include "db/Database.h"

#include <optional>
#include <vector>

namespace vm::documents {

namespace {

using R = RighePagamenti;

constexpr int LunghezzaDescrizione = 50; // DescrizionePagamento

// One open instalment: its due date (none for the rows without one) and what its rows in
// "Credito" are due and settled, with the counterpart of its first row.
struct RataAperta {
    std::optional<vm::DateTime> scadenza;
    double dovuto = 0;
    double saldato = 0;
    vm::db::Value codCliente;
    vm::db::Value desCliente;
    vm::db::Value tipoCliFor;
};

std::vector<RataAperta> rateAperte(const vm::db::Database &db, const ChiaveDocumento &chiave)
{
    const vm::db::RowBlock righe = db.readRows(
        QStringLiteral("SELECT DataScadenzaRata, ImportoFattura, ImportoSaldo, CodCliente, DesCliente, TipoCliFor FROM Pagamenti "
                       "WHERE Saldato = ? AND ")
            + ChiaveDocumento::condizione() + QStringLiteral(" ORDER BY Indice"),
        ChiaveDocumento::unisci({R::Credito()}, chiave.parametri()));
    std::vector<RataAperta> rate;
    for (std::size_t r = 0; r < righe.rows(); ++r) {
        const std::span<const vm::db::Value> riga = righe.row(r);
        std::optional<vm::DateTime> scadenza;
        if (!riga[0].isNull())
            scadenza = riga[0].toDate().dateOnly();
        // A due date is a day, as the receivables group it.
        RataAperta *rata = nullptr;
        for (RataAperta &a : rate)
            if (a.scadenza.has_value() == scadenza.has_value() && (!scadenza || a.scadenza->dayNumber() == scadenza->dayNumber()))
                rata = &a;
        if (!rata) {
            rate.push_back(RataAperta{scadenza, 0, 0, riga[3], riga[4], riga[5]});
            rata = &rate.back();
        }
        rata->dovuto += riga[1].toDouble();
        rata->saldato += riga[2].toDouble();
    }
    return rate;
}

} // namespace

QString RateRifatturate::Nota(const ChiaveDocumento &nuovo)
{
    const QString documento = nuovo.TipoDoc + QStringLiteral(" n.ro ") + QString::number(nuovo.NroDoc) + QStringLiteral(" del ")
                              + nuovo.DataDoc.toDateText();
    const QString nota = QStringLiteral("Trasformata in ") + documento;
    return nota.size() <= LunghezzaDescrizione ? nota : documento.left(LunghezzaDescrizione);
}

int RateRifatturate::SaldaRateAperte(const vm::db::Database &db, const ChiaveDocumento &origine, const ChiaveDocumento &nuovo)
{
    static const QStringList campi = {QStringLiteral("TipoDiPagamento"), QStringLiteral("TipoDoc"),      QStringLiteral("DataDoc"),
                                      QStringLiteral("NroDoc"),          QStringLiteral("CodCliente"),   QStringLiteral("DesCliente"),
                                      QStringLiteral("ImportoFattura"),  QStringLiteral("ImportoSaldo"), QStringLiteral("DataSaldo"),
                                      QStringLiteral("Saldato"),         QStringLiteral("DescrizionePagamento"),
                                      QStringLiteral("DataScadenzaRata"), QStringLiteral("TipoCliFor")};
    int saldate = 0;
    for (const RataAperta &rata : rateAperte(db, origine)) {
        // Compared in cents, as the receivables measure a residual.
        const std::int64_t aperto = InCentesimi(rata.dovuto) - InCentesimi(rata.saldato);
        if (aperto == 0)
            continue;
        std::vector<vm::db::Value> valori = {R::Scadenze(),
                                             origine.TipoDoc,
                                             origine.DataDoc.dateOnly(),
                                             origine.NroDoc,
                                             rata.codCliente,
                                             rata.desCliente,
                                             0.0,
                                             double(aperto) / 100,
                                             nuovo.DataDoc.dateOnly(),
                                             R::Saldato(),
                                             Nota(nuovo),
                                             rata.scadenza ? vm::db::Value(*rata.scadenza) : vm::db::Value(),
                                             rata.tipoCliFor};
        db.insertRow(QStringLiteral("Pagamenti"), campi, valori);
        if (rata.scadenza)
            GeneratoreRate::AggiornaStatoRata(db, origine.TipoDoc, origine.DataDoc, origine.NroDoc, *rata.scadenza, R::Saldato());
        else
            db.execute(QStringLiteral("UPDATE Pagamenti SET Saldato = ? WHERE DataScadenzaRata IS NULL AND ") + ChiaveDocumento::condizione(),
                       ChiaveDocumento::unisci({R::Saldato()}, origine.parametri()));
        ++saldate;
    }
    return saldate;
}

} // namespace vm::documents
