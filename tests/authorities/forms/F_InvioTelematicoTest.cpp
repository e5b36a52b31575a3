/*
 * Drives the form that exports guest notification cards to a text file, using clicks and keys, and
 * checks the grid, the file and the StatoInvioTelematico column afterwards. Each test stores its
 * guests, opens the form through its registered command, then works the grid, the period boxes and
 * the export button. Expected dialogs are queued before the click that raises them, because they
 * are answered while that click is still running. Within a test, later steps rely on the list and
 * stamps left by earlier ones.
 */
#include "authorities/forms/AuthoritiesFormTest.h"
#include "authorities/RegolePubblicheSchede.h"

#include "authorities/forms/F_InvioTelematico.h"

#include "shared/Variabili.h"
#include "shared/forms/MessaggioBox.h"

#include "core/TextFile.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace vm::authorities;
using vm::authorities::test::giorno;
using vm::ui::Answer;
using vm::ui::Icon;

namespace {

class F_InvioTelematicoTest : public test::AuthoritiesFormTest
{
protected:
    F_InvioTelematicoTest()
    {
        // These lookup rows match the text that ospite() writes: ROMA with RM, ITALIA and CARTA DI
        // IDENTITA'. A name changed here has to be changed there too.
        archivio.tipiAlloggiato();
        archivio.comune("H501", "ROMA", "RM");
        archivio.statoEstero("100000100", "ITALIA");
        archivio.documento("IDENT", "CARTA DI IDENTITA'");
    }

    // A complete single guest of its own booking, arrived on `arrivo`.
    std::int32_t ospite(const char *cognome, const char *arrivo = "01/08/2024", const char *azienda = "", std::int32_t prenotazione = 0)
    {
        // A booking number of 0 asks for a fresh one: the counter is raised before use, so the
        // first such guest gets 101 and the next 102. The returned value is the row's index, which
        // stato() takes.
        return archivio.add(
            "TabellaAnagraficheAssociatePrenotazioni",
            {{"IndicePrenotazioneAssociata", prenotazione ? prenotazione : ++m_prenotazioni}, {"Arrivato", 1}, {"DataArrivo", giorno(arrivo)},
             {"DataPartenza", giorno("05/08/2024")}, {"Cognome", cognome}, {"Nome", "Anna"}, {"TipoDiAlloggiato", "OSPITE SINGOLO"},
             {"CodiceTipoDiAlloggiato", "16"}, {"MaschioFemmina", "Femmina"}, {"DataNascita", giorno("02/02/1980")},
             {"LuogoNascita", "ROMA"}, {"ProvinciaDiNascita", "RM"}, {"StatoDiNascita", "ITALIA"}, {"Cittadinanza", "ITALIA"},
             {"Nazione", "ITALIA"}, {"TipoDocumento", "CARTA DI IDENTITA'"}, {"NroDocumento", "AX1"}, {"LuogoDocumento", "ROMA"},
             {"NascitaItalia", true}, {"CodiceAzienda", azienda}});
    }

