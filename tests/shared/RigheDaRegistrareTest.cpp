/*
 * Checks what is left in a table when a form saves rows that a second connection may have altered
 * since they were loaded. The fixture makes three rows through one connection and opens another on
 * the same file. Each case loads the rows, runs one SQL statement on the second connection, then
 * plans and carries out the save on the first. The plan compares the rows as loaded, as reread and
 * as the form holds them now. A refusal comes back as a state and stops the writing, so the table
 * is compared after refused saves too.
 */
#include "shared/RigheDaRegistrare.h"

#include "db/Database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vm::shared;
using vm::db::Database;
using vm::db::FieldDef;
using vm::db::FieldType;
using Riga = RigheDaRegistrare::Riga;

namespace {

// A form's three rows (keys 1 to 3) saved after another workstation did something to one of them,
// and the operator something to one of them: what stands stored after the save.
class RigheDaRegistrareTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString percorso = dir.filePath(QStringLiteral("Archivio.mdb"));
        qui = Database::create(percorso);
        qui.createTable(QStringLiteral("Righe"), FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
        qui.appendField(QStringLiteral("Righe"), FieldDef{QStringLiteral("Scheda"), FieldType::Long});
        qui.appendField(QStringLiteral("Righe"), FieldDef{QStringLiteral("Nota"), FieldType::Text, 50});
        qui.appendField(QStringLiteral("Righe"), FieldDef{QStringLiteral("Posto"), FieldType::Long});
        qui.appendField(QStringLiteral("Righe"), FieldDef{QStringLiteral("Flag"), FieldType::Long});
        // Row i gets the note "n" plus i and place i, so row 2 is "n2" at place 2. These values
        // must match comeCaricate, which the plan takes as the form's starting point.
        for (int i = 1; i <= 3; ++i)
            qui.execute(QStringLiteral("INSERT INTO Righe (Indice, Scheda, Nota, Posto, Flag) VALUES (?, 1, ?, ?, 0)"),
                        {i, QStringLiteral("n%1").arg(i), i});
        altra = Database::openSeparate(percorso);
    }

    // Saves the form's rows (the note and the place of each) as the form holds them now.
    std::optional<RigheCaricate::Stato> salva(const RigheCaricate &caricate, const QList<Riga> &adesso)
    {
        // Rereading at this moment is what brings the other connection's change into the plan.
        // Flag is named as a column whose change does not count: in TakenOutHereIsDeleted it is
        // set to 1 elsewhere and the row is still deleted without a refusal.
        const RigheDaRegistrare::Piano piano =
            RigheDaRegistrare::pianifica(caricate, caricate.rileggi(qui), {QStringLiteral("Flag")}, comeCaricate, adesso);
        if (!piano.rifiuto)
            RigheDaRegistrare::esegui(qui, QStringLiteral("Righe"), piano, comeCaricate, [&](vm::db::Recordset &rs, int r, const Riga *) {
                // The callback fills the columns of the row being written, with r as the index
                // into adesso. It sets no Indice, so an added row gets its key from the table.
                rs.setValue(QStringLiteral("Scheda"), 1);
                rs.setValue(QStringLiteral("Nota"), adesso[r].valori.front());
                rs.setValue(QStringLiteral("Posto"), adesso[r].posizione);
            });
        return piano.rifiuto;
    }

    QStringList registrate() const
    {
        // Each row becomes "Indice|Nota|Posto", as in "2|qui|2". Ordering by key makes the list
        // comparable with atteso whatever order the rows were written in.
        QStringList out;
        for (vm::db::Recordset rs = qui.openRecordset(QStringLiteral("SELECT Indice, Nota, Posto FROM Righe ORDER BY Indice")); !rs.eof();
             rs.moveNext())
            out << rs.value(0).toString() + u'|' + rs.value(1).toString() + u'|' + rs.value(2).toString();
        return out;
    }

    // Declared before the two databases so that it is destroyed after them: members go in reverse
    // order, and the folder must outlast the connections to the file in it.
    QTemporaryDir dir;
    Database qui;
    Database altra;
    const QList<Riga> comeCaricate{{1, {QStringLiteral("n1")}, 1}, {2, {QStringLiteral("n2")}, 2}, {3, {QStringLiteral("n3")}, 3}};
};

struct Caso {
    const char *nome;
    const char *altrove; // what the other workstation did, as SQL
    QList<Riga> adesso;  // the form's rows now
    // Empty when the save must go ahead, otherwise the state that must stop it.
    std::optional<RigheCaricate::Stato> rifiuto;
    QStringList atteso;  // stored after the save
};

