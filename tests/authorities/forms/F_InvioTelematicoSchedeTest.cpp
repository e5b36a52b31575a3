// The police file as the export form writes it: a seeded day read back from disk field by field,
// the day's second export beside the first, the rows the check flags, and the default folder of a
// new account.
#include "authorities/forms/InvioTelematicoFormTest.h"

#include "shared/forms/MessaggioBox.h"

#include "core/Cp1252.h"
#include "core/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

using namespace vm::authorities;
using vm::authorities::test::giorno;
using vm::ui::Icon;

namespace {

class SchedeDelGiornoTest : public test::InvioTelematicoFormTest
{
protected:
    // An arrived guest on 01/08/2024, a complete Italian single guest unless `altri` says otherwise.
    std::int32_t ospite(std::int32_t prenotazione, const char *cognome, const char *nome, test::Campi altri = {}) const
    {
        const std::int32_t indice = archivio.add(
            "TabellaAnagraficheAssociatePrenotazioni",
            {{"IndicePrenotazioneAssociata", prenotazione}, {"Arrivato", 1}, {"DataArrivo", giorno("01/08/2024")},
             {"DataPartenza", giorno("05/08/2024")}, {"Cognome", cognome}, {"Nome", nome},
             {"RagSociale", QString::fromUtf8(cognome) + u' ' + QString::fromUtf8(nome)}, {"TipoDiAlloggiato", "OSPITE SINGOLO"},
             {"CodiceTipoDiAlloggiato", "16"}, {"MaschioFemmina", "Maschio"}, {"DataNascita", giorno("15/03/1970")},
             {"LuogoNascita", "ROMA"}, {"ProvinciaDiNascita", "RM"}, {"StatoDiNascita", "ITALIA"}, {"Cittadinanza", "ITALIA"},
             {"Comune", "ROMA"}, {"Provincia", "RM"}, {"Nazione", "ITALIA"}, {"TipoDocumento", "CARTA DI IDENTITA'"},
             {"NroDocumento", "AX1"}, {"LuogoDocumento", "ROMA"}, {"NascitaItalia", true}, {"DocumentoItalia", true},
             {"ResidenzaItaliana", true}});
        cambiaOspite(indice, altri);
        return indice;
    }

