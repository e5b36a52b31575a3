// "Cambia Utente / Disconnetti" pressed while the main window's switchboard poll reads the serial
// line (the switchboard sending its calls): the session ends on the login form, the poll under
// way does not store the calls after it, with nobody logged in, and the next login's poll stores
// them.
#include "switchboard/SwitchboardTestArchive.h"

#include "switchboard/forms/SwitchboardContext.h"
#include "switchboard/forms/SwitchboardForms.h"

#include "frontdesk/forms/StartUpFormTestSupport.h"
#include "support/PseudoTerminal.h"

#include "core/SerialLine.h"

#include <QAction>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace vm::switchboard::test {

namespace {

class FineSessioneCentralino : public frontdesk::test::StartUpProgram
{
protected:
    void SetUp() override
    {
        StartUpProgram::SetUp();
        ASSERT_TRUE(far.isOpen());
        const QString percorso = archivio.stato.programma.PercorsoArchivio;
        frontdesk::StartUpFiles::writeLine(frontdesk::StartUpFiles::percorsoFile(home.program()), percorso);
        for (const auto &[campo, valore] : {std::pair{"Righe", 4}, {"Colonne", 6}, {"AbilitaGestioneCentralinoTelefonico", 1},
                                            {"SecondiAggiornamentoCentralino", 1}})
            frontdesk::test::setSetting(percorso, QString::fromLatin1(campo), valore);
        ctx.serialDevice = far.devicePath();
        ctx.openSerialLine = [](const QString &device) { return core::SerialLine::open(device); };
        centralino.lineaCentralino = [] { return nullptr; };
        SwitchboardForms::registerIn(centralino, ctx.services, ctx.commands);
        centralino.importazione.setAttesaLettura(0.3);
    }
    void TearDown() override
    {
        forms.unloadAll();
        settle();
    }

    vm::test::PseudoTerminal far;
    ArchivioCentralino archivio;
    SwitchboardContext centralino{forms, dialogs, stato, errori, avvisi};
};

TEST_F(FineSessioneCentralino, ThePollUnderWayStoresNothingAfterTheLogoutTheNextLoginsPollDoes)
{
    frontdesk::Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    ASSERT_TRUE(avvio.lineaCentralinoAperta());
    avvio.TimerCentralino->setInterval(20);
    const QPointer<frontdesk::Avvio> finestra = &avvio;

    // The switchboard sends a call, then another every 100 ms: the poll keeps reading; the
    // logout comes while it does.
    Record chiamata;
    ASSERT_TRUE(far.send(chiamata.riga()));
    int inviate = 1;
    QTimer invio;
    invio.setInterval(100);
    QObject::connect(&invio, &QTimer::timeout, [&] {
        if (inviate < 6) {
            Record altra;
            altra.numero = QStringLiteral("%1").arg(inviate + 1, 4, 10, QLatin1Char('0'));
            far.send(altra.riga());
            ++inviate;
        }
    });
    invio.start();
    QString uscita;
    QTimer::singleShot(250, &forms, [&] {
        if (!finestra)
            return;
        finestra->mCambiaUtente->trigger();
        uscita = QStringLiteral("%1|%2|%3").arg(stato.programma.UtenteCorrente).arg(startForm() != nullptr).arg(archivio.chiamate().size());
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !uscita.isEmpty(); }, 10000));
    QTest::qWait(2000); // the poll under way ends its reading
    invio.stop();
    settle();

    EXPECT_EQ(uscita, QStringLiteral("|1|0")) << "logged out, the login form shown, no call stored yet";
    EXPECT_TRUE(stato.programma.UtenteCorrente.isEmpty());
    EXPECT_TRUE(archivio.chiamate().isEmpty()) << "stored after the logout, nobody logged in: "
                                               << archivio.chiamate().join(QStringLiteral(" ; ")).toStdString();

    // What the line brought before the logout (the calls sent at 0, 100 and 200 ms; those sent
    // with the line closed are the switchboard's to send again) waits for the next session's
    // poll: none lost.
    frontdesk::Avvio &dopo = loginAs(QStringLiteral("Amministratore"));
    dopo.TimerCentralino->setInterval(20);
    EXPECT_TRUE(QTest::qWaitFor([&] { return archivio.chiamate().size() >= 3; }, 10000));
}

} // namespace

} // namespace vm::switchboard::test
