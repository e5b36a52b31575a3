// "Cambia Utente / Disconnetti" ends the session: the windows the administrator left open (the
// configuration with its users' page, the hall types, reached only behind the administrator's
// menu) close, each after its question about unsaved work, and nobody is logged in while the
// login form waits; a user without rights who logs in next finds none of them.
#include "frontdesk/forms/StartUpFormTestSupport.h"

#include "halls/forms/F_TipologiaSale.h"
#include "halls/forms/HallsContext.h"
#include "halls/forms/HallsForms.h"
#include "settings/forms/F_Configurazioni.h"
#include "settings/forms/GestioneUtenti.h"
#include "settings/forms/SettingsContext.h"
#include "settings/forms/SettingsForms.h"

#include "db/Database.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

using namespace vm;
using ui::Answer;

class FineSessione : public frontdesk::test::StartUpProgram
{
protected:
    void SetUp() override
    {
        StartUpProgram::SetUp();
        archivio = useBoardArchive();
        // Rossi has no right at all.
        db::Database::open(archivio).execute(QStringLiteral("INSERT INTO TabellaUtenti (Utente, Password, NonAttivo) VALUES (?, ?, ?)"),
                                             {QStringLiteral("Rossi"), QString(), 0});
        settings::SettingsForms::registerIn(impostazioni);
        settings::SettingsForms::registerServices(impostazioni, ctx.services, ctx.commands);
        halls::HallsForms::registerIn(sale, ctx.commands);
    }
    void TearDown() override
    {
        if (auto *tipologie = forms.find<halls::F_TipologiaSale>())
            tipologie->PulisciCampi();
        forms.unloadAll();
        settle();
    }

    // The administrator's session with the two windows open, the hall type half typed.
    frontdesk::Avvio &sessioneConFinestreAperte()
    {
        frontdesk::Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
        avvio.mConfigurazioniGenerali->trigger();
        settle();
        EXPECT_TRUE(forms.isLoaded<settings::F_Configurazioni>());
        forms.show(&avvio);
        avvio.mConfigurazioniSale->trigger();
        settle();
        auto *tipologie = forms.find<halls::F_TipologiaSale>();
        EXPECT_NE(tipologie, nullptr);
        if (tipologie)
            tipologie->NomeTipologia->setText(QStringLiteral("Sala Congressi"));
        forms.show(&avvio);
        return avvio;
    }

    QStringList righe(const QString &sql) const
    {
        return db::Database::open(archivio).columnTexts(sql);
    }

    QString archivio;
    settings::SettingsContext impostazioni{forms, dialogs, stato, errori, avvisi};
    halls::HallsContext sale{forms, dialogs, stato, errori, avvisi};
};

TEST_F(FineSessione, AnswerCancelKeepsTheSessionAndEveryWindow)
{
    frontdesk::Avvio &avvio = sessioneConFinestreAperte();
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::Cancel);
    avvio.mCambiaUtente->trigger();
    settle();

    EXPECT_EQ(mainWindow(), &avvio);
    EXPECT_EQ(startForm(), nullptr);
    EXPECT_TRUE(forms.isLoaded<settings::F_Configurazioni>());
    ASSERT_TRUE(forms.isLoaded<halls::F_TipologiaSale>());
    EXPECT_EQ(forms.activeForm(), forms.find<halls::F_TipologiaSale>()) << "back to the form that asked";
    EXPECT_EQ(forms.find<halls::F_TipologiaSale>()->NomeTipologia->text(), QStringLiteral("Sala Congressi"));
    EXPECT_EQ(stato.programma.UtenteCorrente, QStringLiteral("Amministratore"));
    EXPECT_TRUE(stato.programma.UtenteAmministratore);
}

TEST_F(FineSessione, TheLogoutClosesEveryWindowAndNobodyIsLoggedInUntilTheNextLogin)
{
    frontdesk::Avvio &avvio = sessioneConFinestreAperte();
    const QPointer<settings::F_Configurazioni> configurazione = forms.find<settings::F_Configurazioni>();
    const QPointer<halls::F_TipologiaSale> tipologie = forms.find<halls::F_TipologiaSale>();
    stato.permessi.PermessoSale = true; // whatever a flag says, it goes with the session

    // "No" drops the hall type: the session ends.
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No);
    avvio.mCambiaUtente->trigger();
    settle();

    EXPECT_EQ(mainWindow(), nullptr);
    ASSERT_NE(startForm(), nullptr);
    EXPECT_TRUE(startForm()->isVisible());
    EXPECT_EQ(forms.loadedForms(), QList<ui::Form *>{startForm()}) << "no window of the session is left";
    EXPECT_TRUE(configurazione.isNull());
    EXPECT_TRUE(tipologie.isNull());
    EXPECT_TRUE(stato.programma.UtenteCorrente.isEmpty());
    EXPECT_FALSE(stato.programma.UtenteAmministratore);
    EXPECT_FALSE(stato.programma.PasswordAmministratoreVerificata);
    EXPECT_FALSE(stato.permessi.PermessoSale);

    // Rossi, who has no right, logs in: no window of the administrator waits for him, and nothing
    // was stored meanwhile.
    frontdesk::Avvio &rossi = loginAs(QStringLiteral("Rossi"));
    EXPECT_EQ(stato.programma.UtenteCorrente, QStringLiteral("Rossi"));
    EXPECT_FALSE(stato.programma.UtenteAmministratore);
    EXPECT_FALSE(stato.programma.PasswordAmministratoreVerificata);
    EXPECT_EQ(forms.loadedForms(), QList<ui::Form *>{&rossi});
    EXPECT_EQ(righe(QStringLiteral("SELECT Utente FROM TabellaUtenti")), QStringList{QStringLiteral("Rossi")});
    EXPECT_TRUE(righe(QStringLiteral("SELECT NomeTipologia FROM TabellaTipologieSale")).isEmpty());
}

} // namespace
