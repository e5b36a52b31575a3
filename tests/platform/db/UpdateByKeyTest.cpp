// A row's fields written by its key without reading it first: what is stored, and what is refused,
// is what a recordset's edit of the same row stores or refuses.
#include "ArchiveFixture.h"

#include <functional>

using namespace vm::db;

namespace {

const QStringList kFields = {QStringLiteral("Cognome"), QStringLiteral("Sigla"), QStringLiteral("Note"),  QStringLiteral("Eta"),
                             QStringLiteral("Piano"),   QStringLiteral("Prezzo"), QStringLiteral("Arrivo"), QStringLiteral("Saldato")};

struct ScritturaPerChiave {
    const char *nome;
    std::vector<std::pair<QString, Value>> valori; // field as named by the caller, value given
};

class UpdateByKey : public ArchiveFixture
{
protected:
    void SetUp() override
    {
        ArchiveFixture::SetUp();
        makeGuests();
    }

    void makeGuests()
    {
        makeTable(QStringLiteral("Ospiti"),
                  {text(QStringLiteral("Cognome"), 12), text(QStringLiteral("Sigla"), 5, false), of(QStringLiteral("Note"), FieldType::Memo),
                   of(QStringLiteral("Eta"), FieldType::Long), of(QStringLiteral("Piano"), FieldType::Integer),
                   of(QStringLiteral("Prezzo"), FieldType::Double), of(QStringLiteral("Arrivo"), FieldType::Date),
                   of(QStringLiteral("Saldato"), FieldType::Boolean)});
        // Two rows alike, one written by a recordset's edit and one by its key; a third left alone.
        for (int k = 1; k <= 3; ++k)
            db.execute(QStringLiteral("INSERT INTO Ospiti (Indice, Cognome, Sigla, Note, Eta, Piano, Prezzo, Arrivo, Saldato)"
                                      " VALUES (?, 'Rossi', 'AB', 'nota', 40, 2, 12.5, ?, 0)"),
                       {k, vm::DateTime::fromDate(2025, 3, 4)});
    }

