#pragma once

#include "db/Database.h"
#include "db/Schema.h"

#include <QList>
#include <QString>

namespace vm::authorities {

// The layout of one table of the codes archive ArchivioCodici.mdb: `Indice` numbered by the
// database under "PrimaryKey", then text fields. The four police code tables have the layouts of
// the main archive's tables of the same names, so that their rows copy across unchanged.
class CodeTableLayout
{
public:
    QString name;
    QList<vm::db::FieldDef> fields; // without Indice

    // Creates the table: Indice, the fields in order, PrimaryKey last.
    void createIn(const vm::db::Database &db) const;
    QStringList fieldNames() const;

    // TabellaCodiciComuni, TabellaCodiciStati, TabellaCodiciDocumenti, TabellaCodiciTipoAlloggiato.
    static const QList<CodeTableLayout> &codeTables();
    // The town lists that the maintenance commands of the code-table editor read: ComuniNew,
    // ListaComuni and Comuni.
    static const QList<CodeTableLayout> &townLists();
    // Regioni: the region of each province (regione, Provincia), for the statistics' region filter.
    static const CodeTableLayout &regioni();
};

} // namespace vm::authorities
