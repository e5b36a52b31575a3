// Saving, loading, stepping through and deleting the booking on screen.
#include "bookings/forms/F_Prenotazione.h"

#include "bookings/CampiScheda.h"
#include "bookings/CancellazionePrenotazione.h"
#include "bookings/SceltaClienti.h"
#include "bookings/NottiSenzaOspiti.h"
#include "bookings/RecordPrenotazione.h"
#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/PannelloClienti.h"

#include "shared/ControlloPermessi.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandeAltraPostazione.h"

#include "core/Clock.h"
#include "db/Database.h"

#include "ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace vm::bookings {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;
using Esito = RegistrazionePrenotazione::Esito;

namespace {

bool puoModificare(const shared::StatoGlobale &stato)
{
    return shared::ControlloPermessi(stato).consente(shared::ControlloPermessi::Area::Prenotazioni,
                                                     shared::ControlloPermessi::Azione::Modifica);
}

} // namespace

bool F_Prenotazione::ControllaCampi()
{
    if (!CampiScheda::data(DataPrenotazione->text())) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione valorizzare correttamente la data di prenotazione"), Buttons::Ok,
                              Icon::Critical);
        DataPrenotazione->setFocus();
        return false;
    }
    return shared::NumeroCorretto(Abbuono, QStringLiteral("Abbuono"), m_ctx.dialogs);
}

void F_Prenotazione::mostraMessaggioCamera(const RegistrazionePrenotazione::Risultato &esito)
{
    const QString testo = esito.esito == Esito::DateNonValide ? RegistrazionePrenotazione::messaggioDateNonValide(esito.camera)
                                                              : RegistrazionePrenotazione::messaggioCameraImpegnata(esito.camera);
    m_ctx.dialogs.message(testo, Buttons::Ok, Icon::Critical);
}

bool F_Prenotazione::TrovataIntersezione()
{
    const RegistrazionePrenotazione::Risultato esito = m_registrazione.cameraImpegnata(chiave(), m_scheda.camere);
    if (esito.esito == Esito::Registrata)
        return false;
    // The room may be taken by what another workstation made of this very booking (merged into
    // another one at the occupancy chart): the save's own comparison tells that first.
    m_scheda.testata = testata();
    if (const auto conflitto = m_registrazione.confronto(m_scheda)) {
        rifiutoAltraPostazione(*conflitto);
        return true;
    }
    mostraMessaggioCamera(esito);
    return true;
}

void F_Prenotazione::rifiutoAltraPostazione(const shared::AltraPostazione::Conflitto &conflitto)
{
    // Nothing was written; the typing stays unless the operator asks for the booking as stored.
    if (shared::RifiutoAltraPostazione(m_ctx.dialogs, conflitto))
        ricaricaDopoRifiuto(conflitto);
}

void F_Prenotazione::ricaricaDopoRifiuto(const shared::AltraPostazione::Conflitto &conflitto)
{
    if (conflitto.stato == shared::AltraPostazione::Stato::Cancellata)
        nuovaPrenotazione();
    else
        caricaPrenotazione(chiave());
}

bool F_Prenotazione::modificata() const
{
    SchedaPrenotazione mostrata;
    mostrata.testata = testata();
    mostrata.camere = m_scheda.camere;
    mostrata.accessori = m_scheda.accessori;
    mostrata.anagrafiche = Clienti->righe();
    return RecordPrenotazione::cambiata(mostrata, m_scheda.caricata) || Clienti->modificato();
}

void F_Prenotazione::fissa()
{
    PrenotazioneCaricata &caricata = m_scheda.caricata;
    caricata.campiTestata = testata();
    // A line out in its entry row stays loaded as it was read: put back, it is its stored row again.
    if (!m_cameraFuori)
        caricata.righeCamere = m_scheda.camere;
    if (!m_accessorioFuori)
        caricata.righeAccessori.righe() = m_scheda.accessori.righe();
    caricata.righeAnagrafiche = Clienti->righe();
    Clienti->fissa();
}

