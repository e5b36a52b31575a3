/*
 * Runs hall bookings through a whole save, reload and delete against a test archive and compares
 * the tables afterwards. A test fills a PrenotazioneSala with text as the window's grids would
 * hold it, and salva passes it to controlla and then to registra, which writes the header,
 * customer, contacts and movements. The save also writes back into the booking: its index, the
 * composed customer name and the customer's code are read from the same object afterwards. A later
 * save of that booking depends on what was loaded before, kept in caricata, letto and
 * clienteCaricato, so the tests that save twice set these first.
 */
#include "halls/HallsTestArchive.h"

#include "halls/PrenotazioniSale.h"
#include "halls/RegistrazionePrenotazioneSala.h"

#include "rooms/LetturaCampi.h"

namespace vm::halls::test {

namespace {

using Esito = RegistrazionePrenotazioneSala::Esito;

// The base fixture supplies archivio, errori and avvisi, which are ready before dati and
// prenotazioni are built from them. SetUp adds SALA1, the hall that the rows of these tests refer
// to.
class PrenotazioniSaleTest : public rooms::test::RoomsRulesTest
{
protected:
    void SetUp() override { dati.sala(QStringLiteral("SALA1"), QStringLiteral("Sala grande"), 0x102030); }

    // Puts a header straight into the table, past the checks of a save, so that numbers such as 0
    // or -4 can be stored as well. The date must be valid, because the parsed value is used
    // without a test.
    std::int32_t testata(int numero, const QString &data) const
    {
        return archivio.riga(QStringLiteral("TabellaPrenotazioniSale"),
                             {{"NumeroPrenotazione", numero}, {"DataPrenotazione", *DateTime::parse(data)}, {"RagSociale", "X"}});
    }

    // The row has the full width of the grid, and columns not set here stay blank. Amounts are
    // Italian text: 1.000,00 is one thousand.
    static QStringList rigaSala(const QString &sala, const QString &dal, const QString &al, const QString &da, const QString &a,
                                const QString &prezzo = QStringLiteral("1.000,00"))
    {
        QStringList r(ColonneSale::Colonne);
        r[ColonneSale::Listino] = QStringLiteral("Standard");
        r[ColonneSale::CodiceTipologia] = sala;
        r[ColonneSale::Dal] = dal;
        r[ColonneSale::Al] = al;
        r[ColonneSale::DaOra] = da;
        r[ColonneSale::AOra] = a;
        r[ColonneSale::Avere] = prezzo;
        r[ColonneSale::Iva] = QStringLiteral("22");
        return r;
    }

    // Surname and first name are given but ragSociale is left blank, so the save has to compose
    // it. The customer carries no index either, and is therefore new to the registry.
    PrenotazioneSala nuova(int numero = 1) const
    {
        PrenotazioneSala p;
        p.testata.numeroPrenotazione = QString::number(numero);
        p.testata.dataPrenotazione = QStringLiteral("10/05/2024");
        p.testata.cliente.cognome = QStringLiteral("Rossi");
        p.testata.cliente.nome = QStringLiteral("Mario");
        return p;
    }

    // Follows the order of the window: a refusal by controlla ends the attempt before registra is
    // called. The booking is passed by reference because the callers go on to use what the save
    // fills in. An outcome of NonEseguita fails the test here and prints the notices, which tell
    // more than the outcome alone.
    RegistrazionePrenotazioneSala::Risultato salva(PrenotazioneSala &p)
    {
        RegistrazionePrenotazioneSala r(archivio.stato, errori, avvisi);
        if (auto rifiuto = r.controlla(p))
            return {Esito::Rifiutata, *rifiuto};
        const auto esito = r.registra(p, false);
        EXPECT_NE(esito.esito, Esito::NonEseguita) << avvisi.testi.join(u'\n').toStdString();
        return esito;
    }

    // Reads the first field of the first record, so the query must return a record; count(*) does
    // so even for an empty table.
    int conta(const QString &sql) const { return int(archivio.db().openRecordset(sql).value(0).toLong()); }

