/*
 * Each lookup takes the wanted name from the shared state and has find write the match straight
 * back into it, so callers read the printer there and not from the return value.
 */
#include "shared/forms/PrintersLookup.h"

namespace vm::shared {

PrintersLookup::PrintersLookup(StatoGlobale &stato, vm::reports::Printers printers)
    : m_stato(stato), m_printers(std::move(printers))
{
}

bool PrintersLookup::find(const QString &name, QString &found) const
{
    bool any = false;
    for (const QString &printer : m_printers.names()) {
        if (printer == name) {
            found = printer;
            any = true;
        }
    }
    return any;
}

bool PrintersLookup::TrovaStampanteDocs()
{
    return find(m_stato.stampanti.NomeStampanteDocs, m_stato.stampanti.StampanteDocs);
}

bool PrintersLookup::TrovaStampanteDocumenti()
{
    return find(m_stato.stampanti.NomeStampanteDocumenti, m_stato.stampanti.StampanteDocumenti);
}

bool PrintersLookup::TrovaStampantePdf()
{
    QString &pdf = m_stato.stampanti.StampantePdf;
    // The second search runs only when the configured name finds nothing; pdf refers to the
    // state's field, so either hit is already stored.
    if (find(m_stato.stampanti.NomeStampantePdf, pdf) || find(QString::fromLatin1(PdfCreator), pdf))
        return true;
    pdf = vm::reports::Printers::pdfPrinterName();
    return true;
}

} // namespace vm::shared
