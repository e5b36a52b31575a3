// The four ways of working with the list's rows, and what a click on a row does in each.
#include "receivables/forms/scadenze.h"

#include "receivables/MarcatureScadenze.h"
#include "receivables/MovimentiRegistrati.h"
#include "receivables/forms/ImmissioneSaldo.h"

#include "shared/Conversioni.h"
#include "shared/NumeroDigitato.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandeAltraPostazione.h"

#include "core/Clock.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace vm::receivables {

// The four Click handlers differ only in the box and mode they pass on; cambiaModo reads the box
// itself to tell ticking from clearing.
void scadenze::SoloVisualizzazione_Click()
{
    cambiaModo(SoloVisualizzazione, ModoScadenze::SoloVisualizzazione);
}

void scadenze::ModificaNote_Click()
{
    cambiaModo(ModificaNote, ModoScadenze::ModificaNote);
}

void scadenze::SaldaDoc_Click()
{
    cambiaModo(SaldaDoc, ModoScadenze::SaldaDoc);
}

void scadenze::CencellazionePagamenti_Click()
{
    cambiaModo(CencellazionePagamenti, ModoScadenze::CancellazionePagamenti);
}

// The mode of the box just ticked or cleared; the boxes set here raise no handler of their own.
void scadenze::cambiaModo(QCheckBox *casella, ModoScadenze modo)
{
    if (CambioModalitaInCorso)
        return;
    CambioModalitaInCorso = true;
    DimColonneOri();
    // Ticking a box clears the other three, so at most one stays ticked: SaldaDoc ticked over
    // ModificaNote leaves SaldaDoc alone, with its settings applied.
    if (casella->isChecked()) {
        for (QCheckBox *altra : {SoloVisualizzazione, ModificaNote, SaldaDoc, CencellazionePagamenti})
            if (altra != casella)
                altra->setChecked(false);
        applicaModo(ImpostazioniModo::di(modo));
    } else if (modo != ModoScadenze::SoloVisualizzazione) {
        // Clearing a box does not go through applicaModo, so the message, the write button of the
        // mode left and the two filters are reset by hand here. Clearing SoloVisualizzazione takes
        // neither branch: no box is ticked then, and the list is only refreshed.
        messaggio->hide();
        if (modo == ModoScadenze::SaldaDoc)
            SaldaTutto->setEnabled(false);
        if (modo == ModoScadenze::CancellazionePagamenti)
            CancellaSel->setEnabled(false);
        // Leaving note editing keeps the two filters enabled or disabled as they were; leaving
        // either marking mode enables both.
        if (modo != ModoScadenze::ModificaNote) {
            CSaldati->setEnabled(true);
            CTutti->setEnabled(true);
        }
        SoloVisualizzazione->setChecked(true);
    }
    CambioModalitaInCorso = false;
    // Reached once per click, whether the box was ticked or cleared, since a nested call has
    // already returned at the top.
    Aggiorna_Click();
}

// An optional setting that is empty leaves its control as it stands; the enabled flags of the two
// filters and the three widths are set every time. With registra empty SaldaTutto is untouched;
// with registra true and a read-only user it is disabled.
void scadenze::applicaModo(const ImpostazioniModo &m)
{
    if (m.messaggio) {
        messaggio->setText(*m.messaggio);
        messaggio->show();
    } else {
        messaggio->clear();
        messaggio->hide();
    }
    if (m.dettaglio)
        CTutti->setChecked(*m.dettaglio);
    CTutti->setEnabled(m.dettaglioAbilitato);
    if (m.soloDaSaldare)
        CSaldati->setChecked(*m.soloDaSaldare);
    CSaldati->setEnabled(m.soloDaSaldareAbilitato);
    // The read-only user never gets the buttons that write.
    if (m.registra)
        SaldaTutto->setEnabled(*m.registra && !soloLettura());
    if (m.cancella)
        CancellaSel->setEnabled(*m.cancella && !soloLettura());
    // The widths are only stored here; no column is resized in this method.
    LarghezzaDescrizione = m.larghezzaDescrizione;
    LarghezzaValoreSaldo = m.larghezzaValoreSaldo;
    LarghezzaStato = m.larghezzaStato;
}

void scadenze::RigheArt_Click()
{
    cliccaRiga(RigheArt->mouseRow(), RigheArt->mouseCol());
}

void scadenze::RigheArt_KeyPress(int carattere)
{
    // 13 is the carriage return: Enter acts on the current cell as a click would, and other keys
    // do nothing here. The mouse handler uses the cell under the pointer instead.
    if (carattere == 13)
        cliccaRiga(RigheArt->row(), RigheArt->col());
}

