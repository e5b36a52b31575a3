// The receivables window's manual face: a credit or debit entered by hand.
#include "receivables/forms/scadenze.h"

#include "documents/forms/CostruzioneControlli.h"

namespace vm::receivables {

using namespace vm::documents::costruzione;

// Lays out on FManuale the controls for a credit or debit entered by hand, gives them their
// starting values and sets the order in which Tab visits them. It attaches no behaviour:
// collegaManuale installs the event filter and the signals, so it can run only once the pointers
// are filled here. RegistraCredito_Click later reads the entry from these controls, and
// PulisciCreditoManuale puts the starting document type and number back.
void scadenze::buildManuale()
{
    QLabel *titolo = etichetta(FManuale, "Label18", QStringLiteral("IMMISSIONE MANUALE CREDITO / DEBITO"), t(120, 240, 6000, 255));
    QFont f = titolo->font();
    f.setBold(true);
    titolo->setFont(f);
    tipoCrDb = combo(FManuale, "tipoCrDb", t(120, 870, 1800, 315), {QStringLiteral("CREDITO"), QStringLiteral("DEBITO")});
    // The kind is picked, not typed, because its text is what MovimentoManuale::Segno and
    // Controparte are given.
    tipoCrDb->lineEdit()->setReadOnly(true);
    tipoCrDb->setCurrentIndex(0);
    etichetta(FManuale, "Label19", QStringLiteral("Documento Rif."), t(2040, 600, 2400, 255));
    TipoDoc = combo(FManuale, "TipoDoc", t(2040, 870, 2400, 315),
                    {QStringLiteral("Nessuno"), QStringLiteral("Manuale"), QStringLiteral("Rif. Fattura"),
                     QStringLiteral("Rif. Nota Credito")});
    TipoDoc->lineEdit()->setMaxLength(50);
    TipoDoc->setCurrentIndex(0);
    etichetta(FManuale, "Label20", QStringLiteral("Data Rif."), t(4560, 600, 1200, 255));
    DataDoc = casella(FManuale, "DataDoc", t(4560, 870, 1200, 315));
    etichetta(FManuale, "Label21", QStringLiteral("N.ro Rif."), t(5880, 600, 900, 255));
    NroDoc = casella(FManuale, "NroDoc", t(5880, 870, 900, 315));
    NroDoc->setText(QStringLiteral("1"));
    Label15 = etichetta(FManuale, "Label15", QStringLiteral("Pagamento:"), t(6900, 600, 3000, 255));
    // The label acts as a button: filtroManuale opens the payment terms when the mouse is released
    // on it.
    Label15->setCursor(Qt::PointingHandCursor);
    Pagamento = combo(FManuale, "Pagamento", t(6900, 870, 3000, 315));

    // These two labels are kept in members because Pagamento_Click hides them with their boxes
    // once a payment term is recognised.
    Label8 = etichetta(FManuale, "Label8", QStringLiteral("Data Scadenza"), t(120, 1320, 1200, 255));
    DataRiscossione = casella(FManuale, "DataRiscossione", t(120, 1590, 1200, 315));
    Label3 = etichetta(FManuale, "Label3", QStringLiteral("Nota"), t(1440, 1320, 1200, 255));
    // The note is the payment description, the name DesCliente: their fields' sizes.
    NotaCred = casella(FManuale, "NotaCred", t(1440, 1590, 8460, 315), 50);

    etichetta(FManuale, "Label22", QStringLiteral("Rag. Sociale Creditore/Debitore"), t(120, 2040, 5400, 255));
    Cliente = combo(FManuale, "Cliente", t(120, 2310, 5400, 315));
    Cliente->lineEdit()->setMaxLength(200);
    Cliente->setStyleSheet(vm::ui::Colours::backgroundStyle(vm::ui::Colours::rgb(192, 192, 255)));
    CodCliFor = casella(FManuale, "CodCliFor", t(5640, 2310, 900, 315));
    // The code comes from the registry lookup alone; left empty, it makes the registration ask
    // before going on.
    CodCliFor->setReadOnly(true);
    CodCliFor->setFocusPolicy(Qt::NoFocus);
    Provincia = casella(FManuale, "Provincia", t(6660, 2310, 600, 315));
    Provincia->setReadOnly(true);
    Provincia->setFocusPolicy(Qt::NoFocus);
    etichetta(FManuale, "Label23", QStringLiteral("Importo €"), t(7380, 2040, 1500, 255));
    NuovoCredito = casella(FManuale, "NuovoCredito", t(7380, 2310, 1500, 315));
    NuovoCredito->setAlignment(Qt::AlignRight);

    RegistraCredito = bottone(FManuale, "RegistraCredito", QStringLiteral("Registra CREDITO"), t(120, 2880, 3000, 555));
    Command9 = bottone(FManuale, "Command9", QStringLiteral("Nuovo"), t(3240, 2880, 1500, 555));
    // Each call places the second control after the first, so the pairs must run in this order.
    // CodCliFor and Provincia stay out, as they do when Enter moves along the entry.
    setTabOrder(tipoCrDb, TipoDoc);
    setTabOrder(TipoDoc, DataDoc);
    setTabOrder(DataDoc, NroDoc);
    setTabOrder(NroDoc, Pagamento);
    setTabOrder(Pagamento, DataRiscossione);
    setTabOrder(DataRiscossione, NotaCred);
    setTabOrder(NotaCred, Cliente);
    setTabOrder(Cliente, NuovoCredito);
    setTabOrder(NuovoCredito, RegistraCredito);
}

} // namespace vm::receivables
