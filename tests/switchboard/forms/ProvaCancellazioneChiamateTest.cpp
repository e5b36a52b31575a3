// The switchboard window's two deletions, with a call charged at another workstation between the
// list and the button: the list showed it not charged.
#include "SwitchboardFormTest.h"

#include "switchboard/AddebitoChiamate.h"
#include "switchboard/forms/F_ImportazioneCentralinoTelefonico.h"

#include <QPushButton>

using namespace vm::switchboard;
using vm::DateTime;
using vm::switchboard::test::giorno;

namespace {

class ProvaCancellazioneChiamate : public test::SwitchboardFormTest
{
protected:
    ProvaCancellazioneChiamate()
    {
        prenotazione = archivio.prenotazione(3, giorno(1, 12, 2026));
        archivio.rigaCamera(prenotazione, QStringLiteral("10"), giorno(15, 12, 2026), giorno(18, 12, 2026));
        daAddebitare = archivio.chiamata(QStringLiteral("10"), giorno(16, 12, 2026), DateTime::fromTime(15, 0), 1, QString::fromLatin1(AddebitoChiamate::NonAddebitato));
        senzaCamera = archivio.chiamata(QStringLiteral("99"), giorno(16, 12, 2026), DateTime::fromTime(14, 0), 1, QString::fromLatin1(AddebitoChiamate::NonAddebitato));
    }
    F_ImportazioneCentralinoTelefonico &apri()
    {
        EXPECT_TRUE(comandi.open(QStringLiteral("F_ImportazioneCentralinoTelefonico")));
        settle();
        F_ImportazioneCentralinoTelefonico *f = forms.find<F_ImportazioneCentralinoTelefonico>();
        EXPECT_NE(f, nullptr);
        f->show();
        f->activateWindow();
        return *f;
    }
    // The other workstation's charging cycle: room 10's call charged to its booking.
    void addebitaAltrove()
    {
        AddebitoChiamate(archivio.stato, errori, avvisi).AddebitaMovimenti();
        ASSERT_EQ(archivio.campo(daAddebitare, "Stato").toString(), QString::fromLatin1(AddebitoChiamate::Addebitato));
        ASSERT_EQ(archivio.addebiti().size(), 1);
    }
    // A refusal naming the call is what the mended program shows: recorded, not failed.
    void toleraAvvisi()
    {
        dialogs.setUnexpectedHandler([](const QString &) {});
    }
    std::int32_t prenotazione = 0;
    std::int32_t daAddebitare = 0;
    std::int32_t senzaCamera = 0;
};

// "Cancella Movimenti Visualizzati": the list showed both calls not charged; one is charged
// elsewhere before the button. Only the unchanged one may go; the charged one is left and named.
TEST_F(ProvaCancellazioneChiamate, TheListedCallsDeleteLeavesACallChargedSinceTheList)
{
    F_ImportazioneCentralinoTelefonico &f = apri();
    f.Command8->click();
    ASSERT_EQ(colonna(f.RigheArt, 12), (QStringList{"Non Addebitato", "Non Addebitato"}));
    addebitaAltrove();

    toleraAvvisi();
    dialogs.expectMessage(QString::fromUtf8(F_ImportazioneCentralinoTelefonico::AvvisoCancellazioneElenco));
    dialogs.expectMessage(QString::fromUtf8(F_ImportazioneCentralinoTelefonico::DomandaCancellazioneElenco)).answer(vm::ui::Answer::Yes);
    f.Command7->click();
    settle();
    EXPECT_TRUE(archivio.campo(senzaCamera, "Indice").isNull()) << "the unchanged call is deleted";
    EXPECT_EQ(archivio.campo(daAddebitare, "Stato").toString(), QString::fromLatin1(AddebitoChiamate::Addebitato))
        << "the call charged since the list was deleted unseen; its charge stays on the booking: "
        << archivio.addebiti().join(u',').toStdString();
}

// "Cancella Movimento": the call picked while not charged, charged elsewhere before the button.
TEST_F(ProvaCancellazioneChiamate, TheSelectedCallDeleteLeavesACallChargedSincePicked)
{
    F_ImportazioneCentralinoTelefonico &f = apri();
    f.Command8->click();
    int riga = 0;
    for (int r = 1; r < f.RigheArt->rows(); ++r)
        if (f.RigheArt->textMatrix(r, 0) == QString::number(daAddebitare))
            riga = r;
    ASSERT_GT(riga, 0);
    clicca(f.RigheArt, riga);
    ASSERT_EQ(f.Indice->text(), QString::number(daAddebitare));
    addebitaAltrove();

    toleraAvvisi();
    dialogs.expectMessage(QString::fromUtf8(F_ImportazioneCentralinoTelefonico::DomandaCancellazione)).answer(vm::ui::Answer::Yes);
    f.Command15->click();
    settle();
    EXPECT_FALSE(archivio.campo(daAddebitare, "Indice").isNull())
        << "the call charged since it was picked was deleted; its charge stays on the booking: "
        << archivio.addebiti().join(u',').toStdString();
}

} // namespace
