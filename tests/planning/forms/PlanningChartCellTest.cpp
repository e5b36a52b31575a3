/*
 * Drives the occupancy chart with mouse drags and clicks and checks what they select, show, hand
 * to the booking form and print. A case adds its stays, rooms or rights before apri() opens the
 * chart, finds a room's row with riga(), acts, and reads back cell colours, panels and the shared
 * hand-over state. Messages are announced to the scripted dialogs before the step that raises
 * them. The column numbers follow one rule: with 10/06/2024 as day 0, day d has its morning in
 * column 2 + 2d and its afternoon in column 3 + 2d.
 */
#include "planning/forms/PlanningChartFormTest.h"

#include "support/AspettoPrenota.h"

#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace vm::planning::test {

namespace {

// Keeps the order of the list, so one comparison checks both the rooms and their sequence.
QStringList voci(const QListWidget *lista)
{
    QStringList out;
    for (int i = 0; i < lista->count(); ++i)
        out << lista->item(i)->text();
    return out;
}

} // namespace

// A selected stay begins on an afternoon and ends on a morning, whatever halves and direction the
// drag had.
TEST_F(PlanningChartFormTest, DragOverFreeHalfDaysSelectsTheNightsBetween)
{
    struct Caso {
        int da, a;
    };
    // Columns 2 to 7 go from the morning of 10/06 to the afternoon of 12/06. The outer halves
    // belong to no night between, so they fall away and columns 3 to 6 remain, as in the exact
    // third drag; the second drag runs backwards and gives the same dates.
    for (const Caso caso : {Caso{2, 7}, Caso{7, 2}, Caso{3, 6}}) {
        F_GraficoPresenze &f = apri();
        const int r = riga(f, QStringLiteral("12"));
        // The button is released on the row of room 15, yet the selection stays on room 12: the
        // row of the press decides.
        trascina(*f.Griglia, r, caso.da, riga(f, QStringLiteral("15")), caso.a);
        EXPECT_EQ(f.DaData->text(), QStringLiteral("10/06/2024"));
        EXPECT_EQ(f.AData->text(), QStringLiteral("12/06/2024"));
        EXPECT_EQ(colori(f, r, 2, 7), (QList<int>{16777215, 65535, 65535, 65535, 65535, 16777215})) << caso.da;
        ASSERT_EQ(f.selezione().voci().size(), 1u);
        // Column 0 remains when nothing is selected, so the first selected room is in column 1,
        // with its number in row 0 and its departure in row 2.
        EXPECT_EQ(f.GrigliaSelezione->textMatrix(0, 1), QStringLiteral("12"));
        EXPECT_EQ(f.GrigliaSelezione->textMatrix(2, 1), QStringLiteral("12/06/2024"));
        EXPECT_TRUE(f.Prenotazione->isEnabled());
        f.AnnullaPrenotazioneMultipla->click();
        EXPECT_FALSE(f.Prenotazione->isEnabled());
        EXPECT_EQ(f.GrigliaSelezione->cols(), 1);
        EXPECT_EQ(f.Griglia->cellBackColor(r, 3), 16777215);
        // The chart is closed and its deletion carried out before the next round opens one.
        f.Fine->click();
        settle();
    }
}

