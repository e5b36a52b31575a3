#pragma once

#include "db/Database.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace vm::authorities {

// The police codes that an export needs, read from the four code tables in one query per table
// and then looked up in memory, so that a day of thousands of guests costs a few reads of the
// archive and not one per guest. A lookup answers as shared::Lookups::TrovaCodice does over the
// same rows: the description compared as the archive compares texts (letter case and trailing
// blanks do not count), the first row by Indice; a town of two provinces told apart by the
// province when one is given and found.
class CodiciPolizia
{
public:
    // The kinds of TrovaCodice: "Comune", "Stato", "Documento", "Tipo Alloggiato".
    static constexpr const char *Comune = "Comune";
    static constexpr const char *Stato = "Stato";
    static constexpr const char *Documento = "Documento";
    static constexpr const char *TipoAlloggiato = "Tipo Alloggiato";

    // Reads the rows of the kind's table whose description is one of `nomi` (a name read twice
    // costs nothing more). Throws vm::db::DbError.
    void leggi(const vm::db::Database &db, const QString &tipo, const QStringList &nomi);

    // The code of the name; "" when no row read has it, or for another kind.
    QString TrovaCodice(const QString &nome, const QString &tipo, const QString &provincia = QString()) const;

private:
    struct Riga {
        QString codice;
        QString provincia; // as the archive compares it
    };
    QHash<QString, QList<Riga>> *tabella(const QString &tipo);
    const QHash<QString, QList<Riga>> *tabella(const QString &tipo) const;

    QHash<QString, QList<Riga>> m_comuni, m_stati, m_documenti, m_tipi; // by the name's key, in Indice order
};

} // namespace vm::authorities
