#pragma once

// The check that every text of a window is whole at the program's font: captions of labels,
// buttons, check boxes, option buttons, frames and tabs, the values that text boxes and list boxes
// show, and the headings of the grids (their fixed rows and columns). Each text wider than the
// room its control gives it is reported as "Form.Control: «text» needs N px, has M px".

#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace vm::test {

namespace testiinteri {

inline int larghezza(const QFontMetrics &fm, const QString &testo)
{
    int massima = 0;
    for (QString riga : testo.split(u'\n')) {
        // Blanks at the end show nothing; a mnemonic's "&" is not drawn.
        while (riga.endsWith(u' '))
            riga.chop(1);
        massima = std::max(massima, fm.horizontalAdvance(riga.remove(u'&')));
    }
    return massima;
}

inline QString nome(const QWidget *finestra, const QWidget *w)
{
    QString n = w->objectName();
    for (const QWidget *p = w->parentWidget(); n.isEmpty() && p && p != finestra; p = p->parentWidget())
        n = p->objectName() + QStringLiteral("/") + QString::fromLatin1(w->metaObject()->className());
    return finestra->objectName() + u'.' + n;
}

} // namespace testiinteri

// The texts of `finestra` (and of the widgets shown in it) that their control cuts; `ammessi`
// names the controls ("Form.Control") meant to show only the start of what they hold.
inline QStringList testiTagliati(QWidget *finestra, const QSet<QString> &ammessi = {})
{
    using testiinteri::larghezza;
    QStringList tagliati;
    const auto segnala = [&](const QWidget *w, const QString &testo, int serve, int ha, const QString &dove = QString()) {
        const QString chi = testiinteri::nome(finestra, w) + dove;
        if (serve > ha && !ammessi.contains(chi))
            tagliati << QStringLiteral("%1: «%2» needs %3 px, has %4 px").arg(chi, testo).arg(serve).arg(ha);
    };
    QList<QWidget *> controlli = finestra->findChildren<QWidget *>();
    for (QWidget *w : controlli) {
        if (!w->isVisibleTo(finestra) || w->width() <= 0)
            continue;
        const QFontMetrics fm(w->font());
        QStyle *stile = w->style();
        if (auto *l = qobject_cast<QLabel *>(w)) {
            if (l->text().isEmpty() || l->pixmap().isNull() == false)
                continue;
            const int spazio = l->contentsRect().width() - 2 * l->margin() - std::max(0, l->indent());
            if (Qt::mightBeRichText(l->text()) && l->textFormat() != Qt::PlainText)
                continue;
            if (l->wordWrap()) {
                // A text on one line fits as a label without wrap does; a longer one needs its lines' height.
                const QRect serve = fm.boundingRect(QRect(0, 0, spazio, 100000), int(l->alignment()) | Qt::TextWordWrap, l->text());
                if (larghezza(fm, l->text()) > spazio)
                    segnala(l, l->text(), serve.height() - fm.leading(), l->contentsRect().height(), QStringLiteral(" (height)"));
                // A single word wider than the label is cut across.
                for (const QString &parola : l->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                    segnala(l, parola, fm.horizontalAdvance(parola), spazio);
            } else {
                segnala(l, l->text(), larghezza(fm, l->text()), spazio);
            }
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            if (b->text().isEmpty())
                continue;
            QStyleOptionButton opzione;
            opzione.initFrom(b);
            opzione.text = b->text();
            opzione.icon = b->icon();
            opzione.iconSize = b->iconSize();
            int spazio = b->width();
            if (qobject_cast<QCheckBox *>(b))
                spazio = stile->subElementRect(QStyle::SE_CheckBoxContents, &opzione, b).width();
            else if (qobject_cast<QRadioButton *>(b))
                spazio = stile->subElementRect(QStyle::SE_RadioButtonContents, &opzione, b).width();
            else if (qobject_cast<QPushButton *>(b))
                spazio = stile->subElementRect(QStyle::SE_PushButtonContents, &opzione, b).width()
                         - 2 * stile->pixelMetric(QStyle::PM_ButtonMargin, &opzione, b) / 2;
            else if (auto *t = qobject_cast<QToolButton *>(b); t && t->toolButtonStyle() == Qt::ToolButtonIconOnly)
                continue;
            if (!b->icon().isNull() && !qobject_cast<QToolButton *>(b))
                spazio -= b->iconSize().width() + 4;
            segnala(b, b->text(), larghezza(fm, b->text()), spazio);
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            if (g->title().isEmpty())
                continue;
            QStyleOptionGroupBox opzione;
            opzione.initFrom(g);
            opzione.text = g->title();
            opzione.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            if (g->isCheckable())
                opzione.subControls |= QStyle::SC_GroupBoxCheckBox;
            const QRect etichetta = stile->subControlRect(QStyle::CC_GroupBox, &opzione, QStyle::SC_GroupBoxLabel, g);
            segnala(g, g->title(), etichetta.left() + larghezza(fm, g->title()), g->width());
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal || qobject_cast<QComboBox *>(e->parentWidget()))
                continue;
            QStyleOptionFrame opzione;
            opzione.initFrom(e);
            opzione.lineWidth = e->hasFrame() ? stile->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzione, e) : 0;
            const QRect dentro = stile->subElementRect(QStyle::SE_LineEditContents, &opzione, e);
            const QMargins margini = e->textMargins();
            segnala(e, e->text(), larghezza(fm, e->text()), dentro.width() - margini.left() - margini.right() - 4);
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            if (c->currentText().isEmpty())
                continue;
            QStyleOptionComboBox opzione;
            opzione.initFrom(c);
            opzione.editable = c->isEditable();
            opzione.frame = c->hasFrame();
            const QRect campo = stile->subControlRect(QStyle::CC_ComboBox, &opzione, QStyle::SC_ComboBoxEditField, c);
            segnala(c, c->currentText(), larghezza(fm, c->currentText()), campo.width() - (c->isEditable() ? 4 : 0));
        } else if (auto *barra = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < barra->count(); ++i)
                if (barra->isTabVisible(i))
                    segnala(barra, barra->tabText(i),
                            larghezza(fm, barra->tabText(i)) + stile->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, barra),
                            barra->tabRect(i).width(), QStringLiteral(" tab %1").arg(i));
        } else if (auto *griglia = qobject_cast<ui::FlexGrid *>(w)) {
            if (griglia->wordWrap())
                continue;
            for (int r = 0; r < griglia->rows(); ++r)
                for (int col = 0; col < griglia->cols(); ++col) {
                    if (r >= griglia->fixedRows() && col >= griglia->fixedCols())
                        continue; // the data: long texts scroll or are read in their record
                    const QString testo = griglia->textMatrix(r, col);
                    const int spazio = ui::Twips::toPixels(griglia->colWidth(col)) - 7;
                    if (testo.isEmpty() || griglia->colWidth(col) <= 0)
                        continue;
                    QFont f = griglia->font();
                    f.setPointSizeF(griglia->cellFontSize(r, col));
                    f.setBold(griglia->cellFontBold(r, col));
                    segnala(griglia, testo, larghezza(QFontMetrics(f), testo), spazio, QStringLiteral(" (%1,%2)").arg(r).arg(col));
                }
        }
    }
    return tagliati;
}