// Mouse and Enter both end here, and the ticked box decides what the cell does. The tooltip and
// the caption of Aggiorna change for the heading row too, since the check for a data row comes
// after them.
void scadenze::cliccaRiga(int riga, int colonnaCliccata)
{
    if (riga < 0 || colonnaCliccata < 0)
        return;
    RigheArt->setToolTip(RigheArt->textMatrix(riga, colonnaCliccata));
    if (SaldaDoc->isChecked() || CencellazionePagamenti->isChecked())
        Aggiorna->setText(QStringLiteral("Aggiorna / Annulla Selezioni"));
    // Row 0 is the heading, so a grid of 5 rows has its data in rows 1 to 4.
    const bool datiRiga = riga >= 1 && riga < RigheArt->rows();
    if (!datiRiga)
        return;
    // Notes open only from the Descrizione column. When settling, the column chooses between a
    // partial and a full settlement; when deleting, it makes no difference.
    if (!SaldaDoc->isChecked() && !CencellazionePagamenti->isChecked() && ModificaNote->isChecked()
        && colonnaCliccata == colonna::Descrizione)
        modificaDescrizione(riga);
    if (SaldaDoc->isChecked())
        segnaSaldo(riga, colonnaCliccata);
    if (CencellazionePagamenti->isChecked())
        segnaCancellazione(riga);
}

// Unlike the marks, which wait for SaldaTutto_Click or CancellaSel_Click, a new description goes
// to the archive at once. The cell changes only after the archive has taken it.
void scadenze::modificaDescrizione(int riga)
{
    if (!puoModificare())
        return;
    const QString attuale = RigheArt->textMatrix(riga, colonna::Descrizione);
    // "Annulla" gives the empty answer: the description is cleared.
    const QString risposta = m_ctx.dialogs
                                 .inputBox(QStringLiteral("PREMERE SU ANNULLA PER CANCELLARE DESCRIZIONE PAGAMENTO"),
                                           QStringLiteral("Modifica Descrizione Pagamento"), attuale)
                                 .value_or(QString());
    // An unchanged answer writes nothing; "Annulla" on a row with no description falls here too,
    // as both texts are empty.
    if (risposta == attuale)
        return;
    const auto indice = std::int64_t(std::llround(shared::ConvertiInNumero(RigheArt->textMatrix(riga, colonna::Indice))));
    // A description the archive refuses (too long) is not shown as if it were stored; nor one of
    // a payment deleted, or whose description was changed, elsewhere since the list.
    std::optional<shared::AltraPostazione::Conflitto> conflitto;
    // There are two ways to fail: false ends here with the grid untouched, while true with
    // conflitto filled leads to the question about the other workstation, which may list the rows
    // again.
    if (!MovimentiRegistrati(m_ctx.stato, m_ctx.errori).CambiaDescrizione(indice, risposta, m_elencate, conflitto))
        return;
    if (conflitto) {
        if (shared::RifiutoAltraPostazione(m_ctx.dialogs, *conflitto))
            Aggiorna_Click();
        return;
    }
    RigheArt->setTextMatrix(riga, colonna::Descrizione, risposta);
}

void scadenze::coloraRiga(int riga, int colore)
{
    for (int c = 0; c < RigheArt->cols(); ++c)
        RigheArt->setCellBackColor(riga, c, colore);
}

