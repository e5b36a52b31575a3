/*
 * Follows a custom-layout print request from the document to the folder where a companion program
 * reads it. chiavi() turns the document, the options and the printers into an ordered list of
 * keys; CreaFileDiStampa() writes that list as an INI file under a free name, leaves a start
 * ticket beside it and returns whether it succeeded; prossimoFile() tells which name comes next.
 * The cases start from invoice 12 and alter it, and the last test has two writers share one
 * folder.
 */
#include "documents/RichiestaStampaPersonalizzata.h"

#include "MotoreTestSupport.h"

#include "core/IniFile.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using vm::documents::ModelloDocumento;
using vm::documents::OpzioniStampaDocumento;
using vm::documents::RichiestaStampaPersonalizzata;
using vm::documents::test::fattura12;
using Chiavi = RichiestaStampaPersonalizzata::Chiavi;

namespace {

OpzioniStampaDocumento personalizzato()
{
    OpzioniStampaDocumento o;
    o.ModuloPersonalizzato = true;
    o.NumeroCopie = QStringLiteral("2");
    o.ConAnteprima = true;
    o.StampaPdfVisibile = true;
    return o;
}

// Two printers are marked as found under different names so that a mix-up shows: Ufficio is
// expected in the keys, Fatture in none of them.
vm::shared::StatoGlobale::Stampanti stampanti()
{
    vm::shared::StatoGlobale::Stampanti s;
    s.StampanteDocs = QStringLiteral("Ufficio");
    s.StampanteDocsTrovata = true;
    s.StampanteDocumenti = QStringLiteral("Fatture");
    s.StampanteDocumentiTrovata = true;
    s.StampantePdf = QStringLiteral("Velmora PDF");
    return s;
}

// Opened without QIODevice::Text, so the CR LF line ends come back as written. A file that cannot
// be opened gives an empty array, which fails the comparisons made here.
QByteArray contenutoDi(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CustomLayoutRequest, TheKeysInTheirOrderForInvoice12)
{
    const Chiavi chiavi = RichiestaStampaPersonalizzata::chiavi(fattura12(), personalizzato(), stampanti(), false);
    EXPECT_EQ(chiavi, (Chiavi{{"Nome Report", "Fattura"},
                              {"Where", "DataDoc = datevalue('31/12/2024') and nrodoc = 12 and tipodoc = 'Fattura'"},
                              {"Numero Copie", "2"},
                              {"Nome Stampante", "Ufficio"},
                              {"Avviso Fine Stampa", "No"},
                              {"Anteprima", "Si"}}));

    QTemporaryDir dir;
    ASSERT_TRUE(RichiestaStampaPersonalizzata::CreaFileDiStampa(dir.path(), chiavi));
    const QString ini = dir.filePath(QStringLiteral("QLStampa.ini"));
    // Compared byte by byte: the section, then one key per line in list order, with CR LF after
    // the last one too. The Where value has equals signs of its own, so a reader must split at the
    // first.
    EXPECT_EQ(contenutoDi(ini),
              QByteArray("[Stampa]\r\nNome Report=Fattura\r\n"
                         "Where=DataDoc = datevalue('31/12/2024') and nrodoc = 12 and tipodoc = 'Fattura'\r\n"
                         "Numero Copie=2\r\nNome Stampante=Ufficio\r\nAvviso Fine Stampa=No\r\nAnteprima=Si\r\n"));
    // What the companion reads back, as the Windows profile reader gives it.
    EXPECT_EQ(vm::core::IniFile::readString(ini, u"Stampa", u"Where"),
              QStringLiteral("DataDoc = datevalue('31/12/2024') and nrodoc = 12 and tipodoc = 'Fattura'"));
    // Without QDir::Hidden the listing shows the request alone; the next check includes hidden
    // files and so counts the start ticket.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("QLStampa.ini")})
        << "no temporary file is left beside the request";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "but the start ticket";
}

TEST(CustomLayoutRequest, KeysThatChangeWithTheOptionsAndTheKeysLeftOut)
{
    using Opzioni = OpzioniStampaDocumento;
    using Stampanti = vm::shared::StatoGlobale::Stampanti;
    // attese is the full list, so a key that should be left out fails the case even if it turns up
    // blank.
    struct Caso {
        const char *nome;
        std::function<void(ModelloDocumento &, Opzioni &, Stampanti &)> cambia;
        bool multiAzienda;
        Chiavi attese;
    };
    // A DataDoc that is no date drops the whole Where key, not just the date's part. An apostrophe
    // in the type is doubled inside Where, where it stands in a quoted literal, but stays single
    // in Nome Report.
    const Caso casi[] = {
        {"PdfPrinterWhenItsBoxIsTicked", [](ModelloDocumento &, Opzioni &o, Stampanti &) { o.AbilitaStampaPdf = true; }, false,
         {{"Nome Report", "Fattura"}, {"Where", "DataDoc = datevalue('31/12/2024') and nrodoc = 12 and tipodoc = 'Fattura'"},
          {"Numero Copie", "2"}, {"Nome Stampante", "Velmora PDF"}, {"Avviso Fine Stampa", "No"}, {"Anteprima", "Si"}}},
        {"NoReportPrinterFoundNoPreview",
         [](ModelloDocumento &, Opzioni &o, Stampanti &s) {
             // With this printer not found its key is left out altogether; Fatture, still marked
             // as found, does not step in.
             s.StampanteDocsTrovata = false;
             o.ConAnteprima = false;
             o.NumeroCopie = QStringLiteral("1");
         },
         false,
         {{"Nome Report", "Fattura"}, {"Where", "DataDoc = datevalue('31/12/2024') and nrodoc = 12 and tipodoc = 'Fattura'"},
          {"Numero Copie", "1"}, {"Avviso Fine Stampa", "No"}, {"Anteprima", "No"}}},
        {"AKeyThatIsNoDateHasNoFilter",
         [](ModelloDocumento &d, Opzioni &, Stampanti &) { d.DataDoc = QStringLiteral("31/12/2024' or tipodoc <> '"); }, false,
         {{"Nome Report", "Fattura"}, {"Numero Copie", "2"}, {"Nome Stampante", "Ufficio"}, {"Avviso Fine Stampa", "No"},
          {"Anteprima", "Si"}}},
        {"TheTypeIsAValue",
         [](ModelloDocumento &d, Opzioni &, Stampanti &) { d.TipoDoc = QStringLiteral("Nota d'accredito"); }, false,
         {{"Nome Report", "Nota d'accredito"},
          {"Where", "DataDoc = datevalue('31/12/2024') and nrodoc = 12 and tipodoc = 'Nota d''accredito'"},
          {"Numero Copie", "2"}, {"Nome Stampante", "Ufficio"}, {"Avviso Fine Stampa", "No"}, {"Anteprima", "Si"}}},
        // The company follows the keys the companion reads: it prints that company's letterhead.
        {"MultiCompanyNamesTheCompanyLast",
         [](ModelloDocumento &d, Opzioni &o, Stampanti &) {
             // TipoDocAzienda holds the bare type, yet Nome Report and Where keep the company
             // suffix. In the last case, where no company is given, Codice Azienda is absent
             // rather than blank.
             d.TipoDoc = QStringLiteral("Fattura\\02");
             d.CodiceAzienda = QStringLiteral("02");
             o.TipoDocAzienda = QStringLiteral("Fattura");
         },
         true,
         {{"Nome Report", "Fattura\\02"},
          {"Where", "DataDoc = datevalue('31/12/2024') and nrodoc = 12 and tipodoc = 'Fattura\\02'"},
          {"Numero Copie", "2"}, {"Nome Stampante", "Ufficio"}, {"Avviso Fine Stampa", "No"}, {"Anteprima", "Si"},
          {"Codice Azienda", "02"}}},
        {"MultiCompanyTypeWithoutCompany", [](ModelloDocumento &, Opzioni &, Stampanti &) {}, true,
         {{"Nome Report", "Fattura"}, {"Where", "DataDoc = datevalue('31/12/2024') and nrodoc = 12 and tipodoc = 'Fattura'"},
          {"Numero Copie", "2"}, {"Nome Stampante", "Ufficio"}, {"Avviso Fine Stampa", "No"}, {"Anteprima", "Si"}}},
    };
    for (const Caso &c : casi) {
        // Each case alters fresh inputs; shared ones would carry its changes into the next.
        ModelloDocumento doc = fattura12();
        Opzioni opzioni = personalizzato();
        Stampanti s = stampanti();
        c.cambia(doc, opzioni, s);
        EXPECT_EQ(RichiestaStampaPersonalizzata::chiavi(doc, opzioni, s, c.multiAzienda), c.attese) << c.nome;
    }
}

TEST(CustomLayoutRequest, AWaitingRequestIsNeverReplacedTheNextQueuesBehindIt)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("QLStampa.ini"));
    // A request the companion could not print: it waits for its next start.
    const QByteArray inAttesa("[Stampa]\r\nNome Report=Bolla\r\nCodice Azienda=01\r\nNome Stampante=Magazzino\r\n");
    QFile vecchio(ini);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write(inAttesa);
    // Closing flushes the buffered bytes, so the waiting request is on disk before the next one is
    // written.
    vecchio.close();

    const Chiavi chiavi{{"Nome Report", "Fattura"}, {"Numero Copie", "1"}};
    ASSERT_TRUE(RichiestaStampaPersonalizzata::CreaFileDiStampa(dir.path(), chiavi));
    EXPECT_EQ(contenutoDi(ini), inAttesa) << "left as it was";
    // The new request has its own two keys; company 01 and printer Magazzino from the waiting one
    // have not leaked into it.
    EXPECT_EQ(contenutoDi(dir.filePath(QStringLiteral("QLStampa-1.ini"))), QByteArray("[Stampa]\r\nNome Report=Fattura\r\nNumero Copie=1\r\n"));

    // A value cannot add keys of its own; the request is Windows-1252.
    ASSERT_TRUE(RichiestaStampaPersonalizzata::CreaFileDiStampa(
        dir.path(), {{"Nome Report", "Fattura\r\nNome Stampante=Altra"}, {"Anteprima", QStringLiteral("Sì")}}));
    // CR and LF each become a space, hence the two blanks, and Nome Stampante=Altra stays part of
    // the report's name. The accented letter is the single byte EC.
    EXPECT_EQ(contenutoDi(dir.filePath(QStringLiteral("QLStampa-2.ini"))),
              QByteArray("[Stampa]\r\nNome Report=Fattura  Nome Stampante=Altra\r\nAnteprima=S\xec\r\n"));

    // The first ones printed, the one left still has the next behind it; with none left, the
    // next is QLStampa.ini again.
    ASSERT_TRUE(QFile::remove(ini));
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("QLStampa-1.ini"))));
    // Number 1 is free again but is not reused while 2 waits, as a new request there would come
    // before an older one. The next name is one past the highest left: 2 + 1 = 3.
    EXPECT_EQ(RichiestaStampaPersonalizzata::prossimoFile(dir.path()), dir.filePath(QStringLiteral("QLStampa-3.ini")));
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("QLStampa-2.ini"))));
    EXPECT_EQ(RichiestaStampaPersonalizzata::prossimoFile(dir.path()), ini);
    // Nothing else is left but a start ticket for each request written.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    // Two tickets for the two successful calls: the request written by hand has none, and removing
    // the requests left the tickets in place.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral(".QLStampa-avvio-*")}, QDir::Files | QDir::Hidden).size(), 2);

    EXPECT_FALSE(RichiestaStampaPersonalizzata::CreaFileDiStampa(dir.filePath(QStringLiteral("manca")), chiavi));
}

