// The import cycle over a real serial line: a pseudo-terminal stands in for the switchboard's
// cable, and the program's serial layer reads it as it reads the line.
#include "switchboard/SwitchboardTestArchive.h"

#include "switchboard/ImportaDaCom.h"

#include "support/PseudoTerminal.h"
#include "support/Workstation.h"

#include "core/FixedClock.h"
#include "core/Paths.h"
#include "core/SerialLine.h"
#include "core/TextFile.h"
#include "shared/GestoreErrori.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vm::switchboard;
using vm::DateTime;
using vm::switchboard::test::giorno;
using vm::core::SerialLine;
using vm::test::PseudoTerminal;

namespace {

// Holds both ends of the line: the test sends bytes into far, and the importer under test reads
// them from linea. Time, archive and notices are the test's own, so a cycle's effects can be
// checked to the byte.
class ImportaDaComTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null line.
        ASSERT_TRUE(far.isOpen());
        linea = SerialLine::open(far.devicePath());
        ASSERT_NE(linea, nullptr);
        // A short wait for data, because each cycle in these tests lasts at least as long as the
        // reading waits.
        importa.setAttesaLettura(0.05);
        archivio.stato.configurazione.Centralino = QStringLiteral("Promelit - Open Ip Extra Small");
    }

    // One line as the switchboard sends it, line end included. The defaults give a call of two
    // minutes on 16/12/26, which costs 0,3 at 0.10 a minute: the two minutes and one more.
    static QByteArray record(const QString &numero, const QString &interno, const QString &data = QStringLiteral("16/12/26"),
                             const QString &durata = QStringLiteral("00:02:00"))
    {
        test::Record r;
        r.numero = numero;
        r.interno = interno;
        r.data = data;
        r.durata = durata;
        return r.riga();
    }
    // Runs one whole cycle on the test's line: reading, storing and charging.
    void ciclo() { importa.Esegui_Click(linea.get()); }
    // Copies are named after the clock's day, month, year, hour, minute and second: 16/12/2026
    // 14:30:05 gives 16122026143005.txt.
    QString copia(const char *nome) const
    {
        return vm::core::Paths::join(archivio.dir.filePath(QString::fromLatin1(ImportaDaCom::CartellaCopie)), QString::fromLatin1(nome));
    }
    // A missing file reads as "(none)", which keeps it apart from an empty one in a failed
    // comparison.
    static QByteArray contenuto(const QString &file) { return vm::core::TextFile::readBytes(file).value_or(QByteArray("(none)")); }

    // Stands still until a test sets it, so two cycles without a change in between would give
    // their copies the same name.
    vm::core::FixedClock orologio{DateTime::fromDateTime(2026, 12, 16, 14, 30, 5)};
    test::ArchivioCentralino archivio;
    vm::bookings::test::AvvisiRegistrati avvisi;
    vm::shared::GestoreErrori errori{archivio.stato, avvisi};
    ImportaDaCom importa{archivio.stato, errori, avvisi};
    PseudoTerminal far;
    // Declared after far, so it is destroyed first: the line is closed while the pseudo-terminal
    // still exists.
    std::unique_ptr<QIODevice> linea;
};

