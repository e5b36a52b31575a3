// A day of the police export tried as the front desk lives it, another workstation changing it
// between the list and the button: a family held for its member, a group with its guide, a head
// unmarked after "SELEZIONA TUTTE", a guest undone and one deleted, accented and apostrophed
// names, a passport issued abroad, a town now ceased, a minor without a document, an arrival at
// 00:30; the guests sent again among those shown as sent. The files are held against the public
// rules, the stamps read back, and the regional file and the ISTAT counts of the same day against
// a hand count of its guests, the family held included.
#include "authorities/forms/InvioTelematicoFormTest.h"
#include "authorities/RegolePubblicheSchede.h"

#include "authorities/MovimentoC59.h"
#include "authorities/Sitra.h"

#include "core/TextFile.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

using namespace vm::authorities;
using vm::authorities::test::giorno;
using vm::ui::Icon;

namespace {

// Seeds the guest archive for the export tests and gives them ways to find and mark a row by name,
// read a written file and read a guest's stamp. Guests go into the table before apri(), and names
// serve as keys throughout, so each pair of surname and name has to be unique within a test.
class GiornataInvioTest : public test::InvioTelematicoFormTest
{
protected:
    GiornataInvioTest()
    {
        archivio.statoEstero("100000215", "FRANCIA");
        archivio.statoEstero("100000219", "REGNO UNITO");
    }

    // An arrived guest of 01/08/2024, a complete Italian single guest unless `altri` says otherwise.
    std::int32_t ospite(std::int32_t prenotazione, const QString &cognome, const QString &nome, test::Campi altri = {}) const
    {
        // The row starts complete, with a stay from 1 to 4 August and one room taken; the fields
        // in altri are then written over it, so a caller names just what differs. The index
        // returned lets a caller change the same row later.
        const std::int32_t indice = archivio.add(
            "TabellaAnagraficheAssociatePrenotazioni",
            {{"IndicePrenotazioneAssociata", prenotazione}, {"Arrivato", 1}, {"DataArrivo", giorno("01/08/2024")},
             {"DataPartenza", giorno("04/08/2024")}, {"Cognome", cognome}, {"Nome", nome}, {"RagSociale", cognome + u' ' + nome},
             {"TipoDiAlloggiato", "OSPITE SINGOLO"}, {"CodiceTipoDiAlloggiato", "16"}, {"MaschioFemmina", "Femmina"},
             {"DataNascita", giorno("15/03/1970")}, {"LuogoNascita", "ROMA"}, {"ProvinciaDiNascita", "RM"}, {"StatoDiNascita", "ITALIA"},
             {"Cittadinanza", "ITALIA"}, {"Comune", "ROMA"}, {"Provincia", "RM"}, {"Nazione", "ITALIA"},
             {"TipoDocumento", "CARTA DI IDENTITA'"}, {"NroDocumento", "AX1"}, {"LuogoDocumento", "ROMA"}, {"NascitaItalia", true},
             {"DocumentoItalia", true}, {"ResidenzaItaliana", true}, {"CamereOccupate", 1}, {"TipoTurismo", "Balneare"},
             {"MezzoDiTrasporto", "Auto"}});
        cambiaOspite(indice, altri);
        return indice;
    }
    void membro(std::int32_t p, const QString &cognome, const QString &nome, const char *ruolo, const QString &capo,
                test::Campi altri = {}) const
    {
        // A member starts as a guest with no document and no room, so rooms are counted on heads
        // and singles. FAMILIARE gives code 19 and any other role 20, which is how MEMBRO GRUPPO
        // gets its code. capo is the head's surname and name with one space between, the same text
        // ospite() puts in RagSociale.
        const std::int32_t i = ospite(p, cognome, nome,
                                      {{"TipoDiAlloggiato", ruolo}, {"CodiceTipoDiAlloggiato", QString::fromLatin1(ruolo) == u"FAMILIARE" ? "19" : "20"},
                                       {"CapoGruppoFamiglia", capo}, {"TipoDocumento", ""}, {"NroDocumento", ""}, {"LuogoDocumento", ""},
                                       {"CamereOccupate", 0}});
        // Written last, so what the caller passes wins over the member defaults above as well.
        cambiaOspite(i, altri);
    }

