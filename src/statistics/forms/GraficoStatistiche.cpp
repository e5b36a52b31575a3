/*
 * Shows the statistics as a Qt Charts bar or line chart, flat or with a painted depth, and prints
 * it. The labels and figures handed in are kept, and ridisegna rebuilds the series from them when
 * the data or the type changes, while the two axes stay and just get new labels and a new range.
 * The depth is a separate item on the chart that works out its faces from the chart's coordinates
 * whenever it is painted. The title is fitted apart from this, when it is set and when the view is
 * resized.
 */
#include "statistics/forms/GraficoStatistiche.h"

#include "statistics/ScalaGrafico.h"

#include "reports/PrintTarget.h"
#include "reports/TextFit.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QLineSeries>
#include <QPainter>
#include <QPolygonF>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace vm::statistics {

namespace {

// The room the chart's layout keeps on each side of its title, in pixels, and the lines a long
// title may take.
constexpr double MargineTitolo = 20;
constexpr int RigheTitolo = 3;

// The depth of the "3D" types, drawn behind the bars or the lines: each bar gets a top and a
// side face going back and up, each line a band. Qt Charts has no 3-D series.
class ProfonditaGrafico : public QGraphicsItem
{
public:
    // As a child of the chart the item is drawn in the chart's coordinates. It keeps its own copy
    // of the series.
    ProfonditaGrafico(QChart *chart, bool barre, const QList<GraficoStatistiche::Serie> &serie, int categorie)
        : QGraphicsItem(chart), m_chart(chart), m_barre(barre), m_serie(serie), m_categorie(categorie)
    {
        // Above the plot area and the grid, below the series, which cover what a solid would hide.
        setZValue(3.5);
    }

    // The whole chart, not just the plot area, because the faces reach beyond it, up to 12 pixels
    // right and 9 up.
    QRectF boundingRect() const override { return m_chart->rect(); }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        if (m_chart->series().isEmpty() || m_serie.isEmpty())
            return;
        painter->setRenderHint(QPainter::Antialiasing);
        if (m_barre)
            barre(*painter);
        else
            linee(*painter);
    }

private:
    QPointF punto(double x, double y, QAbstractSeries *serie) const { return m_chart->mapToPosition(QPointF(x, y), serie); }

    static void faccia(QPainter &painter, const QColor &colore, std::initializer_list<QPointF> punti)
    {
        painter.setPen(QPen(colore.darker(160), 0.8));
        painter.setBrush(colore);
        painter.drawPolygon(QPolygonF(QList<QPointF>(punti)));
    }

    void barre(QPainter &painter) const
    {
        auto *serie = qobject_cast<QBarSeries *>(m_chart->series().constFirst());
        if (!serie)
            return;
        const int k = int(m_serie.size());
        // The bar width is that of a whole month's group in axis units, shared equally by the
        // years. With a width of 0.5 and two years each bar takes 0.25, and the second year's bar
        // in the third month (i = 2, j = 1) runs from 2.0 to 2.25.
        const double larghezza = serie->barWidth() / k;
        const double pixel = std::abs(punto(larghezza, 0, serie).x() - punto(0, 0, serie).x());
        // The depth follows the bar's width in pixels up to a limit: a 10 pixel bar gets 6 right
        // and 4.5 up, and from 20 pixels on it stays at 12 and 9. The y is negative because screen
        // coordinates grow downwards.
        const QPointF d(std::min(pixel * 0.6, 12.0), -std::min(pixel * 0.45, 9.0));
        for (int i = 0; i < m_categorie; ++i)
            for (int j = 0; j < k; ++j) {
                const double valore = m_serie[j].valori.value(i);
                const double sinistra = i - serie->barWidth() / 2 + j * larghezza;
                // The upper edge is the value or zero, whichever is higher, so a bar of -3 gets
                // its top face at 0 and its side from 0 down to -3.
                const QPointF a = punto(sinistra, std::max(valore, 0.0), serie);
                const QPointF b = punto(sinistra + larghezza, std::min(valore, 0.0), serie);
                const QColor colore = m_serie[j].colore;
                faccia(painter, colore.lighter(125), {a, QPointF(b.x(), a.y()), QPointF(b.x(), a.y()) + d, a + d});
                faccia(painter, colore.darker(135), {QPointF(b.x(), a.y()), b, b + d, QPointF(b.x(), a.y()) + d});
            }
    }

