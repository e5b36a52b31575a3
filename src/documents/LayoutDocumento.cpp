/*
 * Works out, from the document type and the view, the flags that decide which controls the form
 * shows; each call starts from the struct's defaults, so no flag carries over from an earlier
 * type.
 */
#include "documents/LayoutDocumento.h"

namespace vm::documents {

LayoutDocumento LayoutDocumento::per(const QString &tipo, bool avanzata)
{
    LayoutDocumento l;
    l.RicStr = l.LeggiDaNro = l.Aggiorna = l.ConvertiInFattura = l.Utility = l.tabpag = avanzata;
    l.nascondiNonStampare = !avanzata;
    if (tipo == QLatin1String("Fattura Accompagnatoria")) {
        l.ApriBolla = true;
    } else if (tipo == QLatin1String("Inventario")) {
        l.Frame3 = false;
        l.Frame5 = false;
    } else if (tipo == QLatin1String("Bolla")) {
        l.ApriBolla = true;
        l.StampaTotaleSuDDT = true;
        l.StampaPrezziSuDDT = true;
        // Replaces the value the view gave above, so the advanced view hides them too.
        l.nascondiNonStampare = true;
    }
    l.Pagato = conPagato(tipo);
    return l;
}

bool LayoutDocumento::conPagato(const QString &tipo)
{
    return tipo.startsWith(QLatin1String("Fattura")) || tipo.startsWith(QLatin1String("Ricevuta Fiscale"));
}

} // namespace vm::documents
