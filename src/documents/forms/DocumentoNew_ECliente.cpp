// The document form's customer header: the name searched in the guests' registry, the titles of
// earlier documents, the town lookup's switch, and the checks of the VAT number and tax code.
#include "documents/forms/DocumentoNew_E.h"

#include "documents/ClientiDocumento.h"
#include "documents/ElenchiDocumento.h"

#include "guests/forms/CampiModulo.h"
#include "guests/forms/RicercaComune.h"

#include "shared/TaxChecks.h"
#include "shared/Variabili.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace vm::documents {

using shared::TaxChecks;

// Runs on each change of the name, whether typed or set from code, and from TipoDoc_Click.
// ClienteDaAnagrafica links it to RagSociale_Click: the flag is raised once a registry customer
// has filled the header, and the first change of name afterwards empties those fields and lowers
// it. Later keystrokes therefore leave alone what the operator has typed by hand. While the form
// is showing a document neither the clearing nor the search takes place.
void DocumentoNew_E::RagSociale_Change()
{
    if (ClienteDaAnagrafica && !m_mostrando) {
        // The customer-dependent fields came with the registry's customer: a new name empties them.
        ClienteDaAnagrafica = false;
        testo(CodiceCliente, QString());
        for (QLineEdit *box : {CodCliFor, Indirizzo, Cap, Citta, Provincia, Piva, CliForVar1, CodFis, Annotazioni})
            box->clear();
        testo(Pagamento, QString());
        for (QLineEdit *box : {Banca, Cab, abi, Cin, NroCC, Iban, Agenzia, ScontoPerc, ScontoPerc2})
            box->clear();
        testo(BoDestRagSociale, QString());
        testo(BoDestIndirizzo, QString());
        for (QLineEdit *box : {BoDestCap, BoDestCitta, BoDestPr})
            box->clear();
        testo(BoVettRagSociale, QString());
        for (QLineEdit *box : {BoVettIndirizzo, BoVettCap, BoVettCitta, BoVettPr})
            box->clear();
    }
    if (!m_mostrando)
        guests::CampiModulo::sostituisciVoci(RagSociale,
                                             ClientiDocumento(m_contesto.stato, m_contesto.errori).Proposte(RagSociale->currentText()));
    // A name of 41 characters or more is repeated in the tooltip, as it may not fit the box; at 40
    // the tooltip is removed.
    RagSociale->setToolTip(RagSociale->currentText().size() > 40 ? RagSociale->currentText() : QString());
}

void DocumentoNew_E::RagSociale_Click()
{
    doc().DatiPagamentoModificati = true;
    // Lowered before the fields are filled: writing the name can run RagSociale_Change, which with
    // the flag still up would empty the header. It is raised again only after the last field, and
    // stays down if the registry has no such customer.
    ClienteDaAnagrafica = false;
    const std::optional<ClientiDocumento::Cliente> cliente =
        ClientiDocumento(m_contesto.stato, m_contesto.errori).DaAnagrafica(RagSociale->currentText());
    if (cliente) {
        // A field the registry holds as Null leaves its box as it was.
        const auto copia = [](QLineEdit *box, const std::optional<QString> &valore) {
            if (valore)
                box->setText(*valore);
        };
        if (cliente->RagSociale)
            testo(RagSociale, *cliente->RagSociale);
        copia(Indirizzo, cliente->Indirizzo);
        copia(Cap, cliente->Cap);
        copia(Citta, cliente->Comune);
        copia(Provincia, cliente->Provincia);
        copia(Piva, cliente->Piva);
        copia(CodFis, cliente->CodiceFiscale);
        CodCliFor->setText(cliente->Indice);
        if (cliente->CodiceAnagrafica)
            testo(CodiceCliente, *cliente->CodiceAnagrafica);
        ClienteDaAnagrafica = true;
    }
    // Runs whether or not the customer was found, and after the codes are in place.
    CaricaDestinazione();
    RagSociale->setToolTip(RagSociale->currentText().size() > 40 ? RagSociale->currentText() : QString());
}

// Called again by nuovoDocumento, so the list follows the titles stored meanwhile.
void DocumentoNew_E::CaricaComboTitolo()
{
    guests::CampiModulo::sostituisciVoci(Titolo, ElenchiDocumento(m_contesto.stato, m_contesto.errori).Titoli());
}

// The label's underline is the switch's state: plain means the help is on. A click on the plain
// label stores 1, underlines it and reports the help as off; the next click stores 0 and reverses
// both.
void DocumentoNew_E::SNcomuni_Click()
{
    QFont carattere = SNcomuni->font();
    const bool spenta = !carattere.underline();
    shared::Variabili(m_contesto.stato, m_contesto.errori).ScriviVariabileNumerica(QStringLiteral("Doc_SNcomuni"), spenta ? 1 : 0);
    carattere.setUnderline(spenta);
    SNcomuni->setFont(carattere);
    SNcomuni->setToolTip(spenta ? QStringLiteral("FUNZIONE AIUTO DISABILITATA") : QStringLiteral("FUNZIONE AIUTO ABILITATA"));
    m_contesto.beep();
}

// Colours the box as soon as the eleventh character is in and the check fails; shorter text is
// left alone while typing. The pink goes at the next change, through the textChanged handler in
// collegaCliente.
void DocumentoNew_E::Piva_KeyUp()
{
    if (Piva->text().size() == 11 && !TaxChecks::ControllaPartitaIva(Piva->text()))
        colora(Piva, Rosa);
}

// Unlike the check while typing, this one takes a text of whatever length. It only warns: the
// value stays and the focus moves on.
void DocumentoNew_E::Piva_LostFocus()
{
    if (!TaxChecks::ControllaPartitaIva(Piva->text()))
        m_contesto.dialogs.message(QStringLiteral("Controllare Partita Iva"), vm::ui::Buttons::Ok, vm::ui::Icon::Exclamation);
}

// ControllaCodiceFiscale returns the message to show, so an empty result means the code passed.
// Only the full 16 characters are tested while typing.
void DocumentoNew_E::CodFis_KeyUp()
{
    if (CodFis->text().size() == 16 && !TaxChecks::ControllaCodiceFiscale(CodFis->text()).isEmpty())
        colora(CodFis, Rosa);
}

// An empty box is skipped too, as are all texts up to 11 characters. From 12 on the code is
// tested, so one that stops at 15 characters is checked here although the colouring ignored it.
void DocumentoNew_E::CodFis_LostFocus()
{
    // An 11-digit company tax code goes untested.
    if (CodFis->text().size() <= 11)
        return;
    const QString messaggio = TaxChecks::ControllaCodiceFiscale(CodFis->text());
    if (!messaggio.isEmpty())
        m_contesto.dialogs.message(messaggio, vm::ui::Buttons::Ok, vm::ui::Icon::Exclamation);
}

} // namespace vm::documents