// Follows three records through three cycles, the second record arriving in two parts, and
// compares the import file, the dated copies and the stored calls after each.
TEST_F(ImportaDaComTest, RecordsSentInPiecesAreStoredOnceEachAndEveryReceivedTextIsCopied)
{
    archivio.stato.configurazione.CostoAlMinutoCentralino = 0.10;
    const QByteArray primo = record(QStringLiteral("1"), QStringLiteral("101"));
    const QByteArray secondo = record(QStringLiteral("2"), QStringLiteral("102"));
    const QByteArray terzo = record(QStringLiteral("3"), QStringLiteral("103"));
    // The second record is cut by the end of the reading: its rest comes before the next cycle.
    ASSERT_TRUE(far.send(primo + secondo.left(30)));
    ciclo();
    // Only the complete line is handed on; the 30 bytes of the second record are held back and
    // appear neither in the file nor in the copy.
    EXPECT_EQ(importa.StringaLetta(), QString::fromLatin1(primo));
    EXPECT_EQ(contenuto(importa.FileDaImportare()), primo);
    EXPECT_EQ(importa.FileDaImportare(), archivio.dir.filePath(QStringLiteral("ExportCentralino.txt")));
    EXPECT_EQ(contenuto(copia("16122026143005.txt")), primo);
    EXPECT_EQ(archivio.chiamate(), QStringList{QStringLiteral("1|101|16/12/2026|14:00:00|00:02:00|0,3|Non Addebitato")});

    // A minute later, so that the second copy gets its own name beside the first.
    orologio.set(DateTime::fromDateTime(2026, 12, 16, 14, 31, 5));
    ASSERT_TRUE(far.send(secondo.mid(30)));
    ASSERT_TRUE(far.send(terzo));
    ciclo();
    // The held bytes and the late rest join into a whole record. The file now carries this cycle's
    // text alone: the first record, stored already, has been replaced and not added to.
    EXPECT_EQ(contenuto(importa.FileDaImportare()), secondo + terzo);
    EXPECT_EQ(contenuto(copia("16122026143105.txt")), secondo + terzo);
    EXPECT_EQ(archivio.chiamate().size(), 3);
    EXPECT_EQ(archivio.chiamate().value(1), QStringLiteral("2|102|16/12/2026|14:00:00|00:02:00|0,3|Non Addebitato"));
    // DISTINCT folds the three calls into one row, which proves that they share these values. No
    // booking exists here, hence the reason in AddebitatoA.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT DISTINCT Centralino, Tipo, Linea, NumeroTelefono, Scatti, AddebitatoA"
                                            " FROM TabellaMovimentiCentralino")),
              QStringList{QStringLiteral("Promelit - Open Ip Extra Small||01|0554321|3|Nessuna prenotazione trovata")});

    // A cycle that receives nothing leaves the file and the copies as they were.
    orologio.set(DateTime::fromDateTime(2026, 12, 16, 14, 32, 5));
    ciclo();
    EXPECT_EQ(importa.StringaLetta(), QString());
    EXPECT_EQ(contenuto(importa.FileDaImportare()), secondo + terzo);
    EXPECT_EQ(QDir(archivio.dir.filePath(QStringLiteral("ImportazioniCentralinoOld"))).count(), 2u + 2u); // with . and ..
}

// Sends a page heading, an empty line, a call twice, a call of no length, one on a day that does
// not exist, and call number 7 again on another day. Two calls must remain.
TEST_F(ImportaDaComTest, OnlyCallsNotHeldYetAreStored)
{
    const QByteArray chiamata = record(QStringLiteral("7"), QStringLiteral("101"));
    ASSERT_TRUE(far.send(QByteArray("TRAFFICO TELEFONICO - PAGINA 1\r\n\r\n") + chiamata + chiamata + "\r\n"
                         + record(QStringLiteral("8"), QStringLiteral("101"), QStringLiteral("16/12/26"), QStringLiteral("00:00:00"))
                         + record(QStringLiteral("9"), QStringLiteral("101"), QStringLiteral("31/02/26"))
                         + record(QStringLiteral("7"), QStringLiteral("101"), QStringLiteral("17/12/26"))));
    ciclo();
    // The number alone does not identify a call: 7 on the 16th and 7 on the 17th are both kept,
    // while the exact repetition is not. With no cost per minute set, the amount is the record's
    // own 1,25.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT IndiceMovimentoCentralino, Data, Importo FROM TabellaMovimentiCentralino ORDER BY Indice")),
              (QStringList{QStringLiteral("7|16/12/2026|1,25"), QStringLiteral("7|17/12/2026|1,25")}));

    // The same call met again in a later text.
    ASSERT_TRUE(far.send(chiamata));
    ciclo();
    EXPECT_EQ(archivio.chiamate().size(), 2);
    EXPECT_TRUE(avvisi.testi.isEmpty());
}

