/*
 * Works the hall types window through its own boxes and buttons and compares the result with the
 * rows of TabellaTipologieSale. Each test writes the halls it needs, opens the window by its
 * command, fills the fields and saves with Command2 or deletes with Command15. Messages and colour
 * choices are answered from a queue, so an expectation has to be set before the click or key that
 * raises it. The checks cover the order in which a save refuses, what stays in the fields
 * afterwards, and how the list shows a hall.
 */
#include "halls/forms/F_TipologiaSale.h"

#include "HallsFormsTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace vm::halls;
using vm::rooms::ColoriCamere;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

// Colours are plain integers, compared as they are with the swatch and the grid cells. In the
// table rows read as text they appear in decimal: Rosso is 2105552 there, Giallo 2150608.
constexpr int Rosso = 0x2020D0;
constexpr int Giallo = 0x20D0D0;

class TipologiaSaleForm : public test::HallsFormsTest
{
protected:
    // Opens the window through the command registered in the fixture's SetUp and finds it among
    // the loaded forms. It is activated because a box gets the keyboard focus only in the active
    // window, and some tests check where the focus went.
    F_TipologiaSale &open()
    {
        commands.open(QStringLiteral("F_TipologiaSale"));
        auto *f = forms.find<F_TipologiaSale>();
        EXPECT_TRUE(f);
        f->activateWindow();
        return *f;
    }
    // The answer is queued before the click, since the colour dialog is asked for during it.
    void scegliColore(F_TipologiaSale &f, int colore)
    {
        dialogs.expectColour(QStringLiteral("Colore")).answerColour(colore);
        f.SelezionaColore->click();
    }
    // The stored halls as text, one string for each row with the columns joined by "|". An empty
    // column leaves nothing between its bars, so a hall without company and note ends in "||".
    QStringList sale_() const
    {
        return archivio.righe(QStringLiteral("SELECT CodiceTipologia, NomeTipologia, NroPersone, Colore, CodiceAzienda, Note"
                                             " FROM TabellaTipologieSale ORDER BY Indice"));
    }
};

TEST_F(TipologiaSaleForm, TheColourOfAnotherCompanysHallIsRefusedFirstWhileAHallKeepsItsOwn)
{
    // The hall belongs to company ALTRA, yet its colour counts as taken: the check is not limited
    // to one's own company.
    dati.sala(QStringLiteral("CONV"), QStringLiteral("Convegni"), Giallo, QStringLiteral("ALTRA"));
    F_TipologiaSale &f = open();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tipologia Sale"));
    scegliColore(f, Giallo);
    dialogs.expectMessage(QStringLiteral("Il colore selezionato è già stato usato per una sala!")).buttons(Buttons::Ok).icon(Icon::Critical);
    f.Command2->click(); // every other field empty: the colour comes first
    EXPECT_EQ(sale_().size(), 1);

    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No); // the colour chosen is dropped
    // Row 0 is the heading, so row 1 is the only hall.
    click(*f.RigheArt, 1, 1);
    EXPECT_EQ(f.CodiceTipologia->text(), QStringLiteral("CONV"));
    EXPECT_EQ(f.coloreSwatch(), Giallo);
    f.NomeTipologia->setText(QStringLiteral("Sala Convegni"));
    // Saving the hall with its colour unchanged brings only the update question. The check for a
    // used colour must leave out the hall being saved, or no hall could be saved again.
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando una tipologia di sala già esistente. Continuare?"))
        .buttons(Buttons::YesNo)
        .answer(Answer::Yes);
    f.Command2->click();
    // Only the name was typed. The 50 persons, the colour and company ALTRA come from the stored
    // row and must survive the update.
    EXPECT_EQ(sale_(), QStringList{QStringLiteral("CONV|Sala Convegni|50|%1|ALTRA|").arg(Giallo)});
    EXPECT_TRUE(f.CodiceTipologia->text().isEmpty());
    EXPECT_EQ(notice(), QString()); // a save shows no notice
}

