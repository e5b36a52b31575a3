#include "documents/RicercaDocumenti.h"

#include "core/ItalianFormat.h"
#include "db/Database.h"

#include <QDate>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vm::documents {

namespace {

// "dd/mm/yyyy" in one allocation: a grid of thousands of rows writes one per row.
QString testoData(const vm::DateTime &giorno)
{
    const QDate d = giorno.toQDate();
    const int anno = d.year();
    const char testo[] = {char('0' + d.day() / 10),   char('0' + d.day() % 10),  '/',
                          char('0' + d.month() / 10), char('0' + d.month() % 10), '/',
                          char('0' + anno / 1000 % 10), char('0' + anno / 100 % 10), char('0' + anno / 10 % 10),
                          char('0' + anno % 10)};
    return QString::fromLatin1(testo, qsizetype(sizeof testo));
}

} // namespace

RicercaDocumenti::Query RicercaDocumenti::query(const Filtro &filtro)
{
    Query q;
    q.sql = QStringLiteral("SELECT TipoDoc, DataDoc, NroDoc, RagSociale, Indirizzo, Citta, Provincia, Imponibile, Totale "
                           "FROM Testate WHERE ");
    if (filtro.TipoDoc.isEmpty()) {
        q.sql += QStringLiteral("TipoDoc IS NOT NULL");
    } else {
        q.sql += QStringLiteral("TipoDoc = ?");
        q.parametri.push_back(filtro.TipoDoc);
    }
    if (!filtro.RagSociale.isEmpty()) {
        if (!filtro.RicAvanzata) {
            // The names that begin with the text lie between it and the text followed by the
            // last character there is, in the archive's order: the names' index finds them.
            q.sql += QStringLiteral(" AND RagSociale >= ? AND RagSociale < ?");
            q.parametri.push_back(filtro.RagSociale);
            q.parametri.push_back(filtro.RagSociale + QString::fromUcs4(U"\U0010FFFF"));
        }
        q.sql += QStringLiteral(" AND RagSociale LIKE ? ESCAPE '\\'");
        q.parametri.push_back(filtro.RicAvanzata ? vm::db::likeContains(filtro.RagSociale)
                                                 : vm::db::likeStartsWith(filtro.RagSociale));
    }
    // Days compared whole: a stored time of day never drops a document from its last day.
    if (filtro.daData) {
        q.sql += QStringLiteral(" AND DataDoc >= ?");
        q.parametri.push_back(filtro.daData->dateOnly());
    }
    if (filtro.aData) {
        q.sql += QStringLiteral(" AND DataDoc < ?");
        q.parametri.push_back(filtro.aData->dateOnly().addDays(1));
    }
    q.sql += QStringLiteral(" ORDER BY DataDoc DESC, NroDoc DESC");
    return q;
}

std::vector<RicercaDocumenti::Riga> RicercaDocumenti::cerca(const vm::db::Database &db, const Filtro &filtro)
{
    const Query q = query(filtro);
    std::vector<Riga> righe;
    // The rows come by date: one text serves every row of a day.
    std::int64_t giorno = std::numeric_limits<std::int64_t>::min();
    QString testoGiorno;
    vm::db::Recordset rs = db.openRecordset(q.sql, q.parametri);
    righe.reserve(std::size_t(std::max(rs.recordCount(), 0)));
    for (; !rs.eof(); rs.moveNext()) {
        Riga &r = righe.emplace_back();
        r[0] = rs.value(0).toString();
        if (const vm::db::Value &data = rs.value(1); !data.isNull()) {
            const vm::DateTime d = data.toDate();
            if (d.dayNumber() != giorno) {
                giorno = d.dayNumber();
                testoGiorno = testoData(d);
            }
            r[1] = testoGiorno;
        }
        for (int c = 2; c < 7; ++c)
            r[std::size_t(c)] = rs.value(c).toString();
        r[7] = Importo(rs.value(7));
        r[8] = Importo(rs.value(8));
    }
    return righe;
}

QStringList RicercaDocumenti::Suggerimenti(const vm::db::Database &db, const QString &testo)
{
    return db.distinctTexts(
        {.table = QStringLiteral("Testate"), .field = QStringLiteral("RagSociale"), .from = testo, .limit = MassimoSuggerimenti});
}

QStringList RicercaDocumenti::TipiInUso(const vm::db::Database &db)
{
    QStringList tipi = db.distinctTexts({.table = QStringLiteral("Testate"), .field = QStringLiteral("TipoDoc")});
    // The empty type, trailing blanks aside (as the archive compares texts), is no type.
    tipi.removeIf([](const QString &t) { return t.count(u' ') == t.size(); });
    return tipi;
}

QString RicercaDocumenti::Importo(const vm::db::Value &valore)
{
    return valore.isNull() ? QString() : vm::core::ItalianFormat::formatMoney(valore.toDouble());
}

} // namespace vm::documents
