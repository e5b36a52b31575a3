// The hall booking's changes have one keeper: a row taken into its entry line and given up goes back
// as stored, and the extras' type filter asks before it drops an extra not saved; each question
// answered Sì, No and Annulla, what is stored read back.
#include "halls/forms/PrenotazioneSaleFormTest.h"

#include "halls/PlanningSaleRighe.h"

#include "support/UscitaElenco.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vm::halls::test {

namespace {

using vm::test::kSalvareLeModifiche;
using vm::ui::Answer;

// A fragment of the question a save of an existing booking asks, without its opening word and its
// closing "Continuare?".
const QString kAggiornamentoSala = QStringLiteral("si stà aggiornando una prenotazione già esistente");

// Booking 12 of Rossi: the hall SALA1 for two days, the extras "Caffè" (BAR, 10) and "Massaggio"
// (SPA, 50), the contacts Bruno and Carla.
class F_PrenotazioneSaleModifiche : public PrenotazioneSaleFormTest
{
protected:
    // Stores the booking before a test opens the window. The rows hang on the key kept in indice,
    // not on the booking number 12, and that key is handed over through the application state, so
    // it has to be set before apri() is called.
    void SetUp() override
    {
        PrenotazioneSaleFormTest::SetUp();
        indice = prenotazioni.prenotazione(12, "05/03/2026", QStringLiteral("Rossi"), QStringLiteral("Convegno"));
        const std::int32_t sala = prenotazioni.sala(indice, QStringLiteral("SALA1"), "20/03/2026", "21/03/2026",
                                                    PrenotazioniSaleDiProva::ora(9), PrenotazioniSaleDiProva::ora(18), 400);
        // IndiceRiga counts rows within one grid: the hall is 1, the extras are 1 and 2, the
        // contacts 1 and 2. Hall and extras share TabellaMovimentiSale, so the number alone does
        // not identify a row there; Indice does.
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimentiSale SET IndiceRiga = 1 WHERE Indice = ?"), {sala});
        for (const auto &[tipo, descrizione, avere, riga] : {std::tuple{"BAR", "Caffè", 10.0, 1}, std::tuple{"SPA", "Massaggio", 50.0, 2}}) {
            // The description is read as UTF-8 because of the "è" in "Caffè"; read as Latin-1 it
            // would become two characters and no longer match the text the tests compare with.
            const std::int32_t r = prenotazioni.accessorio(indice, QString::fromLatin1(tipo), QString::fromUtf8(descrizione), 1, avere, 10);
            archivio.db().execute(QStringLiteral("UPDATE TabellaMovimentiSale SET IndiceRiga = ? WHERE Indice = ?"), {riga, r});
        }
        for (const auto &[riga, contatto] : {std::pair{1, "Bruno"}, std::pair{2, "Carla"}})
            archivio.riga(QStringLiteral("TabellaRiferimentiPrenotazioneSale"),
                          {{"IndicePrenotazioneAssociata", indice}, {"IndiceRiga", riga}, {"Contatto", QString::fromLatin1(contatto)}});
        // The stored total must agree with the rows: 400 for the hall, 10 and 50 for the extras.
        // There is no WHERE, which suits an archive holding this one booking.
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioniSale SET Totale = 460"));
        archivio.stato.consegne.IndicePrenotazioneSalaDaAprire = indice;
    }

