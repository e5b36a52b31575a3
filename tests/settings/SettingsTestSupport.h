#pragma once

// Support of the settings tests: a main and a pay-TV archive made by the real creation run once
// per test program and copied for each test into a temporary home, with the shared state, a
// recording stand-in for the screen and the error routine that the settings rules are handed.

#include "frontdesk/StartUpTestSupport.h"
#include "support/QtPrinters.h"

#include "db/Database.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <utility>

namespace vm::settings::test {

using Campi = std::initializer_list<std::pair<const char *, db::Value>>;

class SettingsArchive : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const char *sub : {"Archivi", "Programma"})
            ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromLatin1(sub)));
        for (const char *name : {"Archivio.mdb", "ArchivioSky.mdb"}) {
            const QString target = dir.filePath(QStringLiteral("Archivi/") + QString::fromLatin1(name));
            ASSERT_TRUE(QFile::copy(QDir(modello()).filePath(QString::fromLatin1(name)), target));
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        }
        stato.programma.PercorsoArchivio = dir.filePath(QStringLiteral("Archivi/Archivio.mdb"));
        stato.programma.PercorsoArchivioSky = dir.filePath(QStringLiteral("Archivi/ArchivioSky.mdb"));
        stato.programma.PercorsoProgramma = dir.filePath(QStringLiteral("Programma"));
    }

    db::Database archivio() const { return db::Database::open(stato.programma.PercorsoArchivio); }
    db::Value scalar(const QString &sql, const db::Params &params = {}) const { return archivio().scalar(sql, params); }
    int righe(const QString &tabella) const
    {
        return int(scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tabella).toLong());
    }

    // Adds a row to a table of the main archive with the fields given.
    void aggiungi(const QString &tabella, Campi campi) const
    {
        db::Recordset rs = archivio().openRecordset(QStringLiteral("SELECT * FROM ") + tabella);
        rs.addNew();
        for (const auto &[campo, valore] : campi)
            rs.setValue(QString::fromLatin1(campo), valore);
        rs.update();
    }
    // The settings row, made when missing, with the fields given.
    void impostazioni(Campi campi) const
    {
        db::Recordset rs = archivio().openRecordset(QStringLiteral("SELECT * FROM Configurazioni"));
        if (rs.eof())
            rs.addNew();
        else
            rs.edit();
        for (const auto &[campo, valore] : campi)
            rs.setValue(QString::fromLatin1(campo), valore);
        rs.update();
    }
    void azienda(const QString &codice, const QString &ragSociale, Campi altri = {}, bool attivo = true) const
    {
        db::Recordset rs = archivio().openRecordset(QStringLiteral("SELECT * FROM ConfigurazioneMultiAzienda"));
        rs.addNew();
        rs.setValue(QStringLiteral("CodiceAzienda"), codice);
        rs.setValue(QStringLiteral("RagSociale"), ragSociale);
        rs.setValue(QStringLiteral("Attivo"), attivo);
        for (const auto &[campo, valore] : altri)
            rs.setValue(QString::fromLatin1(campo), valore);
        rs.update();
    }

    QTemporaryDir dir;
    shared::StatoGlobale stato;
    frontdesk::test::AvvisiSilenziosi avvisi;
    shared::GestoreErrori errori{stato, avvisi};

private:
    // The archives of the current layout, made once for the whole program.
    static QString modello()
    {
        static const std::unique_ptr<QTemporaryDir> cartella = [] {
            auto d = std::make_unique<QTemporaryDir>();
            const archive::ArchivePaths paths{d->filePath(QStringLiteral("Archivio.mdb")), QString(), d->path(), d->path()};
            EXPECT_TRUE(archive::ArchiveBuilder(paths).run().succeeded());
            return d;
        }();
        return cartella->path();
    }
};

} // namespace vm::settings::test
