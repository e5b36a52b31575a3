// The document form's payment term, paid state, paid amounts, goods discount and document
// discounts.
#include "documents/forms/DocumentoNew_E.h"

#include "documents/CampiDocumento.h"
#include "documents/ElenchiDocumento.h"
#include "documents/LayoutDocumento.h"
#include "documents/TerminiPagamento.h"
#include "documents/ValoriDocumento.h"
#include "documents/forms/TabPagamenti.h"
#include "documents/forms/TabellaDocumenti.h"

#include "guests/forms/CampiModulo.h"

#include "shared/Conversioni.h"
#include "shared/Variabili.h"

#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace vm::documents {

// Replaces the combo's entries with the descriptions TerminiPagamento reads now. Label7_Click runs
// it again after the modal TabPagamenti, so the list matches the terms as that dialog leaves them.
void DocumentoNew_E::LeggiPagamenti()
{
    guests::CampiModulo::sostituisciVoci(Pagamento, TerminiPagamento(m_contesto.stato, m_contesto.errori).Descrizioni());
}

void DocumentoNew_E::Label7_Click()
{
    m_contesto.forms.showModal<TabPagamenti>();
    LeggiPagamenti();
}

void DocumentoNew_E::tabpag_Click()
{
    m_contesto.forms.show<TabellaDocumenti>();
}

void DocumentoNew_E::Pagamento_Change()
{
    // While m_mostrando is on the form itself is filling the box, so the payment data must not
    // count as modified. The visibility of Pagato is refreshed in both cases.
    if (!m_mostrando) {
        doc().DatiPagamentoModificati = true;
    }
    Pagato->setVisible(LayoutDocumento::conPagato(TipoDoc->currentText()));
}

void DocumentoNew_E::Pagamento_Click()
{
    Pagamento_Change();
    // Three outcomes: no value turns the combo white and leaves Pagato as it was, while true or
    // false colours it and sets the check to that value.
    const std::optional<bool> segnaPagato = ElenchiDocumento(m_contesto.stato, m_contesto.errori).SegnaPagato(Pagamento->currentText());
    colora(Pagamento, segnaPagato ? ArancioChiaro : Bianco);
    if (segnaPagato)
        Pagato->setChecked(*segnaPagato); // its click runs when the value changes
}

void DocumentoNew_E::Pagamento_LostFocus()
{
    const bool inTabella = TerminiPagamento(m_contesto.stato, m_contesto.errori).Leggi(Pagamento->currentText()).has_value();
    colora(Pagamento, inTabella ? ArancioChiaro : Bianco);
}

void DocumentoNew_E::Pagato_Click()
{
    // The colour comes before the m_mostrando test so that a document being shown gets it too; the
    // amounts below are left as loaded.
    colora(TotalePagato, Pagato->isChecked() ? Grigio : Bianco);
    if (m_mostrando)
        return;
    if (Pagato->isChecked() && StampaStatoPagamento->isChecked()) {
        TotalePagato->setText(shared::FormattaValuta(Numero(txtTotale->text())));
        TotaleNonPagato->clear();
    }
}

void DocumentoNew_E::StampaStatoPagamento_MouseUp()
{
    shared::Variabili(m_contesto.stato, m_contesto.errori)
        .ScriviVariabileNumerica(QStringLiteral("DocumentoNew_StampaStatoPagamento"), StampaStatoPagamento->isChecked() ? 1 : 0);
    FTotalePagato->setVisible(StampaStatoPagamento->isChecked());
    doc().StampaStatoPagamento = StampaStatoPagamento->isChecked();
    // Pagato_Click fills the amounts only if this box is already ticked. When Pagato was ticked
    // first, the fill has to happen here.
    if (Pagato->isChecked() && StampaStatoPagamento->isChecked()) {
        TotalePagato->setText(shared::FormattaValuta(Numero(txtTotale->text())));
        TotaleNonPagato->clear();
    }
}

void DocumentoNew_E::Command9_Click()
{
    if (Pagato->isChecked() && StampaStatoPagamento->isChecked()) {
        TotalePagato->setText(shared::FormattaValuta(Numero(txtTotale->text())));
        TotaleNonPagato->clear();
    } else {
        // Without both ticks the whole total counts as unpaid: a total of 120,00 gives 0,00 paid
        // and 120,00 not paid.
        TotalePagato->setText(QStringLiteral("0,00"));
        TotaleNonPagato->setText(txtTotale->text());
    }
}

void DocumentoNew_E::TotalePagato_LostFocus()
{
    testo(TotalePagato, CampiDocumento::Valuta(TotalePagato->text()));
    colora(TotalePagato, Bianco);
}

void DocumentoNew_E::ScontoMerceVal_KeyUp()
{
    CalcolaFatt();
}

void DocumentoNew_E::ScontoMerceVal_LostFocus()
{
    testo(ScontoMerceVal, CampiDocumento::ScontoMerce(ScontoMerceVal->text()));
}

// Serves whichever discount box is passed in. The text is corrected before CalcolaFatt, so the
// totals work from the corrected discount; ScontoPerc_LostFocus does the same with the rule for a
// finished entry.
void DocumentoNew_E::ScontoPerc_KeyUp(QLineEdit *sconto)
{
    testo(sconto, CampiDocumento::ScontoDigitato(sconto->text()));
    CalcolaFatt();
}

void DocumentoNew_E::ScontoPerc_LostFocus(QLineEdit *sconto)
{
    testo(sconto, CampiDocumento::ScontoLasciato(sconto->text()));
    CalcolaFatt();
}

} // namespace vm::documents
