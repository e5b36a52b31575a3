#include "bookings/TestataDaRegistrare.h"

#include "documents/Arrotondamenti.h"

#include "db/DbError.h"

namespace vm::bookings {

namespace {

const char *const kTestate[] = {"TabellaPrenotazioni", "TabellaPrenotazioniSpiaggia", "TabellaPrenotazioniSale"};
const char *const kMovimenti[] = {"TabellaMovimenti", "TabellaMovimentiSpiaggia", "TabellaMovimentiSale"};

QString tabellaTestate(TestataDaRegistrare::Tabella tabella)
{
    return QString::fromLatin1(kTestate[int(tabella)]);
}

// Two values of one column as the same stored value: numbers by their value, dates by their day
// and time, texts by their text.
bool stessoValore(const vm::db::Value &a, const vm::db::Value &b)
{
    using K = vm::db::Value::Kind;
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    const auto numero = [](K k) { return k == K::Integer || k == K::Double || k == K::Boolean; };
    if (numero(a.kind()) && numero(b.kind()))
        return a.toDouble() == b.toDouble();
    if (a.kind() == K::Date || b.kind() == K::Date)
        return a.toDate() == b.toDate();
    return a.toString() == b.toString();
}

} // namespace

vm::db::Recordset TestataDaRegistrare::apri(const vm::db::Database &db, Tabella tabella, std::int32_t chiave)
{
    vm::db::Recordset h = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE Indice = ?").arg(tabellaTestate(tabella)), {chiave});
    if (!h.eof()) {
        h.edit();
        return h;
    }
    if (chiave != 0)
        throw vm::db::DbError(vm::db::err::NoCurrentRecord,
                              QStringLiteral("La prenotazione è stata cancellata da un'altra postazione."));
    h.addNew();
    return h;
}

shared::RigheCaricate TestataDaRegistrare::leggi(const vm::db::Database &db, Tabella tabella, std::int32_t chiave)
{
    return shared::RigheCaricate::leggi(db, {tabellaTestate(tabella), QStringLiteral("Indice = ?"), {chiave}});
}

TestataDaRegistrare::Confronto TestataDaRegistrare::confronta(const shared::RigheCaricate &caricata, const shared::RigheCaricate &ora,
                                                              std::int32_t chiave, const QStringList &tenute, const QList<Tenuta> &delForm)
{
    // A header the form did not find at its load is no header it can write.
    if (!ora.contiene(chiave) || !caricata.contiene(chiave))
        return {Stato::Cancellata, {}};
    if (const Stato stato = caricata.stato(ora, chiave, tenute); stato != Stato::Invariata)
        return {stato, {}};
    Confronto esito;
    for (const Tenuta &t : delForm) {
        if (!t.cambiataQui)
            continue;
        if (caricata.cambiata(ora, chiave, t.colonna) && !stessoValore(ora.valore(chiave, t.colonna), t.valore))
            return {Stato::Modificata, {}};
        esito.daScrivere << t.colonna;
    }
    return esito;
}

double TestataDaRegistrare::totaleAcconti(const vm::db::Database &db, Tabella tabella, std::int32_t chiave)
{
    return alCentesimo(db.scalar(QStringLiteral("SELECT COALESCE(SUM(Dare), 0) FROM %1 WHERE IndicePrenotazioneAssociata = ?"
                                                " AND Tipo = 'Acconto'")
                                     .arg(QString::fromLatin1(kMovimenti[int(tabella)])),
                                 {chiave})
                           .toDouble());
}

double TestataDaRegistrare::alCentesimo(double importo)
{
    return double(documents::InCentesimi(importo)) / 100.0;
}

} // namespace vm::bookings
