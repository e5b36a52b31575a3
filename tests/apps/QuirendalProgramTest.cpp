// The real quirendal program, started offscreen on a fresh home as Velmora starts it: the exchange
// folder's requests decide what it opens, and the layout database is made where Quirendal.ini says.
#include "FreshHome.h"
#include "ProbedProgram.h"

#include "core/IniFile.h"
#include "core/Paths.h"
#include "db/Database.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using vm::core::Paths;
using vm::test::ProbedProgram;

namespace {

class QuirendalProgram : public vm::test::FreshHome
{
protected:
    QProcessEnvironment quirendalEnvironment() const
    {
        QProcessEnvironment env = environment();
        env.insert(QString::fromLatin1(Paths::SharedDirVariable), path("condivisa"));
        return env;
    }
    QString shared(const char *file) const { return path("condivisa/OrsekShared/") + QString::fromLatin1(file); }
};

bool begins(const QString &line, const char *prefix)
{
    return line.startsWith(QLatin1String(prefix));
}

TEST_F(QuirendalProgram, ADesignRequestOpensTheDesignerOnTheLayoutDatabaseVelmoraNamed)
{
    ASSERT_TRUE(QDir().mkpath(path("condivisa/OrsekShared")));
    ASSERT_TRUE(QDir().mkpath(path("archivi")));
    // As Velmora writes them: the archive's folder with its separator, then the request.
    ASSERT_TRUE(vm::core::IniFile::writeString(shared("Quirendal.ini"), u"Config", u"NomeDB", u""));
    ASSERT_TRUE(vm::core::IniFile::writeString(shared("Quirendal.ini"), u"Config", u"PercorsoDB", path("archivi") + u'/'));
    ASSERT_TRUE(vm::core::IniFile::writeString(shared("QLConfig.ini"), u"Config", u"Brimvale", u"Si"));

    ProbedProgram quirendal;
    quirendal.start(QStringLiteral(VM_QUIRENDAL_PROGRAM), quirendalEnvironment());
    ASSERT_TRUE(quirendal.process().waitForStarted(30000)) << quirendal.process().errorString().toStdString();
    const auto shown = quirendal.waitFor([](const QString &l) { return begins(l, "shown ConfigurazioneStampe "); });
    ASSERT_TRUE(shown) << quirendal.lines().join(u'\n').toStdString() << quirendal.errors().toStdString();
    EXPECT_TRUE(shown->endsWith(QLatin1String("\"Configurazione Stampe\""))) << shown->toStdString();
    ASSERT_TRUE(quirendal.waitFor([](const QString &l) { return l == QLatin1String("ready"); }));

    // The layout database is made beside the archive, complete.
    const QString stampe = path("archivi/Stampe.mdb");
    ASSERT_TRUE(QFileInfo::exists(stampe));
    EXPECT_TRUE(vm::db::Database::openSeparate(stampe).tableExists(QStringLiteral("TabellaAssociataConfigurazioneStampa")));
    // The program folder was filled, and the start form never showed.
    EXPECT_TRUE(QFileInfo::exists(Paths::join(programFolder(), QStringLiteral("nessunlogo.BMP"))));
    for (const QString &line : quirendal.lines())
        EXPECT_FALSE(begins(line, "shown Avvio ")) << line.toStdString();

    ASSERT_TRUE(quirendal.quit());
    EXPECT_EQ(quirendal.process().exitStatus(), QProcess::NormalExit);
}

TEST_F(QuirendalProgram, StartedByHandItShowsItsStartForm)
{
    ProbedProgram quirendal;
    quirendal.start(QStringLiteral(VM_QUIRENDAL_PROGRAM), quirendalEnvironment());
    ASSERT_TRUE(quirendal.process().waitForStarted(30000)) << quirendal.process().errorString().toStdString();
    const auto shown = quirendal.waitFor([](const QString &l) { return begins(l, "shown "); });
    ASSERT_TRUE(shown) << quirendal.errors().toStdString();
    EXPECT_TRUE(begins(*shown, "shown Avvio ")) << shown->toStdString();
    EXPECT_TRUE(shown->endsWith(QLatin1String("\"Quirendal ver.1.1\""))) << shown->toStdString();
    ASSERT_TRUE(quirendal.quit());
}

} // namespace
