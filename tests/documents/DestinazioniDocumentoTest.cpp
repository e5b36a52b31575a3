/*
 * Checks the destination and carrier proposals drawn from documents already stored. Each test
 * writes headers into Testate of its own temporary archive, then asks DestinazioniDocumento, which
 * shares that archive's state and error routine. CaricaDestinazione lists a customer's names and
 * addresses, Scegli answers a pick of one of them with the changes to the other fields, and
 * Vettori and DaVettore look up carriers.
 */
#include "documents/DestinazioniDocumento.h"

#include "DocumentsTestArchive.h"

#include <gtest/gtest.h>

using vm::documents::DestinazioniDocumento;
using vm::documents::test::DocumentsTestArchive;
using vm::documents::test::giorno;
using CampoDestinazione = DestinazioniDocumento::Campo;

namespace {

class Destinations : public ::testing::Test
{
protected:
    // A stored document of the customer with its destination.
    void documento(int numero, const char *data, const char *cliente, const char *nome, const vm::db::Value &indirizzo,
                   const char *citta = "")
    {
        // Postcode and province are the same in every document, so the city shows which document
        // filled a destination.
        archivio.add("Testate", {{"TipoDoc", QStringLiteral("Bolla")}, {"DataDoc", giorno(data)}, {"NroDoc", numero},
                                 {"RagSociale", QString::fromUtf8(cliente)}, {"BoDestRagSociale", QString::fromUtf8(nome)},
                                 {"BoDestIndirizzo", indirizzo}, {"BoDestCap", QStringLiteral("47921")},
                                 {"BoDestCitta", QString::fromUtf8(citta)}, {"BoDestPr", QStringLiteral("RN")}});
    }
    void vettore(int numero, const char *data, const char *nome, const char *citta)
    {
        archivio.add("Testate", {{"TipoDoc", QStringLiteral("Bolla")}, {"DataDoc", giorno(data)}, {"NroDoc", numero},
                                 {"BoVettRagSociale", QString::fromUtf8(nome)}, {"BoVettCitta", QString::fromUtf8(citta)}});
    }

