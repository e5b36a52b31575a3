/*
 * Drives the beach layout editor with mouse and keys and compares what it draws with what reaches
 * the archive. One grid shows two layers of the same table, the places and the sectors; each is
 * painted with a brush picked from the side list and saved without touching the other. The dialogs
 * expected are queued before the click that raises them. In the tables X is the column and Y the
 * row, both from 0, while the grid calls take row first. Later cases change the table from a
 * second connection between load and save, or leave a painted layer without saving it.
 */
#include "beach/forms/MappaFormsTestSupport.h"

#include "beach/forms/F_ConfigurazioneSpiaggia.h"

#include "support/CasiAltraPostazione.h"
#include "support/TestPictures.h"

#include "ui/Colours.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace vm::beach::test {

namespace {

using vm::ui::Answer;
using vm::ui::Buttons;

// Background reported by a cell that nobody painted. The constant is too big for a signed int,
// hence the cast; the result is negative and compares directly with the int returned by
// cellBackColor.
constexpr int Vuota = static_cast<int>(0x80000005u);
// Colour of the archive's article 01, which the places painted with that brush are expected to
// store.
constexpr int Ombrellone = 12615680;

class F_ConfigurazioneSpiaggiaTest : public MappaFormsTest
{
protected:
    void SetUp() override
    {
        MappaFormsTest::SetUp();
        // The archive's own "Ombrellone" (code 01) and a sun lounger.
        spiaggia.articolo(QStringLiteral("LET"), QStringLiteral("Lettino"), Azzurro);
        // The second sector by name is stored before the first, so the order of the list tested
        // below cannot come from the order of insertion.
        spiaggia.settore(QStringLiteral("S2"), QStringLiteral("2 Sud"), Verde);
        spiaggia.settore(QStringLiteral("S1"), QStringLiteral("1 Nord"), Giallo);
        // Ten rows by twelve columns, that is 120 cells; the loops and counts below rely on it.
        spiaggia.dimensioni(10, 12);
    }

    // Opens the editor and activates it, so that typed keys reach its controls. Tests that open it
    // again close it first, to have the layout read from the archive once more.
    F_ConfigurazioneSpiaggia &apri()
    {
        auto &f = forms.show<F_ConfigurazioneSpiaggia>();
        f.activateWindow();
        return f;
    }

    // Picks the brush of the list's row, by its name.
    static void pennello(F_ConfigurazioneSpiaggia &f, const QString &nome)
    {
        // The list shows the name in column 2 for articles and in column 1 for sectors, so the
        // current layer decides where to look. Switch layer before picking a brush.
        const int colonna = f.strato() == StrutturaSpiaggia::Strato::Articoli ? 2 : 1;
        for (int r = 0; r < f.GrigliaSettori->rows(); ++r)
            if (f.GrigliaSettori->textMatrix(r, colonna) == nome) {
                click(*f.GrigliaSettori, r, colonna);
                return;
            }
        // Reached only when no row matched. It marks the test as failed but does not stop it, so
        // painting goes on with whatever brush was picked before.
        ADD_FAILURE() << "no brush " << nome.toStdString();
    }

    // Paints a place with the brush picked and types its number.
    static void posto(F_ConfigurazioneSpiaggia &f, int riga, int colonna, const QString &numero)
    {
        // The click both paints the cell and makes it current, so it must come before the keys,
        // which go to the current cell.
        click(*f.Griglia, riga, colonna);
        QTest::keyClicks(f.Griglia, numero);
    }

    static void settori(F_ConfigurazioneSpiaggia &f) { QTest::mouseClick(f.Settori, Qt::LeftButton); }

    // Answers the one confirmation of an ordinary save. A save that asks more has to queue its
    // dialogs itself, before the click.
    void registra(F_ConfigurazioneSpiaggia &f)
    {
        dialogs.expectMessage(QStringLiteral("Salvare la configurazione della spiaggia?")).answer(Answer::Yes);
        QTest::mouseClick(f.Registra, Qt::LeftButton);
    }

