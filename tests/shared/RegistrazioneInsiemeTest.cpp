// The save of a set of rows written as a whole, with a second workstation writing between the load
// and the save.
#include "shared/RegistrazioneInsieme.h"
#include "shared/SharedTestSupport.h"

#include "db/Database.h"
#include "db/DbError.h"

#include <gtest/gtest.h>

#include <optional>

using namespace vm::shared;
using vm::db::Database;
using vm::db::FieldDef;
using vm::db::FieldType;
using Stato = RigheCaricate::Stato;

namespace {

// The rooms of a floor: linked to the floor, those of kind "Camera"; the form owns the name and
// the beds, the note is another window's.
const TabellaRecord &piano()
{
    // Built on the first call and shared by the cases after it. Nota is not declared, so a change
    // to it elsewhere is no clash. The text given to dove() is matched without regard to case: a
    // pick of "camera" still finds rows stored as 'Camera'.
    static const TabellaRecord t = TabellaRecord(QStringLiteral("Camere"))
                                       .legata(QStringLiteral("Piano"))
                                       .dove(QStringLiteral("Tipo"), QStringLiteral("Camera"))
                                       .proprie(TipoValore::Testo, {"Nome"})
                                       .proprie(TipoValore::Intero, {"Letti"});
    return t;
}

// The tests write through `altra` between the load kept in `caricate` and the save made on `qui`.
// That order makes the reading older than the stored rows.
class RegistrazioneInsiemeTest : public ::testing::Test, protected test::DuePostazioni
{
protected:
    void SetUp() override { prepara(); }

