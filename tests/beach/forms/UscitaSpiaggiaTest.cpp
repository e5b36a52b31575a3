// Leaving a beach booking or a catalogue row with changes, as the operator leaves it: the
// form asks whether to save first; "Annulla" stays on the record as typed, "No" leaves it unsaved,
// "Sì" stores it; a record left unchanged is left without a question.
#include "beach/forms/CatalogoSpiaggiaTestSupport.h"
#include "beach/forms/PrenotazioneSpiaggiaFormTest.h"

#include "beach/forms/F_SettoriSpiaggia.h"
#include "beach/forms/F_TipologiaArticoliSpiaggia.h"
#include "beach/forms/F_TipologiaAttrezzatureSpiaggia.h"
#include "beach/forms/F_TipologiaPacchettiSpiaggia.h"

#include "support/CasiAltraPostazione.h"
#include "support/Operatore.h"
#include "support/UscitaElenco.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace vm::beach::test {

namespace {

using vm::ui::Answer;

// The order is also that of the names in nomeViaSpiaggia, which uses the value as an index: Esci
// is 2 and gives the third name. A way added here needs its name at the same place there and a
// case in esci().
enum class ViaSpiaggia { Indietro, Avanti, Esci, Chiudi };

// The parameter interface is mixed in beside the plain fixture, so the same booking fixture serves
// both these tests, run once for each way out, and the unparameterised test further down.
class UscitaPrenotazioneSpiaggia : public PrenotazioneSpiaggiaFormTest, public ::testing::WithParamInterface<ViaSpiaggia>
{
protected:
    void esci(F_PrenotazioneSpiaggia &f)
    {
        switch (GetParam()) {
        case ViaSpiaggia::Indietro: QTest::mouseClick(f.Indietro, Qt::LeftButton); break;
        case ViaSpiaggia::Avanti: QTest::mouseClick(f.Avanti, Qt::LeftButton); break;
        case ViaSpiaggia::Esci: QTest::mouseClick(f.Fine, Qt::LeftButton); break;
        case ViaSpiaggia::Chiudi: vm::test::premiChiudi(f); break;
        }
        // A closed form is deleted later, through the event loop; settle() runs that deletion, so
        // the caller can ask the registry at once whether the form is gone.
        settle();
    }
    QString nota(std::int32_t indice) const
    {
        // Read from the archive and not from the form, so it tells what was stored. The booking
        // must exist; a note never written reads as empty text.
        return archivio.db().openRecordset(QStringLiteral("SELECT NotePrenotazione FROM TabellaPrenotazioniSpiaggia WHERE Indice = ?"),
                                         {indice})
            .value(0)
            .toString();
    }
};

TEST_P(UscitaPrenotazioneSpiaggia, TheBookingWithChangesIsAskedAboutAndTheLineEntryGoesWithIt)
{
    // Bookings 1 and 3 stand on either side of the one opened, so that both Indietro and Avanti
    // have somewhere to go.
    archivio.prenotazione(1, giornoSpiaggia(1, 7, 2025));
    const std::int32_t indice = archivio.prenotazione(2, giornoSpiaggia(2, 7, 2025));
    archivio.posto(indice, QStringLiteral("01"), QStringLiteral("1"), giornoSpiaggia(1, 8, 2025), giornoSpiaggia(2, 8, 2025));
    archivio.prenotazione(3, giornoSpiaggia(3, 7, 2025));
    archivio.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire = indice;
    F_PrenotazioneSpiaggia &f = apri();

    digita(f.NotePrenotazione, QStringLiteral("Vicino al bar"));
    digita(f.Codice, QStringLiteral("LET")); // a line begun, not put in
    // Two things have changed, the note and the line begun, but a single question is scripted: one
    // answer must cover both.
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Cancel);
    esci(f);
    // An assert, because the lines below read `f`, which would no longer exist had the form been
    // left.
    ASSERT_EQ(forms.find<F_PrenotazioneSpiaggia>(), &f);
    EXPECT_EQ(f.NumeroPrenotazione->text(), QStringLiteral("2"));
    EXPECT_EQ(f.NotePrenotazione->text(), QStringLiteral("Vicino al bar"));

