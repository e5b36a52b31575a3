// The prints filled into this workstation's own work tables read the shared archive and write
// nothing into it: every table of the file as it was, and the file itself not written.
#include "authorities/FoglioC59G.h"
#include "authorities/MovimentoC59.h"
#include "authorities/MovimentoMensile.h"
#include "authorities/SituazioneCamere.h"

#include "ContenutoArchivio.h"
#include "IstatTestArchive.h"

#include <functional>

using namespace vm::authorities;
using vm::authorities::test::giorno;

namespace {

// Seeds one booking with an Italian and a German guest whose stays both include the 10th, so that
// the prints below have rows to write; a print with nothing to do would leave the archive
// unchanged for the wrong reason.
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

    // The day of the daily prints; it also lies in the month and in the range of days that the
    // other two prints are given.
    const vm::DateTime d = giorno(10, 8, 2025);
};

TEST_F(StampeArchivioInvariato, EachPrintOfAWorkTableLeavesEveryTableOfTheArchiveAsItWas)
{
    struct Stampa {
        const char *nome;
        const char *tabellaLavoro;
        std::function<bool(const vm::db::Database &)> prepara;
    };
    // The lambdas capture by reference the fixture they run in, so they are valid just within this
    // test. Counts the operations hand back, such as presenze and camere, are needed for the call
    // but not checked here.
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
        // Two measures are taken before printing. The snapshot tells which data changed; the
        // counter also reveals a write that was undone afterwards and left the same contents.
        const test::ContenutoArchivio prima = test::contenutoArchivio(db);
        const quint32 contatore = test::contatoreModifiche(path);
        // Printed twice, as the operator prints it again.
        for (int volta = 0; volta < 2; ++volta) {
            // The second round meets a work table already filled by the first, and must succeed
            // without touching the archive either.
            ASSERT_TRUE(s.prepara(db));
            // The temp prefix picks the work table of this connection and not the table of the
            // same name in the archive.
            EXPECT_GT(db.scalar(QStringLiteral("SELECT COUNT(*) FROM temp.%1").arg(QString::fromLatin1(s.tabellaLavoro))).toLong(), 0)
                << "the print has its rows";
        }
        EXPECT_EQ(test::contatoreModifiche(path), contatore) << "the archive file was written";
        // The comparison describes the differences as text, so an empty string means that none was
        // found.
        EXPECT_EQ(test::differenzeArchivio(prima, test::contenutoArchivio(db)), QString());
        EXPECT_TRUE(avvisi.testi.isEmpty()) << avvisi.testi.join(u'\n').toStdString();
    }
}

} // namespace
