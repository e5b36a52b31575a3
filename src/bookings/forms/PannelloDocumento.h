#pragma once

#include <QFrame>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::bookings {

// The booking form's panel "CREAZIONE FATTURA / RICEVUTA" (FrameCreaDoc): the type, date and
// number of the document to create, the line telling what it will be and for how much, the three
// remembered options, the booking's deposits and the create button. The booking form runs its
// handlers; the panel keeps the keys its boxes do not take and tells about the date boxes it watches.
class PannelloDocumento : public QFrame
{
    Q_OBJECT

public:
    explicit PannelloDocumento(QWidget *parent);

    QLabel *LabelTitolo;          // "CREAZIONE FATTURA / RICEVUTA"
    QLabel *LabelDaCreare;        // "DOCUMENTO DA CREARE"
    QComboBox *NewDocumento;      // chosen from its list, never typed
    QLineEdit *NewData;
    QLineEdit *NewNroDoc;
    QLabel *LabelSaldo;           // the heading over the type and the amount
    QComboBox *TipoSaldoDocumento; // display only
    QLineEdit *ImportoDoc;        // display only
    QCheckBox *DocumentoDettagliato;
    QCheckBox *DocumentoDettagliatoAcconti;
    QCheckBox *ConAnagrafiche;
    QLabel *LabelAcconti; // "LISTA ACCONTI"
    vm::ui::FlexGrid *GrigliaAcconti;
    QPushButton *TrasformaIn;
    QPushButton *Command15; // "Chiudi"
    QPushButton *AggiornaGrigliaAcconti;  // hidden: holds the list's load
    QPushButton *DimensionaGrigliaAcconti; // hidden: holds the list's sizing

    // The date boxes whose double click opens the date picker and whose text is put right when
    // left (the panel's date and the booking's reference date).
    void osservaData(QLineEdit *data);

signals:
    void dataDoppioClick(QLineEdit *data);
    void dataLasciata(QLineEdit *data);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
};

} // namespace vm::bookings
