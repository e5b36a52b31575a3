#pragma once

#include <QList>
#include <QString>

#include <cstdint>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::guests {

// The stored guests that the name boxes of the guest record propose while the operator types, and
// the guest already stored under the names typed for a new one.
class ProposteAnagrafiche
{
public:
    enum class Campo { RagSociale, Cognome, Nome };

    static constexpr int RigheLette = 99;
    static constexpr int VociMinime = 8;

    // One line of a box's list and the key of its guest (0 for a filler).
    struct Voce {
        QString testo;
        std::int32_t indice = 0;
    };

    ProposteAnagrafiche(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori);

    // The first 99 guests whose field is not less than `testo` (as the archive compares texts:
    // letter case ignored), in the field's order: the company name; surname " - " first name; or
    // first name " - " surname. A list of 1 to 7 guests is padded with empty entries to 8; no
    // guest gives no entry at all.
    QList<Voce> Proposte(Campo campo, const QString &testo) const;

    // The first stored guest with the company name, or, when it is empty, with the surname and
    // the first name (an empty box matches only an empty or missing value); 0 when there is none
    // or all three are empty.
    std::int32_t AnagraficaEsistente(const QString &ragSociale, const QString &cognome, const QString &nome) const;

private:
    const vm::shared::StatoGlobale &m_stato;
    vm::shared::GestoreErrori &m_errori;
};

} // namespace vm::guests
