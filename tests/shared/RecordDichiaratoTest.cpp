// The declared record: one reading of it, its save, its delete and the write-back of a record of
// another area, each with a second workstation writing between the load and the write.
#include "shared/RecordDichiarato.h"
#include "shared/RecordLetto.h"
#include "shared/RegistrazioneRecord.h"
#include "shared/RiscritturaRecord.h"

#include "db/Database.h"
#include "db/DateTime.h"
#include "db/DbError.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace vm::shared;
using vm::db::Database;
using vm::db::FieldDef;
using vm::db::FieldType;
using vm::db::Value;
using Stato = RigheCaricate::Stato;

namespace {

// A booking-like record: a header, its lines of kind "Riga" (the form's) and of kind "Acconto"
// (another window's), in one table.
const RecordDichiarato &scheda()
{
    // Part 0 is the lines of kind "Riga" and part 1 those of kind "Acconto"; the tests use these
    // positions in righe(0), chiavi(1) and parti()[0], so swapping the two declarations breaks
    // them. The second part declares no columns of its own, so its rows are known by key. The
    // record is static because rows and readings are made from it throughout the tests.
    static const RecordDichiarato r(TabellaRecord(QStringLiteral("Testate"))
                                        .proprie(TipoValore::Intero, {"Numero"})
                                        .proprie(TipoValore::Testo, {"Nota"})
                                        .colonne(RuoloColonna::DalForm, TipoValore::Testo, {"Rif"})
                                        .colonne(RuoloColonna::Calcolata, TipoValore::Numero, {"Totale"}),
                                    {TabellaRecord(QStringLiteral("Righe"))
                                         .legata(QStringLiteral("Scheda"))
                                         .dove(QStringLiteral("Tipo"), QStringLiteral("Riga"))
                                         .posizione(QStringLiteral("Pos"))
                                         .proprie(TipoValore::Testo, {"Descr"})
                                         .proprie(TipoValore::Numero, {"Prezzo"})
                                         .colonne(RuoloColonna::DalForm, TipoValore::Testo, {"Timbro"})
                                         .colonne(RuoloColonna::Calcolata, TipoValore::Intero, {"Chiusa"}),
                                     TabellaRecord(QStringLiteral("Righe")).legata(QStringLiteral("Scheda")).dove(QStringLiteral("Tipo"),
                                                                                                          QStringLiteral("Acconto"))});
    return r;
}

// A case's name as the test's.
template <typename Caso>
std::string nomeDelCaso(const ::testing::TestParamInfo<Caso> &caso)
{
    // Google Test appends this to the test's name, so a case's nome has to be unique within its
    // suite and made of letters and digits only.
    return caso.param.nome;
}

// Gives a test its own archive in a temporary folder, filled with the same few rows, and two
// connections to it. A test loads through qui, writes through altra, then saves or deletes through
// qui and compares the rows as text with righe().
class RecordDichiaratoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal assertion: without a folder to write in, the rest of SetUp is not run.
        ASSERT_TRUE(dir.isValid());
        const QString percorso = dir.filePath(QStringLiteral("Archivio.mdb"));
        qui = Database::create(percorso);
        // Creates a table with its key column Indice first and then appends the given fields one
        // by one. Several cases insert rows without naming Indice, so they rely on the archive
        // numbering such rows by itself.
        const auto tabella = [this](const QString &nome, std::initializer_list<FieldDef> campi) {
            qui.createTable(nome, FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
            for (const FieldDef &c : campi)
                qui.appendField(nome, c);
        };
        tabella(QStringLiteral("Testate"), {{QStringLiteral("Numero"), FieldType::Long}, {QStringLiteral("Nota"), FieldType::Text, 50},
                                            {QStringLiteral("Rif"), FieldType::Text, 50}, {QStringLiteral("Totale"), FieldType::Double}});
        tabella(QStringLiteral("Righe"), {{QStringLiteral("Scheda"), FieldType::Long}, {QStringLiteral("Tipo"), FieldType::Text, 50},
                                          {QStringLiteral("Pos"), FieldType::Long}, {QStringLiteral("Descr"), FieldType::Text, 50},
                                          {QStringLiteral("Prezzo"), FieldType::Double}, {QStringLiteral("Timbro"), FieldType::Text, 50},
                                          {QStringLiteral("Chiusa"), FieldType::Long}});
        tabella(QStringLiteral("Schede"), {{QStringLiteral("Nome"), FieldType::Text, 50}, {QStringLiteral("Telefono"), FieldType::Text, 50},
                                           {QStringLiteral("Documento"), FieldType::Text, 50}});
        // Totale is 30, the sum of the prices 20 and 10 of this record's two "Riga" lines below;
        // the deposit of 100 is not in it.
        qui.execute(QStringLiteral("INSERT INTO Testate (Indice, Numero, Nota, Rif, Totale) VALUES (1, 12, 'nota', '', 30)"));
        const auto riga = [this](int indice, int scheda, const char *tipo, int pos, const char *descr, double prezzo) {
            qui.execute(QStringLiteral("INSERT INTO Righe (Indice, Scheda, Tipo, Pos, Descr, Prezzo, Timbro, Chiusa) VALUES (?, ?, ?, ?, ?, ?, '', 0)"),
                        {indice, scheda, QString::fromLatin1(tipo), pos, QString::fromLatin1(descr), prezzo});
        };
        // Key order and position order differ on purpose of the checks: row 1 has Pos 2 and row 2
        // has Pos 1, so a reading sorted by key gives B, A and one sorted by position gives A, B.
        riga(1, 1, "Riga", 2, "B", 20);
        riga(2, 1, "riga", 1, "A", 10); // kinds as the archive compares them
        riga(3, 1, "Acconto", 0, "acconto", 100);
        // Belongs to record 2, which has no header in Testate. It is there to be left alone: saves
        // and deletes of record 1 must find it unchanged.
        riga(4, 2, "Riga", 1, "altra scheda", 5);
        qui.execute(QStringLiteral("INSERT INTO Schede (Indice, Nome, Telefono, Documento) VALUES (7, 'Rossi Anna', '055 1', 'AA111')"));
        // Opened last, when the tables and rows are already there. It is a connection of its own
        // to the same file, so what it writes reaches the form's side only through the archive.
        altra = Database::openSeparate(percorso);
    }

    // The form's record as loaded, ready to be changed.
    RecordDelForm delForm(const RecordLetto &letto) const
    {
        // The header and the lines are put in twice, as loaded and as they are now, and start out
        // equal; a test then changes only testata or adesso, and the save finds the operator's
        // changes by comparing the two. The second part is left default-made: this form has no
        // deposits to offer, and saving it must not touch them.
        RecordDelForm f;
        f.testataCaricata = f.testata = letto.testata();
        ParteDelForm righe{true, letto.righe(0), letto.righe(0)};
        f.parti = {righe, {}};
        return f;
    }