    // After "Annulla" the changes are still there, so the next attempt must ask again.
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::No);
    esci(f);
    EXPECT_EQ(nota(indice), QString());
    // Esci and Chiudi unload the form, so the test has to end here: `f` is no longer valid. The
    // other two ways keep the window and show another booking in it.
    if (GetParam() == ViaSpiaggia::Esci || GetParam() == ViaSpiaggia::Chiudi) {
        EXPECT_FALSE(forms.isLoaded<F_PrenotazioneSpiaggia>());
        return;
    }
    // The booking reached depends on the way taken, so the test only asks that it is not number 2.
    EXPECT_NE(f.NumeroPrenotazione->text(), QStringLiteral("2"));
    EXPECT_EQ(f.Codice->text(), QString()) << "the line begun went with its booking";
    EXPECT_EQ(f.NotePrenotazione->text(), QString());
    esci(f); // unchanged: no question
}

// GoogleTest adds this name to the test's name, so a failure tells which way out it came from.
std::string nomeViaSpiaggia(const ::testing::TestParamInfo<ViaSpiaggia> &via)
{
    static const char *const nomi[] = {"Indietro", "Avanti", "Esci", "Chiudi"};
    return nomi[int(via.param)];
}

INSTANTIATE_TEST_SUITE_P(Vie, UscitaPrenotazioneSpiaggia,
                         ::testing::Values(ViaSpiaggia::Indietro, ViaSpiaggia::Avanti, ViaSpiaggia::Esci, ViaSpiaggia::Chiudi),
                         nomeViaSpiaggia);

TEST_F(PrenotazioneSpiaggiaFormTest, SiStoresTheBookingBeforeItIsLeft)
{
    const std::int32_t indice = archivio.prenotazione(2, giornoSpiaggia(2, 7, 2025));
    archivio.posto(indice, QStringLiteral("01"), QStringLiteral("1"), giornoSpiaggia(1, 8, 2025), giornoSpiaggia(2, 8, 2025));
    archivio.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire = indice;
    F_PrenotazioneSpiaggia &f = apri();
    digita(f.NotePrenotazione, QStringLiteral("Vicino al bar"));
    // "Sì" starts the ordinary save, which has questions of its own: the booking was stored with a
    // place but no customer, and it already exists in the archive. Each needs its scripted answer
    // or the save does not go through.
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("non ci sono clienti associati")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("si stà aggiornando una prenotazione già esistente")).answer(Answer::Yes);
    QTest::mouseClick(f.Fine, Qt::LeftButton);
    settle();
    EXPECT_FALSE(forms.isLoaded<F_PrenotazioneSpiaggia>());
    // A count of exactly 1 shows that the note was stored and that saving did not add a second
    // booking with it.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioniSpiaggia WHERE NotePrenotazione = 'Vicino al bar'")), 1);
}

// A catalogue window (sectors, equipment, article types, packages): a row picked and its name typed
// over; a click on another row, Escape (where it empties the entry) and "Nuovo" ask about the entry
// changed and "Annulla" keeps it; "Esci" asks once more, answered as the case says.
template <class F>
CatalogoSpiaggiaForm *trovaCatalogo(const vm::ui::FormRegistry &forms)
{
    // Turns the typed search into a function with the same signature for each window, so the table
    // can hold a pointer to it. The result is null when the window is not loaded.
    return forms.find<F>();
}

