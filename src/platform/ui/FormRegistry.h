#pragma once

#include "ui/Form.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace vm::ui {

// The forms of one program: each form class has at most one loaded instance, made on first use
// and shown again (brought forward) on later uses. The registry delivers the activation events
// itself when it shows, hides and unloads forms, in the order the forms rely on, so they come
// the same with or without a window system; when the window system reports activations reliably
// (not offscreen), a form the operator clicks is activated as well.
class FormRegistry : public QObject
{
    Q_OBJECT

public:
    explicit FormRegistry(QObject *parent = nullptr);
    // Deletes the forms still loaded, without their unload events, and the unloaded ones whose
    // deferred deletion has not come yet: no form outlives the registry, nor what it was made from.
    ~FormRegistry() override;

    // How a form class is made; without one a form is made from (FormRegistry&) or from nothing.
    template <class F>
    void setFactory(std::function<F *()> make)
    {
        m_entries[std::type_index(typeid(F))].factory = [make] { return static_cast<Form *>(make()); };
    }

    template <class F>
    F *find() const
    {
        const auto it = m_entries.find(std::type_index(typeid(F)));
        return it == m_entries.end() ? nullptr : static_cast<F *>(it->second.form.data());
    }
    template <class F>
    bool isLoaded() const
    {
        return find<F>() != nullptr;
    }
    // Loads the form without showing it (Form_Load runs), as using a loaded form's control did.
    template <class F>
    F &load()
    {
        return static_cast<F &>(*load(std::type_index(typeid(F)), [this] { return makeDefault<F>(); }));
    }
    // Loads the form when needed, shows it and makes it the active form; an open form minimised
    // is restored.
    template <class F>
    F &show()
    {
        F &form = load<F>();
        show(&form);
        return form;
    }
    // Shows the form modally; returns when it is hidden or unloaded.
    template <class F>
    void showModal()
    {
        showModal(&load<F>());
    }
    // Unloads a loaded form; false when it was not loaded or its QueryUnload/Unload cancelled.
    template <class F>
    bool unload()
    {
        F *form = find<F>();
        return form && unload(form, Form::UnloadMode::Code);
    }
    template <class F>
    void hide()
    {
        if (F *form = find<F>())
            hide(form);
    }

    void show(Form *form);
    void showModal(Form *form);
    bool unload(Form *form, Form::UnloadMode mode = Form::UnloadMode::Code);
    void hide(Form *form);
    // Unloads every form but `except`, the latest loaded first, as when the program closes (or a
    // session ends); false when one cancels, the later ones unloaded already. Nothing is asked
    // about unsaved changes: see confirmUnsavedChanges().
    bool unloadAll(const Form *except = nullptr);
    // Before the program ends: each loaded form but `except` that holds unsaved changes, the latest
    // loaded first, is brought forward and asks its save question; false as soon as the operator
    // goes back to one (the program goes on).
    bool confirmUnsavedChanges(const Form *except = nullptr);

    // The program's main window. The forms it opens are windows of their own beside it, each with
    // its place in the task bar: the operator brings the main window in front of them (Alt+Tab,
    // the task bar, a click) with its menus usable, and a form minimised leaves the main window
    // where it is. Only a modal form stays above the window it was asked from (the active form,
    // else the main window). A form of fixed size shows no maximise button.
    void setMainWindow(Form *form);
    Form *mainWindow() const { return m_main; }

    Form *activeForm() const { return m_active; }
    QList<Form *> loadedForms() const; // in load order
    bool isLoaded(const Form *form) const;

    // Whether activations reported by the window system count (on by default except offscreen).
    void setFollowWindowActivation(bool follow) { m_follow = follow; }
    bool followsWindowActivation() const { return m_follow; }

private:
    friend class Form;
    using Factory = std::function<Form *()>;

    template <class F>
    Form *makeDefault()
    {
        if constexpr (std::is_constructible_v<F, FormRegistry &>)
            return new F(*this);
        else if constexpr (std::is_default_constructible_v<F>)
            return new F();
        else
            return nullptr;
    }

    Form *load(std::type_index type, const Factory &fallback);
    void activate(Form *form);
    void activateLatestExcept(const Form *form);
    void formShown(Form *form);
    void formHidden(Form *form);
    void windowActivated(Form *form);
    void forget(Form *form);
    // The window hints and owner of a form about to be shown.
    void prepareWindow(Form *form, bool modal);

    struct Entry {
        Factory factory;
        QPointer<Form> form;
    };
    std::unordered_map<std::type_index, Entry> m_entries;
    QList<QPointer<Form>> m_loaded;     // load order
    QList<QPointer<Form>> m_activation; // activation order, latest last
    QList<QPointer<Form>> m_unloaded;   // unloaded, waiting for their deferred deletion
    QPointer<Form> m_active;
    QPointer<Form> m_main;
    bool m_follow = true;
    bool m_closing = false;
    // A window the registry asked the window system to activate: reports about other windows
    // that arrive before it are stale and do not count.
    QPointer<Form> m_requested;
    QElapsedTimer m_requestedSince;
};

} // namespace vm::ui
