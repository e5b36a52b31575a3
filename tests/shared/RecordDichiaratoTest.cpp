// The declared record: one reading of it, its save, its delete and the write-back of a record of
// another area, each with a second workstation writing between the load and the write.
#include "shared/RecordDichiarato.h"
#include "shared/RecordLetto.h"
#include "shared/RegistrazioneRecord.h"
#include "shared/RiscritturaRecord.h"

#include "db/Database.h"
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
    return caso.param.nome;
}

class RecordDichiaratoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString percorso = dir.filePath(QStringLiteral("Archivio.mdb"));
        qui = Database::create(percorso);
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
        qui.execute(QStringLiteral("INSERT INTO Testate (Indice, Numero, Nota, Rif, Totale) VALUES (1, 12, 'nota', '', 30)"));
        const auto riga = [this](int indice, int scheda, const char *tipo, int pos, const char *descr, double prezzo) {
            qui.execute(QStringLiteral("INSERT INTO Righe (Indice, Scheda, Tipo, Pos, Descr, Prezzo, Timbro, Chiusa) VALUES (?, ?, ?, ?, ?, ?, '', 0)"),
                        {indice, scheda, QString::fromLatin1(tipo), pos, QString::fromLatin1(descr), prezzo});
        };
        riga(1, 1, "Riga", 2, "B", 20);
        riga(2, 1, "riga", 1, "A", 10); // kinds as the archive compares them
        riga(3, 1, "Acconto", 0, "acconto", 100);
        riga(4, 2, "Riga", 1, "altra scheda", 5);
        qui.execute(QStringLiteral("INSERT INTO Schede (Indice, Nome, Telefono, Documento) VALUES (7, 'Rossi Anna', '055 1', 'AA111')"));
        altra = Database::openSeparate(percorso);
    }

    // The form's record as loaded, ready to be changed.
    RecordDelForm delForm(const RecordLetto &letto) const
    {
        RecordDelForm f;
        f.testataCaricata = f.testata = letto.testata();
        ParteDelForm righe{true, letto.righe(0), letto.righe(0)};
        f.parti = {righe, {}};
        return f;
    }

    RegistrazioneRecord::Esito salva(const RecordLetto &letto, const RecordDelForm &f, Politica politica = Politica::Rifiuta) const
    {
        vm::db::Transaction t(qui);
        RegistrazioneRecord::Opzioni opzioni;
        opzioni.politica = politica;
        const RegistrazioneRecord::Esito esito = RegistrazioneRecord::registra(qui, scheda(), letto, f, opzioni);
        t.commit();
        return esito;
    }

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

    QTemporaryDir dir;
    Database qui;
    Database altra;
};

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
    EXPECT_EQ(letto.chiavi(1), (QList<std::int64_t>{3}));
    EXPECT_FALSE(RecordLetto::leggi(qui, scheda(), 99).trovato());
}

TEST_F(RecordDichiaratoTest, AColumnTheArchiveDoesNotHaveIsAnErrorAtOnce)
{
    static const RecordDichiarato sbagliato(TabellaRecord(QStringLiteral("Testate")).proprie(TipoValore::Testo, {"Notta"}), {});
    try {
        RecordLetto::leggi(qui, sbagliato, 1);
        FAIL() << "a declared column missing from the table was read";
    } catch (const vm::db::DbError &e) {
        EXPECT_EQ(e.number(), vm::db::err::ItemNotFound);
        EXPECT_TRUE(e.description().contains(QStringLiteral("Notta")));
    }
    RigaRecord riga(scheda().testata());
    EXPECT_THROW(riga.imposta(QStringLiteral("Notta"), QStringLiteral("x")), vm::db::DbError);
}

// What the other workstation does to the lines, what the operator does on the form, and what the
// save then does.
struct CasoRighe {
    const char *nome;
    const char *altrove; // SQL of the other workstation, ";" between statements
    std::function<void(QList<RigaRecord> &)> qui;
    bool rifiutata;
    QStringList attese; // the kind "Riga" lines of record 1 once saved (or as the other left them)
};

void PrintTo(const CasoRighe &c, std::ostream *os)
{
    *os << c.nome;
}

