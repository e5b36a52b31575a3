#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quirendal"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quirendal"));
    window.show();
    return QApplication::exec();
}
