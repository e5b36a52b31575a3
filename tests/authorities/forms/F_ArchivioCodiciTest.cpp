/*
 * Drives the form of the code tables, and the import and title-casing commands that go with it, as
 * an operator would: clicks, keys and scripted answers to the dialogs. Answers are queued before
 * the action that raises the questions, and the outcome is then read from the grid, the fields and
 * the tables. Two databases are involved: the main archive that the form edits, and the codes
 * archive, which resets copy from and imports write to. The parameterized tests repeat an action
 * for different answers, input devices or changes made by another workstation.
 */
#include "authorities/forms/AuthoritiesFormTest.h"

#include "authorities/CartellaXls.h"

#include "authorities/CodeTableLayout.h"
#include "authorities/forms/ComandiCodici.h"
#include "authorities/forms/F_ArchivioCodici.h"

#include "shared/forms/MessaggioBox.h"

#include "support/CasiAltraPostazione.h"

#include "support/Operatore.h"
#include "support/UscitaElenco.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace vm::authorities;
using vm::authorities::test::CartellaXls;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

class F_ArchivioCodiciTest : public test::AuthoritiesFormTest
{
protected:
    // The list is sorted by name, which puts FROSINONE, MILANO and ROMA on rows 1, 2 and 3. The
    // tests that click row 3 rely on this order, so a town added here can shift them.
    F_ArchivioCodiciTest()
    {
        archivio.comune("ABC", "ROMA", "RM");
        archivio.comune("F1", "FROSINONE", "FR");
        archivio.comune("M1", "MILANO", "MI");
        archivio.statoEstero("100000216", "GERMANIA");
    }

