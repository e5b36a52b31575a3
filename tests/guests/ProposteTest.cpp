/*
 * Checks the lookups that offer or find values while a guest is entered: names, guests already
 * stored, countries, documents, towns and ISTAT residences. The tests with an archive fill their
 * own and then query it. The proposal lists start at the first entry not less than the typed text,
 * case ignored, and some are cut at a maximum or filled up with empty entries; the town search
 * compares whole values instead. The residence test needs no archive and works on the lists that
 * voci returns.
 */
#include "guests/GuestsTestArchive.h"

#include "guests/ElencoCodici.h"
#include "guests/ProposteAnagrafiche.h"
#include "guests/ResidenzaIstat.h"
#include "guests/RicercaComuni.h"

#include "authorities/ElencoIstat.h"
#include "authorities/ElencoProvince.h"

#include <gtest/gtest.h>

using namespace vm::guests;
using vm::guests::test::GuestsTestArchive;

namespace {

// Empty filler entries are kept, so a comparison covers the length of the list too.
QStringList testi(const QList<ProposteAnagrafiche::Voce> &voci)
{
    QStringList t;
    for (const auto &v : voci)
        t << v.testo;
    return t;
}

TEST(ProposteAnagraficheTest, TheFirst99NamesFromTheTypedTextOnPaddedTo8)
{
    GuestsTestArchive archivio;
    {
        vm::db::Transaction tutto(archivio.db);
        // The numbers are padded to three digits, which makes text order the same as number order,
        // 000 to 149.
        for (int i = 0; i < 150; ++i)
            archivio.anagrafica({{"RagSociale", QStringLiteral("Rossi %1").arg(i, 3, 10, QLatin1Char('0'))},
                                 {"Cognome", QStringLiteral("Rossi")}, {"Nome", QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0'))}});
        archivio.anagrafica({{"RagSociale", "Albini"}, {"Cognome", "Albini"}, {"Nome", "Ada"}});
        archivio.anagrafica({{"RagSociale", "Rosa Srl"}, {"Cognome", "Rosa"}});
        archivio.anagrafica({{"RagSociale", "Zeta"}, {"Cognome", "Zeta"}, {"Nome", "Zoe"}});
        tutto.commit();
    }
    const ProposteAnagrafiche proposte(archivio.stato, archivio.errori);
    using C = ProposteAnagrafiche::Campo;

    // Not less than the text, case ignored: "ros" starts at "Rosa Srl", before "Rossi ...".
    const auto ragioni = proposte.Proposte(C::RagSociale, QStringLiteral("ros"));
    // Rosa Srl and Rossi 000 to 097 make 1 + 98 entries; the other 52 Rossi and Zeta fall off the
    // end, and Albini sorts before the text.
    ASSERT_EQ(ragioni.size(), 99);
    EXPECT_EQ(ragioni[0].testo, QStringLiteral("Rosa Srl"));
    EXPECT_EQ(ragioni[1].testo, QStringLiteral("Rossi 000"));
    EXPECT_EQ(ragioni[98].testo, QStringLiteral("Rossi 097"));
    EXPECT_NE(ragioni[0].indice, 0);
    EXPECT_EQ(testi(proposte.Proposte(C::RagSociale, QStringLiteral("ROS"))), testi(ragioni));

    // Surname " - " name; a missing first name shows as empty.
    const auto cognomi = proposte.Proposte(C::Cognome, QStringLiteral("rosa"));
    EXPECT_EQ(cognomi[0].testo, QStringLiteral("Rosa - "));
    // Ten characters are enough: the 150 Rossi share a surname, and the test leaves their order
    // among themselves open.
    EXPECT_EQ(cognomi[1].testo.left(10), QStringLiteral("Rossi - N0"));

    // Three from the text on: three proposals and five empty entries.
    const auto nomi = proposte.Proposte(C::Nome, QStringLiteral("n148"));
    // Here the first name leads and the surname follows. Ada sorts before n148, and Rosa Srl,
    // which has no first name, is not offered.
    EXPECT_EQ(testi(nomi), (QStringList{QStringLiteral("N148 - Rossi"), QStringLiteral("N149 - Rossi"), QStringLiteral("Zoe - Zeta"),
                                        QString(), QString(), QString(), QString(), QString()}));
    // Key 0 tells a filler from a stored guest.
    EXPECT_EQ(nomi[7].indice, 0);
    // After every name: an empty list, no fillers.
    EXPECT_TRUE(proposte.Proposte(C::Cognome, QStringLiteral("zz")).isEmpty());
    // An empty box lists from the start.
    EXPECT_EQ(proposte.Proposte(C::Cognome, QString())[0].testo, QStringLiteral("Albini - Ada"));
}

TEST(ProposteAnagraficheTest, AGuestAlreadyStoredIsFoundByCompanyNameOrByBothNames)
{
    GuestsTestArchive archivio;
    const std::int32_t hotel = archivio.anagrafica({{"RagSociale", "Hotel L'Ulivo"}, {"Cognome", "Rossi"}, {"Nome", "Mario"}});
    const std::int32_t soloCognome = archivio.anagrafica({{"RagSociale", "Verdi"}, {"Cognome", "Verdi"}, {"Nome", ""}});
    const std::int32_t entrambi = archivio.anagrafica({{"RagSociale", "Verdi Anna"}, {"Cognome", "Verdi"}, {"Nome", "Anna"}});
    const ProposteAnagrafiche proposte(archivio.stato, archivio.errori);
    // With a company name the other two are ignored, so Altro finds nothing though Verdi Anna is
    // stored. Without one, surname and first name must both match, and an empty first name matches
    // only an empty one: verdi alone finds soloCognome, not entrambi, and Rossi alone finds
    // nothing because the stored first name is Mario. The answer for no guest is 0.
    const struct {
        const char *ragione, *cognome, *nome;
        std::int32_t atteso;
    } casi[] = {
        {"hotel l'ulivo", "", "", hotel},
        {"Altro", "Verdi", "Anna", 0}, // the company name alone is compared
        {"", "verdi", "", soloCognome},
        {"", "Verdi", "anna", entrambi},
        {"", "", "", 0},
        {"", "Rossi", "", 0},
    };
    for (const auto &c : casi)
        EXPECT_EQ(proposte.AnagraficaEsistente(QString::fromUtf8(c.ragione), QString::fromUtf8(c.cognome), QString::fromUtf8(c.nome)),
                  c.atteso)
            << c.ragione << "|" << c.cognome << "|" << c.nome;
}

TEST(ElencoCodiciTest, NamesFromTheTypedTextOnAtMost100AndEveryDocument)
{
    GuestsTestArchive archivio;
    {
        vm::db::Transaction tutto(archivio.db);
        // toLatin1() makes a temporary that lives until the whole statement ends, so the pointer
        // from constData() stays valid during the call.
        for (int i = 0; i < 130; ++i)
            archivio.statoEstero(QStringLiteral("STATO %1").arg(i, 3, 10, QLatin1Char('0')).toLatin1().constData());
        archivio.statoEstero("AUSTRIA");
        archivio.statoEstero("ITALIA");
        archivio.comune("CALLIANO", "TN", "38060");
        archivio.comune("CALLIANO", "AT", "14031");
        archivio.comune("CALOLZIOCORTE", "LC", "23801");
        archivio.documento("PASSAPORTO ORDINARIO");
        archivio.documento("CARTA DI IDENTITA'");
        for (int i = 0; i < 110; ++i)
            archivio.documento(QStringLiteral("TESSERA %1").arg(i, 3, 10, QLatin1Char('0')).toLatin1().constData());
        tutto.commit();
    }
    const ElencoCodici elenco(archivio.stato, archivio.errori);
    using T = ElencoCodici::Tabella;
    // Collects testo, the text shown, which for towns can differ from nome.
    auto nomi = [](const QList<ElencoCodici::Voce> &voci) {
        QStringList t;
        for (const auto &v : voci)
            t << v.testo;
        return t;
    };

    const auto stati = elenco.Voci(T::Stati, QStringLiteral("ita"), true);
    // ITALIA and the 130 STATO make 131 names from "ita" on, and the list stops at 100.
    ASSERT_EQ(stati.size(), 100);
    EXPECT_EQ(stati[0].nome, QStringLiteral("ITALIA"));
    EXPECT_EQ(stati[1].nome, QStringLiteral("STATO 000"));
    EXPECT_EQ(elenco.Voci(T::Stati, QString(), true)[0].nome, QStringLiteral("AUSTRIA"));
    EXPECT_TRUE(elenco.Voci(T::Stati, QStringLiteral("ZZ"), true).isEmpty());

    // The identity documents are listed whole, past a hundred.
    const QStringList documenti = nomi(elenco.Voci(T::Documenti, QString(), true));
    ASSERT_EQ(documenti.size(), 112);
    EXPECT_EQ(documenti.first(), QStringLiteral("CARTA DI IDENTITA'"));
    EXPECT_EQ(documenti[1], QStringLiteral("PASSAPORTO ORDINARIO"));
    EXPECT_EQ(documenti.last(), QStringLiteral("TESSERA 109"));
    // A typed text moves the start of the documents too: CARTA sorts before PASS and drops out.
    EXPECT_EQ(nomi(elenco.Voci(T::Documenti, QStringLiteral("PASS"), true)).mid(0, 3),
              (QStringList{QStringLiteral("PASSAPORTO ORDINARIO"), QStringLiteral("TESSERA 000"), QStringLiteral("TESSERA 001")}));

    // Towns are not padded; a name two towns share shows each with its province.
    const auto comuni = elenco.Voci(T::Comuni, QStringLiteral("cal"), false);
    // The two CALLIANO come by province, AT before TN, although TN was entered first.
    EXPECT_EQ(nomi(comuni), (QStringList{QStringLiteral("CALLIANO (AT)"), QStringLiteral("CALLIANO (TN)"), QStringLiteral("CALOLZIOCORTE")}));
    // The province is added to testo alone; nome stays the bare name.
    EXPECT_EQ(comuni[1].nome, QStringLiteral("CALLIANO"));
    EXPECT_EQ(comuni[1].provincia, QStringLiteral("TN"));

    // The whole name is compared, case ignored, so the prefix CALOLZIO gives an empty optional.
    EXPECT_EQ(elenco.ProvinciaDelComune(QStringLiteral("calolziocorte")), QStringLiteral("LC"));
    EXPECT_FALSE(elenco.ProvinciaDelComune(QStringLiteral("CALOLZIO")).has_value());
}

TEST(RicercaComuniTest, TownsByPostcodeNameOrProvinceWholeAndTheCapitalsRule)
{
    GuestsTestArchive archivio;
    archivio.comune("SAMONE", "TN", "38059");
    archivio.comune("SAMONE", "TO", "10010");
    archivio.comune("SCURELLE", "TN", "38050");
    archivio.comune("CASTELNUOVO", "TN", "38050");
    archivio.comune("ROMA", "RM", "00100");
    const RicercaComuni ricerca(archivio.stato, archivio.errori);
    using P = RicercaComuni::Per;
    // Joins the three fields so that one comparison covers them and the order of the rows.
    auto nomi = [](const std::optional<QList<RicercaComuni::Comune>> &c) {
        QStringList t;
        for (const auto &x : *c)
            t << x.comune + u'|' + x.provincia + u'|' + x.cap;
        return t;
    };
    // SCURELLE was entered first, but the towns come back by name.
    EXPECT_EQ(nomi(ricerca.Cerca(P::Cap, QStringLiteral("38050"))),
              (QStringList{QStringLiteral("CASTELNUOVO|TN|38050"), QStringLiteral("SCURELLE|TN|38050")}));
    EXPECT_TRUE(ricerca.Cerca(P::Cap, QStringLiteral("3805"))->isEmpty()) << "matched whole, never by prefix";
    EXPECT_EQ(nomi(ricerca.Cerca(P::Comune, QStringLiteral("roma "))), QStringList{QStringLiteral("ROMA|RM|00100")});
    EXPECT_EQ(nomi(ricerca.Cerca(P::Provincia, QStringLiteral("tn"))).size(), 3);
    // An empty text finds nothing rather than listing all five towns.
    EXPECT_TRUE(ricerca.Cerca(P::Comune, QString())->isEmpty());

    const auto samone = *ricerca.Cerca(P::Comune, QStringLiteral("Samone"));
    // The province is shown where a name occurs twice in the result, as SAMONE does; the two towns
    // of 38050 differ in name and go without.
    EXPECT_EQ(RicercaComuni::voci(samone), (QStringList{QStringLiteral("SAMONE (TN)"), QStringLiteral("SAMONE (TO)")}));
    EXPECT_EQ(RicercaComuni::voci(*ricerca.Cerca(P::Cap, QStringLiteral("38050"))),
              (QStringList{QStringLiteral("CASTELNUOVO"), QStringLiteral("SCURELLE")}));

    // The search starts here with the postcode as the only text filled. In each of the three
    // refused cases two of the three texts are filled.
    EXPECT_TRUE(RicercaComuni::avvia(P::Cap, QStringLiteral("38050"), QString(), QString()));
    EXPECT_FALSE(RicercaComuni::avvia(P::Cap, QStringLiteral("38050"), QStringLiteral("x"), QString()));
    EXPECT_FALSE(RicercaComuni::avvia(P::Comune, QString(), QStringLiteral("ROMA"), QStringLiteral("RM")));
    EXPECT_FALSE(RicercaComuni::avvia(P::Provincia, QStringLiteral("1"), QString(), QStringLiteral("RM")));

    // An address, if there is one, decides alone: VIA ROMA 1 gives capitals even beside mario, and
    // Via Roma 1 does not even beside MARIO. 12 has no lower-case letter and so counts as
    // capitals. With an empty address the name decides by the same test, and two empty texts give
    // true.
    const struct {
        const char *indirizzo, *nome;
        bool maiuscole;
    } regole[] = {
        {"VIA ROMA 1", "mario", true}, {"Via Roma 1", "MARIO", false}, {"", "MARIO", true},
        {"", "", true},                {"", "Mario", false},           {"12", "mario", true},
    };
    for (const auto &r : regole)
        EXPECT_EQ(RicercaComuni::maiuscole(QString::fromLatin1(r.indirizzo), QString::fromLatin1(r.nome)), r.maiuscole)
            << r.indirizzo << "|" << r.nome;
}

TEST(ResidenzaIstatTest, ListsProposalsAndTheCheckOnLeaving)
{
    using R = ResidenzaIstat::Residenza;
    const QStringList province = ResidenzaIstat::voci(R::Italiana);
    // Every province of the ISTAT list, then one empty entry.
    ASSERT_EQ(province.size(), vm::authorities::ElencoIstat::VociProvincia + 1);
    EXPECT_EQ(province.first(), QStringLiteral("Agrigento"));
    EXPECT_EQ(province.last(), QString());
    const QStringList paesi = ResidenzaIstat::voci(R::Estera);
    ASSERT_EQ(paesi.size(), vm::authorities::ElencoIstat::VociPaese + 1);
    EXPECT_EQ(paesi.first(), QStringLiteral("Austria"));

    // The table is loaded first because the list of voci holds only names; the one that belongs to
    // the code rm has to come from elenco.
    vm::authorities::ElencoProvince elenco;
    elenco.CaricaTabellaProvince();
    EXPECT_EQ(ResidenzaIstat::proposta(R::Italiana, QStringLiteral("rm"), QString(), province, QString(), elenco), QStringLiteral("Roma"));
    EXPECT_EQ(ResidenzaIstat::proposta(R::Italiana, QStringLiteral("XX"), QString(), province, QString(), elenco), QString());
    EXPECT_EQ(ResidenzaIstat::proposta(R::Estera, QString(), QStringLiteral("AUSTRIA"), paesi, QString(), elenco),
              QStringLiteral("Austria"));
    // When no entry equals the country, the fifth argument comes back unchanged, here x. AUSTRIA
    // above matched despite its case and came back in the list's spelling.
    EXPECT_EQ(ResidenzaIstat::proposta(R::Estera, QString(), QStringLiteral("SVIZZERA"), paesi, QStringLiteral("x"), elenco),
              QStringLiteral("x"))
        << "\"Svizzera e Liechtenstein\" is not equal";
    // With Nessuna nothing is looked up: rm, which gave Roma above, leaves x as it is.
    EXPECT_EQ(ResidenzaIstat::proposta(R::Nessuna, QStringLiteral("rm"), QString(), {}, QStringLiteral("x"), elenco), QStringLiteral("x"));

    // An entry of the list is accepted in any case, and so is a text that is empty or all blanks.
    // Roma is refused because the list passed is that of the countries.
    EXPECT_TRUE(ResidenzaIstat::accettata(QStringLiteral("AUSTRIA"), paesi));
    EXPECT_TRUE(ResidenzaIstat::accettata(QStringLiteral("   "), paesi));
    EXPECT_TRUE(ResidenzaIstat::accettata(QString(), paesi));
    EXPECT_FALSE(ResidenzaIstat::accettata(QStringLiteral("Atlantide"), paesi));
    EXPECT_FALSE(ResidenzaIstat::accettata(QStringLiteral("Roma"), paesi));
}

} // namespace
