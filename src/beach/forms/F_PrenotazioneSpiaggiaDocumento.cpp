// The beach booking form's documents ("Crea Documento" and its panel) and its printout ("Stampa").
#include "beach/forms/F_PrenotazioneSpiaggia.h"

#include "beach/DocumentoPrenotazioneSpiaggia.h"
#include "beach/StampaPrenotazioneSpiaggiaRighe.h"

#include "bookings/CampiScheda.h"
#include "bookings/forms/EventiPannelloDocumento.h"
#include "bookings/forms/StampaSchedaPrenotazione.h"
#include "documents/NumerazioneDocumenti.h"
#include "documents/forms/DialoghiDocumentoForm.h"
#include "rooms/forms/FormControls.h"
#include "shared/Conversioni.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/PrintersLookup.h"

#include "core/Clock.h"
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
    NewDocumento = rooms::controls::make<QComboBox>(FrameCreaDoc, "NewDocumento", 120, 330, 2400, 345);
    NewDocumento->setEditable(true);
    NewDocumento->setInsertPolicy(QComboBox::NoInsert);
    NewDocumento->addItems(DocumentoPrenotazioneSpiaggia::tipi());
    NewDocumento->setCurrentIndex(1); // "Fattura"
    NewData = rooms::controls::make<QLineEdit>(FrameCreaDoc, "NewData", 2580, 330, 1330, 345);
    NewData->setToolTip(QStringLiteral("Doppio click per il calendario"));
    NewNroDoc = rooms::controls::make<QLineEdit>(FrameCreaDoc, "NewNroDoc", 3970, 330, 1000, 345);
    NewNroDoc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TrasformaIn = rooms::controls::make<QPushButton>(FrameCreaDoc, "TrasformaIn", QStringLiteral("CREA DOCUMENTO >>"), 2580, 840, 2390, 435);
    for (QObject *o : std::initializer_list<QObject *>{NewDocumento, NewDocumento->lineEdit(), NewData})
        o->installEventFilter(this);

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
    if (!FrameCreaDoc->isHidden()) {
        FrameCreaDoc->hide();
        return;
    }
    FrameCreaDoc->show();
    FrameCreaDoc->raise();
    NewData->setText(core::Clock::today().toDateText());
    NewDocumento_Click();
}

void F_PrenotazioneSpiaggia::NewDocumento_Click()
{
    const std::optional<vm::DateTime> data = bookings::CampiScheda::data(NewData->text());
    NewNroDoc->setText(data ? QString::number(documents::NumerazioneDocumenti(m_ctx.stato, m_ctx.errori)
                                                  .UltimoNumeroDocumento(NewDocumento->currentText(), *data)
                                              + 1)
                            : QStringLiteral("?"));
}

void F_PrenotazioneSpiaggia::TrasformaIn_Click()
{
    // The document reloads the booking when it is made: a change not saved would be lost without a word,
    // and the stored booking would no longer match its document.
    if (chiave() != 0 && modificata()) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, la prenotazione è stata modificata: registrarla prima di creare il documento."),
                              vm::ui::Buttons::Ok, vm::ui::Icon::Critical);
        return;
    }
    // The discount goes into the document as the form shows it: a text that is no amount is refused.
    if (!shared::NumeroCorretto(Abbuono, QStringLiteral("Abbuono"), shared::RegolaNumero::importo(), m_ctx.dialogs))
        return;
    documents::DialoghiDocumentoForm dialoghi(m_ctx.dialogs, m_ctx.forms, m_ctx.stato);
    DocumentoPrenotazioneSpiaggia documento(m_ctx.stato, m_ctx.errori, dialoghi);
    const auto esito = documento.crea({NewDocumento->currentText(), NewData->text(), NewNroDoc->text()}, prenotazione());
    if (esito.rifiuto) {
        rooms::controls::focusTo(*FrameCreaDoc, esito.rifiuto->campo);
        return;
    }
    if (!esito.registrato)
        return; // the panel stays open, as it was
    if (m_ctx.apriDocumento)
        m_ctx.apriDocumento();
    FrameCreaDoc->hide();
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
