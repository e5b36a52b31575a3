/*
 * Drives the room management form: the options that filter its list, the printout of that list,
 * the guests of a chosen room, the opening of its booking and the search for a guest. The fixture
 * stores three bookings around 11/08/2024, the day the form opens on, and each test opens the form
 * on them. Choosing a row fills the boxes with the room and its booking, from which the guest grid
 * and the booking button take their content. What the form opens elsewhere is collected in lists
 * such as prenotazioniAperte, so that no other form is needed.
 */
#include "roomservice/forms/F_GestioneCamere.h"
#include "roomservice/forms/StampaListaCamere.h"

#include "RoomServiceFormsTest.h"

#include "shared/forms/EvidenziaRiga.h"

#include "reports/ReportPreview.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace vm::roomservice;
using vm::roomservice::test::giorno;

namespace {

// A click on the box's square, where a click always ticks it whatever the width of its text.
void spunta(QCheckBox *box)
{
    // Six pixels from the left edge at half height falls on the square itself; the default, the
    // middle of the widget, may lie beyond a short text in a wide box.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Holds the bookings the tests share. The first has room 101 from the 10th to the 11th and 102
// from the 11th to the 12th, the second has 103 from the 12th to the 14th, so each day filter
// picks out different rooms.
class GestioneCamere : public test::RoomServiceFormsTest
{
protected:
    void SetUp() override
    {
        RoomServiceFormsTest::SetUp();
        prima = archivio.prenotazione(1, giorno(1, 8, 2024));
        archivio.linea(prima, QStringLiteral("101"), giorno(10, 8, 2024), giorno(11, 8, 2024), QStringLiteral("DBL"), 0, 1);
        archivio.linea(prima, QStringLiteral("102"), giorno(11, 8, 2024), giorno(12, 8, 2024), QStringLiteral("DBL"), 0, 2);
        seconda = archivio.prenotazione(2, giorno(2, 8, 2024));
        archivio.linea(seconda, QStringLiteral("103"), giorno(12, 8, 2024), giorno(14, 8, 2024));
        chiusa = archivio.prenotazione(3, giorno(3, 8, 2024), 1);
        // Room 201 has the same days as 102 and would pass the same filters; it stays out of the
        // list because its booking is closed.
        archivio.linea(chiusa, QStringLiteral("201"), giorno(11, 8, 2024), giorno(12, 8, 2024), QStringLiteral("SGL"), 1);
    }

    F_GestioneCamere &apri()
    {
        return RoomServiceFormsTest::apri<F_GestioneCamere>("F_GestioneCamere");
    }

    // The rooms the printout lists, from its laid-out pages.
    QStringList camereStampate(const F_GestioneCamere &f) const
    {
        // Lays out the pages again from the request the form left in Stampa and keeps the texts
        // that are room numbers, in page order. 201 is among them so that a closed booking would
        // show up if it were printed.
        QStringList camere;
        for (const auto &pagina : ctx.reportEngine().layout(f.Stampa.richiesta))
            for (const QString &t : pagina.texts())
                if (t == u"101" || t == u"102" || t == u"103" || t == u"201")
                    camere << t;
        return camere;
    }

    // The keys given by the archive, set again for each test in SetUp.
    std::int32_t prima = 0, seconda = 0, chiusa = 0;
};

TEST_F(GestioneCamere, TheOptionsAreStoredOnAMouseReleaseAndFilterTheList)
{
    F_GestioneCamere &f = apri();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Gestione Camere"));
    EXPECT_EQ(f.DataArrivo->text(), QStringLiteral("11/08/2024"));
    EXPECT_EQ(f.DataPartenza->text(), QStringLiteral("11/08/2024"));
    EXPECT_EQ(colonna(*f.RigheArt, F_GestioneCamere::CNroCamera), (QStringList{"103", "101", "102"}))
        << "the booking entered last first, the closed one never";
    EXPECT_EQ(f.RigheArt->textMatrix(0, F_GestioneCamere::CNroCamera), QStringLiteral("Nro Camera"));
    EXPECT_EQ(f.RigheArt->colWidth(F_GestioneCamere::CPrenotazione), 0);
    EXPECT_EQ(f.RigheArt->textMatrix(1, F_GestioneCamere::CDal), QStringLiteral("12/08/2024"));

    spunta(f.SoloPrenotazioniInCorso);
    EXPECT_TRUE(f.SoloPrenotazioniInCorso->isChecked());
    // The option is already stored when the click returns; there is no separate save.
    EXPECT_EQ(opzione(F_GestioneCamere::ChiaveInCorso), 1);
    EXPECT_EQ(colonna(*f.RigheArt, F_GestioneCamere::CNroCamera), (QStringList{"101", "102"}))
        << "a line from yesterday to today and one from today to tomorrow, not one from tomorrow on";

    // The keyboard changes a box without storing it nor refreshing the list.
    f.SoloPrenotazioniconarrivoil->setFocus();
    // The space bar ticks the box without a mouse release. The option stays 0 and the grid keeps
    // its three rows, the titles and two rooms, so the box and the stored option now differ.
    QTest::keyClick(f.SoloPrenotazioniconarrivoil, Qt::Key_Space);
    EXPECT_TRUE(f.SoloPrenotazioniconarrivoil->isChecked());
    EXPECT_EQ(opzione(F_GestioneCamere::ChiaveArrivo), 0);
    EXPECT_EQ(f.RigheArt->rows(), 3);
    // A new day in its box applies at the next refresh.
    f.DataPartenza->setText(QStringLiteral("120824"));
    esce(f.DataPartenza);
    EXPECT_EQ(f.DataPartenza->text(), QStringLiteral("12/08/2024"));
    spunta(f.SoloPrenotazioniconpartenzail);
    EXPECT_EQ(opzione(F_GestioneCamere::ChiavePartenza), 1);
    // Both filters hold together: of the two lines in course, 101 leaves on the 11th and 102 on
    // the 12th.
    EXPECT_EQ(colonna(*f.RigheArt, F_GestioneCamere::CNroCamera), QStringList{"102"});
    // A day box without a date adds no condition.
    dialogs.expectMessage(QStringLiteral("La data non è corretta"));
    f.DataArrivo->setText(QStringLiteral("32/13/2026"));
    esce(f.DataArrivo);
    EXPECT_EQ(f.DataArrivo->text(), QStringLiteral("32/13/2026"));
    // Two clicks, because the space bar has already ticked the box: the first unticks it, the
    // second ticks it and stores 1. The arrival day is not a date, so the filter has no effect and
    // 102 stays listed.
    spunta(f.SoloPrenotazioniconarrivoil);
    spunta(f.SoloPrenotazioniconarrivoil);
    EXPECT_TRUE(f.SoloPrenotazioniconarrivoil->isChecked());
    EXPECT_EQ(opzione(F_GestioneCamere::ChiaveArrivo), 1);
    EXPECT_EQ(colonna(*f.RigheArt, F_GestioneCamere::CNroCamera), QStringList{"102"});

    spunta(f.StampaDettagliata);
    spunta(f.ConFrigobar);
    // The second click takes the option back, so it ends unticked and stored as 0, and the
    // reopened form must show it that way.
    spunta(f.ConFrigobar);
    EXPECT_EQ(opzione(F_GestioneCamere::ChiaveDettagliata), 1);
    EXPECT_EQ(opzione(F_GestioneCamere::ChiaveFrigobar), 0);
    screenshot(f, QStringLiteral("gestione-camere.png"));

    // Read back when the form opens again; the days are today's again.
    f.Fine->click();
    F_GestioneCamere &g = apri();
    EXPECT_TRUE(g.SoloPrenotazioniInCorso->isChecked());
    EXPECT_TRUE(g.SoloPrenotazioniconarrivoil->isChecked());
    EXPECT_TRUE(g.SoloPrenotazioniconpartenzail->isChecked());
    EXPECT_TRUE(g.StampaDettagliata->isChecked());
    EXPECT_FALSE(g.ConFrigobar->isChecked());
    EXPECT_EQ(g.DataPartenza->text(), QStringLiteral("11/08/2024"));
    // All three filters are on with both days back to the 11th. 101 leaves that day but arrived on
    // the 10th, 102 arrives but leaves on the 12th, so only the title row is left.
    EXPECT_EQ(g.RigheArt->rows(), 1) << "no line arrives and leaves today";
    // Unticking the arrival filter brings back 101, which is in course and leaves on the 11th.
    spunta(g.SoloPrenotazioniconarrivoil);
    EXPECT_EQ(colonna(*g.RigheArt, F_GestioneCamere::CNroCamera), QStringList{"101"});
}

TEST_F(GestioneCamere, ThePrintoutListsWhatTheListShowsThroughTheTemplateTheOptionsChoose)
{
    // The detailed option wins: with both ticked, the template is the detailed one and the minibar
    // option does not change it.
    const struct {
        bool dettagliata, frigobar;
        const char *modello;
    } modelli[] = {{false, false, "StampaListaCamere.rpt"},
                   {false, true, "StampaListaCamereFrigobar.rpt"},
                   {true, false, "StampaListaCamereDettagliata.rpt"},
                   {true, true, "StampaListaCamereDettagliata.rpt"}};
    for (const auto &m : modelli)
        EXPECT_EQ(StampaListaCamere::modello(m.dettagliata, m.frigobar), QString::fromLatin1(m.modello));

    archivio.ospiteCamera(prima, QStringLiteral("101"), QStringLiteral("ROSSI MARIO"));
    F_GestioneCamere &f = apri();
    // Both options are ticked, so the form must make the same choice of template as the last row
    // of the table.
    spunta(f.ConFrigobar);
    spunta(f.StampaDettagliata);
    f.Anteprima->click();
    EXPECT_EQ(f.Stampa.richiesta.templateName, QStringLiteral("StampaListaCamereDettagliata.rpt"));
    ASSERT_TRUE(f.Stampa.risultato.preview) << "the print opens in the preview window";
    EXPECT_EQ(f.Stampa.risultato.preview->pageCount(), 1);
    // The rooms come in the same order as in the list, the booking entered last first.
    EXPECT_EQ(camereStampate(f), (QStringList{"103", "101", "102"})) << "never the closed booking";
    QStringList testi;
    for (const auto &pagina : ctx.reportEngine().layout(f.Stampa.richiesta))
        testi << pagina.texts();
    EXPECT_TRUE(testi.contains(QStringLiteral("ROSSI MARIO")));
    // The test closes the first preview itself before asking for the second print.
    delete f.Stampa.risultato.preview;

    // A second click unticks the detailed option, and the minibar template, ticked since the
    // start, now takes effect.
    spunta(f.StampaDettagliata);
    // The day is set without leaving the box; the click on the option then reads it, and the print
    // follows the filtered list with room 102 alone.
    f.DataPartenza->setText(QStringLiteral("12/08/2024"));
    spunta(f.SoloPrenotazioniconpartenzail);
    f.Anteprima->click();
    EXPECT_EQ(f.Stampa.richiesta.templateName, QStringLiteral("StampaListaCamereFrigobar.rpt"));
    EXPECT_EQ(camereStampate(f), QStringList{"102"});
}

TEST_F(GestioneCamere, AChosenRoomShowsItsGuestsAndOpensItsBooking)
{
    // Only this guest is linked to a registry record; BIANCHI ANNA and VERDI GINO are stored by
    // name alone, which decides below whether a record can be opened.
    const auto rossi = archivio.anagrafica(QStringLiteral("1"), QStringLiteral("ROSSI MARIO"));
    archivio.ospiteCamera(prima, QStringLiteral("101"), QStringLiteral("ROSSI MARIO"), rossi, QStringLiteral("Mezza Pensione"));
    archivio.ospiteCamera(prima, QStringLiteral("101"), QStringLiteral("BIANCHI ANNA"));
    archivio.ospiteCamera(prima, QStringLiteral("102"), QStringLiteral("VERDI GINO"));
    F_GestioneCamere &f = apri();
    f.Command1->click();
    EXPECT_TRUE(prenotazioniAperte.isEmpty()) << "no row chosen: nothing opens";

    // Row 2 is room 101, because 103 from the later booking takes row 1.
    clicca(*f.RigheArt, 2, F_GestioneCamere::CNroCamera);
    EXPECT_EQ(f.RigheArt->cellBackColor(2, 0), vm::shared::ColoreRigaEvidenziata);
    EXPECT_EQ(f.IndicePrenotazione->text(), QString::number(prima));
    EXPECT_EQ(f.NroCamera->text(), QStringLiteral("101"));
    EXPECT_EQ(f.Command1->text(), QStringLiteral("Apri Prenotazione Associata Camera N.ro 101"));
    // The guests are listed by name, not by entry: ROSSI was stored before BIANCHI. The columns
    // must keep the same order, so the half board is on the second row.
    EXPECT_EQ(colonna(*f.GrigliaInf, F_GestioneCamere::ORagSociale), (QStringList{"BIANCHI ANNA", "ROSSI MARIO"}));
    EXPECT_EQ(colonna(*f.GrigliaInf, F_GestioneCamere::OTrattamento), (QStringList{"", "Mezza Pensione"}));
    EXPECT_EQ(f.GrigliaInf->textMatrix(0, F_GestioneCamere::OCodice), QStringLiteral("Codice"));

    // The booking asked for is handed over even while the booking form is open.
    f.Command1->click();
    f.Command1->click();
    EXPECT_EQ(prenotazioniAperte, (QList<std::int32_t>{prima, prima}));

    // A guest without a registry link opens nothing; one with it opens the guest record.
    clicca(*f.GrigliaInf, 1, F_GestioneCamere::ORagSociale, true);
    EXPECT_TRUE(anagraficheAperte.isEmpty());
    clicca(*f.GrigliaInf, 2, F_GestioneCamere::ORagSociale, true);
    EXPECT_EQ(anagraficheAperte, QList<std::int32_t>{rossi});
    EXPECT_EQ(f.GrigliaInf->cellBackColor(2, 1), 0x80FFFF) << "the chosen guest in light yellow";

    // Another room: the row chosen before goes back to the background.
    clicca(*f.RigheArt, 3, F_GestioneCamere::CNroCamera);
    EXPECT_NE(f.RigheArt->cellBackColor(2, 0), vm::shared::ColoreRigaEvidenziata);
    EXPECT_EQ(colonna(*f.GrigliaInf, F_GestioneCamere::ORagSociale), QStringList{"VERDI GINO"});

    // Esc drops the choice.
    f.RigheArt->setFocus();
    QTest::keyClick(f.RigheArt, Qt::Key_Escape);
    EXPECT_NE(f.RigheArt->cellBackColor(3, 0), vm::shared::ColoreRigaEvidenziata);
    EXPECT_EQ(f.Command1->text(), QStringLiteral("Apri Prenotazione Associata Camera N.ro ..."));
    // The title row alone is left, and the next click on the button adds nothing to the two
    // openings counted before.
    EXPECT_EQ(f.GrigliaInf->rows(), 1);
    f.Command1->click();
    EXPECT_EQ(prenotazioniAperte.size(), 2);
    clicca(*f.RigheArt, 0, F_GestioneCamere::CNroCamera);
    EXPECT_TRUE(f.IndicePrenotazione->text().isEmpty()) << "the header row chooses nothing";
}

TEST_F(GestioneCamere, TheGuestSearchColoursTheRoomsTheGuestStaysIn)
{
    // The apostrophe in the code is deliberate: put unescaped into a quoted SQL text, it would end
    // the text early and break the query.
    const auto rossi = archivio.anagrafica(QStringLiteral("R'7"), QStringLiteral("ROSSI MARIO"));
    archivio.anagrafica(QStringLiteral("8"), QStringLiteral("ROSSINI ADA"));
    archivio.ospiteCamera(prima, QStringLiteral("102"), QStringLiteral("ROSSI MARIO"), rossi);
    archivio.ospiteCamera(seconda, QStringLiteral("103"), QStringLiteral("ROSSI MARIO"), rossi);
    // The same name in room 101 but without the registry key, to tell a search by key from a
    // search by name.
    archivio.ospiteCamera(prima, QStringLiteral("101"), QStringLiteral("ROSSI MARIO"));
    F_GestioneCamere &f = apri();
    // The room is chosen before the search so that its highlight and its boxes can be checked
    // afterwards.
    clicca(*f.RigheArt, 2, F_GestioneCamere::CNroCamera);

    // The name typed offers the registry's names; the one picked is the guest searched.
    f.RagSociale->setFocus();
    QTest::keyClicks(f.RagSociale->lineEdit(), QStringLiteral("ROSS"));
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("ROSS"));
    // Both registry names begin with "ROSS", so they take entries 0 and 1 and the blanks start at
    // 2.
    ASSERT_EQ(f.RagSociale->count(), 8) << "two names and blank entries up to eight";
    EXPECT_EQ(f.RagSociale->itemText(0), QStringLiteral("ROSSI MARIO"));
    EXPECT_EQ(f.RagSociale->itemText(2), QString());
    f.RagSociale->showPopup();
    // Enter in the open list picks its first name, which fills in the guest's code and key as
    // well; the search needs that key.
    QTest::keyClick(f.RagSociale->view(), Qt::Key_Return);
    EXPECT_EQ(f.CodiceAnagrafica->text(), QStringLiteral("R'7"));
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("ROSSI MARIO"));
    EXPECT_EQ(f.IndiceClienteRic->currentText(), QString::number(rossi));