// With no cost per minute set, the price must come from the record. Calls whose amount cannot be
// read go to a file of their own, and a later cycle with a cost per minute can still store them.
TEST_F(ImportaDaComTest, ACallWhoseAmountIsNoNumberIsNeverStoredAtAnotherAmountAndIsKeptToBeTold)
{
    // The texts must keep the width of their columns, eight characters for the whole part and
    // three for the decimals, or the fields after them would shift.
    const auto conImporto = [](const char *numero, const char *intero, const char *decimali) {
        test::Record r;
        r.numero = QString::fromLatin1(numero);
        r.intero = QString::fromLatin1(intero);
        r.decimali = QString::fromLatin1(decimali);
        return r.riga();
    };
    test::Record finePrimaDellImporto; // the line ends after the pulses
    finePrimaDellImporto.numero = QStringLiteral("5");
    // Amounts in order: 1 is 1.234 and 50, so 1234,5; 2 has a point that marks no thousands; 3
    // holds letters; 4 is blank; 5 ends at column 68, before the amount; 6 is written with an
    // exponent. So 1, 4 and 5 can be stored, while 2, 3 and 6 cannot.
    const QByteArray testo = conImporto("1", "   1.234", "50 ") + conImporto("2", "   12.50", "   ")
                             + conImporto("3", "     abc", "000") + conImporto("4", "        ", "   ")
                             + finePrimaDellImporto.testo().left(68).toLatin1() + "\r\n" + conImporto("6", "     1e5", "   ");
    ASSERT_TRUE(far.send(testo));
    ciclo();
    // A blank amount reads 0; an amount that is no number is neither stored nor dropped unseen.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT IndiceMovimentoCentralino, Importo FROM TabellaMovimentiCentralino ORDER BY Indice")),
              (QStringList{QStringLiteral("1|1234,5"), QStringLiteral("4|0"), QStringLiteral("5|0")}));
    const QString nonLette = archivio.dir.filePath(QStringLiteral("ChiamateNonLette.txt"));
    const QStringList attese{QString::fromLatin1(conImporto("2", "   12.50", "   ").trimmed()),
                             QString::fromLatin1(conImporto("3", "     abc", "000").trimmed()),
                             QString::fromLatin1(conImporto("6", "     1e5", "   ").trimmed())};
    // Reads the file anew at each call, because it is compared after both cycles. Lines are
    // trimmed on both sides of the comparison, so blanks at their ends do not count.
    const auto lette = [&] {
        QStringList righe;
        for (const QString &r : vm::core::TextFile::readLines(nonLette).value_or(QStringList{QStringLiteral("(none)")}))
            righe << r.trimmed();
        return righe;
    };
    EXPECT_EQ(lette(), attese);

    // With a cost per minute the record's own amount is not needed: the same calls are priced by
    // their length, and those stored already are not stored again.
    archivio.stato.configurazione.CostoAlMinutoCentralino = 0.10;
    // The added line end makes this text differ from the one just imported, so it is not the same
    // text sent twice.
    ASSERT_TRUE(far.send(testo + "\r\n"));
    ciclo();
    // Calls 2, 3 and 6 come last because they were stored later, each at 0,3. Calls 1, 4 and 5
    // keep the amounts of the first cycle: meeting a call again does not price it anew.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT IndiceMovimentoCentralino, Importo FROM TabellaMovimentiCentralino ORDER BY Indice")),
              (QStringList{QStringLiteral("1|1234,5"), QStringLiteral("4|0"), QStringLiteral("5|0"), QStringLiteral("2|0,3"),
                           QStringLiteral("3|0,3"), QStringLiteral("6|0,3")}));
    EXPECT_EQ(lette(), attese) << "each line kept once";
    EXPECT_TRUE(avvisi.testi.isEmpty());
}

