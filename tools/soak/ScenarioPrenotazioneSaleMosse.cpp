// The hall booking form's moves: what the hall desk does on it, each drawn at random.
#include "tools/soak/ScenarioPrenotazioneSale.h"

#include "tools/soak/Banco.h"

#include "halls/forms/F_PrenotazioneSale.h"
#include "halls/forms/PannelloDocumentoSale.h"

#include "ui/FlexGrid.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace vm::soak {

using halls::F_PrenotazioneSale;
namespace C = halls::ColonneSale;

namespace {

// The scenario's dates fall in June 2025. The callers draw the start from 1 to 28, and the hall
// move cuts its end date at 30.
vm::db::Value giornoDiGiugno(int giorno)
{
    return vm::DateTime::fromDate(2025, 6, giorno);
}

// The signal carries no row, so the row is set first for the form's handler to find it as the
// current one. Callers pass 1 to rows() - 1, as row 0 holds the headings.
void doppioClic(vm::ui::FlexGrid &g, int riga)
{
    g.setRow(riga);
    emit g.dblClick();
}

} // namespace

// Each entry is a name, a weight for the draw and the action. The actions call modulo() when they
// run, so they don't hold a form found earlier. "Registra" must keep its name, since salvataggio()
// recognises a save by it. The hall and save moves weigh most, 10 each, so that rows are both
// entered and stored often.
QList<Scenario::Mossa> ScenarioPrenotazioneSale::mosse()
{
    return {
        {QStringLiteral("Avanti"), 4, [this](Caso &) { modulo().Avanti->click(); }},
        {QStringLiteral("Indietro"), 4, [this](Caso &) { modulo().Indietro->click(); }},
        {QStringLiteral("Nuovo"), 3, [this](Caso &) { modulo().Nuovo->click(); }},
        {QStringLiteral("Cliente"), 4,
         [this](Caso &caso) {
             F_PrenotazioneSale &f = modulo();
             f.RagSociale->setEditText(caso.su(30) ? QStringLiteral("Cliente %1").arg(1 + caso.intero(4)) : QString());
             f.Cognome->setEditText(caso.uno(QStringList{"", "Rossi", "Bianchi", "Verdi"}));
             f.Nome->setEditText(caso.uno(QStringList{"", "Anna", "Bruno"}));
             f.Indirizzo->setText(caso.uno(QStringList{"", "Via Roma 1", "Via Po 2"}));
         }},
        {QStringLiteral("ClienteDaElenco"), 3,
         [this](Caso &caso) {
             F_PrenotazioneSale &f = modulo();
             QComboBox *box = caso.su(50) ? f.Cognome : f.RagSociale;
             box->setEditText(caso.uno(QStringList{"", "C", "Cliente 2", "R"}));
             // setEditText makes the line edit emit textChanged but not textEdited, so the signal
             // of an operator typing is emitted by hand. The entry is then drawn from whatever
             // list the box holds after it.
             emit box->lineEdit()->textEdited(box->currentText());
             if (box->count() > 0)
                 emit box->activated(caso.intero(box->count()));
         }},
        {QStringLiteral("ClienteDaCodice"), 2,
         [this](Caso &caso) {
             F_PrenotazioneSale &f = modulo();
             // The code is drawn from 0 to 4, and the search is called directly because setText
             // alone presses no key and moves no focus.
             f.CodiceAnagrafica->setText(QString::number(caso.intero(5)));
             f.CercaAnagrafica();
         }},
        {QStringLiteral("AccessorioDaListino"), 3,
         [this](Caso &caso) {
             F_PrenotazioneSale &f = modulo();
             // The handlers run in the operator's order: focus on the type, the type typed, the
             // description typed and its list looked up. Price and VAT are not typed here, unlike
             // in "Accessorio".
             f.Tipo_GotFocus();
             f.Tipo->setEditText(caso.uno(QStringList{"", "BAR", "SPA"}));
             f.Descrizione->setEditText(caso.uno(QStringList{"", "C", "M"}));
             f.Descrizione_Change();
             if (f.Descrizione->count() > 0)
                 emit f.Descrizione->activated(caso.intero(f.Descrizione->count()));
             // The quantity is 0, 1 or 2, so a row with none is tried as well.
             f.Qta->setText(QString::number(caso.intero(3)));
             f.Ins->click();
         }},
        {QStringLiteral("Sala"), 10,
         [this](Caso &caso) {
             F_PrenotazioneSale &f = modulo();
             const int dal = 1 + caso.intero(28);
             // SALA1 stands twice in the list to be drawn more often, which makes clashes between
             // bookings more likely. The empty code tries a row without a hall.
             f.CodiceTipologia->setEditText(caso.uno(QStringList{"SALA1", "SALA1", "SALA2", "SALA9", ""}));
             // 31/02/2025 is a date no calendar has, typed now and then to see how the form
             // answers.
             f.Dal->setText(caso.su(95) ? giornoDiGiugno(dal).toDate().toDateText() : QStringLiteral("31/02/2025"));
             // The end is up to two days after the start, cut at 30 June; now and then two days
             // are taken off, so it can come before the start: from 10 with 0 added and 2 taken
             // off it is the 8th.
             f.Al->setText(giornoDiGiugno(std::min(30, dal + caso.intero(3) - (caso.su(10) ? 2 : 0))).toDate().toDateText());
             const int da = caso.intero(24);
             f.DaOra->setText(caso.su(15) ? QString() : QStringLiteral("%1.00").arg(da));
             // The end is one to six hours after the start and wraps at midnight: from 22, six
             // hours give 28 % 24, typed as "4.00". An empty hour and the impossible 25.99 are
             // drawn as well.
             f.AOra->setText(caso.su(15) ? QString() : caso.su(5) ? QStringLiteral("25.99") : QStringLiteral("%1.00").arg((da + 1 + caso.intero(6)) % 24));
             f.PrezzoSala->setText(QStringLiteral("%1,00").arg(100 * (1 + caso.intero(9))));
             f.IvaSala->setText(QStringLiteral("22"));
             f.InsSala->click();
             if (caso.su(30))
                 f.Command2->click();
         }},
        {QStringLiteral("SalaFuoriEDentro"), 4,
         [this](Caso &caso) {
             F_PrenotazioneSale &f = modulo();
             // With fewer than two rows the grid has its heading alone, and there is nothing to
             // double-click.
             if (f.Griglia->rows() < 2)
                 return;
             doppioClic(*f.Griglia, 1 + caso.intero(f.Griglia->rows() - 1));
             if (caso.su(70))
                 f.InsSala->click();
             else
                 f.Command2->click();
         }},
        {QStringLiteral("Accessorio"), 5,
         [this](Caso &caso) {
             F_PrenotazioneSale &f = modulo();
             f.Data->setText(giornoDiGiugno(1 + caso.intero(28)).toDate().toDateText());
             f.Tipo->setEditText(caso.uno(QStringList{"BAR", "SPA"}));
             f.Descrizione->setEditText(caso.uno(QStringList{"Caffè", "Massaggio", ""}));
             f.Qta->setText(QString::number(caso.intero(4)));
             f.Prezzo->setText(QStringLiteral("12,50"));
             f.Iva->setText(QStringLiteral("10"));
             f.Ins->click();
         }},
        {QStringLiteral("AccessorioFuori"), 2,
         [this](Caso &caso) {
             F_PrenotazioneSale &f = modulo();
             // Command3 is pressed even when the grid has no row to pick, so the button is also
             // tried with nothing chosen.
             if (f.RigheArt->rows() > 1)
                 doppioClic(*f.RigheArt, 1 + caso.intero(f.RigheArt->rows() - 1));
             f.Command3->click();
         }},
        {QStringLiteral("Filtro"), 2,
         [this](Caso &caso) {
             F_PrenotazioneSale &f = modulo();
             f.TipoSel->setEditText(caso.uno(QStringList{"", "BAR", "SPA"}));
             // Setting the text doesn't run the click handler, so it is called here; "FiltroTasti"
             // goes through real key events instead.
             f.TipoSel_Click();
         }},
        {QStringLiteral("FiltroTasti"), 4,
         [this](Caso &caso) {
             // The type filter as the operator leaves it: an entry chosen with the keys, a text
             // typed and entered, or the box emptied with Backspace.
             F_PrenotazioneSale &f = modulo();
             // Qt gives keyboard focus to a widget of the active window, so the window is
             // activated before the box takes the focus.
             f.activateWindow();
             f.TipoSel->setFocus(Qt::TabFocusReason); // its list: the booking's stored types
             switch (caso.intero(3)) {
             case 0:
                 if (f.TipoSel->count() == 0)
                     break;
                 QTest::keyClick(f.TipoSel, Qt::Key_F4);
                 // F4 has opened the list. Home goes to its first entry, so the number of Down
                 // presses is the index chosen: with three entries a draw of 2 presses Down twice
                 // and takes the third.
                 QTest::keyClick(f.TipoSel->view(), Qt::Key_Home);
                 for (int i = caso.intero(f.TipoSel->count()); i > 0; --i)
                     QTest::keyClick(f.TipoSel->view(), Qt::Key_Down);
                 QTest::keyClick(f.TipoSel->view(), Qt::Key_Return);
                 break;
             case 1:
                 // Selecting all first makes the typed text replace the old filter instead of
                 // being added to it.
                 QTest::keyClick(f.TipoSel, Qt::Key_A, Qt::ControlModifier);
                 QTest::keyClicks(f.TipoSel, caso.uno(QStringList{"bar", "SPA", "XYZ", "B"}));
                 QTest::keyClick(f.TipoSel, Qt::Key_Return);
                 break;
             default:
                 QTest::keyClick(f.TipoSel, Qt::Key_End);
                 // The length is read once, before the text shrinks, and End has put the cursor
                 // last: "SPA" takes three presses.
                 for (qsizetype i = f.TipoSel->currentText().size(); i > 0; --i)
                     QTest::keyClick(f.TipoSel, Qt::Key_Backspace);
                 break;
             }
         }},
        {QStringLiteral("Contatto"), 4,
         [this](Caso &caso) {
             F_PrenotazioneSale &f = modulo();
             // A contact may be picked first and Command4 pressed on it; in both cases a name is
             // then typed, perhaps an empty one, and entered.
             if (f.GrigliaRiferimenti->rows() > 1 && caso.su(40)) {
                 doppioClic(*f.GrigliaRiferimenti, 1 + caso.intero(f.GrigliaRiferimenti->rows() - 1));
                 if (caso.su(50))
                     f.Command4->click();
             }
             f.Contatto->setText(caso.uno(QStringList{"", "Luca", "Sara"}));
             f.InsRiferimenti->click();
         }},
        {QStringLiteral("Abbuono"), 2,
         [this](Caso &caso) {
             F_PrenotazioneSale &f = modulo();
             f.Abbuono->setText(QString::number(caso.intero(100)));
             // setText moves no focus, so the handler that follows the typing of the discount,
             // here 0 to 99, is called directly.
             f.Abbuono_LostFocus();
         }},
        {QStringLiteral("Registra"), 10, [this](Caso &) { modulo().Registra->click(); }},
        {QStringLiteral("Documento"), 3,
         [this](Caso &caso) {
             // A booking with changes is mostly saved first, as a desk told to save it does (the
             // move is that save); else the frame opened, a type chosen (its number proposed), now
             // and then a number typed over; "CREA DOCUMENTO >>", of what the booking stores at
             // the press.
             F_PrenotazioneSale &f = modulo();
             if (f.modificata() && caso.su(60)) {
                 f.Registra->click();
                 return;
             }
             halls::PannelloDocumentoSale *p = halls::PannelloDocumentoSale::di(f);
             if (!p)
                 return;
             // isHidden() tells whether the frame itself was hidden, whatever the state of its
             // window, so Command1_Click runs just when the frame has yet to be opened.
             if (f.FrameCreaDoc->isHidden())
                 p->Command1_Click();
             // The max keeps the draw's bound at 1 or more when the list of types is empty.
             p->NewDocumento->setCurrentIndex(caso.intero(std::max(1, p->NewDocumento->count())));
             p->ProponiNumero();
             if (caso.su(15))
                 p->NewNroDoc->setText(QString::number(caso.intero(4)));
             // What must be billed is read before the press, since making the document may change
             // the booking's stored rows.
             m_fatturabile = Fatturabile::leggi(m_banco->db(), Area::Sale, f.Indice->text().toInt());
             p->TrasformaIn->click();
         }},
        {QStringLiteral("Elimina"), 2, [this](Caso &) { modulo().Cancella->click(); }},
    };
}

} // namespace vm::soak
