#pragma once

// Support of the start-up and main window tests: a silent stand-in for the screen of the shared
// rules, and archives seeded in a temporary folder through the real creation run.

#include "archive/ArchiveBuilder.h"
#include "core/Passwords.h"
#include "db/Database.h"
#include "shared/Avvisi.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace vm::frontdesk::test {

class AvvisiSilenziosi : public shared::Avvisi
{
public:
    void messaggio(const QString &testo, Icona, const QString &) override { messaggi << testo; }
    bool conferma(const QString &testo, Icona, const QString &) override
    {
        messaggi << testo;
        return false;
    }
    void occupato() override { ++occupati; }

    QStringList messaggi;
    int occupati = 0;
};

// A temporary home: Programma (the program folder), Documenti, Condivisa and Archivi.
class TempHome
{
public:
    TempHome()
    {
        for (const char *sub : {"Programma", "Documenti", "Condivisa", "Archivi"})
            QDir(dir.path()).mkpath(QString::fromLatin1(sub));
    }
    QString path(const QString &relative) const { return dir.filePath(relative); }
    QString program() const { return path(QStringLiteral("Programma")); }
    QString documents() const { return path(QStringLiteral("Documenti")); }
    QString shared() const { return path(QStringLiteral("Condivisa")); }
    QString archive() const { return path(QStringLiteral("Archivi/Archivio.mdb")); }
    QString defaultArchive() const { return path(QStringLiteral("Documenti/Archivi Velmora/Archivio.mdb")); }

    QTemporaryDir dir;
};

inline archive::ArchiveBuildResult buildArchive(const QString &archivePath, const QString &programFolder = QString(),
                                                const QString &documentsFolder = QString())
{
    archive::ArchiveBuilder builder({archivePath, QString(), programFolder, documentsFolder});
    return builder.run();
}

// A freshly built archive, built once per test program on first use and copied by every test
// that starts from one: building takes a while, a copy does not.
class BuiltArchive
{
public:
    // Replaces the file at the path by a writable copy; false, and the test failed, when the
    // archive could not be built or copied.
    static bool copyTo(const QString &path)
    {
        const TempHome *built = home();
        if (!built) {
            ADD_FAILURE() << "the archive the tests start from could not be built";
            return false;
        }
        QFile::remove(path);
        if (!QFile::copy(built->archive(), path)) {
            ADD_FAILURE() << "cannot copy the built archive to " << path.toStdString();
            return false;
        }
        return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }

private:
    static const TempHome *home()
    {
        static const std::unique_ptr<TempHome> built = [] {
            auto made = std::make_unique<TempHome>();
            return buildArchive(made->archive()).succeeded() ? std::move(made) : nullptr;
        }();
        return built.get();
    }
};

// The file's bytes, to show that nothing was written into it.
inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A table's first page zeroed in the file, as a disk that lost a sector leaves it: the rows of
// the table no longer read, the rest of the archive does.
inline void zeroTablePage(const QString &archivePath, const QString &table)
{
    qint64 page = 0;
    qint64 size = 0;
    {
        const db::Database db = db::Database::open(archivePath);
        page = db.scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?"), {table}).toLong();
        size = db.scalar(QStringLiteral("PRAGMA page_size")).toLong();
    }
    ASSERT_GT(page, 1) << table.toStdString();
    QFile f(archivePath);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek((page - 1) * size));
    ASSERT_EQ(f.write(QByteArray(int(size), '\0')), size);
}

// The version rows: none, or one holding the text (an empty optional text stands for Null).
inline void setVersion(const QString &archivePath, const std::optional<std::optional<QString>> &version)
{
    const db::Database db = db::Database::open(archivePath);
    db.execute(QStringLiteral("DELETE FROM TabellaVersione"));
    if (version) {
        // Through a recordset, so that the row gets its number as the program's rows do.
        db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM TabellaVersione"));
        rs.addNew();
        rs.setValue(QStringLiteral("Versione"), *version ? db::Value(**version) : db::Value());
        rs.update();
    }
}

