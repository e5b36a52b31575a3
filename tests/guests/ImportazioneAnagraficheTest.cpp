/*
 * Feeds the guest import with files built in the test and compares the stored rows, the messages
 * and the result returned. riga lays texts at fixed positions, rigaCompleta fills a whole record
 * that way, and importa writes the records under two heading lines and runs the import on the
 * fixture's archive. That archive lives for a whole test, so a second importa meets the rows of
 * the first, which the merge test depends on. The last test calls the field converters directly,
 * with no file or archive.
 */
#include "guests/GuestsTestArchive.h"

#include "guests/ImportazioneAnagrafiche.h"
#include "guests/TracciatoSevrin.h"

#include "core/TextFile.h"

#include <gtest/gtest.h>

#include <utility>

using namespace vm::guests;
using vm::guests::test::GuestsTestArchive;

namespace {

// A record of the file: each text at its first position, the rest blanks.
QString riga(std::initializer_list<std::pair<int, const char *>> campi, int lunghezza = 500)
{
    // Positions count from 1, so a text at 53 starts at index 52. Each text replaces as many
    // blanks as it has characters, which keeps the record's length as long as the text ends within
    // it.
    QString r(lunghezza, u' ');
    for (const auto &[posizione, testo] : campi) {
        const QString t = QString::fromUtf8(testo);
        r.replace(posizione - 1, t.size(), t);
    }
    return r;
}

// The parameters are the fields the tests vary. An empty sesso replaces nothing and leaves its
// position blank. Dates are written year first, except the one inside the document field, which is
// day first.
QString rigaCompleta(const char *ragione, const char *sesso = "m", const char *tipo = "ci")
{
    return riga({{12, ragione},
                 {53, "Rossi"},
                 {104, "Mario"},
                 {135, sesso},
                 {144, "Firenze"},
                 {175, "Via Roma 1"},
                 {216, "50100"},
                 {225, "FI"},
                 {234, "it"},
                 {243, tipo},
                 {252, "AB1234567 DEL 12/05/2015"},
                 {313, "Prato"},
                 {344, "PO"},
                 {353, "IT"},
                 {362, "DE"},
                 {371, "1980-03-05 00:00:00.000"},
                 {395, "2025-06-01"},
                 {419, "2025-06-05"}});
}

class ImportazioneTest : public ::testing::Test
{
protected:
    // Each call overwrites the same file and clears mostrati, which therefore shows the last run
    // alone. The messages in archivio.avvisi are not cleared and add up over a test.
    ImportazioneAnagrafiche::Esito importa(const QStringList &record)
    {
        const QString file = archivio.dir.filePath(QStringLiteral("sevrin.txt"));
        QStringList righe{QStringLiteral("INTESTAZIONE"), QStringLiteral("----")};
        righe << record;
        EXPECT_TRUE(vm::core::TextFile::writeLines(file, righe));
        mostrati.clear();
        return ImportazioneAnagrafiche(archivio.stato, archivio.errori, archivio.avvisi)
            .Importa(file, [this](const Anagrafica &a) { mostrati << a.RagSociale; });
    }
    QString campo(std::int32_t indice, const char *nome) const { return archivio.campo(indice, nome).toString(); }
    // Looks the key up by company name, since the import itself returns only the key of the last
    // guest.
    std::int32_t indiceDi(const char *ragione) const
    {
        return std::int32_t(
            archivio.db.scalar(QStringLiteral("SELECT Indice FROM TabellaAnagrafiche WHERE RagSociale = ?"), {QString::fromUtf8(ragione)})
                .toLong());
    }

