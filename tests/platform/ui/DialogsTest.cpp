/*
 * Checks how the program asks its operator things, from the conversion of filters and colours to
 * the prompts themselves. ScriptedDialogs takes a queue of expectations, answers each prompt from
 * the next one, and records prompts, exit requests and mismatches for the test to read.
 * GtestScriptedDialogs turns those mismatches into test failures. WidgetDialogs shows real Qt
 * boxes that block the caller, so a press has to be scheduled before the box is opened. The
 * program title is shared by all dialogs, and a test that changes it puts it back.
 */
#include "support/CaseNames.h"
#include "support/GtestScriptedDialogs.h"
#include "support/QtPrinters.h"
#include "ui/Dialogs.h"
#include "ui/ScriptedDialogs.h"
#include "ui/WidgetDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace vm::ui;

namespace {

struct FilterCase {
    const char *windows;
    const char *qt;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FilterCase for failures to show the case readably.
void PrintTo(const FilterCase &c, std::ostream *os)
{
    *os << '"' << c.windows << "\" -> \"" << c.qt << '"';
}

class FileFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FileFilter, BecomesQtFilter)
{
    EXPECT_EQ(Dialogs::qtFileFilter(QString::fromUtf8(GetParam().windows)), QString::fromUtf8(GetParam().qt));
}

// Labels and patterns alternate between bars. Qt wants the patterns in brackets with spaces for
// semicolons, and ";;" between entries, so "Testo|*.txt|Tutti i file|*.*" gives two entries. The
// space before a bar is dropped, a bracket already in the label is not doubled, and a closing bar
// adds no empty entry.
INSTANTIATE_TEST_SUITE_P(ProgramFilters, FileFilter,
    ::testing::Values(
        FilterCase{"Immagini |*.jpg;*.bmp", "Immagini (*.jpg *.bmp)"},
        FilterCase{"Immagini |*.jpg;*.gif;*.bmp", "Immagini (*.jpg *.gif *.bmp)"},
        FilterCase{"dBase Files (*.mdb)|*.mdb", "dBase Files (*.mdb)"},
        FilterCase{"dBase Files (*.xls)|*.xls", "dBase Files (*.xls)"},
        FilterCase{"Database |*.mdb", "Database (*.mdb)"},
        // A bracket that names other patterns than the real ones gives way to the real ones.
        FilterCase{"Archivi (*.mdb)|*.mdb;*.db", "Archivi (*.mdb *.db)"},
        FilterCase{"Testo|*.txt|Tutti i file|*.*", "Testo (*.txt);;Tutti i file (*.*)"},
        FilterCase{"Excel|*.xls|", "Excel (*.xls)"},
        FilterCase{"", ""}),
    [](const auto &entry) { return vm::test::caseName(entry.param.windows); });

TEST(WindowsRgb, RoundTripsAndSplitsRedFirst)
{
    // The list holds black, white, pure red (255), pure green (65280) and mixed colours, so a swap
    // of red and blue in only one direction would show.
    for (int rgb : {0, 12615680, 16761024, 13160660, 16777215, 255, 65280}) {
        EXPECT_EQ(Dialogs::toWindowsRgb(Dialogs::fromWindowsRgb(rgb)), rgb) << rgb;
    }
    // 0xFFC0C0 is written blue first: red C0, green C0, blue FF.
    EXPECT_EQ(Dialogs::fromWindowsRgb(0xFFC0C0), QColor(0xC0, 0xC0, 0xFF));
    // The sum is 212 + 53248 + 13107200 = 13160660, which is also one of the numbers in the round
    // trip above.
    EXPECT_EQ(Dialogs::toWindowsRgb(QColor(212, 208, 200)), 212 + 256 * 208 + 65536 * 200);
}

TEST(ScriptedDialogsTest, AnswersInOrderAndRecordsEveryPrompt)
{
    // Expectations are used up in the order they are queued, and the text given need only be part
    // of the prompt's text: "Terminare" meets "Terminare la sesione di lavoro?".
    GtestScriptedDialogs dialogs;
    dialogs.expectMessage("Terminare").buttons(Buttons::YesNo).icon(Icon::Question).answer(Answer::Yes);
    dialogs.expectMessage("Cancellare").defaultButton(Answer::No); // answered with its default
    dialogs.expectInput("confermo").answerText("confermo");
    dialogs.expectInput("Nome").cancel();
    dialogs.expectOpenFile("Find Source").answerText("/tmp/a.mdb");
    dialogs.expectFolder().answerText("/tmp/backup");
    dialogs.expectColour("Colore").answerColour(12615680);

    EXPECT_EQ(dialogs.message("Terminare la sesione di lavoro?", Buttons::YesNo, Icon::Question), Answer::Yes);
    EXPECT_EQ(dialogs.message("Cancellare la riga?", Buttons::YesNo, Icon::Question, "", Answer::No), Answer::No);
    EXPECT_EQ(dialogs.inputBox("Digitare confermo", "Attenzione"), std::optional<QString>("confermo"));
    // A cancelled input is nullopt, which callers can tell from an empty text that was confirmed.
    EXPECT_EQ(dialogs.inputBox("Nome"), std::nullopt);
    EXPECT_EQ(dialogs.openFile("Find Source File", "dBase Files (*.mdb)|*.mdb"), "/tmp/a.mdb");
    EXPECT_EQ(dialogs.chooseFolder("Seleziona una cartella:"), "/tmp/backup");
    EXPECT_EQ(dialogs.chooseColour(0, "Colore"), std::optional<int>(12615680));
    // The scripted exit returns to the caller and only notes its code, so the test goes on and the
    // count of prompts below stays at seven.
    dialogs.exitProgram(3);

    ASSERT_EQ(dialogs.prompts().size(), 7);
    const ScriptedDialogs::Prompt &first = dialogs.prompts().at(0);
    EXPECT_EQ(first.text, "Terminare la sesione di lavoro?");
    EXPECT_EQ(first.title, "Velmora"); // no title of its own: the program's
    EXPECT_EQ(first.buttons, Buttons::YesNo);
    EXPECT_EQ(first.icon, Icon::Question);
    // The first call passed no default button, and the first button of the pair is what gets
    // recorded.
    EXPECT_EQ(first.defaultButton, Answer::Yes);
    EXPECT_EQ(dialogs.prompts().at(1).defaultButton, Answer::No);
    EXPECT_EQ(dialogs.prompts().at(2).title, "Attenzione");
    EXPECT_EQ(dialogs.prompts().at(4).filter, "dBase Files (*.mdb)|*.mdb");
    EXPECT_EQ(dialogs.exitRequests(), QList<int>{3});
    EXPECT_TRUE(dialogs.unexpected().isEmpty());
}

// One way for a prompt to miss its script: script queues the expectation, if there is one, and
// prompt then shows something that does not fit it.
struct UnexpectedCase {
    const char *what;
    std::function<void(ScriptedDialogs &)> script;
    std::function<void(ScriptedDialogs &)> prompt;
};

void PrintTo(const UnexpectedCase &c, std::ostream *os)
{
    *os << c.what;
}

class Unexpected : public ::testing::TestWithParam<UnexpectedCase> {};

// The handler must get the same report that is kept in unexpected(), once. The prompt itself is
// still recorded, marked as not expected, so a test can see what was shown.
TEST_P(Unexpected, IsRecordedAndReported)
{
    ScriptedDialogs dialogs;
    QStringList reported;
    dialogs.setUnexpectedHandler([&](const QString &report) { reported << report; });
    GetParam().script(dialogs);
    GetParam().prompt(dialogs);
    ASSERT_EQ(dialogs.unexpected().size(), 1);
    EXPECT_EQ(reported, dialogs.unexpected());
    // In the "other text" case the expectation says "Salvare", so the word can only come from the
    // prompt that was shown.
    EXPECT_TRUE(reported.first().contains("Attenzione")) << reported.first().toStdString();
    ASSERT_EQ(dialogs.prompts().size(), 1);
    EXPECT_FALSE(dialogs.prompts().first().expected);
}

// Apart from the empty queue, each case differs from its script in one respect. "other kind" asks
// for an input whose text does contain the expected word, and "answer not offered" matches the
// text but scripts Yes for a box that has only OK and Cancel.
INSTANTIATE_TEST_SUITE_P(Mismatches, Unexpected, ::testing::Values(
    UnexpectedCase{"queue empty", [](ScriptedDialogs &) {},
                   [](ScriptedDialogs &d) { d.message("Attenzione!"); }},
    UnexpectedCase{"other text", [](ScriptedDialogs &d) { d.expectMessage("Salvare"); },
                   [](ScriptedDialogs &d) { d.message("Attenzione!"); }},
    UnexpectedCase{"other buttons", [](ScriptedDialogs &d) { d.expectMessage("Attenzione").buttons(Buttons::YesNo); },
                   [](ScriptedDialogs &d) { d.message("Attenzione!", Buttons::OkCancel); }},
    UnexpectedCase{"other icon", [](ScriptedDialogs &d) { d.expectMessage("Attenzione").icon(Icon::Critical); },
                   [](ScriptedDialogs &d) { d.message("Attenzione!", Buttons::Ok, Icon::Exclamation); }},
    UnexpectedCase{"other title", [](ScriptedDialogs &d) { d.expectMessage("Attenzione").title("DATA"); },
                   [](ScriptedDialogs &d) { d.message("Attenzione!"); }},
    UnexpectedCase{"other kind", [](ScriptedDialogs &d) { d.expectMessage("Attenzione"); },
                   [](ScriptedDialogs &d) { d.inputBox("Attenzione, digitare SI"); }},
    UnexpectedCase{"answer not offered", [](ScriptedDialogs &d) { d.expectMessage("Attenzione").answer(Answer::Yes); },
                   [](ScriptedDialogs &d) { d.message("Attenzione!", Buttons::OkCancel); }}),
    [](const auto &entry) { return vm::test::caseName(entry.param.what); });

TEST(ScriptedDialogsTest, UnexpectedMessageAnswersAsCancel)
{
    // With no handler set, unexpected prompts are recorded without failing the test. The answer is
    // Cancel where the box has it, otherwise No, otherwise Ok, and inputs and files come back as
    // if cancelled.
    ScriptedDialogs dialogs;
    EXPECT_EQ(dialogs.message("a", Buttons::YesNoCancel), Answer::Cancel);
    EXPECT_EQ(dialogs.message("b", Buttons::YesNo), Answer::No);
    EXPECT_EQ(dialogs.message("c", Buttons::Ok), Answer::Ok);
    EXPECT_EQ(dialogs.inputBox("d"), std::nullopt);
    EXPECT_EQ(dialogs.openFile("e", ""), "");
    EXPECT_EQ(dialogs.unexpected().size(), 5);
}

TEST(ScriptedDialogsTest, TheHookRunsWhileEachPromptIsUpAndItsPromptsComeInTurn)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage("primo").answer(Answer::Yes);
    dialogs.expectMessage("dentro");
    dialogs.expectInput("secondo").answerText("x");
    int volte = 0;
    // The hook also runs for the prompt it opens itself, so the counter keeps it from calling
    // itself without end. It runs for "primo", "dentro" and "secondo", hence three times. "primo"
    // has taken its expectation before the hook runs, which leaves "dentro" next in the queue.
    dialogs.setWhileShown([&] {
        if (++volte == 1)
            dialogs.message("dentro");
    });
    EXPECT_EQ(dialogs.message("primo", Buttons::YesNo), Answer::Yes);
    EXPECT_EQ(dialogs.inputBox("secondo"), std::optional<QString>("x"));
    EXPECT_EQ(volte, 3);
    EXPECT_EQ(dialogs.texts(), (QStringList{"primo", "dentro", "secondo"}));
    EXPECT_TRUE(dialogs.unexpected().isEmpty());
}

