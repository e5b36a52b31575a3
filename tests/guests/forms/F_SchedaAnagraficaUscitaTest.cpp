// Leaving a guest record with changes, as the operator leaves it: "Esci", the close button,
// "Nuovo", another guest's code with Enter, another guest chosen from a name list, or a guest
// handed over by another window; each asks whether to save first, and none asks when nothing
// was changed or when only the search was typed.
#include "guests/forms/GuestsFormTest.h"

#include "guests/forms/F_SchedaAnagrafica.h"
#include "guests/forms/GuestsForms.h"

#include "support/Operatore.h"
#include "support/UscitaElenco.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace vm::guests::test {

namespace {

using vm::ui::Answer;

class F_SchedaAnagraficaUscita : public GuestsFormTest
{
protected:
    void SetUp() override
    {
        rossi = archivio.anagrafica({{"CodiceAnagrafica", "1"}, {"RagSociale", "Rossi Mario"}, {"Cognome", "Rossi"}, {"Nome", "Mario"}});
        verdi = archivio.anagrafica({{"CodiceAnagrafica", "2"}, {"RagSociale", "Verdi Ada"}, {"Cognome", "Verdi"}, {"Nome", "Ada"}});
    }

    // The record of Rossi opened and shown active, as the contacts list opens it.
    F_SchedaAnagrafica &apri()
    {
        GuestsForms::apriScheda(ctx, rossi);
        auto &f = *forms.find<F_SchedaAnagrafica>();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        settle();
        EXPECT_EQ(f.indiceScheda(), rossi);
        return f;
    }
    static void nota(F_SchedaAnagrafica &f, const QString &testo)
    {
        f.Note->setFocus(Qt::TabFocusReason);
        settle();
        QTest::keyClicks(f.Note, testo);
    }
    QString notaSalvata() const
    {
        return archivio.db.openRecordset(QStringLiteral("SELECT Note FROM TabellaAnagrafiche WHERE Indice = ?"), {rossi}).value(0).toString();
    }

    std::int32_t rossi = 0;
    std::int32_t verdi = 0;
};

TEST_F(F_SchedaAnagraficaUscita, EsciWithATypedNoteAsksAndEachAnswerDoesItsOwn)
{
    F_SchedaAnagrafica &f = apri();
    nota(f, QStringLiteral("Allergico alle noci"));

    vm::test::TestPictures::saveWithQuestion(f, vm::test::kSalvareLeModifiche, true, QStringLiteral("scheda-anagrafica-esci-con-nota.png"));
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Cancel);
    vm::test::premi(f.Fine);
    ASSERT_TRUE(forms.isLoaded<F_SchedaAnagrafica>());
    EXPECT_EQ(f.Note->toPlainText(), QStringLiteral("Allergico alle noci"));

    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::No);
    vm::test::premi(f.Fine);
    EXPECT_FALSE(forms.isLoaded<F_SchedaAnagrafica>());
    EXPECT_EQ(notaSalvata(), QString());

    F_SchedaAnagrafica &g = apri();
    EXPECT_EQ(g.Note->toPlainText(), QString());
    nota(g, QStringLiteral("Allergico alle noci"));
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un Anagrafica già esistente. Continuare?")).answer(Answer::Yes);
    vm::test::premi(g.Fine);
    EXPECT_FALSE(forms.isLoaded<F_SchedaAnagrafica>());
    EXPECT_EQ(notaSalvata(), QStringLiteral("Allergico alle noci"));

    // Nothing changed: "Esci" asks nothing.
    vm::test::premi(apri().Fine);
    EXPECT_FALSE(forms.isLoaded<F_SchedaAnagrafica>());
}

// Every way of leaving the guest: asked, "Annulla" stays, "No" goes where the way goes.
enum class ViaScheda { Esci, Chiudi, Nuovo, Codice, Nome, Consegna };