TEST_F(PlanningChartFormTest, DragsThatSelectNothing)
{
    // The stay colours columns 5 and 6, the afternoon of 11/06 and the morning of 12/06, which the
    // later drag from 3 to 8 has to cross.
    archivio.soggiorno(1, {"14"}, giorno(11, 6, 2024), giorno(12, 6, 2024));
    F_GraficoPresenze &f = apri();
    const int r12 = riga(f, QStringLiteral("12")), r14 = riga(f, QStringLiteral("14"));
    // Columns 4 and 5 are both 11/06, so there is no night between them to select.
    trascina(*f.Griglia, r12, 4, r12, 5); // the two halves of one day
    EXPECT_TRUE(f.selezione().vuota());
    EXPECT_EQ(colori(f, r12, 4, 5), (QList<int>{16777215, 16777215}));
    trascina(*f.Griglia, r14, 3, r14, 8); // across a red cell: refused, no message
    EXPECT_TRUE(f.selezione().vuota());
    EXPECT_EQ(f.Griglia->cellBackColor(r14, 3), 16777215);
    // Ending on the morning the next guest's afternoon follows: accepted.
    trascina(*f.Griglia, r14, 2, r14, 4);
    EXPECT_EQ(f.selezione().voci().size(), 1u);
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

// The selection outlives the colours: a rebuild repaints the cells but keeps the list, so an
// overlap has to be found in the selected nights and not in the yellow cells.
TEST_F(PlanningChartFormTest, TheSameNightsTwiceAreRefusedAfterARebuild)
{
    F_GraficoPresenze &f = apri();
    const int r12 = riga(f, QStringLiteral("12")), r14 = riga(f, QStringLiteral("14"));
    trascina(*f.Griglia, r12, 3, r12, 6);
    f.Aggiorna->click();
    EXPECT_EQ(f.Griglia->cellBackColor(r12, 3), 16777215); // the rebuild clears the yellow
    dialogs.expectMessage(QString::fromUtf8(F_GraficoPresenze::GiaSelezionata)).icon(ui::Icon::Critical);
    // Columns 5 to 8 ask for the nights of 11 and 12 June, and the first drag already holds those
    // of 10 and 11: the night of 11 June is taken.
    trascina(*f.Griglia, r12, 5, r12, 8);
    EXPECT_EQ(f.selezione().voci().size(), 1u);
    trascina(*f.Griglia, r14, 3, r14, 6);
    f.Aggiorna->click(); // the refused drag's cells stay yellow until then
    // Columns 7 to 10 are the nights of 12 and 13 June. They share a day with the first selection,
    // which leaves on 12/06, but no night.
    trascina(*f.Griglia, r12, 7, r12, 10); // arriving on the earlier departure day
    ASSERT_EQ(f.selezione().voci().size(), 3u);
    EXPECT_EQ(f.selezione().voci()[2].dal, QStringLiteral("12/06/2024"));
}

// The rooms travel through the shared hand-over state: the button writes them there and opens the
// booking form, which ends up with them in its own grid.
TEST_F(PlanningChartFormTest, PrenotaHandsTheRoomsToANewBooking)
{
    F_GraficoPresenze &f = apri();
    for (const char *camera : {"12", "14", "15"}) {
        const int r = riga(f, QString::fromLatin1(camera));
        trascina(*f.Griglia, r, 3, r, 6);
    }
    ASSERT_EQ(f.selezione().voci().size(), 3u);
    f.Prenotazione->click();
    auto *scheda = forms.find<bookings::F_Prenotazione>();
    ASSERT_NE(scheda, nullptr);
    // Three rooms make four rows, since the grid has one row besides those of the rooms.
    ASSERT_EQ(scheda->GrigliaCamerePrenotate->rows(), 4);
    EXPECT_TRUE(f.selezione().vuota());
    EXPECT_EQ(f.GrigliaSelezione->cols(), 1);
    // The hand-over is empty again once the rooms are taken, so a booking form opened later does
    // not receive them a second time.
    EXPECT_TRUE(archivio.stato.consegne.ElencoPrenotazioneMultipla[1][0].isEmpty());
}

TEST_F(PlanningChartFormTest, ThePrenotaButtonShowsItsPictureAtRestAndArmed)
{
    const QString cartella = pdfDir.filePath(QStringLiteral("programma"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    ASSERT_TRUE(vm::test::copiaImmaginiPrenota(cartella));
    // The folder is filled and set as the program's path before the chart opens, and
    // aspettoPrenota gets the same folder to compare with.
    archivio.stato.programma.PercorsoProgramma = cartella;
    F_GraficoPresenze &f = apri();
    EXPECT_EQ(vm::test::aspettoPrenota(*f.Prenotazione, cartella), QStringLiteral("riposo #d4d0c8 disabilitato"));
    vm::test::TestPictures::save(f.Prenotazione->grab(), QStringLiteral("prenota-planning-riposo.png"));
    const int r = riga(f, QStringLiteral("14"));
    trascina(*f.Griglia, r, 3, r, 6);
    EXPECT_EQ(vm::test::aspettoPrenota(*f.Prenotazione, cartella), QStringLiteral("armato #ffffc0 abilitato"));
    vm::test::TestPictures::save(f.Prenotazione->grab(), QStringLiteral("prenota-planning-armato.png"));
    vm::test::TestPictures::save(f.Frame3->grab(), QStringLiteral("prenota-planning-riquadro.png"));
    // Cancelling the selection has to undo the look as well as the enabled state, back to what it
    // was before the drag.
    QTest::mouseClick(f.AnnullaPrenotazioneMultipla, Qt::LeftButton);
    EXPECT_EQ(vm::test::aspettoPrenota(*f.Prenotazione, cartella), QStringLiteral("riposo #d4d0c8 disabilitato"));
}

// Only one booking form can take a hand-over. While one is open, both ways out of the chart, a new
// booking and an existing one, are refused and nothing is left in the shared state.
TEST_F(PlanningChartFormTest, AnOpenBookingFormRefusesTheHandOvers)
{
    const std::int32_t p = archivio.soggiorno(1, {"12"}, giorno(10, 6, 2024), giorno(13, 6, 2024));
    F_GraficoPresenze &f = apri();
    bookings::F_Prenotazione &scheda = forms.show<bookings::F_Prenotazione>();
    // The booking form is minimized and the chart made active again, so that the later checks
    // prove that the refusal itself restores and activates the booking form.
    scheda.showMinimized();
    forms.show(&f);
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    const int r = riga(f, QStringLiteral("14"));
    trascina(*f.Griglia, r, 3, r, 6);
    dialogs.expectMessage(QString::fromLatin1(F_GraficoPresenze::SchedaApertaPrenota));
    QTest::mouseClick(f.Prenotazione, Qt::LeftButton);
    // The refused rooms stay selected and need not be dragged again.
    EXPECT_EQ(f.selezione().voci().size(), 1u);
    EXPECT_FALSE(scheda.isMinimized()) << "the open form comes back, to be closed";
    EXPECT_EQ(forms.activeForm(), &scheda);
    EXPECT_TRUE(archivio.stato.consegne.ElencoPrenotazioneMultipla[1][0].isEmpty());

    // Column 5 is the afternoon of 11/06, inside the stay of room 12, which covers columns 3 to 8.
    clicca(*f.Griglia, riga(f, QStringLiteral("12")), 5);
    EXPECT_EQ(f.IndicePrenotazioneSelezionata->text(), QString::number(p));
    dialogs.expectMessage(QString::fromLatin1(F_GraficoPresenze::SchedaAperta));
    f.Command3->click();
    // Zero means that no booking is waiting to be opened.
    EXPECT_EQ(archivio.stato.consegne.IndicePrenotazioneDaAprire, 0);
}

// The selection holds at most a hundred entries; the next one is refused with a message and its
// cells are not left yellow.
TEST_F(PlanningChartFormTest, MoreThanAHundredRoomsAreRefused)
{
    for (const char *camera : {"16", "17", "18"})
        archivio.camera(QString::fromLatin1(camera), 1, 9, 9, QStringLiteral("DBL"));
    F_GraficoPresenze &f = apri();
    // Seventeen one-night stays in each of six rooms, up to the hundredth.
    int fatte = 0;
    // Six rooms fill rows 2 to 7. Rows 2 to 6 give 5 x 17 = 85 entries and row 7 the last 15,
    // which end at columns 31 and 32. Each drag covers one afternoon and the next morning, so
    // neighbouring entries touch without sharing a night.
    for (int r = 2; r < 8 && fatte < 100; ++r)
        for (int notte = 0; notte < 17 && fatte < 100; ++notte, ++fatte)
            trascina(*f.Griglia, r, 3 + 2 * notte, r, 4 + 2 * notte);
    ASSERT_EQ(f.selezione().voci().size(), 100u);
    dialogs.expectMessage(QString::fromUtf8(F_GraficoPresenze::TroppeCamere));
    // Columns 33 and 34 are the next free night of the last row, so only the limit can refuse this
    // drag.
    trascina(*f.Griglia, 7, 33, 7, 34);
    EXPECT_EQ(f.selezione().voci().size(), 100u);
    EXPECT_NE(f.Griglia->cellBackColor(7, 33), 65535);
}

// A click looks up the stay by half day, then narrows the guests to the room of the clicked row.
TEST_F(PlanningChartFormTest, ACellTellsItsBookingAndTheGuestsOfItsRoom)
{
    const std::int32_t lascia = archivio.soggiorno(7, {"12"}, giorno(5, 6, 2024), giorno(11, 6, 2024));
    // In room 12 the leaving booking ends at column 4 and this one starts at column 5, both on
    // 11/06.
    const std::int32_t p = archivio.soggiorno(8, {"12", "14", "15"}, giorno(11, 6, 2024), giorno(14, 6, 2024));
    archivio.ospiteArrivato(p, QStringLiteral("14"), QStringLiteral("Rossi Mario"), 1, 12);
    archivio.ospiteArrivato(p, QStringLiteral("12"), QStringLiteral("Bianchi Anna"));
    F_GraficoPresenze &f = apri();
    const int r14 = riga(f, QStringLiteral("14")), r12 = riga(f, QStringLiteral("12"));
    clicca(*f.Griglia, r14, 7);
    EXPECT_EQ(f.NroCamera->text(), QStringLiteral("14"));
    EXPECT_EQ(f.Giorno->text(), QStringLiteral("12/06/2024"));
    EXPECT_EQ(f.NroPrenotazione->text(), QStringLiteral("8"));
    EXPECT_EQ(f.DataPrenotazione->text(), QStringLiteral("01/01/2024"));
    EXPECT_EQ(voci(f.ListaCamere), (QStringList{"Camera N°12", "Camera N°14", "Camera N°15"}));
    // The booking has guests in two rooms, but under the heading row only the one of room 14 is
    // listed.
    ASSERT_EQ(f.GrigliaInformazioniCamera->rows(), 2);
    EXPECT_EQ(f.GrigliaInformazioniCamera->textMatrix(1, 4), QStringLiteral("Rossi Mario"));
    // This 12 is the guest's arrival number and not a room: the clicked room is 14.
    EXPECT_EQ(f.GrigliaInformazioniCamera->textMatrix(1, 2), QStringLiteral("12"));
    EXPECT_FALSE(f.Command3->isHidden());
    // A change-over day: the morning finds the leaving booking, the afternoon the arriving one.
    clicca(*f.Griglia, r12, 4);
    EXPECT_EQ(f.IndicePrenotazioneSelezionata->text(), QString::number(lascia));
    clicca(*f.Griglia, r12, 5);
    EXPECT_EQ(f.IndicePrenotazioneSelezionata->text(), QString::number(p));
    EXPECT_EQ(f.GrigliaInformazioniCamera->textMatrix(1, 4), QStringLiteral("Bianchi Anna"));
    EXPECT_EQ(f.GrigliaInformazioniCamera->textMatrix(1, 2), QString()); // no arrival number
    // A free cell empties the panel.
    clicca(*f.Griglia, r12, 20);
    EXPECT_EQ(f.NroPrenotazione->text(), QString());
    EXPECT_EQ(f.ListaCamere->count(), 0);
    EXPECT_EQ(f.GrigliaInformazioniCamera->rows(), 1);
    EXPECT_TRUE(f.Command3->isHidden());
    // The open button loads the booking into the booking form.
    clicca(*f.Griglia, r14, 7);
    f.Command3->click();
    auto *scheda = forms.find<bookings::F_Prenotazione>();
    ASSERT_NE(scheda, nullptr);
    EXPECT_EQ(scheda->Indice->currentText(), QString::number(p));
    // Opening the booking uses up the waiting index, which goes back to zero.
    EXPECT_EQ(archivio.stato.consegne.IndicePrenotazioneDaAprire, 0);
}

// With read-only rights a click still shows the booking, but neither the button that opens it nor
// the one for a new booking is visible.
TEST_F(PlanningChartFormTest, ReadOnlyBookingRightsNeverShowTheOpenButton)
{
    archivio.soggiorno(1, {"12"}, giorno(10, 6, 2024), giorno(13, 6, 2024));
    // The rights are set before the chart opens, for a user who is not an administrator.
    archivio.stato.programma.UtenteCorrente = QStringLiteral("Mario");
    archivio.stato.programma.UtenteAmministratore = false;
    archivio.stato.permessi.PermessoPrenotazioni = true;
    archivio.stato.permessi.PermessoPrenotazioniSoloLettura = true;
    F_GraficoPresenze &f = apri();
    clicca(*f.Griglia, riga(f, QStringLiteral("12")), 5);
    EXPECT_NE(f.NroPrenotazione->text(), QString());
    EXPECT_TRUE(f.Command3->isHidden());
    EXPECT_TRUE(f.Prenotazione->isHidden());
}

// Adds enough rooms to reach and pass the end of a printed page.
class PlanningChartPrintTest : public PlanningChartFormTest
{
protected:
    // Rooms are numbered from 101 on floor 2, so camere(52) adds 101 to 152 to the three of the
    // fixture.
    void camere(int quante)
    {
        for (int i = 1; i <= quante; ++i)
            archivio.camera(QStringLiteral("%1").arg(100 + i), 2, i, 2, QStringLiteral("DBL"));
    }
};

TEST_F(PlanningChartPrintTest, FiftyFiveRoomsPrintOnePage)
{
    camere(52);
    F_GraficoPresenze &f = apri();
    // Two heading rows and 3 + 52 = 55 rooms.
    ASSERT_EQ(f.Griglia->rows(), 57);
    dialogs.expectMessage(QString::fromLatin1(F_GraficoPresenze::DomandaStampa)).answer(ui::Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    f.Command4->click();
    const QString pdf = pdfStampato();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(pdfPagine(pdf), 1);
    // Room 152 is the last of the 55, so finding it shows that the page is not cut short.
    EXPECT_TRUE(testoPagina(pdf, 1).contains(QStringLiteral("152")));
}

TEST_F(PlanningChartPrintTest, SixtyRoomsPrintTwoPagesTheSecondWithoutHeadings)
{
    camere(57); // rooms 12, 14, 15 and 101..157: the last five are 153..157
    F_GraficoPresenze &f = apri();
    ASSERT_EQ(f.Griglia->rows(), 62);
    // Answering No must leave no file; the second click then asks again.
    dialogs.expectMessage(QString::fromLatin1(F_GraficoPresenze::DomandaStampa)).answer(ui::Answer::No);
    f.Command4->click();
    EXPECT_EQ(pdfStampato(), QString());
    dialogs.expectMessage(QString::fromLatin1(F_GraficoPresenze::DomandaStampa)).answer(ui::Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    f.Command4->click();
    const QString pdf = pdfStampato();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(pdfPagine(pdf), 2);
    const QString seconda = testoPagina(pdf, 2);
    for (const char *camera : {"153", "154", "155", "156", "157"})
        EXPECT_TRUE(seconda.contains(QString::fromLatin1(camera))) << camera;
    // The second page starts directly with the rooms left over: no floor heading, and room 152
    // stays on the first page.
    EXPECT_FALSE(seconda.contains(QStringLiteral("P.")));
    EXPECT_FALSE(seconda.contains(QStringLiteral("152")));
    EXPECT_TRUE(testoPagina(pdf, 1).contains(QStringLiteral("P.")));
}

// A room's number as long as its field holds and a floor as wide as a number is: the print keeps
// each whole, in a smaller type, where the chart's columns are too narrow for them.
TEST_F(PlanningChartPrintTest, TheLongestRoomNumberAndTheWidestFloorPrintWhole)
{
    const QString nome = QStringLiteral("SUITE PANORAMICA DEL TORRIONE EST CON TERRAZZA 001"); // 50 characters
    ASSERT_EQ(nome.size(), 50);
    // The lowest int is written as a subtraction because 2147483648 itself does not fit in an int.
    archivio.camera(nome, -2147483647 - 1, 3, 1, QStringLiteral("DBL"));
    F_GraficoPresenze &f = apri();
    ASSERT_GE(riga(f, nome), 0);
    dialogs.expectMessage(QString::fromLatin1(F_GraficoPresenze::DomandaStampa)).answer(ui::Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    f.Command4->click();
    const QString pdf = pdfStampato();
    ASSERT_FALSE(pdf.isEmpty());
    vm::test::pdfPicture(pdf, QStringLiteral("planning-camera-e-piano-piu-larghi"));
    const QString testo = testoPagina(pdf, 1);
    // The name may be broken over several lines in the print, so it is looked for word by word.
    for (const QString &parola : nome.split(u' '))
        EXPECT_TRUE(testo.contains(parola)) << "cut or missing: " << parola.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("-2147483648"))) << testo.toStdString();
}

} // namespace vm::planning::test
