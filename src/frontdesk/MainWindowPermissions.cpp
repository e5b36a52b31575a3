/*
 * Turns a user and the permission flags into the list of controls to hide or disable, and answers
 * single permission questions. The rules are constant data that restrictions() runs through in
 * order, while allowed() and mayGroupBookings() leave the decision to ControlloPermessi.
 */
#include "frontdesk/MainWindowPermissions.h"

#include "frontdesk/UserPermissions.h"

#include "shared/ControlloPermessi.h"

namespace vm::frontdesk {

using P = shared::StatoGlobale::Permessi;

const QList<MainWindowPermissions::Rule> &MainWindowPermissions::rules()
{
    // Each flag is a pointer to a member, so the table holds no permission values itself. The same
    // rows serve different users, being read against the Permessi passed to restrictions().
    static const QList<Rule> list = {
        {"mConfigurazioni", nullptr, Effect::Hide},
        {"mBackup", nullptr, Effect::Hide},
        {"mOttimizzazioneArchivio", nullptr, Effect::Hide},
        {"Command8", nullptr, Effect::Hide},
        {"AggiornamentoOnLine", nullptr, Effect::Disable},
        {"Anagrafiche", &P::PermessoAnagrafiche, Effect::Disable},
        {"Command2", &P::PermessoArriviEPartenze, Effect::Disable},
        {"Command3", &P::PermessoPlanning, Effect::Disable},
        {"Command5", &P::PermessoStoricoPrenotazioni, Effect::Disable},
        {"CSpiaggia", &P::PermessoSpiaggia, Effect::Disable},
        {"Command9", &P::PermessoSale, Effect::Disable},
        {"Command12", &P::PermessoPlanningSale, Effect::Disable},
        {"Command10", &P::PermessoGestioneCamere, Effect::Disable},
        {"Command11", &P::PermessoPrenotazioniRistorante, Effect::Disable},
        {"Command7", &P::PermessoDocumenti, Effect::Disable},
        {"mCreditiDebiti", &P::PermessoCreditiDebiti, Effect::Hide},
        {"mListini", &P::PermessoListini, Effect::Hide},
        {"Command15", &P::PermessoCentralino, Effect::Disable},
        {"mStampaIstat", &P::PermessoStampaIstat, Effect::Hide},
        {"mStampaSituazione", &P::PermessoStampaSituazione, Effect::Hide},
        {"Statistiche", &P::PermessoStatistiche, Effect::Disable},
        {"Command4", &P::PermessoSveglie, Effect::Disable},
        {"InvioTelematico", &P::PermessoInvioTelematico, Effect::Disable},
        {"m_CreditiPerCliente", &P::PermessoStampaTotFattRic, Effect::Disable},
    };
    return list;
}

// The result lists only what to take away; nothing in it says what to show or enable again. A user
// other than the administrator with all the listed flags set still gets the five rows that have no
// flag.
QList<MainWindowPermissions::Restriction> MainWindowPermissions::restrictions(const QString &user, const P &permessi)
{
    QList<Restriction> result;
    if (UserPermissions::isAdministrator(user))
        return result;
    // The null test must come first, since reading through a null member pointer is undefined.
    // With PermessoSale false, for example, Command9 is added with Disable.
    for (const Rule &r : rules())
        if (!r.flag || !(permessi.*r.flag))
            result << Restriction{QString::fromLatin1(r.control), r.effect};
    return result;
}

bool MainWindowPermissions::allowed(const QString &user, const P &permessi, bool P::*flag)
{
    return shared::ControlloPermessi::consente(user, permessi, flag);
}

bool MainWindowPermissions::mayGroupBookings(const QString &user, const P &permessi)
{
    return shared::ControlloPermessi::consenteModifica(user, permessi, &P::PermessoPrenotazioni,
                                                      &P::PermessoPrenotazioniSoloLettura);
}

} // namespace vm::frontdesk
