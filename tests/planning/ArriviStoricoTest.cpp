// The counts of "Arrivi e Partenze" read the rows of their month alone: years of stays before it
// add almost nothing to the engine's work.
#include "planning/StoricoTestArchive.h"

#include "planning/ArriviElenco.h"
#include "planning/ArriviPresenze.h"

#include <sqlite3.h>

#include <functional>

namespace vm::planning::test {

namespace {

// The engine's steps of every statement the connections opened while it lives run, counted while
// `di` runs its work (one object at a time).
class PassiArrivi
{
public:
    PassiArrivi() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&installa)); }
    ~PassiArrivi() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&installa)); }
    PassiArrivi(const PassiArrivi &) = delete;
    PassiArrivi &operator=(const PassiArrivi &) = delete;

    static long long di(const std::function<void()> &lavoro)
    {
        s_passi = 0;
        s_contando = true;
        lavoro();
        s_contando = false;
        return s_passi;
    }

private:
    static int installa(sqlite3 *db, const char **, const void *)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, &profilo, nullptr);
        return SQLITE_OK;
    }
    static int profilo(unsigned, void *, void *statement, void *)
    {
        const int passi = sqlite3_stmt_status(static_cast<sqlite3_stmt *>(statement), SQLITE_STMTSTATUS_VM_STEP, 1);
        if (s_contando)
            s_passi += passi;
        return 0;
    }
    static inline bool s_contando = false;
    static inline long long s_passi = 0;
};

TEST(ArriviStorico, TheCountsOfTheMonthAndTheDayReadTheirOwnStaysWhateverTheYearsBefore)
{
    const PassiArrivi passi;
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
        const long long n = PassiArrivi::di([&] { c = conteggi.conta(riferimento); });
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
