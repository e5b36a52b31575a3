/*
 * Reads the lists of the pay-TV window and saves or deletes their rows without overwriting what
 * others changed meanwhile. Each list goes through righe, which can fill, beside the texts to
 * show, a RigheCaricate with the same rows as stored. The caller keeps that object and hands it
 * back to registraCoda, registraCamera, cancella or cancellaElencate, which compare it with the
 * archive before touching a row. The columns compared are those declared in dichiarata, and the
 * names used in messages come from nominata. The two save methods work inside a write operation
 * opened by the caller, while the deletes open their own.
 */
#include "paytv/ElenchiSky.h"

#include "paytv/ImportazioneEventiSky.h"

#include "shared/GestoreErrori.h"
#include "shared/RecordLetto.h"
#include "shared/RegistrazioneRiga.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::paytv {

namespace {

using vm::db::Params;
using vm::db::Value;

// A day or a time of day as the lists show it; a missing one empty.
QString testoData(const Value &v, bool ora)
{
    // A value that is not a date, a missing one included, goes out as its plain text instead of
    // being converted.
    if (v.kind() != Value::Kind::Date)
        return v.toString();
    return ora ? v.toDate().toTimeText() : v.toDate().toDateText();
}

QString selezioneCoda(bool checkOut)
{
    return ElenchiSky::nome(checkOut ? ElenchiSky::Tabella::CheckOut : ElenchiSky::Tabella::CheckIn);
}

} // namespace

// These names are joined straight into SQL by the other methods, so they must stay constants of
// the code. Camere leaves the switch and is served by the last return, which also gives the
// function a result on every path.
QString ElenchiSky::nome(Tabella tabella)
{
    switch (tabella) {
    case Tabella::Eventi:
        return QStringLiteral("TabellaRigheSky");
    case Tabella::CheckIn:
        return QStringLiteral("TabellaCheckInSky");
    case Tabella::CheckOut:
        return QStringLiteral("TabellaCheckOutSky");
    case Tabella::StatoCamere:
        return QStringLiteral("TabellaStatoCamereSky");
    case Tabella::Camere:
        break;
    }
    return QStringLiteral("TabellaCamereSky");
}

// The declarations are static locals: each is built at the first call and lives until the program
// ends, so the reference returned can be kept. A column added to a list's form has to be declared
// here too, or its saves and deletes will not compare it.
const shared::TabellaRecord &ElenchiSky::dichiarata(Tabella tabella)
{
    using shared::TipoValore;
    // Both queues have the same columns, so one builder serves them. The form does not write data
    // and ora, but they are declared so that a notice made anew under the same key does not pass
    // for the one listed.
    const auto diCoda = [](Tabella t) {
        return shared::TabellaRecord(nome(t)).proprie(TipoValore::Testo, {"camera", "esito"}).proprie(TipoValore::Data, {"data", "ora"});
    };
    static const shared::TabellaRecord checkIn = diCoda(Tabella::CheckIn);
    static const shared::TabellaRecord checkOut = diCoda(Tabella::CheckOut);
    static const shared::TabellaRecord camere =
        shared::TabellaRecord(nome(Tabella::Camere)).proprie(TipoValore::Testo, {"camera", "NoteCamera"});
    // The events and the room states are the client's, deleted only as the list showed them.
    static const shared::TabellaRecord eventi =
        shared::TabellaRecord(nome(Tabella::Eventi))
            .proprie(TipoValore::Testo, {"descrizione_evento", "data_acquisto", "tipo_evento", "costo", "descr_camera", "stato"})
            .proprie(TipoValore::Data, {"data", "ora"});
    static const shared::TabellaRecord stati =
        shared::TabellaRecord(nome(Tabella::StatoCamere)).proprie(TipoValore::Testo, {"camera", "Stato"}).proprie(TipoValore::Data, {"data", "ora"});
    switch (tabella) {
    case Tabella::Eventi: return eventi;
    case Tabella::CheckIn: return checkIn;
    case Tabella::CheckOut: return checkOut;
    case Tabella::StatoCamere: return stati;
    case Tabella::Camere: break;
    }
    return camere;
}

ElenchiSky::ElenchiSky(const shared::StatoGlobale &stato, shared::GestoreErrori &errori) : m_stato(stato), m_errori(errori) {}

