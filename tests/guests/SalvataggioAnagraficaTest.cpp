/*
 * Checks how a guest record is validated, saved, read back and deleted, against a test archive. A
 * test seeds rows, fills an Anagrafica with the text a form would hold and passes it through
 * registra(), which gives SalvataggioAnagrafica a scripted answer to the overwrite question. The
 * outcome is then read from the returned Esito, from the record and key that Registra changes in
 * place, from the rows left in TabellaAnagrafiche and from the messages gathered in
 * archivio.avvisi. The later tests read stored rows back through RegistroAnagrafiche, whose
 * conversions must agree with what a save writes.
 */
#include "guests/GuestsTestArchive.h"

#include "guests/RegistroAnagrafiche.h"
#include "guests/SalvataggioAnagrafica.h"

#include <gtest/gtest.h>

using namespace vm::guests;
using vm::guests::test::GuestsTestArchive;

namespace {

// GoogleTest builds a new fixture for each test, so rows, messages and the question count do not
// carry over between tests. Within one test they add up, which is why the tests that loop clear
// the messages or use names that do not clash.
class SalvataggioAnagraficaTest : public ::testing::Test
{
protected:
    // Sets domande back to 0 first, so the count read afterwards belongs to this call alone. The
    // callback plays the operator: it counts how often it is asked and replies with risposta. Both
    // a and indice go in by reference because the save writes the code, the built company name and
    // the new key into them.
    SalvataggioAnagrafica::Esito registra(Anagrafica &a, std::int32_t &indice, bool risposta = true)
    {
        domande = 0;
        return SalvataggioAnagrafica(archivio.stato, archivio.errori, archivio.avvisi).Registra(a, indice, [&] {
            ++domande;
            return risposta;
        });
    }

    static Anagrafica persona(const char *cognome, const char *nome)
    {
        Anagrafica a;
        a.Cognome = QString::fromUtf8(cognome);
        a.Nome = QString::fromUtf8(nome);
        return a;
    }

