// The document form's key (type, date, number), the commands that load, save, delete and print
// the document, and the layout of each type and view.
#include "documents/forms/DocumentoNew_E.h"

#include "documents/NumerazioneDocumenti.h"
#include "documents/ValoriDocumento.h"
#include "documents/CampiDocumento.h"

#include "guests/forms/CampiModulo.h"

#include "shared/Conversioni.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/F_Calendario.h"
#include "shared/forms/F_SelezioneStampante.h"

#include "core/Clock.h"
#include "ui/Colours.h"
#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace vm::documents {

// Answers each change of the type's text, typed or set from code, and is also called by
// TipoDoc_Click. It puts the type's colour back and drops the number kept for the new document,
// since that number belonged to the former type. While m_mostrando is set the form itself is
// writing the document it shows, and the number must survive.
void DocumentoNew_E::TipoDoc_Change()
{
    colora(TipoDoc, vm::ui::Colours::WindowBackground);
    if (!m_mostrando)
        doc().NumeroNuovoDocumento = 0;
    if (m_contesto.inMultiAzienda())
        SelezionaCodiceAzienda();
}

// Choosing a type starts a new document of that type. The order matters: the number is reset and
// the type remembered first, then the document is replaced, and its starting state is fixed last.
void DocumentoNew_E::TipoDoc_Click()
{
    // Picking the entry already shown emits activated but no editTextChanged, so the change
    // handler is called here to cover that case.
    TipoDoc_Change();
    guests::CampiModulo::sostituisciVoci(RagSociale, {});
    // The type is remembered for the next time only when the form was not opened on a requested
    // document; such a request leaves the operator's last choice alone.
    if (m_contesto.stato.fattura.RichiestaApriDocumento.isEmpty())
        shared::Variabili(m_contesto.stato, m_contesto.errori)
            .ScriviVariabileStringa(QStringLiteral("DocumentoNew_TipoDocumento"), TipoDoc->currentText());
    // A save of the changes refused stopped the new document: the form keeps them, still marked,
    // to be offered again before the document is left.
    if (!nuovoDocumento())
        return;
    // Brings the name list back, emptied above, with the proposals for the new document's name. It
    // may also clear the customer fields, so it has to come before the state is fixed, or the
    // clearing would count as an edit.
    RagSociale_Change();
    fissaDocumento(true); // the new document as it starts
}

// The three key fields check for edits when they receive the focus, so that changes to the shown
// document are dealt with before its type, date or number can be altered.
void DocumentoNew_E::TipoDoc_GotFocus()
{
    if (documentoCambiato())
        ModificareDoc();
}

// Removes apostrophes from a typed type. The box is written only when something was removed; that
// write passes through TipoDoc_Change like any other edit.
void DocumentoNew_E::TipoDoc_LostFocus()
{
    const QString senzaApici = shared::TogliApici(TipoDoc->currentText());
    if (senzaApici != TipoDoc->currentText())
        TipoDoc->setEditText(senzaApici);
}

void DocumentoNew_E::TipoDoc_KeyDown(int tasto)
{
    // F8 switches the service columns on and off, and any other key switches them off: F8 gives
    // true, a second F8 false, and F8 followed by a letter also false. What follows is therefore
    // refreshed on each key.
    ColonneDiServizio = tasto == Qt::Key_F8 && !ColonneDiServizio;
    CodiceCliente->setVisible(ColonneDiServizio);
    CodCliFor->setVisible(ColonneDiServizio);
    RigheFatt->setAllowUserResizing(ColonneDiServizio); // the operator may widen the body's columns
    DimensionaGriglia_Click();
    DimensionaGrigliaHelp_Click();
    // Return is the main key and Enter the one on the keypad; both lead on to the date.
    if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter)
        DataDoc->setFocus();
}

void DocumentoNew_E::DataDoc_GotFocus()
{
    DataDoc->selectAll();
    colora(DataDoc, vm::ui::Colours::WindowBackground);
    if (documentoCambiato())
        ModificareDoc();
}

