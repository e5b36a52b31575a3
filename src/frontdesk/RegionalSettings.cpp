/*
 * Checks the regional formats for dates, numbers and money against one table of required values
 * and, if the user agrees, writes the required ones. The table drives both passes: differs() reads
 * and compares its items, then ControllaImpostazioniInternazionali() asks once and writes them in
 * table order. The current formats can also be worked out by formatting known samples with
 * ItalianFormat and picking the wanted characters out of the result.
 */
#include "frontdesk/RegionalSettings.h"

#include "core/ItalianFormat.h"
#include "db/DateTime.h"

namespace vm::frontdesk {

const QList<RegionalSettings::Setting> &RegionalSettings::settings()
{
    // Built once and returned by reference. The required texts are compared exactly, letter case
    // included, so "DD/MM/yyyy" would count as different.
    static const QList<Setting> list = {
        {ShortDate, QStringLiteral("dd/MM/yyyy"),
         QStringLiteral("Non è stato possibile impostare correttamente il formato della data breve in 'gg/MM/aaaa'")},
        {DecimalSeparator, QStringLiteral(","),
         QStringLiteral("Non è stato possibile impostare correttamente il simbolo separatore decimale in ',' ")},
        {ThousandsSeparator, QStringLiteral("."),
         QStringLiteral("Non è stato possibile impostare correttamente il simbolo raggruppamento cifre in '.' ")},
        {CurrencyDecimalSeparator, QStringLiteral(","),
         QStringLiteral("Non è stato possibile impostare correttamente il simbolo separatore decimale della valuta in ',' ")},
        {CurrencyThousandsSeparator, QStringLiteral("."),
         QStringLiteral("Non è stato possibile impostare correttamente il simbolo raggruppamento cifre della valuta in '.' ")},
        {CurrencyDigits, QStringLiteral("2"),
         QStringLiteral("Non è stato possibile impostare correttamente il numero dei cecimali valuta a 2")},
    };
    return list;
}

QString RegionalSettings::LeggiImpostazioneLocale(Item item)
{
    using core::ItalianFormat;
    switch (item) {
    case ShortDate: {
        // The pattern read back from a date whose day, month and year cannot be confused.
        const QString sample = ItalianFormat::formatDate(DateTime::fromDate(2033, 11, 22));
        QString pattern = sample;
        // The four-digit year must go before "33": otherwise 22/11/2033 would become dd/MM/20yy.
        pattern.replace(QStringLiteral("2033"), QStringLiteral("yyyy"));
        pattern.replace(QStringLiteral("33"), QStringLiteral("yy"));
        pattern.replace(QStringLiteral("22"), QStringLiteral("dd"));
        pattern.replace(QStringLiteral("11"), QStringLiteral("MM"));
        return pattern;
    }
    case DecimalSeparator:
        // One whole digit puts the separator at index 1, as in "1,5".
        return ItalianFormat::formatNumber(1.5, 1, false).mid(1, 1);
    case ThousandsSeparator:
        return ItalianFormat::formatNumber(1000, 0, true).mid(1, 1);
    case CurrencyDecimalSeparator: {
        const QString money = ItalianFormat::formatMoney(1000);
        // Counts back from the end, so it relies on two decimals and nothing after them: in
        // "1.000,00" this is index 5.
        return money.mid(money.size() - 3, 1);
    }
    case CurrencyThousandsSeparator:
        return ItalianFormat::formatMoney(1000).mid(1, 1);
    case CurrencyDigits: {
        const QString money = ItalianFormat::formatMoney(1000);
        const qsizetype comma = money.lastIndexOf(u',');
        // For "1.000,00" the comma is at 5 and the size is 8, giving 8 - 5 - 1 = 2; no comma means
        // no decimals.
        return QString::number(comma < 0 ? 0 : money.size() - comma - 1);
    }
    }
    return QString();
}

QString RegionalSettings::question()
{
    return QStringLiteral("\r") + QStringLiteral("Sono state riscontrate delle impostazioni di Windows Errate (relative alla "
                                                 "data e/o alla valuta) ")
           + QStringLiteral("\r")
           + QStringLiteral("Queste impostazioni impediscono il corretto funzionamento del programma. MODIFICARLE? ")
           + QStringLiteral("\r\r");
}

QString RegionalSettings::manualHint()
{
    return QStringLiteral("E' possibile effettuare la modifica manualmente dal pannello di controllo di Windows alla voce "
                          "'Opzioni internazionali e della lingua' ");
}

bool RegionalSettings::differs() const
{
    bool different = false;
    // Does not stop at the first difference, because a later unreadable item still cancels the
    // question.
    for (const Setting &s : settings()) {
        const QString value = read(s.item);
        if (value.isEmpty())
            return false; // unreadable: no question
        if (value != s.required)
            different = true;
    }
    return different;
}

void RegionalSettings::ControllaImpostazioniInternazionali() const
{
    // A missing ask handler counts as a refusal, and nothing is written.
    if (!differs() || !ask || !ask(question()))
        return;
    // Items already right are written too. The first failure ends the loop, leaving earlier writes
    // in place.
    for (const Setting &s : settings()) {
        if (!write(s.item, s.required)) {
            if (report)
                report(s.refusal + u'\r' + manualHint());
            return;
        }
    }
}

} // namespace vm::frontdesk