    void linee(QPainter &painter) const
    {
        const QList<QAbstractSeries *> serie = m_chart->series();
        const QPointF d(10, -7);
        // Series s of the chart and entry s of the data are the same year, as ridisegna adds them
        // in that order. Going backwards paints the first year's band last, over the others.
        for (qsizetype s = serie.size() - 1; s >= 0 && s < m_serie.size(); --s) {
            const QList<double> &valori = m_serie[s].valori;
            for (qsizetype i = 0; i + 1 < valori.size(); ++i) {
                const QPointF a = punto(double(i), valori[i], serie[s]);
                const QPointF b = punto(double(i + 1), valori[i + 1], serie[s]);
                faccia(painter, m_serie[s].colore.lighter(140), {a, b, b + d, a + d});
            }
        }
    }

    QChart *m_chart;
    bool m_barre;
    QList<GraficoStatistiche::Serie> m_serie;
    int m_categorie;
};

} // namespace

GraficoStatistiche::GraficoStatistiche(QWidget *parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    QFont font = chart()->titleFont();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() + 2);
    // Kept at full size because adattaTitolo changes the chart's own title font; measuring from
    // that one would never let a shrunken title grow again.
    m_fontTitolo = font;
    chart()->setTitleFont(font);
    // The faces are worked out from the plot area, so they must be painted again when it moves.
    // The flat types have no depth item.
    connect(chart(), &QChart::plotAreaChanged, this, [this] {
        if (m_profondita)
            m_profondita->update();
    });
    // The value axis's labels are Italian numbers ("1.000", "0,5").
    chart()->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    chart()->setLocalizeNumbers(true);
    m_asseX = new QBarCategoryAxis(chart());
    m_asseY = new QValueAxis(chart());
    m_asseY->setTickType(QValueAxis::TicksFixed);
    m_asseY->setMinorTickCount(0);
    // A label is printed whole, never cut short with "...".
    m_asseX->setTruncateLabels(false);
    m_asseY->setTruncateLabels(false);
    chart()->addAxis(m_asseX, Qt::AlignBottom);
    chart()->addAxis(m_asseY, Qt::AlignLeft);
}

void GraficoStatistiche::setTitolo(const QString &titolo)
{
    m_titolo = titolo;
    adattaTitolo();
}

void GraficoStatistiche::resizeEvent(QResizeEvent *event)
{
    // The base class goes first: it gives the chart its new size, which the title is then measured
    // against.
    QChartView::resizeEvent(event);
    adattaTitolo();
}

// The title kept whole by the report layer's rule, on up to three lines, in a smaller type where
// they are not enough: Qt Charts cuts a title too long for the chart's width short with "...", on
// the screen as on the page.
void GraficoStatistiche::adattaTitolo()
{
    const QMargins margini = chart()->margins();
    reports::TextFit::Box riquadro;
    riquadro.size = QSizeF(chart()->size().width() - margini.left() - margini.right() - MargineTitolo,
                           RigheTitolo * QFontMetricsF(m_fontTitolo, this).lineSpacing());
    riquadro.amounts = false;
    const reports::TextFit::Result adattato = reports::TextFit::fit(m_fontTitolo, this, riquadro, m_titolo);
    QFont font = m_fontTitolo;
    font.setPointSizeF(adattato.pointSize);
    chart()->setTitleFont(font);
    if (!adattato.wrap) {
        chart()->setTitle(m_titolo);
        return;
    }
    // The lines are broken here with the reduced font and joined by <br>, which makes the title
    // rich text. Each line is escaped before joining, so "&" or "<" in a name shows as typed while
    // the breaks still work.
    QStringList righe = reports::TextFit::lines(font, this, riquadro.size.width(), m_titolo);
    for (QString &riga : righe)
        riga = riga.toHtmlEscaped();
    chart()->setTitle(righe.join(QStringLiteral("<br>")));
}

