// The runner's list names "Fattura"; another workstation renames that layout and stores a new
// "Fattura" before the operator, having chosen "Fattura" from the list, presses "Stampa".
#include "companion/forms/FatturaDiProva.h"

#include "db/Database.h"

#include <QComboBox>
#include <QPushButton>

namespace vm::companion::test {
namespace {

class ProvaEsecuzioneRinominata : public EsecuzioneStampeTest
{
};

TEST_F(ProvaEsecuzioneRinominata, StampaOfALayoutRenamedElsewhereDoesNotPrintItUnderTheOldName)
{
    EsecuzioneStampe &f = apriSullaFattura();
    {
        const db::Database altra = db::Database::openSeparate(ambiente.PercorsoDBStampe);
        altra.execute(QStringLiteral("UPDATE TabellaConfigurazioneStampa SET NomeConfigurazione = 'Fattura 2024' WHERE Indice = 1"));
    }
    PianoPagine::Sezioni s;
    s.intestazione = 50;
    s.riga = 5;
    s.corpo = 200;
    s.piePagina = 30;
    const qint64 nuova = layout(QStringLiteral("Fattura"), s, archivio,
                                {dato(Sezioni::Intestazione, QStringLiteral("Testate"), QStringLiteral("RagSociale"),
                                      QStringLiteral("Testo"), 110, 20)});
    ASSERT_NE(nuova, 1);
    ASSERT_EQ(f.NomeConfigurazione->currentText(), QStringLiteral("Fattura")) << "the list as read at opening";

    // Whatever the mended runner says is recorded, not failed.
    dialogs.setUnexpectedHandler([](const QString &) {});
    premi(f.StampaDiretta);
    ASSERT_EQ(filePdf().size(), 1);
    const QString testo = testoPdf(dir.filePath(filePdf().first()));
    const QStringList detti = dialogs.texts();
    const bool detto = std::any_of(detti.begin(), detti.end(), [](const QString &t) { return !t.startsWith(QStringLiteral("Stampa salvata")); });
    EXPECT_TRUE(!testo.contains(QStringLiteral("Riga 1 ")) || detto)
        << "the layout now named \"Fattura 2024\" printed as \"Fattura\", the new \"Fattura\" (key " << nuova
        << ") left out, nothing told: " << detti.join(u'|').toStdString();
}

} // namespace
} // namespace vm::companion::test
