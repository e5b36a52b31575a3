/*
 * Loads police codes for a batch of names and answers lookups from memory. leggi must run for a
 * kind and its names before TrovaCodice can find them; a name not read gives the same empty answer
 * as one without a code. Both reach the kind's table through tabella and reduce names with
 * TextRules::key, so the spelling read and the spelling looked up meet on one key.
 */
#include "authorities/CodiciPolizia.h"

#include "db/TextRules.h"

#include <QSet>

namespace vm::authorities {

namespace {

// Pairs a kind with its query; %1 takes the placeholders. leggi reads columns by position: 0 the
// code, 1 the description, 2 the province, which only the towns' query selects.
struct TabellaCodici {
    const char *tipo;
    const char *query; // Codice, then the province (towns) or nothing; the description compared last
};

// Names go to the archive in groups, each a bound list, so that no statement outgrows the engine.
constexpr int kNomiPerLettura = 400;

const TabellaCodici kTabelle[] = {
    {CodiciPolizia::Comune, "SELECT Codice, Comune, Provincia FROM TabellaCodiciComuni WHERE Comune IN (%1) ORDER BY Indice"},
    {CodiciPolizia::Stato, "SELECT Codice, Stato FROM TabellaCodiciStati WHERE Stato IN (%1) ORDER BY Indice"},
    {CodiciPolizia::Documento, "SELECT Codice, Documento FROM TabellaCodiciDocumenti WHERE Documento IN (%1) ORDER BY Indice"},
    {CodiciPolizia::TipoAlloggiato,
     "SELECT Codice, TipoAlloggiato FROM TabellaCodiciTipoAlloggiato WHERE TipoAlloggiato IN (%1) ORDER BY Indice"},
};

} // namespace

QHash<QString, QList<CodiciPolizia::Riga>> *CodiciPolizia::tabella(const QString &tipo)
{
    // The cast removes only the const that this call added, since the object is not const here.
    return const_cast<QHash<QString, QList<Riga>> *>(std::as_const(*this).tabella(tipo));
}

const QHash<QString, QList<CodiciPolizia::Riga>> *CodiciPolizia::tabella(const QString &tipo) const
{
    if (tipo == QLatin1String(Comune))
        return &m_comuni;
    if (tipo == QLatin1String(Stato))
        return &m_stati;
    if (tipo == QLatin1String(Documento))
        return &m_documenti;
    if (tipo == QLatin1String(TipoAlloggiato))
        return &m_tipi;
    return nullptr;
}

void CodiciPolizia::leggi(const vm::db::Database &db, const QString &tipo, const QStringList &nomi)
{
    QHash<QString, QList<Riga>> *righe = tabella(tipo);
    // Past this check the kind is one of the four in kTabelle, so the search below does find a
    // query.
    if (!righe)
        return;
    const TabellaCodici *t = nullptr;
    for (const TabellaCodici &c : kTabelle) {
        if (tipo == QLatin1String(c.tipo))
            t = &c;
    }
    // Each name once: names already read, and names that compare equal, are asked no more.
    QStringList daLeggere;
    // Needed besides the table itself, which is filled only after the names have been collected.
    // It also keeps equal names out of different groups, where their rows could be added twice.
    QSet<QString> visti;
    for (const QString &nome : nomi) {
        const QString chiave = vm::db::TextRules::key(nome);
        if (righe->contains(chiave) || visti.contains(chiave))
            continue;
        visti.insert(chiave);
        daLeggere << nome;
    }
    // 900 names make three reads, of 400, 400 and 100; mid() stops at the end of the list.
    for (qsizetype da = 0; da < daLeggere.size(); da += kNomiPerLettura) {
        const QStringList gruppo = daLeggere.mid(da, kNomiPerLettura);
        vm::db::Params params;
        QStringList segnaposto;
        for (const QString &nome : gruppo) {
            params.push_back(nome);
            segnaposto << QStringLiteral("?");
        }
        const bool conProvincia = tipo == QLatin1String(Comune);
        for (vm::db::Recordset rs = db.openRecordset(QString::fromLatin1(t->query).arg(segnaposto.join(u", ")), params); !rs.eof();
             rs.moveNext()) {
            // Rows are appended as the query returns them, so the first in each list has the
            // lowest Indice.
            Riga riga{rs.value(0).toString(), conProvincia ? vm::db::TextRules::key(rs.value(2).toString()) : QString()};
            (*righe)[vm::db::TextRules::key(rs.value(1).toString())].push_back(std::move(riga));
        }
        // A name without rows is known too: it has no code.
        for (const QString &nome : gruppo) {
            const QString chiave = vm::db::TextRules::key(nome);
            // An insert without this check would replace the rows just read with an empty list.
            if (!righe->contains(chiave))
                righe->insert(chiave, {});
        }
    }
}

QString CodiciPolizia::TrovaCodice(const QString &nome, const QString &tipo, const QString &provincia) const
{
    const QHash<QString, QList<Riga>> *righe = tabella(tipo);
    if (!righe)
        return QString();
    const auto it = righe->constFind(vm::db::TextRules::key(nome));
    if (it == righe->constEnd() || it->isEmpty())
        return QString();
    if (!provincia.isEmpty()) {
        const QString chiave = vm::db::TextRules::key(provincia);
        // With rows X1 in AA and X2 in BB, province BB gives X2, while CC or no province gives X1,
        // the first row. A matching row with an empty code also falls back to the first.
        for (const Riga &r : *it) {
            if (r.provincia == chiave) {
                if (!r.codice.isEmpty())
                    return r.codice;
                break;
            }
        }
    }
    return it->first().codice;
}

} // namespace vm::authorities
