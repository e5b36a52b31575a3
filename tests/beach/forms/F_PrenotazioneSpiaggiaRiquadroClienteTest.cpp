// The beach booking's customer frame holds part of the booking shown: a customer brought in from
// the grid and changed there, or typed and not put in yet, is asked about as the rest of the
// booking is before the frame or the booking is left; "Sì" puts it in and stores the booking.
#include "beach/forms/OperatorePrenotazioneSpiaggiaTest.h"

#include "support/UscitaElenco.h"

namespace vm::beach::test {

namespace {

using vm::test::kSalvareLeModifiche;
using vm::ui::Answer;

enum class LasciaRiquadro { Esci, Nuovo, Riga };

struct CasoRiquadroCliente {
    LasciaRiquadro via;
    Answer risposta;
    const char *nome;
};

class RiquadroClienteSpiaggia : public OperatorePrenotazioneSpiaggia, public ::testing::WithParamInterface<CasoRiquadroCliente>
{
};

// Mario Rossi's row clicked, "M" and the telephone "055 123" given in the frame, then "Esci", the
// frame's "Nuovo" or a click on the row again (which brings it in as it then stands).
TEST_P(RiquadroClienteSpiaggia, ACustomerChangedInTheFrameIsAskedAbout)
{
    const CasoRiquadroCliente caso = GetParam();
    F_PrenotazioneSpiaggia &f = apriSalvata();
    const QStringList prima = registrati(indice);
    ASSERT_EQ(prima.size(), 1);
    ASSERT_FALSE(f.hasUnsavedChanges());
    clicca(f, 1);
    ASSERT_EQ(f.RagSociale->currentText(), QStringLiteral("Mario Rossi"));
    EXPECT_FALSE(f.hasUnsavedChanges()) << "a row brought in is no change";
    QTest::mouseClick(f.Maschio, Qt::LeftButton, {}, QPoint(6, f.Maschio->height() / 2));
    QTest::keyClicks(f.Telefono, QStringLiteral("055 123"));
    EXPECT_TRUE(f.hasUnsavedChanges());

    dialogs.expectMessage(kSalvareLeModifiche).answer(caso.risposta);
    if (caso.risposta == Answer::Yes)
        dialogs.expectMessage(kAggiornando).answer(Answer::Yes);
    if (caso.via == LasciaRiquadro::Riga)
        clicca(f, 1);
    else
        QTest::mouseClick(caso.via == LasciaRiquadro::Esci ? f.Fine : f.Command1, Qt::LeftButton);
    settle();

    const QString riga = prima.at(0).section(u'|', 0, 0);
    switch (caso.risposta) {
    case Answer::Cancel:
        EXPECT_TRUE(forms.isLoaded<F_PrenotazioneSpiaggia>());
        EXPECT_EQ(f.Telefono->text(), QStringLiteral("055 123"));
        EXPECT_EQ(registrati(indice), prima);
        dialogs.expectMessage(kSalvareLeModifiche).answer(Answer::No);
        QTest::mouseClick(f.Fine, Qt::LeftButton);
        settle();
        break;
    case Answer::No:
        EXPECT_EQ(registrati(indice), prima);
        if (caso.via != LasciaRiquadro::Esci) {
            EXPECT_EQ(f.Telefono->text(), QString());
            EXPECT_FALSE(f.hasUnsavedChanges());
        }
        break;
    default:
        // The customer's own row, with the telephone.
        EXPECT_EQ(registrati(indice), QStringList{riga + QStringLiteral("|Mario Rossi|055 123")});
        if (caso.via != LasciaRiquadro::Esci) {
            EXPECT_FALSE(f.hasUnsavedChanges());
            EXPECT_EQ(f.Telefono->text(), caso.via == LasciaRiquadro::Riga ? QStringLiteral("055 123") : QString());
        }
        break;
    }
    if (caso.via == LasciaRiquadro::Esci) {
        EXPECT_FALSE(forms.isLoaded<F_PrenotazioneSpiaggia>());
    }
}

INSTANTIATE_TEST_SUITE_P(Risposte, RiquadroClienteSpiaggia,
                         ::testing::Values(CasoRiquadroCliente{LasciaRiquadro::Esci, Answer::Yes, "EsciSi"},
                                           CasoRiquadroCliente{LasciaRiquadro::Esci, Answer::No, "EsciNo"},
                                           CasoRiquadroCliente{LasciaRiquadro::Esci, Answer::Cancel, "EsciAnnulla"},
                                           CasoRiquadroCliente{LasciaRiquadro::Nuovo, Answer::Yes, "NuovoSi"},
                                           CasoRiquadroCliente{LasciaRiquadro::Nuovo, Answer::No, "NuovoNo"},
                                           CasoRiquadroCliente{LasciaRiquadro::Riga, Answer::Yes, "RigaSi"},
                                           CasoRiquadroCliente{LasciaRiquadro::Riga, Answer::No, "RigaNo"}),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// A customer typed in the frame and not put in refuses the document as any unsaved typing does.
TEST_F(RiquadroClienteSpiaggia, ACustomerTypedAndNotPutInWaitsForTheSaveBeforeTheDocument)
{
    F_PrenotazioneSpiaggia &f = apriSalvata();
    QTest::keyClicks(f.Cognome, QStringLiteral("Verdi"));
    QTest::mouseClick(f.Command8, Qt::LeftButton);
    ASSERT_TRUE(f.FrameCreaDoc->isVisible());
    dialogs.expectMessage(QStringLiteral("Attenzione, la prenotazione è stata modificata: registrarla prima di creare il documento."));
    f.TrasformaIn->setFocus();
    QTest::keyClick(f.TrasformaIn, Qt::Key_Space);
    settle();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Testate")), 0);
    dialogs.expectMessage(kSalvareLeModifiche).answer(Answer::No);
    QTest::mouseClick(f.Fine, Qt::LeftButton);
    settle();
}

} // namespace

} // namespace vm::beach::test
