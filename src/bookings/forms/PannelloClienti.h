#pragma once

#include "bookings/RigheAnagrafiche.h"

#include <QWidget>

#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::bookings {

class RigheCamere;

// The tab "DATI CLIENTI" of the booking form: the guest grid GrigliaAnagrafiche over the booking's
// guest lines, and the fields of the guest being entered that the booking side reads and writes
// (room, stay dates, guest type, board, per-person price list, board price and the board total).
// The guests' panel fills the grid's lines through `righe()` and calls `mostra()`.
class PannelloClienti : public QWidget
{
    Q_OBJECT

public:
    explicit PannelloClienti(QWidget *parent = nullptr);

    vm::ui::FlexGrid *GrigliaAnagrafiche;
    QLabel *Label77;            // "N° Persone: n "
    QComboBox *TipoDiAlloggiato;
    QComboBox *NroCameraCliente;
    QComboBox *DataArrivo;
    QComboBox *DataPartenza;
    QComboBox *TipoTrattamento;
    QLabel *LabelListinoTrattamenti; // "Listino:"
    QComboBox *ListinoTrattamenti;
    QLineEdit *PrezzoTrattamento;
    QLineEdit *TotalePrezzoTrattamento; // "Totale Trattamenti:"
    QLineEdit *RigaClienteSelezionato;  // hidden: the guest row selected, "" for none
    QPushButton *Command1;              // a new guest entry

    RigheAnagrafiche &righe() { return m_righe; }
    const RigheAnagrafiche &righe() const { return m_righe; }

    // The grid shows the lines; the persons counted.
    void mostra();
    void DimensionaGrigliaAnagrafiche_Click();
    void PulisciGrigliaAnagrafiche();
    void PulisciCampiCliente(const QString &tipoTrattamento, const QString &tipoDiAlloggiato);
    // The rooms of the booking's lines offered to the guest (and to the extras' room box), the
    // guest's room, arrival and departure kept while their room is still among them.
    void CaricaComboCamereAssociate(const RigheCamere &camere, QComboBox *nroCameraAccessori);
    // The guest's room and stay are those of a room line.
    void proponiCamera(const QString &camera, const QString &arrivo, const QString &partenza);
    // CaricaTrattamenti_Click: the four boards and, per person, the other boards of the lists.
    void CaricaTrattamenti(const QStringList &aggiunti);
    // CaricaListinoTrattamenti_Click: the per-person lists, descending, keeping the text.
    void CaricaListinoTrattamenti(const QStringList &listini);

signals:
    void nuovoCliente(); // Command1

private:
    void build();

    RigheAnagrafiche m_righe;
};

} // namespace vm::bookings