    F_InvioTelematico &apri()
    {
        // Called by its qualified name, since this apri() hides the inherited one and a plain call
        // would recurse without end.
        F_InvioTelematico &f = InvioTelematicoFormTest::apri();
        f.PercorsoEsportazione->setText(cartella);
        return f;
    }
    static int riga(const F_InvioTelematico &f, const QString &cognome, const QString &nome)
    {
        for (int r = 1; r < f.RigheArt->rows(); ++r)
            if (f.RigheArt->textMatrix(r, 3) == cognome && f.RigheArt->textMatrix(r, 4) == nome)
                return r;
        return -1;
    }
    static void marca(F_InvioTelematico &f, const QString &cognome, const QString &nome)
    {
        // A click toggles the mark: it takes a guest out after a select-all and puts one in when
        // nothing is marked. ASSERT_GT leaves marca() alone, not the test, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop there too.
        const int r = riga(f, cognome, nome);
        ASSERT_GT(r, 0) << cognome.toStdString();
        clicca(f.RigheArt, r, 3);
    }
    QByteArray file(const QString &nome) const { return vm::core::TextFile::readBytes(QDir(cartella).filePath(nome)).value_or(QByteArray()); }
    // Reads the table, not the grid, by the name stored at that moment; a guest with no stamp
    // gives an empty string.
    QString stato(const QString &cognome, const QString &nome) const
    {
        return archivio.db
            .scalar(QStringLiteral("SELECT StatoInvioTelematico FROM TabellaAnagraficheAssociatePrenotazioni WHERE Cognome = ? AND Nome = ?"),
                    {cognome, nome})
            .toString();
    }

};

TEST_F(GiornataInvioTest, ADayChangedMeanwhileReachesThePoliceWholeAndTheRegionAndIstatCountIt)
{
    const QString capoA = QStringLiteral("D'Angelo"), nicolo = QStringLiteral("Nicolò");
    ospite(1, capoA, nicolo, {{"TipoDiAlloggiato", "CAPOFAMIGLIA"}, {"CodiceTipoDiAlloggiato", "17"}, {"MaschioFemmina", "Maschio"}});
    membro(1, capoA, QStringLiteral("Zoë"), "FAMILIARE", capoA + u' ' + nicolo, {{"DataNascita", giorno("03/03/2015")}}); // a minor
    // Léa is the relative the whole family will wait for: her birth date is removed after the list
    // is loaded.
    membro(1, capoA, QStringLiteral("Léa"), "FAMILIARE", capoA + u' ' + nicolo);
    ospite(2, QStringLiteral("Guide"), QStringLiteral("Françoise"),
           {{"TipoDiAlloggiato", "CAPOGRUPPO"}, {"CodiceTipoDiAlloggiato", "18"}, {"NascitaItalia", false}, {"NascitaEstero", true},
            {"LuogoNascita", ""}, {"ProvinciaDiNascita", ""}, {"StatoDiNascita", "FRANCIA"}, {"Cittadinanza", "FRANCIA"},
            {"ResidenzaItaliana", false}, {"ResidenzaEstera", true}, {"Comune", ""}, {"Provincia", ""}, {"Nazione", "FRANCIA"},
            {"TipoDocumento", "PASSAPORTO ORDINARIO"}, {"NroDocumento", "19FV12345"}, {"LuogoDocumento", "FRANCIA"},
            {"DocumentoItalia", false}, {"DocumentoEstero", true}});
    for (const char *n : {"Uwe", "Ida"})
        membro(2, QStringLiteral("Jäger"), QString::fromLatin1(n), "MEMBRO GRUPPO", QStringLiteral("Guide Françoise"),
               {{"NascitaItalia", false}, {"NascitaEstero", true}, {"LuogoNascita", ""}, {"ProvinciaDiNascita", ""},
                {"StatoDiNascita", "GERMANIA"}, {"Cittadinanza", "GERMANIA"}, {"ResidenzaItaliana", false}, {"Nazione", "GERMANIA"}});
    ospite(3, QStringLiteral("Smith"), QStringLiteral("John"),
           {{"NascitaItalia", false}, {"NascitaEstero", true}, {"LuogoNascita", ""}, {"ProvinciaDiNascita", ""},
            {"StatoDiNascita", "REGNO UNITO"}, {"Cittadinanza", "REGNO UNITO"}, {"ResidenzaItaliana", false}, {"Nazione", "REGNO UNITO"},
            {"TipoDocumento", "PASSAPORTO ORDINARIO"}, {"NroDocumento", "533380006"}, {"LuogoDocumento", "REGNO UNITO"},
            {"DocumentoItalia", false}, {"DocumentoEstero", true}});
    // Same day as the others but half an hour past midnight, while theirs is the bare date: it
    // must sort after them and still count as 1 August.
    ospite(4, QStringLiteral("Notte"), QStringLiteral("Ugo"), {{"DataArrivo", vm::DateTime::fromDateTime(2024, 8, 1, 0, 30)}});
    ospite(5, QStringLiteral("Annullato"), QStringLiteral("Ivo"));
    ospite(6, QStringLiteral("Cancellato"), QStringLiteral("Eva"));
    ospite(7, QStringLiteral("Capo"), QStringLiteral("Ada"), {{"TipoDiAlloggiato", "CAPOFAMIGLIA"}, {"CodiceTipoDiAlloggiato", "17"}});
    // Capo is unmarked below while Membro stays marked, so Membro is a relative whose head is not
    // in the export.
    membro(7, QStringLiteral("Membro"), QStringLiteral("Ada"), "FAMILIARE", QStringLiteral("Capo Ada"));
    ospite(8, QStringLiteral("Cessato"), QStringLiteral("Rino"), {{"LuogoNascita", "VIGO DI FASSA"}, {"ProvinciaDiNascita", "TN"}});
    // The birthplace text carries its end of validity, 31/03/2018; a birth in 1960 falls before
    // it, and the list is expected to show no error.
    ospite(9, QStringLiteral("Rossano"), QStringLiteral("Pio"),
           {{"LuogoNascita", "ROSSANO (Val. fino al 31/03/2018)"}, {"ProvinciaDiNascita", "CS"}, {"DataNascita", giorno("01/01/1960")}});
    // Two like families that part ways later: Bea Verdi is renamed and goes out, Bea Neri gets a
    // leading blank and holds Ugo back.
    for (const auto &[p, cognome] : {std::pair{10, "Verdi"}, std::pair{11, "Neri"}}) {
        ospite(p, QString::fromLatin1(cognome), QStringLiteral("Ugo"), {{"TipoDiAlloggiato", "CAPOFAMIGLIA"}, {"CodiceTipoDiAlloggiato", "17"}});
        membro(p, QString::fromLatin1(cognome), QStringLiteral("Bea"), "FAMILIARE", QString::fromLatin1(cognome) + QStringLiteral(" Ugo"));
    }

    F_InvioTelematico &f = apri();
    // Eighteen guests and the heading row: 3 D'Angelo, 3 in the group, 2 each for Capo, Verdi and
    // Neri, and 6 singles.
    ASSERT_EQ(f.RigheArt->rows(), 19);
    for (int r = 1; r < f.RigheArt->rows(); ++r)
        EXPECT_EQ(f.RigheArt->textMatrix(r, F_InvioTelematico::ColErrori),
                  f.RigheArt->textMatrix(r, 3) == u"Cessato" ? QStringLiteral("Comune di Nascita senza codice") : QStringLiteral("Nessun Errore"))
            << f.RigheArt->textMatrix(r, 3).toStdString();
    EXPECT_EQ(f.RigheArt->textMatrix(riga(f, QStringLiteral("Notte"), QStringLiteral("Ugo")), 5), QStringLiteral("01/08/2024"));

    QTest::mouseClick(f.Command2, Qt::LeftButton); // SELEZIONA TUTTE, then three taken out
    // Each click clears one mark, four in all, leaving 14 of 18. Léa and Bea Verdi belong to heads
    // that remain marked, so the export has to look at them all the same.
    ASSERT_NO_FATAL_FAILURE(marca(f, QStringLiteral("Capo"), QStringLiteral("Ada")));
    ASSERT_NO_FATAL_FAILURE(marca(f, QStringLiteral("Cessato"), QStringLiteral("Rino")));
    ASSERT_NO_FATAL_FAILURE(marca(f, capoA, QStringLiteral("Léa")));
    ASSERT_NO_FATAL_FAILURE(marca(f, QStringLiteral("Verdi"), QStringLiteral("Bea")));

    // The other workstation, after the list: Léa's birth date lost, Ivo's arrival undone, Eva deleted.
    const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    altra.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET DataNascita = NULL WHERE Nome = ?"), {QStringLiteral("Léa")});
    altra.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET Arrivato = 0 WHERE Cognome = 'Annullato'"));
    altra.execute(QStringLiteral("DELETE FROM TabellaAnagraficheAssociatePrenotazioni WHERE Cognome = 'Cancellato'"));
    // Verdi Bea (not marked, taken along) corrected; Neri Bea (marked) given a blank before her name.
    altra.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET Nome = 'Beatrice' WHERE Cognome = 'Verdi' AND Nome = 'Bea'"));
    altra.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET Nome = ' Bea' WHERE Cognome = 'Neri' AND Nome = 'Bea'"));

    // Eight is 14 marked less 7 held back, plus Beatrice, who comes along with Ugo Verdi without a
    // mark. The 7 are Nicolò, Zoë, Ivo, Eva, Membro and the two Neri; Léa is also named, as the
    // cause.
    dialogs.expectMessage(QStringLiteral("Esportate 8 schede di notifica nel file \"Schede Notifica del 01082024.txt\".\n"
                                         "Attenzione, queste schede selezionate non sono state scritte né segnate come inviate:\n"))
        .icon(Icon::Exclamation);
    QTest::mouseClick(f.CreaFile, Qt::LeftButton);
    // Without the guard, last() on an empty list would break the run; an empty text just makes the
    // checks below fail.
    const QString detto = dialogs.prompts().isEmpty() ? QString() : dialogs.prompts().last().text;
    for (const char *chi : {"D'Angelo Nicolò: famiglia in attesa di D'Angelo Léa", "D'Angelo Zoë: famiglia in attesa di D'Angelo Léa",
                            "D'Angelo Léa: Data di Nascita", "Annullato Ivo: arrivo annullato nel frattempo",
                            "Cancellato Eva: tolto/a dalla prenotazione nel frattempo", "Membro Ada: Capofamiglia non presente: Capo Ada",
                            "Neri Ugo: famiglia in attesa di Neri Bea", "Neri Bea: modificato/a nel frattempo, Nome con spazio iniziale"})
        EXPECT_TRUE(detto.contains(QString::fromUtf8(chi))) << chi << " in: " << detto.toStdString();
    const vm::DateTime giornoFile = vm::DateTime::fromDate(2024, 8, 1);
    const QByteArray primo = file(QStringLiteral("Schede Notifica del 01082024.txt"));
    EXPECT_EQ(test::regolePubblicheSchede(primo, giornoFile), QString());
    // Each entry is guest type, surname and name. Heads come right before their members, and
    // Beatrice appears under the name given after the list was loaded, so the export reads the
    // table again.
    EXPECT_EQ(test::tipiENomiSchede(primo), (QStringList{"18 Guide Françoise", "20 Jäger Uwe", "20 Jäger Ida", "16 Smith John",
                                                          "16 Rossano Pio", "17 Verdi Ugo", "19 Verdi Beatrice", "16 Notte Ugo"}))
        << "the list's order: the arrival at 00:30 after the day's others";

    // The regional file and the ISTAT counts of the day: every guest present, those held back and
    // those not marked included, the one undone and the one deleted not.
    constexpr int presenti = 16;
    // The 16 are the 18 guests less Ivo and Eva. The last two arguments are 50 rooms and 100 beds:
    // 9 rooms taken leave 41, 16 beds taken leave 84.
    const Sitra::Risultato sitra = Sitra(errori).Aggiorna(archivio.db, {giornoFile, QString(), 50, 100});
    EXPECT_EQ(sitra.records.size(), presenti);
    EXPECT_EQ(sitra.camereDisponibili, QStringLiteral("41")) << "nine heads and singles, a room each";
    EXPECT_EQ(sitra.lettiDisponibili, QStringLiteral("84"));
    for (const QString &r : sitra.records)
        EXPECT_EQ(r.mid(2, 10), QStringLiteral("01/08/2024"));
    const PresenzeC59 c59 = MovimentoC59::CalcolaPresenze(archivio.db, giornoFile, std::nullopt);
    EXPECT_EQ(c59.Arrivati, presenti);
    EXPECT_EQ(c59.PresentiNellaNotte, presenti);
    EXPECT_EQ(c59.PresentiNottePrecedente, 0);

    // Léa mended there; the list reloaded, the head marked: he goes with both daughters.
    altra.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET DataNascita = ? WHERE Nome = ?"),
                  {giorno("04/04/2012"), QStringLiteral("Léa")});
    // These two clicks must leave no mark standing: marca() toggles, so a mark left on Nicolò
    // would be removed, and one on another guest would push the count over 3.
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(marca(f, capoA, nicolo));
    // The day's plain name is taken by the first file, hence _2. Zoë and Léa make 3 with Nicolò
    // though neither was clicked.
    dialogs.expectMessage(QStringLiteral("Esportate 3 schede di notifica nel file \"Schede Notifica del 01082024_2.txt\"; il file di oggi "
                                         "creato in precedenza resta com'era."))
        .icon(Icon::Information);
    QTest::mouseClick(f.CreaFile, Qt::LeftButton);
    const QByteArray secondo = file(QStringLiteral("Schede Notifica del 01082024_2.txt"));
    EXPECT_EQ(test::regolePubblicheSchede(secondo, giornoFile), QString());
    EXPECT_EQ(test::tipiENomiSchede(secondo), (QStringList{"17 D'Angelo Nicolò", "19 D'Angelo Zoë", "19 D'Angelo Léa"}));

