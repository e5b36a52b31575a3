/*
 * Checks the monthly table of arrivals, departures and nights, whose rows are provinces, then the
 * Italian total, nations, the foreign total and the grand total. Two tests pass stays straight to
 * the static righe and compare chosen cells and totals. The last one stores random stays, prints
 * them through prepara and compares the Stampa2 rows with a second count built in the test itself.
 * That count walks the month day by day, so it shares no counting code with the class under test.
 */
#include "authorities/MovimentoMensile.h"

#include "IstatTestArchive.h"

#include "db/TextRules.h"

#include <QDate>
#include <QRandomGenerator>

#include <algorithm>
#include <map>

using namespace vm::authorities;
using vm::authorities::test::giorno;

namespace {

using SoggiornoMese = MovimentoMensile::Soggiorno;

// Stays are handed over as day numbers, so the time of day plays no part in them.
SoggiornoMese soggiornoMese(const char *nazione, const char *provincia, const vm::DateTime &arrivo, const vm::DateTime &partenza)
{
    return {QString::fromUtf8(nazione), QString::fromUtf8(provincia), arrivo.dayNumber(), partenza.dayNumber()};
}

// The arrivals, departures and nights of a day's cells.
QStringList cellaMese(const RigaMese &r, int giorno)
{
    // Days run from 1 and the arrays from 0: day 1 is in cell 0, day 31 in cell 30.
    return {r.arrivi[size_t(giorno - 1)], r.partenze[size_t(giorno - 1)], r.notti[size_t(giorno - 1)]};
}

// February 2023 has 28 days, so the cells of 29 to 31 exist without a day behind them. The guest
// of RM stays from 27/02 to 02/03: his nights are 27 and 28, and his departure falls in March,
// which leaves the German's as the one departure of the month.
TEST(MovimentoMensile, DaysPastTheMonthAreEmptyInGroupsAndZeroInTotals)
{
    const QList<RigaMese> righe = MovimentoMensile::righe(
        {soggiornoMese("ITALIA", "RM", giorno(27, 2, 2023), giorno(2, 3, 2023)), soggiornoMese("Germania", "", giorno(28, 2, 2023), giorno(28, 2, 2023))},
        2023, 2);
    ASSERT_EQ(righe.size(), 5);
    const QStringList gruppi{"1|GRUPPO1|RM|", "2|GRUPPO1||Italiani", "3|GRUPPO2|Germania|", "4|GRUPPO2||Esteri", "5|GRUPPO3||Totale"};
    for (int i = 0; i < 5; ++i) {
        const RigaMese &r = righe[i];
        EXPECT_EQ(QStringList({QString::number(r.indiceRif), r.des1, r.des3, r.des4}).join(u'|'), gruppi[i]);
        // A text in des4 marks a total row; the rows of a province or nation leave it empty.
        const bool totale = !r.des4.isEmpty();
        for (int g = 29; g <= 31; ++g)
            EXPECT_EQ(cellaMese(r, g), totale ? QStringList({"0", "0", "0"}) : QStringList({"", "", ""})) << i << " " << g;
    }
    EXPECT_EQ(cellaMese(righe[0], 27), (QStringList{"1", "", "1"}));
    EXPECT_EQ(cellaMese(righe[0], 1), (QStringList{"", "", ""}));
    EXPECT_EQ(cellaMese(righe[1], 1), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(cellaMese(righe[2], 28), (QStringList{"1", "1", ""})); // arrives and leaves: no night
    EXPECT_EQ(cellaMese(righe[4], 28), (QStringList{"1", "1", "1"}));
    EXPECT_EQ(QStringList({righe[4].totaleArrivi, righe[4].totalePartenze, righe[4].totaleNotti}), (QStringList{"2", "1", "2"}));
}

TEST(MovimentoMensile, EveryGuestCountsOnceUnderHisOwnGroup)
{
    // Without stays the subtotals of Italians and foreigners are left out and the grand total
    // alone remains, numbered 1 and filled with zeros.
    const QList<RigaMese> vuoto = MovimentoMensile::righe({}, 2025, 7);
    ASSERT_EQ(vuoto.size(), 1);
    EXPECT_EQ(vuoto[0].indiceRif, 1);
    EXPECT_EQ(vuoto[0].des4, QStringLiteral("Totale"));
    EXPECT_EQ(vuoto[0].totaleNotti, QStringLiteral("0"));

    // Present all month without arriving or leaving in it, alone of his nation; a foreign guest
    // with a province counts for his nation only.
    const QList<RigaMese> righe = MovimentoMensile::righe(
        {soggiornoMese("Francia", "", giorno(20, 6, 2025), giorno(5, 8, 2025)), soggiornoMese("Germania", "RM", giorno(30, 7, 2025), giorno(2, 8, 2025)),
         soggiornoMese("italia", "RM", giorno(31, 7, 2025), giorno(1, 8, 2025))},
        2025, 7);
    ASSERT_EQ(righe.size(), 6);
    EXPECT_EQ(righe[0].des3, QStringLiteral("RM"));
    EXPECT_EQ(righe[0].totaleNotti, QStringLiteral("1"));
    EXPECT_EQ(righe[1].totaleNotti, QStringLiteral("1"));
    EXPECT_EQ(righe[2].des3, QStringLiteral("Francia"));
    // From 20 June to 5 August covers all 31 nights of July, although neither the arrival nor the
    // departure is in it.
    EXPECT_EQ(righe[2].totaleNotti, QStringLiteral("31"));
    EXPECT_EQ(righe[3].des3, QStringLiteral("Germania"));
    EXPECT_EQ(QStringList({righe[3].totaleArrivi, righe[3].totaleNotti}), (QStringList{"1", "2"}));
    // 1 night of the Italian, 31 of the Frenchman and 2 of the German. On the 31st, cell 30, all
    // three are in the house.
    EXPECT_EQ(righe[5].totaleNotti, QStringLiteral("34"));
    EXPECT_EQ(righe[5].notti[30], QStringLiteral("3"));
}

// A month of random stays around it, stored and printed, against counts made here day by day.
TEST(MovimentoMensile, TheMonthMatchesCountsMadeDayByDay)
{
    test::ArchivioIstat archivio;
    vm::rooms::test::AvvisiRegistrati avvisi;
    vm::shared::GestoreErrori errori{archivio.stato, avvisi};
    struct Ospite {
        QString nazione, provincia, azienda;
        QDate arrivo, partenza;
        bool arrivato;
    };
    const char *nazioni[] = {"ITALIA", "Italia", "italia", "Germania", "GERMANIA", "Francia", "", "L'Île"};
    const char *province[] = {"RM", "rm", "MI", "", "L'Aquila"};
    // The seed is fixed, so each run draws the same stays and a failure can be repeated.
    QRandomGenerator caso(4811);
    QList<Ospite> ospiti;
    for (int i = 0; i < 150; ++i) {
        // The upper bound is excluded: arrivals run from 45 days before 1 March to 39 after it,
        // and stays last 0 to 49 nights. Some therefore miss March, cross one of its ends or cover
        // it whole.
        const QDate arrivo = QDate(2024, 3, 1).addDays(caso.bounded(-45, 40));
        // The fields inside the braces are evaluated from left to right, so the order of the draws
        // is settled by the language. Moving a draw changes all the stays that follow.
        Ospite o{QString::fromUtf8(nazioni[caso.bounded(8)]), QString::fromUtf8(province[caso.bounded(5)]),
                 caso.bounded(4) == 0 ? QStringLiteral("B") : QStringLiteral("A"), arrivo, arrivo.addDays(caso.bounded(0, 50)),
                 caso.bounded(10) != 0};
        ospiti << o;
        archivio.ospite(o.nazione, vm::DateTime::fromQDate(o.arrivo), vm::DateTime::fromQDate(o.partenza),
                        {{"Provincia", o.provincia}, {"CodiceAzienda", o.azienda}, {"Arrivato", o.arrivato ? 1 : 0}});
    }
    // Stays with a day missing count where the day they have falls.
    archivio.ospite("Francia", vm::DateTime::fromDate(2024, 3, 3), vm::db::Value(), {{"CodiceAzienda", QStringLiteral("A")}});
    ospiti << Ospite{QStringLiteral("Francia"), QString(), QStringLiteral("A"), QDate(2024, 3, 3), QDate(), true};

    // The empty text stands for no company filter and becomes nullopt below; "a" must select the
    // guests stored under "A".
    for (const char *azienda : {"", "a"}) {
        // Day by day: group -> day -> {A, P, N}.
        std::map<std::pair<int, QString>, std::map<int, std::array<int, 3>>> attesi;
        for (const Ospite &o : ospiti) {
            if (!o.arrivato || (*azienda && o.azienda != QStringLiteral("A")))
                continue;
            const bool italiano = o.nazione.compare(QStringLiteral("italia"), Qt::CaseInsensitive) == 0;
            // An Italian is grouped by province and anyone else by nation, under the same key used
            // further down to look up the printed names. The spellings of one name that share a
            // key thus fall into one group.
            const auto gruppo = std::pair{italiano ? 1 : 2, vm::db::TextRules::key(italiano ? o.provincia : o.nazione)};
            for (int g = 1; g <= 31; ++g) {
                const QDate d(2024, 3, g);
                auto &c = attesi[gruppo][g];
                c[0] += o.arrivo == d;
                c[1] += o.partenza == d;
                // The night belongs to the day on which it begins: arrival included, departure
                // excluded. A stay of 0 nights adds an arrival and a departure only, and one
                // without a departure adds no night.
                c[2] += o.partenza.isValid() && o.arrivo <= d && o.partenza > d;
            }
        }
        // A group without movement in the month has no row.
        std::erase_if(attesi, [](const auto &gruppo) {
            return std::all_of(gruppo.second.begin(), gruppo.second.end(), [](const auto &g) { return g.second == std::array<int, 3>{}; });
        });
        MovimentoMensile mensile(errori);
        const auto db = archivio.db();
        ASSERT_TRUE(mensile.prepara(db, 2024, 3, *azienda ? std::optional<QString>(QString::fromLatin1(azienda)) : std::nullopt));
        vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Stampa2 ORDER BY IndiceRif"));
        std::map<int, std::array<int, 3>> somme[4];
        int righe = 0;
        for (; !rs.eof(); rs.moveNext(), ++righe) {
            EXPECT_EQ(rs.value(QStringLiteral("IndiceRif")).toLong(), righe + 1);
            // Des1 ends with the group's digit: GRUPPO1 for Italians, GRUPPO2 for foreigners,
            // GRUPPO3 for the grand total.
            const int gruppo = rs.value(QStringLiteral("Des1")).toString().right(1).toInt();
            const QString nome = rs.value(QStringLiteral("Des3")).toString();
            const bool totale = !rs.value(QStringLiteral("Des4")).toString().isEmpty();
            for (int g = 1; g <= 31; ++g) {
                for (int m = 0; m < 3; ++m) {
                    const QString campo = QStringLiteral("G%1%2").arg(g, 2, 10, QLatin1Char('0')).arg(QChar(u"APN"[m]));
                    const QString testo = rs.value(campo).toString();
                    if (totale) {
                        // The sums hold just the rows read so far, so this comparison also
                        // requires each total to come after the rows it adds up.
                        const int atteso = gruppo == 3 ? somme[1][g][size_t(m)] + somme[2][g][size_t(m)] : somme[gruppo][g][size_t(m)];
                        EXPECT_EQ(testo, QString::number(atteso)) << azienda << campo.toStdString() << " total " << gruppo;
                        somme[3][g][size_t(m)] += testo.toInt();
                    } else {
                        const auto it = attesi.find({gruppo, vm::db::TextRules::key(nome)});
                        ASSERT_NE(it, attesi.end()) << nome.toStdString();
                        const int atteso = it->second[g][size_t(m)];
                        EXPECT_EQ(testo, atteso ? QString::number(atteso) : QString()) << azienda << campo.toStdString() << nome.toStdString();
                        somme[gruppo][g][size_t(m)] += atteso;
                    }
                }
            }
            // A group is struck off once printed. A second row for it would fail the lookup above,
            // and whatever is left at the end was never printed.
            if (!totale)
                attesi.erase({gruppo, vm::db::TextRules::key(nome)});
        }
        EXPECT_TRUE(attesi.empty()) << "groups not printed: " << attesi.size();
        // Guards against a comparison that passes on a nearly empty print.
        EXPECT_GT(righe, 6);
    }
    EXPECT_TRUE(avvisi.testi.isEmpty());
}

} // namespace
