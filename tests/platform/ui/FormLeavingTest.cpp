// Leaving forms with unsaved work, drop-down lists over forms that refill them on the focus, and
// the forms' windows beside the main window.
#include "support/GtestScriptedDialogs.h"
#include "support/Operatore.h"

#include "ui/DatePicker.h"
#include "ui/Form.h"
#include "ui/FormRegistry.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFocusEvent>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

using namespace vm::ui;

namespace {

// A form that edits something: its own question, and a save that goes through or not.
class SchedaDiProva : public Form
{
public:
    SchedaDiProva(Dialogs &dialogs, QStringList &log) : m_dialogs(dialogs), m_log(log) {}

    // Stands in for the state of a real form: a test sets it by hand, hasUnsavedChanges reports
    // it, and a save that goes through clears it.
    bool modificata = false;
    // When false, the save handler returns false and leaves modificata true, as a form does whose
    // data cannot be written.
    bool salvataggioRiesce = true;

    bool hasUnsavedChanges() const override { return modificata; }
    bool confirmClose() override
    {
        // The handler runs when the save is asked for, and its result tells askToSave whether
        // leaving may go on. It logs before it looks at salvataggioRiesce, so a refused save
        // leaves a ".salva" line as well.
        return askToSave(m_dialogs, QStringLiteral("Salvare le modifiche?"), Icon::Critical, [this] {
            m_log << objectName() + ".salva";
            if (salvataggioRiesce)
                modificata = false;
            return salvataggioRiesce;
        });
    }

protected:
    // The flag is left untouched, so these forms do not hold back their own unloading here; what
    // can keep them open is confirmClose.
    void Form_Unload(bool &) override { m_log << objectName() + ".Unload"; }

private:
    // Held by reference, as is the log: both must outlive the form. The fixture sees to that with
    // the order of its members.
    Dialogs &m_dialogs;
    QStringList &m_log;
};

// The registry finds forms by their type, so each form a test wants side by side needs a class of
// its own, even with nothing added.
class Principale : public SchedaDiProva
{
public:
    using SchedaDiProva::SchedaDiProva;
};
class Prenotazione : public SchedaDiProva
{
public:
    using SchedaDiProva::SchedaDiProva;
};
class Documento : public SchedaDiProva
{
public:
    using SchedaDiProva::SchedaDiProva;
};

class FormLeavingTest : public ::testing::Test
{
protected:
    FormLeavingTest()
    {
        // The pointer argument is there to carry the form's type and is not dereferenced, which is
        // why null pointers do. The name is kept as a bare pointer inside the factory, so it has
        // to be a string literal or something else that lives as long as the registry.
        const auto fabbrica = [this](auto *tipo, const char *nome) {
            using F = std::remove_pointer_t<decltype(tipo)>;
            forms.setFactory<F>([this, nome] {
                auto *f = new F(dialogs, log);
                f->setObjectName(QString::fromLatin1(nome));
                f->resize(300, 200);
                return f;
            });
        };
        fabbrica(static_cast<Principale *>(nullptr), "Principale");
        fabbrica(static_cast<Prenotazione *>(nullptr), "Prenotazione");
        fabbrica(static_cast<Documento *>(nullptr), "Documento");
    }
    ~FormLeavingTest() override
    {
        // The flags are cleared first, so that no form reports unsaved work while it is being
        // unloaded, even after a test that failed half way. The cast holds because the fixture's
        // tests load no form that is not a SchedaDiProva; a new kind of form here would break it.
        for (Form *f : forms.loadedForms())
            static_cast<SchedaDiProva *>(f)->modificata = false;
        forms.unloadAll();
    }

    // The forms keep references to dialogs and log, so the registry is declared after them:
    // members go in reverse order, and the forms' owner goes first.
    GtestScriptedDialogs dialogs;
    QStringList log;
    FormRegistry forms;
};

TEST_F(FormLeavingTest, TheCloseButtonAsksTheFormsOwnQuestionWithAWayBack)
{
    Prenotazione &f = forms.show<Prenotazione>();
    f.modificata = true;

    // Cancel is the way back: the form stays loaded, visible and still changed. The log checked
    // further down also shows that no save was tried at this step.
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche?")).buttons(Buttons::YesNoCancel).answer(Answer::Cancel);
    vm::test::premiChiudi(f);
    EXPECT_TRUE(forms.isLoaded(&f));
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.modificata);

    f.salvataggioRiesce = false; // a save refused: the form stays with its changes
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche?")).answer(Answer::Yes);
    vm::test::premiChiudi(f);
    EXPECT_TRUE(forms.isLoaded(&f));
    EXPECT_EQ(log, QStringList{QStringLiteral("Prenotazione.salva")});

    f.salvataggioRiesce = true;
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche?")).answer(Answer::Yes);
    vm::test::premiChiudi(f);
    EXPECT_FALSE(forms.isLoaded<Prenotazione>());
    // The whole story so far: the refused save, the one that went through, then the unloading. The
    // first attempt has no Unload after it.
    EXPECT_EQ(log, (QStringList{"Prenotazione.salva", "Prenotazione.salva", "Prenotazione.Unload"}));

