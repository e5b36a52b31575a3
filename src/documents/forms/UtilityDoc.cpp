/*
 * Counts the documents that match the selection boxes and deletes exactly those counted. A change
 * in a selection box leads to ScriviNomeFile_Click, which reads the matching headers into
 * m_contati, and Command1_Click later hands that same set to the deletion. An empty m_contati
 * therefore means that nothing can be deleted, whatever the boxes say. The customer box also
 * refills its own list of names while the operator types, and m_nomiInCorso keeps that refill from
 * starting handlers again.
 */
#include "documents/forms/UtilityDoc.h"

#include "documents/CancellazioneDocumenti.h"
#include "documents/ValoriDocumento.h"
#include "documents/forms/DocumentoNew_E.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/F_Calendario.h"
#include "shared/forms/F_SelezioneStampante.h"

#include "core/Clock.h"
#include "ui/BusyCursor.h"
#include "ui/Colours.h"
#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace vm::documents {

// build must come first: collega connects the controls it creates. The starting texts set in build
// also fire no handler, as nothing is connected yet.
UtilityDoc::UtilityDoc(const DocumentsContext &contesto, QWidget *parent) : vm::ui::Form(parent), m_contesto(contesto)
{
    build();
    collega();
}

// Filling the boxes fires their change signals, so counts run on a half-filled selection along the
// way. The last change leaves the count on the full one, and show comes after all of them.
void UtilityDoc::Apri(vm::ui::FormRegistry &forms, const QString &tipo, const QString &daData, const QString &aData,
                      const QString &daNro, const QString &aNro)
{
    UtilityDoc &f = forms.load<UtilityDoc>();
    f.TipoDocOut->setEditText(tipo);
    f.DaData->setText(daData);
    f.aData->setText(aData);
    f.DaNro->setText(daNro);
    f.aNro->setText(aNro);
    forms.show<UtilityDoc>();
}

void UtilityDoc::Form_Load()
{
    centreOnScreen();
}

// Reads the count and the names again, so that a form coming back to the front does not keep
// working on headers read earlier.
void UtilityDoc::Form_Activate()
{
    ScriviNomeFile_Click();
    TipoDocOut_Change();
}

namespace {

// A text in which no number is typed: no bound of the selection, no count of copies.
bool senzaCifreNellaSelezione(const QString &testo)
{
    // none_of is true for an empty text, so "" and "abc" both count as no number, while "12a"
    // holds digits and must pass the number rule.
    return std::none_of(testo.cbegin(), testo.cend(), [](QChar c) { return c.isDigit(); });
}

} // namespace

// The silent form serves the count, which runs at each keystroke, where a message would interrupt
// typing. The warning form is for the moment of deletion.
bool UtilityDoc::numeroSelezioneCorretto(QLineEdit *box, const QString &campo, bool avvisa)
{
    const QString testo = box->text();
    if (senzaCifreNellaSelezione(testo))
        return true;
    const shared::RegolaNumero regola = shared::RegolaNumero::numeroIntero(0, shared::kMassimoLong);
    if (avvisa)
        return shared::NumeroCorretto(box, campo, regola, m_contesto.dialogs);
    return shared::LeggiNumeroCampo(testo, campo, regola).valore.has_value();
}

void UtilityDoc::ScriviNomeFile_Click()
{
    // During the refill the customer box holds passing texts. RagSociale_Change counts once itself
    // when the refill is over.
    if (m_nomiInCorso)
        return;
    // A number bound that is no whole number ("12.5", "1.234,50") selects nothing, never the
    // documents of another number; the deletion refuses it by the box's name.
    if (!numeroSelezioneCorretto(DaNro, QString(), false) || !numeroSelezioneCorretto(aNro, QString(), false)) {
        NroDocSel->setText(SelezioneDocumenti::TestoConteggio(0));
        // m_selezione keeps its earlier value on this path. Emptying m_contati is what stops
        // cancellaSelezionati from deleting the documents of the previous count.
        m_contati = {};
        return;
    }
    m_selezione = SelezioneDocumenti::daCampi(TipoDocOut->currentText(), DaData->text(), aData->text(), DaNro->text(), aNro->text(),
                                              RagSociale->currentText());
    // The documents counted are those the deletion deletes, as read now.
    m_contati = {};
    // m_contati was emptied just above, so an archive that does not open, or a read that fails,
    // shows a count of zero and leaves nothing to delete.
    if (const std::optional<vm::db::Database> db = m_contesto.errori.open(m_contesto.stato.programma.PercorsoArchivio))
        m_contati = m_contesto.errori.value([&] { return m_selezione.leggi(*db); }, shared::RigheCaricate());
    NroDocSel->setText(SelezioneDocumenti::TestoConteggio(int(m_contati.chiavi().size())));
}