    // Every field of a row as SQLite holds it: its kind of storage and its value.
    QStringList stored(int key) const
    {
        QStringList out;
        for (const QString &f : kFields)
            out << db.scalar(QStringLiteral("SELECT typeof(%1) || ':' || quote(%1) FROM Ospiti WHERE Indice = ?").arg(f), {key}).toString();
        return out;
    }
};

TEST_F(UpdateByKey, StoresAndRefusesWhatARecordsetsEditOfTheRowStoresAndRefuses)
{
    const std::vector<ScritturaPerChiave> casi = {
        {"NullInEveryKind",
         {{QStringLiteral("Cognome"), Value()}, {QStringLiteral("Note"), Value()}, {QStringLiteral("Eta"), Value()},
          {QStringLiteral("Prezzo"), Value()}, {QStringLiteral("Arrivo"), Value()}, {QStringLiteral("Saldato"), Value()}}},
        {"TextsEmptyAccentedAndAtTheirSize",
         {{QStringLiteral("Cognome"), QStringLiteral("Forlì-Cesena")}, {QStringLiteral("Note"), QString(3000, u'x')},
          {QStringLiteral("Sigla"), QStringLiteral("ZZ")}}},
        {"AnEmptyTextWhereTheFieldAllowsIt", {{QStringLiteral("Cognome"), QStringLiteral("")}}},
        {"NumbersGivenAsTextsAndRounded",
         {{QStringLiteral("Eta"), QStringLiteral("41")}, {QStringLiteral("Piano"), 2.5}, {QStringLiteral("Prezzo"), QStringLiteral("1.234,50")}}},
        {"DaysWithAndWithoutATimeAndAsTexts",
         {{QStringLiteral("Arrivo"), vm::DateTime::fromDateTime(2026, 8, 1, 14, 30)}}},
        {"ADayAsAText", {{QStringLiteral("Arrivo"), QStringLiteral("02/01/2026")}}},
        {"FlagsAsFlagsNumbersAndWords",
         {{QStringLiteral("Saldato"), true}, {QStringLiteral("Eta"), Value(true)}, {QStringLiteral("Piano"), QStringLiteral("Vero")}}},
        {"AFlagFromANumber", {{QStringLiteral("Saldato"), 1}}},
        {"FieldsNamedInAnotherLetterCaseAndTwice",
         {{QStringLiteral("cognome"), QStringLiteral("Bianchi")}, {QStringLiteral("COGNOME"), QStringLiteral("Verdi")}}},
        {"UnchangedValues", {{QStringLiteral("Cognome"), QStringLiteral("Rossi")}, {QStringLiteral("Eta"), 40}}},
        // Refused, and nothing of the write stored.
        {"ATextTooLong", {{QStringLiteral("Eta"), 50}, {QStringLiteral("Cognome"), QStringLiteral("Tredici lettere")}}},
        {"AnEmptyTextWhereTheFieldForbidsIt", {{QStringLiteral("Sigla"), QStringLiteral("")}}},
        {"ANumberOutOfItsRange", {{QStringLiteral("Piano"), 70000}}},
        {"ATextThatIsNoNumber", {{QStringLiteral("Prezzo"), QStringLiteral("dodici")}}},
        {"ATextThatIsNoDay", {{QStringLiteral("Arrivo"), QStringLiteral("31/02/2026x")}}},
        {"AFieldTheTableHasNot", {{QStringLiteral("Cognome"), QStringLiteral("Neri")}, {QStringLiteral("Telefono"), QStringLiteral("1")}}},
    };
    const QStringList lasciata = stored(3);
    for (const ScritturaPerChiave &caso : casi) {
        SCOPED_TRACE(caso.nome);
        int errore = 0;
        {
            Transaction tx(db);
            Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Ospiti WHERE Indice = ?"), {1});
            rs.edit();
            errore = errorOf([&] {
                for (const auto &[campo, valore] : caso.valori)
                    rs.setValue(campo, valore);
                rs.update();
            });
            if (errore)
                rs.cancelUpdate();
            tx.commit();
        }
        QStringList campi;
        std::vector<Value> valori;
        for (const auto &[campo, valore] : caso.valori) {
            campi << campo;
            valori.push_back(valore);
        }
        int scritte = -1;
        {
            Transaction tx(db);
            EXPECT_EQ(errorOf([&] { scritte = db.updateByKey(QStringLiteral("Ospiti"), QStringLiteral("Indice"), 2, campi, valori); }), errore);
            tx.commit();
        }
        EXPECT_EQ(stored(2), stored(1));
        EXPECT_EQ(stored(3), lasciata);
        if (errore == 0) {
            EXPECT_EQ(scritte, 1);
            // The values come back as written.
            Recordset back = db.openRecordset(QStringLiteral("SELECT * FROM Ospiti WHERE Indice = 2"));
            for (qsizetype i = 0; i < campi.size(); ++i) {
                bool ultimo = true; // a field named again later takes that value
                for (qsizetype j = i + 1; j < campi.size(); ++j)
                    ultimo = ultimo && campi[j].compare(campi[i], Qt::CaseInsensitive) != 0;
                if (ultimo) {
                    EXPECT_EQ(valori[size_t(i)], back.value(campi[i])) << qPrintable(campi[i]);
                }
            }
        }
        // The next case starts from rows alike again.
        db.execute(QStringLiteral("UPDATE Ospiti SET Cognome = 'Rossi', Sigla = 'AB', Note = 'nota', Eta = 40, Piano = 2, Prezzo = 12.5,"
                                  " Arrivo = ?, Saldato = 0"),
                   {vm::DateTime::fromDate(2025, 3, 4)});
    }
}

TEST_F(UpdateByKey, AKeyNoRowHasWritesNothingAndNoFieldOnlyCountsTheRow)
{
    const QStringList prima = stored(1);
    std::vector<Value> valori{QStringLiteral("Neri")};
    EXPECT_EQ(db.updateByKey(QStringLiteral("Ospiti"), QStringLiteral("Indice"), 9, {QStringLiteral("Cognome")}, valori), 0);
    std::vector<Value> nessuno;
    EXPECT_EQ(db.updateByKey(QStringLiteral("Ospiti"), QStringLiteral("Indice"), 9, {}, nessuno), 0);
    EXPECT_EQ(db.updateByKey(QStringLiteral("Ospiti"), QStringLiteral("Indice"), 1, {}, nessuno), 1);
    EXPECT_EQ(stored(1), prima);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Ospiti WHERE Cognome = 'Neri'")).toLong(), 0);
    // The same statement again, after the connection let its statements go (a schema change).
    db.appendField(QStringLiteral("Ospiti"), text(QStringLiteral("Citta"), 20));
    valori = {QStringLiteral("Neri"), QStringLiteral("Siena")};
    EXPECT_EQ(db.updateByKey(QStringLiteral("Ospiti"), QStringLiteral("Indice"), 1, {QStringLiteral("Cognome"), QStringLiteral("Citta")}, valori),
              1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Cognome || ' ' || Citta FROM Ospiti WHERE Indice = 1")).toString(), QStringLiteral("Neri Siena"));
}

// The same fields written again once another workstation changed the table: the write follows the
// table as it stands then.
TEST_F(UpdateByKey, TheSameFieldsWrittenAgainFollowTheTableAsAnotherWorkstationLeftIt)
{
    Database altra = Database::openSeparate(path());
    const QString lungo = QStringLiteral("Lunghissimo Cognome");
    const auto scrivi = [&](const QString &cognome) {
        std::vector<Value> valori{cognome, 41};
        return errorOf([&] { db.updateByKey(QStringLiteral("Ospiti"), QStringLiteral("Indice"), 1, {QStringLiteral("Cognome"), QStringLiteral("Eta")}, valori); });
    };
    EXPECT_EQ(scrivi(QStringLiteral("Neri")), 0);
    EXPECT_NE(scrivi(lungo), 0) << "longer than the field";
    altra.widenTextField(QStringLiteral("Ospiti"), QStringLiteral("Cognome"), 30);
    EXPECT_EQ(scrivi(lungo), 0) << "the field widened elsewhere";
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Cognome FROM Ospiti WHERE Indice = 1")).toString(), lungo);
    altra.execute(QStringLiteral("ALTER TABLE Ospiti RENAME COLUMN Eta TO Anni"));
    EXPECT_EQ(scrivi(QStringLiteral("Neri")), err::ItemNotFound) << "a field no longer there";
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Cognome || ' ' || Anni FROM Ospiti WHERE Indice = 1")).toString(), lungo + QStringLiteral(" 41"));
}

// What another workstation does to the table between two writes of the same lists of names.
struct CambioTraDueScritture {
    const char *nome;
    std::function<void(Database &)> cambio;
    QString cognome; // written the second time with Eta = 42
    int errore;      // of the second write
};

// A caller's lists of names written again and again (as each save of a form writes them), two of
// the same length naming other fields, with another workstation changing the table between two
// writes: each write follows the names it is given and the table as it stands then.
TEST_F(UpdateByKey, ListsOfNamesWrittenAgainFollowTheirOwnNamesAndTheTableAsItStandsThen)
{
    const QString lungo = QStringLiteral("Lunghissimo Cognome");
    const std::vector<CambioTraDueScritture> casi = {
        {"Nothing", [](Database &) {}, QStringLiteral("Verdi"), 0},
        {"AColumnAdded", [](Database &a) { a.execute(QStringLiteral("ALTER TABLE Ospiti ADD COLUMN Citta TEXT")); }, QStringLiteral("Verdi"), 0},
        {"AColumnNotNamedDropped", [](Database &a) { a.execute(QStringLiteral("ALTER TABLE Ospiti DROP COLUMN Arrivo")); }, QStringLiteral("Verdi"), 0},
        {"ANamedFieldWidened", [](Database &a) { a.widenTextField(QStringLiteral("Ospiti"), QStringLiteral("Cognome"), 30); }, lungo, 0},
        {"ANamedFieldLeftAsItWas", [](Database &) {}, lungo, err::FieldTooSmall},
        {"ANamedColumnRenamed", [](Database &a) { a.execute(QStringLiteral("ALTER TABLE Ospiti RENAME COLUMN Eta TO Anni")); },
         QStringLiteral("Verdi"), err::ItemNotFound},
        {"ANamedColumnDropped", [](Database &a) { a.execute(QStringLiteral("ALTER TABLE Ospiti DROP COLUMN Eta")); }, QStringLiteral("Verdi"),
         err::ItemNotFound},
    };
    for (const CambioTraDueScritture &caso : casi) {
        SCOPED_TRACE(caso.nome);
        // An archive of its own for each case, made as the first one.
        const QString archivio = path(QString::fromLatin1(caso.nome) + QStringLiteral(".mdb"));
        db = Database::create(archivio);
        makeGuests();
        Database altra = Database::openSeparate(archivio);
        const QStringList persona = {QStringLiteral("Cognome"), QStringLiteral("Eta")};
        const QStringList stanza = {QStringLiteral("Note"), QStringLiteral("Piano")};
        const auto scrivi = [&](const QStringList &campi, std::vector<Value> valori) {
            Transaction tx(db);
            const int errore = errorOf([&] { db.updateByKey(QStringLiteral("Ospiti"), QStringLiteral("Indice"), 1, campi, valori); });
            tx.commit();
            return errore;
        };
        const auto riga = [&] {
            return db.scalar(QStringLiteral("SELECT Cognome || '|' || Note || '|' || Piano FROM Ospiti WHERE Indice = 1")).toString();
        };
        ASSERT_EQ(scrivi(persona, {QStringLiteral("Neri"), 40}), 0);
        ASSERT_EQ(scrivi(stanza, {QStringLiteral("vista mare"), 3}), 0);
        EXPECT_EQ(riga(), QStringLiteral("Neri|vista mare|3"));
        caso.cambio(altra);
        EXPECT_EQ(scrivi(persona, {caso.cognome, 42}), caso.errore);
        EXPECT_EQ(scrivi(stanza, {QStringLiteral("cortile"), 1}), 0);
        EXPECT_EQ(riga(), (caso.errore ? QStringLiteral("Neri") : caso.cognome) + QStringLiteral("|cortile|1"));
        if (caso.errore == 0) {
            EXPECT_EQ(db.scalar(QStringLiteral("SELECT Eta FROM Ospiti WHERE Indice = 1")).toLong(), 42);
        }
    }
}

// The statements the connection keeps let go (more of them run than it keeps) between two writes
// and two readings of the same names and query: each is prepared again.
TEST_F(UpdateByKey, TheSameWriteAndReadingAfterTheConnectionLetItsStatementsGo)
{
    const QStringList campi = {QStringLiteral("Cognome"), QStringLiteral("Eta")};
    const QString lettura = QStringLiteral("SELECT Cognome, Eta FROM Ospiti WHERE Indice = ?");
    for (int giro = 0; giro < 3; ++giro) {
        SCOPED_TRACE(giro);
        std::vector<Value> valori{QStringLiteral("Neri %1").arg(giro), 40 + giro};
        EXPECT_EQ(db.updateByKey(QStringLiteral("Ospiti"), QStringLiteral("Indice"), 1, campi, valori), 1);
        Recordset rs = db.openRecordset(lettura, {1});
        EXPECT_EQ(rs.value(QStringLiteral("Cognome")).toString(), QStringLiteral("Neri %1").arg(giro));
        EXPECT_EQ(rs.value(QStringLiteral("Eta")).toLong(), 40 + giro);
        for (int n = 0; n < 300; ++n)
            EXPECT_EQ(db.scalar(QStringLiteral("SELECT %1 + %2").arg(n).arg(giro)).toLong(), n + giro);
    }
}

} // namespace
