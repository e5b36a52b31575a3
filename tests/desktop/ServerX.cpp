/*
 * Runs Xvfb as a child process and learns its display number through a pipe. The constructor
 * forks, starts the server with the pipe's write end, and returns only once a full line with the
 * number has arrived; the destructor stops the server and removes its log. A failed start goes
 * through serverNonPartito, which prints the log and ends the program with status 2.
 */
#include "ServerX.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vm::test {

namespace {

[[noreturn]] void serverNonPartito(const QString &motivo, const QString &log)
{
    std::fprintf(stderr, "Il server X (Xvfb) non è partito: %s\n", qPrintable(motivo));
    QFile f(log);
    if (f.open(QIODevice::ReadOnly))
        std::fprintf(stderr, "%s\n", f.readAll().constData());
    // Exiting from within the constructor skips the destructor, so the log is removed here.
    QFile::remove(log);
    std::exit(2);
}

} // namespace

ServerX::ServerX()
{
    // The server's own messages go to a file, shown only when it fails to start.
    QByteArray modello = QDir::temp().filePath(QStringLiteral("xvfb-XXXXXX")).toLocal8Bit();
    // mkstemp writes the final name into modello, so m_log is read after it.
    const int fileLog = ::mkstemp(modello.data());
    m_log = QString::fromLocal8Bit(modello);
    int tubo[2];
    if (fileLog < 0 || ::pipe(tubo) != 0)
        serverNonPartito(QStringLiteral("nessun file temporaneo"), m_log);
    const pid_t genitore = ::getpid();
    m_pid = ::fork();
    if (m_pid < 0)
        serverNonPartito(QString::fromLocal8Bit(std::strerror(errno)), m_log);
    if (m_pid == 0) {
        // The server goes with the test program, however that ends.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The death signal covers only a parent that ends after prctl; a changed parent means it
        // ended before.
        if (::getppid() != genitore)
            ::_exit(1);
        ::close(tubo[0]);
        ::dup2(fileLog, STDOUT_FILENO);
        ::dup2(fileLog, STDERR_FILENO);
        const QByteArray fd = QByteArray::number(tubo[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1600x1000x24", "-nolisten", "tcp",
                 "-noreset", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(fileLog);
    ::close(tubo[1]);
    // The server writes its display number once it listens on it.
    QByteArray numero;
    // The parent has closed its write end, so a server that dies gives end of file at once. The 20
    // seconds apply to each byte.
    pollfd attesa{tubo[0], POLLIN, 0};
    while (!numero.endsWith('\n')) {
        if (::poll(&attesa, 1, 20000) <= 0)
            break;
        char c = 0;
        if (::read(tubo[0], &c, 1) != 1)
            break;
        numero.append(c);
    }
    ::close(tubo[0]);
    if (!numero.endsWith('\n')) {
        int stato = 0;
        // Tells a server that has already ended from one still running but silent, which is
        // stopped and reaped. Status 127 is the child's own, for a failed execlp.
        const bool finito = ::waitpid(m_pid, &stato, WNOHANG) == m_pid;
        if (!finito) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
        m_pid = -1;
        serverNonPartito(finito && WIFEXITED(stato) && WEXITSTATUS(stato) == 127 ? QStringLiteral("Xvfb non è installato")
                                                                                  : QStringLiteral("nessun numero di display"),
                         m_log);
    }
    // "99" and a newline become ":99".
    m_display = QLatin1Char(':') + QString::fromLatin1(numero.trimmed());
}

ServerX::~ServerX()
{
    // A pid of -1 passed to kill would signal every process it may reach.
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        int stato = 0;
        ::waitpid(m_pid, &stato, 0);
    }
    QFile::remove(m_log);
}

} // namespace vm::test
