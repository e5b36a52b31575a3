// Two workstations writing their print requests into one shared folder at the same moment: each
// request gets a place of its own, none takes another's (a rename that finds its place taken
// must not copy over it), and each leaves its start ticket. Two threads stand for the two programs.
#include "documents/RichiestaStampaPersonalizzata.h"

#include "core/IniFile.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using vm::documents::RichiestaStampaPersonalizzata;

namespace {

TEST(CustomLayoutRequestProva, TwoWorkstationsWritingAtOnceLoseNoRequest)
{
    QTemporaryDir dir;
    constexpr int kPerPostazione = 60;
    std::atomic<int> scritte{0};
    std::atomic<bool> via{false};
    const auto postazione = [&](const char *nome) {
        while (!via)
            std::this_thread::yield();
        for (int i = 0; i < kPerPostazione; ++i)
            if (RichiestaStampaPersonalizzata::CreaFileDiStampa(
                    dir.path(), {{QStringLiteral("Nome Report"), QStringLiteral("Fattura")},
                                 {QStringLiteral("Where"), QStringLiteral("%1 %2").arg(QLatin1String(nome)).arg(i)}}))
                ++scritte;
    };
    std::thread a(postazione, "A");
    std::thread b(postazione, "B");
    via = true;
    a.join();
    b.join();

    EXPECT_EQ(scritte.load(), 2 * kPerPostazione);
    const QDir cartella(dir.path());
    QSet<QString> condizioni;
    for (const QString &f : cartella.entryList({QStringLiteral("QLStampa*.ini")}, QDir::Files))
        condizioni << vm::core::IniFile::readString(cartella.filePath(f), u"Stampa", u"Where");
    EXPECT_EQ(cartella.entryList({QStringLiteral("QLStampa*.ini")}, QDir::Files).size(), 2 * kPerPostazione) << "requests in the folder";
    EXPECT_EQ(condizioni.size(), 2 * kPerPostazione) << "each request in a file of its own";
    EXPECT_EQ(cartella.entryList({QStringLiteral(".QLStampa-avvio-*")}, QDir::Files | QDir::Hidden).size(), 2 * kPerPostazione);
    EXPECT_TRUE(cartella.entryList({QStringLiteral(".QLStampa-*.tmp")}, QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
