/*
 * Reads hall bookings from the archive, numbers them, steps through them and deletes them. Loading
 * goes through leggi, which reads a booking as one record, and CaricamentoSala then makes the
 * header or a grid from it; sums, numbers and lookups query the tables directly. Methods that open
 * the archive themselves do so for that call, and give a neutral result such as 0, 1, false or
 * nothing when it does not open, so such a result does not prove that the data is missing. An
 * `indice` of 0 stands for a booking not saved yet.
 */
#include "halls/PrenotazioniSale.h"

#include "halls/CaricamentoSala.h"
#include "halls/RecordPrenotazioneSala.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/CancellazioneRecord.h"
#include "shared/RiscritturaRecord.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::halls {

namespace {

// The two bounds of a year, for a condition ">= ? AND < ?" in that order. The upper one is 1
// January of the next year and is excluded, so a booking dated 31 December at 18.00 still belongs
// to its year.
vm::db::Params annoDi(int anno)
{
    return {vm::db::Value(vm::DateTime::fromDate(anno, 1, 1)), vm::db::Value(vm::DateTime::fromDate(anno + 1, 1, 1))};
}

} // namespace

PrenotazioniSale::PrenotazioniSale(const shared::StatoGlobale &stato, shared::GestoreErrori &errori) : m_stato(stato), m_errori(errori) {}

QString PrenotazioniSale::testoNumero(double valore)
{
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives "0,3". Trailing zeros go
    // (12.50 gives "12,5"), and from 1e15 the text turns to exponent form.
    return QString::number(valore, 'g', 15).replace(u'.', u',');
}

// The next number is the year's highest plus one, so gaps stay unused: after 1, 2 and 5 comes 6.
// Nothing is reserved, so two calls with no booking stored between them give the same number.
std::int32_t PrenotazioniSale::CalcolaNumeroPrenotazione(int anno) const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    std::int32_t numero = 1;
    if (db)
        m_errori.step([&] {
            const vm::db::Recordset rs = db->openRecordset(
                QStringLiteral("SELECT max(NumeroPrenotazione) FROM TabellaPrenotazioniSale"
                               " WHERE NumeroPrenotazione > 0 AND DataPrenotazione >= ? AND DataPrenotazione < ?"),
                annoDi(anno));
            // max over no rows yields a null, not an empty result: the first booking of a year
            // gets 1.
            numero = rs.eof() || rs.value(0).isNull() ? 1 : std::int32_t(rs.value(0).toLong() + 1);
        });
    return numero;
}

bool PrenotazioniSale::numeroUsatoIn(const vm::db::Database &db, std::int32_t indice, std::int32_t numero, const vm::DateTime &data)
{
    const vm::db::Recordset propria =
        db.openRecordset(QStringLiteral("SELECT NumeroPrenotazione FROM TabellaPrenotazioniSale WHERE Indice = ?"), {indice});
    // A booking that keeps its stored number is accepted here; otherwise the search below would
    // find its own row and report the number as taken.
    if (!propria.eof() && propria.value(0).toLong() == numero)
        return false;
    // The parameters follow the order of the placeholders: the number first, then the two bounds
    // of the year.
    vm::db::Params p{numero};
    for (const vm::db::Value &v : annoDi(data.year()))
        p.push_back(v);
    return !db.openRecordset(QStringLiteral("SELECT Indice FROM TabellaPrenotazioniSale WHERE NumeroPrenotazione = ?"
                                            " AND DataPrenotazione >= ? AND DataPrenotazione < ?"),
                             p)
                .eof();
}

// False also when the archive does not open, so it does not by itself prove that the number is
// free.
bool PrenotazioniSale::numeroUsato(std::int32_t indice, std::int32_t numero, const vm::DateTime &data) const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    return db && m_errori.test([&] { return numeroUsatoIn(*db, indice, numero, data); });
}

shared::RecordLetto PrenotazioniSale::leggi(std::int32_t indice) const
{
    shared::RecordLetto letto;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (db)
        m_errori.step([&] { letto = shared::RecordLetto::leggi(*db, RecordPrenotazioneSala::dichiarato(), indice); });
    return letto;
}

