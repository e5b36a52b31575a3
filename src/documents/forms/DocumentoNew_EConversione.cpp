// The document form's conversion into another type ("Trasforma in ..." of the conversion panel).
#include "documents/forms/DocumentoNew_E.h"

#include "documents/ConversioneDocumento.h"

#include "ui/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>

namespace vm::documents {

void DocumentoNew_E::Command2_Click()
{
    leggiDocumento();
    if (documentoCambiato()) {
        const vm::ui::Answer risposta =
            m_contesto.dialogs.message(QStringLiteral("Il documento corrente non è stato ancora salvato") + u'\r'
                                           + QStringLiteral("Registrare il Documento prima di procedere?"),
                                       vm::ui::Buttons::YesNoCancel, vm::ui::Icon::Information);
        if (risposta == vm::ui::Answer::Cancel)
            return;
        if (risposta == vm::ui::Answer::Yes) {
            const bool conMessaggi = doc().ConMessaggi;
            doc().ConMessaggi = false;
            const EsitoRegistrazione esito = m_motore.Registra_Click();
            doc().ConMessaggi = conMessaggi;
            dopoRegistrazione(esito);
            // Asked to be saved first and not saved: nothing is converted, the changes stay shown.
            if (!esito.registrato)
                return;
            leggiDocumento();
        }
    }
    ConversioneDocumento conversione(m_contesto.stato, m_contesto.errori, m_dialoghi, m_motore);
    const ConversioneDocumento::Esito esito =
        conversione.Converti(NewDocumento->currentText(), NewData->text(), NewNroDoc->text(), [this] {
            // The new key in its boxes, with what the type's change makes of it (the company).
            mostraDocumento();
            TipoDoc_Change();
            leggiDocumento();
        });
    switch (esito) {
    case ConversioneDocumento::Esito::Registrato:
        dopoRegistrazione(EsitoRegistrazione{true, MotivoRifiuto::Nessuno, QString(), false});
        break;
    case ConversioneDocumento::Esito::DataNonValida:
        mostraDocumento();
        NewData->setFocus();
        break;
    case ConversioneDocumento::Esito::NumeroNonValido:
        mostraDocumento();
        NewNroDoc->setFocus();
        break;
    case ConversioneDocumento::Esito::AltraPostazione:
        // The source again, with the company its type names.
        mostraDocumento();
        TipoDoc_Change();
        break;
    case ConversioneDocumento::Esito::Ricaricato:
        mostraDocumento();
        TipoDoc_Change();
        dopoCaricamento(EsitoCaricamento::Caricato);
        break;
    default:
        mostraDocumento();
        break;
    }
}

} // namespace vm::documents
