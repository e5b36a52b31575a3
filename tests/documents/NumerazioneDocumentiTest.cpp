/*
 * Runs the document numbering against a test archive: each test seeds group rows and documents,
 * then asks for the last number used in a year, for a clash inside a group, or for the type and
 * date behind a number. The rows of TabellaDocumenti decide which types share a sequence, and the
 * date passed in matters through its year. Answers come from the archive at the moment of the
 * call, so a test may add or delete rows between two questions and expect a different answer.
 */
#include "documents/NumerazioneDocumenti.h"

#include "DocumentsTestArchive.h"

#include <gtest/gtest.h>

using vm::documents::NumerazioneDocumenti;
using vm::documents::test::DocumentsTestArchive;
using vm::documents::test::fattura;
using vm::documents::test::giorno;

namespace {

const QString accompagnatoria = QStringLiteral("Fattura Accompagnatoria");
const QString notaCredito = QStringLiteral("Nota Credito");

class Numbering : public ::testing::Test
{
protected:
    // Returns the highest number in use, not the next free one: an answer of 12 means that 13
    // comes next, and 0 means that the year is still empty.
    std::int32_t ultimo(const QString &tipo, const char *data) const
    {
        return numerazione.UltimoNumeroDocumento(tipo, giorno(data));
    }

