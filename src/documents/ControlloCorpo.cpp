#include "documents/ControlloCorpo.h"

#include "documents/ModelloDocumento.h"
#include "documents/ValoriDocumento.h"

#include "shared/Conversioni.h"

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

void rigaConPrezzo(RigaFatt &riga, int posizione, const ModelloDocumento &doc, const AliquoteIva &aliquote, bool &valido)
{
    togliMarca(riga[ColDescrizione], doc.MarcaCella);
    riga[ColCodArt].clear(); // the document keeps no article code
    // The code as typed; an edit mark the grid left on it is no part of it.
    QString codice = riga[ColIva];
    togliMarca(codice, doc.MarcaCella);
    if (!aliquote.IsAliquotaIvaValida(codice))
        valido = false;
    riga[ColPrezzo] = FormattaDecimali(Numero(riga[ColPrezzo]), 2);
    riga[ColPrezzoIvaInclusa] = FormattaDecimali(Numero(riga[ColPrezzoIvaInclusa]), 2);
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