    RigheSale dati{archivio};
    PrenotazioniSale prenotazioni{archivio.stato, errori};
};

TEST_F(PrenotazioniSaleTest, TheNumberProposedIsTheHighestOfTheYearPlusOne)
{
    EXPECT_EQ(prenotazioni.CalcolaNumeroPrenotazione(2026), 1);
    testata(9, QStringLiteral("03/03/2025"));
    EXPECT_EQ(prenotazioni.CalcolaNumeroPrenotazione(2026), 1) << "the first booking of a year";
    // The day is worked out from the number to stay within 1 to 9, so that the text is a valid
    // date: 7 gives 08/01/2026 and -4 gives 05/01/2026. The highest number of 2026 is 7, hence 8
    // below; the 9 of 2025, the zero and the negative number do not count.
    for (int n : {1, 2, 7, 0, -4})
        testata(n, QStringLiteral("0%1/01/2026").arg(qAbs(n) % 9 + 1));
    EXPECT_EQ(prenotazioni.CalcolaNumeroPrenotazione(2026), 8);
}

TEST_F(PrenotazioniSaleTest, ANumberIsTakenOnlyByABookingOfTheSameYear)
{
    const std::int32_t sette = testata(7, QStringLiteral("05/02/2025"));
    // The first argument is the index of the booking that asks; 0 stands for one not yet stored.
    // Number 7 was used in February 2025, so it is taken up to 31 December and free again the day
    // after.
    EXPECT_TRUE(prenotazioni.numeroUsato(0, 7, *DateTime::parse(u"31/12/2025")));
    EXPECT_FALSE(prenotazioni.numeroUsato(0, 7, *DateTime::parse(u"01/01/2026")));
    EXPECT_FALSE(prenotazioni.numeroUsato(sette, 7, *DateTime::parse(u"01/01/2026"))) << "a booking keeps its own number";

    PrenotazioneSala p = nuova(7);
    // Same year as the stored number 7, though another month, so the save has to be refused.
    p.testata.dataPrenotazione = QStringLiteral("20/06/2025");
    const auto esito = salva(p);
    EXPECT_EQ(esito.esito, Esito::Rifiutata);
    EXPECT_EQ(esito.rifiuto.messaggio, QStringLiteral("Il numero di prenotazione è già utilizzato: utilizzarne uno libero"));
}

TEST_F(PrenotazioniSaleTest, ASaveStoresTheHeaderTheCustomerAndTheRowsInGridOrder)
{
    PrenotazioneSala p = nuova();
    p.sale << rigaSala(QStringLiteral("SALA1"), QStringLiteral("10/05/2024"), QStringLiteral("12/05/2024"), QStringLiteral("09.00"),
                       QStringLiteral("0.00"));
    p.sale[0][ColonneSale::IndiceRiga] = QStringLiteral("1");
    // Two extras with a quantity of 2 and a price of 100 each, to tell a stored unit price from a
    // stored total further down.
    for (int i = 1; i <= 2; ++i) {
        QStringList a(ColonneAccessori::Colonne);
        a[ColonneAccessori::IndiceRiga] = QString::number(i);
        a[ColonneAccessori::Data] = QStringLiteral("10/05/2024");
        a[ColonneAccessori::Tipo] = QStringLiteral("BAR");
        a[ColonneAccessori::Descrizione] = QStringLiteral("Caffè %1").arg(i);
        a[ColonneAccessori::Qta] = QStringLiteral("2");
        a[ColonneAccessori::Prezzo] = QStringLiteral("100,00");
        a[ColonneAccessori::Iva] = QStringLiteral("10");
        p.accessori << a;
    }
    // The row number comes from the size of the list before the row is added, so A, B and C get 1,
    // 2 and 3.
    for (const char *c : {"A", "B", "C"})
        p.riferimenti << QStringList{QString(), QString(), QString::number(p.riferimenti.size() + 1), QString::fromLatin1(c), QStringLiteral("555")};

    ASSERT_EQ(salva(p).esito, Esito::Registrata);
    // The save has written the new index into the booking as text; zero would mean that it was not
    // filled in.
    const std::int32_t indice = rooms::LetturaCampi::intero(p.testata.indice);
    ASSERT_NE(indice, 0);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RagSociale, CodiceAnagrafica FROM TabellaPrenotazioniSale")),
              QStringList{QStringLiteral("Rossi Mario|") + p.testata.cliente.codiceAnagrafica});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Indice, RagSociale FROM TabellaAnagrafiche WHERE RagSociale = 'Rossi Mario'")),
              QStringList{p.testata.cliente.indiceCliente + QStringLiteral("|Rossi Mario")});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT IndiceRiga, Contatto FROM TabellaRiferimentiPrenotazioneSale ORDER BY Indice")),
              (QStringList{QStringLiteral("1|A"), QStringLiteral("2|B"), QStringLiteral("3|C")}));
    // Hall and extras share one table and are told apart by Tipo, each type with its own row
    // numbers from 1. Avere of an extra is 100 in spite of the quantity of 2: the price is not
    // multiplied.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Tipo, IndiceRiga, Avere FROM TabellaMovimentiSale ORDER BY Tipo, IndiceRiga")),
              (QStringList{QStringLiteral("Accessori|1|100"), QStringLiteral("Accessori|2|100"), QStringLiteral("PrenotazioneSala|1|1000")}));
    // 1000 for the hall and twice 100 for the extras make 1200. With no deposit stored, dare has
    // no value at all, which is not the same as zero.
    const auto somme = prenotazioni.somme(indice);
    EXPECT_EQ(somme.avere, 1200.0);
    EXPECT_FALSE(somme.dare.has_value());
    // The end was typed as 0.00 and comes back with two digits for the hour.
    EXPECT_EQ(prenotazioni.righeSale(indice).righe.value(0).value(ColonneSale::AOra), QStringLiteral("00.00"));

    // Saved again under the type filter of another type, the BAR extras stay.
    p.tipoSel = QStringLiteral("SPA");
    // The loaded rows and the rows of the grid are replaced together and are both empty. The save
    // must not read the empty grid as extras deleted by the operator, since the BAR rows were
    // never shown in it.
    p.caricata.accessori = prenotazioni.righeAccessori(indice, p.tipoSel); // the grid reloaded under the filter
    p.accessori = p.caricata.accessori.righe;
    ASSERT_TRUE(p.accessori.isEmpty());
    ASSERT_EQ(salva(p).esito, Esito::Registrata);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaMovimentiSale WHERE Tipo = 'Accessori'")), 2);
    // The hall row of the first save is still in the table with the same hall, days and hours. The
    // check has to skip it, and the save must not leave a second copy.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaMovimentiSale WHERE Tipo = 'PrenotazioneSala'")), 1)
        << "its own rows never clash with the booking";
}

