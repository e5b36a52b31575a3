/*
 * Turns a document model, its VAT totals by slot and the print options into the texts a report
 * template receives. parametri joins the heading, the summaries and the payment state into
 * semicolon-separated entries, choosing the summary layout by customisation code; FormulaSelezione
 * and NomeModello are called apart for the lines to print and the template. Nothing here reads the
 * archive or keeps state beyond the rate table and the tax label given at construction.
 */
#include "documents/ParametriStampaDocumento.h"

#include "documents/ValoriDocumento.h"

#include "shared/Conversioni.h"

namespace vm::documents {

namespace {

// The end of each summary line, as the templates split them.
const QString FineRiga = QStringLiteral("\n\r");

QString parametro(const char *nome, const QString &valore)
{
    return QString::fromLatin1(nome) + u';' + valore + QStringLiteral(";TRUE");
}

// The blanks that make rate and amount `larghezza` characters together; none when they are
// already as long.
QString riempimento(const QString &aliquota, const QString &importo, int larghezza = 12)
{
    // The rate "22" and the amount "18,04" take 2 and 5 characters, so 5 blanks are added. The
    // count is signed: texts longer than the width give a negative number and no blanks.
    const qsizetype n = larghezza - aliquota.size() - importo.size();
    return n > 0 ? QString(n, u' ') : QString();
}

// The text right-aligned in `larghezza` characters; a longer text is kept whole.
QString aDestra(const QString &testo, int larghezza)
{
    return testo.size() < larghezza ? QString(larghezza - testo.size(), u' ') + testo : testo;
}

} // namespace

ParametriStampaDocumento::ParametriStampaDocumento(const AliquoteIva::Tabella &aliquote, const QString &descrizioneImposta)
    : m_aliquote(aliquote), m_descrizione(descrizioneImposta)
{
}

QString ParametriStampaDocumento::aliquota(int slot) const
{
    // The slot is not checked here; callers pass 0 to NumeroSlot - 1.
    return TestoNumero(m_aliquote[std::size_t(slot)]);
}

QString ParametriStampaDocumento::SiglaFatt(const ModelloDocumento &doc, const OpzioniStampaDocumento &opzioni,
                                            bool multiAzienda)
{
    // A type without a company code has no bare type: the heading keeps the type itself.
    const QString tipo = multiAzienda && !opzioni.TipoDocAzienda.isEmpty() ? opzioni.TipoDocAzienda : doc.TipoDoc;
    const std::optional<vm::DateTime> data = DataDocumento(doc.DataDoc);
    // With a date that cannot be read the year stays empty, but the heading is still built and
    // shows the date as typed: number 12 gives "12/ del " and then that text.
    const QString anno = data ? QString::number(data->year()).rightJustified(4, u'0') : QString();
    return tipo + QStringLiteral(" N.ro ") + doc.NroDoc + u'/' + anno + QStringLiteral(" del ") + doc.DataDoc;
}

QString ParametriStampaDocumento::DammiRiepilogoIve(const TabellaAliquote &tabella) const
{
    QString testo;
    if (Numero(tabella.Imponibile[0]) != 0)
        testo = FineRiga;
    for (int i = 1; i < AliquoteIva::NumeroSlot; ++i) {
        const QString &importo = tabella.Iva[std::size_t(i)];
        // The amount is tested as a number but printed as the text the model holds, without
        // formatting it again.
        if (Numero(importo) == 0)
            continue;
        const QString r = aliquota(i);
        testo += m_descrizione + u' ' + r + QStringLiteral("%:") + riempimento(r, importo) + importo + FineRiga;
    }
    return testo;
}

QString ParametriStampaDocumento::DammiRiepilogoImp(const TabellaAliquote &tabella) const
{
    QString testo;
    for (int i = 0; i < AliquoteIva::NumeroSlot; ++i) {
        const QString &importo = tabella.Imponibile[std::size_t(i)];
        if (Numero(importo) == 0)
            continue;
        const QString r = aliquota(i);
        testo += QStringLiteral("Imp.") + r + QStringLiteral("%:") + riempimento(r, importo) + importo + FineRiga;
    }
    return testo;
}

QString ParametriStampaDocumento::DammiRiepilogoIve_QOR(const TabellaAliquote &tabella) const
{
    QString testo;
    for (int i = 0; i < AliquoteIva::NumeroSlot; ++i) {
        // Both amounts are formatted first and the taxable one is tested afterwards, so what
        // decides is the figure as it would be printed. With no text over its width a line has 1 +
        // 9 + 1 + 14 + 14 = 39 characters before its end, which keeps the columns aligned.
        const QString p = shared::FormattaValuta(Numero(tabella.Iva[std::size_t(i)]));
        const QString q = shared::FormattaValuta(Numero(tabella.Imponibile[std::size_t(i)]));
        if (Numero(q) == 0)
            continue;
        testo += u'-' + aDestra(aliquota(i), 9) + u'%' + aDestra(q, 14) + aDestra(p, 14) + FineRiga;
    }
    return testo;
}

QString ParametriStampaDocumento::StatoPagamento(const ModelloDocumento &doc)
{
    if (!doc.StampaStatoPagamento)
        return QString();
    return doc.Pagato ? QStringLiteral("CORRISPETTIVO PAGATO") : QStringLiteral("CORRISPETTIVO NON PAGATO");
}

QStringList ParametriStampaDocumento::parametri(const ModelloDocumento &doc, const OpzioniStampaDocumento &opzioni,
                                                bool multiAzienda, const QString &personalizzazione) const
{
    // The code must match exactly, letter case included. Its VAT lines already carry the taxable
    // amounts, hence the empty taxable summary. The order of the list is the order of the report
    // slots, so an entry cannot be moved or left out.
    const bool qor = personalizzazione == QLatin1String(CodiceQOR);
    return {parametro("SiglaFatt", SiglaFatt(doc, opzioni, multiAzienda)),
            parametro("LunCodArt", QStringLiteral("0")),
            parametro("RiepilogoIve", qor ? DammiRiepilogoIve_QOR(doc.Aliquote) : DammiRiepilogoIve(doc.Aliquote)),
            parametro("RiepilogoImp", qor ? QString() : DammiRiepilogoImp(doc.Aliquote)),
            parametro("StatoPagamento", StatoPagamento(doc))};
}

std::optional<QString> ParametriStampaDocumento::FormulaSelezione(const ModelloDocumento &doc)
{
    const std::optional<vm::DateTime> data = DataDocumento(doc.DataDoc);
    const std::optional<std::int32_t> numero = NumeroDocumento(doc.NroDoc);
    // Without a valid date and number no formula is given at all, rather than one with a condition
    // missing, which would select the lines of other documents.
    if (!data || !numero)
        return std::nullopt;
    // Doubling the apostrophes keeps the type inside its quotes: D'ACCONTO is written D''ACCONTO.
    return QStringLiteral(" {righe.datadoc} = datevalue( '") + data->toDateText() + QStringLiteral(" ') and ")
           + QStringLiteral(" {righe.nrodoc} =  ") + QString::number(*numero) + QStringLiteral("  and ")
           + QStringLiteral(" {righe.TipoDoc} = '") + shared::RaddoppiaApici(doc.TipoDoc) + QStringLiteral("'  ");
}

QString ParametriStampaDocumento::ModelloStandard(const OpzioniStampaDocumento &opzioni)
{
    return QString::fromLatin1(opzioni.ModuloPreimpostato ? ModelloA4 : ModelloA5);
}

QString ParametriStampaDocumento::NomeModello(const QString &personalizzazione, const OpzioniStampaDocumento &opzioni)
{
    // A customisation code wins over the page choice: "QOR" gives GenericaFatt-E-QOR.rpt whatever
    // ModuloPreimpostato holds.
    if (!personalizzazione.isEmpty())
        return QStringLiteral("GenericaFatt-E-") + personalizzazione + QStringLiteral(".rpt");
    return ModelloStandard(opzioni);
}

} // namespace vm::documents
