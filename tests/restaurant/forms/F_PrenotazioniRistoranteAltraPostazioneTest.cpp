// A restaurant booking saved after another workstation changed or deleted it: written over, or
// added again, only after the operator's Yes; No writes nothing and offers to reload the list. A
// charge made meanwhile is no change of what the entry writes, and stays.
#include "restaurant/forms/RestaurantFormTest.h"

#include "support/Operatore.h"

#include "db/Database.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace vm::restaurant::test {
namespace {

using ui::Answer;
using R = RicercaPrenotazioni;

// Each value picks one branch of scriveAltrove(), the write that lands between the operator's
// typing and the save.
enum class AltroveRistorante { Nessuno, Modificata, Addebitata, Cancellata };

// One row drives a whole test: the write made elsewhere, the question that has to follow, and the
// table once the save has gone through.
struct CasoRistorante {
    const char *nome;
    AltroveRistorante altrove;
    const char *domanda; // nullptr: no question on the other workstation's write
    // Price as the table gives it, "35,5", not as the list formats it, "35,50". The text ends in a
    // bar when no room is charged, since the last field is then empty.
    QStringList dopoSi;  // RagSociale|NroPersone|Prezzo|NroCameraDaAddebitare once saved
};

// GoogleTest finds this through the argument's namespace and prints the case name instead of the
// bytes of the struct.
void PrintTo(const CasoRistorante &c, std::ostream *os)
{
    *os << c.nome;
}

// The order counts: kCasiRistoranteConDomanda takes its rows from here by index, so a row put in
// front changes which cases are reloaded.
const CasoRistorante kCasiRistorante[] = {
    {"Nessuno", AltroveRistorante::Nessuno, nullptr, {"Rossi|3|35,5|"}},
    {"Modificata", AltroveRistorante::Modificata,
     "Attenzione, la prenotazione del ristorante di Rossi del 11/12 è stata modificata da un'altra postazione dopo la sua "
     "apertura. Sovrascriverla con i dati mostrati?",
     {"Rossi|3|35,5|"}},
    {"Addebitata", AltroveRistorante::Addebitata, nullptr, {"Rossi|3|35,5|101"}},
    {"Cancellata", AltroveRistorante::Cancellata,
     "Attenzione, la prenotazione del ristorante di Rossi del 11/12 è stata cancellata da un'altra postazione dopo la sua "
     "apertura. Registrarla di nuovo?",
     {"Rossi|3|35,5|"}},
};

class F_PrenotazioniRistoranteAltraPostazione : public RestaurantFormTest, public ::testing::WithParamInterface<CasoRistorante>
{
protected:
    void SetUp() override
    {
        // An override replaces the base SetUp, so it has to be called by hand, and before the
        // booking is stored.
        RestaurantFormTest::SetUp();
        // Two covers at 35.5 are the starting point. The operator types 3 covers and the other
        // workstation writes price 40, so the stored row tells whose write it holds.
        rossi = archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Rossi"), QStringLiteral("Cena"), 2, 35.5,
                                                DateTime::fromTime(20, 30));
    }

    // setFocus() gives a widget the keyboard only in an active window, so the state is checked
    // before any typing. EXPECT is used because ASSERT cannot stand in a function that returns a
    // value.
    F_PrenotazioniRistorante &apriAttiva()
    {
        F_PrenotazioniRistorante &f = apri();
        EXPECT_TRUE(f.isActiveWindow());
        return f;
    }

    // Rossi's booking picked in the list, or typed anew when the list no longer holds it, with
    // three covers.
    static void scriviCoperti(F_PrenotazioniRistorante &f)
    {
        // Row 0 is the heading, so only a row above 0 counts as found. After a reload that follows
        // a deletion, the other branch types the booking from nothing.
        const int riga = rigaDi(f.RigheArt, QStringLiteral("Rossi"));
        if (riga > 0) {
            clicca(f.RigheArt, riga);
            // A failed ASSERT leaves only this helper, not the test that called it.
            ASSERT_EQ(f.RagSociale->currentText(), QStringLiteral("Rossi"));
        } else {
            f.RagSociale->setFocus();
            QTest::keyClicks(f.RagSociale->lineEdit(), QStringLiteral("Rossi"));
            vm::test::scegli(f.Tipo, QStringLiteral("Cena"), vm::test::Con::Tasti);
            f.Prezzo->setFocus();
            QTest::keyClicks(f.Prezzo, QStringLiteral("35,5"));
        }
        f.NroPersone->setFocus();
        // The 3 has to replace the 2 read from the booking; without the selection it would be
        // added beside it.
        f.NroPersone->selectAll();
        QTest::keyClicks(f.NroPersone, QStringLiteral("3"));
    }

