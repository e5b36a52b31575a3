/*
 * Keeps named groups of document types in TabellaDocumenti and guards their replacement against
 * changes made meanwhile by other workstations. A caller reads a group with TipiDelGruppo, holds
 * on to the rows it hands back, and passes them to RegistraGruppo or CancellaGruppo, which compare
 * them with the stored ones before deleting. A registration answers with the rows it has just
 * written, and these take the place of the earlier reading at the next save. Without such a
 * reading, both replace or delete the group by name with no comparison.
 */
#include "documents/GruppiDocumenti.h"

#include "shared/GestoreErrori.h"
#include "shared/RegistrazioneInsieme.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/TextRules.h"

namespace vm::documents {

namespace {

// Blanks alone do not fill a slot. The trimming serves this test only: the text itself is stored
// untrimmed.
bool pieno(const QString &tipo)
{
    return !tipo.trimmed().isEmpty();
}

// Added as a new row of the table, so that the row gets its number as every row of the archive does.
void aggiungi(const vm::db::Database &db, const QString &gruppo, int slot, const QString &tipo)
{
    // The values below must follow the order of these field names.
    static const QStringList campi = {QStringLiteral("TipoDoc"), QStringLiteral("IndiceGruppo"), QStringLiteral("Gruppo")};
    std::vector<vm::db::Value> valori{tipo, slot, gruppo};
    db.insertRow(QStringLiteral("TabellaDocumenti"), campi, valori);
}

// Whether `lette` is the reading of the group of that name.
bool gruppoLetto(const shared::RigheCaricate &lette, const QString &gruppo)
{
    // The group name has to be the first parameter of the selection, as in the one scriviGruppo
    // builds. letta() is asked first, since front() may not be called on an empty list.
    return lette.letta() && vm::db::TextRules::compare(lette.selezione().parametri.front().toString(), gruppo) == 0;
}

} // namespace

const shared::TabellaRecord &GruppiDocumenti::dichiarato()
{
    static const shared::TabellaRecord t = shared::TabellaRecord(QStringLiteral("TabellaDocumenti"))
                                               .legata(QStringLiteral("Gruppo"))
                                               .proprie(shared::TipoValore::Testo, {"TipoDoc", "Gruppo"})
                                               .proprie(shared::TipoValore::Intero, {"IndiceGruppo"});
    return t;
}

GruppiDocumenti::GruppiDocumenti(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

QStringList GruppiDocumenti::NomiGruppi() const
{
    // The table holds one row per slot, so the grouping brings each name down to a single entry.
    return m_errori.columnTexts(m_stato.programma.PercorsoArchivio,
                                QStringLiteral("SELECT Gruppo FROM TabellaDocumenti WHERE Gruppo IS NOT NULL GROUP BY Gruppo ORDER BY Gruppo"));
}

GruppiDocumenti::Slot GruppiDocumenti::TipiDelGruppo(const QString &gruppo, shared::RigheCaricate *lettura) const
{
    Slot slot;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return slot;
    m_errori.step([&] {
        // Emptied inside the block, so that a repeated run would start clean.
        slot = {};
        // Both readings below see the same state of the archive. Otherwise a write falling between
        // them could show in the slots but not in `lettura`, and the later comparison would start
        // from rows the operator never saw.
        const vm::db::ReadSnapshot istantanea(*db);
        if (lettura)
            *lettura = shared::RegistrazioneInsieme::leggi(*db, dichiarato(), gruppo);
        for (vm::db::Recordset rs = db->openRecordset(
                 QStringLiteral("SELECT IndiceGruppo, TipoDoc FROM TabellaDocumenti WHERE Gruppo = ? ORDER BY Indice"), {gruppo});
             !rs.eof(); rs.moveNext()) {
            const vm::db::Value indice = rs.value(0);
            // A row with no slot number, or one outside 0 to 9, is not shown. When two rows carry
            // the same number, the one with the higher Indice wins, as the rows come in that
            // order.
            if (!indice.isNull() && indice.toLong() >= 0 && indice.toLong() < NumeroSlot)
                slot[std::size_t(indice.toLong())] = rs.value(1).toString();
        }
    });
    return slot;
}

QStringList GruppiDocumenti::TipiProposti() const
{
    QStringList tipi{QStringLiteral("Fattura"), QStringLiteral("Ricevuta Fiscale")};
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return tipi;
    QStringList altri;
    m_errori.step([&] { altri = db->distinctTexts({.table = QStringLiteral("Testate"), .field = QStringLiteral("TipoDoc")}); });
    for (const QString &tipo : altri) {
        // This test minds letter case: a stored "FATTURA" is offered beside "Fattura".
        if (!tipo.isEmpty() && !tipi.contains(tipo))
            tipi << tipo;
    }
    return tipi;
}

QList<int> GruppiDocumenti::conflitti(const vm::db::Database &db, const QString &gruppo, const Slot &slot) const
{
    QStringList altri;
    // Rows without a group name never clash, because in SQL a comparison with NULL is not true.
    // With "Fattura" stored in another group, "FATTURA" in slot 3 answers 3.
    for (const QString &tipo : db.columnTexts(QStringLiteral("SELECT TipoDoc FROM TabellaDocumenti WHERE Gruppo <> ? ORDER BY Indice"), {gruppo}))
        altri << tipo.toUpper();
    QList<int> inConflitto;
    for (int i = 0; i < NumeroSlot; ++i) {
        if (pieno(slot[std::size_t(i)]) && altri.contains(slot[std::size_t(i)].toUpper()))
            inConflitto << i;
    }
    return inConflitto;
}

QList<int> GruppiDocumenti::SlotInConflitto(const QString &gruppo, const Slot &slot) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    // An empty answer can also mean that the archive could not be read, so it does not settle the
    // matter: RegistraGruppo checks again in its write.
    if (!db)
        return {};
    QList<int> inConflitto;
    m_errori.step([&] { inConflitto = conflitti(*db, gruppo, slot); });
    return inConflitto;
}

GruppiDocumenti::Registrazione GruppiDocumenti::RegistraGruppo(const QString &gruppo, const Slot &slot,
                                                               const shared::RigheCaricate &confronto,
                                                               const shared::RigheCaricate &lette)
{
    Registrazione esito;
    // Every slot is checked before answering, so the caller learns of all the long types at once,
    // and the archive is not touched.
    for (int i = 0; i < NumeroSlot; ++i) {
        if (pieno(slot[std::size_t(i)]) && TroppoLungo(slot[std::size_t(i)]))
            esito.troppoLunghi << i;
    }
    if (!esito.troppoLunghi.isEmpty())
        return esito;
    const bool scritto = m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("Il gruppo non è stato registrato."),
                                        [&](const vm::db::Database &db) {
                                            // Checked again inside the write: another workstation may
                                            // have registered the type meanwhile.
                                            esito.conflitti = conflitti(db, gruppo, slot);
                                            esito.scontro.reset();
                                            if (!esito.conflitti.isEmpty())
                                                return;
                                            scriviGruppo(db, gruppo, slot, confronto, lette, esito);
                                        });
    // A refusal leaves the block by a plain return, so `scritto` alone does not tell that the rows
    // were stored: the clashes have to be ruled out too.
    esito.scritta = scritto && esito.conflitti.isEmpty() && !esito.scontro;
    return esito;
}

