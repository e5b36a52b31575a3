// The booking form's moves: what the operator does with it, each drawn at random.
#include "tools/soak/Banco.h"
#include "tools/soak/ScenarioPrenotazione.h"

#include "bookings/CampiScheda.h"
#include "bookings/MappaAnagrafiche.h"
#include "bookings/forms/BookingsForms.h"
#include "bookings/forms/F_ListaPrenotazioni.h"
#include "bookings/forms/F_Prenotazione.h"
#include "bookings/forms/PannelloClienti.h"
#include "bookings/forms/PannelloDocumento.h"

#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace vm::soak {

using bookings::CampiScheda;
using bookings::F_Prenotazione;

namespace {

// Builds the text typed into the date boxes and passed as the limits of the room list. The year
// and month are fixed, so stays drawn by different moves fall in the same few weeks and can meet
// on the same room.
QString giornoDiAgosto(int giorno)
{
    return vm::DateTime::fromDate(2025, 8, giorno).toDateText();
}

} // namespace

// Makes a save fail halfway through the archive: a trigger is planted on one table, the form's own
// save handler runs against it, and the trigger is taken away again. Nothing is checked here; the
// checks after the move compare what is stored with what was there before.
void ScenarioPrenotazione::guasto(Caso &caso)
{
    // The archive refuses the next write of one kind of rows, as a full disk would.
    const QString tabella = caso.uno(QStringList{"TabellaAnagraficheAssociatePrenotazioni", "TabellaMovimenti", "TabellaPrenotazioni"});
    // The trigger fires on inserts alone, so updates and deletes still pass. A save that inserts
    // no row in the drawn table therefore goes through, and this move can end in success as well
    // as in a refusal.
    m_banco->db().execute(QStringLiteral("CREATE TRIGGER guasto BEFORE INSERT ON ") + tabella
                          + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"));
    if (F_Prenotazione *f = scheda())
        f->Registra_Click();
    // A trigger stays in the archive's schema until dropped. Left behind, it would refuse the
    // inserts of later moves, and the next CREATE TRIGGER with the same name would fail. The drop
    // also runs when there was no form to save.
    m_banco->db().execute(QStringLiteral("DROP TRIGGER guasto"));
}

namespace {

// Escape pressed on a grid of the booking, as the operator gives up the line taken out of it.
void escNellaGrigliaPrenotazione(vm::ui::FlexGrid &griglia)
{
    // sendEvent delivers at once and does not take ownership, so the events can live on the stack
    // and the grid has handled both by the time this returns. Press and release are both sent, as
    // a real key gives them.
    QKeyEvent giu(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QCoreApplication::sendEvent(&griglia, &giu);
    QKeyEvent su(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QCoreApplication::sendEvent(&griglia, &su);
}

// A room line taken out into its entry row, its departure changed at times; false with no line.
bool cameraPresaFuori(F_Prenotazione &f, Caso &caso)
{
    // Row 0 holds no line, so a grid with fewer than two rows has nothing to take out. Callers
    // test the result before acting on the line.
    if (f.GrigliaCamerePrenotate->rows() < 2)
        return false;
    f.SSTab2->setCurrentIndex(1);
    // The handler takes no row argument, so the current row is set before it is called. The added
    // 1 steps over row 0: with four rows the draw is intero(3), giving rows 1 to 3.
    f.GrigliaCamerePrenotate->setRow(1 + caso.intero(f.GrigliaCamerePrenotate->rows() - 1));
    f.GrigliaCamerePrenotate_DblClick();
    // The new departure ignores the line's arrival: a line arriving on the 25th may be given the
    // 10th, so the form also meets stays that end before they begin.
    if (caso.su(50))
        f.Partenza->setText(giornoDiAgosto(10 + caso.intero(20)));
    return true;
}

// An extra taken out into its entry row, its price changed at times; false with no extra.
bool servizioPresoFuori(F_Prenotazione &f, Caso &caso)
{
    // Same guard as for the rooms: false means nothing was taken out, and the entry row is left as
    // it was.
    if (f.RigheArt->rows() < 2)
        return false;
    f.SSTab2->setCurrentIndex(1);
    f.RigheArt->setRow(1 + caso.intero(f.RigheArt->rows() - 1));
    f.RigheArt_DblClick();
    // The price is typed with a decimal comma, as in "0,5". When it is not retyped, the extra sits
    // in the entry row unchanged, which the form must cope with as well.
    if (caso.su(50))
        f.Prezzo->setText(caso.uno(QStringList{"12", "60", "0,5"}));
    return true;
}

} // namespace

// Only builds the list; nothing touches the form until a move is run. The lambdas keep `this`, so
// the scenario must outlive the list. Moves leave state behind on purpose, such as a line in the
// entry row, an open document panel or a box not left, and later moves start from it. A move that
// changes who is in the guest panel must also keep m_ospiteNelPannello in step, since the checks
// compare the panel with it.
QList<Scenario::Mossa> ScenarioPrenotazione::mosse()
{
    // Each move acts on the form shown; when none is, it opens one first.
    const auto su = [this](std::function<void(F_Prenotazione &, Caso &)> azione) {
        // The action is captured by value because the returned lambda is run long after `su` has
        // ended.
        return [this, azione](Caso &caso) {
            riapri(caso);
            // The form is looked up again after riapri() and tested, so with none shown the action
            // is skipped. The settling call below runs either way.
            if (F_Prenotazione *f = scheda())
                azione(*f, caso);
            Banco::assesta();
        };
    };
    QList<Mossa> m;
    // Not wrapped in `su`, which would open a form first. When the form refuses to close, riapri()
    // is not called and the same booking stays up with its changes.
    m << Mossa{QStringLiteral("esci e apri un'altra"), 3, [this](Caso &caso) {
                   if (esci())
                       riapri(caso);
               }};
    m << Mossa{QStringLiteral("avanti"), 2, su([](F_Prenotazione &f, Caso &) { f.Avanti_Click(); })};
    m << Mossa{QStringLiteral("indietro"), 1, su([](F_Prenotazione &f, Caso &) { f.Indietro_Click(); })};
    // The empty text is among the choices, so clearing existing notes is tried as well as writing
    // them.
    m << Mossa{QStringLiteral("note"), 2, su([](F_Prenotazione &f, Caso &caso) {
                   f.NotePrenotazione->setPlainText(caso.uno(QStringList{"", "Culla", "Arrivo tardi", "Vista mare"}));
               })};
    m << Mossa{QStringLiteral("abbuono"), 2, su([](F_Prenotazione &f, Caso &caso) {
                   // Typed, and the box left or not (a close by the window's button leaves nothing).
                   QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
                   // setText does not move the focus, so entering the box has to be sent as an
                   // event for any focus handling to run.
                   QCoreApplication::sendEvent(f.Abbuono, &entra);
                   f.Abbuono->setText(caso.uno(QStringList{"0", "10", "25,5", ""}));
                   // When the box is not left, the typed discount stays pending for whichever move
                   // comes next. "crea documento" sends the missing FocusOut itself before
                   // pressing the button.
                   if (caso.su(50)) {
                       QFocusEvent esce(QEvent::FocusOut, Qt::TabFocusReason);
                       QCoreApplication::sendEvent(f.Abbuono, &esce);
                   }
               })};
    m << Mossa{QStringLiteral("numero"), 1, su([](F_Prenotazione &f, Caso &caso) {
                   // Drawn from a handful of values, so a long run comes back to the same numbers
                   // on different bookings.
                   f.NumeroPrenotazione->setText(QString::number(1 + caso.intero(8)));
               })};
    m << Mossa{QStringLiteral("data"), 1, su([](F_Prenotazione &f, Caso &caso) {
                   // 31/02/2025 is no calendar date, so the form is also given text that looks
                   // like a date and cannot be one.
                   f.DataPrenotazione->setText(caso.uno(QStringList{"15/07/2025", "31/02/2025", "01/06/2025"}));
               })};
    m << Mossa{QStringLiteral("camera >>"), 2, su([](F_Prenotazione &f, Caso &caso) {
                   // With intero(n) below n, as the row draws need, the latest stay is 25 plus 5,
                   // ending on the 30th, so the text remains within August. An extra of 0 makes
                   // the departure equal the arrival, a stay of no nights.
                   const int dal = 1 + caso.intero(25);
                   f.NC->setText(caso.uno(QStringList{"101", "102", "103", "201"}));
                   // The room type follows the number typed just above: 201 gives SGL, 101 to 103
                   // give DBL. The number must therefore be set first.
                   f.CodiceTipologia->setEditText(f.NC->text().startsWith(u'2') ? QStringLiteral("SGL") : QStringLiteral("DBL"));
                   f.Arrivo->setText(giornoDiAgosto(dal));
                   f.Partenza->setText(giornoDiAgosto(dal + caso.intero(6)));
                   // Emptied before the price lookup, so that a price left by an earlier line is
                   // not carried into this one. Room, type and dates are filled in before the
                   // lookup too.
                   f.PrezzoCamera->clear();
                   f.TrovaPrezzoCamera();
                   f.Command7_Click();
               })};
    m << Mossa{QStringLiteral("camera fuori"), 2, su([](F_Prenotazione &f, Caso &caso) {
                   // The line is taken out first and the second draw is made only if there was
                   // one. When that draw fails, the line stays in the entry row for later moves to
                   // save, replace or abandon.
                   if (cameraPresaFuori(f, caso) && caso.su(70))
                       f.Command7_Click();
               })};
    m << Mossa{QStringLiteral("servizio >>"), 2, su([](F_Prenotazione &f, Caso &caso) {
                   // Gives up whatever extra was in the entry row, so that what is typed next goes
                   // in as a line of its own.
                   f.Command3_Click();
                   f.Tipo->setEditText(caso.uno(QStringList{"Bar", "Telefono", "Ristorante"}));
                   f.Descrizione->setEditText(caso.uno(QStringList{"Caffè", "Cena", "Chiamata"}));
                   f.Qta->setText(caso.uno(QStringList{"1", "2", "0"}));
                   f.Prezzo->setText(caso.uno(QStringList{"10", "7,5", "3,00"}));
                   f.Iva->setText(QStringLiteral("10"));
                   f.Ins_Click();
               })};
    // The extra is left in the entry row on purpose. Later moves may put it back, give it up,
    // filter the grid or save while it is out, and the checks look for it being lost or stored
    // twice.
    m << Mossa{QStringLiteral("servizio fuori"), 3, su([](F_Prenotazione &f, Caso &caso) { servizioPresoFuori(f, caso); })};
    // A line taken into its entry row and given up: Escape in its grid, or "C" for an extra.
    m << Mossa{QStringLiteral("camera fuori, lasciata"), 2, su([](F_Prenotazione &f, Caso &caso) {
                   if (cameraPresaFuori(f, caso))
                       escNellaGrigliaPrenotazione(*f.GrigliaCamerePrenotate);
               })};
    m << Mossa{QStringLiteral("servizio fuori, lasciato"), 2, su([](F_Prenotazione &f, Caso &caso) {
                   if (!servizioPresoFuori(f, caso))
                       return;
                   // Both ways of giving up a line are tried, since they reach the form by
                   // different handlers.
                   if (caso.su(50))
                       escNellaGrigliaPrenotazione(*f.RigheArt);
                   else
                       f.Command3_Click();
               })};
    // The price mode: each option asks about the booking's changes as another record would.
    m << Mossa{QStringLiteral("prezzi a persona / a camera"), 2, su([](F_Prenotazione &f, Caso &caso) {
                   (caso.su(50) ? f.PrezziAPersona : f.PrezziACamera)->click();
               })};
    m << Mossa{QStringLiteral("servizio >> (rimesso)"), 2, su([](F_Prenotazione &f, Caso &) {
                   // A stored extra taken out has its key in the entry row, while a new one has
                   // only a description; either is enough to press the button. With both empty
                   // there is nothing to put back.
                   if (!f.IndiceMovimentoAccessori->text().isEmpty() || !f.Descrizione->currentText().isEmpty())
                       f.Ins_Click();
               })};
    m << Mossa{QStringLiteral("servizio C"), 1, su([](F_Prenotazione &f, Caso &) { f.Command3_Click(); })};
    m << Mossa{QStringLiteral("filtro"), 2, su([](F_Prenotazione &f, Caso &caso) {
                   if (caso.su(30)) {
                       f.Command12_Click();
                   } else {
                       // The types are those "servizio >>" types in, so the filter can match lines
                       // added earlier. Setting the edit text is not a choice from the list, hence
                       // the handler is called directly.
                       f.TipoSel->setEditText(caso.uno(QStringList{"Bar", "Telefono", "Ristorante"}));
                       f.TipoSel_Click();
                   }
               })};
    m << Mossa{QStringLiteral("ospite nuovo"), 2, su([this](F_Prenotazione &f, Caso &caso) {
                   bookings::PannelloClienti &c = *f.Clienti;
                   f.SSTab2->setCurrentIndex(0);
                   c.Command1_Click();
                   c.TipoDiAlloggiato->setEditText(QStringLiteral("OSPITE SINGOLO"));
                   // Two blanks as a surname, possibly with an empty first name, give a guest with
                   // no real name, which the form must handle without harm to the booking.
                   c.Cognome->setEditText(caso.uno(QStringList{"Galli", "Fontana", "  ", "Rossi"}));
                   c.Nome->setEditText(caso.uno(QStringList{"Elena", "Franco", ""}));
                   c.RagSociale->setEditText(QString());
                   (caso.su(50) ? c.Femmina : c.Maschio)->setChecked(true);
                   c.TipoTrattamento->setEditText(QStringLiteral("Pernottamento"));
                   // click() goes through the button's signal and does nothing on a disabled
                   // button, so the form's enabling rules are respected.
                   c.Command4->click();
                   // The panel no longer stands for the row clicked earlier, so the remembered
                   // guest is dropped; otherwise the check would hold the panel to an old name.
                   m_ospiteNelPannello.reset();
               })};
    m << Mossa{QStringLiteral("ospite scelto"), 2, su([this](F_Prenotazione &f, Caso &caso) {
                   bookings::PannelloClienti &c = *f.Clienti;
                   if (c.GrigliaAnagrafiche->rows() < 2)
                       return;
                   f.SSTab2->setCurrentIndex(0);
                   const int riga = 1 + caso.intero(c.GrigliaAnagrafiche->rows() - 1);
                   c.GrigliaAnagrafiche->setRow(riga);
                   c.GrigliaAnagrafiche->setCol(6);
                   c.GrigliaAnagrafiche_Click();
                   // The guest is remembered only when the panel reports the clicked row as its
                   // own, since the form may stay on the previous one. The name comes from the
                   // loaded rows, counted from 0: grid row 3 is record 2.
                   if (CampiScheda::numero(c.RigaClienteSelezionato->text()) == riga)
                       m_ospiteNelPannello = std::pair{riga, c.righe().cella(riga - 1, bookings::MappaAnagrafiche::RagSociale)};
               })};
    m << Mossa{QStringLiteral("ospite cambiato"), 2, su([this](F_Prenotazione &f, Caso &caso) {
                   bookings::PannelloClienti &c = *f.Clienti;
                   // Only the telephone is changed, on whoever is in the panel, or on an empty
                   // panel if no guest was chosen.
                   c.Telefono->setText(caso.uno(QStringList{"0541 1", "0541 2", ""}));
                   c.Command4->click();
                   m_ospiteNelPannello.reset();
               })};
    m << Mossa{QStringLiteral("ospite tolto"), 1, su([this](F_Prenotazione &f, Caso &) {
                   f.Clienti->Command10->click();
                   m_ospiteNelPannello.reset();
               })};
    m << Mossa{QStringLiteral("saldato"), 2, su([](F_Prenotazione &f, Caso &) { f.Saldato->click(); })};
    // salvataggio() recognises an ordinary save by this exact name, so the two must change
    // together. The save against a failing archive has another name and does not count as one.
    m << Mossa{QStringLiteral("registra"), 4, su([](F_Prenotazione &f, Caso &) { f.Registra_Click(); })};
    m << Mossa{QStringLiteral("crea documento"), 4, su([this](F_Prenotazione &f, Caso &caso) {
                   // A booking with changes is mostly saved first, as a desk told to save it does
                   // (the move is that save). A closed panel is opened, a type chosen (its number
                   // proposed): the panel reads the deposits again and tells what it will make;
                   // the button is pressed at a later move, as the operator reads the panel first.
                   if (f.modificata() && caso.su(60)) {
                       f.Registra_Click();
                       return;
                   }
                   QComboBox *tipo = f.FrameCreaDoc->NewDocumento;
                   // Read before the panel is opened below, because the value also decides whether
                   // a type is chosen and whether the move stops before the button. Asked again
                   // afterwards, the panel would no longer tell.
                   const bool chiuso = f.FrameCreaDoc->isHidden();
                   if (chiuso)
                       f.Command2_Click();
                   if (tipo->count() > 0 && (chiuso || caso.su(20))) {
                       tipo->setCurrentIndex(caso.intero(tipo->count()));
                       f.NewDocumento_Click();
                   }
                   // A number typed over the proposed one, 0 included, so the form also meets
                   // numbers it did not propose.
                   if (caso.su(15))
                       f.FrameCreaDoc->NewNroDoc->setText(QString::number(caso.intero(4)));
                   if (chiuso)
                       return;
                   // "CREA DOCUMENTO", of what the booking stores at the press. The click takes the
                   // focus: the box typed in is left first.
                   QFocusEvent esce(QEvent::FocusOut, Qt::MouseFocusReason);
                   // A click made from code does not move the focus, so the leaving of the box is
                   // sent by hand. It comes before the read below, in case leaving it alters the
                   // booking.
                   QCoreApplication::sendEvent(f.Abbuono, &esce);
                   // Read before the click, because making the document may change what is stored.
                   // Setting it also tells the checks that this move pressed the button.
                   m_fatturabile = Fatturabile::leggi(m_banco->db(), Area::Camere, f.chiave());
                   f.FrameCreaDoc->TrasformaIn->click();
               })};
    m << Mossa{QStringLiteral("registra, l'archivio rifiuta"), 1, [this](Caso &caso) {
                   // Opens a form beforehand, since guasto() does not save when none is shown.
                   riapri(caso);
                   guasto(caso);
                   Banco::assesta();
               }};
    m << Mossa{QStringLiteral("lista della camera, doppio clic"), 1, [this](Caso &caso) {
                   bookings::BookingFormTarget(*m_ctx).showBookingsList(caso.uno(QStringList{"101", "102", "103", "201"}),
                                                                        giornoDiAgosto(1), giornoDiAgosto(31));
                   // The list may not have opened, or may hold no booking for that room; both
                   // cases fall through to the unload.
                   auto *lista = m_banco->forms.find<bookings::F_ListaPrenotazioni>();
                   if (lista && lista->RigheArt->rows() > 1) {
                       lista->RigheArt->setRow(1 + caso.intero(lista->RigheArt->rows() - 1));
                       // A double click with the mouse begins with a click, so both handlers run,
                       // in that order and on the same row.
                       lista->RigheArt_Click();
                       lista->RigheArt_DblClick();
                   }
                   // Unloaded whether or not a booking was chosen, so the next move does not find
                   // a list left over from this one.
                   m_banco->forms.unload<bookings::F_ListaPrenotazioni>();
                   Banco::assesta();
                   m_ospiteNelPannello.reset(); // a booking opened afresh
               }};
    return m;
}

} // namespace vm::soak