    // Every cell of the grid as "text/colour", row by row.
    static QStringList griglia(const F_ConfigurazioneSpiaggia &f)
    {
        // Text and colour together, so that comparing two snapshots shows a lost number as well as
        // a lost colour.
        QStringList celle;
        for (int r = 0; r < f.Griglia->rows(); ++r)
            for (int c = 0; c < f.Griglia->cols(); ++c)
                celle << f.Griglia->textMatrix(r, c) + u'/' + QString::number(f.Griglia->cellBackColor(r, c));
        return celle;
    }
};

TEST_F(F_ConfigurazioneSpiaggiaTest, SettoriTrascinamentoDipingeIlRettangoloEdEssoSoloSiSalva)
{
    auto &f = apri();
    settori(f);
    ASSERT_EQ(f.GrigliaSettori->textMatrix(0, 1), "1 Nord"); // by the number the name begins with
    pennello(f, QStringLiteral("1 Nord"));
    // Dragged from bottom right to top left: the rectangle must come out the same, rows 2 to 5 and
    // columns 3 to 7.
    drag(*f.Griglia, 5, 7, 2, 3);
    // Comparing two truth values over the whole grid checks both sides at once: the colour inside
    // the rectangle and its absence outside.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 12; ++c)
            EXPECT_EQ(f.Griglia->cellBackColor(r, c) == Giallo, r >= 2 && r <= 5 && c >= 3 && c <= 7) << r << "," << c;
    registra(f);
    // Saving the sectors stores one row for each cell, painted or not: 10 x 12 = 120.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT count(*) FROM TabellaStrutturaSpiaggia")), QStringList{"120"});
    // Five columns by four rows give the 20 cells of sector S1.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT min(X), max(X), min(Y), max(Y), count(*) FROM TabellaStrutturaSpiaggia"
                                            " WHERE CodiceSettore = 'S1' AND ColoreSettore = ?")
                                 .replace(u'?', QString::number(Giallo))),
              QStringList{"3|7|2|5|20"});
    // A cell stored without a sector: empty code, colour 0; the places layer is not written.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Numero, CodiceArticolo, ColoreArticolo, CodiceSettore, ColoreSettore"
                                            " FROM TabellaStrutturaSpiaggia WHERE X = 0 AND Y = 0")),
              QStringList{"||||0"});
}

// A cell without a sector is stored with the colour 0: after the save's reload, and after the
// editor is opened again, it shows the grid's own background, never black.
TEST_F(F_ConfigurazioneSpiaggiaTest, SettoriUnaCellaSenzaSettoreRestaDelColoreDellaGriglia)
{
    auto &f = apri();
    settori(f);
    pennello(f, QStringLiteral("2 Sud"));
    drag(*f.Griglia, 1, 1, 2, 2);
    registra(f);
    // The window is still open here, so this looks at the grid as redrawn after the save; the loop
    // below looks at it as loaded by a new window.
    EXPECT_EQ(f.Griglia->cellBackColor(0, 0), Vuota);
    EXPECT_EQ(f.Griglia->cellBackColor(1, 1), Verde);
    f.Fine_Click();
    auto &riaperta = apri();
    settori(riaperta);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 12; ++c)
            EXPECT_EQ(riaperta.Griglia->cellBackColor(r, c), r >= 1 && r <= 2 && c >= 1 && c <= 2 ? Verde : Vuota) << r << "," << c;
}

