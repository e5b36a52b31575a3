/*
 * Checks the C59G sheet from a single printed entry up to the rows stored for printing. Guests of
 * a day are counted by residence into three numbers: those already there, those arriving and those
 * leaving. voce() turns the three into fixed-width text, and a row collects such texts in its
 * numbered fields. prepara() writes the rows to StampaIstatC59G and also gives the number of
 * occupied rooms, while datiMancanti() tells whether residences are missing.
 */
#include "authorities/FoglioC59G.h"

#include "IstatTestArchive.h"

using namespace vm::authorities;
using vm::authorities::test::giorno;

namespace {

TEST(FoglioC59G, AnEntryIsFiftyOneCharactersInFixedColumns)
{
    // The columns are 14, 10, 7, 7 and 9 wide with one blank between them: 47 + 4 = 51. The last
    // number is worked out, not passed in: 3 there + 2 arriving - 1 leaving = 4.
    const QString roma = FoglioC59G::voce(QStringLiteral("Roma"), {3, 2, 1});
    EXPECT_EQ(roma, QStringLiteral("Roma") + QString(10, u' ') + u' ' + QString(9, u' ') + u'3' + u' ' + QString(6, u' ') + u'2' + u' '
                        + QString(6, u' ') + u'1' + u' ' + QString(8, u' ') + u'4');
    EXPECT_EQ(roma.size(), 51);
    // The name is cut at 14 characters, and a zero is left blank instead of being printed as 0.
    EXPECT_EQ(FoglioC59G::voce(QStringLiteral("Barletta-Andria-Trani"), {0, 1, 0}),
              QStringLiteral("Barletta-Andri") + QString(18, u' ') + u'1' + QString(17, u' ') + u'1');
    EXPECT_EQ(FoglioC59G::voce(QString(), {}), QString(51, u' '));
    // Ten digits fit the first column but not the total, which is 9 wide and starts at offset 42.
    // It is filled with # so that a shortened figure is never printed as if it were right.
    EXPECT_EQ(FoglioC59G::voce(QString(), {1234567890, 0, 0}).mid(42), QStringLiteral("#########"));
}

TEST(FoglioC59G, TheQuestionNamesTheNight)
{
    // The two wordings differ by one blank after the date: two with false, one with true. Day and
    // month keep their leading zero.
    EXPECT_EQ(FoglioC59G::domanda(giorno(10, 8, 2025), false),
              QStringLiteral("ATTENZIONE! Nelle prenotazioni del giorno 10/08/2025  ci sono campi Istat non valorizzati.\rContinuare lo stesso?"));
    EXPECT_EQ(FoglioC59G::domanda(giorno(9, 8, 2025), true),
              QStringLiteral("ATTENZIONE! Nelle prenotazioni del giorno 09/08/2025 ci sono campi Istat non valorizzati.\rContinuare lo stesso?"));
}

class FoglioArchivio : public test::IstatTest
{
protected:
    // The same day goes to both calls: the first picks the guests, the second decides whether each
    // was already there, arrives or leaves. Nothing is read back from the print table here.
    QList<RigaC59G> righe() const { return FoglioC59G::righe(FoglioC59G::ospiti(archivio.db(), d, std::nullopt), d); }

    const vm::DateTime d = giorno(10, 8, 2025);
    FoglioC59G foglio{errori};
};

TEST_F(FoglioArchivio, ADayWithoutGuestsHasBlankEntriesAndTotals)
{
    // Starts at -1 so that the 0 expected below proves that prepara() set it.
    std::int32_t camere = -1;
    const auto db = archivio.db();
    ASSERT_TRUE(foglio.prepara(db, d, std::nullopt, camere));
    EXPECT_EQ(camere, 0);
    vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM StampaIstatC59G"));
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value(QStringLiteral("Indice")).toLong(), 1);
    // Fields 1 to 57 belong to the countries, 58 to their total, 59 to 78 to Italian residences,
    // 79 to the Italian total and 80 to the grand total. On an empty day the countries are empty
    // text, the totals 51 blanks and the Italian residences null, so the three kinds of nothing
    // must be kept apart.
    for (int n = 1; n <= 80; ++n) {
        const vm::db::Value v = rs.value(QStringLiteral("R%1").arg(n));
        if (n <= 57)
            EXPECT_TRUE(v == vm::db::Value(QString())) << n;
        else if (n == 58 || n >= 79)
            EXPECT_TRUE(v == vm::db::Value(QString(51, u' '))) << n;
        else
            EXPECT_TRUE(v.isNull()) << n;
    }
}

