#pragma once

#include <QChartView>
#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class QBarCategoryAxis;
class QGraphicsItem;
class QValueAxis;

namespace vm::reports {
class PrintTarget;
}

namespace vm::statistics {

// The statistics chart (Grafico): twelve categories, one series per year in the colour of its
// swatch, a title, and one of four types: bars or lines, flat or with a drawn depth. The figures
// stay as given until the next setDati: a change of type draws them again as they are.
class GraficoStatistiche : public QChartView
{
    Q_OBJECT

public:
    // The type codes of the window's chart types.
    enum Tipo { Isogramma3D = 0, Isogramma = 1, Linee3D = 2, Linee = 3 };
    struct Serie {
        QString etichetta;
        QColor colore;
        QList<double> valori;
    };

    explicit GraficoStatistiche(QWidget *parent = nullptr);

    void setTitolo(const QString &titolo);
    QString titolo() const;
    void setTipo(Tipo tipo);
    Tipo tipo() const { return m_tipo; }
    void setDati(const QStringList &categorie, const QList<Serie> &serie);
    const QList<Serie> &serie() const { return m_serie; }
    const QStringList &categorie() const { return m_categorie; }

    // The chart on the page, its top left corner at the page's origin, at the size it has on
    // screen.
    void stampa(vm::reports::PrintTarget &target);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void ridisegna();
    void adattaTitolo();

    QStringList m_categorie;
    QList<Serie> m_serie;
    Tipo m_tipo = Isogramma;
    QGraphicsItem *m_profondita = nullptr;
    // The chart's two axes, made once and given each refresh's figures: axes taken away and made
    // again leave their old labels drawn until the items of the old ones are deleted later.
    QBarCategoryAxis *m_asseX = nullptr;
    QValueAxis *m_asseY = nullptr;
    QString m_titolo;
    QFont m_fontTitolo; // the title's type as designed; a long title takes a smaller one
};

} // namespace vm::statistics
