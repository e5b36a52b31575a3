// Every caption and value of the shared forms is whole at the program's font.
#include "shared/LookupsTestArchive.h"

#include "support/GtestScriptedDialogs.h"
#include "support/TestiInteri.h"

#include "shared/AdminGate.h"
#include "shared/forms/Attendere.h"
#include "shared/forms/F_Calendario.h"
#include "shared/forms/F_Pass.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "shared/forms/FilePickerPath.h"
#include "shared/forms/MessaggioBox.h"
#include "ui/FormRegistry.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace vm::shared;

namespace {

// Each form is put on screen and handed whole to testiInteri, so a new shared form is covered only
// once it joins the list of the loop.
TEST(TestiInteriCondivisi, TheCalendarThePasswordThePrinterChooserTheFilePickerAndTheNotices)
{
    lookupstest::LookupsTestArchive archive;
    archive.table("Configurazioni", {"RagSociale T200", "Password T200", "prnDocs T200", "prnPdf T250", "prnDocumenti T250"});
    vm::ui::GtestScriptedDialogs dialogs;
    AdminGate gate(*archive.stato, *archive.errori, archive.avvisi);
    vm::ui::FormRegistry forms;
    // The factories capture these locals by reference, so every form they make must be gone before
    // the function returns.
    forms.setFactory<F_Calendario>([&] { return new F_Calendario(*archive.stato); });
    forms.setFactory<F_Pass>([&] { return new F_Pass(gate, dialogs); });
    forms.setFactory<F_SelezioneStampante>([&] {
        return new F_SelezioneStampante(*archive.stato, *archive.errori, archive.avvisi,
                                        vm::reports::Printers({"Ufficio", "Cassa"}, "Ufficio"));
    });
    forms.setFactory<Path>([&] { return new Path(*archive.stato, dialogs); });
    // Loaded but not yet shown: the text and the confirmation state are in place before the box is
    // opened and checked.
    MessaggioBox &notizia = forms.load<MessaggioBox>();
    notizia.Scritta->setPlainText(QStringLiteral("Operazione Effettuata!"));
    notizia.AbilitaMsgboxConferma();
    for (QWidget *f : std::initializer_list<QWidget *>{&forms.show<F_Calendario>(), &forms.show<F_Pass>(),
                                                       &forms.show<F_SelezioneStampante>(), &forms.show<Path>(),
                                                       &forms.show<MessaggioBox>()}) {
        // Delivers the events still pending after the forms are shown, layout requests among them,
        // before the texts are checked.
        QCoreApplication::processEvents();
        EXPECT_TRUE(vm::test::testiInteri(f)) << f->objectName().toStdString();
    }
    Attendere attendere(*archive.stato);
    attendere.show();
    EXPECT_TRUE(vm::test::testiInteri(&attendere));
    forms.unloadAll();
    // Forms released through deleteLater are destroyed here, while the archive, the gate and the
    // dialogs they refer to still stand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
