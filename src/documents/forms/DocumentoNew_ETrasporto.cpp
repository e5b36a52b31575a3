// The document form's transport data: the panel, the transport-by choice, the transport date and
// time, the destinations and carriers proposed from the stored documents, and the weight of the
// goods worked out from the articles.
#include "documents/forms/DocumentoNew_E.h"

#include "documents/CalcoloPeso.h"
#include "documents/CampiDocumento.h"

#include "guests/forms/CampiModulo.h"

#include "shared/StatoGlobale.h"

#include "core/Clock.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vm::documents {

using vm::ui::Twips;

// Grows the panel to its full height and raises it, since it now reaches over the controls
// beneath. The two handlers are run by hand so that the transport choice is valid and the carrier
// list filled before the operator sees them.
void DocumentoNew_E::ApriBolla_Click()
{
    Frame3->resize(Frame3->width(), Twips::toPixels(5335));
    Frame3->raise();
    ApriBolla->hide();
    ChiudiBolla->show();
    BoTrasportoaMezzo_Click();
    BoVettRagSociale_Change();
}

void DocumentoNew_E::ChiudiBolla_Click()
{
    Frame3->resize(Frame3->width(), Twips::toPixels(2450));
    ApriBolla->show();
    ChiudiBolla->hide();
}

void DocumentoNew_E::BoTrasportoaMezzo_Click()
{
    const QString mezzo = BoTrasportoaMezzo->currentText();
    // Anything but the three known values, an empty box included, becomes Cedente. The visibility
    // test below reads the corrected text, so an empty box ends with the carrier frame hidden.
    if (mezzo != QLatin1String("Cedente") && mezzo != QLatin1String("Cessionario") && mezzo != QLatin1String("Vettore"))
        testo(BoTrasportoaMezzo, QStringLiteral("Cedente"));
    FrVettore->setVisible(BoTrasportoaMezzo->currentText() == QLatin1String("Vettore"));
}

void DocumentoNew_E::BoDataTrasporto_GotFocus()
{
    // Today is proposed only in an empty box; a date already there is kept. Selecting it all lets
    // the first key typed replace the proposal. BoOraTrasporto_GotFocus treats the time alike.
    if (BoDataTrasporto->text().isEmpty())
        BoDataTrasporto->setText(vm::core::Clock::today().toDateText());
    BoDataTrasporto->selectAll();
}

void DocumentoNew_E::BoDataTrasporto_LostFocus()
{
    testo(BoDataTrasporto, CampiDocumento::DataTrasporto(BoDataTrasporto->text(), vm::core::Clock::today().toDateText()));
}

void DocumentoNew_E::BoDataTrasporto_DblClick()
{
    scegliData(BoDataTrasporto);
}

void DocumentoNew_E::BoOraTrasporto_GotFocus()
{
    if (BoOraTrasporto->text().isEmpty())
        BoOraTrasporto->setText(vm::core::Clock::now().toQDateTime().toString(QStringLiteral("HH:mm")));
    BoOraTrasporto->selectAll();
}

// Loads the names and addresses proposed for the customer now in RagSociale, so it has to run
// again when that customer changes.
void DocumentoNew_E::CaricaDestinazione()
{
    const DestinazioniDocumento::Elenchi elenchi =
        DestinazioniDocumento(m_contesto.stato, m_contesto.errori).CaricaDestinazione(RagSociale->currentText());
    guests::CampiModulo::sostituisciVoci(BoDestRagSociale, elenchi.nomi);
    guests::CampiModulo::sostituisciVoci(BoDestIndirizzo, elenchi.indirizzi);
}

namespace {

// Carries a choice made in one destination combo over to the other one, passed as altro, and to
// the postcode, town and province. Each value is optional, and one that is absent leaves its box
// as it was.
void applica(DocumentoNew_E &f, const DestinazioniDocumento::Scelta &scelta, QComboBox *altro)
{
    if (!scelta.cambia)
        return;
    if (scelta.elencoAltro) {
        guests::CampiModulo::sostituisciVoci(altro, *scelta.elencoAltro);
    }
    if (scelta.testoAltro) {
        // Clearing the index also empties the edit text of an editable combo, so the new text must
        // be set afterwards. The list is replaced earlier for the same reason: doing it last could
        // disturb the text.
        altro->setCurrentIndex(-1);
        altro->setEditText(*scelta.testoAltro);
    }
    if (scelta.cap)
        f.BoDestCap->setText(*scelta.cap);
    if (scelta.citta)
        f.BoDestCitta->setText(*scelta.citta);
    if (scelta.provincia)
        f.BoDestPr->setText(*scelta.provincia);
}

} // namespace

