/*
 * Checks the rules for room types in three places: the static field check, which needs no archive,
 * the save, which tests code and colour against the stored types, and the delete, which refuses a
 * type used by a room. Refusals come back as values, a message with its field from controlla and
 * an Esito from salva and cancella. The archive tests then read TabellaTipologieCamere to show
 * what was written or left alone.
 */
#include "rooms/TipologieCamere.h"

#include "RoomsTestArchive.h"

using namespace vm::rooms;
using vm::rooms::test::RoomsRulesTest;

namespace {

// With indice 0 salva adds a new type; with the indice of a stored one it changes that row. The
// persons count stays text, so the check sees exactly what was typed.
TipologiaCamera tipologia(const char *codice, const char *persone, const char *nome, int colore, std::int32_t indice = 0)
{
    TipologiaCamera t;
    t.indice = indice;
    t.codiceTipologia = QString::fromUtf8(codice);
    t.nroPersone = QString::fromUtf8(persone);
    t.nomeTipologia = QString::fromUtf8(nome);
    t.colore = colore;
    return t;
}

// Only the first failure is reported. The first case breaks all four rules yet names NroPersone
// alone; with "2" persons filled in, the same empty type names CodiceTipologia.
TEST(TipologieCamereChecks, PersonsCodeNameAndColourInThisOrder)
{
    constexpr int Blu = 0xC08040;
    // Text without a leading number, such as "due", gets the same message as an empty, zero or
    // negative count. "3 letti" and "1.234,50" start with a usable number, so they are quoted back
    // to the user rather than cut to 3 or rounded.
    const struct {
        TipologiaCamera t;
        const char *messaggio;
        const char *campo;
    } casi[] = {
        {tipologia("", "", "", ColoriCamere::NessunColore), "Attenzione, inserire il n° di persone!", "NroPersone"},
        {tipologia("DOP", "0", "Doppia", Blu), "Attenzione, inserire il n° di persone!", "NroPersone"},
        {tipologia("DOP", "due", "Doppia", Blu), "Attenzione, inserire il n° di persone!", "NroPersone"},
        {tipologia("DOP", "-2", "Doppia", Blu), "Attenzione, inserire il n° di persone!", "NroPersone"},
        {tipologia("", "2", "", ColoriCamere::NessunColore), "Attenzione, inserire un codice tipologia!", "CodiceTipologia"},
        {tipologia("DOP", "2", "", ColoriCamere::NessunColore), "Attenzione, inserire un nome!", "NomeTipologia"},
        {tipologia("DOP", "2", "Doppia", ColoriCamere::NessunColore), "Attenzione, associare un colore alla tipologia!",
         "SelezionaColore"},
        {tipologia("DOP", "2", "Doppia", ColoriCamere::Bianco), "Attenzione, associare un colore alla tipologia!", "SelezionaColore"},
        {tipologia("DOP", "2", "Doppia", ColoriCamere::SfondoFinestra), "Attenzione, associare un colore alla tipologia!",
         "SelezionaColore"},
        // A number the field cannot take as typed is refused by name, never read as another one.
        {tipologia("DOP", "3 letti", "Tripla", Blu),
         "Attenzione, «3 letti» nel campo Per. non è un numero corretto: scrivere un numero intero maggiore di zero e non oltre 2.147.483.647.", "NroPersone"},
        {tipologia("DOP", "1.234,50", "Tripla", Blu),
         "Attenzione, «1.234,50» nel campo Per. non è ammesso: scrivere un numero intero maggiore di zero e non oltre 2.147.483.647.",
         "NroPersone"},
        {tipologia("DOP", "3", "Tripla", Blu), "", ""},
    };
    for (const auto &c : casi) {
        const auto rifiuto = TipologieCamere::controlla(c.t);
        // An accepted type gives no refusal, which becomes an empty string here and matches the
        // empty message and field of the last case.
        EXPECT_EQ(rifiuto ? rifiuto->messaggio : QString(), QString::fromUtf8(c.messaggio)) << c.t.nroPersone.toStdString();
        EXPECT_EQ(rifiuto ? rifiuto->campo : QString(), QString::fromUtf8(c.campo));
    }
}

// Starts with no types stored, so each test adds the ones it needs and can compare the whole
// table.
class TipologieCamereTest : public RoomsRulesTest
{
protected:
    TipologieCamere tipologie{archivio.stato, errori};
};

TEST_F(TipologieCamereTest, AColourNamesOneTypeOnly)
{
    // Written straight to the archive, past the checks of salva; the returned index identifies the
    // row in later calls.
    const std::int32_t doppia = archivio.tipologia(QStringLiteral("DOP"), QStringLiteral("Doppia"), 0x20A020);
    EXPECT_TRUE(tipologie.coloreLibero(0x20A020, doppia)); // its own colour
    // Index 0 excludes no stored type, so the colour of DOP counts as taken.
    EXPECT_FALSE(tipologie.coloreLibero(0x20A020, 0));
    EXPECT_TRUE(tipologie.coloreLibero(0x3050E0, 0));
    // The check is made again inside the save: another workstation may have taken the colour.
    EXPECT_EQ(tipologie.salva(tipologia("SIN", "1", "Singola", 0x20A020)), TipologieCamere::Esito::ColoreUsato);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT CodiceTipologia FROM TabellaTipologieCamere")), QStringList{"DOP"});
}

TEST_F(TipologieCamereTest, SavedAsTypedAndListedByName)
{
    // A persons count that is no number writes nothing; the number typed is stored as typed.
    EXPECT_EQ(tipologie.salva(tipologia("DOP'S", "3 letti", "Doppia", 0x20A020)), TipologieCamere::Esito::NonEseguito);
    // The apostrophe must reach the table unchanged, so it must not end a text literal in the SQL.
    ASSERT_EQ(tipologie.salva(tipologia("DOP'S", "3", "Doppia", 0x20A020)), TipologieCamere::Esito::Eseguito);
    ASSERT_EQ(tipologie.salva(tipologia("SIN", "1", "Camera singola", 0x3050E0)), TipologieCamere::Esito::Eseguito);
    // Sorted by name, not by code or order of saving: "Camera singola" comes before "Doppia"
    // although it was saved second.
    const QList<TipologiaCamera> elenco = tipologie.elenco();
    ASSERT_EQ(elenco.size(), 2);
    EXPECT_EQ(elenco[0].codiceTipologia, QStringLiteral("SIN"));
    EXPECT_EQ(elenco[1].codiceTipologia, QStringLiteral("DOP'S"));
    EXPECT_EQ(elenco[1].nroPersone, QStringLiteral("3"));
    EXPECT_EQ(elenco[1].colore, 0x20A020);

    // The copy keeps the index, code and colour of the stored type. The save must therefore change
    // that row and not treat its own code or colour as taken by another.
    TipologiaCamera cambiata = elenco[1];
    cambiata.nomeTipologia = QStringLiteral("Doppia uso singola");
    ASSERT_EQ(tipologie.salva(cambiata), TipologieCamere::Esito::Eseguito);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NomeTipologia FROM TabellaTipologieCamere ORDER BY Indice")),
              (QStringList{"Doppia uso singola", "Camera singola"}));
}

