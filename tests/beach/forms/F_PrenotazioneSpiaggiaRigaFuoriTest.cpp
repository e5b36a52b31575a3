// A line of the beach booking taken into the entry row and given up goes back as stored: the
// operator's double click, then "C", Escape in the grid or another kind of line picked; leaving
// meanwhile asks, and the save keeps the line under its own key.
#include "beach/forms/OperatorePrenotazioneSpiaggiaTest.h"

#include "support/FlexGridMouse.h"
#include "support/UscitaElenco.h"

#include <QMouseEvent>

namespace vm::beach::test {

namespace {

using vm::test::kSalvareLeModifiche;
using vm::ui::Answer;

// Picks the way the line is given up in the switch of the parameterised test; the steps before and
// after it are the same for the three values.
enum class RinunciaSpiaggia { C, Esc, Tipo };

// The text in nome becomes the suffix of the test's name, so it has to be unique within the suite
// and free of spaces, as gtest requires.
struct CasoRigaSpiaggia {
    RinunciaSpiaggia come;
    const char *nome;
};

// Also the base of two further fixtures whose tests use TEST_F: those run without a parameter, so
// GetParam() belongs in TEST_P bodies only and the helpers here must not call it.
class RigaSpiaggiaRinunciata : public OperatorePrenotazioneSpiaggia, public ::testing::WithParamInterface<CasoRigaSpiaggia>
{
protected:
    // Booking 12 of place 01/7 with the lines "01" (150) and "02" (30), and a customer.
    F_PrenotazioneSpiaggia &apriConDueRighe()
    {
        PrenotazioneSpiaggia p;
        p.testata.numeroPrenotazione = QStringLiteral("12");
        p.testata.dataPrenotazione = QStringLiteral("15/07/2025");
        p.testata.totale = QStringLiteral("180");
        p.posti = {kPostoOperatore};
        // The two amounts add up to the stored total, 150 + 30 = 180; change one and the total
        // above and the sums expected in the tests change with it.
        for (const auto &[codice, importo, riga] : {std::tuple{"01", "150", "1"}, std::tuple{"02", "30", "2"}}) {
            RigaSpiaggia r = rigaSpiaggia(QString::fromLatin1(codice), QString::fromLatin1(importo), 1, kPostoOperatore);
            r[RigaSpiaggia::IndiceRiga] = QString::fromLatin1(riga);
            p.righe << r;
        }
        ClienteSpiaggia cliente;
        cliente[ClienteSpiaggia::RagSociale] = QStringLiteral("Mario Rossi");
        p.clienti = {cliente};
        // The booking is stored without going through the form, and its key is kept in indice for
        // the queries of the tests.
        indice = RegistrazionePrenotazioneSpiaggia(archivio.stato, errori).registra(p, giornoSpiaggia(15, 7, 2025)).indice;
        // Set before apri(), so that the form opens on this booking.
        archivio.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire = indice;
        return apri();
    }
    static void doppioClicRiga(ui::FlexGrid &g, int riga)
    {
        // Worked out once, before the events are sent, because the double click takes the row out
        // of the grid.
        const QPointF at = vm::test::cellCentre(g, riga, RigaSpiaggia::Descrizione);
        // The whole sequence Qt delivers for a double click: the second press arrives as
        // MouseButtonDblClick and has a release of its own.
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                               QEvent::MouseButtonRelease}) {
            // On a release the left button is still the one that caused the event, but it no
            // longer counts among the buttons held down.
            QMouseEvent e(t, at, g.viewport()->mapToGlobal(at), Qt::LeftButton,
                          t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            // sendEvent returns once the event has been handled, so the callers can check the form
            // straight away.
            QCoreApplication::sendEvent(g.viewport(), &e);
        }
    }
    static QStringList codici(const F_PrenotazioneSpiaggia &f)
    {
        QStringList out;
        // Starts at 1 because row 0 holds no line; a grid without lines gives an empty list.
        for (int r = 1; r < f.RigheArt->rows(); ++r)
            out << f.RigheArt->textMatrix(r, RigaSpiaggia::CodiceArticolo);
        return out;
    }
    QStringList righeRegistrate() const
    {
        // The key is part of each row, so a line deleted and stored again under another key would
        // differ even with the same description and amount.
        return archivio.righe(QStringLiteral("SELECT Indice, Descrizione, Avere FROM TabellaMovimentiSpiaggia WHERE Tipo = 'Attrezzature'"
                                             " ORDER BY IndiceRiga"));
    }
};

TEST_P(RigaSpiaggiaRinunciata, ALineGivenUpGoesBackAsStored)
{
    F_PrenotazioneSpiaggia &f = apriConDueRighe();
    const QStringList prima = righeRegistrate();
    ASSERT_EQ(prima.size(), 2);
    ASSERT_EQ(codici(f), (QStringList{"01", "02"}));
    ASSERT_FALSE(f.hasUnsavedChanges());

    doppioClicRiga(*f.RigheArt, 1);
    ASSERT_EQ(f.Codice->text(), QStringLiteral("01"));
    EXPECT_EQ(codici(f), QStringList{QStringLiteral("02")});
    // 180 less the 150 of the line taken out.
    EXPECT_EQ(f.TotaleAttrezzature->text(), QStringLiteral("30,00"));
    EXPECT_TRUE(f.hasUnsavedChanges());
    // Queued before the click, since the question comes up while the click is being handled.
    // Cancel keeps the form open for the steps that follow.
    dialogs.expectMessage(kSalvareLeModifiche).answer(Answer::Cancel);
    QTest::mouseClick(f.Fine, Qt::LeftButton);
    settle();
    ASSERT_TRUE(forms.isLoaded<F_PrenotazioneSpiaggia>());
    // A second line taken out puts the first one back: the entry row shows one line.
    doppioClicRiga(*f.RigheArt, 1);
    // With "01" out, row 1 of the grid was "02"; taking that one out swaps the two.
    EXPECT_EQ(f.Codice->text(), QStringLiteral("02"));
    EXPECT_EQ(codici(f), QStringList{QStringLiteral("01")});

    switch (GetParam().come) {
    case RinunciaSpiaggia::C: QTest::mouseClick(f.Command3, Qt::LeftButton); break;
    case RinunciaSpiaggia::Esc:
        f.RigheArt->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.RigheArt, Qt::Key_Escape);
        break;
    case RinunciaSpiaggia::Tipo:
        // Clicks near the left edge at half height, where mouseClick would otherwise take the
        // centre of the widget.
        QTest::mouseClick(f.Attrezzature, Qt::LeftButton, {}, QPoint(6, f.Attrezzature->height() / 2));
        break;
    }
    settle();
    EXPECT_EQ(codici(f), (QStringList{"01", "02"})) << "back in its place";
    EXPECT_EQ(f.Codice->text(), QString());
    EXPECT_EQ(f.TotaleAttrezzature->text(), QStringLiteral("180,00"));
    // Taking a line out counted as a change; once it is given up nothing differs from the stored
    // booking.
    EXPECT_FALSE(f.hasUnsavedChanges());

