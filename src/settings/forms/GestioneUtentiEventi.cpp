// The users' tab: the list, the row click, the save and the deletion.
#include "settings/forms/GestioneUtenti.h"

#include "settings/ArchivioUtenti.h"
#include "settings/CampiUtente.h"
#include "settings/forms/CampoPassword.h"
#include "settings/forms/SettingsContext.h"

#include "shared/StatoGlobale.h"
#include "shared/forms/DomandaModifiche.h"
#include "shared/forms/DomandeAltraPostazione.h"
#include "shared/forms/EvidenziaRiga.h"
#include "shared/forms/VerificaPermesso.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QLineEdit>

namespace vm::settings {

using ui::Buttons;
using ui::Icon;

namespace {

// Column c of the grid shows the field at position c of CampiUtente::colonneElenco(), with the key
// in column 0. These two numbers must stay in step with that list, since the permission columns
// start right after ColonnaPassword.
constexpr int ColonnaNome = 1;
constexpr int ColonnaPassword = 2;

} // namespace

// Refills the list but leaves the fields and m_record alone, so an edit in progress is still there
// when the operator comes back to the tab.
void GestioneUtenti::SelezionaScheda()
{
    AggiornaUtenti_Click();
    Utente->setFocus();
}

// Reads the users again and rebuilds the grid, with m_utenti[r] in row r + 1 because row 0 is the
// title: three users need four rows, and the last one, at index 2, stands in row 3. The other
// methods rely on this offset, so the grid and m_utenti must be filled together. The fields,
// m_corrente and m_caricata keep what they had.
void GestioneUtenti::AggiornaUtenti_Click()
{
    RigheArt->hide();
    RigheArt->setRows(1);
    // The same call fills m_lettura, from which mostraUtente later takes the row as it was read; a
    // save or a deletion hands that row on to detect a change made elsewhere.
    m_utenti = ArchivioUtenti(m_ctx.stato, m_ctx.errori).elenco(&m_lettura);
    const QStringList &colonne = CampiUtente::colonneElenco();
    RigheArt->setRows(int(m_utenti.size()) + 1);
    for (int r = 0; r < m_utenti.size(); ++r) {
        const SchedaUtente &u = m_utenti.at(r);
        RigheArt->setTextMatrix(r + 1, 0, QString::number(u.indice));
        RigheArt->setTextMatrix(r + 1, ColonnaNome, u.nome);
        // Only whether a password is stored: the value itself stays out of every control.
        RigheArt->setTextMatrix(r + 1, ColonnaPassword, u.passwordMemorizzata() ? QStringLiteral("*") : QString());
        for (int c = ColonnaPassword + 1; c < colonne.size(); ++c) {
            // The inactive mark is a member of its own and not one of the permissions, so its
            // column has to be told apart before the lookup by name.
            const bool acceso = colonne.at(c) == CampiUtente::nonAttivo() ? u.nonAttivo : u.permesso(colonne.at(c));
            RigheArt->setTextMatrix(r + 1, c, acceso ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
    RigheArt->show();
    DimensionaGrigliaUtenti_Click();
}

// Sets every width to 0 and then widens the name column alone, so the key, the password sign and
// the permissions stay in the grid as data without being seen. The name gets the visible width
// less 300 twips, and 0 when that would be negative: 4000 gives 3700, 200 gives 0.
void GestioneUtenti::DimensionaGrigliaUtenti_Click()
{
    RigheArt->hide();
    for (int c = 0; c < RigheArt->cols(); ++c)
        RigheArt->setColWidth(c, 0);
    RigheArt->setTextMatrix(0, ColonnaNome, QStringLiteral("Utente"));
    RigheArt->setColWidth(ColonnaNome, std::max(0, ui::Twips::fromPixels(RigheArt->viewport()->width()) - 300));
    RigheArt->setTextMatrix(0, int(CampiUtente::colonneElenco().indexOf(CampiUtente::nonAttivo())), QStringLiteral("Stato"));
    RigheArt->show();
}

// True lets the caller replace what is in the fields. With nothing modified no question is put;
// otherwise the question may run Ins_Click, which can refill m_utenti and empty the fields, so
// callers must not trust a row number or a reference into the list taken before this call.
bool GestioneUtenti::confermaUscita()
{
    return !m_record.modificato() || shared::ChiediSalvataggio(m_ctx.dialogs, m_record, [this] { Ins_Click(); });
}

void GestioneUtenti::RigheArt_Click()
{
    const int riga = RigheArt->mouseRow() >= 0 ? RigheArt->mouseRow() : RigheArt->row();
    // The upper bound also covers an empty list, where no row has a user behind it.
    if (riga < 1 || riga > m_utenti.size())
        return; // the title row
    // The key is copied before the question, as the row may mean another user afterwards. If key 7
    // was in row 3 and a refill puts it at index 4, row 5 is shown; if it is gone, no user is
    // loaded.
    const std::int32_t scelto = m_utenti.at(riga - 1).indice;
    if (!confermaUscita())
        return;
    // A save may have filled the list again: the user picked, found by its key.
    for (int i = 0; i < m_utenti.size(); ++i)
        if (m_utenti.at(i).indice == scelto)
            mostraUtente(i + 1);
}

// Loads the user of a grid row, counted from 1, into the fields; the caller must pass a row that
// has a user. m_corrente and m_caricata are set together, because the save takes the stored
// password from the first and the row for the conflict check from the second.
void GestioneUtenti::mostraUtente(int riga)
{
    shared::EvidenziaRiga(*RigheArt, m_ctx.stato.griglia, riga);
    m_corrente = m_utenti.at(riga - 1);
    m_caricata = m_lettura.riga(m_corrente.indice);
    Indice->setText(QString::number(m_corrente.indice));
    Utente->setText(m_corrente.nome);
    PasswordUtente->carica(m_corrente.passwordMemorizzata());
    ConfermaPasswordUtente->carica(m_corrente.passwordMemorizzata());
    // The area boxes first, so that their "Solo Lettura" boxes are enabled before they are set.
    for (const CampiUtente::Permesso &p : CampiUtente::permessi())
        casella(p.campo)->setChecked(m_corrente.permesso(p.campo));
    NonAttivo->setChecked(m_corrente.nonAttivo);
    // Has to follow the last box filled, otherwise loading a user would itself count as a
    // modification and bring up the save question.
    m_record.fissa();
}

// Ties a "Solo Lettura" box to its area; areas without one are skipped. Closing the area unticks
// the box as well as disabling it, because schedaDeiCampi looks at the tick alone and would store
// the permission of a disabled box. Opening the area enables the box without ticking it.
void GestioneUtenti::Area_Click(const QString &area)
{
    for (const CampiUtente::Permesso &p : CampiUtente::permessi()) {
        if (p.campo != area || p.soloLettura.isEmpty())
            continue;
        QCheckBox *soloLettura = casella(p.soloLettura);
        const bool aperta = casella(area)->isChecked();
        if (!aperta)
            soloLettura->setChecked(false);
        soloLettura->setEnabled(aperta);
    }
}

// Opens every area but leaves the read-only ticks and the inactive mark as they are, so this alone
// does not turn a read-only user into one with full access.
void GestioneUtenti::Command14_Click()
{
    for (const QString &area : CampiUtente::aree())
        casella(area)->setChecked(true);
}

void GestioneUtenti::Command15_Click()
{
    NonAttivo->setChecked(false);
    for (const QString &area : CampiUtente::aree())
        casella(area)->setChecked(false);
    for (const QString &campo : CampiUtente::soloLettura())
        casella(campo)->setChecked(false);
}

// Returns the frame to the state of a new user. The empty Indice reads as 0, and m_corrente and
// m_caricata are reset with it so that the next save does not carry the previous user's password
// or row.
void GestioneUtenti::PulisciCampiUtente()
{
    Indice->clear();
    Utente->clear();
    PasswordUtente->carica(false);
    ConfermaPasswordUtente->carica(false);
    m_corrente = SchedaUtente();
    m_caricata = {};
    Command15_Click();
    PulisciGrigliaUtente();
    m_record.fissa();
}

void GestioneUtenti::PulisciGrigliaUtente()
{
    shared::PulisciEvidenziazione(*RigheArt);
}

void GestioneUtenti::Command17_Click()
{
    if (!confermaUscita())
        return;
    PulisciCampiUtente();
    Utente->setFocus();
}

// Gathers the boxes into a record, with index 0 when Indice is empty. A newly typed password is
// not in it: that travels apart, in the PasswordInserita built by Ins_Click.
SchedaUtente GestioneUtenti::schedaDeiCampi() const
{
    SchedaUtente s;
    s.indice = Indice->text().toInt();
    s.nome = Utente->text();
    // The stored password of the user loaded, for a row another workstation deleted meanwhile.
    if (s.indice != 0 && s.indice == m_corrente.indice)
        s.password = m_corrente.password;
    s.nonAttivo = NonAttivo->isChecked();
    for (const CampiUtente::Permesso &p : CampiUtente::permessi())
        if (casella(p.campo)->isChecked())
            s.permessi.insert(p.campo);
    return s;
}

// Saves the fields once the operator's right to do so is confirmed. A refused or failed save
// leaves the fields as typed, so they can be corrected and saved again; a successful one refills
// the list and empties them.
void GestioneUtenti::Ins_Click()
{
    if (!shared::VerificaAmministrazione(m_ctx.stato, m_ctx.dialogs))
        return;
    const SchedaUtente scheda = schedaDeiCampi();
    // The password counts as unchanged when one is stored and neither box was touched. Editing
    // just the confirmation makes this false, and both texts then go on to registra as a new
    // entry.
    const bool invariata = scheda.passwordMemorizzata() && !PasswordUtente->modificata()
                           && !ConfermaPasswordUtente->modificata();
    const PasswordInserita password(PasswordUtente->text(), ConfermaPasswordUtente->text(), invariata);
    // Lives outside the lambda, which returns just the conflict, so that the result of the last
    // attempt can be read after the question.
    ArchivioUtenti::Risultato r;
    const shared::RispostaAltraPostazione risposta =
        shared::SalvaDopoDomanda(m_ctx.dialogs, m_caricata, [&](const shared::RigheCaricate &letta) {
            std::optional<shared::AltraPostazione::Scontro> scontro;
            r = ArchivioUtenti(m_ctx.stato, m_ctx.errori).registra(scheda, password, letta, &scontro);
            return scontro;
        });
    if (risposta == shared::RispostaAltraPostazione::Ricarica)
        ricarica(scheda.indice);
    // Sovrascrivi is the one answer after which r is used; a reload ends here too, its work
    // already done above.
    if (risposta != shared::RispostaAltraPostazione::Sovrascrivi)
        return;
    // Shown before the outcome is tested, so the text appears both for a refusal and for a user
    // that was stored with something to tell.
    if (!r.messaggio.isEmpty())
        m_ctx.dialogs.message(r.messaggio, Buttons::Ok, Icon::Critical);
    if (r.esito != ArchivioUtenti::Esito::Registrato)
        return;
    AggiornaUtenti_Click();
    PulisciCampiUtente();
}

void GestioneUtenti::ricarica(shared::StatoGlobale::Long indice)
{
    // The user as stored now, picked again from the list; gone, the frame is emptied.
    AggiornaUtenti_Click();
    // Clears before searching, and without asking: the operator's edits are dropped in favour of
    // the stored values.
    PulisciCampiUtente();
    for (int i = 0; i < m_utenti.size(); ++i)
        if (m_utenti.at(i).indice == indice)
            mostraUtente(i + 1);
}

void GestioneUtenti::Command16_Click()
{
    if (!shared::VerificaAmministrazione(m_ctx.stato, m_ctx.dialogs))
        return;
    // An empty Indice gives 0, the value a user not yet stored has, so there is nothing to delete.
    const int indice = Indice->text().toInt();
    if (indice == 0) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, selezionare l'utente da cancellare"), Buttons::Ok, Icon::Critical);
        return;
    }
    if (m_ctx.dialogs.message(QStringLiteral("Attenzione, sicuri di voler cancellare l'utente selezionato?"),
                              Buttons::YesNo, Icon::Question)
        != ui::Answer::Yes)
        return;
    std::optional<shared::AltraPostazione::Conflitto> conflitto;
    // m_caricata is the row as it was when the user was loaded. On a conflict, conflitto is filled
    // and the operator may choose to load the user again; on any other failure it stays empty and
    // the method just ends, with the fields untouched.
    if (!ArchivioUtenti(m_ctx.stato, m_ctx.errori).elimina(indice, m_caricata, &conflitto)) {
        // A failure: the error routine has told the operator.
        if (conflitto && shared::RifiutoCancellazioneAltraPostazione(m_ctx.dialogs, *conflitto))
            ricarica(indice);
        return;
    }
    PulisciCampiUtente();
    PulisciGrigliaUtente();
    AggiornaUtenti_Click();
    m_ctx.dialogs.message(QStringLiteral("Cancellazione Effettuata!"), Buttons::Ok, Icon::Information);
}

} // namespace vm::settings
