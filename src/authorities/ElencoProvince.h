#pragma once

#include <QString>

#include <array>

namespace vm::authorities {

// The program's table of the 110 Italian provinces (module Province_e_Sigle): code, name and
// region of each, as the ISTAT forms list them (Olbia-Tempio, Ogliastra, Medio Campidano and
// Carbonia-Iglesias among them, South Sardinia not). It starts empty and is filled once by
// CaricaTabellaProvince, which the main window runs when it loads; the program keeps one instance
// in its shared state.
class ElencoProvince
{
public:
    static constexpr int NumeroProvince = 110;

    struct Provincia {
        QString sigla;   // two letters, upper case
        QString nome;
        QString regione;
    };

    // Fills the table; once it is filled, a further call leaves it as it is.
    void CaricaTabellaProvince();
    // The name of the first province whose code equals sigla, both upper-cased ("rm" gives
    // "Roma"); blanks are not trimmed. The empty text when none matches or before the table is
    // filled.
    QString ProvinciaDaSigla(const QString &sigla) const;

    // Row n, 1 to 110 (empty texts before the table is filled); throws std::out_of_range outside.
    const Provincia &riga(int n) const;

private:
    std::array<Provincia, NumeroProvince> m_righe;
};

} // namespace vm::authorities