TEST(ScriptedDialogsTest, GtestBindingFailsTheTest)
{
    // The dialogs object lives inside the statement so that its destructor runs there too. The
    // macro needs exactly one non-fatal failure containing the given text.
    EXPECT_NONFATAL_FAILURE(
        {
            GtestScriptedDialogs dialogs;
            dialogs.message("Operazione non prevista");
        },
        "Operazione non prevista");
    // An expectation never used is a failure as well, reported at the latest when the object goes
    // out of scope.
    EXPECT_NONFATAL_FAILURE(
        {
            GtestScriptedDialogs dialogs;
            dialogs.expectMessage("Mai mostrato");
        },
        "Mai mostrato");
}

// Presses the button with the caption on the modal dialog that the next event-loop pass finds,
// after noting its buttons, default button and title.
struct Presser {
    // Captions add up over presses, so a test that compares them takes a fresh Presser for each
    // dialog.
    QStringList captions;
    QString defaultCaption;
    QString title;
    QObject scope; // a press not made goes with the presser

    // Call this before opening the dialog: the call that opens it does not return until it is
    // closed, and the timer fires from the dialog's own event loop.
    void pressLater(const QString &caption, const QString &typed = QString())
    {
        QTimer::singleShot(0, &scope, [this, caption, typed] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog) {
                ADD_FAILURE() << "no dialog shown";
                return;
            }
            title = dialog->windowTitle();
            if (auto *box = qobject_cast<QMessageBox *>(dialog); box && box->defaultButton())
                defaultCaption = box->defaultButton()->text();
            // Only a null text means nothing to type; an empty one that is not null would clear
            // the field.
            if (auto *edit = dialog->findChild<QLineEdit *>(); edit && !typed.isNull())
                edit->setText(typed);
            QPushButton *pressed = nullptr;
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                captions << button->text();
                if (button->text() == caption)
                    pressed = button;
            }
            // The order of buttons depends on the platform's style, so the captions are compared
            // sorted.
            captions.sort();
            // If the caption is not found the dialog is closed all the same. Otherwise the blocked
            // call would never return, and the test would hang instead of failing.
            if (pressed)
                pressed->click();
            else
                dialog->close();
        });
    }
};