// One case for each catalogue window. The functions are plain pointers, so the lambdas in the
// table must capture nothing.
struct CatalogoUscita {
    const char *finestra;
    CatalogoSpiaggiaForm *(*trova)(const vm::ui::FormRegistry &forms);
    const char *tabella;
    // Serves twice: as the column in the archive and as the object name of the box in the window.
    // The same holds for campoNome.
    const char *campoCodice;
    const char *campoNome;
    void (*semina)(const vm::rooms::test::RoomsArchive &archivio, const QString &codice, const QString &nome);
    bool escape;             // Escape in the name box empties the entry
    const char *aggiornamento; // the save's own question about a stored row
    Answer risposta;         // to the question of "Esci"
};

const CatalogoUscita kCataloghi[] = {
    {"F_SettoriSpiaggia", &trovaCatalogo<F_SettoriSpiaggia>, "TabellaSettoriSpiaggia", "CodiceSettore", "Settore",
     [](const vm::rooms::test::RoomsArchive &a, const QString &codice, const QString &nome) {
         a.riga(QStringLiteral("TabellaSettoriSpiaggia"), {{"CodiceSettore", codice}, {"Settore", nome}, {"Colore", 255.0}});
     },
     true, "si stà aggiornando un settore già esistente", Answer::Yes},
    {"F_TipologiaAttrezzatureSpiaggia", &trovaCatalogo<F_TipologiaAttrezzatureSpiaggia>, "TabellaTipologieAttrezzatureSpiaggia", "CodiceAttrezzatura", "Attrezzatura",
     [](const vm::rooms::test::RoomsArchive &a, const QString &codice, const QString &nome) {
         a.riga(QStringLiteral("TabellaTipologieAttrezzatureSpiaggia"), {{"CodiceAttrezzatura", codice}, {"Attrezzatura", nome}, {"Qta", 1.0}});
     },
     true, "si stà aggiornando un'attrezzatura già esistente", Answer::Yes},
    {"F_TipologiaArticoliSpiaggia", &trovaCatalogo<F_TipologiaArticoliSpiaggia>, "TabellaTipologieArticoliSpiaggia", "CodiceArticolo", "Articolo",
     [](const vm::rooms::test::RoomsArchive &a, const QString &codice, const QString &nome) {
         // The two picture paths are made from the code, so each seeded article has its own. This
         // case answers "No" to the last question, so no update question is expected and its text
         // stays empty.
         a.riga(QStringLiteral("TabellaTipologieArticoliSpiaggia"),
                {{"CodiceArticolo", codice}, {"Articolo", nome}, {"Tipo", QStringLiteral("Prenotabile")}, {"Colore", 255.0},
                 {"PercorsoImmagineArticoloLibero", codice + QStringLiteral("libero.gif")},
                 {"PercorsoImmagineArticoloOccupato", codice + QStringLiteral("occupato.gif")}, {"LarghezzaArticoloLibero", 1.0},
                 {"AltezzaArticoloLibero", 1.0}, {"LarghezzaArticoloOccupato", 1.0}, {"AltezzaArticoloOccupato", 1.0}});
     },
     true, "", Answer::No},
    {"F_TipologiaPacchettiSpiaggia", &trovaCatalogo<F_TipologiaPacchettiSpiaggia>, "TabellaTipologiePacchettiSpiaggia", "CodicePacchetto", "Pacchetto",
     [](const vm::rooms::test::RoomsArchive &a, const QString &codice, const QString &nome) {
         a.riga(QStringLiteral("TabellaTipologiePacchettiSpiaggia"), {{"CodicePacchetto", codice}, {"Pacchetto", nome}});
     },
     true, "si stà aggiornando un pacchetto già esistente", Answer::Yes},
};

