/*
 * Cuts a fixed-column line of the switchboard into a call and works out its amount. daSaltare has
 * to be asked before leggi, because leggi accepts a call of zero duration like any other and
 * answers a blank line just as it answers a damaged one. Once leggi has filled the record,
 * identita names the call and importo chooses between the price by the minute and the amount
 * printed in the line.
 */
#include "switchboard/RecordChiamata.h"

#include "shared/NumeroEsterno.h"

#include <QStringList>

namespace vm::switchboard {

namespace {

// Columns first..last of a line, counted from 1; what the line lacks is empty.
QString colonneRecord(const QString &riga, int prima, int ultima)
{
    // Turns columns counted from 1 into a start and a length: 16 to 23 becomes mid(15, 8).
    return riga.mid(prima - 1, ultima - prima + 1);
}

std::optional<vm::DateTime> oraDelGiorno(const QString &testo)
{
    const auto t = vm::DateTime::parse(testo);
    // A text that reads as a date is refused, even though it parsed.
    if (!t || !t->isTimeOnly())
        return std::nullopt;
    return t;
}

} // namespace

bool RecordChiamata::daSaltare(const QString &riga)
{
    return riga.trimmed().isEmpty() || colonneRecord(riga, 16, 23) == QLatin1String("00:00:00");
}

std::optional<RecordChiamata> RecordChiamata::leggi(const QString &riga)
{
    RecordChiamata r;
    r.TestoDurata = colonneRecord(riga, 16, 23);
    const auto durata = oraDelGiorno(r.TestoDurata);
    const auto data = vm::DateTime::parse(colonneRecord(riga, 25, 32));
    const auto ora = oraDelGiorno(colonneRecord(riga, 34, 38));
    // Checked before the values are dereferenced below; the day must carry a date and no time.
    if (!durata || !data || data->isTimeOnly() || data->hasTime() || !ora)
        return std::nullopt;
    r.IndiceMovimentoCentralino = colonneRecord(riga, 1, 4).trimmed();
    r.Interno = colonneRecord(riga, 6, 10).trimmed();
    r.Linea = colonneRecord(riga, 12, 14).trimmed();
    r.Durata = *durata;
    r.Data = *data;
    r.Ora = *ora;
    r.NumeroTelefono = colonneRecord(riga, 40, 58).trimmed();
    const QString testoScatti = colonneRecord(riga, 64, 68);
    // Five blank columns count as no pulses; anything else must be a whole number that fits those
    // columns.
    const std::optional<double> scatti = testoScatti.trimmed().isEmpty()
                                             ? 0.0
                                             : shared::LeggiNumeroEsterno(testoScatti, shared::RegolaNumero::numeroIntero(0, 99999));
    if (!scatti)
        return std::nullopt;
    r.Scatti = *scatti;
    // An unreadable amount does not reject the call: it stays without one and can still be priced
    // by the minute.
    r.ImportoCentralino = importoRecord(colonneRecord(riga, 70, 77), colonneRecord(riga, 79, 81));
    return r;
}

std::optional<double> RecordChiamata::importoRecord(const QString &intero, const QString &decimali)
{
    if (intero.trimmed().isEmpty() && decimali.trimmed().isEmpty())
        return 0.0;
    // When only one part is blank the text still goes through the strict reading; it is not taken
    // as zero.
    return shared::LeggiNumeroEsterno(intero.trimmed() + u',' + decimali.trimmed(), shared::RegolaImportoEsterno());
}

QString RecordChiamata::identita() const
{
    // The import compares these texts with those of earlier calls, so a changed field, order or
    // separator would make known calls look new.
    return QStringList{IndiceMovimentoCentralino, Data.toDateText(), Ora.toTimeText(false), Interno, NumeroTelefono}.join(u'|');
}

double RecordChiamata::CalcolaPrezzoalMinuto(const QString &durata, double costoAlMinuto)
{
    const auto t = vm::DateTime::parse(durata);
    if (!t)
        return 0;
    // "01:10:30" gives 10 + 60 + 1 = 71 minutes, which at 0.05 makes 3.55.
    return (t->minute() + 60 * t->hour() + 1) * costoAlMinuto;
}

std::optional<double> RecordChiamata::importo(double costoAlMinuto) const
{
    if (costoAlMinuto != 0)
        return CalcolaPrezzoalMinuto(TestoDurata, costoAlMinuto);
    return ImportoCentralino;
}

} // namespace vm::switchboard