// The name was clicked, so the address combo is the one to update; BoDestIndirizzo_Click is the
// mirror case. Both pass the same SelezioneDestinazione.
void DocumentoNew_E::BoDestRagSociale_Click()
{
    const DestinazioniDocumento::Scelta scelta =
        DestinazioniDocumento(m_contesto.stato, m_contesto.errori)
            .Scegli(DestinazioniDocumento::Campo::Nome, RagSociale->currentText(), BoDestRagSociale->currentText(),
                    BoDestIndirizzo->currentText(), SelezioneDestinazione);
    applica(*this, scelta, BoDestIndirizzo);
}

void DocumentoNew_E::BoDestIndirizzo_Click()
{
    const DestinazioniDocumento::Scelta scelta =
        DestinazioniDocumento(m_contesto.stato, m_contesto.errori)
            .Scegli(DestinazioniDocumento::Campo::Indirizzo, RagSociale->currentText(), BoDestRagSociale->currentText(),
                    BoDestIndirizzo->currentText(), SelezioneDestinazione);
    applica(*this, scelta, BoDestRagSociale);
}

void DocumentoNew_E::BoVettRagSociale_Change()
{
    const QStringList nomi = DestinazioniDocumento(m_contesto.stato, m_contesto.errori).Vettori(BoVettRagSociale->currentText());
    // With no matching carrier the present list stays, rather than being emptied while the
    // operator types.
    if (nomi.isEmpty())
        return;
    // A list of exactly one name keeps it after the new ones.
    QStringList voci = nomi;
    // Read before the list is replaced: a combo holding only C, with A and B found, ends up with
    // A, B, C.
    if (BoVettRagSociale->count() == 1)
        voci << BoVettRagSociale->itemText(0);
    guests::CampiModulo::sostituisciVoci(BoVettRagSociale, voci);
}

void DocumentoNew_E::BoVettRagSociale_Click()
{
    const auto vettore = DestinazioniDocumento(m_contesto.stato, m_contesto.errori).DaVettore(BoVettRagSociale->currentText());
    // A name that matches no carrier leaves the address boxes untouched, so details typed by hand
    // survive.
    if (!vettore)
        return;
    testo(BoVettRagSociale, vettore->ragSociale);
    BoVettIndirizzo->setText(vettore->indirizzo);
    BoVettCap->setText(vettore->cap);
    BoVettCitta->setText(vettore->citta);
    BoVettPr->setText(vettore->provincia);
}

void DocumentoNew_E::CaricaDest_Click()
{
    testo(BoDestRagSociale, RagSociale->currentText());
    testo(BoDestIndirizzo, Indirizzo->text());
    BoDestCap->setText(Cap->text());
    BoDestCitta->setText(Citta->text());
    BoDestPr->setText(Provincia->text());
}

void DocumentoNew_E::c_Click()
{
    testo(BoDestRagSociale, QString());
    testo(BoDestIndirizzo, QString());
    for (QLineEdit *box : {BoDestCap, BoDestCitta, BoDestPr})
        box->clear();
    CaricaDestinazione();
}

void DocumentoNew_E::CalcolaPesoOAltro_Click()
{
    const std::vector<RigaFatt> righe = righeCorpo();
    const CalcoloPeso::Esito esito = CalcoloPeso(m_contesto.stato, m_contesto.errori).Calcola(righe);
    // With no lines there is nothing to weigh and no question is asked; only the notice and the
    // focus below are handled.
    if (!righe.empty()) {
        if (esito.unita.empty()) {
            m_contesto.dialogs.message(CalcoloPeso::MessaggioNessunPeso(), vm::ui::Buttons::Ok);
        } else if (esito.unita.size() == 1) {
            // Weights in a single unit fit the box. With several units the operator is asked, and
            // answering No leaves BoPeso unchanged.
            BoPeso->setText(esito.testo());
        } else if (m_contesto.dialogs.message(CalcoloPeso::DomandaPiuUnita(), vm::ui::Buttons::YesNo) == vm::ui::Answer::Yes) {
            AggiungiRiga_Click();
            AggiungiRiga_Click();
            // The row is read after both additions, so the weight goes on the line they leave
            // current.
            RigheFatt->setTextMatrix(RigheFatt->row(), ColDescrizione, QStringLiteral("Peso: ") + esito.testo());
            // The weight now stands in the body, so the box is emptied instead of showing another
            // figure.
            BoPeso->clear();
        }
    }
    // Written on every run, so a notice from an earlier calculation disappears once it no longer
    // applies.
    Messaggio->setText(esito.senzaPeso ? CalcoloPeso::AvvisoSenzaPeso() : QString());
    BoPeso->setFocus();
    BoPeso->end(false);
}

} // namespace vm::documents
