/*
 * Runs the deposit routines of AccontiPrenotazione against a test archive and compares the rows
 * they leave, read back as text with the fields joined by a bar. The tests that use the archive
 * first store bookings and deposits through its helpers, then call acconti, which works on the
 * archive's own state: the kind of booking set there picks the table of movements. A change or
 * removal of a stored deposit also takes the rows loaded beforehand (letti), so that a deposit
 * altered elsewhere in the meantime is noticed. In the expected texts amounts have a decimal comma
 * and the invoiced mark reads Vero or Falso.
 */
#include "bookings/BookingsTestArchive.h"

#include "bookings/AccontiPrenotazione.h"

#include "support/QtPrinters.h"

#include <QElapsedTimer>
#include <QTimer>

namespace vm::bookings::test {

namespace {

using Voce = AccontiPrenotazione::Voce;

class AccontiPrenotazioneTest : public BookingsRulesTest
{
protected:
    // Camere keeps its deposits in TabellaMovimenti. The tests on Sale and Spiaggia set another
    // kind later on.
    void SetUp() override { archivio.stato.consegne.TipoPrenotazioneAcconti = QStringLiteral("Camere"); }

    // A deposit as another subsystem stores it, in the table given.
    std::int32_t acconto(const char *tabella, std::int32_t prenotazione, const vm::DateTime &data, double dare,
                         bool fatturato = false) const
    {
        // Written straight to the table, past the rules of registra, so a test can store a deposit
        // where an entry would be refused, or for a key such as p + 1 with no booking behind it.
        return archivio.riga(QString::fromLatin1(tabella), {{"IndicePrenotazioneAssociata", prenotazione},
                                                            {"Tipo", QStringLiteral("Acconto")},
                                                            {"Data", data},
                                                            {"Descrizione", QStringLiteral("Bonifico")},
                                                            {"Dare", dare},
                                                            {"EffettuataFatturaRicevuta", fatturato}});
    }

    // Takes in the deposits of every booking in the table, so a test also sees those that should
    // have been left alone. The expected lists rely on the keys growing in the order of insertion.
    QStringList marchi(const char *tabella) const
    {
        return archivio.righe(QStringLiteral("SELECT IndicePrenotazioneAssociata, Dare, EffettuataFatturaRicevuta FROM %1"
                                             " WHERE Tipo = 'Acconto' ORDER BY Indice")
                                  .arg(QString::fromLatin1(tabella)));
    }

