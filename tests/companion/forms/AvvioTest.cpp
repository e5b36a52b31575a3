/*
 * Drives the start form Avvio and checks which windows it leaves open. A request file written
 * before the form is shown sends it straight to the designer or to printing; with no request it
 * stays visible and its buttons open those two windows. An expected message has to be announced to
 * dialogs before the click or show that raises it. Showing Avvio also moves the current directory,
 * which belongs to the whole process, so three of the tests save it first and put it back.
 */
#include "companion/forms/QuirendalFormTest.h"

#include "companion/forms/Avvio.h"
#include "companion/forms/ConfigurazioneStampe.h"
#include "companion/forms/EsecuzioneStampe.h"

#include "core/TextFile.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vm::companion;

namespace {

class AvvioTest : public test::QuirendalFormTest
{
protected:
    // Has to run before forms.show, which acts on the file. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    void richiestaConfigurazione()
    {
        ASSERT_TRUE(vm::core::IniFile::writeString(ambiente.fileRichiestaConfigurazione(), u"Config", u"Brimvale", u"Si"));
    }
    void richiestaStampa()
    {
        ASSERT_TRUE(vm::core::TextFile::writeBytes(ambiente.fileRichiestaStampa(), "[Stampa]\r\nNome Report=Fattura\r\n"));
    }
};

TEST_F(AvvioTest, WithoutARequestTheStartFormShowsItsButtons)
{
    const QString prima = QDir::currentPath();
    Avvio &avvio = forms.show<Avvio>();
    EXPECT_TRUE(avvio.isVisible());
    EXPECT_EQ(avvio.windowTitle(), QStringLiteral("Quirendal ver.1.1"));
    EXPECT_EQ(QFileInfo(QDir::currentPath()), QFileInfo(ambiente.PercorsoProgramma));
    QDir::setCurrent(prima);
    fotografa(&avvio, QStringLiteral("quirendal-avvio"));

    // Each button opens its window over the start form, once.
    avvio.ChiamaConfigurazioneStampe->click();
    auto *designer = forms.find<ConfigurazioneStampe>();
    ASSERT_NE(designer, nullptr);
    // The second click must lead to the same pointer: the open designer is reused, not replaced.
    avvio.ChiamaConfigurazioneStampe->click();
    EXPECT_EQ(forms.find<ConfigurazioneStampe>(), designer);
    avvio.ChiamaEsecuzioneStampe->click();
    EXPECT_TRUE(forms.isLoaded<EsecuzioneStampe>());
    EXPECT_TRUE(avvio.isVisible());

    avvio.Fine->click();
    EXPECT_TRUE(dialogs.exitRequested());
}

TEST_F(AvvioTest, FineWithALayoutNotStoredAsksInTheDesignerFirst)
{
    Avvio &avvio = forms.show<Avvio>();
    avvio.ChiamaConfigurazioneStampe->click();
    settle();
    auto *designer = forms.find<ConfigurazioneStampe>();
    ASSERT_NE(designer, nullptr);
    designer->NomeConfigurazione->lineEdit()->clear();
    QTest::keyClicks(designer->NomeConfigurazione->lineEdit(), QStringLiteral("Bolla"));
    // The change is a precondition: with an unmodified designer Fine ends the program without a
    // question, as in the test above.
    ASSERT_TRUE(designer->modificata());

    // Back to the designer: the program goes on, the changes kept.
    const QString domanda = QStringLiteral("Attenzione! La configurazione è stata modificata, registrare le modifiche?");
    dialogs.expectMessage(domanda).buttons(vm::ui::Buttons::YesNoCancel).answer(vm::ui::Answer::Cancel);
    avvio.Fine->click();
    EXPECT_FALSE(dialogs.exitRequested());
    // Asserted rather than expected because the next line goes through the designer pointer, which
    // is no longer valid if the form was closed.
    ASSERT_TRUE(forms.isLoaded<ConfigurazioneStampe>());
    EXPECT_EQ(designer->NomeConfigurazione->currentText(), QStringLiteral("Bolla"));

    // "No": the layout goes, and so does the program.
    dialogs.expectMessage(domanda).answer(vm::ui::Answer::No);
    avvio.Fine->click();
    EXPECT_TRUE(dialogs.exitRequested());
    EXPECT_EQ(stampe().scalar(QStringLiteral("SELECT count(*) FROM TabellaAssociataConfigurazioneStampa")).toLong(), 0);
}

TEST_F(AvvioTest, ADesignRequestOpensTheDesignerAndTheStartFormIsNeverShown)
{
    richiestaConfigurazione();
    const QString prima = QDir::currentPath();
    // The returned reference is left unused because Avvio does not stay loaded when a request is
    // found.
    forms.show<Avvio>();
    QDir::setCurrent(prima);
    EXPECT_FALSE(forms.isLoaded<Avvio>());
    ASSERT_TRUE(forms.isLoaded<ConfigurazioneStampe>());
    EXPECT_TRUE(forms.find<ConfigurazioneStampe>()->isVisible());
    EXPECT_FALSE(forms.isLoaded<EsecuzioneStampe>());
}

TEST_F(AvvioTest, APrintRequestWinsAndTheDesignRequestWaits)
{
    richiestaConfigurazione();
    richiestaStampa();
    const QString prima = QDir::currentPath();
    // Announced before show because the print request is handled within it; the request names
    // Fattura, and this test stores no such layout.
    dialogs.expectMessage(QStringLiteral("la configurazione di stampa \"Fattura\" non è presente in memoria"));
    forms.show<Avvio>();
    QDir::setCurrent(prima);
    EXPECT_FALSE(forms.isLoaded<Avvio>());
    EXPECT_TRUE(forms.isLoaded<EsecuzioneStampe>());
    EXPECT_FALSE(forms.isLoaded<ConfigurazioneStampe>());
    // Only the print request is consumed; the design request stays on disk.
    EXPECT_TRUE(QFileInfo::exists(ambiente.fileRichiestaConfigurazione()));
    EXPECT_FALSE(QFileInfo::exists(ambiente.fileRichiestaStampa()));
    EXPECT_TRUE(dialogs.exitRequested());
}

} // namespace
