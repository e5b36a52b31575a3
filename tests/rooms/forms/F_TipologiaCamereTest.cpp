/*
 * Takes the room type form through adding, changing and deleting a type, checking after each step
 * the message shown, the box that gets the focus and the rows stored. Tests put the types they
 * need in the archive before opening the form, and queue each message or colour dialog before the
 * click that brings it up. Colour matters throughout: a type must have one, no two types may share
 * it, and the grid shows it as a cell background that the row highlight must leave alone.
 */
#include "rooms/forms/F_TipologiaCamere.h"

#include "RoomsFormsTestSupport.h"

#include "shared/forms/EvidenziaRiga.h"
#include "ui/Colours.h"

#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace vm::rooms;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

using vm::rooms::test::Blu;
using vm::rooms::test::Verde;

class TipologiaCamereForm : public test::RoomsFormsTest
{
protected:
    F_TipologiaCamere &open() { return forms.show<F_TipologiaCamere>(); }

    // The colour is read back as a plain decimal number, which is why the expected strings insert
    // it with arg(). Rows follow Indice, not the order by name used in the grid.
    QStringList tipologie() const
    {
        return archivio.righe(QStringLiteral("SELECT CodiceTipologia, NomeTipologia, NroPersone, Colore, Note"
                                             " FROM TabellaTipologieCamere ORDER BY Indice"));
    }
};

TEST_F(TipologiaCamereForm, ANewTypeIsCheckedFieldByFieldThenSaved)
{
    F_TipologiaCamere &f = open();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tipologia Camere"));
    EXPECT_EQ(f.coloreSwatch(), ColoriCamere::NessunColore);

    // Each step expects one refusal, then its function fills in what was missing so that the next
    // click gets as far as the following check. That fixes the order: people, code, name, colour.
    // The last function is empty because the colour is chosen further down.
    const struct {
        const char *messaggio;
        QWidget *focus;
        std::function<void()> poi;
    } passi[] = {
        {"Attenzione, inserire il n° di persone!", f.NroPersone, [&] { f.NroPersone->setText(QStringLiteral("3")); }},
        {"Attenzione, inserire un codice tipologia!", f.CodiceTipologia, [&] { f.CodiceTipologia->setText(QStringLiteral("TRI")); }},
        {"Attenzione, inserire un nome!", f.NomeTipologia, [&] { f.NomeTipologia->setText(QStringLiteral("Tripla")); }},
        {"Attenzione, associare un colore alla tipologia!", f.SelezionaColore, [] {}},
    };
    for (const auto &p : passi) {
        dialogs.expectMessage(QString::fromUtf8(p.messaggio)).buttons(Buttons::Ok).icon(Icon::Critical);
        f.Command2->click();
        EXPECT_EQ(f.focusWidget(), p.focus) << p.messaggio;
        p.poi();
    }

    // Black names no type, and a cancelled dialog keeps the colour chosen before.
    dialogs.expectColour(QStringLiteral("Colore")).answerColour(0);
    f.SelezionaColore->click();
    EXPECT_EQ(f.coloreSwatch(), ColoriCamere::NessunColore);
    dialogs.expectColour(QStringLiteral("Colore")).answerColour(Verde);
    f.SelezionaColore->click();
    dialogs.expectColour(QStringLiteral("Colore")).cancel();
    f.SelezionaColore->click();
    EXPECT_EQ(f.coloreSwatch(), Verde);

    f.Note->setPlainText(QStringLiteral("Vista mare\nbalcone"));
    f.Command2->click();
    // The line break in the note is stored as it is, and the stored colour is the last one
    // confirmed, not the cancelled choice.
    EXPECT_EQ(tipologie(), QStringList{QStringLiteral("TRI|Tripla|3|%1|Vista mare\nbalcone").arg(Verde)});
    EXPECT_TRUE(f.CodiceTipologia->text().isEmpty());
    EXPECT_EQ(f.coloreSwatch(), ColoriCamere::NessunColore);
    // A save raises this request, and so does a delete, as the last test shows.
    EXPECT_TRUE(archivio.stato.richieste.AvvioDaAggiornare);
    EXPECT_EQ(notice(), QString()); // a save shows no notice
    // The list shows the type's colour in its colour column, without digits.
    ASSERT_EQ(f.RigheArt->rows(), 2);
    EXPECT_EQ(f.RigheArt->textMatrix(1, 1), QStringLiteral("TRI"));
    EXPECT_EQ(f.RigheArt->cellBackColor(1, 4), Verde);
    EXPECT_EQ(f.RigheArt->textMatrix(1, 4), QString());
    EXPECT_EQ(f.RigheArt->textMatrix(0, 3), QStringLiteral("Nome Tipologia"));
}

