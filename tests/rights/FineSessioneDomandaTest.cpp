// "Cambia Utente / Disconnetti" with the restaurant bookings left open with typing, answered
// "Sì": the booking is stored under the user who leaves, then the session ends; a "Sì" whose save
// does not go through keeps the session.
#include "frontdesk/forms/StartUpFormTestSupport.h"

#include "restaurant/forms/F_PrenotazioniRistorante.h"
#include "restaurant/forms/RestaurantContext.h"
#include "restaurant/forms/RestaurantForms.h"

#include "core/Clock.h"
#include "db/Database.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

using namespace vm;
using ui::Answer;

class FineSessioneDomanda : public frontdesk::test::StartUpProgram
{
protected:
    void SetUp() override
    {
        StartUpProgram::SetUp();
        archivio = useBoardArchive();
        restaurant::RestaurantForms::registerIn(ristorante, ctx.commands);
    }
    void TearDown() override
    {
        // The windows are closed here because ristorante, a member of this class, is destroyed
        // before the registry held by the base.
        forms.unloadAll();
        settle();
    }
    // Types a whole booking without storing it, which is what makes the logout ask its question.
    // Only the number of persons varies: "2" can be saved, "due" cannot.
    restaurant::F_PrenotazioniRistorante &ristoranteConDigitazione(const QString &persone)
    {
        EXPECT_TRUE(ctx.commands.open(QStringLiteral("F_PrenotazioniRistorante")));
        auto *f = forms.find<restaurant::F_PrenotazioniRistorante>();
        f->Data->setText(core::Clock::today().toDateText());
        f->RagSociale->setEditText(QStringLiteral("Bianchi"));
        f->Tipo->setEditText(QStringLiteral("Cena"));
        f->NroPersone->setText(persone);
        f->Prezzo->setText(QStringLiteral("30"));
        return *f;
    }
    QStringList prenotazioni() const
    {
        // Reads the archive through a connection of its own, so the answer is what was stored and
        // not what the window shows.
        return db::Database::open(archivio).columnTexts(QStringLiteral("SELECT RagSociale FROM TabellaPrenotazioniRistorante"));
    }
    QString archivio;
    restaurant::RestaurantContext ristorante{forms, dialogs, stato, errori, avvisi};
};

TEST_F(FineSessioneDomanda, AnswerYesStoresTheTypingThenEndsTheSession)
{
    frontdesk::Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    // The logout deletes the window, so a guarded pointer is kept: it turns null, where a
    // reference would dangle.
    const QPointer<restaurant::F_PrenotazioniRistorante> f = &ristoranteConDigitazione(QStringLiteral("2"));
    forms.show(&avvio);
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::Yes);
    avvio.mCambiaUtente->trigger();
    // Deletion of the closed windows is deferred; without this the null check below would come too
    // early.
    settle();
    EXPECT_EQ(prenotazioni(), QStringList{QStringLiteral("Bianchi")});
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(mainWindow(), nullptr);
    EXPECT_TRUE(stato.programma.UtenteCorrente.isEmpty());
}

TEST_F(FineSessioneDomanda, AYesWhoseSaveIsRefusedKeepsTheSession)
{
    frontdesk::Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    // A plain reference is enough here, since the window has to survive the refused save.
    restaurant::F_PrenotazioniRistorante &f = ristoranteConDigitazione(QStringLiteral("due"));
    forms.show(&avvio);
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::Yes);
    // The second message comes from the save that the Yes started, so it is queued after the
    // question.
    dialogs.expectMessage(QString::fromUtf8("Attenzione, «due» nel campo N° Persone non è un numero corretto"));
    avvio.mCambiaUtente->trigger();
    settle();
    EXPECT_TRUE(prenotazioni().isEmpty());
    EXPECT_EQ(mainWindow(), &avvio);
    EXPECT_TRUE(forms.isLoaded<restaurant::F_PrenotazioniRistorante>());
    // The wrong text stays in its field, so the operator can correct it and try again.
    EXPECT_EQ(f.NroPersone->text(), QStringLiteral("due"));
    EXPECT_EQ(stato.programma.UtenteCorrente, QStringLiteral("Amministratore"));
}

} // namespace
