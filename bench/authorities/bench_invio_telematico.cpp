// The police export of a busy day: 2 000 arrived guests, all marked, over the full code tables.
// Times, in one run, the list and the export of the rules (the list's query and order; then, inside
// the export's transaction, the rows read again as stored, the codes, the 168-byte records, the file
// written whole, the stamps) against the least set-based work in raw SQLite, opened as the data
// layer opens it, that gives the same list, file and stamps: the rows with their codes read by one
// query for the list, and inside one write transaction read again, the bytes written, one UPDATE.
// The sides take turns; each connection is open before its timing and has just written the
// stamps back itself (its pages warm). Checks that both files are the same, prints the medians and
// their ratio.
//
//   bench_invio_telematico [runs]
//
// Run it pinned to one core: taskset -c 2 bench/authorities/bench_invio_telematico

#include "BenchTiming.h"
#include "RawArchive.h"

#include "authorities/CodesArchive.h"
#include "authorities/InvioTelematico.h"

#include "archive/LockRetry.h"
#include "archive/TableCatalogue.h"
#include "archive/TableProcedure.h"
#include "shared/Avvisi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "core/TextFile.h"
#include "db/Database.h"
#include "db/SqlFunctions.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace vm;

namespace {

// Generates one archive of this many guests, which both sides then export in turn from the same
// rows. Each export stamps the rows it wrote, so the stamps must be cleared before every turn or
// the next one would find nothing to send. The number also sizes the buffer in records() and ends
// the generation exactly, cutting the last family if need be.
constexpr int kGuests = 2000;
// The one arrival day of all the guests. The dates given to Elenco and the file name in main()
// spell the same day out as text, so they must be changed together with it.
const vm::DateTime kGiorno = vm::DateTime::fromDate(2024, 8, 1);

// Stands in for the program's dialogs so that a run never waits for a user: messages go to stderr
// and every question is answered with no.
class QuietAvvisi : public shared::Avvisi
{
public:
    void messaggio(const QString &testo, Icona, const QString & = QString()) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(testo));
    }
    bool conferma(const QString &, Icona, const QString & = QString()) override { return false; }
    void occupato() override {}
};

// Fills the four code tables from the lists in the source tree. The tables must exist already, and
// the caller holds the transaction, so that the many rows are not committed one by one.
void codici(const db::Database &db)
{
    for (const char *t : {"TabellaCodiciComuni", "TabellaCodiciStati", "TabellaCodiciDocumenti", "TabellaCodiciTipoAlloggiato"}) {
        const QString table = QString::fromLatin1(t);
        const authorities::CodesArchive::List list =
            authorities::CodesArchive::readList(QStringLiteral(VM_SOURCE_DIR "/resources/codes"), table);
        // Opened only to add rows: nothing is read from it.
        db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE Indice = -1").arg(table));
        for (const QStringList &row : list.rows) {
            rs.addNew();
            // Names and values are paired by position, so each row must hold at least as many
            // values as the list has fields.
            for (int i = 0; i < list.fields.size(); ++i)
                rs.setValue(list.fields[i], row[i]);
            rs.update();
        }
    }
}

