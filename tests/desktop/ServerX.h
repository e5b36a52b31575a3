#pragma once

#include <QString>

#include <sys/types.h>

namespace vm::test {

// A real X server of the test program's own (Xvfb), on the first display number free on the
// machine, for as long as the object lives; the server ends with the program even when the program
// is killed. The tests that need real key and pointer events run against it.
class ServerX
{
public:
    // Starts the server and waits until it answers on its display; a server that cannot start
    // ends the program with its reason, for a test never skips what it needs.
    ServerX();
    ~ServerX();
    ServerX(const ServerX &) = delete;
    ServerX &operator=(const ServerX &) = delete;

    // ":N", for DISPLAY.
    QString display() const { return m_display; }

private:
    pid_t m_pid = -1;
    QString m_display;
    QString m_log;
};

} // namespace vm::test