// Asks again for the Acconti part alone, inside a booking already read; a record that holds
// nothing is left as it is.
void PrenotazioniSale::rileggiAcconti(shared::RecordLetto &letto) const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (db && letto.letto())
        m_errori.step([&] { letto.rileggiParte(*db, RecordPrenotazioneSala::Acconti); });
}

shared::RigheCaricate PrenotazioniSale::schedaCliente(std::int32_t indiceCliente) const
{
    shared::RigheCaricate letta;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (db && indiceCliente != 0)
        m_errori.step([&] { letta = shared::RecordRiscritto::leggi(*db, RecordPrenotazioneSala::scheda(), indiceCliente); });
    return letta;
}

PrenotazioniSale::TestataLetta PrenotazioniSale::carica(std::int32_t indice) const
{
    // The raw header rows and the fields come from the same reading, so they describe the same
    // state of the booking.
    const shared::RecordLetto letto = leggi(indice);
    return {letto.righeTestata(), CaricamentoSala::testataDa(letto)};
}

RigheGriglia PrenotazioniSale::righeSale(std::int32_t indice) const
{
    return leggiGriglia(indice, RecordPrenotazioneSala::Sale);
}

double PrenotazioniSale::accessoriNascosti(std::int32_t indice, const QString &tipoSel) const
{
    // Without a type filter the grid holds every extra, so nothing is hidden.
    if (indice == 0 || tipoSel.isEmpty())
        return 0;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return 0;
    return m_errori.value(
        [&] {
            // Every extra but those of the type, as the grid loads them (a type compared as the archive compares texts).
            const vm::db::Value somma = db->scalar(QStringLiteral("SELECT sum(Avere) FROM TabellaMovimentiSale WHERE Tipo = 'Accessori'"
                                                                  " AND IndicePrenotazioneAssociata = ?"
                                                                  " AND (TipoAccessorio IS NULL OR NOT TipoAccessorio = ?)"),
                                                   {indice, tipoSel});
            // The sum is null when no extra is left out, which counts as 0.
            return somma.isNull() ? 0.0 : somma.toDouble();
        },
        0.0);
}

QStringList PrenotazioniSale::tipiAccessori(std::int32_t indice) const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db || indice == 0)
        return {};
    return m_errori.columnTexts(*db,
                                QStringLiteral("SELECT TipoAccessorio FROM TabellaMovimentiSale WHERE Tipo = 'Accessori'"
                                               " AND IndicePrenotazioneAssociata = ? GROUP BY TipoAccessorio"
                                               " ORDER BY TipoAccessorio"),
                                {indice});
}

RigheGriglia PrenotazioniSale::righeAccessori(std::int32_t indice, const QString &tipoSel) const
{
    return leggiGriglia(indice, RecordPrenotazioneSala::Accessori, tipoSel);
}

RigheGriglia PrenotazioniSale::riferimenti(std::int32_t indice) const
{
    return leggiGriglia(indice, RecordPrenotazioneSala::Riferimenti);
}

// The common path of the three grids. Each call reads the whole booking anew and keeps one part,
// so grids loaded by separate calls come from separate readings.
RigheGriglia PrenotazioniSale::leggiGriglia(std::int32_t indice, int parte, const QString &tipoSel) const
{
    if (indice == 0)
        return {};
    return CaricamentoSala::griglia(leggi(indice), RecordPrenotazioneSala::Parte(parte), tipoSel);
}

PrenotazioniSale::Somme PrenotazioniSale::somme(std::int32_t indice) const
{
    Somme s;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return s;
    // Adds up every movement of the booking, whatever its Tipo. The row count tells a booking
    // without movements, which keeps the defaults of Somme, from one whose amounts are all null,
    // which gives nullopt. Two rows with Avere 30 and 20 and no Dare give 50 and nullopt.
    m_errori.step([&] {
        const vm::db::Recordset rs = db->openRecordset(
            QStringLiteral("SELECT sum(Dare), sum(Avere), count(*) FROM TabellaMovimentiSale WHERE IndicePrenotazioneAssociata = ?"), {indice});
        s = {};
        if (rs.eof() || rs.value(2).toLong() == 0)
            return;
        s.dare = rs.value(0).isNull() ? std::nullopt : std::optional<double>(rs.value(0).toDouble());
        s.avere = rs.value(1).isNull() ? std::nullopt : std::optional<double>(rs.value(1).toDouble());
    });
    return s;
}

