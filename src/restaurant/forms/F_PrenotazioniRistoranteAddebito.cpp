// The restaurant form's charge to a room ("ADDEBITO CONTO A CAMERA"): the frame with the rooms in
// house on the reference date, the charge and its taking back. Both charge the booking only as the
// list showed it: changed or deleted elsewhere since, nothing is written and the list is offered
// again.
#include "restaurant/forms/F_PrenotazioniRistorante.h"

#include "restaurant/AddebitoRistorante.h"
#include "restaurant/RegistrazionePrenotazione.h"

#include "bookings/AddebitoCamera.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/RegistrazioneRecord.h"
#include "shared/RegistrazioneRiga.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandeAltraPostazione.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

#include "db/TextRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <cmath>

namespace vm::restaurant {

namespace {

// Used both before the frame opens and after the charge is tried, so a zero price is refused in
// the same words at either point.
const char *const MessaggioPrezzoZero = "Attenzione, impossibile addebitare una prenotazione con prezzo pari a zero";

// The number a box begins with, as a key.
std::int32_t chiaveDiAddebito(const QString &testo)
{
    // Zero stands for "no key": Addebita_Click and Command3_Click stop on it, and the Addebita
    // button stays disabled.
    return std::int32_t(std::lround(vm::db::TextRules::val(testo)));
}

} // namespace

// Decides whether the tick may change: true lets it through, false refuses it. The price is
// checked first, then whether the booking is already charged, and each refusal leaves the box
// unticked so that the frame does not open for a booking that cannot be charged.
bool F_PrenotazioniRistorante::CheckAddebitaConto_MouseDown()
{
    if (CheckAddebitaConto->isChecked())
        return true; // unticking always goes through
    const std::optional<double> prezzo = shared::LeggiNumeroBox(Prezzo, QStringLiteral("Prezzo"), shared::RegolaNumero::importo(), m_ctx.dialogs);
    if (!prezzo) {
        CheckAddebitaConto->setChecked(false);
        return false;
    }
    if (*prezzo == 0) {
        m_ctx.dialogs.message(QString::fromUtf8(MessaggioPrezzoZero), ui::Buttons::Ok, ui::Icon::Critical);
        CheckAddebitaConto->setChecked(false);
        return false;
    }
    // This flag is only what the form knows. Another workstation may have charged the booking
    // since, so the write in Addebita_Click reports that case again by its own outcome.
    if (MovimentoGiaAddebitato) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, il movimento è già stato addebitato ad una camera"), ui::Buttons::Ok,
                              ui::Icon::Critical);
        CheckAddebitaConto->setChecked(false);
        RigheArt->setFocus();
        return false;
    }
    return true;
}

// Opens or closes the charge frame after the box's state. Other methods close the frame by
// unticking the box rather than by hiding Frame5 themselves, which keeps the two in step.
void F_PrenotazioniRistorante::CheckAddebitaConto_Click()
{
    if (!CheckAddebitaConto->isChecked()) {
        Frame5->hide();
        return;
    }
    // The rooms are read again at each opening. With a wrong reference date the tree stays empty,
    // but the frame still opens, so the date can be corrected there.
    CaricaAlbero_Click();
    PrezzoDaAddebitare->setText(Prezzo->text());
    // Kept as text to tell later whether the operator touched the amount. With "25,00" proposed,
    // "20,00" counts as typed in, and so does "25", because the texts are compared and not the
    // numbers.
    m_prezzoProposto = PrezzoDaAddebitare->text();
    Frame5->show();
    Frame5->raise();
}

// Fills the tree with one top row per room in house and its guests below it. m_indiciAlbero runs
// parallel to the top rows and holds the room booking of each, so the two must be emptied and
// filled together.
void F_PrenotazioniRistorante::CaricaAlbero_Click()
{
    // Emptied before the date is checked: a wrong date then leaves no rooms of an earlier date to
    // choose from.
    AlberoPrenotazioni->clear();
    m_indiciAlbero.clear();
    const std::optional<vm::DateTime> giorno = shared::LeggiData(DataRiferimento->text());
    if (!giorno) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione la data di riferimento non è corretta"));
        DataRiferimento->setFocus();
        return;
    }
    // Stays empty when the archive does not open, and the tree then shows no rooms.
    QList<AddebitoRistorante::CameraInCasa> camere;
    if (auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        m_ctx.errori.step([&] { camere = AddebitoRistorante::camereInCasa(*db, *giorno); });
    for (const AddebitoRistorante::CameraInCasa &c : camere) {
        auto *nodo = new QTreeWidgetItem(AlberoPrenotazioni, {QStringLiteral("Camera N° ") + c.nroCamera});
        // The position counts from 1 and is taken before the booking is appended below: the first
        // room finds a size of 0 and gets 1. Zero is left free to mean "not a room".
        nodo->setData(0, Qt::UserRole, int(m_indiciAlbero.size()) + 1);
        for (const QString &ospite : c.ospiti)
            new QTreeWidgetItem(nodo, {ospite});
        m_indiciAlbero << c.prenotazione;
    }
}