RigaRecord &di(QList<RigaRecord> &r, std::int64_t chiave)
{
    for (RigaRecord &x : r)
        if (x.chiave() == chiave)
            return x;
    throw std::logic_error("no such row");
}

void togli(QList<RigaRecord> &r, std::int64_t chiave)
{
    r.removeIf([chiave](const RigaRecord &x) { return x.chiave() == chiave; });
}

class SalvataggioRighe : public RecordDichiaratoTest, public ::testing::WithParamInterface<CasoRighe>
{
};

TEST_P(SalvataggioRighe, WhatTheOtherWorkstationWroteIsNeitherLostNorRevived)
{
    const CasoRighe &caso = GetParam();
    const RecordLetto letto = RecordLetto::leggi(qui, scheda(), 1);
    RecordDelForm f = delForm(letto);
    f.testata.imposta(QStringLiteral("Nota"), QStringLiteral("nota del form"));
    caso.qui(f.parti[0].adesso);
    for (const QString &sql : QString::fromUtf8(caso.altrove).split(u';', Qt::SkipEmptyParts))
        altra.execute(sql);
    const QStringList scrittoAltrove = righe();

    const RegistrazioneRecord::Esito esito = salva(letto, f);
    EXPECT_EQ(esito.registrato, !caso.rifiutata);
    EXPECT_EQ(esito.scontro.has_value(), caso.rifiutata);
    if (caso.rifiutata) {
        EXPECT_EQ(righe(), scrittoAltrove) << "nothing written";
    }
    EXPECT_EQ(righe(QStringLiteral("SELECT Descr, Pos, Prezzo FROM Righe WHERE Scheda = 1 AND Tipo = 'Riga' ORDER BY Descr")), caso.attese);
    EXPECT_EQ(righe(QStringLiteral("SELECT Nota FROM Testate")), QStringList{caso.rifiutata ? "nota" : "nota del form"});
}

const auto nulla = [](QList<RigaRecord> &) {};

INSTANTIATE_TEST_SUITE_P(
    Casi, SalvataggioRighe,
    ::testing::Values(
        CasoRighe{"LeftAloneChangedElsewhere", "UPDATE Righe SET Prezzo = 11 WHERE Indice = 2", nulla, false, {"A|1|11", "B|2|20"}},
        CasoRighe{"LeftAloneDeletedElsewhere", "DELETE FROM Righe WHERE Indice = 2", nulla, false, {"B|2|20"}},
        CasoRighe{"ChangedHereAndElsewhere", "UPDATE Righe SET Prezzo = 11 WHERE Indice = 2",
                  [](QList<RigaRecord> &r) { di(r, 2).imposta(QStringLiteral("Descr"), QStringLiteral("A2")); }, true, {"A|1|11", "B|2|20"}},
        CasoRighe{"ChangedHereDeletedElsewhere", "DELETE FROM Righe WHERE Indice = 2",
                  [](QList<RigaRecord> &r) { di(r, 2).imposta(QStringLiteral("Prezzo"), 12.5); }, true, {"B|2|20"}},
        CasoRighe{"TakenOutHereChangedElsewhere", "UPDATE Righe SET Descr = 'A bis' WHERE Indice = 2",
                  [](QList<RigaRecord> &r) { togli(r, 2); }, true, {"A bis|1|10", "B|2|20"}},
        CasoRighe{"TakenOutHere", "", [](QList<RigaRecord> &r) { togli(r, 2); }, false, {"B|2|20"}},
        CasoRighe{"ChangedHere", "", [](QList<RigaRecord> &r) { di(r, 1).imposta(QStringLiteral("Prezzo"), 25.0); }, false,
                  {"A|1|10", "B|2|25"}},
        CasoRighe{"AddedHereAndElsewhere", "INSERT INTO Righe (Scheda, Tipo, Pos, Descr, Prezzo) VALUES (1, 'Riga', 3, 'C', 30)",
                  [](QList<RigaRecord> &r) {
                      RigaRecord nuova(scheda().parti()[0]);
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
                      di(r, 1).imposta(QStringLiteral("Pos"), 1);
                      di(r, 2).imposta(QStringLiteral("Pos"), 2);
                  },
                  false, {"A|2|10", "B|2|21"}}),
    nomeDelCaso<CasoRighe>);

