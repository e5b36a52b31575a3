// "Cambia Utente / Disconnetti" pressed while the main window's pay-TV exchange waits for the
// client program: the session ends on the login form, and what the exchange brings is not
// charged to a room after it, with nobody logged in.
#include "PayTvFormsTestSupport.h"

#include "frontdesk/forms/StartUpFormTestSupport.h"

#include <QAction>
#include <QPointer>
#include <QTimer>

namespace vm::paytv::test {

namespace {

class ProvaFineSessioneSky : public frontdesk::test::StartUpProgram
{
protected:
    void SetUp() override
    {
        StartUpProgram::SetUp();
        const QString percorso = archivio.stato.programma.PercorsoArchivio; // ArchivioSky.mdb beside it
        frontdesk::StartUpFiles::writeLine(frontdesk::StartUpFiles::percorsoFile(home.program()), percorso);
        frontdesk::test::setSetting(percorso, QStringLiteral("Righe"), 4);
        frontdesk::test::setSetting(percorso, QStringLiteral("Colonne"), 6);
        frontdesk::test::setSetting(percorso, QStringLiteral("Sky"), 1);
        PayTvForms::registerIn(payTv, ctx.services, ctx.commands);
        payTv.scambio.setTempi({20, 20000});
    }
    void TearDown() override
    {
        forms.unloadAll();
        QElapsedTimer attesa;
        attesa.start();
        while (payTv.scambio.clientInCorso() && attesa.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        settle();
    }
    // WebService.exe in the program folder, as PayTvFormsTest installs it.
    void clientSky(const QStringList &righe) const
    {
        const QString exe = QDir(home.program()).filePath(QStringLiteral("WebService.exe"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VM_FINTO_CLIENT), exe));
        QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile file(QDir(home.program()).filePath(QStringLiteral("FintoWebService.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        QTextStream out(&file);
        out << "archivio=" << archivio.stato.programma.PercorsoArchivioSky << '\n';
        for (const QString &riga : righe)
            out << riga << '\n';
    }

    core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 7, 15, 10, 0)};
    ArchivioSky archivio;
    PayTvContext payTv{forms, dialogs, stato, errori, avvisi};
};

TEST_F(ProvaFineSessioneSky, TheLogoutDuringTheExchangeNeitherCrashesNorChargesAfterIt)
{
    archivio.rigaScambio();
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    archivio.rigaCamera(p, QStringLiteral("12"), giorno(14, 7, 2025), giorno(16, 7, 2025));
    clientSky({QStringLiteral("attesa=1500"), QStringLiteral("evento=Finale|15/07/2025 21:00|15/07/2025|21:00:00|Sport|9,90|12|Nuovo"),
               QStringLiteral("libera=Verde")});
    const QString uscita = QDir(home.program()).filePath(QStringLiteral("uscita.txt"));
    const QString addebiti = QStringLiteral("SELECT count(*) FROM TabellaMovimenti WHERE Tipo = 'Accessori'");

    // The program's run, in a process of its own: a crash is read as such.
    EXPECT_EXIT(
        {
            frontdesk::Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
            const QPointer<frontdesk::Avvio> finestra = &avvio;
            // The administrator leaves while the client works: the main window's menu, pressed
            // during the exchange's wait; what stands just after is noted.
            QTimer::singleShot(300, &forms, [&] {
                finestra->mCambiaUtente->trigger();
                QFile f(uscita);
                if (f.open(QIODevice::WriteOnly | QIODevice::Text))
                    f.write(QStringLiteral("%1|%2|%3")
                                .arg(stato.programma.UtenteCorrente)
                                .arg(startForm() != nullptr)
                                .arg(archivio.conta(addebiti))
                                .toUtf8());
            });
            avvio.PulsanteAggiornaSky->click();
            settle();
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "")
        << "the main window was deleted under its own exchange";

    // The logout went through (nobody logged in, the login form shown, nothing charged yet) ...
    QFile f(uscita);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << "the logout was pressed during the exchange";
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("|1|0"));
    // ... and the exchange charged the event to room 12 after it.
    EXPECT_EQ(archivio.conta(addebiti), 0) << "charged after the logout, with nobody logged in";
}

} // namespace

} // namespace vm::paytv::test
