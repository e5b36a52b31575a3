/*
 * Makes a document from the hall booking shown in the window around it. Opening the frame offers
 * the types and proposes a number; the create button then reads the booking from the window's
 * controls and passes it, with the choices made here, to DocumentoPrenotazioneSale. The window is
 * seen in two ways: as a plain widget whose controls are found by name, and, where it implements
 * PrenotazioneSaleMostrata, as the holder of the booking as it was loaded. That second view lets a
 * booking changed elsewhere be refused, and the window be brought up to date after a write.
 */
#include "halls/forms/PannelloDocumentoSale.h"

#include "halls/DocumentoPrenotazioneSale.h"
#include "halls/forms/DocumentoPrenotazioneSaleLettura.h"
#include "halls/forms/HallsContext.h"
#include "halls/forms/PrenotazioneSaleMostrata.h"

#include "bookings/forms/CampiPannelloDocumento.h"
#include "bookings/forms/EventiPannelloDocumento.h"

#include "documents/forms/DialoghiDocumentoForm.h"

#include "rooms/forms/FormControls.h"

#include "shared/Conversioni.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DomandeAltraPostazione.h"

#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace vm::halls {

using rooms::controls::make;

namespace {

// What the document's refusals say it was to do.
const QString kCreareDocumento = QStringLiteral("creare il documento");

} // namespace

PannelloDocumentoSale::PannelloDocumentoSale(HallsContext &ctx, QWidget &finestra, QFrame &frame, std::function<void()> apriDocumento)
    : QObject(&frame), m_ctx(ctx), m_finestra(finestra), m_frame(frame), m_apriDocumento(std::move(apriDocumento))
{
    // The name is the key by which di() finds the panel, so the two texts must stay equal.
    setObjectName(QStringLiteral("PannelloDocumentoSale"));
    build();
    // This signal comes only from a choice by the operator. Code that changes the type has to call
    // ProponiNumero itself, as SeguiAzienda does.
    connect(NewDocumento, &QComboBox::activated, this, &PannelloDocumentoSale::ProponiNumero);
    connect(TrasformaIn, &QPushButton::clicked, this, &PannelloDocumentoSale::TrasformaIn_Click);
    m_frame.hide();
    CaricaDocumenti();
}

PannelloDocumentoSale *PannelloDocumentoSale::di(QWidget &finestra)
{
    return finestra.findChild<PannelloDocumentoSale *>(QStringLiteral("PannelloDocumentoSale"));
}

void PannelloDocumentoSale::build()
{
    // Type, date and number in a row; the detail box and the button below them: all within the frame.
    const bookings::CampiPannelloDocumento campi =
        bookings::CampiPannelloDocumento::crea(&m_frame, this, {90, 90, 2400, 2520, 1230, 3780, 900});
    NewDocumento = campi.NewDocumento;
    NewData = campi.NewData;
    NewNroDoc = campi.NewNroDoc;
    DocumentoDettagliato = make<QCheckBox>(&m_frame, "DocumentoDettagliato", QStringLiteral("Documento dettagliato"), 90, 540, 2400, 300);
    TrasformaIn = make<QPushButton>(&m_frame, "TrasformaIn", QStringLiteral("CREA DOCUMENTO >>"), 2520, 480, 2190, 435);
}

bool PannelloDocumentoSale::eventFilter(QObject *watched, QEvent *event)
{
    // The shared handler sees the event first; when it returns true the event stops there,
    // otherwise the usual handling follows.
    return bookings::eventiPannelloDocumento(m_ctx, NewDocumento, NewData, watched, event, [this] { ProponiNumero(); })
        || QObject::eventFilter(watched, event);
}

void PannelloDocumentoSale::CaricaDocumenti()
{
    const QStringList tipi =
        DocumentoPrenotazioneSale::tipi(DocumentoPrenotazioneSaleLettura::testo(m_finestra, "CodiceAzienda"), m_ctx.MultiAzienda());
    NewDocumento->clear();
    NewDocumento->addItems(tipi);
    // Counted from 0, so this is the second type. Each reload returns to it, whatever was chosen
    // before.
    NewDocumento->setCurrentIndex(1); // the invoice
}

