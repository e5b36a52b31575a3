// A row added through the connection's kept statement: the numbers it takes, what it stores and
// what it refuses are what a recordset's new row (addNew, the fields set, update) takes, stores
// and refuses, whatever the numbering met before.
#include "ArchiveFixture.h"

using namespace vm::db;

namespace {

struct Aggiunta {
    std::vector<std::pair<QString, Value>> valori; // field as named by the caller, value given
};

struct CasoAggiunte {
    const char *nome;
    QStringList prima;             // run on the table first; %1 stands for its name
    bool inTransazione;            // the rows added in one transaction, else each on its own
    std::vector<Aggiunta> aggiunte;
    QStringList dopo;              // run between the rows added and one row more added by each way
};

const Aggiunta kRossi{{{QStringLiteral("Cognome"), QStringLiteral("Rossi")}, {QStringLiteral("Eta"), 40}}};

class InsertRow : public ArchiveFixture
{
protected:
    void SetUp() override
    {
        ArchiveFixture::SetUp();
        // Two tables alike: one added to by a recordset, the other by the kept statement.
        for (const QString &t : {QStringLiteral("PerRecordset"), QStringLiteral("PerChiave")})
            makeTable(t, {text(QStringLiteral("Cognome"), 12), text(QStringLiteral("Sigla"), 5, false), of(QStringLiteral("Eta"), FieldType::Long),
                          of(QStringLiteral("Prezzo"), FieldType::Double), of(QStringLiteral("Arrivo"), FieldType::Date),
                          of(QStringLiteral("Saldato"), FieldType::Boolean)});
    }

    // Every row of a table as SQLite holds it, in the order of their numbers; and the numbering's row.
    QStringList stored(const QString &table) const
    {
        QStringList out;
        const RowBlock rows = db.readRows(
            QStringLiteral("SELECT typeof(Indice) || ':' || quote(Indice) || ' ' || quote(Cognome) || ' ' || quote(Sigla) || ' ' || "
                           "typeof(Eta) || ':' || quote(Eta) || ' ' || typeof(Prezzo) || ':' || quote(Prezzo) || ' ' || "
                           "typeof(Arrivo) || ':' || quote(Arrivo) || ' ' || typeof(Saldato) || ':' || quote(Saldato) FROM %1 ORDER BY Indice")
                .arg(table));
        for (std::size_t r = 0; r < rows.rows(); ++r)
            out << rows.row(r)[0].toString();
        out << QStringLiteral("next ") + db.scalar(QStringLiteral("SELECT nextval FROM _vm_fields WHERE tbl = ? AND fld = 'Indice'"), {table}).toString();
        return out;
    }

    // The error number of each row added by a recordset's new row.
    int perRecordset(const Aggiunta &a)
    {
        Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM PerRecordset WHERE 1 = 0"));
        const int errore = errorOf([&] {
            rs.addNew();
            for (const auto &[campo, valore] : a.valori)
                rs.setValue(campo, valore);
            rs.update();
        });
        if (errore)
            rs.cancelUpdate();
        return errore;
    }

    int perChiave(const Aggiunta &a)
    {
        QStringList campi;
        std::vector<Value> valori;
        for (const auto &[campo, valore] : a.valori) {
            campi << campo;
            valori.push_back(valore);
        }
        return errorOf([&] { db.insertRow(QStringLiteral("PerChiave"), campi, valori); });
    }