void F_Prenotazione::Registra_Click()
{
    RegistrazioneCompletata = false;
    if (!puoModificare(m_ctx.stato)) {
        m_ctx.dialogs.message(shared::ControlloPermessi::messaggioNegato(), Buttons::Ok, Icon::Critical);
        return;
    }
    const bool silenziosa = m_ctx.stato.fattura.ModalitaSilenziosa;
    if (!ControllaEsistenzaNumeroPrenotazione() || !ControllaCampi() || TrovataIntersezione())
        return;
    if (m_scheda.camere.soggiorni() == 0) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione inserire almeno una camera"), Buttons::Ok, Icon::Critical);
        return;
    }
    // The guest changed in the panel is part of the booking shown: it goes into the list first, with
    // the insertion's own checks, and a refusal there stops the save.
    if (Clienti->modificato()) {
        Clienti->Command4_Click();
        if (Clienti->modificato())
            return;
    }
    // The guests as they will be stored; the list shown stays as it is until the save has gone
    // through (the reload shows them then), so that a save that stops leaves the guest panel
    // pointing at the row it came from.
    const auto scelti = SceltaClienti::scegli(Clienti->righe().righe(), MappaAnagrafiche::RagSociale, [this] {
        return m_ctx.dialogs.message(QStringLiteral("Attenzione non ci sono clienti associati alla prenotazione, continuare?"),
                                     Buttons::YesNo, Icon::Question)
               == Answer::Yes;
    });
    if (!scelti)
        return;
    RigheAnagrafiche ospiti;
    ospiti.righe() = scelti->righe;
    // A room billed for nights on which all its guests have left is asked about, and a guest
    // staying on nights its room is not booked for; a guest leaving before the others is no question.
    const QString senzaOspiti =
        NottiSenzaOspiti::domanda(NottiSenzaOspiti::trova(m_scheda.camere, ospiti), NottiSenzaOspiti::fuori(m_scheda.camere, ospiti));
    if (!silenziosa && !senzaOspiti.isEmpty()
        && m_ctx.dialogs.message(senzaOspiti, Buttons::YesNo, Icon::Question, QString(), Answer::No) != Answer::Yes)
        return;
    m_ctx.stato.richieste.AvvioDaAggiornare = true;
    if (!silenziosa && m_registrazione.esiste(chiave())
        && m_ctx.dialogs.message(QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?"),
                                 Buttons::YesNo, Icon::Question)
               == Answer::No)
        return;

    // The total stored is the sum of what is stored with it, also when the discount box was not
    // left after its last change (the form closed by its window's button).
    CalcolaTotale_Click();
    m_scheda.testata = testata();
    m_scheda.anagrafiche = ospiti;
    // A change of what the booking's closing document billed is asked about, naming the document:
    // agreed to, the booking is stored not settled, so that the change is billed.
    std::optional<FatturatoPrenotazione::Documento> fatturato = m_registrazione.fatturatoCambiato(m_scheda);
    if (fatturato
        && m_ctx.dialogs.message(FatturatoPrenotazione::domanda(m_scheda.caricata.campiTestata.numeroPrenotazione, *fatturato),
                                 Buttons::YesNo, Icon::Question, QString(), Answer::No)
               != Answer::Yes)
        return;
    const RegistrazionePrenotazione::Risultato esito = m_registrazione.registra(m_scheda, m_ctx.MultiAzienda(), fatturato);
    switch (esito.esito) {
    case Esito::Registrata: break;
    case Esito::NumeroUsato: // the booking's number, or a guest's arrival number
        m_ctx.dialogs.message(RegistrazionePrenotazione::messaggioNumeroUsato(esito), Buttons::Ok, Icon::Critical);
        return;
    case Esito::CameraImpegnata:
    case Esito::DateNonValide: mostraMessaggioCamera(esito); return;
    case Esito::AltraPostazione: rifiutoAltraPostazione(esito.conflitto); return; // changed or deleted elsewhere
    case Esito::NonEseguita: return; // the error routine has told the operator
    }
    // The lines out in the entry rows were stored as the grids showed them, without them: what the
    // entries hold is new lines now, and giving them up puts nothing back.
    IndiceMovimentoAccessori->clear();
    m_cameraFuori.reset();
    m_accessorioFuori.reset();
    Indice->setEditText(QString::number(esito.indice));
    AggiornaPrenotazione_Click();
    calcolatotali(); // the totals the save worked out from the stored rows, deposits taken elsewhere included
    CaricaStato();
    Clienti->Command1_Click();
    fissa();
    RegistrazioneCompletata = true;
    if (!silenziosa)
        shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
}

const shared::RecordLetto &F_Prenotazione::letto() const
{
    static const shared::RecordLetto nessuno;
    const shared::RecordLetto &l = m_scheda.caricata.letto;
    return l.letto() && l.chiave() == chiave() && chiave() != 0 ? l : nessuno;
}

