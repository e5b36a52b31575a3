/*
 * Searches the table of towns by one field and holds the small rules around that search: when it
 * may start, how the towns found are labelled, and whether they are copied in capitals. Only the
 * search touches the archive; the rules work on the values passed in.
 */
#include "guests/RicercaComuni.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/TextRules.h"

namespace vm::guests {

RicercaComuni::RicercaComuni(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

std::optional<QList<RicercaComuni::Comune>> RicercaComuni::Cerca(Per per, const QString &valore) const
{
    QList<Comune> comuni;
    if (valore.isEmpty())
        return comuni;
    // Indexed by the numeric value of Per: queries and enumerators must keep the same order.
    static const QString query[] = {
        QStringLiteral("SELECT Comune, Provincia, Cap FROM TabellaCodiciComuni WHERE Cap = ? ORDER BY Comune, Provincia"),
        QStringLiteral("SELECT Comune, Provincia, Cap FROM TabellaCodiciComuni WHERE Comune = ? ORDER BY Comune, Provincia"),
        QStringLiteral("SELECT Comune, Provincia, Cap FROM TabellaCodiciComuni WHERE Provincia = ? ORDER BY Comune, Provincia"),
    };
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return std::nullopt;
    const bool letto = m_errori.step([&] {
        comuni.clear();
        for (vm::db::Recordset rs = db->openRecordset(query[int(per)], {valore}); !rs.eof(); rs.moveNext())
            comuni.append(Comune{rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString()});
    });
    // No value at all tells a failed read from an empty list, which means that no town matched.
    if (!letto)
        return std::nullopt;
    return comuni;
}

// The field the search starts from is not tested itself; an empty one passes here and Cerca then
// returns no towns.
bool RicercaComuni::avvia(Per per, const QString &cap, const QString &citta, const QString &provincia)
{
    switch (per) {
    case Per::Cap:
        return citta.isEmpty() && provincia.isEmpty();
    case Per::Comune:
        return cap.isEmpty() && provincia.isEmpty();
    case Per::Provincia:
        return cap.isEmpty() && citta.isEmpty();
    }
    return false;
}

QStringList RicercaComuni::voci(const QList<Comune> &comuni)
{
    QStringList righe;
    for (const Comune &c : comuni) {
        int stessoNome = 0;
        // The town is counted too, so a unique name gives 1 and only a count above 1 adds the
        // province.
        for (const Comune &altro : comuni)
            stessoNome += vm::db::TextRules::compare(altro.comune, c.comune) == 0 ? 1 : 0;
        righe << (stessoNome > 1 ? c.comune + QStringLiteral(" (") + c.provincia + u')' : c.comune);
    }
    return righe;
}

bool RicercaComuni::maiuscole(const QString &indirizzo, const QString &nome)
{
    // A text without letters, such as "12", equals its upper-case form and counts as capitals.
    if (!indirizzo.isEmpty())
        return indirizzo == indirizzo.toUpper();
    return nome == nome.toUpper();
}

} // namespace vm::guests
