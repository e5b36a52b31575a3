/*
 * Normalises what the operator typed in the document form's boxes, one static function per kind of
 * box, with no state kept. The numeric ones first try LeggiNumeroDigitato: a text it cannot read
 * generally goes back untouched, otherwise the value is limited or formatted. DataTrasporto does
 * the like with LeggiData.
 */
#include "documents/CampiDocumento.h"

#include "documents/ValoriDocumento.h"

#include "shared/Conversioni.h"
#include "shared/NumeroDigitato.h"

#include <algorithm>

namespace vm::documents {

QString CampiDocumento::ScontoDigitato(const QString &testo)
{
    const std::optional<double> letto = shared::LeggiNumeroDigitato(testo);
    if (!letto)
        return testo; // no number: left for the save to refuse, never read as another one
    const double valore = *letto;
    if (valore > 100)
        return QStringLiteral("100");
    if (valore < 0)
        return QString();
    // The text itself goes back, not the number read, so the box is not reformatted while the
    // operator is still typing; a 0 stays too.
    return testo;
}

QString CampiDocumento::ScontoLasciato(const QString &testo)
{
    const std::optional<double> letto = shared::LeggiNumeroDigitato(testo);
    if (!letto)
        return testo;
    const double valore = *letto;
    if (valore > 100)
        return QStringLiteral("100");
    // Stricter than while typing: here a 0 also empties the box.
    if (valore <= 0)
        return QString();
    return TestoNumero(valore);
}

QString CampiDocumento::ScontoRiga(const QString &testo)
{
    const std::optional<double> letto = shared::LeggiNumeroDigitato(testo);
    if (!letto)
        return testo; // no number: left for the save to refuse, never read as another one
    if (*letto < 0)
        return QString();
    if (*letto > 100)
        return QStringLiteral("100");
    return testo;
}

QString CampiDocumento::ScontoRigaEditor(const QString &testo)
{
    const std::optional<double> letto = shared::LeggiNumeroDigitato(testo);
    if (!letto) {
        // A text without a digit ("," or "-") is no discount; one with digits is left for the
        // save to refuse.
        const bool cifre = std::any_of(testo.cbegin(), testo.cend(), [](QChar c) { return c.isDigit(); });
        return cifre ? testo : QString();
    }
    // The editor drops a 0, which ScontoRiga would keep; 150 becomes "100" in both.
    if (*letto <= 0)
        return QString();
    if (*letto > 100)
        return QStringLiteral("100");
    return testo;
}

QString CampiDocumento::NumeroRiferimento(const QString &testo)
{
    if (testo.isEmpty())
        return testo;
    const std::optional<double> numero = shared::LeggiNumeroDigitato(testo);
    if (!numero)
        return testo;
    // The sign is tested on the value read, so "0" and "-3" both empty the box.
    return *numero > 0 ? TestoNumero(*numero) : QString();
}

QString CampiDocumento::NumeroDocumentoLasciato(const QString &testo)
{
    const std::optional<double> numero = shared::LeggiNumeroDigitato(testo);
    // No range is applied: zero or a negative number is written back as read.
    return numero ? TestoNumero(*numero) : testo;
}

QString CampiDocumento::Valuta(const QString &testo)
{
    const std::optional<double> letto = shared::LeggiNumeroDigitato(testo);
    return letto ? shared::FormattaValuta(*letto) : testo;
}

QString CampiDocumento::ScontoMerce(const QString &testo)
{
    const std::optional<double> letto = shared::LeggiNumeroDigitato(testo);
    if (!letto)
        return testo;
    // A zero discount is shown as an empty box rather than as "0,00".
    return *letto == 0 ? QString() : shared::FormattaDecimali(*letto, 2);
}

QString CampiDocumento::DataTrasporto(const QString &testo, const QString &oggi)
{
    // Emptiness is tested first, because an empty text must not be replaced by today's date.
    if (testo.isEmpty() || shared::LeggiData(testo))
        return testo;
    return oggi;
}

} // namespace vm::documents
