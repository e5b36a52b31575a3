#pragma once

#include "guests/forms/GuestsContext.h"

#include <QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::guests {

// Tab "STORICO PRENOTAZIONI SPIAGGIA" of the guest record: the beach bookings in which the guest
// is a customer, newest first, with their totals; for the booking chosen, its general data and
// all its customers; and the button that opens it.
class StoricoSpiaggia : public QWidget
{
    Q_OBJECT

public:
    StoricoSpiaggia(GuestsContext &ctx, std::function<std::int32_t()> cliente, int &ricordato, QWidget *parent = nullptr);

    vm::ui::FlexGrid *GrigliaSpiaggia = nullptr;
    vm::ui::FlexGrid *GrigliaAssociataPrenotazioneSpiaggia = nullptr;
    QLineEdit *Totale = nullptr;
    QLineEdit *Incassato = nullptr;
    QLineEdit *DaIncassare = nullptr;
    QLineEdit *Abbuono = nullptr;
    QLineEdit *FatturatoAddebitato = nullptr;
    QPushButton *CaricaPrenotazioneSpiaggia = nullptr;
    QLineEdit *IndicePrenotazioneSpiaggia = nullptr;

    void AggiornaGrigliaSpiaggia_Click();
    void DimensionaGrigliaSpiaggia_Click();
    void ColoraRigaSpiaggia(int riga);
    void GrigliaSpiaggia_Click();
    void GrigliaSpiaggia_KeyPress(int tasto);
    void PulisciGrigliaSpiaggia();
    void IndicePrenotazioneSpiaggia_Change();
    void CaricaPrenotazioneSpiaggia_Click();
    void CalcolaTotaliSpiaggia();
    void AggiornaGrigliaAssociataPrenotazioneSpiaggia_Click();
    void DimensionaGrigliaAssociataPrenotazioneSpiaggia_Click();
    void CaricaDatiGenericiPrenotazione();

private:
    std::int32_t prenotazioneScelta() const;

    GuestsContext &m_ctx;
    std::function<std::int32_t()> m_cliente;
    int &m_ricordato;
};

} // namespace vm::guests
