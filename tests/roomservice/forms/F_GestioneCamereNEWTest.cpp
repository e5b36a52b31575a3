/*
 * Drives the cleaning and maintenance form as an operator would, with clicks, typed groups and
 * prepared answers to its messages, and compares the grid, the boxes and the stored roster
 * afterwards. Giving a group takes a fixed path: a click in the grid picks the room, the group is
 * typed, and Enter or Command2 writes it and leaves the pick. The other tests reset the roster
 * from a second connection while a group is being typed, and move the day and print the sheet to a
 * PDF whose text is searched.
 */
#include "roomservice/forms/F_GestioneCamereNEW.h"

#include "RoomServiceFormsTest.h"

#include "roomservice/RosterCamere.h"

#include "shared/forms/EvidenziaRiga.h"

#include "db/Database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vm::roomservice;
using vm::roomservice::test::giorno;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

// Opens the form and reads the roster straight from the archive, so that what the form shows and
// what is stored are checked apart from each other.
class PuliziaForm : public test::RoomServiceFormsTest
{
protected:
    F_GestioneCamereNEW &apri()
    {
        return RoomServiceFormsTest::apri<F_GestioneCamereNEW>("F_GestioneCamereNEW");
    }

    // The roster as stored: "room|group|active", in the order of its rows.
    QStringList roster() const
    {
        // Sorting by Indice shows the order in which the keys were given, which makes rows rebuilt
        // by a reset recognizable.
        return archivio.righe(QStringLiteral("SELECT NroCamera, Gruppo, Attivo FROM TabellaGestioneCamere ORDER BY Indice"));
    }

    // The entries in the order the box offers them, which the tests compare too.
    static QStringList voci(const QComboBox &c)
    {
        QStringList out;
        for (int i = 0; i < c.count(); ++i)
            out << c.itemText(i);
        return out;
    }

    // The operator types a group for the chosen room and presses Enter.
    static void gruppo(F_GestioneCamereNEW &f, const QString &testo)
    {
        f.Gruppo->setFocus();
        f.Gruppo->setEditText(testo);
        // The key goes to the inner line edit, the widget that has the focus when an operator
        // types in an editable combo box.
        QTest::keyClick(f.Gruppo->lineEdit(), Qt::Key_Return);
    }
};