// Code, name and people are all left empty, yet the only message is the one about the colour, so
// this check comes before those for missing fields.
TEST_F(TipologiaCamereForm, AColourOfAnotherTypeIsRefusedBeforeAnyOtherCheck)
{
    archivio.tipologia(QStringLiteral("SIN"), QStringLiteral("Singola"), Blu);
    F_TipologiaCamere &f = open();
    dialogs.expectColour().answerColour(Blu);
    f.SelezionaColore->click();
    dialogs.expectMessage(QStringLiteral("Il colore selezionato è già stato usato per una tipologia!")).icon(Icon::Critical);
    f.Command2->click();
    EXPECT_EQ(tipologie().size(), 1);
}

TEST_F(TipologiaCamereForm, AChosenTypeIsChangedAfterTheQuestionKeepingItsOwnColour)
{
    // The last argument is the number of people. The order of storing is the reverse of the order
    // by name, so Doppia is row 1 in the grid but second in tipologie().
    archivio.tipologia(QStringLiteral("SIN"), QStringLiteral("Singola"), Blu, 1);
    archivio.tipologia(QStringLiteral("DOP"), QStringLiteral("Doppia"), Verde, 2);
    F_TipologiaCamere &f = open();
    click(*f.RigheArt, 1, 1); // by name: Doppia first
    EXPECT_EQ(f.CodiceTipologia->text(), QStringLiteral("DOP"));
    EXPECT_EQ(f.coloreSwatch(), Verde);
    EXPECT_EQ(f.RigheArt->cellBackColor(1, 1), vm::shared::ColoreRigaEvidenziata);
    EXPECT_EQ(f.RigheArt->cellBackColor(1, 4), Verde); // the colour column keeps its colour
    screenshot(f, QStringLiteral("tipologia-camere.png"));

    f.NomeTipologia->setText(QStringLiteral("Doppia vista mare"));
    const QString domanda = QStringLiteral("Attenzione si stà aggiornando una tipologia già esistente. Continuare?");
    dialogs.expectMessage(domanda).buttons(Buttons::YesNo).defaultButton(Answer::Yes).answer(Answer::No);
    // After No the typed name stays in its box and the stored row is unchanged.
    f.Command2->click();
    EXPECT_EQ(f.NomeTipologia->text(), QStringLiteral("Doppia vista mare"));
    EXPECT_EQ(tipologie().value(1), QStringLiteral("DOP|Doppia|2|%1|").arg(Verde));

    // The save goes through with Verde, which is already in the archive for this same type: the
    // check for a used colour must leave out the type being changed.
    dialogs.expectMessage(domanda).answer(Answer::Yes);
    f.Command2->click();
    EXPECT_EQ(tipologie().value(1), QStringLiteral("DOP|Doppia vista mare|2|%1|").arg(Verde));

    // Enter in the code always proposes one person; Escape clears the fields and the highlight.
    click(*f.RigheArt, 2, 1);
    QTest::keyClick(f.CodiceTipologia, Qt::Key_Return);
    EXPECT_EQ(f.NroPersone->text(), QStringLiteral("1"));
    QTest::keyClick(f.NroPersone, Qt::Key_Escape);
    EXPECT_TRUE(f.CodiceTipologia->text().isEmpty());
    // Escape gives the cells their normal background again, but column 4 still shows the type's
    // own colour.
    EXPECT_EQ(f.RigheArt->cellBackColor(2, 1), vm::ui::Colours::WindowBackground);
    EXPECT_EQ(f.RigheArt->cellBackColor(2, 4), Blu); // Singola
}

