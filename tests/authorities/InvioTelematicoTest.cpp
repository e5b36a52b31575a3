/*
 * Tests the police export from the list of guests to the file on disk, on a test archive with its
 * own folder. Guests are added, Elenco() lists them by a filter, ControllaElenco() gives one text
 * for each listed row, and CreaFile() writes the chosen rows and stamps StatoInvioTelematico on
 * the guests written. The stamp is the state the steps share: it takes a guest out of the next
 * list of guests to send. A second connection to the same archive plays another workstation,
 * changing rows between listing and export. Times are passed in, so file names and stamps can be
 * compared exactly.
 */
#include "authorities/AuthoritiesTestArchive.h"
#include "authorities/RegolePubblicheSchede.h"

#include "authorities/CodiciPolizia.h"
#include "authorities/InvioTelematico.h"
#include "authorities/SchedaNotifica.h"

#include "core/TextFile.h"

#include <QDir>
#include <QFileInfo>

#include <tuple>

using namespace vm::authorities;
using vm::authorities::test::AuthoritiesTestArchive;
using vm::authorities::test::giorno;

namespace {

// Googletest makes a new object for each test, so no guest, stamp or file is handed on from one
// test to the next.
class InvioTelematicoTest : public ::testing::Test
{
protected:
    // The town, state and document codes are not added here; completa() brings them in for the
    // tests that need a row to pass the check.
    InvioTelematicoTest() { archivio.tipiAlloggiato(); }

    // An arrived guest of booking `prenotazione`, complete for the police.
    std::int32_t ospite(std::int32_t prenotazione, const char *cognome, const char *tipo, const char *codice, const char *capo = "",
                        const char *arrivo = "01/08/2024", const char *azienda = "", int ordine = 0) const
    {
        // The full name is the surname followed by " Anna", and a member names its head by that
        // text in `capo`. Residence, birthplace and document stay unset, so a guest who must pass
        // the check also needs completa(). The returned index is the key for later updates.
        const QString nome = QString::fromUtf8(cognome);
        return archivio.add("TabellaAnagraficheAssociatePrenotazioni",
                            {{"IndicePrenotazioneAssociata", prenotazione}, {"Arrivato", 1}, {"DataArrivo", giorno(arrivo)},
                             {"DataPartenza", giorno("05/08/2024")}, {"Cognome", nome}, {"Nome", "Anna"},
                             {"RagSociale", nome + QStringLiteral(" Anna")}, {"TipoDiAlloggiato", tipo},
                             {"CodiceTipoDiAlloggiato", codice}, {"CapoGruppoFamiglia", capo}, {"OrdinamentoTipoAlloggiato", ordine},
                             {"CodiceAzienda", azienda}, {"MaschioFemmina", "Femmina"}, {"DataNascita", giorno("02/02/1980")}});
    }

    // The police data of a guest born and resident in Rome, with the codes it needs.
    void completa(std::int32_t indice) const
    {
        // The empty state table stands for all three code tables: the first guest completed adds
        // the codes, and later ones skip this, so no code is entered twice.
        if (archivio.conta("TabellaCodiciStati") == 0) {
            archivio.comune("H501", "ROMA", "RM");
            archivio.statoEstero("100000100", "ITALIA");
            archivio.documento("IDENT", "CARTA DI IDENTITA'");
        }
        // One UPDATE for each field, its name put into the text because a column cannot be bound.
        // Surname, name and full name are left alone, so a test can set them before or after this
        // call.
        for (const auto &[campo, valore] : std::initializer_list<std::pair<const char *, vm::db::Value>>{
                 {"MaschioFemmina", QStringLiteral("Femmina")}, {"DataNascita", giorno("02/02/1980")},
                 {"LuogoNascita", QStringLiteral("ROMA")}, {"ProvinciaDiNascita", QStringLiteral("RM")}, {"StatoDiNascita", QStringLiteral("ITALIA")},
                 {"Cittadinanza", QStringLiteral("ITALIA")}, {"Comune", QStringLiteral("ROMA")}, {"Provincia", QStringLiteral("RM")},
                 {"Nazione", QStringLiteral("ITALIA")}, {"TipoDocumento", QStringLiteral("CARTA DI IDENTITA'")},
                 {"NroDocumento", QStringLiteral("AA111OLD")}, {"LuogoDocumento", QStringLiteral("ROMA")}, {"NascitaItalia", true},
                 {"DocumentoItalia", true}, {"ResidenzaItaliana", true}})
            archivio.db.execute(
                QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET %1 = ? WHERE Indice = ?").arg(QLatin1String(campo)),
                {valore, indice});
    }

    // Keeps the order of the rows, so comparing the result checks the sorting as well as the
    // choice.
    static QStringList cognomi(const QList<SchedaOspite> &righe)
    {
        QStringList c;
        for (const SchedaOspite &o : righe)
            c << o.Cognome;
        return c;
    }

