#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace vm::frontdesk {

// The add-room banner FrameAggiungiCamera: "SELEZIONARE LA CAMERA DA AGGIUNGERE ALLA
// PRENOTAZIONE" and the button "CHIUDI" (Command13) on a blue box (Shape6). The window lays it
// over its toolbar, taking the toolbar's top, left and width; the banner fits its parts to that.
class BookingHandOverBanner : public QFrame
{
    Q_OBJECT

public:
    static constexpr int HeightTwips = 1245;

    explicit BookingHandOverBanner(QWidget *parent = nullptr);

    QPushButton *chiudi() const { return m_command13; }
    QLabel *prompt() const { return m_label3; }

signals:
    void Command13_Click();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QFrame *m_shape6;
    QLabel *m_label3;
    QPushButton *m_command13;
};

} // namespace vm::frontdesk
