#pragma once

#include <QGroupBox>

class QCheckBox;
class QLabel;
class QPushButton;

namespace vm::settings {

struct SettingsContext;

// The frame "DATI COMPUTER" of the configuration's tab "Database": on request, the computer's
// name, its address in the local network and its public address, each when its box is ticked.
// The choice of boxes is remembered for the archive when a box is clicked with the mouse; a box
// changed with the keyboard is not remembered. The configuration form embeds it and runs carica
// when it loads.
class DatiComputer : public QGroupBox
{
    Q_OBJECT

public:
    explicit DatiComputer(SettingsContext &ctx, QWidget *parent = nullptr);

    QCheckBox *MostraNome;
    QCheckBox *MostraIpPrivato;
    QCheckBox *MostraIpPubblico;
    QLabel *lblnome;
    QLabel *lblprivato;
    QLabel *lblpubblico;
    QPushButton *MostraDati;

    // The boxes as remembered; the three labels empty.
    void carica();
    void MostraDati_Click();
    // MostraNome_MouseUp and its two siblings: the box's state remembered under its option.
    void Casella_MouseUp(QCheckBox *casella);

    static QString opzione(const QCheckBox *casella); // "F_Configurazioni_" + the box's name

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SettingsContext &m_ctx;
};

} // namespace vm::settings
