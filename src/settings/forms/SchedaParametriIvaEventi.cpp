// The tab "Parametri - IVA": the entry rules of its fields, the printers and the VAT slots.
#include "settings/forms/SchedaParametriIva.h"

#include "settings/SlotIva.h"
#include "settings/forms/EventiControlli.h"
#include "settings/forms/SettingsContext.h"

#include "reports/Printers.h"
#include "shared/Conversioni.h"
#include "ui/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>

namespace vm::settings {

// Attaches the entry rules to the fields through EventiControlli. The widget pointers are read
// here and handed on as they stand, so the widgets named below must have been created before this
// call.
void SchedaParametriIva::collegaEventi(EventiControlli &eventi)
{
    // Starts at 1 because slot 0 is permanently locked, so the operator never leaves or types in
    // it.
    for (int slot = 1; slot < SlotIva::NumeroSlot; ++slot) {
        eventi.focusOut(Iva[size_t(slot)], [this, slot] { Iva_LostFocus(slot); });
        eventi.puntoComeVirgola(Iva[size_t(slot)]);
    }
    // The special rates that select their text on entry; the others have no rule.
    for (QLineEdit *aliquota : {IvaAbbuono, IvaPrenotazioni, IvaPrenotazioniSale, IvaRistorante, IvaSky})
        eventi.selezionaTuttoInEntrata(aliquota);
    // A point typed in a rate is its decimal comma, as in the prices.
    for (QLineEdit *aliquota : {IvaAbbuono, IvaPrenotazioni, IvaPrenotazioniSale, IvaRistorante, IvaSky, IvaCentralino,
                                IvaSpiaggia, IvaAbbuonoSpiaggia})
        eventi.puntoComeVirgola(aliquota);
    for (QLineEdit *ora : {CheckInDalleOre, CheckOutEntroLeOre, OraPropostaColazione, OraPropostaPranzo, OraPropostaCena}) {
        eventi.selezionaTuttoInEntrata(ora);
        // The field pointer is captured by value, as the handler runs long after the loop variable
        // is gone; the handler is static, so it needs no tab object.
        eventi.focusOut(ora, [ora] { Ora_LostFocus(ora); });
    }
    for (QLineEdit *prezzo : {PrezzoAggiuntivoPernottamento, PrezzoAggiuntivoPernottamentoeColazione,
                              PrezzoAggiuntivoMezzaPensione, PrezzoAggiuntivoPensioneCompleta}) {
        eventi.selezionaTuttoInEntrata(prezzo);
        eventi.puntoComeVirgola(prezzo);
    }
    eventi.soloDallElenco(IntervalloSale, true);
    for (QComboBox *stampante : {prnDocs, prnPdf, prnDocumenti})
        eventi.soloDallElenco(stampante, false);
}

void SchedaParametriIva::Iva_LostFocus(int slot)
{
    // at() checks the range: a slot outside 0 to 8 throws instead of writing through a stray
    // pointer.
    QLineEdit *box = Iva.at(size_t(slot));
    box->setText(SlotIva::normalizza(box->text()));
}

void SchedaParametriIva::Ora_LostFocus(QLineEdit *campo)
{
    QString testo = campo->text();
    campo->setText(shared::NormalizzaOra(testo));
}

void SchedaParametriIva::caricastampanti(const reports::Printers &stampanti)
{
    // Names are appended to what the lists already hold, so a second call without clearing them
    // would show each printer twice.
    const QStringList nomi = stampanti.names();
    prnDocs->addItems(nomi);
    prnDocumenti->addItems(nomi);
    for (const QString &nome : nomi) {
        // The match ignores case and position, so "Stampante pdf" is listed too; a printer with
        // another name stays out of prnPdf even if it writes PDF files.
        if (nome.contains(QLatin1String("PDF"), Qt::CaseInsensitive))
            prnPdf->addItem(nome);
    }
    // Qt selects the first item added to an empty list, so the selection is cleared to keep a
    // printer nobody chose from looking chosen.
    for (QComboBox *stampante : {prnDocs, prnPdf, prnDocumenti})
        stampante->setCurrentIndex(-1);
}

void SchedaParametriIva::BloccaIveInUso(const std::array<bool, 9> &usati)
{
    // Fields are only disabled, never enabled again: a slot marked false keeps the state it had.
    for (int slot = 1; slot < SlotIva::NumeroSlot; ++slot) {
        if (usati.at(size_t(slot)))
            Iva.at(size_t(slot))->setEnabled(false);
    }
}

bool SchedaParametriIva::ControlloIve()
{
    QStringList testi;
    for (int slot = 1; slot < SlotIva::NumeroSlot; ++slot)
        testi << Iva.at(size_t(slot))->text();
    // 0 means that no rate is repeated. The list leaves out slot 0, so its first text is that of
    // slot 1.
    if (SlotIva::ripetuto(testi) == 0)
        return true;
    m_ctx.dialogs.message(SlotIva::messaggioRipetuto(), ui::Buttons::Ok, ui::Icon::Exclamation);
    return false;
}

} // namespace vm::settings