// Runs one query and turns each row into texts, column by column. When caricate is given, it also
// loads the rows of tabella that condizione picks; sql and condizione must therefore select the
// same rows, or the window would show rows its deletes know nothing of.
QList<QStringList> ElenchiSky::righe(const QString &sql, const Params &parametri, const QList<int> &ore, const QList<int> &date,
                                     shared::RigheCaricate *caricate, Tabella tabella, const QString &condizione,
                                     const Params &parametriLette)
{
    QList<QStringList> out;
    // A list that could not be read shows nothing, and its deletes have nothing to delete.
    if (caricate)
        *caricate = {};
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivioSky);
    if (!db)
        return out;
    const bool letta = m_errori.step([&] {
        // The body starts from an empty list, so that running it again would not show rows twice.
        out.clear();
        // What the list shows is never newer than what its saves compare with.
        const vm::db::ReadSnapshot insieme(*db);
        if (caricate) {
            *caricate = shared::RigheCaricate::leggi(*db, {nome(tabella), condizione, parametriLette});
            shared::RecordLetto::verifica(dichiarata(tabella), *caricate);
        }
        // Opened after the loaded rows and under the same snapshot, so both readings describe one
        // state of the archive.
        vm::db::Recordset rs = db->openRecordset(sql, parametri);
        for (; !rs.eof(); rs.moveNext()) {
            QStringList riga;
            // The numbers in ore and date are positions in the SELECT, counted from 0; changing
            // the order of the columns means changing them too. A column given in both would be
            // shown as a time.
            for (int c = 0; c < rs.fieldCount(); ++c)
                riga << (ore.contains(c) || date.contains(c) ? testoData(rs.value(c), ore.contains(c)) : rs.value(c).toString());
            out << riga;
        }
    });
    // A reading that broke off halfway is emptied on both sides, so that a partial list is not
    // taken for the whole one.
    if (!letta) {
        out.clear();
        if (caricate)
            *caricate = {};
    }
    return out;
}

QList<QStringList> ElenchiSky::eventi(const FiltroEventi &filtro, shared::RigheCaricate *caricate)
{
    // The events listed are those its reading holds: one condition for both.
    QString condizione = QStringLiteral("indice > 0");
    Params parametri;
    // Adds a condition and its value together, which keeps the question marks and the parameters
    // in the same order. Room 12 from 1 March, imported events hidden, gives "indice > 0 AND stato
    // <> ? AND descr_camera = ? AND datevalue(data) >= ?" with the imported state, 12 and 1 March.
    const auto aggiungi = [&](const char *testo, const Value &valore) {
        condizione += QLatin1String(testo);
        parametri.push_back(valore);
    };
    // This adds to the state filter below instead of replacing it: asking for the imported state
    // without visualizzaImportati sets two conditions that exclude each other, and the list comes
    // back empty.
    if (!filtro.visualizzaImportati)
        aggiungi(" AND stato <> ?", QString::fromLatin1(ImportazioneEventiSky::Importato));
    if (!filtro.camera.isEmpty())
        aggiungi(" AND descr_camera = ?", filtro.camera);
    if (!filtro.tipo.isEmpty())
        aggiungi(" AND tipo_evento = ?", filtro.tipo);
    if (!filtro.stato.isEmpty())
        aggiungi(" AND stato = ?", filtro.stato);
    // Both limits are whole days and both are included, so the same date in dal and al lists the
    // events of that one day.
    if (filtro.dal)
        aggiungi(" AND datevalue(data) >= ?", filtro.dal->dateOnly());
    if (filtro.al)
        aggiungi(" AND datevalue(data) <= ?", filtro.al->dateOnly());
    const QString sql = QStringLiteral("SELECT indice, descrizione_evento, data_acquisto, data, ora, tipo_evento, costo, descr_camera,"
                                       " stato FROM TabellaRigheSky WHERE ")
                        + condizione + QStringLiteral(" ORDER BY data DESC, indice DESC");
    // Column 3 is data and column 4 is ora. The condition and its parameters are passed a second
    // time for the loaded rows, which have a query of their own.
    return righe(sql, parametri, {4}, {3}, caricate, Tabella::Eventi, condizione, parametri);
}

// The column name takes the place of every %1 in the SQL text, so campo must be a name written in
// the code, not something typed by the operator. A failed reading gives an empty list, just as a
// table without events does.
QStringList ElenchiSky::distinti(const QString &campo)
{
    QStringList out;
    for (const QStringList &riga : righe(QStringLiteral("SELECT %1 FROM TabellaRigheSky WHERE %1 IS NOT NULL GROUP BY %1"
                                                        " ORDER BY %1 DESC")
                                             .arg(campo),
                                         {}))
        out << riga.value(0);
    return out;
}

QStringList ElenchiSky::tipiEvento()
{
    return distinti(QStringLiteral("tipo_evento"));
}

