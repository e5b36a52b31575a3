/*
 * Checks the rules of the stored room plan by calling StrutturaCamere directly, without a form.
 * The cell text helpers are static and need no archive; the other tests fill a test archive, load,
 * save, delete or resize through one struttura object working on the same archivio.stato, and
 * compare what is then stored. Plan rows read back as floor|x|y|room|type|company, sorted by
 * floor, then y, then x. A refused operation must leave the tables as they were, so the refusal
 * tests check the returned result and the storage together.
 */
#include "rooms/StrutturaCamere.h"

#include "rooms/ColoriCamere.h"
#include "rooms/TipologieCamere.h"

#include "RoomsTestArchive.h"

using namespace vm::rooms;
using vm::rooms::test::RoomsRulesTest;

namespace {

// The two values must differ: a save finds the type of a room from the colour of its cell.
constexpr int Verde = 0x20A020;
constexpr int Blu = 0xE05030;

// In multi-company mode the room is the text before the first » and the company the text after the
// last one, so "1»2»AZ" gives "1" and "AZ" and the middle is dropped. Outside that mode the whole
// text comes back, even when the company is asked for.
TEST(StrutturaCamereCells, RoomAndCompanyPartsOfACell)
{
    const struct {
        const char *testo, *campo;
        bool multi;
        const char *parte;
    } casi[] = {
        {"12»AZ1", "NroCamera", true, "12"},   {"12»AZ1", "CodiceAzienda", true, "AZ1"}, {"12", "NroCamera", true, "12"},
        {"12", "CodiceAzienda", true, ""},     {"1»2»AZ", "NroCamera", true, "1"},      {"1»2»AZ", "CodiceAzienda", true, "AZ"},
        {"", "NroCamera", true, ""},           {"12»AZ1", "NroCamera", false, "12»AZ1"}, {"12»AZ1", "CodiceAzienda", false, "12»AZ1"},
    };
    // The character » takes two bytes in UTF-8, so the plain char literals have to be decoded with
    // fromUtf8 to compare as one character.
    for (const auto &c : casi)
        EXPECT_EQ(StrutturaCamere::SezioneCameraAzienda(QString::fromUtf8(c.testo), QString::fromUtf8(c.campo), c.multi),
                  QString::fromUtf8(c.parte))
            << c.testo << " " << c.campo << " " << c.multi;
    // The way back from the two parts to a cell. With the mode off the company is dropped from the
    // text, so it cannot be recovered from the cell.
    EXPECT_EQ(StrutturaCamere::testoCella(QStringLiteral("12"), QStringLiteral("AZ1"), true), QStringLiteral("12»AZ1"));
    EXPECT_EQ(StrutturaCamere::testoCella(QStringLiteral("12"), QStringLiteral("AZ1"), false), QStringLiteral("12"));
    // Floors may be negative. Text that is no number reads as floor 0 and is not reported as an
    // error.
    EXPECT_EQ(StrutturaCamere::piano(QStringLiteral("-1")), -1);
    EXPECT_EQ(StrutturaCamere::piano(QStringLiteral("terra")), 0);
}

class StrutturaCamereTest : public RoomsRulesTest
{
protected:
    // The codes are stored in upper case, so a room stored with "dop" shows that the match ignores
    // letter case.
    void SetUp() override
    {
        archivio.tipologia(QStringLiteral("DOP"), QStringLiteral("Doppia"), Verde);
        archivio.tipologia(QStringLiteral("SIN"), QStringLiteral("Singola"), Blu);
    }

    // Gives each cell as "x,y text colour", in the order CaricaPiano returns them. The size is
    // passed as rows then columns, while a cell is written column first. The 3 by 4 default is
    // only an argument here, not the stored configuration.
    QStringList mostrate(int piano, int righe = 3, int colonne = 4, bool multi = false) const
    {
        QStringList out;
        for (const CellaPianta &c : struttura.CaricaPiano(piano, righe, colonne, multi))
            out << QStringLiteral("%1,%2 %3 %4").arg(c.x).arg(c.y).arg(c.testo).arg(c.colore);
        return out;
    }