    GuestsTestArchive archivio;
    int domande = 0;
};

TEST_F(SalvataggioAnagraficaTest, ANewPersonTakesTheNextCodeAndTheCompanyNameOfSurnameAndName)
{
    // Only 41 counts towards the next code. A7 is not a number and does not disturb the sequence,
    // so the new guest gets 41 + 1 = 42.
    archivio.anagrafica({{"CodiceAnagrafica", "41"}, {"RagSociale", "Bianchi Anna"}});
    archivio.anagrafica({{"CodiceAnagrafica", "A7"}, {"RagSociale", "Verdi Srl"}});

    Anagrafica a = persona("Rossi", "Mario");
    a.DataNascita = QStringLiteral("05/03/1980");
    a.DataDocumento = QString();
    // Key 0 means the guest is not stored yet; a successful save replaces it with the key of the
    // new row.
    std::int32_t indice = 0;
    ASSERT_EQ(registra(a, indice), SalvataggioAnagrafica::Esito::Eseguito);
    EXPECT_EQ(domande, 0) << "a new guest is added without the question";
    EXPECT_EQ(a.CodiceAnagrafica, QStringLiteral("42"));
    EXPECT_EQ(a.RagSociale, QStringLiteral("Rossi Mario"));
    ASSERT_NE(indice, 0);
    EXPECT_EQ(archivio.campo(indice, "RagSociale").toString(), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(archivio.campo(indice, "CodiceAnagrafica").toString(), QStringLiteral("42"));
    // The text is read day first, so 05/03/1980 is stored as 5 March and not as 3 May.
    EXPECT_EQ(archivio.campo(indice, "DataNascita").toDate(), vm::DateTime::fromDate(1980, 3, 5));
    EXPECT_TRUE(archivio.campo(indice, "DataDocumento").isNull()) << "an empty date box is no date";
    EXPECT_EQ(archivio.campo(indice, "Telefono").toString(), QString()) << "an empty box writes the empty text";
    EXPECT_FALSE(archivio.campo(indice, "Telefono").isNull());
    // The test never sets sesso, so this is what a save stores for a record whose sex was left
    // untouched.
    EXPECT_EQ(archivio.campo(indice, "MaschioFemmina").toString(), QStringLiteral("Maschio"));
    EXPECT_TRUE(archivio.avvisi.mostrati.empty());
}

TEST_F(SalvataggioAnagraficaTest, TheCompanyNameIsBuiltFromWhateverNameIsFilled)
{
    // A company name that was typed in wins over surname and name. With only one of the two names
    // filled, the result is that name alone, with no stray space before or after it.
    const struct {
        const char *ragione, *cognome, *nome, *attesa;
    } casi[] = {
        {"", "Rossi", "", "Rossi"},
        {"", "", "Mario", "Mario"},
        {"Hotel L'Ulivo", "Rossi", "Mario", "Hotel L'Ulivo"},
    };
    for (const auto &c : casi) {
        Anagrafica a = persona(c.cognome, c.nome);
        a.RagSociale = QString::fromUtf8(c.ragione);
        std::int32_t indice = 0;
        EXPECT_EQ(registra(a, indice), SalvataggioAnagrafica::Esito::Eseguito);
        EXPECT_EQ(archivio.campo(indice, "RagSociale").toString(), QString::fromUtf8(c.attesa));
    }
}

TEST_F(SalvataggioAnagraficaTest, RefusalsWriteNothingAndSayWhy)
{
    // The key is kept because the end of the test saves this same guest again over its own row.
    const std::int32_t rossi = archivio.anagrafica({{"CodiceAnagrafica", "1"}, {"RagSociale", "Rossi Mario"}});
    archivio.anagrafica({{"CodiceAnagrafica", "2"}, {"RagSociale", "Hotel L'Ulivo"}});

    struct Caso {
        const char *perche;
        Anagrafica anagrafica;
        const char *messaggio;
        // The code expected in the record after the refusal. With codes 1 and 2 stored, an empty
        // code box becomes 3, and it stays 3 from case to case because no refused save uses it up.
        const char *codiceDopo;
    };
    Anagrafica stessoNome = persona("Rossi", "Mario");
    Anagrafica altreMaiuscole;
    // Differs from the stored name only in capitals, so the clash shows that the comparison
    // ignores case. The apostrophe also has to get through the lookup unharmed.
    altreMaiuscole.RagSociale = QStringLiteral("hotel l'ulivo");
    Anagrafica codiceUsato = persona("Neri", "Ugo");
    codiceUsato.CodiceAnagrafica = QStringLiteral("1");
    Anagrafica senzaNomi;
    Anagrafica nascitaErrata = persona("Neri", "Ugo");
    // Has the form of a date, but February has no 31st day. The document date below fails on its
    // month instead, since 12/13/2020 read day first asks for month 13.
    nascitaErrata.DataNascita = QStringLiteral("31/02/1980");
    Anagrafica documentoErrato = persona("Neri", "Ugo");
    documentoErrato.DataDocumento = QStringLiteral("12/13/2020");
    const Caso casi[] = {
        {"the same surname and name", stessoNome, "La Ragione Sociale è già utilizzata", "3"},
        {"a company name in other letters", altreMaiuscole, "La Ragione Sociale è già utilizzata", "3"},
        {"a code another guest holds", codiceUsato, "Codice anagrafica già utilizzato da: Rossi Mario", "1"},
        {"no name at all", senzaNomi, "Valorizzare i campi obbligatori", "3"},
        {"a birth date that is no date", nascitaErrata,
         "Attenzione, la Data di Nascita non è una data corretta: l'anagrafica non è stata registrata.", "3"},
        {"a document date that is no date", documentoErrato,
         "Attenzione, la Data del Documento non è una data corretta: l'anagrafica non è stata registrata.", "3"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.perche);
        // The messages would otherwise pile up over the cases, and the comparison below expects
        // exactly one.
        archivio.avvisi.mostrati.clear();
        // Works on a copy, because the table is const and the save writes the code into the record
        // even when it refuses.
        Anagrafica a = c.anagrafica;
        std::int32_t indice = 0;
        EXPECT_EQ(registra(a, indice), SalvataggioAnagrafica::Esito::Rifiutato);
        EXPECT_EQ(indice, 0);
        EXPECT_EQ(archivio.avvisi.testi(), QStringList{QString::fromUtf8(c.messaggio)});
        EXPECT_EQ(a.CodiceAnagrafica, QString::fromUtf8(c.codiceDopo)) << "an empty code box keeps the code just given";
        // Still the two seeded rows after every case, so no refusal leaves a partly written guest
        // behind.
        EXPECT_EQ(archivio.conta("TabellaAnagrafiche"), 2);
    }
    // The guest's own code and company name are no clash.
    Anagrafica stesso = persona("Rossi", "Mario");
    stesso.CodiceAnagrafica = QStringLiteral("1");
    // Passing the stored key turns the save into an overwrite, so the checks for a used code and a
    // used name must leave out the row with that key.
    std::int32_t indice = rossi;
    EXPECT_EQ(registra(stesso, indice), SalvataggioAnagrafica::Esito::Eseguito);
    EXPECT_EQ(indice, rossi);
}

TEST_F(SalvataggioAnagraficaTest, AStoredGuestIsOverwrittenOnlyAfterTheQuestion)
{
    const std::int32_t rossi = archivio.anagrafica({{"CodiceAnagrafica", "7"}, {"RagSociale", "Rossi Mario"}, {"Telefono", "055 1"}});
    Anagrafica a = persona("Rossi", "Mario");
    a.CodiceAnagrafica = QStringLiteral("7");
    a.Telefono = QStringLiteral("055 2");
    std::int32_t indice = rossi;
    // Answering no gives Annullato, not Rifiutato: the data was acceptable and the operator
    // stopped the save. The telephone number read below must still be the old one.
    EXPECT_EQ(registra(a, indice, false), SalvataggioAnagrafica::Esito::Annullato);
    EXPECT_EQ(domande, 1);
    EXPECT_EQ(archivio.campo(rossi, "Telefono").toString(), QStringLiteral("055 1"));

    EXPECT_EQ(registra(a, indice, true), SalvataggioAnagrafica::Esito::Eseguito);
    // Still 1 and not 2, because registra() starts counting afresh on each call.
    EXPECT_EQ(domande, 1);
    EXPECT_EQ(indice, rossi);
    EXPECT_EQ(archivio.campo(rossi, "Telefono").toString(), QStringLiteral("055 2"));
    EXPECT_EQ(archivio.conta("TabellaAnagrafiche"), 1);
}

TEST_F(SalvataggioAnagraficaTest, AGuestDeletedElsewhereIsAddedAgainUnderANewKey)
{
    Anagrafica a = persona("Rossi", "Mario");
    // A key that no row has, as when the guest was deleted while the form was open. The save must
    // treat it as a new guest: no question, and a key other than 999 on return.
    std::int32_t indice = 999;
    EXPECT_EQ(registra(a, indice), SalvataggioAnagrafica::Esito::Eseguito);
    EXPECT_EQ(domande, 0);
    EXPECT_NE(indice, 999);
    EXPECT_EQ(archivio.conta("TabellaAnagrafiche"), 1);
}

TEST_F(SalvataggioAnagraficaTest, TheSexIsStoredAsChosenAndNoneAsNoValue)
{
    const struct {
        Anagrafica::Sesso sesso;
        vm::db::Value atteso;
    } casi[] = {
        {Anagrafica::Sesso::Maschio, vm::db::Value("Maschio")},
        {Anagrafica::Sesso::Femmina, vm::db::Value("Femmina")},
        {Anagrafica::Sesso::Nessuno, vm::db::Value()},
    };
    int n = 0;
    for (const auto &c : casi) {
        Anagrafica a = persona("Rossi", "Mario");
        // Gives Mario1, Mario2 and Mario3. With the same name each time, the second save would be
        // refused for its company name.
        a.Nome += QString::number(++n);
        a.sesso = c.sesso;
        std::int32_t indice = 0;
        ASSERT_EQ(registra(a, indice), SalvataggioAnagrafica::Esito::Eseguito);
        EXPECT_EQ(archivio.campo(indice, "MaschioFemmina"), c.atteso);
        // Closes the circle: the value just written must read back as the same choice, including
        // NULL as Nessuno.
        EXPECT_EQ(RegistroAnagrafiche(archivio.stato, archivio.errori).Carica(indice)->sesso, c.sesso);
    }
}

TEST_F(SalvataggioAnagraficaTest, ASaveThatFailsLeavesNothingAndSaysSo)
{
    Anagrafica a = persona("Rossi", "Mario");
    a.CodiceAnagrafica = QString(251, u'9'); // longer than the field
    std::int32_t indice = 0;
    EXPECT_EQ(registra(a, indice), SalvataggioAnagrafica::Esito::NonEseguito);
    // The key stays 0 after a failed write, so a further attempt would still count as adding a new
    // guest.
    EXPECT_EQ(indice, 0);
    EXPECT_EQ(archivio.conta("TabellaAnagrafiche"), 0);
    ASSERT_EQ(archivio.avvisi.mostrati.size(), 1u);
    EXPECT_TRUE(archivio.avvisi.mostrati[0].testo.startsWith(QStringLiteral("L'anagrafica non è stata registrata.")));
}

TEST_F(SalvataggioAnagraficaTest, DeletingIsRefusedForAGuestOfARoomBookingOnly)
{
    const std::int32_t ospite = archivio.anagrafica({{"CodiceAnagrafica", "1"}, {"RagSociale", "Ospite"}});
    const std::int32_t cliente = archivio.anagrafica({{"CodiceAnagrafica", "2"}, {"RagSociale", "Cliente spiaggia"}});
    // Only this table, for room bookings, blocks a deletion. The row added next ties the other
    // guest to a beach booking, which does not.
    archivio.add("TabellaAnagraficheAssociatePrenotazioni", {{"IndicePrenotazioneAssociata", 5}, {"IndiceCliente", ospite}});
    archivio.add("TabellaAnagraficheAssociatePrenotazioniSpiaggia", {{"IndicePrenotazioneAssociata", 3}, {"IndiceCliente", cliente}});

    SalvataggioAnagrafica salvataggio(archivio.stato, archivio.errori, archivio.avvisi);
    int domandeFatte = 0;
    auto si = [&] {
        ++domandeFatte;
        return true;
    };
    // Starts as true so that the false expected below can only have been written by Elimina.
    bool eliminata = true;
    EXPECT_EQ(salvataggio.Elimina(0, si, eliminata), SalvataggioAnagrafica::Esito::Rifiutato);
    EXPECT_EQ(salvataggio.Elimina(ospite, si, eliminata), SalvataggioAnagrafica::Esito::Rifiutato);
    EXPECT_FALSE(eliminata);
    // Both refusals, for no selection and for a guest in a booking, come before the question, so
    // the operator is not asked in vain.
    EXPECT_EQ(domandeFatte, 0);
    EXPECT_EQ(archivio.avvisi.testi(),
              (QStringList{QStringLiteral("Attenzione, selezionare l'anagrafica da cancellare!"),
                           QStringLiteral("Attenzione il cliente è presente in una o più prenotazioni, impossibile cancellarlo!")}));
    EXPECT_EQ(archivio.avvisi.mostrati[1].icona, vm::shared::Avvisi::Icona::Errore);

    EXPECT_EQ(salvataggio.Elimina(cliente, [] { return false; }, eliminata), SalvataggioAnagrafica::Esito::Annullato);
    EXPECT_EQ(archivio.conta("TabellaAnagrafiche"), 2);
    EXPECT_EQ(salvataggio.Elimina(cliente, si, eliminata), SalvataggioAnagrafica::Esito::Eseguito);
    EXPECT_TRUE(eliminata);
    EXPECT_EQ(archivio.conta("TabellaAnagrafiche"), 1);
    // Already gone: nothing to delete.
    EXPECT_EQ(salvataggio.Elimina(cliente, si, eliminata), SalvataggioAnagrafica::Esito::Eseguito);
    // Deleting a guest who is gone still ends in Eseguito; only this flag tells that no row was
    // removed.
    EXPECT_FALSE(eliminata);
}

TEST(AnagraficaTest, TheStoredSexAndOptionPairsReadAsTheFormShowsThem)
{
    using S = Anagrafica::Sesso;
    // NULL, empty and blank text read as no choice. Maschio is recognised in any of the three
    // spellings of its capitals, and a bare F reads as Femmina.
    const struct {
        vm::db::Value valore;
        S sesso;
    } sessi[] = {
        {vm::db::Value(), S::Nessuno},          {vm::db::Value(""), S::Nessuno},      {vm::db::Value("  "), S::Nessuno},
        {vm::db::Value("Maschio"), S::Maschio}, {vm::db::Value("maschio"), S::Maschio}, {vm::db::Value("MASCHIO"), S::Maschio},
        {vm::db::Value("Femmina"), S::Femmina}, {vm::db::Value("F"), S::Femmina},
    };
    for (const auto &c : sessi)
        EXPECT_EQ(Anagrafica::sessoDaCampo(c.valore), c.sesso) << c.valore.toString().toStdString();

    GuestsTestArchive archivio;
    // The foreign flag alone decides and the Italian one is its opposite. Stored true and true
    // shows foreign, false and false shows Italian, and two NULLs show Italian too, so exactly one
    // option is set after reading.
    const struct {
        vm::db::Value italia, estero;
        bool mostraEstero;
    } coppie[] = {
        {true, true, true}, {false, true, true}, {true, false, false}, {false, false, false}, {vm::db::Value(), vm::db::Value(), false},
    };
    for (const auto &c : coppie) {
        // The same pair goes into residence, birth and document, so one row checks the rule for
        // the three groups at once.
        const std::int32_t indice = archivio.anagrafica({{"ResidenzaItaliana", c.italia}, {"ResidenzaEstera", c.estero},
                                                         {"NascitaItalia", c.italia}, {"NascitaEstero", c.estero},
                                                         {"DocumentoItalia", c.italia}, {"DocumentoEstero", c.estero}});
        const auto a = RegistroAnagrafiche(archivio.stato, archivio.errori).Carica(indice);
        ASSERT_TRUE(a.has_value());
        for (const auto &[italia, estero] : {std::pair{a->ResidenzaItaliana, a->ResidenzaEstera},
                                             std::pair{a->NascitaItalia, a->NascitaEstero},
                                             std::pair{a->DocumentoItalia, a->DocumentoEstero}}) {
            EXPECT_EQ(estero, c.mostraEstero);
            EXPECT_EQ(italia, !c.mostraEstero);
        }
        EXPECT_EQ(a->sesso, S::Nessuno);
        EXPECT_EQ(a->RagSociale, QString()) << "a NULL text reads empty";
    }
}

TEST(RegistroAnagraficheTest, GuestsAreFoundByKeyAndByCode)
{
    GuestsTestArchive archivio;
    const std::int32_t indice = archivio.anagrafica({{"CodiceAnagrafica", "L'12"}, {"RagSociale", "Rossi"},
                                                     {"DataNascita", vm::guests::test::giorno("05/03/1980")}});
    const RegistroAnagrafiche registro(archivio.stato, archivio.errori);
    // The lookup ignores case and copes with the apostrophe. The next line shows that it compares
    // whole codes, as 12 does not find L'12.
    EXPECT_EQ(registro.IndiceDaCodice(QStringLiteral("l'12")), indice);
    EXPECT_EQ(registro.IndiceDaCodice(QStringLiteral("12")), 0);
    EXPECT_EQ(registro.Carica(indice)->DataNascita, QStringLiteral("05/03/1980"));
    EXPECT_FALSE(registro.Carica(0).has_value());
    // The archive holds a single guest, so the next key belongs to nobody.
    EXPECT_FALSE(registro.Carica(indice + 1).has_value());
    // Takes the digits at the start of the text and drops the rest. Text that is empty or starts
    // with a letter gives 0, the key that stands for no guest.
    EXPECT_EQ(RegistroAnagrafiche::indiceDaTesto(QStringLiteral("12abc")), 12);
    EXPECT_EQ(RegistroAnagrafiche::indiceDaTesto(QString()), 0);
    EXPECT_EQ(RegistroAnagrafiche::indiceDaTesto(QStringLiteral("x1")), 0);
}

} // namespace
