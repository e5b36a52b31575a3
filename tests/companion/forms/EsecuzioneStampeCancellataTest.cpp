// The runner's list names a layout that another workstation deleted after the list was read:
// "Stampa" tells the operator and prints nothing; a layout made meanwhile under the same name is
// found by it and printed.
#include "companion/forms/FatturaDiProva.h"

#include "db/Database.h"

#include <QComboBox>
#include <QPushButton>

namespace vm::companion::test {
namespace {

class EsecuzioneStampeCancellata : public EsecuzioneStampeTest
{
protected:
    // Another workstation deletes the layout "Fattura" with its fields.
    void cancellaFattura() const
    {
        const db::Database altra = db::Database::openSeparate(ambiente.PercorsoDBStampe);
        altra.execute(QStringLiteral("DELETE FROM TabellaAssociataConfigurazioneStampa WHERE IndiceAssociato = 1"));
        altra.execute(QStringLiteral("DELETE FROM TabellaConfigurazioneStampa WHERE Indice = 1"));
    }
};

TEST_F(EsecuzioneStampeCancellata, StampaOfALayoutDeletedElsewhereIsTold)
{
    EsecuzioneStampe &f = apriSullaFattura();
    cancellaFattura();
    dialogs.expectMessage(QStringLiteral("La stampa non è stata eseguita.\n\nAttenzione, il layout Fattura è stato cancellato da un'altra"
                                         " postazione."))
        .buttons(ui::Buttons::Ok);
    premi(f.StampaDiretta);
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_TRUE(filePdf().isEmpty());
    EXPECT_EQ(f.NomeConfigurazione->findText(QStringLiteral("Fattura")), -1) << "the list read again";

    // The preview tells it too.
    f.NomeConfigurazione->setEditText(QStringLiteral("Fattura"));
    f.Indice->setEditText(QStringLiteral("1"));
    dialogs.expectMessage(QStringLiteral("Attenzione, il layout Fattura è stato cancellato da un'altra postazione."));
    premi(f.AnteprimaStampa);
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_TRUE(f.paginaMostrata().items.empty());
}

TEST_F(EsecuzioneStampeCancellata, ALayoutMadeMeanwhileUnderTheNameIsFoundByIt)
{
    EsecuzioneStampe &f = apriSullaFattura();
    cancellaFattura();
    stampaLaFatturaRegistrataNelFrattempo(f, "the new layout, with no body fields");
}

} // namespace
} // namespace vm::companion::test
