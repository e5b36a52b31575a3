#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::guests {

// The rules of the town search of an address: the towns of TabellaCodiciComuni with a postal
// code, a name or a province code (matched whole, as the archive compares texts), how the list of
// several towns reads, and when a town is copied in capitals. The guest record, the guests of a
// booking, the document form and the beach booking share it.
class RicercaComuni
{
public:
    enum class Per { Cap, Comune, Provincia };

    struct Comune {
        QString comune;
        QString provincia;
        QString cap;
    };

    RicercaComuni(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori);

    // The towns of the value in the field searched, in name order (towns sharing a name in
    // province order); none for an empty value. Nothing when the archive could not be read.
    std::optional<QList<Comune>> Cerca(Per per, const QString &valore) const;

    // Whether a search from one field starts: only while the other two fields are empty.
    static bool avvia(Per per, const QString &cap, const QString &citta, const QString &provincia);
    // The lines of the list of several towns: each name, and beside a name that another town of
    // the list shares, its province: "SAMONE (TN)".
    static QStringList voci(const QList<Comune> &comuni);
    // Whether town and province are copied in capitals: the address is typed in capitals, or, when
    // it is empty, the first name is (an empty one counts as capitals).
    static bool maiuscole(const QString &indirizzo, const QString &nome);

private:
    const vm::shared::StatoGlobale &m_stato;
    vm::shared::GestoreErrori &m_errori;
};

} // namespace vm::guests
