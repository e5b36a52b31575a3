#pragma once

#include "guests/ElencoCodici.h"

#include <QHash>
#include <QList>

#include <functional>
#include <optional>

class QComboBox;
class QRadioButton;

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::guests {

class ComboDigitazione;

// The police-coded boxes of the registry forms (the guest record, the guests of a booking): each
// box lists the code table its rule names while the operator types, and a choice from the list
// puts the name as the code table writes it, without the province shown beside a shared one.
class ListeCodici
{
public:
    using Tabella = ElencoCodici::Tabella;
    // The entries each box shows, kept for the choice that follows.
    using Voci = QHash<const QComboBox *, QList<ElencoCodici::Voce>>;

    struct Lista {
        QComboBox *box;
        std::function<std::optional<Tabella>()> tabella; // nothing: no entry at all
        bool riempi;
    };
    // Before a box's list is rebuilt: false leaves it as it is.
    using Prima = std::function<bool(QComboBox *box)>;
    // After an entry is chosen and its name put in the box.
    using Dopo = std::function<void(QComboBox *box, int posizione, const ElencoCodici::Voce &voce)>;

    // The list of the place of issue of an identity document: states for one issued abroad, towns
    // for one issued in Italy, no entry when neither option is set.
    static std::optional<Tabella> luogoDocumento(const QRadioButton *estero, const QRadioButton *italia);

    // Makes each box follow the typing, in the order given; `voci` (the form's) receives the
    // entries shown. Returns the components made, parented to their boxes.
    static QList<ComboDigitazione *> collega(const QList<Lista> &liste, Voci &voci, const vm::shared::StatoGlobale &stato,
                                             vm::shared::GestoreErrori &errori, const Prima &prima, const Dopo &dopo);
};

} // namespace vm::guests
