/*
 * Reads and changes the deposits of one booking in the movement table that its kind selects. The
 * rows read by carica go back into registra, cancella and the list form of
 * ImpostaAccontoFatturato, which use them as the state the operator saw. registra and cancella
 * pass their work to modifica, which checks the permission and the booking before running it
 * inside one write. None of these changes updates the booking's total: RegistraTotaleAcconto does
 * so when called. The object holds no deposits, only references to the shared state and the error
 * routine, which must outlive it.
 */
#include "bookings/AccontiPrenotazione.h"

#include "shared/RegistrazioneRecord.h"

#include "bookings/CampiScheda.h"

#include "shared/ControlloPermessi.h"
#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/NumeroDigitato.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <algorithm>

namespace vm::bookings {

namespace {

using shared::ControlloPermessi;

QString tabella(const char *nome)
{
    return QString::fromLatin1(nome);
}

} // namespace

AccontiPrenotazione::AccontiPrenotazione(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

// The match is exact, upper and lower case included: "camere" gives no kind.
std::optional<AccontiPrenotazione::Tipo> AccontiPrenotazione::tipo(const QString &testo)
{
    if (testo == QLatin1String("Camere"))
        return Tipo::Camere;
    if (testo == QLatin1String("Sale"))
        return Tipo::Sale;
    if (testo == QLatin1String("Spiaggia"))
        return Tipo::Spiaggia;
    return std::nullopt;
}

// These names are put into the SQL text, because a table name cannot be bound as a parameter.
// Indexes, amounts and texts are bound instead.
AccontiPrenotazione::Tabelle AccontiPrenotazione::tabelle(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Camere: return {"TabellaMovimenti", "TabellaPrenotazioni"};
    case Tipo::Sale: return {"TabellaMovimentiSale", "TabellaPrenotazioniSale"};
    case Tipo::Spiaggia: return {"TabellaMovimentiSpiaggia", "TabellaPrenotazioniSpiaggia"};
    }
    // The switch covers the three kinds, so this line serves only a value outside the enumeration.
    return {"TabellaMovimenti", "TabellaPrenotazioni"};
}

std::optional<AccontiPrenotazione::Tabelle> AccontiPrenotazione::tabelle() const
{
    const std::optional<Tipo> t = tipo(m_stato.consegne.TipoPrenotazioneAcconti);
    if (!t)
        return std::nullopt;
    return tabelle(*t);
}

std::optional<rooms::Rifiuto> AccontiPrenotazione::controlla(const Voce &voce)
{
    // The typed text is checked before its value, so that a mistyped number gets its own message
    // instead of the one for a zero amount. The second text of a refusal names the field
    // concerned.
    if (!shared::NumeroDigitatoCorretto(voce.importo))
        return rooms::Rifiuto{shared::MessaggioNumeroErrato(QStringLiteral("Importo"), voce.importo), QStringLiteral("Importo")};
    if (CampiScheda::importo(voce.importo) == 0)
        return rooms::Rifiuto{QStringLiteral("Attenzione, valorizzare l'importo!"), QStringLiteral("Importo")};
    if (!CampiScheda::data(voce.data))
        return rooms::Rifiuto{QStringLiteral("Attenzione, inserire correttamente una data!"), QStringLiteral("Data")};
    return std::nullopt;
}

// Adding and deleting a deposit count as changing its booking, so the same Modifica right is asked
// for whichever of them is meant. An unknown kind has no area to ask about and is refused.
bool AccontiPrenotazione::puoScrivere() const
{
    const std::optional<Tipo> t = tipo(m_stato.consegne.TipoPrenotazioneAcconti);
    if (!t)
        return false;
    const ControlloPermessi::Area area = *t == Tipo::Camere ? ControlloPermessi::Area::Prenotazioni
                                         : *t == Tipo::Sale ? ControlloPermessi::Area::Sale
                                                            : ControlloPermessi::Area::Spiaggia;
    return ControlloPermessi(m_stato).consente(area, ControlloPermessi::Azione::Modifica);
}

AccontiPrenotazione::Elenco AccontiPrenotazione::carica(std::int32_t prenotazione) const
{
    // Returned empty for an unknown kind or an archive that does not open, so an empty list alone
    // does not prove that the booking has no deposits.
    Elenco elenco;
    const std::optional<Tabelle> t = tabelle();
    if (!t)
        return elenco;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return elenco;
    m_errori.step([&] {
        elenco.letti = shared::RigheCaricate::leggi(*db, {tabella(t->movimenti), QStringLiteral("Tipo = ? AND IndicePrenotazioneAssociata = ?"),
                                                           {QString::fromLatin1(TipoAcconto), prenotazione}});
    });
    const shared::RigheCaricate &letti = elenco.letti;
    for (std::int64_t k : letti.chiavi()) {
        const auto campo = [&](const char *nome) { return letti.valore(k, QString::fromLatin1(nome)); };
        Acconto a;
        a.indice = std::int32_t(k);
        a.prenotazione = std::int32_t(campo("IndicePrenotazioneAssociata").toLong());
        // A null day leaves the optional empty, which keeps "no day" distinct from a real date in
        // the sort below.
        if (!campo("Data").isNull())
            a.data = campo("Data").toDate();
        a.descrizione = campo("Descrizione").toString();
        a.dare = campo("Dare").toDouble();
        a.fatturato = campo("EffettuataFatturaRicevuta").toBool();
        elenco.acconti << a;
    }
    // The latest day first, and deposits of the same day newest first, so that the list is the
    // same at every reload (a deposit without a day last).
    std::sort(elenco.acconti.begin(), elenco.acconti.end(), [](const Acconto &a, const Acconto &b) {
        // An empty optional compares as less than any date, so the descending order puts deposits
        // without a day at the end. On one day, deposit 12 comes before deposit 9.
        if (a.data != b.data)
            return a.data > b.data;
        return a.indice > b.indice;
    });
    return elenco;
}

bool AccontiPrenotazione::esiste(std::int32_t indice) const
{
    const std::optional<Tabelle> t = tabelle();
    if (!t || indice == 0)
        return false;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    // Tipo is part of the condition because the movement table is filtered by it everywhere here:
    // a row with this index but another Tipo does not count as a deposit.
    const QString sql = QStringLiteral("SELECT Indice FROM %1 WHERE Indice = ? AND Tipo = ?").arg(tabella(t->movimenti));
    return db && m_errori.test([&] { return !db->openRecordset(sql, {indice, QString::fromLatin1(TipoAcconto)}).eof(); });
}

std::optional<QString> AccontiPrenotazione::prenotazioneNonAperta(const vm::db::Database &db, Tipo tipo, std::int32_t prenotazione)
{
    // Only a room booking is closed; the other kinds are open while they are stored.
    const QString sql = tipo == Tipo::Camere ? QStringLiteral("SELECT PrenotazioneChiusa FROM TabellaPrenotazioni WHERE Indice = ?")
                                             : QStringLiteral("SELECT 0 FROM %1 WHERE Indice = ?").arg(tabella(tabelle(tipo).prenotazioni));
    // For halls and the beach the query returns a constant 0 for a stored booking, so the closed
    // test below passes and only a booking that is gone is refused.
    const vm::db::Recordset rs = db.openRecordset(sql, {prenotazione});
    if (rs.eof())
        return QString::fromUtf8(MessaggioPrenotazioneCancellata);
    if (rs.value(0).toLong() != 0)
        return QString::fromUtf8(MessaggioPrenotazioneChiusa);
    return std::nullopt;
}

bool AccontiPrenotazione::invariato(const vm::db::Database &db, const shared::RigheCaricate &letti, std::int32_t indice, Risultato &r)
{
    // A deposit the form did not load leaves nothing to compare with: it counts as changed.
    shared::AltraPostazione::Stato stato = shared::AltraPostazione::Stato::Modificata;
    // The stored rows are read again through `db`, the connection of the running write, so the
    // comparison and the change that follows belong to the same operation.
    if (letti.contiene(indice))
        stato = letti.stato(letti.rileggi(db), indice);
    if (stato == shared::AltraPostazione::Stato::Invariata)
        return true;
    r.esito = Esito::AltraPostazione;
    // The conflict describes the deposit by its loaded values, which are those the operator knows
    // from the list, even if the stored ones now differ.
    r.conflitto = {record(letti, indice), stato};
    return false;
}

shared::AltraPostazione::Record AccontiPrenotazione::record(const shared::RigheCaricate &letti, std::int32_t indice)
{
    const vm::db::Value data = letti.valore(indice, QStringLiteral("Data"));
    QString nome = QStringLiteral("l'acconto");
    if (!data.isNull())
        nome += QStringLiteral(" del ") + data.toDate().toDateText();
    if (letti.contiene(indice))
        nome += QStringLiteral(" di € ") + shared::FormattaValuta(letti.valore(indice, QStringLiteral("Dare")).toDouble());
    return {nome, false};
}

// The shared frame of registra and cancella. `scrivi` runs only for a known kind, a user with the
// right and an open booking, and it must set `r.esito` itself: left alone, the result stays
// NonEseguito.
AccontiPrenotazione::Risultato AccontiPrenotazione::modifica(std::int32_t prenotazione, const QString &errore,
                                                             const std::function<void(const vm::db::Database &, Risultato &)> &scrivi)
{
    Risultato r;
    const std::optional<Tipo> t = tipo(m_stato.consegne.TipoPrenotazioneAcconti);
    if (!t || !puoScrivere())
        return r;
    const bool scritto = m_errori.write(m_stato.programma.PercorsoArchivio, errore, [&](const vm::db::Database &db) {
        // The error routine may retry the write and so run this body again. Starting from an empty
        // result keeps a refusal or conflict of an earlier attempt from surviving into the next.
        r = {};
        if (const std::optional<QString> rifiuto = prenotazioneNonAperta(db, *t, prenotazione)) {
            r.esito = Esito::Rifiutato;
            r.messaggio = *rifiuto;
            // A refusal leaves the body by a plain return before anything is written, so it is
            // told through the result and not as a failure of the write.
            return;
        }
        scrivi(db, r);
    });
    // The body may have set Eseguito before the write as a whole failed. Resetting the result
    // keeps a change that was not stored from being reported as done.
    if (!scritto)
        r = {};
    return r;
}

AccontiPrenotazione::Risultato AccontiPrenotazione::registra(std::int32_t prenotazione, std::int32_t indice, const Voce &voce,
                                                             const shared::RigheCaricate &letti)
{
    const std::optional<Tabelle> t = tabelle();
    const std::optional<vm::DateTime> giorno = CampiScheda::data(voce.data);
    // A day that cannot be read ends here without a message, so the caller should run controlla
    // first to tell the operator what is wrong.
    if (!t || !giorno)
        return {};
    const double importo = CampiScheda::importo(voce.importo);
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE Indice = ? AND Tipo = ?").arg(tabella(t->movimenti));
    const QString campoMarchio = QStringLiteral("EffettuataFatturaRicevuta");
    return modifica(prenotazione, QStringLiteral("L'acconto non è stato salvato."), [&](const vm::db::Database &db, Risultato &r) {
        vm::db::Recordset rs = db.openRecordset(sql, {indice, QString::fromLatin1(TipoAcconto)});
        if (indice == 0) {
            rs.addNew();
        } else {
            // Checked before edit, because a deposit deleted elsewhere leaves the recordset
            // without a row to edit. The early return leaves the conflict in `r` and writes
            // nothing.
            if (!invariato(db, letti, indice, r))
                return;
            rs.edit();
        }
        rs.setValue(QStringLiteral("Data"), *giorno);
        rs.setValue(QStringLiteral("Descrizione"), voce.descrizione);
        rs.setValue(QStringLiteral("Dare"), importo);
        // The link to the booking, like Tipo below, is written on a new row as well as on an
        // existing one. carica and the total select by both, so a row lacking either would be
        // neither listed nor summed.
        rs.setValue(QStringLiteral("IndicePrenotazioneAssociata"), prenotazione);
        // A mark set by a document meanwhile is not taken off by an entry that left it as it was.
        if (indice == 0 || voce.fatturato != letti.valore(indice, campoMarchio).toBool())
            rs.setValue(campoMarchio, voce.fatturato);
        rs.setValue(QStringLiteral("Tipo"), QString::fromLatin1(TipoAcconto));
        rs.update();
        r.esito = Esito::Eseguito;
    });
}

AccontiPrenotazione::Risultato AccontiPrenotazione::cancella(std::int32_t prenotazione, std::int32_t indice,
                                                             const shared::RigheCaricate &letti)
{
    const std::optional<Tabelle> t = tabelle();
    if (!t)
        return {};
    // The condition repeats Tipo and the booking besides the index, so an index belonging to
    // another booking or to another sort of movement deletes nothing.
    const QString sql =
        QStringLiteral("DELETE FROM %1 WHERE Indice = ? AND Tipo = ? AND IndicePrenotazioneAssociata = ?").arg(tabella(t->movimenti));
    return modifica(prenotazione, QStringLiteral("L'acconto non è stato cancellato."), [&](const vm::db::Database &db, Risultato &r) {
        if (!invariato(db, letti, indice, r))
            return;
        db.execute(sql, {indice, QString::fromLatin1(TipoAcconto), prenotazione});
        r.esito = Esito::Eseguito;
    });
}

// Does not ask whether the booking is still stored or open; the kind and the permission are its
// only conditions. True means that the write went through, even if there was no deposit to mark.
bool AccontiPrenotazione::ImpostaAccontoFatturato(std::int32_t prenotazione, bool fatturato)
{
    const std::optional<Tabelle> t = tabelle();
    if (!t || !puoScrivere())
        return false;
    return m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("Gli acconti non sono stati aggiornati."),
                          [&](const vm::db::Database &db) {
                              // Read inside the write and used at once as the list, so the mark
                              // reaches the deposits stored at that moment and not those of an
                              // earlier load.
                              const shared::RigheCaricate ora = shared::RigheCaricate::leggi(
                                  db, {tabella(t->movimenti), QStringLiteral("Tipo = ? AND IndicePrenotazioneAssociata = ?"),
                                       {QString::fromLatin1(TipoAcconto), prenotazione}});
                              shared::RegistrazioneRecord::impostaSuElencate(db, ora, QStringLiteral("EffettuataFatturaRicevuta"), fatturato);
                          });
}