void F_PrenotazioniRistorante::AlberoPrenotazioni_Click()
{
    QTreeWidgetItem *nodo = AlberoPrenotazioni->currentItem();
    if (!nodo)
        return;
    // A guest's row gives 0, as does a row without a stored position, because a missing value
    // converts to 0. Both take the branch that clears the chosen room, so only a click on the room
    // itself selects it.
    const int posizione = nodo->parent() ? 0 : nodo->data(0, Qt::UserRole).toInt();
    if (posizione <= 0 || posizione > m_indiciAlbero.size()) {
        IndicePrenotazioneDaAddebitare->clear();
        NroCameraDaAddebitare->clear();
        return;
    }
    // Back from a position counted from 1 to an index counted from 0: the third room reads element
    // 2.
    IndicePrenotazioneDaAddebitare->setText(QString::number(m_indiciAlbero[posizione - 1]));
    // Cuts off the label "Camera N° ", which is ten characters long: "Camera N° 12" leaves "12".
    // The label in CaricaAlbero_Click and this number must change together.
    NroCameraDaAddebitare->setText(nodo->text(0).mid(10));
    nodo->setExpanded(!nodo->isExpanded());
}

void F_PrenotazioniRistorante::IndicePrenotazioneDaAddebitare_Change()
{
    Addebita->setEnabled(chiaveDiAddebito(IndicePrenotazioneDaAddebitare->text()) != 0);
}

// The order of the sources matters. The copy taken when the booking was picked comes first,
// because the list may have been refreshed since, and a newer row would hide a change the operator
// has not seen.
shared::RecordLetto F_PrenotazioniRistorante::voceLetta(std::int32_t indice)
{
    const shared::RecordDichiarato &record = RegistrazionePrenotazione::dichiarato();
    if (m_voceLetta.contiene(indice))
        return shared::RecordLetto::daElenco(record, m_voceLetta, indice);
    if (m_caricate.contiene(indice))
        return shared::RecordLetto::daElenco(record, m_caricate, indice);
    // Last resort, read straight from the archive. If that fails the rows stay empty and the
    // record is built from them as they are.
    shared::RigheCaricate riga;
    if (auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        m_ctx.errori.step([&] { riga = shared::RegistrazioneRiga::leggi(*db, RegistrazionePrenotazione::dichiarata(), indice); });
    return shared::RecordLetto::daElenco(record, riga, indice);
}

// An early check, made so that the operator is not asked to save changes for a charge that would
// be refused anyway. It writes nothing, and when the archive does not open it returns true and
// leaves the decision to the later steps.
bool F_PrenotazioniRistorante::addebitabile(std::int32_t indice)
{
    std::optional<shared::AltraPostazione::Stato> altrove;
    bool addebitata = false;
    const shared::RecordLetto letta = voceLetta(indice);
    if (auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        m_ctx.errori.step([&] {
            altrove = shared::RegistrazioneRecord::confronta(*db, RegistrazionePrenotazione::dichiarato(), letta);
            // Asked of the archive and not of MovimentoGiaAddebitato, which may be out of date by
            // now.
            addebitata = AddebitoRistorante::movimentoAddebitato(*db, indice).has_value();
        });
    if (altrove) {
        if (shared::RifiutoPrimaDiAltraPostazione(m_ctx.dialogs, {RegistrazionePrenotazione::record(letta.righeTestata(), indice), *altrove},
                                                  QStringLiteral("addebitarla alla camera")))
            ricaricaDopoRifiuto();
        return false;
    }
    if (addebitata) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, il movimento è già stato addebitato ad una camera"), ui::Buttons::Ok,
                              ui::Icon::Critical);
        return false;
    }
    return true;
}

