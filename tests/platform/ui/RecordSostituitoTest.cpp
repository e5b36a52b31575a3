// The one way a form replaces the record it shows: the question about the record's changes, asked
// and answered with the record as it was shown (a code typed over it, a name typed to find another
// one, an option picked put back meanwhile), and the command going on with the typing afterwards.
#include "support/GtestScriptedDialogs.h"
#include "support/Operatore.h"

#include "ui/Form.h"
#include "ui/RecordMostrato.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using vm::ui::Answer;
using vm::ui::Form;
using vm::ui::RecordMostrato;

namespace {

// The scripted dialogs are told to expect this text, so it must match the question
// askToSaveChanges() puts word for word.
const QString kDomanda = QStringLiteral("Salvare le modifiche apportate?");

// A record of a code, a name and a table (two options), saved by its question's "Sì": what the save
// read is logged, and the record is then the one stored.
class SchedaCodice : public Form
{
public:
    // The form keeps a reference to `dialogs`, which must therefore outlive it. The controls are
    // moved apart so that a mouse click lands on the one meant.
    explicit SchedaCodice(vm::ui::Dialogs &dialogs) : m_dialogs(dialogs)
    {
        resize(300, 200);
        codice->move(10, 10);
        nome->move(10, 40);
        comuni->move(10, 70);
        stati->move(10, 100);
        // The two radio buttons share a parent, so Qt keeps them exclusive: checking one unchecks
        // the other. One is checked before the options are registered, so the record starts with a
        // table.
        comuni->setChecked(true);
        record.aggiungi({codice, nome, comuni, stati});
        // The lambda tells whether the record shown came from the archive. While it is true, a
        // code typed is a search for another record; while it is false, the code belongs to the
        // new record and counts as a change.
        record.chiave({codice}, [this] { return caricato; });
        // The first callback runs when the table has really been switched, after any question; the
        // second runs when the option clicked was checked already. Both write to `log`, so a test
        // sees which ran and in what order.
        opzioniDelRecord({comuni, stati}, [this] { log << QStringLiteral("tabella ") + (stati->isChecked() ? "STATI" : "COMUNI"); },
                         [this] { log << QStringLiteral("ancora"); });
    }

    // An empty code stands for a new record. fissa() comes last because it takes the values just
    // set as the reference; called earlier, the load itself would count as a change.
    void carica(const QString &c, const QString &n)
    {
        codice->setText(c);
        nome->setText(n);
        caricato = !c.isEmpty();
        record.fissa();
    }
    bool hasUnsavedChanges() const override { return record.modificato(); }
    // The question as the forms ask it, the record shown under its own code meanwhile.
    bool confirmClose() override
    {
        // While this object lives, the form shows the record's own values in place of what was
        // typed to find another. When it goes out of scope the typing comes back, unless tieni()
        // was called.
        RecordMostrato::Mostrato mostrato(record);
        // The lambda is the save, run on a "Sì". It logs what the controls hold at that moment,
        // which shows whether the record's own code had been put back in time, then marks the
        // record as stored.
        const bool avanti = askToSaveChanges(m_dialogs, [this] {
            log << QStringLiteral("salva ") + codice->text() + u'|' + nome->text() + u'|' + (stati->isChecked() ? "STATI" : "COMUNI");
            caricato = true;
            record.fissa();
            return true;
        });
        // Staying on the record means its own code must remain: after Cancel the box reads "01",
        // not the "02" typed. On the other answers the typing returns, ready for the command that
        // asked.
        if (!avanti)
            mostrato.tieni();
        return avanti;
    }

    QLineEdit *codice = new QLineEdit(this);
    QLineEdit *nome = new QLineEdit(this);
    QRadioButton *comuni = new QRadioButton(QStringLiteral("COMUNI"), this);
    QRadioButton *stati = new QRadioButton(QStringLiteral("STATI"), this);
    RecordMostrato record;
    bool caricato = false;
    QStringList log;

private:
    vm::ui::Dialogs &m_dialogs;
};

class RecordSostituito : public ::testing::Test
{
protected:
    // Key clicks and focus need an active window. A failed ASSERT in SetUp() keeps the test body
    // from running, so a missing activation is not reported as a wrong result of the form.
    void SetUp() override
    {
        f.show();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    }
    // Types as a user would, through focus and key events, where setText() would only set the
    // value. Selecting everything first makes the new text replace the old instead of being added
    // to it.
    static void digita(QLineEdit *box, const QString &testo)
    {
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, testo);
    }

