#pragma once

#include "shared/StatoGlobale.h"

#include "db/Value.h"

#include <QString>

#include <functional>
#include <optional>

namespace vm::db {
class Recordset;
}

namespace vm::shared {

class GestoreErrori;

// Loads the single settings row of Configurazioni into the settings copies of the shared state:
// each field into its copy, with the copy's default when the field is Null (IntervalloSale,
// StagionaleDal and StagionaleAl also when it is the empty text), then the tax labels and the hall
// time slots. A field that the row lacks (an older archive) or whose value does not convert goes
// to the shared error routine and leaves its copy as it was; the reading goes on with the next.
class ConfigurationLoader
{
public:
    // A field of the settings row by name; nullopt when the row has no such field.
    using Campo = std::function<std::optional<vm::db::Value>(const QString &nome)>;

    // `multiAzienda` is the document rules' multi-company switch, set from the row when given.
    ConfigurationLoader(StatoGlobale &stato, GestoreErrori &errori, bool *multiAzienda = nullptr);

    // The first row of Configurazioni at PercorsoArchivio into the copies; without a row (or a
    // table) nothing changes but the hall slots, derived again from IntervalloSale.
    void CaricaConfigurazioni();
    // prnDocs, prnDocumenti and prnPdf into NomeStampanteDocs, NomeStampanteDocumenti and
    // NomeStampantePdf; a Null field gives the empty text.
    void LeggiStampantiConfigurate();

    // NumeroIntervalliSale and DurataIntervalloSale from a slot length "15 Min.", "30 Min.",
    // "1 Ora", "3 Ore", "6 Ore", "12 Ore" or "24 Ore" (compared exactly). "24 Ore" keeps the
    // duration; any other text keeps both.
    static void ImpostaIntervalloSale(StatoGlobale::Configurazione &copie, const QString &intervallo);

    // The reading itself, from any row: the fields in the table's order into `copie`, each as a
    // step of `errori`; then the tax labels. Usable on its own, without an archive.
    static void copiaRiga(const Campo &campo, StatoGlobale::Configurazione &copie, GestoreErrori &errori,
                          bool *multiAzienda = nullptr);
    // A recordset's current row as a Campo.
    static Campo campiDi(const vm::db::Recordset &riga);

    // The folder of the backups when none is set: BackupVelmora in the user's home folder, with a
    // trailing separator, as the Windows program used c:\BackupVelmora\.
    static QString percorsoBackupPredefinito();

private:
    StatoGlobale &m_stato;
    GestoreErrori &m_errori;
    bool *m_multiAzienda;
};

} // namespace vm::shared
