#pragma once

// Support of the room-service tests: a copy of the model archive with the shared state pointed at
// it (as the bookings tests make it), and a builder of room types, rooms, bookings, their room
// lines and guests, registry entries, wake-up calls and roster rows.

#include "bookings/BookingsTestArchive.h"

#include <gtest/gtest.h>

namespace vm::roomservice::test {

using bookings::test::giorno;

class ArchivioServizio : public bookings::test::ArchivioPrenotazioni
{
public:
    // A room line of a booking, of a room type.
    std::int32_t linea(std::int32_t prenotazione, const QString &camera, const vm::DateTime &dal, const vm::DateTime &al,
                       const QString &tipologia = QStringLiteral("DBL"), int chiusa = 0, int indiceRiga = 1) const
    {
        return riga(QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", prenotazione},
                                                           {"Tipo", QStringLiteral("PrenotazioneCamera")},
                                                           {"NroCamera", camera},
                                                           {"Dal", dal},
                                                           {"Al", al},
                                                           {"CodiceTipologiaCamera", tipologia},
                                                           {"PrenotazioneChiusa", chiusa},
                                                           {"IndiceRiga", indiceRiga}});
    }

    std::int32_t anagrafica(const QString &codice, const QString &ragSociale) const
    {
        return riga(QStringLiteral("TabellaAnagrafiche"), {{"CodiceAnagrafica", codice}, {"RagSociale", ragSociale}});
    }

    // A guest of a booking recorded in one of its rooms; `cliente` is the registry link (0: none).
    std::int32_t ospiteCamera(std::int32_t prenotazione, const QString &camera, const QString &ragSociale, std::int32_t cliente = 0,
                              const db::Value &trattamento = db::Value()) const
    {
        return riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), {{"IndicePrenotazioneAssociata", prenotazione},
                                                                                  {"NroCameraCliente", camera},
                                                                                  {"RagSociale", ragSociale},
                                                                                  {"CodiceAnagrafica", QString::number(cliente)},
                                                                                  {"IndiceCliente", cliente},
                                                                                  {"DataArrivo", giorno(10, 8, 2024)},
                                                                                  {"DataPartenza", giorno(15, 8, 2024)},
                                                                                  {"TipoTrattamento", trattamento}});
    }

    std::int32_t sveglia(const QString &camera, const vm::DateTime &dal, const vm::DateTime &al, const vm::DateTime &ora,
                         const QString &note = QString()) const
    {
        return riga(QStringLiteral("TabellaSveglie"), {{"NumeroCamera", camera}, {"Dal", dal}, {"Al", al}, {"Ora", ora}, {"Note", note}});
    }

    std::int32_t rigaRoster(const QString &camera, int piano, const QString &gruppo, int attivo = 1,
                            const QString &tipologia = QStringLiteral("DBL")) const
    {
        return riga(QStringLiteral("TabellaGestioneCamere"), {{"NroCamera", camera},
                                                                {"NroPiano", piano},
                                                                {"CodiceTipologia", tipologia},
                                                                {"Gruppo", gruppo},
                                                                {"Attivo", attivo}});
    }
};

// A rules test on its own archive, its messages recorded, today fixed at 11/08/2024.
class RoomServiceRulesTest : public ::testing::Test
{
protected:
    core::FixedClock orologio{vm::DateTime::fromDateTime(2024, 8, 11, 9, 30)};
    ArchivioServizio archivio;
    bookings::test::AvvisiRegistrati avvisi;
    shared::GestoreErrori errori{archivio.stato, avvisi};
    db::Database db = archivio.db();
};

} // namespace vm::roomservice::test
