#pragma once

#include "shared/StatoGlobale.h"

#include <QString>

namespace vm::shared {

// The one test of what the logged-in user may do, called where the action happens (a save, a
// delete, an insert, an import, the opening of an area), not only where a button is hidden.
// "Amministratore", in any mixture of case, may do everything. An area flag lets the user into
// the area; where the area has a read-only variant, that flag keeps the area open but refuses its
// saving, deleting and inserting. The administrator's own commands (configuration, users,
// companies) need the administrator, or a user who has just passed the administrator gate.
class ControlloPermessi
{
public:
    using Flag = bool StatoGlobale::Permessi::*;

    enum class Area {
        Anagrafiche,
        ArriviEPartenze,
        Planning,
        Prenotazioni,
        StoricoPrenotazioni,
        Spiaggia,
        Sale,
        PlanningSale,
        GestioneCamere,
        PrenotazioniRistorante,
        Documenti,
        CreditiDebiti,
        Listini,
        InvioTelematico,
        StampaIstat,
        StampaSituazione,
        Statistiche,
        Sveglie,
        Centralino,
        StampaTotFattRic,
    };
    enum class Azione {
        Apertura, // opening, reading, printing
        Modifica, // saving, deleting, inserting
    };

    static constexpr const char *Amministratore = "Amministratore";
    // The refusal an action reached without the right shows.
    static QString messaggioNegato() { return QStringLiteral("Attenzione, l'utente non ha il permesso per questa operazione."); }

    explicit ControlloPermessi(const StatoGlobale &stato) : m_stato(stato) {}

    // "Amministratore" in any mixture of case.
    static bool isAmministratore(const QString &utente);
    // The area's flag, and its read-only variant (nullptr when the area has none).
    static Flag flag(Area area);
    static Flag flagSoloLettura(Area area);

    // The logged-in user is the administrator.
    bool amministratore() const;
    // The administrator, or a user whom the administrator gate has just let through.
    bool amministrazione() const;
    bool consente(Area area, Azione azione = Azione::Apertura) const;
    // The area is open to the user but only for reading.
    bool soloLettura(Area area) const;

    // The same tests on a user and flags given, for the tables of commands that name a flag.
    static bool consente(const QString &utente, const StatoGlobale::Permessi &permessi, Flag flag);
    static bool consenteModifica(const QString &utente, const StatoGlobale::Permessi &permessi, Flag flag,
                                 Flag soloLettura);

private:
    const StatoGlobale &m_stato;
};

} // namespace vm::shared