    // Saves the form against a given reading, in a transaction of its own. The reading is a
    // parameter because a save after a refusal is made against the rows found then (esito.ora),
    // not against those first loaded.
    RegistrazioneRecord::Esito salva(const RecordLetto &letto, const RecordDelForm &f, Politica politica = Politica::Rifiuta) const
    {
        vm::db::Transaction t(qui);
        RegistrazioneRecord::Opzioni opzioni;
        opzioni.politica = politica;
        const RegistrazioneRecord::Esito esito = RegistrazioneRecord::registra(qui, scheda(), letto, f, opzioni);
        // Committed after a refusal too. The tests therefore see whatever a refused save might
        // have written, instead of having it hidden by a rollback.
        t.commit();
        return esito;
    }

    // Gives a query's rows as text, the fields joined by "|", so that a whole table can be
    // compared at once: row 1 reads "1|Riga|2|B|20|". The default query leaves out Chiusa, so a
    // comparison made with it does not notice a change of that flag.
    QStringList righe(const QString &sql = QStringLiteral("SELECT Indice, Tipo, Pos, Descr, Prezzo, Timbro FROM Righe ORDER BY Indice")) const
    {
        QStringList out;
        for (vm::db::Recordset rs = qui.openRecordset(sql); !rs.eof(); rs.moveNext()) {
            QStringList campi;
            for (int c = 0; c < rs.fieldCount(); ++c)
                campi << rs.value(c).toString();
            out << campi.join(u'|');
        }
        return out;
    }

    // Declared before the two connections, and so destroyed after them: the archive is closed on
    // both sides before its folder is removed.
    QTemporaryDir dir;
    // The form's connection, the one through which records are loaded, saved and deleted.
    Database qui;
    // The other workstation's connection, used to write between a load and the write that follows
    // it.
    Database altra;
};

// Row 2 is stored with the kind "riga" in small letters and still belongs to the part declared as
// "Riga", which is why two lines are expected. Row 1 lies at Pos 2, so the line with key 2 comes
// first.
TEST_F(RecordDichiaratoTest, OneReadingGivesTheTypedValuesAndEverySetInItsOrder)
{
    const RecordLetto letto = RecordLetto::leggi(qui, scheda(), 1);
    ASSERT_TRUE(letto.trovato());
    EXPECT_EQ(letto.testata()[QStringLiteral("Numero")].kind(), Value::Kind::Integer);
    EXPECT_EQ(letto.testata()[QStringLiteral("numero")].toLong(), 12); // named without regard to case
    const QList<RigaRecord> lette = letto.righe(0);
    ASSERT_EQ(lette.size(), 2);
    EXPECT_EQ(lette[0].chiave(), 2) << "by position";
    EXPECT_EQ(lette[0][QStringLiteral("Prezzo")].kind(), Value::Kind::Double);
    // The deposits declare no columns, yet their keys are read: row 3 is the only one of that kind
    // in record 1.
    EXPECT_EQ(letto.chiavi(1), (QList<std::int64_t>{3}));
    // A key with no header is no error: the reading comes back and says it found nothing.
    EXPECT_FALSE(RecordLetto::leggi(qui, scheda(), 99).trovato());
}

// Guards against a reading that keeps the column layout of an earlier declaration of the same
// table. If the layout were remembered by table name, query text or address alone, "Nota" could be
// returned where "Numero" was declared, or a text where a number was.
TEST_F(RecordDichiaratoTest, EachDeclarationOfATableTypesTheValuesOfItsOwnColumns)
{
    // Each case holds its tables as declared: the name lists a declaration is made from last only
    // as long as the expression that makes it.
    struct Dichiarazione {
        TabellaRecord testata;
        TabellaRecord righe;
    };
    const auto testate = [](TipoValore tipo, std::initializer_list<const char *> nomi) {
        return TabellaRecord(QStringLiteral("Testate")).proprie(tipo, nomi);
    };
    const auto righeDi = [](TipoValore tipo, std::initializer_list<const char *> nomi) {
        return TabellaRecord(QStringLiteral("Righe")).legata(QStringLiteral("Scheda")).dove(QStringLiteral("Tipo"), QStringLiteral("Riga")).proprie(tipo, nomi);
    };
    // One after the other, each made where the one before lay: the same tables, read by the same
    // queries, with other columns, in other orders, of other kinds, in other letter case.
    const std::vector<Dichiarazione> dichiarazioni = {
        {testate(TipoValore::Testo, {"Numero", "Nota"}), righeDi(TipoValore::Testo, {"Descr", "Prezzo"})},
        {testate(TipoValore::Testo, {"Nota", "Numero"}), righeDi(TipoValore::Testo, {"Prezzo", "Descr"})},
        {testate(TipoValore::Numero, {"Nota", "Numero"}), righeDi(TipoValore::Numero, {"Prezzo", "Descr"})},
        {testate(TipoValore::Testo, {"Totale", "Rif", "Numero"}), righeDi(TipoValore::Testo, {"Timbro", "Pos", "Descr"})},
        {testate(TipoValore::Intero, {"NUMERO"}), righeDi(TipoValore::Intero, {"pos"})},
        {testate(TipoValore::Testo, {"Numero", "Nota"}), righeDi(TipoValore::Testo, {"Descr", "Prezzo"})},
    };
    // The last declaration repeats the first, so a layout must also be right when it comes back
    // after four different ones.
    for (const Dichiarazione &d : dichiarazioni) {
        const RecordDichiarato record(d.testata, {d.righe});
        // Names the failing case by the first column of the header and of the lines, for example
        // "Numero Descr"; a declaration with no columns could not be named this way.
        SCOPED_TRACE(record.testata().colonne().front().nome.toStdString() + " " + record.parti().front().colonne().front().nome.toStdString());
        const RecordLetto letto = RecordLetto::leggi(qui, record, 1);
        // Each declared column as the reading holds it under its name, of the declared kind.
        const auto comeLetta = [](const TabellaRecord &t, const RigaRecord &r, const RigheCaricate &lette) {
            // Compares two ways to the same value: by the column's place in the declaration, and
            // by its name in the rows as read, converted to the declared kind. A wrong mapping
            // from places to columns makes the two differ.
            for (std::size_t c = 0; c < t.colonne().size(); ++c) {
                const ColonnaRecord &col = t.colonne()[c];
                EXPECT_TRUE(r.valore(int(c)) == TabellaRecord::comeTipo(col.tipo, lette.valore(r.chiave(), col.nome))) << col.nome.toStdString();
            }
        };
        comeLetta(record.testata(), letto.testata(), letto.righeTestata());
        const QList<RigaRecord> righe = letto.righe(0);
        ASSERT_EQ(righe.size(), 2);
        for (const RigaRecord &r : righe)
            comeLetta(record.parti().front(), r, letto.righeTabella(0));
        // The same check for a row fetched by its key: riga(0, 2) has to use the same column
        // places as the rows of the list.
        comeLetta(record.parti().front(), letto.riga(0, 2), letto.righeTabella(0));
    }
}