    // "Registra" pressed with the keys: the question on a stored booking answered Yes, then the
    // others as given.
    void registra(F_PrenotazioniRistorante &f, std::optional<Answer> domanda, std::optional<Answer> ricarica = std::nullopt)
    {
        // An empty index reads as 0, a new entry. The question about an existing booking is
        // expected only if the row is still stored, so after a deletion elsewhere it is left out
        // even though the form still holds the index.
        const auto indice = f.IndicePrenotazione->text().toInt();
        if (indice != 0 && !archivio.campoRistorante(indice, "Indice").isNull())
            dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?"))
                .answer(Answer::Yes);
        // No has to be the default button, so that a stray Enter does not overwrite the other
        // workstation's write. Callers give an answer only for cases whose question is not
        // nullptr.
        if (domanda)
            dialogs.expectMessage(QString::fromUtf8(GetParam().domanda)).defaultButton(Answer::No).answer(*domanda);
        // Comes last because the reload is offered only after a No to the question before it.
        if (ricarica)
            dialogs.expectMessage(QStringLiteral(" dall'archivio? Le modifiche non registrate andranno perse.")).answer(*ricarica);
        // The answers are all queued by now, as the key press opens the questions at once. Space
        // presses the button that has the focus.
        f.Registra->setFocus();
        QTest::keyClick(f.Registra, Qt::Key_Space);
        settle();
    }

    // The operator's typing, then the other workstation's write: what is stored then.
    QStringList digitaPoiAltrove(F_PrenotazioniRistorante &f)
    {
        // The row must be picked before the other write, or the form would read the new values and
        // have no difference to ask about. For Modificata the result is "Rossi|2|40|", for
        // Cancellata an empty list.
        scriviCoperti(f);
        scriveAltrove();
        return prenotazioni();
    }

    void scriveAltrove()
    {
        // A separate connection to the same archive stands for the other workstation, so the write
        // does not pass through the form or the fixture's own connection.
        db::Database altra = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        switch (GetParam().altrove) {
        case AltroveRistorante::Nessuno:
            break;
        case AltroveRistorante::Modificata:
            altra.execute(QStringLiteral("UPDATE TabellaPrenotazioniRistorante SET Prezzo = 40 WHERE Indice = ?"), {rossi});
            break;
        case AltroveRistorante::Addebitata:
            // Only the charge columns change; covers and price keep what the form read, which is
            // why no question is expected in this case.
            altra.execute(QStringLiteral("UPDATE TabellaPrenotazioniRistorante SET NroCameraDaAddebitare = '101',"
                                         " IndicePrenotazioneDaAddebitare = 8, IndiceMovimentoCreato = 9 WHERE Indice = ?"),
                          {rossi});
            break;
        case AltroveRistorante::Cancellata:
            altra.execute(QStringLiteral("DELETE FROM TabellaPrenotazioniRistorante WHERE Indice = ?"), {rossi});
            break;
        }
    }

    QStringList prenotazioni() const
    {
        // Reads the table rather than the form, in index order, so a write the form only pretends
        // to have made does not pass.
        QStringList out;
        db::Recordset rs = archivio.db().openRecordset(QStringLiteral(
            "SELECT RagSociale, NroPersone, Prezzo, NroCameraDaAddebitare FROM TabellaPrenotazioniRistorante ORDER BY Indice"));
        for (; !rs.eof(); rs.moveNext())
            out << QStringList{rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(), rs.value(3).toString()}.join(u'|');
        return out;
    }
    static QStringList elencate(const F_PrenotazioniRistorante &f)
    {
        // Starts at 1 to leave out the heading row.
        QStringList out;
        for (int r = 1; r < f.RigheArt->rows(); ++r)
            out << f.RigheArt->textMatrix(r, R::CRagSociale) + u'|' + f.RigheArt->textMatrix(r, R::CNroPersone) + u'|'
                       + f.RigheArt->textMatrix(r, R::CPrezzo);
        return out;
    }

