#pragma once

#include "db/Schema.h"

#include <QList>
#include <QString>

namespace vm::companion {

// The layout database Stampe.mdb: one row per layout in TabellaConfigurazioneStampa, one row per
// field of a layout in TabellaAssociataConfigurazioneStampa (its IndiceAssociato is the layout's
// Indice). The designer makes the file, and completes an older one, every time it opens.
class DatabaseStampe
{
public:
    static constexpr const char *TabellaConfigurazioni = "TabellaConfigurazioneStampa";
    static constexpr const char *TabellaCampi = "TabellaAssociataConfigurazioneStampa";
    static constexpr const char *ChiavePrimaria = "PrimaryKey";

    // The columns of each table in their order, Indice first.
    static const QList<db::FieldDef> &colonneConfigurazioni();
    static const QList<db::FieldDef> &colonneCampi();

    // The creation run: the file when it is missing, then each table, each of its columns and its
    // primary key when missing. Every step that fails (the file or a column already there, a folder
    // that does not exist) is passed over, silently: a complete file stays as it is, an older one
    // gains its missing columns at the end of its tables, with no value in the rows it holds.
    static void CreazioneDB(const QString &percorso);
    static void CreaTabellaConfigurazioneStampa(const QString &percorso);
    static void CreaTabellaAssociataConfigurazioneStampa(const QString &percorso);

private:
    static void creaTabella(const QString &percorso, const QString &tabella, const QList<db::FieldDef> &colonne);
};

} // namespace vm::companion