    // Must stay declared before destinazioni, which is built from its stato and errori: members
    // are initialized in declaration order.
    DocumentsTestArchive archivio;
    DestinazioniDocumento destinazioni{archivio.stato, archivio.errori};
};

// Document 4 repeats Via Po 1 under an empty name: the name adds an entry, the address no second
// one. Document 3, of another customer, must appear in neither list.
TEST_F(Destinations, TheCustomersDocumentsGiveTheLists)
{
    documento(1, "01/02/2025", "ROSSI", "Magazzino", QStringLiteral("Via Po 1"));
    documento(2, "02/02/2025", "Rossi ", "Negozio", QString());
    documento(3, "03/02/2025", "BIANCHI", "Altro", QStringLiteral("Via Roma 2"));
    documento(4, "04/02/2025", "ROSSI", "", QStringLiteral("Via Po 1"));
    const auto elenchi = destinazioni.CaricaDestinazione(QStringLiteral("rossi"));
    EXPECT_EQ(elenchi.nomi, (QStringList{QString(), QStringLiteral("Magazzino"), QStringLiteral("Negozio")}))
        << "the empty name is listed; case and trailing blanks do not count";
    EXPECT_EQ(elenchi.indirizzi, QStringList{QStringLiteral("Via Po 1")}) << "no empty address";
}

// One distinct address is left, so it is filled in without a prompt. The cities differ to show the
// source of the rest: 01/03 wins over 01/02.
TEST_F(Destinations, ANameUsedWithOneAddressFillsTheDestination)
{
    documento(1, "01/02/2025", "ROSSI", "Magazzino", QStringLiteral("Via Po 1"), "Rimini");
    documento(2, "01/03/2025", "ROSSI", "Magazzino", QStringLiteral("Via Po 1"), "Riccione");
    const auto scelta = destinazioni.Scegli(CampoDestinazione::Nome, QStringLiteral("ROSSI"), QStringLiteral("Magazzino"), QString(), false);
    ASSERT_TRUE(scelta.cambia);
    EXPECT_EQ(scelta.testoAltro.value_or(QString()), QStringLiteral("Via Po 1"));
    EXPECT_EQ(scelta.citta.value_or(QString()), QStringLiteral("Riccione")) << "from the latest document";
    EXPECT_EQ(scelta.elencoAltro.value_or(QStringList()), QStringList{QStringLiteral("Via Po 1")});
}

TEST_F(Destinations, ANameWithTwoAddressesAsksToPickOneAndThePickFillsTheRest)
{
    documento(1, "01/02/2025", "ROSSI", "Magazzino", QStringLiteral("Via Po 1"), "Rimini");
    documento(2, "01/03/2025", "ROSSI", "Magazzino", QStringLiteral("Via Roma 9"), "Cesena");
    documento(3, "01/04/2025", "ROSSI", "Magazzino", QStringLiteral("Via Po 1"), "Cattolica");
    documento(4, "01/05/2025", "ROSSI", "Magazzino", QString(), "Pesaro");
    // The old text "vecchio" must give way to the prompt, and the city is emptied because the name
    // alone does not yet settle which address is meant.
    auto scelta = destinazioni.Scegli(CampoDestinazione::Nome, QStringLiteral("ROSSI"), QStringLiteral("Magazzino"), QStringLiteral("vecchio"), false);
    ASSERT_TRUE(scelta.cambia);
    EXPECT_EQ(*scelta.testoAltro, DestinazioniDocumento::PromptSelezione());
    EXPECT_EQ(*scelta.elencoAltro, (QStringList{QStringLiteral("Via Po 1"), QStringLiteral("Via Roma 9")}))
        << "three addresses count, the empty one included; two are listed";
    EXPECT_EQ(*scelta.citta, QString());

    // The follow-up pick, with the last argument true, matches name and address together:
    // documents 1 and 3 qualify and 3 is later. Document 4 is later still but has no address, so
    // Pesaro must not appear.
    scelta = destinazioni.Scegli(CampoDestinazione::Indirizzo, QStringLiteral("ROSSI"), QStringLiteral("Magazzino"), QStringLiteral("Via Po 1"), true);
    ASSERT_TRUE(scelta.cambia);
    EXPECT_EQ(*scelta.citta, QStringLiteral("Cattolica")) << "the latest document with that name and address";
    EXPECT_FALSE(scelta.testoAltro) << "the name is there already";
    EXPECT_FALSE(scelta.elencoAltro);
}

TEST_F(Destinations, APickWithoutCustomerOrWithoutDocumentsChangesNothing)
{
    documento(1, "01/02/2025", "ROSSI", "Magazzino", QStringLiteral("Via Po 1"));
    // ROSSI has a document with this name, so only the blank customer stops the pick. In the next
    // two no document has the name, whatever the last argument.
    EXPECT_FALSE(destinazioni.Scegli(CampoDestinazione::Nome, QStringLiteral("  "), QStringLiteral("Magazzino"), QString(), false).cambia);
    EXPECT_FALSE(destinazioni.Scegli(CampoDestinazione::Nome, QStringLiteral("ROSSI"), QStringLiteral("Deposito"), QString(), false).cambia);
    EXPECT_FALSE(destinazioni.Scegli(CampoDestinazione::Nome, QStringLiteral("ROSSI"), QStringLiteral("Deposito"), QString(), true).cambia);
}

// Unlike an empty address, an empty name can be chosen: it is listed, so two names remain and the
// prompt appears.
TEST_F(Destinations, AnAddressPickedListsItsNamesTheEmptyOneIncluded)
{
    documento(1, "01/02/2025", "ROSSI", "Magazzino", QStringLiteral("Via Po 1"));
    documento(2, "01/03/2025", "ROSSI", "", QStringLiteral("Via Po 1"));
    const auto scelta = destinazioni.Scegli(CampoDestinazione::Indirizzo, QStringLiteral("ROSSI"), QString(), QStringLiteral("Via Po 1"), false);
    ASSERT_TRUE(scelta.cambia);
    EXPECT_EQ(*scelta.elencoAltro, (QStringList{QString(), QStringLiteral("Magazzino")}));
    EXPECT_EQ(*scelta.testoAltro, DestinazioniDocumento::PromptSelezione());
}

TEST_F(Destinations, CarriersFromTheTypedTextOnTenAtMost)
{
    for (int i = 0; i < 12; ++i)
        vettore(i + 1, "01/02/2025", QStringLiteral("Vettore %1").arg(QChar(u'A' + i)).toUtf8().constData(), "Rimini");
    vettore(20, "01/02/2025", "Bartolini", "Bologna");
    vettore(21, "01/03/2025", "Bartolini", "Cesena");
    vettore(22, "01/03/2025", "Alfa", "Cesena");
    const QStringList nomi = destinazioni.Vettori(QStringLiteral("b"));
    ASSERT_EQ(nomi.size(), 10);
    EXPECT_EQ(nomi.first(), QStringLiteral("Bartolini")) << "from the first name at or after the text, each once";
    EXPECT_EQ(nomi.last(), QStringLiteral("Vettore I"));
    // Capitals still find the carrier, and the later of its two documents gives the city.
    const auto bartolini = destinazioni.DaVettore(QStringLiteral("BARTOLINI"));
    ASSERT_TRUE(bartolini);
    EXPECT_EQ(bartolini->citta, QStringLiteral("Cesena"));
    EXPECT_FALSE(destinazioni.DaVettore(QStringLiteral("Nessuno")));
}

} // namespace
