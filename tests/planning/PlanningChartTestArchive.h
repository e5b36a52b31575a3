#pragma once

// Support of the occupancy chart's tests: a copy of the model archive (as the bookings tests make
// it) with a builder of rooms, bookings, their room lines and guests.

#include "bookings/BookingsTestArchive.h"

namespace vm::planning::test {

using bookings::test::giorno;

class ArchivioPlanning : public bookings::test::ArchivioPrenotazioni
{
public:
    // A booking with one room line per room, all over the same nights; its Indice.
    std::int32_t soggiorno(int numero, const QStringList &camere, const vm::DateTime &dal, const vm::DateTime &al, int chiusa = 0) const
    {
        const std::int32_t p = prenotazione(numero, giorno(1, 1, 2024), chiusa);
        int riga = 1;
        for (const QString &c : camere)
            rigaCamera(p, c, dal, al, 0, chiusa, riga++);
        return p;
    }

    std::int32_t ospiteArrivato(std::int32_t prenotazione, const QString &camera, const QString &nome, int arrivato = 1,
                                int nroArrivo = 0) const
    {
        return riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), {{"IndicePrenotazioneAssociata", prenotazione},
                                                                                  {"NroCameraCliente", camera},
                                                                                  {"RagSociale", nome},
                                                                                  {"Arrivato", arrivato},
                                                                                  {"NroArrivo", nroArrivo},
                                                                                  {"TipoTrattamento", QStringLiteral("BB")}});
    }
};

} // namespace vm::planning::test
