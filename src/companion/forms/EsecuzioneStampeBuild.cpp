// The runner's controls, placed in twips as the form was drawn.
#include "companion/forms/EsecuzioneStampe.h"

#include "companion/forms/FontModulo.h"

#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

namespace vm::companion {

namespace {

using ui::Twips;

// The parent owns the widget and deletes it, so the members stay plain pointers. Positions are in
// twips from the parent's corner: at 15 to the pixel, a width of 3600 is 240 pixels.
template <class W>
W *placed(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *w = new W(parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(Twips::rect(left, top, width, height));
    return w;
}

// The result may be ignored, as the parent keeps the label; only LQuery holds on to one.
QLabel *heading(QWidget *parent, const QString &text, int left, int top, int width)
{
    auto *label = placed<QLabel>(parent, "", left, top, width, 225);
    label->setText(text);
    label->setFont(FontModulo(8, true));
    return label;
}

// The arrows of the page navigation.
QIcon freccia(bool avanti)
{
    QPixmap pixmap(20, 20);
    // A new pixmap's content is undefined until it is filled; transparent lets the button show
    // around the arrow.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 90, 160));
    p.setPen(Qt::NoPen);
    // The two triangles mirror each other about x = 10: 5 becomes 15 and 17 becomes 3.
    const QPolygonF punta = avanti ? QPolygonF({QPointF(5, 3), QPointF(17, 10), QPointF(5, 17)})
                                   : QPolygonF({QPointF(15, 3), QPointF(3, 10), QPointF(15, 17)});
    p.drawPolygon(punta);
    return QIcon(pixmap);
}

} // namespace

// The constructor calls this before its connect calls and the event filter, which need the
// controls to exist. The texts set here therefore reach none of the form's slots.
void EsecuzioneStampe::build()
{
    setObjectName(QStringLiteral("EsecuzioneStampe"));
    setWindowTitle(QStringLiteral("Stampa"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // The three frames share left 60 and width 12285, ending at 12345, which leaves 60 of the
    // form's 12405 on the right. A change of height here must be carried into the tops below and
    // into altezzaCompatta and altezzaAlta.
    CComandi = placed<QFrame>(this, "CComandi", 60, 60, 12285, 1335);
    CComandi->setFrameShape(QFrame::StyledPanel);
    heading(CComandi, QStringLiteral("NOME CONFIGURAZIONE"), 120, 90, 3600);
    NomeConfigurazione = placed<QComboBox>(CComandi, "NomeConfigurazione", 120, 330, 3600, 435);
    NomeConfigurazione->setEditable(true);
    // Typed text must not become an item: the names have to stay at the same positions as the keys
    // in Indice.
    NomeConfigurazione->setInsertPolicy(QComboBox::NoInsert);
    NomeConfigurazione->setFont(FontModulo(12, true));
    Indice = placed<QComboBox>(CComandi, "Indice", 3720, 330, 600, 315);
    // Editable although hidden: setEditText, by which the runner sets the key, has no effect on a
    // box that is not editable.
    Indice->setEditable(true);
    Indice->hide();
    heading(CComandi, QStringLiteral("STAMPANTE SELEZIONATA"), 3840, 90, 3900);
    prnDocs = placed<QComboBox>(CComandi, "prnDocs", 3840, 330, 3900, 435);
    prnDocs->setEditable(true);
    prnDocs->setInsertPolicy(QComboBox::NoInsert);
    prnDocs->setFont(FontModulo(9.75, true));
    prnDocs->setEditText(QStringLiteral("Stampante"));
    heading(CComandi, QStringLiteral("N. COPIE"), 7860, 90, 900);
    NumeroDiCopie = placed<QLineEdit>(CComandi, "NumeroDiCopie", 7860, 330, 900, 435);
    NumeroDiCopie->setAlignment(Qt::AlignCenter);
    NumeroDiCopie->setText(QStringLiteral("1"));
    const auto button = [&](const char *name, const QString &caption, int left, int width) {
        auto *b = placed<QPushButton>(CComandi, name, left, 210, width, 915);
        b->setText(caption);
        b->setFont(FontModulo(9, true));
        return b;
    };
    // Two lines, as a button too narrow for its caption shows it.
    AnteprimaStampa = button("AnteprimaStampa", QStringLiteral("Anteprima\nStampa"), 8880, 1335);
    StampaDiretta = button("StampaDiretta", QStringLiteral("Stampa"), 10245, 975);
    Fine = button("Fine", QStringLiteral("Esci"), 11250, 975);
    // Never shown, but it carries the mode: the preview button ticks it, a direct print clears it,
    // and Stampa_Click reads it.
    Anteprima = placed<QCheckBox>(CComandi, "Anteprima", 120, 900, 1500, 255);
    Anteprima->setText(QStringLiteral(" Anteprima"));
    Anteprima->hide();

    FAnteprima = placed<QFrame>(this, "FAnteprima", 60, 1440, 12285, 6000);
    FAnteprima->setAutoFillBackground(true);
    QPalette bianco = FAnteprima->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    FAnteprima->setPalette(bianco);
    // Much taller than its frame, which clips it. The top of 100 is also the starting point in
    // PosizizionaSezioni_Click, so the two must change together.
    Lavagna = placed<QLabel>(FAnteprima, "Lavagna", 60, 100, 11925, 20000);
    Lavagna->setAutoFillBackground(true);
    Lavagna->setPalette(bianco);
    Lavagna->setFrameShape(QFrame::Box);
    Lavagna->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    VScrollFrame = placed<QScrollBar>(FAnteprima, "VScrollFrame", 12030, 0, 255, 6000);
    VScrollFrame->setOrientation(Qt::Vertical);
    // Each step moves the sheet up by 2000 twips: value 3 puts its top at 100 - 6000 = -5900.
    VScrollFrame->setRange(0, 5);
    VScrollFrame->setPageStep(1);

    FQuery = placed<QFrame>(this, "FQuery", 60, 7500, 12285, 1200);
    FQuery->setFrameShape(QFrame::StyledPanel);
    LQuery = heading(FQuery, QStringLiteral("Query di Selezione"), 120, 60, 3000);
    QueryDiSelezione = placed<QComboBox>(FQuery, "QueryDiSelezione", 120, 360, 6960, 375);
    QueryDiSelezione->setEditable(true);
    QueryDiSelezione->setInsertPolicy(QComboBox::NoInsert);
    QueryDiSelezione->setFont(FontModulo(9, false));
    QueryDiSelezione->setEditText(QStringLiteral("\"TipoDoc = 'Fattura'\" and DataDoc = DateValue('30/07/2007')"));
    Scorri = placed<QFrame>(FQuery, "Scorri", 7200, 240, 2100, 615);
    Indietro = placed<QPushButton>(Scorri, "Indietro", 0, 60, 495, 495);
    Indietro->setIcon(freccia(false));
    NP = placed<QLineEdit>(Scorri, "NP", 555, 60, 990, 495);
    NP->setAlignment(Qt::AlignCenter);
    NP->setFont(FontModulo(12, true));
    NP->setText(QStringLiteral("1"));
    Avanti = placed<QPushButton>(Scorri, "Avanti", 1605, 60, 495, 495);
    Avanti->setIcon(freccia(true));
    // Stampa_Click shows the page navigation after a preview run and hides it after a direct one.
    Scorri->hide();
    LTotalePagine = placed<QLineEdit>(FQuery, "LTotalePagine", 9420, 300, 2760, 495);
    LTotalePagine->setAlignment(Qt::AlignCenter);
    LTotalePagine->setFont(FontModulo(12, true));
    LTotalePagine->setReadOnly(true);
}

void EsecuzioneStampe::altezzaCompatta()
{
    // The height of 1795 leaves the query frame, at 7500, outside the window. Its controls are not
    // hidden or cleared, so a direct print still reads the condition from there.
    setFixedSize(Twips::size(12405, 60 + 1335 + 400));
}

void EsecuzioneStampe::altezzaAlta()
{
    // The height of 9100 takes in the query frame, which ends at 8700, with 400 to spare.
    setFixedSize(Twips::size(12405, 7500 + 1200 + 400));
}

} // namespace vm::companion
