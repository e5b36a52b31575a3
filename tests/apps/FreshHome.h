#pragma once

#include "core/Paths.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vm::test {

// A program of the build started as a new user starts it: a fresh home, runtime and program
// folder in a temporary folder, and the start-up probe loaded into it.
class FreshHome : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        for (const char *sub : {"home", "run"})
            ASSERT_TRUE(QDir(root.path()).mkpath(QString::fromLatin1(sub)));
        QFile::setPermissions(path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString path(const char *relative) const { return root.filePath(QString::fromUtf8(relative)); }
    QString programFolder() const { return path("Programma"); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A new user: nothing of this machine's desktop settings.
        for (const QString &name : env.keys())
            if (name.startsWith(QLatin1String("XDG_")) || name.startsWith(QLatin1String("VELMORA_")))
                env.remove(name);
        env.insert(QStringLiteral("HOME"), path("home"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("run"));
        env.insert(QString::fromLatin1(vm::core::Paths::ProgramDirVariable), programFolder());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VM_STARTUP_PROBE));
        // Under the address sanitizer the probe is loaded ahead of its runtime, which is harmless.
        const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   (asan.isEmpty() ? QString() : asan + u':') + QStringLiteral("verify_asan_link_order=0"));
        return env;
    }

    QTemporaryDir root;
};

} // namespace vm::test
