#pragma once

#include "db/Value.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace vm::companion {

// The data one print reads: the rows of each table that the print's condition selects, read once
// for the print. The condition (Velmora's "DataDoc = datevalue('31/12/2024') and nrodoc = 12 and
// tipodoc = 'Fattura'", or what the operator typed) is read by the report layer's formula reader,
// its bare names taken as columns of the table read, and bound as parameters: it never runs as
// SQL. The settings table Configurazioni reads its one row, with the letterhead of the request's
// company laid over it in multi-company mode.
class DatiStampa
{
public:
    DatiStampa(const QString &condizione, const QString &codiceAzienda);

    // Throws ReportError(FormulaError) when the condition cannot be read at all.
    void verificaCondizione() const;

    // The rows of the table, in the order of its primary key. Throws ReportError(FormulaError)
    // when the condition names what the table does not have, DbError when the archive or the table
    // cannot be read.
    std::int64_t conta(const QString &archivio, const QString &tabella, const QString &colonna);
    // Reads the table's selection now: DbError when the archive or the table cannot be read,
    // ReportError when the condition names what the table does not have.
    void leggibile(const QString &archivio, const QString &tabella);
    // The column's value in row `riga` (from 0) of the selection; nothing past the last row.
    std::optional<db::Value> valore(const QString &archivio, const QString &tabella, std::int64_t riga, const QString &colonna);

private:
    struct Righe {
        QHash<QString, int> colonne; // by lower-case name
        std::vector<std::vector<db::Value>> righe;
    };
    const Righe &righe(const QString &archivio, const QString &tabella);
    Righe leggi(const QString &archivio, const QString &tabella) const;
    Righe leggiImpostazioni(const QString &archivio) const;

    QString m_condizione;
    QString m_codiceAzienda;
    std::map<std::pair<QString, QString>, Righe> m_letture;
};

} // namespace vm::companion
