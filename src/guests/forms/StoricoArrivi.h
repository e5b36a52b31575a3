#pragma once

#include "guests/forms/GuestsContext.h"

#include <QWidget>

#include <cstdint>
#include <functional>

class QLineEdit;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::guests {

// Tab "STORICO ARRIVI" of the guest record: the guest's stays in room bookings, newest arrival
// first, and the button that opens the room booking of the stay chosen.
class StoricoArrivi : public QWidget
{
    Q_OBJECT

public:
    static constexpr int AltezzaConPulsante = 8325; // twips
    static constexpr int AltezzaSenzaPulsante = 8835;

    // `cliente` gives the guest key of the form; `ricordato` is the form's remembered row colour,
    // shared with the beach list.
    StoricoArrivi(GuestsContext &ctx, std::function<std::int32_t()> cliente, int &ricordato, QWidget *parent = nullptr);

    vm::ui::FlexGrid *GrigliaAnagrafiche = nullptr;
    QPushButton *CaricaPrenotazione = nullptr;
    QLineEdit *IndicePrenotazione = nullptr;

    void AggiornaGriglia_Click();
    void DimensionaGriglia_Click();
    void ColoraRiga(int riga);
    void GrigliaAnagrafiche_Click();
    void GrigliaAnagrafiche_KeyPress(int tasto);
    void PulisciGriglia();
    void IndicePrenotazione_Change();
    void CaricaPrenotazione_Click();

private:
    GuestsContext &m_ctx;
    std::function<std::int32_t()> m_cliente;
    int &m_ricordato;
};

} // namespace vm::guests
