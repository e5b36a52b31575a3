#pragma once

#include "guests/Anagrafica.h"

#include <QString>

#include <optional>

namespace vm::guests {

// One guest record of the fixed-width guest file "sevrin.txt": 500 positions a line (a shorter
// line is filled with blanks, a longer one cut), texts trimmed, the document type and the states
// turned into the names of the police tables, dates written dd/mm/yyyy.
class TracciatoSevrin
{
public:
    static constexpr int Lunghezza = 500;
    static constexpr const char *NomeFile = "sevrin.txt";

    struct Record {
        // The cleared record filled with what the line carries.
        Anagrafica anagrafica;
        // A document type code that is none of CI, PS, PA and NULL (blank included): shown to the
        // operator as it stands, and kept as the type.
        std::optional<QString> tipoSconosciuto;
    };

    static Record leggi(const QString &riga);

    // The document field: the number before the last "DEL" (any case) and the date after it.
    static std::pair<QString, QString> documento(const QString &campo);
    // A 24-position date field written year first (positions 1-4, 6-7, 9-10) as dd/mm/yyyy, or ten
    // blanks when it holds no date.
    static QString data(const QString &campo);
    // "IT" in any case is "ITALIA"; any other state code stays.
    static QString stato(const QString &codice);
};

} // namespace vm::guests