QStringList ElenchiSky::statiEvento()
{
    return distinti(QStringLiteral("stato"));
}

// The loaded rows use the default condition of righe, "indice > 0", which is the one written in
// this query; the two have to change together.
QList<QStringList> ElenchiSky::coda(bool checkOut, shared::RigheCaricate *caricate)
{
    return righe(QStringLiteral("SELECT indice, camera, data, ora, esito FROM ") + selezioneCoda(checkOut)
                     + QStringLiteral(" WHERE indice > 0 ORDER BY indice DESC"),
                 {}, {3}, {2}, caricate, checkOut ? Tabella::CheckOut : Tabella::CheckIn);
}

QList<QStringList> ElenchiSky::statiCamere(shared::RigheCaricate *caricate)
{
    // Ordering by the number first puts room 2 before room 10, where the order of texts would do
    // the opposite. Rooms 12A and 12B share the number 12, so the text decides between them, and
    // the key settles equal names.
    return righe(QStringLiteral("SELECT indice, camera, data, ora, stato FROM TabellaStatoCamereSky WHERE indice > 0"
                                " ORDER BY val(camera), camera, indice"),
                 {}, {3}, {2}, caricate, Tabella::StatoCamere);
}

QList<QStringList> ElenchiSky::camere(shared::RigheCaricate *caricate)
{
    return righe(QStringLiteral("SELECT indice, camera, NoteCamera FROM TabellaCamereSky WHERE indice > 0"
                                " ORDER BY val(camera), camera, indice"),
                 {}, {}, {}, caricate, Tabella::Camere);
}

// False also when the archive could not be opened, so it does not prove that the row is gone.
bool ElenchiSky::esiste(Tabella tabella, std::int32_t indice)
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivioSky);
    return db && m_errori.test([&] {
        return db->scalar(QStringLiteral("SELECT count(*) FROM ") + nome(tabella) + QStringLiteral(" WHERE indice = ?"), {indice})
                   .toLong()
               > 0;
    });
}

bool ElenchiSky::scrivi(const QString &seNonEseguita, const std::function<void(const vm::db::Database &)> &corpo)
{
    return m_errori.write(m_stato.programma.PercorsoArchivioSky, seNonEseguita, corpo);
}

namespace {

// A row of a list as the messages name it, by its room (and an event by its description) as
// `lette` read it.
shared::AltraPostazione::Record nominata(ElenchiSky::Tabella tabella, const shared::RigheCaricate &lette, std::int64_t indice)
{
    // The names are read from the rows passed in, not from the archive, so a message speaks of the
    // row as the operator saw it. The caller has to pass the set that holds the key.
    const auto valore = [&](const char *colonna) { return lette.valore(indice, QString::fromLatin1(colonna)).toString(); };
    switch (tabella) {
    case ElenchiSky::Tabella::Eventi:
        return {QStringLiteral("l'evento ") + valore("descrizione_evento") + QStringLiteral(" della camera ") + valore("descr_camera"),
                false};
    case ElenchiSky::Tabella::StatoCamere:
        return {QStringLiteral("lo stato della camera ") + valore("camera"), false};
    case ElenchiSky::Tabella::Camere:
        return {QStringLiteral("la camera con Sky ") + valore("camera"), true};
    case ElenchiSky::Tabella::CheckOut:
        return {QStringLiteral("il movimento di check-out della camera ") + valore("camera"), false};
    case ElenchiSky::Tabella::CheckIn:
        break;
    }
    return {QStringLiteral("il movimento di check-in della camera ") + valore("camera"), false};
}

// The row under the key, or a new row when none has it; one the list loaded and another workstation
// changed or deleted since is the clash.
std::optional<ElenchiSky::Scontro> scriviRiga(const vm::db::Database &db, const shared::RigheCaricate &caricate,
                                              ElenchiSky::Tabella tabella, std::int32_t indice,
                                              std::initializer_list<std::pair<const char *, QString>> valori)
{
    const shared::TabellaRecord &dichiarata = ElenchiSky::dichiarata(tabella);
    // Only the fields given are set. For a notice whose key the list did not load, data and ora
    // are therefore not set here.
    shared::RigaRecord adesso(dichiarata, indice);
    for (const auto &[campo, valore] : valori)
        adesso.imposta(QString::fromLatin1(campo), valore);
    // The moment a queue's row was made is compared all the same when the row was loaded, and
    // written back as the rows the save stands on hold it.
    if (tabella != ElenchiSky::Tabella::Camere && caricate.contiene(indice))
        for (const char *campo : {"data", "ora"})
            adesso.imposta(QString::fromLatin1(campo), caricate.valore(indice, QString::fromLatin1(campo)));
    // An empty result means that no clash was found; a failure of the write itself is dealt with
    // by the operation around it.
    return shared::RegistrazioneRiga::registra(db, dichiarata, caricate, {Value(indice), adesso, {}}, nominata(tabella, caricate, indice))
        .scontro;
}

} // namespace

