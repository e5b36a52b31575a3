/*
 * Connects combo boxes to the code tables: typing rebuilds a box's list, and choosing an entry
 * writes its name into the box. The two steps meet in voci, which keeps for each box the entries
 * last shown, so that a chosen position can be turned back into its entry.
 */
#include "guests/forms/ListeCodici.h"

#include "guests/forms/CampiModulo.h"
#include "guests/forms/ComboDigitazione.h"

#include <QComboBox>
#include <QRadioButton>

namespace vm::guests {

std::optional<ListeCodici::Tabella> ListeCodici::luogoDocumento(const QRadioButton *estero, const QRadioButton *italia)
{
    if (estero->isChecked())
        return Tabella::Stati;
    if (italia->isChecked())
        return Tabella::Comuni;
    return std::nullopt;
}

QList<ComboDigitazione *> ListeCodici::collega(const QList<Lista> &liste, Voci &voci, const vm::shared::StatoGlobale &stato,
                                               vm::shared::GestoreErrori &errori, const Prima &prima, const Dopo &dopo)
{
    QList<ComboDigitazione *> fatti;
    for (const Lista &l : liste) {
        QComboBox *box = l.box;
        // voci, stato and errori are held by reference and must outlive the boxes; the rest is
        // copied, because the Lista may be gone by the time the operator types.
        auto ricostruisci = [&voci, &stato, &errori, box, prima, tabella = l.tabella, riempi = l.riempi] {
            if (prima && !prima(box))
                return;
            voci[box] = CampiModulo::mostraVoci(box, ElencoCodici(stato, errori), tabella(), riempi);
        };
        auto scelta = [&voci, box, dopo](int posizione) {
            // Taken by value, so the entry stays valid even if setting the text or dopo rebuilds
            // this box's list.
            const QList<ElencoCodici::Voce> mostrate = voci.value(box);
            if (posizione < 0 || posizione >= mostrate.size())
                return;
            CampiModulo::impostaTesto(box, mostrate[posizione].nome);
            if (dopo)
                dopo(box, posizione, mostrate[posizione]);
        };
        fatti << new ComboDigitazione(box, ricostruisci, scelta);
    }
    return fatti;
}

} // namespace vm::guests
