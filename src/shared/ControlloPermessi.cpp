/*
 * Decides what a user may do from the user name and a set of permission flags. An area is turned
 * into pointers to its flags through a fixed table, and the member tests pass these, with the
 * current user and flags, to the static tests that hold the actual rules. The state is held by
 * reference and read at each call, so a change of user or flags counts at once.
 */
#include "shared/ControlloPermessi.h"

#include <array>

namespace vm::shared {

using P = StatoGlobale::Permessi;

namespace {

// Pointers to members, not values: the table is fixed while the flags are read from whichever
// permissions are given. A null soloLettura marks an area without a read-only variant.
struct VocePermesso {
    ControlloPermessi::Flag flag;
    ControlloPermessi::Flag soloLettura;
};

// In the order of ControlloPermessi::Area.
constexpr std::array<VocePermesso, 20> kAree = {{
    {&P::PermessoAnagrafiche, &P::PermessoAnagraficheSoloLettura},
    {&P::PermessoArriviEPartenze, nullptr},
    {&P::PermessoPlanning, nullptr},
    {&P::PermessoPrenotazioni, &P::PermessoPrenotazioniSoloLettura},
    {&P::PermessoStoricoPrenotazioni, nullptr},
    {&P::PermessoSpiaggia, &P::PermessoSpiaggiaSoloLettura},
    {&P::PermessoSale, &P::PermessoSaleSoloLettura},
    {&P::PermessoPlanningSale, nullptr},
    {&P::PermessoGestioneCamere, nullptr},
    {&P::PermessoPrenotazioniRistorante, nullptr},
    {&P::PermessoDocumenti, &P::PermessoDocumentiSoloLettura},
    {&P::PermessoCreditiDebiti, &P::PermessoCreditiDebitiSoloLettura},
    {&P::PermessoListini, &P::PermessoListiniSoloLettura},
    {&P::PermessoInvioTelematico, nullptr},
    {&P::PermessoStampaIstat, nullptr},
    {&P::PermessoStampaSituazione, nullptr},
    {&P::PermessoStatistiche, nullptr},
    {&P::PermessoSveglie, nullptr},
    {&P::PermessoCentralino, nullptr},
    {&P::PermessoStampaTotFattRic, nullptr},
}};

const VocePermesso &voce(ControlloPermessi::Area area)
{
    // The enum value is the index, so both lists must change together; a value past the table's
    // end makes at() throw std::out_of_range.
    return kAree.at(std::size_t(area));
}

} // namespace

bool ControlloPermessi::isAmministratore(const QString &utente)
{
    return utente.compare(QLatin1String(Amministratore), Qt::CaseInsensitive) == 0;
}

ControlloPermessi::Flag ControlloPermessi::flag(Area area)
{
    return voce(area).flag;
}

ControlloPermessi::Flag ControlloPermessi::flagSoloLettura(Area area)
{
    return voce(area).soloLettura;
}

bool ControlloPermessi::amministratore() const
{
    return isAmministratore(m_stato.programma.UtenteCorrente);
}

bool ControlloPermessi::amministrazione() const
{
    return amministratore() || m_stato.programma.UtenteAmministratore
           || m_stato.programma.PasswordAmministratoreVerificata;
}

bool ControlloPermessi::consente(Area area, Azione azione) const
{
    const QString &utente = m_stato.programma.UtenteCorrente;
    if (azione == Azione::Modifica)
        return consenteModifica(utente, m_stato.permessi, flag(area), flagSoloLettura(area));
    return consente(utente, m_stato.permessi, flag(area));
}

bool ControlloPermessi::soloLettura(Area area) const
{
    // With both flags set, opening passes and changing fails, giving true. For the administrator
    // both pass, giving false.
    return consente(area) && !consente(area, Azione::Modifica);
}

bool ControlloPermessi::consente(const QString &utente, const P &permessi, Flag flag)
{
    // A null flag refuses everyone but the administrator, and is tested before it is dereferenced.
    return isAmministratore(utente) || (flag && permessi.*flag);
}

bool ControlloPermessi::consenteModifica(const QString &utente, const P &permessi, Flag flag, Flag soloLettura)
{
    // Comes first so that a read-only flag cannot restrict the administrator.
    if (isAmministratore(utente))
        return true;
    return consente(utente, permessi, flag) && !(soloLettura && permessi.*soloLettura);
}

} // namespace vm::shared
