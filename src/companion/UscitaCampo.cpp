/*
 * Turns a layout field into the text to print and finds the left edge of that text in its box.
 * testoSpeciale answers for the special kinds and testoDato for a column's value, with
 * numeroDelValore supplying the number of a "Numero" field. An empty optional means there is
 * nothing to print. The methods are static and share no state, so the text must be known and
 * measured before sinistra can place it.
 */
#include "companion/UscitaCampo.h"

#include "companion/CampoStampa.h"

#include "shared/Conversioni.h"
#include "shared/NumeroDigitato.h"

namespace vm::companion {

std::optional<QString> UscitaCampo::testoSpeciale(const QString &tipo, const QString &nomeCampo, std::int32_t pagina,
                                                  std::int32_t totalePagine)
{
    if (tipo == TipiCampo::Messaggio)
        return nomeCampo;
    if (tipo == TipiCampo::NumeroPagina)
        return QString::number(pagina);
    if (tipo == TipiCampo::PagNdiM)
        return QStringLiteral("Pag. ") + QString::number(pagina) + QStringLiteral(" di ") + QString::number(totalePagine);
    return std::nullopt;
}

std::optional<double> UscitaCampo::numeroDelValore(const db::Value &valore)
{
    switch (valore.kind()) {
    case db::Value::Kind::Integer:
    case db::Value::Kind::Double:
    case db::Value::Kind::Boolean:
        // The stored number itself: its text read back would turn 5,55E-17 into -5,55.
        return valore.toDouble();
    case db::Value::Kind::Text:
        return shared::LeggiNumeroScritto(valore.toString());
    default:
        // Dates and NULL end here, so a date column printed as "Numero" gives nothing.
        return std::nullopt;
    }
}

std::optional<QString> UscitaCampo::testoDato(const QString &formato, const QString &colonna, const db::Value &valore,
                                              const db::Value &dataDoc, std::int32_t decimali, const QString &parametri)
{
    if (formato == u"Testo") {
        if (valore.isNull())
            return std::nullopt;
        QString testo = valore.toString();
        // Number 125 with a DataDoc in 2024 prints "125/2024". When DataDoc is not a date the
        // number prints alone, and the year is padded to four digits.
        if (colonna == u"NroDoc" && dataDoc.kind() == db::Value::Kind::Date)
            testo += u'/' + QString::number(dataDoc.toDate().year()).rightJustified(4, u'0');
        return testo;
    }
    if (formato == u"Data") {
        if (valore.isNull())
            return std::nullopt;
        if (valore.kind() == db::Value::Kind::Date)
            return valore.toDate().toDateText();
        // A text that is no date prints as it stands.
        const auto data = DateTime::parse(valore.toString().trimmed());
        // A text that holds only a time has no day to print, so it is treated like a text that is
        // no date.
        return data && !data->isTimeOnly() ? data->toDateText() : valore.toString();
    }
    if (formato == u"Numero") {
        // A NULL number, or a text that holds none, prints nothing, as 0 does.
        const std::optional<double> numero = numeroDelValore(valore);
        // The test for no number comes first because the optional may be read only when it holds
        // one.
        if (!numero || *numero == 0 || parametri == u"OMETTI SE ZERO")
            return std::nullopt;
        return shared::FormattaDecimali(*numero, decimali);
    }
    return std::nullopt;
}

std::optional<double> UscitaCampo::sinistra(std::int32_t allineamento, double x, double lunghezza, double larghezzaTesto)
{
    switch (allineamento) {
    case 0: return x;
    case 1: return x + lunghezza - larghezzaTesto;
    // From x 10 in a box 50 wide, a text 20 wide starts at 25 when centred and at 40 when aligned
    // right. A centred text 60 wide starts at 5 and overhangs both sides equally.
    case 2: return x + (lunghezza - larghezzaTesto) / 2;
    default: return std::nullopt;
    }
}

} // namespace vm::companion