TEST_F(F_ConfigurazioneSpiaggiaTest, NumeroRipetutoInUnColoreRifiutatoSenzaPerdereNulla)
{
    spiaggia.posto(QStringLiteral("01"), QStringLiteral("7"), 5, 5, Ombrellone);
    auto &f = apri();
    EXPECT_EQ(f.Griglia->textMatrix(5, 5), "7");
    pennello(f, QStringLiteral("Ombrellone"));
    // Two umbrellas get the number 5, at row 0, column 2 and at row 1, column 0.
    posto(f, 0, 2, QStringLiteral("5"));
    posto(f, 1, 0, QStringLiteral("5"));
    // Taken before the attempt, to prove that a refused save changes neither the table nor the
    // unsaved drawing.
    const QStringList prima = spiaggia.struttura();
    const QStringList disegnata = griglia(f);

    dialogs.expectMessage(QStringLiteral("Salvare la configurazione della spiaggia?")).answer(Answer::Yes);
    // The repetition is found only after the confirmation, so the two messages are queued in this
    // order.
    dialogs.expectMessage(QStringLiteral("L'articolo (Ombrellone) N° 5 è ripetuto in più di un posto!")).buttons(Buttons::Ok);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    EXPECT_EQ(spiaggia.struttura(), prima);
    EXPECT_EQ(griglia(f), disegnata);
    EXPECT_TRUE(notice().isEmpty());

    // The second 5 made a sun lounger: both stored, each of its own type.
    pennello(f, QStringLiteral("Lettino"));
    // Typing after a click replaces the number already there: 5 over 5 is stored as 5, not 55. The
    // same number is now accepted because the two places differ in type.
    posto(f, 1, 0, QStringLiteral("5"));
    registra(f);
    EXPECT_EQ(notice(), "Operazione Effettuata!");
    // Takes X then Y, the reverse of posto: the place painted at row 1, column 0 is read back as
    // cella(0, 1).
    const auto cella = [this](int x, int y) {
        return archivio.righe(QStringLiteral("SELECT Numero, CodiceArticolo, ColoreArticolo FROM TabellaStrutturaSpiaggia"
                                             " WHERE X = %1 AND Y = %2")
                                  .arg(x)
                                  .arg(y));
    };
    EXPECT_EQ(cella(2, 0), QStringList{"5|01|" + QString::number(Ombrellone)});
    EXPECT_EQ(cella(0, 1), QStringList{"5|LET|" + QString::number(Azzurro)});
    EXPECT_EQ(cella(5, 5), QStringList{"7|01|" + QString::number(Ombrellone)});
}

// Places painted and left without a number (here with the arrow keys, which paint each cell they
// enter) are named before the save: "No" stores nothing and keeps the drawing; "Sì" numbers them
// in reading order, each type after its highest number, and stores them all.
TEST_F(F_ConfigurazioneSpiaggiaTest, PostiDipintiSenzaNumeroNominatiENumeratiMaiPersi)
{
    spiaggia.posto(QStringLiteral("01"), QStringLiteral("7"), 5, 5, Ombrellone);
    auto &f = apri();
    pennello(f, QStringLiteral("Ombrellone"));
    posto(f, 0, 0, QStringLiteral("3"));
    // Starting from column 0, eight presses paint columns 1 to 8 and leave them without a number.
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(f.Griglia, Qt::Key_Right);
    pennello(f, QStringLiteral("Lettino"));
    click(*f.Griglia, 2, 2);
    QTest::mouseClick(f.AnnullaSelezione, Qt::LeftButton);
    vm::test::TestPictures::save(f.grab(), QStringLiteral("configurazione-spiaggia-posti-senza-numero.png"));
    const QStringList prima = spiaggia.struttura();
    const QStringList disegnata = griglia(f);
    // Positions are counted from 1 for the operator, so row 0, column 1 is "riga 1 colonna 2". The
    // places are listed row by row, whatever their type.
    const QString avviso = QStringLiteral(
        "Attenzione, questi posti sono dipinti ma non hanno il numero e non verrebbero salvati:\n"
        "\nOmbrellone, riga 1 colonna 2\nOmbrellone, riga 1 colonna 3\nOmbrellone, riga 1 colonna 4"
        "\nOmbrellone, riga 1 colonna 5\nOmbrellone, riga 1 colonna 6\nOmbrellone, riga 1 colonna 7"
        "\nOmbrellone, riga 1 colonna 8\nOmbrellone, riga 1 colonna 9\nLettino, riga 3 colonna 3"
        "\n\nNumerarli in ordine e salvare? (No: non viene salvato nulla)");

    dialogs.expectMessage(QStringLiteral("Salvare la configurazione della spiaggia?")).answer(Answer::Yes);
    dialogs.expectMessage(avviso).buttons(Buttons::YesNo).answer(Answer::No);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    EXPECT_EQ(spiaggia.struttura(), prima);
    EXPECT_EQ(griglia(f), disegnata);
    EXPECT_TRUE(notice().isEmpty());

    // The same question comes back with the same nine places, since the No before it dropped
    // nothing from the drawing.
    dialogs.expectMessage(QStringLiteral("Salvare la configurazione della spiaggia?")).answer(Answer::Yes);
    dialogs.expectMessage(avviso).answer(Answer::Yes);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    EXPECT_EQ(notice(), "Operazione Effettuata!");
    // Umbrellas 3 and 7 exist, so the eight new ones run from 8 to 15; the gaps below 7 are not
    // filled. No sun lounger has a number yet, so its count starts at 1.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT X, Y, Numero, CodiceArticolo FROM TabellaStrutturaSpiaggia"
                                            " WHERE CodiceArticolo <> '' ORDER BY Y, X")),
              (QStringList{"0|0|3|01", "1|0|8|01", "2|0|9|01", "3|0|10|01", "4|0|11|01", "5|0|12|01", "6|0|13|01", "7|0|14|01",
                           "8|0|15|01", "2|2|1|LET", "5|5|7|01"}));
    // The grid, reloaded, shows what was stored.
    EXPECT_EQ(f.Griglia->textMatrix(0, 8), "15");
    EXPECT_EQ(f.Griglia->cellBackColor(0, 8), Ombrellone);
    EXPECT_EQ(f.Griglia->textMatrix(2, 2), "1");
    vm::test::TestPictures::save(f.grab(), QStringLiteral("configurazione-spiaggia-posti-numerati.png"));
}