// Two workstations writing their requests into one shared folder at the same moment (two threads
// for the two programs): each request takes a place of its own, none is written over another's,
// and each leaves its start ticket.
TEST(CustomLayoutRequest, TwoWorkstationsWritingAtOnceEachKeepAPlaceOfTheirOwn)
{
    QTemporaryDir dir;
    constexpr int kPerPostazione = 60;
    std::atomic<int> scritte{0};
    // Holds both threads until both exist, so that their writes overlap instead of one finishing
    // before the other starts.
    std::atomic<bool> via{false};
    // The threads just count successes, and the checks wait until both are joined, which also
    // keeps the captured references valid. Where values run from A 0 to A 59 and B 0 to B 59, so
    // each request can be recognised later.
    const auto postazione = [&](const char *nome) {
        while (!via)
            std::this_thread::yield();
        for (int i = 0; i < kPerPostazione; ++i)
            if (RichiestaStampaPersonalizzata::CreaFileDiStampa(
                    dir.path(), {{QStringLiteral("Nome Report"), QStringLiteral("Fattura")},
                                 {QStringLiteral("Where"), QStringLiteral("%1 %2").arg(QLatin1String(nome)).arg(i)}}))
                ++scritte;
    };
    std::thread a(postazione, "A");
    std::thread b(postazione, "B");
    via = true;
    a.join();
    b.join();

    EXPECT_EQ(scritte.load(), 2 * kPerPostazione);
    const QDir cartella(dir.path());
    const QStringList richieste = cartella.entryList({QStringLiteral("QLStampa*.ini")}, QDir::Files);
    // A set counts repeated values once: if one request stood in two files, there could be 120
    // files but fewer than 120 conditions.
    QSet<QString> condizioni;
    for (const QString &f : richieste)
        condizioni << vm::core::IniFile::readString(cartella.filePath(f), u"Stampa", u"Where");
    EXPECT_EQ(richieste.size(), 2 * kPerPostazione) << "requests in the folder";
    EXPECT_EQ(condizioni.size(), 2 * kPerPostazione) << "each request in a file of its own";
    EXPECT_EQ(cartella.entryList({QStringLiteral(".QLStampa-avvio-*")}, QDir::Files | QDir::Hidden).size(), 2 * kPerPostazione);
    EXPECT_TRUE(cartella.entryList({QStringLiteral(".QLStampa-*.tmp")}, QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