    // Members are built in the order they are declared, and `invio` takes the error handler of
    // `archivio`, so the archive has to come first.
    AuthoritiesTestArchive archivio;
    InvioTelematico invio{archivio.errori};
    // This fixed moment gives the file name "Schede Notifica del 01082024.txt" and the stamp
    // "Creato il 01/08/2024 alle 18:05:09". Tests add seconds to it to tell one export from the
    // next.
    const vm::DateTime adesso = vm::DateTime::fromDateTime(2024, 8, 1, 18, 5, 9);
};

// The file needs a head directly before its members, an order that sorting by type or name alone
// would not give.
TEST_F(InvioTelematicoTest, EachHeadIsFollowedByItsOwnMembers)
{
    // Two families in one booking and arrival day: both heads sort before all the members.
    ospite(7, "Verdi", "FAMILIARE", "19", "Bianchi Anna", "01/08/2024", "", 1);
    // Added after its member Verdi, so the order of entry cannot be what puts the head first.
    ospite(7, "Bianchi", "CAPOFAMIGLIA", "17");
    ospite(7, "Neri", "FAMILIARE", "19", "Rossi Anna", "01/08/2024", "", 1);
    ospite(7, "Rossi", "CAPOFAMIGLIA", "17");
    // The head's name in capitals still belongs to Rossi Anna: names are matched without regard to
    // case.
    ospite(7, "Gialli", "FAMILIARE", "19", "ROSSI ANNA", "01/08/2024", "", 2);
    // No guest bears this head's name. The row is not dropped but goes to the end of its booking.
    ospite(7, "Viola", "FAMILIARE", "19", "Nessuno", "01/08/2024", "", 3);
    // Entered last but in booking 3, so it is listed before all of booking 7.
    ospite(3, "Singolo", "OSPITE SINGOLO", "16");
    // The fields are first day, last day, only those still to send, and company; empty texts and
    // false set no limit.
    const InvioTelematico::Filtro tutti{QString(), QString(), false, QString()};
    EXPECT_EQ(cognomi(invio.Elenco(archivio.db, tutti)),
              (QStringList{"Singolo", "Bianchi", "Verdi", "Rossi", "Neri", "Gialli", "Viola"}));
}

// The filters are tried singly and together on four rows that differ in day, company, stamp and
// arrival.
TEST_F(InvioTelematicoTest, ThePeriodTheOptionAndTheCompanyChooseTheRows)
{
    ospite(1, "Ieri", "OSPITE SINGOLO", "16", "", "31/07/2024", "A");
    ospite(2, "Oggi", "OSPITE SINGOLO", "16", "", "01/08/2024", "B");
    const std::int32_t inviato = ospite(3, "Inviato", "OSPITE SINGOLO", "16", "", "01/08/2024", "A");
    archivio.db.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET StatoInvioTelematico = 'x' WHERE Indice = ?"),
                        {inviato});
    // Has not arrived, and so appears in none of the lists below, though the date fits.
    archivio.add("TabellaAnagraficheAssociatePrenotazioni", {{"Arrivato", 0}, {"DataArrivo", giorno("01/08/2024")}, {"Cognome", "Atteso"}});

    // Ieri falls out by its day and Inviato by its stamp.
    EXPECT_EQ(cognomi(invio.Elenco(archivio.db, {"01/08/2024", "01/08/2024", true, QString()})), QStringList{"Oggi"});
    // An empty first day leaves the start open, and false brings back the guest already stamped.
    EXPECT_EQ(cognomi(invio.Elenco(archivio.db, {"", "01/08/2024", false, QString()})), (QStringList{"Ieri", "Oggi", "Inviato"}));
    // A text that is no date sets no limit at that end. Oggi is left out here for its company, B,
    // not for its day.
    EXPECT_EQ(cognomi(invio.Elenco(archivio.db, {"31/07/2024", "non so", false, "A"})), (QStringList{"Ieri", "Inviato"}));
    // Company A has two arrived guests in these days, Ieri and Inviato; the second is stamped,
    // which leaves 1.
    EXPECT_EQ(invio.Totale(archivio.db, {"31/07/2024", "01/08/2024", true, "A"}), 1) << "the total counts what the list shows";
    EXPECT_EQ(invio.Totale(archivio.db, {"31/07/2024", "01/08/2024", true, ""}), 2) << "no company: every company";
}

// Follows one folder through three calls: nothing chosen, two guests, then the remaining three.
// The file of an earlier call has to keep its bytes in the later ones.
TEST_F(InvioTelematicoTest, TheFileIsWrittenWholeThenTheGuestsAreStamped)
{
    // The size of the list plus one gives each guest a booking of their own, 1 to 5, so the rows
    // are listed in the order of entry.
    QList<std::int32_t> indici;
    for (const char *c : {"Uno", "Due", "Tre", "Quattro", "Cinque"})
        indici << ospite(indici.size() + 1, c, "OSPITE SINGOLO", "16");
    QList<SchedaOspite> righe = invio.Elenco(archivio.db, {"01/08/2024", "01/08/2024", true, QString()});
    ASSERT_EQ(righe.size(), 5);

    const QString cartella = archivio.dir.path();
    const QString nome = QDir(cartella).filePath(QStringLiteral("Schede Notifica del 01082024.txt"));
    // The text is no record, so any change to this file shows at once. Being non-empty, it also
    // counts as the day's file already made.
    vm::core::TextFile::write(nome, QStringLiteral("file di prima"));
    // With no rows chosen the call ends with its own outcome, before the file of the day is
    // touched.
    InvioTelematico::Risultato r = invio.CreaFile(archivio.db, cartella, {}, adesso);
    EXPECT_EQ(r.esito, InvioTelematico::Esito::NessunaRiga);
    EXPECT_EQ(vm::core::TextFile::read(nome), QStringLiteral("file di prima")) << "nothing marked leaves the earlier file";

    // The day's file already there (an earlier run, another workstation) stays: the records go
    // beside it.
    r = invio.CreaFile(archivio.db, cartella, {righe[3], righe[1]}, adesso);
    EXPECT_EQ(r.esito, InvioTelematico::Esito::Esportate);
    // The rows were handed over as fourth, then second; the bytes below show that this order is
    // kept.
    EXPECT_EQ(r.schede, 2);
    EXPECT_EQ(r.percorso, QDir(cartella).filePath(QStringLiteral("Schede Notifica del 01082024_2.txt")));
    EXPECT_TRUE(r.ulteriore);
    EXPECT_EQ(vm::core::TextFile::read(nome), QStringLiteral("file di prima"));
    const QByteArray bytes = *vm::core::TextFile::readBytes(r.percorso);
    // 168 * 2 + 2 = 338: the line break stands between records and not after the last one.
    ASSERT_EQ(bytes.size(), 168 * 2 + 2);
    EXPECT_EQ(bytes.mid(168, 2), "\r\n");
    EXPECT_EQ(bytes.mid(14, 7), "Quattro");
    // The second record begins at 168 + 2 = 170, and the surname 14 characters into it.
    EXPECT_EQ(bytes.mid(170 + 14, 3), "Due");
    const QString timbro = QStringLiteral("Creato il 01/08/2024 alle 18:05:09");
    EXPECT_EQ(archivio.campo("TabellaAnagraficheAssociatePrenotazioni", indici[3], "StatoInvioTelematico").toString(), timbro);
    EXPECT_EQ(archivio.campo("TabellaAnagraficheAssociatePrenotazioni", indici[1], "StatoInvioTelematico").toString(), timbro);
    // Guests who were not chosen keep a null stamp, so 5 - 2 = 3 remain in the next list.
    EXPECT_TRUE(archivio.campo("TabellaAnagraficheAssociatePrenotazioni", indici[0], "StatoInvioTelematico").isNull());
    EXPECT_EQ(invio.Elenco(archivio.db, {"01/08/2024", "01/08/2024", true, QString()}).size(), 3);

    // Three records: 508 bytes, the last the 168th character of the third, in the day's next file.
    archivio.db.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET LuogoDocumento = 'ROMA' WHERE Indice = ?"),
                        {indici[4]});
    // Gives ROMA a code that is easy to recognise. Cinque is the one guest whose document place
    // was set to ROMA, and booking 5 puts that record last, so the file has to end with this code.
    archivio.comune("ZZZZZZZZZ", "ROMA", "RM");
    // Listed again because the rows in hand were read before Cinque was changed.
    righe = invio.Elenco(archivio.db, {"01/08/2024", "01/08/2024", true, QString()});
    r = invio.CreaFile(archivio.db, cartella, righe, adesso);
    EXPECT_EQ(QFileInfo(r.percorso).fileName(), QStringLiteral("Schede Notifica del 01082024_3.txt"));
    const QByteArray tre = *vm::core::TextFile::readBytes(r.percorso);
    // 168 * 3 + 2 * 2 = 508: three records and the two line breaks between them.
    ASSERT_EQ(tre.size(), 508);
    EXPECT_EQ(tre.right(9), "ZZZZZZZZZ");
    // The third file was added without rewriting the second.
    EXPECT_EQ(bytes, *vm::core::TextFile::readBytes(QDir(cartella).filePath(QStringLiteral("Schede Notifica del 01082024_2.txt"))));
}

