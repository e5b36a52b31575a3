// The receivables window's manual face: a credit or debit entered by hand.
#include "receivables/forms/scadenze.h"

#include "documents/TerminiPagamento.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalBlocker>

namespace vm::receivables {

void scadenze::collegaManuale()
{
    connect(SelezioneFun, &QPushButton::clicked, this, &scadenze::SelezioneFun_Click);
}

bool scadenze::filtroManuale(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched);
    Q_UNUSED(event);
    return false;
}

void scadenze::SelezioneFun_Click()
{
    const bool aManuale = SelezioneFun->text() == QLatin1String("Immissione Manuale Credito ...");
    SelezioneFun->setText(aManuale ? QStringLiteral("Torna alla Maschera Principale") : QStringLiteral("Immissione Manuale Credito ..."));
    FPrincipale->setVisible(!aManuale);
    FManuale->setVisible(aManuale);
}

void scadenze::LeggiPagamenti()
{
    const QStringList termini = vm::documents::TerminiPagamento(m_ctx.stato, m_ctx.errori).Descrizioni();
    const QSignalBlocker blocco(Pagamento);
    const QString testo = Pagamento->currentText();
    Pagamento->clear();
    Pagamento->addItems(termini);
    Pagamento->setCurrentIndex(-1);
    Pagamento->setEditText(testo);
}

} // namespace vm::receivables
