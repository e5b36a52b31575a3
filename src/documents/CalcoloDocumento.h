#pragma once

#include "documents/AliquoteIva.h"
#include "documents/RigheRicordate.h"

#include <QString>

namespace vm::documents {

struct ModelloDocumento;

// The totals of a document, worked out from its lines. Prices are typed VAT included: each line
// gets its net unit price and its net and gross amounts; the lines are summed by VAT slot, each
// slot's gross total takes the two document discounts (the second on what the first leaves), and
// the slot's VAT is extracted from what remains; the goods discount comes off the grand total
// only. Every amount goes through ArrotondaValore. The texts left in the boxes are the document's
// totals: the save stores them and the print reads them.
class CalcoloDocumento
{
public:
    // The VAT table and the short tax label ("Iva" or "Imp") as they stand for this calculation.
    CalcoloDocumento(const AliquoteIva::Tabella &aliquote, const QString &siglaImposta);

    // Rewrites columns 8, 12 and 13 of every line, the VAT and taxable boxes of the nine slots,
    // the total, the taxable total, the discount sums, the VAT summary, and, while the payment
    // state follows the total (StampaStatoPagamento and Pagato), the paid amounts. A change of the
    // total marks DatiPagamentoModificati. Running it twice gives the same texts.
    void CalcolaFatt(ModelloDocumento &doc) const;
    // The same; a line the grid holds as the last load made it, whose texts the totals were
    // found to leave as they are, gives its part without being worked out again.
    void CalcolaFatt(ModelloDocumento &doc, RigheRicordate *ricordate) const;

    // Rebuilds the VAT summary from the boxes alone (so it also serves a document just loaded):
    // a column for each of the slots 1 to 8 with a rate and a VAT amount, 1200 twips wide, the
    // grid's right edge kept in place; slot 0 is carried in a hidden column.
    void AggiornaTabellaIva(ModelloDocumento &doc) const;

private:
    QString intestazione(int slot) const;
    // Rewrites one line's net price and amounts; its part in the totals.
    RigheRicordate::Totali rigaCalcolata(RigaFatt &riga) const;

    AliquoteIva::Tabella m_aliquote;
    AliquoteIva m_indice;
    QString m_sigla;
};

} // namespace vm::documents
