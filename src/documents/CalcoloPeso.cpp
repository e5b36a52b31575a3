/*
 * Adds up the weights of a document's articles, one total per unit of measure, and joins the
 * totals into a text. Calcola opens the archive and checks for the table once, then looks up the
 * article of each line in turn. A failed lookup sets senzaPeso and the sum goes on with the next
 * line.
 */
#include "documents/CalcoloPeso.h"

#include "documents/ValoriDocumento.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/TextRules.h"

#include <algorithm>
#include <optional>

namespace vm::documents {

QString CalcoloPeso::Esito::testo() const
{
    QStringList parti;
    for (const Unita &u : unita)
        parti << vm::db::TextRules::textOfNumber(u.totale) + u' ' + u.unita;
    return parti.join(QStringLiteral(" + "));
}

CalcoloPeso::CalcoloPeso(const shared::StatoGlobale &stato, shared::GestoreErrori &errori) : m_stato(stato), m_errori(errori)
{
}

CalcoloPeso::Esito CalcoloPeso::Calcola(const std::vector<RigaFatt> &righe) const
{
    Esito esito;
    if (righe.empty())
        return esito;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    const bool articoli = db && m_errori.value([&] { return db->tableExists(QStringLiteral("Articoli")); }, false);

    for (const RigaFatt &riga : righe) {
        const double quantita = Numero(riga[ColQta]);
        const QString articolo = riga[ColCodProdotto].trimmed();
        // A line without an article number is skipped and does not set senzaPeso. A code that gets
        // past this test but is not a whole number is never looked up, and does set it.
        if (NumeroIniziale(articolo) == 0)
            continue;
        bool intero = false;
        const qlonglong indice = articolo.toLongLong(&intero);
        struct Peso {
            double peso = 0;
            QString unita;
        };
        std::optional<Peso> trovato;
        bool letto = false;
        if (articoli && intero) {
            letto = m_errori.step([&] {
                trovato.reset();
                const vm::db::Recordset rs = db->openRecordset(
                    QStringLiteral("SELECT PesoOAltro, UMPesoOAltro FROM Articoli WHERE Indice = ?"), {indice});
                if (!rs.eof())
                    trovato = Peso{rs.value(0).toDouble(), rs.value(1).toString()};
            });
        }
        // An article that cannot be looked up counts as one without a weight and without a unit.
        if (!letto) {
            esito.senzaPeso = true;
            continue;
        }
        // The query ran but found no such article: unlike a failed lookup, this leaves senzaPeso
        // alone.
        if (!trovato)
            continue;
        if (trovato->peso == 0)
            esito.senzaPeso = true;
        if (trovato->unita.trimmed().isEmpty())
            continue;
        // Units match by exact text, so "kg" and "KG" keep separate totals. Quantities 2 and 4 at
        // 1.5 and 0.5 kg make 5 kg. Once UnitaMassime units exist a new one is left out, while
        // those present keep growing.
        auto stessa = std::find_if(esito.unita.begin(), esito.unita.end(), [&](const Unita &u) { return u.unita == trovato->unita; });
        if (stessa != esito.unita.end())
            stessa->totale += quantita * trovato->peso;
        else if (int(esito.unita.size()) < UnitaMassime)
            esito.unita.push_back(Unita{trovato->unita, quantita * trovato->peso});
    }
    return esito;
}

} // namespace vm::documents
