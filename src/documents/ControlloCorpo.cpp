#include "documents/ControlloCorpo.h"

#include "documents/ArchivioDocumento.h"
#include "documents/ModelloDocumento.h"
#include "documents/RigheRicordate.h"
#include "documents/ValoriDocumento.h"

#include "shared/Conversioni.h"

#include "db/TextRules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace vm::documents {

namespace {

using shared::FormattaDecimali;
using shared::FormattaValuta;

// Quantities of a thousand and more are written without grouping.
constexpr double SogliaQuantita = 999.999;

void togliMarca(QString &cella, const QString &marca)
{
    if (!cella.isEmpty() && !marca.isEmpty() && cella.endsWith(marca))
        cella.chop(marca.size());
}

// A unit price with the decimals it has, two at least and up to eight: a price worked out from a
// line's amount (4,50 for 20 pieces is 0,225 each) keeps giving that amount, where rounded to the
// cent it would give another (0,23 times 20 is 4,60).
QString prezzoUnitario(double prezzo)
{
    int decimali = 2;
    for (double scalato = prezzo * 100; decimali < 8 && std::abs(scalato - std::nearbyint(scalato)) > 1e-6; scalato *= 10)
        ++decimali;
    return FormattaDecimali(prezzo, decimali);
}

// What the check reads from a priced line's cells.
struct NumeriRiga {
    double prezzo = 0;
    double prezzoIvaInclusa = 0;
    double qta = 0;
    double totale = 0;
    double totaleIvato = 0;
    double sconto = 0;
};

NumeriRiga numeriDelTesto(const RigaFatt &riga, double qta)
{
    return {Numero(riga[ColPrezzo]),  Numero(riga[ColPrezzoIvaInclusa]), qta,
            Numero(riga[ColTotale]), Numero(riga[ColTotaleIvato]),       Numero(riga[ColScontoArt])};
}

void rigaConPrezzo(RigaFatt &riga, const NumeriRiga &n, int posizione, const ModelloDocumento &doc, const AliquoteIva &aliquote,
                   bool &valido)
{
    togliMarca(riga[ColDescrizione], doc.MarcaCella);
    riga[ColCodArt].clear(); // the document keeps no article code
    // The code as typed; an edit mark the grid left on it is no part of it.
    QString codice = riga[ColIva];
    togliMarca(codice, doc.MarcaCella);
    if (!aliquote.IsAliquotaIvaValida(codice))
        valido = false;
    riga[ColPrezzo] = prezzoUnitario(n.prezzo);
    riga[ColPrezzoIvaInclusa] = prezzoUnitario(n.prezzoIvaInclusa);
    // A priced line has a quantity other than 0, so its cell is never empty.
    riga[ColQta] = n.qta > SogliaQuantita ? TestoNumero(Numero(FormattaDecimali(n.qta, 2))) : FormattaDecimali(n.qta, 2);
    riga[ColTotale] = FormattaValuta(n.totale);
    riga[ColTotaleIvato] = FormattaValuta(n.totaleIvato);
    riga[ColRigaDoc] = QString::number(posizione);
    if (n.sconto <= 0)
        riga[ColScontoArt].clear();
    else if (n.sconto > 100)
        riga[ColScontoArt] = QStringLiteral("100");
}

void rigaDiTesto(RigaFatt &riga)
{
    for (int colonna : {ColCodProdotto, ColCodArt, ColQta, ColPrezzo, ColPrezzoIvaInclusa, ColScontoArt, ColIva, ColTotale,
                        ColTotaleIvato, ColMatricola, ColChiMovimenta, ColGruppo, ColReparto, ColNroStampe})
        riga[std::size_t(colonna)].clear();
}

void scontoMerce(ModelloDocumento &doc)
{
    const bool conImporto = Numero(doc.ScontoMerceVal) != 0;
    if (doc.ScontoMerceDes.isEmpty()) {
        if (conImporto)
            doc.ScontoMerceDes = QStringLiteral("SCONTO MERCE");
    } else if (!conImporto) {
        doc.ScontoMerceDes.clear();
    }
}

// What Numero gives for the text a stored value is shown as, without the text where the value
// says it: NULL is the empty text (0), a whole number its digits, an amount in cents or 0 the
// digits of its cents (which read back as the same number), another number its fifteen
// significant digits read back.
double numeroMostrato(const vm::db::Value &v)
{
    using K = vm::db::Value::Kind;
    switch (v.kind()) {
    case K::Null: return 0;
    case K::Integer: return double(v.toLong());
    case K::Double: {
        const double d = v.toDouble();
        if (d == 0)
            return 0;
        if (vm::db::TextRules::exactCents(d))
            return d;
        // Any other is shown with fifteen significant digits, without an exponent in this range.
        if (std::abs(d) >= 1e-4 && std::abs(d) < 1e14) {
            char cifre[32];
            const auto scritte = std::to_chars(cifre, cifre + sizeof cifre, d, std::chars_format::general, 15);
            double letto = 0;
            if (scritte.ec == std::errc() && std::from_chars(cifre, scritte.ptr, letto).ec == std::errc())
                return letto;
        }
        break;
    }
    default: break;
    }
    return Numero(v.toString());
}

// The text of a stored value; that of the same value as the line before is shared with it.
class Testi
{
public:
    QString operator()(int colonna, const vm::db::Value &v)
    {
        using K = vm::db::Value::Kind;
        if (v.kind() == K::Null || v.kind() == K::Text)
            return v.toString();
        Ultimo &u = m_ultimi[std::size_t(colonna)];
        if (!u.usato || !(u.valore == v)) {
            u.valore = v;
            u.testo = v.toString();
            u.usato = true;
        }
        return u.testo;
    }

private:
    struct Ultimo {
        bool usato = false;
        vm::db::Value valore;
        QString testo;
    };
    std::array<Ultimo, NumeroColonne> m_ultimi;
};

} // namespace

