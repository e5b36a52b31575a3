// The room lines and extras of a loaded booking: the texts each stored field shows when asked after
// the load, and what the save stores of a line changed on the form, left alone, or changed by
// another workstation between the load and the save.
#include "bookings/BookingsTestArchive.h"

#include "bookings/CampiScheda.h"
#include "bookings/LetturaPrenotazione.h"
#include "bookings/RegistrazionePrenotazione.h"

namespace vm::bookings::test {

namespace {

using C = RigheCamere;
using A = RigheAccessori;

// Each test loads a booking through lettura(), and most compare it with the numbers of the rows
// behind it, kept in righe and extra in the order they were added. That order is not always the
// order of the loaded grid.
class CamereCaricateTest : public BookingsLoadSaveTest
{
protected:
    // A booking of rooms 101 and 102 for 01/08-05/08/2025 and two extras of two types.
    std::int32_t conDueCamere()
    {
        const std::int32_t p = archivio.prenotazione(7, giorno(3, 5, 2025));
        righe << archivio.rigaCamera(p, QStringLiteral("101"), giorno(1, 8, 2025), giorno(5, 8, 2025), 1234.5, 0, 1)
              << archivio.rigaCamera(p, QStringLiteral("102"), giorno(1, 8, 2025), giorno(5, 8, 2025), 300, 0, 2);
        // The builder leaves type and rate out, so they are set here: filled for room 101 and NULL
        // for 102, to show a value and an empty cell in the same columns.
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET CodiceTipologiaCamera = 'DOP', Iva = 10 WHERE Indice = ?"),
                              {righe[0]});
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET CodiceTipologiaCamera = NULL, Iva = NULL WHERE Indice = ?"),
                              {righe[1]});
        extra << archivio.accessorio(p, QStringLiteral("Bar"), QStringLiteral("Caffè"), 2.5, 1)
              << archivio.accessorio(p, QStringLiteral("Minibar"), QStringLiteral("Acqua"), 1000);
        // Puts a text where a price belongs. It loads as it stands and adds nothing to the total,
        // so the booking comes to 1234.5 + 300 + 2.5 = 1537.
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET Avere = 'a parte', IndiceAccessorio = 4, Iva = 22, NroCamera = '101'"
                                             " WHERE Indice = ?"),
                              {extra[1]});
        return p;
    }
    // Gives each stored room line as one text with its columns joined by a bar, such as
    // "1|101|1234,5", in line order. Extras and deposits are left out by their Tipo.
    QStringList camereSalvate() const
    {
        return archivio.righe(QStringLiteral("SELECT IndiceRiga, NroCamera, Avere FROM TabellaMovimenti"
                                             " WHERE Tipo = 'PrenotazioneCamera' ORDER BY IndiceRiga"));
    }
    // conDueCamere() appends to these lists, so a test that calls it more than once must clear
    // them first, or index 0 would still name a row of the earlier booking.
    QList<std::int32_t> righe, extra;
};

