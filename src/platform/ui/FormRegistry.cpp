#include "ui/FormRegistry.h"

#include "ui/PopupFocus.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QWindow>

namespace vm::ui {

namespace {

// Reports of window activation that arrive this long after the registry asked for another window
// are the operator's own.
constexpr int StaleActivationMs = 1000;

} // namespace

FormRegistry::FormRegistry(QObject *parent)
    : QObject(parent)
{
    const QString platform = QGuiApplication::platformName();
    m_follow = platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
    if (qApp)
        qApp->installEventFilter(new PopupFocusFilter(this));
}

FormRegistry::~FormRegistry()
{
    m_closing = true;
    QList<QPointer<Form>> forms = m_loaded;
    forms << m_unloaded;
    for (const QPointer<Form> &form : forms)
        delete form.data();
}

Form *FormRegistry::load(std::type_index type, const Factory &fallback)
{
    Entry &entry = m_entries[type];
    if (entry.form)
        return entry.form;
    Form *form = entry.factory ? entry.factory() : fallback();
    if (!form)
        throw std::logic_error(std::string("FormRegistry: no way to make the form ") + type.name());
    form->m_registry = this;
    entry.form = form;
    m_loaded << form;
    form->Form_Load();
    return form;
}

QList<Form *> FormRegistry::loadedForms() const
{
    QList<Form *> result;
    for (const QPointer<Form> &form : m_loaded)
        if (form && !form->m_unloading)
            result << form.data();
    return result;
}

bool FormRegistry::isLoaded(const Form *form) const
{
    return form && !form->m_unloading && loadedForms().contains(const_cast<Form *>(form));
}

void FormRegistry::setMainWindow(Form *form)
{
    m_main = form;
}

void FormRegistry::prepareWindow(Form *form, bool modal)
{
    if (form->isVisible())
        return; // its window is made: flags changed now would hide it
    Qt::WindowFlags flags = form->windowFlags();
    if (form->minimumSize() == form->maximumSize()) {
        if (!(flags & Qt::CustomizeWindowHint))
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                     | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        flags &= ~Qt::WindowMaximizeButtonHint;
    }
    if (flags != form->windowFlags())
        form->setWindowFlags(flags);
    // A form shown modelessly is a window of its own: the operator brings the main window (or any
    // other) in front of it, and minimises it alone. A modal form waits for an answer: it stays
    // above the window it was asked from, and goes with it.
    Form *owner = nullptr;
    if (modal) {
        if (m_active && m_active != form && m_active->isVisible())
            owner = m_active;
        else if (m_main && m_main != form && m_main->isVisible())
            owner = m_main;
    }
    form->winId(); // the windows are made now, so that the one can name the other
    if (owner)
        owner->winId();
    if (QWindow *window = form->windowHandle())
        window->setTransientParent(owner ? owner->windowHandle() : nullptr);
}

void FormRegistry::show(Form *form)
{
    if (!isLoaded(form))
        return; // unloaded itself while loading
    prepareWindow(form, form->windowModality() != Qt::NonModal);
    // An open form the operator minimised comes back: shown again, it is restored and in front.
    if (form->isVisible() && form->isMinimized())
        form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
    form->show();
    if (m_follow) {
        form->raise();
        m_requested = form;
        m_requestedSince.start();
        form->activateWindow();
    }
    activate(form);
}

void FormRegistry::showModal(Form *form)
{
    if (!isLoaded(form))
        return;
    const QPointer<Form> guard(form);
    if (form->isVisible())
        form->hide(); // modality changes only on a hidden window
    form->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(form, &Form::hidden, &loop, &QEventLoop::quit);
    connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
    show(form);
    if (guard && guard->isVisible() && !guard->m_unloading)
        loop.exec(QEventLoop::DialogExec);
    if (guard && !guard->isVisible())
        guard->setWindowModality(Qt::NonModal);
}

void FormRegistry::hide(Form *form)
{
    if (isLoaded(form))
        form->hide(); // the hide event does the rest
}

bool FormRegistry::unload(Form *form, Form::UnloadMode mode)
{
    if (!isLoaded(form))
        return false;
    // The close button: the form's own question about unsaved changes first.
    if (mode == Form::UnloadMode::ControlMenu && form->hasUnsavedChanges() && !form->confirmClose())
        return false;
    if (!isLoaded(form))
        return false;
    bool cancel = false;
    form->Form_QueryUnload(cancel, mode);
    if (cancel)
        return false;
    form->Form_Unload(cancel);
    if (cancel || !isLoaded(form))
        return false;
    form->m_unloading = true;
    for (auto &[type, entry] : m_entries)
        if (entry.form == form)
            entry.form = nullptr;
    if (form->isVisible()) {
        form->hide();
    } else {
        if (m_active == form) {
            m_active = nullptr;
            activateLatestExcept(form);
        }
        emit form->hidden();
    }
    m_loaded.removeAll(form);
    m_activation.removeAll(form);
    m_unloaded.removeAll(nullptr);
    m_unloaded << form;
    form->deleteLater(); // it may be unloading from one of its own handlers
    return true;
}

bool FormRegistry::unloadAll(const Form *except)
{
    // One form's unload may unload another, or show a message whose loop deletes one.
    QList<QPointer<Form>> loaded;
    for (Form *form : loadedForms())
        loaded << form;
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
        if (*it && *it != except && isLoaded(*it) && !unload(*it, Form::UnloadMode::AppWindows))
            return false;
    return true;
}

bool FormRegistry::confirmUnsavedChanges(const Form *except)
{
    const QList<Form *> loaded = loadedForms();
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
        Form *form = *it;
        if (form == except || !isLoaded(form) || !form->hasUnsavedChanges())
            continue;
        show(form);
        if (!form->confirmClose())
            return false;
    }
    return true;
}

void FormRegistry::activate(Form *form)
{
    if (m_active == form || !isLoaded(form))
        return;
    const QPointer<Form> previous = m_active;
    m_active = form;
    m_activation.removeAll(form);
    m_activation << form;
    if (previous)
        previous->Form_Deactivate();
    // A Deactivate handler may have shown yet another form: then that one is active.
    if (m_active == form)
        form->Form_Activate();
}

void FormRegistry::activateLatestExcept(const Form *form)
{
    for (auto it = m_activation.rbegin(); it != m_activation.rend(); ++it) {
        Form *candidate = it->data();
        if (candidate && candidate != form && candidate->isVisible() && isLoaded(candidate)) {
            activate(candidate);
            return;
        }
    }
}

void FormRegistry::formShown(Form *form)
{
    activate(form);
}

void FormRegistry::formHidden(Form *form)
{
    if (m_closing)
        return;
    if (m_active == form) {
        m_active = nullptr;
        // A form that unloads is not told it lost the focus; one that hides is.
        if (!form->m_unloading)
            form->Form_Deactivate();
        if (!m_active)
            activateLatestExcept(form);
    }
    emit form->hidden();
}

void FormRegistry::windowActivated(Form *form)
{
    if (!m_follow || !isLoaded(form))
        return;
    if (m_requested) {
        if (m_requested != form && m_requestedSince.elapsed() < StaleActivationMs)
            return;
        m_requested = nullptr;
    }
    activate(form);
}

void FormRegistry::forget(Form *form)
{
    for (auto &[type, entry] : m_entries)
        if (entry.form == form)
            entry.form = nullptr;
    m_loaded.removeAll(form);
    m_activation.removeAll(form);
    m_unloaded.removeAll(form);
    if (m_active == form)
        m_active = nullptr;
}

} // namespace vm::ui
