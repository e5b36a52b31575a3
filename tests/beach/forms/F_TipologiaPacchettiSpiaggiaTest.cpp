#include "beach/forms/F_TipologiaPacchettiSpiaggia.h"

#include "CatalogoSpiaggiaTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace vm::beach;
using vm::ui::Answer;

namespace {

class PacchettiSpiaggiaForm : public test::CatalogoSpiaggiaFormsTest
{
protected:
    void SetUp() override
    {
        CatalogoSpiaggiaFormsTest::SetUp();
        archivio.riga(QStringLiteral("TabellaTipologieAttrezzatureSpiaggia"),
                      {{"CodiceAttrezzatura", QStringLiteral("SDR")}, {"Attrezzatura", QStringLiteral("Sdraio")}, {"Qta", 1.0}});
    }
    F_TipologiaPacchettiSpiaggia &open() { return apri<F_TipologiaPacchettiSpiaggia>("F_TipologiaPacchettiSpiaggia"); }
    // Chooses the description from the open list, types the quantity and presses Enter.
    void riga(F_TipologiaPacchettiSpiaggia &f, bool articoli, const QString &descrizione, const QString &qta)
    {
        if (articoli != f.Articoli->isChecked())
            (articoli ? f.Articoli : f.Attrezzature)->click();
        f.Descrizione->setFocus();
        f.Descrizione->showPopup();
        f.Descrizione->setCurrentIndex(f.Descrizione->findText(descrizione));
        f.Descrizione->hidePopup();
        QTest::keyClick(f.Descrizione, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), f.Qta);
        QTest::keyClicks(f.Qta, qta);
        QTest::keyClick(f.Qta, Qt::Key_Return);
    }
    QStringList righe() const
    {
        return archivio.righe(QStringLiteral("SELECT IndiceRiga, IndiceAssociato, CodicePacchetto, Codice, Descrizione, Qta, Tipo"
                                             " FROM TabellaAssociataTipologiePacchettiSpiaggia ORDER BY IndiceAssociato, IndiceRiga"));
    }
    void salva(F_TipologiaPacchettiSpiaggia &f, bool esistente)
    {
        if (esistente)
            dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un pacchetto già esistente. Continuare?")).answer(Answer::Yes);
        f.Command2->click();
    }
};

