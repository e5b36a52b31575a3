/*
 * Checks the list of booked rooms and the guest lookups against rows written straight into a test
 * archive, with no form involved. Each test builds its bookings, room lines, guests or registry
 * entries first, then calls the rules with the fixture's database. The booking list is reduced to
 * one short text for each line, so that one comparison covers both content and order.
 */
#include "roomservice/CamerePrenotate.h"
#include "roomservice/OspitiCamera.h"

#include "RoomServiceTestArchive.h"

using namespace vm::roomservice;
using vm::roomservice::test::giorno;

namespace {

class CamerePrenotateTest : public test::RoomServiceRulesTest
{
protected:
    // "room dal-al" of each listed line, in the list's order.
    QStringList elenco(const CamerePrenotate::Filtri &filtri) const
    {
        QStringList out;
        // The day is passed in by hand, 11/08/2024, and decides which lines count as in progress.
        for (const auto &r : CamerePrenotate::righe(db, filtri, vm::DateTime::fromDate(2024, 8, 11)))
            out << r.nroCamera + u' ' + r.dal + u'-' + r.al;
        return out;
    }
};

TEST_F(CamerePrenotateTest, TheFiltersNarrowTheOpenBookingsRoomLines)
{
    const auto prima = archivio.prenotazione(1, giorno(1, 8, 2024));
    archivio.linea(prima, QStringLiteral("101"), giorno(10, 8, 2024), giorno(11, 8, 2024), QStringLiteral("DBL"), 0, 1);
    // The last argument is the line's number within its booking; the 2 is read back at the end of
    // the test.
    archivio.linea(prima, QStringLiteral("102"), giorno(11, 8, 2024), giorno(12, 8, 2024), QStringLiteral("SGL"), 0, 2);
    const auto seconda = archivio.prenotazione(2, giorno(2, 8, 2024));
    archivio.linea(seconda, QStringLiteral("103"), giorno(12, 8, 2024), giorno(14, 8, 2024));
    // A closed booking is never listed, whatever the filters.
    const auto chiusa = archivio.prenotazione(3, giorno(3, 8, 2024), 1);
    // Its dates, 11 to 12 August, would pass the in-progress filter and both filters on the 11th
    // as arrival day, so only its being closed can keep it out.
    archivio.linea(chiusa, QStringLiteral("104"), giorno(11, 8, 2024), giorno(12, 8, 2024), QStringLiteral("DBL"), 1);

    // The filters are filled by position: in progress, arrival day, departure day; an empty date
    // does not filter. For 11 August, in progress takes 101, which ends that day, and 102, which
    // begins that day, but not 103, which begins on the 12th.
    const struct {
        const char *caso;
        CamerePrenotate::Filtri filtri;
        QStringList attese;
    } casi[] = {
        {"no filter: the booking entered last first",
         {},
         {"103 12/08/2024-14/08/2024", "101 10/08/2024-11/08/2024", "102 11/08/2024-12/08/2024"}},
        {"in progress: both ends count", {true, {}, {}}, {"101 10/08/2024-11/08/2024", "102 11/08/2024-12/08/2024"}},
        {"arriving on the 12th", {false, giorno(12, 8, 2024), {}}, {"103 12/08/2024-14/08/2024"}},
        {"arriving on the 11th, leaving on the 12th", {false, giorno(11, 8, 2024), giorno(12, 8, 2024)}, {"102 11/08/2024-12/08/2024"}},
        {"leaving on the 11th", {false, {}, giorno(11, 8, 2024)}, {"101 10/08/2024-11/08/2024"}},
    };
    for (const auto &c : casi)
        EXPECT_EQ(elenco(c.filtri), c.attese) << c.caso;

    const auto righe = CamerePrenotate::righe(db, {}, vm::DateTime::fromDate(2024, 8, 11));
    // Must hold before the rows are read by position.
    ASSERT_EQ(righe.size(), 3);
    // The later booking leads, so its line for 103 is row 0 and the lines of the first booking
    // follow; row 2 is therefore room 102.
    EXPECT_EQ(righe.at(0).indicePrenotazione, seconda);
    EXPECT_EQ(righe.at(2).codiceTipologia, QStringLiteral("SGL"));
    EXPECT_EQ(righe.at(2).indiceRiga, 2);
}

TEST_F(CamerePrenotateTest, ARoomsGuestsComeInNameOrderAndTheSearchMatchesTheRegistryLink)
{
    const auto p = archivio.prenotazione(1, giorno(1, 8, 2024));
    // The apostrophe in the code is deliberate: the search by code below has to cope with it.
    const auto rossi = archivio.anagrafica(QStringLiteral("R'1"), QStringLiteral("ROSSI MARIO"));
    const auto bianchi = archivio.anagrafica(QStringLiteral("B1"), QStringLiteral("BIANCHI ANNA"));
    // ROSSI is entered before BIANCHI, so the order of entry cannot pass for the order by name.
    archivio.ospiteCamera(p, QStringLiteral("101"), QStringLiteral("ROSSI MARIO"), rossi, QStringLiteral("Pensione Completa"));
    archivio.ospiteCamera(p, QStringLiteral("101"), QStringLiteral("BIANCHI ANNA"), bianchi);
    // The guests of 102 have link 0, that is, no registry entry.
    archivio.ospiteCamera(p, QStringLiteral("102"), QStringLiteral("ALFIERI LUCA"), 0);
    archivio.ospiteCamera(p, QStringLiteral("102"), QStringLiteral("VERDI GINO"), 0);

    const auto ospiti = OspitiCamera::ospiti(db, p, QStringLiteral("101"));
    ASSERT_EQ(ospiti.size(), 2);
    EXPECT_EQ(ospiti.at(0).ragSociale, QStringLiteral("BIANCHI ANNA"));
    // This guest was stored with a null board, which has to read as empty text.
    EXPECT_EQ(ospiti.at(0).trattamento, QString()) << "a guest without a board";
    EXPECT_EQ(ospiti.at(1).ragSociale, QStringLiteral("ROSSI MARIO"));
    EXPECT_EQ(ospiti.at(1).indiceCliente, rossi);
    // The date comes from the archive builder, which gives its guests an arrival on 10 August
    // 2024; here it is returned as text.
    EXPECT_EQ(ospiti.at(1).arrivo, QStringLiteral("10/08/2024"));
    EXPECT_EQ(ospiti.at(1).trattamento, QStringLiteral("Pensione Completa"));
    EXPECT_TRUE(OspitiCamera::ospiti(db, p, QStringLiteral("103")).isEmpty());

    EXPECT_TRUE(OspitiCamera::clienteInCamera(db, p, rossi, QStringLiteral("101")));
    // The same guest and booking with another room: the room has to match too.
    EXPECT_FALSE(OspitiCamera::clienteInCamera(db, p, rossi, QStringLiteral("102")));
    EXPECT_TRUE(OspitiCamera::clienteInCamera(db, p, 0, QStringLiteral("102"))) << "no guest chosen matches the unlinked guests";

    // A code with an apostrophe is found like any other; an unknown code finds nothing.
    EXPECT_EQ(OspitiCamera::perCodice(db, QStringLiteral("R'1")), rossi);
    EXPECT_FALSE(OspitiCamera::perCodice(db, QStringLiteral("X9")));
    const auto trovata = OspitiCamera::anagrafica(db, bianchi);
    // The result may be empty, so it is checked before it is dereferenced.
    ASSERT_TRUE(trovata);
    EXPECT_EQ(trovata->codiceAnagrafica, QStringLiteral("B1"));
    // Index 0 stands for no link and must not find an entry.
    EXPECT_FALSE(OspitiCamera::anagrafica(db, 0));
}

TEST_F(CamerePrenotateTest, TheNameListOffersTheNamesFromTheTypedTextOn)
{
    for (const char *nome : {"ALFA BETA", "ZETA", "BETA", "ALFA GAMMA", "AAA"})
        archivio.anagrafica(QString::fromLatin1(nome), QString::fromLatin1(nome));
    QStringList nomi;
    for (const auto &n : OspitiCamera::nomiDa(db, QStringLiteral("alfa")))
        nomi << n.ragSociale;
    // The typed text is a starting point in the alphabet, not a prefix: BETA and ZETA follow
    // "alfa" and are offered, AAA comes before it and is not. Upper and lower case count as equal.
    EXPECT_EQ(nomi, (QStringList{"ALFA BETA", "ALFA GAMMA", "BETA", "ZETA"}));
    // Brings the registry to 125 names, the five above and these 120, so that the list has to be
    // cut.
    for (int i = 0; i < 120; ++i)
        archivio.anagrafica(QStringLiteral("C%1").arg(i), QStringLiteral("CLIENTE %1").arg(i, 3, 10, QLatin1Char('0')));
    // Empty text starts from the first name, and the size must be exactly the limit. The check
    // needs NomiOfferti to be no more than 125.
    EXPECT_EQ(OspitiCamera::nomiDa(db, QString()).size(), OspitiCamera::NomiOfferti);
}

} // namespace