    GuestsTestArchive archivio;
    QStringList mostrati;
};

TEST_F(ImportazioneTest, EachFieldIsTakenFromItsPositions)
{
    const auto esito = importa({rigaCompleta("Rossi Mario")});
    ASSERT_TRUE(esito.eseguita);
    EXPECT_EQ(esito.registrate, 1);
    const std::int32_t i = indiceDi("Rossi Mario");
    ASSERT_NE(i, 0);
    EXPECT_EQ(esito.indiceUltima, i);
    // ci becomes the full document name and it becomes ITALIA in both country fields, while the
    // citizenship DE stays as written. The two dates at 395 and 419 are joined into one line of
    // Note. Telefono is empty because the record has no such field.
    const struct {
        const char *campo, *valore;
    } attesi[] = {
        {"CodiceAnagrafica", "1"},
        {"Cognome", "Rossi"},
        {"Nome", "Mario"},
        {"MaschioFemmina", "Maschio"}, // a lower-case m is male too
        {"Comune", "Firenze"},
        {"Indirizzo", "Via Roma 1"},
        {"Cap", "50100"},
        {"Provincia", "FI"},
        {"Nazione", "ITALIA"},
        {"TipoDocumento", "CARTA DI IDENTITA'"},
        {"NroDocumento", "AB1234567"},
        {"LuogoNascita", "Prato"},
        {"ProvinciaDiNascita", "PO"},
        {"StatoDiNascita", "ITALIA"},
        {"Cittadinanza", "DE"},
        {"Note", "01/06/2025 » 05/06/2025\r\n"},
        {"Telefono", ""},
    };
    for (const auto &a : attesi)
        EXPECT_EQ(campo(i, a.campo), QString::fromUtf8(a.valore)) << a.campo;
    EXPECT_EQ(archivio.campo(i, "DataDocumento").toDate(), vm::DateTime::fromDate(2015, 5, 12));
    EXPECT_EQ(archivio.campo(i, "DataNascita").toDate(), vm::DateTime::fromDate(1980, 3, 5));
    EXPECT_TRUE(archivio.campo(i, "ResidenzaItaliana").toBool());
    EXPECT_TRUE(archivio.campo(i, "NascitaItalia").toBool());
    EXPECT_TRUE(archivio.avvisi.mostrati.empty());
}

TEST_F(ImportazioneTest, RecordsWithoutCompanyNameOrWithAnUnknownDocumentTypePassAsTheySay)
{
    // Five records: a complete one, one with a surname but no company name, one with a blank sex
    // and an unknown type, one whose type is the word NULL, and one of 30 characters, which ends
    // before the surname's position 53.
    const auto esito = importa({rigaCompleta("Primo", "F", "PS"), riga({{53, "Senza Ragione"}}), rigaCompleta("Terzo", "", "XX"),
                                rigaCompleta("Quarto", "M", "NULL"), riga({{12, "Corto"}}, 30)});
    ASSERT_TRUE(esito.eseguita);
    // The record without a company name reaches the callback but is not stored, so five are shown
    // and four registered.
    EXPECT_EQ(esito.registrate, 4);
    EXPECT_EQ(mostrati, (QStringList{QStringLiteral("Primo"), QString(), QStringLiteral("Terzo"), QStringLiteral("Quarto"),
                                     QStringLiteral("Corto")}));
    // "XX" and the blank type of the two short records are shown as they stand.
    EXPECT_EQ(archivio.avvisi.testi(), (QStringList{QString(), QStringLiteral("XX"), QString()}));
    EXPECT_EQ(archivio.conta("TabellaAnagrafiche"), 4);
    EXPECT_EQ(campo(indiceDi("Primo"), "TipoDocumento"), QStringLiteral("PASSAPORTO ORDINARIO"));
    EXPECT_EQ(campo(indiceDi("Primo"), "MaschioFemmina"), QStringLiteral("Femmina"));
    EXPECT_EQ(campo(indiceDi("Terzo"), "TipoDocumento"), QStringLiteral("XX"));
    EXPECT_EQ(campo(indiceDi("Terzo"), "MaschioFemmina"), QStringLiteral("Femmina")) << "a blank sex is female";
    // The word NULL is stored as an empty type and, unlike a blank type, raises no message.
    EXPECT_EQ(campo(indiceDi("Quarto"), "TipoDocumento"), QString());
    EXPECT_TRUE(archivio.campo(indiceDi("Corto"), "DataNascita").isNull()) << "a blank date field stores no date";
    // The record that was not stored uses up no code, so the fifth record gets 4.
    EXPECT_EQ(campo(indiceDi("Corto"), "CodiceAnagrafica"), QStringLiteral("4"));
    EXPECT_EQ(esito.ultima.RagSociale, QStringLiteral("Corto"));
}

TEST_F(ImportazioneTest, AReimportMergesByCompanyNameAndKeepsWhatTheFileDoesNotCarry)
{
    // Stored under a name that differs from the file's only in case, with fields the record does
    // not carry, such as Telefono and Email.
    const std::int32_t hotel = archivio.anagrafica({{"CodiceAnagrafica", "77"}, {"RagSociale", "Hotel Rossi"}, {"Telefono", "055 123"},
                                                    {"Email", "info@rossi.it"}, {"CodiceFiscale", "RSSMRA80A01H501U"},
                                                    {"Note", "cliente storico\r\n"}, {"NascitaItalia", false}, {"NascitaEstero", true},
                                                    {"ResidenzaIstat", "Firenze"}});
    ASSERT_TRUE(importa({rigaCompleta("HOTEL ROSSI")}).eseguita);
    const auto secondo = importa({rigaCompleta("HOTEL ROSSI")});
    ASSERT_TRUE(secondo.eseguita);
    EXPECT_EQ(secondo.indiceUltima, 0) << "a merge leaves the key box empty";
    EXPECT_EQ(secondo.ultima.CodiceAnagrafica, QStringLiteral("77"));

    EXPECT_EQ(archivio.conta("TabellaAnagrafiche"), 1);
    EXPECT_EQ(campo(hotel, "CodiceAnagrafica"), QStringLiteral("77"));
    EXPECT_EQ(campo(hotel, "RagSociale"), QStringLiteral("HOTEL ROSSI"));
    EXPECT_EQ(campo(hotel, "Comune"), QStringLiteral("Firenze"));
    EXPECT_EQ(campo(hotel, "Telefono"), QStringLiteral("055 123"));
    EXPECT_EQ(campo(hotel, "Email"), QStringLiteral("info@rossi.it"));
    EXPECT_EQ(campo(hotel, "CodiceFiscale"), QStringLiteral("RSSMRA80A01H501U"));
    EXPECT_EQ(campo(hotel, "ResidenzaIstat"), QStringLiteral("Firenze"));
    EXPECT_TRUE(archivio.campo(hotel, "NascitaEstero").toBool());
    // Where other fields are replaced or kept, Note grows: each run adds its line behind the older
    // text, so two runs leave the same dates twice.
    EXPECT_EQ(campo(hotel, "Note"), QStringLiteral("cliente storico\r\n01/06/2025 » 05/06/2025\r\n01/06/2025 » 05/06/2025\r\n"));
}

TEST_F(ImportazioneTest, AFileOfHeadingsOnlyOrNoFileChangesNothing)
{
    EXPECT_TRUE(importa({}).eseguita);
    EXPECT_EQ(archivio.conta("TabellaAnagrafiche"), 0);

    // A file that is not there gives eseguita false and one message with its name, whereas a file
    // without records counts as carried out.
    const auto esito = ImportazioneAnagrafiche(archivio.stato, archivio.errori, archivio.avvisi)
                           .Importa(archivio.dir.filePath(QStringLiteral("manca.txt")), {});
    EXPECT_FALSE(esito.eseguita);
    ASSERT_EQ(archivio.avvisi.mostrati.size(), 1u);
    EXPECT_TRUE(archivio.avvisi.mostrati[0].testo.contains(QStringLiteral("manca.txt")));
}

TEST(TracciatoSevrinTest, TheDocumentFieldAndTheDateFields)
{
    // Only DEL as a word of its own splits the field, in either case, so the one that begins DELTA
    // stays in the number. Without it the whole field is the number. A date is rewritten with two
    // digits, 12/5/2015 as 12/05/2015, and text that is no date passes unchanged.
    const struct {
        const char *campo, *numero, *data;
    } documenti[] = {
        {"AB1234567 DEL 12/05/2015", "AB1234567", "12/05/2015"},
        {"AB1234567 del 12/5/2015", "AB1234567", "12/05/2015"},
        {"AB1234567", "AB1234567", ""},
        {"DELTA 9 DEL 01/02/2003", "DELTA 9", "01/02/2003"},
        {"X1 DEL non so", "X1", "non so"},
    };
    for (const auto &d : documenti) {
        const auto [numero, data] = TracciatoSevrin::documento(QString::fromLatin1(d.campo));
        EXPECT_EQ(numero, QString::fromLatin1(d.numero)) << d.campo;
        EXPECT_EQ(data, QString::fromLatin1(d.data)) << d.campo;
    }
    EXPECT_EQ(TracciatoSevrin::data(QStringLiteral("1990-01-01 10:30:00")), QStringLiteral("01/01/1990"));
    // 30 February does not exist, so it gives the same ten blanks as an empty field, the width of
    // a dd/mm/yyyy date.
    EXPECT_EQ(TracciatoSevrin::data(QStringLiteral("1990-02-30")), QString(10, u' '));
    EXPECT_EQ(TracciatoSevrin::data(QString()), QString(10, u' '));
    EXPECT_EQ(TracciatoSevrin::stato(QStringLiteral("it")), QStringLiteral("ITALIA"));
    EXPECT_EQ(TracciatoSevrin::stato(QStringLiteral("ITA")), QStringLiteral("ITA"));
}

} // namespace