    // Built before SetUp runs, yet it follows the kind and the rights that the tests set
    // afterwards: they are read from the state at each call, and the object need not be rebuilt.
    AccontiPrenotazione acconti{archivio.stato, errori};
};

TEST_F(AccontiPrenotazioneTest, TheAmountIsCheckedBeforeTheDay)
{
    // controlla gives back nothing for a good entry, otherwise a message and the field at fault.
    // Joining the two with @ lets one comparison check both.
    const auto messaggio = [](const Voce &v) {
        const auto r = AccontiPrenotazione::controlla(v);
        return r ? r->messaggio + u'@' + r->campo : QString();
    };
    // Amount and day are both wrong here, as February has no 31st, so the message shown tells
    // which check comes first.
    EXPECT_EQ(messaggio({QStringLiteral("31/02/2025"), QString(), QString()}),
              QStringLiteral("Attenzione, valorizzare l'importo!@Importo"));
    // 0,00 counts as no amount, just like an empty text.
    EXPECT_EQ(messaggio({QStringLiteral("01/08/2025"), QString(), QStringLiteral("0,00")}),
              QStringLiteral("Attenzione, valorizzare l'importo!@Importo"));
    // 150,5 passes as an amount, so the check goes on to the impossible day.
    EXPECT_EQ(messaggio({QStringLiteral("31/02/2025"), QString(), QStringLiteral("150,5")}),
              QStringLiteral("Attenzione, inserire correttamente una data!@Data"));
    EXPECT_EQ(messaggio({QStringLiteral("01/08/2025"), QString(), QStringLiteral("-20")}), QString()) << "a refund is a deposit too";
}

TEST_F(AccontiPrenotazioneTest, ADepositIsAddedThenReplacedInPlace)
{
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    // Key 0 asks for a new deposit. Nothing was loaded before it, hence the empty last argument.
    ASSERT_TRUE(acconti.registra(p, 0, {QStringLiteral("01/08/2025"), QStringLiteral("Caparra"), QStringLiteral("150,5")}, {}));
    // Nothing follows the last bar because a deposit's amount goes in Dare and Avere gets none.
    ASSERT_EQ(archivio.righe(QStringLiteral("SELECT IndicePrenotazioneAssociata, Tipo, Data, Descrizione, Dare,"
                                            " EffettuataFatturaRicevuta, Avere FROM TabellaMovimenti")),
              QStringList{QString::number(p) + QStringLiteral("|Acconto|01/08/2025|Caparra|150,5|Falso|")});
    const QList<AccontiPrenotazione::Acconto> elenco = acconti.elenco(p);
    ASSERT_EQ(elenco.size(), 1);
    const std::int32_t indice = elenco.at(0).indice;
    EXPECT_TRUE(acconti.esiste(indice));

    // Replaced: the fields of the entry change, the others stay.
    archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET Qta = 3 WHERE Indice = ?"), {indice});
    // Qta is no part of a Voce, so the 3 written just above must survive. carica is called after
    // that direct update, so the rows handed over match the stored ones and no conflict arises.
    // 1.234,50 is read with the point for thousands, as 1234,5.
    ASSERT_TRUE(acconti.registra(p, indice, {QStringLiteral("02/08/2025"), QStringLiteral("Saldo caparra"), QStringLiteral("1.234,50"), true},
                                 acconti.carica(p).letti));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Indice, Data, Descrizione, Dare, EffettuataFatturaRicevuta, Qta FROM TabellaMovimenti")),
              QStringList{QString::number(indice) + QStringLiteral("|02/08/2025|Saldo caparra|1234,5|Vero|3")});