std::optional<ElenchiSky::Scontro> ElenchiSky::registraCoda(const vm::db::Database &db, const shared::RigheCaricate &caricate,
                                                            bool checkOut, std::int32_t indice, const QString &camera,
                                                            const QString &esito)
{
    return scriviRiga(db, caricate, checkOut ? Tabella::CheckOut : Tabella::CheckIn, indice, {{"esito", esito}, {"camera", camera}});
}

std::optional<ElenchiSky::Scontro> ElenchiSky::registraCamera(const vm::db::Database &db, const shared::RigheCaricate &caricate,
                                                              std::int32_t indice, const QString &camera, const QString &note)
{
    return scriviRiga(db, caricate, Tabella::Camere, indice, {{"camera", camera}, {"NoteCamera", note}});
}

// True only when the operation went through and met no clash. On false, a value in conflitto tells
// the clash from a failure, provided that the caller passed it in empty: it is not cleared here.
bool ElenchiSky::cancella(Tabella tabella, std::int32_t indice, const shared::RigheCaricate &caricate,
                          std::optional<shared::AltraPostazione::Conflitto> *conflitto)
{
    std::optional<Scontro> scontro;
    const bool scritto = scrivi(QStringLiteral("Attenzione, il movimento non è stato cancellato."), [&](const vm::db::Database &db) {
        // Assigned at each run of the body, so the value left at the end belongs to the last one.
        scontro = shared::RegistrazioneRiga::cancella(db, dichiarata(tabella), caricate, Value(indice), nominata(tabella, caricate, indice));
    });
    if (scritto && scontro && conflitto)
        *conflitto = scontro->conflitto;
    return scritto && !scontro;
}

// Deletes what can be deleted and names the rest: a changed row does not stop the others. The
// deletes, both counts and the search for added rows share one write operation. The caller should
// look at eseguita first, since the other two fields may hold the results of an operation that
// then failed.
ElenchiSky::Cancellazione ElenchiSky::cancellaElencate(Tabella tabella, const shared::RigheCaricate &elencate)
{
    Cancellazione esito;
    // Without a loaded list there is nothing to compare with, so the archive is not opened and the
    // result is a success with no rows deleted.
    if (!elencate.letta()) {
        esito.eseguita = true; // nothing listed
        return esito;
    }
    const QString contate = QStringLiteral("SELECT count(*) FROM ") + nome(tabella);
    esito.eseguita = scrivi(QStringLiteral("Attenzione, i movimenti non sono stati cancellati."), [&](const vm::db::Database &db) {
        // Started afresh with the body, so that a second run would not add its rows to those of
        // the first.
        esito.cancellate = 0;
        esito.lasciate.clear();
        // Rows are counted before and after, because a delete without a clash may also mean that
        // the row was already gone. With 10 rows in the table and 4 listed, one of them changed
        // since, 3 go and 7 remain: 10 - 7 = 3.
        const qint64 prima = db.scalar(contate).toLong();
        // Each row listed, as listed: one changed since stays.
        for (const std::int64_t indice : elencate.chiavi())
            if (shared::RegistrazioneRiga::cancella(db, dichiarata(tabella), elencate, Value(indice), nominata(tabella, elencate, indice)))
                esito.lasciate << nominata(tabella, elencate, indice).nome;
        esito.cancellate = int(prima - db.scalar(contate).toLong());
        // What the list would show now and did not: added since, never seen.
        const shared::RigheCaricate ora = elencate.rileggi(db);
        // These rows were not in elencate, so their names are taken from the new reading.
        for (const std::int64_t indice : elencate.aggiunte(ora))
            esito.lasciate << nominata(tabella, ora, indice).nome;
    });
    return esito;
}

// With an empty list the heading still comes back, so this is meant to be called only when some
// row was left.
QString ElenchiSky::messaggioNonCancellati(const QStringList &lasciate)
{
    QString testo = QString::fromUtf8(NonCancellati);
    for (const QString &riga : lasciate)
        testo += QStringLiteral("\n- ") + riga;
    return testo;
}

} // namespace vm::paytv
