// Quirendal: the page-layout designer and print runner of Velmora. It reads no command line: it
// fills its program folder on first start, takes the layout database's place from the exchange
// folder, and opens the print runner, the designer or its start form as Velmora's request says.
#include "companion/Ambiente.h"
#include "companion/forms/Avvio.h"
#include "companion/forms/QuirendalContext.h"
#include "companion/forms/QuirendalForms.h"

#include "core/Paths.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/AvvisiForm.h"
#include "ui/CarattereProgramma.h"
#include "ui/FormRegistry.h"
#include "ui/QtItaliano.h"
#include "ui/WidgetDialogs.h"

#include <QApplication>

using namespace vm;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quirendal"));
    ui::installaTraduzioniQt(app);
    ui::impostaCarattereProgramma(app);
    ui::Dialogs::setProgramTitle(QStringLiteral("Quirendal"));

    const QString programFolder = core::Paths::programFolder();
    core::Paths::populateProgramFolder(QStringLiteral(VM_RESOURCES_DIR));

    ui::WidgetDialogs dialogs;
    ui::FormRegistry forms;
    // Quirendal loads no settings: the error routine's diagnostics box stays off.
    shared::StatoGlobale &stato = shared::statoGlobale();
    shared::AvvisiForm avvisi(dialogs, stato);
    shared::GestoreErrori errori(stato, avvisi);
    const companion::Ambiente ambiente = companion::Ambiente::carica(core::Paths::sharedFolder(), programFolder);

    companion::QuirendalContext context(forms, dialogs, stato, errori, avvisi, ambiente);
    companion::QuirendalForms::registerIn(context);
    forms.show<companion::Avvio>();
    return QApplication::exec();
}