std::optional<std::int32_t> PrenotazioniSale::scorri(std::int32_t indice, bool avanti) const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return std::nullopt;
    QString sql;
    // From an unsaved booking either direction leads to the highest Indice, since every positive
    // key is above 0 and the order is descending. With 3, 7 and 9 stored, 0 leads to 9, while 7
    // leads to 9 forward and 3 back.
    if (indice == 0)
        sql = QStringLiteral("SELECT Indice FROM TabellaPrenotazioniSale WHERE Indice > ? ORDER BY Indice DESC");
    else if (avanti)
        sql = QStringLiteral("SELECT Indice FROM TabellaPrenotazioniSale WHERE Indice > ? ORDER BY Indice");
    else
        sql = QStringLiteral("SELECT Indice FROM TabellaPrenotazioniSale WHERE Indice < ? ORDER BY Indice DESC");
    std::optional<std::int32_t> trovata;
    m_errori.step([&] {
        const vm::db::Recordset rs = db->openRecordset(sql, {indice});
        // Nothing comes back past either end, so the caller decides whether to stay where it is.
        trovata = rs.eof() ? std::nullopt : std::optional<std::int32_t>(std::int32_t(rs.value(0).toLong()));
    });
    return trovata;
}

bool PrenotazioniSale::esiste(std::int32_t indice) const
{
    if (indice == 0)
        return false;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    return db && m_errori.test([&] {
        return !db->openRecordset(QStringLiteral("SELECT Indice FROM TabellaPrenotazioniSale WHERE Indice = ?"), {indice}).eof();
    });
}

bool PrenotazioniSale::cancella(std::int32_t indice)
{
    // A caller that loaded nothing deletes what is stored.
    std::optional<shared::AltraPostazione::Conflitto> conflitto;
    // The clash is dropped here, as this overload has no way to return it.
    return cancella(indice, {}, {}, conflitto);
}

bool PrenotazioniSale::cancella(const shared::RecordLetto &caricata, const shared::RigaRecord &mostrata,
                                std::optional<shared::AltraPostazione::Conflitto> &conflitto)
{
    // The key comes from the loaded record itself, so the row to delete and the one compared
    // cannot differ.
    return cancella(std::int32_t(caricata.chiave()), caricata, mostrata, conflitto);
}

// The other two overloads end here, so the record definition and the messages are set in one
// place.
bool PrenotazioniSale::cancella(std::int32_t indice, const shared::RecordLetto &caricata, const shared::RigaRecord &mostrata,
                                std::optional<shared::AltraPostazione::Conflitto> &conflitto)
{
    return shared::CancellaRecordCaricato(m_errori, m_stato.programma.PercorsoArchivio,
                                          QStringLiteral("Attenzione, la prenotazione non è stata cancellata."), RecordPrenotazioneSala::dichiarato(),
                                          indice, caricata, mostrata, QStringLiteral("la prenotazione N° "),
                                          QStringLiteral("NumeroPrenotazione"), conflitto);
}

std::int32_t PrenotazioniSale::CercaNumeroPersoneSala(const QString &codice) const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    std::int32_t n = 0;
    if (db)
        m_errori.step([&] {
            const vm::db::Recordset rs = db->openRecordset(
                QStringLiteral("SELECT NroPersone FROM TabellaTipologieSale WHERE CodiceTipologia = ? ORDER BY Indice"), {codice});
            // When several rows share the code, the one with the lowest Indice decides. An unknown
            // code gives 0, so ask EsistenzaSala to tell it from a hall type with 0 people.
            n = rs.eof() ? 0 : std::int32_t(rs.value(0).toLong());
        });
    return n;
}

// Looks at the code alone, so a hall type of any company is enough.
bool PrenotazioniSale::EsistenzaSala(const QString &codice) const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    return db && m_errori.test([&] {
        return !db->openRecordset(QStringLiteral("SELECT Indice FROM TabellaTipologieSale WHERE CodiceTipologia = ?"), {codice}).eof();
    });
}

} // namespace vm::halls
