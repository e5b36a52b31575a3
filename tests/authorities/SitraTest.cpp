/*
 * Puts guests into a test archive, has the list of one day built from them and compares the
 * fixed-width records, the numbered faults, the rooms and beds left and the file written. The
 * fixture loads the code tables, `ospite` adds a complete guest with the changes a case needs, and
 * `aggiorna` then reads the archive, so the guests have to be added before it is called. The
 * faults are compared as whole lists, which pins their order and wording as well as their
 * presence. The export is expected to be open for a list without faults and closed as soon as a
 * guest has one.
 */
#include "authorities/AuthoritiesTestArchive.h"

#include "authorities/RecordSitra.h"
#include "authorities/Sitra.h"

#include "core/Cp1252.h"
#include "core/TextFile.h"

#include <QDir>

using namespace vm::authorities;
using vm::authorities::test::AuthoritiesTestArchive;
using vm::authorities::test::Campi;
using vm::authorities::test::giorno;

namespace {

// Google Test builds a new object of this class for each test, so the code tables are loaded again
// before each body runs.
class SitraTest : public ::testing::Test
{
protected:
    SitraTest()
    {
        archivio.comune("H501", "ROMA", "RM");
        // Two towns share the name CASTRO, so the code C353 expected below can only come from a
        // search that also uses the province, LE.
        archivio.comune("C352", "CASTRO", "BG");
        archivio.comune("C353", "CASTRO", "LE");
        archivio.statoEstero("100000100", "ITALIA");
        archivio.statoEstero("100000216", "GERMANIA");
    }

    // A guest present on 05/08/2024, Italian resident, complete; `altri` overrides.
    std::int32_t ospite(std::int32_t prenotazione, int riga, const char *codice, Campi altri = {}) const
    {
        // These defaults must stay free of faults: the tests expect exact fault lists, and a
        // default that broke a rule would add its own entry to each of them.
        const std::int32_t indice = archivio.add(
            "TabellaAnagraficheAssociatePrenotazioni",
            {{"IndicePrenotazioneAssociata", prenotazione}, {"IndiceRiga", riga}, {"Arrivato", 1}, {"DataArrivo", giorno("03/08/2024")},
             {"DataPartenza", giorno("09/08/2024")}, {"CodiceTipoDiAlloggiato", codice}, {"MaschioFemmina", "Maschio"},
             {"DataNascita", giorno("15/03/1970")}, {"LuogoNascita", "CASTRO"}, {"ProvinciaDiNascita", "LE"}, {"StatoDiNascita", "ITALIA"},
             {"Cittadinanza", "ITALIA"}, {"ResidenzaItaliana", true}, {"Comune", "ROMA"}, {"Provincia", "RM"}, {"Nazione", "ITALIA"},
             {"TipoTurismo", "Balneare"}, {"MezzoDiTrasporto", "Auto"}, {"CamereOccupate", 1.0}, {"OrdinamentoTipoAlloggiato", riga},
             {"Cognome", "Rossi"}, {"CodiceAzienda", ""}});
        // The overrides go in by a second pass over the row just added, found by its index. A
        // field named in `altri` so replaces its default instead of standing twice in the insert.
        vm::db::Recordset rs = archivio.db.openRecordset(
            QStringLiteral("SELECT * FROM TabellaAnagraficheAssociatePrenotazioni WHERE Indice = ?"), {indice});
        rs.edit();
        // A field can be overridden with an empty Value too, which leaves it without a value; that
        // is a different case from an empty text or a zero.
        for (const auto &[campo, valore] : altri)
            rs.setValue(QString::fromLatin1(campo), valore);
        rs.update();
        return indice;
    }
    // The day is fixed at 05/08/2024, inside the default stay from 03/08 to 09/08. The default
    // totals of 50 rooms and 100 beds leave something over after the few guests of a test, so a
    // case meets the fault for negative totals only by passing its own.
    Sitra::Risultato aggiorna(double camere = 50, double letti = 100, const char *azienda = "")
    {
        return Sitra(archivio.errori).Aggiorna(archivio.db, {vm::DateTime::fromDate(2024, 8, 5), QString::fromLatin1(azienda), camere, letti});
    }
    // Positions count from 1 with both ends included: pos(s, 3, 12) is the ten characters from
    // offset 2.
    static QString pos(const QString &r, int da, int a) { return r.mid(da - 1, a - da + 1); }