    f.Cerca->click();
    EXPECT_EQ(f.RigheArt->cellBackColor(1, F_GestioneCamere::CNroCamera), vm::shared::ColoreRigaEvidenziata) << "room 103";
    // Row 2 was highlighted by the click before the search, so this also shows that the search
    // clears the colour of the chosen row.
    EXPECT_NE(f.RigheArt->cellBackColor(2, F_GestioneCamere::CNroCamera), vm::shared::ColoreRigaEvidenziata)
        << "room 101: the guest without a registry link is not the one searched";
    EXPECT_EQ(f.RigheArt->cellBackColor(3, F_GestioneCamere::CIndice), vm::shared::ColoreRigaEvidenziata) << "room 102, hidden columns too";
    EXPECT_EQ(f.Command1->text(), QStringLiteral("Apri Prenotazione Associata Camera N.ro ..."));
    // The room box keeps 101 while the button has lost its number and the guest grid is empty: the
    // search resets what is shown but not the boxes that hold the choice.
    EXPECT_EQ(f.NroCamera->text(), QStringLiteral("101")) << "the choice made before stays";
    EXPECT_EQ(f.GrigliaInf->rows(), 1);
    EXPECT_TRUE(f.Cerca->isEnabled());
    EXPECT_TRUE(f.ProgressBar->isHidden());

