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
    PianoPagine::Sezioni s;
    s.intestazione = 50;
    s.riga = 5;
    s.corpo = 200;
    s.piePagina = 30;
    const qint64 nuova = layout(QStringLiteral("Fattura"), s, archivio,
                                {dato(Sezioni::Intestazione, QStringLiteral("Testate"), QStringLiteral("RagSociale"),
                                      QStringLiteral("Testo"), 110, 20)});
    ASSERT_NE(nuova, 1);
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file"));
    premi(f.StampaDiretta);
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(f.Indice->currentText().toLongLong(), nuova);
    ASSERT_EQ(filePdf().size(), 1);
    const QString testo = testoPdf(dir.filePath(filePdf().first()));
    EXPECT_TRUE(testo.contains(QStringLiteral("Mario Rossi"))) << testo.toStdString();
    EXPECT_FALSE(testo.contains(QStringLiteral("Riga 1 "))) << "the new layout, with no body fields";
}

} // namespace
} // namespace vm::companion::test
