/*
 * Tests the shared helpers between an input field and the dialog service: normalising a date,
 * choosing a folder, reading a number and turning a typed point into a comma. Scripted dialogs
 * give the operator's answers in the order they are set up, and prompts() keeps what was asked.
 * Both the returned value and what is left in the caller's string or box are checked.
 */
#include "shared/forms/DialoghiCondivisi.h"

#include "support/GtestScriptedDialogs.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace vm::shared;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

TEST(NormalizzaDataOnScreen, TheMessageGoesThroughTheDialogService)
{
    vm::ui::GtestScriptedDialogs dialogs;
    // Six digits are read as day, month and two-digit year: 15, 03 and 24 give 15/03/2024, with no
    // message.
    QString good = QStringLiteral("150324");
    EXPECT_EQ(NormalizzaData(good, dialogs), "15/03/2024");

    dialogs.expectMessage(QStringLiteral("La data non è corretta")).title(QStringLiteral("DATA")).icon(Icon::Critical).buttons(Buttons::Ok);
    QString bad = QStringLiteral("999999");
    EXPECT_EQ(NormalizzaData(bad, dialogs), "99/99/99");
    // The string is passed by reference and receives the separators even when the date is refused,
    // so the caller shows the same text that was returned.
    EXPECT_EQ(bad, "99/99/99");
    ASSERT_EQ(dialogs.prompts().size(), 1);
    EXPECT_EQ(dialogs.prompts()[0].text, "La data non è corretta");
}

TEST(SfogliaCartella, TheChosenFolderEndsInOneSeparator)
{
    vm::ui::GtestScriptedDialogs dialogs;
    dialogs.expectFolder(QStringLiteral("Seleziona una cartella:")).answerText(QStringLiteral("/home/utente/Backup"));
    // The root already ends in a separator and must not become "//". The cancelled choice after it
    // must stay empty, since a separator added there would turn it into the root folder.
    dialogs.expectFolder().answerText(QStringLiteral("/"));
    dialogs.expectFolder().cancel();
    dialogs.expectFolder().answerText(QStringLiteral("/home/utente/Backup"));
    EXPECT_EQ(SfogliaCartella(dialogs), "/home/utente/Backup/");
    EXPECT_EQ(SfogliaCartella(dialogs), "/");
    EXPECT_EQ(SfogliaCartella(dialogs), "");
    // ScegliCartella returns the folder as chosen, without the closing separator that
    // SfogliaCartella adds.
    EXPECT_EQ(ScegliCartella(QStringLiteral("/tmp"), dialogs), "/home/utente/Backup");
    // The dialog opens on the start folder; SfogliaCartella gives none.
    ASSERT_EQ(dialogs.prompts().size(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dialogs.prompts()[i].initialFolder, QString()) << i;
    EXPECT_EQ(dialogs.prompts()[3].initialFolder, QStringLiteral("/tmp"));
}

} // namespace

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

TEST(LeggiNumeroBox, RefusesWithTheFieldsNameAndHandsTheBoxBackSelected)
{
    vm::ui::GtestScriptedDialogs dialogs;
    QLineEdit box;
    box.setText(QStringLiteral("2147483648"));
    dialogs.expectMessage(QStringLiteral("Attenzione, «2147483648» nel campo N.ro non è ammesso: scrivere un numero intero da 1 a "
                                         "2.147.483.647."))
        .icon(Icon::Critical)
        .buttons(Buttons::Ok);
    EXPECT_FALSE(LeggiNumeroBox(&box, QStringLiteral("N.ro"), RegolaNumero::numeroIntero(1, kMassimoLong), dialogs));
    EXPECT_EQ(box.text(), "2147483648");
    // With the whole text selected, the next key typed replaces the refused number.
    EXPECT_EQ(box.selectedText(), "2147483648");

    // Italian notation: the point separates thousands and the comma decimals, so this reads as
    // 1234.5.
    box.setText(QStringLiteral("1.234,50"));
    EXPECT_EQ(LeggiNumeroBox(&box, QStringLiteral("Prezzo"), RegolaNumero::importo(), dialogs), 1234.5);
    EXPECT_TRUE(NumeroCorretto(&box, QStringLiteral("Prezzo"), RegolaNumero::importo(), dialogs));
    // Still the one refusal from before: accepted amounts ask nothing.
    EXPECT_EQ(dialogs.prompts().size(), 1);
}

TEST(PuntoInVirgola, ATypedPointBecomesACommaInALineAndInAnEditableList)
{
    QLineEdit riga;
    PuntoInVirgola(&riga);
    QTest::keyClicks(&riga, QStringLiteral("12.5"));
    EXPECT_EQ(riga.text(), "12,5");

    QComboBox lista;
    // Has to come before PuntoInVirgola: a QComboBox has no line edit to type in until it is
    // editable.
    lista.setEditable(true);
    PuntoInVirgola(&lista);
    QTest::keyClicks(&lista, QStringLiteral("10.5"));
    EXPECT_EQ(lista.currentText(), "10,5");

    // A point typed in a read-only line must not slip in as a comma.
    riga.setReadOnly(true);
    QTest::keyClicks(&riga, QStringLiteral("."));
    EXPECT_EQ(riga.text(), "12,5");
}

} // namespace