bool F_PrenotazioniRistorante::chiediSeFatturata(const QString &domanda)
{
    return m_ctx.dialogs.message(domanda, ui::Buttons::YesNo, ui::Icon::Question, QString(), ui::Answer::No) == ui::Answer::Yes;
}

// Empties the entry without asking about its changes, so it is called only once the operator has
// accepted the reload. The box is unticked first, as the frame covers part of the list that
// receives the focus at the end.
void F_PrenotazioniRistorante::ricaricaDopoRifiuto()
{
    CheckAddebitaConto->setChecked(false);
    PulisciCampiPrenotazione();
    Aggiorna_Click();
    PulisciGriglia();
    RigheArt->setFocus();
}

// Room, amount and permission are checked first, then the form's values are copied, the entry's
// changes are settled, and only then is the charge written. Each return before the write leaves
// the booking uncharged.
void F_PrenotazioniRistorante::Addebita_Click()
{
    const std::int32_t camera = chiaveDiAddebito(IndicePrenotazioneDaAddebitare->text());
    if (camera == 0) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione selezionare la camera alla quale addebitare il conto"), ui::Buttons::Ok,
                              ui::Icon::Critical);
        return;
    }
    // The amount as the operator leaves it in its box, read as an amount before anything is written.
    const std::optional<double> importo =
        shared::LeggiNumeroBox(PrezzoDaAddebitare, QStringLiteral("Prezzo da Addebitare"), shared::RegolaNumero::importo(), m_ctx.dialogs);
    if (!importo)
        return;
    if (!consentito())
        return;
    // The booking's entry is emptied after the charge: its changes are saved or dropped first, and
    // a refusal stops the charge. Read before: a save empties the entry.
    const std::int32_t indice = chiaveDiAddebito(IndicePrenotazione->text());
    AddebitoRistorante::Addebito a;
    a.prenotazioneCamera = camera;
    a.nroCamera = NroCameraDaAddebitare->text();
    a.data = shared::LeggiData(Data->text());
    a.tipo = Tipo->currentText();
    a.importo = *importo;
    a.iva = m_ctx.stato.configurazione.IvaRistorante;
    a.importoDigitato = PrezzoDaAddebitare->text() != m_prezzoProposto;
    // Must be read before confirmLeave, after which the changes are saved or dropped and can no
    // longer be detected.
    const bool modificata = hasUnsavedChanges();
    if (modificata && !addebitabile(indice))
        return;
    if (!confirmLeave())
        return;
    // Changes saved or dropped at the question: the charge is the booking's as stored then, not
    // the copy the frame took when it opened.
    a.comeRegistrata = modificata;
    // Read after the question: had the entry just been saved, the copy from before would differ
    // from the archive and look like a change made elsewhere.
    a.letta = voceLetta(indice);
    AddebitoRistorante::Risultato esito;
    // When the write fails, esito keeps its initial values and means nothing. That is why each
    // test of it below also asks for scritta.
    bool scritta = false;
    // The first function tries the charge under the given rule and returns the text of the invoice
    // that stopped it; the second puts the question. The rule is set inside the first one, so each
    // try uses its own.
    bookings::AddebitoCamera::chiedendoSeFatturata(
        [&](AddebitoRistorante::SeFatturata seFatturata) {
            a.seFatturata = seFatturata;
            scritta = m_ctx.errori.write(m_ctx.stato.programma.PercorsoArchivio, QStringLiteral("L'addebito non è stato registrato."),
                                         [&](const vm::db::Database &db) { esito = AddebitoRistorante::addebitaLetta(db, indice, a); });
            // A failed write returns an empty text, so it is not mistaken for an invoiced booking.
            return scritta ? esito.fatturata : QString();
        },
        [&](const QString &domanda) { return chiediSeFatturata(domanda); });
    if (scritta && esito.altraPostazione) {
        const shared::AltraPostazione::Conflitto conflitto{RegistrazionePrenotazione::record(a.letta.righeTestata(), indice),
                                                           *esito.altraPostazione};
        if (shared::RifiutoPrimaDiAltraPostazione(m_ctx.dialogs, conflitto, QStringLiteral("addebitarla alla camera")))
            ricaricaDopoRifiuto();
        return;
    }
    if (scritta && !esito.fatturata.isEmpty())
        return; // not charged, as the operator chose: the frame stays as it is
    using E = AddebitoRistorante::Esito;
    if (scritta && esito.esito == E::NonTrovata)
        m_ctx.dialogs.message(QStringLiteral("Attenzione, la prenotazione non esiste più: nessun addebito registrato."),
                              ui::Buttons::Ok, ui::Icon::Critical);
    else if (scritta && esito.esito == E::GiaAddebitata)
        m_ctx.dialogs.message(QStringLiteral("Attenzione, il movimento è già stato addebitato ad una camera"), ui::Buttons::Ok,
                              ui::Icon::Critical);
    else if (scritta && esito.esito == E::CameraNonAperta)
        m_ctx.dialogs.message(bookings::AddebitoCamera::messaggioNonAperta(), ui::Buttons::Ok, ui::Icon::Critical);
    else if (scritta && esito.esito == E::PrezzoZero)
        m_ctx.dialogs.message(QString::fromUtf8(MessaggioPrezzoZero), ui::Buttons::Ok, ui::Icon::Critical);
    // Reached after a charge, after the refusals above and after a failed write alike: the list is
    // read again and the entry emptied. The confirmation at the end is given only for a charge
    // really made.
    Aggiorna_Click();
    CheckAddebitaConto->setChecked(false);
    svuotaVoce();
    if (scritta && esito.esito == E::Addebitata)
        messaggioFatto();
}

