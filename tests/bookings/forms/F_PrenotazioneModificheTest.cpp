// The booking's changes have one keeper, as the receptionist finds: the price mode, the extras'
// type filter and a line given up in its entry row neither drop typing nor delete a stored line
// without the question, each answered Sì, No and Annulla, and what is stored read back.
#include "bookings/forms/BookingsFormsTestSupport.h"

#include "support/Operatore.h"
#include "support/UscitaElenco.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace vm::bookings::test {

namespace {

using vm::test::kSalvareLeModifiche;
using vm::ui::Answer;

const QString kAggiornamento = QStringLiteral("si stà aggiornando una prenotazione già esistente");

// Booking 1: room 101 for 400, the extras "Cena" (Bar, 35,50) and "Ora 10:00" (Telefono, 12): 447,50.
class F_PrenotazioneModifiche : public BookingsFormsTest
{
protected:
    std::int32_t prenotazione()
    {
        const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
        archivio.rigaCamera(p, QStringLiteral("101"), giorno(1, 8, 2025), giorno(5, 8, 2025), 400);
        archivio.accessorio(p, QStringLiteral("Bar"), QStringLiteral("Cena"), 35.5, 1);
        archivio.accessorio(p, QStringLiteral("Telefono"), QStringLiteral("Ora 10:00"), 12, 2);
        archivio.riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
                      {{"IndicePrenotazioneAssociata", p}, {"RagSociale", QStringLiteral("Rossi Anna")}, {"IndiceRiga", 1},
                       {"NroCameraCliente", QStringLiteral("101")}});
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = 447.5"));
        return p;
    }

    F_Prenotazione &apriAttiva(std::int32_t indice)
    {
        F_Prenotazione &f = apri(indice);
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }

    // "Esci", its question answered as given (none expected when `risposta` is empty).
    void esci(F_Prenotazione &f, std::optional<Answer> risposta)
    {
        if (risposta) {
            dialogs.expectMessage(kSalvareLeModifiche).answer(*risposta);
            if (*risposta == Answer::Yes)
                dialogs.expectMessage(kAggiornamento).answer(Answer::Yes);
        }
        vm::test::premi(f.Fine);
    }

    QString testata() const
    {
        return archivio.righe(QStringLiteral("SELECT COALESCE(NotePrenotazione, ''), PrezziACamera, PrezziAPersona, Totale"
                                             " FROM TabellaPrenotazioni"))
            .join(u';');
    }
    QStringList camere() const
    {
        return archivio.righe(QStringLiteral("SELECT Indice, NroCamera, Avere FROM TabellaMovimenti WHERE Tipo = 'PrenotazioneCamera'"
                                             " ORDER BY IndiceRiga"));
    }
    QStringList accessori() const
    {
        return archivio.righe(QStringLiteral("SELECT Indice, Descrizione, Qta, Avere FROM TabellaMovimenti WHERE Tipo = 'Accessori'"
                                             " ORDER BY IndiceRiga"));
    }
};

class PrezziConRisposta : public F_PrenotazioneModifiche, public ::testing::WithParamInterface<Answer>
{
};