TEST_F(TipologiaSaleForm, ACodeOfAnotherCompanysHallIsRefusedAndNothingIsWritten)
{
    dati.sala(QStringLiteral("CONV"), QStringLiteral("Convegni"), Giallo, QStringLiteral("ALTRA"));
    F_TipologiaSale &f = open();
    // Typed in small letters, while the stored code is CONV. The save further down must still find
    // the code in use.
    QTest::keyClicks(f.CodiceTipologia, QStringLiteral("conv"));
    QTest::keyClick(f.CodiceTipologia, Qt::Key_Return);
    EXPECT_EQ(f.NroPersone->text(), QStringLiteral("1"));
    // The box held 1, and the result is "80 posti", not "180 posti": the keys replace the proposed
    // number.
    QTest::keyClicks(f.NroPersone, QStringLiteral("80 posti"));
    QTest::keyClick(f.NroPersone, Qt::Key_Return);
    EXPECT_EQ(f.NroPersone->text(), QStringLiteral("80 posti")) << "no number: it stays as typed";
    QTest::keyClicks(f.NomeTipologia, QStringLiteral("Congressi"));
    scegliColore(f, Rosso);
    // Refused, never read as another number: the persons box takes the focus, its text selected.
    dialogs.expectMessage(QStringLiteral("«80 posti» nel campo N° Persone non è un numero corretto")).icon(Icon::Critical);
    // The code is in use as well, but the number is refused first, so only that message is
    // expected.
    QTest::keyClick(f.NomeTipologia, Qt::Key_Return);
    EXPECT_EQ(sale_().size(), 1);
    ASSERT_EQ(f.focusWidget(), f.NroPersone);
    // Typed without clearing the box. The result is "80" only because the refusal left the old
    // text selected.
    QTest::keyClicks(f.NroPersone, QStringLiteral("80"));
    QTest::keyClick(f.NroPersone, Qt::Key_Return);
    EXPECT_EQ(f.NroPersone->text(), QStringLiteral("80"));
    dialogs.expectMessage(QStringLiteral("Attenzione, il codice tipologia è già in uso!")).icon(Icon::Critical);
    QTest::keyClick(f.NomeTipologia, Qt::Key_Return); // Enter in the name saves
    EXPECT_EQ(sale_().size(), 1);
    EXPECT_EQ(f.NomeTipologia->text(), QStringLiteral("Congressi")); // the fields stay for a correction

    // Only the code is corrected. The name, persons and colour saved next are those kept from the
    // refused attempt.
    f.CodiceTipologia->setText(QStringLiteral("CONG"));
    f.Command2->click();
    // value(1) gives an empty string if the second row is missing, so the comparison fails without
    // reading past the list.
    EXPECT_EQ(sale_().value(1), QStringLiteral("CONG|Congressi|80|%1||").arg(Rosso));
    ASSERT_EQ(f.RigheArt->rows(), 3);
    EXPECT_EQ(f.RigheArt->cellBackColor(1, 4), Rosso); // by name: Congressi first
    // The colour is shown as the cell's background alone, with no number written in it.
    EXPECT_EQ(f.RigheArt->textMatrix(1, 4), QString());
}

