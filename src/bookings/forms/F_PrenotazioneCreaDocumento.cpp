// The booking's documents: the create button's choice between the deposit document and the
// closing documents priced per room or per person, and the hand-over of the document made.
#include "bookings/forms/F_Prenotazione.h"

#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/CampiPannelloDocumento.h"
#include "bookings/forms/PannelloClienti.h"
#include "bookings/forms/PannelloDocumento.h"

#include "documents/forms/DialoghiDocumentoForm.h"

#include "shared/forms/DomandeAltraPostazione.h"

#include "ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace vm::bookings {

using Genere = DocumentoPrenotazione::Genere;

void F_Prenotazione::TrasformaIn_Click()
{
    if (m_ctx.MultiAzienda())
        m_ctx.setAziendaSelezionata(CodiceAzienda->text());
    // The choice follows the boxes as shown, saved or not.
    if (Saldato->isChecked()) {
        if (PrezziACamera->isChecked())
            CreaDocumentoPrezziACamera();
        else
            CreaDocumentoPrezziAPersona();
        return;
    }
    const std::int32_t indice = chiave();
    if (CalcolaTotaleAcconto(indice) > 0) {
        // The deposits billed are marked in the document's own save.
        CreaDocumentoAcconto();
        return;
    }
    const QString testo = CalcolaNumeroAcconti(indice) > 0
                              ? QStringLiteral("Attenzione! \r\rGli acconti risultano tutti fatturati")
                              : QStringLiteral("Attenzione!\r\rNon ci sono acconti da fatturare");
    m_ctx.dialogs.message(testo, vm::ui::Buttons::Ok, vm::ui::Icon::Critical);
}

bool F_Prenotazione::CreaDocumentoAcconto()
{
    return creaDocumento(Genere::Acconto);
}

bool F_Prenotazione::CreaDocumentoPrezziACamera()
{
    return creaDocumento(Genere::PrezziACamera);
}

bool F_Prenotazione::CreaDocumentoPrezziAPersona()
{
    return creaDocumento(Genere::PrezziAPersona);
}

bool F_Prenotazione::creaDocumento(Genere genere)
{
    DocumentoPrenotazione::Pannello pannello;
    pannello.tipo = FrameCreaDoc->NewDocumento->currentText();
    pannello.data = FrameCreaDoc->NewData->text();
    pannello.numero = FrameCreaDoc->NewNroDoc->text();
    pannello.opzioni.dettagliata = FrameCreaDoc->DocumentoDettagliato->isChecked();
    pannello.opzioni.dettaglioAcconti = FrameCreaDoc->DocumentoDettagliatoAcconti->isChecked();
    pannello.opzioni.conAnagrafiche = FrameCreaDoc->ConAnagrafiche->isChecked();
    DocumentoPrenotazione::Scheda scheda;
    scheda.indice = chiave();
    scheda.numeroPrenotazione = NumeroPrenotazione->text();
    scheda.dataPrenotazione = DataPrenotazione->text();
    scheda.totalePrezzoTrattamento = Clienti->TotalePrezzoTrattamento->text();
    scheda.abbuono = Abbuono->text();
    scheda.camere = m_scheda.camere;
    scheda.ospiti = Clienti->righe();
    scheda.modificata = scheda.indice != 0 && modificata();

    documents::DialoghiDocumentoForm dialoghi(m_ctx.dialogs, m_ctx.forms, m_ctx.stato);
    DocumentoPrenotazione documento(m_ctx.stato, m_ctx.errori, dialoghi, m_ctx.MultiAzienda());
    const DocumentoPrenotazione::Esito esito = documento.crea(genere, pannello, scheda, letto());
    if (esito.conflitto) {
        // Nothing was written: the booking is billed once it is shown as stored.
        if (shared::RifiutoPrimaDiAltraPostazione(m_ctx.dialogs, *esito.conflitto, DocumentoPrenotazione::azione())) {
            ricaricaDopoRifiuto(*esito.conflitto);
            // The company may be another now: the panel's types, and their numbers, are the stored one's.
            const QString azienda = CodiceAzienda->text();
            if (m_ctx.MultiAzienda() && !azienda.isEmpty() && FrameCreaDoc->isVisible()) {
                CampiPannelloDocumento::tipiDellAzienda(FrameCreaDoc->NewDocumento, azienda,
                                                        EstrapolaTipoDoc(FrameCreaDoc->NewDocumento->currentText()));
                ProponiNumeroDocumento();
            }
            ImpostaTipoSaldoDocumentoDaCreare();
            AggiornaGrigliaAcconti_Click();
        }
        return false;
    }
    // The booking's reference boxes show the document before the document form does.
    const bool creato = CampiPannelloDocumento::creato(esito, *this, [&] {
        if (esito.riferimento) {
            RiferimentoDoc->setText(esito.tipo);
            RiferimentoNumero->setText(esito.numero);
            RiferimentoData->setText(esito.data.toDateText());
        }
        // What the form keeps of the booking is what the document left stored (its reference, the
        // deposits it marked), so that its next command sees no other workstation in its own document.
        if (esito.letto.letto()) {
            PrenotazioneCaricata &caricata = m_scheda.caricata;
            caricata.letto = esito.letto;
            caricata.testata = caricata.letto.righeTestata();
            caricata.campiTestata = testata();
        }
        if (m_ctx.apriDocumento)
            m_ctx.apriDocumento();
    });
    if (!creato)
        return false; // the panel stays open, as it was
    Command2_Click(); // the panel is open: it closes
    return true;
}

} // namespace vm::bookings
