/*
 * Reads, saves and deletes the rows of one type table, whose name, code column and messages come
 * from the Tabella given at construction. Reads go through leggi, which can also fill a
 * RigheCaricate with the same rows; the caller hands that back in a Confronto, and salva and
 * cancella compare it with the archive before they write. Both do their work inside one
 * GestoreErrori::write operation, so the comparison, the row and the caller's Seguito belong
 * together. A clash stops the write and goes back through the Confronto.
 */
#include "shared/TabellaTipologie.h"

#include "shared/GestoreErrori.h"
#include "shared/RegistrazioneRiga.h"
#include "shared/StatoGlobale.h"

#include "db/DbError.h"

namespace vm::shared {

TabellaTipologie::TabellaTipologie(const StatoGlobale &stato, GestoreErrori &errori, Tabella tabella)
    : m_stato(stato), m_errori(errori), m_tabella(std::move(tabella))
{
}

QList<QList<vm::db::Value>> TabellaTipologie::leggi(const QString &sql, const vm::db::Params &params, RigheCaricate *caricate,
                                                    const RigheCaricate::Selezione &lette) const
{
    QList<QList<vm::db::Value>> righe;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return righe;
    m_errori.step([&] {
        // Emptied on entry, so that rows gathered by an interrupted run are not listed twice if
        // the step runs again.
        righe.clear();
        // What the window shows is never newer than what its saves compare with.
        std::optional<vm::db::ReadSnapshot> istantanea;
        // The snapshot is declared outside this block so that it lives until the lambda ends: it
        // has to cover the query below as well as the rows read here.
        if (caricate) {
            istantanea.emplace(*db);
            *caricate = RigheCaricate::leggi(*db, lette);
        }
        vm::db::Recordset rs = db->openRecordset(sql, params);
        for (; !rs.eof(); rs.moveNext()) {
            QList<vm::db::Value> riga;
            for (int c = 0; c < rs.fieldCount(); ++c)
                riga << rs.value(c);
            righe << riga;
        }
    });
    return righe;
}

QList<QList<vm::db::Value>> TabellaTipologie::elenco(const QString &colonne, const QString &ordine, RigheCaricate *caricate) const
{
    // One condition serves both the list and the rows kept for comparison, so every row the
    // operator can pick has its counterpart. Rows with an Indice of 0 or less are in neither.
    const RigheCaricate::Selezione selezione{m_tabella.nome, QStringLiteral("Indice > 0"), {}};
    return leggi(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4").arg(colonne, m_tabella.nome, selezione.condizione, ordine), {},
                 caricate, selezione);
}

bool TabellaTipologie::esiste(std::int32_t indice) const
{
    // Index 0 stands for a row not yet stored and is answered without opening the archive. A read
    // that fails gives no rows, and so false as well.
    return indice != 0 && !leggi(QStringLiteral("SELECT Indice FROM %1 WHERE Indice = ?").arg(m_tabella.nome), {indice}).isEmpty();
}

QString TabellaTipologie::codiceSalvato(std::int32_t indice) const
{
    const auto righe = leggi(QStringLiteral("SELECT %1 FROM %2 WHERE Indice = ?").arg(m_tabella.campoCodice, m_tabella.nome), {indice});
    return righe.isEmpty() ? QString() : righe.first().value(0).toString();
}

bool TabellaTipologie::coloreUsato(const vm::db::Database &db, int colore, std::int32_t indice) const
{
    // A row does not clash with itself: if row 4 holds the colour, asking for indice 4 gives false
    // and for indice 7 true. A new row, with indice 0, differs from whatever row is found, since
    // the query takes only those above 0.
    const vm::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT Indice FROM %1 WHERE Indice > 0 AND Colore = ? ORDER BY Indice").arg(m_tabella.nome), {double(colore)});
    return !rs.eof() && rs.value(0).toLong() != indice;
}

AltraPostazione::Record TabellaTipologie::nominata(const RigheCaricate *caricata, std::int32_t indice) const
{
    // With no rows read, the name is the table's word followed by a blank and no code.
    return {m_tabella.riga.nome + u' ' + (caricata ? caricata->valore(indice, m_tabella.campoCodice).toString() : QString()),
            m_tabella.riga.femminile};
}

bool TabellaTipologie::coloreLibero(int colore, std::int32_t indice) const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    return db && m_errori.test([&] { return !coloreUsato(*db, colore, indice); });
}