    // Among those shown as sent, Smith sent again by choice: alone, in a file of his own.
    oggi.set(vm::DateTime::fromDateTime(2024, 8, 1, 19, 0, 0));
    // Tutti brings guests already sent into the list, and settle() comes before a row is looked up
    // in it.
    QTest::mouseClick(f.Tutti, Qt::LeftButton);
    settle();
    ASSERT_NO_FATAL_FAILURE(marca(f, QStringLiteral("Smith"), QStringLiteral("John")));
    dialogs.expectMessage(QStringLiteral("Esportate 1 schede di notifica nel file \"Schede Notifica del 01082024_3.txt\"")).icon(Icon::Information);
    QTest::mouseClick(f.CreaFile, Qt::LeftButton);
    EXPECT_EQ(test::tipiENomiSchede(file(QStringLiteral("Schede Notifica del 01082024_3.txt"))), QStringList{"16 Smith John"});
    // The new stamp replaces the earlier one; with the clock moved to 19:00 the two can be told
    // apart.
    EXPECT_EQ(stato(QStringLiteral("Smith"), QStringLiteral("John")), QStringLiteral("Creato il 01/08/2024 alle 19:00:00"));
    // Unmarked, undone or held, these were in none of the three files, so no stamp may appear. Eva
    // has no row left to ask.
    for (const auto &[cognome, nome] : {std::pair{"Capo", "Ada"}, std::pair{"Membro", "Ada"}, std::pair{"Cessato", "Rino"},
                                        std::pair{"Annullato", "Ivo"}, std::pair{"Neri", "Ugo"}})
        EXPECT_EQ(stato(QString::fromLatin1(cognome), QString::fromLatin1(nome)), QString()) << cognome;
    EXPECT_EQ(stato(capoA, QStringLiteral("Léa")), QStringLiteral("Creato il 01/08/2024 alle 18:05:09"));
}

