#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vm::db {
class Database;
}

namespace vm::beach {

// What the line entry of the beach booking form offers for each kind of line ("Articolo",
// "Attrezzatura", "Pacchetto"): names and codes of the catalogue, price lists and sectors of the
// price list, the sector of a place in the beach layout. Failures throw db::DbError.
class CatalogoPrenotazioneSpiaggia
{
public:
    explicit CatalogoPrenotazioneSpiaggia(const vm::db::Database &db) : m_db(db) {}

    QStringList nomi(const QString &tipo) const;
    std::optional<QString> codice(const QString &tipo, const QString &nome) const;
    QString nome(const QString &tipo, const QString &codice) const;
    // The price lists that hold rows of the kind, each once, in order.
    QStringList listini(const QString &tipo) const;
    // The sectors of the price rows of the code and kind, each once, in order.
    QStringList settori(const QString &codice, const QString &tipo) const;
    // The name of the sector of place `numero` of article `codiceArticolo`; "" when it has none.
    QString settorePosto(const QString &codiceArticolo, const QString &numero) const;

private:
    const vm::db::Database &m_db;
};

} // namespace vm::beach
