/*
 * Writes the tests' pictures as PNG files into one folder, made on demand. Both `save` overloads
 * end in the QImage one, which reports a failure to the running test. A picture with a question is
 * composed from two grabs, so no dialog is opened and nothing waits for an answer.
 */
#include "support/TestPictures.h"

#include <QBoxLayout>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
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
    // Drawn as a message box draws itself: the question's icon, the text wrapped within half the
    // window (no word cut at the edge), the buttons on the right below it.
    QFrame domanda;
    domanda.setFrameShape(QFrame::Box);
    domanda.setAutoFillBackground(true);
    auto *icona = new QLabel;
    icona->setPixmap(domanda.style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    icona->setAlignment(Qt::AlignTop);
    auto *testo = new QLabel(text);
    testo->setWordWrap(true);
    // The text keeps its own width plus 8 pixels up to the limit, then wraps: in a window 800 wide
    // the limit is 400, so a text of 600 wraps at 400 and one of 200 gets 208.
    testo->setFixedWidth(qMin(testo->fontMetrics().horizontalAdvance(text) + 8, qMax(320, window.width() / 2)));
    auto *riga = new QHBoxLayout;
    riga->addWidget(icona);
    riga->addWidget(testo);
    riga->addStretch(1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    QStringList nomi{QStringLiteral("Sì"), QStringLiteral("No")};
    if (annulla)
        nomi << QStringLiteral("Annulla");
    for (const QString &nome : nomi)
        pulsanti->addWidget(new QPushButton(nome));
    // Installing this layout on the frame and adding the rows to it gives the labels and buttons
    // their parent, so they are deleted with `domanda`.
    auto *colonna = new QVBoxLayout(&domanda);
    colonna->setContentsMargins(12, 12, 12, 12);
    colonna->addLayout(riga);
    colonna->addLayout(pulsanti);
    // The frame is never shown, so it must be sized to its contents before the grab.
    domanda.adjustSize();
    QPixmap schermo = window.grab();
    const QPixmap riquadro = domanda.grab();
    QPainter pittore(&schermo);
    pittore.drawPixmap((schermo.width() - riquadro.width()) / 2, (schermo.height() - riquadro.height()) / 2, riquadro);
    pittore.end();
    save(schermo, fileName);
}

} // namespace vm::test