// Nothing is stored here. The mark lives in the cells ValoreSaldo, Stato and Descrizione, which
// saldiSegnati reads back when the user registers, so a change to these texts changes what is
// registered.
void scadenze::segnaSaldo(int riga, int colonnaCliccata)
{
    const double residuo = shared::ConvertiInNumero(RigheArt->textMatrix(riga, colonna::Residuo));
    std::optional<MarcatureScadenze::Saldo> saldo;
    // A click on ValoreSaldo opens the dialog for an amount; a click on any other column settles
    // the whole residue.
    if (colonnaCliccata == colonna::ValoreSaldo) {
        ConsegnaSaldo &consegna = *m_ctx.consegnaSaldo;
        consegna.NotaPagamento = RigheArt->textMatrix(riga, colonna::Descrizione);
        consegna.ValorePagamento = RigheArt->textMatrix(riga, colonna::ValoreSaldo);
        // Emptied before the dialog opens, so an amount entered for an earlier row cannot pass for
        // the answer to this one.
        consegna.Importo.reset();
        m_ctx.forms.showModal<ImmissioneSaldo>();
        RigheArt->setTextMatrix(riga, colonna::Descrizione, consegna.NotaPagamento);
        // The amount the dialog read; after "Annulla" the row's own mark, as the grid shows it.
        const double digitato = consegna.Importo.value_or(shared::LeggiNumeroDigitato(consegna.ValorePagamento).value_or(0));
        // Without a valid partial settlement the row keeps its colours, amount and Stato; the
        // description from the dialog has already been written back.
        saldo = MarcatureScadenze::parziale(residuo, digitato);
        if (!saldo)
            return;
    } else {
        saldo = MarcatureScadenze::totale(residuo);
    }
    // Only totale can arrive here empty, because the partial branch has returned by then.
    if (!saldo) {
        coloraRiga(riga, Bianco);
        return;
    }
    // The whole row is painted before its ValoreSaldo cell; the other way round the row colour
    // would cover the green or yellow.
    coloraRiga(riga, AzzurroMarcato);
    RigheArt->setTextMatrix(riga, colonna::ValoreSaldo, shared::FormattaValuta(saldo->importo));
    RigheArt->setTextMatrix(riga, colonna::Stato, MarcatureScadenze::stato(*saldo));
    RigheArt->setCellBackColor(riga, colonna::ValoreSaldo, saldo->totale ? Verde : GialloChiaro);
    // A full settlement replaces the description, even one just typed in the dialog; a partial one
    // keeps it.
    if (saldo->totale)
        RigheArt->setTextMatrix(riga, colonna::Descrizione, MarcatureScadenze::NotaSaldo());
    RigheArt->setRow(riga);
    RigheArt->setCol(colonna::ValoreSaldo);
}

// Works as a switch on Stato: an empty cell gets the mark, any text in it is cleared, so a second
// click undoes the first. The question comes before the switch, and "No" leaves the row as it was.
void scadenze::segnaCancellazione(int riga)
{
    const double importoDoc = shared::ConvertiInNumero(RigheArt->textMatrix(riga, colonna::ImportoDoc));
    if (MarcatureScadenze::avvisoCancellazione(importoDoc)
        && m_ctx.dialogs.message(MarcatureScadenze::DomandaCancellazione(), vm::ui::Buttons::YesNo, vm::ui::Icon::Critical)
               == vm::ui::Answer::No)
        return;
    if (RigheArt->textMatrix(riga, colonna::Stato).isEmpty()) {
        coloraRiga(riga, MarcatureScadenze::avvisoCancellazione(importoDoc) ? Rosso : Rosa);
        // CancellaSel_Click finds the rows to delete by this exact text.
        RigheArt->setTextMatrix(riga, colonna::Stato, MarcatureScadenze::MarcaCancellazione());
    } else {
        coloraRiga(riga, vm::ui::Colours::WindowBackground);
        RigheArt->setTextMatrix(riga, colonna::Stato, QString());
    }
    RigheArt->setRow(riga);
    RigheArt->setCol(colonna::Stato);
}

// Double-clicking a customer name in a data row copies it to the RagSociale box and refreshes the
// list.
void scadenze::RigheArt_DblClick()
{
    if (RigheArt->col() != colonna::RagSociale || RigheArt->row() < 1 || RigheArt->row() >= RigheArt->rows())
        return;
    RagSociale->setEditText(RigheArt->textMatrix(RigheArt->row(), colonna::RagSociale));
    Aggiorna_Click();
}

// Whatever was typed, the box ends up holding a date. A text that cannot be read is replaced by
// today's date, and the RossoData background shows that the date is not the one typed.
void scadenze::DataSaldo_LostFocus()
{
    QString testo = DataSaldo->text();
    shared::NormalizzaData(testo, m_ctx.dialogs);
    const bool data = shared::LeggiData(testo).has_value();
    DataSaldo->setText(data ? testo : vm::core::Clock::today().toDateText());
    DataSaldo->setStyleSheet(vm::ui::Colours::backgroundStyle(data ? Bianco : RossoData));
}

void scadenze::DataSaldo_DblClick()
{
    scegliData(DataSaldo);
}

// Moves by calendar day, so 1 March goes back to the last day of February. A text that is not a
// date is left alone.
void scadenze::Command3_Click()
{
    if (const std::optional<vm::DateTime> giorno = shared::LeggiData(DataSaldo->text()))
        DataSaldo->setText(giorno->addDays(-1).toDateText());
}

void scadenze::Command4_Click()
{
    if (const std::optional<vm::DateTime> giorno = shared::LeggiData(DataSaldo->text()))
        DataSaldo->setText(giorno->addDays(1).toDateText());
}

} // namespace vm::receivables
