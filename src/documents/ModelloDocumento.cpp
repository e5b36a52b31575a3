/*
 * Resets the per-document part of the form's model before a load fills it, so that nothing of the
 * earlier document passes for data of the next. A caller that still needs the old lines must move
 * them out first.
 */
#include "documents/ModelloDocumento.h"

namespace vm::documents {

void ModelloDocumento::pulisci_campi()
{
    for (QString *campo : {&CodCliFor, &CodiceCliente, &Titolo, &RagSociale, &Indirizzo, &Cap, &Citta, &Provincia, &Piva,
                           &CliForVar1, &Pagamento, &Banca, &Cab, &Iban, &Abi, &Cin, &RifTipoDoc, &RifDataDoc, &RifNroDoc,
                           &Agenzia, &txtImponibile, &TotaleNonPagato, &txtTotale, &CodFis, &editor, &Annotazioni, &NroCC})
        campo->clear();
    PagamentoInTabella = false;
    TotalePagato = QStringLiteral("0,00");
    for (QString &box : txtIva)
        box.clear();
    for (QString &box : txtImp)
        box.clear();
    // The summary keeps its headings; its two amount rows are emptied.
    for (QString &cella : Aliquote.Iva)
        cella.clear();
    for (QString &cella : Aliquote.Imponibile)
        cella.clear();
    for (QString *campo : {&BoTrasportoaMezzo, &BoDataTrasporto, &BoOraTrasporto, &BoCausale, &BoDestRagSociale,
                           &BoDestIndirizzo, &BoDestCap, &BoDestCitta, &BoDestPr, &BoVettRagSociale, &BoVettIndirizzo,
                           &BoVettCap, &BoVettCitta, &BoVettPr, &BoAspetto, &BoNrColli, &BoPeso, &BoPorto})
        campo->clear();
    ScontoMerceVal.clear();
    // The description has a default text while its amount starts empty, as in a newly built model.
    ScontoMerceDes = QStringLiteral("SCONTO MERCE");
    for (QString *campo : {&ScontoPerc, &ScontoPerc2, &ScontoVal, &ScontoValIvato, &Messaggio})
        campo->clear();
    NonStamparePrezziDoc = false;
    StampaTotaleSuDDT = false;
    StampaPrezziSuDDT = false;
    NonStampareQuantitaDoc = false;
    StampaTotaleQta = false;
    RigheFatt.clear();
    // Zero, so that the link of the earlier document does not reach the next one's save.
    IndiceDocumentoCollegato = 0;
}

} // namespace vm::documents