TEST_F(PrenotazioniSaleTest, ARefusedSaveLeavesNothingWritten)
{
    PrenotazioneSala altra = nuova(1);
    // The name parts are dropped and ragSociale is given directly, so this booking has a different
    // customer from the ones tried below.
    altra.testata.cliente = {};
    altra.testata.cliente.ragSociale = QStringLiteral("Altra Srl");
    altra.sale << rigaSala(QStringLiteral("SALA1"), QStringLiteral("01/06/2024"), QStringLiteral("03/06/2024"), QStringLiteral("10.00"),
                           QStringLiteral("12.00"));
    ASSERT_EQ(salva(altra).esito, Esito::Registrata);
    // Counted after the first save, because that save may add to the registry itself; the refused
    // ones are measured against this number.
    const int anagrafiche = conta(QStringLiteral("SELECT count(*) FROM TabellaAnagrafiche"));

    // The first row meets the stored one on 3 June between 11.00 and 12.00. The second starts on
    // 31 February, a day that does not exist.
    struct Caso {
        const char *nome;
        QStringList riga;
        QString messaggio;
    } casi[] = {
        {"clash", rigaSala(QStringLiteral("SALA1"), QStringLiteral("03/06/2024"), QStringLiteral("05/06/2024"), QStringLiteral("11.00"),
                           QStringLiteral("13.00")),
         QStringLiteral("Attenzione il periodo è già impegnato da una prenotazione")},
        {"no date", rigaSala(QStringLiteral("SALA1"), QStringLiteral("31/02/2024"), QStringLiteral("05/06/2024"), QString(), QString()),
         QStringLiteral("Attenzione inserire correttamente la data")},
    };
    for (const Caso &c : casi) {
        PrenotazioneSala p = nuova(2);
        // The booking has a contact and a new customer besides the faulty hall row, so that a save
        // stopped halfway would leave traces in the tables counted below.
        p.riferimenti << QStringList{QString(), QString(), QStringLiteral("1"), QStringLiteral("A"), QString()};
        p.sale << c.riga;
        const auto esito = salva(p);
        EXPECT_EQ(esito.esito, Esito::Rifiutata) << c.nome;
        EXPECT_EQ(esito.rifiuto.messaggio, c.messaggio) << c.nome;
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioniSale")), 1) << c.nome;
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaRiferimentiPrenotazioneSale")), 0) << c.nome;
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaAnagrafiche")), anagrafiche) << c.nome << ": no customer added";
    }
    // Slots that only touch do not clash.
    PrenotazioneSala dopo = nuova(3);
    // Same hall and a day in common, but this row starts at 12.00, exactly when the stored one
    // ends.
    dopo.sale << rigaSala(QStringLiteral("SALA1"), QStringLiteral("03/06/2024"), QStringLiteral("03/06/2024"), QStringLiteral("12.00"),
                          QStringLiteral("14.00"));
    EXPECT_EQ(salva(dopo).esito, Esito::Registrata);
}

