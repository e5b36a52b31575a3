#pragma once

#include <QPixmap>
#include <QPushButton>

namespace vm::ui {

// A command button of the graphical style: its picture centred above its caption, on the
// button's own back colour (the palette's Button colour). The picture is drawn at its size, or
// smaller to fit the room above the caption; where it is missing the caption shows alone, centred.
// The picture is not the button's icon: the caption has the whole width under it.
class PulsanteGrafico : public QPushButton
{
    Q_OBJECT

public:
    explicit PulsanteGrafico(QWidget *parent = nullptr);
    explicit PulsanteGrafico(const QString &caption, QWidget *parent = nullptr);

    void setImmagine(const QPixmap &disegno);
    const QPixmap &immagine() const { return m_immagine; }
    // Where the picture is drawn now (empty when none), in the button's pixels.
    QRect rettangoloImmagine() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect rettangoloTesto() const;

    QPixmap m_immagine;
};

} // namespace vm::ui
