// Every installed template printed with the widest figures and the longest texts its fields hold,
// read back with pdftotext: no figure printed without some of its digits, no text cut. The pages
// go to the tests' pictures, to be looked at.
#include "ReportFixture.h"
#include "WidestPrint.h"
#include "PrintedLines.h"

#include "reports/PrintTarget.h"
#include "reports/TemplateReader.h"
#include "reports/TextFit.h"
#include "reports/TextMetrics.h"

#include "support/CaseNames.h"
#include "support/TestPictures.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

using namespace vm;
using namespace vm::reports;

namespace {

QStringList widestTemplates()
{
    return QDir(QStringLiteral(VM_SOURCE_DIR "/resources/reports")).entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name);
}

// Where a text item's glyphs go on its page, without the line's leading and the room under the
// baseline, which are no glyph of a neighbour's.
QRectF inked(const PageItem &item)
{
    return vm::test::printedLines(item, false);
}

// Two texts of a page drawn over each other: each box of a template is its own.
QStringList overlapping(const std::vector<ReportPage> &pages)
{
    QStringList found;
    for (const ReportPage &page : pages) {
        std::vector<std::pair<QRectF, QString>> texts;
        for (const PageItem &item : page.items)
            if (item.kind == PageItem::Kind::Text && !item.text.trimmed().isEmpty())
                texts.emplace_back(inked(item), item.text);
        for (size_t a = 0; a < texts.size(); ++a)
            for (size_t b = a + 1; b < texts.size(); ++b) {
                const QRectF both = texts[a].first.intersected(texts[b].first);
                if (both.width() > 0.2 && both.height() > 0.2)
                    found << texts[a].second.left(30) + QStringLiteral(" / ") + texts[b].second.left(30);
            }
    }
    return found;
}

// The words of each page of a PDF as pdftotext finds them, each in its box, in millimetres.
std::vector<std::vector<std::pair<QRectF, QString>>> pdfWords(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    const double mm = 25.4 / 72;
    std::vector<std::vector<std::pair<QRectF, QString>>> pages;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        if (line.contains(QStringLiteral("<page ")))
            pages.emplace_back();
        const QRegularExpressionMatch m = word.match(line);
        if (m.hasMatch() && !pages.empty())
            pages.back().emplace_back(QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) * mm,
                                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()) * mm),
                                      m.captured(5));
    }
    return pages;
}

// What the PDF shows in each cell of a figure: the figure whole, or "#" across the cell, never
// the figure without some of its digits.
QStringList figuresCut(const std::vector<ReportPage> &laidOut, const QString &pdf)
{
    QStringList cut;
    const auto pages = pdfWords(pdf);
    for (size_t p = 0; p < laidOut.size() && p < pages.size(); ++p)
        for (const PageItem &item : laidOut[p].items) {
            const bool hashes = !item.text.isEmpty() && item.text.count(u'#') == item.text.size();
            if (item.kind != PageItem::Kind::Text || !(hashes || TextFit::isAmount(item.text, item.align)))
                continue;
            QString printed;
            for (const auto &[box, text] : pages[p])
                if (item.rect.contains(box.center()))
                    printed += text;
            if (printed != QString(item.text).remove(u' '))
                cut << item.text + QStringLiteral(" printed as ") + printed;
        }
    return cut;
}

// Every page of the PDF among the tests' pictures, as "<name>-<page>.png".
void widestPages(const QString &pdf, const QString &name)
{
    EXPECT_EQ(QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), pdf,
                                                            QDir(vm::test::TestPictures::folder()).filePath(name)}),
              0);
}

class Widest : public ReportFixture, public ::testing::WithParamInterface<QString>
{
protected:
    // Prints the template's first or second print; whether it has a second one.
    bool printAndCheck(int variant)
    {
        const QString name = GetParam();
        const ReportTemplate tpl = TemplateReader::readFile(QDir(resourcesFolder()).filePath(name));
        const WidestPrint widest(tpl, variant);
        const QString archive = path(QStringLiteral("Archivio%1.mdb").arg(variant));
        widest.fill(db::Database::create(archive));
        ReportRequest request;
        request.templateName = name;
        request.archivePath = archive;
        request.destination = ReportRequest::Destination::PdfFile;
        request.pdfPath = path(QStringLiteral("larghe.pdf"));
        request.parameters = widest.parameters();
        EXPECT_EQ(errorOf([&] { engine().print(request); }), 0);
        const std::vector<ReportPage> laidOut = engine().layout(request);
        for (const QString &pair : overlapping(laidOut))
            ADD_FAILURE() << "drawn over each other: " << pair.toStdString();
        for (const QString &figure : figuresCut(laidOut, request.pdfPath))
            ADD_FAILURE() << figure.toStdString();
        const QString picture = QStringLiteral("larghe-") + QString(name).remove(QStringLiteral(".rpt"))
                                + (variant > 0 ? QStringLiteral("-variante") : QString());
        widestPages(request.pdfPath, picture);

        // Ligatures ("ﬁ") as their letters.
        const QString text = pdfText(request.pdfPath).normalized(QString::NormalizationForm_KC);
        EXPECT_FALSE(widest.words().isEmpty());
        for (const QString &word : widest.words())
            EXPECT_TRUE(text.contains(word)) << "cut or missing: " << word.toStdString();
        const QStringList tokens = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (const QString &figure : widest.figures())
            EXPECT_TRUE(tokens.contains(figure) || text.contains(u'#')) << "neither whole nor filled: " << figure.toStdString();
        for (const QString &token : tokens)
            EXPECT_FALSE(token.contains(u'#') && token.count(u'#') != token.size()) << "a cell filled only in part: " << token.toStdString();
        return widest.hasSecondVariant();
    }
};

// A template with a field that shows some elements and hides others prints a second time with
// that field empty, so that what it hides is checked too.
TEST_P(Widest, PrintsEveryFigureWholeOrFilledWithHashesAndNoTextCut)
{
    if (printAndCheck(0))
        printAndCheck(1);
}

INSTANTIATE_TEST_SUITE_P(Templates, Widest, ::testing::ValuesIn(widestTemplates()),
                         [](const ::testing::TestParamInfo<QString> &param) {
                             return vm::test::caseName(QString(param.param).remove(QStringLiteral(".rpt")));
                         });

} // namespace
