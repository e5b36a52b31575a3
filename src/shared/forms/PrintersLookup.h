#pragma once

#include "shared/StatoGlobale.h"

#include "reports/Printers.h"

#include <QString>

namespace vm::shared {

// Finds the configured printers (NomeStampanteDocs, NomeStampanteDocumenti, NomeStampantePdf)
// among the printers of the workstation, by exact name (letter case counts, no trimming), and
// keeps the one found in StampanteDocs, StampanteDocumenti or StampantePdf. A lookup that finds
// nothing leaves its printer as it was. The PDF printer is one of the workstation's printers.
class PrintersLookup
{
public:
    static constexpr const char *PdfCreator = "PDFCreator";

    PrintersLookup(StatoGlobale &stato, vm::reports::Printers printers);

    bool TrovaStampanteDocs();
    bool TrovaStampanteDocumenti();
    // The configured PDF printer, else one named "PDFCreator", else our own PDF printer: PDF
    // output is always there, so the answer is always true.
    bool TrovaStampantePdf();

    const vm::reports::Printers &printers() const { return m_printers; }

private:
    // Scans every printer in the system's order; when two share the name the last one wins.
    bool find(const QString &name, QString &found) const;

    StatoGlobale &m_stato;
    vm::reports::Printers m_printers;
};

} // namespace vm::shared
