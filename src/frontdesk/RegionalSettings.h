#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace vm::frontdesk {

// The check of the six date and currency settings the program depends on
// (ControllaImpostazioniInternazionali). The program reads and writes numbers and dates with its
// own Italian formats whatever the system's locale, so the values checked are the program's own
// and the system's settings are never changed.
class RegionalSettings
{
public:
    // Locale items, numbered as the Windows ones.
    enum Item {
        ShortDate = 31,
        DecimalSeparator = 14,
        ThousandsSeparator = 15,
        CurrencyDecimalSeparator = 22,
        CurrencyThousandsSeparator = 23,
        CurrencyDigits = 25,
    };
    struct Setting {
        Item item;
        QString required;
        QString refusal; // the message when the setting cannot be made
    };
    // The six settings, in the order they are read and written.
    static const QList<Setting> &settings();

    // The program's own value of an item, as its formats produce it (LeggiImpostazioneLocale).
    static QString LeggiImpostazioneLocale(Item item);

    static QString question();
    static QString manualHint();

    // Where the values come from and go to. By default the program's own formats, which take no
    // writing: a write answers whether the value is the one the program already uses.
    std::function<QString(Item)> read = [](Item item) { return LeggiImpostazioneLocale(item); };
    std::function<bool(Item, const QString &)> write = [](Item item, const QString &value) {
        return LeggiImpostazioneLocale(item) == value;
    };
    // The Yes/No question (critical icon) and the report of a refused setting (exclamation icon).
    std::function<bool(const QString &)> ask;
    std::function<void(const QString &)> report;

    // True when a value differs from the one required (a read that gives nothing counts as
    // unreadable and suppresses the question).
    bool differs() const;
    // Compares, asks when a value differs, and on Yes writes all six in order, reporting the
    // first refusal and writing no further. Start-up goes on in every case.
    void ControllaImpostazioniInternazionali() const;
};

} // namespace vm::frontdesk
