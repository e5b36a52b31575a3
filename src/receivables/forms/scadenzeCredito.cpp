// The receivables window's manual face: a credit or debit registered, and the entry cleared.
#include "receivables/forms/scadenze.h"

#include "receivables/MovimentoManuale.h"

#include "shared/Conversioni.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandaModifiche.h"

#include "core/Clock.h"
#include "ui/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace vm::receivables {

void scadenze::RegistraCredito_Click()
{
    if (!puoModificare())
        return;
    const QString tipo = tipoCrDb->currentText();
    const QString controparte = MovimentoManuale::Controparte(tipo);
    auto rifiuta = [this](const QString &testo, QWidget *fuoco, vm::ui::Icon icona = vm::ui::Icon::Critical) {
        m_ctx.dialogs.message(testo, vm::ui::Buttons::Ok, icona);
        fuoco->setFocus(Qt::OtherFocusReason);
    };
    using shared::RegolaNumero;
    const std::optional<double> letto = shared::LeggiNumeroBox(NuovoCredito, QStringLiteral("Importo"), RegolaNumero::importo(), m_ctx.dialogs);
    if (!letto)
        return;
    const double importo = *letto;
    if (importo == 0)
        return rifiuta(QStringLiteral("Inserire il valore del ") + tipo, NuovoCredito);
    if (MovimentoManuale::Segno(tipo) == 0)
        return rifiuta(QStringLiteral("Selezionare se Debito o Credito"), tipoCrDb);
    if (Cliente->currentText().isEmpty())
        return rifiuta(QStringLiteral("Inserire Rag. Sociale"), Cliente);
    // A reference number is a whole number that its Long field holds: never stored as another one.
    // Read before the question below, so that a Yes is never asked for an entry then refused.
    const std::optional<double> numeroLetto =
        shared::LeggiNumeroBox(NroDoc, QStringLiteral("N.ro Rif."), RegolaNumero::numeroIntero(0, shared::kMassimoLong), m_ctx.dialogs);
    if (!numeroLetto)
        return;
    const double numero = *numeroLetto;
    // The reference date is the date typed, never another one put in its place.
    DataDoc_LostFocus();
    if (!shared::LeggiData(DataDoc->text())) {
        m_ctx.dialogs.message(QStringLiteral("La data non è corretta"), vm::ui::Buttons::Ok, vm::ui::Icon::Critical, QStringLiteral("DATA"));
        DataDoc->setFocus(Qt::OtherFocusReason);
        DataDoc->selectAll();
        return;
    }
    if (CodCliFor->text().isEmpty()
        && m_ctx.dialogs.message(QStringLiteral("Il ") + controparte + QStringLiteral(" '") + Cliente->currentText()
                                     + QStringLiteral("'  non esite nell'archivio contatti. Continuare lo stesso? "),
                                 vm::ui::Buttons::YesNo, vm::ui::Icon::Question)
               == vm::ui::Answer::No) {
        Cliente->setFocus(Qt::OtherFocusReason);
        return;
    }
    const std::optional<vm::DateTime> dataDoc = shared::LeggiData(DataDoc->text());
    if (!PagamentoTrovato) {
        if (numero == 0)
            return rifiuta(QStringLiteral("N.ro Rif. obbligatorio"), NroDoc);
        if (!dataDoc)
            return rifiuta(QStringLiteral("Immettere Data Credito"), DataDoc, vm::ui::Icon::None);
    }
    MovimentoManuale::Voci voci;
    voci.Tipo = tipo;
    voci.TipoDoc = TipoDoc->currentText();
    // With a term the reference date is not checked: the due dates count from today then.
    voci.DataDoc = dataDoc.value_or(vm::core::Clock::today());
    voci.NroDoc = std::int32_t(numero);
    voci.CodCliente = CodCliFor->text();
    voci.DesCliente = Cliente->currentText();
    voci.Importo = std::fabs(importo);
    if (PagamentoTrovato) {
        voci.Pagamento = Pagamento->currentText();
    } else {
        if (!shared::LeggiData(DataRiscossione->text()))
            DataRiscossione->setText(vm::core::Clock::today().toDateText());
        voci.Scadenza = *shared::LeggiData(DataRiscossione->text());
        voci.Nota = NotaCred->text();
    }
    const MovimentoManuale::Esito esito = MovimentoManuale(m_ctx.stato, m_ctx.errori, m_ctx.avvisi).Registra(voci);
    Aggiorna_Click();
    // What was not written has been told already; the entry stays for the operator to mend.
    if (esito != MovimentoManuale::Esito::Registrato)
        return;
    m_ctx.dialogs.message(QStringLiteral("Operazione Terminata"), vm::ui::Buttons::Ok, vm::ui::Icon::Information);
    PulisciCreditoManuale();
    tipoCrDb->setFocus(Qt::OtherFocusReason);
}

void scadenze::PulisciCreditoManuale()
{
    TipoDoc->setEditText(QStringLiteral("Nessuno"));
    DataDoc->setText(vm::core::Clock::today().toDateText());
    NroDoc->setText(QStringLiteral("1"));
    Pagamento->setEditText(QString());
    Pagamento_Click(); // also when it was empty already
    DataRiscossione->clear();
    Cliente->setEditText(QString());
    NotaCred->clear();
    NuovoCredito->clear();
    CodCliFor->clear();
    CodCliFor_Change();
    Provincia->clear();
    m_manuale.fissa();
}

void scadenze::Command9_Click()
{
    if (!confirmLeave())
        return;
    PulisciCreditoManuale();
    tipoCrDb->setFocus(Qt::OtherFocusReason);
}

void scadenze::Command1_Click()
{
    if (confirmLeave())
        unloadForm();
}

bool scadenze::confirmClose()
{
    return shared::ChiediSalvataggio(m_ctx.dialogs, m_ctx.stato, shared::ControlloPermessi::Area::CreditiDebiti, m_manuale,
                                     [this] { RegistraCredito_Click(); });
}

} // namespace vm::receivables