TEST_F(CamereCaricateTest, EachLoadedLineShowsTheTextsOfItsStoredRow)
{
    const std::int32_t p = conDueCamere();
    const SchedaPrenotazione s = lettura().carica(p);
    ASSERT_EQ(s.camere.conteggio(), 2);
    ASSERT_EQ(s.accessori.conteggio(), 2);
    struct Caso {
        // Points at one of the two grids of the loaded booking, so one table of cases serves both;
        // the same pointer picks the name shown in a failure.
        const RigheTesto *griglia;
        int riga;
        int colonna;
        QString testo;
    };
    const RigheTesto *camere = &s.camere.righe();
    const RigheTesto *accessori = &s.accessori.righe();
    for (const Caso &c : std::vector<Caso>{{camere, 0, C::IndiceRiga, QStringLiteral("1")},
                                           {camere, 0, C::NroCamera, QStringLiteral("101")},
                                           {camere, 0, C::CodiceTipologia, QStringLiteral("DOP")},
                                           {camere, 1, C::CodiceTipologia, QString()},
                                           {camere, 0, C::DataArrivo, QStringLiteral("01/08/2025")},
                                           {camere, 1, C::DataPartenza, QStringLiteral("05/08/2025")},
                                           {camere, 0, C::Prezzo, QStringLiteral("1.234,50")},
                                           {camere, 1, C::Prezzo, QStringLiteral("300,00")},
                                           {camere, 0, C::Iva, QStringLiteral("10")},
                                           {camere, 1, C::Iva, QString()},
                                           {camere, 1, C::Indice, QString::number(righe[1])},
                                           {camere, 2, C::NroCamera, QString()},
                                           {accessori, 1, A::Indice, QString::number(extra[0])},
                                           {accessori, 1, A::IndiceRiga, QStringLiteral("1")},
                                           {accessori, 0, A::IndiceRiga, QString()},
                                           {accessori, 1, A::IndicePrenotazioneAssociata, QString::number(p)},
                                           {accessori, 1, A::IndiceAccessorio, QString()},
                                           {accessori, 0, A::IndiceAccessorio, QStringLiteral("4")},
                                           {accessori, 1, A::Data, QStringLiteral("01/07/2025")},
                                           {accessori, 0, A::Tipo, QStringLiteral("Minibar")},
                                           {accessori, 1, A::Descrizione, QStringLiteral("Caffè")},
                                           {accessori, 1, A::Qta, QStringLiteral("1")},
                                           {accessori, 1, A::Prezzo, QStringLiteral("2,50")},
                                           {accessori, 0, A::Prezzo, QStringLiteral("a parte")},
                                           {accessori, 0, A::Iva, QStringLiteral("22")},
                                           {accessori, 1, A::NroCamera, QString()},
                                           {accessori, 0, A::NroCamera, QStringLiteral("101")}}) {
        SCOPED_TRACE(QStringLiteral("%1 riga %2, colonna %3")
                         .arg(QString::fromLatin1(c.griglia == camere ? "camere" : "accessori"))
                         .arg(c.riga)
                         .arg(c.colonna)
                         .toStdString());
        // In Qt a null QString equals an empty one, so the cases expecting QString() accept
        // either.
        EXPECT_EQ(c.griglia->cella(c.riga, c.colonna), c.testo);
        // A cell may be asked past the last line, but a whole line is taken only where one exists.
        // Both ways of reading must give the same text.
        if (c.riga < c.griglia->righe()) {
            EXPECT_EQ(c.griglia->riga(c.riga).at(c.colonna), c.testo);
        }
    }
    // The total covers room lines only, 1234.5 + 300; the extras are not part of it.
    EXPECT_DOUBLE_EQ(s.camere.totale(), 1534.5);
    EXPECT_EQ(s.accessori.indiceMovimento(0), extra[1]); // a line without a position first
    // The loaded row numbers follow the grid's order, not the order of insertion.
    EXPECT_EQ(s.accessori.caricati(), (QList<std::int32_t>{extra[1], extra[0]}));
    // The extras of one type: only those, as the grid shows them.
    const RigheAccessori bar = lettura().accessori(p, QStringLiteral("Minibar"));
    // The filter also narrows the list of loaded rows: the Bar extra is missing from caricati() as
    // well as from the lines.
    ASSERT_EQ(bar.conteggio(), 1);
    EXPECT_EQ(bar.cella(0, A::Descrizione), QStringLiteral("Acqua"));
    EXPECT_EQ(bar.caricati(), QList<std::int32_t>{extra[1]});

    // The lines as texts of their own are the same lines; a price formatted again as it shows
    // leaves the line as loaded, another text does not.
    for (const RigheTesto *griglia : {camere, accessori}) {
        // Rebuilds the grid from its texts alone, with the same number of columns but no stored
        // rows behind it.
        RigheTesto copiate(griglia->colonne());
        for (int r = 0; r < griglia->righe(); ++r)
            copiate.aggiungi(griglia->riga(r));
        // Compared in both directions, because a loaded grid and one made of plain texts must be
        // equal whichever stands on the left.
        EXPECT_TRUE(copiate == *griglia);
        EXPECT_TRUE(*griglia == copiate);
    }
    // A copy, so that s.camere stays as loaded and can be compared with the formatted lines below.
    RigheCamere formattate = s.camere;
    EXPECT_DOUBLE_EQ(formattate.formatta(), 1534.5);
    // chiaveLetta still gives the stored row, which means the line counts as loaded: formatting
    // wrote back the very text it already showed.
    EXPECT_EQ(formattate.righe().chiaveLetta(0), righe[0]);
    EXPECT_TRUE(formattate.righe().stessaRiga(0, s.camere.righe(), 0));
    // "300" is the same amount as the "300,00" shown, but the comparison is by text, so the line
    // stops counting as loaded and chiaveLetta drops to 0.
    formattate.righe().setCella(1, C::Prezzo, QStringLiteral("300"));
    EXPECT_EQ(formattate.righe().chiaveLetta(1), 0);
    // The changed line keeps its row number in the Indice column, so it can still be matched to
    // its stored row.
    EXPECT_EQ(CampiScheda::chiave(formattate.righe(), 1, C::Indice), righe[1]);
    EXPECT_FALSE(formattate.righe().stessaRiga(1, s.camere.righe(), 1));
}

