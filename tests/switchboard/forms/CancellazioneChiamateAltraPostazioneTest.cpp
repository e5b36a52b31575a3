// The switchboard window's two deletions while another workstation's charging cycle charges a call
// the list showed not charged, or the poll stores a new call, between the list and the button: the
// call as it stands now is left, and named; the others the list showed go.
#include "SwitchboardFormTest.h"

#include "switchboard/AddebitoChiamate.h"
#include "switchboard/forms/F_ImportazioneCentralinoTelefonico.h"

#include "shared/AltraPostazione.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vm::switchboard;
using vm::DateTime;
using vm::switchboard::test::giorno;
using vm::ui::Answer;

namespace {

class CancellazioneChiamateAltraPostazione : public test::SwitchboardFormTest
{
protected:
    CancellazioneChiamateAltraPostazione()
    {
        prenotazione = archivio.prenotazione(3, giorno(1, 12, 2026));
        archivio.rigaCamera(prenotazione, QStringLiteral("10"), giorno(15, 12, 2026), giorno(18, 12, 2026));
        daAddebitare = archivio.chiamata(QStringLiteral("10"), giorno(16, 12, 2026), DateTime::fromTime(15, 0), 1,
                                         QString::fromLatin1(AddebitoChiamate::NonAddebitato));
        senzaCamera = archivio.chiamata(QStringLiteral("99"), giorno(16, 12, 2026), DateTime::fromTime(14, 0), 1,
                                        QString::fromLatin1(AddebitoChiamate::NonAddebitato));
        // Tried by an earlier cycle, found no booking: the next cycle leaves it as it is.
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimentiCentralino SET AddebitatoA = ? WHERE Indice = ?"),
                              {QString::fromUtf8(AddebitoChiamate::NessunaPrenotazione), senzaCamera});
    }
    F_ImportazioneCentralinoTelefonico &apri()
    {
        EXPECT_TRUE(comandi.open(QStringLiteral("F_ImportazioneCentralinoTelefonico")));
        settle();
        F_ImportazioneCentralinoTelefonico *f = forms.find<F_ImportazioneCentralinoTelefonico>();
        EXPECT_NE(f, nullptr);
        f->show();
        f->activateWindow();
        // Every call, not charged.
        f->Command8->click();
        EXPECT_EQ(colonna(f->RigheArt, 12), (QStringList{"Non Addebitato", "Non Addebitato"}));
        return *f;
    }
    // The other workstation's charging cycle: room 10's call charged to its booking.
    void addebitaAltrove()
    {
        AddebitoChiamate(archivio.stato, errori, avvisi).AddebitaMovimenti();
        ASSERT_EQ(archivio.campo(daAddebitare, "Stato").toString(), QString::fromLatin1(AddebitoChiamate::Addebitato));
        ASSERT_EQ(archivio.addebiti().size(), 1);
    }
    bool memorizzata(std::int32_t indice) const { return !archivio.campo(indice, "Indice").isNull(); }
    // The command answered Yes; what it left is named.
    void cancellaVisualizzati(F_ImportazioneCentralinoTelefonico &f, const QStringList &lasciati)
    {
        dialogs.expectMessage(QString::fromUtf8(F_ImportazioneCentralinoTelefonico::AvvisoCancellazioneElenco));
        dialogs.expectMessage(QString::fromUtf8(F_ImportazioneCentralinoTelefonico::DomandaCancellazioneElenco)).answer(Answer::Yes);
        dialogs.expectMessage(ElencoChiamate::messaggioNonCancellati(lasciati));
        f.Command7->setFocus();
        QTest::keyClick(f.Command7, Qt::Key_Space);
        QTest::qWait(700); // the notice of what was deleted closes by itself
        settle();
        EXPECT_TRUE(dialogs.pending().isEmpty());
    }
    std::int32_t prenotazione = 0;
    std::int32_t daAddebitare = 0;
    std::int32_t senzaCamera = 0;
};

