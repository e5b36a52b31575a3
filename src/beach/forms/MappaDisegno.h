#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <vector>

namespace vm::beach {

// The drawing of the beach map: the places' pictures, each centred on its cell and sized in cells,
// and the payment dots on their centres, painted on one surface. Pictures are numbered from 1 in
// drawing order, as the place table numbers them; a click or double-click on a picture reports its
// number (the last drawn wins where pictures overlap), a click elsewhere reports the background.
class MappaDisegno : public QWidget
{
    Q_OBJECT

public:
    struct Elemento {
        QRect area;           // pixels, in the surface's coordinates
        QPixmap immagine;     // empty: a picture that failed to load, drawn as nothing but clickable
        QColor pallino;       // invalid: no dot
    };

    explicit MappaDisegno(QWidget *parent = nullptr);

    void pulisci();
    // Adds a picture; returns its number (1, 2, ...).
    int aggiungi(const Elemento &elemento);
    int conta() const { return int(m_elementi.size()); }
    const Elemento &elemento(int indice) const { return m_elementi.at(std::size_t(indice - 1)); }
    // The picture under a point, 0 for the background.
    int indiceIn(const QPoint &punto) const;

    static constexpr int LatoPallino = 11; // pixels

signals:
    void click(int indice);
    void dblClick(int indice);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    std::vector<Elemento> m_elementi;
};

} // namespace vm::beach
