/*
 * Feeds the police-coded boxes from three code tables and finds the province of a town. Voci reads
 * the names from the typed text on, then adds the province to the towns that share a name, and
 * last pads a short list. An archive that does not open gives an empty list or no province.
 */
#include "guests/ElencoCodici.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/TextRules.h"

namespace vm::guests {

ElencoCodici::ElencoCodici(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

QList<ElencoCodici::Voce> ElencoCodici::Voci(Tabella tabella, const QString &testo, bool riempi) const
{
    // Indexed by the number of Tabella, so the order must stay that of the enum. The empty second
    // column lets one loop read all three results.
    static const QString query[] = {
        QStringLiteral("SELECT Stato, '' FROM TabellaCodiciStati WHERE Stato >= ? ORDER BY Stato"),
        QStringLiteral("SELECT Comune, Provincia FROM TabellaCodiciComuni WHERE Comune >= ? ORDER BY Comune, Provincia"),
        QStringLiteral("SELECT Documento, '' FROM TabellaCodiciDocumenti WHERE Documento >= ? ORDER BY Documento"),
    };
    QList<Voce> voci;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return voci;
    // The identity documents are a short table, listed whole; states and towns only from the
    // typed text on, a hundred at most.
    const bool tutte = tabella == Tabella::Documenti;
    m_errori.step([&] {
        voci.clear();
        vm::db::Recordset rs =
            db->openRecordset(query[int(tabella)] + (tutte ? QString() : vm::db::firstRowsClause(RigheLette)), {testo});
        for (; !rs.eof() && (tutte || voci.size() < VociMassime); rs.moveNext())
            voci.append(Voce{rs.value(0).toString(), rs.value(1).toString(), rs.value(0).toString()});
    });
    if (tabella == Tabella::Comuni) {
        // The query sorts by name, so towns of the same name stand side by side and looking at
        // both neighbours is enough. Only `testo` changes: `nome` stays bare for the box and for
        // the next comparison.
        for (qsizetype i = 0; i < voci.size(); ++i) {
            const bool omonimo =
                (i > 0 && vm::db::TextRules::compare(voci[i - 1].nome, voci[i].nome) == 0) ||
                (i + 1 < voci.size() && vm::db::TextRules::compare(voci[i + 1].nome, voci[i].nome) == 0);
            if (omonimo)
                voci[i].testo = voci[i].nome + QStringLiteral(" (") + voci[i].provincia + u')';
        }
    }
    // Three names get five empty entries; a list without names stays empty, so that the caller can
    // tell that nothing was found.
    if (riempi && !voci.isEmpty())
        while (voci.size() < VociMinime)
            voci.append(Voce{});
    return voci;
}

std::optional<QString> ElencoCodici::ProvinciaDelComune(const QString &comune) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return std::nullopt;
    std::optional<QString> provincia;
    m_errori.step([&] {
        // The lowest Indice wins among towns of the same name, which keeps the answer the same
        // from call to call.
        const vm::db::Recordset rs =
            db->openRecordset(QStringLiteral("SELECT Provincia FROM TabellaCodiciComuni WHERE Comune = ? ORDER BY Indice"), {comune});
        if (!rs.eof())
            provincia = rs.value(0).toString();
    });
    return provincia;
}

} // namespace vm::guests
