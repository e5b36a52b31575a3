// The numbers typed into the room windows' boxes, key by key on the shown window, then saved: each
// is stored as the number typed or refused by the box's name with nothing written, never read as
// another number.
#include "RoomsFormsTestSupport.h"
#include "support/NumeroNelBox.h"

#include "rooms/forms/F_ConfiguraGriglia.h"
#include "rooms/forms/F_ListinoAccessori.h"
#include "rooms/forms/F_ListinoCamere.h"
#include "rooms/forms/F_TipologiaCamere.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vm::rooms::test {
namespace {

using vm::ui::Answer;

// What a text typed into a box gives: the stored value as the archive reads it back, or a
// refusal whose message holds `rifiuto`.
struct CasoCamere {
    const char *digitato;
    // Columns are joined by "|" in the order of the test's query, with a decimal comma: "12,5|10"
    // is a price of 12.5 at a rate of 10.
    const char *memorizzato; // nullptr: refused
    const char *rifiuto;     // a part of the refusal's message
};

// Each test runs tables of cases through one open window and one archive. Accepted rows therefore
// pile up from case to case, and `prova` compares with the rows found just before its own case
// instead of with fixed totals.
class NumeriDigitatiCamere : public RoomsFormsTest
{
protected:
    // Shows the form and waits until it is the active window. Keyboard focus counts only there:
    // without the wait, hasFocus() in `prova` could be false for a box that was rightly given the
    // focus back.
    template <class F>
    F &apriAttiva()
    {
        F &f = forms.show<F>();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }

    // One case typed and saved: what is stored, or the refusal with nothing stored. `prepara` fills
    // the rest of the row and answers the questions that come before the check; `salva` saves.
    void prova(const CasoCamere &c, QLineEdit *box, const std::function<void()> &prepara, const std::function<void()> &salva,
               const QString &sql)
    {
        // Adds the typed text to each failure message, as all the cases of a table fail at the
        // same lines.
        SCOPED_TRACE(std::string("typed: ") + c.digitato);
        // Taken before anything is typed; both outcomes are judged against it.
        const QStringList prima = archivio.righe(sql);
        vm::test::digitaNumero(box, QString::fromUtf8(c.digitato));
        // Runs after the typing and before the refusal is queued. A question that `prepara`
        // expects, such as the plan's "Salvare la configurazione", thus stands ahead of the
        // refusal, in the order the window shows them.
        prepara();
        if (!c.memorizzato)
            dialogs.expectMessage(QString::fromUtf8(c.rifiuto)).buttons(vm::ui::Buttons::Ok);
        // The refusal must already be expected here, since the message comes up during the save.
        salva();
        if (c.memorizzato) {
            // The new row is looked for just past the old ones: with two rows before, at index 2.
            // This needs a query ordered by Indice, so that the latest row comes last. If nothing
            // was added, value() gives an empty string instead of failing on the index, and the
            // comparison reports it.
            EXPECT_EQ(archivio.righe(sql).value(prima.size()), QString::fromUtf8(c.memorizzato));
            EXPECT_EQ(archivio.righe(sql).size(), prima.size() + 1);
        } else {
            EXPECT_EQ(archivio.righe(sql), prima) << "nothing is written";
            EXPECT_TRUE(box->hasFocus()) << "the box is handed back";
        }
    }