    QString stato(std::int32_t indice) const
    {
        return archivio.campo("TabellaAnagraficheAssociatePrenotazioni", indice, "StatoInvioTelematico").toString();
    }
    // The records of a file of the folder, as the police read them.
    QStringList records(const QString &nome) const
    {
        const auto byte = vm::core::TextFile::readBytes(QDir(cartella).filePath(nome));
        return byte ? vm::core::Cp1252::decode(*byte).split(QStringLiteral("\r\n")) : QStringList();
    }
    static QString errore(const F_InvioTelematico &f, int riga) { return f.RigheArt->textMatrix(riga, F_InvioTelematico::ColErrori); }
};

// One field of the record: its positions (from 1) and what it holds.
struct Campo {
    int da, a;
    const char *nome;
    QString valore;
};

// The 14 fields of a guest's record, each filled to its width.
QList<Campo> tracciato(const char *tipo, const char *arrivo, const char *giorni, const char *cognome, const char *nome, const char *sesso,
                       const char *nascita, const char *comune, const char *provincia, const char *statoNascita,
                       const char *cittadinanza, const char *documento, const char *numero, const char *rilascio)
{
    const auto f = [](const char *v, int larghezza) { return QString::fromUtf8(v).leftJustified(larghezza, u' '); };
    return {{1, 2, "tipo alloggiato", f(tipo, 2)},
            {3, 12, "data arrivo", f(arrivo, 10)},
            {13, 14, "giorni di permanenza", f(giorni, 2)},
            {15, 64, "cognome", f(cognome, 50)},
            {65, 94, "nome", f(nome, 30)},
            {95, 95, "sesso", f(sesso, 1)},
            {96, 105, "data di nascita", f(nascita, 10)},
            {106, 114, "comune di nascita", f(comune, 9)},
            {115, 116, "provincia di nascita", f(provincia, 2)},
            {117, 125, "stato di nascita", f(statoNascita, 9)},
            {126, 134, "cittadinanza", f(cittadinanza, 9)},
            {135, 139, "tipo documento", f(documento, 5)},
            {140, 159, "numero documento", f(numero, 20)},
            {160, 168, "luogo rilascio", f(rilascio, 9)}};
}

// A day of two heads with their members, a guest born abroad and a guest born in a town that has
// since ceased, exported whole and read back from the file field by field.
TEST_F(SchedeDelGiornoTest, TheFileOfASeededDayHoldsEveryFieldInItsPlace)
{
    ospite(201, "Rossi", "Mario", {{"TipoDiAlloggiato", "CAPOFAMIGLIA"}, {"CodiceTipoDiAlloggiato", "17"}, {"DataPartenza", giorno("05/08/2024")}});
    ospite(201, "Rossi", "Lucia",
           {{"TipoDiAlloggiato", "FAMILIARE"}, {"CodiceTipoDiAlloggiato", "19"}, {"CapoGruppoFamiglia", "Rossi Mario"},
            {"MaschioFemmina", "Femmina"}, {"DataNascita", giorno("10/10/2005")}, {"NroDocumento", "CA9999"}});
    ospite(202, "Bianchi", "Luca",
           {{"TipoDiAlloggiato", "CAPOGRUPPO"}, {"CodiceTipoDiAlloggiato", "18"}, {"DataPartenza", giorno("02/08/2024")},
            {"LuogoNascita", "ROSSANO (Val. fino al 31/03/2018)"}, {"ProvinciaDiNascita", "CS"}, {"DataNascita", giorno("01/01/1960")},
            {"TipoDocumento", "PASSAPORTO ORDINARIO"}, {"NroDocumento", "YA1234567"}});
    ospite(202, "Verdi", "Paul",
           {{"TipoDiAlloggiato", "MEMBRO GRUPPO"}, {"CodiceTipoDiAlloggiato", "20"}, {"CapoGruppoFamiglia", "Bianchi Luca"},
            {"DataPartenza", giorno("02/08/2024")}, {"NascitaItalia", false}, {"NascitaEstero", true}, {"LuogoNascita", ""},
            {"ProvinciaDiNascita", ""}, {"StatoDiNascita", "GERMANIA"}, {"Cittadinanza", "GERMANIA"}, {"DataNascita", giorno("07/07/1977")}});
    ospite(203, "Müller", "Anna",
           {{"DataPartenza", giorno("20/09/2024")}, {"MaschioFemmina", "Femmina"}, {"DataNascita", giorno("03/04/1985")},
            {"NascitaItalia", false}, {"NascitaEstero", true}, {"LuogoNascita", ""}, {"ProvinciaDiNascita", ""},
            {"StatoDiNascita", "GERMANIA"}, {"Cittadinanza", "GERMANIA"}, {"ResidenzaItaliana", false}, {"ResidenzaEstera", true},
            {"Comune", ""}, {"Provincia", ""}, {"Nazione", "GERMANIA"}, {"TipoDocumento", "PASSAPORTO ORDINARIO"},
            {"NroDocumento", "C01X00T47"}, {"LuogoDocumento", "GERMANIA"}, {"DocumentoItalia", false}, {"DocumentoEstero", true}});
    F_InvioTelematico &f = apri();
    ASSERT_EQ(f.RigheArt->rows(), 6);
    for (int r = 1; r < f.RigheArt->rows(); ++r)
        EXPECT_EQ(errore(f, r), QStringLiteral("Nessun Errore")) << r;
    f.PercorsoEsportazione->setText(cartella);
    QTest::mouseClick(f.Command2, Qt::LeftButton); // SELEZIONA TUTTE
    QTest::mouseClick(f.CreaFile, Qt::LeftButton);

    const QStringList letti = records(QStringLiteral("Schede Notifica del 01082024.txt"));
    const QList<QList<Campo>> attesi = {
        tracciato("17", "01/08/2024", "04", "Rossi", "Mario", "1", "15/03/1970", "H501", "RM", "100000100", "100000100", "IDENT", "AX1",
                  "H501"),
        tracciato("19", "01/08/2024", "04", "Rossi", "Lucia", "2", "10/10/2005", "H501", "RM", "100000100", "100000100", "", "", ""),
        tracciato("18", "01/08/2024", "01", "Bianchi", "Luca", "1", "01/01/1960", "418078108", "CS", "100000100", "100000100", "PASOR",
                  "YA1234567", "H501"),
        tracciato("20", "01/08/2024", "01", "Verdi", "Paul", "1", "07/07/1977", "", "", "100000216", "100000216", "", "", ""),
        tracciato("16", "01/08/2024", "30", "Müller", "Anna", "2", "03/04/1985", "", "", "100000216", "100000216", "PASOR", "C01X00T47",
                  "100000216"),
    };
    ASSERT_EQ(letti.size(), attesi.size());
    for (int i = 0; i < attesi.size(); ++i) {
        ASSERT_EQ(letti[i].size(), 168) << i;
        for (const Campo &c : attesi[i])
            EXPECT_EQ(letti[i].mid(c.da - 1, c.a - c.da + 1), c.valore) << "record " << i + 1 << ", " << c.nome;
    }
    EXPECT_EQ(QFileInfo(QDir(cartella).filePath(QStringLiteral("Schede Notifica del 01082024.txt"))).size(), 168 * 5 + 2 * 4);
}

// A second export of the day keeps the first file as it was and writes beside it, telling the
// operator its name; every guest stamped as sent has its record in one of the day's files.
TEST_F(SchedeDelGiornoTest, TheDaysSecondExportGoesBesideTheFirst)
{
    const std::int32_t uno = ospite(1, "Uno", "Anna");
    const std::int32_t due = ospite(2, "Due", "Anna");
    F_InvioTelematico &f = apri();
    f.PercorsoEsportazione->setText(cartella);
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    QTest::mouseClick(f.CreaFile, Qt::LeftButton);
    ASSERT_NE(forms.find<vm::shared::MessaggioBox>(), nullptr);
    EXPECT_EQ(forms.find<vm::shared::MessaggioBox>()->Scritta->toPlainText(), QStringLiteral("Esportate 2 schede di notifica!"));
    const QStringList primo = records(QStringLiteral("Schede Notifica del 01082024.txt"));
    EXPECT_EQ(primo.size(), 2);
    EXPECT_EQ(f.RigheArt->rows(), 1) << "both sent";

    // Later the same day another guest arrives.
    const std::int32_t tre = ospite(3, "Tre", "Anna");
    QTest::mouseClick(f.Command1, Qt::LeftButton); // ">" of Al and back, as the operator reloads
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    ASSERT_EQ(f.RigheArt->rows(), 2);
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    dialogs.expectMessage(QStringLiteral("Esportate 1 schede di notifica nel file \"Schede Notifica del 01082024_2.txt\"; il file di oggi "
                                         "creato in precedenza resta com'era."))
        .icon(Icon::Information);
    QTest::mouseClick(f.CreaFile, Qt::LeftButton);
    EXPECT_EQ(records(QStringLiteral("Schede Notifica del 01082024.txt")), primo) << "the first batch is still on disk";
    const QStringList secondo = records(QStringLiteral("Schede Notifica del 01082024_2.txt"));
    ASSERT_EQ(secondo.size(), 1);
    EXPECT_EQ(secondo[0].mid(14, 3), QStringLiteral("Tre"));
    for (const std::int32_t indice : {uno, due, tre})
        EXPECT_TRUE(stato(indice).startsWith(QStringLiteral("Creato il 01/08/2024"))) << indice;
}

// Rows the record would not write as they stand are flagged: a town of birth that the code table
// does not know, a line break pasted into a name. The check names them instead of "Nessun Errore",
// the row is painted, and its error cell opens the booking.
TEST_F(SchedeDelGiornoTest, TheCheckFlagsATownWithoutCodeAndAControlCharacter)
{
    ospite(11, "Senzacodice", "Anna", {{"LuogoNascita", "ROSSANO"}, {"ProvinciaDiNascita", "CS"}});
    ospite(12, "Spez\r\nzato", "Anna");
    ospite(13, "Completo", "Anna");
    F_InvioTelematico &f = apri();
    ASSERT_EQ(f.RigheArt->rows(), 4);
    EXPECT_EQ(errore(f, 1), QStringLiteral("Comune di Nascita senza codice"));
    EXPECT_EQ(errore(f, 2), QStringLiteral("Cognome con caratteri non validi"));
    EXPECT_EQ(errore(f, 3), QStringLiteral("Nessun Errore"));
    for (const int r : {1, 2}) {
        EXPECT_EQ(f.RigheArt->cellBackColor(r, 3), F_InvioTelematico::ColoreIncompleta) << r;
        EXPECT_TRUE(f.RigheArt->cellFontBold(r, F_InvioTelematico::ColErrori)) << r;
    }
    clicca(f.RigheArt, 1, F_InvioTelematico::ColErrori);
    EXPECT_EQ(prenotazioniAperte, QList<std::int32_t>{11});

    // Written all the same when marked: the name's line break is a blank, the file keeps one
    // record a line.
    f.PercorsoEsportazione->setText(cartella);
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    QTest::mouseClick(f.CreaFile, Qt::LeftButton);
    const QStringList letti = records(QStringLiteral("Schede Notifica del 01082024.txt"));
    ASSERT_EQ(letti.size(), 3);
    EXPECT_EQ(letti[1].mid(14, 10), QStringLiteral("Spez  zato"));
    for (const QString &r : letti)
        EXPECT_EQ(r.size(), 168);
}

// Rows an older workstation or an import stored with a sex the record does not write ("M", a
// trailing blank): the list names them, and a row it tells "Nessun Errore" is one whose record
// holds 1 or 2 at position 95. Marked all the same, the flagged ones are written as such rows are.
TEST_F(SchedeDelGiornoTest, TheCheckNamesASexTheRecordDoesNotWrite)
{
    const struct {
        const char *cognome, *sesso, *controllo, *scritto;
    } casi[] = {{"Emme", "M", "Sesso né Maschio né Femmina", " "},
                {"Effe", "F", "Sesso né Maschio né Femmina", " "},
                {"Spazio", "Maschio ", "Sesso né Maschio né Femmina", " "},
                {"Maschile", "maschile", "Sesso né Maschio né Femmina", " "},
                {"Minuscola", "femmina", "Nessun Errore", "2"}};
    std::int32_t prenotazione = 30;
    for (const auto &c : casi)
        ospite(++prenotazione, c.cognome, "Anna", {{"MaschioFemmina", c.sesso}});
    F_InvioTelematico &f = apri();
    ASSERT_EQ(f.RigheArt->rows(), int(std::size(casi)) + 1);
    for (int r = 1; r < f.RigheArt->rows(); ++r)
        EXPECT_EQ(errore(f, r), QString::fromUtf8(casi[r - 1].controllo)) << casi[r - 1].sesso;

    f.PercorsoEsportazione->setText(cartella);
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    QTest::mouseClick(f.CreaFile, Qt::LeftButton);
    const QStringList letti = records(QStringLiteral("Schede Notifica del 01082024.txt"));
    ASSERT_EQ(letti.size(), int(std::size(casi)));
    for (int i = 0; i < letti.size(); ++i) {
        EXPECT_EQ(letti[i].mid(14, 50).trimmed(), QString::fromLatin1(casi[i].cognome));
        EXPECT_EQ(letti[i].mid(94, 1), QString::fromLatin1(casi[i].scritto)) << casi[i].sesso;
    }
}

// A name as a mis-decoded import leaves it ("Ã" and U+0081 for "Á") and a name in letters the
// file cannot hold are flagged naming the field, so that the operator types the document's Latin
// spelling; marked all the same, the file holds no byte Windows-1252 leaves undefined.
TEST_F(SchedeDelGiornoTest, TheCheckFlagsANameTheFileCannotHoldAsItStands)
{
    ospite(21, "", "Carmen", {{"Cognome", QStringLiteral("\u00c3\u0081LVAREZ")}});
    ospite(22, "Petrov", "", {{"Nome", QStringLiteral("ИВАН")}});
    ospite(23, "Kowalski", "", {{"Nome", QStringLiteral("Łukasz")}});
    F_InvioTelematico &f = apri();
    ASSERT_EQ(f.RigheArt->rows(), 4);
    EXPECT_EQ(errore(f, 1), QStringLiteral("Cognome con caratteri non validi"));
    EXPECT_EQ(errore(f, 2), QStringLiteral("Nome con caratteri non validi"));
    EXPECT_EQ(errore(f, 3), QStringLiteral("Nessun Errore"));
    for (const int r : {1, 2})
        EXPECT_EQ(f.RigheArt->cellBackColor(r, 3), F_InvioTelematico::ColoreIncompleta) << r;

    f.PercorsoEsportazione->setText(cartella);
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    QTest::mouseClick(f.CreaFile, Qt::LeftButton);
    const auto byte = vm::core::TextFile::readBytes(QDir(cartella).filePath(QStringLiteral("Schede Notifica del 01082024.txt")));
    ASSERT_TRUE(byte.has_value());
    for (const char indefinito : {'\x81', '\x8d', '\x8f', '\x90', '\x9d'})
        EXPECT_FALSE(byte->contains(indefinito)) << int(static_cast<unsigned char>(indefinito));
    const QStringList letti = records(QStringLiteral("Schede Notifica del 01082024.txt"));
    ASSERT_EQ(letti.size(), 3);
    EXPECT_EQ(letti[0].mid(14, 8), QStringLiteral("\u00c3 LVAREZ"));
    EXPECT_EQ(letti[2].mid(64, 6), QStringLiteral("Lukasz"));
}

// Another workstation stopped after its stamps' commit, before its file took its name: the form's
// next opening gives the file its name and tells the operator, who sends it as any file of the day.
TEST_F(SchedeDelGiornoTest, AnExportStoppedAfterItsStampsIsEndedWhenTheFormOpens)
{
    const std::int32_t uno = ospite(1, "Uno", "Anna");
    {
        const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        const InvioTelematico invioAltra(archivio.errori);
        const auto fermata = [](InvioTelematico::Passo passo) {
            if (passo == InvioTelematico::Passo::TimbriConfermati)
                throw std::runtime_error("the workstation stops here");
        };
        EXPECT_THROW(invioAltra.CreaFile(altra, cartella, invioAltra.Elenco(altra, {"01/08/2024", "01/08/2024", true, QString()}),
                                         vm::DateTime::fromDateTime(2024, 8, 1, 17, 0, 0), fermata),
                     std::runtime_error);
    }
    EXPECT_EQ(stato(uno), QStringLiteral("Creato il 01/08/2024 alle 17:00:00"));
    EXPECT_TRUE(QDir(cartella).entryList({QStringLiteral("Schede Notifica del *.txt")}).isEmpty());

    dialogs.expectMessage(QStringLiteral("Il file \"Schede Notifica del 01082024.txt\" di un'esportazione interrotta è stato completato: "
                                         "contiene schede segnate come inviate."))
        .icon(Icon::Information);
    F_InvioTelematico &f = apri();
    EXPECT_EQ(f.RigheArt->rows(), 1) << "nothing left to send";
    const QStringList letti = records(QStringLiteral("Schede Notifica del 01082024.txt"));
    ASSERT_EQ(letti.size(), 1);
    EXPECT_EQ(letti[0].mid(14, 3), QStringLiteral("Uno"));
    EXPECT_EQ(QDir(cartella).entryList({QStringLiteral("*.tmp")}), QStringList());
    f.Fine->click();
    settle();
    apri(); // done once: nothing to tell again
}

// A new account without a Desktop: the default export folder is made when the form opens, and the
// first file is written there.
TEST_F(SchedeDelGiornoTest, TheDefaultFolderIsMadeWhenMissing)
{
    ASSERT_FALSE(QFileInfo::exists(ctx.cartellaDesktop));
    const std::int32_t indice = ospite(1, "Primo", "Anna");
    F_InvioTelematico &f = apri();
    EXPECT_EQ(f.PercorsoEsportazione->text(), ctx.cartellaDesktop);
    EXPECT_TRUE(QFileInfo(ctx.cartellaDesktop).isDir());
    fotografa(&f, QStringLiteral("invio-telematico-cartella-predefinita"));
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    QTest::mouseClick(f.CreaFile, Qt::LeftButton);
    EXPECT_TRUE(QFileInfo::exists(QDir(ctx.cartellaDesktop).filePath(QStringLiteral("Schede Notifica del 01082024.txt"))));
    EXPECT_FALSE(stato(indice).isEmpty());
}

} // namespace
