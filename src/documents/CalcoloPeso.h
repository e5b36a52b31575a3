#pragma once

#include "documents/ModelloDocumento.h"

#include <QString>

#include <vector>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::documents {

// The weight of the goods of a document, or another measure, from the articles of its lines:
// each line that names an article (its "Ind" column) adds its quantity times the article's weight
// per unit to the total of that weight's unit. The weights are in the table Articoli (Indice,
// PesoOAltro, UMPesoOAltro), which the archive creation does not make: an archive without it
// gives no weight, and every line with an article counts as one without a weight.
class CalcoloPeso
{
public:
    static constexpr int UnitaMassime = 99;

    static QString MessaggioNessunPeso()
    {
        return QStringLiteral("Non è stato associato nessun peso nelle anagrafiche degli articoli presenti nel documento");
    }
    static QString DomandaPiuUnita()
    {
        return QStringLiteral("Sono Presenti più unità di misure ") + u'\r'
               + QStringLiteral("Inserire il risultato come riga aggiuntiva al documento? ");
    }
    static QString AvvisoSenzaPeso() { return QStringLiteral("Attenzione! Ci sono articoli senza il peso valorizzato"); }

    struct Unita {
        QString unita;
        double totale = 0;
    };

    struct Esito {
        std::vector<Unita> unita; // in the order the lines first show them
        bool senzaPeso = false;   // a line's article has no weight, or could not be read
        // "12,5 kg + 3 lt": each total as the number needs it, its unit, joined by " + ".
        QString testo() const;
    };

    CalcoloPeso(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    Esito Calcola(const std::vector<RigaFatt> &righe) const;

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::documents
