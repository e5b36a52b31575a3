/*
 * Runs the pay-TV exchange against a scripted client program and checks what each run leaves
 * behind. A test prepares the exchange row, writes the client's script with client() and starts
 * the exchange through esegui() or the service hook. The result is then read from several sides:
 * the returned Esito, the operation and colour in the row, the trace of the client's runs, and the
 * event and charge tables. Row and trace last for the whole test, so a later step starts from what
 * the earlier ones left.
 */
#include "PayTvFormsTestSupport.h"

#include "paytv/forms/F_SkyAttendere.h"

#include <QApplication>

namespace vm::paytv::test {

namespace {

using ui::Buttons;
using ui::Icon;
using Esito = ScambioSky::Esito;

class ScambioTest : public PayTvFormsTest
{
protected:
    // The default caller stands for an exchange started from a window, which reports problems in a
    // message. Tests pass two empty strings for the unattended exchange, which stays silent.
    Esito esegui(const char *operazione, const char *chiamante = ScambioSky::ChiamanteFinestra)
    {
        return ctx.scambio.EseguiOperazioneSky(QString::fromLatin1(operazione), QString::fromLatin1(chiamante));
    }
    // The state of the wait window when the exchange shows it: "" when none is shown. Taken as it
    // is shown, so that a client quicker than the first look at the row changes nothing.
    class OsservaAttesa : public QObject
    {
    public:
        // The filter sits on the application, so it sees the wait window without having a pointer
        // to it. Only a reference to the string is kept, so the string must outlive the observer.
        explicit OsservaAttesa(QString &visto) : m_visto(visto) { qApp->installEventFilter(this); }
        ~OsservaAttesa() override { qApp->removeEventFilter(this); }

    protected:
        // Returning false lets each event go on to its receiver; the observer must not change how
        // the window is shown.
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show)
                if (const auto *attesa = dynamic_cast<const F_SkyAttendere *>(watched))
                    m_visto = attesa->windowTitle() + (attesa->isMinimized() ? QStringLiteral(" ridotta") : QString());
            return false;
        }

    private:
        QString &m_visto;
    };
};

TEST_F(ScambioTest, TheUnattendedExchangeImportsTheEventsTheClientWrote)
{
    archivio.rigaScambio();
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    archivio.rigaCamera(p, QStringLiteral("12"), giorno(14, 7, 2025), giorno(16, 7, 2025));
    client({QStringLiteral("attesa=100"), QStringLiteral("evento=Finale|15/07/2025 21:00|15/07/2025|21:00:00|Sport|9,90|12|Nuovo"),
            QStringLiteral("evento=Film|15/07/2025 22:00|15/07/2025|22:00:00|Film|4,50|30|Nuovo"),
            QStringLiteral("stato_camera=12|15/07/2025|10:00:00|Attiva"), QStringLiteral("libera=Verde")});

    QString attesa;
    const OsservaAttesa osserva(attesa);
    ASSERT_TRUE(services.EseguiOperazioneSky); // the main window's button and timer
    services.EseguiOperazioneSky(QString(), QString());
    // The suffix " ridotta" comes from the observer, not from the title: the unattended exchange
    // shows its wait window minimized.
    EXPECT_EQ(attesa, QStringLiteral("Attendere Comunicazione in corso ... ridotta"));
    EXPECT_FALSE(forms.isLoaded<F_SkyAttendere>());
    EXPECT_EQ(traccia(), QStringList{archivio.dir.path() + QStringLiteral("|0|")});
    EXPECT_EQ(scambio(), QStringList{QStringLiteral("|Verde")});
    // Room 12 is booked from 14/07 to 16/07, so the event of 15/07 is charged to booking p. The
    // client's "9,90" is stored as a number and reads back as 9,9.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT IndicePrenotazioneAssociata, Data, NroCamera, TipoAccessorio, Descrizione,"
                                            " Qta, Avere, Iva FROM TabellaMovimenti WHERE Tipo = 'Accessori'")),
              QStringList{QStringLiteral("%1|15/07/2025|12|Eventi Sky|Acquisto eventi sky|1|9,9|22").arg(p)});
    // No booking holds room 30, so its event is marked "No Pren." and the 4,50 is charged to
    // nobody.
    EXPECT_EQ(archivio.righeSky(QStringLiteral("SELECT descr_camera, stato FROM TabellaRigheSky ORDER BY Indice")),
              (QStringList{QStringLiteral("12|Importato"), QStringLiteral("30|No Pren.")}));

    // The next exchange brings nothing new and charges nothing.
    client({QStringLiteral("libera=Verde")});
    services.EseguiOperazioneSky(QString(), QString());
    // The trace grows by one line for each run of the client, so 2 proves that the second exchange
    // did start it.
    EXPECT_EQ(traccia().size(), 2);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti WHERE Tipo = 'Accessori'")), 1);
}

TEST_F(ScambioTest, TheWindowsExchangeShowsItsWaitAndImportsNothing)
{
    archivio.rigaScambio(QStringLiteral("Verde"));
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    archivio.rigaCamera(p, QStringLiteral("12"), giorno(14, 7, 2025), giorno(16, 7, 2025));
    client({QStringLiteral("evento=Finale|15/07/2025 21:00|15/07/2025|21:00:00|Sport|9,90|12|Nuovo"), QStringLiteral("libera=")});
    QString attesa;
    const OsservaAttesa osserva(attesa);
    EXPECT_EQ(esegui("Get Events"), Esito::Completato);
    EXPECT_EQ(attesa, QStringLiteral("Attendere Comunicazione in corso ..."));
    EXPECT_EQ(traccia(), QStringList{archivio.dir.path() + QStringLiteral("|0|Get Events")});
    EXPECT_EQ(scambio(), QStringList{QStringLiteral("Get Events|")});
    // The event stays "Nuovo" although room 12 has a matching booking: an exchange asked for by a
    // window leaves the import undone.
    EXPECT_EQ(archivio.righeSky(QStringLiteral("SELECT stato FROM TabellaRigheSky")), QStringList{QStringLiteral("Nuovo")});
}

