// The restaurant form's moves: what the dining room's operator does on it.
#include "tools/soak/ScenarioRistorante.h"

#include "tools/soak/Banco.h"

#include "restaurant/RicercaPrenotazioni.h"
#include "restaurant/forms/F_PrenotazioniRistorante.h"

#include "ui/FlexGrid.h"

#include "db/TextRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <cmath>

namespace vm::soak {

using restaurant::F_PrenotazioniRistorante;

namespace {

// Spells a day of July 2025 as date text. The moves below ask for days 12 to 19, so their dates
// overlap from one move to the next.
QString giornoDiLuglio(int giorno)
{
    return vm::DateTime::fromDate(2025, 7, giorno).toDateText();
}

// The focus leaving a box, as a Tab to the next one.
void lascia(QWidget *box)
{
    // The event is sent straight to the box, so its handlers have run when this returns and the
    // next line of a move sees their result. sendEvent does not take ownership, which is why the
    // event can live on the stack.
    QFocusEvent esce(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(box, &esce);
}

} // namespace

// Copies the entry as text, just as shown, so wrong input such as "abc" persons is kept too. The
// hour is not among the copied fields, and scelto stays empty for the caller to fill.
ScenarioRistorante::Attesa ScenarioRistorante::voce(const F_PrenotazioniRistorante &f)
{
    Attesa a;
    a.indice = std::int32_t(std::lround(vm::db::TextRules::val(f.IndicePrenotazione->text())));
    a.data = f.Data->text();
    a.ragSociale = f.RagSociale->currentText();
    a.tipo = f.Tipo->currentText();
    a.nroPersone = f.NroPersone->text();
    a.prezzo = f.Prezzo->text();
    return a;
}

void ScenarioRistorante::registra(F_PrenotazioniRistorante &f, const QString &scelto)
{
    // The entry is copied before the click because saving may change what the form shows. The
    // count of questions asked so far is noted for the same reason: with two already asked by this
    // move, the save's own prompts start at index 2.
    m_attesa = voce(f);
    m_attesa->scelto = scelto;
    m_promptRegistra = m_banco->dialogs.domande.size();
    f.Registra->click();
}

void ScenarioRistorante::guasto(Caso &caso)
{
    // The archive refuses the next write of one kind of rows, as a full disk would.
    const QString tabella = caso.uno(QStringList{"TabellaPrenotazioniRistorante", "TabellaMovimenti"});
    // The trigger stops only the drawn pair, so with UPDATE on one table a save that inserts there
    // still goes through. ABORT undoes the failing statement and leaves an open transaction open.
    // The name is fixed, so each caller must drop the trigger before another can be created.
    const QString evento = caso.uno(QStringList{"INSERT", "UPDATE"});
    m_banco->db().execute(QStringLiteral("CREATE TRIGGER guasto BEFORE ") + evento + QStringLiteral(" ON ") + tabella
                          + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"));
}

// Builds the moves as closures. Values are drawn from the Caso when a move runs, not when this
// list is made, so one move gives different input each time.
QList<Scenario::Mossa> ScenarioRistorante::mosse()
{
    // Wraps an action so that it gets the form from riapri() at each run and never keeps a
    // reference to one closed in between. The settling call follows even when the action returns
    // early.
    const auto su = [this](std::function<void(F_PrenotazioniRistorante &, Caso &)> azione) {
        return [this, azione](Caso &caso) {
            azione(riapri(), caso);
            Banco::assesta();
        };
    };
    // Selects a random row and calls the click handler directly. Returns false, with the form
    // untouched, when the grid has no row beyond row 0.
    const auto cliccaRiga = [](F_PrenotazioniRistorante &f, Caso &caso) {
        if (f.RigheArt->rows() < 2)
            return false;
        // Row 0 is skipped: with 4 rows the draw is 0 to 2, giving rows 1 to 3.
        f.RigheArt->setRow(1 + caso.intero(f.RigheArt->rows() - 1));
        f.RigheArt->setCol(3);
        f.RigheArt_Click();
        return true;
    };
    QList<Mossa> m;
    // Not wrapped in su, which would call riapri() before the exit. If no form is open, this move
    // just opens one.
    m << Mossa{QStringLiteral("esci e riapri"), 2, [this](Caso &) {
                   if (F_PrenotazioniRistorante *f = scheda())
                       f->Fine->click();
                   Banco::assesta();
                   riapri();
               }};
    m << Mossa{QStringLiteral("nuova prenotazione"), 5, su([this](F_PrenotazioniRistorante &f, Caso &caso) {
                   f.Nuovo->click();
                   // Stays empty for a typed name and when the search text finds no customer, so
                   // the save is then recorded without a registry choice.
                   QString scelto;
                   if (caso.su(50)) {
                       // A customer of the registry, chosen from the name list.
                       f.RagSociale->setEditText(caso.uno(QStringList{"", "B", "Rossi", "Z"}));
                       f.RagSociale_Change();
                       if (f.RagSociale->count() > 0) {
                           const int scelta = caso.intero(f.RagSociale->count());
                           // The name is read before the selection, since the click handler may
                           // change the box or its list.
                           scelto = f.RagSociale->itemText(scelta);
                           f.RagSociale->setCurrentIndex(scelta);
                           f.RagSociale_Click(scelta);
                       }
                   } else {
                       f.RagSociale->setEditText(caso.uno(QStringList{"Fabbri Lia", "Sole Ada", ""}));
                   }
                   f.NroPersone->setText(caso.uno(QStringList{"1", "2", "6", "", "abc"}));
                   f.Tipo->setEditText(caso.uno(QStringList{"Colazione", "Pranzo", "Cena", ""}));
                   f.Tipo_Click();
                   // The first choice is read after Tipo_Click, so it keeps whatever hour the form
                   // holds by then.
                   f.Ora->setText(caso.uno(QStringList{f.Ora->text(), "1930", "21.15", "x"}));
                   lascia(f.Ora);
                   f.Prezzo->setText(caso.uno(QStringList{"", "25", "12,50", "0"}));
                   registra(f, scelto);
               })};
    m << Mossa{QStringLiteral("riga cambiata e registrata"), 5, su([this, cliccaRiga](F_PrenotazioniRistorante &f, Caso &caso) {
                   // With no row to click nothing is saved, and registra() records no expected
                   // values.
                   if (!cliccaRiga(f, caso))
                       return;
                   // The three changes are drawn independently and all may be skipped, so a row
                   // can also be saved again unchanged.
                   if (caso.su(60))
                       f.NroPersone->setText(QString::number(1 + caso.intero(8)));
                   if (caso.su(40))
                       f.Prezzo->setText(caso.uno(QStringList{"30", "0", "18,75"}));
                   if (caso.su(20))
                       f.Tipo->setEditText(caso.uno(QStringList{"Pranzo", "Cena"}));
                   registra(f);
               })};
    m << Mossa{QStringLiteral("registra, l'archivio rifiuta"), 1, su([this, cliccaRiga](F_PrenotazioniRistorante &f, Caso &caso) {
                   if (caso.su(50))
                       cliccaRiga(f, caso);
                   else
                       f.Nuovo->click();
                   // Name and type are filled in so that an empty one cannot be what stops the
                   // save before it reaches the archive.
                   if (f.RagSociale->currentText().isEmpty())
                       f.RagSociale->setEditText(QStringLiteral("Fabbri Lia"));
                   if (f.Tipo->currentText().isEmpty())
                       f.Tipo->setEditText(QStringLiteral("Cena"));
                   // Set only now, so that a save made while leaving the previous entry is not the
                   // one refused.
                   guasto(caso);
                   registra(f);
                   m_banco->db().execute(QStringLiteral("DROP TRIGGER guasto"));
               })};
    m << Mossa{QStringLiteral("riga cliccata"), 3, su([cliccaRiga](F_PrenotazioniRistorante &f, Caso &caso) { cliccaRiga(f, caso); })};
    m << Mossa{QStringLiteral("Esc sulla lista"), 1, su([](F_PrenotazioniRistorante &f, Caso &) { f.RigheArt_KeyPress(27); })};
    m << Mossa{QStringLiteral("giorno < >"), 3, su([](F_PrenotazioniRistorante &f, Caso &caso) {
                   (caso.su(50) ? f.DalMeno : f.DalPiu)->click();
               })};
    // A booking changed in the entry and left unsaved: the day buttons, the search's "C", the
    // refreshes and the charge then find the entry with changes.
    m << Mossa{QStringLiteral("riga cambiata, non registrata"), 3, su([cliccaRiga](F_PrenotazioniRistorante &f, Caso &caso) {
                   if (!cliccaRiga(f, caso))
                       return;
                   f.NroPersone->setText(QString::number(1 + caso.intero(8)));
                   if (caso.su(40))
                       f.Prezzo->setText(caso.uno(QStringList{"30", "18,75"}));
               })};
    m << Mossa{QStringLiteral("data scritta"), 2, su([](F_PrenotazioniRistorante &f, Caso &caso) {
                   // A valid day from 13 to 18 July, a date typed without separators, or a day
                   // that does not exist.
                   f.Data->setText(caso.uno(QStringList{giornoDiLuglio(13 + caso.intero(6)), "160725", "31/02/2025"}));
                   lascia(f.Data);
               })};
    m << Mossa{QStringLiteral("ricerca cambiata"), 2, su([](F_PrenotazioniRistorante &f, Caso &caso) {
                   // Changed, then searched or not: the list may no longer be the search's.
                   f.Dal->setText(caso.uno(QStringList{giornoDiLuglio(13 + caso.intero(3)), ""}));
                   // Dal falls on 13 to 15 and Al on 15 to 17, so two filled dates never cross.
                   // Either may be empty.
                   f.Al->setText(caso.uno(QStringList{giornoDiLuglio(15 + caso.intero(3)), ""}));
                   f.TipoRic->setEditText(caso.uno(QStringList{"", "Cena", "Pranzo"}));
                   if (caso.su(50))
                       f.Cerca->click();
               })};
    m << Mossa{QStringLiteral("solo arrivati"), 1, su([](F_PrenotazioniRistorante &f, Caso &) {
                   // setChecked does not produce a mouse event, so the handler is called by hand
                   // once the box has its new state.
                   f.SoloArrivati->setChecked(!f.SoloArrivati->isChecked());
                   f.SoloArrivati_MouseUp();
               })};
    m << Mossa{QStringLiteral("C della ricerca"), 1, su([](F_PrenotazioniRistorante &f, Caso &) { f.Command2->click(); })};
    m << Mossa{QStringLiteral("aggiorna automatiche"), 2,
               su([](F_PrenotazioniRistorante &f, Caso &) { f.AggiornaPrenotazioniAutomatiche->click(); })};
    m << Mossa{QStringLiteral("addebita"), 4, su([this, cliccaRiga](F_PrenotazioniRistorante &f, Caso &caso) {
                   if (!cliccaRiga(f, caso) || !f.CheckAddebitaConto->isEnabled())
                       return;
                   // The press handler can refuse, so it is asked before the box is checked.
                   if (!f.CheckAddebitaConto_MouseDown())
                       return;
                   f.CheckAddebitaConto->setChecked(true);
                   if (caso.su(20)) {
                       f.DataRiferimento->setText(giornoDiLuglio(12 + caso.intero(8)));
                       lascia(f.DataRiferimento);
                   }
                   QTreeWidget *albero = f.AlberoPrenotazioni;
                   // Sometimes no room booking is picked, and the charge is then tried with
                   // whatever the form already has selected.
                   if (albero->topLevelItemCount() > 0 && caso.su(90)) {
                       QTreeWidgetItem *nodo = albero->topLevelItem(caso.intero(albero->topLevelItemCount()));
                       if (nodo->childCount() > 0 && caso.su(20))
                           nodo = nodo->child(0);
                       albero->setCurrentItem(nodo);
                       f.AlberoPrenotazioni_Click();
                   }
                   // Typed after the tree click, so that the click cannot overwrite it.
                   if (caso.su(20))
                       f.PrezzoDaAddebitare->setText(caso.uno(QStringList{"10", "0", "99,90"}));
                   if (caso.su(15))
                       guasto(caso);
                   f.Addebita_Click();
                   // IF EXISTS because the fault was set only by chance.
                   m_banco->db().execute(QStringLiteral("DROP TRIGGER IF EXISTS guasto"));
               })};
    m << Mossa{QStringLiteral("cancella addebito"), 2, su([this, cliccaRiga](F_PrenotazioniRistorante &f, Caso &caso) {
                   // The result is ignored on purpose: with an empty list the button is still
                   // pressed on the entry as it stands.
                   cliccaRiga(f, caso);
                   if (caso.su(15))
                       guasto(caso);
                   f.Command3->click();
                   m_banco->db().execute(QStringLiteral("DROP TRIGGER IF EXISTS guasto"));
               })};
    m << Mossa{QStringLiteral("elimina"), 2, su([cliccaRiga](F_PrenotazioniRistorante &f, Caso &caso) {
                   if (caso.su(80))
                       cliccaRiga(f, caso);
                   f.Cancella->click();
               })};
    m << Mossa{QStringLiteral("elimina visualizzati"), 1, su([](F_PrenotazioniRistorante &f, Caso &) { f.Command5->click(); })};
    m << Mossa{QStringLiteral("un ospite lascia la camera (altra postazione)"), 1, [this](Caso &caso) {
                   const QStringList ospiti = m_banco->righe(QStringLiteral("SELECT Indice FROM TabellaAnagraficheAssociatePrenotazioni"));
                   if (!ospiti.isEmpty())
                       m_banco->db().execute(QStringLiteral("DELETE FROM TabellaAnagraficheAssociatePrenotazioni WHERE Indice = ?"),
                                             {caso.uno(ospiti).toInt()});
                   // Taking the starting state again keeps the deleted guest from being counted as
                   // a change made by the form.
                   prima(); // another workstation's change, not this form's
               }};
    return m;
}

} // namespace vm::soak
