/*
 * Gives report tests a throwaway archive and program folder, ways to fill both, and readers for
 * the PDFs that are printed. SetUp has to run first, because templates and tables go into the
 * folder and database it makes, and createStampa has to come before fillStampa. PDFs are read back
 * by running pdftotext and pdfinfo as separate processes, so both tools must be installed. errorOf
 * stands apart from the fixture and turns a thrown error into a number a test can compare.
 */
#include "ReportFixture.h"

#include "db/DbError.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

using namespace vm;
using namespace vm::reports;

void ReportFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("programma")));
    db = db::Database::create(path(QStringLiteral("Archivio.mdb")));
}

QString ReportFixture::resourcesFolder()
{
    return QStringLiteral(VM_SOURCE_DIR "/resources/reports");
}

ReportEngine ReportFixture::engine() const
{
    ReportEngine e(TemplateLocator(programFolder(), resourcesFolder()), Printers({}, QString()));
    e.setClock([] { return QDateTime(QDate(2024, 12, 31), QTime(10, 30)); });
    return e;
}

// WriteOnly empties an existing file, so a second call with the same name replaces the template.
// The file closes when f leaves scope, so the text is on disk once the method returns.
void ReportFixture::writeTemplate(const QString &name, const QString &text) const
{
    QFile f(QDir(programFolder()).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

void ReportFixture::createStampa() const
{
    using namespace vm::db;
    const QString t = QStringLiteral("Stampa");
    db.createTable(t, FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
    db.appendField(t, FieldDef{QStringLiteral("Descrizione"), FieldType::Text, 200, true, false});
    db.appendField(t, FieldDef{QStringLiteral("IndiceRif"), FieldType::Long, 0, true, false});
    db.appendField(t, FieldDef{QStringLiteral("DescrizioneMemo"), FieldType::Memo, 0, true, false});
    db.appendIndex(t, IndexDef{QStringLiteral("Primario"), QStringLiteral("Indice"), false, true});
    db.appendIndex(t, IndexDef{QStringLiteral("Secondario"), QStringLiteral("IndiceRif"), false, false});
}

void ReportFixture::fillStampa(const QStringList &lines) const
{
    db::Transaction tx(db);
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Stampa"));
    for (const QString &line : lines) {
        rs.addNew();
        rs.setValue(QStringLiteral("Descrizione"), line);
        rs.update();
    }
    tx.commit();
}

QString ReportFixture::pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // EXPECT and not ASSERT: ASSERT leaves with a bare return, which a method with a result cannot
    // do.
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int ReportFixture::pdfPages(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(p.waitForFinished(60000));
    // MultilineOption lets ^ match at the start of every output line. "Pages:   3" gives 3; output
    // without such a line gives -1, which no real count can equal.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// An exception of another type is not caught here and reaches the calling test.
int errorOf(const std::function<void()> &statement)
{
    try {
        statement();
    } catch (const ReportError &e) {
        return e.number();
    } catch (const db::DbError &e) {
        return e.number();
    }
    return 0;
}