    dialogs.expectMessage(kAggiornando).answer(Answer::Yes);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    settle();
    EXPECT_EQ(righeRegistrate(), prima) << "both lines stored under their keys";
    // No question is queued here: after the save, leaving has nothing to ask.
    QTest::mouseClick(f.Fine, Qt::LeftButton);
    settle();
    EXPECT_FALSE(forms.isLoaded<F_PrenotazioneSpiaggia>());
    EXPECT_EQ(righeRegistrate(), prima);
}

INSTANTIATE_TEST_SUITE_P(Rinunce, RigaSpiaggiaRinunciata,
                         ::testing::Values(CasoRigaSpiaggia{RinunciaSpiaggia::C, "C"}, CasoRigaSpiaggia{RinunciaSpiaggia::Esc, "Esc"},
                                           CasoRigaSpiaggia{RinunciaSpiaggia::Tipo, "AltroTipo"}),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// A line left out in the entry row is not in the booking shown: "Esci" asks, "Sì" stores the
// booking without it, "No" leaves it stored.
class RigaSpiaggiaFuoriAllUscita : public RigaSpiaggiaRinunciata
{
};

TEST_F(RigaSpiaggiaFuoriAllUscita, LeavingWithALineOutAsksAndEachAnswerStoresWhatWasShown)
{
    for (const Answer risposta : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(risposta == Answer::Yes ? "Si" : "No");
        // Both answers run in one test, so the form of the round before is closed before its rows
        // are deleted.
        forms.unloadAll();
        for (const char *tabella : {"TabellaPrenotazioniSpiaggia", "TabellaMovimentiSpiaggia", "TabellaAnagraficheAssociatePrenotazioniSpiaggia"})
            archivio.db().execute(QStringLiteral("DELETE FROM ") + QLatin1String(tabella));
        F_PrenotazioneSpiaggia &f = apriConDueRighe();
        doppioClicRiga(*f.RigheArt, 2);
        ASSERT_EQ(f.Codice->text(), QStringLiteral("02"));
        dialogs.expectMessage(kSalvareLeModifiche).answer(risposta);
        // Only "Sì" leads to a save, which brings up its own message after the question.
        if (risposta == Answer::Yes)
            dialogs.expectMessage(kAggiornando).answer(Answer::Yes);
        QTest::mouseClick(f.Fine, Qt::LeftButton);
        settle();
        EXPECT_FALSE(forms.isLoaded<F_PrenotazioneSpiaggia>());
        EXPECT_EQ(righeRegistrate().size(), risposta == Answer::Yes ? 1 : 2);
        // 180 - 30 = 150 when saved without "02". The query names no booking, which works because
        // the tables were emptied at the start of the round.
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioniSpiaggia")),
                  QStringList{risposta == Answer::Yes ? QStringLiteral("150") : QStringLiteral("180")});
    }
}