void GruppiDocumenti::scriviGruppo(const vm::db::Database &db, const QString &gruppo, const Slot &slot,
                                   const shared::RigheCaricate &confronto, const shared::RigheCaricate &lette,
                                   Registrazione &esito)
{
    const bool letto = gruppoLetto(lette, gruppo);
    if (!letto) {
        db.execute(QStringLiteral("DELETE FROM TabellaDocumenti WHERE Gruppo = ?"), {gruppo});
    } else {
        // `confronto` is what the stored rows are checked against, while `lette` decides below
        // which rows go. They differ once the operator has been asked and the newer rows became
        // the basis of the comparison.
        esito.scontro = shared::RegistrazioneInsieme::confronta(dichiarato(), confronto, confronto.rileggi(db),
                                                                {QStringLiteral("il gruppo ") + gruppo, false});
        if (esito.scontro)
            return;
        // Deleted by number, not by name: if rows 11 and 12 were read and row 13 was added
        // elsewhere and accepted, 13 survives.
        for (const std::int64_t indice : lette.chiavi())
            db.execute(QStringLiteral("DELETE FROM TabellaDocumenti WHERE Indice = ?"), {indice});
    }
    // The rows written are what the form now holds: rows of the group it does not show (added
    // elsewhere and kept after the question) stay out of the next comparison and deletion.
    const std::int64_t ultima = db.scalar(QStringLiteral("SELECT MAX(Indice) FROM TabellaDocumenti")).toLong();
    for (int i = 0; i < NumeroSlot; ++i) {
        if (pieno(slot[std::size_t(i)]))
            aggiungi(db, gruppo, i, slot[std::size_t(i)]);
    }
    // `ultima` is taken after the deletion and before the inserts: if it is 40, only the rows
    // numbered above 40 are read back. This relies on new rows being numbered higher than those
    // present.
    esito.lette = shared::RigheCaricate::leggi(db, {QStringLiteral("TabellaDocumenti"), QStringLiteral("Gruppo = ? AND Indice > ?"),
                                                    {gruppo, ultima}});
}