TabellaTipologie::Esito TabellaTipologie::salva(std::int32_t &indice, const RigaRecord &valori, std::optional<int> colore,
                                                const Seguito &seguito, const Confronto &confronto)
{
    const RigheCaricate *caricata = confronto.caricata;
    // Only a read that took place and found something can be compared. Otherwise the save goes on
    // with an empty RigheCaricate and a name without the code.
    const bool letta = caricata && caricata->letta() && !caricata->vuota();
    const AltraPostazione::Record record = nominata(letta ? caricata : nullptr, indice);
    Esito esito = Esito::Eseguito;
    std::int32_t scritto = indice;
    std::optional<AltraPostazione::Scontro> trovato;
    const bool fatto = m_errori.write(m_stato.programma.PercorsoArchivio, m_tabella.nonSalvato, [&](const vm::db::Database &db) {
        // The results live outside the lambda, so each run sets them back first; an outcome left
        // by an earlier run would otherwise be taken for this one's.
        esito = Esito::Eseguito;
        scritto = indice;
        trovato.reset();
        // The other rows are looked at in any case, so that the caller knows how they stand now.
        const bool altreCambiate = letta && confronto.altre && confronto.altre(db) != RigheCaricate::Stato::Invariata;
        RegistrazioneRiga::Opzioni opzioni;
        opzioni.controlli = [&](const vm::db::Database &d) {
            if (altreCambiate) {
                trovato = AltraPostazione::Scontro{{record, RigheCaricate::Stato::Modificata}, caricata->rileggi(d)};
                esito = Esito::NonEseguito; // nothing written before the operator answers
                return false;
            }
            // Tested after the other rows: when both have changed, the caller gets NonEseguito
            // with the clash, not ColoreUsato.
            if (colore && coloreUsato(d, *colore, indice)) {
                esito = Esito::ColoreUsato; // another workstation took it since the window checked
                return false;
            }
            return true;
        };
        // Tells a duplicate on this row's own code from one raised once `seguito` has its turn.
        bool seguita = false;
        opzioni.dopo = [&](const vm::db::Database &d, std::int64_t chiave) {
            scritto = std::int32_t(chiave);
            seguita = true;
            if (seguito)
                seguito(d, scritto);
        };
        try {
            RegistrazioneRiga::Esito e = RegistrazioneRiga::registra(db, *valori.tabella(), letta ? *caricata : RigheCaricate(),
                                                                     {indice, valori, {}}, record, opzioni);
            if (e.scontro) {
                trovato = std::move(e.scontro);
                esito = Esito::NonEseguito; // nothing written before the operator answers
            }
        } catch (const vm::db::DbError &e) {
            // With `seguita` set, the duplicate may come from the rows that `seguito` writes, so
            // it is thrown on as a failure and not reported as a code in use.
            if (e.number() != vm::db::err::Duplicate || seguita)
                throw;
            esito = Esito::CodiceInUso; // the unique index: nothing was stored
        }
    });
    // Assigned even when no clash was found, which clears whatever the caller's variable held
    // before.
    if (confronto.scontro)
        *confronto.scontro = trovato;
    // A failed write outranks the outcome set inside the lambda, which may still say Eseguito.
    if (!fatto)
        return Esito::NonEseguito;
    // The caller's number changes only once the write has succeeded; after a failure a new row
    // keeps its 0 and can be saved again.
    if (esito == Esito::Eseguito)
        indice = scritto;
    return esito;
}

bool TabellaTipologie::cancella(std::int32_t indice, const Seguito &seguito, const TabellaRecord *dichiarata, const Confronto &confronto)
{
    const RigheCaricate *caricata = confronto.caricata;
    // The comparison needs the declaration and a read that contains this very row; lacking either,
    // the row is deleted by its Indice alone.
    const bool letta = dichiarata && caricata && caricata->letta() && caricata->contiene(indice);
    std::optional<AltraPostazione::Scontro> trovato;
    const bool fatto = m_errori.write(m_stato.programma.PercorsoArchivio, m_tabella.nonCancellato, [&](const vm::db::Database &db) {
        trovato.reset();
        if (letta && confronto.altre) {
            // The rows deleted with this one changed, taken out or added elsewhere: nothing deleted.
            // A row gone already takes nothing of it with it.
            RigheCaricate ora = caricata->rileggi(db);
            if (ora.contiene(indice) && confronto.altre(db) != RigheCaricate::Stato::Invariata) {
                trovato = AltraPostazione::Scontro{{nominata(caricata, indice), RigheCaricate::Stato::Modificata}, std::move(ora)};
                return;
            }
        }
        if (letta) {
            trovato = RegistrazioneRiga::cancella(db, *dichiarata, *caricata, vm::db::Value(indice), nominata(caricata, indice));
            if (trovato)
                return; // nothing deleted before the operator reloads
        } else {
            db.execute(QStringLiteral("DELETE FROM %1 WHERE Indice = ?").arg(m_tabella.nome), {indice});
        }
        // Reached only when no clash returned earlier, so the dependent rows go only along with
        // their own row.
        if (seguito)
            seguito(db, indice);
    });
    if (fatto && trovato && confronto.scontro)
        *confronto.scontro = std::move(trovato);
    // Moving out of an optional leaves it engaged, so this test still sees the clash handed over
    // above.
    return fatto && !trovato;
}

} // namespace vm::shared
