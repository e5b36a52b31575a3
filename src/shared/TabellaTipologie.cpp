#include "shared/TabellaTipologie.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/DbError.h"

namespace vm::shared {

TabellaTipologie::TabellaTipologie(const StatoGlobale &stato, GestoreErrori &errori, Tabella tabella)
    : m_stato(stato), m_errori(errori), m_tabella(std::move(tabella))
{
}

QList<QList<vm::db::Value>> TabellaTipologie::leggi(const QString &sql, const vm::db::Params &params) const
{
    QList<QList<vm::db::Value>> righe;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return righe;
    m_errori.step([&] {
        righe.clear();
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

bool TabellaTipologie::esiste(std::int32_t indice) const
{
    return indice != 0 && !leggi(QStringLiteral("SELECT Indice FROM %1 WHERE Indice = ?").arg(m_tabella.nome), {indice}).isEmpty();
}

QString TabellaTipologie::codiceSalvato(std::int32_t indice) const
{
    const auto righe = leggi(QStringLiteral("SELECT %1 FROM %2 WHERE Indice = ?").arg(m_tabella.campoCodice, m_tabella.nome), {indice});
    return righe.isEmpty() ? QString() : righe.first().value(0).toString();
}

bool TabellaTipologie::coloreUsato(const vm::db::Database &db, int colore, std::int32_t indice) const
{
    const vm::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT Indice FROM %1 WHERE Indice > 0 AND Colore = ? ORDER BY Indice").arg(m_tabella.nome), {double(colore)});
    return !rs.eof() && rs.value(0).toLong() != indice;
}

bool TabellaTipologie::coloreLibero(int colore, std::int32_t indice) const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    return db && m_errori.test([&] { return !coloreUsato(*db, colore, indice); });
}

TabellaTipologie::Esito TabellaTipologie::salva(std::int32_t &indice, const Campi &campi, std::optional<int> colore, const Seguito &seguito)
{
    Esito esito = Esito::Eseguito;
    std::int32_t scritto = indice;
    const bool fatto = m_errori.write(m_stato.programma.PercorsoArchivio, m_tabella.nonSalvato, [&](const vm::db::Database &db) {
        esito = Esito::Eseguito;
        scritto = indice;
        if (colore && coloreUsato(db, *colore, indice)) {
            esito = Esito::ColoreUsato; // another workstation took it since the window checked
            return;
        }
        vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE Indice = ?").arg(m_tabella.nome), {indice});
        if (rs.eof()) {
            rs.addNew();
            scritto = std::int32_t(rs.value(QStringLiteral("Indice")).toLong());
        } else {
            rs.edit();
        }
        for (const auto &[campo, valore] : campi)
            rs.setValue(campo, valore);
        try {
            rs.update();
        } catch (const vm::db::DbError &e) {
            if (e.number() != vm::db::err::Duplicate)
                throw;
            esito = Esito::CodiceInUso; // the unique index: nothing was stored
            return;
        }
        if (seguito)
            seguito(db, scritto);
    });
    if (!fatto)
        return Esito::NonEseguito;
    if (esito == Esito::Eseguito)
        indice = scritto;
    return esito;
}

bool TabellaTipologie::cancella(std::int32_t indice, const Seguito &seguito)
{
    return m_errori.write(m_stato.programma.PercorsoArchivio, m_tabella.nonCancellato, [&](const vm::db::Database &db) {
        db.execute(QStringLiteral("DELETE FROM %1 WHERE Indice = ?").arg(m_tabella.nome), {indice});
        if (seguito)
            seguito(db, indice);
    });
}

} // namespace vm::shared
