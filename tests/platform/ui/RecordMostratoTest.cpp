// The record a form shows against what it held when last loaded, saved or emptied: what counts as
// a change, a search box left out, and a record picked from the box that names it.
#include "ui/FlexGrid.h"
#include "ui/RecordMostrato.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <functional>

using vm::ui::FlexGrid;
using vm::ui::RecordMostrato;

namespace {

// The controls are children of `finestra`, which is declared first: it exists before they are made
// and, destroyed last, deletes them after `record`, which was given pointers to them, has gone.
struct CampiDiProva {
    QWidget finestra;
    QLineEdit *testo = new QLineEdit(&finestra);
    QComboBox *elenco = new QComboBox(&finestra);
    QCheckBox *casella = new QCheckBox(&finestra);
    QPlainTextEdit *note = new QPlainTextEdit(&finestra);
    QDateEdit *data = new QDateEdit(QDate(2026, 12, 18), &finestra);
    FlexGrid *griglia = new FlexGrid(&finestra);
    QString esterno; // a part the form keeps beside its controls
    RecordMostrato record;

    CampiDiProva()
    {
        elenco->setEditable(true);
        elenco->addItems({QStringLiteral("Rossi"), QStringLiteral("Verdi")});
        griglia->setCols(2);
        griglia->setRows(2);
        record.aggiungi({testo, elenco, casella, note, data, griglia});
        // The lambda reads `esterno` when it is called, not when it is registered, which is how a
        // value set after fissa() still counts as a change.
        record.aggiungi([this] { return esterno; });
    }
};

struct Modifica {
    const char *nome;
    std::function<void(CampiDiProva &)> fai;
};

class RecordMostratoModifica : public ::testing::TestWithParam<Modifica>
{
};

// Runs once for each entry of kModifiche. Before the first fissa() there is no state to differ
// from, so the answer is false; the last fissa() takes the changed value as the new reference
// instead of restoring the old one.
TEST_P(RecordMostratoModifica, EachControlTypedIntoIsAChangeAndTypingItBackIsNone)
{
    CampiDiProva c;
    EXPECT_FALSE(c.record.modificato()) << "nothing to compare with before the first fissa";
    c.record.fissa();
    EXPECT_FALSE(c.record.modificato());
    GetParam().fai(c);
    EXPECT_TRUE(c.record.modificato());
    c.record.fissa();
    EXPECT_FALSE(c.record.modificato());
}

// Each entry moves one part away from its starting value, for example the date from the 18th to
// the 20th. The grid has two entries, one for a cell's text and one for its row count, from 2 to
// 3.
const Modifica kModifiche[] = {
    {"Testo", [](CampiDiProva &c) { c.testo->setText(QStringLiteral("x")); }},
    {"Elenco", [](CampiDiProva &c) { c.elenco->setEditText(QStringLiteral("Bianchi")); }},
    {"Casella", [](CampiDiProva &c) { c.casella->setChecked(true); }},
    {"Note", [](CampiDiProva &c) { c.note->setPlainText(QStringLiteral("nota")); }},
    {"Data", [](CampiDiProva &c) { c.data->setDate(QDate(2026, 12, 20)); }},
    {"Cella", [](CampiDiProva &c) { c.griglia->setTextMatrix(1, 1, QStringLiteral("103")); }},
    {"Riga", [](CampiDiProva &c) { c.griglia->setRows(3); }},
    {"Esterno", [](CampiDiProva &c) { c.esterno = QStringLiteral("posto 5"); }},
};

// GoogleTest accepts letters, digits and underscores in these names and wants them unique, so the
// `nome` of a new entry must keep to that.
std::string nomeModifica(const ::testing::TestParamInfo<Modifica> &modifica)
{
    return modifica.param.nome;
}

INSTANTIATE_TEST_SUITE_P(Campi, RecordMostratoModifica, ::testing::ValuesIn(kModifiche), nomeModifica);

TEST(RecordMostrato, AColourIsNoChangeOfAListButAChangeOfAPlan)
{
    CampiDiProva c;
    c.record.fissa();
    c.griglia->setCellBackColor(1, 1, 0xFF);
    EXPECT_FALSE(c.record.modificato()) << "a row highlighted is no change";
    // Taken after the first colour, so the difference found below comes from the second cell
    // alone.
    const QString prima = RecordMostrato::pianta(*c.griglia);
    c.griglia->setCellBackColor(1, 0, 0xFF00);
    EXPECT_NE(RecordMostrato::pianta(*c.griglia), prima) << "a cell painted on a plan is";
}

TEST(RecordMostrato, TheSearchBoxIsLeftOutAndAPickFromTheNameAsksOnlyAboutTheRest)
{
    CampiDiProva c;
    c.record.nome(c.elenco);
    c.elenco->setCurrentIndex(0); // "Rossi" loaded
    c.record.fissa();
    c.elenco->setCurrentIndex(1); // "Verdi" picked
    EXPECT_TRUE(c.record.modificato());
    EXPECT_FALSE(c.record.modificatoOltre({c.elenco}));
    int domande = 0;
    // The comma operator counts the call and then answers false, so a true result with `domande`
    // still at 0 shows that the question was skipped, not answered.
    EXPECT_TRUE(c.record.sceltaDalNome([&] { return ++domande, false; })) << "nothing else changed: no question";
    EXPECT_EQ(domande, 0);

    c.elenco->setCurrentIndex(0);
    c.record.fissa();
    c.testo->setText(QStringLiteral("typed"));
    // This time `testo` differs as well, so the pick has to wait for the answer.
    c.elenco->setCurrentIndex(1);
    QString mostratoDurante;
    EXPECT_FALSE(c.record.sceltaDalNome([&] {
        mostratoDurante = c.elenco->currentText();
        return false;
    }));
    EXPECT_EQ(mostratoDurante, QStringLiteral("Rossi")) << "asked under the name the record was loaded with";
    EXPECT_EQ(c.elenco->currentText(), QStringLiteral("Rossi")) << "\"Annulla\" leaves it so";
    c.elenco->setCurrentIndex(1); // the same entry picked again is a pick again
    EXPECT_TRUE(c.record.sceltaDalNome([] { return true; }));
    EXPECT_EQ(c.elenco->currentText(), QStringLiteral("Verdi")) << "the pick shown again for its load";

    // A new record: asked under the name typed.
    c.elenco->setCurrentIndex(-1);
    // With no entry selected and no text, the record fixed next has no loaded name to be shown
    // under.
    c.elenco->setEditText(QString());
    c.record.fissa();
    c.testo->setText(QStringLiteral("altro"));
    c.elenco->setEditText(QStringLiteral("Bianchi"));
    // The pick overwrites "Bianchi" in the box, so the question can show that name only if
    // `record` kept the text typed before the pick.
    c.elenco->setCurrentIndex(1);
    c.record.sceltaDalNome([&] {
        mostratoDurante = c.elenco->currentText();
        return false;
    });
    EXPECT_EQ(mostratoDurante, QStringLiteral("Bianchi"));
}

} // namespace
