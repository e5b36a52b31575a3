// The document form's layout for the type and the view, the type lists, and the user's rights.
#include "documents/forms/DocumentoNew_E.h"

#include "documents/ValoriDocumento.h"

#include "documents/ElenchiDocumento.h"
#include "documents/LayoutDocumento.h"

#include "guests/forms/CampiModulo.h"

#include "shared/ControlloPermessi.h"
#include "shared/Variabili.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace vm::documents {

// The choice is stored as 1 or 0 and the same value drives the new layout, so the screen and the
// remembered option agree.
void DocumentoNew_E::VisualizzazioneAvanzata_MouseUp()
{
    const int stato = VisualizzazioneAvanzata->isChecked() ? 1 : 0;
    shared::Variabili(m_contesto.stato, m_contesto.errori)
        .ScriviVariabileNumerica(QStringLiteral("DocumentoNew_VisualizzazioneAvanzata"), stato);
    MostraPulsantiAvanzati(stato, false);
}

// LayoutDocumento decides from the type and the view which controls show, and this method applies
// it. The type is the text shown in TipoDoc, not the model's, so the combo must hold the right
// type before the call.
void DocumentoNew_E::MostraPulsantiAvanzati(int Stato, bool Check_IvaInc)
{
    Q_UNUSED(Check_IvaInc);
    const QString tipo = TipoDoc->currentText();
    const LayoutDocumento l = LayoutDocumento::per(tipo, Stato != 0);
    // Any layout pass closes the conversion panel: this undoes what ConvertiInFattura_Click did on
    // opening it, and the caption set below replaces its "Chiudi".
    confattin->hide();
    agg_descrizione->show();
    Frame3->setVisible(l.Frame3);
    Frame5->setVisible(l.Frame5);
    ConvertiInFattura->setText(QStringLiteral("Trasforma ") + tipo + QStringLiteral(" in ..."));
    // The casts give the list one element type; the four classes differ and would not deduce
    // otherwise.
    for (QWidget *sconto : {static_cast<QWidget *>(ScontoPerc), static_cast<QWidget *>(ScontoPerc2),
                            static_cast<QWidget *>(Label32), static_cast<QWidget *>(Label21)})
        sconto->show();
    StampaTotaleSuDDT->setVisible(l.StampaTotaleSuDDT);
    StampaPrezziSuDDT->setVisible(l.StampaPrezziSuDDT);
    fDatiAcc->show();
    ApriBolla->setText(QStringLiteral("Dati Accomp. >>"));
    ChiudiBolla_Click();
    ChiudiBolla->hide();
    // Set after ChiudiBolla_Click, so the layout has the last word on this button.
    ApriBolla->setVisible(l.ApriBolla);
    RicStr->setVisible(l.RicStr);
    LeggiDaNro->setVisible(l.LeggiDaNro);
    Aggiorna->setVisible(l.Aggiorna);
    ConvertiInFattura->setVisible(l.ConvertiInFattura);
    Utility->setVisible(l.Utility);
    tabpag->setVisible(l.tabpag);
    // This flag only hides: when it is false the two boxes keep the visibility they had.
    if (l.nascondiNonStampare) {
        NonStamparePrezziDoc->hide();
        NonStampareQuantitaDoc->hide();
    }
    StampaTotaleQta->hide();
    Pagato->setVisible(l.Pagato);
}

// Splits the shown type into its name without the company and the company's code. leggiDocumento
// later takes the code from this box into the model.
void DocumentoNew_E::SelezionaCodiceAzienda()
{
    const QString tipo = TipoDoc->currentText();
    TipoDocAzienda->setText(TipoSenzaAzienda(tipo));
    CodiceAzienda->setText(CodiceAziendaDelTipo(tipo));
}

void DocumentoNew_E::SettaPermessiUtente()
{
    // The buttons only tell: the engine refuses the save and delete of a user who may not write
    // documents, whatever reached them.
    if (shared::ControlloPermessi(m_contesto.stato).soloLettura(shared::ControlloPermessi::Area::Documenti)) {
        Registra->setEnabled(false);
        Cancella->setEnabled(false);
    }
}

void DocumentoNew_E::ClassificaNuoviDocumenti()
{
    QStringList lista;
    for (int i = 0; i < TipoDoc->count(); ++i)
        lista << TipoDoc->itemText(i);
    const QString testo = TipoDoc->currentText();
    // Adding items to an empty combo selects the first one, so the text is saved before and put
    // back after, with the signals held so that no handler takes this for a change of type.
    const QSignalBlocker blocco(TipoDoc);
    TipoDoc->addItems(m_motore.ClassificaNuoviDocumenti(lista));
    TipoDoc->setEditText(testo);
}

void DocumentoNew_E::CaricaComboMultiAzienda()
{
    guests::CampiModulo::sostituisciVoci(TipoDoc, ElenchiDocumento(m_contesto.stato, m_contesto.errori).TipiMultiAzienda());
}

} // namespace vm::documents
