#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace vm::frontdesk {

// The two counters of the board for the window's information box FInfo: LabelCamereLibere above
// LabelPersonePresenti, bold Arial 9 pt in near-black on no background, empty until the board's
// first refresh. Connect RoomBoard::countersChanged to setTexts.
class BoardCountersPanel : public QWidget
{
    Q_OBJECT

public:
    explicit BoardCountersPanel(QWidget *parent = nullptr);

    QLabel *camereLibere() const { return m_camereLibere; }
    QLabel *personePresenti() const { return m_personePresenti; }

public slots:
    void setTexts(const QString &camereDisponibili, const QString &personePresenti);

private:
    QLabel *m_camereLibere;
    QLabel *m_personePresenti;
};

} // namespace vm::frontdesk