const Riga kUno{1, {QStringLiteral("n1")}, 1}, kDue{2, {QStringLiteral("n2")}, 2}, kTre{3, {QStringLiteral("n3")}, 3};
const Riga kDueCambiata{2, {QStringLiteral("qui")}, 2};

// In MovedOnlyIsWrittenWhereUnchanged row 1 is taken out, so rows 2 and 3 move up to places 1 and
// 2. Row 2 is stored at 1, but row 3, changed elsewhere, keeps its stored note and place 3. In
// AddedHereAndElsewhereBothStay the form's new row has key 0 and is stored as 10, because 9 is
// already taken.
const Caso kCasi[] = {
    {"ChangedElsewhereOnly", "UPDATE Righe SET Nota = 'altrove' WHERE Indice = 2", {kUno, kDue, kTre}, std::nullopt,
     {"1|n1|1", "2|altrove|2", "3|n3|3"}},
    {"DeletedElsewhereIsNotRevived", "DELETE FROM Righe WHERE Indice = 2", {kUno, kDue, kTre}, std::nullopt, {"1|n1|1", "3|n3|3"}},
    {"ChangedHereIsEditedInPlace", "UPDATE Righe SET Nota = 'altra' WHERE Indice = 3", {kUno, kDueCambiata, kTre}, std::nullopt,
     {"1|n1|1", "2|qui|2", "3|altra|3"}},
    {"ChangedHereAndElsewhereIsRefused", "UPDATE Righe SET Nota = 'altrove' WHERE Indice = 2", {kUno, kDueCambiata, kTre},
     RigheCaricate::Stato::Modificata, {"1|n1|1", "2|altrove|2", "3|n3|3"}},
    {"ChangedHereAndDeletedElsewhereIsRefused", "DELETE FROM Righe WHERE Indice = 2", {kUno, kDueCambiata, kTre},
     RigheCaricate::Stato::Cancellata, {"1|n1|1", "3|n3|3"}},
    {"TakenOutHereIsDeleted", "UPDATE Righe SET Flag = 1 WHERE Indice = 2", {kUno, kTre}, std::nullopt, {"1|n1|1", "3|n3|3"}},
    {"TakenOutHereAndChangedElsewhereIsRefused", "UPDATE Righe SET Nota = 'altrove' WHERE Indice = 2", {kUno, kTre},
     RigheCaricate::Stato::Modificata, {"1|n1|1", "2|altrove|2", "3|n3|3"}},
    {"TakenOutHereAndDeletedElsewhere", "DELETE FROM Righe WHERE Indice = 2", {kUno, kTre}, std::nullopt, {"1|n1|1", "3|n3|3"}},
    {"AddedHereAndElsewhereBothStay", "INSERT INTO Righe (Indice, Scheda, Nota, Posto) VALUES (9, 1, 'altrove', 4)",
     {kUno, kDue, kTre, {0, {QStringLiteral("nuova")}, 4}}, std::nullopt, {"1|n1|1", "2|n2|2", "3|n3|3", "9|altrove|4", "10|nuova|4"}},
    {"MovedOnlyIsWrittenWhereUnchanged", "UPDATE Righe SET Nota = 'altrove' WHERE Indice = 3",
     {{2, {QStringLiteral("n2")}, 1}, {3, {QStringLiteral("n3")}, 2}}, std::nullopt, {"2|n2|1", "3|altrove|3"}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Caso;
// failures then show the case name instead of raw bytes.
void PrintTo(const Caso &caso, std::ostream *os)
{
    *os << caso.nome;
}

class DopoAltraPostazione : public RigheDaRegistrareTest, public ::testing::WithParamInterface<Caso>
{
};

TEST_P(DopoAltraPostazione, WhatStandsStoredAfterTheSave)
{
    // The loading must come before the other connection's statement, or that change would be part
    // of what the form loaded and no conflict could arise.
    const RigheCaricate caricate = RigheCaricate::leggi(qui, {QStringLiteral("Righe"), QStringLiteral("Scheda = ?"), {1}});
    altra.execute(QString::fromLatin1(GetParam().altrove));
    EXPECT_EQ(salva(caricate, GetParam().adesso), GetParam().rifiuto);
    EXPECT_EQ(registrate(), GetParam().atteso);
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores, which
// binds every nome in the table.
INSTANTIATE_TEST_SUITE_P(Casi, DopoAltraPostazione, ::testing::ValuesIn(kCasi), [](const auto &caso) { return std::string(caso.param.nome); });

} // namespace
