// The hall booking window as an operator met it: the extras' type filter before a save, the list
// prices' highlight through re-pricing, meal counts stored as priced, a new customer's code taken
// meanwhile at another workstation, and the date box selected by the click that enters it.
#include "halls/forms/PrenotazioneSaleFormTest.h"

#include "halls/PlanningSaleRighe.h"
#include "halls/forms/F_PrenotazioneSale.h"

#include "support/Operatore.h"

#include "shared/StatoGlobale.h"
#include "ui/Colours.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>


namespace vm::halls::test {

namespace {

using vm::test::Con;
using vm::ui::Answer;

class F_PrenotazioneSaleRiparazioniTest : public PrenotazioneSaleFormTest
{
protected:
    // The window opened on a stored booking, as the booking history opens it.
    F_PrenotazioneSale &apriPrenotazione(std::int32_t indice)
    {
        archivio.stato.consegne.IndicePrenotazioneSalaDaAprire = indice;
        F_PrenotazioneSale &f = apri();
        EXPECT_EQ(f.Indice->text(), QString::number(indice));
        return f;
    }
    static void tasti(QWidget *campo, const QString &testo)
    {
        campo->setFocus(Qt::TabFocusReason);
        settle();
        QTest::keyClicks(campo, testo);
        settle();
    }

    PrenotazioniSaleDiProva prenotazioni{archivio};
};

// The extras' type filter as the operator leaves it before a save: chosen, then emptied with
// Backspace; typed and entered; chosen, with a row of the filtered grid taken out and put back. The
// save keeps every extra once, whatever the box shows, and stores the total of all of them.
enum class Filtro { SceltoESvuotato, MinuscoloConInvio, SconosciutoConInvio, SceltoConRigaRimessa };

class FiltroAccessori : public F_PrenotazioneSaleRiparazioniTest, public ::testing::WithParamInterface<Filtro>
{
protected:
    void scegliFiltro(F_PrenotazioneSale &f, const QString &tipo)
    {
        // The filter shows the extras as loaded: a booking with changes is asked about first, and No
        // keeps them on the window.
        if (f.hasUnsavedChanges())
            dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No);
        vm::test::scegli(f.TipoSel, tipo, Con::Mouse);
        f.activateWindow();
        settle();
        ASSERT_EQ(f.TipoSel->currentText(), tipo);
        ASSERT_EQ(f.RigheArt->rows(), 2) << "the grid holds the type chosen";
        EXPECT_EQ(f.RigheArt->textMatrix(1, ColonneAccessori::Tipo), tipo);
    }
    static void scriviFiltro(F_PrenotazioneSale &f, const QString &testo)
    {
        f.TipoSel->setFocus(Qt::TabFocusReason);
        settle();
        QTest::keyClicks(f.TipoSel, testo);
        QTest::keyClick(f.TipoSel, Qt::Key_Return);
        settle();
    }
};

TEST_P(FiltroAccessori, TheSaveKeepsEveryExtraOnceAndStoresTheirTotal)
{
    const std::int32_t indice = prenotazioni.prenotazione(1, "05/03/2026", QStringLiteral("Rossi"));
    prenotazioni.accessorio(indice, QStringLiteral("BAR"), QStringLiteral("Caffè"), 1, 10, 10);
    prenotazioni.accessorio(indice, QStringLiteral("SPA"), QStringLiteral("Massaggio"), 1, 50, 22);
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioniSale SET Totale = 60"));
    F_PrenotazioneSale &f = apriPrenotazione(indice);
    ASSERT_EQ(f.RigheArt->rows(), 3);
    f.Cognome->setEditText(QStringLiteral("Rossi"));
    switch (GetParam()) {
    case Filtro::SceltoESvuotato:
        scegliFiltro(f, QStringLiteral("BAR"));
        f.TipoSel->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.TipoSel, Qt::Key_End);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(f.TipoSel, Qt::Key_Backspace);
        ASSERT_EQ(f.TipoSel->currentText(), QString());
        break;
    case Filtro::MinuscoloConInvio:
        scriviFiltro(f, QStringLiteral("bar"));
        break;
    case Filtro::SconosciutoConInvio:
        scriviFiltro(f, QStringLiteral("XYZ"));
        break;
    case Filtro::SceltoConRigaRimessa:
        scegliFiltro(f, QStringLiteral("SPA"));
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                               QEvent::MouseButtonRelease})
            mouse(*f.RigheArt, t, 1, ColonneAccessori::Descrizione, t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton);
        ASSERT_EQ(f.Descrizione->currentText(), QStringLiteral("Massaggio"));
        QTest::mouseClick(f.Ins, Qt::LeftButton);
        ASSERT_EQ(f.RigheArt->rows(), 2);
        EXPECT_EQ(f.Totale->text(), QStringLiteral("60,00")) << "the booking's total, the extras the filter hides included";
        break;
    }

    const auto memorizzati = [this] {
        return archivio.righe(QStringLiteral("SELECT TipoAccessorio, Avere FROM TabellaMovimentiSale WHERE Tipo = 'Accessori'"
                                             " ORDER BY TipoAccessorio"));
    };
    // Answered No, nothing changes; answered Yes, every extra once and the total of all.
    dialogs.expectMessage(QStringLiteral("si stà aggiornando una prenotazione già esistente")).answer(Answer::No);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    EXPECT_EQ(memorizzati(), (QStringList{"BAR|10", "SPA|50"}));
    dialogs.expectMessage(QStringLiteral("si stà aggiornando una prenotazione già esistente")).answer(Answer::Yes);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    settle();
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    EXPECT_EQ(memorizzati(), (QStringList{"BAR|10", "SPA|50"}));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioniSale")), QStringList{"60"});
    EXPECT_EQ(f.Totale->text(), QStringLiteral("60,00"));
}