    // A code that no guest has changes nothing; Enter on a known code chooses its guest.
    f.CodiceAnagrafica->setText(QStringLiteral("99"));
    QTest::keyClick(f.CodiceAnagrafica, Qt::Key_Return);
    // The guest found before stays selected, so a mistyped code does not lose the search.
    EXPECT_EQ(f.IndiceClienteRic->currentText(), QString::number(rossi));
    f.CodiceAnagrafica->setText(QStringLiteral("8"));
    QTest::keyClick(f.CodiceAnagrafica, Qt::Key_Return);
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("ROSSINI ADA"));
    f.Cerca->click();
    // ROSSINI ADA stays in no room, so the colours left by the search for ROSSI must all be gone.
    // The loop starts at 1 to skip the titles.
    for (int r = 1; r < f.RigheArt->rows(); ++r)
        EXPECT_NE(f.RigheArt->cellBackColor(r, 0), vm::shared::ColoreRigaEvidenziata) << r;
}

// The booking form already open keeps the booking it shows: the room's booking is not handed to it
// (nor left for its next opening); it comes forward and the operator is told to close it first.
TEST_F(GestioneCamere, AnOpenBookingFormIsNotHandedAnotherBooking)
{
    // Makes the program report the booking form as open, without opening one.
    ctx.prenotazioneAperta = [] { return true; };
    F_GestioneCamere &f = apri();
    clicca(*f.RigheArt, 2, F_GestioneCamere::CNroCamera);
    ASSERT_EQ(f.IndicePrenotazione->text(), QString::number(prima));
    dialogs.expectMessage(QStringLiteral("Attenzione, la scheda Prenotazione è già aperta: chiuderla prima di aprire un'altra prenotazione."))
        .icon(vm::ui::Icon::Critical);
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    // The 0 stands for a request with no booking key: the open form is called up but told nothing
    // about the room's booking.
    EXPECT_EQ(prenotazioniAperte, QList<std::int32_t>{0}) << "brought forward with nothing handed over";
    // Nothing may stay here either, or the next opening of the booking form would take up a
    // booking the operator was refused.
    EXPECT_EQ(archivio.stato.consegne.IndicePrenotazioneDaAprire, 0);
}

} // namespace