    // "No" drops the changes; an unchanged form closes without a question.
    log.clear();
    forms.show<Prenotazione>().modificata = true;
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche?")).answer(Answer::No);
    vm::test::premiChiudi(*forms.find<Prenotazione>());
    EXPECT_FALSE(forms.isLoaded<Prenotazione>());
    vm::test::premiChiudi(forms.show<Documento>());
    EXPECT_FALSE(forms.isLoaded<Documento>());
    EXPECT_EQ(log, (QStringList{"Prenotazione.Unload", "Documento.Unload"}));
}

// Shown in the order main, prenotazione, documento, with main brought in front again at the end.
// The questions then go to documento first and prenotazione second, while main is left out though
// it is changed.
TEST_F(FormLeavingTest, BeforeTheProgramEndsEachChangedFormAsksLatestFirst)
{
    Principale &main = forms.show<Principale>();
    main.modificata = true; // the caller's own window is not asked
    Prenotazione &prenotazione = forms.show<Prenotazione>();
    Documento &documento = forms.show<Documento>();
    prenotazione.modificata = true;
    documento.modificata = true;
    forms.show(&main);

    // Both questions have the same text, so the script alone cannot tell which form asked. Here No
    // falls to documento and Cancel to prenotazione, which the active form then confirms.
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche?")).answer(Answer::No);
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche?")).answer(Answer::Cancel);
    EXPECT_FALSE(forms.confirmUnsavedChanges(&main));
    EXPECT_EQ(forms.activeForm(), &prenotazione) << "the form the operator goes back to is in front";
    EXPECT_TRUE(prenotazione.modificata);

    // Changes dropped with "No" are still there to drop the next time.
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche?")).answer(Answer::No);
    // The Yes reaches prenotazione, as the single "Prenotazione.salva" in the log shows. No Unload
    // line appears either: confirmUnsavedChanges asks and saves, but leaves the unloading to its
    // caller.
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche?")).answer(Answer::Yes);
    EXPECT_TRUE(forms.confirmUnsavedChanges(&main));
    EXPECT_EQ(log, QStringList{QStringLiteral("Prenotazione.salva")});
    main.modificata = false;
}

