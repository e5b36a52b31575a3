#pragma once

#include "db/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vm::shared {

class Avvisi;

// The checks of what an operator types in the registry and document forms: the Italian VAT
// number (partita IVA), the personal tax code (codice fiscale) and the validity of an identity
// document. They keep nothing and read no data; only DocumentoValido speaks to the operator.
class TaxChecks
{
public:
    static constexpr const char *MessaggioLunghezzaCodiceFiscale = "il codice fiscale dovrebbe essere lungo 16 caratteri.";
    static constexpr const char *MessaggioCodiceFiscaleErrato = "Il codice fiscale non è corretto ";
    static constexpr const char *MessaggioDocumentoScaduto = "Attenzione documento non più valido";

    // True when the number, blanks trimmed, is empty or 11 digits whose last is the check digit.
    static bool ControllaPartitaIva(const QString &partitaIva);
    // "" when the code is empty or its check character (the 16th) is right, in any letter case;
    // otherwise the message to show. Letters standing for digits (omocodia) pass: only the check
    // character is tested.
    static QString ControllaCodiceFiscale(const QString &codiceFiscale);

    // Whole years from `da` (a birth date) to `a`, counted in full on the anniversary; negative
    // when `a` comes first. Times of day are ignored.
    static std::int32_t CalcolaEta(const vm::DateTime &da, const vm::DateTime &a);

    // The last day on which a document is valid, or nullopt when the kind ("C.I.", "Patente",
    // "Passaporto", compared exactly, or the police table's "CARTA DI IDENTITA'", "PATENTE DI
    // GUIDA", "PASSAPORTO ORDINARIO" in any letter case) is not checked or the dates it needs
    // cannot be read.
    //  - "C.I.": 5 years when issued before 26/06/2008; from that day by the holder's age at issue,
    //    3 years under 3, 5 years from 3 to 17, 10 years from 18 (10 when the birth date cannot be
    //    read); from 10/02/2012 it runs on to the holder's next birthday, as the card states.
    //  - "Patente": by the age at issue, 10 years up to 50, 5 up to 70, 3 above 70.
    //  - "Passaporto": 10 years.
    // An anniversary on 29 February in a common year falls on 1 March.
    static std::optional<vm::DateTime> scadenzaDocumento(const QString &tipo, const QString &dataRilascio,
                                                         const QString &dataNascita);
    // False, after the error box "Attenzione documento non più valido", when the document expired
    // before today (on its last day it is still valid); true otherwise, silently.
    static bool DocumentoValido(const QString &tipo, const QString &dataRilascio, const QString &dataNascita,
                                Avvisi &avvisi);
};

} // namespace vm::shared
