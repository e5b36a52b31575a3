// The real velmora program, started offscreen on a fresh home and program folder as a new user
// starts it: its own wiring, the filling of its folder, the keys of Velmora.ini, the start-up form,
// the archive creation it offers and the main window after the login.
#include "FreshHome.h"
#include "ProbedProgram.h"

#include "support/PseudoTerminal.h"

#include "core/IniFile.h"
#include "core/Paths.h"
#include "core/SerialLine.h"
#include "core/TextFile.h"
#include "db/Database.h"

#include <QDirIterator>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using vm::core::Paths;
using vm::test::ProbedProgram;

namespace {

// The update server of Velmora.ini: answers every request with a newer version and notes the
// addresses asked for. A request may come in several pieces (a busy machine splits it): it is
// answered, and noted once, when its head is whole.
class UpdateServer
{
public:
    UpdateServer()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->property("richiesta").toByteArray() + socket->readAll();
                    socket->setProperty("richiesta", request);
                    if (!request.contains("\r\n\r\n") || socket->property("risposto").toBool())
                        return;
                    socket->setProperty("risposto", true);
                    requests << QString::fromLatin1(request.left(request.indexOf('\r')));
                    socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nVersione=9.9.9\r\n");
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        m_server.listen(QHostAddress::LocalHost);
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()); }

    QStringList requests;

private:
    QTcpServer m_server;
};

using VelmoraProgram = vm::test::FreshHome;

// Whether the process has the file open, as its descriptors in /proc tell: looking does not
// disturb it, as opening the device to try would.
bool holdsOpen(qint64 pid, const QString &file)
{
    const QFileInfoList descriptors =
        QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &descriptor : descriptors)
        if (descriptor.symLinkTarget() == file)
            return true;
    return false;
}

bool startsWith(const QString &line, const char *prefix)
{
    return line.startsWith(QLatin1String(prefix));
}

TEST_F(VelmoraProgram, StartsOnAFreshHomeFillsItsFolderReadsItsIniAndLogsInOnTheArchiveItCreates)
{
    // What the user placed in the program folder before the first start, and the workstation's
    // outside connections: the update server of this test, no time server, the switchboard on a
    // pseudo-terminal.
    const vm::test::PseudoTerminal switchboard;
    ASSERT_TRUE(switchboard.isOpen());
    UpdateServer updates;
    const QString ownTemplate = Paths::join(programFolder(), QStringLiteral("reports/StampaGenerica.rpt"));
    ASSERT_TRUE(QDir().mkpath(Paths::folderOf(ownTemplate)));
    ASSERT_TRUE(vm::core::TextFile::writeBytes(ownTemplate, "[report]\n# il modello del cliente\n"));
    const QString ini = Paths::join(programFolder(), QStringLiteral("Velmora.ini"));
    ASSERT_TRUE(vm::core::IniFile::writeString(ini, u"Rete", u"ServerOra", u""));
    ASSERT_TRUE(vm::core::IniFile::writeString(ini, u"Rete", u"ServerAggiornamenti", updates.address()));
    ASSERT_TRUE(vm::core::IniFile::writeString(ini, u"Centralino", u"Porta", switchboard.devicePath()));

    ProbedProgram velmora;
    velmora.start(QStringLiteral(VM_VELMORA_PROGRAM), environment());
    ASSERT_TRUE(velmora.process().waitForStarted(30000)) << velmora.process().errorString().toStdString();

    // The start-up form, and no archive yet: it says so and offers to create one.
    ASSERT_TRUE(velmora.waitFor([](const QString &l) { return startsWith(l, "shown F_AvvioSelezioneUtente "); }))
        << velmora.lines().join(u'\n').toStdString() << velmora.errors().toStdString();
    ASSERT_TRUE(velmora.waitFor([](const QString &l) { return l == QLatin1String("ready"); }));
    EXPECT_TRUE(velmora.state(QStringLiteral("ErroreAvvio")).contains(QLatin1String("Archivio non trovato")));
    EXPECT_TRUE(startsWith(velmora.state(QStringLiteral("Accedi")), "state Accedi shown disabled"));

    // The folder holds every installed resource, and the user's own template is kept.
    QDirIterator installed(QStringLiteral(VM_RESOURCES_DIR), QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (installed.hasNext()) {
        const QString relative = QDir(QStringLiteral(VM_RESOURCES_DIR)).relativeFilePath(installed.next());
        EXPECT_TRUE(QFileInfo::exists(Paths::join(programFolder(), relative))) << relative.toStdString();
        ++files;
    }
    EXPECT_GT(files, 3);
    EXPECT_EQ(vm::core::TextFile::readBytes(ownTemplate), QByteArray("[report]\n# il modello del cliente\n"));

    // The archive is made where a new user's is, the form comes back ready for the login.
    ASSERT_TRUE(velmora.click(QStringLiteral("Command5")));
    const QString accedi = velmora.waitForState(QStringLiteral("Accedi"), [](const QString &s) {
        return startsWith(s, "state Accedi shown enabled");
    });
    ASSERT_TRUE(startsWith(accedi, "state Accedi shown enabled")) << accedi.toStdString() << "\n"
                                                                  << velmora.lines().join(u'\n').toStdString();
    const QString archive = path("home/Documents/Archivi Velmora/Archivio.mdb");
    ASSERT_TRUE(QFileInfo::exists(archive));

    // The switchboard turned on in the archive: the main window opens the line Velmora.ini names.
    {
        vm::db::Recordset settings = vm::db::Database::open(archive).openRecordset(QStringLiteral("SELECT * FROM Configurazioni"));
        if (settings.eof())
            settings.addNew();
        else
            settings.edit();
        settings.setValue(QStringLiteral("AbilitaGestioneCentralinoTelefonico"), 1);
        settings.update();
    }
    ASSERT_TRUE(velmora.click(QStringLiteral("Accedi")));
    ASSERT_TRUE(velmora.waitFor([](const QString &l) { return startsWith(l, "shown Avvio "); }))
        << velmora.lines().join(u'\n').toStdString();
    const qint64 pid = velmora.process().processId();
    EXPECT_TRUE(QTest::qWaitFor([&] { return holdsOpen(pid, switchboard.devicePath()); }, 10000))
        << "the configured switchboard line is not open in the program";

    // The update server of Velmora.ini is asked, and its newer version shown.
    const QString notice = velmora.waitForState(QStringLiteral("LabelAggiornamenti"), [](const QString &s) {
        return s.contains(QLatin1String("9.9.9"));
    });
    EXPECT_EQ(notice, QStringLiteral("state LabelAggiornamenti shown enabled Disponibile OnLine Aggiornamento Ver. 9.9.9 ::"));
    ASSERT_EQ(updates.requests.size(), 1);
    EXPECT_TRUE(updates.requests[0].startsWith(QLatin1String("GET /downloads/Velmora.inf?rand="))) << updates.requests[0].toStdString();

    // Nothing else came up on the way (no message, no other form).
    for (const QString &line : velmora.lines()) {
        if (startsWith(line, "shown ")) {
            EXPECT_TRUE(startsWith(line, "shown F_AvvioSelezioneUtente ") || startsWith(line, "shown Avvio "))
                << line.toStdString();
        }
    }

    ASSERT_TRUE(velmora.quit());
    EXPECT_EQ(velmora.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(velmora.process().exitCode(), 0) << velmora.errors().toStdString();
    EXPECT_NE(vm::core::SerialLine::open(switchboard.devicePath()), nullptr); // let go on the way out
}

} // namespace
