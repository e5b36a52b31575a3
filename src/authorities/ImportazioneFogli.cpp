/*
 * Replaces a code table with the rows of a spreadsheet, and fills in the postal codes of the
 * towns. importa reads and checks the whole sheet before it opens a transaction, then deletes the
 * old rows and adds the new ones, placing cells by column position. Cap is not among the columns
 * it fills, so AggiornaCapComuni has to run after an import of the towns to give the new rows
 * theirs.
 */
#include "authorities/ImportazioneFogli.h"

#include "core/FoglioExcel.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QStringList>

#include <algorithm>

namespace vm::authorities {

namespace {

struct Destinazione {
    const char *tabella;
    QStringList campi; // by column, first column first
};

// The order of the fields is the order of the sheet's columns. For Comuni, cells 0 to 2 go to
// Codice, Comune and Provincia; the cell after them has no field here and is handled by importa.
Destinazione destinazione(ImportazioneFogli::Tabella t)
{
    switch (t) {
    case ImportazioneFogli::Tabella::Documenti: return {"TabellaCodiciDocumenti", {"Codice", "Documento"}};
    case ImportazioneFogli::Tabella::Stati: return {"TabellaCodiciStati", {"Codice", "Stato", "Provincia"}};
    case ImportazioneFogli::Tabella::Comuni: return {"TabellaCodiciComuni", {"Codice", "Comune", "Provincia"}};
    case ImportazioneFogli::Tabella::TipoAlloggiato: return {"TabellaCodiciTipoAlloggiato", {"Codice", "TipoAlloggiato"}};
    }
    return {};
}

// Only a null cell becomes NULL; a cell that is empty but not null is passed on as text.
vm::db::Value valore(const QString &cella)
{
    return cella.isNull() ? vm::db::Value() : vm::db::Value(cella);
}

// A row without cells counts as empty too, since all_of is true for an empty range.
bool rigaVuota(const QStringList &riga)
{
    return std::all_of(riga.cbegin(), riga.cend(), [](const QString &cella) { return cella.trimmed().isEmpty(); });
}

// Used to judge the sheet as a whole, not to filter rows: once one row has a code, a row without
// one is still imported if another of its cells is filled.
bool conCodice(const QStringList &riga)
{
    return !riga.isEmpty() && !riga.first().trimmed().isEmpty();
}

} // namespace

QString ImportazioneFogli::importa(const vm::db::Database &codici, Tabella tabella, const QString &cartellaDiLavoro, const QString &foglio)
{
    QString errore;
    const auto righe = vm::core::FoglioExcel::righe(cartellaDiLavoro, foglio, &errore);
    // A failed read ends here, before the table is touched. The check that follows starts at
    // min(1, size), so a sheet without rows gives an empty range instead of a start past the end.
    if (!righe)
        return errore;
    // The first row holds the headings. A sheet with no data row that gives a code (only its
    // headings, nothing, or the empty rows a damaged workbook reads as) would empty the table.
    if (std::none_of(righe->cbegin() + std::min<qsizetype>(1, righe->size()), righe->cend(), conCodice))
        return QStringLiteral("Attenzione, il foglio '") + foglio
               + QStringLiteral("' non contiene righe di dati con un codice: la tabella non è stata importata ed è rimasta com'era.");
    const Destinazione d = destinazione(tabella);
    const QString nome = QString::fromLatin1(d.tabella);
    try {
        vm::db::Transaction tx(codici);
        codici.execute(QStringLiteral("DELETE FROM ") + nome + QStringLiteral(" WHERE Indice > 0"));
        // Opened only as a way to add rows with addNew; the loop does not walk through what it
        // selects.
        vm::db::Recordset rs = codici.openRecordset(QStringLiteral("SELECT * FROM ") + nome + QStringLiteral(" WHERE Indice = -1"));
        for (qsizetype r = 1; r < righe->size(); ++r) {
            const QStringList &riga = righe->at(r);
            if (rigaVuota(riga))
                continue; // a row with nothing in it is no data
            rs.addNew();
            // Both limits matter: a short row leaves its remaining fields unset, and cells beyond
            // the known fields are ignored.
            for (qsizetype c = 0; c < riga.size() && c < d.campi.size(); ++c)
                rs.setValue(d.campi[c], valore(riga[c]));
            // This must follow the loop above, because it reads back the Comune just set in the
            // pending row. "Alfa" with "1998" in the fourth cell becomes "Alfa (Val. fino al
            // 1998)".
            if (tabella == Tabella::Comuni && riga.size() > 3 && !riga[3].isEmpty())
                rs.setValue(QStringLiteral("Comune"), rs.value(QStringLiteral("Comune")).toString() + QStringLiteral(" (Val. fino al ")
                                                          + riga[3] + u')');
            rs.update();
        }
        // Reached only when every row was stored. An exception before this point leaves the
        // transaction uncommitted, so the deletion does not take effect either.
        tx.commit();
    } catch (const vm::db::DbError &e) {
        return e.description();
    }
    return QString();
}

void ImportazioneFogli::AggiornaCapComuni(const vm::db::Database &codici)
{
    vm::db::Recordset comuni = codici.openRecordset(QStringLiteral("SELECT * FROM TabellaCodiciComuni WHERE Indice > 0"));
    for (; !comuni.eof(); comuni.moveNext()) {
        // A town that importa named with its end of validity is looked up under that whole text.
        const vm::db::Value nome = comuni.value(QStringLiteral("Comune"));
        const vm::db::Value provincia = comuni.value(QStringLiteral("Provincia"));
        if (nome.isNull() || provincia.isNull())
            continue; // nothing to look up
        const vm::db::Recordset trovato =
            codici.openRecordset(QStringLiteral("SELECT Cap FROM Comuni WHERE citta = ? AND provincia = ?"), {nome.toString(), provincia.toString()});
        // Leaving before edit() keeps the Cap the town already has.
        if (trovato.eof())
            continue;
        comuni.edit();
        comuni.setValue(QStringLiteral("Cap"), trovato.value(0));
        comuni.update();
    }
}

} // namespace vm::authorities
