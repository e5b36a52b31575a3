/*
 * Checks that binary files survive the way into a database field and back. Each test gets a new
 * archive in a temporary folder, writes a file there, has SalvaFileInCampo put it into the Logo
 * field and compares what comes back, through LeggiFileDaCampo or a direct query. With an empty
 * mode the caller starts and saves the row; with "addnew" or "EDIT" the function does both.
 */
#include "shared/CampiBinari.h"
#include "shared/ErroreEsecuzione.h"

#include "db/Database.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vm::shared;
using vm::db::Database;
using vm::db::FieldType;

namespace {

class CampiBinariTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db = Database::create(dir.filePath(QStringLiteral("Archivio.mdb")));
        db.createTable(QStringLiteral("Configurazioni"), {QStringLiteral("Indice"), FieldType::Long});
        db.appendField(QStringLiteral("Configurazioni"), {QStringLiteral("Logo"), FieldType::LongBinary});
    }

    static QByteArray randomBytes(int size)
    {
        QByteArray bytes(size, '\0');
        for (char &b : bytes)
            b = char(QRandomGenerator::global()->bounded(256));
        return bytes;
    }
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        // ASSERT_TRUE returns from the enclosing function, so it needs a void helper; a failure
        // here ends writeFile but not the test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        // The marker keeps a file that cannot be opened apart from an empty one when contents are
        // compared.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Stores the picture in "tmp.bin" into a new row, as the configuration form does.
    void store(const QByteArray &picture, int indice)
    {
        writeFile(FileDaSalvare(dir.path()), picture);
        vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Configurazioni"));
        rs.addNew();
        rs.setValue(QStringLiteral("Indice"), indice);
        SalvaFileInCampo(rs, QStringLiteral("Logo"), FileDaSalvare(dir.path()), QString());
        rs.update();
    }
    vm::db::Recordset row(int indice) const
    {
        return db.openRecordset(QStringLiteral("SELECT * FROM Configurazioni WHERE Indice = ?"), {indice});
    }

    // Declared before db, so the database is destroyed first and the folder that holds it is
    // removed afterwards.
    QTemporaryDir dir;
    Database db;
};

TEST_F(CampiBinariTest, PicturesGoThroughTheProgramFolderFilesUnchanged)
{
    // The size doubles as the row's Indice, so each round reads back its own row.
    for (int size : {5000, 2048, 100, 1}) {
        SCOPED_TRACE(size);
        const QByteArray picture = randomBytes(size);
        store(picture, size);
        vm::db::Recordset rs = row(size);
        EXPECT_EQ(rs.fieldSize(QStringLiteral("Logo")), size);
        const QString read = LeggiFileDaCampo(rs, QStringLiteral("Logo"), dir.path());
        EXPECT_EQ(read, dir.filePath(QStringLiteral("img_temp.bin")));
        EXPECT_EQ(readFile(read), picture); // a longer file left by the earlier reading is replaced whole
    }
}

TEST_F(CampiBinariTest, TheModesStartAndSaveTheRowThemselves)
{
    const QByteArray first = randomBytes(3000);
    writeFile(FileDaSalvare(dir.path()), first);
    vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Configurazioni"));
    // The test calls neither addNew nor update here; the count of 1 shows that the mode did both.
    SalvaFileInCampo(rs, QStringLiteral("Logo"), FileDaSalvare(dir.path()), QStringLiteral("addnew"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Configurazioni")).toLong(), 1);

    const QByteArray second = randomBytes(4100);
    writeFile(FileDaSalvare(dir.path()), second);
    vm::db::Recordset again = db.openRecordset(QStringLiteral("SELECT * FROM Configurazioni"));
    // The archive holds a single row, so it is the current one on opening, and the query below
    // needs no condition to find it.
    SalvaFileInCampo(again, QStringLiteral("Logo"), FileDaSalvare(dir.path()), QStringLiteral("EDIT"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Logo FROM Configurazioni")).toBytes(), second);
}

TEST_F(CampiBinariTest, NoCurrentRowAndMissingFile)
{
    // No row has Indice 99, so the recordset has no current row and the returned path is empty
    // instead of an error being raised.
    vm::db::Recordset empty = row(99);
    EXPECT_EQ(LeggiFileDaCampo(empty, QStringLiteral("Logo"), dir.path()), "");

    vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Configurazioni"));
    rs.addNew();
    EXPECT_THROW(SalvaFileInCampo(rs, QStringLiteral("Logo"), dir.filePath(QStringLiteral("manca.bin")), QString()),
                 ErroreEsecuzione);
}

} // namespace
