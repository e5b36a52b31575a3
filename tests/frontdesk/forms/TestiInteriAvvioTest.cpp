// Every caption, heading and value of the start-up form, the main window (its command panel and
// calendar strip open) and the about box is whole at the program's font, and no control of theirs
// is drawn over another.
#include "frontdesk/forms/StartUpFormTestSupport.h"

#include "support/TestiInteri.h"

#include "frontdesk/forms/info.h"

#include "shared/Variabili.h"

#include <QCheckBox>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vm::frontdesk;

namespace {

class TestiInteriAvvio : public test::StartUpProgram
{
protected:
    // The halves of the day before the first one shown keep their place at the strip's left,
    // behind the halves of the first days.
    const QSet<QString> dietroIlPrimoGiorno{QStringLiteral("Avvio.StatoAM over Avvio.StatoPM"),
                                            QStringLiteral("Avvio.StatoAM over Avvio.StatoAM"),
                                            QStringLiteral("Avvio.StatoPM over Avvio.StatoPM"),
                                            QStringLiteral("Avvio.StatoPM over Avvio.StatoAM")};
};

TEST_F(TestiInteriAvvio, TheStartUpFormTheMainWindowAndTheAboutBox)
{
    const QString archive = useArchive();
    test::addRoom(archive, QStringLiteral("101"), 1, 0, 0);
    EXPECT_TRUE(vm::test::testiInteri(&start()));
    EXPECT_TRUE(vm::test::nessunControlloCoperto(startForm()));
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    avvio.MostraCalendario->setChecked(true);
    avvio.MostraCalendario_Click();
    avvio.Menu->setChecked(true);
    avvio.Menu_MouseUp();
    settle();
    EXPECT_TRUE(vm::test::testiInteri(&avvio));
    EXPECT_TRUE(vm::test::nessunControlloCoperto(&avvio, dietroIlPrimoGiorno));

    QStringList tagliati{QStringLiteral("not shown")};
    QTimer guarda;
    QObject::connect(&guarda, &QTimer::timeout, [&] {
        info *box = forms.find<info>();
        if (!box || !box->isVisible())
            return;
        guarda.stop();
        tagliati = vm::test::testiTagliatiInOgniScheda(box) + vm::test::controlliSovrapposti(box);
        box->unloadForm();
    });
    guarda.start(0);
    avvio.mInfo->trigger();
    guarda.stop();
    settle();
    EXPECT_TRUE(tagliati.isEmpty()) << tagliati.join(u'\n').toStdString();
}

TEST_F(TestiInteriAvvio, TheMainWindowAtTenTwentyFourWithEveryGroupItShows)
{
    const QString archive = useArchive();
    test::addRoom(archive, QStringLiteral("101"), 1, 0, 0);
    test::setSetting(archive, QStringLiteral("MultiAzienda"), true);
    test::setSetting(archive, QStringLiteral("Sky"), 1);
    stato.programma.PercorsoArchivio = archive;
    vm::shared::Variabili(stato, errori).ScriviVariabileBoolean(QStringLiteral("Avvio_AbilitaGestioneSpiaggia"), true);
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    avvio.showNormal();
    avvio.resize(1024, 768);
    settle();
    ASSERT_FALSE(avvio.CSpiaggia->isHidden());
    // The company box with a company of the form's own example codes.
    avvio.CodiceAzienda->setEditText(QStringLiteral("AZ1"));
    avvio.MostraCalendario->setChecked(true);
    avvio.MostraCalendario_Click();
    settle();
    EXPECT_TRUE(vm::test::testiInteri(&avvio));
    EXPECT_TRUE(vm::test::nessunControlloCoperto(&avvio, dietroIlPrimoGiorno));
}

} // namespace