// A call the operator deleted must stay deleted and must not be charged twice, however the
// switchboard lays out the buffer when it repeats it. Recognition therefore has to work on the
// calls themselves and not just on the text as a whole.
TEST_F(ImportaDaComTest, ABufferSentAgainInOtherBytesBringsNoDeletedCallBack)
{
    archivio.stato.configurazione.CostoAlMinutoCentralino = 0.10;
    const std::int32_t prenotazione = archivio.prenotazione(1, giorno(1, 12, 2026));
    archivio.rigaCamera(prenotazione, QStringLiteral("101"), giorno(15, 12, 2026), giorno(18, 12, 2026), 300);
    test::Record primo, secondo;
    primo.numero = QStringLiteral("1");
    secondo.numero = QStringLiteral("2");
    // The other record keeps the default time, so the two calls differ in hour as well as in
    // number.
    secondo.ora = QStringLiteral("15:00");
    const QString a = primo.testo(), b = secondo.testo();
    ASSERT_TRUE(far.send(primo.riga() + secondo.riga()));
    ciclo();
    ASSERT_EQ(archivio.addebiti().size(), 2);
    const QStringList totale = archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioni"));
    // The room's 300 and two calls at 0,3 each. The deletion below takes away the call but not its
    // charge, so this total must hold through all that follows.
    EXPECT_EQ(totale, QStringList{QStringLiteral("300,6")});
    // The operator deletes the first call from the list.
    archivio.db().execute(QStringLiteral("DELETE FROM TabellaMovimentiCentralino WHERE IndiceMovimentoCentralino = '1'"));

    // The switchboard sends its buffer again: the same records in bytes that differ.
    const QByteArray invii[] = {
        (a + u'\n' + b + u'\n').toLatin1(),                                  // LF for CR LF
        (a + QStringLiteral("\r\n\r\n") + b + QStringLiteral("\r\n")).toLatin1(), // an empty line
        (a + QStringLiteral("  \r\n") + b + QStringLiteral(" \r\n")).toLatin1(),    // blanks after the record
        (b + QStringLiteral("\r\n") + a + QStringLiteral("\r\n")).toLatin1(),       // another order
    };
    // Each variant meets the state left by the one before it, so a call that came back once would
    // fail the later rounds too.
    for (const QByteArray &invio : invii) {
        SCOPED_TRACE(invio.toStdString());
        ASSERT_TRUE(far.send(invio));
        ciclo();
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT IndiceMovimentoCentralino FROM TabellaMovimentiCentralino")),
                  QStringList{QStringLiteral("2")});
        // Charges are counted apart from calls: a call that came back and was charged again would
        // give a third one here.
        EXPECT_EQ(archivio.addebiti().size(), 2);
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioni")), totale);
    }
    // Nor when the program starts again and the buffer comes once more.
    ImportaDaCom dopo(archivio.stato, errori, avvisi);
    // The wait belongs to the object, so the new one needs it set again. A new object also starts
    // with nothing in memory: what it knows of past calls has to come from what was saved.
    dopo.setAttesaLettura(0.05);
    ASSERT_TRUE(far.send((a + QStringLiteral("\n")).toLatin1()));
    dopo.Esegui_Click(linea.get());
    EXPECT_EQ(archivio.chiamate().size(), 1);
    EXPECT_EQ(archivio.addebiti().size(), 2);
    // A call not met before is stored as ever.
    test::Record terzo;
    terzo.numero = QStringLiteral("3");
    ASSERT_TRUE(far.send(terzo.riga()));
    // The new call is stored and charged in the same cycle: calls 2 and 3 are in the list, and the
    // charges are three because that of the deleted call 1 remains.
    dopo.Esegui_Click(linea.get());
    EXPECT_EQ(archivio.chiamate().size(), 2);
    EXPECT_EQ(archivio.addebiti().size(), 3);
}

// Covers restarts, with each new ImportaDaCom standing for a new run on the same archive folder.
// The import file stays on disk after it is stored, so a run must tell a file already dealt with
// from one still to be imported.
TEST_F(ImportaDaComTest, ATextStoredIsNotImportedAgainWhenTheProgramStartsAgain)
{
    const QByteArray primo = record(QStringLiteral("1"), QStringLiteral("101"));
    ASSERT_TRUE(far.send(primo));
    ciclo();
    EXPECT_EQ(archivio.chiamate().size(), 1);
    // The first line is the digest in hexadecimal of the very bytes received, so a change of one
    // byte in the import file no longer matches it.
    EXPECT_TRUE(contenuto(importa.FileImportato()).startsWith(
        QCryptographicHash::hash(primo, QCryptographicHash::Sha256).toHex() + "\n"))
        << "the text's SHA-256, then its calls";
    archivio.db().execute(QStringLiteral("DELETE FROM TabellaMovimentiCentralino"));

    // A later run finds the file it stored: nothing comes back, nothing is copied again.
    orologio.set(DateTime::fromDateTime(2026, 12, 16, 15, 0, 0));
    ImportaDaCom dopo(archivio.stato, errori, avvisi);
    // With no line there is nothing to read, so whatever this cycle does comes from the files on
    // disk.
    dopo.Esegui_Click(nullptr);
    EXPECT_TRUE(archivio.chiamate().isEmpty());
    EXPECT_FALSE(QFile::exists(copia("16122026150000.txt")));

    // A run that ended before storing its text leaves it to the next, which stores its calls once;
    // the call imported before and deleted since does not come back with it.
    ASSERT_TRUE(vm::core::TextFile::writeBytes(importa.FileDaImportare(), primo + record(QStringLiteral("2"), QStringLiteral("101"))));
    // The file now begins with the known call 1 and goes on with call 2. Its text as a whole is
    // new and has to be gone through, but the record of single calls keeps number 1 out.
    ImportaDaCom ancora(archivio.stato, errori, avvisi);
    ancora.Esegui_Click(nullptr);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT IndiceMovimentoCentralino FROM TabellaMovimentiCentralino ORDER BY Indice")),
              (QStringList{"2"}));
    ImportaDaCom terza(archivio.stato, errori, avvisi);
    archivio.db().execute(QStringLiteral("DELETE FROM TabellaMovimentiCentralino WHERE IndiceMovimentoCentralino = '2'"));
    // The text was stored by the run before, so deleting call 2 afterwards does not bring it back.
    terza.Esegui_Click(nullptr);
    EXPECT_TRUE(archivio.chiamate().isEmpty());
}

