/*
 * Gives a window its life from show to unload by passing shows, hides, activations and closes on
 * to the registry that loaded it, and falls back to plain widget behaviour when there is none. The
 * registry calls the form's handlers in turn and sets the unloading flag that closeEvent reads.
 * Beside that path stand the questions asked before unsaved work is dropped, which option buttons
 * also go through before switching the record, and the placing on the screen.
 */
#include "ui/Form.h"

#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"
#include "ui/Twips.h"

#include "ui/RecordMostrato.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QShowEvent>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace vm::ui {

Form::Form(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
}

// The registry's lists point at the form, so they are cleared here whoever deletes it. The
// registry's own destructor deletes forms while those lists still exist.
Form::~Form()
{
    if (m_registry)
        m_registry->forget(this);
}

FormRegistry *Form::registry() const
{
    return m_registry.data();
}

bool Form::isActiveForm() const
{
    return m_registry && m_registry->activeForm() == this;
}

void Form::hideForm()
{
    if (m_registry)
        m_registry->hide(this);
    else
        hide();
}

bool Form::unloadForm()
{
    if (m_registry)
        return m_registry->unload(this, UnloadMode::Code);
    return close();
}

bool Form::askToSave(Dialogs &dialogs, const QString &question, Icon icon, const std::function<bool()> &save)
{
    // Any answer but Yes or No goes back to the form, and so does a save that returns false.
    switch (dialogs.message(question, Buttons::YesNoCancel, icon)) {
    case Answer::Yes: return save();
    case Answer::No: return true;
    default: return false;
    }
}

bool Form::askToSaveChanges(Dialogs &dialogs, const std::function<bool()> &save)
{
    return askToSave(dialogs, QStringLiteral("Salvare le modifiche apportate?"), Icon::Question, save);
}

bool Form::confirmLeave(const RecordMostrato &record, std::initializer_list<QWidget *> digitati,
                        std::initializer_list<const QWidget *> tenuti)
{
    return record.lascia(digitati, [this] { return confirmClose(); }, tenuti);
}

void Form::opzioniDelRecord(const QList<QAbstractButton *> &opzioni, const std::function<void()> &scelta,
                            const std::function<void()> &ancora, const std::function<bool()> &lascia)
{
    // The option checked when the operator pressed one (the mouse, the space bar, an arrow key all
    // press before the option changes); none while the form checks one itself.
    auto prima = std::make_shared<QPointer<QAbstractButton>>();
    // Checking one button of an exclusive group unchecks another, so the whole set stays silent
    // until the blockers go out of scope.
    const auto segna = [opzioni](QAbstractButton *b) {
        std::vector<QSignalBlocker> blocchi;
        for (QAbstractButton *x : opzioni)
            blocchi.emplace_back(x);
        b->setChecked(true);
    };
    for (QAbstractButton *o : opzioni) {
        connect(o, &QAbstractButton::pressed, this, [prima, opzioni] {
            *prima = nullptr;
            for (QAbstractButton *x : opzioni)
                if (x->isChecked())
                    *prima = x;
        });
        connect(o, &QAbstractButton::clicked, this, [this, prima, o, segna, scelta, ancora, lascia] {
            const QPointer<QAbstractButton> lasciata = std::exchange(*prima, nullptr);
            if (!o->isChecked() || !lasciata)
                return;
            if (lasciata == o) { // the option checked already
                if (ancora)
                    ancora();
                return;
            }
            // With A checked and B clicked, A is checked again before the question; a refusal
            // returns with A still checked, otherwise B is checked before scelta reads it.
            segna(lasciata);
            if (!(lascia ? lascia() : confirmLeave()))
                return;
            segna(o);
            scelta();
        });
    }
}

QPoint Form::centredPosition(const QRect &screen, const QSize &form)
{
    // Worked in twips, as the forms did, then brought to whole pixels.
    const double left = (screen.width() - form.width()) * double(Twips::PerPixel) / 2;
    // At 15 twips to a pixel, a 600 pixel form on a 1080 pixel screen gets 480 * 15 / 2 - 200 =
    // 3400 twips, so y is 227 rather than 240.
    const double top = (screen.height() - form.height()) * double(Twips::PerPixel) / 2 - 200;
    const int x = screen.x() + int(std::lround(left / Twips::PerPixel));
    const int y = screen.y() + int(std::lround(top / Twips::PerPixel));
    // A form taller than the screen keeps its title bar on it.
    return {x, std::max(y, screen.y())};
}

void Form::centreOnScreen()
{
    QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!where)
        return;
    move(centredPosition(where->geometry(), frameGeometry().size()));
}

void Form::closeEvent(QCloseEvent *event)
{
    if (m_unloading) {
        event->accept();
        return;
    }
    // A close event starts out accepted, so it is refused first and each early return leaves the
    // window open.
    event->ignore();
    if (m_registry) {
        // A successful unload hides the window and deletes it later, so the event stays ignored
        // either way.
        m_registry->unload(this, UnloadMode::ControlMenu);
        return;
    }
    if (hasUnsavedChanges() && !confirmClose())
        return;
    bool cancel = false;
    Form_QueryUnload(cancel, UnloadMode::ControlMenu);
    if (!cancel)
        Form_Unload(cancel);
    if (!cancel)
        event->accept();
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, such as a restore after minimising, and do
    // not count as the program showing the form.
    if (!event->spontaneous() && m_registry)
        m_registry->formShown(this);
}

void Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    // The registry emits hidden itself, after it has activated another form; emitting here as well
    // would signal twice.
    if (m_registry)
        m_registry->formHidden(this);
    else
        emit hidden();
}

bool Form::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && m_registry)
        m_registry->windowActivated(this);
    return QWidget::event(event);
}

} // namespace vm::ui
