// A probe loaded into the real program by the test that starts it (LD_PRELOAD): the program is
// not changed for it. It tells on standard output every window the program shows
// ("shown <objectName> (<class>) "<title>"", a message box with its text after), and answers
// commands read from standard input, one a line:
//   state <objectName>   "state <name> shown|hidden enabled|disabled <text>" of a control in a
//                        shown window, or "missing <name>"
//   click <objectName>   presses a button of a shown window (after this command returns, as the
//                        operator's click would, so that a modal window it opens does not stop
//                        the probe); answers "clicked <name>" or "missing <name>"
//   quit                 ends the program's event loop: the program returns from main
// Texts are written on one line, line breaks as "\n".
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSocketNotifier>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include <unistd.h>

namespace {

void say(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

QString textOf(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    if (const auto *edit = qobject_cast<const QTextEdit *>(widget))
        return edit->toPlainText();
    if (const auto *edit = qobject_cast<const QPlainTextEdit *>(widget))
        return edit->toPlainText();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return widget->windowTitle();
}

QWidget *findShown(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (window->objectName() == name)
            return window;
        if (auto *found = window->findChild<QWidget *>(name))
            return found;
    }
    return nullptr;
}

class Probe : public QObject
{
public:
    void listen()
    {
        m_input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(m_input, &QSocketNotifier::activated, this, &Probe::readInput);
        say(QStringLiteral("ready"));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            const auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow()) {
                QString line = QStringLiteral("shown %1 (%2) \"%3\"")
                                   .arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()),
                                        oneLine(widget->windowTitle()));
                if (const auto *box = qobject_cast<const QMessageBox *>(widget))
                    line += QStringLiteral(" \"%1\"").arg(oneLine(box->text()));
                say(line);
            }
        }
        return false;
    }

private:
    void readInput()
    {
        char buffer[512];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            m_input->setEnabled(false); // the test has gone: nothing more to read
            return;
        }
        m_pending.append(buffer, n);
        qsizetype end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            const QString command = QString::fromUtf8(m_pending.left(end)).trimmed();
            m_pending.remove(0, end + 1);
            run(command);
        }
    }

    void run(const QString &command)
    {
        const QString verb = command.section(QLatin1Char(' '), 0, 0);
        const QString name = command.section(QLatin1Char(' '), 1);
        if (verb == u"quit") {
            QCoreApplication::quit();
        } else if (verb == u"state") {
            const QWidget *widget = findShown(name);
            if (!widget) {
                say(QStringLiteral("missing ") + name);
                return;
            }
            say(QStringLiteral("state %1 %2 %3 %4")
                    .arg(name, widget->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"),
                         widget->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                         oneLine(textOf(widget))));
        } else if (verb == u"click") {
            auto *button = qobject_cast<QAbstractButton *>(findShown(name));
            if (!button) {
                say(QStringLiteral("missing ") + name);
                return;
            }
            QTimer::singleShot(0, button, &QAbstractButton::click);
            say(QStringLiteral("clicked ") + name);
        } else {
            say(QStringLiteral("unknown ") + command);
        }
    }

    QSocketNotifier *m_input = nullptr;
    QByteArray m_pending;
};

// Runs while the application object is being made, before the program shows anything.
void startProbe()
{
    auto *probe = new Probe;
    probe->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(probe);
    // The notifier needs the event dispatcher, which is there once the event loop runs.
    QMetaObject::invokeMethod(probe, &Probe::listen, Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
