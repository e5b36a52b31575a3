// The beach catalogue windows (sectors, equipment, article types, packages) when another
// workstation changed or deleted the row shown between the list's reading and the save: the save
// asks first, and writes only after Yes.
#include "beach/forms/F_SettoriSpiaggia.h"
#include "beach/forms/F_TipologiaArticoliSpiaggia.h"
#include "beach/forms/F_TipologiaAttrezzatureSpiaggia.h"
#include "beach/forms/F_TipologiaPacchettiSpiaggia.h"

#include "CatalogoSpiaggiaTestSupport.h"

#include "support/CasiAltraPostazione.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace vm::beach;
using vm::test::CasoAltraPostazione;
using vm::ui::Answer;

namespace {

// Fixture of the save tests and base of the delete tests. The windows are all reached the same
// way: a row named "Prima" is stored, the window opened and the row clicked, so that its boxes
// hold the values as read. Only after that is the other workstation's change made, since a change
// made earlier would simply be loaded.
class CatalogoAltraPostazione : public vm::beach::test::CatalogoSpiaggiaFormsTest, public ::testing::WithParamInterface<CasoAltraPostazione>
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the deletes below need its archive. Emptying the tables
        // matters because nomi reads whole tables and cancella updates them without a WHERE: a
        // leftover row would end up in the compared lists.
        CatalogoSpiaggiaFormsTest::SetUp();
        // The catalogue holds only the rows of each test (the archive comes with article types).
        for (const char *tabella : {"TabellaSettoriSpiaggia", "TabellaTipologieAttrezzatureSpiaggia", "TabellaTipologieArticoliSpiaggia",
                                    "TabellaTipologiePacchettiSpiaggia", "TabellaAssociataTipologiePacchettiSpiaggia"})
            archivio.db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabella)));
    }

    // The window opened and active, the row of the code clicked.
    template <class F>
    F &apriEScegli(const char *nome, const QString &codice)
    {
        F &f = apri<F>(nome);
        vm::test::attiva(f);
        // The search skips row 0 and compares the code in column 1, then clicks in column 2 of the
        // same row. A code that is not listed clicks nothing and reports nothing here; it shows
        // only in the checks that follow.
        for (int r = 1; r < f.RigheArt->rows(); ++r)
            if (f.RigheArt->textMatrix(r, 1) == codice)
                click(*f.RigheArt, r, 2);
        return f;
    }
    // Returns a query to run later, not its result, so that the caller can read the table after
    // the dialogs are answered. The lambda keeps the two pointers and this, without copying the
    // text: pass string literals, and do not let it outlive the fixture.
    std::function<QStringList()> nomi(const char *campo, const char *tabella) const
    {
        return [this, campo, tabella] {
            return archivio.righe(QStringLiteral("SELECT %1 FROM %2 ORDER BY Indice").arg(QLatin1String(campo), QLatin1String(tabella)));
        };
    }
    // The archive file's path, from which a second connection to the same data can be opened.
    QString percorso() const { return archivio.stato.programma.PercorsoArchivio; }
    // Package P1, "Prima", with its line of two sunbeds.
    std::int32_t pacchetto() const
    {
        // The package row goes in first, because its returned Indice is what the line stores as
        // IndiceAssociato.
        const std::int32_t indice = archivio.riga(QStringLiteral("TabellaTipologiePacchettiSpiaggia"),
                                                  {{"CodicePacchetto", QStringLiteral("P1")}, {"Pacchetto", QStringLiteral("Prima")}});
        archivio.riga(QStringLiteral("TabellaAssociataTipologiePacchettiSpiaggia"),
                      {{"IndiceRiga", 1}, {"IndiceAssociato", indice}, {"CodicePacchetto", QStringLiteral("P1")},
                       {"Codice", QStringLiteral("SDR")}, {"Descrizione", QStringLiteral("Sdraio")}, {"Qta", 2.0},
                       {"Tipo", QStringLiteral("Attrezzatura")}});
        return indice;
    }
};