// Families (a head and one to three members) and single guests, all arrived on the day.
void generate(const db::Database &db)
{
    const archive::LockRetry noRetry(0, {});
    // Comes before the transaction and before codici(), which needs its tables in place. The
    // result of find() is dereferenced directly, so each name must be one the catalogue knows.
    for (const char *t : {"TabellaAnagraficheAssociatePrenotazioni", "TabellaCodiciComuni", "TabellaCodiciStati",
                          "TabellaCodiciDocumenti", "TabellaCodiciTipoAlloggiato", "Variabili"})
        archive::TableProcedure(db, noRetry).apply(*archive::TableCatalogue::find(QString::fromLatin1(t)));
    db::Transaction tx(db);
    codici(db);
    // Read back from the table just filled, so that each birthplace drawn is a real pair of
    // municipality and province and the joins on both find its code.
    QList<std::pair<QString, QString>> comuni;
    for (db::Recordset rs = db.openRecordset(QStringLiteral("SELECT Comune, Provincia FROM TabellaCodiciComuni")); !rs.eof(); rs.moveNext())
        comuni.push_back({rs.value(0).toString(), rs.value(1).toString()});
    const char *cognomi[] = {"ROSSI", "RUSSO", "FERRARI", "ESPOSITO", "BIANCHI", "ROMANO", "COLOMBO", "RICCI", "MARINO", "GRECO",
                             "BRUNO", "GALLO", "CONTI", "DE LUCA", "MANCINI", "COSTA", "GIORDANO", "RIZZO", "LOMBARDI", "MORETTI"};
    const char *nomi[] = {"MARIO", "LUCA", "ANNA", "GIULIA", "MARCO", "SARA", "PAOLO", "ELENA", "ANDREA", "CHIARA"};
    const char *stati[] = {"ITALIA", "ITALIA", "ITALIA", "GERMANIA", "FRANCIA", "AUSTRIA"};
    // A fixed seed gives the same draws at each run. They are taken in the order written, also
    // inside the braces of `campi`, so a draw added or moved changes the guests that follow.
    QRandomGenerator random(20240801);
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM TabellaAnagraficheAssociatePrenotazioni WHERE Indice = -1"));
    int ospiti = 0;
    for (int prenotazione = 1; ospiti < kGuests; ++prenotazione) {
        // Four groups in ten are one guest, the others two to four. The minimum keeps the total
        // exact: with 1998 guests made and a family of four drawn, only two are added; with 1999
        // made, the last is a single guest.
        const int persone = std::min(kGuests - ospiti, random.bounded(10) < 4 ? 1 : 2 + int(random.bounded(3)));
        // The booking number makes the surname differ from booking to booking, as in ROSSI17.
        const QString cognome = QString::fromLatin1(cognomi[random.bounded(20)]) + QString::number(prenotazione);
        QString capo;
        for (int p = 0; p < persone; ++p, ++ospiti) {
            const bool membro = p > 0;
            const QString nome = QString::fromLatin1(nomi[random.bounded(10)]);
            const auto &nascita = comuni[random.bounded(int(comuni.size()))];
            const QString stato = QString::fromLatin1(stati[random.bounded(6)]);
            const bool italia = stato == QLatin1String("ITALIA");
            rs.addNew();
            // The fields agree with what the export reads. Only guests born in Italy have a
            // birthplace and province, and a foreign head's document place is the nation, which is
            // looked up among the nations instead. Members carry no document, since their record
            // leaves it blank. Departures fall 1 to 14 days after arrival, and birth days stop at
            // 28 so that they exist in every month.
            const std::pair<const char *, db::Value> campi[] = {
                {"IndicePrenotazioneAssociata", prenotazione}, {"Arrivato", 1}, {"DataArrivo", kGiorno},
                {"DataPartenza", vm::DateTime::fromDays(kGiorno.dayNumber() + 1 + random.bounded(14))},
                {"Cognome", cognome}, {"Nome", nome}, {"RagSociale", cognome + u' ' + nome},
                {"TipoDiAlloggiato", persone == 1 ? "OSPITE SINGOLO" : (membro ? "FAMILIARE" : "CAPOFAMIGLIA")},
                {"CodiceTipoDiAlloggiato", persone == 1 ? "16" : (membro ? "19" : "17")},
                {"CapoGruppoFamiglia", membro ? capo : QString()}, {"OrdinamentoTipoAlloggiato", p},
                {"MaschioFemmina", random.bounded(2) ? "Maschio" : "Femmina"},
                {"DataNascita", vm::DateTime::fromDate(1940 + random.bounded(70), 1 + random.bounded(12), 1 + random.bounded(28))},
                {"LuogoNascita", italia ? nascita.first : QString()}, {"ProvinciaDiNascita", italia ? nascita.second : QString()},
                {"StatoDiNascita", stato}, {"Cittadinanza", stato}, {"Nazione", stato}, {"NascitaItalia", italia},
                {"NascitaEstero", !italia}, {"DocumentoItalia", italia}, {"DocumentoEstero", !italia},
                {"TipoDocumento", membro ? QString() : QStringLiteral("CARTA DI IDENTITA'")},
                {"NroDocumento", membro ? QString() : QStringLiteral("AX%1").arg(ospiti)},
                {"LuogoDocumento", membro ? QString() : (italia ? nascita.first : stato)}};
            for (const auto &[campo, valore] : campi)
                rs.setValue(QString::fromLatin1(campo), valore);
            rs.update();
            // Set after the head's own row, so the head has no family head and the members that
            // follow name this one.
            if (!membro)
                capo = cognome + u' ' + nome;
        }
    }
    tx.commit();
}

