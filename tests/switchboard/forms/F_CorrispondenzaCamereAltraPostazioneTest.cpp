// The extension table saved after another workstation wrote it: a pairing it changed or deleted,
// or a table it changed, is written over (or added again) only after the operator's Yes; No writes
// nothing and offers to reload; a pairing it added is never deleted by a table that did not load it.
#include "switchboard/forms/SwitchboardFormTest.h"

#include "switchboard/forms/F_CorrispondenzaCamereCentralino.h"
#include "switchboard/forms/F_ImportazioneCentralinoTelefonico.h"

#include "shared/forms/MessaggioBox.h"

#include "db/Database.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <optional>

using namespace vm::switchboard;
using vm::ui::Answer;

namespace {

// What the other workstation does between the list's load and the save.
enum class AltroveCorrispondenze {
    Nessuno,
    Modificata, // room 2's code changed
    Cancellata, // room 2's pairing deleted
    Aggiunta,   // a pairing of room 3 added
};

enum class ComandoCorrispondenze {
    Registra, // room 2 picked, its code typed, saved
    Ricrea,   // "Crea automaticamente camere"
};

struct CasoCorrispondenze {
    const char *nome;
    ComandoCorrispondenze comando;
    AltroveCorrispondenze altrove;
    const char *domanda;  // nullptr: no question; else the question asked
    QStringList dopoSi;   // the table once the save went through
};

void PrintTo(const CasoCorrispondenze &c, std::ostream *os)
{
    *os << c.nome;
}

const char *const kCoppiaModificata =
    "Attenzione, la corrispondenza della camera 2 è stata modificata da un'altra postazione dopo la sua apertura. "
    "Sovrascriverla con i dati mostrati?";
const char *const kTabellaModificata =
    "Attenzione, la tabella degli interni è stata modificata da un'altra postazione dopo la sua apertura. "
    "Sovrascriverla con i dati mostrati?";

const CasoCorrispondenze kCasiCorrispondenze[] = {
    {"RegistraNessuno", ComandoCorrispondenze::Registra, AltroveCorrispondenze::Nessuno, nullptr, {"1|201", "2|2222"}},
    {"RegistraModificata", ComandoCorrispondenze::Registra, AltroveCorrispondenze::Modificata, kCoppiaModificata, {"1|201", "2|2222"}},
    {"RegistraCancellata", ComandoCorrispondenze::Registra, AltroveCorrispondenze::Cancellata,
     "Attenzione, la corrispondenza della camera 2 è stata cancellata da un'altra postazione dopo la sua apertura. "
     "Registrarla di nuovo?",
     {"1|201", "2|2222"}},
    {"RegistraAggiunta", ComandoCorrispondenze::Registra, AltroveCorrispondenze::Aggiunta, nullptr, {"1|201", "2|2222", "3|203"}},
    {"RicreaNessuno", ComandoCorrispondenze::Ricrea, AltroveCorrispondenze::Nessuno, nullptr, {"1|", "2|", "3|"}},
    {"RicreaModificata", ComandoCorrispondenze::Ricrea, AltroveCorrispondenze::Modificata, kTabellaModificata, {"1|", "2|", "3|"}},
    {"RicreaCancellata", ComandoCorrispondenze::Ricrea, AltroveCorrispondenze::Cancellata, kTabellaModificata, {"1|", "2|", "3|"}},
    {"RicreaAggiunta", ComandoCorrispondenze::Ricrea, AltroveCorrispondenze::Aggiunta, kTabellaModificata, {"3|203", "1|", "2|", "3|"}},
};

class F_CorrispondenzaCamereAltraPostazione : public test::SwitchboardFormTest,
                                             public ::testing::WithParamInterface<CasoCorrispondenze>
{
protected:
    void SetUp() override
    {
        test::SwitchboardFormTest::SetUp();
        for (const char *camera : {"1", "2", "3"})
            archivio.camera(QString::fromLatin1(camera), 1, int(camera[0] - '0'), 1);
        archivio.riga(QStringLiteral("TabellaCorrispondenzaCamereCentralino"), {{"NroCamera", "1"}, {"CorrispondenzaCentralino", "201"}});
        due = archivio.riga(QStringLiteral("TabellaCorrispondenzaCamereCentralino"), {{"NroCamera", "2"}, {"CorrispondenzaCentralino", "202"}});
    }

    // As the switchboard form's menu opens it, shown and active.
    F_CorrispondenzaCamereCentralino &apri()
    {
        forms.show<F_ImportazioneCentralinoTelefonico>().mTabellaCorrispondenze->trigger();
        settle();
        F_CorrispondenzaCamereCentralino *f = forms.find<F_CorrispondenzaCamereCentralino>();
        EXPECT_NE(f, nullptr);
        f->activateWindow();
        settle();
        EXPECT_TRUE(f->isActiveWindow());
        return *f;
    }

    // Room 2 picked in the list, or typed when the list does not hold it, and its code typed.
    void scriviCodice(F_CorrispondenzaCamereCentralino &f)
    {
        const int riga = int(colonna(f.RigheArt, 1).indexOf(QStringLiteral("2"))) + 1;
        if (riga > 0) {
            clicca(f.RigheArt, riga);
            ASSERT_EQ(f.NroCamera->currentText(), QStringLiteral("2"));
        } else {
            f.NroCamera->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(f.NroCamera, QStringLiteral("2"));
        }
        f.CorrispondenzaCentralino->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.CorrispondenzaCentralino, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f.CorrispondenzaCentralino, QStringLiteral("2222"));
    }

