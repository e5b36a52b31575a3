#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

class QWidget;

namespace vm::test {

// The pictures tests make for a person to look at (screens, picture sheets) go into one folder of
// the build tree, named by the build (VM_TEST_PICTURES_DIR), and nowhere else.
class TestPictures
{
public:
    // The folder, made when missing.
    static QString folder();
    // Saves the picture there as PNG under the file name; a picture that cannot be saved fails
    // the running test.
    static void save(const QImage &picture, const QString &fileName);
    static void save(const QPixmap &picture, const QString &fileName);
    // The window with a question box over its middle, as the operator sees it when the form asks:
    // the question's icon and text, the buttons "Sì" and "No", and "Annulla" when `annulla`.
    static void saveWithQuestion(QWidget &window, const QString &text, bool annulla, const QString &fileName);
};

} // namespace vm::test
