/*
 * Turns a document's lines into its totals and leaves them as formatted texts in the model. Each
 * line is worked out by rigaCalcolata, or taken from RigheRicordate when its earlier result still
 * holds, and added to the sums of its VAT slot. Discounts, VAT, taxable amounts, total and summary
 * then follow in that order. Later steps read back the texts written by earlier ones, so the order
 * matters and the shown figures agree to the cent.
 */
#include "documents/CalcoloDocumento.h"

#include "documents/Arrotondamenti.h"
#include "documents/ModelloDocumento.h"
#include "documents/ValoriDocumento.h"

#include "shared/Conversioni.h"

#include <array>
#include <optional>

namespace vm::documents {

namespace {

using shared::FormattaDecimali;
using shared::FormattaValuta;

double Ar(double valore)
{
    return ArrotondaValore(valore, 2);
}

bool vuota(const QString &cella)
{
    return cella.trimmed().isEmpty();
}

// What the two document discounts take from an amount: the second on what the first leaves, the
// first not rounded on its own.
double sconto(double importo, double s1, double s2)
{
    // On 100 with discounts of 10 and 5 the first takes 10, the second 5% of the remaining 90, so
    // the result is 14.50 and not 15.
    const double primo = importo * s1 / 100;
    return Ar((importo - primo) * s2 / 100 + primo);
}

// The divisor that takes the VAT out of a VAT-inclusive amount. A rate of -100 would make it 0:
// such a rate has no net amount and no VAT until it is corrected (the save refuses it).
std::optional<double> divisoreIva(double aliquota)
{
    const double divisore = aliquota / 100 + 1;
    if (divisore == 0)
        return std::nullopt;
    return divisore;
}

} // namespace

CalcoloDocumento::CalcoloDocumento(const AliquoteIva::Tabella &aliquote, const QString &siglaImposta)
    : m_aliquote(aliquote), m_indice(aliquote), m_sigla(siglaImposta)
{
}

void CalcoloDocumento::CalcolaFatt(ModelloDocumento &doc) const
{
    CalcolaFatt(doc, nullptr);
}

RigheRicordate::Totali CalcoloDocumento::rigaCalcolata(RigaFatt &riga) const
{
    RigheRicordate::Totali t;
    // A blank rate is not a rate of 0: the line still gets a net price, equal to the gross one,
    // but stays out of the totals, while a typed 0 takes part in them.
    t.senzaAliquota = vuota(riga[ColIva]);
    const double aliquota = t.senzaAliquota ? 0 : Numero(riga[ColIva]);
    if (vuota(riga[ColPrezzoIvaInclusa])) {
        riga[ColPrezzo].clear();
    } else {
        const std::optional<double> divisore = divisoreIva(aliquota);
        riga[ColPrezzo] = divisore ? FormattaDecimali(Ar(Numero(riga[ColPrezzoIvaInclusa]) / *divisore), 2) : QString();
    }
    if (t.senzaAliquota)
        return t; // no part in the totals; its amounts keep their texts
    // The caller uses the slot to index arrays of nine without checking it, so it has to lie
    // between 0 and 8.
    t.slot = m_indice.IndiceAliquotaIva(aliquota);
    const double q = Numero(riga[ColQta]);
    const double s = Numero(riga[ColScontoArt]);
    const double p = Numero(riga[ColPrezzo]);
    const double u = Numero(riga[ColPrezzoIvaInclusa]);
    // The net amount starts from the unit price already rounded. At 22%, 10,00 gives 8,20 net, so
    // three pieces make 24,60, although 30,00 / 1.22 would round to 24,59. The document's VAT and
    // taxable amounts are therefore taken from the gross sums.
    t.netto = Ar(p * q - p * q * s / 100);
    riga[ColTotale] = FormattaValuta(t.netto);
    t.lordo = Ar(u * q - u * q * s / 100);
    riga[ColTotaleIvato] = FormattaValuta(t.lordo);
    return t;
}

void CalcoloDocumento::CalcolaFatt(ModelloDocumento &doc, RigheRicordate *ricordate) const
{
    const double s1 = Numero(doc.ScontoPerc);
    const double s2 = Numero(doc.ScontoPerc2);
    std::array<double, 9> netto{};
    std::array<double, 9> lordo{};

    for (std::size_t r = 0; r < doc.RigheFatt.size(); ++r) {
        RigaFatt &riga = doc.RigheFatt[r];
        RigheRicordate::Riga *ricordata = ricordate ? ricordate->intatta(doc.RigheFatt, r) : nullptr;
        RigheRicordate::Totali t;
        if (ricordata && ricordata->calcolo == RigheRicordate::Esito::Si) {
            t = ricordata->totali;
        } else {
            t = rigaCalcolata(riga);
            // The line's part is kept for the next run only if riprendi accepts the line as just
            // recalculated; otherwise riscritta is told of its position.
            if (ricordata && RigheRicordate::riprendi(riga, *ricordata)) {
                ricordata->calcolo = RigheRicordate::Esito::Si;
                ricordata->totali = t;
            } else if (ricordata) {
                ricordate->riscritta(r);
            }
        }
        if (t.senzaAliquota)
            continue;
        netto[std::size_t(t.slot)] += t.netto;
        lordo[std::size_t(t.slot)] += t.lordo;
    }

    std::array<double, 9> scontoNetto{};
    std::array<double, 9> scontoLordo{};
    for (std::size_t k = 0; k < 9; ++k) {
        // Discounts are rounded slot by slot and only then summed, so the discount boxes match
        // what was taken from each slot.
        scontoNetto[k] = sconto(netto[k], s1, s2);
        scontoLordo[k] = sconto(lordo[k], s1, s2);
    }

    doc.txtIva[0] = QStringLiteral("0,00");
    for (std::size_t k = 1; k < 9; ++k) {
        const std::optional<double> divisore = divisoreIva(m_aliquote[k]);
        // With 122,00 left in a slot at 22%, 1 - 1 / 1.22 extracts 22,00 of VAT.
        const double iva = divisore ? Ar((1 - 1 / *divisore) * (lordo[k] - scontoLordo[k])) : 0;
        doc.txtIva[k] = FormattaValuta(iva);
    }
    // Slot 0 is written as a plain number, not as money. Its lines and discount are whole cents;
    // the binary remainder of their difference (0,10 + 0,20 - 0,30) is dropped, not shown.
    doc.txtImp[0] = TestoNumero(ArrotondaAlCentesimoPari(lordo[0] - scontoLordo[0]));
    // The taxable amount is what remains after the rounded VAT, not a rounding of its own, so the
    // two add up to the slot's discounted gross: 10,00 at 22% splits into 1,80 and 8,20.
    for (std::size_t k = 1; k < 9; ++k)
        doc.txtImp[k] = FormattaValuta(Ar(lordo[k] - scontoLordo[k] - Numero(doc.txtIva[k])));

    double somma = 0;
    for (std::size_t k = 1; k < 9; ++k)
        somma += Numero(doc.txtIva[k]);
    for (std::size_t k = 0; k < 9; ++k)
        somma += Numero(doc.txtImp[k]);
    // Compared as texts, so a binary difference below the cent is no change. The flag is only
    // raised here, never lowered.
    const QString totale = FormattaValuta(Ar(somma - Numero(doc.ScontoMerceVal)));
    if (totale != doc.txtTotale)
        doc.DatiPagamentoModificati = true; // the instalments follow the total
    doc.txtTotale = totale;

    // The goods discount has already left the total, so it lowers the taxable total while the VAT
    // stays: 122,00 with 22,00 of VAT and a goods discount of 10,00 gives a total of 112,00 and a
    // taxable total of 90,00.
    double imponibile = Numero(doc.txtTotale);
    for (std::size_t k = 1; k < 9; ++k)
        imponibile -= Numero(doc.txtIva[k]);
    doc.txtImponibile = FormattaValuta(Ar(imponibile));

    double sommaNetto = 0;
    double sommaLordo = 0;
    for (std::size_t k = 0; k < 9; ++k) {
        sommaNetto += scontoNetto[k];
        sommaLordo += scontoLordo[k];
    }
    doc.ScontoVal = FormattaValuta(Ar(sommaNetto));
    doc.ScontoValIvato = FormattaValuta(Ar(sommaLordo));

    AggiornaTabellaIva(doc);

    // Has to follow the writing of txtTotale, since the paid amount is copied from it.
    if (doc.StampaStatoPagamento && doc.Pagato) {
        doc.TotalePagato = FormattaValuta(Numero(doc.txtTotale));
        doc.TotaleNonPagato.clear();
    }
}

QString CalcoloDocumento::intestazione(int slot) const
{
    return m_sigla + u' ' + TestoNumero(m_aliquote[std::size_t(slot)]) + u'%';
}

void CalcoloDocumento::AggiornaTabellaIva(ModelloDocumento &doc) const
{
    TabellaAliquote &tabella = doc.Aliquote;
    tabella.Width = 0;
    // Slot 0 has its texts filled in but its width stays 0, so it adds nothing to the grid's width
    // and cannot make the grid visible by itself.
    if (m_aliquote[0] == 0 && Numero(doc.txtImp[0]) != 0) {
        tabella.Intestazione[0] = intestazione(0);
        tabella.Iva[0] = QStringLiteral("0");
        tabella.Imponibile[0] = doc.txtImp[0];
    }
    tabella.Larghezza[0] = 0;
    for (std::size_t k = 1; k < 9; ++k) {
        if (m_aliquote[k] != 0 && Numero(doc.txtIva[k]) != 0) {
            tabella.Larghezza[k] = TabellaAliquote::LarghezzaColonna;
            tabella.Width += TabellaAliquote::LarghezzaColonna;
            tabella.Intestazione[k] = intestazione(int(k));
            tabella.Iva[k] = doc.txtIva[k];
            tabella.Imponibile[k] = doc.txtImp[k];
        } else {
            tabella.Larghezza[k] = 0;
        }
    }
    // Two shown columns give a width of 2400 and a left edge 2400 before BordoDestro. With none
    // the width is 0 and the grid is hidden.
    tabella.Left = TabellaAliquote::BordoDestro - tabella.Width;
    tabella.Visible = tabella.Width > 50;
}

} // namespace vm::documents
