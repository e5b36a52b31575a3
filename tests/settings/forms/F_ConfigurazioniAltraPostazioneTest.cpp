// The settings saved after another workstation wrote the settings row: the last save still wins,
// but only once the operator has been told and said yes; No writes nothing and offers to reload.
#include "settings/forms/ConfigurazioniTestSupport.h"

#include "settings/forms/SchedaGenerale.h"

#include "shared/forms/MessaggioBox.h"

#include "db/Database.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using vm::ui::Answer;
using namespace vm::settings;

namespace {

// What the other workstation does between the form's load and its save.
enum class AltroveConfigurazione {
    Nessuno,     // nothing
    Mostrato,    // the company name changed in its settings form
    NonMostrato, // the switchboard model changed in the switchboard window
    Cancellata,  // the settings row deleted
};

struct CasoConfigurazione {
    const char *nome;
    AltroveConfigurazione altrove;
    const char *valore;   // what the other workstation writes
    const char *accaduto; // nullptr: no question; else what the question says happened
};

void PrintTo(const CasoConfigurazione &c, std::ostream *os)
{
    *os << c.nome;
}

const CasoConfigurazione kCasiConfigurazione[] = {
    {"Nessuno", AltroveConfigurazione::Nessuno, "", nullptr},
    {"Mostrato", AltroveConfigurazione::Mostrato, "Hotel Nuovo", "modificata"},
    {"NonMostrato", AltroveConfigurazione::NonMostrato, "Modello B", "modificata"},
    {"Cancellata", AltroveConfigurazione::Cancellata, "", "cancellata"},
};

class F_ConfigurazioniAltraPostazione : public test::ConfigurazioniForm, public ::testing::WithParamInterface<CasoConfigurazione>
{
protected:
    void SetUp() override
    {
        test::ConfigurazioniForm::SetUp();
        impostazioni({{"RagSociale", "Albergo Centrale"}, {"Tel", "0541 111"}, {"Centralino", "Modello A"}});
    }

    F_Configurazioni &apriAttiva()
    {
        F_Configurazioni &form = apri();
        form.activateWindow();
        settle();
        EXPECT_TRUE(form.isActiveWindow());
        return form;
    }

    // The operator retypes the telephone of the letterhead.
    static void scriviTelefono(F_Configurazioni &form, const QString &telefono)
    {
        QLineEdit *tel = form.generale->Tel;
        tel->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tel, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(tel, telefono);
    }

    // "Salva Configurazione" pressed with the keys.
    static void registra(F_Configurazioni &form)
    {
        form.Command4->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.Command4, Qt::Key_Space);
        settle();
    }

    // The operator types a telephone, then the other workstation writes: what is stored then.
    QStringList digitaPoiAltrove(F_Configurazioni &form, const CasoConfigurazione &caso)
    {
        scriviTelefono(form, QStringLiteral("0541 222"));
        scriveAltrove(caso);
        return riga();
    }

    // The other workstation's write, on its own connection.
    void scriveAltrove(const CasoConfigurazione &caso)
    {
        vm::db::Database altra = vm::db::Database::openSeparate(stato.programma.PercorsoArchivio);
        const QString valore = QString::fromUtf8(caso.valore);
        switch (caso.altrove) {
        case AltroveConfigurazione::Nessuno:
            break;
        case AltroveConfigurazione::Mostrato:
            altra.execute(QStringLiteral("UPDATE Configurazioni SET RagSociale = ?"), {valore});
            break;
        case AltroveConfigurazione::NonMostrato:
            altra.execute(QStringLiteral("UPDATE Configurazioni SET Centralino = ?"), {valore});
            break;
        case AltroveConfigurazione::Cancellata:
            altra.execute(QStringLiteral("DELETE FROM Configurazioni"));
            break;
        }
    }

    QStringList riga() const
    {
        QStringList out;
        vm::db::Recordset rs = archivio().openRecordset(QStringLiteral("SELECT RagSociale, Tel, Centralino FROM Configurazioni"));
        for (; !rs.eof(); rs.moveNext())
            out << rs.value(0).toString() + u'|' + rs.value(1).toString() + u'|' + rs.value(2).toString();
        return out;
    }
    // The notice of a save that went through, closed again.
    bool notizia()
    {
        auto *box = forms.find<vm::shared::MessaggioBox>();
        const bool vista = box && box->Scritta->toPlainText() == QStringLiteral("Operazione Effettuata!");
        forms.unload<vm::shared::MessaggioBox>();
        settle();
        return vista;
    }
    void attendiDomanda(const CasoConfigurazione &caso, Answer risposta)
    {
        const QString domanda = QStringLiteral("Attenzione, la configurazione è stata %1 da un'altra postazione dopo la sua apertura. ")
                                    .arg(QString::fromUtf8(caso.accaduto))
                                + (caso.altrove == AltroveConfigurazione::Cancellata ? QStringLiteral("Registrarla di nuovo?")
                                                                       : QStringLiteral("Sovrascriverla con i dati mostrati?"));
        dialogs.expectMessage(domanda).buttons(vm::ui::Buttons::YesNo).defaultButton(Answer::No).answer(risposta);
    }
    void attendiRicarica(Answer risposta)
    {
        dialogs.expectMessage(QStringLiteral("Ricaricare la configurazione dall'archivio? Le modifiche non registrate andranno perse."))
            .answer(risposta);
    }
};