    static void premi(QPushButton *bottone)
    {
        bottone->setFocus(Qt::TabFocusReason);
        QTest::keyClick(bottone, Qt::Key_Space);
        settle();
    }

    // The command with the Part's own question answered Yes; then the question on the other
    // workstation's write, when there is one, and the offer to reload.
    void esegui(F_CorrispondenzaCamereCentralino &f, const CasoCorrispondenze &caso, std::optional<Answer> domanda,
                std::optional<Answer> ricarica = std::nullopt)
    {
        if (caso.comando == ComandoCorrispondenze::Ricrea)
            dialogs.expectMessage(QString::fromUtf8(F_CorrispondenzaCamereCentralino::DomandaRicrea)).answer(Answer::Yes);
        if (domanda)
            dialogs.expectMessage(QString::fromUtf8(caso.domanda)).defaultButton(Answer::No).answer(*domanda);
        if (ricarica)
            dialogs.expectMessage(QStringLiteral(" dall'archivio? Le modifiche non registrate andranno perse.")).answer(*ricarica);
        premi(caso.comando == ComandoCorrispondenze::Ricrea ? f.Command4 : f.Command2);
    }

    // The operator's typing, then the other workstation's write: what is stored then.
    QStringList digitaPoiAltrove(F_CorrispondenzaCamereCentralino &f, const CasoCorrispondenze &caso)
    {
        if (caso.comando == ComandoCorrispondenze::Registra)
            scriviCodice(f);
        scriveAltrove(caso.altrove);
        return tabella();
    }

    void scriveAltrove(AltroveCorrispondenze altrove)
    {
        vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        switch (altrove) {
        case AltroveCorrispondenze::Nessuno:
            break;
        case AltroveCorrispondenze::Modificata:
            altra.execute(QStringLiteral("UPDATE TabellaCorrispondenzaCamereCentralino SET CorrispondenzaCentralino = '209' WHERE Indice = ?"),
                          {due});
            break;
        case AltroveCorrispondenze::Cancellata:
            altra.execute(QStringLiteral("DELETE FROM TabellaCorrispondenzaCamereCentralino WHERE Indice = ?"), {due});
            break;
        case AltroveCorrispondenze::Aggiunta:
            archivio.riga(altra, QStringLiteral("TabellaCorrispondenzaCamereCentralino"),
                          {{"NroCamera", "3"}, {"CorrispondenzaCentralino", "203"}});
            break;
        }
    }

