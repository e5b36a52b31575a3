#pragma once

#include "db/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::bookings {

// The bookings of one room whose stay in that room overlaps a period (closed bookings too), one
// row per guest of the booking and per line of that room, as F_ListaPrenotazioni lists them.
// Rows come grouped by booking: by number, then by the booking's key (numbers repeat across
// years), the invoice holder first; each booking shows its number and date once, in bold on its
// first row, its other guests below.
class PrenotazioniCamera
{
public:
    enum Colonna {
        IndicePrenotazioneAssociata = 0,
        NroCamera = 1,
        Dal = 2,
        Al = 3,
        Tipo = 4,
        Indice = 5,             // the booking's key
        NumeroPrenotazione = 6, // "Nro Pren."
        DataPrenotazione = 7,   // "Data"
        RagSociale = 8,         // "Cliente"
        Colonne = 9
    };
    struct Riga {
        QStringList celle;
        bool grassetto = false; // the first row of its booking: columns 6 to 8 in bold
        std::int32_t prenotazione() const;
    };

    PrenotazioniCamera(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    QList<Riga> righe(const QString &nroCamera, const vm::DateTime &dal, const vm::DateTime &al) const;

    // Marks the first row of each booking and empties the number and date of the others.
    static void raggruppa(QList<Riga> &righe);

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::bookings