// Two exports of one day read back from disk: the first file is the day's own, the second goes
// beside it, and every guest stamped as sent has its record in one of the day's files.
TEST_F(InvioTelematicoTest, TwoExportsOfOneDayKeepEveryStampedRecordOnDisk)
{
    QList<std::int32_t> indici;
    for (const char *c : {"Uno", "Due", "Tre"})
        indici << ospite(indici.size() + 1, c, "OSPITE SINGOLO", "16");
    const QString cartella = archivio.dir.path();
    // The same filter serves twice: after the first export it leaves out the two stamped guests,
    // and the second listing holds Tre alone.
    const InvioTelematico::Filtro daInviare{"01/08/2024", "01/08/2024", true, QString()};
    QList<SchedaOspite> righe = invio.Elenco(archivio.db, daInviare);
    ASSERT_EQ(righe.size(), 3);
    const InvioTelematico::Risultato primo = invio.CreaFile(archivio.db, cartella, {righe[0], righe[1]}, adesso);
    EXPECT_EQ(QFileInfo(primo.percorso).fileName(), QStringLiteral("Schede Notifica del 01082024.txt"));
    EXPECT_FALSE(primo.ulteriore);
    righe = invio.Elenco(archivio.db, daInviare);
    ASSERT_EQ(righe.size(), 1);
    // An hour later is still the same day, so the file name has to be told apart by its number and
    // not by its date.
    const InvioTelematico::Risultato secondo = invio.CreaFile(archivio.db, cartella, righe, adesso.addSeconds(3600));
    EXPECT_EQ(secondo.esito, InvioTelematico::Esito::Esportate);
    EXPECT_EQ(QFileInfo(secondo.percorso).fileName(), QStringLiteral("Schede Notifica del 01082024_2.txt"));
    EXPECT_TRUE(secondo.ulteriore);

    // The records of both files are joined into one list. As no file ends with a line break,
    // splitting gives 2 + 1 = 3 texts and no empty one.
    QStringList suDisco;
    // By name, the day's own file comes before the one ending in _2, so the records come back in
    // the order of export. The comparison by position below depends on it.
    for (const QString &file : QDir(cartella).entryList({QStringLiteral("Schede Notifica del 01082024*.txt")}, QDir::Files, QDir::Name))
        suDisco += QString::fromLatin1(*vm::core::TextFile::readBytes(QDir(cartella).filePath(file))).split(QStringLiteral("\r\n"));
    ASSERT_EQ(suDisco.size(), 3);
    for (int i = 0; i < indici.size(); ++i) {
        EXPECT_FALSE(archivio.campo("TabellaAnagraficheAssociatePrenotazioni", indici[i], "StatoInvioTelematico").toString().isEmpty());
        // The surname field is 50 characters wide from position 14 and filled up with blanks,
        // hence the trim.
        EXPECT_EQ(suDisco[i].mid(14, 50).trimmed(), QStringList({"Uno", "Due", "Tre"})[i]);
    }
}

// Two workstations list the same guests and export them one after the other: the second finds
// the stamps of the first inside its own operation and writes none of those guests again; a guest
// shown as sent and marked again on purpose is sent again.
TEST_F(InvioTelematicoTest, AGuestExportedMeanwhileElsewhereIsNeitherStampedNorWrittenAgain)
{
    QList<std::int32_t> indici;
    for (const char *c : {"Uno", "Due", "Tre"})
        indici << ospite(indici.size() + 1, c, "OSPITE SINGOLO", "16");
    const QString cartella = archivio.dir.path();
    const InvioTelematico::Filtro daInviare{"01/08/2024", "01/08/2024", true, QString()};
    // A separate connection to the same archive file, with its own notices and error handler
    // below, acts as the other workstation.
    const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    vm::authorities::test::AvvisiRegistrati avvisiAltra;
    vm::shared::GestoreErrori erroriAltra{archivio.stato, avvisiAltra};
    const InvioTelematico invioAltra{erroriAltra};

    // Both lists are read before either export, so `qui` goes on holding all three guests as
    // unsent after the other side has stamped two of them.
    const QList<SchedaOspite> qui = invio.Elenco(archivio.db, daInviare);
    const QList<SchedaOspite> la = invioAltra.Elenco(altra, daInviare);
    ASSERT_EQ(qui.size(), 3);
    const InvioTelematico::Risultato primo = invioAltra.CreaFile(altra, cartella, {la[0], la[1]}, adesso);
    ASSERT_EQ(primo.esito, InvioTelematico::Esito::Esportate);
    EXPECT_EQ(primo.giaInviate, 0);

    // Three rows go in: Uno and Due are found stamped and counted in giaInviate, and Tre alone is
    // written. 2 + 1 accounts for the whole choice.
    const InvioTelematico::Risultato secondo = invio.CreaFile(archivio.db, cartella, qui, adesso.addSeconds(60));
    EXPECT_EQ(secondo.esito, InvioTelematico::Esito::Esportate);
    EXPECT_EQ(secondo.schede, 1);
    EXPECT_EQ(secondo.giaInviate, 2);
    const QByteArray bytes = *vm::core::TextFile::readBytes(secondo.percorso);
    // A single record has no line break at all.
    ASSERT_EQ(bytes.size(), 168);
    EXPECT_EQ(bytes.mid(14, 3), "Tre");
    // The first stamp stands: 18:05:09 and not 18:06:09, the time of the second export.
    EXPECT_EQ(archivio.campo("TabellaAnagraficheAssociatePrenotazioni", indici[0], "StatoInvioTelematico").toString(),
              QStringLiteral("Creato il 01/08/2024 alle 18:05:09"));

    // All of them sent meanwhile: nothing written, no file.
    const InvioTelematico::Risultato terzo = invio.CreaFile(archivio.db, cartella, qui, adesso.addSeconds(120));
    // An outcome of its own, so the caller can tell "sent meanwhile" from "nothing chosen". The
    // folder still holds just the two earlier files.
    EXPECT_EQ(terzo.esito, InvioTelematico::Esito::GiaInviate);
    EXPECT_EQ(terzo.giaInviate, 3);
    EXPECT_EQ(QDir(cartella).entryList({QStringLiteral("Schede Notifica del 01082024*.txt")}).size(), 2);

    // Shown as sent ("VISUALIZZA TUTTE") and marked again: sent again, under a new stamp.
    const QList<SchedaOspite> tutte = invio.Elenco(archivio.db, {"01/08/2024", "01/08/2024", false, QString()});
    const InvioTelematico::Risultato ancora = invio.CreaFile(archivio.db, cartella, {tutte[0]}, adesso.addSeconds(180));
    EXPECT_EQ(ancora.esito, InvioTelematico::Esito::Esportate);
    EXPECT_EQ(ancora.schede, 1);
    // 180 seconds after 18:05:09 gives 18:08:09: the new stamp replaces the old one.
    EXPECT_EQ(archivio.campo("TabellaAnagraficheAssociatePrenotazioni", indici[0], "StatoInvioTelematico").toString(),
              QStringLiteral("Creato il 01/08/2024 alle 18:08:09"));
}

