// Every caption, heading and value of the start-up form, the main window (its command panel and
// calendar strip open) and the about box is whole at the program's font.
#include "frontdesk/forms/StartUpFormTestSupport.h"

#include "support/TestiInteri.h"

#include "frontdesk/forms/info.h"

#include <QCheckBox>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vm::frontdesk;

namespace {

class TestiInteriAvvio : public test::StartUpProgram
{
};

TEST_F(TestiInteriAvvio, TheStartUpFormTheMainWindowAndTheAboutBox)
{
    const QString archive = useArchive();
    test::addRoom(archive, QStringLiteral("101"), 1, 0, 0);
    EXPECT_TRUE(vm::test::testiInteri(&start()));
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    avvio.MostraCalendario->setChecked(true);
    avvio.MostraCalendario_Click();
    avvio.Menu->setChecked(true);
    avvio.Menu_MouseUp();
    settle();
    EXPECT_TRUE(vm::test::testiInteri(&avvio));

    QStringList tagliati{QStringLiteral("not shown")};
    QTimer guarda;
    QObject::connect(&guarda, &QTimer::timeout, [&] {
        info *box = forms.find<info>();
        if (!box || !box->isVisible())
            return;
        guarda.stop();
        tagliati = vm::test::testiTagliatiInOgniScheda(box);
        box->unloadForm();
    });
    guarda.start(0);
    avvio.mInfo->trigger();
    guarda.stop();
    settle();
    EXPECT_TRUE(tagliati.isEmpty()) << tagliati.join(u'\n').toStdString();
}

} // namespace
