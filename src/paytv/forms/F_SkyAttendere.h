#pragma once

#include "ui/Form.h"

class QLabel;

namespace vm::paytv {

// "Attendere Comunicazione in corso ...": up while an exchange waits for the pay-TV client
// program. It has no commands, and the operator cannot close it: the exchange unloads it.
class F_SkyAttendere : public vm::ui::Form
{
    Q_OBJECT

public:
    explicit F_SkyAttendere(QWidget *parent = nullptr);

    QLabel *Label1;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool &cancel, UnloadMode mode) override;
};

} // namespace vm::paytv
