/*
 * Checks the daily ISTAT print: the number tied to each day, the C/59 and C/59 G models, what the
 * form refuses and how its controls are laid out. A print validates the number and the date, asks
 * to associate the number if the day has none, then fills the report parameters and writes the
 * PDF. Messages are queued in that same order before the button is clicked. Stored numbers are
 * read back from the archive as text joined with bars.
 */
#include "authorities/forms/F_StampaIstat.h"

#include "StampeAutoritaTest.h"

#include "support/TestiInteri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace vm::authorities;
using vm::authorities::test::giorno;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

class StampaIstat : public test::StampeAutoritaTest
{
protected:
    F_StampaIstat &open()
    {
        F_StampaIstat &f = forms.show<F_StampaIstat>();
        f.activateWindow();
        return f;
    }
    // The company stays empty unless one is given, and numeri() then ends the row with a bar, as
    // in 7|10/07/2025|.
    std::int32_t numero(const char *n, const vm::DateTime &data, const vm::db::Value &azienda = vm::db::Value()) const
    {
        return archivio.riga(QStringLiteral("TabellaNumerazioneIstat"),
                             {{"Numero", QString::fromLatin1(n)}, {"Data", data}, {"CodiceAzienda", azienda}});
    }
    QStringList numeri() const
    {
        return archivio.righe(QStringLiteral("SELECT Numero, Data, CodiceAzienda FROM TabellaNumerazioneIstat ORDER BY Indice"));
    }
    // Prints to the PDF printer and answers the association question when one is given.
    QString stampa(F_StampaIstat &f, const QString &domanda = QString())
    {
        // A click toggles the box, so on a second call an unconditional click would turn the PDF
        // printer off again.
        if (!f.AbilitaStampaPdf->isChecked())
            f.AbilitaStampaPdf->click();
        // The form asks before it reports the saved file, so the question is queued first. Calling
        // without one means that no question is expected.
        if (!domanda.isEmpty())
            dialogs.expectMessage(domanda).buttons(Buttons::YesNo).icon(Icon::Question).answer(Answer::Yes);
        dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
        f.Command1->click();
        return pdfText(pdfStampato());
    }
};

TEST_F(StampaIstat, TheC59PrintsTheDayWithTheNumberItAssociates)
{
    // The numbers are stored as text, where "9" sorts after "10". Taking the highest as text would
    // propose 10; the form must propose 11.
    numero("9", giorno(3, 2, 2025));
    numero("10", giorno(4, 2, 2025));
    // For 15/07 the guests from Germania and Francia were there the night before (2) and the
    // Italian arrives (1), which makes 3. The one from Germania leaves that day (1), so 2 stay the
    // night. These are the figures expected in the parameters below.
    archivio.ospite("ITALIA", giorno(15, 7, 2025), giorno(18, 7, 2025), {{"Provincia", QStringLiteral("RM")}});
    archivio.ospite("Germania", giorno(12, 7, 2025), giorno(15, 7, 2025));
    archivio.ospite("Francia", giorno(12, 7, 2025), giorno(19, 7, 2025));
    F_StampaIstat &f = open();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Stampa Istat"));
    EXPECT_EQ(f.Anno->text(), QStringLiteral("2025"));
    EXPECT_EQ(f.MeseSel->currentText(), QStringLiteral("Luglio"));
    EXPECT_EQ(f.DataRiferimento->text(), QStringLiteral("15/07/2025"));
    EXPECT_EQ(f.ProgressivoStampa->text(), QStringLiteral("11"));
    ASSERT_EQ(f.RigheArt->rows(), 3);
    EXPECT_EQ(f.RigheArt->textMatrix(1, 1), QStringLiteral("04/02/2025"));
    EXPECT_TRUE(f.FMultiAzienda->isHidden());
    screenshot(f, QStringLiteral("stampa-istat.png"));

    const QString pdf = stampa(f, QStringLiteral("Attenzione, associare il numero progressivo: 11 a questa data: 15/07/2025 ?"));
    EXPECT_EQ(numeri().last(), QStringLiteral("11|15/07/2025|"));
    EXPECT_EQ(f.StampaGen.ReportFileName, QStringLiteral("StampaISTAT.rpt"));
    EXPECT_EQ(f.StampaGen.ParameterFields,
              (QStringList{"Anno;2025;TRUE", "Mese;7;TRUE", "Giorno;15;TRUE", "Progressivo;11;TRUE", "", "PresentiNottePrecedente;2;TRUE",
                           "Arrivati;1;TRUE", "Totale;3;TRUE", "Partiti;1;TRUE", "PresentiNellaNotte;2;TRUE"}));
    for (const char *testo : {"MOD. ISTAT C/59", "Giorno 15/7/2025", "N. progressivo 11", "Germania", "RM"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(testo))) << testo << "\n" << pdf.toStdString();
    // Both boxes are emptied after a print, so a second click would find neither number nor date.
    EXPECT_EQ(f.DataRiferimento->text(), QString());
    EXPECT_EQ(f.ProgressivoStampa->text(), QString());
    ASSERT_EQ(f.RigheArt->rows(), 4);
    EXPECT_EQ(f.RigheArt->textMatrix(1, 2), QStringLiteral("11"));

    // Today again: proposed with its own number, printed without a question.
    f.Oggi->click();
    EXPECT_EQ(f.ProgressivoStampa->text(), QStringLiteral("11"));
    stampa(f);
    EXPECT_EQ(numeri().size(), 3);
}

