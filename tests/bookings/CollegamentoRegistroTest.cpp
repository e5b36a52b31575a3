// A guest of the booking and the guests' registry: a person read, and the panel written back.
#include "bookings/BookingsTestArchive.h"

#include "bookings/CollegamentoRegistro.h"

namespace vm::bookings::test {

namespace {

using Collegamento = CollegamentoRegistro;

// The fixture prepares the registry in two ways: persona() writes rows straight to the table, past
// the rules under test, while aggiungi() goes through the class with a panel filled by dati().
// anagrafiche() then reads the table back, so a test can compare it before and after a call.
class CollegamentoRegistroTest : public BookingsRulesTest
{
protected:
    // Inserts the code and the name, then runs one UPDATE for each further field. The field name
    // becomes part of the SQL text, so it must be a real column name; the value is bound. Returns
    // the key, which the tests use as a link.
    std::int32_t persona(const QString &codice, const QString &ragSociale, std::initializer_list<std::pair<const char *, db::Value>> altri = {})
    {
        const std::int32_t indice = archivio.riga(QStringLiteral("TabellaAnagrafiche"), {{"CodiceAnagrafica", codice}, {"RagSociale", ragSociale}});
        for (const auto &[campo, valore] : altri)
            archivio.db().execute(QStringLiteral("UPDATE TabellaAnagrafiche SET %1 = ? WHERE Indice = ?").arg(QLatin1String(campo)),
                                  {valore, indice});
        return indice;
    }

    // Only the code and the name vary. The birth date has a one-digit day and month, to show how
    // it is stored, and the document date is deliberately no date.
    static Collegamento::Dati dati(const QString &codice, const QString &ragSociale)
    {
        Collegamento::Dati d;
        d.testi[Collegamento::CodiceAnagrafica] = codice;
        d.testi[Collegamento::RagSociale] = ragSociale;
        d.testi[Collegamento::Cognome] = QStringLiteral("Rossi");
        d.testi[Collegamento::Nome] = QStringLiteral("Anna");
        d.testi[Collegamento::DataNascita] = QStringLiteral("3/4/1980");
        d.testi[Collegamento::DataDocumento] = QStringLiteral("non è una data");
        d.maschioFemmina = QStringLiteral("Femmina");
        d.scambi = {true, false, false, true, true, false};
        return d;
    }

    // indice goes in as the current link, 0 for a person not linked yet, and comes back as the
    // link after the call. Each call builds a new Collegamento, but avvisi belongs to the fixture,
    // so messages pile up until a test clears them.
    bool aggiungi(const Collegamento::Dati &d, std::int32_t &indice, bool nonModificare = false)
    {
        return Collegamento(archivio.stato, errori, avvisi).AggiungiCliente(d, indice, nonModificare);
    }