void Controlla_Corpo_Fattura(ModelloDocumento &doc, const AliquoteIva &aliquote, RigheRicordate *ricordate)
{
    bool valido = true;
    for (std::size_t r = 0; r < doc.RigheFatt.size(); ++r) {
        RigaFatt &riga = doc.RigheFatt[r];
        RigheRicordate::Riga *ricordata = ricordate ? ricordate->intatta(doc.RigheFatt, r) : nullptr;
        if (ricordata && ricordata->controllo == RigheRicordate::Esito::Si) {
            valido = valido && ricordata->valida;
            continue;
        }
        bool valida = true;
        if (const double qta = Numero(riga[ColQta]); qta != 0)
            rigaConPrezzo(riga, numeriDelTesto(riga, qta), int(r) + 1, doc, aliquote, valida);
        else
            rigaDiTesto(riga);
        if (ricordata && RigheRicordate::riprendi(riga, *ricordata)) {
            ricordata->controllo = RigheRicordate::Esito::Si;
            ricordata->valida = valida;
        } else if (ricordata) {
            ricordate->riscritta(r);
        }
        valido = valido && valida;
    }
    doc.CorpoDocumentoValido = valido;
    scontoMerce(doc);
}

void Controlla_Corpo_Letto(ModelloDocumento &doc, const shared::RigheCaricate &lette, const AliquoteIva &aliquote,
                           RigheRicordate *ricordate, std::vector<RigaFatt> *prima, const vm::db::ArchiveStamp &momento)
{
    const ArchivioDocumento::LineeLette linee = ArchivioDocumento::lineeLette(lette);
    const std::vector<int> &dove = linee.dove;
    const std::size_t n = linee.righe.size();
    Testi testi;
    bool valido = true;
    // The grid is made where the grid before the load lay: a line it still holds as remembered
    // stays in its place as it is; any other place is cleared first.
    std::size_t tenute = 0;
    if (prima && ricordate) {
        tenute = std::min(prima->size(), n);
        doc.RigheFatt.swap(*prima);
        doc.RigheFatt.resize(n);
    } else {
        doc.RigheFatt.assign(n, RigaFatt());
    }
    if (ricordate) {
        ricordate->perColonne(dove);
        ricordate->inLettura(n, momento);
    }
    try {
        for (std::size_t r = 0; r < n; ++r) {
            const std::span<const vm::db::Value> letta = *linee.righe[r];
            RigaFatt &riga = doc.RigheFatt[r];
            if (RigheRicordate::Riga *ricordata = ricordate ? ricordate->stessaLetta(r, linee.chiavi[r], letta, dove) : nullptr) {
                // The stored line as the last load read it: the grid line made of it then, left
                // where it is when the grid still holds it.
                if (r >= tenute || !ricordate->intatta(doc.RigheFatt, r))
                    riga = ricordata->testi;
                valido = valido && ricordata->valida;
                ricordata->letti = letta; // the same values, in the reading kept from now on
                continue;
            }
            if (r < tenute)
                riga = RigaFatt();
            const vm::db::Value nessuno;
            const auto valore = [&](int c) -> const vm::db::Value & { return dove[size_t(c)] < 0 ? nessuno : letta[size_t(dove[size_t(c)])]; };
            bool valida = true;
            // What a text line keeps.
            for (const int c : {ColNroDoc, ColDataDoc, ColTipoDoc, ColDescrizione})
                riga[std::size_t(c)] = testi(c, valore(c));
            if (const double qta = numeroMostrato(valore(ColQta)); qta == 0) {
                riga[ColRigaDoc] = testi(ColRigaDoc, valore(ColRigaDoc));
            } else {
                // What a priced line keeps as read; the others the check writes from their numbers.
                for (const int c :
                     {ColCodProdotto, ColIva, ColScontoArt, ColMatricola, ColChiMovimenta, ColGruppo, ColReparto, ColNroStampe})
                    riga[std::size_t(c)] = testi(c, valore(c));
                const NumeriRiga numeri{numeroMostrato(valore(ColPrezzo)), numeroMostrato(valore(ColPrezzoIvaInclusa)), qta,
                                        numeroMostrato(valore(ColTotale)), numeroMostrato(valore(ColTotaleIvato)),
                                        numeroMostrato(valore(ColScontoArt))};
                rigaConPrezzo(riga, numeri, int(r) + 1, doc, aliquote, valida);
            }
            valido = valido && valida;
            if (ricordate)
                ricordate->nuova(r, linee.chiavi[r], letta, riga, valida);
        }
    } catch (...) {
        if (ricordate)
            ricordate->dimentica();
        throw;
    }
    if (ricordate)
        ricordate->letta(lette, dove, momento);
    doc.CorpoDocumentoValido = valido;
    scontoMerce(doc);
}

} // namespace vm::documents
