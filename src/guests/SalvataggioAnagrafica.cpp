/*
 * Saves and deletes a guest card, with the operator's confirmation and protection against changes
 * made from other workstations. Both operations check first, ask next, and repeat the decisive
 * checks inside the write, because the archive may change while the question is open. Refusals
 * found during the write are only noted there and reported once it has ended. The row as loaded is
 * the basis for detecting a clash, and after a successful save it is replaced by the row just
 * written.
 */
#include "guests/SalvataggioAnagrafica.h"

#include "guests/RegistroAnagrafiche.h"

#include "shared/Avvisi.h"
#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/Lookups.h"
#include "shared/RegistrazioneRiga.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <optional>
#include <utility>

namespace vm::guests {

namespace {

using vm::shared::Avvisi;

// The company name of another guest than `indice` that holds the code; nothing when none does.
std::optional<QString> titolareCodice(const vm::db::Database &db, const QString &codice, std::int32_t indice)
{
    // The key comparison leaves out the guest being saved, who may keep its own code. An optional
    // is returned so that a holder with an empty company name still counts as a holder.
    const vm::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT RagSociale FROM TabellaAnagrafiche WHERE CodiceAnagrafica = ? AND Indice <> ?"), {codice, indice});
    if (rs.eof())
        return std::nullopt;
    return rs.value(0).toString();
}

// Whether a guest other than `indice` has the company name. One row is enough to know, and a Null
// result means that nobody has it.
bool ragioneSocialeUsata(const vm::db::Database &db, const QString &ragioneSociale, std::int32_t indice)
{
    return !db.scalar(QStringLiteral("SELECT Indice FROM TabellaAnagrafiche WHERE RagSociale = ? AND Indice <> ?")
                          + vm::db::firstRowsClause(1),
                      {ragioneSociale, indice})
                .isNull();
}

} // namespace

SalvataggioAnagrafica::SalvataggioAnagrafica(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori,
                                             Avvisi &avvisi)
    : m_stato(stato), m_errori(errori), m_avvisi(avvisi)
{
}

SalvataggioAnagrafica::Esito SalvataggioAnagrafica::Registra(Anagrafica &a, std::int32_t &indice,
                                                             const std::function<bool()> &conferma, vm::shared::RigheCaricate *caricata,
                                                             std::optional<vm::shared::AltraPostazione::Scontro> *scontro)
{
    using vm::shared::AltraPostazione;
    const vm::shared::Lookups lookups(m_stato, m_errori, m_avvisi);
    if (!a.CodiceAnagrafica.isEmpty()) {
        if (lookups.CodiceAnagraficaUsato(a.CodiceAnagrafica, indice))
            return Esito::Rifiutato;
    } else {
        // The new code is placed in the caller's card at once, so it stays there even when a later
        // check refuses the save.
        a.CodiceAnagrafica = lookups.NuovoCodiceAnagrafica();
    }
    // One of the three names is enough; a missing company name is worked out further down.
    if (a.RagSociale.isEmpty() && a.Cognome.isEmpty() && a.Nome.isEmpty()) {
        m_avvisi.messaggio(QString::fromUtf8(MessaggioObbligatori), Avvisi::Icona::Nessuna);
        return Esito::Rifiutato;
    }
    // Each date text travels with its own message; the pointer also tells the loop which of the
    // two rules applies.
    const std::pair<const QString *, const char *> date[] = {{&a.DataNascita, MessaggioDataNascita},
                                                             {&a.DataDocumento, MessaggioDataDocumento}};
    for (const auto &[testo, messaggio] : date) {
        // A date of birth by the rule of its box (no year before 100, no day after today).
        const bool ammessa = testo == &a.DataNascita ? vm::shared::DataNascitaAmmessa(*testo)
                                                     : testo->trimmed().isEmpty() || Anagrafica::dataDaTesto(*testo);
        if (!ammessa) {
            m_avvisi.messaggio(QString::fromUtf8(messaggio), Avvisi::Icona::Attenzione);
            return Esito::Rifiutato;
        }
    }
    // Must come before the uniqueness check, which would otherwise look for an empty company name.
    if (a.RagSociale.isEmpty())
        a.RagSociale = a.ragioneSocialeCalcolata();

    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return Esito::NonEseguito;
    // A check that cannot be read refuses the save: nothing is written without it.
    bool usata = false;
    // False for a new guest, and also for a key whose row has been deleted since it was loaded.
    bool esiste = false;
    const bool letti = m_errori.step([&] {
        usata = ragioneSocialeUsata(*db, a.RagSociale, indice);
        esiste = indice != 0 &&
                 !db->scalar(QStringLiteral("SELECT Indice FROM TabellaAnagrafiche WHERE Indice = ?"), {indice}).isNull();
    });
    if (!letti) {
        m_avvisi.messaggio(QString::fromUtf8(MessaggioNonRegistrata), Avvisi::Icona::Attenzione);
        return Esito::NonEseguito;
    }
    // An early answer that spares the operator a useless confirmation; the check inside the write
    // is the one that decides.
    if (usata) {
        m_avvisi.messaggio(QString::fromUtf8(MessaggioRagioneSociale), Avvisi::Icona::Nessuna);
        return Esito::Rifiutato;
    }
    // Only overwriting a stored row needs consent: a new guest is saved without a question. It is
    // asked before the write begins, so the write does not wait for the operator.
    if (esiste && !conferma())
        return Esito::Annullato;

    // Why the write stored nothing. It is carried out of the callback so that no message box opens
    // while the write is under way.
    enum class Motivo { Nessuno, Codice, RagioneSociale, AltraPostazione };
    Motivo motivo = Motivo::Nessuno;
    QString titolare;
    std::int32_t scritto = 0;
    QString codice;
    std::optional<AltraPostazione::Scontro> trovato;
    vm::shared::RigheCaricate scritta;
    const vm::shared::RigheCaricate nessuna;
    // Without a loaded row the comparison starts from an empty reading. This is a reference to the
    // caller's object, which therefore must not be replaced until the write is over.
    const vm::shared::RigheCaricate &base = caricata ? *caricata : nessuna;
    const AltraPostazione::Record record{QStringLiteral("l'anagrafica di ") + base.valore(indice, QStringLiteral("RagSociale")).toString(),
                                         true};
    const bool fatto = m_errori.write(*db, QString::fromUtf8(MessaggioNonRegistrata), [&] {
        motivo = Motivo::Nessuno;
        codice = a.CodiceAnagrafica;
        // A second attempt, for when the first request for a new code gave an empty one.
        if (codice.isEmpty())
            codice = lookups.NuovoCodiceAnagrafica();
        // The row is built on a copy, so the caller's card is not altered during the write.
        Anagrafica riga = a;
        riga.CodiceAnagrafica = codice;
        vm::shared::RegistrazioneRiga::Opzioni opzioni;
        // Once the card stands as loaded: the code and the company name held by no other guest.
        opzioni.controlli = [&](const vm::db::Database &) {
            if (const auto chi = titolareCodice(*db, codice, indice)) {
                motivo = Motivo::Codice;
                titolare = *chi;
                return false;
            }
            if (ragioneSocialeUsata(*db, a.RagSociale, indice)) {
                motivo = Motivo::RagioneSociale;
                return false;
            }
            return true;
        };
        // Not stored: a new guest, or one the record loaded and another workstation deleted since, which the save's comparison has
        // asked about first.
        vm::shared::RegistrazioneRiga::Esito esito =
            vm::shared::RegistrazioneRiga::registra(*db, Anagrafica::scheda(), base, {vm::db::Value(indice), riga.riga(indice), {}}, record,
                                                    opzioni);
        // The clash is moved out before the other results are examined, since it goes to the
        // caller and ends the write early.
        trovato = std::move(esito.scontro);
        if (trovato) {
            motivo = Motivo::AltraPostazione; // nothing written before the operator answers
            return;
        }
        if (!esito.registrata)
            return;
        scritto = std::int32_t(esito.chiave);
        // Read back inside the same write, so the basis for the next save is exactly what was
        // stored, with no change by others in between.
        scritta = vm::shared::RigheCaricate::leggi(*db, RegistroAnagrafiche::selezione(scritto));
    });
    // Handed over before any return below, so the caller learns of the clash together with
    // NonEseguito; it is empty when there was none.
    if (scontro)
        *scontro = trovato;
    if (!fatto || motivo == Motivo::AltraPostazione)
        return Esito::NonEseguito;
    // From here the card shows the code that was tried, even if it is refused just below.
    a.CodiceAnagrafica = codice;
    switch (motivo) {
    case Motivo::Codice:
        m_avvisi.messaggio(QString::fromUtf8(MessaggioCodiceUsato) + titolare, Avvisi::Icona::Errore);
        return Esito::Rifiutato;
    case Motivo::RagioneSociale:
        m_avvisi.messaggio(QString::fromUtf8(MessaggioRagioneSociale), Avvisi::Icona::Nessuna);
        return Esito::Rifiutato;
    // A clash has already returned above; the case is listed to keep the switch complete.
    case Motivo::AltraPostazione:
    case Motivo::Nessuno:
        break;
    }
    // Key and loaded row change only after success, so a refused save leaves the caller with its
    // earlier basis. A new guest receives its key here.
    indice = scritto;
    if (caricata)
        *caricata = std::move(scritta);
    return Esito::Eseguito;
}

SalvataggioAnagrafica::Esito SalvataggioAnagrafica::Elimina(std::int32_t indice, const std::function<bool()> &conferma,
                                                            bool &eliminata, const vm::shared::RigheCaricate &caricata,
                                                            std::optional<vm::shared::AltraPostazione::Conflitto> *conflitto)
{
    // Set before the first return, so the caller never reads an old value after a refusal or a
    // cancellation.
    eliminata = false;
    if (indice == 0) {
        m_avvisi.messaggio(QString::fromUtf8(MessaggioNessunaAnagrafica), Avvisi::Icona::Errore);
        return Esito::Rifiutato;
    }
    const RegistroAnagrafiche registro(m_stato, m_errori);
    // Asked before the confirmation. Bookings that can't be read also count as present, so the
    // deletion is refused in that case.
    if (registro.ClientePresenteInPrenotazioni(indice)) {
        m_avvisi.messaggio(QString::fromUtf8(MessaggioInPrenotazioni), Avvisi::Icona::Errore);
        return Esito::Rifiutato;
    }
    if (!conferma())
        return Esito::Annullato;

    bool prenotato = false;
    std::optional<vm::shared::AltraPostazione::Scontro> scontro;
    const vm::shared::AltraPostazione::Record record{
        QStringLiteral("l'anagrafica di ") + caricata.valore(indice, QStringLiteral("RagSociale")).toString(), true};
    const bool fatto = m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("L'anagrafica non è stata cancellata."),
                                      [&](const vm::db::Database &db) {
                                          eliminata = false;
                                          // Repeated inside the write: a booking may have taken
                                          // this guest while the confirmation was open.
                                          prenotato = !db.scalar(QStringLiteral("SELECT Indice FROM TabellaAnagraficheAssociatePrenotazioni"
                                                                                " WHERE IndiceCliente = ?")
                                                                     + vm::db::firstRowsClause(1),
                                                                 {indice})
                                                           .isNull();
                                          if (prenotato)
                                              return;
                                          // Whether the row is still there must be read before the
                                          // deletion. If it had already gone, and no clash is
                                          // reported, the outcome is Eseguito with `eliminata`
                                          // false.
                                          eliminata = !db.openRecordset(QStringLiteral("SELECT Indice FROM TabellaAnagrafiche WHERE Indice = ?"),
                                                                        {indice})
                                                           .eof();
                                          // The loaded row is passed for comparison; a returned
                                          // clash means that the guest was not deleted.
                                          scontro = vm::shared::RegistrazioneRiga::cancella(db, Anagrafica::scheda(), caricata,
                                                                                            vm::db::Value(indice), record);
                                      });
    // The flag may already be true from inside the write, so it is taken back when the write
    // failed or met a clash.
    if (!fatto || scontro) {
        eliminata = false;
        // With `fatto` true this branch is entered only because of a clash, so `scontro` holds a
        // value here. After a failed write the caller's `conflitto` is left untouched.
        if (fatto && conflitto)
            *conflitto = scontro->conflitto;
        return Esito::NonEseguito;
    }
    // The booking found during the write left the callback before the deletion, and gets the same
    // message as the first check.
    if (prenotato) {
        m_avvisi.messaggio(QString::fromUtf8(MessaggioInPrenotazioni), Avvisi::Icona::Errore);
        return Esito::Rifiutato;
    }
    return Esito::Eseguito;
}

} // namespace vm::guests
