/*
 * Checks the order in which forms get their events as a registry loads, shows, hides and unloads
 * them, and where a form is placed when centred. The forms write each event into one shared log,
 * so a comparison of the log shows the order across forms as well as within one. Most registry
 * tests bring the forms to a starting state, empty the log, do one thing and compare what was
 * written. The forms hold the log by reference, so it has to outlive the registry that owns them.
 * The lifetime tests follow a form through a guarded pointer until its posted deletion is carried
 * out.
 */
#include "support/QtPrinters.h"
#include "ui/Form.h"
#include "ui/FormRegistry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vm::ui;

namespace {

// A form that writes each event it gets into a shared log, with its name in front.
class LoggingForm : public Form
{
public:
    LoggingForm(QString name, QStringList &log) : m_name(std::move(name)), m_log(log) {}
    // The two refusals act at different stages: this one stops the unloading before Form_Unload is
    // reached, refuseUnload at Form_Unload itself.
    bool refuseQueryUnload = false;
    bool refuseUnload = false;

protected:
    void Form_Load() override { m_log << m_name + ".Load"; }
    void Form_Activate() override { m_log << m_name + ".Activate"; }
    void Form_Deactivate() override { m_log << m_name + ".Deactivate"; }
    void Form_QueryUnload(bool &cancel, UnloadMode) override
    {
        // Logged before the answer is given, so a refused stage still shows in the log; how far an
        // unloading got can be read from its last line.
        m_log << m_name + ".QueryUnload";
        cancel = refuseQueryUnload;
    }
    void Form_Unload(bool &cancel) override
    {
        m_log << m_name + ".Unload";
        cancel = refuseUnload;
    }

private:
    QString m_name;
    QStringList &m_log;
};

// An empty class for each form, since the registry tells forms apart by their type.
class Avvio : public LoggingForm
{
public:
    using LoggingForm::LoggingForm;
};
class F_Prenotazione : public LoggingForm
{
public:
    using LoggingForm::LoggingForm;
};
class F_Calendario : public LoggingForm
{
public:
    using LoggingForm::LoggingForm;
};

class FormRegistryTest : public ::testing::Test
{
protected:
    FormRegistryTest()
    {
        forms.setFactory<Avvio>([this] { return new Avvio("Avvio", log); });
        forms.setFactory<F_Prenotazione>([this] { return new F_Prenotazione("F_Prenotazione", log); });
        forms.setFactory<F_Calendario>([this] { return new F_Calendario("F_Calendario", log); });
    }
    // Returns the events since the last call and empties the log, so each check starts afresh.
    // Called without using the result, it just discards the events of the preparation.
    QStringList take()
    {
        QStringList result = log;
        log.clear();
        return result;
    }

