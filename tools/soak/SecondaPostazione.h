#pragma once

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "documents/DialoghiDocumento.h"

#include "core/FixedClock.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace vm::bookings {
struct SchedaPrenotazione;
struct EsitoDocumentoPrenotazione;
}
namespace vm::halls {
struct PrenotazioneSala;
}
namespace vm::beach {
struct PrenotazioneSpiaggia;
}

namespace vm::soak {

// The second workstation: a program of its own on the sequence's archive (velmora_soak started
// with --seconda-postazione), so that its writes go through a connection of their own, as another
// desk's would. It reads one request a line and does what another desk's window does with it,
// through the program's own rules; it answers one line: "fatto", "rifiutata" (the rules refused
// it: nothing written) or "nulla" (nothing to do), a tab, and what its window told its operator.
// Its questions take the request's answer. Today is 15/07/2025, as for the forms.
//
// A request: the archive's path, the request's name and its values, tab-separated. The areas are
// "Camere", "Sale", "Spiaggia"; a guest is a hall booking's contact, a beach booking's customer.
//   ristorante <camera> <nroCamera> <giorno> <importo>   a restaurant booking made and charged
//   ristoranteSu <ristorante> <camera> <nroCamera> <importo>   a restaurant booking charged
//   ristoranteTolto <ristorante>                         its charge taken back
//   spiaggiaInCamera <spiaggia> <scelta> <importo> <saldata>   a beach booking charged to a room
//   chiamata <numero> <nroCamera> <giorno> <centesimi>    a call imported, the calls charged
//   sky <nroCamera> <giorno> <prezzo>                    a pay-TV event charged
//   acconto <area> <prenotazione> <importo> <descrizione>   a deposit added (the window closed)
//   accontoTolto <area> <prenotazione> <scelta>          a deposit deleted
//   documento <area> <prenotazione> <tipo> <saldata>     a document made from the booking
//   ospite <area> <prenotazione> <nome>, ospiteTolto <area> <prenotazione> <scelta>
//   servizio <prenotazione> <descrizione> <importo>      a hall booking's extra added
//   nota <area> <prenotazione> <testo>, chiusura <prenotazione>, cancellazione <area> <prenotazione>
// `scelta` picks among the rows there are, by its remainder.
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

    // The room bookings' windows.
    Risposta ristorante(const QStringList &a);
    Risposta ristoranteSu(std::int32_t indice, std::int32_t camera, const QString &nroCamera, double importo);
    Risposta ristoranteTolto(std::int32_t indice);
    Risposta spiaggiaInCamera(const QStringList &a);
    Risposta chiamata(const QStringList &a);
    Risposta sky(const QStringList &a);
    Risposta acconto(const QStringList &a);
    Risposta accontoTolto(const QStringList &a);
    Risposta documentoCamere(std::int32_t indice, const QString &tipo);
    // The booking form's save of the booking as just loaded, once `cambia` changed it (false:
    // nothing to change).
    Risposta salvaCamere(std::int32_t indice, const std::function<bool(bookings::SchedaPrenotazione &)> &cambia);
    Risposta cancellaCamere(std::int32_t indice);

    // The hall and beach bookings' windows.
    Risposta salvaSala(std::int32_t indice, const std::function<bool(halls::PrenotazioneSala &)> &cambia);
    Risposta documentoSala(std::int32_t indice, const QString &tipo);
    Risposta cancellaSala(std::int32_t indice);
    Risposta salvaSpiaggia(std::int32_t indice, const std::function<bool(beach::PrenotazioneSpiaggia &)> &cambia);
    Risposta documentoSpiaggia(std::int32_t indice, const QString &tipo);
    Risposta cancellaSpiaggia(std::int32_t indice);

    // What the window told, as a refusal; "nulla" when it told nothing.
    Risposta nonFatta() const;
    // What became of a document made from a booking.
    Risposta documentoFatto(const bookings::EsitoDocumentoPrenotazione &esito) const;
    // The number a document panel proposes for the type today.
    QString numeroDocumento(const QString &tipo);

    vm::core::FixedClock m_orologio;
    shared::StatoGlobale m_stato;
    Avvisi m_avvisi;
    shared::GestoreErrori m_errori;
};

} // namespace vm::soak
