// Shared main of every test program: an offscreen Qt application, then GoogleTest, with the
// checks every test passes whatever order it runs in.
#include "support/LeftoverWindows.h"

#include "core/Passwords.h"
#include "db/Database.h"
#include "ui/CarattereProgramma.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char *argv[])
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    vm::ui::impostaCarattereProgramma(app); // the program's font: texts measure as the program's do
    ::testing::InitGoogleTest(&argc, argv);
    // Stored passwords are made at the least cost here, so that archives with users take no
    // time to seed; they verify as the program's do.
    vm::core::Passwords::setCost(vm::core::Passwords::cheapestCost());
    // The archives of tests are thrown away: commits need not wait for the disk.
    vm::db::Database::setDurableWrites(false);
    ::testing::UnitTest::GetInstance()->listeners().Append(new vm::test::LeftoverWindows);
    return RUN_ALL_TESTS();
}
