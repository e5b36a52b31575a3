// The document form's moves: what the operator does with it, each drawn at random.
#include "tools/soak/Banco.h"
#include "tools/soak/ScenarioDocumento.h"

#include "documents/forms/DocumentoNew_E.h"
#include "documents/forms/TabellaDocumenti.h"

#include "ui/FlexGrid.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace vm::soak {

using documents::DocumentoNew_E;

namespace {

// Builds the weighted list of moves that the soak run draws for the document form, with helpers
// that imitate focus, typing and list picks. The moves work the form's own widgets, then let the
// bench settle before the checks look. All but leaving and the handover go through one wrapper,
// which shows the form first when it is closed. What a move did is left in m_caricamento,
// m_daAnagrafica and m_violazioniMossa, so a new move that loads a document must set the first of
// them.
void fuoco(QWidget *w, QEvent::Type tipo)
{
    QFocusEvent e(tipo, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &e);
}

// The operator types into a box and leaves it.
void scrivi(QLineEdit *box, const QString &testo)
{
    // setText alone never looks like an operator leaving the box, so the focus events go around it
    // to run what the form ties to entering and leaving.
    fuoco(box, QEvent::FocusIn);
    box->setText(testo);
    fuoco(box, QEvent::FocusOut);
}

// Press and release go straight to the grid and are handled before the call returns, whichever
// widget holds the real focus.
void tasto(vm::ui::FlexGrid *griglia, Qt::Key k, const QString &testo = QString())
{
    QKeyEvent giu(QEvent::KeyPress, k, Qt::NoModifier, testo);
    QCoreApplication::sendEvent(griglia, &giu);
    QKeyEvent su(QEvent::KeyRelease, k, Qt::NoModifier, testo);
    QCoreApplication::sendEvent(griglia, &su);
}

// The key code stays unknown and only the text tells the character: "7,5" becomes three presses
// and releases carrying 7, the comma and 5.
void digita(vm::ui::FlexGrid *griglia, const QString &testo)
{
    for (const QChar ch : testo)
        tasto(griglia, Qt::Key_unknown, QString(ch));
}

// The operator picks an entry of a combo's list.
void scegli(QComboBox *combo, int indice)
{
    // findText gives -1 for an entry the combo lacks, and a short list may end before the index;
    // the pick then does nothing.
    if (indice < 0 || indice >= combo->count())
        return;
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted by
    // hand, also when the entry was already current.
    combo->setCurrentIndex(indice);
    emit combo->activated(indice);
}

} // namespace

// Adds a line through the form's handler, then types four values, each closed by Return. It counts
// on Return leading to the next cell, so the order of the values must follow the grid's. With
// ivaErrata the fourth is 99 instead of 20 or 10.
void ScenarioDocumento::riga(DocumentoNew_E &f, Caso &caso, bool ivaErrata)
{
    f.AggiungiRiga_Click();
    const QStringList valori{caso.uno(QStringList{"Pranzo", "Camera", "Bibite"}), caso.uno(QStringList{"1", "2", "3"}),
                             caso.uno(QStringList{"12,20", "5,50", "100"}),
                             ivaErrata ? QStringLiteral("99") : caso.uno(QStringList{"20", "10"})};
    for (const QString &v : valori) {
        digita(f.RigheFatt, v);
        tasto(f.RigheFatt, Qt::Key_Return, QStringLiteral("\r"));
    }
}

