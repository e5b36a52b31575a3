#pragma once

// What the operator does on the receivables list (clicks on its cells, the partial-payment
// dialog answered) and reads from it, for any fixture that has the window open.

#include "receivables/ColonneScadenze.h"
#include "receivables/forms/ImmissioneSaldo.h"
#include "receivables/forms/scadenze.h"

#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace vm::receivables::test {

struct OperatoreScadenze {
    // The middle of a cell in the grid's window, in pixels.
    static QPoint cella(const vm::ui::FlexGrid &g, int riga, int colonna)
    {
        int x = 0, y = 0;
        for (int c = 0; c < colonna; ++c)
            x += g.colWidth(c);
        for (int r = 0; r < riga; ++r)
            y += g.rowHeight(r);
        return {vm::ui::Twips::toPixels(x + g.colWidth(colonna) / 2), vm::ui::Twips::toPixels(y + g.rowHeight(riga) / 2)};
    }
    static void clicca(scadenze &f, int riga, int colonna)
    {
        EXPECT_GT(f.RigheArt->colWidth(colonna), 0) << "column " << colonna << " is hidden";
        QTest::mouseClick(f.RigheArt->viewport(), Qt::LeftButton, {}, cella(*f.RigheArt, riga, colonna));
    }
    static void doppioClic(scadenze &f, int riga, int colonna)
    {
        const QPointF at = cella(*f.RigheArt, riga, colonna);
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                               QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, at, f.RigheArt->viewport()->mapToGlobal(at), Qt::LeftButton,
                          t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(f.RigheArt->viewport(), &e);
        }
    }
    static QString testo(const scadenze &f, int riga, int colonna) { return f.RigheArt->textMatrix(riga, colonna); }
    // The list's data rows.
    static int righeElenco(const scadenze &f) { return f.RigheArt->rows() - 1; }
    // The list as shown, a row "type|number|residual" each (the grouped form).
    static QStringList elenco(const scadenze &f)
    {
        QStringList righe;
        for (int r = 1; r <= righeElenco(f); ++r)
            righe << testo(f, r, colonna::TipoDoc) + u'|' + testo(f, r, colonna::NroDoc) + u'|' + testo(f, r, colonna::Residuo);
        return righe;
    }
    // The data row whose cell of the column shows the text; 0 when none does.
    static int rigaCon(const scadenze &f, int colonna, const QString &cercato)
    {
        for (int r = 1; r <= righeElenco(f); ++r)
            if (testo(f, r, colonna) == cercato)
                return r;
        return 0;
    }

    // The partial-payment dialog, answered once it is up: the note (when given), the amount, then
    // "Confermo" or "Annulla".
    static void rispondiSaldo(vm::ui::FormRegistry &forms, const QString &importo, bool conferma = true,
                              const std::optional<QString> &nota = std::nullopt)
    {
        QTimer::singleShot(0, &forms, [&forms, importo, conferma, nota] {
            ImmissioneSaldo *d = forms.find<ImmissioneSaldo>();
            ASSERT_NE(d, nullptr);
            ASSERT_TRUE(d->isVisible());
            if (nota)
                d->nota->setText(*nota);
            d->saldo->selectAll();
            QTest::keyClicks(d->saldo, importo);
            (conferma ? d->DataOk : d->Annulla)->click();
        });
    }
};

} // namespace vm::receivables::test
