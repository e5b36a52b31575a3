/*
 * Checks the hall types: which input is refused, in what order, and what a save or a delete does
 * to the table. controlla is static and looks at the typed values alone, while salva tests code
 * and colour against the archive as well and returns an outcome. The tests store halls directly
 * through dati, act through tipologie and compare the result with the rows read by sale. The flag
 * passed to salva decides whether the company is written.
 */
#include "halls/TipologieSale.h"

#include "HallsTestArchive.h"

using namespace vm::halls;
using vm::rooms::ColoriCamere;

namespace {

// Two different colours, so that a test about codes is not refused for a colour already in use.
constexpr int Rosso = 0x2020D0;
constexpr int Giallo = 0x20D0D0;

class TipologieSaleTest : public ::testing::Test
{
protected:
    // Passes controlla as it stands, given a code and a real colour, so a refusal comes from what
    // the test has changed. The company is B, while the halls stored beforehand in two tests
    // belong to A.
    TipologiaSala nuova(const QString &codice, int colore) const
    {
        TipologiaSala s;
        s.codiceTipologia = codice;
        s.nomeTipologia = QStringLiteral("Sala ") + codice;
        s.nroPersone = QStringLiteral("120");
        s.colore = colore;
        s.codiceAzienda = QStringLiteral("B");
        return s;
    }
    // Ordered by Indice, so a hall added by a test comes after the one stored before it.
    QStringList sale() const
    {
        return archivio.righe(QStringLiteral("SELECT CodiceTipologia, NomeTipologia, NroPersone, Colore, CodiceAzienda"
                                             " FROM TabellaTipologieSale ORDER BY Indice"));
    }

