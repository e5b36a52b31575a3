// The prints filled into this workstation's own work tables read the shared archive and write
// nothing into it: every table of the file as it was, the catalogue of fields and its counters
// included, and the file itself not written (its change counter, by which every other
// workstation drops its cache, where it was).
#include "authorities/FoglioC59G.h"
#include "authorities/MovimentoC59.h"
#include "authorities/MovimentoMensile.h"
#include "authorities/SituazioneCamere.h"

#include "IstatTestArchive.h"

#include <QFile>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>

using namespace vm::authorities;
using vm::authorities::test::giorno;

namespace {

// Every row of every table of the archive file, by table, in the order of their texts.
using ContenutoArchivio = std::map<QString, QStringList>;

ContenutoArchivio contenutoArchivio(const vm::db::Database &db)
{
    ContenutoArchivio contenuto;
    for (vm::db::Recordset t = db.openRecordset(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' ORDER BY name"));
         !t.eof(); t.moveNext()) {
        const QString tabella = t.value(0).toString();
        QStringList &righe = contenuto[tabella];
        // The names come from the archive's own schema.
        for (vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM main.\"%1\"").arg(tabella)); !rs.eof(); rs.moveNext()) {
            QStringList campi;
            for (int c = 0; c < rs.fieldCount(); ++c)
                campi << (rs.value(c).isNull() ? QStringLiteral("<null>") : rs.value(c).toString());
            righe << campi.join(u'|');
        }
        righe.sort();
    }
    return contenuto;
}

quint32 contatoreModifiche(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray intestazione = f.read(28);
    quint32 n = 0;
    for (qsizetype i = 24; i < intestazione.size(); ++i)
        n = n << 8 | quint8(intestazione[i]);
    return n;
}

class StampeArchivioInvariato : public test::IstatTest
{
protected:
    void SetUp() override
    {
        archivio.camera(QStringLiteral("101"), 0, 0, 0, QStringLiteral("DOP"));
        const auto p = archivio.prenotazione();
        archivio.rigaCamera(p, QStringLiteral("101"), giorno(8, 8, 2025), giorno(12, 8, 2025));
        archivio.ospite("ITALIA", giorno(8, 8, 2025), giorno(12, 8, 2025),
                        {{"IndicePrenotazioneAssociata", p}, {"NroCameraCliente", QStringLiteral("101")}, {"Provincia", QStringLiteral("RM")},
                         {"ResidenzaIstat", QStringLiteral("Roma")}});
        archivio.ospite("Germania", giorno(10, 8, 2025), giorno(11, 8, 2025),
                        {{"IndicePrenotazioneAssociata", p}, {"NroCameraCliente", QStringLiteral("101")},
                         {"ResidenzaIstat", QStringLiteral("Germania")}});
    }

    const vm::DateTime d = giorno(10, 8, 2025);
};

TEST_F(StampeArchivioInvariato, EachPrintOfAWorkTableLeavesEveryTableOfTheArchiveAsItWas)
{
    struct Stampa {
        const char *nome;
        const char *tabellaLavoro;
        std::function<bool(const vm::db::Database &)> prepara;
    };
    const std::vector<Stampa> stampe = {
        {"the ISTAT month", "Stampa2", [&](const vm::db::Database &db) { return MovimentoMensile(errori).prepara(db, 2025, 8, std::nullopt); }},
        {"the C/59 of a day", "Stampa2",
         [&](const vm::db::Database &db) {
             PresenzeC59 presenze;
             return MovimentoC59(errori).prepara(db, d, std::nullopt, presenze);
         }},
        {"the C/59 G of a day", "StampaIstatC59G",
         [&](const vm::db::Database &db) {
             std::int32_t camere = 0;
             return FoglioC59G(errori).prepara(db, d, std::nullopt, camere);
         }},
        {"the room situation", "Stampa2",
         [&](const vm::db::Database &db) {
             return SituazioneCamere(archivio.stato, errori, avvisi).PreparaStampa(db, giorno(9, 8, 2025), giorno(11, 8, 2025), true, true);
         }},
    };
    const QString path = archivio.stato.programma.PercorsoArchivio;
    for (const Stampa &s : stampe) {
        SCOPED_TRACE(s.nome);
        const auto db = archivio.db();
        const ContenutoArchivio prima = contenutoArchivio(db);
        const quint32 contatore = contatoreModifiche(path);
        // Printed twice, as the operator prints it again.
        for (int volta = 0; volta < 2; ++volta) {
            ASSERT_TRUE(s.prepara(db));
            EXPECT_GT(db.scalar(QStringLiteral("SELECT COUNT(*) FROM temp.%1").arg(QString::fromLatin1(s.tabellaLavoro))).toLong(), 0)
                << "the print has its rows";
        }
        EXPECT_EQ(contatoreModifiche(path), contatore) << "the archive file was written";
        const ContenutoArchivio dopo = contenutoArchivio(db);
        ASSERT_EQ(dopo.size(), prima.size());
        for (const auto &[tabella, righe] : prima) {
            const QStringList &ora = dopo.at(tabella);
            QStringList andate, venute;
            std::set_difference(righe.begin(), righe.end(), ora.begin(), ora.end(), std::back_inserter(andate));
            std::set_difference(ora.begin(), ora.end(), righe.begin(), righe.end(), std::back_inserter(venute));
            EXPECT_TRUE(andate.isEmpty() && venute.isEmpty()) << tabella.toStdString() << ": before " << andate.join(u'\n').toStdString()
                                                             << "\nafter " << venute.join(u'\n').toStdString();
        }
        EXPECT_TRUE(avvisi.testi.isEmpty()) << avvisi.testi.join(u'\n').toStdString();
    }
}

} // namespace
