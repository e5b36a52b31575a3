#pragma once

#include "frontdesk/ContattiAssistenza.h"

#include "core/Processes.h"
#include "ui/Form.h"

class QFrame;
class QLabel;
class QPushButton;

namespace vm::frontdesk {

// The about box ("Info" of the main window, the credit line of the start-up form): the maker's
// logo and contacts on a painted background. The pointer over the mail address or the web site
// lights it; a click opens a new message to the support address, or the site, with the
// desktop's own programs (errors ignored). Shown modally; "annulla" closes it.
class info : public ui::Form
{
    Q_OBJECT

public:
    // `avvia` starts the desktop's handler of a link (nothing given: the system's).
    explicit info(ContattiAssistenza contatti, core::Processes::Launcher avvia = {}, QWidget *parent = nullptr);

    QPushButton *annulla;
    QLabel *VisibileInfo; // over the mail address: the mail link
    QLabel *VisibileWWW;  // over the web address: the web link
    QLabel *info_email;   // lit while the pointer is over VisibileInfo
    QLabel *EvidenziaWWW; // lit while the pointer is over VisibileWWW
    QFrame *Shape1;
    QFrame *Shape2;

    void VisibileInfo_Click();
    void VisibileWWW_Click();
    void VisibileInfo_MouseMove();
    void VisibileWWW_MouseMove();
    void Form_MouseMove();
    void annulla_Click();

protected:
    void Form_Load() override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apri(const QString &url) const;

    ContattiAssistenza m_contatti;
    core::Processes::Launcher m_avvia;
};

} // namespace vm::frontdesk
