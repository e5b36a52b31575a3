#include "support/TestPictures.h"

#include <QDir>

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

} // namespace vm::test