    // A new archive for each case: rooms 1 and 2 of floor 1, a store room of floor 1 and a room of
    // floor 2; floor 1 loaded.
    void prepara()
    {
        // Rows 3 and 4 each miss the set by one condition: 3 is on floor 1 but is no Camera, 4 is
        // a Camera but on floor 2. A reading that dropped the link or the pick would show one of
        // them.
        apri([](Database &db) {
            db.createTable(QStringLiteral("Camere"), FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
            for (const char *testo : {"Nome", "Tipo", "Nota"})
                db.appendField(QStringLiteral("Camere"), FieldDef{QString::fromLatin1(testo), FieldType::Text, 50});
            db.appendField(QStringLiteral("Camere"), FieldDef{QStringLiteral("Piano"), FieldType::Long});
            db.appendField(QStringLiteral("Camere"), FieldDef{QStringLiteral("Letti"), FieldType::Long});
            db.execute(QStringLiteral("INSERT INTO Camere (Indice, Nome, Tipo, Nota, Piano, Letti) VALUES "
                                       "(1, '101', 'Camera', '', 1, 2), (2, '102', 'Camera', '', 1, 3), "
                                       "(3, 'R1', 'Ripostiglio', '', 1, 0), (4, '201', 'Camera', '', 2, 2)"));
        });
        caricate = RegistrazioneInsieme::leggi(qui, piano(), 1);
    }

    // Saves floor 1 against `lette` and returns the clash, or nothing when the write went. The
    // callback is the write itself, and registra runs it only when there is no clash, so the
    // commit after a clash stores nothing.
    std::optional<AltraPostazione::Scontro> salva(const RigheCaricate &lette)
    {
        // Cleared on each call, so a refused save cannot show the true of an earlier one. `visti`
        // is not cleared: it is current only when `scritto` is true.
        scritto = false;
        vm::db::Transaction t(qui);
        auto scontro = RegistrazioneInsieme::registra(qui, piano(), lette, {QStringLiteral("il piano 1"), false},
                                                      [&](const RigheCaricate &ora) {
                                                          scritto = true;
                                                          visti = ora.chiavi();
                                                          qui.execute(QStringLiteral("UPDATE Camere SET Letti = 4 WHERE Piano = 1 AND Tipo = 'Camera'"));
                                                      });
        t.commit();
        return scontro;
    }

    RigheCaricate caricate;
    bool scritto = false;
    QList<std::int64_t> visti;
};

TEST_F(RegistrazioneInsiemeTest, TheSetIsReadByItsLinkAndPicks)
{
    EXPECT_EQ(caricate.chiavi(), (QList<std::int64_t>{1, 2}));
    EXPECT_EQ(RegistrazioneInsieme::leggi(qui, piano(), 2).chiavi(), (QList<std::int64_t>{4}));
    // With no link declared leggi takes no owner key, and the rooms of both floors come back; row
    // 3 still falls out on its kind.
    const TabellaRecord tutte = TabellaRecord(QStringLiteral("Camere")).dove(QStringLiteral("Tipo"), QStringLiteral("camera"));
    EXPECT_EQ(RegistrazioneInsieme::leggi(qui, tutte).chiavi(), (QList<std::int64_t>{1, 2, 4}));
}

TEST_F(RegistrazioneInsiemeTest, ASetStandingAsLoadedIsWrittenAndAnyRowChangedGoneOrComeIsTheClash)
{
    // A null `altrove` means nobody else writes. Losing one row of two leaves {2} against the
    // loaded {1, 2}, which counts as Modificata; Cancellata is kept for a set with no row left.
    const struct {
        const char *nome;
        const char *altrove;
        std::optional<Stato> stato; // the clash, nothing written
    } casi[] = {
        {"Nessuno", nullptr, std::nullopt},
        {"Modificata", "UPDATE Camere SET Letti = 1 WHERE Indice = 2", Stato::Modificata},
        {"NonDichiarata", "UPDATE Camere SET Nota = 'n' WHERE Indice = 2", std::nullopt},
        {"FuoriInsieme", "UPDATE Camere SET Letti = 5 WHERE Indice IN (3, 4)", std::nullopt},
        {"UnaCancellata", "DELETE FROM Camere WHERE Indice = 1", Stato::Modificata},
        {"Aggiunta", "INSERT INTO Camere (Indice, Nome, Tipo, Piano, Letti) VALUES (5, '103', 'Camera', 1, 1)", Stato::Modificata},
        {"TutteCancellate", "DELETE FROM Camere WHERE Piano = 1", Stato::Cancellata},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        // The case before has written to the archive, so each one starts from new rows and a new
        // reading.
        prepara();
        if (c.altrove)
            altra.execute(QString::fromLatin1(c.altrove));
        const auto scontro = salva(caricate);
        // An ASSERT, because the branch below dereferences the clash.
        ASSERT_EQ(scontro.has_value(), c.stato.has_value());
        EXPECT_EQ(scritto, !c.stato.has_value());
        if (c.stato) {
            EXPECT_EQ(scontro->conflitto.stato, *c.stato);
            EXPECT_EQ(scontro->conflitto.record.nome, QStringLiteral("il piano 1"));
            // After the operator's Yes the set as stored then is the base, and the write goes.
            EXPECT_FALSE(salva(scontro->ora));
            EXPECT_TRUE(scritto);
        } else {
            // The write is handed the keys of the set alone, also when rows 3 and 4 were changed
            // elsewhere.
            EXPECT_EQ(visti, (QList<std::int64_t>{1, 2}));
        }
    }
}

TEST_F(RegistrazioneInsiemeTest, ASetNotLoadedIsWrittenAndAnUndeclaredColumnIsAnErrorAtOnce)
{
    altra.execute(QStringLiteral("UPDATE Camere SET Letti = 1 WHERE Indice = 2"));
    // A default RigheCaricate is no reading, so the change just made to row 2 is not noticed. The
    // callback then gets no keys although rooms 1 and 2 are stored: it must not take them for the
    // list of stored rows.
    EXPECT_FALSE(salva(RigheCaricate()));
    EXPECT_TRUE(scritto);
    EXPECT_TRUE(visti.isEmpty());

    // The archive has Letti, not Lett. The error must come from the reading, before there is
    // anything to save, and must name the column.
    const TabellaRecord sbagliata = TabellaRecord(QStringLiteral("Camere")).legata(QStringLiteral("Piano")).proprie(TipoValore::Intero, {"Lett"});
    try {
        RegistrazioneInsieme::leggi(qui, sbagliata, 1);
        FAIL() << "no error";
    } catch (const vm::db::DbError &e) {
        EXPECT_EQ(e.number(), vm::db::err::ItemNotFound);
        EXPECT_TRUE(e.description().contains(QStringLiteral("Lett")));
    }
}

} // namespace