    // A deposit removed meanwhile elsewhere is not written again: the change is refused.
    const shared::RigheCaricate letti = acconti.carica(p).letti;
    // letti was loaded before this delete and still holds the row that the archive no longer has.
    archivio.db().execute(QStringLiteral("DELETE FROM TabellaMovimenti"));
    EXPECT_FALSE(acconti.esiste(indice));
    const AccontiPrenotazione::Risultato esito = acconti.registra(p, indice, {QStringLiteral("03/08/2025"), QString(), QStringLiteral("40")}, letti);
    EXPECT_EQ(esito.esito, AccontiPrenotazione::Esito::AltraPostazione);
    EXPECT_EQ(esito.conflitto.stato, shared::RigheCaricate::Stato::Cancellata);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti")), 0);
    // The refusal is told through the result alone; no notice reaches the operator from here.
    EXPECT_TRUE(avvisi.testi.isEmpty());
}

TEST_F(AccontiPrenotazioneTest, TheListIsTheBookingsDepositsLatestDayFirst)
{
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    const std::int32_t altra = archivio.prenotazione(2, giorno(1, 7, 2025));
    // Of these five rows two belong in the list: one deposit is of another booking, the bar charge
    // is not a deposit, and the 80 lies in the table of another kind. The earlier day is stored
    // first, so the expected order cannot come from the insertion.
    acconto("TabellaMovimenti", p, giorno(1, 7, 2025), 100);
    acconto("TabellaMovimenti", p, giorno(20, 7, 2025), 50, true);
    acconto("TabellaMovimenti", altra, giorno(25, 7, 2025), 70);
    archivio.accessorio(p, QStringLiteral("Bar"), QStringLiteral("Cena"), 35.5);
    acconto("TabellaMovimentiSale", p, giorno(25, 7, 2025), 80);

    QStringList visti;
    for (const AccontiPrenotazione::Acconto &a : acconti.elenco(p))
        visti << a.data->toDateText() + u'|' + QString::number(a.dare) + u'|' + (a.fatturato ? u'X' : u'-');
    EXPECT_EQ(visti, (QStringList{"20/07/2025|50|X", "01/07/2025|100|-"}));

    // The key stays p and only the kind changes, which is enough to find the deposit of 80
    // instead.
    archivio.stato.consegne.TipoPrenotazioneAcconti = QStringLiteral("Sale");
    ASSERT_EQ(acconti.elenco(p).size(), 1);
    EXPECT_EQ(acconti.elenco(p).at(0).dare, 80);
}

TEST_F(AccontiPrenotazioneTest, MarkingAllTouchesOnlyThatBookingOfThatKind)
{
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    acconto("TabellaMovimenti", p, giorno(1, 7, 2025), 100);
    acconto("TabellaMovimenti", p + 1, giorno(1, 7, 2025), 10);
    acconto("TabellaMovimentiSale", p, giorno(1, 7, 2025), 20);
    acconto("TabellaMovimentiSale", p, giorno(2, 7, 2025), 30, true);
    acconto("TabellaMovimentiSale", p + 1, giorno(1, 7, 2025), 40);

    archivio.stato.consegne.TipoPrenotazioneAcconti = QStringLiteral("Sale");
    // The deposit of 30 is marked already, and that does not make the call fail.
    ASSERT_TRUE(acconti.ImpostaAccontoFatturato(p, true));
    EXPECT_EQ(marchi("TabellaMovimentiSale"), (QStringList{QString::number(p) + "|20|Vero", QString::number(p) + "|30|Vero",
                                                           QString::number(p + 1) + "|40|Falso"}));
    EXPECT_EQ(marchi("TabellaMovimenti"), (QStringList{QString::number(p) + "|100|Falso", QString::number(p + 1) + "|10|Falso"}));
    // Clearing does not remember earlier marks: the 30, marked before the first call, ends
    // unmarked too.
    ASSERT_TRUE(acconti.ImpostaAccontoFatturato(p, false));
    EXPECT_EQ(marchi("TabellaMovimentiSale").mid(0, 2),
              (QStringList{QString::number(p) + "|20|Falso", QString::number(p) + "|30|Falso"}));
}

TEST_F(AccontiPrenotazioneTest, TheTotalIsTheSumOfTheStoredDeposits)
{
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    const auto totale = [&] { return archivio.righe(QStringLiteral("SELECT TotaleAcconto FROM TabellaPrenotazioni")); };
    ASSERT_TRUE(acconti.RegistraTotaleAcconto(p));
    EXPECT_EQ(totale(), QStringList{"0"}) << "no deposits";
    acconto("TabellaMovimenti", p, giorno(1, 7, 2025), 100);
    acconto("TabellaMovimenti", p, giorno(2, 7, 2025), 50.25, true);
    archivio.accessorio(p, QStringLiteral("Bar"), QStringLiteral("Cena"), 35.5);
    // 100 + 50,25 = 150,25: a deposit already invoiced still counts, the bar charge of 35,5 does
    // not.
    ASSERT_TRUE(acconti.RegistraTotaleAcconto(p));
    EXPECT_EQ(totale(), QStringList{"150,25"});

    // The beach's booking of the same key keeps its own total.
    const std::int32_t s = archivio.riga(QStringLiteral("TabellaPrenotazioniSpiaggia"), {{"NumeroPrenotazione", 1}});
    acconto("TabellaMovimentiSpiaggia", s, giorno(1, 7, 2025), 70);
    archivio.stato.consegne.TipoPrenotazioneAcconti = QStringLiteral("Spiaggia");
    // The kind picks two tables at once, the movements that are summed and the booking that
    // receives the total.
    ASSERT_TRUE(acconti.RegistraTotaleAcconto(s));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT TotaleAcconto FROM TabellaPrenotazioniSpiaggia")), QStringList{"70"});
    EXPECT_EQ(totale(), QStringList{"150,25"});
}

TEST_F(AccontiPrenotazioneTest, AnUnknownKindOrAUserWithoutTheRightWritesNothing)
{
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    const Voce voce{QStringLiteral("01/08/2025"), QString(), QStringLiteral("10")};
    archivio.stato.consegne.TipoPrenotazioneAcconti = QString();
    // With an empty kind there is no table to write to, so the entry is refused, and the list
    // below comes back empty.
    EXPECT_FALSE(acconti.registra(p, 0, voce, {}));
    EXPECT_TRUE(acconti.elenco(p).isEmpty());

    archivio.stato.consegne.TipoPrenotazioneAcconti = QStringLiteral("Camere");
    archivio.stato.programma.UtenteCorrente = QStringLiteral("Reception");
    archivio.stato.programma.UtenteAmministratore = false;
    archivio.stato.permessi.PermessoPrenotazioni = true;
    // Read-only outweighs the general right to bookings, which is granted on the line above.
    archivio.stato.permessi.PermessoPrenotazioniSoloLettura = true;
    EXPECT_FALSE(acconti.puoScrivere());
    EXPECT_FALSE(acconti.registra(p, 0, voce, {}));
    acconto("TabellaMovimenti", p, giorno(1, 7, 2025), 100);
    // Reading is still allowed to this user: elenco and carica must find the deposit for the
    // refused removal to be tried at all.
    EXPECT_FALSE(acconti.cancella(p, acconti.elenco(p).at(0).indice, acconti.carica(p).letti));
    EXPECT_FALSE(acconti.ImpostaAccontoFatturato(p, true));
    EXPECT_EQ(marchi("TabellaMovimenti"), QStringList{QString::number(p) + "|100|Falso"});

    // Lifting this one mark is enough for the same removal to succeed.
    archivio.stato.permessi.PermessoPrenotazioniSoloLettura = false;
    EXPECT_TRUE(acconti.cancella(p, acconti.elenco(p).at(0).indice, acconti.carica(p).letti));
    EXPECT_TRUE(marchi("TabellaMovimenti").isEmpty());
}

TEST_F(AccontiPrenotazioneTest, ADepositLockedElsewhereIsWaitedForThenGivenUpWithNothingStored)
{
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    const Voce voce{QStringLiteral("01/08/2025"), QStringLiteral("Caparra"), QStringLiteral("100")};
    // A connection of its own to the same archive, so that its transaction competes with the one
    // registra needs.
    db::Database altra = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);

