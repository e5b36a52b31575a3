#pragma once

#include "receivables/forms/ReceivablesContext.h"

#include "ui/Form.h"

class QLineEdit;
class QPushButton;

namespace vm::receivables {

// "Immissione Saldo": the note and the amount of a partial payment, shown modally by the
// receivables window. "Confermo" takes an amount only: any other text is refused there.
class ImmissioneSaldo : public vm::ui::Form
{
    Q_OBJECT

public:
    explicit ImmissioneSaldo(const ReceivablesContext &contesto, QWidget *parent = nullptr);

    QLineEdit *nota;
    QLineEdit *saldo;
    QPushButton *Annulla;
    QPushButton *DataOk;

    void DataOk_Click();
    void Annulla_Click();

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::shared_ptr<ConsegnaSaldo> m_consegna;
    vm::ui::Dialogs &m_dialogs;
};

} // namespace vm::receivables
