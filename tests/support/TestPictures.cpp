#include "support/TestPictures.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace vm::test {

QString TestPictures::folder()
{
    const QString path = QStringLiteral(VM_TEST_PICTURES_DIR);
    QDir().mkpath(path);
    return path;
}

void TestPictures::save(const QImage &picture, const QString &fileName)
{
    const QString path = QDir(folder()).filePath(fileName);
    EXPECT_TRUE(picture.save(path, "PNG")) << "cannot save " << path.toStdString();
}

void TestPictures::save(const QPixmap &picture, const QString &fileName)
{
    save(picture.toImage(), fileName);
}

void TestPictures::saveWithQuestion(QWidget &window, const QString &text, bool annulla, const QString &fileName)
{
    QMessageBox domanda(QMessageBox::Question, window.windowTitle(), text, QMessageBox::NoButton);
    domanda.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
    domanda.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    if (annulla)
        domanda.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
    if (auto *testo = domanda.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        testo->setWordWrap(true);
        testo->setMinimumWidth(qMin(520, window.width() / 2));
    }
    domanda.adjustSize();
    QPixmap schermo = window.grab();
    const QPixmap riquadro = domanda.grab();
    QPainter pittore(&schermo);
    pittore.drawPixmap((schermo.width() - riquadro.width()) / 2, (schermo.height() - riquadro.height()) / 2, riquadro);
    pittore.end();
    save(schermo, fileName);
}

} // namespace vm::test