    // Declared before forms so that it is destroyed after it: forms unloaded at the end still
    // write here.
    QStringList log;
    FormRegistry forms;
};

TEST_F(FormRegistryTest, ShownTwiceLoadsOnceAndActivatesOnReturn)
{
    Avvio &first = forms.show<Avvio>();
    EXPECT_EQ(take(), (QStringList{"Avvio.Load", "Avvio.Activate"}));
    // Showing the active form again only brings it forward.
    EXPECT_EQ(&forms.show<Avvio>(), &first);
    EXPECT_EQ(take(), QStringList{});

    forms.show<F_Prenotazione>();
    // The new form is loaded before the old one is deactivated, so code in Form_Load still runs
    // with the previous form active.
    EXPECT_EQ(take(), (QStringList{"F_Prenotazione.Load", "Avvio.Deactivate", "F_Prenotazione.Activate"}));
    EXPECT_EQ(&forms.show<Avvio>(), &first);
    EXPECT_EQ(take(), (QStringList{"F_Prenotazione.Deactivate", "Avvio.Activate"}));
    EXPECT_EQ(forms.activeForm(), &first);
}

TEST_F(FormRegistryTest, UnloadThenShowLoadsAgainAndActivatesThePreviousForm)
{
    forms.show<Avvio>();
    forms.show<F_Prenotazione>();
    take();
    EXPECT_TRUE(forms.unload<F_Prenotazione>());
    // An unloading form is not deactivated; the form under it becomes active again.
    EXPECT_EQ(take(), (QStringList{"F_Prenotazione.QueryUnload", "F_Prenotazione.Unload", "Avvio.Activate"}));
    EXPECT_FALSE(forms.isLoaded<F_Prenotazione>());

    forms.show<F_Prenotazione>();
    EXPECT_EQ(take(), (QStringList{"F_Prenotazione.Load", "Avvio.Deactivate", "F_Prenotazione.Activate"}));
}

TEST_F(FormRegistryTest, CancelledUnloadKeepsTheForm)
{
    // Refused at the first stage, the form never gets Unload. With the refusal moved to the second
    // stage, both events are logged. Either way the form stays loaded and visible.
    forms.show<F_Prenotazione>().refuseQueryUnload = true;
    take();
    EXPECT_FALSE(forms.unload<F_Prenotazione>());
    EXPECT_EQ(take(), QStringList{"F_Prenotazione.QueryUnload"});
    forms.find<F_Prenotazione>()->refuseQueryUnload = false;
    forms.find<F_Prenotazione>()->refuseUnload = true;
    EXPECT_FALSE(forms.unload<F_Prenotazione>());
    EXPECT_EQ(take(), (QStringList{"F_Prenotazione.QueryUnload", "F_Prenotazione.Unload"}));
    EXPECT_TRUE(forms.isLoaded<F_Prenotazione>());
    EXPECT_TRUE(forms.find<F_Prenotazione>()->isVisible());
}

TEST_F(FormRegistryTest, ClosingTheWindowUnloadsThroughTheSameEvents)
{
    forms.show<Avvio>();
    F_Prenotazione &booking = forms.show<F_Prenotazione>();
    take();
    // Goes through Qt's own closing of the window rather than the registry, and has to give the
    // same events as unload, with the form under it activated again.
    booking.close();
    EXPECT_EQ(take(), (QStringList{"F_Prenotazione.QueryUnload", "F_Prenotazione.Unload", "Avvio.Activate"}));
    EXPECT_FALSE(forms.isLoaded<F_Prenotazione>());
}

TEST_F(FormRegistryTest, HidingDeactivatesAndLoadDoesNotShow)
{
    forms.show<Avvio>();
    forms.show<F_Prenotazione>();
    take();
    // Hiding does deactivate the form, unlike unloading, and leaves it loaded.
    forms.hide<F_Prenotazione>();
    EXPECT_EQ(take(), (QStringList{"F_Prenotazione.Deactivate", "Avvio.Activate"}));
    EXPECT_TRUE(forms.isLoaded<F_Prenotazione>());

    // Loading alone gives neither Activate nor a Deactivate for the form in front.
    forms.load<F_Calendario>();
    EXPECT_EQ(take(), QStringList{"F_Calendario.Load"});
    EXPECT_FALSE(forms.find<F_Calendario>()->isVisible());
}

TEST_F(FormRegistryTest, ModalShowWaitsUntilTheFormCloses)
{
    forms.show<Avvio>();
    take();
    // Queued before showModal, which blocks: the handler runs in the modal wait and ends it by
    // unloading the form.
    QTimer::singleShot(0, &forms, [this] {
        log << "inside";
        forms.find<F_Calendario>()->unloadForm();
    });
    forms.showModal<F_Calendario>();
    log << "returned";
    // "inside" falls after the activation and "returned" comes last, after Avvio is active again.
    // A showModal that did not wait would log "returned" before "inside".
    EXPECT_EQ(take(), (QStringList{"F_Calendario.Load", "Avvio.Deactivate", "F_Calendario.Activate", "inside",
                                   "F_Calendario.QueryUnload", "F_Calendario.Unload", "Avvio.Activate", "returned"}));
}

TEST_F(FormRegistryTest, OperatorActivationCountsOnlyWhenFollowed)
{
    Avvio &main = forms.show<Avvio>();
    forms.show<F_Prenotazione>();
    take();
    // The same event is sent twice, which sendEvent allows as it does not take ownership. The
    // first time following is off and the log stays empty; the second time the active form
    // changes.
    QEvent activate(QEvent::WindowActivate);
    forms.setFollowWindowActivation(false);
    QCoreApplication::sendEvent(&main, &activate);
    EXPECT_EQ(take(), QStringList{});
    forms.setFollowWindowActivation(true);
    QCoreApplication::sendEvent(&main, &activate);
    EXPECT_EQ(take(), (QStringList{"F_Prenotazione.Deactivate", "Avvio.Activate"}));
}

TEST(FormRegistryLifetime, AnUnloadedFormGoesWithItsRegistry)
{
    QStringList log;
    QPointer<Avvio> unloaded;
    {
        // The inner scope ends the registry while the log is still alive, so the form's last
        // events have somewhere to go.
        FormRegistry forms;
        forms.setFactory<Avvio>([&log] { return new Avvio("Avvio", log); });
        unloaded = &forms.show<Avvio>();
        forms.unload<Avvio>(); // its deletion is posted: it may be unloading from its own handler
        EXPECT_FALSE(unloaded.isNull());
    }
    // Gone with the registry, before what it was made from (the log here) goes.
    EXPECT_TRUE(unloaded.isNull());
    EXPECT_EQ(log, (QStringList{"Avvio.Load", "Avvio.Activate", "Avvio.QueryUnload", "Avvio.Unload"}));
}

TEST(FormRegistryLifetime, AFormUnloadingFromItsOwnHandlerLivesUntilTheHandlerReturns)
{
    QStringList log;
    FormRegistry forms;
    forms.setFactory<Avvio>([&log] { return new Avvio("Avvio", log); });
    QPointer<Avvio> form = &forms.show<Avvio>();
    // The form is the timer's context object, so the handler runs as one of its own and deleting
    // the form at once would pull it away from under the running code.
    QTimer::singleShot(0, form, [&] {
        EXPECT_TRUE(form->unloadForm());
        EXPECT_FALSE(form.isNull()); // still running its handler
    });
    QCoreApplication::processEvents();
    // No event loop is running here to carry out the posted deletion, so it is asked for
    // explicitly, after the handler has returned.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

TEST(FormCentring, CentresAcrossAndLiftsBy200Twips)
{
    // 200 twips are 13.3 pixels: the top is worked out in twips and then rounded.
    EXPECT_EQ(Form::centredPosition(QRect(0, 0, 1024, 768), QSize(400, 300)), QPoint(312, 221));
    // Across, (1920 - 223) / 2 = 848.5 gives 849. Down, (1080 - 243) / 2 = 418.5, less 13.33 is
    // 405.17, so 405. Rounding each part first would give 419 - 13 = 406.
    EXPECT_EQ(Form::centredPosition(QRect(0, 0, 1920, 1080), QSize(223, 243)), QPoint(849, 405));
    // A form as large as the area would be lifted to 36.7, above its top edge at 50; the top is
    // held at the edge. The area's own offset of 100 and 50 is kept.
    EXPECT_EQ(Form::centredPosition(QRect(100, 50, 800, 600), QSize(800, 600)), QPoint(100, 50));
}

} // namespace