std::string nomeFiltro(const ::testing::TestParamInfo<Filtro> &caso)
{
    static const char *const nomi[] = {"ChosenThenEmptiedWithBackspace", "TypedInLowerCaseAndEntered", "TypedUnknownAndEntered",
                                       "ChosenWithARowTakenOutAndPutBack"};
    return nomi[int(caso.param)];
}

INSTANTIATE_TEST_SUITE_P(Filtri, FiltroAccessori,
                         ::testing::Values(Filtro::SceltoESvuotato, Filtro::MinuscoloConInvio, Filtro::SconosciutoConInvio,
                                           Filtro::SceltoConRigaRimessa),
                         nomeFiltro);

// An extra of another type entered under a filter is stored once, however many saves follow.
TEST_F(FiltroAccessori, AnExtraOfAnotherTypeEnteredUnderTheFilterIsStoredOnce)
{
    const std::int32_t indice = prenotazioni.prenotazione(1, "05/03/2026", QStringLiteral("Rossi"));
    prenotazioni.accessorio(indice, QStringLiteral("BAR"), QStringLiteral("Caffè"), 1, 10, 10);
    prenotazioni.accessorio(indice, QStringLiteral("SPA"), QStringLiteral("Massaggio"), 1, 50, 22);
    F_PrenotazioneSale &f = apriPrenotazione(indice);
    f.Cognome->setEditText(QStringLiteral("Rossi"));
    scegliFiltro(f, QStringLiteral("SPA"));
    f.Data->setText(QStringLiteral("05/03/2026"));
    f.Tipo->setEditText(QStringLiteral("BAR"));
    f.Descrizione->setEditText(QStringLiteral("Aperitivo"));
    f.Qta->setText(QStringLiteral("1"));
    f.Prezzo->setText(QStringLiteral("8,00"));
    tasti(f.Iva, QStringLiteral("10\r"));
    ASSERT_EQ(f.RigheArt->rows(), 3);
    EXPECT_EQ(f.Totale->text(), QStringLiteral("68,00"));
    for (int volta = 0; volta < 2; ++volta) {
        dialogs.expectMessage(QStringLiteral("si stà aggiornando una prenotazione già esistente")).answer(Answer::Yes);
        QTest::mouseClick(f.Registra, Qt::LeftButton);
        settle();
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT TipoAccessorio, Descrizione, Avere FROM TabellaMovimentiSale"
                                                " WHERE Tipo = 'Accessori' ORDER BY TipoAccessorio, Descrizione")),
                  (QStringList{"BAR|Aperitivo|8", "BAR|Caffè|10", "SPA|Massaggio|50"}))
            << "save " << volta + 1;
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioniSale")), QStringList{"68"});
        EXPECT_EQ(f.Totale->text(), QStringLiteral("68,00"));
        f.activateWindow();
    }
    EXPECT_EQ(f.RigheArt->rows(), 2) << "the filtered grid: the type chosen";
}

