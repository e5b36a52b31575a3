/*
 * Lists a booking's deposits and lets the operator add, change, delete or mark them as billed. The
 * booking's key comes from the shared hand-over when the form loads and stays in a box, from which
 * every operation reads it. Each reload fills the grid and keeps in m_letti the lines as read;
 * writes are given those lines, so that changes made at another workstation can be told. m_record
 * holds the entry as last fixed and decides whether there is typing to save, so fissa has to
 * follow each change the program itself makes to the entry. On unload the deposit total is stored
 * and the calling booking form refreshed.
 */
#include "bookings/forms/F_Acconti.h"

#include "bookings/CampiScheda.h"
#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/F_Prenotazione.h"

#include "rooms/forms/FormControls.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/ControlloPermessi.h"
#include "shared/Conversioni.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandaModifiche.h"
#include "shared/forms/DomandeAltraPostazione.h"
#include "shared/forms/EvidenziaRiga.h"
#include "shared/forms/F_Calendario.h"

#include "core/Clock.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace vm::bookings {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;
using Tipo = AccontiPrenotazione::Tipo;

// build makes the controls that connectControls wires up, so the order cannot be swapped.
F_Acconti::F_Acconti(BookingsContext &ctx, QWidget *parent) : vm::ui::Form(parent), m_ctx(ctx), m_acconti(ctx.stato, ctx.errori)
{
    build();
    connectControls();
}

std::int32_t F_Acconti::prenotazione() const
{
    return CampiScheda::numero(IndicePrenotazione->text());
}

void F_Acconti::connectControls()
{
    connect(Ins, &QPushButton::clicked, this, &F_Acconti::Ins_Click);
    connect(Cancella, &QPushButton::clicked, this, &F_Acconti::Cancella_Click);
    connect(Command6, &QPushButton::clicked, this, &F_Acconti::Command6_Click);
    connect(Command1, &QPushButton::clicked, this, &F_Acconti::Command1_Click);
    connect(Fine, &QPushButton::clicked, this, &F_Acconti::Fine_Click);
    connect(Aggiorna, &QPushButton::clicked, this, &F_Acconti::Aggiorna_Click);
    connect(DimensionaGriglia, &QPushButton::clicked, this, &F_Acconti::DimensionaGriglia_Click);
    connect(RigheArt, &vm::ui::FlexGrid::click, this, &F_Acconti::RigheArt_Click);

    // Enter walks the entry from date to description to amount, and on the amount it stores the
    // deposit as the insert button does.
    m_tasti->invio(Data, [this] { Descrizione->setFocus(); });
    m_tasti->invio(Descrizione, [this] { Importo->setFocus(); });
    m_tasti->invio(Importo, [this] { Ins_Click(); });
    m_tasti->escape(RigheArt, [this] {
        if (!confirmLeave())
            return;
        PulisciGriglia();
        PulisciCampi();
    });
    // Only these two boxes are watched by eventFilter: the date for its correction and calendar,
    // the amount for its decimal comma.
    Data->installEventFilter(this);
    Importo->installEventFilter(this);
    // These boxes make up the entry whose changes are asked about. Indice is among them, so the
    // deposit picked is part of the comparison.
    m_record.aggiungi({Indice, Data, Descrizione, Importo, EffettuataFatturaRicevuta});
}

bool F_Acconti::confirmClose()
{
    if (!m_acconti.puoScrivere())
        return true; // nothing it could save
    // Saving goes through Ins_Click with all its checks and questions. If one of them stops it,
    // the record is not fixed anew and the typing still counts as unsaved.
    return shared::ChiediSalvataggio(m_ctx.dialogs, m_record, [this] { Ins_Click(); });
}

bool F_Acconti::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Importo && event->type() == QEvent::KeyPress) {
        // A typed point is entered as a comma at the cursor, so the keys 12.50 give "12,50". The
        // original key is taken, or both signs would appear.
        if (static_cast<QKeyEvent *>(event)->text() == QLatin1String(".")) {
            Importo->insert(QStringLiteral(","));
            return true;
        }
    } else if (watched == Data && event->type() == QEvent::FocusOut) {
        // The box is rewritten only if the correction changed the text. The event then goes on to
        // the base class, as losing the focus must still be completed.
        QString testo = Data->text();
        shared::NormalizzaData(testo, m_ctx.dialogs);
        if (testo != Data->text())
            Data->setText(testo);
    } else if (watched == Data && event->type() == QEvent::MouseButtonDblClick) {
        m_ctx.forms.showModal<shared::F_Calendario>();
        if (!m_ctx.stato.consegne.DataSelezionata.isEmpty())
            Data->setText(m_ctx.stato.consegne.DataSelezionata);
        return true;
    }
    return vm::ui::Form::eventFilter(watched, event);
}

