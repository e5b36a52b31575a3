// Main of the tests that run on a real X server: the program starts its own Xvfb, then a Qt
// application on it (the xcb platform, as on an operator's desktop), then GoogleTest, with the
// checks every test passes whatever order it runs in. The server ends with the program.
#include "ServerX.h"

#include "support/LeftoverWindows.h"

#include "core/Passwords.h"
#include "db/Database.h"
#include "ui/CarattereProgramma.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char *argv[])
{
    const vm::test::ServerX server;
    ::setenv("DISPLAY", server.display().toLocal8Bit().constData(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication app(argc, argv);
    vm::ui::impostaCarattereProgramma(app);
    ::testing::InitGoogleTest(&argc, argv);
    vm::core::Passwords::setCost(vm::core::Passwords::cheapestCost());
    vm::db::Database::setDurableWrites(false);
    ::testing::UnitTest::GetInstance()->listeners().Append(new vm::test::LeftoverWindows);
    return RUN_ALL_TESTS();
}