TEST_F(FoglioArchivio, GuestsCountByResidenceInTheirWindows)
{
    archivio.ospite("Austria", giorno(1, 8, 2025), giorno(20, 8, 2025), {{"ResidenzaIstat", QStringLiteral("AUSTRIA")}});
    archivio.ospite("Austria", d, giorno(12, 8, 2025), {{"ResidenzaIstat", QStringLiteral("Austria")}});
    archivio.ospite("", giorno(9, 8, 2025), d, {{"ResidenzaIstat", QStringLiteral("Non specificato/apolide")}});
    archivio.ospite("USA", d, d, {{"ResidenzaIstat", QStringLiteral("Stati Uniti d'America")}});
    archivio.ospite("Germania", d, giorno(12, 8, 2025), {{"ResidenzaIstat", QStringLiteral("Roma")}}); // no entry of PAESE
    archivio.ospite("ITALIA", d, d, {{"ResidenzaIstat", QStringLiteral("L'Aquila")}}); // arrives and leaves on the day
    archivio.ospite("Italia", giorno(8, 8, 2025), giorno(11, 8, 2025), {{"ResidenzaIstat", QStringLiteral("Barletta-Andria-Trani")}});
    archivio.ospite("italia", giorno(8, 8, 2025), giorno(11, 8, 2025), {{"ResidenzaIstat", QStringLiteral("BARLETTA-ANDRIA-TRANI")}});
    archivio.ospite("ITALIA", giorno(8, 8, 2025), giorno(11, 8, 2025), {{"ResidenzaIstat", QStringLiteral("Roma")}, {"Arrivato", 0}});

    // Austria is one guest there since the 1st and one arriving, hence {1, 1, 0}; case does not
    // split a residence. A guest who comes and goes on the day counts in both columns, {0, 1, 1}.
    // The guest with Arrivato 0 appears nowhere, and the one from Germania with residence Roma is
    // missing from the totals as well.
    const QList<RigaC59G> r = righe();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].campo(1), FoglioC59G::voce(QString(), {1, 1, 0}));
    EXPECT_EQ(r[0].campo(36), FoglioC59G::voce(QString(), {0, 1, 1}));
    EXPECT_EQ(r[0].campo(57), FoglioC59G::voce(QString(), {1, 0, 1}));
    EXPECT_EQ(r[0].campo(9), QString()); // Germania: the guest's residence is not
    // Sum of the countries: {1, 1, 0} + {0, 1, 1} + {1, 0, 1} = {2, 2, 2}. With the Italian {2, 1,
    // 1} it makes the {4, 3, 3} of field 80.
    EXPECT_EQ(r[0].campo(58), FoglioC59G::voce(QString(), {2, 2, 2}));
    // Barletta comes before L'Aquila although it was added later, so the fields do not follow the
    // order of entry.
    EXPECT_EQ(r[0].campo(59), FoglioC59G::voce(QStringLiteral("Barletta-Andria-Trani"), {2, 0, 0}));
    EXPECT_EQ(r[0].campo(60), FoglioC59G::voce(QStringLiteral("L'Aquila"), {0, 1, 1}));
    EXPECT_FALSE(r[0].campo(61));
    EXPECT_EQ(r[0].campo(79), FoglioC59G::voce(QString(), {2, 1, 1}));
    EXPECT_EQ(r[0].campo(80), FoglioC59G::voce(QString(), {4, 3, 3}));
}

TEST_F(FoglioArchivio, TheTwentyFirstItalianResidenceOpensASecondRow)
{
    // The numbers are padded to two digits so that text order equals number order; otherwise
    // Provincia 10 would sort before Provincia 2.
    for (int i = 0; i < 21; ++i)
        archivio.ospite("ITALIA", giorno(9, 8, 2025), giorno(12, 8, 2025), {{"ResidenzaIstat", QStringLiteral("Provincia %1").arg(i, 2, 10, QLatin1Char('0'))}});
    std::int32_t camere = 0;
    const auto db = archivio.db(); // this workstation's rows live as long as its connection
    ASSERT_TRUE(foglio.prepara(db, d, std::nullopt, camere));
    // A row has 20 fields for Italian residences, so Provincia 20, the twenty-first, goes to field
    // 59 of row 2. The countries and their total stand only on the first row, the Italian and
    // grand totals only on the last, which is why R79 is null in row 1 and filled in row 2.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Indice, R1 IS NULL, R58 IS NULL, R59, R60 IS NULL, R78 IS NULL, R79 IS NULL,"
                                            " length(R80) FROM StampaIstatC59G ORDER BY Indice")),
              (QStringList{QStringLiteral("1|0|0|") + FoglioC59G::voce(QStringLiteral("Provincia 00"), {1, 0, 0}) + QStringLiteral("|0|0|1|"),
                           QStringLiteral("2|1|1|") + FoglioC59G::voce(QStringLiteral("Provincia 20"), {1, 0, 0})
                               + QStringLiteral("|1|1|0|51")}));
}