TEST_P(CatalogoAltraPostazione, ASectorsSaveAsksAndWritesOnlyAfterYes)
{
    // "Prima" is the name the window loads; the other tests give their rows the same one, so that
    // a single routine can serve each of them.
    const std::int32_t indice = archivio.riga(QStringLiteral("TabellaSettoriSpiaggia"),
                                              {{"CodiceSettore", QStringLiteral("A")}, {"Settore", QStringLiteral("Prima")}, {"Colore", 255.0}});
    auto &f = apriEScegli<F_SettoriSpiaggia>("F_SettoriSpiaggia", QStringLiteral("A"));
    // What differs between the windows is passed in: the box to edit, the table and its name
    // column, the window's own question before an update, and the name the record has in the
    // messages. The case says what happens elsewhere and how the operator answers, and the last
    // argument reads the stored names back.
    vm::test::salvaTipologiaDopoAltraPostazione(f, f.Settore,
                                                {QStringLiteral("TabellaSettoriSpiaggia"), QStringLiteral("Settore"),
                                                 QStringLiteral("Attenzione si stà aggiornando un settore già esistente. Continuare?"),
                                                 QStringLiteral("il settore A"), false},
                                                GetParam(), dialogs, percorso(), indice, nomi("Settore", "TabellaSettoriSpiaggia"));
}

TEST_P(CatalogoAltraPostazione, AnEquipmentsSaveAsksAndWritesOnlyAfterYes)
{
    const std::int32_t indice = archivio.riga(QStringLiteral("TabellaTipologieAttrezzatureSpiaggia"),
                                              {{"CodiceAttrezzatura", QStringLiteral("SDR")}, {"Attrezzatura", QStringLiteral("Prima")}, {"Qta", 1.0}});
    auto &f = apriEScegli<F_TipologiaAttrezzatureSpiaggia>("F_TipologiaAttrezzatureSpiaggia", QStringLiteral("SDR"));
    // The closing flag is true only here among the four saves, in step with the feminine noun
    // "l'attrezzatura"; the deletes below pass the same distinction as femminile.
    vm::test::salvaTipologiaDopoAltraPostazione(
        f, f.Attrezzatura,
        {QStringLiteral("TabellaTipologieAttrezzatureSpiaggia"), QStringLiteral("Attrezzatura"),
         QStringLiteral("Attenzione si stà aggiornando un'attrezzatura già esistente. Continuare?"), QStringLiteral("l'attrezzatura SDR"), true},
        GetParam(), dialogs, percorso(), indice, nomi("Attrezzatura", "TabellaTipologieAttrezzatureSpiaggia"));
}

TEST_P(CatalogoAltraPostazione, AnArticleTypesSaveAsksAndWritesOnlyAfterYes)
{
    // This row also carries picture names and sizes. The delete test stores an article type with
    // fewer columns, as it never saves the window.
    const std::int32_t indice = archivio.riga(QStringLiteral("TabellaTipologieArticoliSpiaggia"),
                                              {{"CodiceArticolo", QStringLiteral("OMB")},
                                               {"Articolo", QStringLiteral("Prima")},
                                               {"Tipo", QStringLiteral("Prenotabile")},
                                               {"Colore", 255.0},
                                               {"PercorsoImmagineArticoloLibero", QStringLiteral("OMBlibero.gif")},
                                               {"PercorsoImmagineArticoloOccupato", QStringLiteral("OMBoccupato.gif")},
                                               {"LarghezzaArticoloLibero", 1.0},
                                               {"AltezzaArticoloLibero", 1.0},
                                               {"LarghezzaArticoloOccupato", 1.0},
                                               {"AltezzaArticoloOccupato", 1.0}});
    auto &f = apriEScegli<F_TipologiaArticoliSpiaggia>("F_TipologiaArticoliSpiaggia", QStringLiteral("OMB"));
    vm::test::salvaTipologiaDopoAltraPostazione(f, f.Articolo,
                                                {QStringLiteral("TabellaTipologieArticoliSpiaggia"), QStringLiteral("Articolo"),
                                                 QStringLiteral("Attenzione si stà aggiornando un articolo già esistente. Continuare?"),
                                                 QStringLiteral("l'articolo OMB"), false},
                                                GetParam(), dialogs, percorso(), indice, nomi("Articolo", "TabellaTipologieArticoliSpiaggia"));
}