TEST_F(TipologiaCamereForm, ACodeInUseIsRefusedAndTheFieldsStay)
{
    archivio.tipologia(QStringLiteral("DOP"), QStringLiteral("Doppia"), Verde);
    F_TipologiaCamere &f = open();
    // Small letters against the stored "DOP": codes that differ only in case count as the same.
    f.CodiceTipologia->setText(QStringLiteral("dop"));
    f.NroPersone->setText(QStringLiteral("2"));
    f.NomeTipologia->setText(QStringLiteral("Altra"));
    // Must differ from the stored Verde, or the refusal for a used colour would come first and the
    // code would never be checked.
    dialogs.expectColour().answerColour(Blu);
    f.SelezionaColore->click();
    dialogs.expectMessage(QStringLiteral("Attenzione, il codice tipologia è già in uso!")).icon(Icon::Critical);
    QTest::keyClick(f.NomeTipologia, Qt::Key_Return); // Enter in the name saves
    EXPECT_EQ(f.focusWidget(), f.CodiceTipologia);
    EXPECT_EQ(f.NomeTipologia->text(), QStringLiteral("Altra"));
    EXPECT_EQ(tipologie().size(), 1);
}

TEST_F(TipologiaCamereForm, DeletingIsGuardedByTheRoomPlan)
{
    // The apostrophe would end a quoted SQL text early, so the search for rooms of this type has
    // to cope with it. No number of people is given, and the row is stored with 2.
    archivio.tipologia(QStringLiteral("DOP'S"), QStringLiteral("Doppia"), Verde);
    archivio.tipologia(QStringLiteral("SIN"), QStringLiteral("Singola"), Blu);
    // Room 101 has this type, and that alone blocks its deletion.
    archivio.camera(QStringLiteral("101"), 1, 0, 0, QStringLiteral("DOP'S"));
    F_TipologiaCamere &f = open();

    dialogs.expectMessage(QStringLiteral("Attenzione, selezionare la tipologia di camera da cancellare")).icon(Icon::Critical);
    f.Command15->click();

    click(*f.RigheArt, 1, 1);
    ASSERT_EQ(f.CodiceTipologia->text(), QStringLiteral("DOP'S"));
    dialogs.expectMessage(QStringLiteral("Attenzione, impossibile cancellare la camera in quanto è presente nella configurazione"))
        .icon(Icon::Critical);
    f.Command15->click(); // no question follows
    EXPECT_EQ(tipologie().size(), 2);
    EXPECT_EQ(notice(), QString());

    // No room uses Singola, so this time the delete gets as far as its question.
    click(*f.RigheArt, 2, 1);
    const QString domanda = QStringLiteral("Attenzione, cancellare la tipologia di camera selezionata?");
    // Yes is the default here, whereas the price list form offers No when it deletes.
    dialogs.expectMessage(domanda).defaultButton(Answer::Yes).answer(Answer::No);
    f.Command15->click();
    EXPECT_EQ(tipologie().size(), 2);
    dialogs.expectMessage(domanda).answer(Answer::Yes);
    f.Command15->click();
    EXPECT_EQ(tipologie(), QStringList{QStringLiteral("DOP'S|Doppia|2|%1|").arg(Verde)});
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    EXPECT_EQ(f.RigheArt->rows(), 2);
    EXPECT_TRUE(archivio.stato.richieste.AvvioDaAggiornare);
}

} // namespace