AccontiPrenotazione::Risultato AccontiPrenotazione::ImpostaAccontoFatturato(std::int32_t prenotazione, bool fatturato,
                                                                             const shared::RigheCaricate &elencati)
{
    Risultato r;
    const std::optional<Tipo> t = tipo(m_stato.consegne.TipoPrenotazioneAcconti);
    if (!t || !puoScrivere())
        return r;
    // Written directly and not through modifica, which would refuse a closed booking: here the
    // mark can still be set or taken off after closing.
    const bool scritto = m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("Gli acconti non sono stati aggiornati."),
                                        [&](const vm::db::Database &db) {
                                            r = {};
                                            const std::optional<QString> nonAperta = prenotazioneNonAperta(db, *t, prenotazione);
                                            // prenotazioneNonAperta answers only with a text, so
                                            // the reason is recognised by comparing it. The two
                                            // refusal messages must therefore stay different, or a
                                            // closed booking would be refused here as well.
                                            if (nonAperta && *nonAperta == QString::fromUtf8(MessaggioPrenotazioneCancellata)) {
                                                r.esito = Esito::Rifiutato;
                                                r.messaggio = *nonAperta;
                                                return;
                                            }
                                            // Only the deposits listed: one added elsewhere was never shown.
                                            const auto insieme = shared::RegistrazioneRecord::impostaSuElencate(
                                                db, elencati, QStringLiteral("EffettuataFatturaRicevuta"), fatturato);
                                            // Deposits found outside the list do not undo the
                                            // marks just written: the result stays Eseguito and
                                            // the message only adds a notice, so callers should
                                            // look at the text on success too.
                                            r.esito = Esito::Eseguito;
                                            if (!insieme.altre.isEmpty())
                                                r.messaggio = QString::fromUtf8(MessaggioAltriAcconti);
                                        });
    if (!scritto)
        r = {};
    return r;
}

bool AccontiPrenotazione::RegistraTotaleAcconto(std::int32_t prenotazione)
{
    const std::optional<Tabelle> t = tabelle();
    if (!t)
        return false;
    const QString somma =
        QStringLiteral("SELECT sum(Dare) FROM %1 WHERE Tipo = ? AND IndicePrenotazioneAssociata = ?").arg(tabella(t->movimenti));
    const QString totale = QStringLiteral("UPDATE %1 SET TotaleAcconto = ? WHERE Indice = ?").arg(tabella(t->prenotazioni));
    // Summed inside the write, so that a deposit entered meanwhile at another workstation counts.
    return m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("Il totale degli acconti non è stato aggiornato."),
                          [&](const vm::db::Database &db) {
                              // In SQL the sum of no rows is null, not 0. Deposits of 100 and 50
                              // store 150; once both are deleted, the null is turned into 0.0, so
                              // the old total does not remain.
                              const vm::db::Value s = db.scalar(somma, {QString::fromLatin1(TipoAcconto), prenotazione});
                              db.execute(totale, {s.isNull() ? 0.0 : s.toDouble(), prenotazione});
                          });
}

} // namespace vm::bookings