TEST_P(CatalogoAltraPostazione, APackagesSaveAsksAndWritesOnlyAfterYes)
{
    // Stores the package together with its one line, since the save concerns both.
    const std::int32_t indice = pacchetto();
    auto &f = apriEScegli<F_TipologiaPacchettiSpiaggia>("F_TipologiaPacchettiSpiaggia", QStringLiteral("P1"));
    // Row 0 plus the one sunbed line. It is an ASSERT because the save writes the lines shown:
    // with the line not loaded, the rest would test something else.
    ASSERT_EQ(f.GrigliaArticoliAttrezzature->rows(), 2);
    vm::test::salvaTipologiaDopoAltraPostazione(f, f.Pacchetto,
                                                {QStringLiteral("TabellaTipologiePacchettiSpiaggia"), QStringLiteral("Pacchetto"),
                                                 QStringLiteral("Attenzione si stà aggiornando un pacchetto già esistente. Continuare?"),
                                                 QStringLiteral("il pacchetto P1"), false},
                                                GetParam(), dialogs, percorso(), indice, nomi("Pacchetto", "TabellaTipologiePacchettiSpiaggia"));
}

// Runs each TEST_P of this fixture once for every case in CasiRiga. The derived delete fixture is
// a suite of its own and needs its own instantiation further down.
INSTANTIATE_TEST_SUITE_P(Casi, CatalogoAltraPostazione, ::testing::ValuesIn(vm::test::CasiRiga), vm::test::nomeCaso);

// A sector, an equipment or an article type picked, then renamed at another workstation: its
// delete deletes nothing and offers to reload.
class CatalogoCancellazione : public CatalogoAltraPostazione
{
protected:
    // The window's row picked (`f`, its box `casella` showing `campo` of `tabella`), renamed
    // elsewhere, then deleted as the case answers.
    void cancella(CatalogoSpiaggiaForm &f, const QLineEdit *casella, const char *campo, const char *tabella, const QString &domanda,
                  const QString &record, bool femminile)
    {
        // One test sends three windows through here, so a failure has to tell which table it
        // concerns.
        SCOPED_TRACE(tabella);
        // The UPDATE has no WHERE because the table holds just the row stored by the test. The
        // designated fields must keep the order in which the struct declares them, or the code
        // does not compile.
        vm::test::cancellaDopoAltraPostazione(
            vm::test::cancellazione(GetParam()), dialogs,
            {.archivio = percorso(),
             .modifica = QStringLiteral("UPDATE %1 SET %2 = 'Altrove'").arg(QLatin1String(tabella), QLatin1String(campo)),
             .domanda = domanda,
             .record = record,
             .femminile = femminile,
             .bottone = f.Command15,
             .casella = casella,
             .caricato = QStringLiteral("Prima"),
             .archiviate = nomi(campo, tabella)});
    }
};

TEST_P(CatalogoCancellazione, TheDeleteOfARowChangedElsewhereIsRefusedInEachWindow)
{
    // The three rows are stored before any window opens, each in its own table. A change made for
    // one window therefore leaves what the other two read untouched.
    archivio.riga(QStringLiteral("TabellaSettoriSpiaggia"),
                  {{"CodiceSettore", QStringLiteral("A")}, {"Settore", QStringLiteral("Prima")}, {"Colore", 255.0}});
    archivio.riga(QStringLiteral("TabellaTipologieAttrezzatureSpiaggia"),
                  {{"CodiceAttrezzatura", QStringLiteral("SDR")}, {"Attrezzatura", QStringLiteral("Prima")}, {"Qta", 1.0}});
    archivio.riga(QStringLiteral("TabellaTipologieArticoliSpiaggia"),
                  {{"CodiceArticolo", QStringLiteral("OMB")}, {"Articolo", QStringLiteral("Prima")}, {"Tipo", QStringLiteral("Prenotabile")},
                   {"Colore", 255.0}});
    auto &settori = apriEScegli<F_SettoriSpiaggia>("F_SettoriSpiaggia", QStringLiteral("A"));
    // The question is compared with the window's own wording, so it has to be copied as the window
    // shows it.
    cancella(settori, settori.Settore, "Settore", "TabellaSettoriSpiaggia", QStringLiteral("Attenzione, cancellare il settore selezionata?"),
             QStringLiteral("il settore A"), false);
    auto &attrezzature = apriEScegli<F_TipologiaAttrezzatureSpiaggia>("F_TipologiaAttrezzatureSpiaggia", QStringLiteral("SDR"));
    // The one feminine record of the three, hence the closing true.
    cancella(attrezzature, attrezzature.Attrezzatura, "Attrezzatura", "TabellaTipologieAttrezzatureSpiaggia",
             QStringLiteral("Attenzione, cancellare l'attrezzatura selezionata?"), QStringLiteral("l'attrezzatura SDR"), true);
    auto &articoli = apriEScegli<F_TipologiaArticoliSpiaggia>("F_TipologiaArticoliSpiaggia", QStringLiteral("OMB"));
    cancella(articoli, articoli.Articolo, "Articolo", "TabellaTipologieArticoliSpiaggia",
             QStringLiteral("Attenzione, cancellare l'articolo selezionato?"), QStringLiteral("l'articolo OMB"), false);
}

