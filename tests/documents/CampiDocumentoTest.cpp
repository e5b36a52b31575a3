/*
 * Checks the rules that rewrite what is typed into the document's fields, and the choice of
 * controls shown for each document type. The field rules are static functions from text to text,
 * so tables of cases can hold pointers to them and run them in one loop. They share one principle:
 * a text that reads as a number is limited or formatted, and one that does not is kept as typed,
 * apart from an unfinished sign or comma in the editor. The layout part asks for the layout of a
 * type and view and compares its flags.
 */
#include "documents/CampiDocumento.h"
#include "documents/LayoutDocumento.h"

#include <gtest/gtest.h>

using vm::documents::CampiDocumento;
using vm::documents::LayoutDocumento;

namespace {

// One case: a label for the failure message, the rule to run, the text typed and the text
// expected. The plain function pointer works because the rules are static and take a single text.
struct Riscrittura {
    const char *campo;
    QString (*regola)(const QString &);
    QString digitato;
    QString risultato;
};

// The same input can end differently by moment and field. A discount of "0" stays while it is
// being typed, since more digits may follow, and is emptied when the field is left. An empty
// document number becomes "0", but an empty reference number stays empty.
TEST(DocumentFields, TypedTextIsRewrittenAsEachBoxWants)
{
    // A point counts as a thousands mark only where it groups three digits: "1.234" is read as
    // 1234 and so limited to 100 as a discount, or written "1234" as a document number, while
    // "10.5" and "12.5" are not numbers and stay. Negative values are emptied rather than limited
    // to zero.
    const Riscrittura casi[] = {
        {"ScontoPerc typed", &CampiDocumento::ScontoDigitato, QStringLiteral("150"), QStringLiteral("100")},
        {"ScontoPerc typed", &CampiDocumento::ScontoDigitato, QStringLiteral("-5"), QString()},
        {"ScontoPerc typed", &CampiDocumento::ScontoDigitato, QStringLiteral("0"), QStringLiteral("0")},
        // A pasted "10.5" is no number (typed, its point is a comma): it stays, never 105 made 100.
        {"ScontoPerc typed", &CampiDocumento::ScontoDigitato, QStringLiteral("10.5"), QStringLiteral("10.5")},
        {"ScontoPerc typed", &CampiDocumento::ScontoDigitato, QStringLiteral("1.234"), QStringLiteral("100")},
        {"ScontoPerc left", &CampiDocumento::ScontoLasciato, QStringLiteral("0"), QString()},
        {"ScontoPerc left", &CampiDocumento::ScontoLasciato, QStringLiteral("10,50"), QStringLiteral("10,5")},
        {"ScontoPerc left", &CampiDocumento::ScontoLasciato, QStringLiteral("abc"), QStringLiteral("abc")},
        {"ScontoPerc left", &CampiDocumento::ScontoLasciato, QStringLiteral("12.5"), QStringLiteral("12.5")},
        {"ScontoArt in the grid", &CampiDocumento::ScontoRiga, QStringLiteral("-"), QStringLiteral("-")},
        {"ScontoArt in the grid", &CampiDocumento::ScontoRiga, QStringLiteral("-3"), QString()},
        {"ScontoArt in the grid", &CampiDocumento::ScontoRiga, QStringLiteral("150"), QStringLiteral("100")},
        {"ScontoArt in the editor", &CampiDocumento::ScontoRigaEditor, QStringLiteral(","), QString()},
        {"ScontoArt in the editor", &CampiDocumento::ScontoRigaEditor, QStringLiteral("0"), QString()},
        {"RifNroDoc", &CampiDocumento::NumeroRiferimento, QStringLiteral("12a"), QStringLiteral("12a")},
        {"RifNroDoc", &CampiDocumento::NumeroRiferimento, QStringLiteral("12.5"), QStringLiteral("12.5")},
        {"RifNroDoc", &CampiDocumento::NumeroRiferimento, QStringLiteral("1.000"), QStringLiteral("1000")},
        {"RifNroDoc", &CampiDocumento::NumeroRiferimento, QStringLiteral("-3"), QString()},
        {"RifNroDoc", &CampiDocumento::NumeroRiferimento, QStringLiteral("0"), QString()},
        {"RifNroDoc", &CampiDocumento::NumeroRiferimento, QString(), QString()},
        {"NroDoc", &CampiDocumento::NumeroDocumentoLasciato, QStringLiteral("12a"), QStringLiteral("12a")},
        {"NroDoc", &CampiDocumento::NumeroDocumentoLasciato, QStringLiteral("12.5"), QStringLiteral("12.5")},
        {"NroDoc", &CampiDocumento::NumeroDocumentoLasciato, QStringLiteral("1.234"), QStringLiteral("1234")},
        {"NroDoc", &CampiDocumento::NumeroDocumentoLasciato, QString(), QStringLiteral("0")},
        {"TotalePagato", &CampiDocumento::Valuta, QStringLiteral("1234,5"), QStringLiteral("1.234,50")},
        {"ScontoMerceVal", &CampiDocumento::ScontoMerce, QStringLiteral("10,5"), QStringLiteral("10,50")},
        {"ScontoMerceVal", &CampiDocumento::ScontoMerce, QStringLiteral("0"), QString()},
    };
    // The label is needed in the message because the loop is shared and a failure would not
    // otherwise show which rule was run.
    for (const Riscrittura &c : casi)
        EXPECT_EQ(c.regola(c.digitato), c.risultato) << c.campo << ": " << c.digitato.toStdString();
}

// The grid keeps a lone "-", which may be the start of a number, while the editor empties it. An
// empty amount becomes "0,00" as a payment but stays empty as a goods discount, and "-5x" is kept
// because it is not a negative number at all.
TEST(DocumentFields, ATextThatIsNoNumberStaysAsTypedForTheSaveToRefuse)
{
    // Never read as another number on the way: "12.5" is no 125 made 100, "1,234,50" no 1,23.
    const Riscrittura casi[] = {
        {"ScontoArt in the grid", &CampiDocumento::ScontoRiga, QStringLiteral("12.5"), QStringLiteral("12.5")},
        {"ScontoArt in the grid", &CampiDocumento::ScontoRiga, QStringLiteral("-5x"), QStringLiteral("-5x")},
        {"ScontoArt in the grid", &CampiDocumento::ScontoRiga, QStringLiteral("12,5"), QStringLiteral("12,5")},
        {"ScontoArt in the editor", &CampiDocumento::ScontoRigaEditor, QStringLiteral("12.5"), QStringLiteral("12.5")},
        {"ScontoArt in the editor", &CampiDocumento::ScontoRigaEditor, QStringLiteral("-"), QString()},
        {"ScontoArt in the editor", &CampiDocumento::ScontoRigaEditor, QStringLiteral("150"), QStringLiteral("100")},
        {"TotalePagato", &CampiDocumento::Valuta, QStringLiteral("12a"), QStringLiteral("12a")},
        {"TotalePagato", &CampiDocumento::Valuta, QStringLiteral("1,234,50"), QStringLiteral("1,234,50")},
        {"TotalePagato", &CampiDocumento::Valuta, QString(), QStringLiteral("0,00")},
        {"TotalePagato", &CampiDocumento::Valuta, QStringLiteral("1.234,5"), QStringLiteral("1.234,50")},
        {"ScontoMerceVal", &CampiDocumento::ScontoMerce, QStringLiteral("5x"), QStringLiteral("5x")},
        {"ScontoMerceVal", &CampiDocumento::ScontoMerce, QStringLiteral("1,234,50"), QStringLiteral("1,234,50")},
        {"ScontoMerceVal", &CampiDocumento::ScontoMerce, QString(), QString()},
    };
    for (const Riscrittura &c : casi)
        EXPECT_EQ(c.regola(c.digitato), c.risultato) << c.campo << ": " << c.digitato.toStdString();
}

TEST(DocumentFields, TheTransportDateFallsBackToTodayOnlyForTextThatIsNoDate)
{
    // Today's date is passed in by the caller, so the result does not depend on the day the test
    // runs.
    const QString oggi = QStringLiteral("15/03/2025");
    // The day must exist in the calendar: 31 February has the right form but is replaced all the
    // same.
    EXPECT_EQ(CampiDocumento::DataTrasporto(QStringLiteral("31/02/2026"), oggi), oggi);
    EXPECT_EQ(CampiDocumento::DataTrasporto(QStringLiteral("abc"), oggi), oggi);
    // An empty date is a valid choice and must not be filled in with today's.
    EXPECT_EQ(CampiDocumento::DataTrasporto(QString(), oggi), QString());
    EXPECT_EQ(CampiDocumento::DataTrasporto(QStringLiteral("1/2/26"), oggi), QStringLiteral("1/2/26")) << "kept as typed";
}

// One expected layout: the type and view asked for, then the flags. The fields are filled by
// position, so their order must match the rows of the table below. Two of them, ddt and cliente,
// each stand for a pair of controls that go together.
struct Disposizione {
    const char *tipo;
    bool avanzata;
    bool apriBolla, ddt, cliente, pagato, nascondiNonStampare;
};

TEST(DocumentLayout, EachTypeAndViewShowsItsControls)
{
    // "Bolla" hides the non-printing option in both views, while the other types with a simple
    // view here hide it there. "Inventario" shows neither the customer frames nor the payment
    // option. The doubled backslash is a single character in the type, and that type gets the same
    // flags as "Fattura Differita".
    const Disposizione casi[] = {
        {"Bolla", false, true, true, true, false, true},
        {"Bolla", true, true, true, true, false, true},
        {"Fattura Accompagnatoria", true, true, false, true, true, false},
        {"Inventario", true, false, false, false, false, false},
        {"Ricevuta Fiscale", false, false, false, true, true, true},
        {"Fattura Differita", true, false, false, true, true, false},
        {"Fattura\\02", true, false, false, true, true, false},
        {"Preventivo", true, false, false, true, false, false},
        {"Nota Credito", false, false, false, true, false, true},
    };
    for (const Disposizione &c : casi) {
        const LayoutDocumento l = LayoutDocumento::per(QString::fromUtf8(c.tipo), c.avanzata);
        // Type and view together name the case, since "Bolla" appears once for each view.
        const std::string nome = std::string(c.tipo) + (c.avanzata ? " advanced" : " simple");
        EXPECT_EQ(l.ApriBolla, c.apriBolla) << nome;
        EXPECT_EQ(l.StampaTotaleSuDDT && l.StampaPrezziSuDDT, c.ddt) << nome;
        EXPECT_EQ(l.Frame3 && l.Frame5, c.cliente) << nome;
        EXPECT_EQ(l.Pagato, c.pagato) << nome;
        EXPECT_EQ(l.nascondiNonStampare, c.nascondiNonStampare) << nome;
        // These six commands depend on the view alone: they must all be on in the advanced view
        // and off in the simple one, whatever the type.
        for (bool comando : {l.RicStr, l.LeggiDaNro, l.Aggiorna, l.ConvertiInFattura, l.Utility, l.tabpag})
            EXPECT_EQ(comando, c.avanzata) << nome;
    }
}

} // namespace