// One booking of two families and a group whose head has not arrived: a head exported at the
// other workstation takes its member along, the list's export writes the other family whole, and a
// member never follows another head nor stands without its own.
TEST_F(InvioTelematicoTest, AHeadTakesItsMembersAlongAndAMemberFollowsOnlyItsOwnHead)
{
    // Adds a complete guest of booking 7. An empty `capo` makes the guest a head, who names
    // himself as head and sorts as 1; a member names the head's full name and sorts as 2.
    const auto persona = [this](const char *cognome, const char *nome, const char *tipo, const char *codice, const char *capo,
                                int arrivato = 1) {
        const QString ragSociale = QString::fromUtf8(cognome) + u' ' + QString::fromUtf8(nome);
        const std::int32_t indice = archivio.add("TabellaAnagraficheAssociatePrenotazioni",
                            {{"IndicePrenotazioneAssociata", 7}, {"Arrivato", arrivato}, {"DataArrivo", giorno("01/08/2024")},
                             {"DataPartenza", giorno("05/08/2024")}, {"Cognome", cognome}, {"Nome", nome}, {"RagSociale", ragSociale},
                             {"TipoDiAlloggiato", tipo}, {"CodiceTipoDiAlloggiato", codice},
                             {"CapoGruppoFamiglia", *capo ? QString::fromUtf8(capo) : ragSociale},
                             {"OrdinamentoTipoAlloggiato", QString::fromLatin1(*capo ? "2" : "1")}});
        completa(indice);
        return indice;
    };
    const std::int32_t mario = persona("Rossi", "Mario", "CAPOFAMIGLIA", "17", "");
    const std::int32_t lucia = persona("Rossi", "Lucia", "FAMILIARE", "19", "Rossi Mario");
    const std::int32_t paolo = persona("Bianchi", "Paolo", "CAPOFAMIGLIA", "17", "");
    const std::int32_t sara = persona("Bianchi", "Sara", "FAMILIARE", "19", "Bianchi Paolo");
    // The group's head is in the booking but has not arrived, so Neri Ada has no head who can be
    // written. His index is not kept, as no check needs it.
    persona("Verdi", "Ugo", "CAPOGRUPPO", "18", "", 0);
    const std::int32_t ada = persona("Neri", "Ada", "MEMBRO GRUPPO", "20", "Verdi Ugo");
    const InvioTelematico::Filtro daInviare{"01/08/2024", "01/08/2024", true, QString()};
    // Read before the other workstation exports: these rows still show both Rossi as unsent when
    // they are handed over further down.
    const QList<SchedaOspite> qui = invio.Elenco(archivio.db, daInviare);
    const CodiciPolizia codici = invio.Codici(archivio.db, qui);
    // Bianchi is listed before Rossi although entered later, and Neri, without a listed head,
    // comes at the end.
    EXPECT_EQ(cognomi(qui), (QStringList{"Bianchi", "Bianchi", "Rossi", "Rossi", "Neri"}));
    // One text for each row, in the order of the list; an empty one means no fault was found.
    EXPECT_EQ(invio.ControllaElenco(archivio.db, qui, codici, adesso), (QStringList{"", "", "", "", "Capogruppo non presente: Verdi Ugo"}));

    // The other workstation exports Rossi Mario alone: his daughter goes with him.
    const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    vm::authorities::test::AvvisiRegistrati avvisiAltra;
    vm::shared::GestoreErrori erroriAltra{archivio.stato, avvisiAltra};
    const InvioTelematico invioAltra{erroriAltra};
    // Holds the head alone. That Lucia also appears in the file shows that members are taken from
    // the archive and not from the choice handed over.
    QList<SchedaOspite> soloMario;
    for (const SchedaOspite &o : invioAltra.Elenco(altra, daInviare))
        if (o.Indice == mario)
            soloMario << o;
    const InvioTelematico::Risultato la = invioAltra.CreaFile(altra, archivio.dir.path(), soloMario, adesso);
    ASSERT_EQ(la.esito, InvioTelematico::Esito::Esportate);
    // Reads a record by its fixed positions: type in the first 2 characters, surname in 50 from
    // position 14, name in 30 from position 64.
    const auto tipiENomi = [](const QString &percorso) {
        QStringList r;
        for (const QString &record : QString::fromLatin1(*vm::core::TextFile::readBytes(percorso)).split(QStringLiteral("\r\n")))
            r << record.left(2) + u' ' + record.mid(14, 50).trimmed() + u' ' + record.mid(64, 30).trimmed();
        return r;
    };
    EXPECT_EQ(tipiENomi(la.percorso), (QStringList{"17 Rossi Mario", "19 Rossi Lucia"}));

    // Here the whole list is marked: the Bianchi family, and neither Rossi again; the group member
    // without her head is left out and named.
    const InvioTelematico::Risultato r = invio.CreaFile(archivio.db, archivio.dir.path(), qui, adesso.addSeconds(60));
    ASSERT_EQ(r.esito, InvioTelematico::Esito::Esportate);
    EXPECT_EQ(tipiENomi(r.percorso), (QStringList{"17 Bianchi Paolo", "19 Bianchi Sara"}));
    // Mario and Lucia were both in the marked list and both stamped meanwhile. Ada is not counted
    // here: her reason stands among the left out.
    EXPECT_EQ(r.giaInviate, 2);
    EXPECT_EQ(r.escluse, QStringList{"Neri Ada: Capogruppo non presente: Verdi Ugo"});
    const auto timbro = [this](std::int32_t indice) {
        return archivio.campo("TabellaAnagraficheAssociatePrenotazioni", indice, "StatoInvioTelematico").toString();
    };
    // Mother file and member share one moment: Lucia, taken along, carries the same stamp as
    // Mario, and this later export did not renew it.
    EXPECT_EQ((QStringList{timbro(mario), timbro(lucia)}), (QStringList(2, QStringLiteral("Creato il 01/08/2024 alle 18:05:09"))));
    EXPECT_EQ((QStringList{timbro(paolo), timbro(sara)}), (QStringList(2, QStringLiteral("Creato il 01/08/2024 alle 18:06:09"))));
    // Qt holds a null and an empty string equal, so this passes for both.
    EXPECT_EQ(timbro(ada), QString());

    // Marked alone, the member is not written at all.
    const InvioTelematico::Risultato sola =
        invio.CreaFile(archivio.db, archivio.dir.path(), invio.Elenco(archivio.db, daInviare), adesso.addSeconds(120));
    // Every row handed over was left out, which has an outcome of its own. No file is made, and
    // the two earlier ones are the whole count below.
    EXPECT_EQ(sola.esito, InvioTelematico::Esito::Escluse);
    EXPECT_EQ(sola.escluse, QStringList{"Neri Ada: Capogruppo non presente: Verdi Ugo"});
    EXPECT_EQ(QDir(archivio.dir.path()).entryList({QStringLiteral("Schede Notifica del *.txt")}).size(), 2);
}