// The folder cannot take the file; a file of the day an older version left holds its own guests.
TEST_F(GiornataInvioTest, AFolderThatCannotTakeTheFileAndAnOlderVersionsFileOfTheDay)
{
    ospite(1, QStringLiteral("Uno"), QStringLiteral("Anna"));
    F_InvioTelematico &f = apri();
    // On Linux no ordinary file can be created in /proc, whatever the user's rights, so the write
    // is bound to fail.
    f.PercorsoEsportazione->setText(QStringLiteral("/proc"));
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    dialogs.expectMessage(QStringLiteral("non è stato creato: nessuna scheda è stata esportata né segnata come inviata.")).icon(Icon::Critical);
    QTest::mouseClick(f.CreaFile, Qt::LeftButton);
    EXPECT_EQ(stato(QStringLiteral("Uno"), QStringLiteral("Anna")), QString());

    // One line of 168 characters that matches no guest, so any change to the old file shows in the
    // byte comparison below.
    const QByteArray vecchio = QByteArray(168, 'x') + "\r\n";
    ASSERT_TRUE(vm::core::TextFile::writeBytes(QDir(cartella).filePath(QStringLiteral("Schede Notifica del 01082024.txt")), vecchio));
    f.PercorsoEsportazione->setText(cartella);
    // The guest is still marked from the first attempt, as nothing is clicked in the list again.
    // The _2 comes from the file found in the folder, since this test has exported nothing yet.
    dialogs.expectMessage(QStringLiteral("Esportate 1 schede di notifica nel file \"Schede Notifica del 01082024_2.txt\"; il file di oggi "
                                         "creato in precedenza resta com'era."))
        .icon(Icon::Information);
    QTest::mouseClick(f.CreaFile, Qt::LeftButton);
    EXPECT_EQ(file(QStringLiteral("Schede Notifica del 01082024.txt")), vecchio);
    EXPECT_EQ(test::tipiENomiSchede(file(QStringLiteral("Schede Notifica del 01082024_2.txt"))), QStringList{"16 Uno Anna"});
    EXPECT_FALSE(stato(QStringLiteral("Uno"), QStringLiteral("Anna")).isEmpty());
}

} // namespace
