#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::guests {

// The lists that the police-coded boxes offer while the operator types: the states, the towns of
// Italy and the identity documents of the code tables, named exactly as the police tables name
// them, from the typed text on (as the archive compares texts, not only those beginning with it).
class ElencoCodici
{
public:
    enum class Tabella { Stati, Comuni, Documenti };

    static constexpr int RigheLette = 200;
    static constexpr int VociMassime = 100;
    static constexpr int VociMinime = 8;

    // One entry: the name the box takes and what the list shows. A town whose name another town
    // of the list shares shows its province beside it, "CALLIANO (AT)", and carries it.
    struct Voce {
        QString nome;
        QString provincia; // towns only
        QString testo;
    };

    ElencoCodici(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori);

    // The names not less than `testo` in name order: every identity document, at most 100 states
    // or towns (200 rows read). `riempi`: a list with names is padded with empty entries to 8.
    QList<Voce> Voci(Tabella tabella, const QString &testo, bool riempi) const;

    // The province of the first town of the name (the one the operator chose when the name is
    // shared); nothing when no town has the name.
    std::optional<QString> ProvinciaDelComune(const QString &comune) const;

private:
    const vm::shared::StatoGlobale &m_stato;
    vm::shared::GestoreErrori &m_errori;
};

} // namespace vm::guests