TEST_F(F_PrenotazioneSaleRiparazioniTest, ThePricesTheListsProposedStayHighlightedWhileTheyStand)
{
    dati.prezzo(QStringLiteral("Standard"), QStringLiteral("SALA1"), QStringLiteral("Convegno"), QStringLiteral("<Tutti>"), 100, 10);
    dati.pasti(QStringLiteral("Standard"), QStringLiteral("Convegno"), 5, 20, 30);
    F_PrenotazioneSale &f = apri();
    const int finestra = sfondo(f.Dal);
    scegli(f.Listino, QStringLiteral("Standard"));
    scegli(f.CodiceTipologia, QStringLiteral("SALA1"));
    scegli(f.Evento, QStringLiteral("Convegno"));
    tasti(f.Dal, QStringLiteral("01/06/2026\r"));
    QTest::keyClick(f.Al, Qt::Key_Return);
    settle();
    for (QLineEdit *e : {f.PrezzoSala, f.PrezzoColazione, f.PrezzoPranzo, f.PrezzoCena})
        ASSERT_EQ(sfondo(e), 0xFCE8E2) << e->objectName().toStdString();

    // Each count re-prices the row: the unit prices the lists gave stand, and stay highlighted.
    tasti(f.Pranzi, QStringLiteral("2"));
    tasti(f.Colazioni, QStringLiteral("1"));
    EXPECT_EQ(f.PrezzoSala->text(), QStringLiteral("145,00"));
    for (QLineEdit *e : {f.PrezzoSala, f.PrezzoColazione, f.PrezzoPranzo, f.PrezzoCena})
        EXPECT_EQ(sfondo(e), 0xFCE8E2) << e->objectName().toStdString();

    // A unit price typed over is the operator's: it stays on the window's colour when the row is
    // priced again.
    f.PrezzoPranzo->setFocus(Qt::TabFocusReason);
    settle();
    QTest::keyClicks(f.PrezzoPranzo, QStringLiteral("25"));
    tasti(f.Cene, QStringLiteral("1"));
    EXPECT_EQ(f.PrezzoPranzo->text(), QStringLiteral("25"));
    EXPECT_EQ(f.PrezzoSala->text(), QStringLiteral("185,00"));
    EXPECT_EQ(sfondo(f.PrezzoPranzo), finestra);
    for (QLineEdit *e : {f.PrezzoSala, f.PrezzoColazione, f.PrezzoCena})
        EXPECT_EQ(sfondo(e), 0xFCE8E2) << e->objectName().toStdString();
}

TEST_F(F_PrenotazioneSaleRiparazioniTest, AMealCountIsStoredAsTheCountThatPricedIt)
{
    dati.prezzo(QStringLiteral("Standard"), QStringLiteral("SALA1"), QString(), QStringLiteral("<Tutti>"), 100, 22);
    dati.pasti(QStringLiteral("Standard"), QString(), 0, 20, 0);
    F_PrenotazioneSale &f = apri();
    f.Cognome->setEditText(QStringLiteral("Rossi"));
    scegli(f.Listino, QStringLiteral("Standard"));
    scegli(f.CodiceTipologia, QStringLiteral("SALA1"));
    tasti(f.Dal, QStringLiteral("01/06/2026\r"));
    QTest::keyClick(f.Al, Qt::Key_Return);
    settle();
    EXPECT_EQ(f.PrezzoSala->text(), QStringLiteral("100,00"));

    // Half a lunch prices nothing and goes into no row.
    tasti(f.Pranzi, QStringLiteral("2.5"));
    EXPECT_EQ(f.PrezzoSala->text(), QString());
    dialogs.expectMessage(QStringLiteral("campo Pranzi"));
    QTest::mouseClick(f.InsSala, Qt::LeftButton);
    EXPECT_EQ(f.Griglia->rows(), 1);
    EXPECT_TRUE(f.Pranzi->hasFocus());
    EXPECT_EQ(f.Pranzi->selectedText(), QStringLiteral("2.5"));

    QTest::keyClicks(f.Pranzi, QStringLiteral("2"));
    settle();
    EXPECT_EQ(f.PrezzoSala->text(), QStringLiteral("140,00"));
    f.IvaSala->setText(QStringLiteral("22"));
    QTest::mouseClick(f.InsSala, Qt::LeftButton);
    ASSERT_EQ(f.Griglia->rows(), 2);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    settle();
    const std::int32_t indice = f.Indice->text().toInt();
    ASSERT_NE(indice, 0);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Pranzi, PrezzoPranzo, Avere FROM TabellaMovimentiSale")), QStringList{"2|20|140"});

    // Shown again, the row says what priced it.
    f.Nuovo->click();
    f.Avanti->click();
    ASSERT_EQ(f.Griglia->rows(), 2);
    EXPECT_EQ(f.Griglia->textMatrix(1, ColonneSale::Pranzi), QStringLiteral("2"));
    EXPECT_EQ(f.Griglia->textMatrix(1, ColonneSale::PrezzoPranzo), QStringLiteral("20,00"));
    EXPECT_EQ(f.Griglia->textMatrix(1, ColonneSale::Avere), QStringLiteral("140,00"));
}

