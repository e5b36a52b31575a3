/*
 * Keeps the table that pairs each room with its code on the switchboard, and finds the room for a
 * code. Elenco comes first: along with the rows to show, it hands out the rows as loaded, and the
 * caller passes these back to Registra, Cancella or Ricrea, which compare against them to detect a
 * change made elsewhere. Registra and Ricrea work on the database they are given, while Elenco and
 * Cancella go by the archive's path.
 */
#include "switchboard/CorrispondenzeCamere.h"

#include "shared/GestoreErrori.h"
#include "shared/RegistrazioneInsieme.h"
#include "shared/RegistrazioneRiga.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::switchboard {

namespace {

// The condition is there to match no pairing, since the list uses only Indice above 0: the
// recordset serves for its columns, to add rows to.
vm::db::Recordset nuoveCorrispondenze(const vm::db::Database &db)
{
    return db.openRecordset(QStringLiteral("SELECT * FROM TabellaCorrispondenzaCamereCentralino WHERE Indice = -1"));
}

// The pairings `lette` deleted, and the table made again: one new pairing with an empty code for
// each room of the plan, in the plan's order.
void rifaiCorrispondenze(const vm::db::Database &db, const vm::shared::RigheCaricate &lette)
{
    // Deletes key by key, not the whole table: a pairing missing from `lette` survives and would
    // stand beside the new one for its room.
    for (const std::int64_t indice : lette.chiavi())
        db.execute(QStringLiteral("DELETE FROM TabellaCorrispondenzaCamereCentralino WHERE Indice = ?"), {indice});
    // Rooms without a number are left out; a NULL one fails the comparison too.
    vm::db::Recordset camere =
        db.openRecordset(QStringLiteral("SELECT NroCamera FROM TabellaStrutturaCamere WHERE NroCamera <> '' ORDER BY Indice"));
    vm::db::Recordset nuove = nuoveCorrispondenze(db);
    for (; !camere.eof(); camere.moveNext()) {
        // Rooms 101 and 102 give two rows, each with an empty code to be filled in later. Codes
        // entered before are not carried over.
        nuove.addNew();
        nuove.setValue(QStringLiteral("NroCamera"), camere.value(0).toString());
        nuove.setValue(QStringLiteral("CorrispondenzaCentralino"), QString());
        nuove.update();
    }
}

// A pairing as the messages name it, by its room as the list read it.
vm::shared::AltraPostazione::Record nominata(const vm::shared::RigheCaricate &caricate, std::int32_t indice)
{
    return {QStringLiteral("la corrispondenza della camera ") + caricate.valore(indice, QStringLiteral("NroCamera")).toString(), true};
}

} // namespace

CorrispondenzeCamere::CorrispondenzeCamere(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

// Returns the room paired with the extension, or an empty string when there is none. If several
// rooms share a code, the lowest Indice wins. Trimming serves only the test for emptiness: the
// code is looked up exactly as passed, spaces included.
QString CorrispondenzeCamere::TrovaCorrispondenzaCamera(const vm::db::Database &db, const QString &interno)
{
    // The recreated table pairs every room with an empty code: no extension is an empty one.
    if (interno.trimmed().isEmpty())
        return QString();
    const vm::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT NroCamera FROM TabellaCorrispondenzaCamereCentralino WHERE CorrispondenzaCentralino = ?"
                       " ORDER BY Indice") + vm::db::firstRowsClause(1),
        {interno});
    return rs.eof() ? QString() : rs.value(0).toString();
}

const vm::shared::TabellaRecord &CorrispondenzeCamere::Tabella()
{
    // Built once and used for reading, saving, deleting and rebuilding alike, so that all of them
    // compare the same two columns. A column added to the pairing must be named here as well.
    static const vm::shared::TabellaRecord t = vm::shared::TabellaRecord(QStringLiteral("TabellaCorrispondenzaCamereCentralino"))
                                                   .proprie(vm::shared::TipoValore::Testo, {"NroCamera", "CorrispondenzaCentralino"});
    return t;
}

// Each row is Indice, room and code, as text. If the archive does not open, the list is empty and
// `caricate` is left untouched.
QList<QStringList> CorrispondenzeCamere::Elenco(vm::shared::RigheCaricate *caricate) const
{
    QList<QStringList> righe;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return righe;
    m_errori.step([&] {
        // Starts from nothing, so that running the block again could not double the rows.
        righe.clear();
        // What the list shows is never newer than what the saves compare with.
        const vm::db::ReadSnapshot insieme(*db);
        if (caricate)
            *caricate = vm::shared::RegistrazioneInsieme::leggi(*db, Tabella());
        // Sorted by the number in the room's name, so 9 comes before 10, which text order would
        // reverse; Indice settles equal numbers.
        vm::db::Recordset rs = db->openRecordset(
            QStringLiteral("SELECT Indice, NroCamera, CorrispondenzaCentralino FROM TabellaCorrispondenzaCamereCentralino"
                           " WHERE Indice > 0 ORDER BY val(NroCamera), Indice"));
        for (; !rs.eof(); rs.moveNext())
            righe << QStringList{rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString()};
    });
    return righe;
}

// Saves one pairing, comparing it with `caricate`, the rows as the list loaded them. No value
// returned means no clash; otherwise the caller gets the clash, with the pairing named by the room
// it had when loaded, not by the new `nroCamera`.
std::optional<CorrispondenzeCamere::Scontro> CorrispondenzeCamere::Registra(const vm::db::Database &db,
                                                                           const vm::shared::RigheCaricate &caricate,
                                                                           std::int32_t indice, const QString &nroCamera,
                                                                           const QString &codice)
{
    vm::shared::RigaRecord adesso(Tabella(), indice);
    adesso.imposta(QStringLiteral("NroCamera"), nroCamera).imposta(QStringLiteral("CorrispondenzaCentralino"), codice);
    return vm::shared::RegistrazioneRiga::registra(db, Tabella(), caricate, {vm::db::Value(indice), adesso, {}},
                                                   nominata(caricate, indice))
        .scontro;
}

bool CorrispondenzeCamere::Cancella(std::int32_t indice, const vm::shared::RigheCaricate &caricate,
                                    std::optional<vm::shared::AltraPostazione::Conflitto> *conflitto)
{
    return vm::shared::RegistrazioneRiga::elimina(m_errori, m_stato.programma.PercorsoArchivio,
                                                  QStringLiteral("La corrispondenza non è stata cancellata."), Tabella(), caricate,
                                                  vm::db::Value(indice), nominata(caricate, indice), conflitto);
}

// The two sets of rows have different tasks: `caricate` is what the table is compared with,
// `lette` says which rows are deleted. `lette` must therefore cover the whole table as it stands,
// or old pairings remain among the new.
std::optional<CorrispondenzeCamere::Scontro> CorrispondenzeCamere::Ricrea(const vm::db::Database &db,
                                                                         const vm::shared::RigheCaricate &caricate,
                                                                         const vm::shared::RigheCaricate &lette)
{
    return vm::shared::RegistrazioneInsieme::registra(db, Tabella(), caricate, {QStringLiteral("la tabella degli interni"), true},
                                                     [&](const vm::shared::RigheCaricate &) { rifaiCorrispondenze(db, lette); });
}

} // namespace vm::switchboard