    // Runs the command registered under the form's name, lets pending events settle, then looks
    // the form up among the loaded ones. The check is EXPECT_NE because ASSERT_NE needs a function
    // returning void.
    F_InvioTelematico &apri()
    {
        comandi.value(QStringLiteral("F_InvioTelematico"))();
        settle();
        auto *f = forms.find<F_InvioTelematico>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // Reads the surnames in column 3 from row 1 on, as row 0 is the heading; rows() is therefore 1
    // for an empty list.
    static QStringList cognomi(const F_InvioTelematico &f)
    {
        QStringList c;
        for (int r = 1; r < f.RigheArt->rows(); ++r)
            c << f.RigheArt->textMatrix(r, 3);
        return c;
    }
    // Reads the stamp from the archive, not from the grid. An unstamped guest compares equal to
    // QString(), whether the text is null or empty.
    QString stato(std::int32_t indice) const
    {
        return archivio.campo("TabellaAnagraficheAssociatePrenotazioni", indice, "StatoInvioTelematico").toString();
    }

    // Starts at 100 to stay clear of bookings 42 and 43, which one test sets by hand.
    int m_prenotazioni = 100;
};

TEST_F(F_InvioTelematicoTest, ExportingTwoMarkedRowsOfFive)
{
    QList<std::int32_t> indici;
    for (const char *c : {"Uno", "Due", "Tre", "Quattro", "Cinque"})
        indici << ospite(c);
    ospite("Ieri", "31/07/2024");
    F_InvioTelematico &f = apri();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Invio Telematico Schede di Notifica"));
    EXPECT_EQ(f.Dal->text(), QStringLiteral("01/08/2024"));
    EXPECT_EQ(f.PercorsoEsportazione->text(), ctx.cartellaDesktop) << "no folder remembered: the Desktop";
    EXPECT_EQ(cognomi(f), (QStringList{"Uno", "Due", "Tre", "Quattro", "Cinque"}));
    EXPECT_EQ(f.Label10->text(), QStringLiteral("TOTALE: 5"));
    EXPECT_EQ(f.RigheArt->textMatrix(1, F_InvioTelematico::ColErrori), QStringLiteral("Nessun Errore"));
    EXPECT_EQ(f.RigheArt->cellBackColor(1, F_InvioTelematico::ColErrori), F_InvioTelematico::ColoreCompleta);

    // The folder chosen is remembered.
    QDir(archivio.dir.path()).mkdir(QStringLiteral("uscita"));
    const QString cartella = archivio.dir.filePath(QStringLiteral("uscita"));
    dialogs.expectFolder().answerText(cartella);
    f.Command5->click();
    // Checking the start of the path lets the form add a separator at the end. The fresh Variabili
    // below proves that the folder is stored outside the form.
    EXPECT_TRUE(f.PercorsoEsportazione->text().startsWith(cartella));
    EXPECT_TRUE(vm::shared::Variabili(archivio.stato, archivio.errori)
                    .LeggiVariabileStringa(QString::fromLatin1(F_InvioTelematico::ChiaveCartella))
                    .startsWith(cartella));

    dialogs.expectMessage(QStringLiteral("Nessuna riga selezionata")).icon(Icon::Critical);
    f.CreaFile->click();
    EXPECT_FALSE(QFileInfo::exists(QDir(cartella).filePath(QStringLiteral("Schede Notifica del 01082024.txt"))));

    // The surname cell, the mark cell and column 4 all toggle the mark. Rows 2 and 4 end up marked
    // and row 5 does not, so the export must pick "Due" and "Quattro".
    clicca(f.RigheArt, 2, 3);
    clicca(f.RigheArt, 4, F_InvioTelematico::ColMarca);
    clicca(f.RigheArt, 5, 4);
    clicca(f.RigheArt, 5, 4); // a second click takes the mark away
    EXPECT_EQ(f.RigheArt->textMatrix(2, F_InvioTelematico::ColMarca), QStringLiteral("X"));
    EXPECT_EQ(f.RigheArt->textMatrix(5, F_InvioTelematico::ColMarca), QString());
    fotografa(&f, QStringLiteral("invio-telematico"));
    f.CreaFile->click();
    // A plain first export of the day reports through this MessaggioBox, found among the loaded
    // forms. Exports with something to explain, such as a second file or guests left out, raise a
    // queued dialog in the tests below.
    const auto *notizia = forms.find<vm::shared::MessaggioBox>();
    ASSERT_NE(notizia, nullptr);
    EXPECT_EQ(notizia->Scritta->toPlainText(), QStringLiteral("Esportate 2 schede di notifica!"));
    const QByteArray file = *vm::core::TextFile::readBytes(QDir(cartella).filePath(QStringLiteral("Schede Notifica del 01082024.txt")));
    // Two records of 168 bytes with a two-byte separator between them and none at the end: 168 + 2
    // + 168 = 338. The second record therefore starts at 170, and the surname sits 14 bytes into
    // each.
    ASSERT_EQ(file.size(), 338);
    EXPECT_EQ(file.mid(14, 3), "Due");
    EXPECT_EQ(file.mid(170 + 14, 7), "Quattro");
    EXPECT_EQ(stato(indici[1]), QStringLiteral("Creato il 01/08/2024 alle 18:05:09"));
    EXPECT_EQ(stato(indici[3]), QStringLiteral("Creato il 01/08/2024 alle 18:05:09"));
    EXPECT_EQ(stato(indici[0]), QString());
    EXPECT_EQ(cognomi(f), (QStringList{"Uno", "Tre", "Cinque"})) << "the exported rows leave the list";

    QTest::mouseClick(f.Tutti, Qt::LeftButton);
    EXPECT_EQ(cognomi(f), (QStringList{"Uno", "Due", "Tre", "Quattro", "Cinque"}));
    EXPECT_EQ(f.RigheArt->textMatrix(2, F_InvioTelematico::ColStato), QStringLiteral("Creato il 01/08/2024 alle 18:05:09"));
    f.Command9->click(); // "<" of Dal: yesterday's guest too
    EXPECT_EQ(f.Dal->text(), QStringLiteral("31/07/2024"));
    // This guest was stored last but is listed first, so the order is not that of insertion.
    EXPECT_EQ(cognomi(f).first(), QStringLiteral("Ieri"));
}

TEST_F(F_InvioTelematicoTest, AnIncompleteRowIsMarkedAndItsErrorCellOpensTheBooking)
{
    const std::int32_t indice = ospite("Rossi", "01/08/2024", "", 42);
    // ospite() fills in both names, so they are blanked in the archive afterwards, before the form
    // reads it.
    archivio.db.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET Cognome = '', Nome = '' WHERE Indice = ?"), {indice});
    ospite("Completo", "01/08/2024", "", 43);
    F_InvioTelematico &f = apri();
    ASSERT_EQ(f.RigheArt->rows(), 3);
    EXPECT_EQ(f.RigheArt->textMatrix(1, F_InvioTelematico::ColErrori), QStringLiteral("Cognome"));
    EXPECT_EQ(f.RigheArt->cellBackColor(1, 3), F_InvioTelematico::ColoreIncompleta);
    EXPECT_TRUE(f.RigheArt->cellFontBold(1, F_InvioTelematico::ColErrori));

    clicca(f.RigheArt, 2, F_InvioTelematico::ColErrori); // a complete row: nothing
    EXPECT_TRUE(prenotazioniAperte.isEmpty());
    clicca(f.RigheArt, 1, F_InvioTelematico::ColErrori);
    EXPECT_EQ(prenotazioniAperte, QList<std::int32_t>{42});
    EXPECT_EQ(f.RigheArt->textMatrix(1, F_InvioTelematico::ColMarca), QString()) << "the error cell marks nothing";

    // An open booking form would not read the booking: refused, the key left unset.
    archivio.stato.consegne.IndicePrenotazioneDaAprire = 0;
    // With this flag the fixture reports the booking form as already open. The second entry
    // recorded below is 0, the key as just reset: had the form set the key before checking, 42
    // would appear there again.
    prenotazioneAperta = true;
    dialogs.expectMessage(QStringLiteral("la scheda Prenotazione è già aperta")).icon(Icon::Exclamation);
    clicca(f.RigheArt, 1, F_InvioTelematico::ColErrori);
    EXPECT_EQ(archivio.stato.consegne.IndicePrenotazioneDaAprire, 0);
    EXPECT_EQ(prenotazioniAperte, (QList<std::int32_t>{42, 0})) << "the open form brought forward, handed nothing";

    // A marked incomplete row is written all the same.
    f.Command2->click();
    f.PercorsoEsportazione->setText(archivio.dir.path());
    f.CreaFile->click();
    EXPECT_EQ(stato(indice), QStringLiteral("Creato il 01/08/2024 alle 18:05:09"));
}

TEST_F(F_InvioTelematicoTest, AFailedWriteTellsItAndStampsNothing)
{
    const std::int32_t indice = ospite("Uno");
    F_InvioTelematico &f = apri();
    f.PercorsoEsportazione->setText(archivio.dir.filePath(QStringLiteral("non-esiste")));
    f.Command2->click();
    dialogs.expectMessage(QStringLiteral("non è stato creato: nessuna scheda è stata esportata")).icon(Icon::Critical);
    f.CreaFile->click();
    // The stamp depends on the file being written. Stamped without one, the guest would drop out
    // of the default list as sent; unstamped, it stays listed and can be exported again.
    EXPECT_EQ(stato(indice), QString());
    EXPECT_EQ(forms.find<vm::shared::MessaggioBox>(), nullptr) << "no success notice";
    EXPECT_EQ(cognomi(f), QStringList{"Uno"});
}

TEST_F(F_InvioTelematicoTest, CompaniesAndThePeriodBoxes)
{
    multiAzienda = true;
    aziendaSelezionata = QStringLiteral("B");
    archivio.add("ConfigurazioneMultiAzienda", {{"CodiceAzienda", "A"}, {"Attivo", true}});
    archivio.add("ConfigurazioneMultiAzienda", {{"CodiceAzienda", "B"}, {"Attivo", true}});
    ospite("DiA", "01/08/2024", "A");
    ospite("DiB", "01/08/2024", "B");
    F_InvioTelematico &f = apri();
    EXPECT_TRUE(f.FMultiAzienda->isVisible());
    EXPECT_EQ(cognomi(f), QStringList{"DiB"});
    EXPECT_EQ(f.Label10->text(), QStringLiteral("TOTALE: 1")) << "the total counts what the list shows";
    f.CAzienda->click();
    EXPECT_EQ(cognomi(f), (QStringList{"DiA", "DiB"}));
    EXPECT_EQ(f.Label10->text(), QStringLiteral("TOTALE: 2"));
    // Company A picked from the combo's list.
    f.CodiceAzienda->setFocus();
    f.CodiceAzienda->showPopup();
    // Return in the popup makes the combo emit activated(), as a user's pick does. Calling
    // setCurrentIndex() on the combo itself would change the text without that signal.
    f.CodiceAzienda->view()->setCurrentIndex(f.CodiceAzienda->model()->index(f.CodiceAzienda->findText(QStringLiteral("A")), 0));
    QTest::keyClick(f.CodiceAzienda->view(), Qt::Key_Return);
    EXPECT_EQ(cognomi(f), QStringList{"DiA"});
    EXPECT_EQ(f.Label10->text(), QStringLiteral("TOTALE: 1"));
    f.CAzienda->click();
    // No row is marked at this point either, yet the message is about the company, so that check
    // comes before the one for marked rows.
    dialogs.expectMessage(QStringLiteral("ATTENZION!Selezionare Azienda")).icon(Icon::Information);
    f.CreaFile->click();

    // The arrows: ">" of Dal on Dal = Al moves both; a typed day is normalised, not listed.
    f.Command8->click();
    EXPECT_EQ(f.Dal->text(), QStringLiteral("02/08/2024"));
    EXPECT_EQ(f.Al->text(), QStringLiteral("02/08/2024"));
    EXPECT_EQ(f.RigheArt->rows(), 1);
    f.Dal->setText(QString());
    // Six digits are read as day, month and two-digit year: 010824 becomes 01/08/2024 on leaving
    // the box. The list waits for Return, so until then it holds just its heading.
    f.Al->setText(QStringLiteral("010824"));
    esce(f.Al);
    EXPECT_EQ(f.Al->text(), QStringLiteral("01/08/2024"));
    EXPECT_EQ(f.RigheArt->rows(), 1) << "leaving the box does not reload";
    QTest::keyClick(f.Al, Qt::Key_Return);
    EXPECT_EQ(cognomi(f), (QStringList{"DiA", "DiB"})) << "no first day: every arrival up to Al";
    f.Dal->setText(QStringLiteral("32/13/2024"));
    dialogs.expectMessage(QStringLiteral("La data non è corretta"));
    esce(f.Dal);
}

// Two workstations list and mark the same guests; the other one exports first. "Creazione File"
// here writes only the guest it did not export, and says so; pressed again, nothing.
TEST_F(F_InvioTelematicoTest, GuestsExportedMeanwhileAtAnotherWorkstationAreNotReportedTwice)
{
    QList<std::int32_t> indici;
    for (const char *c : {"Uno", "Due", "Tre"})
        indici << ospite(c);
    QDir(archivio.dir.path()).mkdir(QStringLiteral("uscita"));
    const QString cartella = archivio.dir.filePath(QStringLiteral("uscita"));
    // Stores the folder under the key the form reads when it opens, so both workstations write to
    // one place and their file names can collide.
    vm::shared::Variabili(archivio.stato, archivio.errori).ScriviVariabileStringa(QString::fromLatin1(F_InvioTelematico::ChiaveCartella),
                                                                                 cartella);
    F_InvioTelematico &f = apri();
    f.activateWindow();
    ASSERT_EQ(cognomi(f), (QStringList{"Uno", "Due", "Tre"}));
    f.Command2->setFocus();
    QTest::keyClick(f.Command2, Qt::Key_Space); // "SELEZIONA TUTTE"

    // The other workstation exports "Uno" and "Tre" from its own list.
    {
        // A separate connection to the same archive plays the second workstation. The form has
        // already read and marked its list, which does not show the stamps made here.
        const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        const InvioTelematico invioAltra(archivio.errori);
        const QList<SchedaOspite> la = invioAltra.Elenco(altra, {"01/08/2024", "01/08/2024", true, QString()});
        // Entries 0 and 2 are "Uno" and "Tre". The 17:00 stamp tells them apart from the form's
        // own at 18:05:09.
        ASSERT_EQ(invioAltra.CreaFile(altra, cartella, {la[0], la[2]}, vm::DateTime::fromDateTime(2024, 8, 1, 17, 0, 0)).schede, 2);
    }

    // Three guests are marked, two were stamped elsewhere and one is left to write. Today's file
    // already exists in this folder, so the new one takes the suffix _2 instead of replacing it.
    dialogs.expectMessage(QStringLiteral("Esportate 1 schede di notifica nel file \"Schede Notifica del 01082024_2.txt\"; il file di "
                                         "oggi creato in precedenza resta com'era.\nAttenzione, 2 schede selezionate sono state "
                                         "esportate nel frattempo da un'altra postazione: non sono state scritte di nuovo."))
        .icon(Icon::Information);
    f.CreaFile->setFocus();
    QTest::keyClick(f.CreaFile, Qt::Key_Space);
    const QByteArray file = *vm::core::TextFile::readBytes(QDir(cartella).filePath(QStringLiteral("Schede Notifica del 01082024_2.txt")));
    ASSERT_EQ(file.size(), 168);
    EXPECT_EQ(file.mid(14, 3), "Due");
    EXPECT_EQ(stato(indici[0]), QStringLiteral("Creato il 01/08/2024 alle 17:00:00"));
    EXPECT_EQ(stato(indici[1]), QStringLiteral("Creato il 01/08/2024 alle 18:05:09"));
    EXPECT_TRUE(cognomi(f).isEmpty());

    // A list not reloaded since: every guest marked was exported elsewhere.
    f.Tutti->setFocus();
    QTest::mouseClick(f.Tutti, Qt::LeftButton);
    ASSERT_EQ(cognomi(f).size(), 3);
    f.Command2->click();
    // Without a WHERE the update reaches all three guests. They already had a stamp when listed,
    // and the new text differs from the one the form read.
    vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio)
        .execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET StatoInvioTelematico = 'altrove'"));
    dialogs.expectMessage(QStringLiteral("Attenzione, 3 schede selezionate sono state esportate nel frattempo da un'altra postazione: "
                                         "non sono state scritte di nuovo. Nessun file è stato creato."))
        .icon(Icon::Exclamation);
    QTest::keyClick(f.CreaFile, Qt::Key_Space);
    // The two files are the other workstation's and the _2 one: with nobody left to write, no
    // empty third file may appear.
    EXPECT_EQ(QDir(cartella).entryList({QStringLiteral("Schede Notifica del *.txt")}).size(), 2);
    EXPECT_EQ(stato(indici[2]), QStringLiteral("altrove"));
}

// The night porter reads the list at 23:55, yesterday's arrival among it ("Nessun Errore" then),
// and presses "Creazione File" at 00:05: the file is of the new day, whose day before that
// arrival is not. She is left out and named, unstamped; the list reloaded flags her, and marked
// again, seen so, she is written as a marked row with a fault is.
TEST_F(F_InvioTelematicoTest, AListReadBeforeMidnightAndAFileMadeAfterIt)
{
    // The clock is set before the form opens, because the form takes its first day from it.
    oggi.set(vm::DateTime::fromDateTime(2024, 7, 31, 23, 55, 0));
    const std::int32_t ieri = ospite("Ieri", "30/07/2024");
    const std::int32_t oggiArrivata = ospite("Oggi", "31/07/2024");
    QDir(archivio.dir.path()).mkdir(QStringLiteral("uscita"));
    const QString cartella = archivio.dir.filePath(QStringLiteral("uscita"));
    F_InvioTelematico &f = apri();
    f.PercorsoEsportazione->setText(cartella);
    QTest::mouseClick(f.Command9, Qt::LeftButton); // "<" of Dal: yesterday's arrivals too
    ASSERT_EQ(cognomi(f), (QStringList{"Ieri", "Oggi"}));
    for (int r = 1; r < 3; ++r)
        EXPECT_EQ(f.RigheArt->textMatrix(r, F_InvioTelematico::ColErrori), QStringLiteral("Nessun Errore")) << r;
    QTest::mouseClick(f.Command2, Qt::LeftButton); // SELEZIONA TUTTE

    // The list is not reloaded after midnight. The day before is now 31/07, so "Oggi" still
    // qualifies while "Ieri", of 30/07, is two days back. The export has to check against the
    // current day instead of relying on the "Nessun Errore" in the grid.
    oggi.set(vm::DateTime::fromDateTime(2024, 8, 1, 0, 5, 0));
    dialogs.expectMessage(QStringLiteral("Esportate 1 schede di notifica nel file \"Schede Notifica del 01082024.txt\".\n"
                                         "Attenzione, queste schede selezionate non sono state scritte né segnate come inviate:\n"
                                         "Ieri Anna: Data Arrivo anteriore a ieri: da comunicare in altro modo"))
        .icon(Icon::Exclamation);
    QTest::mouseClick(f.CreaFile, Qt::LeftButton);
    const QByteArray primo = *vm::core::TextFile::readBytes(QDir(cartella).filePath(QStringLiteral("Schede Notifica del 01082024.txt")));
    EXPECT_EQ(test::regolePubblicheSchede(primo, vm::DateTime::fromDate(2024, 8, 1)), QString());
    EXPECT_EQ(test::tipiENomiSchede(primo), QStringList{"16 Oggi Anna"});
    EXPECT_EQ(stato(ieri), QString()) << "30/07 cannot go in the file of 01/08: not held as sent";
    EXPECT_EQ(stato(oggiArrivata), QStringLiteral("Creato il 01/08/2024 alle 00:05:00"));

    ASSERT_EQ(cognomi(f), QStringList{"Ieri"});
    EXPECT_EQ(f.RigheArt->textMatrix(1, F_InvioTelematico::ColErrori),
              QStringLiteral("Data Arrivo anteriore a ieri: da comunicare in altro modo"));
    // The export has reloaded the list, so the fault is on display when she is marked again, and
    // this time she is written.
    clicca(f.RigheArt, 1, 3);
    dialogs.expectMessage(QStringLiteral("Esportate 1 schede di notifica nel file \"Schede Notifica del 01082024_2.txt\"; il file di oggi "
                                         "creato in precedenza resta com'era."))
        .icon(Icon::Information);
    QTest::mouseClick(f.CreaFile, Qt::LeftButton);
    const QByteArray secondo = *vm::core::TextFile::readBytes(QDir(cartella).filePath(QStringLiteral("Schede Notifica del 01082024_2.txt")));
    EXPECT_EQ(test::tipiENomiSchede(secondo), QStringList{"16 Ieri Anna"});
    EXPECT_EQ(stato(ieri), QStringLiteral("Creato il 01/08/2024 alle 00:05:00"));
}

} // namespace