void F_Acconti::Form_Load()
{
    centreOnScreen();
    oggiInData();
    auto &consegne = m_ctx.stato.consegne;
    // The key is moved into the box and the hand-over zeroed, so that a later opening does not
    // find this booking's key. Aggiorna_Click needs the box filled, since prenotazione() reads it.
    IndicePrenotazione->setText(QString::number(consegne.IndicePrenotazioneDaAprire));
    consegne.IndicePrenotazioneDaAprire = 0;
    Aggiorna_Click();
    // Fixed last, so that today's date, put in by the program, does not count as typing to be
    // saved.
    m_record.fissa();
}

void F_Acconti::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    // The total is stored before the calling form recalculates, and also when the kind of booking
    // is not recognised. In that case no form is refreshed.
    RegistraTotaleAcconto();
    const std::optional<Tipo> tipo = AccontiPrenotazione::tipo(m_ctx.stato.consegne.TipoPrenotazioneAcconti);
    if (!tipo)
        return;
    switch (*tipo) {
    case Tipo::Camere:
        // The booking form is refreshed only if it is still open; find does not make one.
        if (F_Prenotazione *scheda = m_ctx.forms.find<F_Prenotazione>())
            scheda->calcolatotali();
        break;
    case Tipo::Sale:
        if (m_ctx.calcolatotaliSale)
            m_ctx.calcolatotaliSale();
        break;
    case Tipo::Spiaggia:
        if (m_ctx.calcolaAccontoSpiaggia)
            m_ctx.calcolaAccontoSpiaggia();
        break;
    }
}

void F_Acconti::oggiInData()
{
    Data->setText(vm::core::Clock::today().toDateText());
    // The whole date is selected, so typing another one replaces it at once.
    Data->setSelection(0, int(Data->text().size()));
}

void F_Acconti::Aggiorna_Click()
{
    AccontiPrenotazione::Elenco elenco = m_acconti.carica(prenotazione());
    // The lines as read are replaced together with the grid, so later checks and writes refer to
    // what the operator sees listed.
    m_letti = std::move(elenco.letti);
    const QList<AccontiPrenotazione::Acconto> &acconti = elenco.acconti;
    RigheArt->setRedraw(false);
    RigheArt->clear();
    // Row 0 holds the titles, so the deposit at position 0 goes to row 1: three deposits need four
    // rows.
    RigheArt->setRows(1 + int(acconti.size()));
    for (int r = 0; r < acconti.size(); ++r) {
        const AccontiPrenotazione::Acconto &a = acconti.at(r);
        // The cells must stand in the order of the Col constants, because the entry is later
        // filled by reading the grid through them. A deposit without a date gets an empty cell.
        const QString celle[Colonne] = {QString::number(a.indice),
                                        QString::number(a.prenotazione),
                                        a.data ? a.data->toDateText() : QString(),
                                        a.descrizione,
                                        shared::FormattaValuta(a.dare),
                                        a.fatturato ? QStringLiteral("-1") : QStringLiteral("0")};
        for (int c = 0; c < Colonne; ++c)
            RigheArt->setTextMatrix(r + 1, c, celle[c]);
    }
    RigheArt->setRedraw(true);
    DimensionaGriglia_Click();
}

void F_Acconti::RigheArt_Click()
{
    // A click on the title row picks nothing.
    if (RigheArt->mouseRow() < 1)
        return;
    // The pointer's row serves only to rule out the titles; the row handed on is the grid's
    // current one. A result below 1 means that no deposit was picked, and the entry stays as it
    // was.
    const int r = shared::RigaScelta(*this, *RigheArt, RigheArt->row(), ColIndice);
    if (r < 1)
        return;
    shared::EvidenziaRiga(*RigheArt, m_ctx.stato.griglia, r);
    mostraVoce(r);
}

