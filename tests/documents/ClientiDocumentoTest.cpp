/*
 * Checks the customer lookups and the pick lists that serve a document, by putting rows into a
 * test archive and comparing what the queries return. The fixture builds one archive and two query
 * objects on its state and error handler, and each test first adds the rows it needs, since the
 * answers depend on their order, letter case and Nulls. Names are looked up in two steps: a list
 * of proposals from the typed text, then the registry row of the name picked. The other tests
 * cover titles, document types per company and bank coordinates.
 */
#include "documents/ClientiDocumento.h"
#include "documents/ElenchiDocumento.h"

#include "TabelleTest.h"

#include <gtest/gtest.h>

using vm::documents::ClientiDocumento;
using vm::documents::ElenchiDocumento;
using vm::documents::test::DocumentsTestArchive;
using vm::documents::test::giorno;

namespace {

class DocumentCustomer : public ::testing::Test
{
protected:
    // The body runs after the members below are built, so the two extra tables are created in an
    // archive that already exists.
    DocumentCustomer() { vm::documents::test::creaTabelle(archivio, {"TabellaAnagrafiche", "ConfigurazioneMultiAzienda"}); }

    // Returns the value add gives for the new row, which a test compares with the Indice of the
    // customer found. Name, VAT number and town are the parts that vary.
    std::int64_t ospite(const QString &ragSociale, const vm::db::Value &piva, const char *comune = "Rimini")
    {
        return archivio.add("TabellaAnagrafiche", {{"RagSociale", ragSociale}, {"Indirizzo", QStringLiteral("Via Po 1")},
                                                   {"Cap", QStringLiteral("47921")}, {"Comune", QString::fromUtf8(comune)},
                                                   {"Provincia", QStringLiteral("RN")}, {"Piva", piva},
                                                   {"CodiceFiscale", QStringLiteral("RSSMRA80A01H294X")}});
    }

    // Must stay declared before the two objects below: members are built in the order of
    // declaration, and both take references to its parts.
    DocumentsTestArchive archivio;
    ClientiDocumento clienti{archivio.stato, archivio.errori};
    ElenchiDocumento elenchi{archivio.stato, archivio.errori};
};

TEST_F(DocumentCustomer, TheNameListStartsAtTheTypedTextAndHasEightEntriesAtLeast)
{
    ospite(QStringLiteral("Alfa srl"), QString());
    ospite(QStringLiteral("Beta spa"), QString());
    ospite(QStringLiteral("Gamma & C."), QString());
    // The typed text is a starting point in the alphabet and not a filter: "be" gives Beta and
    // then Gamma, which does not begin with it. Two names leave six empty entries to reach eight.
    EXPECT_EQ(clienti.Proposte(QStringLiteral("be")),
              (QStringList{QStringLiteral("Beta spa"), QStringLiteral("Gamma & C."), {}, {}, {}, {}, {}, {}}));
    EXPECT_EQ(clienti.Proposte(QStringLiteral("z")), QStringList(8)) << "no name: eight empty entries";
}

TEST_F(DocumentCustomer, APickedNameGivesTheLastRegistryRowAndKeepsNullsApart)
{
    ospite(QStringLiteral("L'Ancora"), QStringLiteral("01234567890"), "Rimini");
    // The same name in other letter case, with a Null VAT number. The lower-case search below
    // matches both rows, and the later one must win. The apostrophe also has to pass through the
    // query unharmed.
    const std::int64_t ultimo = ospite(QStringLiteral("L'ANCORA"), vm::db::Value(), "Riccione");
    const auto cliente = clienti.DaAnagrafica(QStringLiteral("l'ancora"));
    ASSERT_TRUE(cliente);
    EXPECT_EQ(cliente->Comune.value_or(QString()), QStringLiteral("Riccione"));
    EXPECT_EQ(cliente->Indice, QString::number(ultimo));
    // An empty optional stands for Null, which differs from an optional holding an empty text.
    EXPECT_FALSE(cliente->Piva) << "a Null leaves the box as it was";
    // Part of a name finds nothing: the whole name has to match.
    EXPECT_FALSE(clienti.DaAnagrafica(QStringLiteral("Ancora")));
}

TEST_F(DocumentCustomer, TitlesOnceEachDescendingAndTheCompaniesTypes)
{
    // The number is the count of headers already stored plus one, which gives 1 to 5 and keeps the
    // five keys distinct under one type and date.
    for (const char *titolo : {"Spett.le", "Sig.", "", "Spett.le", "Egr."})
        archivio.add("Testate", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno("01/02/2025")},
                                 {"NroDoc", int(archivio.db.scalar(QStringLiteral("SELECT COUNT(*) FROM Testate")).toLong()) + 1},
                                 {"Titolo", QString::fromUtf8(titolo)}});
    // The repeated title appears once and the empty one is left out.
    EXPECT_EQ(elenchi.Titoli(), (QStringList{QStringLiteral("Spett.le"), QStringLiteral("Sig."), QStringLiteral("Egr.")}));
    for (const auto &[codice, attiva] : {std::pair{"B2", true}, std::pair{"A1", true}, std::pair{"C3", false},
                                         std::pair{"Backup Configurazione", true}})
        archivio.add("ConfigurazioneMultiAzienda", {{"CodiceAzienda", QString::fromUtf8(codice)}, {"Attivo", attiva}});
    // Two of the four rows count: C3 is not active and the backup row is skipped although it is.
    // Two companies with three types each give six entries, with A1 before B2 although it was
    // added later.
    EXPECT_EQ(elenchi.TipiMultiAzienda(),
              (QStringList{QStringLiteral("Fattura\\A1"), QStringLiteral("Ricevuta Fiscale\\A1"), QStringLiteral("Preventivo\\A1"),
                           QStringLiteral("Fattura\\B2"), QStringLiteral("Ricevuta Fiscale\\B2"), QStringLiteral("Preventivo\\B2")}));
}

TEST_F(DocumentCustomer, TheCompanysBankCoordinatesFromTheFirstSettingsRow)
{
    // With no row to read, the result equals a value-initialised set of coordinates, that is,
    // empty texts.
    EXPECT_EQ(elenchi.CoordinateBancarie(), ElenchiDocumento::Coordinate{}) << "no settings row";
    archivio.add("Configurazioni", {{"Banca", QStringLiteral("Banca di Rimini")}, {"Cab", QStringLiteral("24200")},
                                    {"Abi", QStringLiteral("03069")}, {"Cin", QStringLiteral("X")}, {"CC", QStringLiteral("1000")},
                                    {"Iban", QStringLiteral("IT60X0306924200000000001000")}});
    // Present so that a query taking the last row, or an arbitrary one, would give "Seconda".
    archivio.add("Configurazioni", {{"Banca", QStringLiteral("Seconda")}});
    const ElenchiDocumento::Coordinate c = elenchi.CoordinateBancarie();
    EXPECT_EQ(c[0], QStringLiteral("Banca di Rimini"));
    EXPECT_EQ(c[4], QStringLiteral("1000"));
    EXPECT_EQ(c[6], QString()) << "a Null agency stays empty";
}

} // namespace