// The typed date is first normalised, then read. A text that still is no date gives way to
// today's, and the light red tells the operator that the form chose it; the colour stays until the
// box is entered again.
void DocumentoNew_E::DataDoc_LostFocus()
{
    QString data = DataDoc->text();
    shared::NormalizzaData(data, m_contesto.avvisi);
    if (!shared::LeggiData(data)) {
        data = vm::core::Clock::today().toDateText();
        colora(DataDoc, RossoChiaro);
    }
    testo(DataDoc, data);
}

void DocumentoNew_E::DataDoc_DblClick()
{
    scegliData(DataDoc);
}

// The calendar hands its choice back through the shared DataSelezionata. An empty value means that
// no day was chosen, and the box keeps its text.
void DocumentoNew_E::scegliData(QLineEdit *box)
{
    m_contesto.forms.showModal<shared::F_Calendario>();
    QString &scelta = m_contesto.stato.consegne.DataSelezionata;
    if (!scelta.isEmpty()) {
        box->setText(scelta);
        // The reference points into the shared state, so this empties it there. Left in place, the
        // date would be taken as chosen the next time a calendar is closed without a choice.
        scelta.clear();
    }
}

void DocumentoNew_E::NroDoc_GotFocus()
{
    if (documentoCambiato())
        ModificareDoc();
    // Selected after the check for edits, so the selection covers the number shown once that check
    // is over.
    NroDoc->selectAll();
    colora(NroDoc, vm::ui::Colours::WindowBackground);
}

// Tidies the number left in the box and, where it is not positive, proposes the one after the last
// used for this type and date: if the last is 41, the box gets 42. A positive number is kept as
// typed.
void DocumentoNew_E::NroDoc_LostFocus()
{
    testo(NroDoc, CampiDocumento::NumeroDocumentoLasciato(NroDoc->text()));
    // A number is proposed for an empty box, 0 or a negative number; a text that is no number
    // stays as typed, for the save to refuse.
    const std::optional<double> letto = shared::LeggiNumeroDigitato(NroDoc->text());
    if (!letto || *letto > 0)
        return;
    // No date, no number to propose: the box keeps its text.
    const std::optional<vm::DateTime> data = DataDocumento(DataDoc->text());
    if (!data)
        return;
    const NumerazioneDocumenti numerazione(m_contesto.stato, m_contesto.errori);
    const std::int32_t ultimo = numerazione.UltimoNumeroDocumento(TipoDoc->currentText(), *data);
    NroDoc->setText(QString::number(ultimo + 1));
    // The colour must follow setText: the textChanged handler of NroDoc paints the box white on
    // each change and would wipe out the red set before it.
    colora(NroDoc, RossoChiaro);
}

// Like the other commands, it calls leggiDocumento first, then the engine, then shows the outcome.
// Calling the engine first would have it work without what the operator has just typed.
void DocumentoNew_E::Aggiorna_Click()
{
    MostraPulsantiAvanzati(VisualizzazioneAvanzata->isChecked() ? 1 : 0, true);
    leggiDocumento();
    dopoCaricamento(m_motore.Aggiorna_Click());
}

void DocumentoNew_E::Nuovo_Click()
{
    nuovoDocumento();
}

// Returns false only when the engine stopped, which TipoDoc_Click needs to know; Nuovo_Click
// ignores the result. The titles and the grid are refreshed in either case.
bool DocumentoNew_E::nuovoDocumento()
{
    leggiDocumento();
    MostraPulsantiAvanzati(VisualizzazioneAvanzata->isChecked() ? 1 : 0, true);
    const EsitoCaricamento esito = m_motore.Nuovo_Click();
    dopoCaricamento(esito);
    CaricaComboTitolo();
    DimensionaGriglia_Click();
    return esito != EsitoCaricamento::Fermato;
}

// Connected to released, which Qt emits before clicked: the type is stored and the focus moved
// before Nuovo_Click runs.
void DocumentoNew_E::Nuovo_MouseUp()
{
    shared::Variabili(m_contesto.stato, m_contesto.errori)
        .ScriviVariabileStringa(QStringLiteral("DocumentoNew_TipoDocumento"), TipoDoc->currentText());
    if (RagSociale->isVisible())
        RagSociale->setFocus();
}

