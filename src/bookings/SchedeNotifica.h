#pragma once

#include "shared/RecordLetto.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::bookings {

class RigheAnagrafiche;

// The police guest cards (schede di notifica) of the guests marked in the guest list: the card
// templates, the list of the persons lodged with a head, stored in PersoneAssociate of the head's
// saved row for the card to print, and the selection of the saved rows of the marked guests.
class SchedeNotifica
{
public:
    static constexpr const char *Segno = "X";
    static constexpr int ColoreSegno = 0xBE9687;
    static constexpr const char *MessaggioNessuna = "Selezionare le anagrafiche da stampare";
    static constexpr const char *Predefinita = "Scheda di notifica singola";

    // The entries of the template list, in order, and the template of an entry (the first
    // entry's for any other text).
    static const QStringList &voci();
    static QString modello(const QString &voce);

    // The persons of line `riga`'s party when it is a single guest or a head: each line of the
    // list with another name that names it as its head, in list order, as "Cognome Nome
    // (LuogoNascita DataNascita Cittadinanza) - "; "" for a member or a head without members.
    static QString persone(const RigheAnagrafiche &righe, int riga);

    // The lines marked for the print, in list order.
    static QList<int> segnate(const RigheAnagrafiche &righe);
    // The selection of the saved rows of `chiavi`, as the card templates read it: " {...indice} =
    // 101 or {...indice} = 105 ". A guest not saved yet has key 0 and no row.
    static QString formula(const QList<std::int32_t> &chiavi);

    SchedeNotifica(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // ScriviPersoneAssociateSuDB for every marked guest in one operation: the text into the saved
    // row of each key (a key without a row is passed over). False when nothing was written.
    // `letto`, the booking as its form loaded it: where it stood so until this write, it is read
    // again inside it, so that the form's next command finds the lists its own print stored (and
    // not a change of another workstation's); otherwise it is left as it was, for that command to
    // find what changed.
    bool ScriviPersoneAssociate(const QList<std::pair<std::int32_t, QString>> &persone, shared::RecordLetto &letto);

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::bookings