TEST_F(RecordDichiaratoTest, KeptColumnsAreWrittenOnlyWhenChangedHereOrWorkedOutAndDiffering)
{
    const RecordLetto letto = RecordLetto::leggi(qui, scheda(), 1);
    // Elsewhere: the header's reference and total, a line's stamp.
    altra.execute(QStringLiteral("UPDATE Testate SET Rif = 'Fattura 3', Totale = 99"));
    altra.execute(QStringLiteral("UPDATE Righe SET Timbro = 'inviata' WHERE Indice = 1"));
    RecordDelForm f = delForm(letto);
    di(f.parti[0].adesso, 2).imposta(QStringLiteral("Chiusa"), 1); // worked out by the area
    {
        vm::db::Transaction t(qui);
        const PianoRecord piano = RegistrazioneRecord::pianifica(qui, scheda(), letto, f, Politica::Rifiuta);
        EXPECT_FALSE(piano.scontro);
        EXPECT_EQ(piano.cambiateAltrove, (QStringList{QStringLiteral("Rif"), QStringLiteral("Totale")}));
        EXPECT_FALSE(piano.parti[0].cambiata()) << "a flag worked out again is no change of the lines";
    }
    EXPECT_TRUE(salva(letto, f).registrato);
    EXPECT_EQ(righe(QStringLiteral("SELECT Rif, Totale FROM Testate")), QStringList{"Fattura 3|99"});
    EXPECT_EQ(righe(QStringLiteral("SELECT Indice, Timbro, Chiusa FROM Righe WHERE Indice IN (1, 2) ORDER BY Indice")),
              (QStringList{"1|inviata|0", "2||1"}));

    // Changed here too: to the same value passes, to another is a clash.
    const RecordLetto dopo = RecordLetto::leggi(qui, scheda(), 1);
    altra.execute(QStringLiteral("UPDATE Testate SET Rif = 'Fattura 4'"));
    RecordDelForm g = delForm(dopo);
    g.testata.imposta(QStringLiteral("Rif"), QStringLiteral("Fattura 5"));
    EXPECT_EQ(salva(dopo, g).scontro, Stato::Modificata);
    g.testata.imposta(QStringLiteral("Rif"), QStringLiteral("Fattura 4"));
    EXPECT_TRUE(salva(dopo, g).registrato);
}

TEST_F(RecordDichiaratoTest, ARecordDeletedElsewhereIsRefusedOrAfterTheQuestionStoredAgain)
{
    const RecordLetto letto = RecordLetto::leggi(qui, scheda(), 1);
    altra.execute(QStringLiteral("DELETE FROM Testate"));
    altra.execute(QStringLiteral("DELETE FROM Righe WHERE Scheda = 1"));
    const RecordDelForm f = delForm(letto);
    for (const Politica politica : {Politica::Rifiuta, Politica::Chiedi})
        EXPECT_EQ(salva(letto, f, politica).scontro, Stato::Cancellata);
    EXPECT_TRUE(righe(QStringLiteral("SELECT * FROM Testate")).isEmpty());
    // Asked, and Yes: the save against what was stored when asked stores it again, whole.
    const RegistrazioneRecord::Esito asked = salva(letto, f, Politica::Chiedi);
    EXPECT_EQ(salva(asked.ora, f, Politica::Rifiuta).scontro, Stato::Cancellata) << "a booking is never stored again";
    const RegistrazioneRecord::Esito esito = salva(asked.ora, f, Politica::Chiedi);
    ASSERT_TRUE(esito.registrato);
    EXPECT_EQ(righe(QStringLiteral("SELECT Numero, Nota FROM Testate")), QStringList{"12|nota"});
    EXPECT_EQ(righe(QStringLiteral("SELECT Descr FROM Righe WHERE Scheda = ") + QString::number(esito.chiave) + QStringLiteral(" ORDER BY Descr")),
              (QStringList{"A", "B"}));
}

struct CasoCancellazione {
    const char *nome;
    const char *altrove;
    bool mostraRiferimento; // the form shows the reference written since (its own document)
    bool cancellata;
};

void PrintTo(const CasoCancellazione &c, std::ostream *os)
{
    *os << c.nome;
}