// What the last save writes: the form's fields over the other workstation's, the fields the form
// does not show as the other workstation left them.
QStringList dopoIlSi(AltroveConfigurazione altrove)
{
    switch (altrove) {
    case AltroveConfigurazione::NonMostrato:
        return {"Albergo Centrale|0541 222|Modello B"};
    case AltroveConfigurazione::Cancellata:
        return {"Albergo Centrale|0541 222|"};
    default:
        return {"Albergo Centrale|0541 222|Modello A"};
    }
}

TEST_P(F_ConfigurazioniAltraPostazione, TheLastSaveWinsOnlyAfterTheOperatorSaysYes)
{
    const CasoConfigurazione &caso = GetParam();
    F_Configurazioni &form = apriAttiva();
    const QStringList scrittoAltrove = digitaPoiAltrove(form, caso);

    if (caso.accaduto) {
        // No, and no reload: nothing written, no notice, the typing stays.
        attendiDomanda(caso, Answer::No);
        attendiRicarica(Answer::No);
        registra(form);
        EXPECT_EQ(riga(), scrittoAltrove);
        EXPECT_FALSE(notizia());
        EXPECT_EQ(form.generale->Tel->text(), QStringLiteral("0541 222"));
        EXPECT_TRUE(form.hasUnsavedChanges());
        attendiDomanda(caso, Answer::Yes);
    }
    registra(form);
    EXPECT_TRUE(notizia());
    EXPECT_EQ(riga(), dopoIlSi(caso.altrove));
    EXPECT_FALSE(form.hasUnsavedChanges());

    // The save took what it wrote as the row loaded: the next save asks nothing.
    scriviTelefono(form, QStringLiteral("0541 333"));
    registra(form);
    EXPECT_TRUE(notizia());
    EXPECT_EQ(riga().value(0).section(u'|', 1, 1), QStringLiteral("0541 333"));
}

INSTANTIATE_TEST_SUITE_P(AltraPostazione, F_ConfigurazioniAltraPostazione, ::testing::ValuesIn(kCasiConfigurazione),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// The cases with a question, reloaded.
class F_ConfigurazioniRicarica : public F_ConfigurazioniAltraPostazione
{
};

TEST_P(F_ConfigurazioniRicarica, NoThenReloadShowsWhatIsStoredAndTheNextSaveGoesThrough)
{
    const CasoConfigurazione &caso = GetParam();
    F_Configurazioni &form = apriAttiva();
    const QStringList scrittoAltrove = digitaPoiAltrove(form, caso);

    attendiDomanda(caso, Answer::No);
    attendiRicarica(Answer::Yes);
    registra(form);
    EXPECT_EQ(riga(), scrittoAltrove);
    EXPECT_FALSE(notizia());
    EXPECT_FALSE(form.hasUnsavedChanges());
    if (caso.altrove == AltroveConfigurazione::Mostrato) {
        EXPECT_EQ(form.generale->RagSociale->text(), QStringLiteral("Hotel Nuovo"));
    }
    if (caso.altrove != AltroveConfigurazione::Cancellata) {
        EXPECT_EQ(form.generale->Tel->text(), QStringLiteral("0541 111")) << "the typing is lost";
    }

    scriviTelefono(form, QStringLiteral("0541 444"));
    registra(form);
    EXPECT_TRUE(notizia());
    const QStringList attesa{caso.altrove == AltroveConfigurazione::Mostrato      ? QStringLiteral("Hotel Nuovo|0541 444|Modello A")
                             : caso.altrove == AltroveConfigurazione::NonMostrato ? QStringLiteral("Albergo Centrale|0541 444|Modello B")
                                                                    : QStringLiteral("Albergo Centrale|0541 444|")};
    EXPECT_EQ(riga(), attesa);
}

INSTANTIATE_TEST_SUITE_P(AltraPostazione, F_ConfigurazioniRicarica, ::testing::ValuesIn(std::begin(kCasiConfigurazione) + 1, std::end(kCasiConfigurazione)),
                         [](const auto &caso) { return std::string(caso.param.nome); });

} // namespace
