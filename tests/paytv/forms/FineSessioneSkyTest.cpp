// "Cambia Utente / Disconnetti" pressed while the main window's pay-TV exchange waits for the
// client program: the session ends on the login form, what the exchange brings is not charged to
// a room after it with nobody logged in, and the main window is not used after it is gone.
#include "PayTvFormsTestSupport.h"

#include "frontdesk/forms/StartUpFormTestSupport.h"

#include <QAction>
#include <QPointer>
#include <QTimer>

namespace vm::paytv::test {

namespace {

class FineSessioneSky : public frontdesk::test::StartUpProgram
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

    // A booking of room 12 and the client that brings an event bought there, after 1,5 s.
    void seminaScambio()
    {
        archivio.rigaScambio();
        const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
        archivio.rigaCamera(p, QStringLiteral("12"), giorno(14, 7, 2025), giorno(16, 7, 2025));
        clientSky({QStringLiteral("attesa=1500"), QStringLiteral("evento=Finale|15/07/2025 21:00|15/07/2025|21:00:00|Sport|9,90|12|Nuovo"),
                   QStringLiteral("libera=Verde")});
    }
    static constexpr const char *kAddebitiSky = "SELECT count(*) FROM TabellaMovimenti WHERE Tipo = 'Accessori'";

    core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 7, 15, 10, 0)};
    ArchivioSky archivio;
    PayTvContext payTv{forms, dialogs, stato, errori, avvisi};
};

TEST_F(FineSessioneSky, NothingIsChargedAfterTheLogoutThatCameDuringTheExchange)
{
    seminaScambio();
    const frontdesk::Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    const QPointer<const frontdesk::Avvio> finestra = &avvio;
    // The administrator leaves while the client works: the main window's menu, pressed during
    // the exchange's wait; what stands just after is noted.
    QString uscita;
    QTimer::singleShot(300, &forms, [&] {
        if (!finestra)
            return;
        finestra->mCambiaUtente->trigger();
        uscita = QStringLiteral("%1|%2|%3").arg(stato.programma.UtenteCorrente).arg(startForm() != nullptr).arg(archivio.conta(QString::fromLatin1(kAddebitiSky)));
    });
    // The exchange the main window's button and timer run.
    ASSERT_TRUE(ctx.services.EseguiOperazioneSky);
    ctx.services.EseguiOperazioneSky(QString(), QString());
    settle();

    EXPECT_EQ(uscita, QStringLiteral("|1|0")) << "logged out during the exchange, the login form shown, nothing charged yet";
    EXPECT_TRUE(stato.programma.UtenteCorrente.isEmpty());
    EXPECT_EQ(archivio.conta(QString::fromLatin1(kAddebitiSky)), 0) << "the event charged to room 12 after the logout, nobody logged in";
}

TEST_F(FineSessioneSky, TheMainWindowOutlivesItsOwnExchangeAtTheLogout)
{
    // In a process of its own (the program started again), so that a crash is read as one.
    const std::string stile = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    seminaScambio();
    EXPECT_EXIT(
        {
            frontdesk::Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
            const QPointer<frontdesk::Avvio> finestra = &avvio;
            QTimer::singleShot(300, &forms, [&] {
                if (finestra)
                    finestra->mCambiaUtente->trigger();
            });
            avvio.PulsanteAggiornaSky->click(); // "Aggiorna Sky", pressed before leaving
            settle();
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "")
        << "the main window, unloaded by the logout during its exchange, was used by its own button's handler after it";
    GTEST_FLAG_SET(death_test_style, stile);
}

} // namespace

} // namespace vm::paytv::test