// Names and numbers on a dark colour ("Stabilimento" on dark green) are written in white, on a
// light one in the window's text colour.
TEST_F(F_ConfigurazioneSpiaggiaTest, NomiENumeriSiLeggonoSulColore)
{
    constexpr int Bianco = 0xFFFFFF;
    auto &f = apri();
    // Gives -1 for a name not in the list; the ASSERT that follows stops the test before such a
    // row is used for Stabilimento.
    const auto riga = [&f](const char *nome) {
        for (int r = 0; r < f.GrigliaSettori->rows(); ++r)
            if (f.GrigliaSettori->textMatrix(r, 2) == QString::fromUtf8(nome))
                return r;
        return -1;
    };
    ASSERT_GE(riga("Stabilimento"), 0);
    EXPECT_EQ(f.GrigliaSettori->cellBackColor(riga("Stabilimento"), 2), 16384);
    EXPECT_EQ(f.GrigliaSettori->cellForeColor(riga("Stabilimento"), 2), Bianco);
    EXPECT_EQ(f.GrigliaSettori->cellForeColor(riga("Lettino"), 2), vm::ui::Colours::WindowText);
    pennello(f, QStringLiteral("Stabilimento"));
    posto(f, 1, 1, QStringLiteral("S1"));
    EXPECT_EQ(f.Griglia->cellForeColor(1, 1), Bianco);
    // The same cell is painted again in a light colour: the text colour must follow the new
    // background and not stay white.
    pennello(f, QStringLiteral("Lettino"));
    posto(f, 1, 1, QStringLiteral("7"));
    EXPECT_EQ(f.Griglia->cellForeColor(1, 1), vm::ui::Colours::WindowText);
    vm::test::TestPictures::save(f.grab(), QStringLiteral("configurazione-spiaggia-pennelli.png"));
}

TEST_F(F_ConfigurazioneSpiaggiaTest, SalvataggioDeiSettoriLasciaIPostiERicaricaUguale)
{
    auto &f = apri();
    pennello(f, QStringLiteral("Ombrellone"));
    posto(f, 0, 0, QStringLiteral("1"));
    posto(f, 0, 1, QStringLiteral("2"));
    pennello(f, QStringLiteral("Lettino"));
    // A number need not be made of digits. The apostrophe would end an SQL string early if it were
    // pasted into a statement as it is, so this value must survive both the save and the reload.
    posto(f, 4, 11, QStringLiteral("1'A"));
    registra(f);
    // Only the columns of the places are read, as those of the sectors are about to change.
    const QStringList posti = archivio.righe(
        QStringLiteral("SELECT X, Y, Numero, CodiceArticolo, ColoreArticolo FROM TabellaStrutturaSpiaggia ORDER BY Y, X"));
    const QStringList articoli = griglia(f);
    // Reading the layout again must draw exactly what was on the grid after the save.
    QTest::mouseClick(f.Aggiorna, Qt::LeftButton);
    EXPECT_EQ(griglia(f), articoli);

    settori(f);
    pennello(f, QStringLiteral("2 Sud"));
    // Columns 0 to 5 of every row: the sector covers the umbrellas in columns 0 and 1 but not the
    // sun lounger in column 11.
    drag(*f.Griglia, 0, 0, 9, 5);
    registra(f);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT X, Y, Numero, CodiceArticolo, ColoreArticolo FROM TabellaStrutturaSpiaggia"
                                            " ORDER BY Y, X")),
              posti);
    const QStringList inSettori = griglia(f);
    f.Fine->click();
    settle();
    auto &riaperta = apri();
    EXPECT_EQ(griglia(riaperta), articoli); // places first, as stored
    settori(riaperta);
    EXPECT_EQ(griglia(riaperta), inSettori);
    EXPECT_EQ(riaperta.Griglia->textMatrix(4, 11), "1'A"); // numbers show in both layers
}

