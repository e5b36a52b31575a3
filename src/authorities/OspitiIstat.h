#pragma once

#include "db/Database.h"
#include "db/DateTime.h"
#include "db/Value.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vm::authorities {

// What the ISTAT prints share about the guests of the bookings: which rows take part (arrived
// guests, of the chosen company when one is chosen) and how a guest's nation is read.
class OspitiIstat
{
public:
    // The company of the prints: chosen when multi-company mode is on and the combo is not empty;
    // none otherwise, and then no query looks at CodiceAzienda.
    static std::optional<QString> azienda(bool multiAzienda, const QString &codice);

    // The condition on TabellaAnagraficheAssociatePrenotazioni of the guests that take part (its
    // values appended to `params`): a stored row, arrived, of the company when there is one.
    static QString condizione(const std::optional<QString> &azienda, vm::db::Params &params);

    // The days of a day's windows as stored values compare with them: [giorno, giorno + 1).
    static vm::DateTime inizio(const vm::DateTime &giorno) { return giorno.dateOnly(); }
    static vm::DateTime fine(const vm::DateTime &giorno) { return giorno.dateOnly().addDays(1); }

    // "Italia" without regard to case (the guest forms store "ITALIA").
    static bool italiano(const QString &nazione);
    // The active companies that the ISTAT forms offer, in code order. Throws the archive's failure.
    static QStringList aziende(const vm::db::Database &archivio);

    // A text field as the prints read it: a missing value is the empty text.
    static QString testo(const vm::db::Value &valore) { return valore.isNull() ? QString() : valore.toString(); }
};

} // namespace vm::authorities