// The entry is filled from the grid's text, without reading the archive again. Fixing the record
// at the end makes the deposit shown the starting point for detecting changes.
void F_Acconti::mostraVoce(int r)
{
    Indice->setText(QString::number(CampiScheda::numero(RigheArt->textMatrix(r, ColIndice))));
    Data->setText(RigheArt->textMatrix(r, ColData));
    Descrizione->setText(RigheArt->textMatrix(r, ColDescrizione));
    Importo->setText(RigheArt->textMatrix(r, ColImporto));
    EffettuataFatturaRicevuta->setChecked(!RigheArt->textMatrix(r, ColFatturato).isEmpty());
    m_record.fissa();
}

// Asks the line as read, not the check box, which the operator may have changed before saving. Key
// 0 is a deposit not yet stored, and a key not among the lines read counts as not billed.
bool F_Acconti::fatturatoComeLetto(std::int32_t indice) const
{
    return indice != 0 && m_letti.contiene(indice) && m_letti.valore(indice, QStringLiteral("EffettuataFatturaRicevuta")).toBool();
}

// Brings the entry into line with a grid just reloaded, so it must run after Aggiorna_Click. The
// deposit is found by key, as its row may have moved; with no key there is nothing to bring up to
// date and the entry is left alone.
void F_Acconti::aggiornaVoce()
{
    const std::int32_t indice = CampiScheda::numero(Indice->text());
    if (indice == 0)
        return;
    for (int r = 1; r < RigheArt->rows(); ++r)
        if (CampiScheda::numero(RigheArt->textMatrix(r, ColIndice)) == indice) {
            mostraVoce(r);
            return;
        }
    // No longer listed: nothing of it is shown.
    PulisciCampi();
    oggiInData();
    m_record.fissa();
}

// The entry is checked first, then the permission, then come the questions about overwriting and
// about a billed deposit; only after these is anything written. Each refusal returns with the
// typing untouched. After a successful insert the entry is emptied, the list reloaded, and today's
// date put in and fixed, ready for the next deposit.
void F_Acconti::Ins_Click()
{
    const AccontiPrenotazione::Voce voce{Data->text(), Descrizione->text(), Importo->text(), EffettuataFatturaRicevuta->isChecked()};
    if (const std::optional<rooms::Rifiuto> rifiuto = AccontiPrenotazione::controlla(voce)) {
        m_ctx.dialogs.message(rifiuto->messaggio, Buttons::Ok, Icon::Critical);
        // The refusal names the box at fault, and the focus goes there so that it can be
        // corrected.
        rooms::controls::focusTo(*this, rifiuto->campo);
        return;
    }
    if (!m_acconti.puoScrivere()) {
        m_ctx.dialogs.message(shared::ControlloPermessi::messaggioNegato(), Buttons::Ok, Icon::Critical);
        return;
    }
    const std::int32_t indice = CampiScheda::numero(Indice->text());
    if (m_acconti.esiste(indice)
        && m_ctx.dialogs.message(QStringLiteral("Attenzione si stà aggiornando un movimento già esistente. Continuare?"),
                                 Buttons::YesNo, Icon::Question)
               == Answer::No)
        return;
    // A deposit billed is on a document already: the document keeps what it billed.
    if (fatturatoComeLetto(indice) && m_ctx.dialogs.message(domandaFatturato(QStringLiteral("modificarlo")), Buttons::YesNo, Icon::Question)
                                          == Answer::No)
        return;
    if (!eseguito(m_acconti.registra(prenotazione(), indice, voce, m_letti)))
        return; // what was typed stays
    PulisciCampi();
    Aggiorna_Click();
    oggiInData();
    m_record.fissa();
    Data->setFocus();
}

// Works on the deposit shown in the entry, not on the highlighted row. A billed deposit takes a
// second confirmation, and the permission is checked after the questions, just before the
// deletion.
void F_Acconti::Cancella_Click()
{
    const std::int32_t indice = CampiScheda::numero(Indice->text());
    if (indice == 0) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, selezionare il movimento da cancellare!"), Buttons::Ok, Icon::Critical);
        return;
    }
    if (m_ctx.dialogs.message(QStringLiteral("Attenzione, cancellare il movimento selezionato?"), Buttons::YesNo, Icon::Question)
        == Answer::No)
        return;
    if (fatturatoComeLetto(indice) && m_ctx.dialogs.message(domandaFatturato(QStringLiteral("cancellarlo")), Buttons::YesNo, Icon::Question)
                                          == Answer::No)
        return;
    if (!m_acconti.puoScrivere()) {
        m_ctx.dialogs.message(shared::ControlloPermessi::messaggioNegato(), Buttons::Ok, Icon::Critical);
        return;
    }
    if (!eseguito(m_acconti.cancella(prenotazione(), indice, m_letti)))
        return;
    // The emptied entry is fixed at once, so that the deleted deposit's text is not taken for
    // typing still to be saved.
    PulisciCampi();
    m_record.fissa();
    Aggiorna_Click();
    shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
}

