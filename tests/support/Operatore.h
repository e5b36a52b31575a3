#pragma once

// What the operator does to a form, done as the window system delivers it: the window's close
// button, a drop-down list opened and an entry chosen by the mouse or by the keys.

#include "ui/DatePicker.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QTableView>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace vm::test {

// The close button of the window's title bar: the window system asks the window to close.
inline void premiChiudi(QWidget &finestra)
{
    finestra.winId();
    QCloseEvent chiudi;
    QCoreApplication::sendEvent(finestra.windowHandle(), &chiudi);
}

// A click of the left button on the control, then what it set going (a window closed, a timer)
// run as the event loop runs it.
inline void premi(QWidget *controllo)
{
    QTest::mouseClick(controllo, Qt::LeftButton);
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

enum class Con { Mouse, Tasti };

inline const char *nome(Con con)
{
    return con == Con::Mouse ? "Mouse" : "Tasti";
}

// A drop-down list or calendar opened as the operator opens it: a click on the box's arrow, or F4
// with the focus in the box.
inline void apriTendina(QWidget *box, Con con)
{
    if (con == Con::Mouse) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
    } else {
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_F4);
    }
}

// The entry with the text chosen from the combo's list: with the mouse, a click on the arrow and
// one on the entry; with the keys, F4 in the box, the arrows down to the entry and Enter. The
// list is searched once it shows, as the operator sees it.
inline void scegli(QComboBox *combo, const QString &testo, Con con)
{
    ASSERT_TRUE(combo->isVisible()) << combo->objectName().toStdString();
    apriTendina(combo, con);
    QAbstractItemView *lista = combo->view();
    ASSERT_TRUE(lista->isVisible()) << "the list of " << combo->objectName().toStdString() << " did not open";
    const int riga = combo->findText(testo, Qt::MatchExactly);
    ASSERT_GE(riga, 0) << testo.toStdString() << " is not in the list of " << combo->objectName().toStdString();
    const QModelIndex voce = lista->model()->index(riga, combo->modelColumn(), lista->rootIndex());
    if (con == Con::Mouse) {
        lista->scrollTo(voce);
        // The list takes no release that comes within a double click of the press that opened it
        // (its timer is a coarse one).
        QTest::qWait(QApplication::doubleClickInterval() * 3 / 2);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(voce).center());
    } else {
        QWidget *tasti = lista;
        QTest::keyClick(tasti, Qt::Key_Home);
        for (int i = 0; i < riga; ++i)
            QTest::keyClick(tasti, Qt::Key_Down);
        QTest::keyClick(tasti, Qt::Key_Return);
    }
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// A date typed whole into a date box: the box entered with a click in its text, or from the keys
// (unless the focus is there already, after a refusal), the text it selects then typed over, and Enter.
inline void scriviData(ui::DatePicker *box, const QString &data, Con con)
{
    if (box->hasFocus()) {
        // Where a refused text leaves the operator.
    } else if (con == Con::Mouse) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 4, box->height() / 2));
    } else {
        box->setFocus(Qt::TabFocusReason);
    }
    QCoreApplication::processEvents();
    ASSERT_TRUE(box->hasFocus()) << box->objectName().toStdString();
    ASSERT_EQ(box->selectedText(), box->text()) << box->objectName().toStdString();
    QTest::keyClicks(box, data);
    QTest::keyClick(box, Qt::Key_Return);
}

// The day chosen on a date box's drop-down calendar: with the mouse, a click on the box's arrow
// and one on the day; with the keys, F4 in the box, the arrows to the day and Enter.
inline void scegliGiorno(ui::DatePicker *box, const QDate &giorno, Con con)
{
    apriTendina(box, con);
    QCalendarWidget *calendario = box->calendarWidget();
    ASSERT_TRUE(calendario->isVisible()) << "the calendar of " << box->objectName().toStdString() << " did not open";
    auto *giorni = calendario->findChild<QTableView *>();
    ASSERT_NE(giorni, nullptr);
    if (con == Con::Mouse) {
        // The day's cell of the month shown (the first row holds the days' names).
        QModelIndex cella;
        for (int r = 1; r < giorni->model()->rowCount() && !cella.isValid(); ++r)
            for (int c = 0; c < giorni->model()->columnCount() && !cella.isValid(); ++c) {
                const QModelIndex i = giorni->model()->index(r, c);
                const bool delMese = !(r <= 2 && giorni->model()->data(i).toInt() > 20)
                                     && !(r >= 5 && giorni->model()->data(i).toInt() < 15);
                if (delMese && giorni->model()->data(i).toInt() == giorno.day())
                    cella = i;
            }
        ASSERT_TRUE(cella.isValid());
        QTest::mouseClick(giorni->viewport(), Qt::LeftButton, {}, giorni->visualRect(cella).center());
    } else {
        for (qint64 i = calendario->selectedDate().daysTo(giorno); i > 0; --i)
            QTest::keyClick(giorni, Qt::Key_Right);
        QTest::keyClick(giorni, Qt::Key_Return);
    }
    EXPECT_FALSE(calendario->isVisible());
}

} // namespace vm::test
