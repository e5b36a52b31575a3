/*
 * Declares the columns of the two layout tables and creates or completes the database file that
 * holds them. CreazioneDB tries to create the file, then has creaTabella open it once for each
 * table and add the table, its columns and its index one step at a time. A step that fails does
 * not stop those after it, so the same run serves a new file and an older one that lacks columns.
 * ArchivioConfigurazioni uses the same column lists as the shape of the rows it compares.
 */
#include "companion/DatabaseStampe.h"

#include "db/Database.h"

#include <functional>

namespace vm::companion {

namespace {

using db::FieldDef;
using db::FieldType;

FieldDef colonnaChiave()
{
    return {QStringLiteral("Indice"), FieldType::Long, 0, true, true};
}
FieldDef colonnaTesto(const char *nome)
{
    return {QString::fromLatin1(nome), FieldType::Text, 250, true, false};
}
FieldDef colonnaDi(const char *nome, FieldType tipo)
{
    return {QString::fromLatin1(nome), tipo, 0, true, false};
}

// One step of the creation run: what fails is passed over.
void passaOltreStampe(const std::function<void()> &passo)
{
    // Catches every exception, so a step refused because its table or column is already there does
    // not end the run.
    try {
        passo();
    } catch (...) {
    }
}

} // namespace

// The key must stay first, because creaTabella creates the table with that entry. A column added
// here reaches existing archives at the next creation run, but holds a value only once
// scriviImpostazioni writes it.
const QList<FieldDef> &DatabaseStampe::colonneConfigurazioni()
{
    static const QList<FieldDef> colonne = {
        colonnaChiave(),
        colonnaTesto("NomeConfigurazione"),
        colonnaTesto("PercorsoDBST"),
        colonnaTesto("TabellaST"),
        colonnaDi("H_IntestazioneST", FieldType::Double),
        colonnaDi("H_CorpoST", FieldType::Double),
        colonnaDi("H_CorpoTotST", FieldType::Double),
        colonnaDi("H_PiePaginaST", FieldType::Double),
        colonnaDi("Dx", FieldType::Double),
        colonnaDi("Dy", FieldType::Double),
        colonnaDi("ImmagineST", FieldType::LongBinary),
        colonnaDi("Immagine_Left", FieldType::Double),
        colonnaDi("Immagine_Top", FieldType::Double),
        colonnaDi("Immagine_Height", FieldType::Double),
        colonnaDi("Immagine_Width", FieldType::Double),
        colonnaDi("Immagine_Visibile", FieldType::Long),
        colonnaDi("TuttiICampi", FieldType::Long),
        colonnaDi("IntestazioneOgniPagina", FieldType::Long),
        colonnaDi("CorpoInizioPagina", FieldType::Long),
        colonnaDi("PiePaginaOgniPagina", FieldType::Long),
        colonnaDi("CorpoFinePagina", FieldType::Long),
        colonnaDi("DataBaseLocale", FieldType::Long),
    };
    return colonne;
}

// Three numbers are easy to confuse: Indice is the field row's own key, IndiceAssociato the key of
// its layout, IndiceCampo the field's number within that layout, 1 to 222.
const QList<FieldDef> &DatabaseStampe::colonneCampi()
{
    static const QList<FieldDef> colonne = {
        colonnaChiave(),
        colonnaDi("IndiceAssociato", FieldType::Long),
        colonnaDi("IndiceCampo", FieldType::Long),
        colonnaTesto("NomeTabellaDB"),
        colonnaTesto("PercorsoDB"),
        colonnaTesto("PercorsoInStampaDB"),
        colonnaTesto("SezioneST"),
        colonnaTesto("NomeCampo"),
        colonnaTesto("NomeCampoDB"),
        colonnaDi("Dx", FieldType::Double),
        colonnaDi("x", FieldType::Double),
        colonnaDi("Dy", FieldType::Double),
        colonnaDi("y", FieldType::Double),
        colonnaDi("FontDim", FieldType::Double),
        colonnaDi("Grassetto", FieldType::Boolean),
        colonnaDi("Allineamento", FieldType::Long),
        colonnaDi("Lunghezza", FieldType::Double),
        colonnaDi("Altezza", FieldType::Double),
        colonnaDi("ACapo", FieldType::Boolean),
        colonnaTesto("Font"),
        colonnaDi("Visibile", FieldType::Boolean),
        colonnaDi("Decimali", FieldType::Long),
        colonnaTesto("Tipo"),
        colonnaTesto("Formato"),
        colonnaTesto("Parametri"),
    };
    return colonne;
}

void DatabaseStampe::CreazioneDB(const QString &percorso)
{
    // An existing file (the usual case) refuses the creation; the tables are still completed.
    passaOltreStampe([&] { db::Database::create(percorso).close(); });
    // creaTabella opens the file itself, which is why the creation above closes it at once.
    CreaTabellaAssociataConfigurazioneStampa(percorso);
    CreaTabellaConfigurazioneStampa(percorso);
}

void DatabaseStampe::CreaTabellaConfigurazioneStampa(const QString &percorso)
{
    creaTabella(percorso, QString::fromLatin1(TabellaConfigurazioni), colonneConfigurazioni());
}

void DatabaseStampe::CreaTabellaAssociataConfigurazioneStampa(const QString &percorso)
{
    creaTabella(percorso, QString::fromLatin1(TabellaCampi), colonneCampi());
}

void DatabaseStampe::creaTabella(const QString &percorso, const QString &tabella, const QList<FieldDef> &colonne)
{
    db::Database db;
    try {
        db = db::Database::open(percorso);
    } catch (...) {
        return; // no file to complete: nothing is created
    }
    // The table starts with its key column alone and the others follow singly. A table that lacks
    // two columns thus gains those two, while a single statement for the whole table would be
    // refused outright. `colonne` must not be empty, as first() needs an entry.
    passaOltreStampe([&] { db.createTable(tabella, colonne.first()); });
    for (qsizetype i = 1; i < colonne.size(); ++i)
        passaOltreStampe([&] { db.appendField(tabella, colonne[i]); });
    // Comes last because the index is built on Indice, which must exist by then.
    passaOltreStampe([&] { db.appendIndex(tabella, {QString::fromLatin1(ChiavePrimaria), QStringLiteral("Indice"), true, true}); });
}

} // namespace vm::companion
