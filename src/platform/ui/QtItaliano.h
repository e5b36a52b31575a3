#pragma once

class QCoreApplication;

namespace vm::ui {

// Qt's own texts (the buttons of its dialogs, the colour and file dialogs, the context menus of
// the text boxes) in Italian, from the translations installed with Qt; false when they are not
// there. The translators are the application's children.
bool installaTraduzioniQt(QCoreApplication &app);

} // namespace vm::ui