TEST_F(PuliziaForm, GroupsAreGivenChangedAndReset)
{
    archivio.camera(QStringLiteral("10"), 1, 4, 1, QStringLiteral("DBL"));
    // Room 301 is not active: the grid leaves it out, but its group is still offered, and the
    // reset further down removes its row.
    archivio.rigaRoster(QStringLiteral("301"), 3, QStringLiteral("Mansarda"), 0);
    F_GestioneCamereNEW &f = apri();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Pulizia e Manutenzione Camere"));
    EXPECT_EQ(f.Data->text(), QStringLiteral("11/08/2024"));
    EXPECT_EQ(colonna(*f.RigheArt, RosterCamere::NroCamera), (QStringList{"10", "101", "102", "103", "201"}));
    EXPECT_EQ(colonna(*f.RigheArt, RosterCamere::CodiceTipologia).value(4), QStringLiteral("SGL"));
    EXPECT_EQ(f.RigheArt->textMatrix(0, RosterCamere::NroPiano), QStringLiteral("Piano"));
    EXPECT_EQ(f.RigheArt->colWidth(RosterCamere::NroCamera), 935); // its box's width and 20 twips
    // The key column stays in the grid for the code to read, hidden by its zero width.
    EXPECT_EQ(f.RigheArt->colWidth(RosterCamere::Indice), 0);
    EXPECT_EQ(voci(*f.GruppoRic), QStringList{"Mansarda"}) << "an inactive row's group is offered";
    EXPECT_TRUE(f.GruppoRic->currentText().isEmpty());

    // No room chosen: refused, nothing written.
    dialogs.expectMessage(QStringLiteral("Selezionare la camera alla quale modificare il gruppo!")).icon(Icon::Critical);
    // No row has been clicked yet, so the typed group has no room to go to.
    gruppo(f, QStringLiteral("Piano Terra"));
    EXPECT_EQ(roster().filter(QStringLiteral("Piano Terra")).size(), 0);

    // Row 0 holds the titles and row 1 room 10, so 101 is on row 2 and 201 on row 5.
    clicca(*f.RigheArt, 2, RosterCamere::NroCamera);
    EXPECT_EQ(f.NroCamera->text(), QStringLiteral("101"));
    EXPECT_EQ(f.RigheArt->cellBackColor(2, RosterCamere::Gruppo), vm::shared::ColoreRigaEvidenziata);
    gruppo(f, QStringLiteral("Alfa"));
    clicca(*f.RigheArt, 5, RosterCamere::NroCamera);
    EXPECT_EQ(f.NroCamera->text(), QStringLiteral("201"));
    f.Gruppo->setEditText(QStringLiteral("Zeta"));
    // The button does the same as Enter: it writes the group and clears the pick.
    f.Command2->click();
    EXPECT_TRUE(f.IndiceMovimento->text().isEmpty());
    EXPECT_TRUE(roster().contains(QStringLiteral("101|Alfa|1")));
    EXPECT_TRUE(roster().contains(QStringLiteral("201|Zeta|1")));
    EXPECT_EQ(colonna(*f.RigheArt, RosterCamere::Gruppo), (QStringList{"", "Alfa", "", "", "Zeta"}));
    // The groups come in descending order, not in the order they were given: "Alfa" was written
    // before "Zeta". "Mansarda" is still there through the inactive row of room 301.
    EXPECT_EQ(voci(*f.Gruppo), (QStringList{"Zeta", "Mansarda", "Alfa"}));
    EXPECT_EQ(voci(*f.GruppoRic), voci(*f.Gruppo));

    // Esc in the list leaves the chosen room.
    clicca(*f.RigheArt, 2, RosterCamere::NroCamera);
    f.RigheArt->setFocus();
    QTest::keyClick(f.RigheArt, Qt::Key_Escape);
    EXPECT_TRUE(f.NroCamera->text().isEmpty());
    EXPECT_TRUE(f.Gruppo->currentText().isEmpty());
    EXPECT_NE(f.RigheArt->cellBackColor(2, RosterCamere::Gruppo), vm::shared::ColoreRigaEvidenziata);
    clicca(*f.RigheArt, 0, RosterCamere::NroCamera);
    EXPECT_TRUE(f.IndiceMovimento->text().isEmpty()) << "the title row chooses nothing";

    // The reset, refused and then done.
    const QString domanda = QString::fromUtf8(F_GestioneCamereNEW::DomandaReset);
    dialogs.expectMessage(domanda).buttons(Buttons::YesNo).icon(Icon::None).answer(Answer::No);
    f.ResetCamere->click();
    // Refusing leaves the five listed rooms and the inactive 301 as they were.
    EXPECT_EQ(roster().size(), 6);
    dialogs.expectMessage(domanda).answer(Answer::Yes);
    f.ResetCamere->click();
    // The rows are made anew: groups emptied, 301 gone, room 10 last because it was added after
    // the other rooms. With no group left, both boxes have nothing to offer.
    EXPECT_EQ(roster(), (QStringList{"101||1", "102||1", "103||1", "201||1", "10||1"}));
    EXPECT_EQ(f.Gruppo->count() + f.GruppoRic->count(), 0);
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
}

