// The document form's ways to another document (a typed number, the search, the previous and
// next number), the reference document, the conversion panel's proposal and the remembered print
// options.
#include "documents/forms/DocumentoNew_E.h"

#include "documents/CampiDocumento.h"
#include "documents/NumerazioneDocumenti.h"
#include "documents/ScorrimentoDocumenti.h"
#include "documents/ValoriDocumento.h"

#include "shared/Conversioni.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"

#include "core/Clock.h"
#include "ui/Colours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace vm::documents {

// Loads the document whose number was typed. The controls are read first because the engine works
// on the model, not on the boxes; dopoCaricamento then shows the result and fixes it as the state
// that later changes are measured against.
void DocumentoNew_E::LeggiDaNro_Click()
{
    leggiDocumento();
    if (NumeroDocumento(NroDoc->text())) {
        // The engine can leave another type in the model, so the old one is kept for comparison
        // and TipoDoc_Change runs only on a real difference.
        const QString tipoPrima = doc().TipoDoc;
        const EsitoCaricamento esito = m_motore.LeggiDaNro_Click();
        if (doc().TipoDoc != tipoPrima)
            TipoDoc_Change();
        dopoCaricamento(esito);
    } else {
        // Only the shown document's changes are offered for saving; nothing is loaded.
        if (documentoCambiato())
            ModificareDoc();
        doc().NumeroNuovoDocumento = 0;
    }
    ConvertiInFattura->setText(QStringLiteral("Trasforma ") + TipoDoc->currentText() + QStringLiteral(" in ..."));
}

// Hands the shown document's type, date and number to the search through the shared state, which
// must be filled before apriRicerca is called. With no search set in the context the click does
// nothing, not even the question about changes.
void DocumentoNew_E::Trova_Click()
{
    if (!m_contesto.apriRicerca)
        return;
    if (documentoCambiato() && !ModificareDoc())
        return;
    shared::StatoGlobale::Fattura &consegna = m_contesto.stato.fattura;
    consegna.TipoDocumentoDaAprire = TipoDoc->currentText();
    consegna.DataDocumentoDaAprire = DataDoc->text();
    consegna.NumeroDocumentoDaAprire = NroDoc->text();
    m_contesto.apriRicerca();
}

void DocumentoNew_E::giu_Click()
{
    Scorri(false);
}

void DocumentoNew_E::su_Click()
{
    Scorri(true);
}

// The previous or next document of the shown one's numbering group; none: a beep.
void DocumentoNew_E::Scorri(bool successivo)
{
    // ModificareDoc gives false when the operator may not go on; the shown document then stays as
    // it is.
    if (documentoCambiato() && !ModificareDoc())
        return;
    doc().NumeroNuovoDocumento = 0;
    const std::optional<vm::DateTime> data = DataDocumento(DataDoc->text());
    const ScorrimentoDocumenti scorrimento(m_contesto.stato, m_contesto.errori);
    const QString tipo = TipoDoc->currentText();
    // A missing or unreadable number counts as 0, so the next document is looked for from 0
    // upwards.
    const std::int32_t numero = NumeroDocumento(NroDoc->text()).value_or(0);
    // Without a readable date no search is made, and the empty key ends in the same beep as a
    // group with no further document.
    const auto chiave = !data         ? std::nullopt
                        : successivo ? scorrimento.Successivo(tipo, *data, numero)
                                     : scorrimento.Precedente(tipo, *data, numero);
    if (!chiave) {
        m_contesto.beep();
    } else {
        // The whole key goes into the boxes before Aggiorna_Click is called. The type passes
        // through testo, which leaves the combo alone when the type is the same.
        testo(TipoDoc, chiave->TipoDoc);
        DataDoc->setText(chiave->DataDoc);
        NroDoc->setText(QString::number(chiave->NroDoc));
        Aggiorna_Click();
    }
    ConvertiInFattura->setText(QStringLiteral("Trasforma ") + TipoDoc->currentText() + QStringLiteral(" in ..."));
}

// The date is normalised first and judged afterwards. An empty date is accepted; a text that still
// cannot be read is removed and the box turns light red, a colour that the next pass through here
// takes away again.
void DocumentoNew_E::RifDataDoc_LostFocus()
{
    QString data = RifDataDoc->text();
    shared::NormalizzaData(data, m_contesto.avvisi);
    colora(RifDataDoc, vm::ui::Colours::WindowBackground);
    if (!data.isEmpty() && !shared::LeggiData(data)) {
        data.clear();
        colora(RifDataDoc, RossoChiaro);
    }
    testo(RifDataDoc, data);
}

void DocumentoNew_E::RifNroDoc_LostFocus()
{
    testo(RifNroDoc, CampiDocumento::NumeroRiferimento(RifNroDoc->text()));
}

void DocumentoNew_E::RifTipoDoc_LostFocus()
{
    // A type typed by hand is cut to 50 characters: of 60, the first 50 stay.
    if (RifTipoDoc->currentText().size() > 50)
        RifTipoDoc->setEditText(RifTipoDoc->currentText().left(50));
}

