#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QComboBox;

namespace vm::guests {

// An editable combo box whose list follows the typing: the list is rebuilt each time the operator
// changes the text and each time the box receives the focus; a choice from the list is handed
// over by its position. Texts the program puts in the box rebuild nothing: the list follows at
// the next focus, before it can be opened.
class ComboDigitazione : public QObject
{
    Q_OBJECT

public:
    // `soloDallaLista`: a text typed that equals an entry is no choice of it (Qt chooses such an
    // entry when the box is left); only the list and the arrow keys choose.
    ComboDigitazione(QComboBox *box, std::function<void()> ricostruisci, std::function<void(int)> scelta = {},
                     bool soloDallaLista = false);

    QComboBox *box() const { return m_box; }
    void ricostruisci();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QComboBox> m_box;
    std::function<void()> m_ricostruisci;
    std::function<void(int)> m_scelta;
    bool m_soloDallaLista = false;
};

} // namespace vm::guests