// "Culla" typed into the notes, then "PREZZI A PERSONA" clicked: the booking is asked about under
// the mode it was shown with; the mode is set after Sì and No, and the close asks again.
TEST_P(PrezziConRisposta, ThePriceModeAsksAboutTheChangesAndSetsItsModeAfterTheAnswer)
{
    F_Prenotazione &f = apriAttiva(prenotazione());
    f.NotePrenotazione->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f.NotePrenotazione, QStringLiteral("Culla"));
    ASSERT_TRUE(f.hasUnsavedChanges());

    dialogs.expectMessage(kSalvareLeModifiche).answer(GetParam());
    if (GetParam() == Answer::Yes)
        dialogs.expectMessage(kAggiornamento).answer(Answer::Yes);
    QTest::mouseClick(f.PrezziAPersona, Qt::LeftButton, {}, QPoint(6, f.PrezziAPersona->height() / 2));
    settle();

    EXPECT_EQ(f.NotePrenotazione->toPlainText(), QStringLiteral("Culla"));
    if (GetParam() == Answer::Cancel) {
        EXPECT_TRUE(f.PrezziACamera->isChecked()) << "the mode stays as it was";
        EXPECT_EQ(f.GrigliaCamerePrenotate->textMatrix(1, RigheCamere::Prezzo), QStringLiteral("400,00"));
        EXPECT_EQ(testata(), QStringLiteral("|Vero|Falso|447,5"));
        esci(f, Answer::No);
        EXPECT_FALSE(forms.isLoaded<F_Prenotazione>());
        EXPECT_EQ(testata(), QStringLiteral("|Vero|Falso|447,5")) << "nothing stored";
        return;
    }
    // The mode is set, its prices emptied: the booking is changed again, or still.
    EXPECT_TRUE(f.PrezziAPersona->isChecked());
    EXPECT_EQ(f.GrigliaCamerePrenotate->textMatrix(1, RigheCamere::Prezzo), QString());
    EXPECT_TRUE(f.hasUnsavedChanges());
    if (GetParam() == Answer::Yes) {
        EXPECT_EQ(testata(), QStringLiteral("Culla|Vero|Falso|447,5")) << "stored as shown before the click: per room";
        EXPECT_EQ(camere().value(0).section(u'|', 1), QStringLiteral("101|400"));
        esci(f, Answer::No);
        EXPECT_FALSE(forms.isLoaded<F_Prenotazione>());
        EXPECT_EQ(testata(), QStringLiteral("Culla|Vero|Falso|447,5"));
        return;
    }
    EXPECT_EQ(testata(), QStringLiteral("|Vero|Falso|447,5")) << "No stores nothing";
    // Clicked back: asked again, the mode back; the note still to be asked about at the close.
    dialogs.expectMessage(kSalvareLeModifiche).answer(Answer::No);
    QTest::mouseClick(f.PrezziACamera, Qt::LeftButton, {}, QPoint(6, f.PrezziACamera->height() / 2));
    settle();
    EXPECT_TRUE(f.PrezziACamera->isChecked());
    EXPECT_TRUE(f.hasUnsavedChanges());
    esci(f, Answer::Yes);
    EXPECT_FALSE(forms.isLoaded<F_Prenotazione>());
    EXPECT_EQ(testata(), QStringLiteral("Culla|Vero|Falso|47,5")) << "per room, the line's price emptied by the switch: 0 + 35,50 + 12";
    EXPECT_EQ(camere().value(0).section(u'|', 1), QStringLiteral("101|0"));
}

INSTANTIATE_TEST_SUITE_P(Risposte, PrezziConRisposta, ::testing::Values(Answer::Yes, Answer::No, Answer::Cancel),
                         vm::test::NomeRisposta());

// How a line taken into its entry row is given up.
enum class Rinuncia { CameraEsc, AccessorioC, AccessorioEsc };

struct CasoRinuncia {
    Rinuncia come;
    const char *nome;
};

class RinunciaRiga : public F_PrenotazioneModifiche, public ::testing::WithParamInterface<CasoRinuncia>
{
};

