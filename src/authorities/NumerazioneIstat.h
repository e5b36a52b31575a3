#pragma once

#include "db/DateTime.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::authorities {

// One number of TabellaNumerazioneIstat: the progressive number printed on a day's ISTAT form.
struct NumeroIstat {
    std::int32_t indice = 0;
    vm::DateTime data;
    QString numero; // as stored

    bool operator==(const NumeroIstat &) const = default;
};

// The progressive numbers of the daily ISTAT forms, one per printed day (and company, when one is
// chosen): the proposal for today, the check and association of a number before a print, the list
// of a year and the deletion of a number. Numbers compare by their numeric value ("007" is 7),
// never as texts; they need not be unique nor consecutive. A number to print is a whole number the
// form has read (above 0), and is stored as such. With a company chosen every query keeps
// to its rows; without one, every row takes part, whatever its company. Each call opens the
// archive at PercorsoArchivio; failures go to the shared error routine.
class NumerazioneIstat
{
public:
    // What the day's number is, against the number about to be printed.
    enum class Verifica {
        Nessuno,   // the day has no number yet
        Uguale,    // the day has this number
        Diverso,   // the day has another number: the print is refused
        NonLetta,  // the archive could not be read
    };
    // What the association of a number with a day did.
    enum class Associazione {
        Associato,   // the row was added
        Uguale,      // meanwhile another workstation gave the day this same number: nothing added
        Diverso,     // meanwhile another workstation gave the day another number: nothing added
        Preso,       // a number proposed before, given meanwhile to another day: nothing added
        NonEseguita, // the write failed (the operator has been told)
    };

    static constexpr const char *MessaggioDiverso =
        "Attenzione, la stampa è già stata effettuata con un numero progressivo diverso";

    NumerazioneIstat(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // The numeric value of a typed or stored number, its leading digits ("007" is 7, "" is 0).
    static double valore(const QString &numero);

    // CalcolaProgressivo: the number of the day `oggi` as stored, else the highest number of its
    // year plus one, else (a year without numbers) the empty text.
    QString CalcolaProgressivo(const vm::DateTime &oggi, const std::optional<QString> &azienda) const;

    // The first step of SalvaProgressivo: the day's stored number against `numero`.
    Verifica verifica(const vm::DateTime &giorno, std::int32_t numero, const std::optional<QString> &azienda) const;
    // The association of SalvaProgressivo, after the operator's Yes: the day is checked again in
    // the write, so that two workstations never both give it a number. `presoIl` given: the number
    // is the one proposed (CalcolaProgressivo), and is checked in the write too, so that two days
    // never get one proposal: held by another day of the year, it is Preso, with that day.
    Associazione associa(const vm::DateTime &giorno, std::int32_t numero, const std::optional<QString> &azienda,
                         std::optional<vm::DateTime> *presoIl = nullptr) const;
    // The refusal of a proposed number taken meanwhile, with the next one proposed now.
    static QString messaggioPreso(std::int32_t numero, const vm::DateTime &giorno, const QString &proposto);

    // The numbers of a year, the newest day first; empty when they cannot be read.
    QList<NumeroIstat> elenco(int anno, const std::optional<QString> &azienda) const;
    // Deletes the number of this Indice, whatever its company; a row already gone is no error.
    // False when the deletion failed (the operator has been told).
    bool cancella(std::int32_t indice) const;

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::authorities