// Makes all the guests exportable again, since the export's query takes only rows with a null or
// empty stamp.
void azzeraTimbri(const db::Database &db)
{
    db.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET StatoInvioTelematico = NULL"));
}

// ---- The least work in raw SQLite ----

std::string campo(const unsigned char *testo, size_t larghezza)
{
    // A null column counts as empty text and so becomes all blanks.
    std::string s = testo ? reinterpret_cast<const char *>(testo) : "";
    // Pads or cuts to the exact width, counted in bytes: ANNA in 30 places is followed by 26
    // blanks.
    s.resize(larghezza, ' ');
    return s;
}

// A stored date as the ten characters of the record, or ten blanks when it is null, so that the
// fields after it keep their place.
std::string giorno(sqlite3_stmt *st, int col)
{
    if (sqlite3_column_type(st, col) == SQLITE_NULL)
        return std::string(10, ' ');
    // Stored days count from 30 December 1899: 45505 gives 01/08/2024. Reading the value as an
    // integer drops any time of day.
    return QDate(1899, 12, 30).addDays(sqlite3_column_int64(st, col)).toString(QStringLiteral("dd/MM/yyyy")).toStdString();
}

// The rows of the day's export with their codes, in the list's order: the list's reading and, inside
// the export's write, the rows as stored.
const char *const kRigheInvio =
    "SELECT ta.Codice, g.DataArrivo, g.DataPartenza, g.Cognome, g.Nome, g.MaschioFemmina, g.DataNascita, g.NascitaItalia, "
    "g.NascitaEstero, cn.Codice, g.ProvinciaDiNascita, sn.Codice, ci.Codice, d.Codice, g.NroDocumento, g.DocumentoItalia, "
    "g.DocumentoEstero, cd.Codice, sd.Codice "
    "FROM TabellaAnagraficheAssociatePrenotazioni g "
    "LEFT JOIN TabellaCodiciTipoAlloggiato ta ON ta.TipoAlloggiato = g.TipoDiAlloggiato "
    "LEFT JOIN TabellaCodiciComuni cn ON cn.Comune = g.LuogoNascita AND cn.Provincia = g.ProvinciaDiNascita "
    "LEFT JOIN TabellaCodiciStati sn ON sn.Stato = g.StatoDiNascita "
    "LEFT JOIN TabellaCodiciStati ci ON ci.Stato = g.Cittadinanza "
    "LEFT JOIN TabellaCodiciDocumenti d ON d.Documento = g.TipoDocumento "
    "LEFT JOIN TabellaCodiciComuni cd ON cd.Comune = g.LuogoDocumento AND cd.Provincia = g.ProvinciaDiNascita "
    "LEFT JOIN TabellaCodiciStati sd ON sd.Stato = g.LuogoDocumento "
    "WHERE g.Indice > 0 AND g.Arrivato = 1 AND g.DataArrivo >= ?1 AND g.DataArrivo < ?2 "
    "AND (g.StatoInvioTelematico IS NULL OR g.StatoInvioTelematico = '') "
    "ORDER BY g.DataArrivo, g.IndicePrenotazioneAssociata, val(g.CodiceTipoDiAlloggiato), g.CapoGruppoFamiglia, "
    "g.OrdinamentoTipoAlloggiato";