TEST_F(F_ConfigurazioneSpiaggiaTest, CancellaSoloConLaParolaEsatta)
{
    spiaggia.posto(QStringLiteral("01"), QStringLiteral("7"), 5, 5, Ombrellone);
    const char *Domanda = "ATTENZIONE! QUESTO COMANDO CANCELLERA' COMPLETAMENTE LA STRUTTURA DELLA SPIAGGIA!";
    const char *Parola = "PER EFFETTUARE L'OPERAZIONE DI CANCELLAZIONE: hqlksnbp";
    auto &f = apri();
    // Cancel at the first question ends it there, so no request for the word is queued.
    dialogs.expectMessage(QString::fromUtf8(Domanda)).answer(Answer::Cancel);
    QTest::mouseClick(f.Command15, Qt::LeftButton);
    // Near misses: a capital letter, a trailing blank, a missing last letter and nothing at all.
    // The word is compared exactly, without trimming or ignoring case.
    for (const char *scritta : {"Hqlksnbp", "hqlksnbp ", "hqlksnb", ""}) {
        dialogs.expectMessage(QString::fromUtf8(Domanda)).answer(Answer::Ok);
        dialogs.expectInput(QString::fromUtf8(Parola)).answerText(QString::fromUtf8(scritta));
        QTest::mouseClick(f.Command15, Qt::LeftButton);
        EXPECT_EQ(spiaggia.struttura().size(), 1) << scritta;
    }
    dialogs.expectMessage(QString::fromUtf8(Domanda)).answer(Answer::Ok);
    // Cancelling the request for the word must count as a refusal too, like the wrong words above.
    dialogs.expectInput(QString::fromUtf8(Parola)).cancel();
    QTest::mouseClick(f.Command15, Qt::LeftButton);
    EXPECT_EQ(spiaggia.struttura().size(), 1);

    dialogs.expectMessage(QString::fromUtf8(Domanda)).answer(Answer::Ok);
    dialogs.expectInput(QString::fromUtf8(Parola)).answerText(QStringLiteral("hqlksnbp"));
    QTest::mouseClick(f.Command15, Qt::LeftButton);
    EXPECT_TRUE(spiaggia.struttura().isEmpty());
    // The open grid is emptied as well, not just the table.
    EXPECT_TRUE(f.Griglia->textMatrix(5, 5).isEmpty());
    EXPECT_EQ(notice(), "Operazione Effettuata!");
}