    // Declared before `f`, which holds a reference to it: members are built in this order and
    // destroyed in reverse.
    vm::ui::GtestScriptedDialogs dialogs;
    SchedaCodice f{dialogs};
};

TEST_F(RecordSostituito, ACodeTypedOverTheRecordLoadedIsNoChangeAndItsQuestionSavesTheCodeShown)
{
    f.carica(QStringLiteral("01"), QStringLiteral("Mare"));
    digita(f.codice, QStringLiteral("02"));
    EXPECT_FALSE(f.record.modificato()) << "the code typed is the search for another record";
    EXPECT_TRUE(f.confirmLeave()) << "nothing else changed: no question";

    // The record is loaded afresh for each answer, since a "Sì" leaves it saved and would hide the
    // next case's change.
    for (const Answer risposta : {Answer::Cancel, Answer::No, Answer::Yes}) {
        SCOPED_TRACE(int(risposta));
        f.carica(QStringLiteral("01"), QStringLiteral("Mare"));
        f.log.clear();
        digita(f.nome, QStringLiteral("Mare e Sole"));
        digita(f.codice, QStringLiteral("02"));
        QString codiceDurante;
        dialogs.expectMessage(kDomanda).answer(risposta);
        // The callback runs while the question is open, the one moment when the code put back can
        // be seen. It captures a local by reference, so it is cleared before that local goes out
        // of scope.
        dialogs.setWhileShown([&] { codiceDurante = f.codice->text(); });
        const bool avanti = f.confirmLeave();
        dialogs.setWhileShown({});
        EXPECT_EQ(codiceDurante, QStringLiteral("01")) << "asked under the code the record was loaded with";
        EXPECT_EQ(avanti, risposta != Answer::Cancel);
        if (risposta == Answer::Yes)
            EXPECT_EQ(f.log, QStringList{"salva 01|Mare e Sole|COMUNI"});
        else
            EXPECT_TRUE(f.log.isEmpty());
        // Going on, the code typed is there for the command to load; staying, the record shown.
        EXPECT_EQ(f.codice->text(), avanti ? QStringLiteral("02") : QStringLiteral("01"));
    }
}

TEST_F(RecordSostituito, ANewRecordsCodeIsItsOwnAndANameTypedToFindAnotherIsPutBackWhileAsking)
{
    f.carica(QString(), QString());
    digita(f.codice, QStringLiteral("07"));
    EXPECT_TRUE(f.record.modificato()) << "a new record's code typed is a change of it";
    dialogs.expectMessage(kDomanda).answer(Answer::Yes);
    EXPECT_TRUE(f.confirmLeave());
    // The empty field between the bars is the name, which was never typed. The code is saved as 07
    // because nothing had been loaded under another one.
    EXPECT_EQ(f.log, QStringList{"salva 07||COMUNI"});

    // The name box typed into to find another record: only the rest is asked about, the name
    // shown again meanwhile.
    f.carica(QStringLiteral("01"), QStringLiteral("Mare"));
    f.log.clear();
    digita(f.nome, QStringLiteral("Ver"));
    // The second argument names the boxes typed into as a search; their text is left out of the
    // comparison and is still there afterwards.
    EXPECT_TRUE(f.confirmLeave(f.record, {f.nome})) << "nothing else changed: no question";
    EXPECT_EQ(f.nome->text(), QStringLiteral("Ver"));
    f.carica(QStringLiteral("01"), QStringLiteral("Mare"));
    // Set from code, not clicked, so the option changes the record without running the table
    // callback: the log below holds the save alone.
    f.stati->setChecked(true);
    digita(f.nome, QStringLiteral("Ver"));
    dialogs.expectMessage(kDomanda).answer(Answer::Yes);
    EXPECT_TRUE(f.confirmLeave(f.record, {f.nome}));
    EXPECT_EQ(f.log, QStringList{"salva 01|Mare|STATI"}) << "never the text typed to find another";
    EXPECT_EQ(f.nome->text(), QStringLiteral("Ver"));
}

