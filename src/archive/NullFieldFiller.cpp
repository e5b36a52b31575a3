#include "archive/NullFieldFiller.h"

#include <functional>
#include <optional>
#include <utility>

namespace vm::archive {

using db::DbError;
using db::Recordset;
using db::Value;

namespace {

using Assignments = std::vector<std::pair<QString, Value>>;

struct Rule {
    QString name;
    QString selection;
    db::Params params;
    bool firstRowOnly = false;
    // The values for one selected row; nothing when the row must stay as it is.
    std::function<std::optional<Assignments>(const Recordset &)> values;
};

// 1 when the row's NroArrivo holds a number other than 0, otherwise 0.
Assignments arrivedFromArrivalNumber(const Recordset &row)
{
    const Value number = row.value(QStringLiteral("NroArrivo"));
    return {{QStringLiteral("Arrivato"), (!number.isNull() && number.toDouble() != 0) ? 1 : 0}};
}

const QString kStep = QStringLiteral("ValorizzaCampiNulli");

} // namespace

QStringList NullFieldFiller::ruleNames()
{
    return {QStringLiteral("Testate.TotalePagato"),
            QStringLiteral("TabellaAnagrafiche.ResidenzaIstat"),
            QStringLiteral("TabellaAnagraficheAssociatePrenotazioni.ResidenzaIstat"),
            QStringLiteral("Configurazioni.NascondiFirmeSchedaDiNotificaDichiarante"),
            QStringLiteral("Configurazioni.MessaggioModuloArrivo"),
            QStringLiteral("TabellaAnagraficheAssociatePrenotazioni.IndiceRiga"),
            QStringLiteral("TabellaListinoSale.Giorno"),
            QStringLiteral("TabellaPrenotazioni.Saldato"),
            QStringLiteral("TabellaAnagraficheAssociatePrenotazioni.Arrivato"),
            QStringLiteral("TabellaPrenotazioniRistorante.Arrivato"),
            QStringLiteral("TabellaAnagraficheAssociatePrenotazioni.CodiceTipoDiAlloggiato"),
            QStringLiteral("TabellaPrenotazioni.PrenotazioneChiusa"),
            QStringLiteral("TabellaMovimenti.PrenotazioneChiusa")};
}

std::vector<ArchiveBuildResult::Failure> NullFieldFiller::run() const
{
    const QStringList names = ruleNames();
    const auto residence = [this](const Recordset &row) -> std::optional<Assignments> {
        const QString value = residenzaIstat(row);
        if (value.isNull())
            return std::nullopt;
        return Assignments{{QStringLiteral("ResidenzaIstat"), value}};
    };
    const std::vector<Rule> rules = {
        // A document stored before the paid amounts existed counts as paid in full.
        {names[0], QStringLiteral("SELECT * FROM Testate WHERE TotalePagato IS NULL OR TotaleNonPagato IS NULL"), {}, false,
         [](const Recordset &row) {
             return Assignments{{QStringLiteral("TotalePagato"), row.value(QStringLiteral("totale"))},
                                {QStringLiteral("TotaleNonPagato"), 0}};
         }},
        {names[1], QStringLiteral("SELECT * FROM TabellaAnagrafiche WHERE ResidenzaIstat IS NULL"), {}, false, residence},
        {names[2], QStringLiteral("SELECT * FROM TabellaAnagraficheAssociatePrenotazioni WHERE ResidenzaIstat IS NULL"), {},
         false, residence},
        // The settings are the table's first row, as every reader takes it; the rows after it
        // are never read, so filling them would only move the rule on at each run.
        {names[3], QStringLiteral("SELECT * FROM Configurazioni"), {}, true,
         [](const Recordset &row) -> std::optional<Assignments> {
             if (!row.value(QStringLiteral("NascondiFirmeSchedaDiNotificaDichiarante")).isNull())
                 return std::nullopt;
             return Assignments{{QStringLiteral("NascondiFirmeSchedaDiNotificaDichiarante"), 0}};
         }},
        // The arrival card's message starts as the end-of-document message.
        {names[4], QStringLiteral("SELECT * FROM Configurazioni"), {}, true,
         [](const Recordset &row) -> std::optional<Assignments> {
             if (!row.value(QStringLiteral("MessaggioModuloArrivo")).isNull())
                 return std::nullopt;
             return Assignments{{QStringLiteral("MessaggioModuloArrivo"), row.value(QStringLiteral("MessaggioFineDoc"))},
                                {QStringLiteral("MostraMessaggioModuloArrivo"), row.value(QStringLiteral("MostraMessaggioFineDoc"))}};
         }},
        {names[5], QStringLiteral("SELECT * FROM TabellaAnagraficheAssociatePrenotazioni WHERE IndiceRiga IS NULL"), {}, false,
         [](const Recordset &) { return Assignments{{QStringLiteral("IndiceRiga"), 1}}; }},
        // A hall price without a weekday applies to every day.
        {names[6], QStringLiteral("SELECT * FROM TabellaListinoSale WHERE Giorno = ? OR Giorno IS NULL"), {QStringLiteral("")}, false,
         [](const Recordset &) { return Assignments{{QStringLiteral("Giorno"), QStringLiteral("<Tutti>")}}; }},
        // Older archives marked a settled booking by its status text, letter case included.
        {names[7], QStringLiteral("SELECT * FROM TabellaPrenotazioni WHERE Indice > 0 AND Saldato IS NULL"), {}, false,
         [](const Recordset &row) {
             const bool settled = row.value(QStringLiteral("Stato")).toString() == QStringLiteral("Saldato");
             return Assignments{{QStringLiteral("Saldato"), settled ? 1 : 0}};
         }},
        {names[8], QStringLiteral("SELECT * FROM TabellaAnagraficheAssociatePrenotazioni WHERE Arrivato IS NULL"), {}, false,
         arrivedFromArrivalNumber},
        {names[9], QStringLiteral("SELECT * FROM TabellaPrenotazioniRistorante WHERE Arrivato IS NULL"), {}, false,
         arrivedFromArrivalNumber},
        {names[10], QStringLiteral("SELECT * FROM TabellaAnagraficheAssociatePrenotazioni WHERE CodiceTipoDiAlloggiato IS NULL"),
         {}, false,
         [this](const Recordset &row) -> std::optional<Assignments> {
             const Value type = row.value(QStringLiteral("TipoDiAlloggiato"));
             if (type.isNull())
                 return std::nullopt; // nothing to look up: the next run tries again
             return Assignments{{QStringLiteral("CodiceTipoDiAlloggiato"), lodgingTypeCode(type.toString())}};
         }},
        {names[11], QStringLiteral("SELECT * FROM TabellaPrenotazioni WHERE Indice > 0 AND PrenotazioneChiusa IS NULL"), {},
         false, [](const Recordset &) { return Assignments{{QStringLiteral("PrenotazioneChiusa"), 0}}; }},
        {names[12],
         QStringLiteral("SELECT * FROM TabellaMovimenti WHERE Indice > 0 AND PrenotazioneChiusa IS NULL AND Tipo = ?"),
         {QStringLiteral("PrenotazioneCamera")}, false,
         [](const Recordset &) { return Assignments{{QStringLiteral("PrenotazioneChiusa"), 0}}; }},
    };

    std::vector<ArchiveBuildResult::Failure> failures;
    for (const Rule &rule : rules) {
        try {
            m_retry([&] {
                db::Transaction transaction(m_db);
                Recordset rows = m_db.openRecordset(rule.selection, rule.params);
                for (; !rows.eof(); rows.moveNext()) {
                    if (const std::optional<Assignments> values = rule.values(rows)) {
                        rows.edit();
                        for (const auto &[field, value] : *values)
                            rows.setValue(field, value);
                        rows.update();
                    }
                    if (rule.firstRowOnly)
                        break;
                }
                transaction.commit();
            });
        } catch (const DbError &e) {
            failures.push_back({kStep, rule.name, e.number(), e.description()});
        }
    }
    return failures;
}

// The ISTAT residence of a guest row: the province's name for an Italian resident, else the
// ISTAT country entry. A null result leaves the row as it is (the field to look up is empty).
QString NullFieldFiller::residenzaIstat(const Recordset &row) const
{
    const bool italian = row.value(QStringLiteral("ResidenzaItaliana")).toBool();
    const Value key = row.value(italian ? QStringLiteral("Provincia") : QStringLiteral("Nazione"));
    if (key.isNull())
        return QString();
    const auto &lookup = italian ? m_services.provinceName : m_services.istatCountry;
    if (!lookup)
        throw DbError(db::err::Generic, QStringLiteral("Elenco delle residenze ISTAT non disponibile."));
    const QString found = lookup(key.toString());
    return found.isNull() ? QStringLiteral("") : found; // "" is stored, so the row is not selected again
}

// The police code of a lodging type (TrovaCodice with "Tipo Alloggiato"); "" when unknown.
QString NullFieldFiller::lodgingTypeCode(const QString &type) const
{
    const Value code = m_db.scalar(QStringLiteral("SELECT Codice FROM TabellaCodiciTipoAlloggiato WHERE TipoAlloggiato = ?"), {type});
    return code.isNull() ? QStringLiteral("") : code.toString();
}

} // namespace vm::archive