void F_PrenotazioniRistorante::Command3_Click()
{
    // The hidden key is the room booking charged; without one there is nothing to take back.
    if (chiaveDiAddebito(IndicePrenotazioneDaAddebitare->text()) == 0) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione il movimento selezionato non è stato addebitato a nessuna camera"));
        return;
    }
    if (m_ctx.dialogs.message(QStringLiteral("Attenzione, cancellare l'addebito della prenotazione selezionata?"),
                              ui::Buttons::YesNo, ui::Icon::Question, QString(), ui::Answer::No)
        != ui::Answer::Yes)
        return;
    if (!consentito())
        return;
    // Taken before confirmLeave, since a save at that question empties the entry and its key.
    const std::int32_t indice = chiaveDiAddebito(IndicePrenotazione->text());
    if (!confirmLeave())
        return;
    // The charge the entry showed is the one taken back.
    const shared::RecordLetto letta = voceLetta(indice);
    std::optional<shared::AltraPostazione::Stato> altrove;
    bool scritta = false;
    // One attempt at taking the charge back. It returns the invoice text if that stopped it,
    // otherwise an empty one, and leaves the outcome in scritta and altrove. A second attempt
    // overwrites both, so the code below judges the last one.
    const auto scrivi = [&](AddebitoRistorante::SeFatturata seFatturata) {
        QString fatturata;
        scritta = m_ctx.errori.write(m_ctx.stato.programma.PercorsoArchivio, QStringLiteral("L'addebito non è stato cancellato."),
                                     [&](const vm::db::Database &db) {
                                         // Cleared inside the write, so that no text from an
                                         // earlier run of this body can remain.
                                         fatturata.clear();
                                         altrove = AddebitoRistorante::cancellaAddebitoLetta(db, indice, letta, seFatturata, &fatturata);
                                     });
        return scritta ? fatturata : QString();
    };
    // A charge the room booking's closing document billed is taken back only after the operator's Yes.
    if (const QString fatturata = scrivi(AddebitoRistorante::SeFatturata::Rifiuta); !fatturata.isEmpty()) {
        if (!chiediSeFatturata(AddebitoRistorante::domandaTogliere(fatturata)))
            return; // nothing written: the entry stays as it is
        // The same write again, now with the rule that goes on in spite of the invoice.
        scrivi(AddebitoRistorante::SeFatturata::Addebita);
    }
    if (scritta && altrove) {
        if (shared::RifiutoPrimaDiAltraPostazione(m_ctx.dialogs, {RegistrazionePrenotazione::record(letta.righeTestata(), indice), *altrove},
                                                  QStringLiteral("cancellarne l'addebito")))
            ricaricaDopoRifiuto();
        return;
    }
    // A failed write also ends here, with the entry emptied and the list read again, but without
    // the confirmation.
    svuotaVoce();
    Aggiorna_Click();
    if (scritta)
        messaggioFatto();
}

} // namespace vm::restaurant