void UtilityDoc::TipoDocOut_Change()
{
    ScriviNomeFile_Click();
    RagSociale_Change();
}

// Replaces the list with the names found for the text typed, while the text and the cursor stay as
// the operator left them. It ends with a new count, since the customer name is part of the
// selection.
void UtilityDoc::RagSociale_Change()
{
    if (m_nomiInCorso)
        return;
    QStringList nomi;
    if (const std::optional<vm::db::Database> db = m_contesto.errori.open(m_contesto.stato.programma.PercorsoArchivio))
        nomi = m_contesto.errori.value([&] { return SelezioneDocumenti::NomiAnagrafica(*db, RagSociale->currentText()); }, nomi);
    {
        // The calls below change the edit text, and each change would enter this method again
        // through editTextChanged. The flag makes those calls return at once.
        m_nomiInCorso = true;
        const QString testo = RagSociale->currentText();
        const int cursore = RagSociale->lineEdit()->cursorPosition();
        RagSociale->clear();
        RagSociale->addItems(nomi);
        // Adding items to an empty combo box selects the first one and writes it into the edit
        // line. This undoes that before the typed text is put back.
        RagSociale->setCurrentIndex(-1);
        RagSociale->setEditText(testo);
        // setEditText leaves the cursor at the end, so a letter inserted in the middle of a name
        // would otherwise throw the operator to its end.
        RagSociale->lineEdit()->setCursorPosition(cursore);
        m_nomiInCorso = false;
    }
    ScriviNomeFile_Click();
}

void UtilityDoc::Command2_Click()
{
    TipoDocOut->setCurrentIndex(-1);
    TipoDocOut->setEditText(QString());
    // Called directly because a box that was already empty emits no change signal.
    TipoDocOut_Change();
}

void UtilityDoc::Numero_LostFocus(QLineEdit *box)
{
    // A whole number is written plainly and a text without digits as 0 (no bound); any other text
    // stays as typed, never rewritten as another number.
    if (box->text().isEmpty() || !numeroSelezioneCorretto(box, QString(), false))
        return;
    const std::optional<double> numero = shared::LeggiNumeroDigitato(box->text());
    // The cast to qint64 keeps all the digits: as a double, 1234567 would be written 1.23457e+06.
    // Writing a different text fires textChanged and so a new count.
    box->setText(QString::number(qint64(numero.value_or(0))));
}

void UtilityDoc::Data_GotFocus(QLineEdit *box)
{
    box->selectAll();
    colora(box, vm::ui::Colours::WindowBackground);
}

// The red set here stays until Data_GotFocus, so the operator can see that today's date took the
// place of what was typed. The box is written once, at the end, and the count follows from that
// change.
void UtilityDoc::Data_LostFocus(QLineEdit *box)
{
    QString testo = box->text();
    shared::NormalizzaData(testo, m_contesto.avvisi);
    if (!shared::LeggiData(testo)) {
        testo = vm::core::Clock::today().toDateText();
        colora(box, RossoChiaro);
    }
    box->setText(testo);
}

void UtilityDoc::Data_DblClick(QLineEdit *box)
{
    m_contesto.forms.showModal<shared::F_Calendario>();
    // The calendar is modal, so its choice is already in the shared state here. It is emptied
    // after use, or a later calendar closed without a choice would write the old date again.
    QString &scelta = m_contesto.stato.consegne.DataSelezionata;
    if (!scelta.isEmpty()) {
        box->setText(scelta);
        scelta.clear();
    }
}

void UtilityDoc::NroSt_LostFocus()
{
    // A whole number of copies is written plainly, none (empty, 0, no digits) as 1; any other text
    // stays as typed, never rewritten as another count.
    const QString testo = NroSt->text();
    if (senzaCifreNellaSelezione(testo)) {
        NroSt->setText(QStringLiteral("1"));
        return;
    }
    // The rule lets 0 through so that it can become 1 below: "0" gives 1 and "3" stays 3.
    const shared::NumeroLetto copie =
        shared::LeggiNumeroCampo(testo, QString(), shared::RegolaNumero::numeroIntero(0, shared::kMassimoLong));
    if (copie)
        NroSt->setText(QString::number(*copie.valore == 0 ? 1 : qint64(*copie.valore)));
}

void UtilityDoc::Command9_Click()
{
    m_contesto.forms.showModal<shared::F_SelezioneStampante>();
}

