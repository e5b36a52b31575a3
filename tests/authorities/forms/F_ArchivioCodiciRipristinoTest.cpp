// The table reset from the codes archive with a town in the entry: the entry's changes are asked
// about first, and the entry does not outlive the row the reset removes.
#include "authorities/forms/AuthoritiesFormTest.h"

#include "authorities/CodeTableLayout.h"
#include "authorities/forms/F_ArchivioCodici.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <optional>
#include <ostream>

using namespace vm::authorities;
using vm::ui::Answer;
using vm::ui::Buttons;

namespace {

struct CasoRipristino {
    const char *nome;
    const char *digitato;          // typed after the town shown ("": nothing typed)
    std::optional<Answer> salvare; // the answer to "Salvare le modifiche apportate?", when asked
    std::optional<Answer> reset;   // the answer to the reset's own question, when asked
    const char *memorizzati;       // the towns stored afterwards
    const char *voce;              // the town the entry shows afterwards
};

// GoogleTest finds this function by argument type and prints the case's name in its messages in
// place of the raw bytes of the struct.
void PrintTo(const CasoRipristino &caso, std::ostream *os)
{
    *os << caso.nome;
}

// Runs on two archives: the main one with ROMA and MILANO, and a codes archive with TORINO alone.
// The town names stored afterwards therefore tell whether the reset took place.
class F_ArchivioCodiciRipristino : public test::AuthoritiesFormTest, public ::testing::WithParamInterface<CasoRipristino>
{
protected:
    F_ArchivioCodiciRipristino()
    {
        archivio.comune("ABC", "ROMA", "RM");
        archivio.comune("M1", "MILANO", "MI");
        // The codes archive of the program folder: one town, TORINO.
        m_codici = vm::db::Database::create(archivio.dir.filePath(QStringLiteral("ArchivioCodici.mdb")));
        for (const CodeTableLayout &t : CodeTableLayout::codeTables())
            t.createIn(m_codici);
        for (const CodeTableLayout &t : CodeTableLayout::townLists())
            t.createIn(m_codici);
        vm::db::Recordset rs = m_codici.openTable(QStringLiteral("TabellaCodiciComuni"));
        rs.addNew();
        for (const auto &[campo, valore] : std::initializer_list<std::pair<const char *, const char *>>{
                 {"Codice", "T1"}, {"Comune", "TORINO"}, {"Provincia", "TO"}, {"Cap", "10100"}, {"PrefissoTelefonico", "011"}})
            rs.setValue(QString::fromLatin1(campo), QString::fromLatin1(valore));
        rs.update();
    }
    // The stored names in alphabetical order, joined by commas, so that a case can state the
    // expected table as one string.
    QString comuni() const
    {
        QStringList righe;
        for (vm::db::Recordset rs = archivio.db.openRecordset(QStringLiteral("SELECT Comune FROM TabellaCodiciComuni ORDER BY Comune"));
             !rs.eof(); rs.moveNext())
            righe << rs.value(0).toString();
        return righe.join(u',');
    }
    vm::db::Database m_codici;
};

TEST_P(F_ArchivioCodiciRipristino, TheResetAsksAboutTheEntryFirstAndEmptiesIt)
{
    const CasoRipristino &caso = GetParam();
    comandi.value(QStringLiteral("F_ArchivioCodici"))();
    settle();
    F_ArchivioCodici &f = *forms.find<F_ArchivioCodici>();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    settle();
    // Row 0 holds the headings and the towns are sorted by name: MILANO is row 1, ROMA row 2.
    clicca(f.RigheArt, 2, 2);
    ASSERT_EQ(f.Descrizione->text(), QStringLiteral("ROMA"));
    f.Descrizione->setFocus(Qt::TabFocusReason);
    // The cursor goes to the end first, so the typing is appended: "ROMA" becomes "ROMA CAPITALE".
    // An empty text types nothing and leaves the entry unchanged.
    QTest::keyClick(f.Descrizione, Qt::Key_End);
    QTest::keyClicks(f.Descrizione, QString::fromUtf8(caso.digitato));

    // The dialogs are scripted before the click and in the order they must appear: the entry's
    // changes, the reset, the end. An answer left out of the case means that its question must not
    // come.
    if (caso.salvare)
        dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(*caso.salvare);
    if (caso.reset)
        dialogs.expectMessage(QStringLiteral("cancellerà tutti i dati presenti")).buttons(Buttons::YesNo).answer(*caso.reset);
    // An absent answer compares unequal to Yes, so the closing message is expected just when the
    // reset was confirmed.
    if (caso.reset == Answer::Yes)
        dialogs.expectMessage(QStringLiteral("Procedura terminata"));
    f.Command3->click();
    settle();
    // Nothing left pending means that the scripted questions were really asked.
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(comuni(), QString::fromUtf8(caso.memorizzati));
    EXPECT_EQ(f.Descrizione->text(), QString::fromUtf8(caso.voce));

    // Leaving asks only about an entry still holding typing.
    if (f.hasUnsavedChanges())
        dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No);
    f.Fine->click();
    settle();
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(forms.find<F_ArchivioCodici>(), nullptr);
    // Leaving the form must not store the entry after all, whatever was left in it.
    EXPECT_EQ(comuni(), QString::fromUtf8(caso.memorizzati));
}

// In "SiResetSi" ROMA CAPITALE is stored first and then removed by the reset, leaving TORINO.
// "SiResetNo" keeps the saved name since the reset is declined. "Annulla" stops at the first
// question: nothing is stored, the reset is not asked about and the entry still shows what was
// typed. With nothing typed and the reset declined, the entry stays on ROMA.
const CasoRipristino kCasiRipristino[] = {
    {"SiResetSi", " CAPITALE", Answer::Yes, Answer::Yes, "TORINO", ""},
    {"SiResetNo", " CAPITALE", Answer::Yes, Answer::No, "MILANO,ROMA CAPITALE", ""},
    {"NoResetSi", " CAPITALE", Answer::No, Answer::Yes, "TORINO", ""},
    {"NoResetNo", " CAPITALE", Answer::No, Answer::No, "MILANO,ROMA", ""},
    {"Annulla", " CAPITALE", Answer::Cancel, std::nullopt, "MILANO,ROMA", "ROMA CAPITALE"},
    {"NienteDigitatoResetSi", "", std::nullopt, Answer::Yes, "TORINO", ""},
    {"NienteDigitatoResetNo", "", std::nullopt, Answer::No, "MILANO,ROMA", "ROMA"},
};

// The case names become part of the test names, where GoogleTest accepts letters, digits and
// underscores and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(Risposte, F_ArchivioCodiciRipristino, ::testing::ValuesIn(kCasiRipristino),
                         [](const ::testing::TestParamInfo<CasoRipristino> &c) { return std::string(c.param.nome); });

} // namespace