class UscitaScheda : public F_SchedaAnagraficaUscita, public ::testing::WithParamInterface<ViaScheda>
{
protected:
    void esci(F_SchedaAnagrafica &f)
    {
        switch (GetParam()) {
        case ViaScheda::Esci: vm::test::premi(f.Fine); break;
        case ViaScheda::Chiudi:
            vm::test::premiChiudi(f);
            settle();
            break;
        case ViaScheda::Nuovo: vm::test::premi(f.Nuovo); break;
        case ViaScheda::Codice:
            f.CodiceAnagrafica->setFocus(Qt::TabFocusReason);
            f.CodiceAnagrafica->selectAll();
            QTest::keyClicks(f.CodiceAnagrafica, QStringLiteral("2"));
            QTest::keyClick(f.CodiceAnagrafica, Qt::Key_Return);
            settle();
            break;
        case ViaScheda::Nome:
            f.Cognome->setFocus(Qt::TabFocusReason);
            f.Cognome->lineEdit()->selectAll();
            QTest::keyClicks(f.Cognome, QStringLiteral("Ver"));
            settle();
            vm::test::scegli(f.Cognome, QStringLiteral("Verdi - Ada"), vm::test::Con::Tasti);
            settle();
            break;
        case ViaScheda::Consegna: GuestsForms::apriScheda(ctx, verdi); settle(); break;
        }
    }
    // Where the way leads: none, an empty guest, or Verdi.
    std::int32_t meta() const { return GetParam() == ViaScheda::Codice || GetParam() == ViaScheda::Nome || GetParam() == ViaScheda::Consegna ? verdi : 0; }
    bool chiude() const { return GetParam() == ViaScheda::Esci || GetParam() == ViaScheda::Chiudi; }
};

TEST_P(UscitaScheda, TheGuestWithChangesIsAskedAboutAndOnlyThen)
{
    F_SchedaAnagrafica &f = apri();
    nota(f, QStringLiteral("Allergico alle noci"));
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Cancel);
    esci(f);
    auto *aperta = forms.find<F_SchedaAnagrafica>();
    ASSERT_EQ(aperta, &f);
    EXPECT_EQ(f.indiceScheda(), rossi);
    EXPECT_EQ(f.Note->toPlainText(), QStringLiteral("Allergico alle noci"));
    EXPECT_EQ(f.Cognome->currentText(), QStringLiteral("Rossi")) << "the guest shown, neither the search typed nor the name chosen";
    EXPECT_EQ(f.CodiceAnagrafica->text(), QStringLiteral("1"));

    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::No);
    esci(f);
    EXPECT_EQ(notaSalvata(), QString());
    if (chiude()) {
        EXPECT_FALSE(forms.isLoaded<F_SchedaAnagrafica>());
        return;
    }
    auto &dopo = *forms.find<F_SchedaAnagrafica>();
    EXPECT_EQ(dopo.indiceScheda(), meta());
    EXPECT_EQ(dopo.Note->toPlainText(), QString());

    // The guest reached, unchanged, is left without a question.
    esci(dopo);
    EXPECT_TRUE(dialogs.pending().isEmpty());
}

std::string nomeVia(const ::testing::TestParamInfo<ViaScheda> &via)
{
    static const char *const nomi[] = {"Esci", "Chiudi", "Nuovo", "Codice", "Nome", "Consegna"};
    return nomi[int(via.param)];
}

INSTANTIATE_TEST_SUITE_P(Vie, UscitaScheda, ::testing::Values(ViaScheda::Esci, ViaScheda::Chiudi, ViaScheda::Nuovo, ViaScheda::Codice, ViaScheda::Nome, ViaScheda::Consegna),
                         nomeVia);

// Rossi shown with a note typed, then Verdi sought by the surname typed and chosen from its list,
// or by his code typed over Rossi's: "Sì" stores Rossi as he was shown before the search (his own
// surname and code, with the note), and the form then shows Verdi.
struct Ricerca {
    const char *nome;
    bool perCodice;
    vm::test::Con con;
};

class RicercaScheda : public F_SchedaAnagraficaUscita, public ::testing::WithParamInterface<Ricerca>
{
};

