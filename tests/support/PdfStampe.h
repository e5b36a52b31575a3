#pragma once

// The prints that tests send to the PDF printer: the text of the file written, the file the
// program named to the operator, and a picture of its first page.

#include "support/TestPictures.h"

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace vm::test {

// The text of a PDF as `pdftotext -layout` gives it.
inline QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The PDF file named by the last "Stampa salvata nel file: " among the texts shown; "" when none.
inline QString pdfStampato(const QStringList &testi)
{
    const QString prefisso = QStringLiteral("Stampa salvata nel file: ");
    for (auto it = testi.crbegin(); it != testi.crend(); ++it)
        if (it->startsWith(prefisso))
            return it->mid(prefisso.size());
    return QString();
}

// The first page of a PDF file among the tests' pictures, as "<name>.png", to be looked at.
inline void pdfPicture(const QString &pdf, const QString &name)
{
    EXPECT_EQ(QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("90"),
                                                            QStringLiteral("-singlefile"), pdf,
                                                            QDir(TestPictures::folder()).filePath(name)}),
              0);
}

} // namespace vm::test