// Both listed not charged; room 10's charged elsewhere before the button. The unchanged call goes;
// the charged one stays with its charge line, named.
TEST_F(CancellazioneChiamateAltraPostazione, TheListedCallsDeleteLeavesACallChargedSinceTheListAndNamesIt)
{
    F_ImportazioneCentralinoTelefonico &f = apri();
    addebitaAltrove();
    cancellaVisualizzati(f, {QStringLiteral("il movimento della camera 10 del 16/12/2026 alle 15:00:00")});
    EXPECT_FALSE(memorizzata(senzaCamera)) << "the unchanged call is deleted";
    ASSERT_TRUE(memorizzata(daAddebitare)) << "the call charged since the list was deleted unseen";
    EXPECT_EQ(archivio.campo(daAddebitare, "Stato").toString(), QString::fromLatin1(AddebitoChiamate::Addebitato));
    EXPECT_EQ(archivio.campo(daAddebitare, "IndicePrenotazioneAssociata").toLong(), prenotazione);
    EXPECT_EQ(archivio.addebiti().size(), 1) << "its charge line stays, and so does the call it was made from";
    EXPECT_EQ(colonna(f.RigheArt, 12), QStringList{"Addebitato"}) << "the list shows what is stored now";
}

// A call the poll stored after the list, within its filters, was never shown: it stays, named.
TEST_F(CancellazioneChiamateAltraPostazione, TheListedCallsDeleteLeavesACallStoredSinceTheList)
{
    F_ImportazioneCentralinoTelefonico &f = apri();
    const std::int32_t nuova = archivio.chiamata(QStringLiteral("12"), giorno(16, 12, 2026), DateTime::fromTime(16, 30), 1,
                                                 QString::fromLatin1(AddebitoChiamate::NonAddebitato));
    cancellaVisualizzati(f, {QStringLiteral("il movimento della camera 12 del 16/12/2026 alle 16:30:00")});
    EXPECT_FALSE(memorizzata(senzaCamera));
    EXPECT_FALSE(memorizzata(daAddebitare));
    EXPECT_TRUE(memorizzata(nuova)) << "a call never shown was deleted";
}

// "Cancella Movimento": the call picked while not charged, charged elsewhere before the button.
// Refused, the reload offered: No keeps the selection, Yes shows the call charged.
class CancellazioneSceltaAltraPostazione : public CancellazioneChiamateAltraPostazione, public ::testing::WithParamInterface<bool>
{
};

TEST_P(CancellazioneSceltaAltraPostazione, TheSelectedCallDeleteRefusesACallChargedSincePicked)
{
    const bool ricarica = GetParam();
    F_ImportazioneCentralinoTelefonico &f = apri();
    const int riga = int(colonna(f.RigheArt, 0).indexOf(QString::number(daAddebitare))) + 1;
    ASSERT_GT(riga, 0);
    clicca(f.RigheArt, riga);
    ASSERT_EQ(f.Indice->text(), QString::number(daAddebitare));
    addebitaAltrove();

    const QString nome = QStringLiteral("il movimento della camera 10 del 16/12/2026 alle 15:00:00");
    dialogs.expectMessage(QString::fromUtf8(F_ImportazioneCentralinoTelefonico::DomandaCancellazione)).answer(Answer::Yes);
    dialogs.expectMessage(vm::shared::AltraPostazione::rifiutoCancellazione({{nome, false}, vm::shared::AltraPostazione::Stato::Modificata}));
    dialogs.expectMessage(QStringLiteral("Ricaricare ") + nome + QStringLiteral(" dall'archivio? Le modifiche non registrate andranno perse."))
        .answer(ricarica ? Answer::Yes : Answer::No);
    f.Command15->setFocus();
    QTest::keyClick(f.Command15, Qt::Key_Space);
    settle();
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_TRUE(memorizzata(daAddebitare)) << "the call charged since it was picked was deleted";
    EXPECT_TRUE(memorizzata(senzaCamera));
    EXPECT_EQ(archivio.campo(daAddebitare, "Stato").toString(), QString::fromLatin1(AddebitoChiamate::Addebitato));
    EXPECT_EQ(archivio.addebiti().size(), 1);
    if (ricarica) {
        EXPECT_TRUE(f.Indice->text().isEmpty());
        EXPECT_EQ(colonna(f.RigheArt, 12), (QStringList{"Addebitato", "Non Addebitato"}));
    } else {
        EXPECT_EQ(f.Indice->text(), QString::number(daAddebitare)) << "the selection stays as it was";
    }
}

INSTANTIATE_TEST_SUITE_P(Risposte, CancellazioneSceltaAltraPostazione, ::testing::Bool());

} // namespace
