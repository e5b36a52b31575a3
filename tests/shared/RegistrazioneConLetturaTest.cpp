// The save of a declared record stands on the reading its form took: two desks saving one record
// from readings taken before either, the second is refused; a save of a stored record handed no
// reading of it compares nothing, and so writes nothing; a record never stored needs none.
#include "shared/RecordDichiarato.h"
#include "shared/RecordLetto.h"
#include "shared/RegistrazioneRecord.h"

#include "db/Database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace vm::shared;
using vm::db::Database;
using vm::db::FieldDef;
using vm::db::FieldType;

namespace {

// A hall-booking-like record: a header with its note, and its lines.
const RecordDichiarato &prenotazioneConNota()
{
    static const RecordDichiarato r(
        TabellaRecord(QStringLiteral("Prenotazioni")).proprie(TipoValore::Intero, {"Numero"}).proprie(TipoValore::Testo, {"Nota"}),
        {TabellaRecord(QStringLiteral("Linee")).legata(QStringLiteral("Prenotazione")).proprie(TipoValore::Testo, {"Descr"})});
    return r;
}

class RegistrazioneConLettura : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString percorso = dir.filePath(QStringLiteral("Archivio.mdb"));
        qui = Database::create(percorso);
        qui.createTable(QStringLiteral("Prenotazioni"), FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
        qui.appendField(QStringLiteral("Prenotazioni"), {QStringLiteral("Numero"), FieldType::Long});
        qui.appendField(QStringLiteral("Prenotazioni"), {QStringLiteral("Nota"), FieldType::Text, 50});
        qui.createTable(QStringLiteral("Linee"), FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
        qui.appendField(QStringLiteral("Linee"), {QStringLiteral("Prenotazione"), FieldType::Long});
        qui.appendField(QStringLiteral("Linee"), {QStringLiteral("Descr"), FieldType::Text, 50});
        qui.execute(QStringLiteral("INSERT INTO Prenotazioni (Indice, Numero, Nota) VALUES (1, 12, 'nota'), (2, 13, 'altra')"));
        qui.execute(QStringLiteral("INSERT INTO Linee (Indice, Prenotazione, Descr) VALUES (1, 1, 'Sala Blu')"));
        altra = Database::openSeparate(percorso);
    }

    // The note typed over on the form made from `comeMostrata` (the record as the form shows it),
    // saved inside one write on `db` against `base`.
    RegistrazioneRecord::Esito salvaNota(const Database &db, const RecordLetto &comeMostrata, const RecordLetto &base,
                                         const QString &nota) const
    {
        RecordDelForm f;
        f.testataCaricata = f.testata = comeMostrata.testata();
        f.testata.imposta(QStringLiteral("Nota"), nota);
        f.parti = {ParteDelForm{true, comeMostrata.righe(0), comeMostrata.righe(0)}};
        vm::db::Transaction t(db);
        const RegistrazioneRecord::Esito esito = RegistrazioneRecord::registra(db, prenotazioneConNota(), base, f, {});
        t.commit();
        return esito;
    }

    QString nota(int indice) const
    {
        return qui.scalar(QStringLiteral("SELECT Nota FROM Prenotazioni WHERE Indice = ?"), {indice}).toString();
    }

    QTemporaryDir dir;
    Database qui;
    Database altra;
};

TEST_F(RegistrazioneConLettura, TwoSavesFromReadingsTakenBeforeEitherTheSecondIsRefused)
{
    const RecordLetto lettoQui = RecordLetto::leggi(qui, prenotazioneConNota(), 1);
    const RecordLetto lettoAltrove = RecordLetto::leggi(altra, prenotazioneConNota(), 1);
    EXPECT_TRUE(salvaNota(altra, lettoAltrove, lettoAltrove, QStringLiteral("di B")).registrato);
    const RegistrazioneRecord::Esito secondo = salvaNota(qui, lettoQui, lettoQui, QStringLiteral("di A"));
    EXPECT_FALSE(secondo.registrato);
    EXPECT_EQ(secondo.scontro, AltraPostazione::Stato::Modificata);
    EXPECT_EQ(nota(1), QStringLiteral("di B"));
}

// A save of a stored record whose base is no reading of it: nothing older to compare with, so it
// is refused as changed, nothing written, whatever happened meanwhile.
TEST_F(RegistrazioneConLettura, ASaveOfAStoredRecordWithoutItsReadingIsRefused)
{
    const RecordLetto letto = RecordLetto::leggi(qui, prenotazioneConNota(), 1);
    const RecordLetto diUnAltra = RecordLetto::leggi(qui, prenotazioneConNota(), 2);
    struct Base {
        const char *nome;
        const RecordLetto *base;
    };
    const RecordLetto nessuna;
    for (const Base &b : {Base{"none", &nessuna}, Base{"another record's", &diUnAltra}}) {
        SCOPED_TRACE(b.nome);
        const RegistrazioneRecord::Esito esito = salvaNota(qui, letto, *b.base, QStringLiteral("di A"));
        EXPECT_FALSE(esito.registrato);
        EXPECT_EQ(esito.scontro, AltraPostazione::Stato::Modificata);
        EXPECT_EQ(nota(1), QStringLiteral("nota"));
        EXPECT_EQ(nota(2), QStringLiteral("altra"));
    }
}

TEST_F(RegistrazioneConLettura, ARecordNeverStoredIsSavedWithoutAReading)
{
    RecordDelForm f;
    f.testata = RigaRecord(prenotazioneConNota().testata(), 0);
    f.testata.imposta(QStringLiteral("Numero"), 14).imposta(QStringLiteral("Nota"), QStringLiteral("nuova"));
    f.parti = {ParteDelForm{true, {}, {}}};
    vm::db::Transaction t(qui);
    const RegistrazioneRecord::Esito esito = RegistrazioneRecord::registra(qui, prenotazioneConNota(), RecordLetto(), f, {});
    t.commit();
    ASSERT_TRUE(esito.registrato);
    EXPECT_EQ(nota(int(esito.chiave)), QStringLiteral("nuova"));
}

} // namespace
