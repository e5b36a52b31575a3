// Leaving a beach booking or a sector with changes, as the operator leaves it: the
// form asks whether to save first; "Annulla" stays on the record as typed, "No" leaves it unsaved,
// "Sì" stores it; a record left unchanged is left without a question.
#include "beach/forms/CatalogoSpiaggiaTestSupport.h"
#include "beach/forms/PrenotazioneSpiaggiaFormTest.h"

#include "beach/forms/F_SettoriSpiaggia.h"

#include "support/Operatore.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace vm::beach::test {

namespace {

using vm::ui::Answer;

const QString kDomandaSpiaggia = QStringLiteral("Salvare le modifiche apportate?");

enum class ViaSpiaggia { Indietro, Avanti, Esci, Chiudi };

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
        settle();
    }
    QString nota(std::int32_t indice) const
    {
        return archivio.db().openRecordset(QStringLiteral("SELECT NotePrenotazione FROM TabellaPrenotazioniSpiaggia WHERE Indice = ?"),
                                         {indice})
            .value(0)
            .toString();
    }
};

TEST_P(UscitaPrenotazioneSpiaggia, TheBookingWithChangesIsAskedAboutAndTheLineEntryGoesWithIt)
{
    archivio.prenotazione(1, giornoSpiaggia(1, 7, 2025));
    const std::int32_t indice = archivio.prenotazione(2, giornoSpiaggia(2, 7, 2025));
    archivio.posto(indice, QStringLiteral("01"), QStringLiteral("1"), giornoSpiaggia(1, 8, 2025), giornoSpiaggia(2, 8, 2025));
    archivio.prenotazione(3, giornoSpiaggia(3, 7, 2025));
    archivio.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire = indice;
    F_PrenotazioneSpiaggia &f = apri();

    digita(f.NotePrenotazione, QStringLiteral("Vicino al bar"));
    digita(f.Codice, QStringLiteral("LET")); // a line begun, not put in
    dialogs.expectMessage(kDomandaSpiaggia).answer(Answer::Cancel);
    esci(f);
    ASSERT_EQ(forms.find<F_PrenotazioneSpiaggia>(), &f);
    EXPECT_EQ(f.NumeroPrenotazione->text(), QStringLiteral("2"));
    EXPECT_EQ(f.NotePrenotazione->text(), QStringLiteral("Vicino al bar"));

    dialogs.expectMessage(kDomandaSpiaggia).answer(Answer::No);
    esci(f);
    EXPECT_EQ(nota(indice), QString());
    if (GetParam() == ViaSpiaggia::Esci || GetParam() == ViaSpiaggia::Chiudi) {
        EXPECT_FALSE(forms.isLoaded<F_PrenotazioneSpiaggia>());
        return;
    }
    EXPECT_NE(f.NumeroPrenotazione->text(), QStringLiteral("2"));
    EXPECT_EQ(f.Codice->text(), QString()) << "the line begun went with its booking";
    EXPECT_EQ(f.NotePrenotazione->text(), QString());
    esci(f); // unchanged: no question
}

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
    dialogs.expectMessage(kDomandaSpiaggia).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("non ci sono clienti associati")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("si stà aggiornando una prenotazione già esistente")).answer(Answer::Yes);
    QTest::mouseClick(f.Fine, Qt::LeftButton);
    settle();
    EXPECT_FALSE(forms.isLoaded<F_PrenotazioneSpiaggia>());
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioniSpiaggia WHERE NotePrenotazione = 'Vicino al bar'")), 1);
}

// A catalogue: a row picked, Escape, "Nuovo" and "Esci" ask about the entry changed.
class UscitaCataloghiSpiaggia : public CatalogoSpiaggiaFormsTest
{
};

TEST_F(UscitaCataloghiSpiaggia, ASectorChangedIsAskedAboutByEveryWayOut)
{
    archivio.riga(QStringLiteral("TabellaSettoriSpiaggia"), {{"CodiceSettore", "S1"}, {"Settore", "1 Nord"}, {"Colore", 255}});
    archivio.riga(QStringLiteral("TabellaSettoriSpiaggia"), {{"CodiceSettore", "S2"}, {"Settore", "2 Sud"}, {"Colore", 65280}});
    auto &f = apri<F_SettoriSpiaggia>("F_SettoriSpiaggia");
    click(*f.RigheArt, 1, 1);
    ASSERT_EQ(f.CodiceSettore->text(), QStringLiteral("S1"));
    f.Settore->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.Settore, Qt::Key_End);
    QTest::keyClicks(f.Settore, QStringLiteral(" mare"));

    dialogs.expectMessage(kDomandaSpiaggia).answer(Answer::Cancel);
    click(*f.RigheArt, 2, 1);
    EXPECT_EQ(f.Settore->text(), QStringLiteral("1 Nord mare")) << "asked once a click, the sector shown kept";
    dialogs.expectMessage(kDomandaSpiaggia).answer(Answer::Cancel);
    QTest::keyClick(f.Settore, Qt::Key_Escape);
    dialogs.expectMessage(kDomandaSpiaggia).answer(Answer::Cancel);
    QTest::mouseClick(f.Nuovo, Qt::LeftButton);
    EXPECT_EQ(f.CodiceSettore->text(), QStringLiteral("S1"));

    dialogs.expectMessage(kDomandaSpiaggia).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("si stà aggiornando un settore già esistente")).answer(Answer::Yes);
    QTest::mouseClick(f.Fine, Qt::LeftButton);
    settle();
    EXPECT_FALSE(forms.isLoaded<F_SettoriSpiaggia>());
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Settore FROM TabellaSettoriSpiaggia WHERE CodiceSettore = 'S1'")),
              QStringList{"1 Nord mare"});
}

} // namespace

} // namespace vm::beach::test
