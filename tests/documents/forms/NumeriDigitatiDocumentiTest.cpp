// The numbers typed into the document windows' boxes, key by key on the shown window, then saved,
// printed or searched: each is stored as the number typed or refused by the box's name with
// nothing written, never read as another number.
#include "DocumentoFormTest.h"
#include "support/NumeroNelBox.h"

#include "documents/TerminiPagamento.h"
#include "documents/forms/CercaDoc.h"
#include "documents/forms/TabPagamenti.h"
#include "documents/forms/UtilityDoc.h"

#include "shared/Variabili.h"
#include "shared/forms/MessaggioBox.h"

#include <QCheckBox>
#include <QPushButton>

namespace vm::documents::test {

namespace {

using vm::ui::Answer;

struct CasoDocumento {
    const char *digitato;
    const char *atteso;  // what is stored (numbers in cents), or shown; nullptr: refused
    const char *rifiuto; // a part of the refusal's message
};

class NumeriDigitatiDocumenti : public DocumentoFormTest
{
protected:
    template <class F>
    F &attiva(F &f)
    {
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }

    // A new invoice with its customer and the box typed, saved with the button: the header
    // stored, or the refusal with nothing stored; the window closed after.
    void documento(QLineEdit *(*box)(DocumentoNew_E &), const CasoDocumento &c, const QString &campo)
    {
        SCOPED_TRACE(std::string("typed: ") + c.digitato);
        const QStringList prima = righe(QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM Testate ORDER BY NroDoc"));
        DocumentoNew_E &f = attiva(apri());
        // The box first: entering the number of a changed document asks to save it, as designed.
        vm::test::digitaNumero(box(f), QString::fromUtf8(c.digitato));
        f.RagSociale->setEditText(QStringLiteral("Rossi Mario"));
        if (!c.atteso)
            dialogs.expectMessage(QString::fromUtf8(c.rifiuto));
        f.Registra->setFocus(); // the box is left as a click on the button leaves it
        f.Registra->click();
        settle();
        const QStringList dopo = righe(QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM Testate ORDER BY NroDoc"));
        if (c.atteso) {
            EXPECT_EQ(dopo.size(), prima.size() + 1);
            EXPECT_TRUE(dopo.contains(QString::fromUtf8(c.atteso))) << dopo.join(u' ').toStdString();
            forms.unload<shared::MessaggioBox>();
            EXPECT_FALSE(f.hasUnsavedChanges()) << "saved";
            f.Fine->click();
        } else {
            EXPECT_EQ(dopo, prima) << "nothing is written";
            chiudiSenzaSalvare(f);
        }
        settle();
    }
};

TEST_F(NumeriDigitatiDocumenti, TheDocumentsNumber)
{
    // Not above 0 proposes the next free number, as designed; a text that is no whole number is
    // refused, never saved as another number ("12.5" is no 125, "12a" no 12).
    const CasoDocumento casi[] = {
        {"-1", "1", nullptr},
        {"", "2", nullptr},
        {"1e5", nullptr, "N.ro non corretto"},
        {"1.234,50", nullptr, "N.ro non corretto"},
        {"abc", nullptr, "N.ro non corretto"},
        {"2147483648", nullptr, "N.ro non corretto"},
        {"12.5", nullptr, "N.ro non corretto"},
        {"12a", nullptr, "N.ro non corretto"},
    };
    for (const CasoDocumento &c : casi)
        documento([](DocumentoNew_E &f) { return f.NroDoc; }, c, QStringLiteral("NroDoc"));
}

TEST_F(NumeriDigitatiDocumenti, TheDocumentsDiscount)
{
    // Typed, a point is the decimal comma; the box keeps a discount from 0 to 100.
    const CasoDocumento casi[] = {
        {"1.234,50", nullptr, "«1,234,50» nel campo Sconto Documento I% non è un numero corretto"},
        {"1e5", nullptr, "«1e5» nel campo Sconto Documento I% non è un numero corretto"},
        {"-1", "0", nullptr},
        {"", "0", nullptr},
        {"abc", nullptr, "«abc» nel campo Sconto Documento I% non è un numero corretto"},
        {"2147483648", "10000", nullptr},
        {"12.5", "1250", nullptr}, // never 125 made 100
    };
    for (const CasoDocumento &c : casi)
        documento([](DocumentoNew_E &f) { return f.ScontoPerc; }, c, QStringLiteral("ScontoPerc"));
}

TEST_F(NumeriDigitatiDocumenti, TheAmountPaidAndTheGoodsDiscount)
{
    // Left, a box that holds no amount keeps its text for the save to refuse by name: "12a" is
    // no 12,00 and "1,234,50" (typed "1.234,50") no 1,23.
    // (What a paid amount that is a number becomes at the save follows the payment: its own test.)
    const CasoDocumento pagato[] = {
        {"1.234,50", nullptr, "«1,234,50» nel campo Pagato non è un numero corretto"},
        {"12a", nullptr, "«12a» nel campo Pagato non è un numero corretto"},
        {"abc", nullptr, "«abc» nel campo Pagato non è un numero corretto"},
    };
    for (const CasoDocumento &c : pagato)
        documento(
            [](DocumentoNew_E &f) {
                f.TotalePagato->setFocus(); // entered and left, as the operator passes through it
                return f.TotalePagato;
            },
            c, QStringLiteral("TotalePagato"));
    const CasoDocumento sconto[] = {
        {"10.5", "1050", nullptr},
        {"1.234,50", nullptr, "«1,234,50» nel campo Sconto Merce non è un numero corretto"},
        {"5x", nullptr, "«5x» nel campo Sconto Merce non è un numero corretto"},
    };
    for (const CasoDocumento &c : sconto)
        documento([](DocumentoNew_E &f) { return f.ScontoMerceVal; }, c, QStringLiteral("ScontoMerceVal"));
}

TEST_F(NumeriDigitatiDocumenti, TheCustomersRegistryKeyShownByF8)
{
    // The key of the customer's registry row, a whole number a Long holds: never linked to another
    // customer ("1.5" is no 2, "1.234,50" no 1), nor to none without a word ("abc", 2147483648).
    const char *intero = "non è un numero corretto: scrivere un numero intero da 0 a 2.147.483.647.";
    const std::string mezzo = std::string("«1.5» nel campo Codice Cliente/Fornitore ") + intero;
    const std::string lettere = std::string("«abc» nel campo Codice Cliente/Fornitore ") + intero;
    const CasoDocumento casi[] = {
        {"1.5", nullptr, mezzo.c_str()},
        {"1.234,50", nullptr, "«1.234,50» nel campo Codice Cliente/Fornitore non è ammesso: scrivere un numero intero da 0 a 2.147.483.647."},
        {"abc", nullptr, lettere.c_str()},
        {"2147483648", nullptr, "«2147483648» nel campo Codice Cliente/Fornitore non è ammesso: scrivere un numero intero da 0 a 2.147.483.647."},
        {"-1", nullptr, "«-1» nel campo Codice Cliente/Fornitore non è ammesso"},
        {"12a", nullptr, "«12a» nel campo Codice Cliente/Fornitore non è un numero corretto"},
        {"7", "7", nullptr},
        {"1.234", "1234", nullptr},
        {"2147483647", "2147483647", nullptr},
        {"", "0", nullptr},
    };
    for (const CasoDocumento &c : casi)
        documento(
            [](DocumentoNew_E &f) {
                // F8 in the type box shows the customer's code boxes (and hides them again).
                f.TipoDoc->setFocus();
                if (!f.CodCliFor->isVisible())
                    QTest::keyClick(f.TipoDoc, Qt::Key_F8);
                EXPECT_TRUE(f.CodCliFor->isVisible());
                return f.CodCliFor;
            },
            c, QStringLiteral("CodCliFor"));
}

TEST_F(NumeriDigitatiDocumenti, TheReferencesNumber)
{
    const CasoDocumento casi[] = {
        {"1.234,50", nullptr, "«1234,5» nel campo N.ro del riferimento non è ammesso"},
        {"1e5", nullptr, "«1e5» nel campo N.ro del riferimento non è un numero corretto"},
        {"-1", "", nullptr},
        {"abc", nullptr, "«abc» nel campo N.ro del riferimento non è un numero corretto"},
        {"2147483648", nullptr, "«2147483648» nel campo N.ro del riferimento non è ammesso"},
        {"12.5", nullptr, "«12.5» nel campo N.ro del riferimento non è un numero corretto"},
        {"1.000", "1000", nullptr},
    };
    for (const CasoDocumento &c : casi)
        documento([](DocumentoNew_E &f) { return f.RifNroDoc; }, c, QStringLiteral("RifNroDoc"));
}

TEST_F(NumeriDigitatiDocumenti, TheCopiesToPrint)
{
    archivio.add("Testate", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno("10/03/2025")}, {"NroDoc", 12},
                             {"RagSociale", QStringLiteral("Rossi Mario")}});
    stato().fattura.RichiestaApriDocumento = QStringLiteral("CercaDoc");
    stato().fattura.TipoDocumentoDaAprire = QStringLiteral("Fattura");
    stato().fattura.DataDocumentoDaAprire = QStringLiteral("10/03/2025");
    stato().fattura.NumeroDocumentoDaAprire = QStringLiteral("12");
    DocumentoNew_E &f = attiva(apri());
    f.ModuloPreimpostato->setChecked(true);
    shared::Variabili variabili(stato(), errori);
    const QString chiave = QStringLiteral("DocumentoNew_NumeroCopie");
    // The count remembered when the box is left, and the print's refusal.
    const struct {
        const char *digitato;
        double ricordato;
        const char *rifiuto;
    } casi[] = {
        {"3", 3, nullptr},
        {"1.234,50", 3, "«1.234,50» nel campo Nro Copie non è ammesso"},
        {"1e5", 3, "«1e5» nel campo Nro Copie non è un numero corretto"},
        {"-1", -1, "Attenzione, inserire il numero di copie da stampare"},
        {"", 0, "Attenzione, inserire il numero di copie da stampare"},
        {"abc", 0, "Attenzione, inserire il numero di copie da stampare"},
        {"2147483648", 0, "Attenzione, inserire il numero di copie da stampare"},
        {"12.5", 0, "«12.5» nel campo Nro Copie non è un numero corretto"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string("typed: ") + c.digitato);
        vm::test::digitaNumero(f.NumeroCopie, QString::fromUtf8(c.digitato));
        f.Anteprima->setFocus();
        EXPECT_EQ(variabili.LeggiVariabileNumerica(chiave), c.ricordato);
        if (!c.rifiuto)
            continue; // printing a count typed is the print's own test
        dialogs.expectMessage(QString::fromUtf8(c.rifiuto));
        f.Anteprima->click();
        settle();
        EXPECT_TRUE(f.NumeroCopie->hasFocus()) << "the box is handed back";
    }
}

TEST_F(NumeriDigitatiDocumenti, ThePaymentTermsCounts)
{
    TabPagamenti &f = attiva(forms.show<TabPagamenti>());
    const TerminiPagamento termini(stato(), errori);
    int termine = 0;
    const auto prova = [&](QLineEdit *box, const CasoDocumento &c, const std::function<QString(const TerminePagamento &)> &letto) {
        SCOPED_TRACE(box->objectName().toStdString() + " typed: " + c.digitato);
        const QString descrizione = QStringLiteral("Termine %1").arg(++termine);
        if (f.hasUnsavedChanges()) // the count refused last is dropped
            dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(vm::ui::Answer::No);
        f.Nuovo->click();
        f.DescrizionePagamento->setEditText(descrizione);
        vm::test::digitaNumero(box, QString::fromUtf8(c.digitato));
        dialogs.expectMessage(c.atteso ? QStringLiteral("Dati Registrati") : QString::fromUtf8(c.rifiuto));
        f.MemorizzaPagamento->click();
        const std::optional<TerminePagamento> t = termini.Leggi(descrizione);
        EXPECT_EQ(t.has_value(), c.atteso != nullptr);
        if (t && c.atteso) {
            EXPECT_EQ(letto(*t), QString::fromUtf8(c.atteso));
        }
    };
    const CasoDocumento rate[] = {
        {"1.234,50", nullptr, "Immettere Numero di rate non superiore a 999"},
        {"1e2", nullptr, "«1e2» nel campo Numero di rate non è un numero corretto"},
        {"-1", nullptr, "Immettere Numero di rate"},
        {"", nullptr, "Immettere Numero di rate"},
        {"abc", nullptr, "Immettere Numero di rate"},
        {"2147483648", nullptr, "Immettere Numero di rate non superiore a 999"},
        {"12.5", nullptr, "«12.5» nel campo Numero di rate non è un numero corretto"}, // never 125 instalments
        {"2,9", nullptr, "«2,9» nel campo Numero di rate non è ammesso"},             // never 2
    };
    for (const CasoDocumento &c : rate)
        prova(f.NumeroDiRate, c, [](const TerminePagamento &t) { return QString::number(t.NumeroDiRate.value_or(0)); });
    const CasoDocumento giorni[] = {
        {"1.234,50", nullptr, "«1.234,50» nel campo Giorni dalla prima rata non è ammesso"},
        {"1e5", nullptr, "«1e5» nel campo Giorni dalla prima rata non è un numero corretto"},
        {"-1", "-1", nullptr},
        {"", "0", nullptr},
        {"abc", nullptr, "«abc» nel campo Giorni dalla prima rata non è un numero corretto"},
        {"2147483648", nullptr, "«2147483648» nel campo Giorni dalla prima rata non è ammesso"},
        {"12.5", nullptr, "«12.5» nel campo Giorni dalla prima rata non è un numero corretto"},
    };
    for (const CasoDocumento &c : giorni)
        prova(f.GiorniDaPrimaRata, c, [](const TerminePagamento &t) { return QString::number(t.GiorniDaPrimaRata.value_or(0)); });
    const CasoDocumento mesi[] = {
        {"2,5", nullptr, "«2,5» nel campo Mesi tra rate non è ammesso"},
        {"3 mesi", nullptr, "«3 mesi» nel campo Mesi tra rate non è un numero corretto"},
        {"2", "2", nullptr},
    };
    for (const CasoDocumento &c : mesi)
        prova(f.MesiTraRate, c, [](const TerminePagamento &t) { return QString::number(t.MesiTraRate.value_or(0)); });
}

TEST_F(NumeriDigitatiDocumenti, TheUtilitiesNumberBoundsNeverSelectAnotherRange)
{
    for (const int numero : {12, 125, 1234})
        archivio.add("Testate", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno("10/03/2025")}, {"NroDoc", numero},
                                 {"RagSociale", QStringLiteral("Rossi Mario")}});
    UtilityDoc &f = attiva(forms.show<UtilityDoc>());
    f.TipoDocOut->setEditText(QStringLiteral("Fattura"));
    f.aNro->clear();
    // What the selection counts, and whether the deletion asks (a bound it takes) or refuses.
    const CasoDocumento casi[] = {
        {"1.234,50", nullptr, "«1.234,50» nel campo Da Numero non è ammesso"},
        {"1e3", nullptr, "«1e3» nel campo Da Numero non è un numero corretto"},
        {"-1", nullptr, "«-1» nel campo Da Numero non è ammesso"},
        {"", "Documenti Selezionati: 3", nullptr},
        {"abc", "Documenti Selezionati: 3", nullptr}, // no digits: no bound, as designed
        {"2147483648", nullptr, "«2147483648» nel campo Da Numero non è ammesso"},
        {"12.5", nullptr, "«12.5» nel campo Da Numero non è un numero corretto"}, // never from 125
        {"1.000", "Documenti Selezionati: 1", nullptr},
    };
    for (const CasoDocumento &c : casi) {
        SCOPED_TRACE(std::string("typed: ") + c.digitato);
        vm::test::digitaNumero(f.DaNro, QString::fromUtf8(c.digitato));
        EXPECT_EQ(f.NroDocSel->text(), c.atteso ? QString::fromUtf8(c.atteso) : QStringLiteral("Nessun Documento Selezionato"));
        if (c.atteso) {
            dialogs.expectInput(QStringLiteral("Procedere con la CANCELLAZIONE")).cancel();
            dialogs.expectMessage(QStringLiteral("OPERAZIONE ANNULLATA"));
        } else {
            dialogs.expectMessage(QString::fromUtf8(c.rifiuto));
        }
        f.Command1->click();
        EXPECT_EQ(righe(QStringLiteral("SELECT COUNT(*) FROM Testate")), QStringList{QStringLiteral("3")}) << "nothing deleted";
    }
    // Leaving the box writes a whole number plainly and leaves any other text as typed.
    vm::test::digitaNumero(f.DaNro, QStringLiteral("1.000"));
    f.aNro->setFocus();
    EXPECT_EQ(f.DaNro->text(), QStringLiteral("1000"));
    vm::test::digitaNumero(f.DaNro, QStringLiteral("12.5"));
    f.aNro->setFocus();
    EXPECT_EQ(f.DaNro->text(), QStringLiteral("12.5")) << "never 12 or 13";
}

TEST_F(NumeriDigitatiDocumenti, TheSearchOpensNoDocumentOfAnotherNumber)
{
    archivio.add("Testate", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno("10/03/2025")}, {"NroDoc", 12},
                             {"RagSociale", QStringLiteral("Rossi Mario")}});
    stato().fattura.TipoDocumentoDaAprire = QStringLiteral("Fattura");
    stato().fattura.DataDocumentoDaAprire = QStringLiteral("10/03/2025");
    CercaDoc &f = attiva(forms.show<CercaDoc>());
    f.tipo->setText(QStringLiteral("Fattura"));
    f.data->setText(QStringLiteral("10/03/2025"));
    for (const char *numero : {"12a", "12.5", "1.234,50", "abc", "-1", "2147483648"}) {
        SCOPED_TRACE(numero);
        vm::test::digitaNumero(f.numero, QString::fromUtf8(numero));
        dialogs.expectMessage(QStringLiteral("selezionare documento da caricare"));
        f.Trovato->click();
        settle();
        EXPECT_FALSE(forms.isLoaded<DocumentoNew_E>());
    }
}

} // namespace

} // namespace vm::documents::test