TEST_F(RecordDichiaratoTest, AColumnTheArchiveDoesNotHaveIsAnErrorAtOnce)
{
    // The table has Nota, not Notta. Declaring a wrong name raises nothing; the error comes with
    // the first reading, and it carries the wrong name in its description.
    static const RecordDichiarato sbagliato(TabellaRecord(QStringLiteral("Testate")).proprie(TipoValore::Testo, {"Notta"}), {});
    try {
        RecordLetto::leggi(qui, sbagliato, 1);
        // Reached only when the reading raised nothing; without it a missing column read in
        // silence would pass the test.
        FAIL() << "a declared column missing from the table was read";
    } catch (const vm::db::DbError &e) {
        EXPECT_EQ(e.number(), vm::db::err::ItemNotFound);
        EXPECT_TRUE(e.description().contains(QStringLiteral("Notta")));
    }
    // The same misspelling on a row in memory: setting a column the declaration lacks throws at
    // once, so a typing error in a form's code cannot pass for a value that was set.
    RigaRecord riga(scheda().testata());
    EXPECT_THROW(riga.imposta(QStringLiteral("Notta"), QStringLiteral("x")), vm::db::DbError);
}

// What the other workstation does to the lines, what the operator does on the form, and what the
// save then does.
struct CasoRighe {
    const char *nome;
    // The text is cut at each ";" before it is run, so a value written in it cannot hold that
    // character.
    const char *altrove; // SQL of the other workstation, ";" between statements
    // Works on the form's current lines only; the loaded copy beside them stays as it was, and the
    // difference between the two is what the operator did.
    std::function<void(QList<RigaRecord> &)> qui;
    // True when the save must write nothing, the header's note included, and report a clash
    // instead.
    bool rifiutata;
    // One "Descr|Pos|Prezzo" text a row, sorted by Descr: "A|1|11" is line A at position 1 with
    // price 11.
    QStringList attese; // the kind "Riga" lines of record 1 once saved (or as the other left them)
};

// Google Test finds this by the argument's type and prints the case's name in a failure, instead
// of the bytes of the struct.
void PrintTo(const CasoRighe &c, std::ostream *os)
{
    *os << c.nome;
}

// Gives the line itself, to be changed in place; the reference holds until the list is next
// altered. A key that is not there throws, so a case with a wrong key fails rather than testing
// nothing.
RigaRecord &di(QList<RigaRecord> &r, std::int64_t chiave)
{
    for (RigaRecord &x : r)
        if (x.chiave() == chiave)
            return x;
    throw std::logic_error("no such row");
}

// Takes the line out of the form's list and leaves the archive alone. The save learns of the
// removal because the key is among the loaded rows and no longer among the current ones.
void togli(QList<RigaRecord> &r, std::int64_t chiave)
{
    r.removeIf([chiave](const RigaRecord &x) { return x.chiave() == chiave; });
}

// Runs one table of cases through provaIlCaso(). The one thing a derived suite changes is
// chiScrive(), the connection that writes in between, so both suites hold the save to the same
// results.
class SalvataggioRighe : public RecordDichiaratoTest, public ::testing::WithParamInterface<CasoRighe>
{
protected:
    // Who writes between the load and the save: another workstation.
    virtual const Database &chiScrive() const { return altra; }
    void provaIlCaso();
};

// The same writes made by another window of this program, through the form's own connection.
class SalvataggioRigheQui : public SalvataggioRighe
{
protected:
    // A save must not trust its reading just because the later write came through its own
    // connection; with qui here, a check that looked only for writes from outside would fail.
    const Database &chiScrive() const override { return qui; }
};

TEST_P(SalvataggioRighe, WhatTheOtherWorkstationWroteIsNeitherLostNorRevived)
{
    provaIlCaso();
}

TEST_P(SalvataggioRigheQui, WhatAnotherWindowWroteIsNeitherLostNorRevived)
{
    provaIlCaso();
}

// The order is the point of the test: load, change the form, write from the other side, then save
// against the reading made before that write.
void SalvataggioRighe::provaIlCaso()
{
    const CasoRighe &caso = GetParam();
    const RecordLetto letto = RecordLetto::leggi(qui, scheda(), 1);
    RecordDelForm f = delForm(letto);
    // Changed in each case, so that the save has something of its own to write even when the lines
    // are untouched. It also shows that a clash on a line holds back the header.
    f.testata.imposta(QStringLiteral("Nota"), QStringLiteral("nota del form"));
    caso.qui(f.parti[0].adesso);
    for (const QString &sql : QString::fromUtf8(caso.altrove).split(u';', Qt::SkipEmptyParts))
        chiScrive().execute(sql);
    // Taken after the other side wrote and before the save, so that a refused save is measured
    // against the other's rows and not against those first loaded.
    const QStringList scrittoAltrove = righe();

    const RegistrazioneRecord::Esito esito = salva(letto, f);
    EXPECT_EQ(esito.registrato, !caso.rifiutata);
    EXPECT_EQ(esito.scontro.has_value(), caso.rifiutata);
    if (caso.rifiutata) {
        EXPECT_EQ(righe(), scrittoAltrove) << "nothing written";
    }
    // Checked after a refusal as well: the rows are then those the other side left, as in "A
    // bis|1|10" for a line taken out here and changed there.
    EXPECT_EQ(righe(QStringLiteral("SELECT Descr, Pos, Prezzo FROM Righe WHERE Scheda = 1 AND Tipo = 'Riga' ORDER BY Descr")), caso.attese);
    EXPECT_EQ(righe(QStringLiteral("SELECT Indice, Descr, Pos, Prezzo FROM Righe WHERE Scheda <> 1 OR Tipo = 'Acconto' ORDER BY Indice")),
              (QStringList{"3|acconto|0|100", "4|altra scheda|1|5"}))
        << "another record's rows, and another set's, are left alone";
    // Header and lines are saved together or not at all: after a refusal the note is still the one
    // stored by SetUp.
    EXPECT_EQ(righe(QStringLiteral("SELECT Nota FROM Testate")), QStringList{caso.rifiutata ? "nota" : "nota del form"});
}

// The operator changed no line; the header's note is still changed by the test itself.
const auto nulla = [](QList<RigaRecord> &) {};