bool GruppiDocumenti::CancellaGruppo(const QString &gruppo, const shared::RigheCaricate &lette,
                                     std::optional<shared::AltraPostazione::Conflitto> *conflitto)
{
    std::optional<shared::AltraPostazione::Scontro> scontro;
    const bool scritto =
        m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("Il gruppo non è stato cancellato."), [&](const vm::db::Database &db) {
            scontro.reset();
            if (gruppoLetto(lette, gruppo)) {
                const shared::RigheCaricate ora = lette.rileggi(db);
                // No rows left means that the group is already gone, which is no clash: the DELETE
                // below then finds nothing and the call still answers true.
                if (!ora.vuota())
                    scontro = shared::RegistrazioneInsieme::confronta(dichiarato(), lette, ora,
                                                                      {QStringLiteral("il gruppo ") + gruppo, false});
                if (scontro)
                    return;
            }
            db.execute(QStringLiteral("DELETE FROM TabellaDocumenti WHERE Gruppo = ?"), {gruppo});
        });
    // The clash is handed out only if the write itself went through, and always as Modificata,
    // even when a row was added or taken out.
    if (scritto && scontro && conflitto)
        *conflitto = shared::AltraPostazione::Conflitto{scontro->conflitto.record, shared::AltraPostazione::Stato::Modificata};
    return scritto && !scontro;
}

GruppiDocumenti::Slot GruppiDocumenti::SlotStandard()
{
    Slot slot;
    slot[0] = QStringLiteral("Fattura");
    slot[1] = QStringLiteral("Fattura Accompagnatoria");
    return slot;
}

bool GruppiDocumenti::ImpostaParametriStandard()
{
    return m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("I parametri standard non sono stati impostati."),
                          [&](const vm::db::Database &db) {
                              // Deletion and inserts share one write, so a failure leaves the
                              // former groups in place.
                              db.execute(QStringLiteral("DELETE FROM TabellaDocumenti"));
                              // Just slots 0 and 1 are written here: a further type in
                              // SlotStandard would need its own line.
                              const Slot standard = SlotStandard();
                              aggiungi(db, GruppoStandard(), 0, standard[0]);
                              aggiungi(db, GruppoStandard(), 1, standard[1]);
                          });
}

bool GruppiDocumenti::TroppoLungo(const QString &tipo)
{
    // Only trailing spaces are left out of the count; leading ones and tabs do count. Fifty
    // letters followed by three spaces pass, fifty-one letters do not.
    qsizetype lunghezza = tipo.size();
    while (lunghezza > 0 && tipo.at(lunghezza - 1) == u' ')
        --lunghezza;
    return lunghezza > LunghezzaMassimaTipo;
}

// `i` must lie between 0 and 9, as it is not checked. With "Fattura" in slot 0 and "FATTURA" in
// slot 4, the answer is true for both.
bool GruppiDocumenti::Ripetuto(const Slot &slot, int i)
{
    const QString &tipo = slot[std::size_t(i)];
    if (!pieno(tipo))
        return false;
    for (int j = 0; j < NumeroSlot; ++j) {
        if (j != i && !slot[std::size_t(j)].isEmpty() && slot[std::size_t(j)].toUpper() == tipo.toUpper())
            return true;
    }
    return false;
}

} // namespace vm::documents
