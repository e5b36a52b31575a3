#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>
#include <initializer_list>

class QAbstractButton;

namespace vm::ui {

class Dialogs;
class FormRegistry;
class RecordMostrato;
enum class Icon;

// Base of every form: a top-level window that the program's FormRegistry loads, shows, activates
// and unloads, delivering the events the forms were written against, in the old order: Load
// (once, when first used), Activate when it becomes the active form, Deactivate when another form
// does, QueryUnload and Unload when it closes (either may cancel); after that the next use loads
// it again. Closing the window by its frame goes through QueryUnload/Unload as well.
class Form : public QWidget
{
    Q_OBJECT

public:
    // Why a form is unloading, as QueryUnload is told.
    enum class UnloadMode { ControlMenu, Code, AppWindows };

    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    // The registry that loaded this form (nullptr for a form made outside one).
    FormRegistry *registry() const;
    bool isActiveForm() const;

    // Me.Hide and Unload Me. unloadForm answers false when QueryUnload or Unload cancels.
    void hideForm();
    bool unloadForm();

    // Unsaved work. A form that edits something tells whether it holds changes not saved yet, and
    // asks its own save question about them: confirmClose() answers true when the form may close
    // (the changes were saved, or the operator dropped them), false when the operator goes back to
    // the form. The registry asks it before the window's close button closes the form and, through
    // confirmUnsavedChanges(), before the program ends; the form's own "Esci" asks it itself.
    virtual bool hasUnsavedChanges() const { return false; }
    virtual bool confirmClose() { return true; }
    // The usual save question with a way back: "Sì" saves (true when the save went through), "No"
    // drops the changes (true), "Annulla" goes back to the form (false).
    static bool askToSave(Dialogs &dialogs, const QString &question, Icon icon, const std::function<bool()> &save);
    // The same with the question of the forms whose design asks none, "Salvare le modifiche
    // apportate?" (the booking form's), with the question icon.
    static bool askToSaveChanges(Dialogs &dialogs, const std::function<bool()> &save);
    // Before the form leaves the record it shows for another one, an empty one or none ("Esci",
    // the browse buttons, "Nuovo", a record picked from a list or by its code, a hand-over): its
    // own question when the record holds unsaved changes. True when the form may go on.
    bool confirmLeave() { return !hasUnsavedChanges() || confirmClose(); }
    // The same for a command whose own typing stands in boxes of the record (a code typed over the
    // one shown, a name typed to find another record): asked only about the other changes, with
    // those boxes showing the record as it was shown (RecordMostrato::lascia).
    // Boxes the command leaves as they are (`tenuti`) are no reason to ask.
    bool confirmLeave(const RecordMostrato &record, std::initializer_list<QWidget *> digitati,
                      std::initializer_list<const QWidget *> tenuti = {});

    // Places the form as the forms place themselves when they load: centred across, and 200 twips
    // above the centre down the screen.
    void centreOnScreen();

    // Option buttons that switch the table or the kind of the record the form shows: the option
    // the operator picks is taken back while confirmLeave() asks, so that "Sì" saves the record
    // under the option it was shown with; then picked again and `scelta` run, or, when the form
    // stays on the record, left as it was. `ancora` runs on a click on the option checked already.
    // An option checked by the form itself runs nothing. `lascia`, when given, asks in place of
    // confirmLeave() (the same question, about what the switch drops).
    void opzioniDelRecord(const QList<QAbstractButton *> &opzioni, const std::function<void()> &scelta,
                          const std::function<void()> &ancora = {}, const std::function<bool()> &lascia = {});
    static QPoint centredPosition(const QRect &screen, const QSize &form);

signals:
    // The window was hidden or unloaded (a modal show waits for this).
    void hidden();

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_QueryUnload(bool &cancel, UnloadMode mode)
    {
        Q_UNUSED(cancel);
        Q_UNUSED(mode);
    }
    virtual void Form_Unload(bool &cancel) { Q_UNUSED(cancel); }

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool event(QEvent *event) override;

private:
    friend class FormRegistry;
    QPointer<FormRegistry> m_registry;
    bool m_unloading = false;
};

} // namespace vm::ui