    // The codes archive of the program folder, with a town and a state of its own.
    vm::db::Database archivioCodici()
    {
        // The file is created under this name in the test's own folder. A test that needs it calls
        // this before the form or the command looks for it; a test that does not call it has no
        // codes archive.
        vm::db::Database c = vm::db::Database::create(archivio.dir.filePath(QStringLiteral("ArchivioCodici.mdb")));
        for (const CodeTableLayout &t : CodeTableLayout::codeTables())
            t.createIn(c);
        for (const CodeTableLayout &t : CodeTableLayout::townLists())
            t.createIn(c);
        aggiungi(c, "TabellaCodiciComuni", {{"Codice", "T1"}, {"Comune", "TORINO"}, {"Provincia", "TO"}, {"Cap", "10100"},
                                            {"PrefissoTelefonico", "011"}});
        aggiungi(c, "TabellaCodiciStati", {{"Codice", "S1"}, {"Stato", "SPAGNA"}, {"Provincia", "EE"}});
        return c;
    }
    // A row added as the program adds it (the archive numbers Indice).
    static void aggiungi(const vm::db::Database &db, const char *tabella, test::Campi campi)
    {
        vm::db::Recordset rs = db.openTable(QString::fromLatin1(tabella));
        rs.addNew();
        for (const auto &[campo, valore] : campi)
            rs.setValue(QString::fromLatin1(campo), valore);
        rs.update();
    }
    // Opens the form through its registered command, as the program does. The reference stays
    // valid until the form is closed and its deferred deletion has run.
    F_ArchivioCodici &apri()
    {
        comandi.value(QStringLiteral("F_ArchivioCodici"))();
        settle();
        auto *f = forms.find<F_ArchivioCodici>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // Reads the names as the grid shows them, in column 2 from row 1 on, since row 0 is the
    // headings. It shows what the search leaves visible, not what is stored.
    static QStringList nomi(const F_ArchivioCodici &f)
    {
        QStringList n;
        for (int r = 1; r < f.RigheArt->rows(); ++r)
            n << f.RigheArt->textMatrix(r, 2);
        return n;
    }
    // Returns the first column of the result alone; a test that wants to check several fields
    // joins them in the SQL with ||.
    QStringList tabella(const vm::db::Database &db, const char *sql) const
    {
        QStringList righe;
        for (vm::db::Recordset rs = db.openRecordset(QString::fromLatin1(sql)); !rs.eof(); rs.moveNext())
            righe << rs.value(0).toString();
        return righe;
    }
    // The spreadsheet import of the towns alone from the sheet V_COMUNI of the workbook, which is
    // refused with the message given; the command then goes on to its next question and its end.
    void importaComuniRifiutati(const QString &xls, const QString &rifiuto)
    {
        // The whole conversation is scripted before the command starts. Answering No to the other
        // three tables leaves the towns as the single import, and the refusal must come between
        // the sheet name and the question on the guest types.
        dialogs.expectMessage(QStringLiteral("procedere con l'importazione?")).answer(Answer::Yes);
        dialogs.expectMessage(QStringLiteral("tipologie dei documenti?")).answer(Answer::No);
        dialogs.expectMessage(QStringLiteral("tabella degli stati?")).answer(Answer::No);
        dialogs.expectMessage(QStringLiteral("tabella dei comuni?")).answer(Answer::Yes);
        dialogs.expectMessage(QStringLiteral("Selezionare il file xls..."));
        dialogs.expectOpenFile(QStringLiteral("tabella dei comuni")).answerText(xls);
        dialogs.expectInput(QStringLiteral("Digitare il nome del foglio")).answerText(QStringLiteral("V_COMUNI"));
        dialogs.expectMessage(rifiuto).buttons(Buttons::Ok);
        dialogs.expectMessage(QStringLiteral("tipi di alloggiato?")).answer(Answer::No);
        dialogs.expectMessage(QStringLiteral("Importazione Terminata"));
        ComandiCodici::mImportazioneTabelle_Click(ctx);
    }
};

TEST_F(F_ArchivioCodiciTest, SavingSearchingAndDeletingTowns)
{
    F_ArchivioCodici &f = apri();
    EXPECT_TRUE(f.Comuni->isChecked());
    EXPECT_EQ(nomi(f), (QStringList{"FROSINONE", "MILANO", "ROMA"}));
    EXPECT_EQ(f.RigheArt->textMatrix(0, 5), QStringLiteral("Prefisso Tel."));

    // Return in the prefix field starts the save with just the code filled in, so the message has
    // to be expected before the key is pressed.
    dialogs.expectMessage(QStringLiteral("Attenzione, valorizzare i campi")).icon(Icon::Critical);
    QTest::keyClicks(f.Codice, QStringLiteral("abc"));
    QTest::keyClick(f.PrefissoTelefonico, Qt::Key_Return);
    f.Descrizione->setText(QStringLiteral("ALTRA ROMA"));
    // "abc" collides with the stored "ABC": the check for a code already in use ignores case.
    dialogs.expectMessage(QStringLiteral("Il codice inserito è già usato per un altro comune!")).icon(Icon::Critical);
    f.Ins->click();
    EXPECT_EQ(f.Codice->text(), QStringLiteral("abc")) << "the fields keep what was typed";
    EXPECT_EQ(archivio.conta("TabellaCodiciComuni"), 3);

    // The typed code was never picked from the list, so there is no town to delete and no
    // confirmation is asked for.
    dialogs.expectMessage(QStringLiteral("Attenzione, selezionare il comune da cancellare")).icon(Icon::Critical);
    f.Command16->click();

    // "ro" typed in the search: every town containing it; a typed wildcard matches only itself.
    QTest::keyClicks(f.DescrizioneRic, QStringLiteral("ro"));
    EXPECT_EQ(nomi(f), (QStringList{"FROSINONE", "ROMA"}));
    f.DescrizioneRic->clear();
    // If the typed text reached the query as a pattern, "%" would match the three towns; the empty
    // list shows that it is taken literally.
    QTest::keyClicks(f.DescrizioneRic, QStringLiteral("%"));
    EXPECT_EQ(nomi(f), QStringList());
    f.CancellaCampiRicerca->click();
    EXPECT_EQ(nomi(f).size(), 3);

    // A row picked from the list (the code refused above dropped after its question), changed and
    // saved; then deleted.
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No);
    // Row 3 is ROMA, since the search has been cleared and the three towns are listed again.
    clicca(f.RigheArt, 3, 2);
    EXPECT_EQ(f.Codice->text(), QStringLiteral("ABC"));
    EXPECT_EQ(f.Provincia->text(), QStringLiteral("RM"));
    f.Descrizione->setText(QStringLiteral("ROMA CAPITALE"));
    f.Ins->click();
    EXPECT_EQ(nomi(f), (QStringList{"FROSINONE", "MILANO", "ROMA CAPITALE"}));
    // After a save the entry no longer points to a row. That is why the town is clicked again
    // before the delete.
    EXPECT_EQ(f.Indice->text(), QString());
    clicca(f.RigheArt, 3, 2);
    // Refusing the confirmation must leave the three rows; the second round, answered Yes, removes
    // just the selected town.
    dialogs.expectMessage(QStringLiteral("Attenzione, cancellare il comune selezionato?")).buttons(Buttons::YesNo).answer(Answer::No);
    f.Command16->click();
    EXPECT_EQ(archivio.conta("TabellaCodiciComuni"), 3);
    dialogs.expectMessage(QStringLiteral("Attenzione, cancellare il comune selezionato?")).answer(Answer::Yes);
    f.Command16->click();
    EXPECT_EQ(nomi(f), (QStringList{"FROSINONE", "MILANO"}));
    ASSERT_NE(forms.find<vm::shared::MessaggioBox>(), nullptr);