TEST_F(PrenotazioniSaleTest, TheCustomerStepComposesTheNameAndRefusesASecondRowOfTheSameName)
{
    PrenotazioneSala p = nuova();
    // Without any name there is nothing to compose; the refusal also names the field it concerns.
    p.testata.cliente = {};
    auto esito = salva(p);
    EXPECT_EQ(esito.rifiuto, (rooms::Rifiuto{QStringLiteral("Attenzione inserire il cliente!"), QStringLiteral("RagSociale")}));

    // A surname alone composes to the same text as this registry entry. The typed customer was not
    // picked from the list, so the save refuses it instead of adding a double.
    archivio.riga(QStringLiteral("TabellaAnagrafiche"), {{"CodiceAnagrafica", "50"}, {"RagSociale", "Bianchi"}});
    p.testata.cliente.cognome = QStringLiteral("Bianchi");
    esito = salva(p);
    EXPECT_EQ(esito.rifiuto.messaggio, QStringLiteral("Il cliente è già in archivio, selezionarlo dall'elenco"));
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioniSale")), 0);

    EXPECT_EQ(p.testata.cliente.ragSociale, QStringLiteral("Bianchi")) << "composed before the refusal, as the window shows it";
    // The refused attempt left its composed name in the booking; it is cleared so that the next
    // save composes it anew from the surname.
    p.testata.cliente.ragSociale.clear();
    p.testata.cliente.cognome = QStringLiteral("Verdi");
    ASSERT_EQ(salva(p).esito, Esito::Registrata);
    EXPECT_EQ(p.testata.cliente.ragSociale, QStringLiteral("Verdi"));
    // The registry held code 50, and the refused attempts used up no code.
    EXPECT_EQ(p.testata.cliente.codiceAnagrafica, QStringLiteral("51")) << "the next code of the registry";
}

TEST_F(PrenotazioniSaleTest, AnOldBookingSavedAgainLeavesWhatChangedInTheRegistrySince)
{
    PrenotazioneSala p = nuova();
    p.testata.cliente.indirizzo = QStringLiteral("Via Roma 1");
    ASSERT_EQ(salva(p).esito, Esito::Registrata);
    // Stands for a change made in the registry after the booking was stored, to both a field that
    // the booking had filled in and one that it had not.
    archivio.db().execute(QStringLiteral("UPDATE TabellaAnagrafiche SET Indirizzo = 'Via Milano 2', Telefono = '0541'"));

    const std::int32_t indice = rooms::LetturaCampi::intero(p.testata.indice);
    // A new object is filled from the archive, as when the booking is opened again, instead of
    // reusing p with its values from the first save.
    PrenotazioneSala dopo;
    PrenotazioniSale::TestataLetta letta = prenotazioni.carica(indice);
    dopo.testata = *letta.testata;
    dopo.caricata.testata = letta.letta;
    dopo.letto = prenotazioni.leggi(indice);
    // This copy has to be taken before the edit below: the save needs the customer as loaded to
    // tell which fields the operator changed. Taken afterwards, the two would be equal and the new
    // piva would not show as a change.
    dopo.clienteCaricato = dopo.testata.cliente;
    dopo.testata.cliente.piva = QStringLiteral("01234567890"); // changed in the window
    ASSERT_EQ(salva(dopo).esito, Esito::Registrata);
    // Just the field edited in the window reaches the registry. Address and phone are the same in
    // the loaded and the edited customer, so the newer values of the registry stay.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Indirizzo, Telefono, Piva FROM TabellaAnagrafiche")),
              QStringList{QStringLiteral("Via Milano 2|0541|01234567890")});
}

TEST_F(PrenotazioniSaleTest, DeletingABookingTakesItsDepositsAndContactsToo)
{
    PrenotazioneSala p = nuova();
    // A hall row with no hours is accepted by the save.
    p.sale << rigaSala(QStringLiteral("SALA1"), QStringLiteral("10/05/2024"), QStringLiteral("10/05/2024"), QString(), QString());
    p.riferimenti << QStringList{QString(), QString(), QStringLiteral("1"), QStringLiteral("A"), QString()};
    ASSERT_EQ(salva(p).esito, Esito::Registrata);
    const std::int32_t indice = rooms::LetturaCampi::intero(p.testata.indice);
    // The deposit is stored on its own, linked by the index of the booking, so it is not among the
    // rows that the save wrote; the delete has to find it through that link.
    archivio.riga(QStringLiteral("TabellaMovimentiSale"), {{"IndicePrenotazioneAssociata", indice}, {"Tipo", "Acconto"}, {"Dare", 100.0}});
    EXPECT_EQ(prenotazioni.somme(indice).dare, 100.0);

    ASSERT_TRUE(prenotazioni.cancella(indice));
    // Whole tables can be counted because the archive holds this one booking.
    for (const char *tabella : {"TabellaPrenotazioniSale", "TabellaMovimentiSale", "TabellaRiferimentiPrenotazioneSale"})
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(tabella)), 0) << tabella;
}

} // namespace

} // namespace vm::halls::test