// Turns the outcome of a write into what the operator sees, and gives true only when the write was
// carried out. Callers stop on false and do no clearing of their own, so the one case that empties
// the entry does it here.
bool F_Acconti::eseguito(const AccontiPrenotazione::Risultato &esito)
{
    switch (esito.esito) {
    case AccontiPrenotazione::Esito::Eseguito: return true;
    case AccontiPrenotazione::Esito::Rifiutato: m_ctx.dialogs.message(esito.messaggio, Buttons::Ok, Icon::Critical); break;
    case AccontiPrenotazione::Esito::AltraPostazione:
        // If the operator accepts, the entry is dropped and the list read again, which also renews
        // m_letti. Otherwise both stay, and another attempt is made with the same lines as read.
        if (shared::RifiutoAltraPostazione(m_ctx.dialogs, esito.conflitto)) {
            PulisciCampi();
            Aggiorna_Click();
            m_record.fissa(); // the typing given up
        }
        break;
    case AccontiPrenotazione::Esito::NonEseguito: break; // told by the error routine
    }
    return false;
}

// Marks the listed deposits all as billed or all as not billed, after a confirmation and the
// permission check. An operation carried out may still bring a message, which is then shown as a
// notice rather than an error.
void F_Acconti::impostaTutti(bool fatturato)
{
    const QString domanda = fatturato ? QStringLiteral("Attenzione settare tutti i movimenti come Fatturati?")
                                      : QStringLiteral("Attenzione settare tutti i movimenti come NON Fatturati?");
    if (m_ctx.dialogs.message(domanda, Buttons::YesNo, Icon::Question) == Answer::No)
        return;
    if (!m_acconti.puoScrivere()) {
        m_ctx.dialogs.message(shared::ControlloPermessi::messaggioNegato(), Buttons::Ok, Icon::Critical);
        return;
    }
    // The entry shows the deposit as it will be stored: its typing is saved or given up first.
    if (!confirmLeave())
        return;
    // Only the deposits listed: those added elsewhere since, or a booking gone, are told.
    const AccontiPrenotazione::Risultato esito = m_acconti.ImpostaAccontoFatturato(prenotazione(), fatturato, m_letti);
    if (esito.esito == AccontiPrenotazione::Esito::Eseguito && !esito.messaggio.isEmpty())
        m_ctx.dialogs.message(esito.messaggio, Buttons::Ok, Icon::Exclamation);
    else if (esito.esito == AccontiPrenotazione::Esito::Rifiutato)
        m_ctx.dialogs.message(esito.messaggio, Buttons::Ok, Icon::Critical);
    // The list is read again whatever the outcome, and the entry follows from the new rows: a
    // deposit still listed is shown afresh, one that has gone is cleared.
    Aggiorna_Click();
    aggiornaVoce();
}

// The action is an infinitive with its pronoun, fitted into the sentence: "modificarlo" gives "...
// già stato fatturato: modificarlo comunque?".
QString F_Acconti::domandaFatturato(const QString &azione)
{
    return QStringLiteral("Attenzione, l'acconto è già stato fatturato: ") + azione + QStringLiteral(" comunque?");
}

void F_Acconti::Command6_Click()
{
    impostaTutti(true);
}

void F_Acconti::Command1_Click()
{
    impostaTutti(false);
}

void F_Acconti::RegistraTotaleAcconto()
{
    m_acconti.RegistraTotaleAcconto(prenotazione());
}

// The booking's key is left in its box, so the form stays on the same booking. The record is not
// fixed here: a caller that wants the empty entry to count as unchanged does so itself.
void F_Acconti::PulisciCampi()
{
    Indice->clear();
    Data->clear();
    Descrizione->clear();
    Importo->clear();
    EffettuataFatturaRicevuta->setChecked(false);
}

void F_Acconti::PulisciGriglia()
{
    shared::PulisciEvidenziazione(*RigheArt);
}

void F_Acconti::Fine_Click()
{
    // Unsaved typing is settled before unloading, because Form_Unload no longer asks and goes
    // straight on to store the total.
    if (confirmLeave())
        unloadForm();
}

} // namespace vm::bookings