TEST_F(ScambioTest, ARefusedExchangeStillLeavesItsOperation)
{
    archivio.rigaScambio(QStringLiteral("Rosso"), ora(9, 59));
    archivio.evento(QStringLiteral("12"), giorno(15, 7, 2025), ora(21, 0), QStringLiteral("1"));
    client({QStringLiteral("libera=Verde")});
    dialogs.expectMessage(QString::fromUtf8(ScambioSky::InUso)).buttons(Buttons::Ok).icon(Icon::None);
    EXPECT_EQ(esegui("Check In"), Esito::Rifiutato);
    // The operation is written even on refusal, while the colour stays as it was. The client was
    // not started, as the empty trace below confirms.
    EXPECT_EQ(scambio(), QStringList{QStringLiteral("Check In|Rosso")});

    EXPECT_EQ(esegui("", ""), Esito::Rifiutato); // unattended: silent, and nothing imported
    EXPECT_EQ(scambio(), QStringList{QStringLiteral("|Rosso")});
    EXPECT_TRUE(traccia().isEmpty());
    EXPECT_EQ(archivio.righeSky(QStringLiteral("SELECT stato FROM TabellaRigheSky")), QStringList{QStringLiteral("Nuovo")});
}

TEST_F(ScambioTest, OnlyAFreshRossoRefusesTheExchange)
{
    client({QStringLiteral("libera=Verde")});
    // "Rosso" at 9:59 refuses in the test above. Here the same minute with another spelling does
    // not, so the case of the letters counts, and neither does the exact spelling once it dates
    // from 9:49.
    const struct {
        const char *stato;
        vm::DateTime ora;
    } casi[] = {{"ROSSO", ora(9, 59)}, {"rosso", ora(9, 59)}, {"Rosso", ora(9, 49)}};
    for (const auto &c : casi) {
        // The old row goes first, so that each case meets its own colour and time and not what the
        // previous exchange wrote.
        archivio.sky().execute(QStringLiteral("DELETE FROM TabellaConfigurazioniSky"));
        archivio.rigaScambio(QString::fromLatin1(c.stato), c.ora);
        EXPECT_EQ(esegui("Check Out"), Esito::Completato) << c.stato;
    }
    EXPECT_EQ(traccia().size(), 3);
}

TEST_F(ScambioTest, WithoutTheClientTheRowStaysBusyButRefusesNoLaterExchange)
{
    archivio.rigaScambio();
    dialogs.expectMessage(QString::fromUtf8(ScambioSky::NonDisponibile)).icon(Icon::Exclamation);
    EXPECT_EQ(esegui("Check In"), Esito::ClientMancante);
    EXPECT_EQ(scambio(), QStringList{QStringLiteral("Check In|Rosso")});
    EXPECT_FALSE(forms.isLoaded<F_SkyAttendere>());

    // One minute after the failed start the row still says Rosso, yet the answer is ClientMancante
    // and not Rifiutato: a colour left by a client that never ran does not block the next attempt.
    orologio.set(vm::DateTime::fromDateTime(2025, 7, 15, 10, 1));
    EXPECT_EQ(esegui("", ""), Esito::ClientMancante); // unattended: silent
    EXPECT_EQ(scambio(), QStringList{QStringLiteral("|Rosso")});

    // Installed now, the client runs.
    client({QStringLiteral("libera=Verde")});
    EXPECT_EQ(esegui("Check Out"), Esito::Completato);
    EXPECT_EQ(scambio(), QStringList{QStringLiteral("Check Out|Verde")});
}

TEST_F(ScambioTest, AClientThatEndsWithoutFreeingTheRowOrDoesNotAnswerIsTold)
{
    archivio.rigaScambio();
    // An empty script has no "libera" line, so the client ends with the row still Rosso, and that
    // is reported as ClientTerminato.
    client({});
    dialogs.expectMessage(QString::fromUtf8(ScambioSky::NonTerminato)).icon(Icon::Exclamation);
    EXPECT_EQ(esegui("Check In"), Esito::ClientTerminato);
    EXPECT_EQ(scambio(), QStringList{QStringLiteral("Check In|Rosso")});

    // The next one runs; its client is slow past the bound, and while it runs no exchange starts.
    ctx.scambio.setTempi({20, 200});
    // The client waits 1500 against a bound of 200, so the exchange gives up first, but the
    // process goes on running.
    client({QStringLiteral("attesa=1500"), QStringLiteral("libera=Verde")});
    dialogs.expectMessage(QString::fromUtf8(ScambioSky::NonRisponde)).icon(Icon::Exclamation);
    EXPECT_EQ(esegui("Check Out"), Esito::TempoScaduto);
    ASSERT_TRUE(ctx.scambio.clientInCorso());
    // Refused because the earlier client is still at work. Its empty operation is written all the
    // same, which is why the row ends as "|Verde" and not "Check Out|Verde".
    EXPECT_EQ(esegui("", ""), Esito::Rifiutato);
    QElapsedTimer fine;
    fine.start();
    // Events must be processed for the end of the client to be noticed; the 20 second limit keeps
    // a stuck client from hanging the test.
    while (ctx.scambio.clientInCorso() && fine.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(scambio(), QStringList{QStringLiteral("|Verde")});
    // Check In and Check Out each started the client; the refused exchange did not.
    EXPECT_EQ(traccia().size(), 2);
}

} // namespace

} // namespace vm::paytv::test