// The same over every page of every tab control of the window, each page shown in turn; the
// pages are left as they were.
inline QStringList testiTagliatiInOgniScheda(QWidget *finestra, const QSet<QString> &ammessi = {})
{
    QStringList tagliati = testiTagliati(finestra, ammessi);
    for (QTabWidget *schede : finestra->findChildren<QTabWidget *>()) {
        const int prima = schede->currentIndex();
        for (int i = 0; i < schede->count(); ++i) {
            if (!schede->isTabVisible(i) || i == prima)
                continue;
            schede->setCurrentIndex(i);
            for (const QString &t : testiTagliati(finestra, ammessi))
                if (!tagliati.contains(t))
                    tagliati << t;
        }
        schede->setCurrentIndex(prima);
    }
    return tagliati;
}

// For EXPECT_TRUE: every text of the window (on every tab page) whole, or the list of those cut.
inline ::testing::AssertionResult testiInteri(QWidget *finestra, const QSet<QString> &ammessi = {})
{
    const QStringList tagliati = testiTagliatiInOgniScheda(finestra, ammessi);
    if (tagliati.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << tagliati.join(u'\n').toStdString();
}

// The controls of the window (and of the frames and tabs in it) drawn over one another: two
// controls of one container, both shown, whose places share more than the couple of pixels by
// which the designs let neighbouring buttons overlap (30 twips, which rounding makes 3 pixels),
// reported as "Form.A over Form.B". Controls are the named widgets an operator reads or uses
// (buttons, boxes, lists, grids, labels with a text, frames with a title); shapes and bare frames,
// which the designs lay under controls, and a composite control's own parts are not. `ammessi`
// names the pairs ("Form.A over Form.B") meant to lie so.
inline QStringList controlliSovrapposti(QWidget *finestra, const QSet<QString> &ammessi = {})
{
    const auto controllo = [finestra](const QWidget *w) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QStringLiteral("qt_")) || !w->isVisibleTo(finestra)
            || w->width() <= 0 || w->height() <= 0)
            return false;
        if (auto *l = qobject_cast<const QLabel *>(w))
            return !l->text().isEmpty() || !l->pixmap().isNull();
        if (auto *g = qobject_cast<const QGroupBox *>(w))
            return !g->title().isEmpty();
        return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
               || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractScrollArea *>(w)
               || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QTabWidget *>(w)
               || qobject_cast<const QProgressBar *>(w);
    };
    QStringList sovrapposti;
    QList<QWidget *> contenitori{finestra};
    contenitori += finestra->findChildren<QWidget *>();
    for (QWidget *contenitore : contenitori) {
        if (contenitore != finestra && !contenitore->isVisibleTo(finestra))
            continue;
        if (contenitore != finestra && (qobject_cast<QComboBox *>(contenitore) || qobject_cast<QAbstractSpinBox *>(contenitore)
                                        || qobject_cast<QAbstractScrollArea *>(contenitore)))
            continue; // a control's own parts
        QList<QWidget *> figli;
        for (QWidget *w : contenitore->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (controllo(w))
                figli << w;
        for (int i = 0; i < figli.size(); ++i)
            for (int j = i + 1; j < figli.size(); ++j) {
                const QRect a = figli[i]->geometry().adjusted(2, 2, -2, -2);
                const QRect b = figli[j]->geometry().adjusted(2, 2, -2, -2);
                if (!a.intersects(b))
                    continue;
                // The one drawn above first: the later sibling covers the earlier.
                const QString coppia = finestra->objectName() + u'.' + figli[j]->objectName() + QStringLiteral(" over ")
                                       + finestra->objectName() + u'.' + figli[i]->objectName();
                if (!ammessi.contains(coppia))
                    sovrapposti << coppia;
            }
    }
    return sovrapposti;
}

// For EXPECT_TRUE: no control of the window drawn over another, or the list of those that are.
inline ::testing::AssertionResult nessunControlloCoperto(QWidget *finestra, const QSet<QString> &ammessi = {})
{
    const QStringList sovrapposti = controlliSovrapposti(finestra, ammessi);
    if (sovrapposti.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << sovrapposti.join(u'\n').toStdString();
}

} // namespace vm::test