// Three calls try the pairing: extension 21 has a room, 99 has none, and the last record has an
// empty extension.
TEST_F(ImportaDaComTest, ExtensionsBecomeRoomsThroughThePairingTable)
{
    archivio.stato.configurazione.UtilizzaTabelladiCorrispondenzaCamere = true;
    archivio.riga(QStringLiteral("TabellaCorrispondenzaCamereCentralino"), {{"NroCamera", "101"}, {"CorrispondenzaCentralino", "21"}});
    // A second room with the same code: the call must still go to 101, the pairing entered first.
    archivio.riga(QStringLiteral("TabellaCorrispondenzaCamereCentralino"), {{"NroCamera", "999"}, {"CorrispondenzaCentralino", "21"}});
    // A room without a code must not catch the call whose extension is empty, or that call would
    // end up on room 102.
    archivio.riga(QStringLiteral("TabellaCorrispondenzaCamereCentralino"), {{"NroCamera", "102"}, {"CorrispondenzaCentralino", ""}});
    const std::int32_t prenotazione = archivio.prenotazione(1, giorno(1, 12, 2026));
    archivio.rigaCamera(prenotazione, QStringLiteral("101"), giorno(15, 12, 2026), giorno(18, 12, 2026));
    ASSERT_TRUE(far.send(record(QStringLiteral("1"), QStringLiteral("21")) + record(QStringLiteral("2"), QStringLiteral("99"))
                         + record(QStringLiteral("3"), QString())));
    ciclo();
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NroCamera, Stato FROM TabellaMovimentiCentralino ORDER BY Indice")),
              (QStringList{QStringLiteral("101|Addebitato"), QStringLiteral("|Non Addebitato"), QStringLiteral("|Non Addebitato")}));
    // Another cycle tries the charging again. The calls without a room stay as they were, and the
    // one already charged gets no second charge.
    ciclo();
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Stato FROM TabellaMovimentiCentralino WHERE NroCamera = ''")),
              (QStringList{QStringLiteral("Non Addebitato"), QStringLiteral("Non Addebitato")}));
    EXPECT_EQ(archivio.addebiti().size(), 1);
}

// Charging is a step of the cycle in its own right: calls already in the archive are charged even
// when nothing can be, or is, received.
TEST_F(ImportaDaComTest, ACycleWithoutALineOrWithNothingReceivedStillCharges)
{
    const std::int32_t prenotazione = archivio.prenotazione(1, giorno(1, 12, 2026));
    archivio.rigaCamera(prenotazione, QStringLiteral("101"), giorno(15, 12, 2026), giorno(18, 12, 2026));
    const std::int32_t prima = archivio.chiamata(QStringLiteral("101"), giorno(16, 12, 2026), DateTime::fromTime(15, 0));
    // The first case, no line at all; the second, further down, is an open line that stays silent.
    importa.Esegui_Click(nullptr);
    EXPECT_EQ(archivio.campo(prima, "Stato").toString(), QStringLiteral("Addebitato"));
    const std::int32_t seconda = archivio.chiamata(QStringLiteral("101"), giorno(17, 12, 2026), DateTime::fromTime(15, 0));
    ciclo();
    EXPECT_EQ(archivio.campo(seconda, "Stato").toString(), QStringLiteral("Addebitato"));
    // A cycle that received nothing must not leave an empty import file behind.
    EXPECT_FALSE(QFile::exists(importa.FileDaImportare()));
    EXPECT_EQ(archivio.addebiti().size(), 2);
}

