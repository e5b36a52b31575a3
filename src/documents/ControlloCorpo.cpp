#include "documents/ControlloCorpo.h"

#include "documents/ModelloDocumento.h"
#include "documents/ValoriDocumento.h"

#include "shared/Conversioni.h"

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

void rigaConPrezzo(RigaFatt &riga, int posizione, const ModelloDocumento &doc, const AliquoteIva &aliquote, bool &valido)
{
    togliMarca(riga[ColDescrizione], doc.MarcaCella);
    riga[ColCodArt].clear(); // the document keeps no article code
    // The code as typed; an edit mark the grid left on it is no part of it.
    QString codice = riga[ColIva];
    togliMarca(codice, doc.MarcaCella);
    if (!aliquote.IsAliquotaIvaValida(codice))
        valido = false;
    riga[ColPrezzo] = prezzoUnitario(Numero(riga[ColPrezzo]));
    riga[ColPrezzoIvaInclusa] = prezzoUnitario(Numero(riga[ColPrezzoIvaInclusa]));
    if (!riga[ColQta].isEmpty()) {
        const double q = Numero(riga[ColQta]);
        riga[ColQta] = q > SogliaQuantita ? TestoNumero(Numero(FormattaDecimali(q, 2))) : FormattaDecimali(q, 2);
    }
    riga[ColTotale] = FormattaValuta(Numero(riga[ColTotale]));
    riga[ColTotaleIvato] = FormattaValuta(Numero(riga[ColTotaleIvato]));
    riga[ColRigaDoc] = QString::number(posizione);
    const double sconto = Numero(riga[ColScontoArt]);
    if (sconto <= 0)
        riga[ColScontoArt].clear();
    else if (sconto > 100)
        riga[ColScontoArt] = QStringLiteral("100");
}

void rigaDiTesto(RigaFatt &riga)
{
    for (int colonna : {ColCodProdotto, ColCodArt, ColQta, ColPrezzo, ColPrezzoIvaInclusa, ColScontoArt, ColIva, ColTotale,
                        ColTotaleIvato, ColMatricola, ColChiMovimenta, ColGruppo, ColReparto, ColNroStampe})
        riga[std::size_t(colonna)].clear();
}

} // namespace

void Controlla_Corpo_Fattura(ModelloDocumento &doc, const AliquoteIva &aliquote)
{
    bool valido = true;
    int posizione = 0;
    for (RigaFatt &riga : doc.RigheFatt) {
        ++posizione;
        if (Numero(riga[ColQta]) != 0)
            rigaConPrezzo(riga, posizione, doc, aliquote, valido);
        else
            rigaDiTesto(riga);
    }
    doc.CorpoDocumentoValido = valido;

    const bool conImporto = Numero(doc.ScontoMerceVal) != 0;
    if (doc.ScontoMerceDes.isEmpty()) {
        if (conImporto)
            doc.ScontoMerceDes = QStringLiteral("SCONTO MERCE");
    } else if (!conImporto) {
        doc.ScontoMerceDes.clear();
    }
}

} // namespace vm::documents
