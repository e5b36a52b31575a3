#pragma once

#include "shared/NumeroDigitato.h"

#include "db/Value.h"

#include <QList>
#include <QString>

#include <optional>

namespace vm::settings {

// The fields of the settings row Configurazioni that the configuration form shows, in the order
// the form loads them, each with the control that shows it and how its value is shown and stored.
// Every control is named after its field, except the VAT slots (ValIva1..8 in Iva1..8).
class CampiConfigurazione
{
public:
    enum class Tipo {
        Testo,         // a plain copy of the text
        Casella,       // a check box stored as 0 or 1
        Aliquota,      // a rate: shown as its number, stored as the number typed
        SlotIva,       // a VAT slot: Null shows the slot's default, 0 an empty box
        Importo,       // an amount, shown "###,###,###,##0.00"
        Intero,        // a whole number, stored as the number the text begins with
        IntervalloSky, // as Intero, 60 at least
        Ora,           // a time of day shown "HH.MM"; stored Null when the text is no time
        OraCheckIn,    // as Ora, stored 12:00 when the text is no time
        Booleano,      // a check box or option button stored as True or False
    };

    struct Campo {
        QString nome;
        QString controllo;
        Tipo tipo;
        // A Null field leaves the control as it was (true) or sets its default (false).
        bool comePrima;
        QString predefinito; // the text of a Null field when comePrima is false ("" or "60")
    };

    // Every field the form shows but the logo and the password, in the order of loading.
    static const QList<Campo> &campi();

    // The default of a VAT slot 1..8 when its field is Null: "20", "10", "4", "21", "23", "", "", "".
    static QString predefinitoSlot(int slot);

    // A number as the program writes one: "," as the decimal separator, no thousands ("5,5", "10").
    static QString numeroComeTesto(double numero);
    // A time of day as the form shows it: "07.30".
    static QString oraComeTesto(const vm::DateTime &ora);
    // The time of day a text stands for: "7.30", "07:30:00", or a date (midnight). None otherwise.
    static std::optional<vm::DateTime> leggiOra(const QString &testo);
    // The number a text begins with, "." as the decimal point ("12,5" gives 12, "abc" 0).
    static double numeroIniziale(const QString &testo);

    // The rule a number typed into a control of that kind is read with (rates and VAT slots from
    // 0, amounts of any sign, whole numbers from 0 within a Long); nothing for the other kinds.
    static std::optional<shared::RegolaNumero> regola(Tipo tipo);

    // What the control shows for a stored value that is not Null.
    static QString mostra(Tipo tipo, const vm::db::Value &valore);
    // What the save stores from a control's text (Testo, Aliquota, SlotIva, Importo, Intero,
    // IntervalloSky, Ora, OraCheckIn). Throws ErroreEsecuzione for a number too large.
    static vm::db::Value valore(Tipo tipo, const QString &testo);
};

} // namespace vm::settings