inline QStringList versions(const QString &archivePath)
{
    QStringList out;
    db::Recordset rs = db::Database::open(archivePath)
                           .openRecordset(QStringLiteral("SELECT Versione FROM TabellaVersione ORDER BY Indice"));
    for (; !rs.eof(); rs.moveNext())
        out << rs.value(0).toString();
    return out;
}

// An archive of an older version (3.8.9) holding only the room table, the version table and the
// room types, two of which differ in letter case alone ("DOP" and "dop"): the upgrade's unique
// index on the type code cannot be built over them.
inline void olderArchiveWithTwinRoomTypes(const QString &archivePath)
{
    using namespace vm::db;
    const Database db = Database::create(archivePath);
    const FieldDef indice{QStringLiteral("Indice"), FieldType::Long, 0, true, true};
    db.createTable(QStringLiteral("TabellaStrutturaCamere"), indice);
    db.appendField(QStringLiteral("TabellaStrutturaCamere"), {QStringLiteral("NroCamera"), FieldType::Text, 50, true, false});
    db.createTable(QStringLiteral("TabellaVersione"), indice);
    db.appendField(QStringLiteral("TabellaVersione"), {QStringLiteral("Versione"), FieldType::Text, 200, true, false});
    db.execute(QStringLiteral("INSERT INTO TabellaVersione (Versione) VALUES (?)"), {QStringLiteral("3.8.9")});
    db.createTable(QStringLiteral("TabellaTipologieCamere"), indice);
    db.appendField(QStringLiteral("TabellaTipologieCamere"), {QStringLiteral("NomeTipologia"), FieldType::Text, 250, true, false});
    db.appendField(QStringLiteral("TabellaTipologieCamere"), {QStringLiteral("CodiceTipologia"), FieldType::Text, 50, true, false});
    for (const char *code : {"DOP", "dop"})
        db.execute(QStringLiteral("INSERT INTO TabellaTipologieCamere (NomeTipologia, CodiceTipologia) VALUES (?, ?)"),
                   {QStringLiteral("Doppia"), QString::fromLatin1(code)});
}

// A user with the columns named set to 1 and every other permission column 0.
inline void addUser(const QString &archivePath, const QString &name, const QString &storedPassword, bool nonAttivo = false,
                    const QStringList &granted = {})
{
    db::Database db = db::Database::open(archivePath);
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM TabellaUtenti"));
    rs.addNew();
    rs.setValue(QStringLiteral("Utente"), name);
    rs.setValue(QStringLiteral("Password"), storedPassword);
    rs.setValue(QStringLiteral("NonAttivo"), nonAttivo ? 1 : 0);
    for (const QString &column : granted)
        rs.setValue(column, 1);
    rs.update();
}

inline QString storedPassword(const QString &archivePath, const QString &name)
{
    return db::Database::open(archivePath)
        .scalar(QStringLiteral("SELECT Password FROM TabellaUtenti WHERE Utente = ?"), {name})
        .toString();
}

inline void setAdminPassword(const QString &archivePath, const QString &stored)
{
    const db::Database db = db::Database::open(archivePath);
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Configurazioni"));
    if (rs.eof())
        rs.addNew();
    else
        rs.edit();
    rs.setValue(QStringLiteral("Password"), stored);
    rs.update();
}

// One field of the settings row, made when missing.
inline void setSetting(const QString &archivePath, const QString &field, const db::Value &value)
{
    db::Recordset rs = db::Database::open(archivePath).openRecordset(QStringLiteral("SELECT * FROM Configurazioni"));
    if (rs.eof())
        rs.addNew();
    else
        rs.edit();
    rs.setValue(field, value);
    rs.update();
}

inline void addRoom(const QString &archivePath, const QString &numero, int piano, int x = 0, int y = 0)
{
    db::Recordset rs = db::Database::open(archivePath).openRecordset(QStringLiteral("SELECT * FROM TabellaStrutturaCamere"));
    rs.addNew();
    rs.setValue(QStringLiteral("NroCamera"), numero);
    rs.setValue(QStringLiteral("NroPiano"), piano);
    rs.setValue(QStringLiteral("X"), x);
    rs.setValue(QStringLiteral("Y"), y);
    rs.update();
}

} // namespace vm::frontdesk::test