// A package goes with its lines: its row renamed, one of its lines changed or a line added
// elsewhere, each refuses the delete of the package as the list read it.
TEST_P(CatalogoCancellazione, ThePackageIsNotDeletedWhenItsRowOrItsLinesChangedElsewhere)
{
    const QString righe = QStringLiteral("TabellaAssociataTipologiePacchettiSpiaggia");
    // One way in which another workstation can touch the package: the statement it runs, the
    // column and table where its mark is then looked for, and what is expected afterwards.
    struct Cambio {
        const char *nome;
        QString modifica;
        const char *campo;
        QString tabella;
        // Text of the package's name box after a reload. Only the renamed row makes it "Altrove";
        // a change in the lines leaves the name at "Prima".
        QString ricaricato;
        const char *righeRimaste; // the lines stored when the package stays
    };
    // Each statement writes the word "Altrove" somewhere, so that one form of query can find the
    // change in either table. The added line takes IndiceAssociato from the only package stored
    // and IndiceRiga 2, which leaves two lines when the package stays.
    const Cambio cambi[] = {
        {"row renamed", QStringLiteral("UPDATE TabellaTipologiePacchettiSpiaggia SET Pacchetto = 'Altrove'"), "Pacchetto",
         QStringLiteral("TabellaTipologiePacchettiSpiaggia"), QStringLiteral("Altrove"), "1"},
        {"line changed", QStringLiteral("UPDATE %1 SET Descrizione = 'Altrove'").arg(righe), "Descrizione", righe, QStringLiteral("Prima"), "1"},
        {"line added",
         QStringLiteral("INSERT INTO %1 (IndiceRiga, IndiceAssociato, CodicePacchetto, Codice, Descrizione, Qta, Tipo)"
                        " SELECT 2, Indice, 'P1', 'OMB', 'Altrove', 1, 'Articolo' FROM TabellaTipologiePacchettiSpiaggia")
             .arg(righe),
         "Descrizione", righe, QStringLiteral("Prima"), "2"},
    };
    for (const Cambio &cambio : cambi) {
        SCOPED_TRACE(cambio.nome);
        const vm::db::Database qui = archivio.db();
        // The rounds share one archive, so the rows of the previous one are removed first;
        // otherwise P1 could be stored twice and the counts below would be wrong.
        qui.execute(QStringLiteral("DELETE FROM TabellaTipologiePacchettiSpiaggia"));
        qui.execute(QStringLiteral("DELETE FROM %1").arg(righe));
        pacchetto();
        auto &f = apriEScegli<F_TipologiaPacchettiSpiaggia>("F_TipologiaPacchettiSpiaggia", QStringLiteral("P1"));
        // The delete compares the lines as the list read them, so the one line must be loaded
        // before it is changed elsewhere.
        ASSERT_EQ(f.GrigliaArticoliAttrezzature->rows(), 2);
        // Own copies, which the lambda below captures by value instead of referring to the loop's
        // entry.
        const QString tabella = cambio.tabella;
        const QString campo = QLatin1String(cambio.campo);
        vm::test::cancellaDopoAltraPostazione(
            vm::test::cancellazione(GetParam()), dialogs,
            {.archivio = percorso(),
             .modifica = cambio.modifica,
             .domanda = QStringLiteral("Attenzione, cancellare il pacchetto selezionata?"),
             .record = QStringLiteral("il pacchetto P1"),
             .femminile = false,
             .bottone = f.Command15,
             .casella = f.Pacchetto,
             .caricato = QStringLiteral("Prima"),
             .archiviate =
                 [this, tabella, campo] {
                     // Selects only the marked values: one "Altrove" while the other workstation's
                     // change is stored, none once the package is gone. Both places of %1 get the
                     // column name.
                     return archivio.righe(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = 'Altrove'").arg(campo, tabella));
                 },
             .ricaricato = cambio.ricaricato});
        // The package and its lines go or stay together.
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT count(*) FROM TabellaTipologiePacchettiSpiaggia")),
                  QStringList{GetParam().risposta == vm::test::Risposta::NoRicarica ? "0" : "1"});
        // With NoRicarica the package is gone at the end and both counts are 0. With the other
        // answers it stays, with two lines after "line added" and one otherwise. Checking both
        // tables catches lines left without their package, or a package stripped of its lines.
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT count(*) FROM %1").arg(righe)),
                  QStringList{GetParam().risposta == vm::test::Risposta::NoRicarica ? "0" : cambio.righeRimaste});
        // Closes the window and lets pending events run, so that the next round opens it again on
        // the new rows.
        f.Fine->click();
        settle();
    }
}