    // The administrator test changes archivio.stato after this object is built and expects the
    // change to count, so it must work on the live state and not on a snapshot.
    StrutturaCamere struttura{archivio.stato, errori};
};

TEST_F(StrutturaCamereTest, AFloorIsShownWithTheColoursOfItsTypes)
{
    archivio.camera(QStringLiteral("101"), 1, 0, 0, QStringLiteral("dop"));
    archivio.camera(QStringLiteral("102"), 1, 1, 0, QStringLiteral("XXX"));            // no such type: black
    archivio.camera(QStringLiteral("103"), 1, 2, 0, vm::db::Value());                  // no type: the window background
    archivio.camera(QStringLiteral("104"), 1, 3, 0, QString());                        // an empty code: black
    archivio.camera(QStringLiteral("0"), 1, 0, 1, QStringLiteral("DOP"));              // "0" is no room
    archivio.camera(QStringLiteral("A1"), 1, 1, 1, QStringLiteral("SIN"), QStringLiteral("AZ1"));
    archivio.camera(QStringLiteral("105"), 1, 4, 0, QStringLiteral("DOP"));            // outside the grid
    archivio.camera(QStringLiteral("201"), 2, 0, 0, QStringLiteral("DOP"));
    const QString sfondo = QString::number(ColoriCamere::SfondoFinestra);
    EXPECT_EQ(mostrate(1), (QStringList{"0,0 101 " + QString::number(Verde), "1,0 102 0", "2,0 103 " + sfondo, "3,0 104 0",
                                        "1,1 A1 " + QString::number(Blu)}));
    // value(4) gives an empty string when the list is too short, so a missing cell fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(mostrate(1, 3, 4, true).value(4), "1,1 A1»AZ1 " + QString::number(Blu));
    // Columns count from 0: room 105 at x = 4 needs a fifth column, which makes six cells instead
    // of five.
    EXPECT_EQ(mostrate(1, 3, 5).size(), 6); // grown back, the room outside shows again
    // The count takes in all eight stored rows of both floors, including "0" and the room outside
    // the 3 by 4 grid.
    EXPECT_EQ(struttura.CaricaNroCamere(), 8);
}

TEST_F(StrutturaCamereTest, AFloorIsSavedWholeWithTheTypesOfItsColours)
{
    archivio.camera(QStringLiteral("101"), 1, 0, 0, QStringLiteral("SIN"), QStringLiteral("AZ1"));
    // Not among the cells saved below, so saving the floor has to delete it.
    archivio.camera(QStringLiteral("109"), 1, 2, 2);
    archivio.camera(QStringLiteral("201"), 2, 0, 0, QStringLiteral("DOP"));
    QList<int> righe;
    // The cells are passed out of order on purpose. Verde becomes DOP and Blu becomes SIN, while
    // the window background and a colour no type has both leave the room without a type.
    const StrutturaCamere::EsitoRegistra esito = struttura.Registra(
        1,
        {{1, 0, QStringLiteral("102"), Verde},
         {0, 0, QStringLiteral("101"), Blu},
         {0, 2, QStringLiteral("110"), ColoriCamere::SfondoFinestra},
         {1, 2, QStringLiteral("111"), 0x123456}},
        false, [&](int riga) { righe << riga; });
    EXPECT_TRUE(esito.salvato);
    EXPECT_TRUE(esito.ripetute.isEmpty());
    // Outside multi-company mode the floor's company codes are gone; other floors are untouched.
    EXPECT_EQ(archivio.pianta(), (QStringList{"1|0|0|101|SIN|", "1|1|0|102|DOP|", "1|0|2|110||", "1|1|2|111||", "2|0|0|201|DOP|"}));
    // The callback receives y + 1, once per row holding rooms: rows 0 and 2 give 1 and 3, and the
    // empty row between them gives no call.
    EXPECT_EQ(righe, (QList<int>{1, 3}));
}

TEST_F(StrutturaCamereTest, CompaniesAreSavedInMultiCompanyMode)
{
    // The text is split on saving: "1»AZ1" stores room 1 with company AZ1, and "2", having no
    // separator, stores an empty company.
    ASSERT_TRUE(struttura.Registra(0, {{0, 0, QStringLiteral("1»AZ1"), Verde}, {1, 0, QStringLiteral("2"), Verde}}, true).salvato);
    EXPECT_EQ(archivio.pianta(), (QStringList{"0|0|0|1|DOP|AZ1", "0|1|0|2|DOP|"}));
}

TEST_F(StrutturaCamereTest, ARepeatedRoomRefusesTheWholeFloorAndChangesNothing)
{
    archivio.camera(QStringLiteral("101"), 1, 0, 0, QStringLiteral("SIN"));
    archivio.camera(QStringLiteral("201"), 2, 0, 0, QStringLiteral("DOP"));
    archivio.camera(QStringLiteral("202"), 2, 1, 0, QStringLiteral("DOP"));
    const QStringList prima = archivio.pianta();
    // Each repeated number is named once and as typed: three cells with "12" give one entry, and
    // "a1 " keeps its blank. In the last case 201 follows 12 because its cell comes later in the
    // row.
    const struct {
        std::vector<CellaPianta> celle;
        QStringList ripetute;
    } casi[] = {
        // Twice on the floor: the cell met second (row by row) is the repeated one.
        {{{0, 0, "12", Verde}, {3, 1, "13", Verde}, {2, 0, "12", Verde}}, {"12"}},
        // Stored on another floor at another cell, or at the very same cell.
        {{{2, 1, "202", Verde}}, {"202"}},
        {{{0, 0, "201", Verde}}, {"201"}},
        // Letter case and trailing blanks do not make another number.
        {{{0, 0, "A1", Verde}, {1, 0, "a1 ", Verde}}, {"a1 "}},
        {{{0, 0, "12", Verde}, {1, 0, "12", Verde}, {2, 0, "12", Verde}, {3, 0, "201", Verde}}, {"12", "201"}},
    };
    // The cases share one archive with no reset between them, which works only while every refusal
    // writes nothing.
    for (const auto &c : casi) {
        const StrutturaCamere::EsitoRegistra esito = struttura.Registra(1, c.celle, false);
        EXPECT_FALSE(esito.salvato);
        EXPECT_EQ(esito.ripetute, c.ripetute);
        EXPECT_EQ(archivio.pianta(), prima);
    }
    EXPECT_EQ(StrutturaCamere::messaggioRipetuta(QStringLiteral("12")), QStringLiteral("La Camera N° 12 è ripetuta in più di un posto!"));
    // The floor's own rooms are replaced, not repeated.
    EXPECT_TRUE(struttura.Registra(1, {{1, 1, QStringLiteral("101"), Blu}}, false).salvato);
}

TEST_F(StrutturaCamereTest, OnlyTheAdministratorChangesThePlan)
{
    archivio.camera(QStringLiteral("101"), 1, 0, 0);
    // A named user with neither the administrator flag nor the verified password. The end of the
    // test turns on only the password flag, and the same save then succeeds.
    archivio.stato.programma.UtenteCorrente = QStringLiteral("Rossi");
    archivio.stato.programma.UtenteAmministratore = false;
    archivio.stato.programma.PasswordAmministratoreVerificata = false;
    EXPECT_FALSE(struttura.Registra(1, {{0, 0, QStringLiteral("102"), Verde}}, false).salvato);
    EXPECT_FALSE(struttura.Ridimensiona(QStringLiteral("9"), QStringLiteral("9")).salvato);
    vm::shared::RigheCaricate pianta;
    // Reading the plan is still allowed, so the refusal below comes from Cancella and not from an
    // empty list.
    ASSERT_EQ(struttura.CaricaNroCamere(&pianta), 1);
    EXPECT_FALSE(struttura.Cancella(pianta).eseguita);
    EXPECT_EQ(archivio.pianta(), QStringList{"1|0|0|101||"});
    // The type is complete, because a bad persons count would also give NonEseguito and hide what
    // is being checked.
    EXPECT_EQ(TipologieCamere(archivio.stato, errori).salva({0, "TRI", "3", "Tripla", "", 0x10C0F0}),
              TipologieCamere::Esito::NonEseguito);
    // A user who gave the administrator password may.
    archivio.stato.programma.PasswordAmministratoreVerificata = true;
    EXPECT_TRUE(struttura.Registra(1, {{0, 0, QStringLiteral("102"), Verde}}, false).salvato);
}

TEST_F(StrutturaCamereTest, AnEmptyGridEmptiesTheFloor)
{
    archivio.camera(QStringLiteral("101"), 1, 0, 0);
    archivio.camera(QStringLiteral("201"), 2, 0, 0);
    // A cell with empty text is no room, whatever its colour, so this save only deletes.
    ASSERT_TRUE(struttura.Registra(1, {{0, 0, QString(), Verde}}, false).salvato);
    EXPECT_EQ(archivio.pianta(), QStringList{"2|0|0|201||"});
    vm::shared::RigheCaricate pianta;
    // Loaded after the save, because Cancella is given the rows to delete and these must match
    // what is stored now.
    ASSERT_EQ(struttura.CaricaNroCamere(&pianta), 1);
    const StrutturaCamere::Cancellazione esito = struttura.Cancella(pianta);
    ASSERT_TRUE(esito.eseguita);
    EXPECT_EQ(esito.cancellate, 1);
    EXPECT_TRUE(esito.lasciate.isEmpty());
    EXPECT_EQ(archivio.pianta(), QStringList());
}

TEST_F(StrutturaCamereTest, TheGridSizeIsStoredAsWholeNumbersOfAtLeastOne)
{
    // The number at the start of the text counts, with a decimal comma, and is rounded, then
    // raised to at least 1: "2,6" gives 3, "7 colonne" gives 7, and "abc" or "-3" gives 1.
    const struct {
        const char *righe, *colonne;
        int r, c;
    } casi[] = {{"5", "12", 5, 12}, {"0", "", 1, 1}, {"-3", "2,6", 1, 3}, {"abc", "7 colonne", 1, 7}};
    for (const auto &c : casi) {
        ASSERT_TRUE(struttura.Ridimensiona(QString::fromUtf8(c.righe), QString::fromUtf8(c.colonne)).salvato);
        // With no WHERE, the single expected line also shows that resizing adds no second
        // configuration row.
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Righe, Colonne FROM Configurazioni")),
                  QStringList{QStringLiteral("%1|%2").arg(c.r).arg(c.c)});
        // The configuration in memory must follow the table, or the program would go on using the
        // old size.
        EXPECT_EQ(archivio.stato.configurazione.RigheCamere, c.r);
        EXPECT_EQ(archivio.stato.configurazione.ColonneCamere, c.c);
    }
}

