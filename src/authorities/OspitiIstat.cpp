/*
 * Decides which guest rows and companies the ISTAT prints read, and whether a nation counts as
 * Italy. The company chosen by azienda is passed on to condizione, whose text and values go
 * together into one query.
 */
#include "authorities/OspitiIstat.h"

#include "db/TextRules.h"

namespace vm::authorities {

std::optional<QString> OspitiIstat::azienda(bool multiAzienda, const QString &codice)
{
    if (!multiAzienda || codice.isEmpty())
        return std::nullopt;
    return codice;
}

QString OspitiIstat::condizione(const std::optional<QString> &azienda, vm::db::Params &params)
{
    QString sql = QStringLiteral("Indice > 0 AND Arrivato = 1");
    if (azienda) {
        sql += QStringLiteral(" AND CodiceAzienda = ?");
        // The value goes at the end of params, so a caller whose query has placeholders before
        // this condition must append their values first.
        params.emplace_back(*azienda);
    }
    return sql;
}

QStringList OspitiIstat::aziende(const vm::db::Database &archivio)
{
    QStringList codici;
    // The reserved row of the installation's own letterhead is no company.
    for (vm::db::Recordset rs = archivio.openRecordset(QStringLiteral("SELECT CodiceAzienda FROM ConfigurazioneMultiAzienda"
                                                                      " WHERE Attivo <> 0 AND CodiceAzienda <> ? ORDER BY CodiceAzienda"),
                                                       {QStringLiteral("Backup Configurazione")});
         !rs.eof(); rs.moveNext())
        codici << testo(rs.value(0));
    return codici;
}

bool OspitiIstat::italiano(const QString &nazione)
{
    // The whole text must match: "ITALIA" counts, "Italiana" does not.
    return vm::db::TextRules::compare(nazione, QStringLiteral("Italia")) == 0;
}

} // namespace vm::authorities
