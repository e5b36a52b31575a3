/*
 * Exercises the save of one row of a list when a second connection to the same archive may have
 * written since the list was loaded. The fixture takes the reading `caricate` through `qui`; a
 * case then writes through `altra`, saves or compares through `qui`, and checks both the outcome
 * and the rows left in the table. A save ends either in a clash, with nothing written, or in the
 * key of the row written. The clash carries the row as it is stored at that moment, which can
 * serve as the base of a second attempt.
 */
#include "shared/RigaDiElenco.h"

#include "db/Database.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>

#include <gtest/gtest.h>

using namespace vm::shared;
using vm::db::Database;
using vm::db::FieldDef;
using vm::db::FieldType;
using Stato = RigheCaricate::Stato;

namespace {

// A list of two rows, loaded here, then written at another workstation.
class RigaDiElencoTest : public ::testing::Test
{
protected:
    void SetUp() override { prepara(); }

    // A new archive for each case.
    void prepara()
    {
        // Both connections are let go before `dir` is replaced, because replacing it deletes the
        // old directory together with the archive in it.
        qui = Database();
        altra = Database();
        dir = std::make_unique<QTemporaryDir>();
        // A failed ASSERT here leaves this helper alone, not the test that called it.
        ASSERT_TRUE(dir->isValid());
        const QString percorso = dir->filePath(QStringLiteral("Archivio.mdb"));
        qui = Database::create(percorso);
        qui.createTable(QStringLiteral("Elenco"), FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
        qui.appendField(QStringLiteral("Elenco"), FieldDef{QStringLiteral("Camera"), FieldType::Text, 50});
        qui.appendField(QStringLiteral("Elenco"), FieldDef{QStringLiteral("Nota"), FieldType::Text, 50});
        for (const char *camera : {"1", "2"})
            qui.execute(QStringLiteral("INSERT INTO Elenco (Indice, Camera, Nota) VALUES (?, ?, 'a')"), {QString::fromLatin1(camera).toInt(),
                                                                                                        QString::fromLatin1(camera)});
        // Read before a case writes through `altra`, so it stands for the list as the form loaded
        // it.
        caricate = RigheCaricate::leggi(qui, kElenco);
        altra = Database::openSeparate(percorso);
    }

    // Row `chiave` (0: a new one) saved with the note given, against `confronto`.
    RigaDiElenco::Esito salva(std::int64_t chiave, const RigheCaricate &confronto, const QStringList &confrontate = {})
    {
        // The callback sets Nota alone, so a value another workstation gave to Camera survives the
        // save.
        RigaDiElenco::Riga riga{QStringLiteral("Elenco"), chiave, {QStringLiteral("la riga"), true}, confrontate,
                                [](vm::db::Recordset &rs) { rs.setValue(QStringLiteral("Nota"), QStringLiteral("qui")); }};
        vm::db::Transaction t(qui);
        RigaDiElenco::Esito esito = RigaDiElenco::scrivi(qui, confronto, riga);
        // Reached after a clash too; the commit then has nothing of the row to store.
        t.commit();
        return esito;
    }
    QStringList righe() const
    {
        QStringList out;
        vm::db::Recordset rs = qui.openRecordset(QStringLiteral("SELECT Indice, Camera, Nota FROM Elenco ORDER BY Indice"));
        for (; !rs.eof(); rs.moveNext())
            out << rs.value(0).toString() + u'|' + rs.value(1).toString() + u'|' + rs.value(2).toString();
        return out;
    }

    inline static const RigheCaricate::Selezione kElenco{QStringLiteral("Elenco"), QStringLiteral("Indice > 0"), {}};
    // Declared before the connections, so it is destroyed after them and the archive's directory
    // goes last.
    std::unique_ptr<QTemporaryDir> dir;
    Database qui;
    Database altra;
    RigheCaricate caricate;
};

TEST_F(RigaDiElencoTest, ARowStandingAsLoadedIsEditedAndOneChangedOrDeletedElsewhereIsTheClash)
{
    // Row 2 starts as 2|2|a. With no columns named, a change of Camera to 3 is a clash; with Nota
    // alone compared, the same change passes and both writes stand, giving 2|3|qui.
    const struct {
        const char *nome;
        const char *altrove;          // what the other workstation does to row 2
        QStringList confrontate;      // the columns the save compares
        std::optional<Stato> scontro; // the clash, nothing written
        QStringList dopo;
    } casi[] = {
        {"Nessuno", nullptr, {}, std::nullopt, {"1|1|a", "2|2|qui"}},
        {"Modificata", "UPDATE Elenco SET Camera = '3' WHERE Indice = 2", {}, Stato::Modificata, {"1|1|a", "2|3|a"}},
        {"NonConfrontata", "UPDATE Elenco SET Camera = '3' WHERE Indice = 2", {QStringLiteral("Nota")}, std::nullopt,
         {"1|1|a", "2|3|qui"}},
        {"Cancellata", "DELETE FROM Elenco WHERE Indice = 2", {}, Stato::Cancellata, {"1|1|a"}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        prepara();
        if (c.altrove)
            altra.execute(QString::fromLatin1(c.altrove));
        const RigaDiElenco::Esito esito = salva(2, caricate, c.confrontate);
        // Both sides must agree here, or the dereferences below would read an empty optional.
        ASSERT_EQ(esito.scontro.has_value(), c.scontro.has_value());
        if (c.scontro) {
            EXPECT_EQ(esito.scontro->conflitto.stato, *c.scontro);
            EXPECT_EQ(esito.scontro->conflitto.record.nome, QStringLiteral("la riga"));
        } else {
            EXPECT_EQ(esito.chiave, 2);
        }
        EXPECT_EQ(righe(), c.dopo);
    }
}

TEST_F(RigaDiElencoTest, AfterTheClashTheRowAsStoredThenIsWrittenOverOrAddedAgain)
{
    altra.execute(QStringLiteral("DELETE FROM Elenco WHERE Indice = 2"));
    const RigaDiElenco::Esito scontro = salva(2, caricate);
    ASSERT_TRUE(scontro.scontro);
    // The base is now the reading taken at the clash, where row 2 is already missing, so its
    // absence is no longer a difference and the row is added.
    const RigaDiElenco::Esito rifatta = salva(2, scontro.scontro->ora);
    EXPECT_FALSE(rifatta.scontro);
    EXPECT_GT(rifatta.chiave, 1);
    // Camera is empty in the row added again, since the callback fills Nota alone.
    EXPECT_EQ(righe(), (QStringList{"1|1|a", QString::number(rifatta.chiave) + QStringLiteral("||qui")}));

    // A row the form adds is compared with nothing.
    EXPECT_FALSE(salva(0, caricate).scontro);
    // Row 1, the row added again and the one just added.
    EXPECT_EQ(righe().size(), 3);
}

TEST_F(RigaDiElencoTest, ASetIsChangedByAnyRowChangedDeletedOrAddedAndDeletedWhenNoneIsLeft)
{
    const struct {
        const char *nome;
        const char *altrove;
        std::optional<Stato> stato;
    } casi[] = {
        {"Nessuno", nullptr, std::nullopt},
        {"Modificata", "UPDATE Elenco SET Nota = 'b' WHERE Indice = 1", Stato::Modificata},
        {"UnaCancellata", "DELETE FROM Elenco WHERE Indice = 1", Stato::Modificata},
        {"Aggiunta", "INSERT INTO Elenco (Indice, Camera) VALUES (3, '3')", Stato::Modificata},
        {"TutteCancellate", "DELETE FROM Elenco", Stato::Cancellata},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        prepara();
        if (c.altrove)
            altra.execute(QString::fromLatin1(c.altrove));
        // The set is judged as a whole: losing row 1 while row 2 remains counts as Modificata, and
        // Cancellata needs an empty second reading.
        const auto scontro = RigaDiElenco::confrontaInsieme(caricate, RigheCaricate::leggi(qui, kElenco), {QStringLiteral("l'elenco"), false});
        ASSERT_EQ(scontro.has_value(), c.stato.has_value());
        if (c.stato) {
            EXPECT_EQ(scontro->conflitto.stato, *c.stato);
        }
    }
}

} // namespace