QList<Scenario::Mossa> ScenarioDocumento::mosse()
{
    // The action is captured by value because the moves outlive this call. A closed form is shown
    // again first, and that counts as a load, since the form then holds something other than
    // before the move.
    const auto su = [this](std::function<void(DocumentoNew_E &, Caso &)> azione) {
        return [this, azione](Caso &caso) {
            DocumentoNew_E *f = modulo();
            if (!f) {
                f = &mostra();
                m_caricamento = true;
            }
            azione(*f, caso);
            Banco::assesta();
        };
    };
    QList<Mossa> m;
    m << Mossa{QStringLiteral("nuovo"), 2, su([this](DocumentoNew_E &f, Caso &) {
                   f.Nuovo->click();
                   m_caricamento = true;
               })};
    m << Mossa{QStringLiteral("numero e \"!\""), 3, su([this](DocumentoNew_E &f, Caso &caso) {
                   f.NroDoc->setText(QString::number(1 + caso.intero(7)));
                   f.LeggiDaNro->click();
                   m_caricamento = true;
               })};
    // The number is typed and the box left without pressing a button, so no load is noted here,
    // unlike the move above.
    m << Mossa{QStringLiteral("numero nella casella"), 1, su([](DocumentoNew_E &f, Caso &caso) {
                   scrivi(f.NroDoc, QString::number(1 + caso.intero(7)));
               })};
    m << Mossa{QStringLiteral("precedente"), 1, su([this](DocumentoNew_E &f, Caso &) {
                   f.giu->click();
                   m_caricamento = true;
               })};
    m << Mossa{QStringLiteral("successivo"), 1, su([this](DocumentoNew_E &f, Caso &) {
                   f.su->click();
                   m_caricamento = true;
               })};
    m << Mossa{QStringLiteral("tipo"), 1, su([this](DocumentoNew_E &f, Caso &caso) {
                   scegli(f.TipoDoc, f.TipoDoc->findText(caso.uno(QStringList{"Fattura", "Bolla", "Ricevuta Fiscale"})));
                   m_caricamento = true;
               })};
    m << Mossa{QStringLiteral("cliente dall'anagrafica"), 2, su([this](DocumentoNew_E &f, Caso &caso) {
                   f.RagSociale->setEditText(caso.uno(QStringList{"Ro", "A", "Z"}));
                   scegli(f.RagSociale, caso.intero(2));
                   m_daAnagrafica = true;
               })};
    m << Mossa{QStringLiteral("cliente corretto"), 2, su([this](DocumentoNew_E &f, Caso &caso) {
                   // Read before the name changes, because the change itself may empty the address
                   // through the form's own handlers.
                   const QString indirizzo = f.Indirizzo->text();
                   QString nome = f.RagSociale->currentText();
                   nome += caso.uno(QStringList{"a", "o", " srl"});
                   f.RagSociale->setEditText(nome);
                   // Only a header just filled from the registry empties with a new name.
                   if (!m_daAnagrafica && f.Indirizzo->text() != indirizzo)
                       m_violazioniMossa << QStringLiteral("corretto il nome, l'indirizzo \"%1\" del documento è stato svuotato").arg(indirizzo);
                   // One correction after a pick may empty the address; from the next one on, an
                   // emptied address is reported.
                   m_daAnagrafica = false;
               })};
    m << Mossa{QStringLiteral("indirizzo"), 2, su([](DocumentoNew_E &f, Caso &caso) {
                   scrivi(f.Indirizzo, caso.uno(QStringList{"Via Po 1", "Corso Italia 3", ""}));
               })};
    m << Mossa{QStringLiteral("riga"), 3, su([this](DocumentoNew_E &f, Caso &caso) { riga(f, caso, false); })};
    m << Mossa{QStringLiteral("cella cambiata"), 2, su([](DocumentoNew_E &f, Caso &caso) {
                   if (f.RigheFatt->rows() < 2)
                       return;
                   // Focus comes first and settles, so that whatever entering the grid does cannot
                   // move the cell chosen next.
                   f.RigheFatt->setFocus();
                   Banco::assesta();
                   // Row 0 is the heading, hence the 1 added and the need for at least two rows
                   // above.
                   f.RigheFatt->setRow(1 + caso.intero(f.RigheFatt->rows() - 1));
                   f.RigheFatt->setCol(caso.su(50) ? int(documents::ColQta) : int(documents::ColPrezzoIvaInclusa));
                   digita(f.RigheFatt, caso.uno(QStringList{"4", "7,5", "0"}));
                   tasto(f.RigheFatt, Qt::Key_Return, QStringLiteral("\r"));
               })};
    m << Mossa{QStringLiteral("riga con un'aliquota che non esiste"), 1,
               su([this](DocumentoNew_E &f, Caso &caso) { riga(f, caso, true); })};
    m << Mossa{QStringLiteral("registra"), 4, su([](DocumentoNew_E &f, Caso &) {
                   // click() does not move the focus, so it is moved by hand, taking it from the
                   // box or grid in use as a real click would.
                   f.Registra->setFocus();
                   f.Registra->click();
               })};
    m << Mossa{QStringLiteral("registra, l'archivio rifiuta"), 1, su([this](DocumentoNew_E &f, Caso &caso) {
                   const QString evento = caso.uno(QStringList{"INSERT ON Righe", "UPDATE ON Testate", "INSERT ON Testate"});
                   // The trigger makes SQLite abort the chosen kind of write. A save that never
                   // makes that write, such as one with no header to update, is not hit by it.
                   m_banco->db().execute(QStringLiteral("CREATE TRIGGER guasto BEFORE ") + evento
                                         + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"));
                   f.Registra->click();
                   // Dropped within the same move, so later saves work again and the name is free
                   // for the next trigger.
                   m_banco->db().execute(QStringLiteral("DROP TRIGGER guasto"));
               })};
    m << Mossa{QStringLiteral("converti"), 1, su([this](DocumentoNew_E &f, Caso &caso) {
                   // The panel may still be open from an earlier conversion; the button is pressed
                   // only to bring it up.
                   if (!f.confattin->isVisible())
                       f.ConvertiInFattura->click();
                   f.NewDocumento->setEditText(caso.uno(QStringList{"Fattura", "Ricevuta Fiscale", "Fattura Differita"}));
                   f.NewNroDoc->setText(QString::number(1 + caso.intero(7)));
                   f.Command2->click();
                   m_caricamento = true;
               })};
    // A conversion asked for without its type: nothing is converted, the typing stays a change.
    m << Mossa{QStringLiteral("converti senza tipo"), 1, su([](DocumentoNew_E &f, Caso &) {
                   if (!f.confattin->isVisible())
                       f.ConvertiInFattura->click();
                   f.NewDocumento->setEditText(QString());
                   f.Command2->click();
               })};
    m << Mossa{QStringLiteral("cancella"), 1, su([this](DocumentoNew_E &f, Caso &) {
                   f.Cancella->click();
                   m_caricamento = true;
               })};
    // Written without the wrapper, which would show a closed form only to close it. The form is
    // shown again only if it has really gone; one that stayed open keeps its document, and no load
    // is noted.
    m << Mossa{QStringLiteral("esci"), 2, [this](Caso &) {
                   if (DocumentoNew_E *f = modulo())
                       f->Fine->click();
                   Banco::assesta();
                   if (!modulo()) {
                       mostra();
                       m_caricamento = true;
                   }
               }};
    m << Mossa{QStringLiteral("documento consegnato da un altro modulo"), 1, [this](Caso &caso) {
                   auto &richiesta = m_banco->stato.fattura;
                   const QStringList chiavi = m_prima.keys();
                   if (chiavi.isEmpty())
                       return;
                   // A key such as "Fattura|05/08/2025|3" splits into type, date and number, which
                   // fill the request before the form is shown.
                   const QStringList k = caso.uno(chiavi).split(u'|');
                   richiesta.RichiestaApriDocumento = k[0];
                   richiesta.TipoDocumentoDaAprire = k[0];
                   richiesta.DataDocumentoDaAprire = k[1];
                   richiesta.NumeroDocumentoDaAprire = k[2];
                   m_banco->forms.show<documents::TabellaDocumenti>();
                   mostra();
                   m_banco->forms.unload<documents::TabellaDocumenti>();
                   Banco::assesta();
                   m_caricamento = true;
               }};
    return m;
}

} // namespace vm::soak
