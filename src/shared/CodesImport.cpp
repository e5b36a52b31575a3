/*
 * Fills code tables of the main archive from a separate codes archive. Each public import names a
 * table and its fields, importTable checks that the file exists and the mode is known, and copy
 * does the reading and writing. Errors of the database layer travel up from copy as exceptions,
 * and importTable turns them into a retry or a failed result. The methods are const, so one run
 * leaves nothing behind in the object for the next.
 */
#include "shared/CodesImport.h"

#include "core/Paths.h"
#include "db/Database.h"

#include <QFileInfo>

namespace vm::shared {

using vm::db::Database;
using vm::db::DbError;

// `Indice` is never copied: the main archive numbers the new rows.

CodesImport::CodesImport(QString programFolder, QString archivePath, ErrorHandler onError)
    : m_programFolder(std::move(programFolder)), m_archivePath(std::move(archivePath)), m_onError(std::move(onError))
{
}

QString CodesImport::codesArchivePath() const
{
    return vm::core::Paths::join(m_programFolder, QString::fromLatin1(FileName));
}

CodesImport::Result CodesImport::ImportaCodiciComuni(const QString &modo) const
{
    // The field list serves twice, as SQL text and as names split at ", ", so comma and single
    // space must stay exactly so.
    return importTable("TabellaCodiciComuni", "Codice, Comune, Provincia, Cap, PrefissoTelefonico", modo);
}

CodesImport::Result CodesImport::ImportaCodiciStati(const QString &modo) const
{
    return importTable("TabellaCodiciStati", "Codice, Stato, Provincia", modo);
}

CodesImport::Result CodesImport::ImportaCodiciDocumenti(const QString &modo) const
{
    return importTable("TabellaCodiciDocumenti", "Codice, Documento", modo);
}

CodesImport::Result CodesImport::ImportaCodiciTipoAlloggiato(const QString &modo) const
{
    return importTable("TabellaCodiciTipoAlloggiato", "Codice, TipoAlloggiato", modo);
}

QList<CodesImport::Result> CodesImport::ImportaTabelleCodici() const
{
    const QString modo = QString::fromLatin1(Importa);
    // A braced list is evaluated from left to right, so the tables run in this order; a failed one
    // only yields its own result and the next still runs.
    return {ImportaCodiciComuni(modo), ImportaCodiciStati(modo), ImportaCodiciTipoAlloggiato(modo), ImportaCodiciDocumenti(modo)};
}

CodesImport::Result CodesImport::importTable(const char *table, const char *fields, const QString &modo) const
{
    Result result;
    result.table = QString::fromLatin1(table);
    if (!QFileInfo::exists(codesArchivePath())) {
        result.outcome = Outcome::NoCodesArchive;
        return result;
    }
    const bool reset = modo == QLatin1String(Resetta);
    if (!reset && modo != QLatin1String(Importa)) {
        result.outcome = Outcome::UnknownMode;
        return result;
    }
    // Ends only by a return or by an exception other than DbError. Without a handler the first
    // failure is final.
    for (;;) {
        try {
            return copy(table, fields, reset);
        } catch (const DbError &e) {
            // The transaction has rolled back: trying again starts from the table as it was.
            if (m_onError && m_onError(e))
                continue;
            result.outcome = Outcome::Failed;
            result.errorNumber = e.number();
            result.errorDescription = e.description();
            return result;
        }
    }
}

CodesImport::Result CodesImport::copy(const char *table, const char *fields, bool reset) const
{
    const QString name = QString::fromLatin1(table);
    const QStringList fieldList = QString::fromLatin1(fields).split(QStringLiteral(", "));
    const QString select = QStringLiteral("SELECT %1 FROM %2 WHERE Indice > 0").arg(QLatin1String(fields), name);
    Result result;
    result.table = name;

    // The source rows are read whole before the main archive is touched.
    vm::db::Recordset source;
    {
        // The codes archive goes out of scope before the main one is opened; only the rows in
        // source live on.
        const Database codes = Database::open(codesArchivePath());
        source = codes.openRecordset(select + QStringLiteral(" ORDER BY Indice"));
    }
    // A reset replaces the operator's rows with the copy: from no rows at all it would only
    // delete them.
    if (reset && source.eof()) {
        // Only a reset stops here. "Importa" from an empty source into an empty table goes on and
        // ends as Copied with 0 rows.
        result.outcome = Outcome::EmptySource;
        return result;
    }

    const Database archive = Database::open(m_archivePath);
    vm::db::Transaction tx(archive);
    // Tested inside the write transaction, so that two workstations cannot both find it empty.
    const bool filled = archive.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Indice > 0").arg(name)).toLong() > 0;
    if (filled && !reset) {
        // Leaving here without a commit is harmless, as nothing has been written yet.
        result.outcome = Outcome::LeftAlone;
        return result;
    }
    if (filled)
        archive.execute(QStringLiteral("DELETE FROM %1 WHERE Indice > 0").arg(name));
    vm::db::Recordset target = archive.openRecordset(select);
    for (; !source.eof(); source.moveNext()) {
        target.addNew();
        for (const QString &field : fieldList)
            target.setValue(field, source.value(field));
        target.update();
        ++result.rows;
    }
    // The commit comes after the last row, so an exception at any earlier row, say the third of
    // five, leaves none of them in the table.
    tx.commit();
    result.outcome = Outcome::Copied;
    return result;
}

} // namespace vm::shared