TEST_F(PacchettiSpiaggiaForm, ThreeLinesSavedReloadedEditedInPlaceAndKeptThroughACodeChange)
{
    F_TipologiaPacchettiSpiaggia &f = open();
    QTest::keyClicks(f.CodicePacchetto, QStringLiteral("P1"));
    QTest::keyClick(f.CodicePacchetto, Qt::Key_Return);
    QTest::keyClicks(f.Pacchetto, QStringLiteral("Famiglia"));
    riga(f, true, QStringLiteral("Ombrellone"), QStringLiteral("1"));
    EXPECT_EQ(f.Codice->text(), QString()); // the entry row is emptied
    riga(f, false, QStringLiteral("Sdraio"), QStringLiteral("0,5"));
    riga(f, true, QStringLiteral("Cabina"), QStringLiteral("1,5"));
    ASSERT_EQ(f.GrigliaArticoliAttrezzature->rows(), 4);
    QTest::keyClick(f.Pacchetto, Qt::Key_Return); // Enter in the description saves
    const QString indice = archivio.righe(QStringLiteral("SELECT Indice FROM TabellaTipologiePacchettiSpiaggia")).value(0);
    const QStringList salvate{QStringLiteral("1|%1|P1|01|Ombrellone|1|Articolo").arg(indice),
                              QStringLiteral("2|%1|P1|SDR|Sdraio|0,5|Attrezzatura").arg(indice),
                              QStringLiteral("3|%1|P1|03|Cabina|1,5|Articolo").arg(indice)};
    EXPECT_EQ(righe(), salvate);
    EXPECT_EQ(f.GrigliaArticoliAttrezzature->rows(), 1); // nothing shown for the emptied package

    click(*f.RigheArt, 1, 1);
    ASSERT_EQ(f.GrigliaArticoliAttrezzature->rows(), 4);
    EXPECT_EQ(f.GrigliaArticoliAttrezzature->textMatrix(3, 6), QStringLiteral("1,5"));
    // Line 2 out, its quantity changed, back in as line 2.
    click(*f.GrigliaArticoliAttrezzature, 2, 5);
    mouse(*f.GrigliaArticoliAttrezzature, QEvent::MouseButtonDblClick, 2, 5, Qt::LeftButton);
    EXPECT_TRUE(f.Attrezzature->isChecked());
    EXPECT_EQ(f.Codice->text(), QStringLiteral("SDR"));
    EXPECT_EQ(f.GrigliaArticoliAttrezzature->rows(), 3);
    f.Qta->setFocus();
    f.Qta->selectAll();
    QTest::keyClicks(f.Qta, QStringLiteral("4"));
    f.Ins2->click();
    ASSERT_EQ(f.GrigliaArticoliAttrezzature->rows(), 4);
    EXPECT_EQ(f.GrigliaArticoliAttrezzature->textMatrix(2, 4), QStringLiteral("SDR"));
    EXPECT_EQ(f.GrigliaArticoliAttrezzature->textMatrix(2, 6), QStringLiteral("4"));
    // A new code keeps the package's lines.
    f.CodicePacchetto->setText(QStringLiteral("P2"));
    salva(f, true);
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("1|%1|P2|01|Ombrellone|1|Articolo").arg(indice),
                                    QStringLiteral("2|%1|P2|SDR|Sdraio|4|Attrezzatura").arg(indice),
                                    QStringLiteral("3|%1|P2|03|Cabina|1,5|Articolo").arg(indice)}));

    // A new package given the old code shows none of them; deleting removes the lines.
    click(*f.RigheArt, 1, 1);
    f.Nuovo->click();
    EXPECT_EQ(f.GrigliaArticoliAttrezzature->rows(), 4); // kept for a new package to start from
    QTest::keyClick(f.CodicePacchetto, Qt::Key_Escape);
    EXPECT_EQ(f.GrigliaArticoliAttrezzature->rows(), 1);
    click(*f.RigheArt, 1, 1);
    dialogs.expectMessage(QStringLiteral("Attenzione, cancellare il pacchetto selezionata?")).answer(Answer::Yes);
    f.Command15->click();
    EXPECT_TRUE(righe().isEmpty());
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
}

TEST_F(PacchettiSpiaggiaForm, ASaveFailingPartWayLeavesTheStoredLinesAsTheyWere)
{
    F_TipologiaPacchettiSpiaggia &f = open();
    f.CodicePacchetto->setText(QStringLiteral("P1"));
    f.Pacchetto->setText(QStringLiteral("Coppia"));
    riga(f, true, QStringLiteral("Ombrellone"), QStringLiteral("2"));
    riga(f, false, QStringLiteral("Sdraio"), QStringLiteral("2"));
    salva(f, false);
    const QStringList prima = righe();
    ASSERT_EQ(prima.size(), 2);

    click(*f.RigheArt, 1, 1);
    f.Pacchetto->setText(QStringLiteral("Coppia plus"));
    // A line the table cannot hold: the second line's description is beyond its field's size.
    f.GrigliaArticoliAttrezzature->setTextMatrix(2, 5, QString(300, u'x'));
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un pacchetto già esistente. Continuare?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione, il pacchetto non è stato salvato."));
    f.Command2->click();
    EXPECT_EQ(righe(), prima);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Pacchetto FROM TabellaTipologiePacchettiSpiaggia")), QStringList{QStringLiteral("Coppia")});
    EXPECT_EQ(f.Pacchetto->text(), QStringLiteral("Coppia plus")); // kept for another try

    // A package in a price list is not deleted.
    prezzo(QStringLiteral("Pacchetto"), QStringLiteral("p1"));
    dialogs.expectMessage(QStringLiteral("Attenzione, impossibile cancellare l'articolo in quanto è presente nel listino prezzi"));
    f.Command15->click();
    EXPECT_EQ(righe(), prima);
}

} // namespace
