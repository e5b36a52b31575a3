#pragma once

// Leaving the row of a list window (a type, a price, a wake-up call ...) with changes, as the
// operator leaves it: row 1 picked, a box typed into, then a click on row 2, Escape on the list and
// the new-row button each asked about and cancelled, and the exit button answered as the test says.

#include "support/GtestScriptedDialogs.h"

#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace vm::test {

// The question a form asks before it leaves a record with changes, where its design asks none.
inline const QString kSalvareLeModifiche = QStringLiteral("Salvare le modifiche apportate?");

// The name of a case that is an answer to the question: "Si", "No" or "Annulla".
struct NomeRisposta {
    template <class Info>
    std::string operator()(const Info &info) const
    {
        return info.param == vm::ui::Answer::Yes ? "Si" : info.param == vm::ui::Answer::No ? "No" : "Annulla";
    }
};

struct UscitaElenco {
    vm::ui::FlexGrid *elenco = nullptr;
    QLineEdit *casella = nullptr;          // the box typed into
    QString aggiunto;                      // what is typed at its end
    QPushButton *nuovo = nullptr;          // none: the window has no new-row button
    QPushButton *esci = nullptr;
    vm::ui::Answer risposta = vm::ui::Answer::No; // to the question of the exit button
    QString aggiornamento;                 // the save's own update question, answered Yes after "Sì"
};

inline void provaUscitaElenco(vm::ui::GtestScriptedDialogs &dialogs, const UscitaElenco &u,
                              const std::function<void(vm::ui::FlexGrid &, int row)> &clicca)
{
    const QString &domanda = kSalvareLeModifiche;
    clicca(*u.elenco, 1);
    const QString caricato = u.casella->text();
    u.casella->setFocus(Qt::TabFocusReason);
    QTest::keyClick(u.casella, Qt::Key_End);
    QTest::keyClicks(u.casella, u.aggiunto);
    const QString digitato = u.casella->text();
    ASSERT_NE(digitato, caricato);
    dialogs.expectMessage(domanda).answer(vm::ui::Answer::Cancel);
    clicca(*u.elenco, 2);
    dialogs.expectMessage(domanda).answer(vm::ui::Answer::Cancel);
    QTest::keyClick(u.elenco, Qt::Key_Escape);
    if (u.nuovo) {
        dialogs.expectMessage(domanda).answer(vm::ui::Answer::Cancel);
        QTest::mouseClick(u.nuovo, Qt::LeftButton);
    }
    EXPECT_EQ(u.casella->text(), digitato) << "every \"Annulla\" stays on the row as typed";

    dialogs.expectMessage(domanda).answer(u.risposta);
    if (u.risposta == vm::ui::Answer::Yes && !u.aggiornamento.isEmpty())
        dialogs.expectMessage(u.aggiornamento).answer(vm::ui::Answer::Yes);
    QTest::mouseClick(u.esci, Qt::LeftButton);
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(dialogs.pending().isEmpty());
}

} // namespace vm::test