    AuthoritiesTestArchive archivio;
};

TEST_F(SitraTest, AWholeRecordHasEveryFieldInItsPlace)
{
    // Reservation 123 and row 4 are chosen to be told apart in the identifier at 318-327: seven
    // digits for the reservation and three for the row give 0000123004.
    ospite(123, 4, "16");
    const Sitra::Risultato r = aggiorna();
    ASSERT_EQ(r.records.size(), 1);
    const QString s = r.records[0];
    ASSERT_EQ(s.size(), RecordSitra::Lunghezza);
    // The ranges follow one another without a gap from 1 to 328, so a field that moves or changes
    // its width shows up here. Town codes are aligned to the right, "     C353", whereas texts
    // such as the tourism type are padded on the right. One guest in one room leaves 50 - 1 = 49
    // rooms and 100 - 1 = 99 beds.
    const struct {
        int da, a;
        QString atteso;
    } campi[] = {{1, 2, "16"},
                 {3, 12, "03/08/2024"},
                 {13, 92, QString(80, u' ')},
                 {93, 93, "1"},
                 {94, 103, "15/03/1970"},
                 {104, 112, "     C353"},
                 {113, 114, "  "},
                 {115, 123, "100000100"},
                 {124, 132, "100000100"},
                 {133, 141, "     H501"},
                 {142, 143, "RM"},
                 {144, 152, "100000100"},
                 {153, 236, QString(84, u' ')},
                 {237, 246, "09/08/2024"},
                 {247, 276, QStringLiteral("Balneare").leftJustified(30)},
                 {277, 306, QStringLiteral("Auto").leftJustified(30)},
                 {307, 309, "  1"},
                 {310, 312, " 49"},
                 {313, 316, "  99"},
                 {317, 317, " "},
                 {318, 327, "0000123004"},
                 {328, 328, "1"}};
    for (const auto &c : campi)
        EXPECT_EQ(pos(s, c.da, c.a), c.atteso) << "positions " << c.da << "-" << c.a;
    // A list without faults is not empty: it holds an empty line and then the message.
    EXPECT_EQ(r.errori, (QStringList{QString(), QString::fromLatin1(Sitra::NessunProblema)}));
    EXPECT_EQ(QString::fromLatin1(Sitra::NessunProblema), QString(19, u' ') + QStringLiteral("NESSUN PROBLEMA RISCONTRATO "));
    EXPECT_TRUE(r.esportabile());
}

TEST_F(SitraTest, AFamilyTakesItsRoomsAndOneBedEach)
{
    // The head carries the rooms of the whole family and the members carry 0, so the rooms are
    // counted once.
    ospite(7, 1, "17", {{"CamereOccupate", 2.0}});
    ospite(7, 2, "19", {{"CamereOccupate", 0.0}});
    ospite(7, 3, "19", {{"CamereOccupate", 0.0}});
    ospite(8, 1, "16", {{"DataPartenza", giorno("05/08/2024")}}); // leaves on the day: not present
    ospite(9, 1, "16", {{"Arrivato", 0}});
    const Sitra::Risultato r = aggiorna(10, 20);
    ASSERT_EQ(r.records.size(), 3);
    // A member's zero rooms are written as three blanks, not as "  0", and raise no fault.
    EXPECT_EQ(pos(r.records[0], 307, 309), "  2");
    EXPECT_EQ(pos(r.records[1], 307, 309), "   ");
    EXPECT_EQ(pos(r.records[2], 307, 309), "   ");
    // 10 - 2 = 8 rooms and 20 - 3 = 17 beds: the guests of reservations 8 and 9 are neither listed
    // nor counted.
    EXPECT_EQ(r.camereDisponibili, "8");
    EXPECT_EQ(r.lettiDisponibili, "17");
    EXPECT_EQ(pos(r.records[2], 318, 327), "0000007003");
}

TEST_F(SitraTest, MissingValuesGiveMarkersAndNumberedFaults)
{
    ospite(1, 1, "16", {{"TipoTurismo", QString(40, u'T')}});
    ospite(2, 1, "16", {{"Cittadinanza", "ATLANTIDE"}, {"TipoTurismo", ""}, {"MaschioFemmina", "femmina"}});
    // Both numbers are too long for the identifier and keep their last digits: 12345678 gives
    // 2345678 and 1234 gives 234, together 2345678234.
    ospite(12345678, 1234, "21", {{"MaschioFemmina", "mAsChIo"}, {"ResidenzaItaliana", false}, {"Nazione", "GERMANIA"}});
    const Sitra::Risultato r = aggiorna();
    ASSERT_EQ(r.records.size(), 3);
    EXPECT_EQ(pos(r.records[0], 247, 276), QString(30, u'T'));
    EXPECT_EQ(pos(r.records[1], 124, 132), "#########");
    // The marker for a missing tourism type is 29 signs and a blank, although the field is 30
    // wide; the marker for a missing code fills its nine positions.
    EXPECT_EQ(pos(r.records[1], 247, 276), QString(29, u'#') + u' ');
    EXPECT_EQ(pos(r.records[1], 93, 93), "2");
    EXPECT_EQ(pos(r.records[2], 93, 93), "1");
    EXPECT_EQ(pos(r.records[2], 307, 309), "###") << "an unknown lodging type, without a fault";
    EXPECT_EQ(pos(r.records[2], 133, 143), QString(11, u' ')) << "a foreign resident";
    EXPECT_EQ(pos(r.records[2], 318, 327), "2345678234");
    // The number before each fault is the place of the record in the list counted from 0, so "1:"
    // is the second guest. The first guest's 40 letters are cut to 30 without a fault.
    EXPECT_EQ(r.errori, (QStringList{"1: Codice mancante: codice stato cittadinanza",
                                     "1: Non è stato specificato il campo: tipo di turismo"}));
    EXPECT_EQ(r.verdetto, Sitra::Verdetto::Errori);
    EXPECT_FALSE(r.esportabile());
}

// A line break or a tab in a text the record writes would split the guest's line in the file:
// it is written as a blank and the fault names the field, so the export waits for the row's mend.
TEST_F(SitraTest, ControlCharactersAreBlanksAndFaultsNamingTheField)
{
    // CR and LF become one blank each, so the text keeps its length and the fields after it keep
    // their positions.
    ospite(1, 1, "16", {{"TipoTurismo", QStringLiteral("Bal\r\nneare")}});
    ospite(2, 1, "16", {{"MezzoDiTrasporto", QStringLiteral("Au\tto")}, {"Provincia", QStringLiteral("R\n")}});
    const Sitra::Risultato r = aggiorna();
    ASSERT_EQ(r.records.size(), 2);
    for (const QString &record : r.records) {
        EXPECT_EQ(record.size(), RecordSitra::Lunghezza);
        for (const QChar c : record)
            ASSERT_GE(c.unicode(), 0x20);
    }
    EXPECT_EQ(pos(r.records[0], 247, 276), QStringLiteral("Bal  neare").leftJustified(30));
    EXPECT_EQ(pos(r.records[1], 277, 306), QStringLiteral("Au to").leftJustified(30));
    EXPECT_EQ(pos(r.records[1], 142, 143), "R ");
    // The two faults of the second guest come in the order of their fields in the record, the
    // province at 142 before the means of transport at 277.
    EXPECT_EQ(r.errori, (QStringList{"0: Caratteri non validi nel campo: tipo di turismo", "1: Caratteri non validi nel campo: provincia",
                                     "1: Caratteri non validi nel campo: mezzo di trasporto"}));
    EXPECT_FALSE(r.esportabile());
}

// A text the record could write only otherwise than it stands (a C1 control that a mis-decoded
// letter leaves, letters Windows-1252 cannot hold) and a town of birth in Italy without code are
// faults naming the field: never "NESSUN PROBLEMA RISCONTRATO" with the export enabled.
TEST_F(SitraTest, LettersTheFileCannotHoldAndATownOfBirthWithoutCodeAreFaults)
{
    // The two characters are treated differently: U+00C3 has a place in Windows-1252 and stays,
    // while the control U+0081 becomes a blank.
    ospite(1, 1, "16", {{"TipoTurismo", QStringLiteral("Balne\u00c3\u0081re")}});
    ospite(2, 1, "16", {{"MezzoDiTrasporto", QStringLiteral("Автобус")}});
    ospite(3, 1, "16", {{"Provincia", QStringLiteral("R\u0085")}});
    // ROSSANO is not among the towns the fixture loads, so the name is given but finds no code.
    ospite(4, 1, "16", {{"LuogoNascita", "ROSSANO"}, {"ProvinciaDiNascita", "CS"}, {"NascitaItalia", true}});
    ospite(5, 1, "16", {{"LuogoNascita", "ROSSANO"}, {"ProvinciaDiNascita", "CS"}}); // neither flag: born in Italy
    // An empty town is reported as a field not given, which is another message than a town whose
    // code is not found.
    ospite(6, 1, "16", {{"LuogoNascita", ""}, {"NascitaItalia", true}});
    // Born abroad: no town to give, no fault; a letter with a plain form is written as it.
    ospite(7, 1, "16", {{"LuogoNascita", "BERLINO"}, {"NascitaEstero", true}, {"StatoDiNascita", "GERMANIA"},
                        {"TipoTurismo", QStringLiteral("Łódź")}});
    const Sitra::Risultato r = aggiorna();
    ASSERT_EQ(r.records.size(), 7);
    for (const QString &record : r.records) {
        EXPECT_EQ(record.size(), RecordSitra::Lunghezza);
        // The range test is on the Unicode value, not on the byte: it shuts out DEL and the C1
        // controls U+0080 to U+009F, while a sign such as the euro, U+20AC, would still pass.
        for (const QChar c : record)
            ASSERT_TRUE(vm::core::Cp1252::byteOf(c.unicode()) && (c.unicode() < 0x7F || c.unicode() > 0x9F)
                        && c.unicode() >= 0x20)
                << "U+" << std::hex << int(c.unicode());
    }
    EXPECT_EQ(pos(r.records[0], 247, 276), QStringLiteral("Balne\u00c3 re").leftJustified(30));
    EXPECT_EQ(pos(r.records[2], 142, 143), "R ");
    EXPECT_EQ(pos(r.records[3], 104, 112), "#########");
    EXPECT_EQ(pos(r.records[6], 104, 112), QString(9, u' '));
    // Only the letters that Windows-1252 lacks lose their accent or stroke: "ó" stays, "Ł" and "ź"
    // become "L" and "z".
    EXPECT_EQ(pos(r.records[6], 247, 276), QStringLiteral("Lódz").leftJustified(30));
    EXPECT_EQ(r.errori, (QStringList{"0: Caratteri non validi nel campo: tipo di turismo",
                                     "1: Caratteri non validi nel campo: mezzo di trasporto",
                                     "2: Caratteri non validi nel campo: provincia", "3: Codice mancante: codice comune di nascita",
                                     "4: Codice mancante: codice comune di nascita",
                                     "5: Non è stato specificato il campo: comune di nascita"}));
    EXPECT_EQ(r.verdetto, Sitra::Verdetto::Errori);
    EXPECT_FALSE(r.esportabile());
}

// What the portal refuses of a guest present is a fault naming the field, never "NESSUN PROBLEMA
// RISCONTRATO": a text that starts with a blank (the names too, which the police file sends), a
// state of birth the born-in-Italy option contradicts, a birth after the arrival.
TEST_F(SitraTest, WhatThePortalRefusesIsAFault)
{
    // Each case changes only the fields it needs on an otherwise complete guest, so the list must
    // hold that one fault and no other.
    const struct {
        const char *caso;
        Campi campi;
        const char *errore; // "" for none
    } casi[] = {
        {"surname pasted with a blank", {{"Cognome", " Leone"}}, "Spazio iniziale nel campo: cognome"},
        {"first name", {{"Nome", " Anna"}}, "Spazio iniziale nel campo: nome"},
        {"tourism type", {{"TipoTurismo", " Balneare"}}, "Spazio iniziale nel campo: tipo di turismo"},
        {"means of transport", {{"MezzoDiTrasporto", " Auto"}}, "Spazio iniziale nel campo: mezzo di trasporto"},
        {"province", {{"Provincia", " R"}}, "Spazio iniziale nel campo: provincia"},
        {"a blank at the end", {{"Cognome", "Leone "}, {"Nome", "Anna"}}, ""},
        {"born in Italy, state changed after", {{"NascitaItalia", true}, {"StatoDiNascita", "GERMANIA"}},
         "Stato di nascita diverso da ITALIA per nato/a in Italia"},
        {"neither option is born in Italy", {{"StatoDiNascita", "GERMANIA"}}, "Stato di nascita diverso da ITALIA per nato/a in Italia"},
        {"born abroad in ITALIA", {{"NascitaEstero", true}, {"LuogoNascita", ""}}, "Stato di nascita ITALIA per nato/a all'estero"},
        {"born abroad", {{"NascitaEstero", true}, {"LuogoNascita", ""}, {"StatoDiNascita", "GERMANIA"}}, ""},
        {"a year mistyped", {{"DataNascita", giorno("18/08/2030")}}, "Data nascita successiva alla data di arrivo"},
        {"born on the arrival day", {{"DataNascita", giorno("03/08/2024")}}, ""},
    };
    for (const auto &c : casi) {
        // The guests of the case before are removed first. Otherwise the list would hold more than
        // one record and the faults would not all start with "0: ".
        archivio.db.execute(QStringLiteral("DELETE FROM TabellaAnagraficheAssociatePrenotazioni"));
        ospite(1, 1, "16", c.campi);
        const Sitra::Risultato r = aggiorna();
        ASSERT_EQ(r.records.size(), 1) << c.caso;
        // `*c.errore` is the first character of the text, zero for "", so it tells a case with a
        // fault from one without.
        EXPECT_EQ(r.errori, *c.errore ? QStringList{QStringLiteral("0: ") + QString::fromUtf8(c.errore)}
                                      : (QStringList{QString(), QString::fromLatin1(Sitra::NessunProblema)}))
            << c.caso;
        EXPECT_EQ(r.esportabile(), !*c.errore) << c.caso;
    }
}

TEST_F(SitraTest, NoValueAtAllAndRoomsNotGivenAreFaults)
{
    // Two fields without a value give the same general fault twice, once for each field and
    // without naming it.
    ospite(1, 1, "16", {{"CamereOccupate", vm::db::Value()}, {"MezzoDiTrasporto", vm::db::Value()}});
    // Zero rooms are a fault for a guest of type 18, though a 19 may have them. A birth date
    // without a value has its own message and fills its field with ten signs.
    ospite(2, 1, "18", {{"CamereOccupate", 0.0}, {"DataNascita", vm::db::Value()}});
    const Sitra::Risultato r = aggiorna();
    EXPECT_EQ(r.errori, (QStringList{"0: " + QString::fromLatin1(RecordSitra::ErroreNull), "0: " + QString::fromLatin1(RecordSitra::ErroreNull),
                                     "1: Data nascita non valida", "1: Non è stato specificato il campo: camere occupate"}));
    EXPECT_EQ(pos(r.records[1], 94, 103), "##########");
}

TEST_F(SitraTest, TotalsLeftAtZeroOrNoGuest)
{
    ospite(1, 1, "16");
    // With totals of 0 a single guest already brings the rooms to 0 - 1 = -1. The list of faults
    // then holds that message alone, without the empty line that goes before the others.
    Sitra::Risultato r = aggiorna(0, 0);
    EXPECT_EQ(r.records.size(), 1) << "the records are still listed";
    EXPECT_EQ(r.errori, QStringList{QString::fromLatin1(Sitra::Negativi)});
    EXPECT_EQ(r.verdetto, Sitra::Verdetto::Negativi);
    EXPECT_EQ(r.camereDisponibili, "-1");

    // On 01/09 the only guest has left, since the stay ends on 09/08, so nothing is taken from the
    // totals of 12 and 30.
    r = Sitra(archivio.errori).Aggiorna(archivio.db, {vm::DateTime::fromDate(2024, 9, 1), QString(), 12, 30});
    EXPECT_TRUE(r.records.isEmpty());
    EXPECT_EQ(r.camereDisponibili, "12") << "no guest: the total itself";
    EXPECT_EQ(r.lettiDisponibili, "30");
    EXPECT_EQ(r.errori, (QStringList{QString(), QString::fromLatin1(Sitra::NessunDato)}));
}

TEST_F(SitraTest, TheFileHas330BytesALineTheLastToo)
{
    ospite(1, 1, "16");
    ospite(2, 1, "16");
    const Sitra::Risultato r = aggiorna();
    EXPECT_EQ(Sitra::nomeFile(vm::DateTime::fromDate(2024, 8, 5)), "Sitra_05_08_2024.txt");
    // The result carries its own day, and the file name is made from that.
    const QString percorso = QDir(archivio.dir.path()).filePath(Sitra::nomeFile(r.giorno));
    ASSERT_TRUE(Sitra::scrivi(percorso, r.records));
    const QByteArray bytes = *vm::core::TextFile::readBytes(percorso);
    // Each record is 328 characters and a two-byte line end, 330 in all, so two guests give 660.
    // The last line is closed as well, unlike the police file, where a final line break is an
    // error.
    ASSERT_EQ(bytes.size(), 660);
    // Offset 328 comes right after the first record, so its line end must stand there.
    EXPECT_EQ(bytes.mid(328, 2), "\r\n");
    EXPECT_TRUE(bytes.endsWith("1\r\n"));
    // The folder "manca" does not exist, and the write has to report the failure through its
    // result.
    EXPECT_FALSE(Sitra::scrivi(archivio.dir.filePath(QStringLiteral("manca/Sitra.txt")), r.records));
}

} // namespace
