#include "documents/CampiDocumento.h"

#include "documents/ValoriDocumento.h"

#include "shared/Conversioni.h"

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
    if (valore <= 0)
        return QString();
    return TestoNumero(valore);
}

QString CampiDocumento::ScontoRiga(const QString &testo)
{
    const double valore = Numero(testo);
    if (valore < 0)
        return QString();
    if (valore > 100)
        return QStringLiteral("100");
    return testo;
}

QString CampiDocumento::ScontoRigaEditor(const QString &testo)
{
    const double valore = Numero(testo);
    if (valore <= 0)
        return QString();
    if (valore > 100)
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
    return *numero > 0 ? TestoNumero(*numero) : QString();
}

QString CampiDocumento::NumeroDocumentoLasciato(const QString &testo)
{
    const std::optional<double> numero = shared::LeggiNumeroDigitato(testo);
    return numero ? TestoNumero(*numero) : testo;
}

QString CampiDocumento::Valuta(const QString &testo)
{
    return shared::FormattaValuta(Numero(testo));
}

QString CampiDocumento::ScontoMerce(const QString &testo)
{
    const double valore = Numero(testo);
    return valore == 0 ? QString() : shared::FormattaDecimali(valore, 2);
}

QString CampiDocumento::DataTrasporto(const QString &testo, const QString &oggi)
{
    if (testo.isEmpty() || shared::LeggiData(testo))
        return testo;
    return oggi;
}

} // namespace vm::documents
