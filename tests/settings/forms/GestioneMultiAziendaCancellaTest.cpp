// "Elimina Azienda" with another code typed over the company shown: the company deleted is the one
// shown, and its changes are asked about first.
#include "settings/forms/GestioneMultiAzienda.h"

#include "settings/forms/SettingsFormsTestSupport.h"

#include "shared/forms/MessaggioBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using vm::settings::GestioneMultiAzienda;
using vm::ui::Answer;

namespace {

class MultiAziendaCancellaTest : public vm::settings::test::SettingsForm
{
protected:
    void SetUp() override
    {
        SettingsForm::SetUp();
        accedi(QStringLiteral("Amministratore"));
        azienda(QStringLiteral("01"), QStringLiteral("Hotel Mare"));
        azienda(QStringLiteral("02"), QStringLiteral("Lido Sole"));
    }
    QString ragSociale(const QString &c) const
    {
        return scalar(QStringLiteral("SELECT COALESCE(MAX(RagSociale), '<cancellata>') FROM ConfigurazioneMultiAzienda"
                                     " WHERE CodiceAzienda = ?"),
                      {c})
            .toString();
    }
    // Company 01 loaded by its code, " Srl" typed at the end of its name, then "02" typed in the
    // code box and not loaded.
    GestioneMultiAzienda &cambiataEAltroCodice()
    {
        GestioneMultiAzienda &f = forms.show<GestioneMultiAzienda>();
        settle();
        f.CodiceAzienda->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(f.CodiceAzienda->lineEdit(), QStringLiteral("01"));
        f.AggiornaDatiAzienda->click();
        QLineEdit *nome = f.testo(QStringLiteral("RagSociale"));
        EXPECT_EQ(nome->text(), QStringLiteral("Hotel Mare"));
        nome->setFocus(Qt::TabFocusReason);
        QTest::keyClick(nome, Qt::Key_End);
        QTest::keyClicks(nome, QStringLiteral(" Srl"));
        f.CodiceAzienda->setFocus(Qt::TabFocusReason);
        f.CodiceAzienda->lineEdit()->selectAll();
        QTest::keyClicks(f.CodiceAzienda->lineEdit(), QStringLiteral("02"));
        return f;
    }
    void conferma()
    {
        settle();
        auto *notizia = forms.find<vm::shared::MessaggioBox>();
        ASSERT_NE(notizia, nullptr);
        EXPECT_EQ(notizia->Scritta->toPlainText(), QStringLiteral("Operazione Effettuata!"));
        forms.unload<vm::shared::MessaggioBox>();
        settle();
    }
};

struct CasoCancella
{
    const char *nome;
    Answer salvare;        // "Salvare le modifiche apportate?"
    Answer cancellare;     // "ATTENZIONE! Cancellare l'azienda selezionata?" (when asked)
    const char *stored01;  // company 01 afterwards
    const char *mostrato;  // the name box afterwards
    bool chiedeAncora;     // 01 still shows changes, "02" still typed in the code box
};

class MultiAziendaCancellaCasi : public MultiAziendaCancellaTest, public ::testing::WithParamInterface<CasoCancella>
{
};

TEST_P(MultiAziendaCancellaCasi, DeletesTheCompanyShownNeverTheCodeTypedAndAsksAboutItsChangeFirst)
{
    const CasoCancella &c = GetParam();
    GestioneMultiAzienda &f = cambiataEAltroCodice();
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(c.salvare);
    if (c.salvare == Answer::Yes)
        dialogs.expectMessage(QStringLiteral("ATTENZIONE!\nSi stà aggiornando l'anagrafica dell'azienda con codice azienda: 01"
                                             "\n\nContinuare?"))
            .answer(Answer::Yes);
    if (c.salvare != Answer::Cancel) {
        dialogs.expectMessage(QStringLiteral("ATTENZIONE! Cancellare l'azienda selezionata?")).answer(c.cancellare);
        if (c.cancellare != Answer::Yes)
            dialogs.expectMessage(QStringLiteral("Operazione Annullata"));
    }
    f.Cancella->click(); // pressed from the keyboard: the code box keeps the focus
    const QString mostrato = f.testo(QStringLiteral("RagSociale"))->text();
    if (c.salvare == Answer::Yes || (c.salvare == Answer::No && c.cancellare == Answer::Yes))
        conferma();
    EXPECT_EQ(ragSociale(QStringLiteral("02")), QStringLiteral("Lido Sole")) << "a company never shown deleted";
    EXPECT_EQ(ragSociale(QStringLiteral("01")), QString::fromUtf8(c.stored01));
    EXPECT_EQ(mostrato, QString::fromUtf8(c.mostrato));
    // The code box left: "02" typed there loads it, asking first while 01 still shows changes.
    if (c.chiedeAncora)
        dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::Cancel);
    f.Nuovo->setFocus(Qt::TabFocusReason);
    settle();
}

INSTANTIATE_TEST_SUITE_P(
    Risposte, MultiAziendaCancellaCasi,
    ::testing::Values(CasoCancella{"SavedThenDeleted", Answer::Yes, Answer::Yes, "<cancellata>", "", false},
                      CasoCancella{"SavedAndKept", Answer::Yes, Answer::No, "Hotel Mare Srl", "Hotel Mare Srl", false},
                      CasoCancella{"DroppedAndDeleted", Answer::No, Answer::Yes, "<cancellata>", "", false},
                      CasoCancella{"DroppedButKept", Answer::No, Answer::No, "Hotel Mare", "Hotel Mare Srl", true},
                      CasoCancella{"Cancelled", Answer::Cancel, Answer::No, "Hotel Mare", "Hotel Mare Srl", false}),
    [](const ::testing::TestParamInfo<CasoCancella> &i) { return std::string(i.param.nome); });

// A code typed on the empty form names no company shown: nothing is deleted.
TEST_F(MultiAziendaCancellaTest, ACodeTypedButNotLoadedDeletesNothing)
{
    GestioneMultiAzienda &f = forms.show<GestioneMultiAzienda>();
    settle();
    f.CodiceAzienda->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f.CodiceAzienda->lineEdit(), QStringLiteral("02"));
    dialogs.expectMessage(QStringLiteral("Nessuna Azienda Selezionata"));
    f.Cancella->click();
    EXPECT_EQ(ragSociale(QStringLiteral("02")), QStringLiteral("Lido Sole"));
    EXPECT_EQ(f.CodiceAzienda->currentText(), QStringLiteral("02"));
}

} // namespace
