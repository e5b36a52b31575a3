// The save and the delete of a record of one row (a row of a list, a card), with a second
// workstation writing between the load and the write.
#include "shared/RegistrazioneRiga.h"
#include "shared/GestoreErrori.h"
#include "shared/SharedTestSupport.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/DbError.h"

#include <gtest/gtest.h>

#include <optional>

using namespace vm::shared;
using vm::db::Database;
using vm::db::FieldDef;
using vm::db::FieldType;
using vm::db::Value;
using Stato = RigheCaricate::Stato;

namespace {

// A price list: the form owns the description and the price; the reference is another window's.
const TabellaRecord &listino()
{
    // The columns behave in three ways. Descrizione and Prezzo, once changed elsewhere, are a
    // clash if the form holds them. Rif clashes only when it was changed both here and elsewhere,
    // to different values. Nota is not declared and is never compared.
    static const TabellaRecord t = TabellaRecord(QStringLiteral("Listino"))
                                       .proprie(TipoValore::Testo, {"Descrizione"})
                                       .proprie(TipoValore::Numero, {"Prezzo"})
                                       .colonne(RuoloColonna::DalForm, TipoValore::Testo, {"Rif"});
    return t;
}

// A table keyed by a text.
const TabellaRecord &termini()
{
    // The second argument names the key column. listino() gives none and is keyed by Indice.
    static const TabellaRecord t =
        TabellaRecord(QStringLiteral("Termini"), QStringLiteral("Descrizione")).proprie(TipoValore::Intero, {"Giorni"});
    return t;
}

// `qui` saves and `altra` plays the second workstation. `caricate` is the base of most saves and
// is not refreshed by them: after a save within a test it still holds the values of prepara().
class RegistrazioneRigaTest : public ::testing::Test, protected test::DuePostazioni
{
protected:
    void SetUp() override { prepara(); }