TEST_F(FoglioArchivio, MissingResidencesAreFoundForEachNight)
{
    archivio.ospite("Germania", giorno(8, 8, 2025), d, {{"ResidenzaIstat", QStringLiteral("germania")}});
    archivio.ospite("ITALIA", d, giorno(11, 8, 2025), {{"ResidenzaIstat", QStringLiteral("Roma")}});
    const auto db = archivio.db();
    EXPECT_FALSE(foglio.datiMancanti(db, d, std::nullopt));
    EXPECT_FALSE(foglio.datiMancanti(db, d.addDays(-1), std::nullopt));

    // A residence of blanks counts as missing, and so does one that does not fit the nation:
    // Parigi is no entry of the country list.
    archivio.ospite("ITALIA", d, giorno(11, 8, 2025), {{"ResidenzaIstat", QStringLiteral("   ")}});
    archivio.ospite("Francia", giorno(8, 8, 2025), d, {{"ResidenzaIstat", QStringLiteral("Parigi")}, {"CodiceAzienda", QStringLiteral("B")}});
    EXPECT_TRUE(foglio.datiMancanti(db, d, std::nullopt));
    // The guest of B leaves on this day and so does not sleep here that night; the gap shows only
    // for the night before, which the next check asks for.
    EXPECT_FALSE(foglio.datiMancanti(db, d, QStringLiteral("B")));
    EXPECT_TRUE(foglio.datiMancanti(db, d.addDays(-1), QStringLiteral("B")));
}

TEST_F(FoglioArchivio, ARoomIsOccupiedByALineWithAnArrivedGuestInIt)
{
    const auto libera = archivio.prenotazione();
    const auto occupata = archivio.prenotazione(QString(), 1); // a closed booking counts too
    const auto altrove = archivio.prenotazione();
    archivio.rigaCamera(occupata, QStringLiteral("101"), giorno(8, 8, 2025), giorno(11, 8, 2025));
    archivio.rigaCamera(libera, QStringLiteral("102"), giorno(8, 8, 2025), giorno(11, 8, 2025));
    archivio.rigaCamera(altrove, QStringLiteral("103"), d, giorno(11, 8, 2025));
    archivio.rigaCamera(occupata, QStringLiteral("104"), giorno(8, 8, 2025), d); // leaves on the day
    archivio.ospite("ITALIA", giorno(8, 8, 2025), giorno(11, 8, 2025),
                    {{"IndicePrenotazioneAssociata", occupata}, {"NroCameraCliente", QStringLiteral("101")}});
    archivio.ospite("ITALIA", giorno(8, 8, 2025), giorno(11, 8, 2025),
                    {{"IndicePrenotazioneAssociata", occupata}, {"NroCameraCliente", QStringLiteral("101")}});
    archivio.ospite("ITALIA", giorno(8, 8, 2025), d, {{"IndicePrenotazioneAssociata", occupata}, {"NroCameraCliente", QStringLiteral("104")}});
    archivio.ospite("ITALIA", giorno(8, 8, 2025), giorno(11, 8, 2025),
                    {{"IndicePrenotazioneAssociata", libera}, {"NroCameraCliente", QStringLiteral("102")}, {"Arrivato", 0}});
    archivio.ospite("ITALIA", d, giorno(11, 8, 2025), {{"IndicePrenotazioneAssociata", altrove}, {"NroCameraCliente", QStringLiteral("999")}});
    const auto db = archivio.db();
    // Only 101 counts, and once despite its two guests. The guest of 102 has not arrived, the one
    // booked with 103 is recorded in room 999, and the line of 104 ends on the day itself. Both
    // booking and room number must agree between line and guest.
    EXPECT_EQ(FoglioC59G::NumeroCamereOccupate(db, d, std::nullopt), 1);
    EXPECT_EQ(FoglioC59G::NumeroCamereOccupate(db, d, QStringLiteral("A")), 0);
}

} // namespace