// What a save stores of the room lines: a line changed here is written, one left alone (or given
// again the text it shows) keeps what another workstation wrote in it after the load, and a line
// changed both here and there is a clash that stores nothing.
TEST_F(CamereCaricateTest, TheSaveWritesTheLinesChangedHereAndAsksAboutThoseChangedElsewhereToo)
{
    struct Caso {
        const char *nome;
        int rigaQui;          // -1: nothing changed on the form
        // Used only when rigaQui is not -1.
        QString prezzoQui;
        int rigaAltrove;      // the line whose room another workstation changes
        RegistrazionePrenotazione::Esito esito;
        QStringList salvate;
    };
    using E = RegistrazionePrenotazione::Esito;
    const std::vector<Caso> casi{
        {"price here, room elsewhere on the other line", 0, QStringLiteral("999,00"), 1, E::Registrata,
         {QStringLiteral("1|101|999"), QStringLiteral("2|202|300")}},
        {"nothing here, room elsewhere", -1, QString(), 0, E::Registrata,
         {QStringLiteral("1|201|1234,5"), QStringLiteral("2|102|300")}},
        {"the price typed as shown, room elsewhere on that line", 1, QStringLiteral("300,00"), 1, E::Registrata,
         {QStringLiteral("1|101|1234,5"), QStringLiteral("2|202|300")}},
        {"price here, room elsewhere on the same line", 0, QStringLiteral("999,00"), 0, E::AltraPostazione,
         {QStringLiteral("1|201|1234,5"), QStringLiteral("2|102|300")}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Empties both tables so that the booking built next is the only one; camereSalvate()
        // reads the room lines of all bookings, not of one.
        for (const char *tabella : {"TabellaMovimenti", "TabellaPrenotazioni"})
            archivio.db().execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(tabella)));
        righe.clear();
        extra.clear();
        const std::int32_t p = conDueCamere();
        SchedaPrenotazione s = lettura().carica(p);
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET NroCamera = ? WHERE Indice = ?"),
                              {QString::number(201 + c.rigaAltrove), righe[c.rigaAltrove]});
        if (c.rigaQui >= 0)
            s.camere.righe().setCella(c.rigaQui, C::Prezzo, c.prezzoQui);
        EXPECT_EQ(registra(s), c.esito);
        EXPECT_EQ(camereSalvate(), c.salvate);
    }
}