TEST_F(TipologiaSaleForm, TheEmptySwatchIsRefusedAfterTheOtherChecksAndTheListFitsTheFields)
{
    F_TipologiaSale &f = open();
    // The save's checks in the order they are met: the message, the control that takes the focus,
    // and the step that cures it. Each cure lets the next save reach the next check. The last has
    // none, so the swatch is still empty for what follows.
    const struct {
        const char *messaggio;
        QWidget *focus;
        std::function<void()> poi;
    } passi[] = {
        {"Attenzione, inserire il n° di persone!", f.NroPersone, [&] { f.NroPersone->setText(QStringLiteral("40")); }},
        {"Attenzione, inserire un codice tipologia!", f.CodiceTipologia, [&] { f.CodiceTipologia->setText(QStringLiteral("S1")); }},
        {"Attenzione, inserire un nome!", f.NomeTipologia, [&] { f.NomeTipologia->setText(QStringLiteral("Sala uno")); }},
        {"Attenzione, associare un colore alla tipologia!", f.SelezionaColore, [] {}},
    };
    for (const auto &p : passi) {
        dialogs.expectMessage(QString::fromUtf8(p.messaggio)).buttons(Buttons::Ok).icon(Icon::Critical);
        f.Command2->click();
        EXPECT_EQ(f.focusWidget(), p.focus) << p.messaggio;
        p.poi();
    }
    EXPECT_TRUE(sale_().isEmpty());
    // Black and a cancel leave the swatch as it is.
    scegliColore(f, ColoriCamere::Nero);
    dialogs.expectColour(QStringLiteral("Colore")).cancel();
    f.SelezionaColore->click();
    EXPECT_EQ(f.coloreSwatch(), ColoriCamere::NessunColore);

    // Without companies the list has six columns. The first and last have width 0 and so are not
    // seen.
    const int attese[] = {0, 1115, 455, 3510, 735, 0};
    ASSERT_EQ(f.RigheArt->cols(), 6);
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(f.RigheArt->colWidth(c), attese[c]) << c;
    EXPECT_FALSE(f.CodiceAzienda->isVisible());

    // No row has been picked, so the delete asks for one and never reaches its confirmation.
    dialogs.expectMessage(QStringLiteral("Attenzione, selezionare la tipologia di sala da cancellare")).icon(Icon::Critical);
    f.Command15->click();
}

TEST_F(TipologiaSaleForm, InMultiCompanyModeTheHallTakesItsCompanyAndADeleteIsConfirmed)
{
    // Set before the window opens, so that it finds the mode on from the start. The company box is
    // then visible and the list has a seventh column.
    multiAzienda = true;
    archivio.riga(QStringLiteral("ConfigurazioneMultiAzienda"), {{"CodiceAzienda", QStringLiteral("NORD")}, {"Attivo", true}});
    archivio.riga(QStringLiteral("ConfigurazioneMultiAzienda"), {{"CodiceAzienda", QStringLiteral("Backup Configurazione")}, {"Attivo", false}});
    F_TipologiaSale &f = open();
    ASSERT_TRUE(f.CodiceAzienda->isVisible());
    // Two configuration rows are stored and only one company is offered.
    EXPECT_EQ(f.CodiceAzienda->count(), 1);
    f.CodiceTipologia->setText(QStringLiteral("S1"));
    f.NroPersone->setText(QStringLiteral("10"));
    f.NomeTipologia->setText(QStringLiteral("Sala uno"));
    // Qt signals a change of index only when it differs. Going through -1 makes the choice of 0 a
    // change even if it was already current.
    f.CodiceAzienda->setCurrentIndex(-1);
    f.CodiceAzienda->setCurrentIndex(0);
    scegliColore(f, Rosso);
    f.Command2->click();
    EXPECT_EQ(sale_(), QStringList{QStringLiteral("S1|Sala uno|10|%1|NORD|").arg(Rosso)});
    EXPECT_EQ(f.CodiceAzienda->currentText(), QStringLiteral("NORD")); // kept for the next hall
    ASSERT_EQ(f.RigheArt->cols(), 7);
    // The company takes column 4, which moves the colour from 4 to 5.
    EXPECT_EQ(f.RigheArt->textMatrix(1, 4), QStringLiteral("NORD"));
    EXPECT_EQ(f.RigheArt->cellBackColor(1, 5), Rosso);

    click(*f.RigheArt, 1, 1);
    const QString domanda = QStringLiteral("Attenzione, cancellare la tipologia di sala selezionata?");
    dialogs.expectMessage(domanda).buttons(Buttons::YesNo).answer(Answer::No);
    f.Command15->click();
    EXPECT_EQ(sale_().size(), 1);
    // Answering "No" left the row picked, so the second press asks again without another click on
    // the grid.
    dialogs.expectMessage(domanda).answer(Answer::Yes);
    f.Command15->click();
    EXPECT_TRUE(sale_().isEmpty());
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    EXPECT_EQ(f.RigheArt->rows(), 1);
}

} // namespace
