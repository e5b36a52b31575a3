#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::documents {

// The lists and values of the archive that the document form offers beside the document itself:
// the titles of earlier documents, the document types of the active companies, the company's
// bank coordinates and the paid mark of a payment term. Each call opens the archive at
// PercorsoArchivio; failures go to the shared error routine and give what was read until then.
class ElenchiDocumento
{
public:
    // The company's bank coordinates, in the order Banca, Cab, Abi, Cin, CC, Iban, Agenzia.
    using Coordinate = std::array<QString, 7>;

    ElenchiDocumento(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // The titles of the stored documents, each once, in descending order; no empty title.
    QStringList Titoli() const;
    // "Fattura", "Ricevuta Fiscale" and "Preventivo" with a backslash and the code of each active
    // company, by code.
    QStringList TipiMultiAzienda() const;
    // The first row of Configurazioni; empty texts without one (a Null stays empty).
    Coordinate CoordinateBancarie() const;
    // The paid mark of the payment term of that description: 1 ticks the paid box, 0 clears it;
    // nothing when no term has the description.
    std::optional<bool> SegnaPagato(const QString &descrizione) const;

    static QStringList TipiBase() { return {QStringLiteral("Fattura"), QStringLiteral("Ricevuta Fiscale"), QStringLiteral("Preventivo")}; }

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::documents