// The totals other windows keep after an unchanged save: those of the rows stored then, whatever
// the header held (a deposit written by another workstation after the load included).
TEST_F(CamereCaricateTest, AnUnchangedSaveLeavesTheHeaderWithTheTotalsOfTheStoredRows)
{
    // These are SQL literals put into the statement as they are, so the header starts in turn as
    // NULL, integer, number held as text, plain text, and an amount less than a cent away from the
    // right one.
    for (const char *prima : {"NULL", "0", "1537", "'1537'", "'molto'", "1537.004"}) {
        SCOPED_TRACE(prima);
        for (const char *tabella : {"TabellaMovimenti", "TabellaPrenotazioni"})
            archivio.db().execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(tabella)));
        righe.clear();
        extra.clear();
        const std::int32_t p = conDueCamere();
        // A single arg() fills both places marked %1, so the two totals start from the same value.
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = %1, TotaleAcconto = %1").arg(QString::fromLatin1(prima)));
        const SchedaPrenotazione s = lettura().carica(p);
        // Added after the load, so the form knows nothing of it. The 50 expected in TotaleAcconto
        // can come only from the rows stored at the time of the save.
        archivio.acconto(p, 50);
        ASSERT_EQ(registra(s), RegistrazionePrenotazione::Esito::Registrata);
        // Checking typeof as well as the value shows that the totals are written as real numbers:
        // a 1537 left as integer or text would fail. 1537 is 1234.5 + 300 + 2.5, with the extra
        // priced "a parte" counting as nothing.
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT typeof(Totale) || ' ' || Totale || ' ' || typeof(TotaleAcconto) || ' ' || TotaleAcconto"
                                                " FROM TabellaPrenotazioni")),
                  QStringList{QStringLiteral("real 1537.0 real 50.0")});
        // Saved again unchanged from a fresh load, it stays so.
        ASSERT_EQ(registra(lettura().carica(p)), RegistrazionePrenotazione::Esito::Registrata);
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT typeof(Totale) || ' ' || Totale || ' ' || typeof(TotaleAcconto) || ' ' || TotaleAcconto"
                                                " FROM TabellaPrenotazioni")),
                  QStringList{QStringLiteral("real 1537.0 real 50.0")});
    }
}

// The day of a room line as loaded, taken from the stored value, is the day its text names, whatever
// the archive holds there.
TEST_F(CamereCaricateTest, TheDayOfALineAsLoadedIsTheDayItsTextNames)
{
    const std::int32_t p = archivio.prenotazione(8, giorno(3, 5, 2025));
    struct Caso {
        db::Value dal;
        // Empty where the loaded text names no day.
        std::optional<vm::DateTime> giorno;
    };
    // The time of day is dropped, so 14:30 on 01/08 gives 01/08. A date held as text is read as a
    // day, while "domani" and NULL give none. 30/12/1899 also counts as no day, unlike the other
    // early dates, which are kept.
    const std::vector<Caso> casi{{giorno(1, 8, 2025), giorno(1, 8, 2025)},
                                 {giorno(29, 2, 2024), giorno(29, 2, 2024)},
                                 {giorno(31, 12, 9999), giorno(31, 12, 9999)},
                                 {giorno(1, 1, 1000), giorno(1, 1, 1000)},
                                 {giorno(31, 12, 999), giorno(31, 12, 999)},
                                 {giorno(30, 12, 1899), std::nullopt},
                                 {vm::DateTime::fromDateTime(2025, 8, 1, 14, 30), giorno(1, 8, 2025)},
                                 {db::Value(), std::nullopt},
                                 {QStringLiteral("02/08/2025"), giorno(2, 8, 2025)},
                                 {QStringLiteral("domani"), std::nullopt}};
    // The row is inserted while the arguments are being built, so it exists before the UPDATE
    // replaces its arrival. Numbering the lines from 1 in the order of the cases makes grid line i
    // match casi[i].
    for (size_t i = 0; i < casi.size(); ++i)
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET Dal = ? WHERE Indice = ?"),
                              {casi[i].dal, archivio.rigaCamera(p, QStringLiteral("101"), giorno(1, 8, 2025), giorno(5, 8, 2025), 0, 0, int(i + 1))});
    const SchedaPrenotazione s = lettura().carica(p);
    // Stops the test here if a line is missing, since the loop below pairs lines and cases by
    // position.
    ASSERT_EQ(s.camere.conteggio(), int(casi.size()));
    for (size_t i = 0; i < casi.size(); ++i) {
        SCOPED_TRACE(s.camere.cella(int(i), C::DataArrivo).toStdString());
        const std::optional<vm::DateTime> dalTesto = CampiScheda::data(s.camere.cella(int(i), C::DataArrivo));
        // The two overloads reach the day by different ways, one from the grid with its stored
        // value and one by reading the shown text. They must agree even for odd values, or the
        // same line would have two different arrivals.
        EXPECT_EQ(CampiScheda::data(s.camere.righe(), int(i), C::DataArrivo), dalTesto);
        EXPECT_EQ(dalTesto, casi[i].giorno);
    }
}

} // namespace

} // namespace vm::bookings::test