    // States: the postal code and prefix greyed and empty.
    QTest::mouseClick(f.Stati, Qt::LeftButton, {}, QPoint(8, f.Stati->height() / 2));
    EXPECT_FALSE(f.Cap->isEnabled());
    EXPECT_FALSE(f.PrefissoTelefonicoRic->isEnabled());
    EXPECT_EQ(nomi(f), QStringList{"GERMANIA"});
    fotografa(&f, QStringLiteral("archivio-codici"));
}

TEST_F(F_ArchivioCodiciTest, ResettingATableFromTheCodesArchive)
{
    const vm::db::Database codici = archivioCodici();
    F_ArchivioCodici &f = apri();
    dialogs.expectMessage(QStringLiteral("cancellerà tutti i dati presenti")).buttons(Buttons::YesNo).answer(Answer::No);
    f.Command3->click();
    EXPECT_EQ(archivio.conta("TabellaCodiciComuni"), 3);
    dialogs.expectMessage(QStringLiteral("cancellerà tutti i dati presenti")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Procedura terminata")).icon(Icon::Information);
    f.Command3->click();
    // The five fields come joined: T1, TORINO, TO, 10100 and 011. A single row also proves that
    // the three former towns were removed and not merely added to.
    EXPECT_EQ(tabella(archivio.db, "SELECT Codice || Comune || Provincia || Cap || PrefissoTelefonico FROM TabellaCodiciComuni"),
              QStringList{"T1TORINOTO10100011"});
    EXPECT_EQ(nomi(f), QStringList{"TORINO"});
    EXPECT_EQ(tabella(archivio.db, "SELECT Stato FROM TabellaCodiciStati"), QStringList{"GERMANIA"}) << "other tables unchanged";

    // The maintenance routines of the codes archive, which no control shows.
    aggiungi(codici, "ComuniNew", {{"Codice", "N1"}, {"Descrizione", " ASTI "}, {"DATAFINEVAL", ""}, {"Provincia", "AT"}});
    dialogs.expectMessage(QStringLiteral("procedura terminata"));
    f.Command4_Click();
    EXPECT_EQ(tabella(codici, "SELECT Comune FROM TabellaCodiciComuni"), QStringList{"ASTI"});
}

// A codes archive whose table has no rows would leave the main archive's table empty: the reset
// is refused with a message and the table stays as it was; the other table resets as before.
TEST_F(F_ArchivioCodiciTest, ResettingFromAnEmptyTableOfTheCodesArchiveIsRefused)
{
    const vm::db::Database codici = archivioCodici();
    codici.execute(QStringLiteral("DELETE FROM TabellaCodiciComuni"));
    F_ArchivioCodici &f = apri();
    const QStringList prima = tabella(archivio.db, "SELECT Codice || Comune FROM TabellaCodiciComuni ORDER BY Indice");
    // No and Yes must end alike here: the same rows in the table and in the list. Yes differs by
    // the refusal that follows the question.
    for (const Answer risposta : {Answer::No, Answer::Yes}) {
        dialogs.expectMessage(QStringLiteral("cancellerà tutti i dati presenti")).buttons(Buttons::YesNo).answer(risposta);
        if (risposta == Answer::Yes)
            dialogs.expectMessage(QStringLiteral("l'archivio dei codici non contiene dati per questa tabella: la tabella non è stata "
                                                 "ripristinata ed è rimasta com'era."))
                .icon(Icon::Critical);
        QTest::mouseClick(f.Command3, Qt::LeftButton);
        EXPECT_EQ(tabella(archivio.db, "SELECT Codice || Comune FROM TabellaCodiciComuni ORDER BY Indice"), prima);
        EXPECT_EQ(nomi(f), (QStringList{"FROSINONE", "MILANO", "ROMA"}));
    }
    // The closing message of a successful reset must not have appeared after the refusal either.
    EXPECT_FALSE(dialogs.texts().contains(QStringLiteral("Procedura terminata")));

    QTest::mouseClick(f.Stati, Qt::LeftButton, {}, QPoint(8, f.Stati->height() / 2));
    dialogs.expectMessage(QStringLiteral("cancellerà tutti i dati presenti")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Procedura terminata")).icon(Icon::Information);
    QTest::mouseClick(f.Command3, Qt::LeftButton);
    // The refusal concerned the empty table alone: the states still had SPAGNA in the codes
    // archive, and it has taken the place of GERMANIA.
    EXPECT_EQ(tabella(archivio.db, "SELECT Stato FROM TabellaCodiciStati"), QStringList{"SPAGNA"});
}

TEST_F(F_ArchivioCodiciTest, TheSpreadsheetImportAndTheTitleCasing)
{
    const vm::db::Database codici = archivioCodici();
    const QString xls = archivio.dir.filePath(QStringLiteral("tabelle.xls"));
    // The first town carries an end date in the fourth column and the second has no such cell, so
    // the import is tried with both kinds of row.
    ASSERT_TRUE(CartellaXls::scrivi(xls, {{QStringLiteral("V_COMUNI"),
                                           {{QStringLiteral("COD"), QStringLiteral("DES"), QStringLiteral("PR"), QStringLiteral("FINE")},
                                            {QStringLiteral("A001"), QStringLiteral("ABBADIA"), QStringLiteral("SI"), QDate(2009, 12, 31)},
                                            {QStringLiteral("R001"), QStringLiteral("SAN GIORGIO A CREMANO"), QStringLiteral("NA")}}}}));
    // No to the first question: nothing changes, nothing more is asked.
    dialogs.expectMessage(QStringLiteral("Attenzione, procedere con l'importazione?")).defaultButton(Answer::No).answer(Answer::No);
    ComandiCodici::mImportazioneTabelle_Click(ctx);
    EXPECT_EQ(tabella(codici, "SELECT Comune FROM TabellaCodiciComuni"), QStringList{"TORINO"});

    dialogs.expectMessage(QStringLiteral("procedere con l'importazione?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("tipologie dei documenti?")).answer(Answer::No);
    dialogs.expectMessage(QStringLiteral("tabella degli stati?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Selezionare il file xls..."));
    dialogs.expectOpenFile(QStringLiteral("tabella degli stati")).answerText(xls);
    // An empty sheet name gives up the import of the states alone; the command then goes on to ask
    // about the towns.
    dialogs.expectInput(QStringLiteral("Digitare il nome del foglio da importare:")).answerText(QString());
    dialogs.expectMessage(QStringLiteral("Importazione annullata")).icon(Icon::Information);
    dialogs.expectMessage(QStringLiteral("tabella dei comuni?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Selezionare il file xls..."));
    dialogs.expectOpenFile(QStringLiteral("tabella dei comuni")).cancel(); // the workbook chosen before
    dialogs.expectInput(QStringLiteral("Digitare il nome del foglio")).answerText(QStringLiteral("V_COMUNI"));
    dialogs.expectMessage(QStringLiteral("tipi di alloggiato?")).answer(Answer::No);
    dialogs.expectMessage(QStringLiteral("Importazione Terminata"));
    ComandiCodici::mImportazioneTabelle_Click(ctx);
    EXPECT_EQ(tabella(codici, "SELECT Stato FROM TabellaCodiciStati"), QStringList{"SPAGNA"}) << "an empty sheet name leaves the table";
    // The end date is written into the name: ABBADIA with 31/12/2009 becomes "ABBADIA (Val. fino
    // al 31/12/2009)". The town without a date keeps its plain name, and TORINO is gone because
    // the import replaces the table.
    EXPECT_EQ(tabella(codici, "SELECT Comune FROM TabellaCodiciComuni ORDER BY Indice"),
              (QStringList{"ABBADIA (Val. fino al 31/12/2009)", "SAN GIORGIO A CREMANO"}));

    QList<int> contati;
    dialogs.expectMessage(QStringLiteral("PROCEDURA TERMINATA")).icon(Icon::Information);
    ComandiCodici::TrasformaInMaiuscole(ctx, [&](int n) { contati << n; });
    // Words get a capital, but "a" and "al" stay small, and so does "val.", whose first character
    // is the bracket.
    EXPECT_EQ(tabella(codici, "SELECT Comune FROM TabellaCodiciComuni ORDER BY Indice"),
              (QStringList{"Abbadia (val. Fino al 31/12/2009)", "San Giorgio a Cremano"}));
    // The last progress call carries 2, as many as the towns now in the table.
    EXPECT_EQ(contati.last(), 2);
}

// The import of a damaged workbook, which would end a process that reads it: the operator is told
// the reader's message, the table stays, and the command goes on to its next questions.
TEST_F(F_ArchivioCodiciTest, TheImportOfADamagedWorkbookTellsItAndGoesOn)
{
    const vm::db::Database codici = archivioCodici();
    const QDir danneggiate(QStringLiteral(VM_TEST_DATA_DIR "/authorities/damaged-workbooks"));
    const QStringList cartelle = danneggiate.entryList({QStringLiteral("*.xls")}, QDir::Files, QDir::Name);
    // Fixes the number of sample workbooks, so that an empty or misplaced folder fails the test
    // instead of letting the loop pass without running.
    ASSERT_EQ(cartelle.size(), 2);
    for (const QString &nome : cartelle) {
        const QString xls = danneggiate.filePath(nome);
        // The message quotes the full path, which tells the operator which workbook was refused.
        importaComuniRifiutati(xls, QStringLiteral("Il file '") + xls + QStringLiteral("' non è una cartella di lavoro di Excel leggibile"));
        EXPECT_EQ(tabella(codici, "SELECT Comune FROM TabellaCodiciComuni"), QStringList{"TORINO"}) << nome.toStdString();
    }
}

// A towns sheet that holds only its headings would delete every town: the operator is told, the
// table stays, and the command goes on.
TEST_F(F_ArchivioCodiciTest, TheImportOfASheetWithNoDataRowLeavesTheTable)
{
    const vm::db::Database codici = archivioCodici();
    const QString xls = archivio.dir.filePath(QStringLiteral("intestazione.xls"));
    // The sheet exists and has its headings, so it is the lack of rows with a code, not a wrong
    // sheet name, that must cause the refusal.
    ASSERT_TRUE(CartellaXls::scrivi(xls, {{QStringLiteral("V_COMUNI"),
                                           {{QStringLiteral("COD"), QStringLiteral("DES"), QStringLiteral("PR"), QStringLiteral("FINE")}}}}));
    importaComuniRifiutati(xls, QStringLiteral("Attenzione, il foglio 'V_COMUNI' non contiene righe di dati con un codice"));
    EXPECT_EQ(tabella(codici, "SELECT Comune FROM TabellaCodiciComuni"), QStringList{"TORINO"});
}

TEST_F(F_ArchivioCodiciTest, TitleCasingWithoutACodesArchiveSaysSo)
{
    // No codes archive is created in this test, so the command finds nothing to open and must
    // report it.
    dialogs.expectMessage(QStringLiteral("l'archivio dei codici non si può aprire")).icon(Icon::Critical);
    ComandiCodici::TrasformaInMaiuscole(ctx, {});
}

// A town picked from the list and changed, while another workstation changed or deleted it: the
// save asks first; No writes nothing.
class F_ArchivioCodiciAltraPostazione : public F_ArchivioCodiciTest, public ::testing::WithParamInterface<vm::test::CasoAltraPostazione>
{
};

TEST_P(F_ArchivioCodiciAltraPostazione, TheSaveAsksBeforeWritingOverOrAddingAgain)
{
    const vm::test::CasoAltraPostazione &caso = GetParam();
    F_ArchivioCodici &f = apri();
    vm::test::attiva(f);
    // The town is loaded before the other workstation acts, so the form holds the old values when
    // it saves.
    clicca(f.RigheArt, 3, 2);
    ASSERT_EQ(f.Descrizione->text(), QStringLiteral("ROMA"));
    vm::test::digitaSopra(f.Descrizione, QStringLiteral("ROMA NUOVA"));
    {
        // A connection of its own stands for the other workstation. The block closes it before the
        // form saves.
        const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        altra.execute(caso.altrove == vm::test::Altrove::Modifica
                          ? QStringLiteral("UPDATE TabellaCodiciComuni SET Comune = 'ROMA ALTROVE' WHERE Codice = 'ABC'")
                          : QStringLiteral("DELETE FROM TabellaCodiciComuni WHERE Codice = 'ABC'"));
    }
    // The questions expected depend on the case, so they are queued by the shared helper together
    // with the answers.
    vm::test::attendiDomanda(dialogs, QStringLiteral("il comune ROMA"), false, caso);
    f.Ins->setFocus();
    QTest::keyClick(f.Ins, Qt::Key_Space);
    EXPECT_TRUE(dialogs.pending().isEmpty());

    // The row is looked up by code, because its name may by now be ROMA NUOVA, ROMA ALTROVE or,
    // after a delete elsewhere, nothing.
    const QStringList roma = tabella(archivio.db, "SELECT Comune FROM TabellaCodiciComuni WHERE Codice = 'ABC'");
    // The values passed cover the possible ends: the table after a save, the table when nothing is
    // written (no row if it was deleted elsewhere), the name stored elsewhere and the name typed.
    vm::test::controllaEsito(caso, roma, f.Descrizione,
                             {{"ROMA NUOVA"}, caso.altrove == vm::test::Altrove::Modifica ? QStringList{"ROMA ALTROVE"} : QStringList{},
                              QStringLiteral("ROMA ALTROVE"), QStringLiteral("ROMA NUOVA")});
}

INSTANTIATE_TEST_SUITE_P(Casi, F_ArchivioCodiciAltraPostazione, ::testing::ValuesIn(vm::test::CasiRiga), vm::test::nomeCaso);

// A town picked from the list, then renamed at another workstation: its delete deletes nothing and
// offers to reload.
class F_ArchivioCodiciCancellazione : public F_ArchivioCodiciTest, public ::testing::WithParamInterface<vm::test::CasoCancellazione>
{
};

TEST_P(F_ArchivioCodiciCancellazione, TheDeleteOfARowChangedElsewhereIsRefused)
{
    F_ArchivioCodici &f = apri();
    vm::test::attiva(f);
    clicca(f.RigheArt, 3, 2);
    // The helper makes the change elsewhere and presses the delete button; it is given the SQL,
    // the wording and the controls of this form. The lambda reads the table when called, so it
    // sees the state of that moment.
    vm::test::cancellaDopoAltraPostazione(
        GetParam(), dialogs,
        {.archivio = archivio.stato.programma.PercorsoArchivio,
         .modifica = QStringLiteral("UPDATE TabellaCodiciComuni SET Comune = 'Altrove' WHERE Codice = 'ABC'"),
         .domanda = QStringLiteral("Attenzione, cancellare il comune selezionato?"),
         .record = QStringLiteral("il comune ROMA"),
         .femminile = false,
         .bottone = f.Command16,
         .casella = f.Descrizione,
         .caricato = QStringLiteral("ROMA"),
         .archiviate = [this] { return tabella(archivio.db, "SELECT Comune FROM TabellaCodiciComuni WHERE Codice = 'ABC'"); }});
    // Where the case reloads the row, the count ends at 2, with the town gone; otherwise the
    // refused delete leaves the 3 towns.
    EXPECT_EQ(archivio.conta("TabellaCodiciComuni"), GetParam().ricarica ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(Casi, F_ArchivioCodiciCancellazione, ::testing::ValuesIn(vm::test::CasiCancellazione),
                         vm::test::nomeCasoCancellazione);

// A town changed is asked about by each way out; "No" leaves it as stored.
TEST_F(F_ArchivioCodiciTest, ATownChangedIsAskedAboutByEveryWayOut)
{
    F_ArchivioCodici &f = apri();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    settle();
    // The shared helper tries the ways out of a changed entry and is told how to click a row of
    // this list. The text " CITTA" is what it types to make the entry differ from the stored town.
    vm::test::provaUscitaElenco(dialogs, {f.RigheArt, f.Descrizione, QStringLiteral(" CITTA"), f.Command17, f.Fine, Answer::No, QString()},
                                [](vm::ui::FlexGrid &g, int riga) { clicca(&g, riga, 2); });
    EXPECT_EQ(forms.find<F_ArchivioCodici>(), nullptr);
    // Since the answer is No, none of the attempts may have written the altered name.
    EXPECT_EQ(tabella(archivio.db, "SELECT Comune FROM TabellaCodiciComuni ORDER BY Comune"), (QStringList{"FROSINONE", "MILANO", "ROMA"}));
}

// A town changed, then the option "STATI" picked by the mouse or by the keys: the question first,
// with the towns still chosen; "Sì" stores the town among the towns, "No" drops it, both then show
// the states; "Annulla" stays on the town as typed.
struct CambioTabella {
    const char *nome;
    // How the option is picked: by a mouse click, or by moving the focus to it and pressing the
    // space bar.
    vm::test::Con con;
    Answer risposta;
};

class F_ArchivioCodiciCambioTabella : public F_ArchivioCodiciTest, public ::testing::WithParamInterface<CambioTabella>
{
};

TEST_P(F_ArchivioCodiciCambioTabella, AnotherTableAsksAboutTheCodeShownFirst)
{
    const CambioTabella &caso = GetParam();
    F_ArchivioCodici &f = apri();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    settle();
    clicca(f.RigheArt, 3, 2);
    ASSERT_EQ(f.Codice->text(), QStringLiteral("ABC"));
    f.Descrizione->setFocus(Qt::TabFocusReason);
    // End comes first so that the typing extends the name to "ROMA CAPITALE".
    QTest::keyClick(f.Descrizione, Qt::Key_End);
    QTest::keyClicks(f.Descrizione, QStringLiteral(" CAPITALE"));
    bool comuniDurante = false;
    // Runs while the question is on screen and notes which option is checked at that moment. If
    // the form had already moved to the states, a Yes could store the town in the wrong table.
    dialogs.setWhileShown([&] { comuniDurante = f.Comuni->isChecked(); });
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(caso.risposta);
    if (caso.con == vm::test::Con::Mouse) {
        QTest::mouseClick(f.Stati, Qt::LeftButton, {}, QPoint(8, f.Stati->height() / 2));
    } else {
        f.Stati->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.Stati, Qt::Key_Space);
    }
    settle();
    // The callback refers to a local variable and to the form, so it is removed before either can
    // go away.
    dialogs.setWhileShown({});
    EXPECT_TRUE(comuniDurante);
    // Yes must turn ROMA into ROMA CAPITALE among the towns; No and Cancel leave the stored name
    // as it was.
    EXPECT_EQ(tabella(archivio.db, "SELECT Comune FROM TabellaCodiciComuni ORDER BY Comune"),
              (QStringList{"FROSINONE", "MILANO", caso.risposta == Answer::Yes ? "ROMA CAPITALE" : "ROMA"}));
    // Whatever the answer, the town must not end up among the states.
    EXPECT_EQ(tabella(archivio.db, "SELECT Stato FROM TabellaCodiciStati ORDER BY Stato"), QStringList{"GERMANIA"});
    // After Cancel the option goes back to the towns, and the entry keeps the typed name while the
    // list still shows the stored one.
    if (caso.risposta == Answer::Cancel) {
        EXPECT_TRUE(f.Comuni->isChecked());
        EXPECT_EQ(f.Descrizione->text(), QStringLiteral("ROMA CAPITALE"));
        EXPECT_EQ(nomi(f), (QStringList{"FROSINONE", "MILANO", "ROMA"}));
        return;
    }
    EXPECT_TRUE(f.Stati->isChecked());
    // Once the table has changed, the entry is empty, so a later save cannot carry the town's text
    // into the states.
    EXPECT_TRUE(f.Descrizione->text().isEmpty());
    EXPECT_EQ(nomi(f), QStringList{"GERMANIA"});
}

// Both ways of picking the option are crossed with the three answers, which makes six cases.
const CambioTabella kCambiTabella[] = {
    {"MouseSi", vm::test::Con::Mouse, Answer::Yes},      {"MouseNo", vm::test::Con::Mouse, Answer::No},
    {"MouseAnnulla", vm::test::Con::Mouse, Answer::Cancel}, {"TastiSi", vm::test::Con::Tasti, Answer::Yes},
    {"TastiNo", vm::test::Con::Tasti, Answer::No},        {"TastiAnnulla", vm::test::Con::Tasti, Answer::Cancel},
};

INSTANTIATE_TEST_SUITE_P(Risposte, F_ArchivioCodiciCambioTabella, ::testing::ValuesIn(kCambiTabella),
                         [](const ::testing::TestParamInfo<CambioTabella> &c) { return std::string(c.param.nome); });

} // namespace
