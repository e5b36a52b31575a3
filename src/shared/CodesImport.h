#pragma once

#include "db/DbError.h"

#include <QList>
#include <QString>

#include <functional>

namespace vm::shared {

// Copies the four police code tables (towns, states, documents, lodging types) from the codes
// archive ArchivioCodici.mdb of the program folder into the tables of the same names of the main
// archive. Each table is copied in one transaction: a failure leaves it as it was. Without the
// codes archive nothing happens and nothing is reported. Shows nothing: callers give their own
// notices.
class CodesImport
{
public:
    static constexpr const char *FileName = "ArchivioCodici.mdb";
    // The modes, compared exactly, letter case included; any other mode changes nothing.
    static constexpr const char *Importa = "Importa"; // copy only into a table that is still empty
    static constexpr const char *Resetta = "Resetta"; // replace the table's rows with the copy

    enum class Outcome {
        Copied,         // the table now holds the copy of the source rows
        LeftAlone,      // "Importa" on a table that already has rows
        NoCodesArchive, // no ArchivioCodici.mdb in the program folder
        UnknownMode,
        EmptySource,    // "Resetta" from a codes archive table without rows: the table is as it was
        Failed,         // the table is as it was; see the error
    };
    struct Result {
        QString table;
        Outcome outcome = Outcome::Failed;
        int rows = 0; // rows copied
        int errorNumber = 0;
        QString errorDescription;
    };

    // Asked for each failure of a table's copy (the shared error routine): true tries the table
    // again from the start, false leaves it as it was.
    using ErrorHandler = std::function<bool(const vm::db::DbError &)>;

    CodesImport(QString programFolder, QString archivePath, ErrorHandler onError = {});

    QString codesArchivePath() const;

    Result ImportaCodiciComuni(const QString &modo) const;
    Result ImportaCodiciStati(const QString &modo) const;
    Result ImportaCodiciDocumenti(const QString &modo) const;
    Result ImportaCodiciTipoAlloggiato(const QString &modo) const;

    // The archive creation run: the four tables in the mode "Importa", towns, states, lodging
    // types and documents in this order, each on its own.
    QList<Result> ImportaTabelleCodici() const;

private:
    // A table and the fields that its copy carries, in order ("Codice, Documento").
    Result importTable(const char *table, const char *fields, const QString &modo) const;
    Result copy(const char *table, const char *fields, bool reset) const;

    QString m_programFolder;
    QString m_archivePath;
    ErrorHandler m_onError;
};

} // namespace vm::shared
