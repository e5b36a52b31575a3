/*
 * Drives the Sitra export form from its command to the bytes of the written file, through real
 * widgets and scripted dialogs. Guests and totals go into the archive first, because the form
 * reads them when it opens. The form lists one record per guest present on the chosen day, or the
 * faults that keep the export button disabled. Expected dialogs are queued before the click or key
 * that raises them, in the order they appear. Results are then read back from the lists, the
 * stored variables and the file.
 */
#include "authorities/forms/AuthoritiesFormTest.h"

#include "authorities/Sitra.h"
#include "authorities/forms/Istat_Sitra.h"

#include "shared/Variabili.h"

#include "core/TextFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace vm::authorities;
using vm::authorities::test::giorno;
using vm::ui::Answer;
using vm::ui::Icon;

namespace {

// Each test starts with a town, a state and an output folder but no guests and no totals, so a
// test that stores no totals opens the form with negative availability.
class Istat_SitraTest : public test::AuthoritiesFormTest
{
protected:
    // The town and state are the ones ospite() writes into its rows, so the two must be changed
    // together.
    Istat_SitraTest()
    {
        archivio.comune("H501", "ROMA", "RM");
        archivio.statoEstero("100000100", "ITALIA");
        QDir(archivio.dir.path()).mkdir(QStringLiteral("uscita"));
        cartella = archivio.dir.filePath(QStringLiteral("uscita"));
    }

    // Adds an arrived guest who occupies one room and is complete enough to export with the
    // default arguments. Passing an empty tipoTurismo produces a fault. Every call takes the next
    // booking number, so the first guest of a test is booking 1 and the second is booking 2, which
    // later UPDATE statements rely on.
    void ospite(const char *arrivo, const char *partenza, const char *azienda = "", const char *tipoTurismo = "Balneare")
    {
        archivio.add("TabellaAnagraficheAssociatePrenotazioni",
                     {{"IndicePrenotazioneAssociata", ++m_prenotazione}, {"IndiceRiga", 1}, {"Arrivato", 1}, {"DataArrivo", giorno(arrivo)},
                      {"DataPartenza", giorno(partenza)}, {"CodiceTipoDiAlloggiato", "16"}, {"MaschioFemmina", "Femmina"},
                      {"DataNascita", giorno("15/03/1970")}, {"LuogoNascita", "ROMA"}, {"StatoDiNascita", "ITALIA"},
                      {"Cittadinanza", "ITALIA"}, {"ResidenzaItaliana", true}, {"Comune", "ROMA"}, {"Provincia", "RM"},
                      {"Nazione", "ITALIA"}, {"TipoTurismo", tipoTurismo}, {"MezzoDiTrasporto", "Auto"}, {"CamereOccupate", 1.0},
                      {"CodiceAzienda", azienda}});
    }
    // Stores a total straight into the variables, without passing through the form's boxes. Call
    // it before apri() for the form to show the value at opening.
    void totali(const char *chiave, double valore)
    {
        vm::shared::Variabili(archivio.stato, archivio.errori).ScriviVariabileNumerica(QString::fromLatin1(chiave), valore);
    }

