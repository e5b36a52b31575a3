// Two front desks check guests in at once: 2025's highest arrival number is 9, this desk proposes
// 10 for Rossi Anna, the other checks Verdi Carla in with 10 and saves first. This desk's save is
// refused naming the number and the guest, nothing stored; proposed again, the guest gets 11.
#include "bookings/forms/OspitiFormsTestSupport.h"

#include "ui/FlexGrid.h"

#include <QPushButton>

namespace vm::bookings::test {

namespace {

using vm::ui::Answer;

class PannelloClientiArrivoAltrove : public OspitiFormsTest
{
protected:
    // Another workstation's booking with a guest arrived under `numero` this year, stored on its
    // own connection.
    void arrivoAltrove(int numeroPrenotazione, const QString &nome, int numero) const
    {
        const db::Database altra = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        const std::int32_t p = ArchivioPrenotazioni::riga(altra, QStringLiteral("TabellaPrenotazioni"),
                                                          {{"NumeroPrenotazione", numeroPrenotazione},
                                                           {"DataPrenotazione", giorno(1, 7, 2025)},
                                                           {"PrenotazioneChiusa", 0}});
        ArchivioPrenotazioni::riga(altra, QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
                                   {{"IndicePrenotazioneAssociata", p},
                                    {"RagSociale", nome},
                                    {"NroArrivo", numero},
                                    {"Arrivato", 1},
                                    {"DataArrivo", giorno(14, 7, 2025)},
                                    {"IndiceRiga", 1}});
    }

    static void registra(F_Prenotazione &f)
    {
        f.Registra->setFocus();
        QTest::keyClick(f.Registra, Qt::Key_Space);
        settle();
    }

    QStringList arrivi() const
    {
        return archivio.righe(QStringLiteral("SELECT RagSociale, NroArrivo FROM TabellaAnagraficheAssociatePrenotazioni ORDER BY NroArrivo"));
    }
};

TEST_F(PannelloClientiArrivoAltrove, ANumberGivenElsewhereBeforeTheSaveIsRefusedNamingItAndTheGuest)
{
    arrivoAltrove(50, QStringLiteral("Neri Ada"), 9);
    consegna({{"101", "01/08/2025", "04/08/2025"}});
    F_Prenotazione &f = attiva(apri());
    PannelloClienti &c = *f.Clienti;
    c.Cognome->setEditText(QStringLiteral("Rossi"));
    c.Nome->setEditText(QStringLiteral("Anna"));
    c.TipoTrattamento->setEditText(QStringLiteral("Pernottamento"));
    c.Command13->click(); // "PROPONI NUMERO DI ARRIVO"
    ASSERT_EQ(c.NroArrivo->text(), QStringLiteral("10"));
    c.Command4->click();
    ASSERT_EQ(colonna(*c.GrigliaAnagrafiche, M::NroArrivo), QStringList{"10"});

    // The other desk saves Verdi Carla under the same proposal first.
    arrivoAltrove(40, QStringLiteral("Verdi Carla"), 10);
    const QStringList prima = arrivi();
    dialogs.expectMessage(QStringLiteral("Attenzione, il numero di arrivo 10 del cliente Rossi Anna è già utilizzato: utilizzarne uno libero"))
        .icon(vm::ui::Icon::Critical);
    registra(f);
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_FALSE(f.RegistrazioneCompletata);
    EXPECT_EQ(notice(), QString()) << "no success notice";
    EXPECT_EQ(arrivi(), prima) << "nothing stored";
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni")), 2);
    EXPECT_EQ(colonna(*c.GrigliaAnagrafiche, M::NroArrivo), QStringList{"10"}) << "the typing stays";

    // The guest taken back into the panel and proposed a number again: the next free one.
    clicca(c, 1);
    dialogs.expectMessage(QStringLiteral("reimpostare il numero precedentemente associato?")).answer(Answer::No);
    c.Command13->click();
    EXPECT_EQ(c.NroArrivo->text(), QStringLiteral("11"));
    c.Command4->click();
    registra(f);
    EXPECT_TRUE(dialogs.pending().isEmpty());
    ASSERT_TRUE(f.RegistrazioneCompletata);
    EXPECT_EQ(arrivi(), (QStringList{QStringLiteral("Neri Ada|9"), QStringLiteral("Verdi Carla|10"), QStringLiteral("Rossi Anna|11")}));
}

} // namespace

} // namespace vm::bookings::test
