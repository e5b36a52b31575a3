#pragma once

#include "support/TestPictures.h"

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace vm::test {

// The text of a PDF file as `pdftotext -layout` gives it; a failure of the tool fails the test.
inline QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The first page of a PDF file among the tests' pictures, as "<name>.png", to be looked at.
inline void pdfPicture(const QString &pdf, const QString &name)
{
    EXPECT_EQ(QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("90"),
                                                            QStringLiteral("-singlefile"), pdf,
                                                            QDir(TestPictures::folder()).filePath(name)}),
              0);
}

// The PDF file named by the last "Stampa salvata nel file: " message among the texts shown.
inline QString pdfStampato(const QStringList &testiMostrati)
{
    const QString prefisso = QStringLiteral("Stampa salvata nel file: ");
    for (auto it = testiMostrati.crbegin(); it != testiMostrati.crend(); ++it)
        if (it->startsWith(prefisso))
            return it->mid(prefisso.size());
    return QString();
}

} // namespace vm::test