TEST_F(FormLeavingTest, FormsAreWindowsOfTheirOwnBesideTheMainWindowAndFixedFormsCannotBeMaximised)
{
    Principale &main = forms.show<Principale>();
    forms.setMainWindow(&main);
    // Loaded without being shown, so that the fixed size is already in place when the window first
    // appears and its buttons are decided.
    Prenotazione &fissa = forms.load<Prenotazione>();
    fissa.setFixedSize(300, 200);
    forms.show(&fissa);
    // A widget has no window handle until its native window exists, and the next check goes
    // through the pointer, hence the ASSERT.
    ASSERT_NE(fissa.windowHandle(), nullptr);
    // Not kept above the main window: the task bar and Alt+Tab bring either in front.
    EXPECT_EQ(fissa.windowHandle()->transientParent(), nullptr);
    // windowType gives the kind of window without the hint flags, so the title bar buttons are
    // checked one by one below.
    EXPECT_EQ(fissa.windowType(), Qt::Window);
    EXPECT_FALSE(fissa.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(fissa.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(fissa.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    Documento &ingrandibile = forms.show<Documento>();
    EXPECT_EQ(ingrandibile.windowHandle()->transientParent(), nullptr);
    EXPECT_EQ(ingrandibile.windowType(), Qt::Window);
    EXPECT_EQ(main.windowType(), Qt::Window);
    EXPECT_EQ(main.windowHandle()->transientParent(), nullptr);

    // Maximised, then minimised: the main window stays shown, and taking it in front makes it the
    // active form, its commands at hand.
    ingrandibile.showMaximized();
    ingrandibile.showMinimized();
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(main.isMinimized());
    forms.setFollowWindowActivation(true);
    QEvent attivata(QEvent::WindowActivate);
    // Delivers the event directly, before the call returns, in place of the operator bringing the
    // window in front; the test does not depend on the desktop really moving the activation.
    QCoreApplication::sendEvent(&main, &attivata);
    EXPECT_EQ(forms.activeForm(), &main);
}

TEST_F(FormLeavingTest, AModalFormStaysAboveTheFormItWasAskedFromAndOnlyWhileModal)
{
    Principale &main = forms.show<Principale>();
    forms.setMainWindow(&main);
    Prenotazione &prenotazione = forms.show<Prenotazione>();
    QWindow *sopra = nullptr;
    // showModal does not return until the form is closed, so what happens meanwhile must be queued
    // beforehand. The timer fires inside the modal wait, notes the window the form is kept above
    // and unloads the form, which lets showModal return.
    QTimer::singleShot(0, &forms, [&] {
        Documento *documento = forms.find<Documento>();
        ASSERT_NE(documento, nullptr);
        sopra = documento->windowHandle()->transientParent();
        documento->unloadForm();
    });
    forms.showModal<Documento>();
    EXPECT_EQ(sopra, prenotazione.windowHandle());

    // Shown again modelessly, it is a window of its own again.
    Documento &documento = forms.show<Documento>();
    EXPECT_EQ(documento.windowHandle()->transientParent(), nullptr);
}

// A form whose list box refills its entries each time it gets the focus, as many forms do.
class FormConTendina : public Form
{
public:
    FormConTendina()
    {
        resize(300, 120);
        lista = new QComboBox(this);
        lista->setEditable(true);
        lista->setGeometry(10, 10, 200, 24);
        // An event filter sees the event before the box itself does, so the entries are already
        // replaced when the box handles its focus.
        lista->installEventFilter(this);
        altro = new QComboBox(this);
        altro->setGeometry(10, 50, 200, 24);
        // QComboBox emits activated for a choice made by the operator, not for changes made in
        // code, so the refills add nothing to scelte. The text is read at once, from the entries
        // as they are at that moment.
        connect(lista, &QComboBox::activated, this, [this](int i) { scelte << lista->itemText(i); });
    }
    QComboBox *lista;
    // A second place for the focus, so that entering lista is a real change of focus.
    QComboBox *altro;
    QStringList scelte;
    int riempimenti = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == lista && event->type() == QEvent::FocusIn) {
            ++riempimenti;
            // Clearing drops the text too, and adding entries to an empty box makes the first one
            // current. Without keeping the text and putting it back, a box showing "Inverno" would
            // show "Estate" after a refill.
            const QString testo = lista->currentText();
            lista->clear();
            lista->addItems({QStringLiteral("Estate"), QStringLiteral("Inverno"), QStringLiteral("Pasqua")});
            lista->setEditText(testo);
        }
        // The event is passed on rather than swallowed, so the box still gets its focus.
        return Form::eventFilter(watched, event);
    }
};

class TendinaTest : public ::testing::TestWithParam<vm::test::Con>
{
};

TEST_P(TendinaTest, AnEntryChosenFromTheListIsTheChoiceThoughTheBoxRefillsOnTheFocus)
{
    FormRegistry forms;
    FormConTendina &f = forms.show<FormConTendina>();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // Showing the window may already have given lista the focus and refilled it. The focus is
    // moved away and the counter zeroed, so the count of 1 below is the visit made by scegli.
    f.altro->setFocus();
    f.riempimenti = 0;
    vm::test::scegli(f.lista, QStringLiteral("Inverno"), GetParam());
    EXPECT_EQ(f.lista->currentText(), QStringLiteral("Inverno"));
    EXPECT_EQ(f.scelte, QStringList{QStringLiteral("Inverno")});
    EXPECT_EQ(f.riempimenti, 1) << "the list coming and going is no new visit to the box";
    vm::test::scegli(f.lista, QStringLiteral("Pasqua"), GetParam());
    EXPECT_EQ(f.scelte, (QStringList{"Inverno", "Pasqua"}));
    forms.unloadAll();
}

TEST_P(TendinaTest, TheCalendarClosingIsNoNewVisitToTheDateBox)
{
    GtestScriptedDialogs dialogs;
    DatePicker picker(dialogs);
    picker.setValue(vm::DateTime::fromDate(2026, 12, 17));
    int visite = 0;
    // Connected before the window is shown, so that the first focus is counted too.
    QObject::connect(&picker, &DatePicker::gotFocus, [&] { ++visite; });
    picker.show();
    picker.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&picker));
    EXPECT_EQ(visite, 1); // the window's one box has the focus
    if (GetParam() == vm::test::Con::Mouse) {
        // Five pixels from the right edge, at half height: the spot where a click opens the
        // calendar, as the ASSERT below confirms.
        QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(picker.width() - 5, picker.height() / 2));
    } else {
        picker.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&picker, Qt::Key_F4);
    }
    ASSERT_TRUE(picker.calendarWidget()->isVisible());
    EXPECT_EQ(visite, 1);
    // The calendar's days are in a table inside it, and the keys are sent there.
    auto *giorni = picker.calendarWidget()->findChild<QTableView *>();
    // From 17 December, Right moves one day on and Return takes it, closing the calendar:
    // "18/12/2026". The count staying at 1 shows that the focus coming back is not announced
    // again.
    QTest::keyClick(giorni, Qt::Key_Right);
    QTest::keyClick(giorni, Qt::Key_Return);
    EXPECT_FALSE(picker.calendarWidget()->isVisible());
    EXPECT_EQ(picker.text(), QStringLiteral("18/12/2026"));
    EXPECT_EQ(visite, 1);
}

// Each test runs once with the mouse and once with the keys; the name given by nome becomes part
// of the test's name, so it must be unique and made of characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(ConMouseETastiera, TendinaTest, ::testing::Values(vm::test::Con::Mouse, vm::test::Con::Tasti),
                         [](const auto &caso) { return std::string(vm::test::nome(caso.param)); });

} // namespace
