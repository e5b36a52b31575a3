#pragma once

// Support of the rooms tests: a main archive made by the real creation run (once per test
// program, then copied for each test into a temporary folder), the shared state and error routine
// pointed at it, and a small builder of room types, rooms and price rows.

#include "archive/ArchiveBuilder.h"
#include "shared/Avvisi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "support/QtPrinters.h"

#include "db/Database.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace vm::rooms::test {

// Two room types' colours of the tests.
constexpr int Verde = 0x20A020;
constexpr int Blu = 0xE05030;

// Records every message of the shared rules; a confirmation is answered Annulla.
class AvvisiRegistrati : public shared::Avvisi
{
public:
    void messaggio(const QString &testo, Icona, const QString & = QString()) override { testi << testo; }
    bool conferma(const QString &testo, Icona, const QString & = QString()) override
    {
        testi << testo;
        return false;
    }
    void occupato() override {}
    QStringList testi;
};

// The archive of the creation run, made once per test program (and removed with it).
inline QString archivioModello()
{
    static QTemporaryDir cartella;
    static const QString path = [] {
        const QString p = cartella.filePath(QStringLiteral("Archivio.mdb"));
        const archive::ArchiveBuildResult esito = archive::ArchiveBuilder({p, QString(), QString(), QString()}).run();
        EXPECT_TRUE(esito.succeeded());
        return p;
    }();
    return path;
}

// A copy of the model archive, and the shared state of one test pointed at it.
class RoomsArchive
{
public:
    RoomsArchive()
    {
        EXPECT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Archivio.mdb"));
        EXPECT_TRUE(QFile::copy(archivioModello(), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        stato.programma.PercorsoArchivio = path;
        stato.programma.PercorsoProgramma = dir.path();
        stato.programma.UtenteCorrente = QStringLiteral("Amministratore");
        stato.programma.UtenteAmministratore = true;
        stato.programma.PasswordAmministratoreVerificata = true;
        stato.configurazione.SiglaImposta = QStringLiteral("Iva");
        stato.configurazione.DescrizioneImposta = QStringLiteral("Iva");
    }

    db::Database db() const { return db::Database::open(stato.programma.PercorsoArchivio); }

    // Adds a row as the program does; returns its Indice.
    std::int32_t riga(const QString &tabella, std::initializer_list<std::pair<const char *, db::Value>> valori) const
    {
        return riga(db(), tabella, valori);
    }
    // The same in another archive.
    static std::int32_t riga(const db::Database &db, const QString &tabella,
                             std::initializer_list<std::pair<const char *, db::Value>> valori)
    {
        db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE Indice = -1").arg(tabella));
        rs.addNew();
        for (const auto &[campo, valore] : valori)
            rs.setValue(QString::fromLatin1(campo), valore);
        const auto indice = std::int32_t(rs.value(QStringLiteral("Indice")).toLong());
        rs.update();
        return indice;
    }

    std::int32_t tipologia(const QString &codice, const QString &nome, int colore, int persone = 2) const
    {
        return riga(QStringLiteral("TabellaTipologieCamere"),
                    {{"CodiceTipologia", codice}, {"NomeTipologia", nome}, {"NroPersone", persone}, {"Colore", double(colore)}});
    }

    std::int32_t camera(const QString &numero, int piano, int x, int y, const db::Value &codiceTipologia = QString(),
                        const db::Value &codiceAzienda = db::Value()) const
    {
        return riga(QStringLiteral("TabellaStrutturaCamere"), {{"NroCamera", numero},
                                                                {"NroPiano", piano},
                                                                {"X", x},
                                                                {"Y", y},
                                                                {"CodiceTipologia", codiceTipologia},
                                                                {"CodiceAzienda", codiceAzienda}});
    }

    void dimensioni(int righe, int colonne)
    {
        db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM Configurazioni"));
        if (rs.eof())
            rs.addNew();
        else
            rs.edit();
        rs.setValue(QStringLiteral("Righe"), righe);
        rs.setValue(QStringLiteral("Colonne"), colonne);
        rs.update();
        stato.configurazione.RigheCamere = righe;
        stato.configurazione.ColonneCamere = colonne;
    }

    // Each row of a query as its values joined by "|", in the query's order.
    QStringList righe(const QString &sql) const
    {
        QStringList out;
        db::Recordset rs = db().openRecordset(sql);
        for (; !rs.eof(); rs.moveNext()) {
            QStringList valori;
            for (int c = 0; c < rs.fieldCount(); ++c)
                valori << rs.value(c).toString();
            out << valori.join(u'|');
        }
        return out;
    }

    // The room plan, floor by floor and cell by cell: "piano|x|y|camera|tipologia|azienda".
    QStringList pianta() const
    {
        return righe(QStringLiteral("SELECT NroPiano, X, Y, NroCamera, CodiceTipologia, CodiceAzienda"
                                    " FROM TabellaStrutturaCamere ORDER BY NroPiano, Y, X"));
    }

    QTemporaryDir dir;
    shared::StatoGlobale stato;
};

// A rules test on its own archive, its messages recorded.
class RoomsRulesTest : public ::testing::Test
{
protected:
    RoomsArchive archivio;
    AvvisiRegistrati avvisi;
    shared::GestoreErrori errori{archivio.stato, avvisi};
};

} // namespace vm::rooms::test