void PannelloDocumentoSale::Command1_Click()
{
    if (m_ctx.MultiAzienda()) {
        if (DocumentoPrenotazioneSaleLettura::testo(m_finestra, "CodiceAzienda").isEmpty()) {
            m_ctx.dialogs.message(QStringLiteral("Attenzione!\r\rSelezionare Azienda"), vm::ui::Buttons::Ok, vm::ui::Icon::Information);
            rooms::controls::focusTo(m_finestra, QStringLiteral("CodiceAzienda"));
            return;
        }
        // The company may have changed since the types were loaded, so they are read again before
        // a number is proposed for them.
        CaricaDocumenti();
    }
    bookings::CampiPannelloDocumento::apriChiudi(m_frame, NewData, [this] { ProponiNumero(); });
}

void PannelloDocumentoSale::SeguiAzienda()
{
    // With a single company the types do not follow a choice of company, and a closed frame gets
    // them afresh when Command1_Click opens it.
    if (!m_ctx.MultiAzienda() || !m_frame.isVisible())
        return;
    // Kept as a position, not as text, because the list is about to be replaced. If the first type
    // was chosen, CaricaDocumenti moves to 1 and the line below goes back to 0. A value of -1
    // means none was selected, and the default then stands.
    const int genere = NewDocumento->currentIndex();
    CaricaDocumenti();
    if (genere >= 0)
        NewDocumento->setCurrentIndex(genere);
    ProponiNumero();
}

void PannelloDocumentoSale::ProponiNumero()
{
    bookings::CampiPannelloDocumento::proponiNumero(m_ctx.stato, m_ctx.errori, NewDocumento, NewData, NewNroDoc);
}

void PannelloDocumentoSale::TrasformaIn_Click()
{
    // The document bills the booking as stored: typing not saved would be billed, and then dropped.
    auto *mostrata = dynamic_cast<PrenotazioneSaleMostrata *>(&m_finestra);
    const SchedaPrenotazioneSale scheda = DocumentoPrenotazioneSaleLettura::leggi(m_finestra);
    // A booking with index 0 is not stopped here, even with changes, and goes on to crea.
    if (scheda.indice != 0 && mostrata && mostrata->modificata()) {
        m_ctx.dialogs.message(shared::AltraPostazione::daRegistrarePrimaDi({QStringLiteral("la prenotazione")}, kCreareDocumento),
                              vm::ui::Buttons::Ok, vm::ui::Icon::Critical);
        return;
    }
    DocumentoPrenotazioneSale::Pannello pannello;
    pannello.tipo = NewDocumento->currentText();
    pannello.data = NewData->text();
    pannello.numero = NewNroDoc->text();
    pannello.dettagliato = DocumentoDettagliato->isChecked();
    documents::DialoghiDocumentoForm dialoghi(m_ctx.dialogs, m_ctx.forms, m_ctx.stato);
    DocumentoPrenotazioneSale documento(m_ctx.stato, m_ctx.errori, dialoghi, m_ctx.MultiAzienda());
    // A window that keeps no reading of the booking bills nothing: nothing is known to stand as shown.
    static const shared::RecordLetto nessuna;
    DocumentoPrenotazioneSale::Esito esito = documento.crea(pannello, scheda, mostrata ? mostrata->lettura() : nessuna);
    if (esito.conflitto) {
        // Changed or deleted at another workstation since the window loaded it: nothing was written.
        if (shared::RifiutoPrimaDiAltraPostazione(m_ctx.dialogs, *esito.conflitto, kCreareDocumento) && mostrata) {
            // The reload may bring another company into the window, so the types and the number
            // are renewed after it, not before.
            mostrata->ricarica();
            SeguiAzienda();
        }
        return;
    }
    if (!bookings::CampiPannelloDocumento::creato(esito, m_frame, m_apriDocumento))
        return;
    // The window takes the booking as this write left it; with its old reading, the next command
    // would compare against a state that no longer stands.
    if (mostrata)
        mostrata->riletta(std::move(esito.letto));
    Command1_Click(); // the frame is open: it closes
}

} // namespace vm::halls
