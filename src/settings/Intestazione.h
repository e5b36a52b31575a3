#pragma once

#include "db/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace vm::db {
class Recordset;
}

namespace vm::settings {

// A letterhead: the 21 fields that the settings row Configurazioni and the companies of
// ConfigurazioneMultiAzienda share under the same names and types (name, address, tax numbers,
// telephone and fax, the four show and hide switches, the bank data and the logo), copied value
// for value in this order.
class Intestazione
{
public:
    static const QStringList &campi();

    // The letterhead fields of the current row; a field the row lacks (an older archive) stays unset.
    static Intestazione daRiga(const db::Recordset &riga);
    // Sets each field held on the row being edited or added.
    void copiaIn(db::Recordset &riga) const;

    void imposta(const QString &campo, const db::Value &valore); // a name that is no field is ignored
    std::optional<db::Value> valore(const QString &campo) const;
    const QList<std::pair<QString, db::Value>> &valori() const { return m_valori; }
    bool isEmpty() const { return m_valori.isEmpty(); }

private:
    QList<std::pair<QString, db::Value>> m_valori; // in the order of campi()
};

} // namespace vm::settings
