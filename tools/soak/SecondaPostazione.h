#pragma once

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "documents/DialoghiDocumento.h"

#include "core/FixedClock.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace vm::bookings {
struct SchedaPrenotazione;
}
namespace vm::halls {
struct PrenotazioneSala;
}
namespace vm::beach {
struct PrenotazioneSpiaggia;
}

namespace vm::soak {

struct FinestraAltraPostazione;

// The second workstation: a program of its own on the sequence's archive (velmora_soak started
// with --seconda-postazione), so that its writes go through a connection of their own, as another
// desk's would. It reads one request a line and does what another desk's window does with it,
// through the program's own rules; it answers one line: "fatto", "rifiutata" (the rules refused
// it: nothing written) or "nulla" (nothing to do), a tab, and what its window told its operator.
// Its questions take the request's answer. Today is 15/07/2025, as for the forms.
//
// Every command loads what it works on first, as its window does, and writes with that reading:
// a charge or a document bills the booking as its window loaded it. After a change of a booking
// (a save of its form, a deposit) the booking's window stays open, loaded again as stored then; a
// document or charge asked for with `finestra` bills the booking as that window holds it, so that
// what the first workstation wrote since is refused ("rifiutata", with the refusal's text), never
// billed. The window closes when the booking is billed.
//
// A request: the archive's path, the request's name and its values, tab-separated. The areas are
// "Camere", "Sale", "Spiaggia"; a guest is a hall booking's contact, a beach booking's customer.
//   ristorante <camera> <nroCamera> <giorno> <importo>   a restaurant booking made and charged
//   ristoranteSu <ristorante> <camera> <nroCamera> <importo>   a restaurant booking charged
//   ristoranteTolto <ristorante>                         its charge taken back
//   spiaggiaInCamera <spiaggia> <scelta> <risposta> [finestra]   a beach booking charged to a room
//                                                        at its total, as the charge frame proposes
//   chiamata <numero> <nroCamera> <giorno> <centesimi>    a call imported, the calls charged
//   sky <nroCamera> <giorno> <prezzo>                    a pay-TV event charged
//   acconto <area> <prenotazione> <importo> <descrizione>   a deposit added (the window closed)
//   accontoTolto <area> <prenotazione> <scelta>          a deposit deleted
//   documento <area> <prenotazione> <tipo> <risposta> [finestra]   a document made from the
//                                                        booking (a room booking's closing one for
//                                                        the answer "1", else its deposits')
//   ospite <area> <prenotazione> <nome>, ospiteTolto <area> <prenotazione> <scelta>
//   servizio <prenotazione> <descrizione> <importo>      a hall booking's extra added
//   prezzoCamera Camere <prenotazione> <importo>         a room booking's first room line repriced
//   nota <area> <prenotazione> <testo>, chiusura <prenotazione>, cancellazione <area> <prenotazione>
// `scelta` picks among the rows there are, by its remainder; `risposta` "1" answers its questions
// Yes, anything else No.
class SecondaPostazione
{
public:
    SecondaPostazione();

    QString esegui(const QStringList &richiesta);

    // Reads requests until its input closes; the program's exit status.
    static int corri();

    enum class Esito { Fatto, Rifiutata, Nulla, Fallita }; // Fallita: the archive failed it
    struct Risposta {
        Esito esito = Esito::Nulla;
        QString testo; // none: what the window told
    };

private:
    // Its windows' messages, kept for the answer; a question takes the request's answer.
    class Avvisi : public documents::DialoghiDocumento
    {
    public:
        void messaggio(const QString &testo, Icona, const QString & = QString()) override { testi << testo; }
        bool conferma(const QString &testo, Icona, const QString & = QString()) override;
        void occupato() override {}
        bool domanda(const QString &testo, Icona) override;
        void notifica(const QString &testo) override { testi << testo; }

        QStringList testi;
        bool risposta = false;
    };

    Risposta richiesta(const QString &nome, const QStringList &a);
    // The requests that change a booking through its form's save.
    Risposta salvataggio(const QString &nome, const QStringList &a);
    // The requests that bill a booking: its document, its charge to a room.
    Risposta fatturazione(const QString &nome, const QStringList &a);

    // The booking windows: loaded as the forms load them (nothing for a booking not stored), kept
    // open after a change (`apri`), taken when a command bills the booking (`tenuta`: the window
    // kept, when there is one; else the booking loaded now).
    std::shared_ptr<const FinestraAltraPostazione> carica(const QString &area, std::int32_t indice);
    void apri(const QString &area, std::int32_t indice);
    std::shared_ptr<const FinestraAltraPostazione> finestra(const QString &area, std::int32_t indice, bool tenuta);

    // The room bookings' windows.
    Risposta ristorante(const QStringList &a);
    Risposta ristoranteSu(std::int32_t indice, std::int32_t camera, const QString &nroCamera, double importo);
    Risposta ristoranteTolto(std::int32_t indice);
    Risposta spiaggiaInCamera(std::int32_t indice, int scelta, bool tenuta);
    Risposta chiamata(const QStringList &a);
    Risposta sky(const QStringList &a);
    Risposta acconto(const QStringList &a);
    Risposta accontoTolto(const QStringList &a);
    Risposta documentoCamere(std::int32_t indice, const QString &tipo, bool tenuta);
    // The booking form's save of the booking as just loaded, once `cambia` changed it (false:
    // nothing to change).
    Risposta salvaCamere(std::int32_t indice, const std::function<bool(bookings::SchedaPrenotazione &)> &cambia);
    Risposta cancellaCamere(std::int32_t indice);

    // The hall and beach bookings' windows.
    Risposta salvaSala(std::int32_t indice, const std::function<bool(halls::PrenotazioneSala &)> &cambia);
    Risposta documentoSala(std::int32_t indice, const QString &tipo, bool tenuta);
    Risposta cancellaSala(std::int32_t indice);
    Risposta salvaSpiaggia(std::int32_t indice, const std::function<bool(beach::PrenotazioneSpiaggia &)> &cambia);
    Risposta documentoSpiaggia(std::int32_t indice, const QString &tipo, bool tenuta);
    Risposta cancellaSpiaggia(std::int32_t indice);

    // What the window told, as a refusal; "nulla" when it told nothing.
    Risposta nonFatta() const;
    // The number a document panel proposes for the type today.
    QString numeroDocumento(const QString &tipo);

    vm::core::FixedClock m_orologio;
    shared::StatoGlobale m_stato;
    Avvisi m_avvisi;
    shared::GestoreErrori m_errori;
    // The windows left open, by "area|key", on the archive they were loaded from.
    std::map<QString, std::shared_ptr<const FinestraAltraPostazione>> m_finestre;
    QString m_archivioFinestre;
};

} // namespace vm::soak