// The clash is judged by row, not by column: in ChangedHereAndElsewhere the form changes Descr of
// row 2 and the other side its Prezzo, and the save is refused all the same. A row the form did
// not touch follows the archive: changed there to 11 it stays at 11, and deleted there it is not
// brought back. Two sides deleting the same row agree, so that is no clash.
const auto casiRighe = ::testing::Values(
        CasoRighe{"LeftAloneChangedElsewhere", "UPDATE Righe SET Prezzo = 11 WHERE Indice = 2", nulla, false, {"A|1|11", "B|2|20"}},
        CasoRighe{"LeftAloneDeletedElsewhere", "DELETE FROM Righe WHERE Indice = 2", nulla, false, {"B|2|20"}},
        CasoRighe{"ChangedHereAndElsewhere", "UPDATE Righe SET Prezzo = 11 WHERE Indice = 2",
                  [](QList<RigaRecord> &r) { di(r, 2).imposta(QStringLiteral("Descr"), QStringLiteral("A2")); }, true, {"A|1|11", "B|2|20"}},
        CasoRighe{"ChangedHereDeletedElsewhere", "DELETE FROM Righe WHERE Indice = 2",
                  [](QList<RigaRecord> &r) { di(r, 2).imposta(QStringLiteral("Prezzo"), 12.5); }, true, {"B|2|20"}},
        CasoRighe{"TakenOutHereChangedElsewhere", "UPDATE Righe SET Descr = 'A bis' WHERE Indice = 2",
                  [](QList<RigaRecord> &r) { togli(r, 2); }, true, {"A bis|1|10", "B|2|20"}},
        CasoRighe{"TakenOutHere", "", [](QList<RigaRecord> &r) { togli(r, 2); }, false, {"B|2|20"}},
        // What an area works out on a row is no change of it: taken out, it goes.
        CasoRighe{"TakenOutHereWorkedOutElsewhere", "UPDATE Righe SET Chiusa = 1 WHERE Indice = 2",
                  [](QList<RigaRecord> &r) { togli(r, 2); }, false, {"B|2|20"}},
        CasoRighe{"TakenOutHereDeletedElsewhere", "DELETE FROM Righe WHERE Indice = 2", [](QList<RigaRecord> &r) { togli(r, 2); }, false,
                  {"B|2|20"}},
        // Each side's change of its own row stands.
        CasoRighe{"ChangedHereAnotherChangedElsewhere", "UPDATE Righe SET Prezzo = 11 WHERE Indice = 2",
                  [](QList<RigaRecord> &r) { di(r, 1).imposta(QStringLiteral("Prezzo"), 25.0); }, false, {"A|1|11", "B|2|25"}},
        CasoRighe{"ChangedHere", "", [](QList<RigaRecord> &r) { di(r, 1).imposta(QStringLiteral("Prezzo"), 25.0); }, false,
                  {"A|1|10", "B|2|25"}},
        CasoRighe{"AddedHereAndElsewhere", "INSERT INTO Righe (Scheda, Tipo, Pos, Descr, Prezzo) VALUES (1, 'Riga', 3, 'C', 30)",
                  [](QList<RigaRecord> &r) {
                      // Made from the declaration with no key, which marks it as a new line. Its
                      // Scheda and Tipo are not set here: the save has to fill them, or the query
                      // for record 1's "Riga" lines would not find it.
                      RigaRecord nuova(scheda().parti()[0]);
                      // Both sides add at position 3, and both rows are kept with that position: C
                      // and D are two lines, not a clash, and neither is renumbered.
                      nuova.imposta(QStringLiteral("Descr"), QStringLiteral("D")).imposta(QStringLiteral("Pos"), 3).imposta(QStringLiteral("Prezzo"), 40.0);
                      r << nuova;
                  },
                  false, {"A|1|10", "B|2|20", "C|3|30", "D|3|40"}},
        // Rows renumbered elsewhere: the form, which moved nothing, writes no position over them.
        CasoRighe{"RenumberedElsewhere", "DELETE FROM Righe WHERE Indice = 2; UPDATE Righe SET Pos = 1 WHERE Indice = 1;"
                                         "INSERT INTO Righe (Scheda, Tipo, Pos, Descr, Prezzo) VALUES (1, 'Riga', 2, 'C', 30)",
                  nulla, false, {"B|1|20", "C|2|30"}},
        // Moved on the form: the position goes only onto a row still as loaded.
        CasoRighe{"MovedHereOneChangedElsewhere", "UPDATE Righe SET Prezzo = 21 WHERE Indice = 1",
                  [](QList<RigaRecord> &r) {
                      // The form swaps the two lines, row 1 from 2 to 1 and row 2 from 1 to 2. Row
                      // 1 got the price 21 elsewhere, so it keeps its stored position 2; row 2 is
                      // as loaded and takes its new one. Both end at 2, and a move alone does not
                      // refuse the save.
                      di(r, 1).imposta(QStringLiteral("Pos"), 1);
                      di(r, 2).imposta(QStringLiteral("Pos"), 2);
                  },
                  false, {"A|2|10", "B|2|21"}});
INSTANTIATE_TEST_SUITE_P(Casi, SalvataggioRighe, casiRighe, nomeDelCaso<CasoRighe>);
// The same cases under the other suite: a case added to casiRighe has to hold for both
// connections.
INSTANTIATE_TEST_SUITE_P(Casi, SalvataggioRigheQui, casiRighe, nomeDelCaso<CasoRighe>);

// A record whose rows go with it by columns both hold, a number and a day, and which the form owns
// whole, as a document its lines.
const RecordDichiarato &documento()
{
    // The rows carry no key of the header: they belong to it when Numero and Giorno agree. The
    // part is also declared intera(), and then a row changed elsewhere refuses the save even if
    // the form left it alone, where a line of scheda() would simply keep the other's change.
    static const RecordDichiarato r(TabellaRecord(QStringLiteral("Testate"))
                                        .proprie(TipoValore::Intero, {"Numero"})
                                        .proprie(TipoValore::Data, {"Giorno"})
                                        .proprie(TipoValore::Testo, {"Nota"}),
                                    {TabellaRecord(QStringLiteral("Voci"))
                                         .legataDa({"Numero", "Giorno"})
                                         .intera()
                                         .posizione(QStringLiteral("Pos"))
                                         .proprie(TipoValore::Testo, {"Descr"})});
    return r;
}