// A size is read whole with its range (0 to 200): a size beyond it or no number is refused,
// named, and nothing is stored; it is never cut to 200 nor read from its first digits.
TEST_F(F_ConfigurazioneSpiaggiaTest, DimensioniLetteDaiCampiERidimensiona)
{
    auto &f = apri();
    struct Caso {
        const char *scritto, *mostrato;
    };
    // The text typed and the text shown after leaving the box. Refused values stay as typed, so
    // the operator can see them; 2147483648 is one more than a signed 32-bit integer holds. 007 is
    // valid, becomes 7 and must stay last, because the resize after the loop uses it.
    for (const Caso c : {Caso{"250", "250"}, {"12ab", "12ab"}, {"ab", "ab"}, {"1.5", "1.5"}, {"-3", "-3"}, {"2147483648", "2147483648"},
                         {"007", "7"}}) {
        SCOPED_TRACE(c.scritto);
        f.Colonne->setFocus();
        f.Colonne->selectAll();
        QTest::keyClicks(f.Colonne, QString::fromUtf8(c.scritto));
        // Sent by hand, so that the box reacts to being left without the focus having to move to
        // another control.
        QFocusEvent uscita(QEvent::FocusOut, Qt::TabFocusReason); // the operator leaves the box
        QCoreApplication::sendEvent(f.Colonne, &uscita);
        EXPECT_EQ(f.Colonne->text(), QString::fromUtf8(c.mostrato));
        if (QByteArray(c.scritto) == "007")
            continue;
        dialogs.expectMessage(QStringLiteral("nel campo Colonne non è"));
        QTest::mouseClick(f.Command22, Qt::LeftButton);
        // Both the stored size and the grid must stay as they were after each refusal.
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RigheSpiaggia, ColonneSpiaggia FROM Configurazioni")), QStringList{"10|12"});
        EXPECT_EQ(f.Griglia->cols(), 12);
    }
    // Only the rows are set here; the columns box still holds the 7 left by the last round, hence
    // the 4 by 7 grid.
    f.Righe->setText(QStringLiteral("4"));
    QTest::mouseClick(f.Command22, Qt::LeftButton);
    EXPECT_EQ(f.Griglia->rows(), 4);
    EXPECT_EQ(f.Griglia->cols(), 7);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RigheSpiaggia, ColonneSpiaggia FROM Configurazioni")), QStringList{"4|7"});
}

TEST_F(F_ConfigurazioneSpiaggiaTest, MenuApreICataloghiPerNome)
{
    auto &f = apri();
    // formAperti collects the names of the windows asked for, in order, so these four calls must
    // keep the order of the list below.
    f.DefinisciSettori->trigger();
    f.mDefinisciArticoli->trigger();
    f.mDefinisciAttrezzature->trigger();
    f.mDefinisciPacchetti->trigger();
    EXPECT_EQ(formAperti, (QStringList{"F_SettoriSpiaggia", "F_TipologiaArticoliSpiaggia", "F_TipologiaAttrezzatureSpiaggia",
                                       "F_TipologiaPacchettiSpiaggia"}));
}

// Another workstation changed or deleted a place of the layout between the editor's load and its
// save: the save asks first; No writes nothing.
class F_ConfigurazioneSpiaggiaAltraPostazione : public F_ConfigurazioneSpiaggiaTest,
                                                public ::testing::WithParamInterface<vm::test::CasoAltraPostazione>
{
};