// The text as given, not the chart's title, which may hold breaks and escapes.
QString GraficoStatistiche::titolo() const
{
    return m_titolo;
}

void GraficoStatistiche::setTipo(Tipo tipo)
{
    if (tipo == m_tipo)
        return;
    m_tipo = tipo;
    ridisegna();
}

void GraficoStatistiche::setDati(const QStringList &categorie, const QList<Serie> &serie)
{
    m_categorie = categorie;
    m_serie = serie;
    ridisegna();
}

void GraficoStatistiche::ridisegna()
{
    QChart *c = chart();
    // The depth item goes before the series it maps through, and its pointer is cleared at once,
    // since the plot area may change during the rebuild and the constructor's handler would then
    // reach a deleted item.
    delete m_profondita;
    m_profondita = nullptr;
    c->removeAllSeries();
    m_asseX->clear();
    m_asseX->append(m_categorie);
    QBarCategoryAxis *asseX = m_asseX;
    QValueAxis *asseY = m_asseY;
    double massimo = 0, minimo = 0;
    const bool barre = m_tipo == Isogramma || m_tipo == Isogramma3D;
    if (barre) {
        auto *serie = new QBarSeries(c);
        for (const Serie &s : std::as_const(m_serie)) {
            auto *insieme = new QBarSet(s.etichetta, serie);
            insieme->setColor(s.colore);
            insieme->setBorderColor(s.colore.darker(150));
            for (double v : s.valori)
                *insieme << v;
            serie->append(insieme);
        }
        c->addSeries(serie);
        // A series can be attached to an axis only once both belong to the chart, so addSeries
        // must come first.
        serie->attachAxis(asseX);
        serie->attachAxis(asseY);
    } else {
        for (const Serie &s : std::as_const(m_serie)) {
            auto *linea = new QLineSeries(c);
            linea->setName(s.etichetta);
            linea->setPen(QPen(s.colore, 2.5));
            // On a category axis the centre of category i is at x = i, so the index alone puts
            // each point in the middle of its month.
            for (qsizetype i = 0; i < s.valori.size(); ++i)
                linea->append(double(i), s.valori[i]);
            c->addSeries(linea);
            linea->attachAxis(asseX);
            linea->attachAxis(asseY);
        }
    }
    // Stays true while the figures are whole numbers, and so also without any. The extremes start
    // from 0, so zero is in the range: figures from 300 to 500 give 0 and 500.
    bool conteggi = true;
    for (const Serie &s : std::as_const(m_serie))
        for (double v : s.valori) {
            massimo = std::max(massimo, v);
            minimo = std::min(minimo, v);
            conteggi = conteggi && v == std::floor(v);
        }
    // Each tick once with its own value: a count of 1 reads 0, 1, 2, never 0, 1, 1, 2.
    const ScalaGrafico scala = ScalaGrafico::per(minimo, massimo, conteggi);
    asseY->setRange(scala.minimo, scala.massimo);
    asseY->setTickCount(scala.tacche);
    asseY->setLabelFormat(QStringLiteral("%.") + QString::number(scala.decimali) + u'f');
    if (m_tipo == Isogramma3D || m_tipo == Linee3D)
        m_profondita = new ProfonditaGrafico(c, barre, m_serie, int(m_categorie.size()));
}

void GraficoStatistiche::stampa(vm::reports::PrintTarget &target)
{
    QPainter &painter = target.painter();
    // Keeps the size on screen: at 600 dpi against 96 the scale is 6.25, so a view 700 pixels wide
    // takes 4375 on the page.
    const double scala = double(target.device().logicalDpiX()) / logicalDpiX();
    render(&painter, QRectF(0, 0, width() * scala, height() * scala), rect());
    target.finish();
}

} // namespace vm::statistics