TEST_F(RecordDichiaratoTest, RowsLinkedByTheHeadersColumnsAreReadSavedAndDeletedByThem)
{
    // The day and the table Voci exist in this test only; they are added before documento() is
    // first read, since a declared column missing from the table makes the reading fail.
    qui.appendField(QStringLiteral("Testate"), FieldDef{QStringLiteral("Giorno"), FieldType::Date});
    qui.createTable(QStringLiteral("Voci"), FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
    for (const FieldDef &c : {FieldDef{QStringLiteral("Numero"), FieldType::Long}, FieldDef{QStringLiteral("Giorno"), FieldType::Date},
                              FieldDef{QStringLiteral("Pos"), FieldType::Long}, FieldDef{QStringLiteral("Descr"), FieldType::Text, 50}})
        qui.appendField(QStringLiteral("Voci"), c);
    // The header's day with a time: its rows are those of its day.
    qui.execute(QStringLiteral("UPDATE Testate SET Giorno = ?"), {vm::DateTime::fromDateTime(2025, 1, 2, 10, 30)});
    // The day is stored without a time, while the header's has 10:30; a link made by plain
    // equality would find none of these rows.
    const auto voce = [this](int indice, int numero, int giorno, const char *descr) {
        qui.execute(QStringLiteral("INSERT INTO Voci (Indice, Numero, Giorno, Pos, Descr) VALUES (?, ?, ?, 1, ?)"),
                    {indice, numero, vm::DateTime::fromDate(2025, 1, giorno), QString::fromLatin1(descr)});
    };
    // Only this row agrees with the header in both columns; the next has another day and the one
    // after another number, so either column ignored would bring in a second row.
    voce(1, 12, 2, "a");
    voce(2, 12, 3, "altro giorno");
    voce(3, 13, 2, "altro numero");
    const RecordLetto letto = RecordLetto::leggi(qui, documento(), 1);
    ASSERT_EQ(letto.righe(0).size(), 1);
    EXPECT_EQ(letto.righe(0)[0][QStringLiteral("Descr")].toString(), QStringLiteral("a"));

    // Hides the fixture's salva() within this test. Besides the changed note it adds one new line
    // at position 2, on top of the lines of the reading it is given.
    const auto salva = [this](const RecordLetto &base, const QString &nuova) {
        RecordDelForm f;
        f.testataCaricata = f.testata = base.testata();
        f.testata.imposta(QStringLiteral("Nota"), QStringLiteral("nota del form"));
        ParteDelForm righe{true, base.righe(0), base.righe(0)};
        // Number and day are left unset on the new row: the save takes them from the header.
        RigaRecord r(documento().parti()[0]);
        r.imposta(QStringLiteral("Descr"), nuova).imposta(QStringLiteral("Pos"), 2);
        righe.adesso << r;
        f.parti = {righe};
        vm::db::Transaction t(qui);
        const RegistrazioneRecord::Esito esito = RegistrazioneRecord::registra(qui, documento(), base, f, {});
        t.commit();
        return esito;
    };
    const QString sql = QStringLiteral("SELECT Numero, Giorno, Pos, Descr FROM Voci ORDER BY Indice");
    // A row the form left alone, changed elsewhere: the record changed; nothing written.
    altra.execute(QStringLiteral("UPDATE Voci SET Descr = 'b' WHERE Descr = 'a'"));
    const QStringList scrittoAltrove = righe(sql);
    const RegistrazioneRecord::Esito rifiutata = salva(letto, QStringLiteral("c"));
    // Fatal, because the next save is made against rifiutata.ora, the rows found at the refusal,
    // which mean something only if there was one.
    ASSERT_EQ(rifiutata.scontro, Stato::Modificata);
    EXPECT_EQ(righe(sql), scrittoAltrove);
    EXPECT_EQ(righe(QStringLiteral("SELECT Nota FROM Testate")), QStringList{"nota"});
    // Saved over what is stored now: the row added takes the header's number and day.
    EXPECT_TRUE(salva(rifiutata.ora, QStringLiteral("c")).registrato);
    // The other side's "b" stands, since the second save starts from the reading that holds it,
    // and "c" is the line added; the refused attempt left no "c" of its own.
    EXPECT_EQ(righe(QStringLiteral("SELECT Descr, Pos FROM Voci WHERE Numero = 12 ORDER BY Indice")),
              (QStringList{"b|1", "altro giorno|1", "c|2"}));
    // Here the day is compared exactly. The new row got the header's value with its time, 10:30,
    // and so it alone matches; "b" has the bare day and does not.
    EXPECT_EQ(righe(QStringLiteral("SELECT v.Descr FROM Voci v JOIN Testate t ON t.Numero = v.Numero AND t.Giorno = v.Giorno")),
              QStringList{"c"});
    // Another row added elsewhere stops the delete; read again, the delete takes the header and
    // its rows alone.
    const RecordLetto ora = RecordLetto::leggi(qui, documento(), 1);
    // Written through the form's own connection, after the reading: the delete has to notice it
    // just as it would a row from the other workstation.
    voce(9, 12, 2, "d");
    {
        vm::db::Transaction t(qui);
        // The refused delete leaves the transaction usable: the second call, given a fresh
        // reading, deletes within the same one. An empty result means the record was deleted.
        EXPECT_EQ(RegistrazioneRecord::cancella(qui, documento(), 1, ora), Stato::Modificata);
        EXPECT_EQ(RegistrazioneRecord::cancella(qui, documento(), 1, RecordLetto::leggi(qui, documento(), 1)), std::nullopt);
        t.commit();
    }
    // Rows "b", "c" and "d" went, whether their day was stored with a time or without; the rows of
    // another day and of another number remain.
    EXPECT_EQ(righe(QStringLiteral("SELECT Descr FROM Voci ORDER BY Indice")), (QStringList{"altro giorno", "altro numero"}));
    EXPECT_EQ(righe(QStringLiteral("SELECT COUNT(*) FROM Testate")), QStringList{"0"});
}

TEST_F(RecordDichiaratoTest, KeptColumnsAreWrittenOnlyWhenChangedHereOrWorkedOutAndDiffering)
{
    const RecordLetto letto = RecordLetto::leggi(qui, scheda(), 1);
    // Elsewhere: the header's reference and total, a line's stamp.
    altra.execute(QStringLiteral("UPDATE Testate SET Rif = 'Fattura 3', Totale = 99"));
    altra.execute(QStringLiteral("UPDATE Righe SET Timbro = 'inviata' WHERE Indice = 1"));
    RecordDelForm f = delForm(letto);
    di(f.parti[0].adesso, 2).imposta(QStringLiteral("Chiusa"), 1); // worked out by the area
    {
        // Planning shows what a save would do without doing it, so the transaction is simply left
        // to end without a commit.
        vm::db::Transaction t(qui);
        const PianoRecord piano = RegistrazioneRecord::pianifica(qui, scheda(), letto, f, Politica::Rifiuta);
        EXPECT_FALSE(piano.scontro);
        // The plan names the header's columns that differ from the loaded ones, yet reports no
        // clash: the form changed neither, and so has nothing to set against them.
        EXPECT_EQ(piano.cambiateAltrove, (QStringList{QStringLiteral("Rif"), QStringLiteral("Totale")}));
        EXPECT_FALSE(piano.parti[0].cambiata()) << "a flag worked out again is no change of the lines";
    }
    EXPECT_TRUE(salva(letto, f).registrato);
    // The form still holds the loaded values, an empty Rif and 30. Writing the header whole would
    // put them back over "Fattura 3" and 99.
    EXPECT_EQ(righe(QStringLiteral("SELECT Rif, Totale FROM Testate")), QStringList{"Fattura 3|99"});
    // Row 1 keeps the stamp written elsewhere; row 2 gets the flag worked out here, because it
    // differs from the stored 0, even though the plan counts the lines as unchanged.
    EXPECT_EQ(righe(QStringLiteral("SELECT Indice, Timbro, Chiusa FROM Righe WHERE Indice IN (1, 2) ORDER BY Indice")),
              (QStringList{"1|inviata|0", "2||1"}));

    // Changed here too: to the same value passes, to another is a clash.
    const RecordLetto dopo = RecordLetto::leggi(qui, scheda(), 1);
    altra.execute(QStringLiteral("UPDATE Testate SET Rif = 'Fattura 4'"));
    RecordDelForm g = delForm(dopo);
    g.testata.imposta(QStringLiteral("Rif"), QStringLiteral("Fattura 5"));
    // Loaded "Fattura 3", stored "Fattura 4", wanted "Fattura 5": both sides changed it and they
    // disagree. Nothing is written, so the next save can start from the same reading, now wanting
    // "Fattura 4" as stored.
    EXPECT_EQ(salva(dopo, g).scontro, Stato::Modificata);
    g.testata.imposta(QStringLiteral("Rif"), QStringLiteral("Fattura 4"));
    EXPECT_TRUE(salva(dopo, g).registrato);
}

// A reading read again: the very rows while nothing was written to the archive since, what is
// stored as soon as anything may read otherwise.
TEST_F(RecordDichiaratoTest, ARecordReadAgainIsTheReadingItselfOnlyWhileNothingWasWritten)
{
    const auto prezzo = [](const RecordLetto &r) { return r.righeTabella(0).valore(2, QStringLiteral("Prezzo")).toDouble(); };
    // Compares where the values of row 2 lie in memory, not what they are: equal addresses mean
    // the very rows were handed back, equal values in a new place mean they were read again. Row 2
    // must be in both readings, as the result is used without a check.
    const auto stesse = [](const RecordLetto &a, const RecordLetto &b) {
        return (*a.righeTabella(0).valoriRiga(2)).data() == (*b.righeTabella(0).valoriRiga(2)).data();
    };
    const RecordLetto letto = RecordLetto::leggi(qui, scheda(), 1);
    {
        // A transaction that only reads must not count as a write, neither while it is open nor,
        // as the check after the block shows, once it is committed.
        vm::db::Transaction t(qui);
        (void)qui.scalar(QStringLiteral("SELECT count(*) FROM Righe"));
        const RecordLetto ora = letto.rileggi(qui);
        EXPECT_TRUE(stesse(letto, ora)) << "nothing written: the rows as read";
        t.commit();
    }
    EXPECT_TRUE(stesse(letto, letto.rileggi(qui)));

    // Three ways a reading can grow old: a write through its own connection, a write through the
    // other one, and a change of the table's columns that leaves the values as they were.
    const struct {
        const char *come;
        std::function<void(const Database &qui, const Database &altra)> scrivi;
    } casi[] = {
        {"written here", [](const Database &d, const Database &) { d.execute(QStringLiteral("UPDATE Righe SET Prezzo = 11 WHERE Indice = 2")); }},
        {"written elsewhere", [](const Database &, const Database &a) { a.execute(QStringLiteral("UPDATE Righe SET Prezzo = 12 WHERE Indice = 2")); }},
        {"a column added here",
         [](const Database &d, const Database &) {
             d.appendField(QStringLiteral("Righe"), FieldDef{QStringLiteral("Nota"), FieldType::Text, 50});
         }},
    };
    for (const auto &caso : casi) {
        // Read anew at each turn, because the case before has written; an older reading would be
        // out of date already and the case would prove nothing.
        const RecordLetto prima = RecordLetto::leggi(qui, scheda(), 1);
        caso.scrivi(qui, altra);
        const RecordLetto ora = prima.rileggi(qui);
        const RecordLetto fresca = RecordLetto::leggi(qui, scheda(), 1);
        EXPECT_FALSE(stesse(prima, ora)) << caso.come;
        // A new address is not enough: what was read again has to be what a fresh reading gives,
        // 11 after the first case and 12 after the second.
        EXPECT_EQ(prezzo(ora), prezzo(fresca)) << caso.come;
        // Tells in the case of the added column, where the price stays the same: the reading made
        // again must know the new column too.
        EXPECT_EQ(ora.righeTabella(0).colonne(), fresca.righeTabella(0).colonne()) << caso.come;
    }
}

// Read inside an operation that was then taken back, the record is not what is stored: its save
// compares with what is.
TEST_F(RecordDichiaratoTest, AReadingOfAWriteTakenBackIsNotTakenForWhatIsStored)
{
    // Declared outside the block so that it outlives the transaction in which it is read.
    RecordLetto letto;
    {
        // Never committed: when the block ends the price goes back to 10, while the reading made
        // inside goes on holding 99.
        vm::db::Transaction t(qui);
        qui.execute(QStringLiteral("UPDATE Righe SET Prezzo = 99 WHERE Indice = 2"));
        letto = RecordLetto::leggi(qui, scheda(), 1);
    }
    ASSERT_EQ(letto.righeTabella(0).valore(2, QStringLiteral("Prezzo")).toDouble(), 99.0);
    RecordDelForm f = delForm(letto);
    // Something has to be changed on this very row, as a line left alone would raise no clash. The
    // save then compares the loaded 99 with the stored 10 and refuses.
    di(f.parti[0].adesso, 2).imposta(QStringLiteral("Descr"), QStringLiteral("A2"));
    const RegistrazioneRecord::Esito esito = salva(letto, f);
    EXPECT_EQ(esito.scontro, Stato::Modificata) << "the price read was never stored";
    EXPECT_EQ(righe(QStringLiteral("SELECT Descr, Prezzo FROM Righe WHERE Indice = 2")), QStringList{"A|10"});
}

TEST_F(RecordDichiaratoTest, ARecordDeletedElsewhereIsRefusedOrAfterTheQuestionStoredAgain)
{
    const RecordLetto letto = RecordLetto::leggi(qui, scheda(), 1);
    altra.execute(QStringLiteral("DELETE FROM Testate"));
    altra.execute(QStringLiteral("DELETE FROM Righe WHERE Scheda = 1"));
    const RecordDelForm f = delForm(letto);
    // Either policy refuses the first save after the deletion; they part only when the save is
    // repeated against what was found at the refusal.
    for (const Politica politica : {Politica::Rifiuta, Politica::Chiedi})
        EXPECT_EQ(salva(letto, f, politica).scontro, Stato::Cancellata);
    EXPECT_TRUE(righe(QStringLiteral("SELECT * FROM Testate")).isEmpty());
    // Asked, and Yes: the save against what was stored when asked stores it again, whole.
    const RegistrazioneRecord::Esito asked = salva(letto, f, Politica::Chiedi);
    // Even against a reading that already knows the record is gone, Rifiuta goes on refusing; only
    // Chiedi takes the repeated save as the answer Yes.
    EXPECT_EQ(salva(asked.ora, f, Politica::Rifiuta).scontro, Stato::Cancellata) << "a booking is never stored again";
    const RegistrazioneRecord::Esito esito = salva(asked.ora, f, Politica::Chiedi);
    ASSERT_TRUE(esito.registrato);
    EXPECT_EQ(righe(QStringLiteral("SELECT Numero, Nota FROM Testate")), QStringList{"12|nota"});
    // The lines are looked up by the key the save gives back, since a record stored again need not
    // have its old one. The deposit is not among them: the form had no rows of that part to store.
    EXPECT_EQ(righe(QStringLiteral("SELECT Descr FROM Righe WHERE Scheda = ") + QString::number(esito.chiave) + QStringLiteral(" ORDER BY Descr")),
              (QStringList{"A", "B"}));
}

struct CasoCancellazione {
    const char *nome;
    // As for the lines: statements parted by ";", run after the load through the other
    // workstation's connection.
    const char *altrove;
    bool mostraRiferimento; // the form shows the reference written since (its own document)
    // Whether the delete goes through; if not, the rows must be just as the other side left them.
    bool cancellata;
};

void PrintTo(const CasoCancellazione &c, std::ostream *os)
{
    *os << c.nome;
}

class Cancellazione : public RecordDichiaratoTest, public ::testing::WithParamInterface<CasoCancellazione>
{
};

// A delete is stricter than a save: it looks at the rows of the record that the form does not
// show, as they would go with the header too.
TEST_P(Cancellazione, NothingIsDeletedThatChangedOrCameSinceTheLoad)
{
    const CasoCancellazione &caso = GetParam();
    const RecordLetto letto = RecordLetto::leggi(qui, scheda(), 1);
    for (const QString &sql : QString::fromUtf8(caso.altrove).split(u';', Qt::SkipEmptyParts))
        altra.execute(sql);
    // What the form displays, starting from the loaded header. A header changed elsewhere to just
    // what is displayed does not stop the delete, as the operator has that value in view.
    RigaRecord mostrata = letto.testata();
    if (caso.mostraRiferimento)
        mostrata.imposta(QStringLiteral("Rif"), QStringLiteral("Fattura 3"));
    // Taken after the other side's writes, to compare a refused delete with the rows it found.
    const QStringList prima = righe();
    std::optional<Stato> scontro;
    {
        vm::db::Transaction t(qui);
        scontro = RegistrazioneRecord::cancella(qui, scheda(), 1, letto, mostrata);
        t.commit();
    }
    // An empty result means deleted, so the test expects a clash in the cases where cancellata is
    // false.
    EXPECT_EQ(!scontro, caso.cancellata);
    if (caso.cancellata) {
        EXPECT_TRUE(righe(QStringLiteral("SELECT * FROM Testate")).isEmpty());
        // The deposit goes with the record along with its lines; only the line of record 2
        // remains.
        EXPECT_EQ(righe(QStringLiteral("SELECT Descr FROM Righe")), QStringList{"altra scheda"});
    } else {
        EXPECT_EQ(righe(), prima);
    }
}

// What came or changed since the load stops the delete, even a "Telefonata", a kind that no part
// of scheda() declares. What is already gone does not: with a row or the whole header deleted
// elsewhere, the rest is still deleted. Nor do the worked-out columns Totale and Chiusa, which
// change without anyone touching the record.
INSTANTIATE_TEST_SUITE_P(Casi, Cancellazione,
                         ::testing::Values(CasoCancellazione{"NothingElsewhere", "", false, true},
                                           CasoCancellazione{"ADepositTaken", "INSERT INTO Righe (Scheda, Tipo, Descr) VALUES (1, 'Acconto', 'x')",
                                                             false, false},
                                           CasoCancellazione{"ARowTheFormNeverShowedChanged", "UPDATE Righe SET Prezzo = 1 WHERE Indice = 3",
                                                             false, false},
                                           CasoCancellazione{"ARowOfAnyKindAdded", "INSERT INTO Righe (Scheda, Tipo) VALUES (1, 'Telefonata')",
                                                             false, false},
                                           CasoCancellazione{"ARowGone", "DELETE FROM Righe WHERE Indice = 3", false, true},
                                           CasoCancellazione{"TheHeaderChanged", "UPDATE Testate SET Rif = 'Fattura 3'", false, false},
                                           CasoCancellazione{"TheHeaderChangedAsTheFormShows", "UPDATE Testate SET Rif = 'Fattura 3'", true,
                                                             true},
                                           CasoCancellazione{"TheTotalOnly", "UPDATE Testate SET Totale = 1", false, true},
                                           CasoCancellazione{"AFlagAnotherWindowWorksOut", "UPDATE Righe SET Chiusa = 1 WHERE Indice = 1",
                                                             false, true},
                                           CasoCancellazione{"TheHeaderGone", "DELETE FROM Testate", false, true}),
                         nomeDelCaso<CasoCancellazione>);

// The write-back of a card of another area: the fields a form fills from it.
const TabellaRecord &schedaCliente()
{
    // A table on its own, with no link and no parts: the card is found by its key, and only these
    // three columns are compared and written.
    static const TabellaRecord t = TabellaRecord(QStringLiteral("Schede")).proprie(TipoValore::Testo, {"Nome", "Telefono", "Documento"});
    return t;
}

struct CasoRiscrittura {
    const char *nome;
    const char *altrove;
    const char *telefonoQui; // nullptr: left as loaded
    // The state to be reported before anything is written; empty when the write-back has to go
    // through without a question.
    std::optional<Stato> domanda;
    QStringList dopoSi; // the card after Yes (or after the write-back when nothing was asked)
};

void PrintTo(const CasoRiscrittura &c, std::ostream *os)
{
    *os << c.nome;
}

class Riscrittura : public RecordDichiaratoTest, public ::testing::WithParamInterface<CasoRiscrittura>
{
};

TEST_P(Riscrittura, OnlyWhatChangedHereIsWrittenAndAClashIsAskedAbout)
{
    const CasoRiscrittura &caso = GetParam();
    // Holds the card twice: letta is the rows as read from the archive and valori the fields as
    // the form got them. The values set below repeat those SetUp stored for card 7, so the two
    // agree at the start.
    RecordRiscritto caricato;
    caricato.letta = RecordRiscritto::leggi(qui, schedaCliente(), 7);
    caricato.valori = RigaRecord(schedaCliente(), 7);
    caricato.valori.imposta(QStringLiteral("Nome"), QStringLiteral("Rossi Anna"))
        .imposta(QStringLiteral("Telefono"), QStringLiteral("055 1"))
        .imposta(QStringLiteral("Documento"), QStringLiteral("AA111"));
    RigaRecord adesso = caricato.valori;
    if (caso.telefonoQui)
        adesso.imposta(QStringLiteral("Telefono"), QString::fromUtf8(caso.telefonoQui));
    for (const QString &sql : QString::fromUtf8(caso.altrove).split(u';', Qt::SkipEmptyParts))
        altra.execute(sql);
    const AltraPostazione::Record record{QStringLiteral("l'anagrafica di Rossi Anna")};
    // One attempt to write. Only base varies: the first time the rows as loaded, after a Yes the
    // rows found at the clash. The loaded card and the current values stay the same, so what
    // counts as changed here does not shift between the two.
    const auto scrivi = [&](const RigheCaricate &base) {
        vm::db::Transaction t(qui);
        const RiscritturaRecord::Esito e = RiscritturaRecord::scrivi(qui, schedaCliente(), 7, caricato, base, adesso, adesso, false, record);
        t.commit();
        return e;
    };
    const QStringList scrittoAltrove = righe(QStringLiteral("SELECT * FROM Schede ORDER BY Indice"));
    RiscritturaRecord::Esito esito = scrivi(caricato.letta);
    if (caso.domanda) {
        // Fatal, because the clash is read in the lines that follow.
        ASSERT_TRUE(esito.scontro);
        EXPECT_EQ(esito.scontro->conflitto.stato, *caso.domanda);
        EXPECT_EQ(righe(QStringLiteral("SELECT * FROM Schede ORDER BY Indice")), scrittoAltrove) << "nothing written before the answer";
        // The rows of the old result are used as the base until the call returns, and only then is
        // that result replaced.
        esito = scrivi(esito.scontro->ora); // Yes
    }
    // After the Yes the archive is still as it was when the question was asked, so the second
    // attempt meets no new clash.
    EXPECT_FALSE(esito.scontro);
    EXPECT_EQ(righe(QStringLiteral("SELECT Nome, Telefono, Documento FROM Schede ORDER BY Indice")), caso.dopoSi);
}

// Here the clash is judged by field, unlike the lines of a record: Documento changed there and
// Telefono here are both kept, giving "055 2" and "CC333". Only the same field changed on both
// sides is asked about. A deleted card is asked about even when nothing was changed here, and
// after Yes it is stored again with its three fields.
INSTANTIATE_TEST_SUITE_P(
    Casi, Riscrittura,
    ::testing::Values(
        CasoRiscrittura{"NothingChangedHere", "UPDATE Schede SET Telefono = '055 999', Documento = 'CC333'", nullptr, std::nullopt,
                        {"Rossi Anna|055 999|CC333"}},
        CasoRiscrittura{"AnotherFieldChangedElsewhere", "UPDATE Schede SET Documento = 'CC333'", "055 2", std::nullopt,
                        {"Rossi Anna|055 2|CC333"}},
        CasoRiscrittura{"TheSameFieldChangedElsewhere", "UPDATE Schede SET Telefono = '055 999'", "055 2", Stato::Modificata,
                        {"Rossi Anna|055 2|AA111"}},
        CasoRiscrittura{"DeletedElsewhere", "DELETE FROM Schede", nullptr, Stato::Cancellata, {"Rossi Anna|055 1|AA111"}}),
    nomeDelCaso<CasoRiscrittura>);

// The list is read first, with rows 1 and 2 in it; then row 9 comes in under the same condition
// and row 2 goes. Running the update by the condition alone would stamp row 9, which the operator
// has not seen.
TEST_F(RecordDichiaratoTest, ASetWideCommandTouchesOnlyTheRowsListedAndTellsOfTheOthers)
{
    const RigheCaricate elencate =
        RigheCaricate::leggi(qui, {QStringLiteral("Righe"), QStringLiteral("Scheda = 1 AND Tipo = 'Riga'"), {}});
    altra.execute(QStringLiteral("INSERT INTO Righe (Indice, Scheda, Tipo, Timbro) VALUES (9, 1, 'Riga', '')"));
    altra.execute(QStringLiteral("DELETE FROM Righe WHERE Indice = 2"));
    vm::db::Transaction t(qui);
    const RegistrazioneRecord::Insieme insieme = RegistrazioneRecord::impostaSuElencate(qui, elencate, QStringLiteral("Timbro"), QStringLiteral("X"));
    t.commit();
    // The three lists answer for different rows: written, meeting the condition now but not
    // listed, and listed but gone. Row 3 is in none of them, being of another kind.
    EXPECT_EQ(insieme.scritte, QList<std::int64_t>{1});
    EXPECT_EQ(insieme.altre, QList<std::int64_t>{9});
    EXPECT_EQ(insieme.sparite, QList<std::int64_t>{2});
    EXPECT_EQ(righe(QStringLiteral("SELECT Indice, Timbro FROM Righe WHERE Scheda = 1 ORDER BY Indice")), (QStringList{"1|X", "3|", "9|"}));
}

struct CasoFatturazione {
    const char *nome;
    const char *altrove;
    // Empty when the record is still as loaded and may be billed; otherwise the state that stops
    // it.
    std::optional<Stato> scontro;
};

void PrintTo(const CasoFatturazione &c, std::ostream *os)
{
    *os << c.nome;
}

class Fatturazione : public RecordDichiaratoTest, public ::testing::WithParamInterface<CasoFatturazione>
{
};

// A command that bills what a form loaded bills only a record stored as loaded: any change since,
// a row gone included, stops it; what the areas work out does not.
TEST_P(Fatturazione, ARecordIsBilledOnlyAsLoaded)
{
    const CasoFatturazione &caso = GetParam();
    const RecordLetto letto = RecordLetto::leggi(qui, scheda(), 1);
    for (const QString &sql : QString::fromUtf8(caso.altrove).split(u';', Qt::SkipEmptyParts))
        altra.execute(sql);
    // Taken after the other side's writes, so that the last check measures the comparison alone.
    const QStringList prima = righe();
    {
        vm::db::Transaction t(qui);
        EXPECT_EQ(RegistrazioneRecord::confronta(qui, scheda(), letto), caso.scontro);
        t.commit();
    }
    EXPECT_EQ(righe(), prima) << "the comparison writes nothing";
}

// Differs from the delete in one case: a row gone elsewhere stops the billing, since the amount
// would no longer be that of the loaded rows. A missing header is told apart, as Cancellata rather
// than Modificata, while Totale and Chiusa do not count here either.
INSTANTIATE_TEST_SUITE_P(
    Casi, Fatturazione,
    ::testing::Values(CasoFatturazione{"NothingElsewhere", "", std::nullopt},
                      CasoFatturazione{"ADepositTaken", "INSERT INTO Righe (Scheda, Tipo, Descr) VALUES (1, 'Acconto', 'x')", Stato::Modificata},
                      CasoFatturazione{"ARowTheFormNeverShowedChanged", "UPDATE Righe SET Prezzo = 1 WHERE Indice = 3", Stato::Modificata},
                      CasoFatturazione{"ARowGone", "DELETE FROM Righe WHERE Indice = 3", Stato::Modificata},
                      CasoFatturazione{"TheHeaderChanged", "UPDATE Testate SET Rif = 'Fattura 3'", Stato::Modificata},
                      CasoFatturazione{"TheTotalOnly", "UPDATE Testate SET Totale = 1", std::nullopt},
                      CasoFatturazione{"AFlagAnotherWindowWorksOut", "UPDATE Righe SET Chiusa = 1 WHERE Indice = 1", std::nullopt},
                      CasoFatturazione{"TheHeaderGone", "DELETE FROM Testate", Stato::Cancellata}),
    nomeDelCaso<CasoFatturazione>);

TEST_F(RecordDichiaratoTest, ARecordNeverReadOrNotFoundIsNoRecordToBill)
{
    vm::db::Transaction t(qui);
    // A reading never made holds nothing to compare, and must not pass for a record found
    // unchanged.
    EXPECT_EQ(RegistrazioneRecord::confronta(qui, scheda(), RecordLetto()), Stato::Modificata);
    // Record 77 was not there when read and is not there now. Comparing the two would find no
    // difference, so the answer has to come from the reading having found nothing.
    EXPECT_EQ(RegistrazioneRecord::confronta(qui, scheda(), RecordLetto::leggi(qui, scheda(), 77)), Stato::Modificata);
}

} // namespace