    // Opens the form through its registered command, as the menu would, so guests, totals and
    // company settings must already be in place.
    Istat_Sitra &apri()
    {
        comandi.value(QStringLiteral("Istat_Sitra"))();
        settle();
        auto *f = forms.find<Istat_Sitra>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // The rows in list order, so that a whole list can be compared in one expectation, including
    // how many rows it has.
    static QStringList righe(const QListWidget *lista)
    {
        QStringList r;
        for (int i = 0; i < lista->count(); ++i)
            r << lista->item(i)->text();
        return r;
    }

    QString cartella;
    // Last booking number given out by ospite(), which increments it before use, so numbering
    // starts at 1.
    int m_prenotazione = 0;
};

TEST_F(Istat_SitraTest, TheFirstOpeningListsTodayAndTheCleanDayIsExported)
{
    ospite("30/07/2024", "03/08/2024");
    totali(Istat_Sitra::ChiaveCamere, 20);
    totali(Istat_Sitra::ChiaveLetti, 40);
    Istat_Sitra &f = apri();
    EXPECT_EQ(f.Data->text(), QStringLiteral("01/08/2024"));
    EXPECT_EQ(f.CamereTotali->text(), QStringLiteral("20"));
    EXPECT_EQ(f.Esportazione->count(), 1) << "rebuilt at the first activation";
    EXPECT_EQ(f.NumeroRighe->text(), QStringLiteral("1"));
    // 20 rooms in all, less the one the guest occupies.
    EXPECT_EQ(f.CamereDisponibili->text(), QStringLiteral("19"));
    EXPECT_EQ(righe(f.ListaErrori).last(), QString(19, u' ') + QStringLiteral("NESSUN PROBLEMA RISCONTRATO "));
    EXPECT_EQ(f.coloreListaErrori(), Istat_Sitra::ColoreCorretto);
    EXPECT_TRUE(f.Registra->isEnabled());
    fotografa(&f, QStringLiteral("istat-sitra"));

    // The box ticked but no folder remembered yet: the dialog; then the folder is remembered.
    QTest::mouseClick(f.MemorizzaPosizione, Qt::LeftButton);
    // Ticking the box stores 1 under the position key at once, before any folder has been chosen.
    settle();
    EXPECT_EQ(vm::shared::Variabili(archivio.stato, archivio.errori)
                  .LeggiVariabileNumerica(QString::fromLatin1(Istat_Sitra::ChiavePosizione)),
              1);
    dialogs.expectFolder(QStringLiteral("Seleziona una cartella:")).answerText(cartella);
    dialogs.expectMessage(QStringLiteral("Esportazione effettuata")).icon(Icon::Information);
    f.Registra->click();
    const QString file = QDir(cartella).filePath(QStringLiteral("Sitra_01_08_2024.txt"));
    // One guest makes one record, and 330 bytes is that record with its line end.
    ASSERT_EQ(vm::core::TextFile::readBytes(file)->size(), 330);

    // Again: no folder asked, the file there asks first; Cancel leaves it.
    vm::core::TextFile::write(file, QStringLiteral("prima"));
    dialogs.expectMessage(QStringLiteral("File già esistente. Sostituirlo?")).icon(Icon::Question).answer(Answer::Cancel);
    dialogs.expectMessage(QStringLiteral("Operazione annullata")).icon(Icon::Information);
    f.Registra->click();
    EXPECT_EQ(vm::core::TextFile::read(file), QStringLiteral("prima"));
    dialogs.expectMessage(QStringLiteral("File già esistente. Sostituirlo?")).answer(Answer::Ok);
    dialogs.expectMessage(QStringLiteral("Esportazione effettuata"));
    f.Registra->click();
    // Back to exactly 330 bytes: the file was replaced. Appending to the five bytes of "prima"
    // would have given 335.
    EXPECT_EQ(vm::core::TextFile::readBytes(file)->size(), 330);
}

TEST_F(Istat_SitraTest, TheFileTakesTheDayItsRecordsWereBuiltFor)
{
    // Arrives after the day the form opens on, 01/08, so the first list is empty although the
    // archive holds a guest.
    ospite("04/08/2024", "07/08/2024");
    totali(Istat_Sitra::ChiaveCamere, 10);
    totali(Istat_Sitra::ChiaveLetti, 10);
    Istat_Sitra &f = apri();
    EXPECT_EQ(f.Esportazione->count(), 0);
    EXPECT_EQ(righe(f.ListaErrori), (QStringList{QString(), QString::fromLatin1(Sitra::NessunDato)}));
    EXPECT_FALSE(f.Registra->isEnabled());
    EXPECT_EQ(f.NumeroRighe->text(), QString());

    f.Data->setText(QStringLiteral("050824"));
    esce(f.Data); // leaving the box: normalised, not rebuilt
    EXPECT_EQ(f.Data->text(), QStringLiteral("05/08/2024"));
    EXPECT_EQ(f.Esportazione->count(), 0);
    // Only this button rebuilds after a date change. The guest is present from 04/08 to 07/08, so
    // 05/08 gives one record.
    f.Aggiorna->click();
    EXPECT_EQ(f.Esportazione->count(), 1);

    // click() does not move the focus, so the box is never left and the records still belong to
    // 05/08. The file name must follow the records, not the text in the box.
    f.Data->setText(QStringLiteral("06/08/2024")); // typed, not rebuilt
    dialogs.expectFolder().answerText(cartella);
    dialogs.expectMessage(QStringLiteral("Esportazione effettuata"));
    f.Registra->click();
    EXPECT_TRUE(QFileInfo::exists(QDir(cartella).filePath(QStringLiteral("Sitra_05_08_2024.txt"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(cartella).filePath(QStringLiteral("Sitra_06_08_2024.txt"))));
}

TEST_F(Istat_SitraTest, FaultsAndNegativeTotalsKeepTheExportDisabledAndAFailedWriteIsTold)
{
    // The empty tourism type is one fault. With no totals stored, the guest's room and bed also
    // bring the availability below zero, which adds the second message.
    ospite("31/07/2024", "03/08/2024", "", "");
    Istat_Sitra &f = apri();
    // The number before the colon is the guest's position in the list, counted from 0.
    EXPECT_EQ(righe(f.ListaErrori),
              (QStringList{"0: Non è stato specificato il campo: tipo di turismo", QString::fromLatin1(Sitra::Negativi)}));
    EXPECT_EQ(f.coloreListaErrori(), Istat_Sitra::ColoreErrori);
    EXPECT_FALSE(f.Registra->isEnabled());

    // Totals typed and left: stored as numbers, rebuilt.
    f.CamereTotali->setText(QStringLiteral("12"));
    QTest::keyClick(f.CamereTotali, Qt::Key_Tab);
    EXPECT_EQ(f.CamereTotali->text(), QStringLiteral("12"));
    EXPECT_EQ(vm::shared::Variabili(archivio.stato, archivio.errori).LeggiVariabileNumerica(QString::fromLatin1(Istat_Sitra::ChiaveCamere)), 12);
    f.LettiTotali->setText(QStringLiteral("30"));
    QTest::keyClick(f.LettiTotali, Qt::Key_Tab);
    // 12 rooms and 30 beds cover the one guest, so the negative message goes and the tourism fault
    // alone remains.
    EXPECT_EQ(righe(f.ListaErrori), QStringList{"0: Non è stato specificato il campo: tipo di turismo"});

    // Corrected directly in the archive, so the form learns of it only when Aggiorna reads the day
    // again.
    archivio.db.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET TipoTurismo = 'Culturale'"));
    f.Aggiorna->click();
    ASSERT_TRUE(f.Registra->isEnabled());
    // The folder does not exist, so the write itself fails after every check has passed.
    dialogs.expectFolder().answerText(archivio.dir.filePath(QStringLiteral("non-esiste")));
    dialogs.expectMessage(QStringLiteral("non è stato scritto")).icon(Icon::Critical);
    f.Registra->click();
    // The position key, read as a number in the first test, is read here as text: no folder is
    // stored under it after the failed write.
    EXPECT_TRUE(vm::shared::Variabili(archivio.stato, archivio.errori)
                    .LeggiVariabileStringa(QString::fromLatin1(Istat_Sitra::ChiavePosizione))
                    .isEmpty());
}

// The file holds the day as stored when it is written: a guest changed at another workstation
// since the lists were shown is written as it stands now, and shown; a change that brings a fault
// writes nothing and shows the fault.
TEST_F(Istat_SitraTest, TheFileHoldsTheDayAsStoredWhenItIsWritten)
{
    ospite("30/07/2024", "03/08/2024");
    ospite("31/07/2024", "03/08/2024");
    totali(Istat_Sitra::ChiaveCamere, 20);
    totali(Istat_Sitra::ChiaveLetti, 40);
    Istat_Sitra &f = apri();
    ASSERT_TRUE(f.Registra->isEnabled());
    // A separate connection plays the other workstation, changing rows behind the lists already
    // shown.
    const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    altra.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET TipoTurismo = 'Culturale' WHERE IndicePrenotazioneAssociata = 1"));

    dialogs.expectFolder().answerText(cartella);
    dialogs.expectMessage(QStringLiteral("Esportazione effettuata con i dati del giorno come sono registrati ora: erano cambiati nel frattempo."))
        .icon(Icon::Information);
    f.Registra->click();
    const QString file = QDir(cartella).filePath(QStringLiteral("Sitra_01_08_2024.txt"));
    // Every record ends with CR LF, so two records split into three parts, the last one empty.
    // Latin-1 gives one character per byte, which keeps the field offsets below exact.
    const QStringList scritte = QString::fromLatin1(*vm::core::TextFile::readBytes(file)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(scritte.size(), 3);
    // The tourism type fills 30 characters from offset 246, counted from 0, and is trimmed of its
    // padding. Only booking 1 was changed, so the second record keeps its value.
    EXPECT_EQ(scritte[0].mid(246, 30).trimmed(), QStringLiteral("Culturale"));
    EXPECT_EQ(scritte[1].mid(246, 30).trimmed(), QStringLiteral("Balneare"));
    EXPECT_EQ(righe(f.Esportazione), scritte.mid(0, 2)) << "the list shows what was written";

    // The leading space is a fault in the second guest, reported below as row 1.
    altra.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET Nome = ' Anna' WHERE IndicePrenotazioneAssociata = 2"));
    dialogs.expectFolder().answerText(cartella);
    dialogs.expectMessage(QStringLiteral("File già esistente. Sostituirlo?")).answer(Answer::Ok);
    // This comes after the operator has agreed to replace the file, yet the old content must
    // survive.
    dialogs.expectMessage(QStringLiteral("Attenzione, i dati del giorno sono cambiati nel frattempo e non possono essere esportati"))
        .icon(Icon::Exclamation);
    f.Registra->click();
    EXPECT_EQ(QString::fromLatin1(*vm::core::TextFile::readBytes(file)).split(QStringLiteral("\r\n")), scritte) << "the file as it was";
    EXPECT_EQ(righe(f.ListaErrori), QStringList{"1: Spazio iniziale nel campo: nome"});
    EXPECT_FALSE(f.Registra->isEnabled());
}

// The totals typed as the operator types them and left with Tab: a whole number that the record's
// field holds is stored, shown and counted from; anything else is refused naming the box, the
// stored total and the lists left as they were.
TEST_F(Istat_SitraTest, TypedTotalsAreStoredAsTheWholeNumbersTheyAreOrRefused)
{
    ospite("31/07/2024", "03/08/2024");
    totali(Istat_Sitra::ChiaveCamere, 20);
    totali(Istat_Sitra::ChiaveLetti, 40);
    Istat_Sitra &f = apri();
    // The cases check which box has the focus after Tab, and that needs an active window.
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // Reads the archive afresh on each call, so it tells what was stored, not what the box shows.
    const auto salvato = [&](const char *chiave) {
        return vm::shared::Variabili(archivio.stato, archivio.errori).LeggiVariabileNumerica(QString::fromLatin1(chiave));
    };
    // The cases run in order on one form and carry their state along: a refusal expects the total
    // left by the case before it. After the empty box stores 0, the refused "1e2" still expects 0
    // and -1. The dot groups thousands, so "1.234" is 1234, too many for rooms (up to 999) but
    // accepted for beds (up to 9.999), while "12.5" is no number at all.
    const struct {
        bool camere; // else the beds
        const char *digitato;
        const char *messaggio; // the refusal; none: stored
        double numero;         // stored (and shown) after the case
        // The total less the one room or bed the guest takes: 100 gives 99, and 0 gives -1.
        const char *disponibili;
    } casi[] = {
        {true, "1.234,50", "«1.234,50» nel campo Camere Totali non è ammesso: scrivere un numero intero da 0 a 999.", 20, "19"},
        {true, "12,5", "«12,5» nel campo Camere Totali non è ammesso", 20, "19"},
        {true, "12.5", "«12.5» nel campo Camere Totali non è un numero corretto", 20, "19"},
        {true, "1e5", "«1e5» nel campo Camere Totali non è un numero corretto", 20, "19"},
        {true, "-1", "«-1» nel campo Camere Totali non è ammesso", 20, "19"},
        {true, "abc", "«abc» nel campo Camere Totali non è un numero corretto", 20, "19"},
        {true, "2147483648", "«2147483648» nel campo Camere Totali non è ammesso", 20, "19"},
        {true, "1.234", "«1.234» nel campo Camere Totali non è ammesso", 20, "19"},
        {true, "", nullptr, 0, "-1"},
        {true, "1e2", "«1e2» nel campo Camere Totali non è un numero corretto", 0, "-1"},
        {true, "100", nullptr, 100, "99"},
        {true, "25", nullptr, 25, "24"},
        {false, "1.234,50", "«1.234,50» nel campo Letti Totali non è ammesso: scrivere un numero intero da 0 a 9.999.", 40, "39"},
        {false, "1e5", "«1e5» nel campo Letti Totali non è un numero corretto", 40, "39"},
        {false, "abc", "«abc» nel campo Letti Totali non è un numero corretto", 40, "39"},
        {false, "2147483648", "«2147483648» nel campo Letti Totali non è ammesso", 40, "39"},
        {false, "-1", "«-1» nel campo Letti Totali non è ammesso", 40, "39"},
        {false, "", nullptr, 0, "-1"},
        {false, "1.234", nullptr, 1234, "1233"},
    };
    for (const auto &c : casi) {
        QLineEdit *box = c.camere ? f.CamereTotali : f.LettiTotali;
        const char *chiave = c.camere ? Istat_Sitra::ChiaveCamere : Istat_Sitra::ChiaveLetti;
        const QString digitato = QString::fromUtf8(c.digitato);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        // Clears the old text first, so the case with nothing to type leaves the box truly empty.
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, digitato);
        if (c.messaggio)
            dialogs.expectMessage(QString::fromUtf8(c.messaggio)).buttons(vm::ui::Buttons::Ok).icon(Icon::Critical);
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(salvato(chiave), c.numero) << c.digitato;
        EXPECT_EQ((c.camere ? f.CamereDisponibili : f.LettiDisponibili)->text(), QString::fromLatin1(c.disponibili)) << c.digitato;
        if (c.messaggio) {
            // A refusal holds the operator in the box with the text as typed, ready to be
            // corrected.
            EXPECT_EQ(f.focusWidget(), box) << c.digitato;
            EXPECT_EQ(box->text(), digitato) << c.digitato;
        } else {
            // The box is rewritten from the stored number: an empty box becomes 0 and "1.234"
            // becomes 1234.
            EXPECT_EQ(box->text(), QString::number(c.numero)) << c.digitato;
        }
    }
}

TEST_F(Istat_SitraTest, EachCompanyHasItsTotals)
{
    multiAzienda = true;
    archivio.add("ConfigurazioneMultiAzienda", {{"CodiceAzienda", "A"}, {"Attivo", true}});
    archivio.add("ConfigurazioneMultiAzienda", {{"CodiceAzienda", "B"}, {"Attivo", true}});
    // A company's total has its code at the end of the key. The total for all companies is stored
    // under the key without a code.
    totali("Istat_Sitra_CamereTotaliA", 20);
    totali("Istat_Sitra_CamereTotaliB", 35);
    totali(Istat_Sitra::ChiaveCamere, 55);
    ospite("31/07/2024", "03/08/2024", "A");
    ospite("31/07/2024", "03/08/2024", "B");
    aziendaSelezionata = QStringLiteral("A");
    Istat_Sitra &f = apri();
    EXPECT_TRUE(f.FMultiAzienda->isVisible());
    EXPECT_EQ(f.CamereTotali->text(), QStringLiteral("20"));
    // Two guests are present that day, but only the one of company A is listed.
    EXPECT_EQ(f.Esportazione->count(), 1);
    f.CodiceAzienda->setCurrentIndex(1);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is sent by hand.
    emit f.CodiceAzienda->activated(1);
    EXPECT_EQ(f.CamereTotali->text(), QStringLiteral("35"));
    // Leaves the single company: the overall total is shown and the guests of both companies are
    // listed.
    f.CAzienda->click();
    EXPECT_EQ(f.CamereTotali->text(), QStringLiteral("55"));
    EXPECT_EQ(f.Esportazione->count(), 2);
}

} // namespace
