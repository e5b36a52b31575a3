/*
 * Builds the codes archive from CSV lists. The lists are all parsed and checked first, then
 * written in one transaction to a temporary file beside the target, which takes the target's name
 * only after the commit. The towns list is used twice more, to derive the town lists and the
 * region of each province. Faults are raised as exceptions, so a bad row or an inconsistent
 * province ends the whole build.
 */
#include "authorities/CodesArchive.h"

#include "authorities/CodeTableLayout.h"
#include "authorities/ElencoRegioni.h"
#include "core/Paths.h"
#include "db/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <stdexcept>

namespace vm::authorities {

using vm::core::Paths;
using vm::db::Database;

namespace {

[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

// Each row must hold at least as many values as there are fields, since they are paired by
// position; readList ensures this for the source lists. Indice is not among the fields, so the
// database numbers the rows in the order they are added.
void append(const Database &db, const QString &table, const QStringList &fields, const QList<QStringList> &rows)
{
    vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE Indice > 0").arg(fields.join(u", "), table));
    for (const QStringList &row : rows) {
        rs.addNew();
        for (qsizetype i = 0; i < fields.size(); ++i)
            rs.setValue(fields[i], row[i]);
        rs.update();
    }
}

// The town lists of the maintenance commands, from the towns as the build wrote them.
void appendTownLists(const Database &db, const CodesArchive::List &towns)
{
    // Gives -1 for a field that the heading leaves out, which readList accepts as long as the
    // fields present are known and not repeated.
    const auto col = [&](const char *name) { return towns.fields.indexOf(QString::fromLatin1(name)); };
    const qsizetype code = col("Codice"), name = col("Comune"), province = col("Provincia"), cap = col("Cap"),
                    prefix = col("PrefissoTelefonico");
    // A column missing from the source becomes a null string in the derived rows instead of an
    // index out of range.
    const auto at = [](const QStringList &row, qsizetype i) { return i >= 0 ? row[i] : QString(); };
    QList<QStringList> comuniNew, listaComuni, comuni;
    for (const QStringList &row : towns.rows) {
        // The third value is DATAFINEVAL, for which the towns list has no source.
        comuniNew.append({at(row, code), at(row, name), QString(), at(row, province)});
        listaComuni.append({at(row, name), at(row, cap), at(row, prefix)});
        comuni.append({at(row, name), at(row, province), at(row, cap)});
    }
    // Same order as townLists(), because the loop below pairs rows and layouts by index.
    const QList<QList<QStringList>> rowsOf{comuniNew, listaComuni, comuni};
    for (qsizetype t = 0; t < CodeTableLayout::townLists().size(); ++t) {
        const CodeTableLayout &layout = CodeTableLayout::townLists()[t];
        layout.createIn(db);
        append(db, layout.name, layout.fieldNames(), rowsOf[t]);
    }
}

// One row per province of the towns: its region, from the region code in the towns' police codes.
void appendRegions(const Database &db, const CodesArchive::List &towns)
{
    const qsizetype code = towns.fields.indexOf(QStringLiteral("Codice"));
    const qsizetype province = towns.fields.indexOf(QStringLiteral("Provincia"));
    // The map keeps one entry per province however many towns it has, and sorts them, so the rows
    // of Regioni come out in order of province.
    QMap<QString, QString> regionOf; // province -> region, by the provinces' codes
    if (code >= 0 && province >= 0)
        for (const QStringList &row : towns.rows) {
            const QString sigla = row[province].trimmed();
            // A town without a province is passed over before its code is looked at, so that code
            // cannot stop the build here.
            if (sigla.isEmpty())
                continue;
            const QString region = ElencoRegioni::regioneDelComune(row[code].trimmed());
            if (region.isEmpty())
                fail(QStringLiteral("TabellaCodiciComuni: il codice '%1' non indica una regione").arg(row[code]));
            const auto it = regionOf.constFind(sigla);
            // A province already met must give the same region again; otherwise the statistics
            // would depend on which town came last.
            if (it != regionOf.constEnd() && *it != region)
                fail(QStringLiteral("TabellaCodiciComuni: la provincia %1 ha comuni in due regioni").arg(sigla));
            regionOf.insert(sigla, region);
        }
    QList<QStringList> rows;
    for (auto it = regionOf.cbegin(); it != regionOf.cend(); ++it)
        rows.append({it.value(), it.key()});
    // Created even when no province was found, so the table exists with no rows.
    const CodeTableLayout &layout = CodeTableLayout::regioni();
    layout.createIn(db);
    append(db, layout.name, layout.fieldNames(), rows);
}

} // namespace

CodesArchive::List CodesArchive::readList(const QString &sourceDir, const QString &table)
{
    const QString path = Paths::join(sourceDir, table + QStringLiteral(".csv"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("%1: impossibile leggere il file (%2)").arg(path, file.errorString()));
    const QString text = QString::fromUtf8(file.readAll());
    QStringList lines = text.split(u'\n');
    // A final line break leaves one empty piece: "a\nb\n" splits into three. Only that one is
    // dropped; an empty file is left with no lines and fails next.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        fail(QStringLiteral("%1: manca la riga di intestazione").arg(path));

    // Stays empty for a table that is not one of the code tables, so its heading is refused at the
    // first field.
    QStringList known;
    for (const CodeTableLayout &layout : CodeTableLayout::codeTables())
        if (layout.name == table)
            known = layout.fieldNames();
    List list;
    list.fields = lines.first().trimmed().split(u';');
    for (const QString &f : std::as_const(list.fields))
        if (!known.contains(f) || list.fields.count(f) > 1)
            fail(QStringLiteral("%1: il campo '%2' non appartiene alla tabella %3 o è ripetuto").arg(path, f, table));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QString line = lines[i];
        // Only the carriage return of a Windows line ending goes; blanks inside the values are
        // kept as written.
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Empty values count: "a;;b" gives three values, the middle one empty.
        const QStringList values = line.split(u';');
        if (values.size() != list.fields.size())
            fail(QStringLiteral("%1, riga %2: %3 valori invece di %4").arg(path).arg(i + 1).arg(values.size()).arg(list.fields.size()));
        list.rows.append(values);
    }
    return list;
}

void CodesArchive::build(const QString &sourceDir, const QString &targetPath)
{
    // Read every list before the archive is touched, so that a bad list leaves no file behind.
    QList<List> lists;
    for (const CodeTableLayout &layout : CodeTableLayout::codeTables())
        lists.append(readList(sourceDir, layout.name));

    const QString partial = targetPath + QStringLiteral(".partial");
    QFile::remove(partial);
    try {
        // Declared inside the try block, so the transaction and then the database are destroyed
        // before the file is removed on failure or renamed on success.
        const Database db = Database::create(partial);
        vm::db::Transaction tx(db);
        for (qsizetype t = 0; t < lists.size(); ++t) {
            const CodeTableLayout &layout = CodeTableLayout::codeTables()[t];
            layout.createIn(db);
            append(db, layout.name, lists[t].fields, lists[t].rows);
        }
        appendTownLists(db, lists.first()); // the towns are the first code table
        appendRegions(db, lists.first());
        tx.commit();
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    // QFile::rename does not overwrite an existing file, so the older archive has to go first.
    if (QFileInfo::exists(targetPath) && !QFile::remove(targetPath))
        fail(QStringLiteral("%1: impossibile sostituire il file").arg(targetPath));
    if (!QFile::rename(partial, targetPath))
        fail(QStringLiteral("%1: impossibile scrivere il file").arg(targetPath));
}

} // namespace vm::authorities