void UtilityDoc::Command1_Click()
{
    // The count refuses a bad bound without a word, so here the check is repeated with the box's
    // name. The test stops at the first bad box, which gives one message at a time.
    if (!numeroSelezioneCorretto(DaNro, QStringLiteral("Da Numero"), true) || !numeroSelezioneCorretto(aNro, QStringLiteral("A Num."), true))
        return; // nothing is deleted on a bound that is no number
    const std::optional<QString> risposta = m_contesto.dialogs.inputBox(
        QStringLiteral("Procedere con la CANCELLAZIONE completa e definitiva dei documenti selezionati?") + u'\n'
        + QStringLiteral("Confermare scrivendo SI "));
    // "si" and "Si" pass too, thanks to toUpper. Closing the box and typing anything else both end
    // here.
    if (!risposta || risposta->toUpper() != QLatin1String("SI")) {
        m_contesto.dialogs.message(QStringLiteral("OPERAZIONE ANNULLATA"), vm::ui::Buttons::Ok, vm::ui::Icon::Information);
        return;
    }
    // The button stays disabled while the deletion runs its own event processing, and it comes
    // back whatever the outcome.
    Command1->setEnabled(false);
    Command1->setText(QStringLiteral("in corso ..."));
    cancellaSelezionati();
    Command1->setEnabled(true);
    Command1->setText(QStringLiteral("Cancella"));
    // Replaces the progress text and reads m_contati again, so that the deleted documents are no
    // longer in the set.
    ScriviNomeFile_Click();
}

// True only when at least one document was really deleted. The checks that can stop the work come
// before the first deletion.
bool UtilityDoc::cancellaSelezionati()
{
    // The documents the count showed, not those the selection picks now.
    if (m_contati.vuota()) {
        m_contesto.dialogs.message(QStringLiteral("Nessun dato selezionato"));
        return false;
    }
    // The document form opens fresh afterwards; its unsaved changes are offered for saving
    // before anything is deleted, so that no save can bring a deleted document back.
    if (m_contesto.forms.isLoaded<DocumentoNew_E>() && !m_contesto.forms.unload<DocumentoNew_E>()) {
        m_contesto.dialogs.message(QStringLiteral("OPERAZIONE ANNULLATA"), vm::ui::Buttons::Ok, vm::ui::Icon::Information);
        return false;
    }
    CancellazioneDocumenti::Esito esito;
    {
        // The inner block ends the busy cursor before the closing message appears.
        const vm::ui::BusyCursor attesa;
        esito = CancellazioneDocumenti(m_contesto.stato, m_contesto.errori, m_contesto.avvisi)
                    .cancella(m_selezione, m_contati, [this](int fatti, int totale) {
                        NroDocSel->setText(QStringLiteral("in corso ... %1 / %2").arg(fatti).arg(totale));
                        // Lets the progress text repaint. User input is held back, because an edit
                        // in a selection box would recount and replace m_contati in the middle of
                        // the deletion.
                        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                    });
    }
    if (!esito.permessa)
        return false;
    m_contesto.forms.show<DocumentoNew_E>();
    // Shown after the document form, so that this form comes back in front of it.
    m_contesto.forms.show(this);
    // Lines are added only for documents left undeleted, so a run without leftovers shows just
    // these two words.
    QString testo = QStringLiteral("Procedura Terminata");
    if (esito.nonCancellati > 0)
        testo += QStringLiteral("\nDocumenti non cancellati per un errore: ") + QString::number(esito.nonCancellati);
    if (esito.esclusi > 0)
        testo += QStringLiteral("\nDocumenti non cancellati perché modificati o cancellati da un'altra postazione: ")
                 + QString::number(esito.esclusi);
    for (const QString &documento : esito.modificati)
        testo += QStringLiteral("\n- ") + documento;
    if (!esito.inseriti.isEmpty())
        testo += QStringLiteral("\nDocumenti inseriti da un'altra postazione dopo il conteggio, non cancellati: ")
                 + QString::number(esito.inseriti.size());
    for (const QString &documento : esito.inseriti)
        testo += QStringLiteral("\n- ") + documento;
    m_contesto.dialogs.message(testo);
    return esito.cancellati > 0;
}

void UtilityDoc::exit_Click()
{
    unloadForm();
}

int UtilityDoc::colore(const QWidget *box)
{
    // A box never coloured has no BackColor property and counts as the window background.
    return box->property("BackColor").isValid() ? box->property("BackColor").toInt() : vm::ui::Colours::WindowBackground;
}

void UtilityDoc::colora(QWidget *box, int colore)
{
    // The property and the palette are set together because colore reads back the property, not
    // the palette. A Windows colour keeps red in its lowest byte, so 0x8080FF is red 255, green
    // 128, blue 128.
    box->setProperty("BackColor", colore);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, vm::ui::Colours::toQColor(colore));
    box->setPalette(p);
}

} // namespace vm::documents
