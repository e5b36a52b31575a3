// A text that takes a second line keeps its lines above a box drawn over it: the A5 receipt's
// goods-discount description beside the filled TOTALE box, laid out and printed to PDF.
#include "PrintedLines.h"
#include "ReportFixture.h"

#include "archive/TableCatalogue.h"
#include "archive/TableProcedure.h"

#include "support/PdfStampe.h"

using namespace vm;
using namespace vm::reports;

namespace {

// The fixture creates the tables and ricevuta() adds one receipt to them, so a test calls it
// before laying out or printing the request.
class TextUnderBox : public ReportFixture
{
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        const archive::LockRetry noRetry(0, {});
        // The tables take their layouts from the catalogue and must exist before ricevuta()
        // inserts its rows. No row is put into Configurazioni here.
        for (const char *tabella : {"Testate", "Righe", "Configurazioni"})
            archive::TableProcedure(db, noRetry).apply(*archive::TableCatalogue::find(QString::fromLatin1(tabella)));
    }

    // Receipt 7 of one line, with the goods discount described as given.
    ReportRequest ricevuta(const QString &scontoMerce)
    {
        // Both inserts take these three values, which tie the line to its receipt. The discount
        // text is bound as a parameter too, so its apostrophe needs no quoting.
        const db::Params chiave{QStringLiteral("Ricevuta Fiscale"), vm::DateTime::fromDate(2025, 3, 14), 7};
        db.execute(QStringLiteral("INSERT INTO Testate (TipoDoc, DataDoc, NroDoc, RagSociale, ScontoMerceDes, ScontoMerceVal,"
                                  " imponibile, totale) VALUES (?, ?, ?, 'Rossi Mario', ?, 12.5, 52.27, 57.5)"),
                   {chiave[0], chiave[1], chiave[2], scontoMerce});
        db.execute(QStringLiteral("INSERT INTO Righe (TipoDoc, DataDoc, NroDoc, RigaDoc, Descrizione, Qta, PrezzoIvaInclusa, Iva,"
                                  " TotaleIvato) VALUES (?, ?, ?, 1, 'Cena', 2, 35, 10, 70)"),
                   chiave);
        ReportRequest request;
        request.templateName = QStringLiteral("GenericaFatt-EA5.rpt");
        request.archivePath = path(QStringLiteral("Archivio.mdb"));
        request.destination = ReportRequest::Destination::PdfFile;
        request.pdfPath = path(QStringLiteral("ricevuta.pdf"));
        request.parameters.set(QStringLiteral("SiglaFatt"), QStringLiteral("Ricevuta Fiscale N.ro 7/2025 del 14/03/2025"));
        return request;
    }
};

TEST_F(TextUnderBox, TheGoodsDiscountDescriptionKeepsItsLinesAboveTheTotalBox)
{
    const QString descrizione = QStringLiteral("Sconto fedeltà per i clienti abituali dell'albergo");
    const ReportRequest request = ricevuta(descrizione);
    const std::vector<ReportPage> pagine = engine().layout(request);
    ASSERT_EQ(pagine.size(), 1u);
    const std::vector<PageItem> &items = pagine[0].items;
    // The text is looked for whole: a wrapped description is still one item of the page, not one
    // for each line.
    const auto testo = std::find_if(items.cbegin(), items.cend(), [&](const PageItem &i) { return i.text == descrizione; });
    ASSERT_NE(testo, items.cend());
    // On a single line the description would stay clear of the box anyway, and the comparison
    // below would prove nothing.
    ASSERT_TRUE(testo->wrap) << "the description takes a second line";
    const QRectF righe = vm::test::printedLines(*testo, true);
    int sopra = 0;
    // Items are drawn in list order, so only those after the text can cover it. Of these the loop
    // keeps the boxes that share some width with the text and start below its top; boxes that only
    // touch at a side are passed over.
    for (auto box = testo + 1; box != items.cend(); ++box) {
        if (box->kind != PageItem::Kind::Box || box->rect.right() <= testo->rect.left() || box->rect.left() >= testo->rect.right()
            || box->rect.top() <= testo->rect.top())
            continue;
        ++sopra;
        EXPECT_LE(righe.bottom(), box->rect.top() + 1e-6) << "its lines run under the box drawn over it at " << box->rect.top()
                                                          << " mm, to " << righe.bottom() << " mm";
    }
    // With no box found the loop would check nothing and still pass.
    EXPECT_EQ(sopra, 1) << "the TOTALE box, drawn over the text";
    // The lines may not escape the box by climbing above the element's own top.
    EXPECT_GE(righe.top(), testo->rect.top() - 1e-6);

    engine().print(request);
    vm::test::pdfPicture(request.pdfPath, QStringLiteral("ricevuta-a5-sconto-merce"));
    // The description is broken over two lines in the PDF, so its words are looked for one by one.
    const QString stampato = pdfText(request.pdfPath).simplified();
    for (const QString &parola : descrizione.split(u' '))
        EXPECT_TRUE(stampato.contains(parola)) << parola.toStdString() << "\n" << stampato.toStdString();
    EXPECT_TRUE(stampato.contains(QStringLiteral("- 12,50")));
}

} // namespace