TEST(WidgetDialogsTest, ItalianButtonsAndTheAnswerPressed)
{
    WidgetDialogs dialogs;
    Presser presser;
    presser.pressLater("Annulla");
    // The default is No while the press is on "Annulla", so the answer cannot have come from the
    // default.
    EXPECT_EQ(dialogs.message("Salvare le modifiche?", Buttons::YesNoCancel, Icon::Question, "", Answer::No),
              Answer::Cancel);
    EXPECT_EQ(presser.captions, (QStringList{"Annulla", "No", "Sì"}));
    EXPECT_EQ(presser.defaultCaption, "No");
    EXPECT_EQ(presser.title, "Velmora");

    Presser input;
    input.pressLater("OK", "confermo");
    EXPECT_EQ(dialogs.inputBox("Digitare confermo", "Attenzione"), std::optional<QString>("confermo"));
    EXPECT_EQ(input.captions, (QStringList{"Annulla", "OK"}));
    EXPECT_EQ(input.title, "Attenzione");

    Presser cancelled;
    // Text typed before cancelling is dropped: the result is nullopt, not "non letto".
    cancelled.pressLater("Annulla", "non letto");
    EXPECT_EQ(dialogs.inputBox("Nome"), std::nullopt);
}

TEST(WidgetDialogsTest, ABoxWhoseWindowGoesWhileItWaitsAnswersAsClosed)
{
    // Allocated with new because deleteLater() will delete it; an object on the stack would be
    // destroyed twice.
    auto *window = new QWidget;
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_EQ(QApplication::activeWindow(), window);
    // The window is unloaded (deleted later) while its box waits for the operator.
    QTimer::singleShot(0, window, &QObject::deleteLater);
    WidgetDialogs dialogs;
    // Cancel has to come back although Yes is the default: a box that vanishes must not count as
    // consent.
    EXPECT_EQ(dialogs.message("Salvare le modifiche?", Buttons::YesNoCancel, Icon::Question, "", Answer::Yes), Answer::Cancel);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace

namespace {

TEST(ScriptedDialogsTest, AnEmptyTitleIsTheProgramsOwn)
{
    ScriptedDialogs dialogs;
    dialogs.message("senza titolo");
    // The title is filled in when the prompt is shown, so the first prompt keeps "Velmora". The
    // old title is put back before the assertions, because a failed ASSERT leaves the test at
    // once.
    vm::ui::Dialogs::setProgramTitle(QStringLiteral("Quirendal"));
    dialogs.message("del compagno");
    vm::ui::Dialogs::setProgramTitle(QStringLiteral("Velmora"));
    ASSERT_EQ(dialogs.prompts().size(), 2);
    EXPECT_EQ(dialogs.prompts()[0].title, QStringLiteral("Velmora"));
    EXPECT_EQ(dialogs.prompts()[1].title, QStringLiteral("Quirendal"));
}

} // namespace