// One button opens and closes the conversion panel: if it is showing, the caption and
// agg_descrizione come back and nothing else is done. Otherwise the panel is filled with the types
// of TipoDoc, "Fattura" and today's date, and a number is proposed.
void DocumentoNew_E::ConvertiInFattura_Click()
{
    if (confattin->isVisible()) {
        ConvertiInFattura->setText(QStringLiteral("Trasforma ") + TipoDoc->currentText() + QStringLiteral(" in ..."));
        confattin->hide();
        agg_descrizione->show();
        return;
    }
    agg_descrizione->hide();
    pmeno->hide();
    if (ChiudiBolla->isVisible())
        ChiudiBolla_Click();
    QStringList tipi;
    for (int i = 0; i < TipoDoc->count(); ++i)
        tipi << TipoDoc->itemText(i);
    {
        // Clearing and refilling would signal at each step with a half-built list; the number is
        // worked out once, at the end.
        const QSignalBlocker blocco(NewDocumento);
        NewDocumento->clear();
        NewDocumento->addItems(tipi);
        // The refill has selected the first type, so the selection is dropped before the proposed
        // text is written.
        NewDocumento->setCurrentIndex(-1);
        NewDocumento->setEditText(QStringLiteral("Fattura"));
    }
    confattin->setGeometry(0, 0, Frame1->width(), confattin->height());
    ConvertiInFattura->setText(QStringLiteral("Chiudi"));
    NDocumento->setText(QStringLiteral("Converti ") + TipoDoc->currentText() + QStringLiteral(" in documento :"));
    confattin->show();
    confattin->raise();
    NewData->setText(vm::core::Clock::today().toDateText());
    // Called directly because setText signals nothing when the box already shows today's date, and
    // the number could then be left from an earlier type.
    NewData_Change();
}

void DocumentoNew_E::NewDocumento_Click()
{
    NewData_Change();
}

// Proposes the number after the last one used for the chosen type and date: after 41 it shows 42.
// While the date is only half typed it cannot be read, and the number shown before stays.
void DocumentoNew_E::NewData_Change()
{
    const std::optional<vm::DateTime> data = shared::LeggiData(NewData->text());
    if (!data)
        return;
    const NumerazioneDocumenti numerazione(m_contesto.stato, m_contesto.errori);
    const std::int32_t ultimo = numerazione.UltimoNumeroDocumento(NewDocumento->currentText(), *data);
    NewNroDoc->setText(QString::number(ultimo + 1));
}

void DocumentoNew_E::NewData_DblClick()
{
    scegliData(NewData);
}

void DocumentoNew_E::ConAnteprima_MouseUp()
{
    shared::Variabili(m_contesto.stato, m_contesto.errori)
        .ScriviVariabileNumerica(QStringLiteral("DocumentoNew_ConAnteprima"), ConAnteprima->isChecked() ? 1 : 0);
}

// Keeps the three print forms exclusive, on screen and in the stored options. The caller passes
// the button that was clicked, which must be one of the three.
void DocumentoNew_E::Moduli_MouseUp(QRadioButton *proprio)
{
    const std::pair<QRadioButton *, const char *> moduli[] = {{ModuloPreimpostato, "DocumentoNew_ModuloPreimpostato"},
                                                              {ModuloPersonalizzato, "DocumentoNew_ModuloPersonalizzato"},
                                                              {ModuloPreimpostatoA5, "DocumentoNew_ModuloPreimpostatoA5"}};
    // The buttons are settled before anything is written, because the values stored below are read
    // back from them.
    for (const auto &[modulo, _] : moduli)
        modulo->setChecked(modulo == proprio);
    shared::Variabili opzioni(m_contesto.stato, m_contesto.errori);
    // Its own key first, then the other two.
    for (const auto &[modulo, chiave] : moduli)
        if (modulo == proprio)
            opzioni.ScriviVariabileBoolean(QString::fromLatin1(chiave), modulo->isChecked());
    // Without these two writes the earlier choice would stay stored as true beside the new one.
    for (const auto &[modulo, chiave] : moduli)
        if (modulo != proprio)
            opzioni.ScriviVariabileBoolean(QString::fromLatin1(chiave), modulo->isChecked());
}

void DocumentoNew_E::NumeroCopie_LostFocus()
{
    // Only a whole number is remembered ("0" too, shown as 1 next time); a text that is no number
    // ("2,5", "1.234,50") is never kept as another count.
    const shared::NumeroLetto copie = shared::LeggiNumeroCampo(NumeroCopie->text(), QString(),
                                                               shared::RegolaNumero::numeroIntero(-shared::kMassimoLong, shared::kMassimoLong));
    // When the text is refused, the count stored before stays and the box is left as typed.
    if (copie)
        shared::Variabili(m_contesto.stato, m_contesto.errori)
            .ScriviVariabileNumerica(QStringLiteral("DocumentoNew_NumeroCopie"), *copie.valore);
}

// A click on the picture works as a click on the check box beside it, turning the PDF option over.
void DocumentoNew_E::Picture1_Click()
{
    AbilitaStampaPdf->setChecked(!AbilitaStampaPdf->isChecked());
}

void DocumentoNew_E::RicStr_Click()
{
    shared::Variabili(m_contesto.stato, m_contesto.errori)
        .ScriviVariabileNumerica(QStringLiteral("DocumentoNew_RicStr"), RicStr->isChecked() ? 1 : 0);
}

void DocumentoNew_E::ProponiPrezzi_Click()
{
    shared::Variabili(m_contesto.stato, m_contesto.errori)
        .ScriviVariabileNumerica(QStringLiteral("DocumentoNew_ProponiPrezzi"), ProponiPrezzi->isChecked() ? 1 : 0);
}

} // namespace vm::documents