// Each marked guest is written as stored when the file is made, not as the list read it: a
// correction made meanwhile at another workstation reaches the police; a row changed into one the
// check refuses, an arrival undone, a guest taken out of the booking are left out, unstamped and
// named.
TEST_F(InvioTelematicoTest, EachGuestIsWrittenAsStoredWhenTheFileIsMade)
{
    QList<std::int32_t> indici;
    // Six single guests, so no row depends on another: what happens to one of them comes from its
    // own change.
    for (const char *c : {"Uno", "Due", "Tre", "Quattro", "Cinque", "Sei"}) {
        indici << ospite(indici.size() + 1, c, "OSPITE SINGOLO", "16");
        completa(indici.back());
    }
    const QList<SchedaOspite> righe = invio.Elenco(archivio.db, {"01/08/2024", "01/08/2024", true, QString()});
    const CodiciPolizia codici = invio.Codici(archivio.db, righe);
    // All six pass at first, so the faults reported later come from the changes made in between.
    EXPECT_EQ(invio.ControllaElenco(archivio.db, righe, codici, adesso), QStringList(6, QString()));

    const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    // Writes through the other connection after the list was read, so `righe` keeps the old values
    // while the archive holds the new ones.
    const auto cambia = [&](const char *sql, std::int32_t indice) {
        altra.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET %1 WHERE Indice = ?").arg(QLatin1String(sql)),
                      {indice});
    };
    // A change that still passes the check: the guest is written, with the new number.
    cambia("NroDocumento = 'BB222NEW'", indici[0]);
    cambia("NroDocumento = ''", indici[1]);
    cambia("Arrivato = 0", indici[2]);
    altra.execute(QStringLiteral("DELETE FROM TabellaAnagraficheAssociatePrenotazioni WHERE Indice = ?"), {indici[3]});
    // A leading blank is refused by the check. Cinque, at index 4, is left unchanged to show that
    // an untouched row goes through beside the others.
    cambia("Cognome = ' Sei'", indici[5]);

    const InvioTelematico::Risultato r = invio.CreaFile(archivio.db, archivio.dir.path(), righe, adesso);
    ASSERT_EQ(r.esito, InvioTelematico::Esito::Esportate);
    const QStringList records = QString::fromLatin1(*vm::core::TextFile::readBytes(r.percorso)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(records.size(), 2);
    // The document number stands in 20 characters from position 139. It is the value stored by the
    // other workstation, not the one in `righe`.
    EXPECT_EQ(records[0].mid(14, 3) + records[0].mid(139, 20).trimmed(), QStringLiteral("UnoBB222NEW"));
    EXPECT_EQ(records[1].mid(14, 6) + records[1].mid(139, 20).trimmed(), QStringLiteral("CinqueAA111OLD"));
    // The left out are named in the order of the list, even Quattro, whose row is gone from the
    // archive by now.
    EXPECT_EQ(r.escluse, (QStringList{"Due Anna: modificato/a nel frattempo, Numero Documento", "Tre Anna: arrivo annullato nel frattempo",
                                      "Quattro Anna: tolto/a dalla prenotazione nel frattempo",
                                      "Sei Anna: modificato/a nel frattempo, Cognome con spazio iniziale"}));
    // Guests left out for a fault are not counted as already sent.
    EXPECT_EQ(r.giaInviate, 0);
    QStringList timbri;
    for (const std::int32_t i : indici)
        timbri << archivio.campo("TabellaAnagraficheAssociatePrenotazioni", i, "StatoInvioTelematico").toString();
    const QString timbro = QStringLiteral("Creato il 01/08/2024 alle 18:05:09");
    // The texts follow `indici`: the first and fifth guests carry a stamp, the others none; the
    // fourth row no longer exists.
    EXPECT_EQ(timbri, (QStringList{timbro, "", "", "", timbro, ""}));
}

