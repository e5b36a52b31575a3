#pragma once

#include "beach/forms/PrenotazioneSpiaggiaContext.h"

#include "db/DateTime.h"
#include "ui/Form.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::beach {

// "Seleziona Pren.": the bookings that hold one beach place in a period, one row per booked-place
// line; "CONFERMA" hands the chosen booking over in IndicePrenotazioneSpiaggiaDaAprire, "ANNULLA"
// (and closing the window) hands over 0.
class F_SelezionaPrenotazione : public ui::Form
{
    Q_OBJECT

public:
    static constexpr int ColoreScelta = 0xFFC0C0;

    explicit F_SelezionaPrenotazione(PrenotazioneSpiaggiaContext &context);

    vm::ui::FlexGrid *RigheArt = nullptr;
    QLineEdit *CodiceArticolo = nullptr, *NumeroArticolo = nullptr, *Dal = nullptr, *Al = nullptr;
    QPushButton *Command1 = nullptr, *Fine = nullptr;
    QComboBox *Indice = nullptr;

    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    void RigheArt_Click();
    void Indice_Change();
    void Command1_Click();
    void Fine_Click();
    void PulisciGriglia();

    // Fills the boxes and the list, shows the picker modally and answers the booking chosen (0: none).
    static std::int32_t scegli(PrenotazioneSpiaggiaContext &context, const QString &codiceArticolo, const QString &numero,
                               const vm::DateTime &dal, const vm::DateTime &al);

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool &cancel, UnloadMode mode) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PrenotazioneSpiaggiaContext &m_ctx;
    bool m_risposta = false; // CONFERMA or ANNULLA has answered
};

} // namespace vm::beach