    vm::rooms::test::RoomsArchive archivio;
    test::RigheSale dati{archivio};
    vm::rooms::test::AvvisiRegistrati avvisi;
    vm::shared::GestoreErrori errori{archivio.stato, avvisi};
    TipologieSale tipologie{archivio.stato, errori};
};

TEST_F(TipologieSaleTest, TheChecksComeInTheirOrder)
{
    TipologiaSala s;
    // Code, name and colour are still missing too, so the message that comes back shows which
    // check runs first.
    s.nroPersone = QStringLiteral("120 posti"); // no number: refused, never read as 120
    const char *attesi[] = {"Attenzione, «120 posti» nel campo N° Persone non è un numero corretto",
                            "Attenzione, inserire il n° di persone!",
                            "Attenzione, «-30» nel campo N° Persone non è ammesso",
                            "Attenzione, inserire un codice tipologia!",
                            "Attenzione, inserire un nome!",
                            "Attenzione, associare un colore alla tipologia!"};
    // Step i removes the fault reported by message i and uncovers the next one; the number of
    // people goes from text to blank to -30 to 30 before the code is looked at. The last step does
    // nothing, which leaves the colour unset for the loop below.
    const std::function<void()> poi[] = {[&] { s.nroPersone = QString(); },
                                         [&] { s.nroPersone = QStringLiteral("-30"); },
                                         [&] { s.nroPersone = QStringLiteral("30"); },
                                         [&] { s.codiceTipologia = QStringLiteral("S1"); },
                                         [&] { s.nomeTipologia = QStringLiteral("Sala"); },
                                         [] {}};
    for (int i = 0; i < 6; ++i) {
        // Stops the test if there is no refusal, because the next line reads the message from it.
        ASSERT_TRUE(TipologieSale::controlla(s)) << i;
        EXPECT_TRUE(TipologieSale::controlla(s)->messaggio.startsWith(QString::fromUtf8(attesi[i])))
            << TipologieSale::controlla(s)->messaggio.toStdString();
        poi[i]();
    }
    // These three values count as no colour chosen, even though two of them can be painted.
    for (int vuoto : {ColoriCamere::NessunColore, ColoriCamere::SfondoFinestra, ColoriCamere::Bianco}) {
        s.colore = vuoto;
        EXPECT_TRUE(TipologieSale::controlla(s));
    }
    s.colore = Rosso;
    EXPECT_FALSE(TipologieSale::controlla(s));
}

TEST_F(TipologieSaleTest, ACodeIsUniqueAcrossCompaniesAndNothingIsWrittenForATakenOne)
{
    dati.sala(QStringLiteral("CONV"), QStringLiteral("Convegni"), Giallo, QStringLiteral("A"));
    // Differs from the stored code in case and in company, and the colour is free, so the code
    // alone causes the refusal.
    EXPECT_EQ(tipologie.salva(nuova(QStringLiteral("conv"), Rosso), true), TipologieSale::Esito::CodiceInUso);
    EXPECT_EQ(sale().size(), 1);
    // A code in use is told by the outcome; the save raises no notice of its own for it.
    EXPECT_TRUE(avvisi.testi.isEmpty());

    EXPECT_EQ(tipologie.salva(nuova(QStringLiteral("BANQ"), Rosso), true), TipologieSale::Esito::Eseguito);
    EXPECT_EQ(sale().value(1), QStringLiteral("BANQ|Sala BANQ|120|%1|B").arg(Rosso));
}

TEST_F(TipologieSaleTest, TheColourIsTestedAgainInsideTheSaveAndAHallKeepsItsOwn)
{
    const std::int32_t giallo = dati.sala(QStringLiteral("CONV"), QStringLiteral("Convegni"), Giallo, QStringLiteral("A"));
    // The second argument is the hall that asks: with 0, a new hall, the colour is taken, while
    // the hall that owns it may keep it.
    EXPECT_FALSE(tipologie.coloreLibero(Giallo, 0));
    EXPECT_TRUE(tipologie.coloreLibero(Giallo, giallo));
    // Another workstation took the colour after the window's test.
    EXPECT_EQ(tipologie.salva(nuova(QStringLiteral("BANQ"), Giallo), false), TipologieSale::Esito::ColoreUsato);
    EXPECT_EQ(sale().size(), 1);

    // With the index set the save updates the stored hall instead of adding one, and its own code
    // and colour must not count as in use. The company typed is B, but the row below still shows
    // A.
    TipologiaSala stessa = nuova(QStringLiteral("CONV"), Giallo);
    stessa.indice = giallo;
    EXPECT_EQ(tipologie.salva(stessa, false), TipologieSale::Esito::Eseguito);
    // In single-company mode the company is not written.
    EXPECT_EQ(sale(), QStringList{QStringLiteral("CONV|Sala CONV|120|%1|A").arg(Giallo)});
}

TEST_F(TipologieSaleTest, AFailedSaveTellsTheOperatorAndADeleteLeavesPricesAlone)
{
    const std::int32_t indice = dati.sala(QStringLiteral("CONV"), QStringLiteral("Convegni"), Giallo);
    dati.prezzo(QStringLiteral("STD"), QStringLiteral("CONV"), QString(), QStringLiteral("<Tutti>"), 500);
    // The code and colour are free, so the save gets as far as the write and fails there. Unlike a
    // code or colour in use, this has to reach the operator as a notice.
    TipologiaSala lunga = nuova(QString(300, u'x'), Rosso); // longer than the code field holds
    EXPECT_EQ(tipologie.salva(lunga, false), TipologieSale::Esito::NonEseguito);
    ASSERT_FALSE(avvisi.testi.isEmpty());
    EXPECT_TRUE(avvisi.testi.last().contains(QStringLiteral("la tipologia di sala non è stata salvata"))) << avvisi.testi.last().toStdString();
    EXPECT_EQ(sale().size(), 1);

    // The price list refers to the hall by its code; the delete removes the hall and leaves that
    // row in place.
    EXPECT_TRUE(tipologie.cancella(indice));
    EXPECT_TRUE(sale().isEmpty());
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT CodiceTipologia FROM TabellaListinoSale")), QStringList{QStringLiteral("CONV")});
}

} // namespace