// A list checked before midnight and the file made after it: a marked row standing as listed is
// checked again for its arrival against the file's day. One the list's day allowed and the file's
// day does not was told "Nessun Errore": it is left out and named, a head with her family; one
// the list already flagged was marked anyway, and is written as such a row is.
TEST_F(InvioTelematicoTest, AMarkedRowsArrivalIsCheckedAgainstTheFilesDay)
{
    // Three arrival days around the limit, which lets through yesterday and today. The family of
    // booking 4 arrives on the same day as Ieri, so its rows change along with hers.
    const std::int32_t ieri = ospite(1, "Ieri", "OSPITE SINGOLO", "16", "", "30/07/2024");
    const std::int32_t oggi = ospite(2, "Oggi", "OSPITE SINGOLO", "16", "", "31/07/2024");
    const std::int32_t vecchia = ospite(3, "Vecchia", "OSPITE SINGOLO", "16", "", "29/07/2024");
    const std::int32_t capo = ospite(4, "Capo", "CAPOFAMIGLIA", "17", "", "30/07/2024");
    const std::int32_t figlia = ospite(4, "Figlia", "FAMILIARE", "19", "Capo Anna", "30/07/2024");
    const std::int32_t marcata = ospite(4, "Marcata", "FAMILIARE", "19", "Capo Anna", "30/07/2024");
    const QList<std::int32_t> indici{ieri, oggi, vecchia, capo, figlia, marcata};
    for (const std::int32_t i : indici)
        completa(i);
    // On 31 July yesterday is the 30th: of these rows just Vecchia, arrived on the 29th, is too
    // old.
    const vm::DateTime primaDiMezzanotte = vm::DateTime::fromDateTime(2024, 7, 31, 23, 55);
    QList<SchedaOspite> righe = invio.Elenco(archivio.db, {"29/07/2024", "31/07/2024", true, QString()});
    const QString vecchiaData = QStringLiteral("Data Arrivo anteriore a ieri: da comunicare in altro modo");
    QStringList controlli = invio.ControllaElenco(archivio.db, righe, invio.Codici(archivio.db, righe), primaDiMezzanotte);
    ASSERT_EQ(cognomi(righe), (QStringList{"Vecchia", "Ieri", "Capo", "Figlia", "Marcata", "Oggi"}));
    EXPECT_EQ(controlli, (QStringList{vecchiaData, "", "", "", "", ""})) << "what the operator saw at 23:55";
    righe.removeAt(3); // Figlia not marked: taken along by her head

    // Ten minutes later the day is 1 August and yesterday is the 31st, so arrivals of the 30th
    // have become too old.
    const vm::DateTime dopoMezzanotte = vm::DateTime::fromDateTime(2024, 8, 1, 0, 5);
    // The last argument is the moment the list was checked. With both moments CreaFile can tell a
    // row that was already too old then, Vecchia, from one that became so since, like Ieri. Oggi,
    // of the 31st, passes on both days.
    const InvioTelematico::Risultato r = invio.CreaFile(archivio.db, archivio.dir.path(), righe, dopoMezzanotte, primaDiMezzanotte);
    ASSERT_EQ(r.esito, InvioTelematico::Esito::Esportate);
    EXPECT_EQ(QFileInfo(r.percorso).fileName(), QStringLiteral("Schede Notifica del 01082024.txt"));
    EXPECT_EQ(test::tipiENomiSchede(*vm::core::TextFile::readBytes(r.percorso)), (QStringList{"16 Vecchia Anna", "16 Oggi Anna"}));
    // Figlia is not named because she was not marked; with her head left out, nothing takes her
    // along.
    EXPECT_EQ(r.escluse, (QStringList{"Ieri Anna: " + vecchiaData, "Capo Anna: " + vecchiaData, "Marcata Anna: " + vecchiaData}));
    QStringList timbri;
    for (const std::int32_t i : indici)
        timbri << archivio.campo("TabellaAnagraficheAssociatePrenotazioni", i, "StatoInvioTelematico").toString();
    const QString timbro = QStringLiteral("Creato il 01/08/2024 alle 00:05:00");
    // In the order of `indici`, not of the list: Oggi and Vecchia are the two stamped.
    EXPECT_EQ(timbri, (QStringList{"", timbro, timbro, "", "", ""}));

    // The list checked for the file's day: the operator saw the flag and marked her anyway.
    righe = invio.Elenco(archivio.db, {"30/07/2024", "30/07/2024", true, QString()});
    ASSERT_EQ(cognomi(righe), (QStringList{"Ieri", "Capo", "Figlia", "Marcata"}));
    righe = {righe[0]};
    // No moment of the check is given here, and Ieri, left out by the previous export, is now
    // written with the same arrival day.
    const InvioTelematico::Risultato ancora = invio.CreaFile(archivio.db, archivio.dir.path(), righe, dopoMezzanotte.addSeconds(60));
    ASSERT_EQ(ancora.esito, InvioTelematico::Esito::Esportate);
    EXPECT_EQ(ancora.escluse, QStringList());
    EXPECT_EQ(test::tipiENomiSchede(*vm::core::TextFile::readBytes(ancora.percorso)), QStringList{"16 Ieri Anna"});
}