void DocumentoNew_E::Registra_Click()
{
    leggiDocumento();
    const EsitoRegistrazione esito = m_motore.Registra_Click();
    dopoRegistrazione(esito);
    // The form closes only if the save succeeded and also asked for it. The outcome is shown
    // first, because the unload checks for unsaved changes.
    if (esito.registrato && esito.chiudi)
        unloadForm();
}

void DocumentoNew_E::Cancella_Click()
{
    leggiDocumento();
    const bool cancellato = m_motore.Cancella_Click();
    // After a deletion with messages on, the form goes on as with a document not yet saved. A
    // refused deletion and a silent one both just show what the engine now holds.
    if (cancellato && doc().ConMessaggi)
        dopoCaricamento(EsitoCaricamento::NonRegistrato);
    else
        mostraDopoMotore();
}

void DocumentoNew_E::Anteprima_Click()
{
    leggiDocumento();
    // The print object is made at the first preview and reused afterwards. The program launcher is
    // handed over only then, while the multi-company setting is passed again before each print
    // because it may have changed.
    if (!m_stampa) {
        m_stampa = std::make_unique<StampaDocumento>(m_motore, m_contesto.stato, m_contesto.errori, m_dialoghi,
                                                     m_contesto.reportEngine());
        if (m_contesto.avvioProgramma)
            m_stampa->setAvvioProgramma(m_contesto.avvioProgramma);
    }
    m_stampa->setMultiAzienda(m_contesto.inMultiAzienda());
    const StampaDocumento::Esito esito = m_stampa->Anteprima_Click(opzioniStampa(), this);
    // The print shows the stored version: the form shows it too.
    dopoCaricamento(EsitoCaricamento::Caricato);
    // Done last, so that reloading the document does not take the focus away from the missing
    // number of copies.
    if (esito == StampaDocumento::Esito::CopieMancanti)
        NumeroCopie->setFocus();
}

OpzioniStampaDocumento DocumentoNew_E::opzioniStampa() const
{
    OpzioniStampaDocumento o;
    o.ModuloPreimpostato = ModuloPreimpostato->isChecked();
    o.ModuloPreimpostatoA5 = ModuloPreimpostatoA5->isChecked();
    o.ModuloPersonalizzato = ModuloPersonalizzato->isChecked();
    o.NumeroCopie = NumeroCopie->text();
    o.ConAnteprima = ConAnteprima->isChecked();
    // isVisibleTo asks whether the control would show if the form did, so the answer holds even
    // while the form itself is hidden. The number of copies goes over as raw text, and the print
    // reports when it is missing.
    o.StampaPdfVisibile = StampaPdf->isVisibleTo(this);
    o.AbilitaStampaPdf = AbilitaStampaPdf->isChecked();
    o.TipoDocAzienda = TipoDocAzienda->text();
    return o;
}

void DocumentoNew_E::Fine_Click()
{
    unloadForm(); // the unload asks about unsaved changes
}

// Opens the utility on the document's type, its number as both ends of the range, and the whole
// year of its date: any date in 2024 gives 01/01/2024 to 31/12/2024. Without a connected callback
// or a readable date nothing happens.
void DocumentoNew_E::Utility_Click()
{
    if (!m_contesto.apriUtility)
        return;
    const std::optional<vm::DateTime> data = DataDocumento(DataDoc->text());
    if (!data)
        return;
    const QString anno = QString::number(data->year());
    m_contesto.apriUtility(TipoDoc->currentText(), QStringLiteral("01/01/") + anno, QStringLiteral("31/12/") + anno, NroDoc->text(),
                           NroDoc->text());
}

void DocumentoNew_E::Command6_Click()
{
    if (m_contesto.apriStatistiche)
        m_contesto.apriStatistiche();
}

void DocumentoNew_E::Command17_Click()
{
    m_contesto.forms.showModal<shared::F_SelezioneStampante>();
}

} // namespace vm::documents