    // Members are built in the order they are declared, and numerazione is built from the stato
    // and errori of archivio, so archivio must stay above it.
    DocumentsTestArchive archivio;
    NumerazioneDocumenti numerazione{archivio.stato, archivio.errori};
};

TEST_F(Numbering, ATypeInNoGroupCountsItsOwnDocumentsOfTheYear)
{
    EXPECT_EQ(ultimo(fattura, "15/06/2025"), 0) << "the first number proposed is 1";
    // The documents of 31/12/2024 and 01/01/2026 lie just outside 2025. A lookup that ignored the
    // year would answer 40 here instead of 12.
    archivio.documento(fattura, "31/12/2024", 40);
    archivio.documento(fattura, "02/01/2025", 11);
    archivio.documento(fattura, "30/11/2025", 12);
    archivio.documento(fattura, "01/01/2026", 1);
    archivio.documento(notaCredito, "10/03/2025", 30);
    archivio.documento(fattura, "10/03/2025", vm::db::Value()); // a document without a number
    // The 12 belongs to a document of 30/11/2025, later than the date asked: the whole year
    // counts, not just the part up to that date. The row without a number must not disturb the
    // maximum.
    EXPECT_EQ(ultimo(fattura, "15/06/2025"), 12);
    EXPECT_EQ(ultimo(fattura, "31/12/2024"), 40) << "up to 31 December";
    EXPECT_EQ(ultimo(fattura, "01/01/2026"), 1) << "1 January starts the new year";
    EXPECT_EQ(ultimo(notaCredito, "01/01/2025"), 30);
    EXPECT_EQ(ultimo(QStringLiteral("FATTURA"), "15/06/2025"), 12) << "another letter case is the same type";
}

TEST_F(Numbering, TheTypesOfAGroupShareOneSequence)
{
    archivio.gruppo(QStringLiteral("Fatturazione"), 0, fattura);
    archivio.gruppo(QStringLiteral("Fatturazione"), 1, accompagnatoria);
    archivio.documento(fattura, "05/02/2025", 12);
    archivio.documento(accompagnatoria, "06/02/2025", 15);
    archivio.documento(notaCredito, "06/02/2025", 30);
    // The group holds 12 and 15, so both of its types answer 15. The 30 of Nota Credito would show
    // up here if the lookup ignored the type.
    EXPECT_EQ(ultimo(fattura, "01/07/2025"), 15);
    EXPECT_EQ(ultimo(accompagnatoria, "01/07/2025"), 15);
    EXPECT_EQ(ultimo(notaCredito, "01/07/2025"), 30) << "a type in no group still numbers by itself";
}

TEST_F(Numbering, TheCompanySuffixIsPartOfTheType)
{
    // The doubled backslash is C++ escaping; the type stored and asked for contains a single one.
    const QString fatturaAzienda = QStringLiteral("Fattura\\AZ1");
    archivio.gruppo(QStringLiteral("Fatturazione"), 0, fattura);
    archivio.gruppo(QStringLiteral("Fatturazione"), 1, accompagnatoria);
    archivio.documento(fattura, "05/02/2025", 12);
    archivio.documento(accompagnatoria, "06/02/2025", 15);
    archivio.documento(fatturaAzienda, "07/02/2025", 3);
    archivio.documento(QStringLiteral("Fattura Accompagnatoria\\AZ1"), "07/02/2025", 8);
    // Neither the 15 of the group without suffixes nor the 8 of the other suffixed type may leak
    // in, because no group row names this type yet.
    EXPECT_EQ(ultimo(fatturaAzienda, "01/07/2025"), 3) << "the group without suffixes does not apply";

    // Once the suffixed types have a group of their own, 3 and 8 form one sequence and the answer
    // rises to 8, while the plain types stay at 15.
    archivio.gruppo(QStringLiteral("Fatturazione AZ1"), 0, fatturaAzienda);
    archivio.gruppo(QStringLiteral("Fatturazione AZ1"), 1, QStringLiteral("Fattura Accompagnatoria\\AZ1"));
    EXPECT_EQ(ultimo(fatturaAzienda, "01/07/2025"), 8);
    EXPECT_EQ(ultimo(fattura, "01/07/2025"), 15);
}

TEST_F(Numbering, TheFirstRowThatNamesATypeDecidesItsGroup)
{
    archivio.gruppo(QStringLiteral("A"), 0, fattura);
    archivio.gruppo(QStringLiteral("A"), 1, notaCredito);
    // Type names match regardless of letter case, so this row names Fattura a second time. Group
    // A, seeded first, still wins: asking for Fattura gives the 7 of Nota Credito and not the 9
    // found through group B.
    archivio.gruppo(QStringLiteral("B"), 0, QStringLiteral("fattura"));
    archivio.gruppo(QStringLiteral("B"), 1, accompagnatoria);
    archivio.documento(notaCredito, "05/02/2025", 7);
    archivio.documento(accompagnatoria, "05/02/2025", 9);
    EXPECT_EQ(ultimo(fattura, "01/07/2025"), 7);
    EXPECT_EQ(ultimo(accompagnatoria, "01/07/2025"), 9);
}

TEST_F(Numbering, ATypeWithAnApostropheIsFoundLikeAnyOther)
{
    // The apostrophe stands in both the type and the group name, and it would end a quoted SQL
    // text early if either were pasted into a statement. The expected 6 belongs to the other type,
    // so the step from type to group has to work too, not just the search by type.
    const QString tipo = QStringLiteral("Fattura d'acconto");
    archivio.gruppo(QStringLiteral("L'acconto"), 0, tipo);
    archivio.gruppo(QStringLiteral("L'acconto"), 1, fattura);
    archivio.documento(tipo, "05/02/2025", 4);
    archivio.documento(fattura, "05/02/2025", 6);
    EXPECT_EQ(ultimo(tipo, "01/07/2025"), 6);
}

TEST_F(Numbering, ANumberUsedByAnotherTypeOfTheGroupIsReported)
{
    archivio.gruppo(QStringLiteral("Fatturazione"), 0, fattura);
    archivio.gruppo(QStringLiteral("Fatturazione"), 1, accompagnatoria);
    archivio.documento(fattura, "10/01/2025", 7);
    archivio.documento(accompagnatoria, "20/02/2025", 7);
    // Two documents numbered 5 that must not count: this one is in the group but in 2024, the next
    // is in 2025 but outside the group.
    archivio.documento(accompagnatoria, "20/02/2024", 5);
    archivio.documento(notaCredito, "20/02/2025", 5);

    // Both types own a 7, and the one named is the other type, never the one asked about. The date
    // in the message is the date passed in, 03/03/2025, not the 20/02/2025 of the document found.
    // An empty string means that there is no clash.
    EXPECT_EQ(numerazione.EsisteNumeroNelGruppo(fattura, giorno("03/03/2025"), 7),
              QStringLiteral(" Esiste già il documento Fattura Accompagnatoria con data 03/03/2025 e con numero 7 \r"
                             " (questi documenti sono stati configurati per seguire la stessa numerazione)"));
    EXPECT_EQ(numerazione.EsisteNumeroNelGruppo(fattura, giorno("03/03/2025"), 5), QString()) << "another year";
    EXPECT_EQ(numerazione.EsisteNumeroNelGruppo(accompagnatoria, giorno("03/03/2025"), 8), QString());
    EXPECT_EQ(numerazione.EsisteNumeroNelGruppo(notaCredito, giorno("03/03/2025"), 7), QString()) << "in no group";

    // With the accompanying invoices gone, the only 7 left in the group is the Fattura itself.
    archivio.db.execute(QStringLiteral("DELETE FROM Testate WHERE TipoDoc = ?"), {accompagnatoria});
    EXPECT_EQ(numerazione.EsisteNumeroNelGruppo(fattura, giorno("10/01/2025"), 7), QString())
        << "its own documents are never reported";
}

TEST_F(Numbering, TheTypeNamedForANumberOfTheGroupIsTheFirstOfItsRowsWithThatNumber)
{
    // Group A: Fattura first, then Nota Credito, Bolla and Fattura again; group B names "fattura"
    // too, later, with the accompanying invoice; Ricevuta and Scontrino share no group name (NULL).
    const QString bolla = QStringLiteral("Bolla");
    const QString ricevuta = QStringLiteral("Ricevuta");
    const QString scontrino = QStringLiteral("Scontrino");
    archivio.gruppo(QStringLiteral("A"), 0, fattura);
    archivio.gruppo(QStringLiteral("A"), 1, notaCredito);
    archivio.gruppo(QStringLiteral("A"), 2, bolla);
    archivio.gruppo(QStringLiteral("a "), 3, fattura);
    archivio.gruppo(QStringLiteral("B"), 0, QStringLiteral("fattura"));
    archivio.gruppo(QStringLiteral("B"), 1, accompagnatoria);
    // Written through the general add because the group name has to be NULL here.
    archivio.add("TabellaDocumenti", {{"Gruppo", vm::db::Value()}, {"IndiceGruppo", 0}, {"TipoDoc", ricevuta}});
    archivio.add("TabellaDocumenti", {{"Gruppo", vm::db::Value()}, {"IndiceGruppo", 1}, {"TipoDoc", scontrino}});
    archivio.documento(accompagnatoria, "05/02/2025", 9);
    // Stored in lower case with a trailing blank, yet it has to match the group row "Nota
    // Credito", whose spelling is the one the message uses.
    archivio.documento(QStringLiteral("nota credito "), "05/02/2025", 7);
    archivio.documento(bolla, "06/02/2025", 7);
    archivio.documento(bolla, "06/02/2025", 8);
    archivio.documento(fattura, "06/02/2025", 10);
    archivio.documento(scontrino, "07/02/2025", 4);
    archivio.documento(notaCredito, "07/02/2024", 11);

    // Builds the expected text with the production function, so the table below checks which type
    // is chosen. The wording itself is pinned by the literal in the previous test.
    const auto messaggio = [](const QString &tipo, int numero) {
        return NumerazioneDocumenti::messaggioNumeroEsistente(tipo, giorno("03/03/2025"), numero);
    };
    // Number 7 shows the order at work: Nota Credito (index 1) and Bolla (index 2) both have it,
    // and the lower index is named. For Fattura, number 9 gives nothing, because the only 9 sits
    // in group B and the first row of Fattura is in group A.
    const struct {
        const char *caso;
        QString tipo;
        int numero;
        QString atteso;
    } casi[] = {
        {"the group of the type's first row only", fattura, 9, QString()},
        {"the first row of the group with the number, spelled as the group spells it", fattura, 7, messaggio(notaCredito, 7)},
        {"the type asked in another letter case and with trailing blanks", QStringLiteral("FATTURA  "), 8, messaggio(bolla, 8)},
        {"a document of the type itself, in every row of its group", fattura, 10, QString()},
        {"from another type of the group: the first type's document", notaCredito, 10, messaggio(fattura, 10)},
        {"a type whose first row is in another group, spelled as this group spells it", accompagnatoria, 10,
         messaggio(QStringLiteral("fattura"), 10)},
        {"types without a group name share it", ricevuta, 4, messaggio(scontrino, 4)},
        {"and do not see a named group", ricevuta, 7, QString()},
        {"another year", bolla, 11, QString()},
        {"a type in no row", QStringLiteral("Preventivo"), 7, QString()},
    };
    for (const auto &c : casi)
        EXPECT_EQ(numerazione.EsisteNumeroNelGruppo(c.tipo, giorno("03/03/2025"), c.numero), c.atteso) << c.caso;
}

TEST_F(Numbering, ANumberLeadsToTheTypeAndDateOfItsDocument)
{
    // Fattura has the higher index on purpose of the first check below: group order alone would
    // answer Fattura Accompagnatoria for number 7, but the type asked for is tried before the rest
    // of its group.
    archivio.gruppo(QStringLiteral("Fatturazione"), 0, accompagnatoria);
    archivio.gruppo(QStringLiteral("Fatturazione"), 1, fattura);
    archivio.documento(fattura, "10/01/2025", 7);
    archivio.documento(accompagnatoria, "20/02/2025", 7);
    archivio.documento(QStringLiteral("fattura accompagnatoria"), "21/02/2025", 8);
    const vm::DateTime marzo = giorno("03/03/2025");

    EXPECT_EQ(numerazione.TrovaTipoDocNumero(fattura, marzo, 7), fattura) << "its own type first";
    // The two lookups take their arguments in different orders: type, date, number above, but
    // type, number, date here.
    EXPECT_EQ(numerazione.TrovaDataDocNumero(fattura, 7, marzo), giorno("10/01/2025"));
    EXPECT_EQ(numerazione.TrovaTipoDocNumero(fattura, marzo, 8), QStringLiteral("fattura accompagnatoria"))
        << "as the document stores it";
    EXPECT_EQ(numerazione.TrovaDataDocNumero(fattura, 8, marzo), giorno("21/02/2025"));
    // When nothing matches, the type and the date passed in come back unchanged, so the result
    // alone does not tell "not found" from "found under the same type".
    EXPECT_EQ(numerazione.TrovaTipoDocNumero(fattura, marzo, 9), fattura) << "no such number";
    EXPECT_EQ(numerazione.TrovaDataDocNumero(fattura, 9, marzo), marzo);
    EXPECT_EQ(numerazione.TrovaTipoDocNumero(notaCredito, marzo, 7), notaCredito) << "in no group";
    EXPECT_EQ(numerazione.TrovaDataDocNumero(notaCredito, 7, marzo), marzo);
}

TEST_F(Numbering, AnArchiveThatCannotBeOpenedGivesTheStartingResults)
{
    // The path changes after numerazione was built, so it has to be read from stato when a call is
    // made. The results equal those of an archive with no matching document, and a caller cannot
    // tell the two cases apart by the return value.
    archivio.stato.programma.PercorsoArchivio = archivio.dir.filePath(QStringLiteral("Manca.mdb"));
    const vm::DateTime marzo = giorno("03/03/2025");
    EXPECT_EQ(numerazione.UltimoNumeroDocumento(fattura, marzo), 0);
    EXPECT_EQ(numerazione.EsisteNumeroNelGruppo(fattura, marzo, 7), QString());
    EXPECT_EQ(numerazione.TrovaTipoDocNumero(fattura, marzo, 7), fattura);
    EXPECT_EQ(numerazione.TrovaDataDocNumero(fattura, 7, marzo), marzo);
    EXPECT_TRUE(archivio.avvisi.shown.empty()) << "the procedures show nothing of their own";
}

} // namespace