    // Ordered by key so that two snapshots compare row by row. DataDocumento appears as 1 when
    // nothing is stored and 0 otherwise.
    QStringList anagrafiche() const
    {
        return archivio.righe(QStringLiteral("SELECT Indice, CodiceAnagrafica, RagSociale, Nome, DataNascita, DataDocumento IS NULL,"
                                             " MaschioFemmina, NascitaEstero, Cap FROM TabellaAnagrafiche ORDER BY Indice"));
    }
};

TEST_F(CollegamentoRegistroTest, APersonNotInTheRegistryIsAddedAndLinked)
{
    std::int32_t indice = 0;
    ASSERT_TRUE(aggiungi(dati(QStringLiteral("7"), QStringLiteral("Rossi Anna")), indice));
    EXPECT_NE(indice, 0);
    // The birth date 3/4/1980 comes back as 03/04/1980, the text that is no date is stored as NULL
    // (the 1), and the last field is empty because the panel gives no Cap.
    EXPECT_EQ(anagrafiche(), QStringList{QStringLiteral("%1|7|Rossi Anna|Anna|03/04/1980|1|Femmina|Vero|").arg(indice)});
    EXPECT_TRUE(avvisi.testi.isEmpty());

    // Linked: the same record is updated, unless its data are not to be changed.
    Collegamento::Dati d = dati(QStringLiteral("7"), QStringLiteral("Rossi Anna"));
    d.testi[Collegamento::Nome] = QStringLiteral("Annamaria");
    std::int32_t link = indice;
    // With nonModificare the call still succeeds and keeps the link, but the changed name
    // Annamaria must not reach the row.
    ASSERT_TRUE(aggiungi(d, link, true));
    EXPECT_EQ(link, indice);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Nome FROM TabellaAnagrafiche")), QStringList{QStringLiteral("Anna")});
    d.maschioFemmina.clear(); // no sex chosen keeps the stored one
    ASSERT_TRUE(aggiungi(d, link));
    // The count of 1 proves that the row was updated and no second one inserted.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT count(*), Nome, MaschioFemmina FROM TabellaAnagrafiche")),
              QStringList{QStringLiteral("1|Annamaria|Femmina")});
}

TEST_F(CollegamentoRegistroTest, ANameOrACodeOfAnotherPersonIsRefusedAndNothingIsWritten)
{
    const std::int32_t bianchi = persona(QStringLiteral("3"), QStringLiteral("Bianchi Luca"));
    const std::int32_t rossi = persona(QStringLiteral("7"), QStringLiteral("Rossi Anna"), {{"Cap", QStringLiteral("00100")}});
    const QStringList prima = anagrafiche();

    std::int32_t link = 0; // a new person with a stored person's name
    // Code 8 is free, so only the name can cause the refusal, and it matches although its case
    // differs.
    EXPECT_FALSE(aggiungi(dati(QStringLiteral("8"), QStringLiteral("rossi anna")), link));
    EXPECT_EQ(link, 0);
    link = bianchi; // linked to another person
    // Code 3 is the linked person's own; the name belongs to the other row.
    EXPECT_FALSE(aggiungi(dati(QStringLiteral("3"), QStringLiteral("Rossi Anna")), link));
    EXPECT_EQ(link, bianchi);
    EXPECT_EQ(avvisi.testi, (QStringList{"Il cliente è già in archivio, selezionarlo dall'elenco",
                                         "Il cliente è già in archivio, selezionarlo dall'elenco"}));
    EXPECT_EQ(anagrafiche(), prima);

    // The code taken meanwhile by another record: refused and told, no link to a record not stored.
    avvisi.testi.clear();
    link = 0;
    // Here the name is new and code 3 is taken, so the refusal comes from the code alone. The link
    // must stay 0.
    EXPECT_FALSE(aggiungi(dati(QStringLiteral("3"), QStringLiteral("Verdi Ugo")), link));
    EXPECT_EQ(link, 0);
    link = rossi;
    // The same clash for a person already linked: the name is its own, the code is that of
    // bianchi.
    EXPECT_FALSE(aggiungi(dati(QStringLiteral("3"), QStringLiteral("Rossi Anna")), link));
    EXPECT_EQ(link, rossi);
    EXPECT_EQ(avvisi.testi, (QStringList{"Attenzione, l'anagrafica non è stata salvata: codice già utilizzato",
                                         "Attenzione, l'anagrafica non è stata salvata: codice già utilizzato"}));
    EXPECT_EQ(anagrafiche(), prima);

    // The linked person keeps its own name and code.
    EXPECT_TRUE(aggiungi(dati(QStringLiteral("7"), QStringLiteral("Rossi Anna")), link));
    // link still holds rossi after the refusal above, so the name and code found in the archive
    // are those of the linked row itself and do not count as duplicates.
    EXPECT_EQ(link, rossi);
}

TEST_F(CollegamentoRegistroTest, APersonIsReadAsTheRegistryHoldsIt)
{
    const std::int32_t indice = persona(QStringLiteral("9"), QStringLiteral("Neri Ada"),
                                        {{"DataNascita", giorno(5, 6, 1970)}, {"MaschioFemmina", QStringLiteral("femmina")},
                                         {"ResidenzaEstera", true}, {"NascitaItalia", false}});
    const auto d = Collegamento(archivio.stato, errori, avvisi).carica(indice);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->testi[Collegamento::CodiceAnagrafica], QStringLiteral("9"));
    EXPECT_EQ(d->testi[Collegamento::DataNascita], QStringLiteral("05/06/1970"));
    EXPECT_EQ(d->testi[Collegamento::Nome], QString()); // NULL
    // The text comes back in the case it was stored in, not as the panel's Femmina.
    EXPECT_EQ(d->maschioFemmina, QStringLiteral("femmina"));
    EXPECT_EQ(d->scambi[Collegamento::ResidenzaEstera], std::optional<bool>(true));
    EXPECT_EQ(d->scambi[Collegamento::NascitaItalia], std::optional<bool>(false));
    // A switch has three states: persona() never set this column, and it reads as no value,
    // distinct from the stored false above.
    EXPECT_EQ(d->scambi[Collegamento::DocumentoItalia], std::nullopt);
    // A key with no row gives no person, and so does 0, the value of a missing link.
    EXPECT_FALSE(Collegamento(archivio.stato, errori, avvisi).carica(indice + 1));
    EXPECT_FALSE(Collegamento(archivio.stato, errori, avvisi).carica(0));
}

} // namespace

} // namespace vm::bookings::test
