#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::switchboard {

// The list of the imported calls of the switchboard form: by period, room and charge state, the
// latest first; and its two deletions, of one call and of the calls listed. A charge already
// written into a booking stays there.
class ElencoChiamate
{
public:
    enum class Stato { Tutti, SoloAddebitati, SoloNonAddebitati };

    struct Filtro {
        QString dal;    // a box counts only when its text is a date; both days included
        QString al;
        QString camera; // the room number exactly; "" for every room
        Stato stato = Stato::Tutti;
    };

    // The list's columns: Indice, NroCamera, Tipo, Linea, NumeroTelefono, Data, Ora, Durata,
    // Scatti, Importo (two decimals), AddebitatoA, Centralino, Stato, IndiceMovimentoCentralino,
    // IndicePrenotazioneAssociata.
    static constexpr int Colonne = 15;
    static constexpr int ColonnaIndice = 0;
    static constexpr int ColonnaPrenotazione = 14;

    ElencoChiamate(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori);

    // The calls the filter selects, the latest day first and within a day the latest call first.
    // A call not yet tried for a charge (empty state) is listed only under Tutti.
    QList<QStringList> Righe(const Filtro &filtro) const;

    // Deletes one call; false when nothing could be done for a failure.
    bool Cancella(std::int32_t indice);
    // Deletes exactly the calls given (those the list shows), all or none; false on a failure.
    bool CancellaElenco(const QList<std::int32_t> &indici);

private:
    const vm::shared::StatoGlobale &m_stato;
    vm::shared::GestoreErrori &m_errori;
};

} // namespace vm::switchboard
