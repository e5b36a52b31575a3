#pragma once

#include "ui/Form.h"

class QLabel;
class QPushButton;

namespace vm::companion {

struct QuirendalContext;

// Quirendal's start form. It opens the print runner when Velmora has left a print request in the
// exchange folder, else the designer when a design request is there, and closes without showing
// itself; started by hand it offers both with its buttons.
class Avvio : public ui::Form
{
    Q_OBJECT

public:
    static constexpr const char *Versione = "1.1";

    explicit Avvio(QuirendalContext &ctx);

    QLabel *Image1 = nullptr;
    QPushButton *ChiamaConfigurazioneStampe = nullptr, *ChiamaEsecuzioneStampe = nullptr, *Fine = nullptr;

    void ControllaIni_Click();
    void ChiamaConfigurazioneStampe_Click();
    void ChiamaEsecuzioneStampe_Click();
    void Fine_Click();

protected:
    void Form_Load() override;
    void paintEvent(QPaintEvent *event) override;

private:
    QuirendalContext &m_ctx;
};

} // namespace vm::companion
