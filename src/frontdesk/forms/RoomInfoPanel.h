#pragma once

#include <QFrame>
#include <QString>

class QLabel;

namespace vm::frontdesk {

// The room information panel FrameInfoCamera: a dark frame round the pale label InfoCamera, which
// sizes itself to its text; the frame stays 60 twips larger each way (InfoCamera_Change).
class RoomInfoPanel : public QFrame
{
    Q_OBJECT

public:
    explicit RoomInfoPanel(QWidget *parent = nullptr);

    // The caption of InfoCamera, lines joined by CR LF.
    void setCaption(const QString &caption);
    QString caption() const { return m_caption; }
    QLabel *label() const { return m_label; }

private:
    void InfoCamera_Change();

    QLabel *m_label;
    QString m_caption;
};

} // namespace vm::frontdesk
