// The counts of "Arrivi e Partenze" read the rows of their month alone: years of stays before it
// add almost nothing to the engine's work.
#include "planning/StoricoTestArchive.h"

#include "planning/ArriviElenco.h"
#include "planning/ArriviPresenze.h"

#include "support/PassiContati.h"

#include <functional>

namespace vm::planning::test {

namespace {

using vm::test::PassiContati;

TEST(ArriviStorico, TheCountsOfTheMonthAndTheDayReadTheirOwnStaysWhateverTheYearsBefore)
{
    const PassiContati passi;
    core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 7, 15, 10, 0)};
    ArchivioStorico archivio;
    bookings::test::AvvisiRegistrati avvisi;
    shared::GestoreErrori errori{archivio.stato, avvisi};
    const auto soggiorni = [&](const vm::DateTime &primo, int giorni, int quanti) {
        db::Transaction insieme(archivio.db());
        for (int i = 0; i < quanti; ++i) {
            const vm::DateTime arrivo = primo.addDays(i * giorni / quanti);
            archivio.riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
                          {{"IndicePrenotazioneAssociata", 1}, {"DataArrivo", arrivo}, {"DataPartenza", arrivo.addDays(1 + i % 6)}, {"Arrivato", 1}});
        }
        insieme.commit();
    };
    soggiorni(giorno(20, 6, 2025), 40, 40);
    const vm::DateTime riferimento = giorno(10, 7, 2025);
    const auto leggi = [&] {
        const ArriviPresenze conteggi(archivio.stato, errori);
        conteggi.conta(riferimento); // the layouts looked up once
        ArriviPresenze::Conteggi c;
        const long long n = PassiContati::di([&] { c = conteggi.conta(riferimento); });
        return std::pair{n, c};
    };
    const auto [passiMese, mese] = leggi();
    EXPECT_GT(mese.presenzeMese, 0);
    EXPECT_GT(mese.presenzeGiorno, 0);
    EXPECT_GT(mese.arriviMese, 0);
    soggiorni(giorno(1, 1, 2015), 3600, 2000);
    const auto [passiStoria, storia] = leggi();
    EXPECT_EQ(storia.presenzeMese, mese.presenzeMese);
    EXPECT_EQ(storia.presenzeGiorno, mese.presenzeGiorno);
    EXPECT_EQ(storia.arriviMese, mese.arriviMese);
    EXPECT_EQ(storia.arriviGiorno, mese.arriviGiorno);
    // 2000 stays before the month: a step for each would be 2000 steps more.
    EXPECT_LT(passiStoria - passiMese, 300) << passiMese << " steps on the month alone, " << passiStoria << " after ten years";
}

// The town and province boxes step through their indexes once a value: ten years of guests of the
// same towns add almost nothing to the engine's work (a pass over the guests would be a step each).
TEST(ArriviStorico, TheTownAndProvinceBoxesReadOneStepAValueWhateverTheGuestsStored)
{
    const PassiContati passi;
    ArchivioStorico archivio;
    bookings::test::AvvisiRegistrati avvisi;
    shared::GestoreErrori errori{archivio.stato, avvisi};
    const char *const comuni[][2] = {{"Rimini", "RN"}, {"Cesena", "FC"}, {"Ravenna", "RA"}};
    const auto ospiti = [&](int quanti) {
        db::Transaction insieme(archivio.db());
        for (int i = 0; i < quanti; ++i)
            archivio.riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
                          {{"IndicePrenotazioneAssociata", 1},
                           {"Comune", QString::fromUtf8(comuni[i % 3][0])},
                           {"Provincia", QString::fromUtf8(comuni[i % 3][1])},
                           {"Arrivato", 1}});
        insieme.commit();
    };
    const ArriviElenco elenco(archivio.stato, errori);
    elenco.comuni(); // the layouts looked up once
    const auto leggi = [&] {
        // Read again after each write: the lists kept are for the archive as it was.
        QStringList letti;
        const long long n = PassiContati::di([&] { letti = elenco.comuni() + elenco.province(); });
        return std::pair{n, letti};
    };
    ospiti(30);
    const auto [passiPochi, pochi] = leggi();
    ospiti(3000);
    const auto [passiMolti, molti] = leggi();
    EXPECT_EQ(pochi, (QStringList{"Cesena", "Ravenna", "Rimini", "FC", "RA", "RN"}));
    EXPECT_EQ(molti, pochi);
    EXPECT_LT(passiMolti - passiPochi, 300) << passiPochi << " steps on 30 guests, " << passiMolti << " on 3030";
}

TEST(ArriviStorico, TheTownsAndProvincesOfTheGuestRowsOnceEachAscendingWithoutEmptyValues)
{
    ArchivioStorico archivio;
    bookings::test::AvvisiRegistrati avvisi;
    shared::GestoreErrori errori{archivio.stato, avvisi};
    const struct {
        const char *comune, *provincia;
        int arrivato;
    } righe[] = {{"Rimini", "RN", 1}, {"rimini", "rn", 0}, {"Bologna", "BO", 1}, {"", "", 1}, {nullptr, nullptr, 1}, {"Àosta", "AO", 0}};
    for (const auto &r : righe)
        archivio.riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
                      {{"IndicePrenotazioneAssociata", 1},
                       {"Comune", r.comune ? db::Value(QString::fromUtf8(r.comune)) : db::Value()},
                       {"Provincia", r.provincia ? db::Value(QString::fromUtf8(r.provincia)) : db::Value()},
                       {"Arrivato", r.arrivato}});
    const ArriviElenco elenco(archivio.stato, errori);
    EXPECT_EQ(elenco.comuni(), (QStringList{"Àosta", "Bologna", "Rimini"}));
    EXPECT_EQ(elenco.province(), (QStringList{"AO", "BO", "RN"}));
    // A guest written at another workstation is in the lists at the next opening.
    db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio)
        .execute(QStringLiteral("INSERT INTO TabellaAnagraficheAssociatePrenotazioni (Indice, Comune, Provincia) VALUES (99, 'Cesena', 'FC')"));
    EXPECT_EQ(elenco.comuni(), (QStringList{"Àosta", "Bologna", "Cesena", "Rimini"}));
    EXPECT_EQ(elenco.province(), (QStringList{"AO", "BO", "FC", "RN"}));
}

} // namespace

} // namespace vm::planning::test