    // A lock released while the entry waits: the deposit is stored once, nothing is said.
    altra.beginTransaction();
    // An uncommitted write to the bookings table is enough to hold back the storing of a deposit.
    altra.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Stato = 'x'"));
    const QObject scope; // the timer goes with the test, fired or not
    // The timer belongs to this same thread, so it can fire only if registra lets events run while
    // it waits. A wait that blocked the thread would never see the lock released.
    QTimer::singleShot(300, &scope, [&] { altra.commit(); });
    ASSERT_TRUE(acconti.registra(p, 0, voce, {}));
    EXPECT_EQ(marchi("TabellaMovimenti"), QStringList{QString::number(p) + "|100|Falso"});
    EXPECT_TRUE(avvisi.testi.isEmpty());

    // A lock that outlasts the routine's retries: nothing stored, and the operator is told.
    altra.beginTransaction();
    altra.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Stato = 'y'"));
    QElapsedTimer tempo;
    tempo.start();
    EXPECT_FALSE(acconti.registra(p, 0, voce, {}));
    // A ceiling that proves the wait ends, not the time it is expected to take.
    EXPECT_LT(tempo.elapsed(), 60000);
    // The lock is dropped before the table is read again. The one deposit found there is that of
    // the first half.
    altra.rollback();
    EXPECT_EQ(marchi("TabellaMovimenti").size(), 1);
    // One notice for the whole attempt, however many retries it took.
    ASSERT_EQ(avvisi.testi.size(), 1);
    EXPECT_TRUE(avvisi.testi.at(0).startsWith(QStringLiteral("L'acconto non è stato salvato.\n\n3260 "))) << avvisi.testi.at(0).toStdString();
}

} // namespace

} // namespace vm::bookings::test
