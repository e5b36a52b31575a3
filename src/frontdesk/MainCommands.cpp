/*
 * Ties the name of a control to the form it opens, through one constant table and a lookup that
 * scans it. The table carries only data: names as text, the permission as a pointer to a member of
 * Permessi, and two switches. Nothing here checks a permission or opens a form; a caller gets a
 * row and acts on its fields.
 */
#include "frontdesk/MainCommands.h"

namespace vm::frontdesk {

using P = shared::StatoGlobale::Permessi;
using H = MainCommands::HandOver;

// The list is a function-local static, built at the first call and kept until the program ends, so
// the reference and pointers to its rows stay valid.
const QList<MainCommands::Command> &MainCommands::all()
{
    // Rows are filled by position, and the last two fields, adminOnly and closesPanel, are both
    // bool, so swapping them still compiles. The control is the key, not the form: two menu
    // entries open F_RaggruppaPrenotazioni, one with no hand-over and one with Period. A row with
    // a null flag and adminOnly false, such as mInfo, states no permission.
    static const QList<Command> list = {
        // Menus
        {"mConfigurazioniGenerali", "F_Configurazioni", H::None, nullptr, true, false},
        {"mConfigurazioniCamere", "F_ConfiguraGriglia", H::None, nullptr, false, false}, // its own gate
        {"mConfigurazioneTabelle", "F_ArchivioCodici", H::None, nullptr, true, false},
        {"mConfigurazioniSale", "F_TipologiaSale", H::None, nullptr, true, false},
        {"mListinoCamere", "F_ListinoCamere", H::None, &P::PermessoListini, false, false},
        {"mListinoAccessori", "F_ListinoAccessori", H::None, &P::PermessoListini, false, false},
        {"mListinoSale", "F_ListinoSale", H::None, &P::PermessoListini, false, false},
        {"mListinoSpiaggia", "F_ListinoSpiaggia", H::None, &P::PermessoListini, false, false},
        {"mPagamenti", "scadenze", H::Company, &P::PermessoCreditiDebiti, false, false},
        {"mStampaSituazione", "F_StampaSituazione", H::None, &P::PermessoStampaSituazione, false, false},
        {"mStampaIstat", "F_StampaIstat", H::Company, &P::PermessoStampaIstat, false, false},
        {"mStampaPianoCamere", "F_GestioneCamereNEW", H::None, nullptr, false, false},
        {"m_CreditiPerCliente", "ScadenzePerCliente", H::Company, &P::PermessoStampaTotFattRic, false, false},
        {"mUnisciSeparaPrenotazioni", "F_RaggruppaPrenotazioni", H::None, &P::PermessoPrenotazioni, false, false},
        {"mRaggruppaPrenotazioni", "F_RaggruppaPrenotazioni", H::Period, &P::PermessoPrenotazioni, false, false},
        {"m_Istat_Sitra", "Istat_Sitra", H::Company, nullptr, false, false},
        {"mInfo", "info", H::None, nullptr, false, false},
        // Toolbar
        {"Anagrafiche", "F_SchedaAnagrafica", H::None, &P::PermessoAnagrafiche, false, true},
        {"Command2", "F_ArriviPartenze", H::Company, &P::PermessoArriviEPartenze, false, true},
        {"Command3", "F_GraficoPresenze", H::Company, &P::PermessoPlanning, false, true},
        {"Command5", "F_StoricoPrenotazioni", H::Company, &P::PermessoStoricoPrenotazioni, false, true},
        {"Statistiche", "F_Statistiche", H::Company, &P::PermessoStatistiche, false, true},
        {"InvioTelematico", "F_InvioTelematico", H::Company, &P::PermessoInvioTelematico, false, true},
        {"Command14", "F_Sky", H::None, nullptr, true, false},
        {"CSpiaggia", "F_Spiaggia", H::None, &P::PermessoSpiaggia, false, true},
        // Command panel
        {"Command9", "F_PrenotazioneSale", H::Company, &P::PermessoSale, false, true},
        {"Command12", "F_PlanningSale", H::Company, &P::PermessoPlanningSale, false, true},
        {"Command11", "F_PrenotazioniRistorante", H::None, &P::PermessoPrenotazioniRistorante, false, true},
        {"Command7", "DocumentoNew_E", H::Company, &P::PermessoDocumenti, false, true},
        {"Command4", "F_Sveglie", H::WakeUp, &P::PermessoSveglie, false, true},
        {"Command15", "F_ImportazioneCentralinoTelefonico", H::None, &P::PermessoCentralino, false, true},
        {"Command8", "Backup", H::None, nullptr, true, true},
        {"Command1", "F_ImportaDaCom", H::None, nullptr, false, false},
        {"Command10", "F_GestioneCamere", H::None, &P::PermessoGestioneCamere, false, true},
    };
    return list;
}

// Returns the first row whose control name matches exactly, upper and lower case included. The
// pointer aims into the static list, so the caller must not delete it.
const MainCommands::Command *MainCommands::find(const QString &control)
{
    for (const Command &c : all())
        if (control == QLatin1String(c.control))
            return &c;
    // A control outside the table ends here, so callers must test for null before reading the row.
    return nullptr;
}

} // namespace vm::frontdesk
