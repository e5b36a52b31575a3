/*
 * Translates a user's database row into the permission flags the program tests. One table pairs
 * each column name with a pointer to its flag, and both clearing and loading walk that table, so a
 * new permission needs only its entry and a higher count. Clear first, then load: loading does not
 * reset flags by itself.
 */
#include "frontdesk/UserPermissions.h"

#include "db/Recordset.h"
#include "shared/ControlloPermessi.h"

namespace vm::frontdesk {

using P = shared::StatoGlobale::Permessi;

// The table is built on the first call and shared afterwards. Count must equal the number of
// entries: a larger one would leave null entries at the end, which the loops would then follow.
const std::array<UserPermissions::Column, UserPermissions::Count> &UserPermissions::columns()
{
    static const std::array<Column, Count> table = {{
        {"Anagrafiche", &P::PermessoAnagrafiche},
        {"ArriviEPartenze", &P::PermessoArriviEPartenze},
        {"Planning", &P::PermessoPlanning},
        {"Prenotazioni", &P::PermessoPrenotazioni},
        {"Spiaggia", &P::PermessoSpiaggia},
        {"Sale", &P::PermessoSale},
        {"GestioneCamere", &P::PermessoGestioneCamere},
        {"PrenotazioniRistorante", &P::PermessoPrenotazioniRistorante},
        {"Documenti", &P::PermessoDocumenti},
        {"CreditiDebiti", &P::PermessoCreditiDebiti},
        {"Listini", &P::PermessoListini},
        {"InvioTelematico", &P::PermessoInvioTelematico},
        {"PlanningSale", &P::PermessoPlanningSale},
        {"StoricoPrenotazioni", &P::PermessoStoricoPrenotazioni},
        {"StampaIstat", &P::PermessoStampaIstat},
        {"StampaSituazione", &P::PermessoStampaSituazione},
        {"Statistiche", &P::PermessoStatistiche},
        {"Sveglie", &P::PermessoSveglie},
        {"Centralino", &P::PermessoCentralino},
        {"StampaTotFattRic", &P::PermessoStampaTotFattRic},
        {"AnagraficheSoloLettura", &P::PermessoAnagraficheSoloLettura},
        {"PrenotazioniSoloLettura", &P::PermessoPrenotazioniSoloLettura},
        {"SpiaggiaSoloLettura", &P::PermessoSpiaggiaSoloLettura},
        {"SaleSoloLettura", &P::PermessoSaleSoloLettura},
        {"DocumentiSoloLettura", &P::PermessoDocumentiSoloLettura},
        {"CreditiDebitiSoloLettura", &P::PermessoCreditiDebitiSoloLettura},
        {"ListiniSoloLettura", &P::PermessoListiniSoloLettura},
    }};
    return table;
}

bool UserPermissions::isAdministrator(const QString &user)
{
    return shared::ControlloPermessi::isAmministratore(user);
}

void UserPermissions::clear(P &permessi)
{
    for (const Column &c : columns())
        permessi.*c.flag = false;
}

// A column the row lacks is skipped and its flag keeps the value it had, so flags left from
// another user must be cleared before this call.
void UserPermissions::load(const db::Recordset &row, P &permessi)
{
    for (const Column &c : columns()) {
        const QString column = QString::fromLatin1(c.column);
        if (!row.hasField(column))
            continue;
        const db::Value &value = row.value(column);
        // Null is ruled out before the conversion to a number. Only exactly 1 grants the
        // permission: 0, 2 and -1 all lower the flag.
        permessi.*c.flag = !value.isNull() && value.toDouble() == 1;
    }
}

} // namespace vm::frontdesk
