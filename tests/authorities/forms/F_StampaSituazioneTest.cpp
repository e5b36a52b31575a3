/*
 * Drives the room situation print form with mouse, keyboard and setters, then reads the PDF it
 * leaves behind. The fixture opens the form, reads saved options from the database and runs a
 * print; the tests fill the archive first, then set the period and compare report parameters,
 * progress and text with the days asked for. A print needs the PDF switch on, an announced message
 * and the print button, in that order. The last test does its own clicking, because it waits for a
 * failure message.
 */
#include "authorities/forms/F_StampaSituazione.h"

#include "StampeAutoritaTest.h"

#include "support/Operatore.h"

#include "ui/DatePicker.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace vm::authorities;
using vm::authorities::test::giorno;

namespace {

class StampaSituazione : public test::StampeAutoritaTest
{
protected:
    F_StampaSituazione &open()
    {
        F_StampaSituazione &f = forms.show<F_StampaSituazione>();
        f.activateWindow();
        return f;
    }
    // Asks the database and not the form, so a test can tell an option that was saved from a box
    // that merely looks checked.
    double opzione(const char *chiave) const
    {
        return archivio.db().scalar(QStringLiteral("SELECT ValoreNumerico FROM Variabili WHERE NomeVar = ?"), {QString::fromLatin1(chiave)}).toDouble();
    }
    // A click on Picture1 turns the PDF switch on, and the guard keeps a switch that is already on
    // as it is. The message is announced before the print button, because the dialog comes up
    // during the click.
    QString stampa(F_StampaSituazione &f)
    {
        if (!f.AbilitaStampaPdf->isChecked())
            QTest::mouseClick(f.Picture1, Qt::LeftButton);
        dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
        f.Command1->click();
        return pdfText(pdfStampato());
    }
};

TEST_F(StampaSituazione, ThePeriodPrintsWithTheOptionsTheMouseSet)
{
    archivio.camera(QStringLiteral("101"), 0, 0, 0, QStringLiteral("DOP"));
    // Room 101 is DOP and booked over the period, 102 is given no type and stays free: hence
    // (1)Altro (0)DOP in the text below.
    archivio.camera(QStringLiteral("102"), 0, 1, 0);
    const auto p = archivio.prenotazione(QStringLiteral("Culla in camera"));
    archivio.rigaCamera(p, QStringLiteral("101"), giorno(15, 7, 2025), giorno(17, 7, 2025));
    archivio.ospite("ITALIA", giorno(15, 7, 2025), giorno(17, 7, 2025),
                    {{"IndicePrenotazioneAssociata", p}, {"NroCameraCliente", QStringLiteral("101")}, {"RagSociale", QStringLiteral("Rossi Mario")},
                     {"NroArrivo", 12}});
    F_StampaSituazione &f = open();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Stampa Situazione"));
    EXPECT_EQ(f.Dal->value(), giorno(15, 7, 2025));
    EXPECT_EQ(f.Al->value(), giorno(15, 7, 2025));
    EXPECT_FALSE(f.StampaDettagliata->isChecked());
    EXPECT_FALSE(f.StampaNote->isChecked());
    ASSERT_TRUE(f.StampaPdf->isVisibleTo(&f));

    QTest::mouseClick(f.StampaDettagliata, Qt::LeftButton);
    EXPECT_TRUE(f.StampaDettagliata->isChecked());
    EXPECT_EQ(opzione(F_StampaSituazione::ChiaveDettagliata), 1);
    f.StampaNote->setFocus();
    QTest::keyClick(f.StampaNote, Qt::Key_Space); // the keyboard changes the box, not the option
    EXPECT_TRUE(f.StampaNote->isChecked());
    EXPECT_EQ(opzione(F_StampaSituazione::ChiaveNote), 0);
    f.Al->setValue(giorno(17, 7, 2025));
    screenshot(f, QStringLiteral("stampa-situazione.png"));

    const QString pdf = stampa(f);
    EXPECT_EQ(f.StampaGen.ReportFileName, QStringLiteral("StampaSituazioneCamere.rpt"));
    EXPECT_EQ(f.StampaGen.ParameterFields, (QStringList{"Dal;15/07/2025;TRUE", "al;17/07/2025;TRUE"}));
    // One step a day with both ends counted: 15, 16 and 17 July make 3, and a value equal to the
    // maximum means the bar ran to its end.
    EXPECT_EQ(f.ProgressBar->maximum(), 3);
    EXPECT_EQ(f.ProgressBar->value(), 3);
    // simplified() turns runs of blanks and line breaks into one space, so a phrase is found
    // wherever the PDF text wraps.
    for (const char *testo : {"SITUAZIONE CAMERE", "Dal 15/07/2025 al 17/07/2025", "SITUAZIONE DEL: 16/07/2025", "DISP. CAMERE: (1)Altro (0)DOP",
                              "PRENOTAZIONI IN CHIUSURA:", "ARRIVATO (Nro. 12)", "Note prenotazione:", "Culla in camera"})
        EXPECT_TRUE(pdf.simplified().contains(QString::fromUtf8(testo))) << testo << "\n" << pdf.toStdString();

    // Options read back when the form opens again.
    f.Fine->click();
    F_StampaSituazione &g = open();
    EXPECT_TRUE(g.StampaDettagliata->isChecked());
    // The box was checked by keyboard when the form closed, but its saved value was still 0, and
    // that value wins on reopening.
    EXPECT_FALSE(g.StampaNote->isChecked());
}

TEST_F(StampaSituazione, APeriodEndingBeforeItBeginsPrintsAnEmptyReport)
{
    archivio.camera(QStringLiteral("101"), 0, 0, 0, QStringLiteral("DOP"));
    // The booking covers 1 to 30 July, so a missing day heading must come from the reversed period
    // and not from a lack of bookings.
    archivio.rigaCamera(archivio.prenotazione(), QStringLiteral("101"), giorno(1, 7, 2025), giorno(30, 7, 2025));
    F_StampaSituazione &f = open();
    f.Dal->setValue(giorno(20, 7, 2025));
    f.Al->setValue(giorno(10, 7, 2025));
    const QString pdf = stampa(f);
    EXPECT_TRUE(pdf.contains(QStringLiteral("SITUAZIONE CAMERE")));
    EXPECT_FALSE(pdf.contains(QStringLiteral("SITUAZIONE DEL")));
    f.Command2->click();
    EXPECT_EQ(f.Dal->value(), giorno(15, 7, 2025));
    EXPECT_EQ(f.Al->value(), giorno(15, 7, 2025));
}

// The period typed as the operator types it: "Dal" emptied with End and ten Backspaces and typed
// again, "Al" typed over; a text that is no date told and refused. The print is of the days typed.
TEST_F(StampaSituazione, ThePeriodTypedIsThePeriodPrinted)
{
    archivio.camera(QStringLiteral("101"), 0, 0, 0, QStringLiteral("DOP"));
    archivio.rigaCamera(archivio.prenotazione(), QStringLiteral("101"), giorno(1, 7, 2025), giorno(30, 7, 2025));
    F_StampaSituazione &f = open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::mouseClick(f.Dal, Qt::LeftButton, {}, QPoint(f.Dal->width() / 4, f.Dal->height() / 2));
    ASSERT_TRUE(f.Dal->hasFocus());
    QTest::keyClick(f.Dal, Qt::Key_End);
    // Ten Backspaces match the ten characters of 15/07/2025, so the field is empty before the new
    // date goes in.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(f.Dal, Qt::Key_Backspace);
    QTest::keyClicks(f.Dal, QStringLiteral("19/07/2025"));
    dialogs.expectMessage(QStringLiteral("La data non è corretta")).title(QStringLiteral("DATA"));
    vm::test::scriviData(f.Al, QStringLiteral("21/07"), vm::test::Con::Tasti);
    // 21/07 has no year: after the message the field shows its earlier date again.
    EXPECT_EQ(f.Al->text(), QStringLiteral("15/07/2025"));
    vm::test::scriviData(f.Al, QStringLiteral("21/07/2025"), vm::test::Con::Tasti);
    EXPECT_EQ(f.Dal->text(), QStringLiteral("19/07/2025"));
    EXPECT_EQ(f.Al->text(), QStringLiteral("21/07/2025"));

    const QString pdf = stampa(f);
    EXPECT_EQ(f.StampaGen.ParameterFields, (QStringList{"Dal;19/07/2025;TRUE", "al;21/07/2025;TRUE"}));
    EXPECT_TRUE(pdf.simplified().contains(QStringLiteral("Dal 19/07/2025 al 21/07/2025"))) << pdf.toStdString();
    // The days printed, and none beside them.
    const QString testo = pdf.simplified();
    for (const char *giorno : {"19/07/2025", "20/07/2025", "21/07/2025"})
        EXPECT_TRUE(testo.contains(QStringLiteral("SITUAZIONE DEL: ") + QString::fromLatin1(giorno))) << giorno;
    // Three headings, for 19, 20 and 21 July. The room is booked from 1 to 30 July, so a day
    // printed outside the period would raise the count.
    EXPECT_EQ(testo.count(QStringLiteral("SITUAZIONE DEL:")), 3) << testo.toStdString();
}

TEST_F(StampaSituazione, APrintThatFailsIsTold)
{
    // A template of the program folder wins over the installed one: here a broken one.
    QFile modello(archivio.dir.filePath(QStringLiteral("StampaSituazioneCamere.rpt")));
    ASSERT_TRUE(modello.open(QIODevice::WriteOnly));
    modello.write("[detail]\nheight = 4\n");
    modello.close();
    F_StampaSituazione &f = open();
    QTest::mouseClick(f.Picture1, Qt::LeftButton);
    EXPECT_TRUE(f.AbilitaStampaPdf->isChecked());
    dialogs.expectMessage(QStringLiteral("La stampa non è stata eseguita.")).icon(vm::ui::Icon::Exclamation);
    f.Command1->click();
    // A failed print must leave no PDF behind, not even a partial one.
    EXPECT_TRUE(pdfStampato().isEmpty());
}

} // namespace