// One way of picking the option, by mouse or by keys, paired with one answer to the question.
struct Scelta {
    const char *nome;
    vm::test::Con con;
    Answer risposta;
};

class OpzioniDelRecord : public RecordSostituito, public ::testing::WithParamInterface<Scelta>
{
protected:
    // Both branches act as a user does. setChecked() would not do here, because a switch made by
    // the form itself runs neither callback.
    void scegliStati()
    {
        if (GetParam().con == vm::test::Con::Mouse) {
            QTest::mouseClick(f.stati, Qt::LeftButton);
        } else {
            f.stati->setFocus(Qt::TabFocusReason);
            QTest::keyClick(f.stati, Qt::Key_Space);
        }
    }
};

TEST_P(OpzioniDelRecord, AnotherTableAsksAboutTheRecordUnderTheTableItWasShownIn)
{
    f.carica(QStringLiteral("01"), QStringLiteral("Mare"));
    scegliStati();
    EXPECT_EQ(f.log, QStringList{"tabella STATI"}) << "nothing changed: the table switched at once";

    f.comuni->setChecked(true); // the form's own switch runs nothing
    f.carica(QStringLiteral("01"), QStringLiteral("Mare"));
    f.log.clear();
    digita(f.nome, QStringLiteral("Mare e Sole"));
    // Starts false and is set by the open question alone, so it also fails the test if no question
    // appears.
    bool comuniDurante = false;
    dialogs.expectMessage(kDomanda).answer(GetParam().risposta);
    dialogs.setWhileShown([&] { comuniDurante = f.comuni->isChecked(); });
    scegliStati();
    dialogs.setWhileShown({});
    EXPECT_TRUE(comuniDurante) << "asked with the table the record was shown in";
    // Cancel leaves table, name and log untouched; "No" switches without a save; "Sì" saves under
    // COMUNI first and switches afterwards, which the order of the two log entries proves.
    switch (GetParam().risposta) {
    case Answer::Cancel:
        EXPECT_TRUE(f.log.isEmpty());
        EXPECT_TRUE(f.comuni->isChecked());
        EXPECT_EQ(f.nome->text(), QStringLiteral("Mare e Sole"));
        break;
    case Answer::No:
        EXPECT_EQ(f.log, QStringList{"tabella STATI"});
        EXPECT_TRUE(f.stati->isChecked());
        break;
    default:
        EXPECT_EQ(f.log, (QStringList{"salva 01|Mare e Sole|COMUNI", "tabella STATI"}));
        EXPECT_TRUE(f.stati->isChecked());
        break;
    }
    f.log.clear();
    // After Cancel the checked option is COMUNI, otherwise STATI. Clicking it again must reach the
    // second callback and not the switch.
    QTest::mouseClick(f.comuni->isChecked() ? f.comuni : f.stati, Qt::LeftButton);
    EXPECT_EQ(f.log, QStringList{"ancora"}) << "the option checked already";
}

// Both devices crossed with the three answers; the names become part of the test names and so must
// stay unique and free of spaces.
const Scelta kScelte[] = {
    {"MouseAnnulla", vm::test::Con::Mouse, Answer::Cancel}, {"MouseNo", vm::test::Con::Mouse, Answer::No},
    {"MouseSi", vm::test::Con::Mouse, Answer::Yes},         {"TastiAnnulla", vm::test::Con::Tasti, Answer::Cancel},
    {"TastiNo", vm::test::Con::Tasti, Answer::No},          {"TastiSi", vm::test::Con::Tasti, Answer::Yes},
};

INSTANTIATE_TEST_SUITE_P(Risposte, OpzioniDelRecord, ::testing::ValuesIn(kScelte),
                         [](const ::testing::TestParamInfo<Scelta> &s) { return std::string(s.param.nome); });

} // namespace
