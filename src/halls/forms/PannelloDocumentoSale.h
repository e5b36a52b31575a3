#pragma once

#include <QObject>

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace vm::halls {

struct HallsContext;

// The hall booking window's frame "Crea Documento" (FrameCreaDoc): the document type, date and
// number, "Documento dettagliato" and "CREA DOCUMENTO >>", which makes the invoice or receipt of
// the booking shown (DocumentoPrenotazioneSale) and hands it to the document form. It lives in
// the frame it fills and reads the booking from the window by the controls' names.
class PannelloDocumentoSale : public QObject
{
    Q_OBJECT

public:
    // `apriDocumento` shows the document form (DocumentoNew_E) on the document handed over.
    PannelloDocumentoSale(HallsContext &ctx, QWidget &finestra, QFrame &frame, std::function<void()> apriDocumento);

    // The panel of a window's frame, once built there; none before.
    static PannelloDocumentoSale *di(QWidget &finestra);

    QComboBox *NewDocumento;
    QLineEdit *NewData;
    QLineEdit *NewNroDoc;
    QCheckBox *DocumentoDettagliato;
    QPushButton *TrasformaIn;

    void Command1_Click(); // "Crea Documento": opens or closes the frame
    void CaricaDocumenti();
    // The frame open on a booking loaded again: its types, the kind chosen kept, and its number are
    // of the company the window shows now, which may be another.
    void SeguiAzienda();
    void ProponiNumero();
    void TrasformaIn_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();

    HallsContext &m_ctx;
    QWidget &m_finestra;
    QFrame &m_frame;
    std::function<void()> m_apriDocumento;
};

} // namespace vm::halls