    // Plays the four events Qt delivers for a double click: press, release, double click, release.
    // On a release Qt no longer counts the released button among those held, hence NoButton there.
    static void doppioClicRiga(ui::FlexGrid &g, int riga, int colonna)
    {
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                               QEvent::MouseButtonRelease})
            mouse(g, t, riga, colonna, t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton);
    }
    // The texts of one column from top to bottom, so that a comparison checks the order of the
    // rows as well. Row 0 holds the headings and is skipped; a grid with no data rows gives an
    // empty list.
    static QStringList colonnaDi(const ui::FlexGrid &g, int c)
    {
        QStringList out;
        for (int r = 1; r < g.rows(); ++r)
            out << g.textMatrix(r, c);
        return out;
    }
    // Every stored row of the booking, with its key.
    QStringList archivioPrenotazione() const
    {
        // The key is part of each line, so a save that deleted a row and inserted it again under a
        // new key would show as a difference even with the same texts.
        return archivio.righe(QStringLiteral("SELECT Indice, Tipo, CodiceTipologia, Descrizione, Avere FROM TabellaMovimentiSale ORDER BY Indice"))
               + archivio.righe(QStringLiteral("SELECT Indice, IndiceRiga, Contatto FROM TabellaRiferimentiPrenotazioneSale ORDER BY Indice"));
    }
    // Leaves the window through Fine. The answers are queued before the button is pressed, since
    // the questions come up while the click is handled. Without a value no answer is queued, for
    // an exit with nothing left to save.
    void esci(F_PrenotazioneSale &f, std::optional<Answer> risposta)
    {
        if (risposta) {
            dialogs.expectMessage(kSalvareLeModifiche).answer(*risposta);
            // Yes saves a booking that already exists, so the usual update question follows the
            // first one and needs its own answer.
            if (*risposta == Answer::Yes)
                dialogs.expectMessage(kAggiornamentoSala).answer(Answer::Yes);
        }
        vm::test::premi(f.Fine);
    }

    PrenotazioniSaleDiProva prenotazioni{archivio};
    std::int32_t indice = 0;
};

enum class Griglia { Sale, Accessori, Riferimenti };

struct CasoRigaSala {
    Griglia griglia;
    bool esc; // given up with Escape in the grid; otherwise with its "C"
    const char *nome;
};

class RigaSalaRinunciata : public F_PrenotazioneSaleModifiche, public ::testing::WithParamInterface<CasoRigaSala>
{
};

// Takes the first row of a grid into the entry line, refuses to leave with Annulla, gives the row
// up, then saves and exits. The window and the archive must both end up as they began, for halls,
// extras and contacts alike.
TEST_P(RigaSalaRinunciata, ARowGivenUpGoesBackAsStored)
{
    const CasoRigaSala caso = GetParam();
    const QStringList prima = archivioPrenotazione();
    F_PrenotazioneSale &f = apri();
    ui::FlexGrid &g = caso.griglia == Griglia::Sale ? *f.Griglia : caso.griglia == Griglia::Accessori ? *f.RigheArt : *f.GrigliaRiferimenti;
    // Each grid has its own "C": Command2 for the halls, Command3 for the extras, Command4 for the
    // contacts. A mismatch with the grid chosen above would give up the wrong entry line.
    QPushButton *c = caso.griglia == Griglia::Sale ? f.Command2 : caso.griglia == Griglia::Accessori ? f.Command3 : f.Command4;
    const int nome = caso.griglia == Griglia::Sale        ? int(ColonneSale::CodiceTipologia)
                     : caso.griglia == Griglia::Accessori ? int(ColonneAccessori::Descrizione)
                                                          : int(ColonneRiferimenti::Contatto);
    const QStringList righe = colonnaDi(g, nome);
    const QString totale = f.Totale->text();
    ASSERT_EQ(totale, QStringLiteral("460,00"));

    doppioClicRiga(g, 1, nome);
    // The row leaves the grid while it sits in the entry line: the extras go from "Caffè",
    // "Massaggio" to "Massaggio", and the single hall leaves an empty list.
    ASSERT_EQ(colonnaDi(g, nome), righe.mid(1));
    EXPECT_TRUE(f.hasUnsavedChanges());
    // Annulla keeps the window open with the row still in the entry line, so giving it up is tried
    // after an interrupted exit too.
    esci(f, Answer::Cancel);
    ASSERT_TRUE(forms.isLoaded<F_PrenotazioneSale>());

    if (caso.esc) {
        g.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&g, Qt::Key_Escape);
    } else {
        vm::test::premi(c);
    }
    EXPECT_EQ(colonnaDi(g, nome), righe) << "back in its place";
    EXPECT_EQ(f.Totale->text(), totale);
    EXPECT_FALSE(f.hasUnsavedChanges());
    // Registra asks the update question even though nothing is marked as changed, and the save
    // still goes through.
    dialogs.expectMessage(kAggiornamentoSala).answer(Answer::Yes);
    vm::test::premi(f.Registra);
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    EXPECT_EQ(archivioPrenotazione(), prima) << "every row stored, under its own key";
    esci(f, std::nullopt);
    EXPECT_FALSE(forms.isLoaded<F_PrenotazioneSale>());
    EXPECT_EQ(archivioPrenotazione(), prima);
}

