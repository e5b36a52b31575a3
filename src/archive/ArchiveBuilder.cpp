/*
 * Runs the creation and upgrade as one fixed sequence over an open main archive, collecting the
 * outcome in m_result. run() opens or creates the archive, checks its tables, then imports codes,
 * fills empty fields, builds the pay-TV archive, seeds beach articles and widens switchboard
 * columns. Helpers catch a DbError of their own step and record it through fail(), so later steps
 * still run; one that escapes to run() ends the sequence and sets stopError. m_step names the work
 * under way and must be set before anything that can fail.
 */
#include "archive/ArchiveBuilder.h"

#include "archive/DefaultBeachArticles.h"
#include "archive/NullFieldFiller.h"
#include "archive/TableCatalogue.h"
#include "archive/TableProcedure.h"

namespace vm::archive {

using db::Database;
using db::DbError;
namespace err = db::err;

const QString ArchiveBuilder::EndMarker = QStringLiteral("COMANDO ESEGUITO");

namespace {

const QString kSwitchboardTable = QStringLiteral("TabellaMovimentiCentralino");

} // namespace

// m_retry reads the member m_services, not the parameter already moved from; this relies on
// m_services being declared before m_retry in the class, since members are initialised in
// declaration order.
ArchiveBuilder::ArchiveBuilder(ArchivePaths paths, ArchiveServices services)
    : m_paths(std::move(paths)), m_services(std::move(services)), m_retry(m_services.lockRetries, m_services.busy)
{
}

const QStringList &ArchiveBuilder::switchboardFields()
{
    static const QStringList fields = {QStringLiteral("Tipo"), QStringLiteral("Linea"), QStringLiteral("NumeroTelefono"),
                                       QStringLiteral("Centralino"), QStringLiteral("Stato")};
    return fields;
}

ArchiveBuildResult ArchiveBuilder::run()
{
    // Starting from a fresh result lets one builder run twice, as the return below moves the
    // previous one out. The paths are filled in before the first step, so a stopped run still
    // reports them.
    m_result = ArchiveBuildResult();
    m_result.archivePath = m_paths.mainArchive;
    m_result.payTvArchivePath = m_paths.payTvArchiveOrBeside();
    m_result.defaultArchivePath = m_paths.defaultMainArchive();
    m_result.defaultPayTvArchivePath = m_paths.defaultPayTvArchive();

    try {
        m_step = QStringLiteral("CreaDatabase");
        int error = 0;
        std::optional<Database> archive = createAndOpen(m_paths.mainArchive, m_result.archiveCreated, error);
        if (!archive) {
            // Without its archive the run has nothing to work on. A missing folder is the
            // caller's to resolve (another path, or the default one): nothing is created here.
            m_result.stopError = error;
        } else {
            checkTables(*archive, TableCatalogue::mainArchive());
            // The codes come before the filling, which looks lodging-type codes up in them.
            importCodeTables(*archive);
            m_step = QStringLiteral("ValorizzaCampiNulli");
            const std::vector<ArchiveBuildResult::Failure> unfilled = NullFieldFiller(*archive, m_services, m_retry).run();
            m_result.failures.insert(m_result.failures.end(), unfilled.begin(), unfilled.end());
            buildPayTvArchive();
            seedBeachArticles(*archive);
            widenSwitchboardFields(*archive);
        }
    } catch (const LockOutlasted &e) {
        m_result.stopError = err::Locked;
        // Failures gathered before the stop stay in the list; this one is added after them under
        // the current m_step, with no item.
        fail(QString(), e.error());
    } catch (const DbError &e) {
        // A failure outside the steps that are passed over one by one (a table's transaction
        // that cannot start or be written): the archive itself cannot be worked on.
        m_result.stopError = e.number();
        fail(QString(), e);
    }
    if (m_progress)
        m_progress(EndMarker);
    return std::move(m_result);
}

// Tries to create first and opens second, so an existing archive is recognised by DatabaseExists,
// which is not recorded as a failure. BadPath returns at once with the error set. After another
// creation error the open is still tried: if it works the archive is returned, but the recorded
// failure keeps succeeded() false.
std::optional<Database> ArchiveBuilder::createAndOpen(const QString &path, bool &created, int &error)
{
    try {
        Database fresh = m_retry([&] { return Database::create(path); });
        created = true;
        return fresh;
    } catch (const DbError &e) {
        if (e.number() != err::DatabaseExists) {
            fail(path, e);
            if (e.number() == err::BadPath) {
                error = e.number();
                return std::nullopt;
            }
        }
    }
    try {
        return m_retry([&] { return Database::open(path); });
    } catch (const DbError &e) {
        fail(path, e);
        error = e.number();
        return std::nullopt;
    }
}

void ArchiveBuilder::checkTables(const Database &archive, const std::vector<TableLayout> &layouts)
{
    const TableProcedure procedure(archive, m_retry);
    for (const TableLayout &layout : layouts) {
        m_step = layout.name;
        const std::vector<ArchiveBuildResult::Failure> missed = procedure.apply(layout);
        // Missed fields and indexes do not end the loop, and the table's log line is written even
        // then. If apply() throws, that line and the remaining tables are skipped.
        m_result.failures.insert(m_result.failures.end(), missed.begin(), missed.end());
        log(layout.logLine);
    }
}

void ArchiveBuilder::importCodeTables(Database &archive)
{
    m_step = QStringLiteral("ImportaTabelleCodici");
    if (!m_services.importCodeTables)
        return;
    try {
        m_retry([&] { m_services.importCodeTables(archive); });
    } catch (const DbError &e) {
        fail(QString(), e);
    }
}

void ArchiveBuilder::buildPayTvArchive()
{
    m_step = QStringLiteral("CreaArchivioSky");
    int error = 0;
    std::optional<Database> payTv = createAndOpen(m_result.payTvArchivePath, m_result.payTvArchiveCreated, error);
    // The local error is dropped on purpose of the result: createAndOpen has already recorded the
    // failure, and stopError stays 0 because the main archive can still be worked on.
    if (!payTv)
        return;
    try {
        checkTables(*payTv, TableCatalogue::payTvArchive());
    } catch (const DbError &e) {
        // By now checkTables has replaced m_step, so this failure is listed under the table being
        // checked, with the pay-TV path as its item, and not under CreaArchivioSky.
        fail(m_result.payTvArchivePath, e); // the pay-TV archive's trouble is not the main archive's
    }
}

void ArchiveBuilder::seedBeachArticles(const Database &archive)
{
    m_step = QStringLiteral("CreaArticoliSpiaggia");
    try {
        m_retry([&] { return DefaultBeachArticles::seed(archive); });
    } catch (const DbError &e) {
        fail(QString(), e);
    }
}

void ArchiveBuilder::widenSwitchboardFields(const Database &archive)
{
    m_step = QStringLiteral("AumentaDimensioneCampi");
    for (const QString &field : switchboardFields()) {
        // The try sits inside the loop so that a field that cannot be widened is recorded and the
        // next one is still attempted.
        try {
            m_retry([&] {
                // Widening only: a field already as wide is left alone, so a second run changes nothing.
                const std::optional<db::FieldInfo> info = archive.field(kSwitchboardTable, field);
                // Read again on each attempt. A Text field of 50 goes on to be widened to 250,
                // while one of 250 or 255 returns here.
                if (info && info->type == db::FieldType::Text && info->size >= SwitchboardFieldSize)
                    return;
                archive.widenTextField(kSwitchboardTable, field, SwitchboardFieldSize);
            });
        } catch (const DbError &e) {
            fail(QStringLiteral("campo ") + field, e);
        }
    }
}

void ArchiveBuilder::fail(const QString &item, const DbError &error)
{
    m_result.failures.push_back({m_step, item, error.number(), error.description()});
}

void ArchiveBuilder::log(const QString &line)
{
    m_result.log.append(line);
    if (m_progress)
        m_progress(line);
}

} // namespace vm::archive
