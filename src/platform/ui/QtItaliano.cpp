/*
 * Loads Qt's Italian texts from the translations folder and installs them on the application; a
 * translator that cannot be loaded or installed is deleted and makes the result false, without
 * ending the loop.
 */
#include "ui/QtItaliano.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vm::ui {

bool installaTraduzioniQt(QCoreApplication &app)
{
    const QString cartella = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool tutte = true;
    for (const char *nome : {"qtbase"}) {
        auto *traduttore = new QTranslator(&app);
        if (traduttore->load(QLocale(QLocale::Italian, QLocale::Italy), QString::fromLatin1(nome), QStringLiteral("_"), cartella)
            && QCoreApplication::installTranslator(traduttore)) {
            continue;
        }
        delete traduttore;
        tutte = false;
    }
    return tutte;
}

} // namespace vm::ui