// The contents of a frame with a title, in the frame's own coordinates: below its title and border.
QRect internoRiquadro(const QGroupBox *riquadro)
{
    // The option is filled by hand because QGroupBox::initStyleOption() is protected. The title
    // and the label subcontrol must be set, or the style would not leave room for the caption
    // above the contents.
    QStyleOptionGroupBox opzione;
    opzione.initFrom(riquadro);
    opzione.text = riquadro->title();
    opzione.lineWidth = 1;
    opzione.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    return riquadro->style()->subControlRect(QStyle::CC_GroupBox, &opzione, QStyle::SC_GroupBoxContents, riquadro);
}

// The captions stand apart from the controls beside them, and each "PDF" frame with its box stands
// inside the frame that holds it, clear of its border.
TEST_F(StampaIstat, TheCaptionsAndTheFramesStandApart)
{
    F_StampaIstat &f = open();
    ASSERT_TRUE(f.StampaPdf->isVisible());
    ASSERT_TRUE(f.StampaPdfMese->isVisible());
    auto *progressivo = f.findChild<QLabel *>(QStringLiteral("Label3"));
    ASSERT_NE(progressivo, nullptr);
    ASSERT_EQ(progressivo->text(), QStringLiteral("N.RO PROGRESSIVO STAMPA"));
    EXPECT_FALSE(progressivo->geometry().intersects(f.Oggi->geometry()))
        << "the caption touches \"Aggiorna / Oggi\"";
    // geometry() is relative to the parent and internoRiquadro() answers in that parent's own
    // coordinates, so the rectangles can be compared directly.
    for (QCheckBox *casella : {f.AbilitaStampaPdf, f.AbilitaStampaPdfMese}) {
        auto *riquadro = qobject_cast<QGroupBox *>(casella->parentWidget());
        ASSERT_NE(riquadro, nullptr);
        SCOPED_TRACE(riquadro->objectName().toStdString());
        EXPECT_TRUE(internoRiquadro(riquadro).contains(casella->geometry())) << "the box inside its frame, clear of the border";
        // The frame may sit in a plain widget, which has no title or border to stay clear of.
        if (auto *contenitore = qobject_cast<QGroupBox *>(riquadro->parentWidget())) {
            EXPECT_TRUE(internoRiquadro(contenitore).contains(riquadro->geometry()))
                << "the \"PDF\" frame below the title and border of " << contenitore->objectName().toStdString();
        }
        // Direct children of the same parent are the frame's siblings, so their geometry shares
        // its coordinates. Hidden ones cover nothing and are passed over.
        for (QWidget *vicino : riquadro->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (vicino != riquadro && vicino->isVisible()) {
                EXPECT_FALSE(riquadro->geometry().intersects(vicino->geometry())) << vicino->objectName().toStdString();
            }
    }
    EXPECT_TRUE(vm::test::nessunControlloCoperto(&f));
    screenshot(f, QStringLiteral("stampa-istat-impaginazione.png"));
}

TEST_F(StampaIstat, ADayPrintedUnderAnotherNumberIsRefused)
{
    numero("7", giorno(10, 7, 2025));
    F_StampaIstat &f = open();
    // Choosing the row copies its day and number into the boxes and brings up Command4, which
    // deletes the association.
    click(*f.RigheArt, 1, 1);
    EXPECT_EQ(f.DataRiferimento->text(), QStringLiteral("10/07/2025"));
    EXPECT_EQ(f.ProgressivoStampa->text(), QStringLiteral("7"));
    EXPECT_TRUE(f.Command4->isVisibleTo(&f));
    f.ProgressivoStampa->setText(QStringLiteral("8"));
    dialogs.expectMessage(QStringLiteral("Attenzione, la stampa è già stata effettuata con un numero progressivo diverso"))
        .buttons(Buttons::Ok)
        .icon(Icon::Critical);
    f.Command1->click();
    EXPECT_EQ(numeri(), QStringList{"7|10/07/2025|"});
    EXPECT_TRUE(f.StampaGen.ReportFileName.isEmpty()); // nothing printed
    EXPECT_EQ(f.ProgressivoStampa->text(), QStringLiteral("8"));

    // Esc in the list clears the selection.
    f.RigheArt->setFocus();
    QTest::keyClick(f.RigheArt, Qt::Key_Escape);
    EXPECT_EQ(f.DataRiferimento->text(), QString());
    EXPECT_EQ(f.Indice->text(), QString());
    EXPECT_FALSE(f.Command4->isVisibleTo(&f));
}

TEST_F(StampaIstat, ThePrintRefusesWhatIsMissing)
{
    F_StampaIstat &f = open();
    // Each case fills both boxes, so one fault is tried at a time. 0 counts as no number, and
    // 31/02/2024, a day that does not exist, gets the same message as an empty date. Focus must
    // move to the box at fault.
    const struct {
        const char *data, *numero, *messaggio;
        QWidget *focus;
    } casi[] = {
        {"15/07/2025", "", "Attenzione valorizzare il numero progressivo di stampa", f.ProgressivoStampa},
        {"15/07/2025", "0", "Attenzione valorizzare il numero progressivo di stampa", f.ProgressivoStampa},
        {"15/07/2025", "abc", "«abc» nel campo N.ro Progressivo Stampa non è un numero corretto", f.ProgressivoStampa},
        {"", "5", "Attenzione valorizzare la data di riferimento", f.DataRiferimento},
        {"31/02/2024", "5", "Attenzione valorizzare la data di riferimento", f.DataRiferimento},
    };
    for (const auto &c : casi) {
        f.DataRiferimento->setText(QString::fromLatin1(c.data));
        f.ProgressivoStampa->setText(QString::fromLatin1(c.numero));
        dialogs.expectMessage(QString::fromUtf8(c.messaggio)).icon(Icon::Critical);
        f.Command1->click();
        EXPECT_EQ(f.focusWidget(), c.focus) << c.messaggio;
    }
    EXPECT_TRUE(numeri().isEmpty());
}

// The progressive number typed into its box as the operator types it, then "Stampa" clicked: a whole
// number from 1 is stored and printed as the number it is, anything else is refused naming the box
// and nothing is stored or printed.
TEST_F(StampaIstat, TheTypedProgressiveNumberIsStoredAsTheNumberItIsOrRefused)
{
    F_StampaIstat &f = open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    if (!f.AbilitaStampaPdf->isChecked())
        f.AbilitaStampaPdf->click();
    // The dot groups thousands and the comma starts the decimals: 1.234 is 1234, 1.234,50 is a
    // number but not a whole one, and 12.5 is no number, its dot not being followed by three
    // digits. The highest value allowed, 2147483647, is the largest signed 32-bit integer; one
    // more is refused. Leading zeros drop out, so 007 becomes 7.
    const struct {
        const char *digitato;
        const char *messaggio; // the refusal; none: stored and printed
        const char *numero;    // stored and printed
    } casi[] = {
        {"1.234,50", "«1.234,50» nel campo N.ro Progressivo Stampa non è ammesso: scrivere un numero intero da 1 a 2.147.483.647.", ""},
        {"1.234", nullptr, "1234"},
        {"1e5", "«1e5» nel campo N.ro Progressivo Stampa non è un numero corretto", ""},
        {"-1", "«-1» nel campo N.ro Progressivo Stampa non è ammesso", ""},
        {"", "Attenzione valorizzare il numero progressivo di stampa", ""},
        {"0", "Attenzione valorizzare il numero progressivo di stampa", ""},
        {"abc", "«abc» nel campo N.ro Progressivo Stampa non è un numero corretto", ""},
        {"12.5", "«12.5» nel campo N.ro Progressivo Stampa non è un numero corretto", ""},
        {"2147483648", "«2147483648» nel campo N.ro Progressivo Stampa non è ammesso", ""},
        {"2147483647", nullptr, "2147483647"},
        {"007", nullptr, "7"},
    };
    // Gives every case its own day, from 01/06 to 11/06, so that no number is refused because its
    // day already has another. The name hides the imported giorno() in this test.
    int giorno = 0;
    for (const auto &c : casi) {
        const QString digitato = QString::fromUtf8(c.digitato);
        const QString data = QStringLiteral("%1/06/2025").arg(++giorno, 2, 10, QLatin1Char('0'));
        f.DataRiferimento->setText(data);
        QTest::mouseClick(f.ProgressivoStampa, Qt::LeftButton);
        QTest::keyClick(f.ProgressivoStampa, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f.ProgressivoStampa, Qt::Key_Delete);
        QTest::keyClicks(f.ProgressivoStampa, digitato);
        ASSERT_EQ(f.ProgressivoStampa->text(), digitato);
        // Emptied so that the parameters of an earlier accepted case cannot pass for a print in
        // this one.
        f.StampaGen.ParameterFields.clear();
        if (c.messaggio) {
            dialogs.expectMessage(QString::fromUtf8(c.messaggio)).buttons(Buttons::Ok).icon(Icon::Critical);
        } else {
            // The question repeats the text as typed, 1.234, although 1234 is what gets stored.
            dialogs.expectMessage(QStringLiteral("Attenzione, associare il numero progressivo: ") + digitato + QStringLiteral(" a questa data: ")
                                  + data + QStringLiteral(" ?"))
                .answer(Answer::Yes);
            dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
        }
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        if (c.messaggio) {
            // Accepted cases have already stored numbers for other days, so the check looks for
            // this case's date in the last row.
            EXPECT_TRUE(numeri().isEmpty() || !numeri().last().endsWith(data + u'|')) << c.digitato;
            EXPECT_TRUE(f.StampaGen.ParameterFields.isEmpty()) << c.digitato << ": nothing printed";
            EXPECT_EQ(f.focusWidget(), f.ProgressivoStampa) << c.digitato;
            EXPECT_EQ(f.ProgressivoStampa->text(), digitato) << "the box keeps what was typed";
        } else {
            ASSERT_FALSE(numeri().isEmpty()) << c.digitato;
            EXPECT_EQ(numeri().last(), QString::fromUtf8(c.numero) + u'|' + data + u'|') << c.digitato;
            EXPECT_EQ(f.StampaGen.ParameterFields.value(3), QStringLiteral("Progressivo;") + QString::fromUtf8(c.numero) + QStringLiteral(";TRUE"))
                << c.digitato;
        }
    }
    EXPECT_EQ(numeri().size(), 3);

    // The same day printed again with the number typed as before: printed, nothing asked or added.
    f.DataRiferimento->setText(QStringLiteral("02/06/2025"));
    QTest::mouseClick(f.ProgressivoStampa, Qt::LeftButton);
    // Typed without clearing first, because the print of 007 has left the box empty.
    QTest::keyClicks(f.ProgressivoStampa, QStringLiteral("1.234"));
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    EXPECT_EQ(f.StampaGen.ParameterFields.value(3), QStringLiteral("Progressivo;1234;TRUE"));
    // The typed 1.234 has to match the stored 1234 by value. Compared as text they would differ,
    // and the day would be refused as printed under another number.
    EXPECT_EQ(numeri().size(), 3);
}

TEST_F(StampaIstat, TheC59GAsksForMissingResidencesAndKeepsItsOwnFields)
{
    // A residence made of one blank counts as missing; the second guest's is filled in.
    archivio.ospite("ITALIA", giorno(14, 7, 2025), giorno(17, 7, 2025), {{"ResidenzaIstat", QStringLiteral(" ")}});
    archivio.ospite("ITALIA", giorno(14, 7, 2025), giorno(17, 7, 2025), {{"ResidenzaIstat", QStringLiteral("Roma")}});
    F_StampaIstat &f = open();
    EXPECT_TRUE(f.ReferenteTelefono->isHidden());
    f.Modello_C_59_G->click();
    EXPECT_TRUE(f.ReferenteTelefono->isVisibleTo(&f));
    f.Referente->setText(QStringLiteral("Mario Rossi"));
    f.Telefono->setText(QStringLiteral("0541 123456"));
    f.ProgressivoStampa->setText(QStringLiteral("5"));

    // No to the question: nothing printed, the fields cleared, the number kept.
    dialogs.expectMessage(QStringLiteral("associare il numero progressivo: 5 a questa data: 15/07/2025 ?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Nelle prenotazioni del giorno 15/07/2025  ci sono campi Istat non valorizzati."))
        .buttons(Buttons::YesNo)
        .icon(Icon::None)
        .defaultButton(Answer::No)
        .answer(Answer::No);
    f.Command1->click();
    EXPECT_TRUE(f.StampaGen.ReportFileName.isEmpty());
    EXPECT_EQ(f.DataRiferimento->text(), QString());
    // The number is associated before the residences are checked, so it stays stored although the
    // print is given up, and the retry below is not asked about it.
    EXPECT_EQ(numeri(), QStringList{"5|15/07/2025|"});

    click(*f.RigheArt, 1, 1);
    // One question is for the day and one for the day before, as the guest without a residence was
    // there from 14/07. The first message has two spaces before "ci", and the expected text must
    // keep them.
    dialogs.expectMessage(QStringLiteral("del giorno 15/07/2025  ci sono")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("del giorno 14/07/2025 ci sono")).answer(Answer::Yes);
    const QString pdf = stampa(f);
    EXPECT_EQ(f.StampaGen.ReportFileName, QStringLiteral("StampaISTAT_C_59_G.rpt"));
    // From slot 4 on, this model uses the places differently from the C/59, so values left by one
    // print would show up in the other.
    EXPECT_EQ(f.StampaGen.ParameterFields,
              (QStringList{"Anno;2025;TRUE", "Mese;7;TRUE", "Giorno;15;TRUE", "Progressivo;5;TRUE", "NumeroCamereOccupate;0;TRUE",
                           "Referente;Mario Rossi;TRUE", "Telefono;0541 123456;TRUE", "MessaggioSuModulo;STAMPA  CON  DATI  MANCANTI;TRUE",
                           "", ""}));
    // No guest comes from Austria, yet the model prints that country. simplified() reduces runs of
    // spaces and line breaks to one space, so the doubled spaces of the notice still match.
    for (const char *testo : {"MOD. ISTAT C/59 G", "STAMPA CON DATI MANCANTI", "Austria", "Roma", "TOTALE GENERALE"})
        EXPECT_TRUE(pdf.simplified().contains(QString::fromUtf8(testo))) << testo << "\n" << pdf.toStdString();

    // The C/59 of the same day after it: its own fields only.
    f.Modello_old->click();
    EXPECT_TRUE(f.ReferenteTelefono->isHidden());
    click(*f.RigheArt, 1, 1);
    stampa(f);
    // Slots 4 and 7 last held the occupied rooms and the missing-data notice. Now the first must
    // be empty and the second must give the total, the two guests present since 14/07.
    EXPECT_EQ(f.StampaGen.ParameterFields.value(4), QString());
    EXPECT_EQ(f.StampaGen.ParameterFields.value(7), QStringLiteral("Totale;2;TRUE"));

    // The model and the contact are remembered when the form closes.
    f.Modello_C_59_G->click();
    f.Fine->click();
    EXPECT_FALSE(forms.isLoaded<F_StampaIstat>());
    // This is a new form, the first having been closed, so the values must come from storage and
    // not from the old controls.
    F_StampaIstat &g = open();
    EXPECT_TRUE(g.Modello_C_59_G->isChecked());
    EXPECT_TRUE(g.ReferenteTelefono->isVisibleTo(&g));
    EXPECT_EQ(g.Referente->text(), QStringLiteral("Mario Rossi"));
    EXPECT_EQ(g.Telefono->text(), QStringLiteral("0541 123456"));
}

TEST_F(StampaIstat, TheYearArrowsAndTheDeletionOfANumber)
{
    // Two numbers fall in 2024 and one in 2025, so with the heading the grid has 3 rows for the
    // first year and 2 for the second.
    numero("3", giorno(2, 3, 2024));
    numero("4", giorno(3, 3, 2024));
    numero("1", giorno(2, 1, 2025));
    F_StampaIstat &f = open();
    EXPECT_EQ(f.RigheArt->rows(), 2);
    f.Command2->click();
    EXPECT_EQ(f.Anno->text(), QStringLiteral("2024"));
    ASSERT_EQ(f.RigheArt->rows(), 3);
    QTest::keyClicks(f.Anno, QStringLiteral("99"));
    EXPECT_EQ(f.Anno->text(), QStringLiteral("2024")); // typed keys are ignored

    click(*f.RigheArt, 1, 2);
    EXPECT_EQ(f.ProgressivoStampa->text(), QStringLiteral("4"));
    // Answering No must leave the three rows alone. The selection survives it, as the next click
    // on Command4 asks again without a new choice in the grid.
    dialogs.expectMessage(QStringLiteral("Attenzione, cancellare l'associazione selezionata?")).buttons(Buttons::YesNo).answer(Answer::No);
    f.Command4->click();
    EXPECT_EQ(numeri().size(), 3);
    dialogs.expectMessage(QStringLiteral("Attenzione, cancellare l'associazione selezionata?")).answer(Answer::Yes);
    f.Command4->click();
    EXPECT_EQ(numeri(), (QStringList{"3|02/03/2024|", "1|02/01/2025|"}));
    EXPECT_EQ(f.RigheArt->rows(), 2);
    // With its row gone the selection is cleared, so the deletion cannot be repeated on it.
    EXPECT_EQ(f.ProgressivoStampa->text(), QString());
    EXPECT_FALSE(f.Command4->isVisibleTo(&f));
    f.Command3->click();
    EXPECT_EQ(f.Anno->text(), QStringLiteral("2025"));
    EXPECT_EQ(f.RigheArt->textMatrix(1, 2), QStringLiteral("1"));
}

} // namespace