// A member taken along with her head passes her own check as stored, or her whole family or group
// waits: a member the list shows with a fault and not marked, one that another workstation adds
// after the list (her check never seen here), a marked one changed meanwhile into a row the check
// refuses. Nobody of those families is written or stamped, the member is named with her fault;
// once she is mended, the family goes whole.
TEST_F(InvioTelematicoTest, AMemberTakenAlongPassesHerOwnCheckOrTheFamilyWaitsWhole)
{
    // The full name is built from the trimmed name, so the messages say "Rossi Piero" while the
    // name field keeps the leading blank that the check refuses.
    const auto persona = [this](std::int32_t prenotazione, const char *cognome, const char *nome, const char *tipo, const char *codice,
                                const char *capo) {
        const QString ragSociale = QString::fromUtf8(cognome) + u' ' + QString::fromUtf8(nome).trimmed();
        const std::int32_t indice = archivio.add(
            "TabellaAnagraficheAssociatePrenotazioni",
            {{"IndicePrenotazioneAssociata", prenotazione}, {"Arrivato", 1}, {"DataArrivo", giorno("01/08/2024")},
             {"DataPartenza", giorno("05/08/2024")}, {"Cognome", cognome}, {"RagSociale", ragSociale}, {"TipoDiAlloggiato", tipo},
             {"CodiceTipoDiAlloggiato", codice}, {"CapoGruppoFamiglia", *capo ? QString::fromUtf8(capo) : ragSociale}});
        completa(indice);
        archivio.db.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET Nome = ? WHERE Indice = ?"),
                            {QString::fromUtf8(nome), indice});
        return indice;
    };
    // The operands of << are evaluated from left to right, so positions follow the text: 0 to 2
    // the Rossi family, 3 and 4 Verdi's group, 5 Leone, 6 and 7 the Bianchi family. The checks
    // below count on these numbers, and Pia becomes 8.
    QList<std::int32_t> tutti;
    tutti << persona(7, "Rossi", "Mario", "CAPOFAMIGLIA", "17", "") << persona(7, "Rossi", " Piero", "FAMILIARE", "19", "Rossi Mario")
          << persona(7, "Rossi", "Anna", "FAMILIARE", "19", "Rossi Mario") << persona(8, "Verdi", "Ugo", "CAPOGRUPPO", "18", "")
          << persona(8, "Neri", "Ada", "MEMBRO GRUPPO", "20", "Verdi Ugo") << persona(9, "Leone", "Sara", "OSPITE SINGOLO", "16", "")
          << persona(10, "Bianchi", "Paolo", "CAPOFAMIGLIA", "17", "")
          << persona(10, "Bianchi", "Sara", "FAMILIARE", "19", "Bianchi Paolo");
    const InvioTelematico::Filtro daInviare{"01/08/2024", "01/08/2024", true, QString()};
    const QList<SchedaOspite> elenco = invio.Elenco(archivio.db, daInviare);
    const CodiciPolizia codici = invio.Codici(archivio.db, elenco);
    const QStringList controlli = invio.ControllaElenco(archivio.db, elenco, codici, adesso);
    QList<SchedaOspite> marcate;
    // The check's texts match the list by position, so both are read with the same index. Seven of
    // the eight guests end up marked.
    for (qsizetype i = 0; i < elenco.size(); ++i) {
        if (elenco[i].Nome == u" Piero")
            EXPECT_EQ(controlli[i], QStringLiteral("Nome con spazio iniziale"));
        else
            EXPECT_EQ(controlli[i], QString()) << elenco[i].Cognome.toStdString();
        if (elenco[i].Nome != u" Piero") // the member with her fault left unmarked
            marcate << elenco[i];
    }

    // Meanwhile the other workstation adds a group member with no birth date and spoils a marked
    // family member's name.
    const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    // Added after the list was read, so she is neither in `elenco` nor among the marked. She can
    // be found just by reading the group again when the file is made.
    const std::int32_t pia = persona(8, "Gallo", "Pia", "MEMBRO GRUPPO", "20", "Verdi Ugo");
    tutti << pia;
    altra.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET DataNascita = NULL WHERE Indice = ?"), {pia});
    altra.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET Nome = ' Sara' WHERE Indice = ?"), {tutti[7]});

    const InvioTelematico::Risultato r = invio.CreaFile(archivio.db, archivio.dir.path(), marcate, adesso);
    ASSERT_EQ(r.esito, InvioTelematico::Esito::Esportate);
    const QByteArray byte = *vm::core::TextFile::readBytes(r.percorso);
    // Each of the three families or groups has one member with a fault: Piero unmarked, Pia
    // unseen, Bianchi Sara changed meanwhile. Leone belongs to none of them and is not held back.
    EXPECT_EQ(vm::authorities::test::tipiENomiSchede(byte), QStringList{"16 Leone Sara"});
    EXPECT_EQ(r.schede, 1);
    // The member at fault is named with the fault, the others with the person they wait for. A
    // marked row changed since the list is named first, before the families.
    EXPECT_EQ(r.escluse, (QStringList{"Bianchi Sara: modificato/a nel frattempo, Nome con spazio iniziale",
                                      "Rossi Mario: famiglia in attesa di Rossi Piero", "Rossi Anna: famiglia in attesa di Rossi Piero",
                                      "Rossi Piero: Nome con spazio iniziale", "Verdi Ugo: gruppo in attesa di Gallo Pia",
                                      "Neri Ada: gruppo in attesa di Gallo Pia", "Gallo Pia: Data di Nascita",
                                      "Bianchi Paolo: famiglia in attesa di Bianchi Sara"}));
    const auto timbro = [this](std::int32_t indice) {
        return archivio.campo("TabellaAnagraficheAssociatePrenotazioni", indice, "StatoInvioTelematico").toString();
    };
    // Position 5 is Leone, the single guest written; everyone else must be left without a stamp,
    // so that the next list still offers them.
    for (const std::int32_t i : tutti)
        EXPECT_EQ(timbro(i), i == tutti[5] ? QStringLiteral("Creato il 01/08/2024 alle 18:05:09") : QString()) << i;

    // Mended, and the heads marked: each family and the group go whole, each member after her head.
    altra.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET Nome = 'Piero' WHERE Indice = ?"), {tutti[1]});
    altra.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET Nome = 'Sara' WHERE Indice = ?"), {tutti[7]});
    altra.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET DataNascita = ? WHERE Indice = ?"),
                  {giorno("03/03/1990"), pia});
    // Just the heads are handed over, by their codes 17 and 18, so every member in the next file
    // was brought in by a head. Leone is stamped and no longer listed.
    QList<SchedaOspite> capi;
    for (const SchedaOspite &o : invio.Elenco(archivio.db, daInviare))
        if (o.CodiceTipoDiAlloggiato == u"17" || o.CodiceTipoDiAlloggiato == u"18")
            capi << o;
    const InvioTelematico::Risultato dopo = invio.CreaFile(archivio.db, archivio.dir.path(), capi, adesso.addSeconds(60));
    ASSERT_EQ(dopo.esito, InvioTelematico::Esito::Esportate);
    EXPECT_TRUE(dopo.escluse.isEmpty()) << dopo.escluse.join(u'\n').toStdString();
    const QByteArray intero = *vm::core::TextFile::readBytes(dopo.percorso);
    // Bookings 7, 8 and 10 in turn, 3 + 3 + 2 = 8 records, with Pia now in a group she was never
    // marked with.
    EXPECT_EQ(vm::authorities::test::tipiENomiSchede(intero),
              (QStringList{"17 Rossi Mario", "19 Rossi Piero", "19 Rossi Anna", "18 Verdi Ugo", "20 Neri Ada", "20 Gallo Pia",
                           "17 Bianchi Paolo", "19 Bianchi Sara"}));
    // An empty text means that no rule was found broken.
    EXPECT_EQ(vm::authorities::test::regolePubblicheSchede(intero, adesso), QString());
    // Covers all nine guests: eight from this export and Leone from the one before.
    for (const std::int32_t i : tutti)
        EXPECT_FALSE(timbro(i).isEmpty()) << i;
}