class UscitaCataloghiSpiaggia : public CatalogoSpiaggiaFormsTest, public ::testing::WithParamInterface<CatalogoUscita>
{
protected:
    void SetUp() override
    {
        CatalogoSpiaggiaFormsTest::SetUp();
        // Must follow the base SetUp, which prepares the archive. The test ends by comparing the
        // whole table with its own two rows, so rows already there would break it. A table name
        // cannot be a bound parameter, hence the text substitution.
        archivio.db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(GetParam().tabella))); // the archive's own article types
    }
    // The row of the code, clicked as the operator clicks it.
    static void scegli(CatalogoSpiaggiaForm &f, const QString &codice)
    {
        // The row is found by its code in column 1, but the click goes to the name in column 2.
        for (int r = 1; r < f.RigheArt->rows(); ++r)
            if (f.RigheArt->textMatrix(r, 1) == codice) {
                click(*f.RigheArt, r, 2);
                return;
            }
        ADD_FAILURE() << "no row " << codice.toStdString();
    }
};

TEST_P(UscitaCataloghiSpiaggia, ARowChangedIsAskedAboutByEveryWayOut)
{
    const CatalogoUscita &c = GetParam();
    c.semina(archivio, QStringLiteral("S1"), QStringLiteral("1 Nord"));
    c.semina(archivio, QStringLiteral("S2"), QStringLiteral("2 Sud"));
    ASSERT_TRUE(commands.open(QString::fromLatin1(c.finestra)));
    CatalogoSpiaggiaForm *f = c.trova(forms);
    ASSERT_TRUE(f);
    vm::test::attiva(*f);
    // The window is held by its common base type, so its code and name boxes are found by object
    // name.
    auto *codice = f->findChild<QLineEdit *>(QString::fromLatin1(c.campoCodice));
    auto *nome = f->findChild<QLineEdit *>(QString::fromLatin1(c.campoNome));
    ASSERT_TRUE(codice && nome);
    scegli(*f, QStringLiteral("S1"));
    ASSERT_EQ(codice->text(), QStringLiteral("S1"));
    nome->setFocus(Qt::TabFocusReason);
    // Focus given as by Tab selects the whole text in a Qt line edit; End drops the selection, so
    // the keys are added to "1 Nord" and do not replace it.
    QTest::keyClick(nome, Qt::Key_End);
    QTest::keyClicks(nome, QStringLiteral(" mare"));

    // Each refused way out is scripted once just before it is tried; the entry must come through
    // all of them as typed, or the next one would have nothing to ask about.
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Cancel);
    scegli(*f, QStringLiteral("S2"));
    EXPECT_EQ(nome->text(), QStringLiteral("1 Nord mare")) << "asked once a click, the row shown kept";
    if (c.escape) {
        dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Cancel);
        QTest::keyClick(nome, Qt::Key_Escape);
    }
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Cancel);
    QTest::mouseClick(f->Nuovo, Qt::LeftButton);
    EXPECT_EQ(codice->text(), QStringLiteral("S1"));
    EXPECT_EQ(nome->text(), QStringLiteral("1 Nord mare"));

    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(c.risposta);
    // Saving a stored row brings a second question, with the window's own wording, and only when
    // the first is answered "Sì".
    if (c.risposta == Answer::Yes)
        dialogs.expectMessage(QString::fromUtf8(c.aggiornamento)).answer(Answer::Yes);
    QTest::mouseClick(f->Fine, Qt::LeftButton);
    settle();
    EXPECT_EQ(c.trova(forms), nullptr);
    // The whole table is compared in the order of insertion: "Sì" gives "1 Nord mare" and "2 Sud",
    // "No" gives "1 Nord" and "2 Sud". This also shows that no row was added and that S2 was left
    // alone.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT %1 FROM %2 ORDER BY Indice").arg(QLatin1String(c.campoNome), QLatin1String(c.tabella))),
              (QStringList{c.risposta == Answer::Yes ? QStringLiteral("1 Nord mare") : QStringLiteral("1 Nord"), QStringLiteral("2 Sud")}));
}

// The window's name becomes the end of the test's name; it has only letters and an underscore,
// which GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Cataloghi, UscitaCataloghiSpiaggia, ::testing::ValuesIn(kCataloghi),
                         [](const ::testing::TestParamInfo<CatalogoUscita> &caso) { return std::string(caso.param.finestra); });

} // namespace

} // namespace vm::beach::test