// The line double-clicked into its entry row is out of the booking: leaving asks, "Annulla" stays.
// Given up (Escape in its grid, or "C"), it is back as stored, in its place, and nothing is left to
// ask about; "Registra" keeps it stored under its own key.
TEST_P(RinunciaRiga, ALineGivenUpGoesBackAsStored)
{
    const std::int32_t p = prenotazione();
    archivio.rigaCamera(p, QStringLiteral("102"), giorno(1, 8, 2025), giorno(3, 8, 2025), 200, 0, 2);
    const QStringList camerePrima = camere(), accessoriPrima = accessori();
    F_Prenotazione &f = apriAttiva(p);
    const bool camera = GetParam().come == Rinuncia::CameraEsc;
    f.SSTab2->setCurrentIndex(camera ? 0 : 1);
    ui::FlexGrid &griglia = camera ? *f.GrigliaCamerePrenotate : *f.RigheArt;
    const int colonnaNome = camera ? int(RigheCamere::NroCamera) : int(RigheAccessori::Descrizione);
    const QStringList prima = colonna(griglia, colonnaNome);

    doppioClick(griglia, 1, colonnaNome);
    ASSERT_EQ(camera ? f.NC->text() : f.Descrizione->currentText(), prima.first());
    ASSERT_EQ(colonna(griglia, colonnaNome), prima.mid(1));
    // A second line taken out puts the first one back: the entry row shows one line.
    doppioClick(griglia, 1, colonnaNome);
    EXPECT_EQ(camera ? f.NC->text() : f.Descrizione->currentText(), prima.at(1));
    EXPECT_EQ(colonna(griglia, colonnaNome), prima.mid(0, 1));
    EXPECT_TRUE(f.hasUnsavedChanges());
    esci(f, Answer::Cancel);
    ASSERT_TRUE(forms.isLoaded<F_Prenotazione>());

    if (GetParam().come == Rinuncia::AccessorioC) {
        vm::test::premi(f.Command3);
    } else {
        griglia.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&griglia, Qt::Key_Escape);
    }
    EXPECT_EQ(colonna(griglia, colonnaNome), prima) << "back in its place";
    EXPECT_EQ(camera ? f.NC->text() : f.Descrizione->currentText(), QString());
    EXPECT_EQ(f.TotaleCamerePrenotate->text(), QStringLiteral("600,00"));
    EXPECT_EQ(f.TotaleAccessori->text(), QStringLiteral("47,50"));
    EXPECT_FALSE(f.hasUnsavedChanges());

    dialogs.expectMessage(kAggiornamento).answer(Answer::Yes);
    vm::test::premi(f.Registra);
    EXPECT_EQ(camere(), camerePrima);
    EXPECT_EQ(accessori(), accessoriPrima);
    EXPECT_EQ(colonna(griglia, colonnaNome), prima);
    esci(f, std::nullopt);
    EXPECT_FALSE(forms.isLoaded<F_Prenotazione>());
    EXPECT_EQ(camere(), camerePrima);
    EXPECT_EQ(accessori(), accessoriPrima);
}