    // Index of the stored booking, by which scriveAltrove() finds the row to change or delete.
    std::int32_t rossi = 0;
};

TEST_P(F_PrenotazioniRistoranteAltraPostazione, WhatTheOtherWorkstationWroteIsOverwrittenOnlyAfterAYes)
{
    const CasoRistorante &caso = GetParam();
    F_PrenotazioniRistorante &f = apriAttiva();
    const QStringList scrittoAltrove = digitaPoiAltrove(f);

    if (caso.domanda) {
        // No, and no reload: nothing written, the entry keeps what was typed.
        registra(f, Answer::No, Answer::No);
        EXPECT_EQ(prenotazioni(), scrittoAltrove);
        EXPECT_EQ(f.NroPersone->text(), QStringLiteral("3"));
        EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Rossi"));
        // The same save again must bring the same question: the earlier No may not count as having
        // seen the other write. The Yes then puts 35,5 back over the 40, or adds the deleted row
        // again.
        registra(f, Answer::Yes);
    } else {
        registra(f, std::nullopt);
    }
    EXPECT_EQ(prenotazioni(), caso.dopoSi);
    EXPECT_EQ(elencate(f), QStringList{QStringLiteral("Rossi|3|35,50")});
    // An empty name shows that the entry was cleared after the save.
    EXPECT_EQ(f.RagSociale->currentText(), QString());
    if (caso.altrove == AltroveRistorante::Addebitata) {
        // Index 9 was written by the other workstation after the form had read the booking; a save
        // that wrote back every column would lose it.
        EXPECT_EQ(archivio.campoRistorante(rossi, "IndiceMovimentoCreato").toLong(), 9) << "the charge link stays";
    }
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(AltraPostazione, F_PrenotazioniRistoranteAltraPostazione, ::testing::ValuesIn(kCasiRistorante),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// The cases with a question, reloaded: the list shows what is stored and the next save goes through.
class F_PrenotazioniRistoranteRicarica : public F_PrenotazioniRistoranteAltraPostazione
{
};

// A class derived from the fixture, not the fixture itself, lets this test run on its own list of
// cases.
TEST_P(F_PrenotazioniRistoranteRicarica, NoThenReloadShowsWhatIsStoredAndTheNextSaveGoesThrough)
{
    F_PrenotazioniRistorante &f = apriAttiva();
    const QStringList scrittoAltrove = digitaPoiAltrove(f);

    registra(f, Answer::No, Answer::Yes);
    EXPECT_EQ(prenotazioni(), scrittoAltrove);
    EXPECT_EQ(f.RagSociale->currentText(), QString()) << "the typing is lost";
    EXPECT_EQ(f.IndicePrenotazione->text(), QString());
    EXPECT_EQ(elencate(f), GetParam().altrove == AltroveRistorante::Cancellata ? QStringList() : QStringList{QStringLiteral("Rossi|2|40,00")});

    scriviCoperti(f);
    // No question about the other workstation is expected now, since the entry starts from the
    // reloaded data. A modified booking keeps the reloaded price 40, as only the covers are typed;
    // a deleted one is typed whole and gets 35,5.
    registra(f, std::nullopt);
    EXPECT_EQ(prenotazioni(), GetParam().altrove == AltroveRistorante::Cancellata ? QStringList{QStringLiteral("Rossi|3|35,5|")}
                                                                          : QStringList{QStringLiteral("Rossi|3|40|")});
}

// Rows 1 and 3 are Modificata and Cancellata, the ones with a question. The copy is made at
// start-up in order of definition, so it has to stay below kCasiRistorante.
const CasoRistorante kCasiRistoranteConDomanda[] = {kCasiRistorante[1], kCasiRistorante[3]};

INSTANTIATE_TEST_SUITE_P(AltraPostazione, F_PrenotazioniRistoranteRicarica, ::testing::ValuesIn(kCasiRistoranteConDomanda),
                         [](const auto &caso) { return std::string(caso.param.nome); });

} // namespace
} // namespace vm::restaurant::test
