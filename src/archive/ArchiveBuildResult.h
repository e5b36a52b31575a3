#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace vm::archive {

// What a creation and upgrade run did, so that its caller tells the operator the truth.
struct ArchiveBuildResult {
    // A step that failed, or a field or index that could not be added to its table.
    struct Failure {
        QString step;        // "CreaDatabase", a table's name, "ValorizzaCampiNulli", ...
        QString item;        // what within the step: "indice SecondaryKey", "campo Linea", a rule
        int error = 0;       // the engine's number
        QString description; // the engine's message
    };

    // Set when the run stopped early: 3044 when the main archive's folder does not exist (then
    // nothing was created: offer defaultArchivePath), 3260 when a lock outlasted the retries,
    // or the number that kept the archive from opening.
    int stopError = 0;
    QString archivePath;
    QString payTvArchivePath;
    QString defaultArchivePath;      // Documenti/Archivi Velmora/Archivio.mdb
    QString defaultPayTvArchivePath; // offered when the pay-TV archive's folder is missing
    bool archiveCreated = false;
    bool payTvArchiveCreated = false;
    QStringList log;                 // the creation log's lines, in order
    std::vector<Failure> failures;

    // Only a run that stopped for nothing and missed nothing may be reported as a success.
    bool succeeded() const { return stopError == 0 && failures.empty(); }
    // The run could not work on the main archive (open it, create it, outlast a lock, write it):
    // what it missed is unknown. A run that did not stop has done everything but the failures.
    bool stopped() const { return stopError != 0; }
    bool failed(const QString &step, const QString &item = {}) const;
};

} // namespace vm::archive