TEST_F(F_PrenotazioneSaleRiparazioniTest, ANewCustomersCodeTakenMeanwhileElsewhereIsDrawnAgainInsideTheSave)
{
    const std::int32_t indice = prenotazioni.prenotazione(1, "05/03/2026", QString());
    const int prossimo = archivio.righe(QStringLiteral("SELECT max(CAST(CodiceAnagrafica AS INTEGER)) FROM TabellaAnagrafiche"))
                             .value(0)
                             .toInt()
                         + 1;
    F_PrenotazioneSale &f = apriPrenotazione(indice);
    f.Cognome->setEditText(QStringLiteral("Verdi"));
    // While the question is up another workstation adds a customer with the next code.
    dialogs.setWhileShown([this, prossimo] {
        archivio.riga(QStringLiteral("TabellaAnagrafiche"),
                      {{"CodiceAnagrafica", QString::number(prossimo)}, {"RagSociale", QStringLiteral("Bianchi")}});
    });
    dialogs.expectMessage(QStringLiteral("si stà aggiornando una prenotazione già esistente")).answer(Answer::Yes);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    dialogs.setWhileShown({});
    settle();
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    const QString codice = QString::number(prossimo + 1);
    EXPECT_EQ(f.CodiceAnagrafica->text(), codice);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT CodiceAnagrafica, RagSociale FROM TabellaPrenotazioniSale")),
              QStringList{codice + QStringLiteral("|Verdi")});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT CodiceAnagrafica FROM TabellaAnagrafiche WHERE RagSociale = 'Verdi'")),
              QStringList{codice});
}

TEST_F(F_PrenotazioneSaleRiparazioniTest, TheClickThatEntersTheLastDaySelectsItsWholeText)
{
    F_PrenotazioneSale &f = apri();
    tasti(f.Dal, QStringLiteral("20/12/2026"));
    f.Pranzi->setFocus(Qt::TabFocusReason);
    settle();
    // The operator's click, the mouse moving a little before the button comes up.
    const int y = f.Al->height() / 2;
    QTest::mousePress(f.Al, Qt::LeftButton, {}, QPoint(6, y));
    settle();
    QTest::mouseMove(f.Al, QPoint(14, y));
    QTest::mouseRelease(f.Al, Qt::LeftButton, {}, QPoint(14, y));
    settle();
    EXPECT_EQ(f.Al->selectedText(), QStringLiteral("20/12/2026")) << "the day proposed, selected";
    QTest::keyClicks(f.Al, QStringLiteral("22/12/2026"));
    EXPECT_EQ(f.Al->text(), QStringLiteral("22/12/2026"));
}

} // namespace

} // namespace vm::halls::test

namespace vm::halls::test {

namespace {

// An extra added and not saved yet stays in the booking's total when the operator steps past the
// last booking or comes back to the window: the save stores the total of the lines it stores.
TEST_F(F_PrenotazioneSaleRiparazioniTest, ATotalWithLinesNotSavedYetStaysTheirsThroughASteppingAndAReturn)
{
    const std::int32_t indice = prenotazioni.prenotazione(1, "05/03/2026", QStringLiteral("Rossi"));
    prenotazioni.accessorio(indice, QStringLiteral("BAR"), QStringLiteral("Caffè"), 1, 10, 10);
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioniSale SET Totale = 10"));
    F_PrenotazioneSale &f = apriPrenotazione(indice);
    f.Cognome->setEditText(QStringLiteral("Rossi"));
    f.Data->setText(QStringLiteral("05/03/2026"));
    f.Tipo->setEditText(QStringLiteral("SPA"));
    f.Descrizione->setEditText(QStringLiteral("Massaggio"));
    f.Qta->setText(QStringLiteral("1"));
    f.Prezzo->setText(QStringLiteral("50,00"));
    tasti(f.Iva, QStringLiteral("22\r"));
    ASSERT_EQ(f.RigheArt->rows(), 3);
    EXPECT_EQ(f.Totale->text(), QStringLiteral("60,00"));

    QTest::mouseClick(f.Avanti, Qt::LeftButton); // the last booking: nothing to step to
    EXPECT_EQ(f.Indice->text(), QString::number(indice));
    EXPECT_EQ(f.Totale->text(), QStringLiteral("60,00"));
    QTest::mouseClick(f.Indietro, Qt::LeftButton); // and the first
    EXPECT_EQ(f.Totale->text(), QStringLiteral("60,00"));
    {
        QWidget altra; // another window, then back to the booking
        altra.show();
        altra.activateWindow();
        settle();
        f.activateWindow();
        settle();
    }
    EXPECT_EQ(f.Totale->text(), QStringLiteral("60,00"));

    dialogs.expectMessage(QStringLiteral("si stà aggiornando una prenotazione già esistente")).answer(Answer::Yes);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    settle();
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioniSale")), QStringList{"60"});
}

} // namespace

} // namespace vm::halls::test