// A member whose head was sent earlier (she arrived after him) is told so, not "non presente";
// marked alone she is not written; she goes with her head again only when the operator marks him
// too, among the guests sent.
TEST_F(InvioTelematicoTest, AMemberWhoseHeadWasSentGoesWithHimAgainOnlyByChoice)
{
    // The heads of bookings 5 and 6 and one member each: a family and a group, since the messages
    // name the two kinds of head differently.
    const std::int32_t paolo = ospite(5, "Bianchi", "CAPOFAMIGLIA", "17");
    const std::int32_t sara = ospite(5, "Bianchi", "FAMILIARE", "19", "Bianchi Paolo");
    const std::int32_t ugo = ospite(6, "Verdi", "CAPOGRUPPO", "18");
    const std::int32_t ada = ospite(6, "Neri", "MEMBRO GRUPPO", "20", "Verdi Ugo");
    // ospite() names everyone "Anna". Each guest gets a name of their own here, and the heads the
    // full names "Bianchi Paolo" and "Verdi Ugo" that their members refer to.
    for (const auto &[indice, nome, ragSociale] : {std::tuple{paolo, "Paolo", "Bianchi Paolo"}, std::tuple{sara, "Sara", "Bianchi Sara"},
                                                   std::tuple{ugo, "Ugo", "Verdi Ugo"}, std::tuple{ada, "Ada", "Neri Ada"}}) {
        completa(indice);
        archivio.db.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET Nome = ?, RagSociale = ? WHERE Indice = ?"),
                            {QString::fromLatin1(nome), QString::fromLatin1(ragSociale), indice});
    }
    // With the members not yet arrived, the first export holds the two heads alone; the arrivals
    // are set back afterwards.
    archivio.db.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET Arrivato = 0 WHERE Indice IN (?, ?)"),
                        {sara, ada});
    const InvioTelematico::Filtro daInviare{"01/08/2024", "01/08/2024", true, QString()};
    ASSERT_EQ(invio.CreaFile(archivio.db, archivio.dir.path(), invio.Elenco(archivio.db, daInviare), adesso).schede, 2);
    archivio.db.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET Arrivato = 1 WHERE Indice IN (?, ?)"),
                        {sara, ada});

    QList<SchedaOspite> elenco = invio.Elenco(archivio.db, daInviare);
    // The heads are stamped and so missing from this list, yet the message says they were sent:
    // the check looks for them in the archive and not just among the rows it is given.
    EXPECT_EQ(invio.ControllaElenco(archivio.db, elenco, invio.Codici(archivio.db, elenco), adesso),
              (QStringList{"Capofamiglia già inviato: Bianchi Paolo", "Capogruppo già inviato: Verdi Ugo"}));
    const InvioTelematico::Risultato sole = invio.CreaFile(archivio.db, archivio.dir.path(), elenco, adesso.addSeconds(60));
    // Marking a member does not bring a sent head back into a file, so nothing is left to write.
    EXPECT_EQ(sole.esito, InvioTelematico::Esito::Escluse);
    EXPECT_EQ(sole.escluse,
              (QStringList{"Bianchi Sara: Capofamiglia già inviato: Bianchi Paolo", "Neri Ada: Capogruppo già inviato: Verdi Ugo"}));

    // Among the guests sent the head is shown; the member still says he was sent.
    elenco = invio.Elenco(archivio.db, {"01/08/2024", "01/08/2024", false, QString()});
    EXPECT_EQ(invio.ControllaElenco(archivio.db, elenco, invio.Codici(archivio.db, elenco), adesso),
              (QStringList{"", "Capofamiglia già inviato: Bianchi Paolo", "", "Capogruppo già inviato: Verdi Ugo"}));
    // Paolo and Sara are marked together. He is written a second time, which puts the head's
    // record before the member's in the new file.
    const InvioTelematico::Risultato insieme =
        invio.CreaFile(archivio.db, archivio.dir.path(), {elenco[0], elenco[1]}, adesso.addSeconds(120));
    ASSERT_EQ(insieme.esito, InvioTelematico::Esito::Esportate);
    EXPECT_EQ(vm::authorities::test::tipiENomiSchede(*vm::core::TextFile::readBytes(insieme.percorso)),
              (QStringList{"17 Bianchi Paolo", "19 Bianchi Sara"}));
    EXPECT_EQ(archivio.campo("TabellaAnagraficheAssociatePrenotazioni", sara, "StatoInvioTelematico").toString(),
              QStringLiteral("Creato il 01/08/2024 alle 18:07:09"));
    // Ada was not in this choice and is not drawn in by the other family's export.
    EXPECT_TRUE(archivio.campo("TabellaAnagraficheAssociatePrenotazioni", ada, "StatoInvioTelematico").isNull());
}

// The stamps must depend on the file: a guest stamped without one would drop out of the list of
// those to send and reach no file.
TEST_F(InvioTelematicoTest, AFileThatCannotBeWrittenStampsNothing)
{
    const std::int32_t indice = ospite(1, "Uno", "OSPITE SINGOLO", "16");
    const QList<SchedaOspite> righe = invio.Elenco(archivio.db, {"01/08/2024", "01/08/2024", true, QString()});
    // The folder "manca" does not exist and the export does not make it, so writing fails whatever
    // rights the test runs with.
    const InvioTelematico::Risultato r = invio.CreaFile(archivio.db, archivio.dir.filePath(QStringLiteral("manca")), righe, adesso);
    EXPECT_EQ(r.esito, InvioTelematico::Esito::FileNonScritto);
    EXPECT_EQ(r.schede, 0);
    // The result still gives a path, which lets the caller name the file that could not be
    // written.
    EXPECT_FALSE(QFileInfo::exists(r.percorso));
    // Without a stamp the guest stays among those to send, and the export can be repeated into
    // another folder.
    EXPECT_TRUE(archivio.campo("TabellaAnagraficheAssociatePrenotazioni", indice, "StatoInvioTelematico").isNull());
}

} // namespace
