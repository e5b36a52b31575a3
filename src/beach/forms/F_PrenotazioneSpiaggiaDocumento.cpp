// The beach booking form's documents ("Crea Documento" and its panel) and its printout ("Stampa").
#include "beach/forms/F_PrenotazioneSpiaggia.h"

#include "beach/DocumentoPrenotazioneSpiaggia.h"
#include "beach/StampaPrenotazioneSpiaggiaRighe.h"

#include "bookings/CampiScheda.h"
#include "bookings/forms/CampiPannelloDocumento.h"
#include "bookings/forms/EventiPannelloDocumento.h"
#include "bookings/forms/StampaSchedaPrenotazione.h"
#include "documents/forms/DialoghiDocumentoForm.h"
#include "rooms/forms/FormControls.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandeAltraPostazione.h"
#include "shared/forms/PrintersLookup.h"

#include "ui/FormRegistry.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace vm::beach {

using ui::Twips;

void F_PrenotazioneSpiaggia::buildDocumento()
{
    FrameCreaDoc = new QGroupBox(QStringLiteral("CREA DOCUMENTO"), this);
    FrameCreaDoc->setObjectName(QStringLiteral("FrameCreaDoc"));
    FrameCreaDoc->setGeometry(Twips::rect(4260, 9480, 5200, 1500));
    FrameCreaDoc->setAutoFillBackground(true);
    FrameCreaDoc->hide();
    const bookings::CampiPannelloDocumento campi =
        bookings::CampiPannelloDocumento::crea(FrameCreaDoc, this, {330, 120, 2400, 2580, 1330, 3970, 1000});
    NewDocumento = campi.NewDocumento;
    NewDocumento->addItems(DocumentoPrenotazioneSpiaggia::tipi());
    NewDocumento->setCurrentIndex(1); // "Fattura"
    NewData = campi.NewData;
    NewNroDoc = campi.NewNroDoc;
    TrasformaIn = rooms::controls::make<QPushButton>(FrameCreaDoc, "TrasformaIn", QStringLiteral("CREA DOCUMENTO >>"), 2580, 840, 2390, 435);

    Anteprima = rooms::controls::make<QPushButton>(this, "Anteprima", QStringLiteral("Stampa"), 8520, 11040, 1300, 495);
    StampaPdf = rooms::controls::make<QGroupBox>(this, "StampaPdf", 9900, 10920, 1100, 690);
    StampaPdf->setTitle(QStringLiteral("PDF"));
    StampaPdf->hide();
    AbilitaStampaPdf = rooms::controls::make<QCheckBox>(StampaPdf, "AbilitaStampaPdf", 360, 285, 480, 300);

    connect(NewDocumento, &QComboBox::activated, this, &F_PrenotazioneSpiaggia::NewDocumento_Click);
    connect(TrasformaIn, &QPushButton::clicked, this, &F_PrenotazioneSpiaggia::TrasformaIn_Click);
    connect(Anteprima, &QPushButton::clicked, this, &F_PrenotazioneSpiaggia::Anteprima_Click);
}

bool F_PrenotazioneSpiaggia::eventiDocumento(QObject *watched, QEvent *event)
{
    return bookings::eventiPannelloDocumento(m_ctx, NewDocumento, NewData, watched, event, [this] { NewDocumento_Click(); });
}

void F_PrenotazioneSpiaggia::Command8_Click()
{
    bookings::CampiPannelloDocumento::apriChiudi(*FrameCreaDoc, NewData, [this] { NewDocumento_Click(); });
}

void F_PrenotazioneSpiaggia::NewDocumento_Click()
{
    bookings::CampiPannelloDocumento::proponiNumero(m_ctx.stato, m_ctx.errori, NewDocumento, NewData, NewNroDoc);
}

void F_PrenotazioneSpiaggia::TrasformaIn_Click()
{
    // The document bills the booking as loaded and the form is reloaded once it is made: a change
    // not saved would be lost without a word, and the stored booking would no longer match its
    // document.
    if (chiave() != 0 && modificata()) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, la prenotazione è stata modificata: registrarla prima di creare il documento."),
                              vm::ui::Buttons::Ok, vm::ui::Icon::Critical);
        return;
    }
    documents::DialoghiDocumentoForm dialoghi(m_ctx.dialogs, m_ctx.forms, m_ctx.stato);
    DocumentoPrenotazioneSpiaggia documento(m_ctx.stato, m_ctx.errori, dialoghi);
    // A booking never stored has no reading: the document refuses it.
    const PrenotazioneSpiaggiaCaricata caricata =
        chiave() != 0 && m_caricata ? *m_caricata : PrenotazioneSpiaggiaCaricata{{}, {}, prenotazione()};
    const auto esito = documento.crea({NewDocumento->currentText(), NewData->text(), NewNroDoc->text()}, caricata);
    if (esito.conflitto) {
        // Changed or deleted at another workstation since the load: nothing was stored; the
        // booking as stored is shown on request (of one deleted nothing is: a new booking).
        if (shared::RifiutoPrimaDiAltraPostazione(m_ctx.dialogs, *esito.conflitto, DocumentoPrenotazioneSpiaggia::azione())) {
            if (esito.conflitto->stato == shared::AltraPostazione::Stato::Cancellata)
                nuovaPrenotazione();
            else
                mostraPrenotazione(chiave());
            TabArticoli_Click();
        }
        return;
    }
    if (!bookings::CampiPannelloDocumento::creato(esito, *FrameCreaDoc, m_ctx.apriDocumento))
        return; // the panel stays open, as it was
    FrameCreaDoc->hide();
    // What the form keeps from now on is the booking as stored with its document's reference.
    AggiornaPrenotazione_Click();
}

void F_PrenotazioneSpiaggia::Anteprima_Click()
{
    const PrenotazioneSpiaggia p = prenotazione();
    bookings::StampaSchedaPrenotazione stampa(m_ctx, false, QString::fromLatin1(StampaPrenotazioneSpiaggiaRighe::Modello),
                                              QStringLiteral("tabellaprenotazionispiaggia"));
    stampa.stampa(bookings::CampiScheda::numero(p.testata.indice), StampaPrenotazioneSpiaggiaRighe::PreparaStampa(p), QString(),
                  !StampaPdf->isHidden() && AbilitaStampaPdf->isChecked(), this);
}

} // namespace vm::beach
