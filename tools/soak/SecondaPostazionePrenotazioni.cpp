// The second workstation: the booking forms' saves and deletions at another desk.
#include "tools/soak/SecondaPostazione.h"

#include "tools/soak/FinestraAltraPostazione.h"

#include "beach/ClientiPrenotazioneSpiaggia.h"
#include "beach/RegistrazionePrenotazioneSpiaggia.h"
#include "bookings/CancellazionePrenotazione.h"
#include "bookings/SceltaClienti.h"
#include "bookings/MappaAnagrafiche.h"
#include "bookings/RegistrazionePrenotazione.h"
#include "bookings/RigaOspite.h"
#include "bookings/ServiziSky.h"
#include "halls/CaricamentoSala.h"
#include "halls/PrenotazioniSale.h"
#include "halls/RegistrazionePrenotazioneSala.h"

#include "core/Clock.h"
#include "db/Database.h"

namespace vm::soak {

namespace {

QString oggiNelBox()
{
    return vm::core::Clock::today().toDateText();
}

// Rows numbered 1..n in a column, as the grids renumber theirs.
void rinumeraRighe(QList<QStringList> &righe, int colonna)
{
    for (int r = 0; r < righe.size(); ++r)
        righe[r][colonna] = QString::number(r + 1);
}

} // namespace

// Turns the command's name into a small edit and hands it to the save of its area, which loads the
// booking, applies the edit and registers the result. An edit returns false when it has nothing to
// work on or does not know the name; the save then answers Esito::Nulla and writes nothing. An
// area other than Sale and Spiaggia means rooms.
SecondaPostazione::Risposta SecondaPostazione::salvataggio(const QString &nome, const QStringList &a)
{
    const QString area = a.value(0);
    const auto prenotazione = std::int32_t(a.value(1).toLong());
    const QString testo = a.value(2);
    // The same third argument is read both as text and as a number; each edit uses the one it
    // needs. For a note or a name the number is simply left unused.
    const int scelta = int(a.value(2).toLong());
    if (area == QLatin1String("Sale"))
        return salvaSala(prenotazione, [&](halls::PrenotazioneSala &p) {
            using namespace halls;
            if (nome == QLatin1String("nota")) {
                p.testata.notePrenotazione = testo;
            } else if (nome == QLatin1String("ospite")) {
                // The row is created at the grid's full width with empty cells, so the writes by
                // column below stay in range and the untouched columns are blank.
                QStringList r(ColonneRiferimenti::Colonne);
                r[ColonneRiferimenti::Contatto] = testo;
                p.riferimenti << r;
                // The new row has no number of its own until this runs.
                rinumeraRighe(p.riferimenti, ColonneRiferimenti::IndiceRiga);
            } else if (nome == QLatin1String("ospiteTolto")) {
                if (p.riferimenti.isEmpty())
                    return false;
                // The choice wraps round the rows present: choice 5 with 3 contacts removes
                // position 2. The empty list is turned away above, since the remainder by zero is
                // undefined.
                p.riferimenti.removeAt(scelta % p.riferimenti.size());
                // Closes the gap left by the removal: rows 1, 2, 3 without the second would
                // otherwise stay 1, 3.
                rinumeraRighe(p.riferimenti, ColonneRiferimenti::IndiceRiga);
            } else if (nome == QLatin1String("servizio")) {
                QStringList r(ColonneAccessori::Colonne);
                r[ColonneAccessori::IndiceAccessorio] = QStringLiteral("0");
                r[ColonneAccessori::Data] = oggiNelBox();
                r[ColonneAccessori::Tipo] = QStringLiteral("BAR");
                r[ColonneAccessori::Descrizione] = testo;
                r[ColonneAccessori::Qta] = QStringLiteral("1");
                // The price goes through a number and back so that it is written in the grids' own
                // format; a missing or unreadable price becomes 0.
                r[ColonneAccessori::Prezzo] = PrenotazioniSale::testoNumero(a.value(3).toDouble());
                r[ColonneAccessori::Iva] = QStringLiteral("10");
                p.accessori << r;
                rinumeraRighe(p.accessori, ColonneAccessori::IndiceRiga);
            } else {
                return false;
            }
            return true;
        });
    if (area == QLatin1String("Spiaggia"))
        return salvaSpiaggia(prenotazione, [&](beach::PrenotazioneSpiaggia &p) {
            using beach::ClienteSpiaggia;
            if (nome == QLatin1String("nota")) {
                p.testata.notePrenotazione = testo;
            } else if (nome == QLatin1String("ospite")) {
                ClienteSpiaggia c;
                c[ClienteSpiaggia::RagSociale] = testo;
                // The text is split at the first space: "Alfa Beta Gamma" gives Alfa here and
                // "Beta Gamma" as the name below. A single word leaves the name empty.
                c[ClienteSpiaggia::Cognome] = testo.section(u' ', 0, 0);
                c[ClienteSpiaggia::Nome] = testo.section(u' ', 1);
                beach::ClientiPrenotazioneSpiaggia::inserisci(p.clienti, 0, c, false);
            } else if (nome == QLatin1String("ospiteTolto")) {
                if (p.clienti.isEmpty())
                    return false;
                // Wraps the choice as the hall contacts do, after the same guard against an empty
                // list.
                p.clienti.removeAt(scelta % p.clienti.size());
            } else {
                return false;
            }
            return true;
        });
    return salvaCamere(prenotazione, [&](bookings::SchedaPrenotazione &s) {
        using M = bookings::MappaAnagrafiche;
        if (nome == QLatin1String("nota")) {
            s.testata.notePrenotazione = testo;
        } else if (nome == QLatin1String("prezzoCamera")) {
            // The first room line's price typed over, as its grid's entry takes it.
            for (int r = 0; r < s.camere.conteggio(); ++r)
                if (s.camere.soggiorno(r)) {
                    // Lines that are not a stay are passed over, so the price lands on a room
                    // line.
                    s.camere.righe().setCella(r, bookings::RigheCamere::Prezzo, testo);
                    // Leaves at the first stay found; without this every room of the booking would
                    // take the new price.
                    return true;
                }
            return false;
        } else if (nome == QLatin1String("chiusura")) {
            // A booking already closed has nothing to change, so no save is made for it.
            if (s.testata.prenotazioneChiusa)
                return false;
            s.testata.prenotazioneChiusa = true; // "chiudere la prenotazione solo se…": OK
        } else if (nome == QLatin1String("ospite")) {
            // The guest panel's insert, for a guest of the first room.
            bookings::RigaOspite::Pannello o;
            o.ragSociale = testo;
            o.cognome = testo.section(u' ', 0, 0);
            o.nome = testo.section(u' ', 1);
            o.maschio = true;
            o.tipoTrattamento = QStringLiteral("Pernottamento");
            o.tipoDiAlloggiato = QStringLiteral("OSPITE SINGOLO");
            for (int r = 0; r < s.camere.conteggio() && o.nroCameraCliente.isEmpty(); ++r)
                if (s.camere.soggiorno(r)) {
                    // Filling the room number is also what ends the loop, through its isEmpty()
                    // test. A stay whose number is still blank does not end it, and a later stay
                    // then overwrites the dates taken from it.
                    o.nroCameraCliente = s.camere.cella(r, bookings::RigheCamere::NroCamera);
                    o.dataArrivo = s.camere.cella(r, bookings::RigheCamere::DataArrivo);
                    o.dataPartenza = s.camere.cella(r, bookings::RigheCamere::DataPartenza);
                }
            // A value from controlla is an objection to the guest. The edit is dropped, and the
            // caller sees "nulla da cambiare" and not a refusal.
            if (bookings::RigaOspite::controlla(o))
                return false;
            bookings::RigaOspite::scrivi(s.anagrafiche, -1, o, QStringLiteral("0"), QStringLiteral("16"));
        } else if (nome == QLatin1String("ospiteTolto")) {
            // Positions of the rows that carry a name. The choice runs over these alone, so a
            // blank row is never the one removed: with names at rows 0, 2 and 3, choice 4 gives 4
            // % 3 = 1 and removes row 2.
            QList<int> conNome;
            for (int r = 0; r < s.anagrafiche.conteggio(); ++r)
                if (!s.anagrafiche.cella(r, M::RagSociale).trimmed().isEmpty())
                    conNome << r;
            if (conNome.isEmpty())
                return false;
            s.anagrafiche.righe().rimuovi(conNome.at(scelta % conNome.size()));
        } else {
            return false;
        }
        return true;
    });
}

// Loads a room booking, edits it and saves it in one go. It always starts from a new reading
// through carica and does not use a window held in m_finestre. The checks run on the edited form,
// in the order the form makes them, and the first that fails gives the message.
SecondaPostazione::Risposta SecondaPostazione::salvaCamere(std::int32_t indice,
                                                           const std::function<bool(bookings::SchedaPrenotazione &)> &cambia)
{
    using bookings::RegistrazionePrenotazione;
    const auto finestra = carica(QStringLiteral("Camere"), indice);
    if (!finestra)
        return {Esito::Nulla, QStringLiteral("la prenotazione non esiste")};
    // The window is shared and constant, so the edit works on a copy of its form.
    bookings::SchedaPrenotazione s = finestra->camere;
    if (!cambia(s))
        return {Esito::Nulla, QStringLiteral("nulla da cambiare")};
    // Registra_Click: its checks, then the guests as stored, then the save.
    bookings::ServiziSky sky;
    RegistrazionePrenotazione registrazione(m_stato, m_errori, sky);
    if (!registrazione.numeroLibero(s.testata))
        return {Esito::Rifiutata, RegistrazionePrenotazione::messaggioNumeroUsato()};
    // The outcome type is shared with the save: Registrata here means no more than that no room is
    // taken. Anything else is refused with the name of the room in the way.
    if (const auto camere = registrazione.cameraImpegnata(indice, s.camere); camere.esito != RegistrazionePrenotazione::Esito::Registrata)
        return {Esito::Rifiutata, RegistrazionePrenotazione::messaggioCameraImpegnata(camere.camera)};
    // Counts stays and not grid lines, since a line need not be a stay.
    if (s.camere.soggiorni() == 0)
        return {Esito::Rifiutata, QStringLiteral("Attenzione inserire almeno una camera")};
    // The callback answers yes if the choice has to ask. The rows it returns replace the form's
    // own before the save, so what gets registered is the chosen guests and not the grid as
    // edited.
    const auto scelti = bookings::SceltaClienti::scegli(s.anagrafiche.righe(), bookings::MappaAnagrafiche::RagSociale, [] { return true; });
    s.anagrafiche.righe() = scelti->righe;
    const RegistrazionePrenotazione::Risultato r = registrazione.registra(s, false);
    // The number and the rooms were checked above, but the save can still report them, as the
    // archive may have changed in between. After a success apri replaces the held window with the
    // state just saved, so a later billing from that window does not start from the reading before
    // it.
    switch (r.esito) {
    case RegistrazionePrenotazione::Esito::Registrata: apri(QStringLiteral("Camere"), indice); return {Esito::Fatto, QString()};
    case RegistrazionePrenotazione::Esito::NumeroUsato: return {Esito::Rifiutata, RegistrazionePrenotazione::messaggioNumeroUsato()};
    // Both outcomes share one message, built from the room the save names.
    case RegistrazionePrenotazione::Esito::CameraImpegnata:
    case RegistrazionePrenotazione::Esito::DateNonValide:
        return {Esito::Rifiutata, RegistrazionePrenotazione::messaggioCameraImpegnata(r.camera)};
    case RegistrazionePrenotazione::Esito::AltraPostazione: return {Esito::Rifiutata, shared::AltraPostazione::rifiuto(r.conflitto)};
    case RegistrazionePrenotazione::Esito::NonEseguita: break;
    }
    return {Esito::Fallita, QString()};
}

// Looks for the booking first, so that one already gone answers Nulla and Fallita is left for a
// deletion that did not go through. A window held for the booking stays in m_finestre: a later
// billing with tenuta still starts from that reading.
SecondaPostazione::Risposta SecondaPostazione::cancellaCamere(std::int32_t indice)
{
    bookings::CancellazionePrenotazione cancellazione(m_stato, m_errori);
    if (!cancellazione.esiste(indice))
        return {Esito::Nulla, QStringLiteral("la prenotazione non esiste")};
    return {cancellazione.cancella(indice) ? Esito::Fatto : Esito::Fallita, QString()};
}

// Saves a hall booking. The object handed to registra carries two states side by side: the booking
// as read (letto, caricata, clienteCaricato) and the one being edited (testata, sale, accessori,
// riferimenti). Both are filled before the edit runs, and the edits in salvataggio touch only the
// second.
SecondaPostazione::Risposta SecondaPostazione::salvaSala(std::int32_t indice, const std::function<bool(halls::PrenotazioneSala &)> &cambia)
{
    using halls::CaricamentoSala;
    using halls::RecordPrenotazioneSala;
    using halls::RegistrazionePrenotazioneSala;
    // The window's load: the booking in one reading, its header and its three grids (all their
    // extras) made from it.
    const auto finestra = carica(QStringLiteral("Sale"), indice);
    if (!finestra)
        return {Esito::Nulla, QStringLiteral("la prenotazione non esiste")};
    const shared::RecordLetto &letto = finestra->sala;
    halls::PrenotazioneSala p;
    // Relies on carica having given a window only for a record that was found.
    p.testata = *CaricamentoSala::testataDa(letto);
    // Taken before the edit, so it keeps the customer as loaded whatever happens to the header
    // afterwards.
    p.clienteCaricato = p.testata.cliente;
    p.caricata = {letto.righeTestata(), CaricamentoSala::griglia(letto, RecordPrenotazioneSala::Sale),
                  CaricamentoSala::griglia(letto, RecordPrenotazioneSala::Accessori),
                  CaricamentoSala::griglia(letto, RecordPrenotazioneSala::Riferimenti)};
    p.letto = letto;
    // The working grids start as copies of the loaded rows; changing them leaves caricata as it
    // was read.
    p.sale = p.caricata.sale.righe;
    p.accessori = p.caricata.accessori.righe;
    p.riferimenti = p.caricata.riferimenti.righe;
    if (!cambia(p))
        return {Esito::Nulla, QStringLiteral("nulla da cambiare")};
    RegistrazionePrenotazioneSala registrazione(m_stato, m_errori, m_avvisi);
    // Here a value means a refusal, and its message is passed on as it is. Nothing has been
    // written yet at this point.
    if (const auto rifiuto = registrazione.controlla(p))
        return {Esito::Rifiutata, rifiuto->messaggio};
    const auto r = registrazione.registra(p, false);
    // A refusal is expected here too, although controlla has passed: registra has a Rifiutata
    // outcome with a message of its own. Only a successful save opens the window again; the other
    // outcomes leave the held one as it was.
    switch (r.esito) {
    case RegistrazionePrenotazioneSala::Esito::Registrata: apri(QStringLiteral("Sale"), indice); return {Esito::Fatto, QString()};
    case RegistrazionePrenotazioneSala::Esito::Rifiutata: return {Esito::Rifiutata, r.rifiuto.messaggio};
    case RegistrazionePrenotazioneSala::Esito::AltraPostazione: return {Esito::Rifiutata, shared::AltraPostazione::rifiuto(r.conflitto)};
    case RegistrazionePrenotazioneSala::Esito::NonEseguita: break;
    }
    return {Esito::Fallita, QString()};
}

// Works as cancellaCamere does, with the existence test first and any held window left in place.
SecondaPostazione::Risposta SecondaPostazione::cancellaSala(std::int32_t indice)
{
    halls::PrenotazioniSale prenotazioni(m_stato, m_errori);
    if (!prenotazioni.esiste(indice))
        return {Esito::Nulla, QStringLiteral("la prenotazione non esiste")};
    return {prenotazioni.cancella(indice) ? Esito::Fatto : Esito::Fallita, QString()};
}

// Saves a beach booking with the same course as the rooms: new reading, edit, number check,
// guests, save. No check for a taken place is made beforehand; that comes back from registra as
// PostoImpegnato.
SecondaPostazione::Risposta SecondaPostazione::salvaSpiaggia(std::int32_t indice,
                                                             const std::function<bool(beach::PrenotazioneSpiaggia &)> &cambia)
{
    using beach::RegistrazionePrenotazioneSpiaggia;
    const auto finestra = carica(QStringLiteral("Spiaggia"), indice);
    if (!finestra)
        return {Esito::Nulla, QStringLiteral("la prenotazione non esiste")};
    const beach::PrenotazioneSpiaggiaCaricata &caricata = finestra->spiaggia;
    // The edit goes to a copy, because registra is given both this and the untouched reading it
    // came from.
    beach::PrenotazioneSpiaggia p = caricata.valori;
    if (!cambia(p))
        return {Esito::Nulla, QStringLiteral("nulla da cambiare")};
    RegistrazionePrenotazioneSpiaggia registrazione(m_stato, m_errori);
    if (!registrazione.numeroLibero(p.testata))
        return {Esito::Rifiutata, RegistrazionePrenotazioneSpiaggia::messaggioNumeroUsato()};
    // The callback agrees to whatever is asked. The result comes as rows, so it is turned back
    // into guests before it can replace those of the booking.
    const auto scelti = beach::ClientiPrenotazioneSpiaggia::daRegistrare(p.clienti, [] { return true; });
    p.clienti = beach::ClientiPrenotazioneSpiaggia::clienti(scelti->righe);
    const auto r = registrazione.registra(p, caricata, vm::core::Clock::today());
    switch (r.esito) {
    case RegistrazionePrenotazioneSpiaggia::Esito::Registrata: apri(QStringLiteral("Spiaggia"), indice); return {Esito::Fatto, QString()};
    case RegistrazionePrenotazioneSpiaggia::Esito::NumeroUsato:
        return {Esito::Rifiutata, RegistrazionePrenotazioneSpiaggia::messaggioNumeroUsato()};
    // The save names the place that is taken, and the message is built from it.
    case RegistrazionePrenotazioneSpiaggia::Esito::PostoImpegnato:
        return {Esito::Rifiutata, RegistrazionePrenotazioneSpiaggia::messaggioPostoImpegnato(r.posto)};
    case RegistrazionePrenotazioneSpiaggia::Esito::AltraPostazione:
        return {Esito::Rifiutata, shared::AltraPostazione::rifiuto(r.conflitto)};
    // Leaves the switch for the common failure below, which carries no message.
    case RegistrazionePrenotazioneSpiaggia::Esito::NonEseguita: break;
    }
    return {Esito::Fallita, QString()};
}

// Uses the same registration object as the save, for both the existence test and the removal; a
// booking that is not there answers Nulla.
SecondaPostazione::Risposta SecondaPostazione::cancellaSpiaggia(std::int32_t indice)
{
    beach::RegistrazionePrenotazioneSpiaggia registrazione(m_stato, m_errori);
    if (!registrazione.esiste(indice))
        return {Esito::Nulla, QStringLiteral("la prenotazione non esiste")};
    return {registrazione.elimina(indice) ? Esito::Fatto : Esito::Fallita, QString()};
}

} // namespace vm::soak
