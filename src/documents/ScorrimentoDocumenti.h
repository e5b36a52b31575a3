#pragma once

#include "db/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::documents {

// Stepping from the shown document to the previous or the next number of its numbering group,
// into the previous or the next year at the ends of a year. The number reached may belong to
// another type of the group, whose type and date the key then takes; a number that no document
// of the group carries (a gap) keeps the type and the date.
class ScorrimentoDocumenti
{
public:
    struct Chiave {
        QString TipoDoc;
        QString DataDoc; // dd/mm/yyyy
        std::int32_t NroDoc = 0;
    };

    ScorrimentoDocumenti(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // Nothing when there is no further document (the form beeps).
    std::optional<Chiave> Precedente(const QString &tipo, const vm::DateTime &data, std::int32_t numero) const;
    std::optional<Chiave> Successivo(const QString &tipo, const vm::DateTime &data, std::int32_t numero) const;

private:
    Chiave chiave(const QString &tipo, const vm::DateTime &data, std::int32_t numero) const;

    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::documents