    QStringList tabella() const
    {
        return archivio.righe(QStringLiteral("SELECT NroCamera, CorrispondenzaCentralino FROM TabellaCorrispondenzaCamereCentralino"
                                             " ORDER BY Indice"));
    }
    // The list as shown, in the table's order.
    static QStringList elencate(const F_CorrispondenzaCamereCentralino &f)
    {
        QList<QPair<int, QString>> righe;
        for (int r = 1; r < f.RigheArt->rows(); ++r)
            righe.append({f.RigheArt->textMatrix(r, 0).toInt(), f.RigheArt->textMatrix(r, 1) + u'|' + f.RigheArt->textMatrix(r, 2)});
        std::sort(righe.begin(), righe.end());
        QStringList out;
        for (const auto &riga : righe)
            out << riga.second;
        return out;
    }
    bool notizia()
    {
        const bool vista = forms.find<vm::shared::MessaggioBox>() != nullptr;
        forms.unload<vm::shared::MessaggioBox>();
        settle();
        return vista;
    }

    std::int32_t due = 0; // room 2's pairing
};

TEST_P(F_CorrispondenzaCamereAltraPostazione, WhatTheOtherWorkstationWroteIsOverwrittenOnlyAfterAYes)
{
    const CasoCorrispondenze &caso = GetParam();
    F_CorrispondenzaCamereCentralino &f = apri();
    const QStringList scrittoAltrove = digitaPoiAltrove(f, caso);

    if (caso.domanda) {
        // No, and no reload: nothing written, the typing stays.
        esegui(f, caso, Answer::No, Answer::No);
        EXPECT_EQ(tabella(), scrittoAltrove);
        EXPECT_FALSE(notizia());
        if (caso.comando == ComandoCorrispondenze::Registra) {
            EXPECT_EQ(f.CorrispondenzaCentralino->text(), QStringLiteral("2222"));
            EXPECT_EQ(f.NroCamera->currentText(), QStringLiteral("2"));
        }
        esegui(f, caso, Answer::Yes);
    } else {
        esegui(f, caso, std::nullopt);
    }
    EXPECT_EQ(tabella(), caso.dopoSi);
    EXPECT_EQ(elencate(f), caso.dopoSi);
    EXPECT_EQ(f.CorrispondenzaCentralino->text(), QString());
    EXPECT_EQ(notizia(), caso.comando == ComandoCorrispondenze::Ricrea);
}

INSTANTIATE_TEST_SUITE_P(AltraPostazione, F_CorrispondenzaCamereAltraPostazione, ::testing::ValuesIn(kCasiCorrispondenze),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// The cases with a question, reloaded: the list shows what is stored and the next save asks nothing.
class F_CorrispondenzaCamereRicarica : public F_CorrispondenzaCamereAltraPostazione
{
};

TEST_P(F_CorrispondenzaCamereRicarica, NoThenReloadShowsWhatIsStoredAndTheNextSaveGoesThrough)
{
    const CasoCorrispondenze &caso = GetParam();
    F_CorrispondenzaCamereCentralino &f = apri();
    const QStringList scrittoAltrove = digitaPoiAltrove(f, caso);

    esegui(f, caso, Answer::No, Answer::Yes);
    EXPECT_EQ(tabella(), scrittoAltrove);
    EXPECT_EQ(elencate(f), scrittoAltrove);
    EXPECT_EQ(f.Indice->text(), QString());
    EXPECT_EQ(f.CorrispondenzaCentralino->text(), QString()) << "the typing is lost";
    EXPECT_FALSE(notizia());

    if (caso.comando == ComandoCorrispondenze::Registra)
        scriviCodice(f);
    esegui(f, caso, std::nullopt);
    EXPECT_TRUE(tabella().contains(caso.comando == ComandoCorrispondenze::Registra ? QStringLiteral("2|2222") : QStringLiteral("2|")));
    EXPECT_EQ(elencate(f), tabella());
}

const CasoCorrispondenze kCasiCorrispondenzeConDomanda[] = {kCasiCorrispondenze[1], kCasiCorrispondenze[2], kCasiCorrispondenze[5], kCasiCorrispondenze[6], kCasiCorrispondenze[7]};

INSTANTIATE_TEST_SUITE_P(AltraPostazione, F_CorrispondenzaCamereRicarica, ::testing::ValuesIn(kCasiCorrispondenzeConDomanda),
                         [](const auto &caso) { return std::string(caso.param.nome); });

} // namespace