// A line taken out, its quantity made 2 and put back with ">>": the save edits the stored row
// under its key (2 × 30 = 60, the booking 150 + 60 = 210), nothing deleted or added.
class RigaSpiaggiaRimessa : public RigaSpiaggiaRinunciata
{
protected:
    // Returns void because gtest's ASSERT macros need it. It leaves the answer to the save's
    // message queued, so the caller's next step has to be the click on Registra.
    void quantitaDue(F_PrenotazioneSpiaggia &f)
    {
        doppioClicRiga(*f.RigheArt, 2);
        ASSERT_EQ(f.Codice->text(), QStringLiteral("02"));
        f.Qta->setFocus(Qt::TabFocusReason);
        // Selected so that the typed 2 replaces the quantity 1 and is not added to it.
        f.Qta->selectAll();
        QTest::keyClicks(f.Qta, QStringLiteral("2"));
        ASSERT_EQ(f.Prezzo->text(), QStringLiteral("60,00"));
        QTest::mouseClick(f.Ins, Qt::LeftButton);
        settle();
        ASSERT_EQ(codici(f), (QStringList{"01", "02"}));
        dialogs.expectMessage(kAggiornando).answer(Answer::Yes);
    }
};

TEST_F(RigaSpiaggiaRimessa, ALinePutBackIsStoredUnderItsOwnKey)
{
    F_PrenotazioneSpiaggia &f = apriConDueRighe();
    const QStringList prima = righeRegistrate();
    ASSERT_EQ(prima.size(), 2);
    quantitaDue(f);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    settle();
    // A row reads key|description|amount: sections 0 to 1 keep the stored key and description, and
    // only the amount goes from 30 to 60.
    EXPECT_EQ(righeRegistrate(), (QStringList{prima.at(0), prima.at(1).section(u'|', 0, 1) + QStringLiteral("|60")}));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioniSpiaggia WHERE Indice = %1").arg(indice)),
              QStringList{QStringLiteral("210")});
    EXPECT_FALSE(f.hasUnsavedChanges());
}

// The line deleted at another workstation after the load: the line put back here is that row, so
// the save is refused rather than store it again under a new key.
TEST_F(RigaSpiaggiaRimessa, ALinePutBackAfterItsDeletionElsewhereIsToldNotStoredAgain)
{
    F_PrenotazioneSpiaggia &f = apriConDueRighe();
    // A second connection to the same archive plays the other workstation.
    const db::Database b = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    b.execute(QStringLiteral("DELETE FROM TabellaMovimentiSpiaggia WHERE Tipo = 'Attrezzature' AND IndiceRiga = 2"));
    // Read after the delete, so it holds the one line left, which the refused save must not alter.
    const QStringList altrove = righeRegistrate();
    quantitaDue(f);
    dialogs.expectMessage(QStringLiteral("Attenzione, la prenotazione N° 12 è stata modificata da un'altra postazione dopo la sua apertura:"
                                         " ricaricarla prima di registrare."));
    // "No" to the reload keeps what the operator entered, so the form still has unsaved changes
    // and asks again on leaving.
    dialogs.expectMessage(QStringLiteral("Ricaricare la prenotazione N° 12 dall'archivio? Le modifiche non registrate andranno perse."))
        .answer(Answer::No);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    settle();
    EXPECT_EQ(righeRegistrate(), altrove);
    EXPECT_TRUE(f.hasUnsavedChanges());
    dialogs.expectMessage(kSalvareLeModifiche).answer(Answer::No);
    QTest::mouseClick(f.Fine, Qt::LeftButton);
    settle();
}

} // namespace

} // namespace vm::beach::test
