#pragma once

#include "rooms/forms/RigaSceltaDaElenco.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/TabellaTipologie.h"
#include "shared/forms/ContestoForm.h"

#include "ui/FlexGrid.h"

#include <QPushButton>

#include <initializer_list>
#include <optional>

class QFrame;
class QWidget;

namespace vm::shared {
struct ContestoForm;
}

namespace vm::rooms {

// What the windows of a table of types share (room and hall types, the beach catalogue): the list
// under the entry row, the colour swatch and its dialog, and what a save that was not done tells.
// Each window keeps its own boxes, captions and messages.
namespace ElencoTipologie {

// The list: one title row, no fixed column, whole rows selected and never highlighted by the grid
// itself (the window highlights the row clicked). `colonne` (-1: left as it is): its columns.
void prepara(vm::ui::FlexGrid &griglia, int colonne = -1);

// The window's commands wired to its handlers of the design's names: Command2 (save), Command15
// (delete), Nuovo, and the list, whose click and the keys that move through it load the row
// reached; while `riempimento` holds (the list being filled) a move loads nothing.
template <class F>
void collegaComandi(F &f, const bool &riempimento)
{
    QObject::connect(f.Command2, &QPushButton::clicked, &f, &F::Command2_Click);
    QObject::connect(f.Command15, &QPushButton::clicked, &f, &F::Command15_Click);
    QObject::connect(f.Nuovo, &QPushButton::clicked, &f, &F::Nuovo_Click);
    QObject::connect(f.RigheArt, &vm::ui::FlexGrid::click, &f, &F::RigheArt_Click);
    QObject::connect(f.RigheArt, &vm::ui::FlexGrid::rowColChange, &f, [&f, &riempimento] {
        if (!riempimento)
            f.RigheArt_Click();
    });
}

// Esc in each of these controls clears the list's highlight, then the boxes: after the window's
// question when they hold changes.
template <class F>
void escPulisce(F &f, TastiCampi &tasti, std::initializer_list<QWidget *> controlli)
{
    const auto pulisci = [&f] {
        if (!f.confirmLeave())
            return;
        f.PulisciGriglia();
        f.PulisciCampi();
    };
    for (QWidget *w : controlli)
        tasti.escape(w, pulisci);
}

// The type of key `indice` read again: the typing given up, the list refilled by `aggiorna` and the
// row shown from it as a click shows it, or the boxes left empty when it is gone.
template <class F>
void ricaricaRiga(F &f, std::int32_t indice, const std::function<void()> &aggiorna)
{
    RigaSceltaDaElenco::ricarica(
        *f.RigheArt, indice, aggiorna,
        [&f](int r) {
            f.PulisciCampi(); // the typing given up: the click has nothing to ask
            f.RigheArt->setRow(r);
            f.RigheArt_Click();
        },
        [&f] {
            f.PulisciGriglia();
            f.PulisciCampi();
        });
}

// The save of the type shown (`riga`, which holds what the list read of it): asked first when
// another workstation changed or deleted it since (RigaSceltaDaElenco::salva). When the operator chose
// to read it again, the typing is given up, the list refilled by `aggiorna` and the row shown from
// it as a click shows it, or the boxes left empty when it is gone. `salva(riga, &scontro)` is the
// table's save; its outcome last given is answered (NonEseguito when the operator answered No).
template <class F, class Riga, class Salva>
auto salvaRiga(F &f, shared::ContestoForm &ctx, Riga &riga, const std::function<void()> &aggiorna, Salva salva)
{
    using Esito = decltype(salva(riga, static_cast<std::optional<shared::AltraPostazione::Scontro> *>(nullptr)));
    Esito esito = Esito::NonEseguito;
    const std::int32_t indice = riga.caricata.vuota() ? 0 : std::int32_t(riga.caricata.chiavi().constFirst());
    const auto salvaUna = [&](Riga &r, std::optional<shared::AltraPostazione::Scontro> *scontro) {
        esito = salva(r, scontro);
        return esito == Esito::Eseguito;
    };
    RigaSceltaDaElenco::salvaRiga(ctx.dialogs, riga, salvaUna, [&] { ricaricaRiga(f, indice, aggiorna); });
    return esito;
}

// The delete of the type shown (`indice`): `cancella(&scontro)` is the table's delete, which gives
// back the clash when another workstation changed the type since the list read it; then the
// operator is told, and offered to read it again as a save refused reads it. True when deleted.
template <class F, class Cancella>
bool cancellaRiga(F &f, shared::ContestoForm &ctx, std::int32_t indice, const std::function<void()> &aggiorna, Cancella cancella)
{
    return RigaSceltaDaElenco::cancella(
        ctx.dialogs,
        [&](std::optional<shared::AltraPostazione::Conflitto> &conflitto) {
            std::optional<shared::AltraPostazione::Scontro> scontro;
            const bool cancellata = cancella(&scontro);
            if (scontro)
                conflitto = scontro->conflitto;
            return cancellata;
        },
        [&] { ricaricaRiga(f, indice, aggiorna); });
}

// The swatch shows the colour as its background.
void coloraCampione(QFrame &campione, int colore);

// The colour dialog: the colour chosen, unless cancelled or black (no type's colour: the boards
// show black for an unknown one). The program folder is the current one again after it.
std::optional<int> scegliColore(shared::ContestoForm &ctx);

// ControllaEsistenzaColore: `libero` as the table answered it; a colour taken is told by its
// message.
bool coloreDisponibile(shared::ContestoForm &ctx, bool libero, const char *coloreUsato);

// Tells why a save was not done (a colour taken meanwhile, a code in use: then the code box takes
// the focus, when there is one); true when it was done. A message left null is never told.
bool salvataggioEseguito(shared::ContestoForm &ctx, shared::TabellaTipologie::Esito esito, const char *coloreUsato, const char *codiceInUso,
                         QWidget *campoCodice);

// The same for a table whose own outcome names these four cases as TabellaTipologie does.
template <class Esito>
bool salvataggioEseguito(shared::ContestoForm &ctx, Esito esito, const char *coloreUsato, const char *codiceInUso, QWidget *campoCodice)
{
    using E = shared::TabellaTipologie::Esito;
    const E comune = esito == Esito::Eseguito      ? E::Eseguito
                     : esito == Esito::ColoreUsato ? E::ColoreUsato
                     : esito == Esito::CodiceInUso ? E::CodiceInUso
                                                   : E::NonEseguito;
    return salvataggioEseguito(ctx, comune, coloreUsato, codiceInUso, campoCodice);
}

} // namespace ElencoTipologie

} // namespace vm::rooms