class Cancellazione : public RecordDichiaratoTest, public ::testing::WithParamInterface<CasoCancellazione>
{
};

TEST_P(Cancellazione, NothingIsDeletedThatChangedOrCameSinceTheLoad)
{
    const CasoCancellazione &caso = GetParam();
    const RecordLetto letto = RecordLetto::leggi(qui, scheda(), 1);
    for (const QString &sql : QString::fromUtf8(caso.altrove).split(u';', Qt::SkipEmptyParts))
        altra.execute(sql);
    RigaRecord mostrata = letto.testata();
    if (caso.mostraRiferimento)
        mostrata.imposta(QStringLiteral("Rif"), QStringLiteral("Fattura 3"));
    const QStringList prima = righe();
    std::optional<Stato> scontro;
    {
        vm::db::Transaction t(qui);
        scontro = RegistrazioneRecord::cancella(qui, scheda(), 1, letto, mostrata);
        t.commit();
    }
    EXPECT_EQ(!scontro, caso.cancellata);
    if (caso.cancellata) {
        EXPECT_TRUE(righe(QStringLiteral("SELECT * FROM Testate")).isEmpty());
        EXPECT_EQ(righe(QStringLiteral("SELECT Descr FROM Righe")), QStringList{"altra scheda"});
    } else {
        EXPECT_EQ(righe(), prima);
    }
}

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
    static const TabellaRecord t = TabellaRecord(QStringLiteral("Schede")).proprie(TipoValore::Testo, {"Nome", "Telefono", "Documento"});
    return t;
}

struct CasoRiscrittura {
    const char *nome;
    const char *altrove;
    const char *telefonoQui; // nullptr: left as loaded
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
    const auto scrivi = [&](const RigheCaricate &base) {
        vm::db::Transaction t(qui);
        const RiscritturaRecord::Esito e = RiscritturaRecord::scrivi(qui, schedaCliente(), 7, caricato, base, adesso, adesso, false, record);
        t.commit();
        return e;
    };
    const QStringList scrittoAltrove = righe(QStringLiteral("SELECT * FROM Schede ORDER BY Indice"));
    RiscritturaRecord::Esito esito = scrivi(caricato.letta);
    if (caso.domanda) {
        ASSERT_TRUE(esito.scontro);
        EXPECT_EQ(esito.scontro->conflitto.stato, *caso.domanda);
        EXPECT_EQ(righe(QStringLiteral("SELECT * FROM Schede ORDER BY Indice")), scrittoAltrove) << "nothing written before the answer";
        esito = scrivi(esito.scontro->ora); // Yes
    }
    EXPECT_FALSE(esito.scontro);
    EXPECT_EQ(righe(QStringLiteral("SELECT Nome, Telefono, Documento FROM Schede ORDER BY Indice")), caso.dopoSi);
}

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

TEST_F(RecordDichiaratoTest, ASetWideCommandTouchesOnlyTheRowsListedAndTellsOfTheOthers)
{
    const RigheCaricate elencate =
        RigheCaricate::leggi(qui, {QStringLiteral("Righe"), QStringLiteral("Scheda = 1 AND Tipo = 'Riga'"), {}});
    altra.execute(QStringLiteral("INSERT INTO Righe (Indice, Scheda, Tipo, Timbro) VALUES (9, 1, 'Riga', '')"));
    altra.execute(QStringLiteral("DELETE FROM Righe WHERE Indice = 2"));
    vm::db::Transaction t(qui);
    const RegistrazioneRecord::Insieme insieme = RegistrazioneRecord::impostaSuElencate(qui, elencate, QStringLiteral("Timbro"), QStringLiteral("X"));
    t.commit();
    EXPECT_EQ(insieme.scritte, QList<std::int64_t>{1});
    EXPECT_EQ(insieme.altre, QList<std::int64_t>{9});
    EXPECT_EQ(insieme.sparite, QList<std::int64_t>{2});
    EXPECT_EQ(righe(QStringLiteral("SELECT Indice, Timbro FROM Righe WHERE Scheda = 1 ORDER BY Indice")), (QStringList{"1|X", "3|", "9|"}));
}

} // namespace