    // The rows added one way, in one transaction or each on its own; the error of each.
    std::vector<int> aggiungi(const CasoAggiunte &caso, bool recordset)
    {
        std::vector<int> errori;
        const auto tutte = [&] {
            for (const Aggiunta &a : caso.aggiunte)
                errori.push_back(recordset ? perRecordset(a) : perChiave(a));
        };
        if (caso.inTransazione) {
            Transaction tx(db);
            tutte();
            tx.commit();
        } else {
            tutte();
        }
        return errori;
    }
};

TEST_F(InsertRow, TakesTheNumbersAndStoresAndRefusesWhatARecordsetsNewRowDoes)
{
    const QString alto = QStringLiteral("UPDATE _vm_fields SET nextval = 50 WHERE tbl = '%1' AND fld = 'Indice'");
    const QString basso = QStringLiteral("UPDATE _vm_fields SET nextval = 2 WHERE tbl = '%1' AND fld = 'Indice'");
    const QString treRighe = QStringLiteral("INSERT INTO %1 (Indice, Cognome) VALUES (1, 'a'), (2, 'b'), (3, 'c')");
    const std::vector<CasoAggiunte> casi = {
        {"AnEmptyTable", {}, false, {kRossi, kRossi}, {}},
        {"AnEmptyTableInOneTransaction", {}, true, {kRossi, kRossi, kRossi}, {}},
        {"RowsStoredByHandBeyondTheNumbering", {treRighe}, false, {kRossi}, {}},
        {"TheHighestRowsDeleted", {treRighe, QStringLiteral("UPDATE _vm_fields SET nextval = 4 WHERE tbl = '%1'"),
                                   QStringLiteral("DELETE FROM %1 WHERE Indice >= 2")},
         true, {kRossi, kRossi}, {QStringLiteral("DELETE FROM %1 WHERE Indice > 1")}},
        {"TheNumberingSetByHandAboveTheRows", {treRighe, alto}, false, {kRossi}, {}},
        {"TheNumberingSetByHandBelowTheRows", {treRighe, basso}, true, {kRossi, kRossi}, {}},
        {"TheNumberingSetByHandBetweenTheRowsAdded", {}, false, {kRossi}, {alto}},
        {"ANumberNamed", {treRighe}, true, {{{{QStringLiteral("Indice"), 20}, {QStringLiteral("Cognome"), QStringLiteral("x")}}}, kRossi}, {}},
        {"ANumberNamedBelowTheNext", {treRighe, alto}, false, {{{{QStringLiteral("indice"), 30}}}, kRossi}, {}},
        {"NoFieldNamed", {}, false, {Aggiunta{}, Aggiunta{}}, {}},
        {"ValuesMadeTheFieldsKinds",
         {},
         false,
         {{{{QStringLiteral("eta"), QStringLiteral("41")}, {QStringLiteral("Prezzo"), QStringLiteral("1.234,50")},
            {QStringLiteral("Arrivo"), QStringLiteral("02/01/2026")}, {QStringLiteral("Saldato"), 1}, {QStringLiteral("Sigla"), QStringLiteral("AB")}}},
          {{{QStringLiteral("Cognome"), QStringLiteral("Bianchi")}, {QStringLiteral("COGNOME"), QStringLiteral("Verdi")},
            {QStringLiteral("Arrivo"), vm::DateTime::fromDateTime(2026, 8, 1, 14, 30)}, {QStringLiteral("Eta"), Value()}}}},
         {}},
        {"RefusedAndTheNumberGoneAsARecordsetsIs",
         {},
         true,
         {{{{QStringLiteral("Cognome"), QStringLiteral("Tredici lettere")}}},
          {{{QStringLiteral("Sigla"), QStringLiteral("")}}},
          {{{QStringLiteral("Prezzo"), QStringLiteral("dodici")}}},
          {{{QStringLiteral("Telefono"), QStringLiteral("1")}}},
          kRossi},
         {}},
        {"RefusedEachOnItsOwn", {}, false, {{{{QStringLiteral("Arrivo"), QStringLiteral("31/02/2026x")}}}, kRossi}, {}},
    };
    for (const CasoAggiunte &caso : casi) {
        SCOPED_TRACE(caso.nome);
        for (const QString &t : {QStringLiteral("PerRecordset"), QStringLiteral("PerChiave")}) {
            db.execute(QStringLiteral("DELETE FROM %1").arg(t));
            db.execute(QStringLiteral("UPDATE _vm_fields SET nextval = 1 WHERE tbl = ? AND fld = 'Indice'"), {t});
            for (const QString &sql : caso.prima)
                db.execute(sql.arg(t));
        }
        EXPECT_EQ(aggiungi(caso, false), aggiungi(caso, true));
        QStringList perChiaveOra = stored(QStringLiteral("PerChiave"));
        EXPECT_EQ(perChiaveOra, stored(QStringLiteral("PerRecordset")));
        // The numbering as each way left it, for the next row added either way.
        for (const QString &t : {QStringLiteral("PerRecordset"), QStringLiteral("PerChiave")})
            for (const QString &sql : caso.dopo)
                db.execute(sql.arg(t));
        EXPECT_EQ(perChiave(kRossi), 0);
        EXPECT_EQ(perRecordset(kRossi), 0);
        EXPECT_EQ(stored(QStringLiteral("PerChiave")), stored(QStringLiteral("PerRecordset")));
    }
}

// The same fields added again once another workstation changed the table, or added rows of its
// own: the row follows the table and its numbering as they stand then.
TEST_F(InsertRow, TheSameFieldsAddedAgainFollowTheTableAndTheNumbersAnotherWorkstationLeft)
{
    Database altra = Database::openSeparate(path());
    const auto aggiungi = [&](const QString &cognome) {
        std::vector<Value> valori{cognome, 41};
        return errorOf([&] { db.insertRow(QStringLiteral("PerChiave"), {QStringLiteral("Cognome"), QStringLiteral("Eta")}, valori); });
    };
    EXPECT_EQ(aggiungi(QStringLiteral("Neri")), 0);
    const QString lungo = QStringLiteral("Lunghissimo Cognome");
    EXPECT_NE(aggiungi(lungo), 0) << "longer than the field";
    altra.widenTextField(QStringLiteral("PerChiave"), QStringLiteral("Cognome"), 30);
    altra.execute(QStringLiteral("INSERT INTO PerChiave (Indice, Cognome) VALUES (7, 'altrove')"));
    EXPECT_EQ(aggiungi(lungo), 0) << "the field widened elsewhere";
    altra.execute(QStringLiteral("ALTER TABLE PerChiave RENAME COLUMN Eta TO Anni"));
    EXPECT_EQ(aggiungi(QStringLiteral("Neri")), err::ItemNotFound) << "a field no longer there";
    const RowBlock righe = db.readRows(QStringLiteral("SELECT Indice || ' ' || Cognome || ' ' || quote(Anni) FROM PerChiave ORDER BY Indice"));
    QStringList testi;
    for (std::size_t r = 0; r < righe.rows(); ++r)
        testi << righe.row(r)[0].toString();
    EXPECT_EQ(testi, (QStringList{QStringLiteral("1 Neri 41"), QStringLiteral("7 altrove NULL"), QStringLiteral("8 ") + lungo + QStringLiteral(" 41")}));
}

} // namespace