TEST_F(StrutturaCamereTest, ASizeThatWouldHideStoredRoomsIsRefusedNamingThem)
{
    archivio.dimensioni(3, 4);
    archivio.camera(QStringLiteral("101"), 1, 0, 0);
    archivio.camera(QStringLiteral("104"), 1, 3, 0);
    archivio.camera(QStringLiteral("205"), 2, 1, 2);
    archivio.camera(QStringLiteral("0"), 3, 9, 9); // no room, at no size
    // A room fits when x is below the columns and y below the rows. Room 205 at 1,2 needs three
    // rows and 104 at 3,0 needs four columns, so 2 by 4 hides only the first and 3 by 3 only the
    // second. One size serves all floors, hence the floor in each name.
    const struct {
        const char *righe, *colonne;
        QStringList nascoste;
    } casi[] = {
        {"2", "4", {"205 (piano 2)"}},
        {"3", "3", {"104 (piano 1)"}},
        {"1", "1", {"104 (piano 1)", "205 (piano 2)"}},
        {"0", "0", {"104 (piano 1)", "205 (piano 2)"}}, // read as one row and one column
    };
    for (const auto &c : casi) {
        const StrutturaCamere::EsitoRidimensiona esito =
            struttura.Ridimensiona(QString::fromUtf8(c.righe), QString::fromUtf8(c.colonne));
        EXPECT_FALSE(esito.salvato) << c.righe << "x" << c.colonne;
        EXPECT_EQ(esito.nascoste, c.nascoste) << c.righe << "x" << c.colonne;
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Righe, Colonne FROM Configurazioni")), QStringList{"3|4"});
        EXPECT_EQ(archivio.stato.configurazione.RigheCamere, 3);
        EXPECT_EQ(archivio.stato.configurazione.ColonneCamere, 4);
    }
    EXPECT_EQ(StrutturaCamere::messaggioNascoste(2, 4, {QStringLiteral("205 (piano 2)")}),
              QStringLiteral("Attenzione! Con 2 righe e 4 colonne queste camere resterebbero fuori dalla griglia:\n205 (piano 2).\n"
                             "Spostare o cancellare prima le camere: le dimensioni non sono state cambiate."));

    // The same size, or one that still holds every room, is stored.
    for (const char *colonne : {"4", "9"}) {
        const StrutturaCamere::EsitoRidimensiona esito = struttura.Ridimensiona(QStringLiteral("3"), QString::fromUtf8(colonne));
        EXPECT_TRUE(esito.salvato);
        EXPECT_TRUE(esito.nascoste.isEmpty());
    }
    EXPECT_EQ(archivio.stato.configurazione.ColonneCamere, 9);
    // Resizing touches no room: all four rows remain, "0" included.
    EXPECT_EQ(archivio.pianta().size(), 4);
}

} // namespace
