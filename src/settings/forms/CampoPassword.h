#pragma once

#include <QLineEdit>

namespace vm::settings {

// A password box of the settings: masked with "*" except while it has the focus, when its own
// text shows as typed. It never holds a stored password: when one is stored it shows a sign of
// it, and it tells whether the operator has changed it since it was loaded.
class CampoPassword : public QLineEdit
{
    Q_OBJECT

public:
    explicit CampoPassword(QWidget *parent = nullptr);

    // Loads the box: the sign of a stored password, or empty. Either way it counts as unchanged.
    void carica(bool memorizzata);
    bool modificata() const { return m_modificata; }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void maschera(bool attiva);
    bool m_modificata = false;
};

} // namespace vm::settings