    // Whether a column of the list shows the text in some row.
    static bool mostra(const vm::ui::FlexGrid &griglia, int colonna, const QString &testo)
    {
        // Starts at 1 because row 0 holds the headings.
        for (int r = 1; r < griglia.rows(); ++r)
            if (griglia.textMatrix(r, colonna) == testo)
                return true;
        return false;
    }
};

TEST_F(NumeriDigitatiCamere, TheExtrasPriceAndRate)
{
    F_ListinoAccessori &f = apriAttiva<F_ListinoAccessori>();
    const QString sql = QStringLiteral("SELECT Prezzo, Iva FROM TabellaListinoAccessori ORDER BY Indice");
    const auto salva = [&] { f.Ins->click(); };
    // A price may be negative or larger than a Long: -1 and 2147483648 are both stored as typed.
    // Only an empty box and texts that are no number are refused, the empty one with a message of
    // its own.
    const CasoCamere prezzi[] = {
        // A point typed is the decimal comma: "1.234,50" reads "1,234,50", no amount.
        {"1.234,50", nullptr, "«1,234,50» nel campo Prezzo non è un numero corretto"},
        {"1e5", nullptr, "«1e5» nel campo Prezzo non è un numero corretto"},
        {"-1", "-1|10", nullptr},
        {"", nullptr, "Attenzione, inserire un prezzo!"},
        {"abc", nullptr, "«abc» nel campo Prezzo non è un numero corretto"},
        {"2147483648", "2147483648|10", nullptr},
        {"12.5", "12,5|10", nullptr},
    };
    // The other boxes are filled again for each case, with the rate fixed at 10, which is why each
    // stored row ends in "|10".
    for (const CasoCamere &c : prezzi)
        prova(c, f.Prezzo, [&] {
            f.Descrizione->setText(QStringLiteral("Frigobar"));
            f.Iva->setText(QStringLiteral("10"));
        }, salva, sql);

    // The rate is stricter than the price: -1 and 2147483648 are numbers, yet they get the same
    // message as an empty box. The one accepted case, 12.5, is stored beside the fixed price as
    // "3|12,5".
    const CasoCamere aliquote[] = {
        {"1.234,50", nullptr, "«1,234,50» nel campo Iva non è un numero corretto"},
        {"1e5", nullptr, "«1e5» nel campo Iva non è un numero corretto"},
        {"-1", nullptr, "Attenzione, inserire Iva!"},
        {"", nullptr, "Attenzione, inserire Iva!"},
        {"abc", nullptr, "«abc» nel campo Iva non è un numero corretto"},
        {"2147483648", nullptr, "Attenzione, inserire Iva!"},
        {"12.5", "3|12,5", nullptr},
    };
    for (const CasoCamere &c : aliquote)
        prova(c, f.Iva, [&] {
            f.Descrizione->setText(QStringLiteral("Frigobar"));
            f.Prezzo->setText(QStringLiteral("3"));
        }, salva, sql);
    // The list shows what is stored.
    EXPECT_TRUE(mostra(*f.RigheArt, 4, QStringLiteral("12,5")));
    // Column 3 shows the price with two decimals, while column 4 above shows the rate as it is
    // stored.
    EXPECT_TRUE(mostra(*f.RigheArt, 3, QStringLiteral("2147483648,00"))); // the list's "0.00"
}

TEST_F(NumeriDigitatiCamere, TheRoomPriceListsPriceRateAndNights)
{
    // The price rows below name the type DOP, so it is in the archive before the window opens.
    archivio.tipologia(QStringLiteral("DOP"), QStringLiteral("Doppia"), Verde);
    F_ListinoCamere &f = apriAttiva<F_ListinoCamere>();
    const QString sql = QStringLiteral("SELECT Prezzo, Iva, Giorni FROM TabellaListinoCamere ORDER BY Indice");
    // Builds the `prepara` step for one table of cases. A null pointer marks the box under test,
    // which must keep what was typed; an empty string would be written into it. The inner lambda
    // copies the three pointers because it runs after `riga` has returned, and takes only the form
    // by reference.
    const auto riga = [&](const char *prezzo, const char *iva, const char *giorni) {
        return [=, &f] {
            f.Listino->setEditText(QStringLiteral("Base"));
            f.CodiceTipologia->setEditText(QStringLiteral("DOP"));
            if (prezzo)
                f.Prezzo->setText(QString::fromUtf8(prezzo));
            if (iva)
                f.Iva->setText(QString::fromUtf8(iva));
            if (giorni)
                f.Giorni->setText(QString::fromUtf8(giorni));
        };
    };
    const auto salva = [&] { f.Ins->click(); };
    // With the rate at 10 and the nights at 1, an accepted price is stored as "12,5|10|1". The
    // limits are those of the extras' price.
    const CasoCamere prezzi[] = {
        {"1.234,50", nullptr, "«1,234,50» nel campo Prezzo non è un numero corretto"},
        {"1e5", nullptr, "«1e5» nel campo Prezzo non è un numero corretto"},
        {"-1", "-1|10|1", nullptr},
        {"", nullptr, "Attenzione, inserire un prezzo!"},
        {"abc", nullptr, "«abc» nel campo Prezzo non è un numero corretto"},
        {"2147483648", "2147483648|10|1", nullptr},
        {"12.5", "12,5|10|1", nullptr},
    };
    for (const CasoCamere &c : prezzi)
        prova(c, f.Prezzo, riga(nullptr, "10", "1"), salva, sql);

    // Price 80 and one night are fixed here, so the accepted rate reads "80|12,5|1".
    const CasoCamere aliquote[] = {
        {"1.234,50", nullptr, "«1,234,50» nel campo Iva non è un numero corretto"},
        {"1e5", nullptr, "«1e5» nel campo Iva non è un numero corretto"},
        {"-1", nullptr, "Attenzione, inserire Iva!"},
        {"", nullptr, "Attenzione, inserire Iva!"},
        {"abc", nullptr, "«abc» nel campo Iva non è un numero corretto"},
        {"2147483648", nullptr, "Attenzione, inserire Iva!"},
        {"12.5", "80|12,5|1", nullptr},
    };
    for (const CasoCamere &c : aliquote)
        prova(c, f.Iva, riga("80", nullptr, "1"), salva, sql);

    // The nights of a block are a whole number: an empty box is one night, a decimal or a
    // number beyond a Long is refused, never rounded or cut to another number of nights.
    const CasoCamere notti[] = {
        {"1.234,50", nullptr, "«1.234,50» nel campo Giorni non è ammesso: scrivere un numero intero da 0 a 2.147.483.647."},
        {"1e5", nullptr, "«1e5» nel campo Giorni non è un numero corretto"},
        {"-1", nullptr, "«-1» nel campo Giorni non è ammesso"},
        {"", "80|10|1", nullptr},
        {"abc", nullptr, "«abc» nel campo Giorni non è un numero corretto"},
        {"2147483648", nullptr, "«2147483648» nel campo Giorni non è ammesso"},
        {"12.5", nullptr, "«12.5» nel campo Giorni non è un numero corretto"},
        {"1.000", "80|10|1000", nullptr},
    };
    // In this box the point is not turned into a comma: the refusals quote "1.234,50" and "12.5"
    // just as typed. A point that groups thousands is accepted, so "1.000" is stored as 1000
    // nights.
    for (const CasoCamere &c : notti)
        prova(c, f.Giorni, riga("80", "10", nullptr), salva, sql);
    // Both values come from cases accepted above: the 1000 nights in column 7, the 12,5 rate in
    // column 6.
    EXPECT_TRUE(mostra(*f.RigheArt, 7, QStringLiteral("1000")));
    EXPECT_TRUE(mostra(*f.RigheArt, 6, QStringLiteral("12,5")));
}

TEST_F(NumeriDigitatiCamere, TheRoomTypesPersons)
{
    F_TipologiaCamere &f = apriAttiva<F_TipologiaCamere>();
    const QString sql = QStringLiteral("SELECT NroPersone FROM TabellaTipologieCamere ORDER BY Indice");
    // Serves as a counter, so that no two cases share a code, a name or a colour. A case takes its
    // code and name from the current value and its colour from the next one.
    int colore = 0x102030;
    const auto prepara = [&] {
        f.CodiceTipologia->setText(QStringLiteral("T%1").arg(colore));
        f.NomeTipologia->setText(QStringLiteral("Tipo %1").arg(colore));
        // The colour is queued before the click that opens the colour dialog.
        dialogs.expectColour().answerColour(++colore);
        f.SelezionaColore->click();
    };
    const auto salva = [&] { f.Command2->click(); };
    // All the cases are refused, so no type is ever added. "3 letti" must not be taken as its
    // leading 3, nor "2.6" rounded to 3. "abc" gets the message of an empty box, while a text that
    // begins with a digit is quoted back.
    const CasoCamere persone[] = {
        {"1.234,50", nullptr, "«1.234,50» nel campo Per. non è ammesso: scrivere un numero intero maggiore di zero"},
        {"1e5", nullptr, "«1e5» nel campo Per. non è un numero corretto"},
        {"-1", nullptr, "Attenzione, inserire il n° di persone!"},
        {"", nullptr, "Attenzione, inserire il n° di persone!"},
        {"abc", nullptr, "Attenzione, inserire il n° di persone!"},
        {"2147483648", nullptr, "«2147483648» nel campo Per. non è ammesso"},
        {"2.6", nullptr, "«2.6» nel campo Per. non è un numero corretto"},
        {"3 letti", nullptr, "«3 letti» nel campo Per. non è un numero corretto"},
    };
    for (const CasoCamere &c : persone)
        prova(c, f.NroPersone, prepara, salva, sql);

    // Enter writes a whole number plainly and leaves any other text for the save to refuse.
    vm::test::digitaNumero(f.NroPersone, QStringLiteral("1.000"));
    // The thousands point is dropped when Enter is pressed, before any save: "1.000" becomes
    // "1000" in the box itself.
    QTest::keyClick(f.NroPersone, Qt::Key_Return);
    EXPECT_EQ(f.NroPersone->text(), QStringLiteral("1000"));
    vm::test::digitaNumero(f.NroPersone, QStringLiteral("1.234,50"));
    QTest::keyClick(f.NroPersone, Qt::Key_Return);
    EXPECT_EQ(f.NroPersone->text(), QStringLiteral("1.234,50")) << "never rewritten as 1";
}

TEST_F(NumeriDigitatiCamere, TheRoomPlansFloorAndGridSize)
{
    archivio.tipologia(QStringLiteral("DOP"), QStringLiteral("Doppia"), Verde);
    // The 3 by 3 size is put into the configuration before the form is shown, so that the plan has
    // a cell 0,0 to write in.
    archivio.stato.configurazione.RigheCamere = 3;
    archivio.stato.configurazione.ColonneCamere = 3;
    F_ConfiguraGriglia &f = apriAttiva<F_ConfiguraGriglia>();
    const QString sql = QStringLiteral("SELECT NroPiano, NroCamera FROM TabellaStrutturaCamere ORDER BY Indice");
    // Goes up once per case, refused or not. The first two cases use 101 and 102 and are refused,
    // so floor -1 is stored with room 103 and the empty floor with 104.
    int camera = 100;
    const auto prepara = [&] {
        f.Griglia->setTextMatrix(0, 0, QString::number(++camera));
        dialogs.expectMessage(QStringLiteral("Salvare la configurazione delle Camere?")).answer(Answer::Yes);
    };
    const auto registra = [&] { f.Registra->click(); };
    // A floor may be below zero, and an empty box means floor 0. Decimals and numbers beyond a
    // Long are refused.
    const CasoCamere piani[] = {
        {"1.234,50", nullptr, "«1.234,50» nel campo Piano non è ammesso"},
        {"1e5", nullptr, "«1e5» nel campo Piano non è un numero corretto"},
        {"-1", "-1|103", nullptr},
        {"", "0|104", nullptr},
        {"abc", nullptr, "«abc» nel campo Piano non è un numero corretto"},
        {"2147483648", nullptr, "«2147483648» nel campo Piano non è ammesso"},
        {"12.5", nullptr, "«12.5» nel campo Piano non è un numero corretto"},
    };
    for (const CasoCamere &c : piani)
        prova(c, f.NroPiano, prepara, registra, sql);
    // "No" to the question writes nothing whatever the floor.
    vm::test::digitaNumero(f.NroPiano, QStringLiteral("abc"));
    // Only the question is expected. After "No" the floor "abc" is not reported, so no second
    // message is queued.
    dialogs.expectMessage(QStringLiteral("Salvare la configurazione delle Camere?")).answer(Answer::No);
    f.Registra->click();
    // The two rows are those of the accepted floors, "-1|103" and "0|104".
    EXPECT_EQ(archivio.righe(sql).size(), 2);

    // The grid size: a whole number of rows and columns, each refusal naming its box; the room
    // typed and not saved above dropped first, after its question.
    f.NroPiano->setText(QStringLiteral("0"));
    dialogs.expectMessage(QStringLiteral("Salvare la configurazione delle Camere?")).buttons(Buttons::YesNoCancel).answer(Answer::No);
    f.Aggiorna->click();
    const QString dimensioni = QStringLiteral("SELECT Righe, Colonne FROM Configurazioni");
    // `prova` does not fit here: a new size replaces the stored one instead of adding a row. "1e1"
    // would be 10 if read as an exponent, so it stands before the valid "10", where a wrong
    // reading would show as a change.
    const CasoCamere righe[] = {
        {"1.234,50", nullptr, "«1.234,50» nel campo Righe non è ammesso"},
        {"1e1", nullptr, "«1e1» nel campo Righe non è un numero corretto"},
        {"10", "10|4", nullptr},
        {"-1", nullptr, "«-1» nel campo Righe non è ammesso"},
        {"abc", nullptr, "«abc» nel campo Righe non è un numero corretto"},
        {"2147483648", nullptr, "«2147483648» nel campo Righe non è ammesso"},
        {"2,5", nullptr, "«2,5» nel campo Righe non è ammesso"},
    };
    for (const CasoCamere &c : righe) {
        SCOPED_TRACE(std::string("rows typed: ") + c.digitato);
        const QStringList prima = archivio.righe(dimensioni);
        vm::test::digitaNumero(f.Righe, QString::fromUtf8(c.digitato));
        f.Colonne->setText(QStringLiteral("4"));
        if (!c.memorizzato)
            dialogs.expectMessage(QString::fromUtf8(c.rifiuto));
        f.Command22->click();
        // An accepted size must be the whole result. After a refusal the size read just before
        // must still be there, which from the third case on is "10|4".
        EXPECT_EQ(archivio.righe(dimensioni), c.memorizzato ? QStringList{QString::fromUtf8(c.memorizzato)} : prima);
    }
    // The four refusals that follow the accepted 10 must leave the grid alone as well.
    EXPECT_EQ(f.Griglia->rows(), 10) << "the grid shows the size stored";
    f.Righe->setText(QStringLiteral("10"));
    // The rows are valid this time, so the refusal can only concern the columns.
    vm::test::digitaNumero(f.Colonne, QStringLiteral("1.5"));
    dialogs.expectMessage(QStringLiteral("«1.5» nel campo Colonne non è un numero corretto"));
    f.Command22->click();
    EXPECT_EQ(archivio.righe(dimensioni), QStringList{QStringLiteral("10|4")});
}

} // namespace
} // namespace vm::rooms::test