// Another workstation resets the roster (its rows made again under new keys) while a group is typed:
// the operator is told, the typing stays, and Enter again gives the group to the room's new row.
TEST_F(PuliziaForm, AGroupTypedWhileTheRosterIsResetElsewhereIsToldAndKept)
{
    F_GestioneCamereNEW &f = apri();
    clicca(*f.RigheArt, 1, RosterCamere::NroCamera);
    ASSERT_EQ(f.NroCamera->text(), QStringLiteral("101"));
    {
        // The inner block ends the second connection before the form is used again.
        vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        RosterCamere::ripristina(altra);
    }
    // Taken after the reset, so that the comparison below shows the first Enter wrote nothing to
    // the new rows.
    const QStringList rifatto = roster();

    dialogs.expectMessage(QString::fromUtf8(F_GestioneCamereNEW::CameraRifatta).arg(QStringLiteral("101"))).icon(Icon::Exclamation);
    gruppo(f, QStringLiteral("Piano Terra"));
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(roster(), rifatto) << "nothing written";
    EXPECT_EQ(f.NroCamera->text(), QStringLiteral("101"));
    EXPECT_EQ(f.Gruppo->currentText(), QStringLiteral("Piano Terra"));

    // Enter is pressed again without a new click in the grid, so the form itself must have moved
    // from the lost key to the room's new row after the warning.
    QTest::keyClick(f.Gruppo->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(roster().contains(QStringLiteral("101|Piano Terra|1")));
    // One row carries the group, so the write neither added a second row for 101 nor touched
    // another room.
    EXPECT_EQ(roster().filter(QStringLiteral("Piano Terra")).size(), 1);
    EXPECT_TRUE(f.NroCamera->text().isEmpty());
}

TEST_F(PuliziaForm, TheDayMovesAndTheSheetPrints)
{
    // On 11/08/2024 room 101 has an arrival, 102 a departure, and 103 and 201 are free, so one
    // sheet shows each of these states.
    const auto p = archivio.prenotazione(1, giorno(1, 8, 2024));
    archivio.linea(p, QStringLiteral("101"), giorno(11, 8, 2024), giorno(14, 8, 2024));
    archivio.linea(p, QStringLiteral("102"), giorno(5, 8, 2024), giorno(11, 8, 2024), QStringLiteral("SGL"));
    archivio.rigaRoster(QStringLiteral("101"), 1, QStringLiteral("Nord"));
    F_GestioneCamereNEW &f = apri();

    // Each entry names its button by a pointer to member, applied to the open form in the loop.
    // The days cross a month end in a leap year (1 March 2024 back to 29 February) and a year end;
    // a text that is not a date stays as typed.
    const struct {
        const char *da;
        QPushButton *F_GestioneCamereNEW::*tasto;
        const char *a;
    } giorni[] = {{"01/03/2024", &F_GestioneCamereNEW::Command1, "29/02/2024"},
                  {"31/12/2024", &F_GestioneCamereNEW::Command3, "01/01/2025"},
                  {"domani", &F_GestioneCamereNEW::Command3, "domani"}};
    for (const auto &g : giorni) {
        f.Data->setText(QString::fromLatin1(g.da));
        (f.*g.tasto)->click();
        EXPECT_EQ(f.Data->text(), QString::fromLatin1(g.a)) << g.da;
    }

    // The day box still holds "domani" from the last entry above, which is why the print is
    // refused; the date is then put back for the prints that follow.
    dialogs.expectMessage(QStringLiteral("Attenzione, valorizzare correttamente la data")).icon(Icon::Critical);
    f.Command4->click();
    f.Data->setText(QStringLiteral("11/08/2024"));

    // The PDF printer, while the frame shows and the box is ticked.
    ASSERT_TRUE(f.StampaPdf->isVisibleTo(&f));
    // The click on the frame is what ticks the box, as the next line confirms.
    QTest::mouseClick(f.Picture1, Qt::LeftButton);
    ASSERT_TRUE(f.AbilitaStampaPdf->isChecked());
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    f.Command4->click();
    const QString pdf = pdfText(pdfStampato());
    for (const char *testo : {"PULIZIA E MANUTENZIONE CAMERE DEL 11/08/2024", "(Doppia) /", "ARRIVO", "PARTENZA", "Camera Libera", "Nord",
                              "05/08 - 11/08 /"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(testo))) << testo << "\n" << pdf.toStdString();

    // One group.
    f.GruppoRic->setEditText(QStringLiteral("Nord"));
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    f.Command4->click();
    const QString gruppo = pdfText(pdfStampato());
    EXPECT_TRUE(gruppo.contains(QStringLiteral("Gruppo: Nord"))) << gruppo.toStdString();
    // The departure belongs to room 102, which is not in the group "Nord", so its absence shows
    // that the sheet was filtered and not just given another heading.
    EXPECT_FALSE(gruppo.contains(QStringLiteral("PARTENZA")));
}

} // namespace
