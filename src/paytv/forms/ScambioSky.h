#pragma once

#include "paytv/RigaScambioSky.h"

#include "db/DateTime.h"
#include "ui/Dialogs.h"

#include <QString>

#include <memory>
#include <optional>

namespace vm::core {
class StartedProgram;
}

namespace vm::paytv {

struct PayTvContext;

// One exchange with the pay-TV client program: the operation written into the exchange row, the
// busy mark, the wait window, the client started from the program folder with no arguments, and
// the wait until the client frees the row. The unattended exchange (the main window's button and
// timer) shows its wait window minimised, imports the bought events once the row is free, says
// nothing but which events were left to import because their price is no number, and closes the
// pay-TV window at its end, unless the window holds what the operator typed and has not saved:
// then its lists are read again around it. The pay-TV window's exchange ("FormSky") tells the
// operator why an exchange did not run or did not end.
//
// The wait runs pending events and reads the row every `pausaMs`; it ends when the row is free,
// when the client has ended without freeing it, or after `limiteMs`. A row the client left busy
// stays busy, but refuses no later exchange of this program once its client has ended, nor any
// exchange once the mark is older than RigaScambioSky::MinutiValiditaMarca.
class ScambioSky
{
public:
    static constexpr const char *ChiamanteFinestra = "FormSky";
    static constexpr const char *ProgrammaClient = "WebService.exe";

    static constexpr const char *InUso = "Attenzione, applicazione in uso attendere...";
    static constexpr const char *NonDisponibile = "Funzione non disponibile";
    static constexpr const char *NonAvviato = "Attenzione, il programma di comunicazione con Sky non si è avviato.";
    static constexpr const char *NonTerminato =
        "Attenzione, il programma di comunicazione con Sky si è chiuso senza completare l'operazione.";
    static constexpr const char *NonRisponde =
        "Attenzione, il programma di comunicazione con Sky non ha risposto entro il tempo previsto.";

    struct Tempi {
        int pausaMs = 500;
        int limiteMs = 5 * 60 * 1000;
    };
    enum class Esito { Rifiutato, ClientMancante, ClientNonAvviato, Completato, ClientTerminato, TempoScaduto };

    explicit ScambioSky(PayTvContext &ctx);
    ~ScambioSky();

    void setTempi(const Tempi &tempi) { m_tempi = tempi; }

    Esito EseguiOperazioneSky(const QString &operazione, const QString &chiamante);
    // Whether the client program started by the last exchange still runs.
    bool clientInCorso() const;

private:
    Esito esegui(const QString &operazione, bool finestra);
    Esito attendi(RigaScambioSky &riga);
    void avvisa(bool finestra, const char *testo, ui::Icon icona) const;

    PayTvContext &m_ctx;
    Tempi m_tempi;
    std::unique_ptr<core::StartedProgram> m_client;
    std::optional<vm::DateTime> m_marca; // the busy mark this program wrote last
};

} // namespace vm::paytv