INSTANTIATE_TEST_SUITE_P(Righe, RigaSalaRinunciata,
                         ::testing::Values(CasoRigaSala{Griglia::Sale, false, "SalaC"}, CasoRigaSala{Griglia::Sale, true, "SalaEsc"},
                                           CasoRigaSala{Griglia::Accessori, false, "AccessorioC"},
                                           CasoRigaSala{Griglia::Accessori, true, "AccessorioEsc"},
                                           CasoRigaSala{Griglia::Riferimenti, false, "ContattoC"}),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// A second row taken out of a grid puts the first one back: the entry line shows one row.
TEST_F(F_PrenotazioneSaleModifiche, ASecondRowTakenOutPutsTheFirstBack)
{
    F_PrenotazioneSale &f = apri();
    doppioClicRiga(*f.RigheArt, 1, ColonneAccessori::Descrizione);
    ASSERT_EQ(f.Descrizione->currentText(), QStringLiteral("Caffè"));
    // Again row 1, but another extra: with "Caffè" taken out, "Massaggio" has moved up to the
    // first row.
    doppioClicRiga(*f.RigheArt, 1, ColonneAccessori::Descrizione);
    EXPECT_EQ(f.Descrizione->currentText(), QStringLiteral("Massaggio"));
    EXPECT_EQ(colonnaDi(*f.RigheArt, ColonneAccessori::Descrizione), QStringList{QStringLiteral("Caffè")});
    vm::test::premi(f.Command3);
    EXPECT_EQ(colonnaDi(*f.RigheArt, ColonneAccessori::Descrizione), (QStringList{QStringLiteral("Caffè"), QStringLiteral("Massaggio")}));
    // Both extras are back in their stored order, so the window counts no change and the exit
    // below asks nothing.
    EXPECT_FALSE(f.hasUnsavedChanges());
    esci(f, std::nullopt);
    EXPECT_FALSE(forms.isLoaded<F_PrenotazioneSale>());
}

struct CasoFiltroSala {
    bool tipo; // "SPA" picked from the filter's list, or its "C"
    Answer risposta;
};

class FiltroSala : public F_PrenotazioneSaleModifiche, public ::testing::WithParamInterface<CasoFiltroSala>
{
};

// The extra "Acqua" (BAR, 2 for 12,00) put in, then the type filter: asked first; after Sì and No
// the grid shows the type chosen, as stored.
TEST_P(FiltroSala, TheFilterAsksAboutAnExtraNotSavedAndShowsItsTypeAfterTheAnswer)
{
    // Each case enters "Acqua" and then moves the filter. Annulla leaves filter, grid and total
    // alone, No drops the extra, Sì stores it before the filter applies.
    const CasoFiltroSala caso = GetParam();
    F_PrenotazioneSale &f = apri();
    f.Data->setFocus(Qt::TabFocusReason); // today, as the box proposes it
    f.Tipo->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f.Tipo, QStringLiteral("BAR"));
    f.Descrizione->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f.Descrizione, QStringLiteral("Acqua"));
    for (const auto &[box, testo] : {std::pair{f.Qta, "2"}, std::pair{f.Prezzo, "12"}, std::pair{f.Iva, "10"}}) {
        box->setFocus(Qt::TabFocusReason);
        // Selecting the content first makes the typed figure replace whatever the box proposes
        // instead of being added to it.
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(testo));
    }
    QTest::keyClick(f.Iva, Qt::Key_Return); // ">>"
    ASSERT_EQ(colonnaDi(*f.RigheArt, ColonneAccessori::Descrizione),
              (QStringList{QStringLiteral("Caffè"), QStringLiteral("Massaggio"), QStringLiteral("Acqua")}));
    // 460 and 12: the price typed is that of the whole row, not of one piece, which would give 460
    // + 2 × 12 = 484.
    ASSERT_EQ(f.Totale->text(), QStringLiteral("472,00"));
    // Queries the archive anew at each call, so the same check can be made before and after
    // leaving the window.
    const auto acqua = [this] {
        return archivio.righe(QStringLiteral("SELECT Qta, Avere FROM TabellaMovimentiSale WHERE Descrizione = 'Acqua'"));
    };

    // Queued before the filter is touched, because the question comes up inside that very action.
    dialogs.expectMessage(kSalvareLeModifiche).answer(caso.risposta);
    if (caso.risposta == Answer::Yes)
        dialogs.expectMessage(kAggiornamentoSala).answer(Answer::Yes);
    if (caso.tipo)
        scegli(f.TipoSel, QStringLiteral("SPA"));
    else
        vm::test::premi(f.Command12);

    const QStringList spa{QStringLiteral("Massaggio")};
    if (caso.risposta == Answer::Cancel) {
        // Empty in both cases: the pick of "SPA" is undone, and with "C" there was no type
        // selected to begin with.
        EXPECT_EQ(f.TipoSel->currentText(), QString()) << "the filter in force";
        EXPECT_EQ(colonnaDi(*f.RigheArt, ColonneAccessori::Descrizione).size(), 3);
        EXPECT_EQ(f.Totale->text(), QStringLiteral("472,00"));
        EXPECT_TRUE(acqua().isEmpty());
        esci(f, Answer::No);
        EXPECT_TRUE(acqua().isEmpty());
    } else if (caso.risposta == Answer::No) {
        EXPECT_EQ(f.TipoSel->currentText(), caso.tipo ? QStringLiteral("SPA") : QString());
        EXPECT_EQ(colonnaDi(*f.RigheArt, ColonneAccessori::Descrizione),
                  caso.tipo ? spa : (QStringList{QStringLiteral("Caffè"), QStringLiteral("Massaggio")}))
            << "the extras as stored";
        // The total covers the whole booking, not the rows on show: with "SPA" the grid lists just
        // "Massaggio" at 50, yet the hall's 400 and the 10 of "Caffè" still count.
        EXPECT_EQ(f.Totale->text(), QStringLiteral("460,00"));
        EXPECT_FALSE(f.hasUnsavedChanges());
        esci(f, std::nullopt);
        EXPECT_TRUE(acqua().isEmpty());
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioniSale")), QStringList{QStringLiteral("460")});
    } else {
        // Quantity 2 and amount 12, stored as typed for the row. Under "SPA" the new extra is
        // hidden from the grid, so the archive is where its saving can be seen.
        EXPECT_EQ(acqua(), QStringList{QStringLiteral("2|12")});
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioniSale")), QStringList{QStringLiteral("472")});
        EXPECT_EQ(colonnaDi(*f.RigheArt, ColonneAccessori::Descrizione),
                  caso.tipo ? spa : (QStringList{QStringLiteral("Caffè"), QStringLiteral("Massaggio"), QStringLiteral("Acqua")}));
        EXPECT_EQ(f.Totale->text(), QStringLiteral("472,00"));
        EXPECT_FALSE(f.hasUnsavedChanges());
        esci(f, std::nullopt);
    }
    EXPECT_FALSE(forms.isLoaded<F_PrenotazioneSale>());
}

INSTANTIATE_TEST_SUITE_P(Filtri, FiltroSala,
                         ::testing::Values(CasoFiltroSala{true, Answer::Yes}, CasoFiltroSala{true, Answer::No},
                                           CasoFiltroSala{true, Answer::Cancel}, CasoFiltroSala{false, Answer::Yes},
                                           CasoFiltroSala{false, Answer::No}, CasoFiltroSala{false, Answer::Cancel}),
                         [](const auto &caso) {
                             // The prefix tells the two ways of moving the filter apart; without
                             // it the same answer would yield the same test name twice, which
                             // GoogleTest rejects. The answer is wrapped in a TestParamInfo
                             // because the naming functor takes one.
                             return std::string(caso.param.tipo ? "Tipo" : "C")
                                    + vm::test::NomeRisposta()(::testing::TestParamInfo<Answer>(caso.param.risposta, 0));
                         });

} // namespace

} // namespace vm::halls::test