TEST_F(TipologieCamereTest, ACodeInUseIsRefusedAndNothingIsAdded)
{
    archivio.tipologia(QStringLiteral("DOP"), QStringLiteral("Doppia"), 0x20A020);
    // The name and colour are both free, so only the code can cause the refusal, and "dop" equals
    // "DOP" because letter case is ignored.
    EXPECT_EQ(tipologie.salva(tipologia("dop", "2", "Altra doppia", 0x3050E0)), TipologieCamere::Esito::CodiceInUso);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT CodiceTipologia FROM TabellaTipologieCamere")), QStringList{"DOP"});
    // The refusal is given by the return value alone, with no warning raised, so telling the user
    // is left to the caller.
    EXPECT_TRUE(avvisi.testi.isEmpty());
}

TEST_F(TipologieCamereTest, ATypeOfTheRoomPlanIsNotDeleted)
{
    const std::int32_t doppia = archivio.tipologia(QStringLiteral("DOP"), QStringLiteral("Doppia"), 0x20A020);
    const std::int32_t singola = archivio.tipologia(QStringLiteral("SIN"), QStringLiteral("Singola"), 0x3050E0);
    // The room holds the code in lower case; the delete must still find it in use, or the room
    // would be left with a type that no longer exists.
    archivio.camera(QStringLiteral("101"), 1, 0, 0, QStringLiteral("dop"));
    EXPECT_EQ(tipologie.cancella(doppia), TipologieCamere::Esito::InStruttura);
    EXPECT_EQ(tipologie.cancella(singola), TipologieCamere::Esito::Eseguito);
    EXPECT_EQ(tipologie.cancella(singola), TipologieCamere::Esito::Eseguito); // gone already: nothing to do
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT CodiceTipologia FROM TabellaTipologieCamere")), QStringList{"DOP"});
}

} // namespace