// The delete tests have their own list of cases, CasiCancellazioneRiga, separate from the one for
// the saves.
INSTANTIATE_TEST_SUITE_P(Casi, CatalogoCancellazione, ::testing::ValuesIn(vm::test::CasiCancellazioneRiga), vm::test::nomeCaso);

// The lines of a package changed elsewhere, its row not: the package is asked about all the same,
// since the save writes its lines again; Yes writes those shown, No leaves the other
// workstation's.
TEST_F(CatalogoAltraPostazione, APackagesLinesChangedElsewhereAreAskedAbout)
{
    // A plain TEST_F on a parameterised fixture has no parameter, and GetParam must not be called
    // here; the test goes through the two answers itself.
    for (const Answer risposta : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(risposta == Answer::Yes ? "Yes" : "No");
        const vm::db::Database qui = archivio.db();
        qui.execute(QStringLiteral("DELETE FROM TabellaTipologiePacchettiSpiaggia"));
        qui.execute(QStringLiteral("DELETE FROM TabellaAssociataTipologiePacchettiSpiaggia"));
        // The key is kept to aim the other workstation's update at this package's line.
        const std::int32_t indice = pacchetto();
        auto &f = apriEScegli<F_TipologiaPacchettiSpiaggia>("F_TipologiaPacchettiSpiaggia", QStringLiteral("P1"));
        // Only the line changes, from 2 to 5, and the package row stays as loaded. A check limited
        // to that row would find no difference.
        vm::db::Database::openSeparate(percorso())
            .execute(QStringLiteral("UPDATE TabellaAssociataTipologiePacchettiSpiaggia SET Qta = 5 WHERE IndiceAssociato = ?"), {indice});
        // The order counts: first the usual question about an existing package, then the one about
        // the other workstation. Answering No to the latter brings a third, offering the reload,
        // which is declined here.
        dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un pacchetto già esistente. Continuare?")).answer(Answer::Yes);
        dialogs.expectMessage(QStringLiteral("Attenzione, il pacchetto P1 è stato modificato da un'altra postazione dopo la sua apertura. "
                                             "Sovrascriverlo con i dati mostrati?"))
            .answer(risposta);
        if (risposta == Answer::No)
            dialogs.expectMessage(QStringLiteral("Ricaricare il pacchetto P1 dall'archivio?")).answer(Answer::No);
        // Space acts on the button that has the focus, so the focus is set first.
        f.Command2->setFocus();
        QTest::keyClick(f.Command2, Qt::Key_Space);
        EXPECT_TRUE(dialogs.pending().isEmpty());
        // 2 is the quantity the window read and still shows, 5 the one written elsewhere. Yes puts
        // the shown line back; No must leave the 5, even though the first question was answered
        // Yes.
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Codice, Qta FROM TabellaAssociataTipologiePacchettiSpiaggia")),
                  QStringList{risposta == Answer::Yes ? "SDR|2" : "SDR|5"});
        // The window has to close before the next answer is tried, since its grid still holds this
        // round's lines.
        f.Fine->click();
        settle();
    }
}

} // namespace