INSTANTIATE_TEST_SUITE_P(Righe, RinunciaRiga,
                         ::testing::Values(CasoRinuncia{Rinuncia::CameraEsc, "CameraEsc"}, CasoRinuncia{Rinuncia::AccessorioC, "AccessorioC"},
                                           CasoRinuncia{Rinuncia::AccessorioEsc, "AccessorioEsc"}),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// The extra "Acqua" (Qta 2, 12,00) put in, then the type filter: a type picked from its list, or
// its "C". The filter shows the extras as loaded: asked first.
struct CasoFiltro {
    bool tipo; // "Bar" picked, or "C"
    Answer risposta;
};

class FiltroAccessori : public F_PrenotazioneModifiche, public ::testing::WithParamInterface<CasoFiltro>
{
};

TEST_P(FiltroAccessori, TheFilterAsksAboutAnExtraNotSavedAndShowsItsTypeAfterTheAnswer)
{
    const std::int32_t p = prenotazione();
    F_Prenotazione &f = apriAttiva(p);
    f.SSTab2->setCurrentIndex(1);
    f.Tipo->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f.Tipo->lineEdit(), QStringLiteral("Bar"));
    f.Descrizione->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f.Descrizione->lineEdit(), QStringLiteral("Acqua"));
    f.Qta->setFocus(Qt::TabFocusReason);
    f.Qta->selectAll();
    QTest::keyClicks(f.Qta, QStringLiteral("2"));
    f.Prezzo->setFocus(Qt::TabFocusReason);
    f.Prezzo->selectAll();
    QTest::keyClicks(f.Prezzo, QStringLiteral("12"));
    f.Iva->setText(QStringLiteral("10"));
    vm::test::premi(f.Ins);
    ASSERT_EQ(colonna(*f.RigheArt, RigheAccessori::Descrizione), (QStringList{"Cena", "Ora 10:00", "Acqua"}));
    ASSERT_EQ(f.Totale->text(), QStringLiteral("459,50"));

    const CasoFiltro caso = GetParam();
    dialogs.expectMessage(kSalvareLeModifiche).answer(caso.risposta);
    if (caso.risposta == Answer::Yes)
        dialogs.expectMessage(kAggiornamento).answer(Answer::Yes);
    if (caso.tipo)
        vm::test::scegli(f.TipoSel, QStringLiteral("Bar"), vm::test::Con::Mouse);
    else
        vm::test::premi(f.Command12);

    const QString filtro = caso.tipo ? QStringLiteral("Bar") : QString();
    switch (caso.risposta) {
    case Answer::Cancel:
        EXPECT_EQ(f.TipoSel->currentText(), QString()) << "the filter in force";
        EXPECT_EQ(colonna(*f.RigheArt, RigheAccessori::Descrizione), (QStringList{"Cena", "Ora 10:00", "Acqua"}));
        EXPECT_EQ(f.Totale->text(), QStringLiteral("459,50"));
        EXPECT_EQ(accessori().size(), 2);
        esci(f, Answer::Yes);
        EXPECT_EQ(accessori().value(2).section(u'|', 1), QStringLiteral("Acqua|2|12"));
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioni")), QStringList{"459,5"});
        break;
    case Answer::No:
        EXPECT_EQ(f.TipoSel->currentText(), filtro);
        EXPECT_EQ(colonna(*f.RigheArt, RigheAccessori::Descrizione), caso.tipo ? QStringList{"Cena"} : (QStringList{"Cena", "Ora 10:00"}))
            << "the extras as loaded";
        EXPECT_EQ(f.Totale->text(), QStringLiteral("447,50")) << "the total of what the save would store";
        EXPECT_FALSE(f.hasUnsavedChanges());
        esci(f, std::nullopt);
        EXPECT_EQ(accessori().size(), 2);
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioni")), QStringList{"447,5"});
        break;
    default:
        EXPECT_EQ(f.TipoSel->currentText(), filtro);
        EXPECT_EQ(colonna(*f.RigheArt, RigheAccessori::Descrizione),
                  caso.tipo ? (QStringList{"Cena", "Acqua"}) : (QStringList{"Cena", "Ora 10:00", "Acqua"}));
        EXPECT_EQ(f.Totale->text(), QStringLiteral("459,50"));
        EXPECT_EQ(accessori().value(2).section(u'|', 1), QStringLiteral("Acqua|2|12"));
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioni")), QStringList{"459,5"});
        esci(f, std::nullopt);
        break;
    }
    EXPECT_FALSE(forms.isLoaded<F_Prenotazione>());
}

INSTANTIATE_TEST_SUITE_P(Filtri, FiltroAccessori,
                         ::testing::Values(CasoFiltro{true, Answer::Yes}, CasoFiltro{true, Answer::No}, CasoFiltro{true, Answer::Cancel},
                                           CasoFiltro{false, Answer::Yes}, CasoFiltro{false, Answer::No},
                                           CasoFiltro{false, Answer::Cancel}),
                         [](const auto &caso) {
                             return std::string(caso.param.tipo ? "Tipo" : "C")
                                    + vm::test::NomeRisposta()(::testing::TestParamInfo<Answer>(caso.param.risposta, 0));
                         });

} // namespace

} // namespace vm::bookings::test