TEST_P(F_ConfigurazioneSpiaggiaAltraPostazione, IlSalvataggioChiedePrimaDiSovrascrivere)
{
    const vm::test::CasoAltraPostazione &caso = GetParam();
    spiaggia.posto(QStringLiteral("01"), QStringLiteral("7"), 5, 5, Ombrellone);
    // The key of umbrella 8 is kept because the other workstation changes or deletes this very
    // row.
    const std::int32_t otto = spiaggia.posto(QStringLiteral("01"), QStringLiteral("8"), 6, 5, Ombrellone);
    auto &f = apri();
    vm::test::attiva(f);
    pennello(f, QStringLiteral("Ombrellone"));
    // A painting of its own, not yet saved, shows afterwards whether the drawing was written,
    // dropped or kept.
    posto(f, 0, 2, QStringLiteral("5"));
    {
        // The block limits this connection to the change itself: it goes out of scope before the
        // editor saves.
        const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        if (caso.altrove == vm::test::Altrove::Modifica)
            altra.execute(QStringLiteral("UPDATE TabellaStrutturaSpiaggia SET Numero = '9' WHERE Indice = ?"), {otto});
        else
            altra.execute(QStringLiteral("DELETE FROM TabellaStrutturaSpiaggia WHERE Indice = ?"), {otto});
    }
    // Taken after the change made elsewhere: this is the state that must survive whenever the
    // answer is No.
    const QStringList altrove = spiaggia.struttura();
    dialogs.expectMessage(QStringLiteral("Salvare la configurazione della spiaggia?")).answer(Answer::Yes);
    // A place deleted is a change of the layout, which stays.
    vm::test::attendiDomanda(dialogs, QStringLiteral("la struttura della spiaggia"), true,
                             {caso.nome, vm::test::Altrove::Modifica, caso.risposta});
    f.Registra->setFocus();
    QTest::keyClick(f.Registra, Qt::Key_Space);
    EXPECT_TRUE(dialogs.pending().isEmpty());

    // Leaves out the rows without a number, so that only real places are compared.
    const auto numeri = [this] {
        return archivio.righe(QStringLiteral("SELECT X, Y, Numero FROM TabellaStrutturaSpiaggia WHERE Numero <> '' ORDER BY Y, X"));
    };
    switch (caso.risposta) {
    case vm::test::Risposta::Si: // the layer as drawn
        // Yes writes the layer as the editor shows it: umbrella 8 is back, whether it had become 9
        // or had been deleted.
        EXPECT_EQ(numeri(), (QStringList{"2|0|5", "5|5|7", "6|5|8"}));
        EXPECT_EQ(notice(), "Operazione Effettuata!");
        break;
    case vm::test::Risposta::NoRicarica: // the layout as stored
        EXPECT_EQ(spiaggia.struttura(), altrove);
        // The reload drops the unsaved 5 and shows the other workstation's layout: 9 at row 5,
        // column 6 if the place was renumbered, nothing if it was deleted.
        EXPECT_EQ(f.Griglia->textMatrix(0, 2), QString());
        EXPECT_EQ(f.Griglia->textMatrix(5, 6), caso.altrove == vm::test::Altrove::Modifica ? QStringLiteral("9") : QString());
        break;
    case vm::test::Risposta::NoResta: // the grid as drawn, nothing written
        EXPECT_EQ(spiaggia.struttura(), altrove);
        EXPECT_EQ(f.Griglia->textMatrix(0, 2), QStringLiteral("5"));
        EXPECT_EQ(f.Griglia->textMatrix(5, 6), QStringLiteral("8"));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, F_ConfigurazioneSpiaggiaAltraPostazione, ::testing::ValuesIn(vm::test::CasiRiga), vm::test::nomeCaso);

} // namespace

} // namespace vm::beach::test

namespace vm::beach::test {

namespace {

// A layer painted and not saved, left for the other layer or by "Esci": the save's own question,
// "Annulla" keeping the painting on its layer, "Sì" saving it without asking twice.
TEST_F(F_ConfigurazioneSpiaggiaTest, LasciareUnoStratoDipintoChiedeDiSalvarlo)
{
    auto &f = apri();
    settori(f);
    pennello(f, QStringLiteral("2 Sud"));
    drag(*f.Griglia, 1, 1, 2, 2);
    const QString domanda = QStringLiteral("Salvare la configurazione della spiaggia?");
    // Leaving a painted layer offers Cancel as well, unlike the question of the save button, which
    // these tests answer with Yes.
    dialogs.expectMessage(domanda).buttons(Buttons::YesNoCancel).answer(Answer::Cancel);
    QTest::mouseClick(f.Articoli, Qt::LeftButton);
    // The click on the other layer's button must not stick: after Cancel the sectors are still the
    // layer selected.
    EXPECT_TRUE(f.Settori->isChecked());
    EXPECT_EQ(f.Griglia->cellBackColor(1, 1), Verde) << "the painting stays on its layer";

    // This is the only dialog queued for leaving with Yes: the save that follows does not ask for
    // confirmation again.
    dialogs.expectMessage(domanda).buttons(Buttons::YesNoCancel).answer(Answer::Yes);
    QTest::mouseClick(f.Fine, Qt::LeftButton);
    EXPECT_FALSE(forms.isLoaded<F_ConfigurazioneSpiaggia>());
    // The rectangle from 1,1 to 2,2 is two rows by two columns, so four cells.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT count(*) FROM TabellaStrutturaSpiaggia WHERE CodiceSettore = 'S2'")),
              QStringList{"4"});

    auto &riaperta = apri(); // nothing changed: nothing asked
    QTest::mouseClick(riaperta.Fine, Qt::LeftButton);
    EXPECT_FALSE(forms.isLoaded<F_ConfigurazioneSpiaggia>());
}

} // namespace

} // namespace vm::beach::test
