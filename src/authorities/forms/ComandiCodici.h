#pragma once

#include <functional>

namespace vm::authorities {

struct AuthoritiesContext;

// The commands on the codes archive ArchivioCodici.mdb of the program folder that no form of this
// area holds: the import of its tables from the official spreadsheets (the main window's
// "Importazione Tabelle") and the title-casing of its town names (the configuration's
// "Trasforma in Maiuscole"). Each asks and tells through the context's dialogs.
class ComandiCodici
{
public:
    // The import: a question, then for each table its question, workbook and sheet name, then the
    // towns' postal codes; "Importazione Terminata".
    static void mImportazioneTabelle_Click(AuthoritiesContext &ctx);
    // The title-casing; `contatore` is told the rows done. "PROCEDURA TERMINATA", or what failed.
    static void TrasformaInMaiuscole(AuthoritiesContext &ctx, const std::function<void(int righe)> &contatore);
};

} // namespace vm::authorities