// The records of the rows read, as the file holds them.
std::string records(bench::RawArchive &raw)
{
    sqlite3_stmt *st = raw.statement(kRigheInvio);
    // The range takes the day and stops before the next one, so an arrival stored with a time of
    // day still falls inside it.
    sqlite3_bind_int64(st, 1, kGiorno.dayNumber());
    sqlite3_bind_int64(st, 2, kGiorno.dayNumber() + 1);
    std::string out;
    // A record of 168 bytes and its line break of two, so the text grows without being moved.
    out.reserve(size_t(kGuests) * 170);
    while (sqlite3_step(st) == SQLITE_ROW) {
        // The break goes between records and not after the last: n records make n * 170 - 2 bytes.
        // The comparison of the files depends on it.
        if (!out.empty())
            out += "\r\n";
        const std::string codice = campo(sqlite3_column_text(st, 0), 2);
        // Guests with these codes are members, whose document fields are left blank; the generated
        // guests use only 19 of the two.
        const bool membro = codice == "19" || codice == "20";
        // Italy wins unless the foreign flag alone is set: with both flags set, or neither, the
        // birth counts as Italian. The document follows the same rule below.
        const bool nascitaItalia = sqlite3_column_int(st, 7) != 0 || sqlite3_column_int(st, 8) == 0;
        const bool documentoItalia = sqlite3_column_int(st, 15) != 0 || sqlite3_column_int(st, 16) == 0;
        const QDate arrivo = QDate(1899, 12, 30).addDays(sqlite3_column_int64(st, 1));
        // Held between 0 and 30 so that it fits two digits. A null departure reads as day 0, long
        // before the arrival, and gives 0 nights.
        const qint64 giorni = std::clamp<qint64>(arrivo.daysTo(QDate(1899, 12, 30).addDays(sqlite3_column_int64(st, 2))), 0, 30);
        // The first 134 bytes: type 2, arrival 10, nights 2, surname 50, name 30, sex 1, birth 10,
        // municipality and province 11, nation of birth 9, citizenship 9. A birth abroad blanks
        // the 11 but keeps the nation.
        out += codice + giorno(st, 1) + (giorni < 10 ? "0" : "") + std::to_string(giorni) + campo(sqlite3_column_text(st, 3), 50)
               + campo(sqlite3_column_text(st, 4), 30)
               + (std::string(reinterpret_cast<const char *>(sqlite3_column_text(st, 5))) == "Maschio" ? "1" : "2") + giorno(st, 6)
               + (nascitaItalia ? campo(sqlite3_column_text(st, 9), 9) + campo(sqlite3_column_text(st, 10), 2) : std::string(11, ' '))
               + campo(sqlite3_column_text(st, 11), 9) + campo(sqlite3_column_text(st, 12), 9);
        // The last 34 bytes: document type 5, number 20, place 9. The place is a municipality's
        // code for an Italian document and a nation's for a foreign one.
        out += membro ? std::string(34, ' ')
                      : campo(sqlite3_column_text(st, 13), 5) + campo(sqlite3_column_text(st, 14), 20)
                            + campo(sqlite3_column_text(st, documentoItalia ? 17 : 18), 9);
    }
    // Reset and not finalized: the statement can then be stepped again from its first row.
    sqlite3_reset(st);
    return out;
}