TEST_P(RicercaScheda, SiStoresTheGuestShownNeverTheSearchTyped)
{
    const Ricerca &caso = GetParam();
    F_SchedaAnagrafica &f = apri();
    nota(f, QStringLiteral("Allergico alle noci"));
    QString cognomeDurante, codiceDurante;
    dialogs.setWhileShown([&] {
        if (cognomeDurante.isEmpty()) {
            cognomeDurante = f.Cognome->currentText();
            codiceDurante = f.CodiceAnagrafica->text();
        }
    });
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un Anagrafica già esistente. Continuare?")).answer(Answer::Yes);
    if (caso.perCodice) {
        f.CodiceAnagrafica->setFocus(Qt::BacktabFocusReason);
        f.CodiceAnagrafica->selectAll();
        QTest::keyClicks(f.CodiceAnagrafica, QStringLiteral("2"));
        QTest::keyClick(f.CodiceAnagrafica, Qt::Key_Return);
    } else {
        f.Cognome->setFocus(Qt::TabFocusReason);
        f.Cognome->lineEdit()->selectAll();
        QTest::keyClicks(f.Cognome, QStringLiteral("Ver"));
        settle();
        vm::test::scegli(f.Cognome, QStringLiteral("Verdi - Ada"), caso.con);
    }
    settle();
    dialogs.setWhileShown({});
    EXPECT_EQ(cognomeDurante, QStringLiteral("Rossi"));
    EXPECT_EQ(codiceDurante, QStringLiteral("1"));
    const auto riga = [this](std::int32_t indice) {
        vm::db::Recordset rs = archivio.db.openRecordset(
            QStringLiteral("SELECT CodiceAnagrafica, RagSociale, Cognome, Nome, Note FROM TabellaAnagrafiche WHERE Indice = ?"), {indice});
        QStringList campi;
        for (int c = 0; c < 5; ++c)
            campi << rs.value(c).toString();
        return campi.join(u'|');
    };
    EXPECT_EQ(riga(rossi), QStringLiteral("1|Rossi Mario|Rossi|Mario|Allergico alle noci"));
    EXPECT_EQ(riga(verdi), QStringLiteral("2|Verdi Ada|Verdi|Ada|"));
    EXPECT_EQ(f.indiceScheda(), verdi);
    EXPECT_EQ(f.Cognome->currentText(), QStringLiteral("Verdi"));
    EXPECT_EQ(f.Note->toPlainText(), QString());
}

const Ricerca kRicerche[] = {
    {"NomeMouse", false, vm::test::Con::Mouse},
    {"NomeTasti", false, vm::test::Con::Tasti},
    {"Codice", true, vm::test::Con::Tasti},
};

INSTANTIATE_TEST_SUITE_P(Ricerche, RicercaScheda, ::testing::ValuesIn(kRicerche),
                         [](const ::testing::TestParamInfo<Ricerca> &r) { return std::string(r.param.nome); });

// A new guest with a note typed, then the name of a stored guest: the offer to load it, and "Yes"
// asks about the note typed before the stored guest takes its place; "Annulla" stays with it.
class EsistenteScheda : public F_SchedaAnagraficaUscita, public ::testing::WithParamInterface<Answer>
{
};

TEST_P(EsistenteScheda, LoadingTheStoredGuestAsksAboutWhatElseWasTyped)
{
    F_SchedaAnagrafica &f = apri();
    vm::test::premi(f.Nuovo);
    nota(f, QStringLiteral("Allergico alle noci"));
    f.RagSociale->setFocus(Qt::TabFocusReason);
    settle();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Verdi Ada"));
    dialogs.expectMessage(QStringLiteral("Attenzione la scheda cliente già esiste, caricarla?")).answer(Answer::Yes);
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(GetParam());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    EXPECT_EQ(f.indiceScheda(), GetParam() == Answer::No ? verdi : 0);
    EXPECT_EQ(f.Note->toPlainText(), GetParam() == Answer::No ? QString() : QStringLiteral("Allergico alle noci"));
    EXPECT_EQ(archivio.db.scalar(QStringLiteral("SELECT count(*) FROM TabellaAnagrafiche")).toLong(), 2) << "nothing stored";
    if (GetParam() == Answer::Cancel) {
        // Leaving the name box for "Esci" makes the offer again.
        dialogs.expectMessage(QStringLiteral("Attenzione la scheda cliente già esiste, caricarla?")).answer(Answer::No);
        dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::No);
        vm::test::premi(f.Fine);
    }
}

INSTANTIATE_TEST_SUITE_P(Risposte, EsistenteScheda, ::testing::Values(Answer::No, Answer::Cancel), vm::test::NomeRisposta());

} // namespace

} // namespace vm::guests::test