    // A new archive for each case: rows 1 and 2 of the list, the term "30 gg", and the list loaded.
    void prepara()
    {
        apri([](Database &db) {
            db.createTable(QStringLiteral("Listino"), FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
            db.appendField(QStringLiteral("Listino"), FieldDef{QStringLiteral("Descrizione"), FieldType::Text, 50});
            db.appendField(QStringLiteral("Listino"), FieldDef{QStringLiteral("Prezzo"), FieldType::Double});
            db.appendField(QStringLiteral("Listino"), FieldDef{QStringLiteral("Rif"), FieldType::Text, 50});
            db.appendField(QStringLiteral("Listino"), FieldDef{QStringLiteral("Nota"), FieldType::Text, 50});
            db.execute(QStringLiteral("INSERT INTO Listino (Indice, Descrizione, Prezzo, Rif, Nota) VALUES (1, 'Singola', 50, '', ''), "
                                       "(2, 'Doppia', 80, 'r1', '')"));
            db.createTable(QStringLiteral("Termini"), FieldDef{QStringLiteral("Descrizione"), FieldType::Text, 50, false, false});
            db.appendField(QStringLiteral("Termini"), FieldDef{QStringLiteral("Giorni"), FieldType::Long});
            db.execute(QStringLiteral("INSERT INTO Termini (Descrizione, Giorni) VALUES ('30 gg', 30)"));
        });
        // Read before `altra` writes, with both rows in one reading, which then serves as the base
        // for whichever row a test saves.
        caricate = RigheCaricate::leggi(qui, {QStringLiteral("Listino"), QStringLiteral("Indice > 0"), {}});
    }

    // Row `chiave` (0: a new one) as the form holds it: the price given, the reference as given
    // (not set when null), against the row as loaded.
    RegistrazioneRiga::Riga riga(std::int64_t chiave, double prezzo, const Value &rif = {}) const
    {
        // The key may be a number or a text (the Termini test passes a QString), hence the cast to
        // one exact integer type. The two records that follow are the row as it is now and the row
        // as loaded.
        RegistrazioneRiga::Riga r{static_cast<long long>(chiave), RigaRecord(listino(), chiave), RigaRecord(listino(), chiave)};
        r.caricata.imposta(QStringLiteral("Descrizione"), caricate.valore(chiave, QStringLiteral("Descrizione")))
            .imposta(QStringLiteral("Prezzo"), caricate.valore(chiave, QStringLiteral("Prezzo")))
            .imposta(QStringLiteral("Rif"), caricate.valore(chiave, QStringLiteral("Rif")));
        // A new row has no loaded description to repeat, so it is called "Tripla".
        r.adesso.imposta(QStringLiteral("Descrizione"), chiave ? caricate.valore(chiave, QStringLiteral("Descrizione")) : Value("Tripla"))
            .imposta(QStringLiteral("Prezzo"), prezzo);
        // Not set is not the same as set to null: a column left out of `adesso` is not written. So
        // riga(2, 90) leaves the stored r1 alone, and a row added again from it has no reference.
        if (!rif.isNull())
            r.adesso.imposta(QStringLiteral("Rif"), rif);
        return r;
    }
    // One transaction for each call, as registra works inside a write already open. The commit
    // also follows a clash or a stopped save, when there is nothing to store.
    RegistrazioneRiga::Esito salva(const RigheCaricate &lette, const RegistrazioneRiga::Riga &r, const RegistrazioneRiga::Opzioni &o = {})
    {
        vm::db::Transaction t(qui);
        RegistrazioneRiga::Esito esito = RegistrazioneRiga::registra(qui, listino(), lette, r, {QStringLiteral("il prezzo"), false}, o);
        t.commit();
        return esito;
    }
    // The whole table as text, one string a row in key order, so a test also sees rows it did not
    // mean to touch. Row 2 as prepared reads "2|Doppia|80|r1|": the last field is the empty Nota.
    // A column never set on an added row shows as empty too.
    QStringList righe() const
    {
        QStringList out;
        vm::db::Recordset rs = qui.openRecordset(QStringLiteral("SELECT Indice, Descrizione, Prezzo, Rif, Nota FROM Listino ORDER BY Indice"));
        for (; !rs.eof(); rs.moveNext())
            out << QStringList{rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(), rs.value(3).toString(),
                               rs.value(4).toString()}
                       .join(u'|');
        return out;
    }

    RigheCaricate caricate;
};

TEST_F(RegistrazioneRigaTest, ARowStandingAsLoadedOnItsOwnColumnsIsWrittenAndOneChangedOrDeletedElsewhereIsTheClash)
{
    // Every case saves price 90 on row 2, loaded at 80. In `dopo` a 90 therefore means the save
    // was written, while 80 or 85 is what was stored before a refused one.
    const struct {
        const char *nome;
        const char *altrove;          // what the other workstation does to row 2
        // Row 2 is loaded with r1. So "r1" is a form that holds the reference unchanged, and "r3"
        // one that changed it. With r2 stored meanwhile, r1 gives way and the row keeps r2, while
        // r3 clashes; with r3 stored meanwhile both sides agree and the save goes.
        Value rif;                    // the reference as the form holds it (null: not set)
        std::optional<Stato> scontro; // the clash, nothing written
        QStringList dopo;
    } casi[] = {
        {"Nessuno", nullptr, {}, std::nullopt, {"1|Singola|50||", "2|Doppia|90|r1|"}},
        {"PropriaAltrove", "UPDATE Listino SET Prezzo = 85 WHERE Indice = 2", {}, Stato::Modificata, {"1|Singola|50||", "2|Doppia|85|r1|"}},
        {"NonDichiarataAltrove", "UPDATE Listino SET Nota = 'n' WHERE Indice = 2", {}, std::nullopt, {"1|Singola|50||", "2|Doppia|90|r1|n"}},
        // A kept column the form did not change stays as stored; changed on both to another value is a clash.
        {"TenutaAltrove", "UPDATE Listino SET Rif = 'r2' WHERE Indice = 2", "r1", std::nullopt, {"1|Singola|50||", "2|Doppia|90|r2|"}},
        {"TenutaQuiEAltrove", "UPDATE Listino SET Rif = 'r2' WHERE Indice = 2", "r3", Stato::Modificata,
         {"1|Singola|50||", "2|Doppia|80|r2|"}},
        {"TenutaUgualeQuiEAltrove", "UPDATE Listino SET Rif = 'r3' WHERE Indice = 2", "r3", std::nullopt,
         {"1|Singola|50||", "2|Doppia|90|r3|"}},
        {"TenutaSoloQui", nullptr, "r3", std::nullopt, {"1|Singola|50||", "2|Doppia|90|r3|"}},
        {"Cancellata", "DELETE FROM Listino WHERE Indice = 2", {}, Stato::Cancellata, {"1|Singola|50||"}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        prepara();
        if (c.altrove)
            altra.execute(QString::fromLatin1(c.altrove));
        const RegistrazioneRiga::Esito esito = salva(caricate, riga(2, 90, c.rif));
        // The checks below dereference the clash, so a mismatch has to end the test here.
        ASSERT_EQ(esito.scontro.has_value(), c.scontro.has_value());
        EXPECT_EQ(esito.registrata, !c.scontro.has_value());
        if (c.scontro) {
            EXPECT_EQ(esito.scontro->conflitto.stato, *c.scontro);
            EXPECT_EQ(esito.scontro->conflitto.record.nome, QStringLiteral("il prezzo"));
            // `ora` is the reading taken at the clash: it holds row 2 if it was changed and lacks
            // it if it was deleted. Passed as the next base, it decides between writing over and
            // adding again.
            EXPECT_EQ(esito.scontro->ora.contiene(2), *c.scontro == Stato::Modificata);
        } else {
            EXPECT_EQ(esito.chiave, 2);
        }
        EXPECT_EQ(righe(), c.dopo);
    }
}

TEST_F(RegistrazioneRigaTest, AfterTheClashTheRowAsStoredThenIsWrittenOverOrAddedAgainAndAFurtherChangeAsksAgain)
{
    altra.execute(QStringLiteral("UPDATE Listino SET Prezzo = 85 WHERE Indice = 2"));
    // Loaded at 80 and stored at 85: the first clash.
    const RegistrazioneRiga::Esito prima = salva(caricate, riga(2, 90));
    ASSERT_TRUE(prima.scontro);
    altra.execute(QStringLiteral("UPDATE Listino SET Prezzo = 86 WHERE Indice = 2"));
    // The base is now 85 but 86 is stored, so agreeing to the first clash does not cover the later
    // change. The third save has 86 on both sides and goes.
    const RegistrazioneRiga::Esito seconda = salva(prima.scontro->ora, riga(2, 90));
    ASSERT_TRUE(seconda.scontro);
    EXPECT_EQ(seconda.scontro->conflitto.stato, Stato::Modificata);
    EXPECT_TRUE(salva(seconda.scontro->ora, riga(2, 90)).registrata);
    EXPECT_EQ(righe(), (QStringList{"1|Singola|50||", "2|Doppia|90|r1|"}));

    altra.execute(QStringLiteral("DELETE FROM Listino WHERE Indice = 2"));
    // `caricate` still holds row 2 at 80, though 90 was written since. The row is gone, so the
    // clash is Cancellata and the old price does not matter.
    const RegistrazioneRiga::Esito cancellata = salva(caricate, riga(2, 95));
    ASSERT_TRUE(cancellata.scontro);
    EXPECT_EQ(cancellata.scontro->conflitto.stato, Stato::Cancellata);
    // This base no longer holds row 2, and none is stored, so the save adds the row instead of
    // reporting the deletion again.
    const RegistrazioneRiga::Esito rifatta = salva(cancellata.scontro->ora, riga(2, 95));
    ASSERT_TRUE(rifatta.registrata);
    // The new key is given by the archive and need not be 2; the expected row is built from the
    // key returned.
    EXPECT_GT(rifatta.chiave, 1);
    // Added again, with every column the form holds, the kept ones included.
    EXPECT_EQ(righe(), (QStringList{"1|Singola|50||", QString::number(rifatta.chiave) + QStringLiteral("|Doppia|95||")}));

    // A row the form adds is compared with nothing.
    const RegistrazioneRiga::Esito nuova = salva(caricate, riga(0, 70));
    // Key 0 marks a new row. The caller learns its real key only from `chiave` in the result.
    EXPECT_TRUE(nuova.registrata);
    EXPECT_EQ(righe().constLast(), QString::number(nuova.chiave) + QStringLiteral("|Tripla|70||"));
}

TEST_F(RegistrazioneRigaTest, AColumnTheFormDoesNotHoldIsNeitherComparedNorWritten)
{
    altra.execute(QStringLiteral("UPDATE Listino SET Descrizione = 'Doppia uso singola' WHERE Indice = 2"));
    // The form holds only the price. The loaded side is left empty: columns of the form's own are
    // compared through the reading passed to registra, not through this record.
    RegistrazioneRiga::Riga r{2, RigaRecord(listino(), 2), {}};
    r.adesso.imposta(QStringLiteral("Prezzo"), 90.0);
    const RegistrazioneRiga::Esito esito = salva(caricate, r);
    EXPECT_TRUE(esito.registrata);
    EXPECT_EQ(righe(), (QStringList{"1|Singola|50||", "2|Doppia uso singola|90|r1|"}));

    // Held, the same change is the clash.
    altra.execute(QStringLiteral("UPDATE Listino SET Descrizione = 'Doppia' WHERE Indice = 2"));
    r.adesso.imposta(QStringLiteral("Descrizione"), QStringLiteral("Doppia"));
    // A new reading is needed because the save above stored 90 while `caricate` still says 80:
    // against that one the price would clash and hide what is tested here.
    const RigheCaricate fresca = RigheCaricate::leggi(qui, {QStringLiteral("Listino"), QStringLiteral("Indice > 0"), {}});
    EXPECT_TRUE(salva(fresca, r).registrata);
    altra.execute(QStringLiteral("UPDATE Listino SET Descrizione = 'Matrimoniale' WHERE Indice = 2"));
    // Doppia in the reading against Matrimoniale in the archive. `r` is the same as in the save
    // just before, which went, so the change made elsewhere is the only cause of the clash.
    EXPECT_TRUE(salva(fresca, r).scontro);
}

TEST_F(RegistrazioneRigaTest, TheAreasChecksStopTheSaveAndItsFieldsAndAfterWriteGoWithIt)
{
    RegistrazioneRiga::Opzioni no;
    // A check that returns false ends the save with `fermata` set. It is a third outcome beside
    // saved and clash, and a caller has to tell them apart.
    no.controlli = [](const Database &) { return false; };
    const RegistrazioneRiga::Esito fermata = salva(caricate, riga(2, 90), no);
    EXPECT_TRUE(fermata.fermata);
    EXPECT_FALSE(fermata.registrata);
    EXPECT_EQ(righe(), (QStringList{"1|Singola|50||", "2|Doppia|80|r1|"}));

    RegistrazioneRiga::Opzioni si;
    std::vector<bool> aggiunte;
    std::int64_t scritta = 0;
    // Runs on the recordset of the row being written, once a save, and is told whether the row is
    // being added. It can set columns that are not declared, such as Nota.
    si.campi = [&](vm::db::Recordset &rs, bool aggiunta) {
        aggiunte.push_back(aggiunta);
        rs.setValue(QStringLiteral("Nota"), aggiunta ? QStringLiteral("nuova") : QStringLiteral("vecchia"));
    };
    // Runs after the write, so for an added row it already gets the key the archive gave.
    si.dopo = [&](const Database &, std::int64_t chiave) { scritta = chiave; };
    EXPECT_TRUE(salva(caricate, riga(2, 90), si).registrata);
    EXPECT_EQ(scritta, 2);
    // The price of row 2 in `caricate` is out of date by now, which does no harm here as a new row
    // is compared with nothing.
    const RegistrazioneRiga::Esito nuova = salva(caricate, riga(0, 70), si);
    EXPECT_EQ(scritta, nuova.chiave);
    EXPECT_EQ(aggiunte, (std::vector<bool>{false, true}));
    EXPECT_EQ(righe(), (QStringList{"1|Singola|50||", "2|Doppia|90|r1|vecchia", QString::number(nuova.chiave) + QStringLiteral("|Tripla|70||nuova")}));
}

TEST_F(RegistrazioneRigaTest, AsAWriteOperationAFailureLeavesNothingAndIsToldOnce)
{
    StatoGlobale stato;
    test::AvvisiRegistrati avvisi;
    GestoreErrori errori(stato, avvisi);
    RegistrazioneRiga::Opzioni troppo;
    // Nota holds 50 characters and this text has 51, so the write fails inside the save.
    troppo.campi = [](vm::db::Recordset &rs, bool) { rs.setValue(QStringLiteral("Nota"), QString(51, u'x')); };
    // Unlike registra, this call takes the archive's path and the error handler, and the test
    // opens no transaction for it. The failure does not reach the caller as an exception: it is
    // told through `avvisi`.
    const RegistrazioneRiga::Esito fallita =
        RegistrazioneRiga::salva(errori, percorso, QStringLiteral("Il prezzo non è stato salvato."), listino(), caricate, riga(2, 90),
                                 {QStringLiteral("il prezzo"), false}, troppo);
    EXPECT_FALSE(fallita.registrata);
    // A failed save has no clash either, so the lack of `scontro` is no proof of success;
    // `registrata` has to be looked at.
    EXPECT_FALSE(fallita.scontro);
    EXPECT_EQ(righe(), (QStringList{"1|Singola|50||", "2|Doppia|80|r1|"}));
    // back() on an empty container is undefined, hence the ASSERT before it.
    ASSERT_FALSE(avvisi.messaggi.empty());
    EXPECT_TRUE(avvisi.messaggi.back().testo.contains(QStringLiteral("Il prezzo non è stato salvato.")));

    altra.execute(QStringLiteral("UPDATE Listino SET Prezzo = 85 WHERE Indice = 2"));
    const RegistrazioneRiga::Esito scontro = RegistrazioneRiga::salva(errori, percorso, QStringLiteral("Il prezzo non è stato salvato."),
                                                                      listino(), caricate, riga(2, 90), {QStringLiteral("il prezzo"), false});
    ASSERT_TRUE(scontro.scontro);
    // The reading from the clash holds 85, which is what is stored, so the second attempt goes.
    EXPECT_TRUE(RegistrazioneRiga::salva(errori, percorso, QString(), listino(), scontro.scontro->ora, riga(2, 90),
                                         {QStringLiteral("il prezzo"), false})
                    .registrata);
    EXPECT_EQ(righe(), (QStringList{"1|Singola|50||", "2|Doppia|90|r1|"}));
}

TEST_F(RegistrazioneRigaTest, ATableKeyedByATextIsReadSavedAndAddedByItsText)
{
    // The text key is matched without regard to case or to the trailing space: "30 GG " finds the
    // row stored as '30 gg'.
    const RigheCaricate letta = RegistrazioneRiga::leggi(qui, termini(), QStringLiteral("30 GG "));
    ASSERT_TRUE(RegistrazioneRiga::contiene(termini(), letta, QStringLiteral("30 gg")));
    EXPECT_FALSE(RegistrazioneRiga::contiene(termini(), letta, QStringLiteral("60 gg")));
    EXPECT_FALSE(RegistrazioneRiga::leggi(qui, termini(), QStringLiteral("60 gg")).contiene(1));

    // Saves one term by its text key. The form holds only Giorni, so that is the one column
    // compared and written.
    const auto salvaTermine = [&](const RigheCaricate &lette, const char *descrizione, int giorni) {
        RegistrazioneRiga::Riga r{QString::fromLatin1(descrizione), RigaRecord(termini()), {}};
        r.adesso.imposta(QStringLiteral("Giorni"), giorni);
        vm::db::Transaction t(qui);
        const RegistrazioneRiga::Esito e = RegistrazioneRiga::registra(qui, termini(), lette, r, {QStringLiteral("il termine"), false});
        t.commit();
        return e;
    };
    const auto giorni = [&](const char *descrizione) {
        return qui.scalar(QStringLiteral("SELECT Giorni FROM Termini WHERE Descrizione = ?"), {QString::fromLatin1(descrizione)});
    };
    altra.execute(QStringLiteral("UPDATE Termini SET Giorni = 31"));
    // Loaded at 30 and stored at 31, so 45 is refused, and goes only on the reading that came with
    // the clash.
    const RegistrazioneRiga::Esito scontro = salvaTermine(letta, "30 gg", 45);
    ASSERT_TRUE(scontro.scontro);
    EXPECT_EQ(giorni("30 gg").toLong(), 31);
    EXPECT_TRUE(salvaTermine(scontro.scontro->ora, "30 gg", 45).registrata);
    EXPECT_EQ(giorni("30 gg").toLong(), 45);
    // "60 gg" is neither in `letta` nor in the archive. That makes it a new row, stored under its
    // own text, and not a deleted one: a deletion needs a row the reading did hold.
    EXPECT_TRUE(salvaTermine(letta, "60 gg", 60).registrata);
    EXPECT_EQ(giorni("60 gg").toLong(), 60);
}

TEST_F(RegistrazioneRigaTest, ADeclaredColumnTheArchiveDoesNotHaveIsAnErrorAtOnce)
{
    const TabellaRecord sbagliata = TabellaRecord(QStringLiteral("Listino")).proprie(TipoValore::Numero, {"Prezz"});
    try {
        RegistrazioneRiga::leggi(qui, sbagliata, 1);
        FAIL() << "no error";
    } catch (const vm::db::DbError &e) {
        EXPECT_EQ(e.number(), vm::db::err::ItemNotFound);
        EXPECT_TRUE(e.description().contains(QStringLiteral("Prezz")));
    }
    // `caricate` was read without the wrong declaration, so this error comes from registra's own
    // use of the column and not from an earlier leggi.
    RegistrazioneRiga::Riga r{1, RigaRecord(sbagliata, 1), {}};
    r.adesso.imposta(QStringLiteral("Prezz"), 1.0);
    vm::db::Transaction t(qui);
    EXPECT_THROW(RegistrazioneRiga::registra(qui, sbagliata, caricate, r, {QStringLiteral("il prezzo"), false}), vm::db::DbError);
}

TEST_F(RegistrazioneRigaTest, ADeleteTakesTheRowAsLoadedOrGoneAndRefusesOneChangedElsewhere)
{
    // Deleting is stricter than saving on Rif: a change made only elsewhere is kept by a save but
    // stops a delete. A row already gone is no clash, as the result asked for is there.
    const struct {
        const char *nome;
        const char *altrove;
        bool scontro;
        QStringList dopo;
    } casi[] = {
        {"Nessuno", nullptr, false, {"1|Singola|50||"}},
        {"Modificata", "UPDATE Listino SET Rif = 'r2' WHERE Indice = 2", true, {"1|Singola|50||", "2|Doppia|80|r2|"}},
        {"NonDichiarata", "UPDATE Listino SET Nota = 'n' WHERE Indice = 2", false, {"1|Singola|50||"}},
        {"GiaCancellata", "DELETE FROM Listino WHERE Indice = 2", false, {"1|Singola|50||"}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        prepara();
        if (c.altrove)
            altra.execute(QString::fromLatin1(c.altrove));
        // The transaction ends with the loop body, before the next prepara() makes a new archive.
        vm::db::Transaction t(qui);
        const auto scontro = RegistrazioneRiga::cancella(qui, listino(), caricate, 2, {QStringLiteral("il prezzo"), false});
        t.commit();
        ASSERT_EQ(scontro.has_value(), c.scontro);
        if (c.scontro) {
            EXPECT_EQ(scontro->conflitto.stato, Stato::Modificata);
        }
        EXPECT_EQ(righe(), c.dopo);
    }
    // A row the reading does not hold is deleted as it is stored.
    prepara();
    altra.execute(QStringLiteral("UPDATE Listino SET Prezzo = 1 WHERE Indice = 1"));
    vm::db::Transaction t(qui);
    // With no reading to compare with, the price changed to 1 elsewhere does not hold the delete
    // back.
    EXPECT_FALSE(RegistrazioneRiga::cancella(qui, listino(), RigheCaricate(), 1, {QStringLiteral("il prezzo"), false}));
    t.commit();
    EXPECT_EQ(righe(), (QStringList{"2|Doppia|80|r1|"}));
}

} // namespace