// The least work: the list read; then in one write the rows read again as stored, the file written
// from them, the stamps set.
void minimo(bench::RawArchive &raw, const QString &file, const vm::DateTime &adesso)
{
    // Read outside the transaction, as the list is; only its size is used, in the check at the
    // end.
    const std::string elenco = records(raw);
    // Takes the write lock before the second reading, so no other connection can change the rows
    // between that reading and the stamps.
    raw.run("BEGIN IMMEDIATE");
    const std::string out = records(raw);
    QFile f(file);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(out.data(), qint64(out.size()));
    f.close();
    // The conditions repeat those of kRigheInvio, so that the rows stamped are the rows just
    // written to the file. A change to one must be made in the other.
    raw.run("UPDATE TabellaAnagraficheAssociatePrenotazioni SET StatoInvioTelematico = ? WHERE Indice > 0 AND Arrivato = 1 "
            "AND DataArrivo >= ? AND DataArrivo < ? AND (StatoInvioTelematico IS NULL OR StatoInvioTelematico = '')",
            {bench::RawArchive::text(authorities::InvioTelematico::Timbro(adesso)), bench::RawArchive::integer(kGiorno.dayNumber()),
             bench::RawArchive::integer(kGiorno.dayNumber() + 1)});
    raw.run("COMMIT");
    if (elenco.size() != out.size())
        std::fprintf(stderr, "the rows changed between the list and the export\n");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 9;
    // Declared before the connections, so it is destroyed after them, and the folder is removed
    // once they are gone.
    QTemporaryDir dir;
    shared::StatoGlobale stato;
    QuietAvvisi avvisi;
    shared::GestoreErrori errori(stato, avvisi);
    stato.programma.PercorsoArchivio = dir.filePath(QStringLiteral("Archivio.mdb"));
    {
        // The block ends the generating connection before either side opens its own.
        const db::Database db = db::Database::create(stato.programma.PercorsoArchivio);
        generate(db);
    }
    // Both sides write a file of the same name, so each needs a folder of its own.
    QDir(dir.path()).mkdir(QStringLiteral("nostro"));
    QDir(dir.path()).mkdir(QStringLiteral("minimo"));
    // A fixed time, so both sides set their stamps from the same moment in every run.
    const vm::DateTime adesso = vm::DateTime::fromDateTime(2024, 8, 1, 18, 0);
    // Must equal the name CreaFile gives its file: the raw side writes under it and both files are
    // read back by it, so another name would make the comparison fail.
    const QString nome = QStringLiteral("Schede Notifica del 01082024.txt");

    // Each side's connection, opened before its timing, as the program's form holds its own.
    const db::Database db = db::Database::open(stato.programma.PercorsoArchivio);
    bench::RawArchive raw(stato.programma.PercorsoArchivio);
    std::vector<double> nostro, base;
    for (int r = 0; r < runs; ++r) {
        const auto ours = [&] {
            // Outside the timing, as in the other side's turn: clearing the stamps is preparation
            // and not part of the export.
            azzeraTimbri(db);
            nostro.push_back(bench::timedMs([&] {
                const authorities::InvioTelematico invio(errori);
                const QList<authorities::SchedaOspite> righe = invio.Elenco(db, {QStringLiteral("01/08/2024"), QStringLiteral("01/08/2024"), true, QString()});
                invio.CreaFile(db, dir.filePath(QStringLiteral("nostro")), righe, adesso);
            }));
        };
        const auto least = [&] {
            // Done on this side's own connection on purpose. The other side has written to the
            // archive since, which makes SQLite drop the pages this connection had cached, and the
            // update reads the guests' pages in again before the clock starts.
            raw.run("UPDATE TabellaAnagraficheAssociatePrenotazioni SET StatoInvioTelematico = NULL");
            base.push_back(bench::timedMs([&] { minimo(raw, dir.filePath(QStringLiteral("minimo/") + nome), adesso); }));
        };
        // The side that goes first changes at each round, so neither always follows the other;
        // with nine runs the rules go first in five.
        if (r % 2 == 0) {
            ours();
            least();
        } else {
            least();
            ours();
        }
    }
    // Each round overwrites the files, so those compared are the last round's.
    const auto a = core::TextFile::readBytes(dir.filePath(QStringLiteral("nostro/") + nome));
    const auto b = core::TextFile::readBytes(dir.filePath(QStringLiteral("minimo/") + nome));
    // A file that could not be read counts as different.
    const bool uguali = a && b && *a == *b;
    std::printf("police export of %d guests, %d runs, in turns, medians; each side warm (its connection open, the stamps just\n"
                "written back by it)\n", kGuests, runs);
    std::printf("  rules (list, codes, records, file, stamps): %8.2f ms\n", bench::median(nostro));
    std::printf("  least work in raw SQLite (list read; in one write read again, file, stamps): %8.2f ms\n", bench::median(base));
    std::printf("  ratio: %.2f   files identical: %s (%lld bytes)\n", bench::median(nostro) / bench::median(base), uguali ? "yes" : "NO",
                a ? qlonglong(a->size()) : -1LL);
    // The exit code tells only whether the files match; the times do not affect it.
    return uguali ? 0 : 1;
}
