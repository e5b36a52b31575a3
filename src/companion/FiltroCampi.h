#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vm::companion {

// What the designer offers of a data archive, as the filter file QLFiltro.ini of the program
// folder says: the tables named in its section "@Tabelle" with a value that is not blank, and of
// each table the columns given a label in the table's own section. With "Visualizza tutti i Campi"
// every table is offered, and every column not labelled is listed as table.column. The file is
// read again at every listing; without it nothing is offered unless every field is asked for.
class FiltroCampi
{
public:
    static constexpr const char *NomeFile = "QLFiltro.ini";
    static constexpr const char *SezioneTabelle = "@Tabelle";
    static constexpr int MassimoCampi = 223;

    // One entry of the field list: the text shown, the column, its table, the archive's path as
    // the path box held it when the list was filled.
    struct Voce {
        QString testo;
        QString colonna;
        QString tabella;
        QString percorso;
        bool operator==(const Voce &) const = default;
    };

    FiltroCampi(const QString &fileFiltro, bool tuttiICampi);

    // The tables offered, from the archive's tables in the engine's order: each offered table goes
    // to the top of the list, so the list shows them in the reverse order.
    QStringList tabelle(const QStringList &tabelleArchivio) const;
    // The columns offered of `tabella`, in the table's column order; at most 223 entries.
    QList<Voce> campi(const QString &tabella, const QStringList &colonne, const QString &percorso) const;

private:
    QString m_file;
    bool m_tutti;
};

} // namespace vm::companion