// Another program holds the archive for two cycles, and the calls received meanwhile must wait in
// the import file until they can be stored.
TEST_F(ImportaDaComTest, WhatCouldNotBeStoredIsTriedAgainAtTheNextCycle)
{
    const QByteArray primo = record(QStringLiteral("1"), QStringLiteral("101"));
    const QByteArray secondo = record(QStringLiteral("2"), QStringLiteral("101"));
    {
        Workstation altra(QStringLiteral("blocca"), archivio.stato.programma.PercorsoArchivio);
        // The answer is awaited before anything is sent, so the archive is already held when the
        // first cycle tries to write.
        ASSERT_EQ(altra.answer(), QStringLiteral("aperto"));
        ASSERT_TRUE(far.send(primo));
        ciclo();
        // The text is marked as waiting, and the charging of the same cycle reports that it was
        // not completed.
        EXPECT_TRUE(importa.importazioneInSospeso());
        EXPECT_FALSE(importa.ultimoAddebito().completo);
        ASSERT_TRUE(far.send(secondo));
        ciclo();
        // While a text waits, the next one is added after it. Replacing the file, as happens once
        // a text is stored, would lose the first call.
        EXPECT_EQ(contenuto(importa.FileDaImportare()), primo + secondo) << "the text waiting keeps its place in the file";
        // The copy is made when the text is stored, so no folder of copies exists yet. At the end
        // of this block the other program goes away and the archive is free again.
        EXPECT_FALSE(QDir(archivio.dir.filePath(QStringLiteral("ImportazioniCentralinoOld"))).exists());
    }
    EXPECT_EQ(archivio.chiamate(), QStringList());
    ciclo(); // nothing new: the text waiting is stored
    EXPECT_FALSE(importa.importazioneInSospeso());
    EXPECT_EQ(archivio.chiamate().size(), 2);
    // Both texts end up in one copy, since they were stored together as one.
    EXPECT_EQ(contenuto(copia("16122026143005.txt")), primo + secondo);
    // A busy archive is retried without a notice to the operator.
    EXPECT_TRUE(avvisi.testi.isEmpty());
}

// The file found may be partly stored already, as when a run ended midway: call 1 is in the
// archive before the cycle and call 2 is not.
TEST_F(ImportaDaComTest, AFileLeftByTheLastRunIsStoredAtTheFirstCycle)
{
    archivio.chiamata(QStringLiteral("101"), giorno(16, 12, 2026), DateTime::fromTime(14, 0), 1, QString(), QStringLiteral("1"));
    const QByteArray lasciato = record(QStringLiteral("1"), QStringLiteral("101")) + record(QStringLiteral("2"), QStringLiteral("101"));
    ASSERT_TRUE(vm::core::TextFile::writeBytes(importa.FileDaImportare(), lasciato));
    ciclo();
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT IndiceMovimentoCentralino FROM TabellaMovimentiCentralino ORDER BY Indice")),
              (QStringList{"1", "2"}));
    // The copy holds the whole text that was left, including the call that needed no storing.
    EXPECT_EQ(contenuto(copia("16122026143005.txt")), lasciato);

    // The next run finds everything stored: nothing added, no copy again.
    orologio.set(DateTime::fromDateTime(2026, 12, 16, 15, 0, 0));
    ImportaDaCom dopo(archivio.stato, errori, avvisi);
    dopo.Esegui_Click(nullptr);
    EXPECT_EQ(archivio.chiamate().size(), 2);
    // The clock was moved, so a second copy would have had this name and could not hide behind the
    // first.
    EXPECT_FALSE(QFile::exists(copia("16122026150000.txt")));
    EXPECT_FALSE(dopo.importazioneInSospeso());
}

// Checks that a cycle does not start inside another, and that the line may vanish while a cycle is
// waiting on it.
TEST_F(ImportaDaComTest, ACycleAskedForDuringAnotherDoesNotStartAndALineClosedMeanwhileEndsTheReading)
{
    // Long enough for the timer at 50 to fire while the first cycle is still reading.
    importa.setAttesaLettura(0.3);
    ASSERT_TRUE(far.send(record(QStringLiteral("1"), QStringLiteral("101"))));
    bool inCorso = false;
    // Stays at -1 if the timer never fires, so the check for 0 or more also proves that the nested
    // part ran at all.
    qint64 durataSeconda = -1;
    // During the first cycle's wait: the settings form's button, then the switchboard turned off.
    QTimer::singleShot(50, [&] {
        inCorso = importa.inCorso();
        QElapsedTimer t;
        t.start();
        // The nested call must return at once. Had it started a cycle of its own, it would have
        // waited for data too and gone past the 200 milliseconds allowed below.
        ciclo();
        durataSeconda = t.elapsed();
        // Destroys the device under the cycle that is still waiting, which must then end its
        // reading without using it again.
        linea.reset();
    });
    ciclo();
    EXPECT_TRUE(inCorso);
    EXPECT_GE(durataSeconda, 0);
    EXPECT_LT(durataSeconda, 200);
    // What had arrived before the line was closed is still stored, and once.
    EXPECT_EQ(archivio.chiamate().size(), 1);
    EXPECT_FALSE(importa.inCorso());
}

} // namespace
