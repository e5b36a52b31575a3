// The lists and the first click on a real X server, with the real pointer: one click on the arrow
// of the document form's "Rag. Sociale" opens its list, whichever box the focus comes from, and
// the first click on the start window presses its button.
#include "EventiReali.h"

#include "documents/forms/DocumentoFormTest.h"
#include "frontdesk/forms/StartUpFormTestSupport.h"

#include "support/TestPictures.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

// What the X server shows, for a person to look at.
void fotografaDesktop(const QString &nome)
{
    vm::test::TestPictures::save(QGuiApplication::primaryScreen()->grabWindow(0), nome);
}

class DocumentoSulDesktop : public vm::documents::test::DocumentoFormTest
{
protected:
    vm::test::EventiReali mani{qEnvironmentVariable("DISPLAY")};
};

TEST_F(DocumentoSulDesktop, OneClickOnTheArrowOfRagSocialeOpensItsList)
{
    for (const char *nome : {"ROSSI MARIO", "ROSSINI ANNA", "BIANCHI LUCA"})
        archivio.add("TabellaAnagrafiche", {{"RagSociale", QString::fromLatin1(nome)}});
    vm::documents::DocumentoNew_E &f = apri();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QComboBox *combo = f.RagSociale;
    const QPoint freccia(combo->width() - 6, combo->height() / 2);
    for (QWidget *prima : {static_cast<QWidget *>(f.Indirizzo), static_cast<QWidget *>(f.DataDoc), static_cast<QWidget *>(f.Piva)}) {
        SCOPED_TRACE(prima->objectName().toStdString());
        mani.clic(prima, QPoint(5, prima->height() / 2));
        mani.clic(combo, freccia);
        ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }, 1000)) << "one click opens the list";
        if (prima == f.Piva)
            fotografaDesktop(QStringLiteral("desktop-documento-ragsociale.png"));
        mani.tasto("Escape");
        EXPECT_TRUE(QTest::qWaitFor([&] { return !combo->view()->isVisible(); }, 1000));
    }
}

class AvvioSulDesktop : public vm::frontdesk::test::StartUpProgram
{
protected:
    vm::test::EventiReali mani{qEnvironmentVariable("DISPLAY")};
};

// Without an archive the start window offers to create one: the first click on the button, as
// soon as the window shows or with the pointer already on it, creates the archive.
TEST_F(AvvioSulDesktop, TheFirstClickPressesCreaNuovoArchivio)
{
    for (const bool puntatoreGiaSopra : {false, true}) {
        SCOPED_TRACE(puntatoreGiaSopra ? "pointer already on the button" : "pointer moved onto the button");
        QPointer<vm::frontdesk::F_AvvioSelezioneUtente> form = &start();
        ASSERT_TRUE(form->Command5->isEnabled());
        if (puntatoreGiaSopra) {
            mani.muovi(form->Command5, form->Command5->rect().center());
            forms.unloadAll();
            settle();
            form = &start();
            fotografaDesktop(QStringLiteral("desktop-avvio-senza-archivio.png"));
            mani.premi();
            mani.rilascia();
        } else {
            mani.clic(form->Command5, form->Command5->rect().center());
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }, 5000)) << "the first click created the archive";
        EXPECT_TRUE(QFile::exists(home.defaultArchive()));
        forms.unloadAll();
        settle();
        QFile::remove(home.defaultArchive());
    }
}

} // namespace