void F_Prenotazione::CaricaPrenotazione()
{
    // What the save will compare is what the form shows: the booking's one reading.
    PrenotazioneCaricata &caricata = m_scheda.caricata;
    caricata.testata = letto().righeTestata();
    TestataPrenotazione t;
    if (RecordPrenotazione::testata(letto(), t))
        mostraTestata(t);
    m_scheda.camere = RecordPrenotazione::camere(letto());
    m_indiceCameraFuori.clear(); // a line out in the entry row is a new one now
    m_cameraFuori.reset();
    mostraCamere();
    FormattaGriglia_Click();
    ColoraSaldato();
    caricata.campiTestata = testata();
    caricata.righeCamere = m_scheda.camere;
}

void F_Prenotazione::AggiornaPrenotazione_Click()
{
    // The whole booking in one reading: header, room lines, extras, deposits and guests.
    m_scheda.caricata.letto = m_lettura.leggi(chiave());
    CaricaPrenotazione();
    Aggiorna_Click();
    AggiornaAnagrafiche_Click();
}

void F_Prenotazione::caricaPrenotazione(std::int32_t indice)
{
    PulisciCampi();
    Indice->setEditText(QString::number(indice));
    AggiornaPrenotazione_Click();
    CaricaComboCamereAssociate();
    CaricaStato();
    calcolatotali();
    fissa();
}

void F_Prenotazione::nuovaPrenotazione()
{
    caricaPrenotazione(0);
    Indice->setEditText(QString());
    NumeroPrenotazione->setText(QString::number(CalcolaNumeroPrenotazione()));
    DataPrenotazione->setText(vm::core::Clock::today().toDateText());
    Saldato->setChecked(false);
    PrenotazioneChiusa->setChecked(false);
    ColoraSaldato();
    fissa();
}

void F_Prenotazione::Avanti_Click()
{
    passo(true);
}

void F_Prenotazione::Indietro_Click()
{
    passo(false);
}

void F_Prenotazione::passo(bool avanti)
{
    // A booking with changes is asked about before another takes its place; at either end the
    // booking stays as it is, its changes still to be asked about.
    if (!m_lettura.passo(chiave(), avanti) || !confirmLeave())
        return;
    // A new booking saved by "Sì" steps from its own key.
    const auto meta = m_lettura.passo(chiave(), avanti);
    if (!meta)
        return;
    caricaPrenotazione(*meta);
}

void F_Prenotazione::Cancella_Click()
{
    if (!puoModificare(m_ctx.stato)) {
        m_ctx.dialogs.message(shared::ControlloPermessi::messaggioNegato(), Buttons::Ok, Icon::Critical);
        return;
    }
    const std::int32_t indice = chiave();
    if (indice == 0) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione nessuna prenotazione da cancellare!"), Buttons::Ok, Icon::Critical);
        return;
    }
    if (m_ctx.dialogs.message(QStringLiteral("Attenzione questa operazione cancellerà la prenotazione e tutti i movimenti "
                                             "associati. Continuare?"),
                              Buttons::YesNo, Icon::Question, QString(), Answer::No)
        == Answer::No)
        return;
    m_ctx.stato.richieste.AvvioDaAggiornare = true;
    CancellazionePrenotazione cancellazione(m_ctx.stato, m_ctx.errori);
    if (cancellazione.esiste(indice)
        && m_ctx.dialogs.message(QStringLiteral("Attenzione cancellare la prenotazione?"), Buttons::YesNo, Icon::Question, QString(),
                                 Answer::Yes)
               == Answer::No)
        return;
    // Nothing is deleted that changed or came at another workstation since the booking was loaded
    // (its deposits and the charges of the other areas included): the reload is offered.
    std::optional<shared::AltraPostazione::Conflitto> conflitto;
    if (!cancellazione.cancella(letto().letto() ? letto() : m_lettura.leggi(indice), RecordPrenotazione::testata(testata()), conflitto)) {
        if (conflitto && shared::RifiutoCancellazioneAltraPostazione(m_ctx.dialogs, *conflitto))
            caricaPrenotazione(indice);
        return; // told; the booking is whole and stays on screen
    }
    shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
    fissa(); // the booking is gone: nothing of it is left to ask about
    unloadForm();
}

} // namespace vm::bookings
