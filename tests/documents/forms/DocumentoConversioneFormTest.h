#pragma once

// The document form with a stored document handed to it as the document search hands one over,
// in the advanced view, and another workstation at the same archive on a connection of its own.

#include "DocumentoFormTest.h"

#include "documents/forms/TabellaDocumenti.h"
#include "shared/forms/MessaggioBox.h"

#include <QCheckBox>
#include <QPushButton>

#include <functional>

namespace vm::documents::test {

class DocumentoConversioneFormTest : public DocumentoFormTest
{
protected:
    // The stored document of the key on screen, as the document search hands it over; with
    // `registra`, saved at once as the booking forms ask (its totals and instalments worked out).
    DocumentoNew_E &consegnato(const QString &tipo, const QString &data, const QString &numero, bool registra = false)
    {
        stato().fattura.RichiestaApriDocumento = registra ? tipo : QStringLiteral("CercaDoc");
        stato().fattura.TipoDocumentoDaAprire = tipo;
        stato().fattura.DataDocumentoDaAprire = data;
        stato().fattura.NumeroDocumentoDaAprire = numero;
        stato().fattura.RegistraDocumentoDaAprire = registra;
        // An open form takes the request when it is activated again, from another window.
        if (forms.isLoaded<DocumentoNew_E>()) {
            forms.show<TabellaDocumenti>();
            settle();
        }
        DocumentoNew_E &f = apri();
        vm::test::attiva(f);
        if (!f.VisualizzazioneAvanzata->isChecked())
            f.VisualizzazioneAvanzata->click();
        return f;
    }

    // The delivery note 5 of 10/03/2025 on screen: 2 sheets at 12,20 (20 %).
    DocumentoNew_E &bolla()
    {
        archivio.add("Testate", {{"TipoDoc", QStringLiteral("Bolla")}, {"DataDoc", giorno("10/03/2025")}, {"NroDoc", 5},
                                 {"RagSociale", QStringLiteral("ROSSI MARIO")}});
        archivio.add("Righe", {{"TipoDoc", QStringLiteral("Bolla")}, {"DataDoc", giorno("10/03/2025")}, {"NroDoc", 5}, {"RigaDoc", 1},
                               {"Descrizione", QStringLiteral("Lenzuola")}, {"Qta", 2}, {"PrezzoIvaInclusa", 12.2}, {"Iva", 20}});
        return consegnato(QStringLiteral("Bolla"), QStringLiteral("10/03/2025"), QStringLiteral("5"));
    }

    // What another workstation writes, on a connection of its own, between the load and the button.
    void altraPostazione(const std::function<void(const vm::db::Database &altra)> &scrive) const
    {
        scrive(vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio));
    }
    // A row added there as its save adds one.
    static void aggiunge(const vm::db::Database &altra, const char *tabella, Campi valori)
    {
        vm::db::Recordset rs = altra.openTable(QString::fromLatin1(tabella));
        rs.addNew();
        for (const auto &[campo, valore] : valori)
            rs.setValue(QString::fromLatin1(campo), valore);
        rs.update();
    }

    // The completed save's self-closing notice.
    void notificato()
    {
        settle();
        const auto *avviso = forms.find<shared::MessaggioBox>();
        ASSERT_NE(avviso, nullptr) << "the completed save is notified";
        EXPECT_EQ(avviso->Scritta->toPlainText(), QStringLiteral("Operazione Effettuata!"));
        forms.unload<shared::MessaggioBox>();
    }

    // The refusal of a command made from the document another workstation changed or deleted,
    // then the offer to reload it, answered `ricarica`.
    void rifiuto(const QString &documento, bool cancellato, const QString &azione, bool ricarica)
    {
        dialogs
            .expectMessage(QStringLiteral("Attenzione, ") + documento + (cancellato ? QStringLiteral(" è stato cancellato") : QStringLiteral(" è stato modificato"))
                           + QStringLiteral(" da un'altra postazione dopo la sua apertura: ricaricarlo prima di ") + azione + u'.')
            .buttons(vm::ui::Buttons::Ok)
            .icon(vm::ui::Icon::Exclamation);
        dialogs.expectMessage(QStringLiteral("Ricaricare ") + documento + QStringLiteral(" dall'archivio? Le modifiche non registrate andranno perse."))
            .buttons(vm::ui::Buttons::YesNo)
            .defaultButton(vm::ui::Answer::No)
            .answer(ricarica ? vm::ui::Answer::Yes : vm::ui::Answer::No);
    }

    // The body grid's descriptions and quantities, as shown.
    static QStringList corpo(const DocumentoNew_E &f)
    {
        QStringList righe;
        for (const RigaFatt &r : f.righeCorpo())
            righe << r[ColDescrizione] + u'|' + r[ColQta];
        return righe;
    }
};

} // namespace vm::documents::test
