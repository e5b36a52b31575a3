/*
 * Describes the tables of the codes archive as constant layouts and creates a table in a database
 * from any of them. The layouts are shared by the writing and the reading of the lists, so a field
 * changed here changes both. Order counts as well as names: CodesArchive takes the first code
 * table for the towns and pairs its derived rows with townLists() by index.
 */
#include "authorities/CodeTableLayout.h"

namespace vm::authorities {

using vm::db::FieldDef;
using vm::db::FieldType;

namespace {

FieldDef text(const char *name, int size)
{
    return FieldDef{QString::fromLatin1(name), FieldType::Text, size, true, false};
}

} // namespace

void CodeTableLayout::createIn(const vm::db::Database &db) const
{
    db.createTable(name, FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
    for (const FieldDef &f : fields)
        db.appendField(name, f);
    db.appendIndex(name, vm::db::IndexDef{QStringLiteral("PrimaryKey"), QStringLiteral("Indice"), true, true});
}

QStringList CodeTableLayout::fieldNames() const
{
    QStringList names;
    for (const FieldDef &f : fields)
        names.append(f.name);
    return names;
}

const QList<CodeTableLayout> &CodeTableLayout::codeTables()
{
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference.
    static const QList<CodeTableLayout> tables{
        {QStringLiteral("TabellaCodiciComuni"),
         {text("Codice", 250), text("Comune", 250), text("Provincia", 250), text("Cap", 250), text("PrefissoTelefonico", 50)}},
        {QStringLiteral("TabellaCodiciStati"), {text("Codice", 250), text("Stato", 250), text("Provincia", 250)}},
        {QStringLiteral("TabellaCodiciDocumenti"), {text("Codice", 250), text("Documento", 250)}},
        {QStringLiteral("TabellaCodiciTipoAlloggiato"), {text("Codice", 250), text("TipoAlloggiato", 250)}},
    };
    return tables;
}

const QList<CodeTableLayout> &CodeTableLayout::townLists()
{
    // Field order is the order in which appendTownLists supplies values; a field added here needs
    // a value there too, since one is read per field.
    static const QList<CodeTableLayout> tables{
        {QStringLiteral("ComuniNew"), {text("Codice", 250), text("Descrizione", 250), text("DATAFINEVAL", 50), text("Provincia", 250)}},
        {QStringLiteral("ListaComuni"), {text("Comune", 250), text("Cap", 250), text("Prefisso", 50)}},
        {QStringLiteral("Comuni"), {text("citta", 250), text("provincia", 250), text("Cap", 250)}},
    };
    return tables;
}

const CodeTableLayout &CodeTableLayout::regioni()
{
    // Region before province, as appendRegions supplies its pairs.
    static const CodeTableLayout table{QStringLiteral("Regioni"), {text("regione", 250), text("Provincia", 250)}};
    return table;
}

} // namespace vm::authorities
