#pragma once

// Support of the ISTAT and room situation tests: a copy of the model archive with the shared state
// pointed at it (the rooms tests' archive), and a builder of bookings, room lines and guests.

#include "rooms/RoomsTestArchive.h"

#include "core/FixedClock.h"

#include <gtest/gtest.h>

namespace vm::authorities::test {

inline vm::DateTime giorno(int d, int m, int y)
{
    return vm::DateTime::fromDate(y, m, d);
}

class ArchivioIstat : public rooms::test::RoomsArchive
{
public:
    using Campi = std::initializer_list<std::pair<const char *, db::Value>>;

    std::int32_t prenotazione(const QString &note = QString(), int chiusa = 0) const
    {
        return riga(QStringLiteral("TabellaPrenotazioni"), {{"NumeroPrenotazione", ++m_numero},
                                                              {"DataPrenotazione", giorno(1, 1, 2025)},
                                                              {"NotePrenotazione", note},
                                                              {"PrenotazioneChiusa", chiusa}});
    }

    std::int32_t rigaCamera(std::int32_t prenotazione, const QString &camera, const vm::DateTime &dal, const vm::DateTime &al) const
    {
        return riga(QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", prenotazione},
                                                           {"Tipo", QStringLiteral("PrenotazioneCamera")},
                                                           {"NroCamera", camera},
                                                           {"Dal", dal},
                                                           {"Al", al}});
    }

    // An arrived guest of a stay; the fields given after it replace or add to these.
    std::int32_t ospite(const db::Value &nazione, const db::Value &arrivo, const db::Value &partenza, Campi altri = {}) const
    {
        db::Recordset rs = db().openRecordset(QStringLiteral("SELECT * FROM TabellaAnagraficheAssociatePrenotazioni WHERE Indice = -1"));
        rs.addNew();
        rs.setValue(QStringLiteral("RagSociale"), QStringLiteral("Ospite"));
        rs.setValue(QStringLiteral("Nazione"), nazione);
        rs.setValue(QStringLiteral("DataArrivo"), arrivo);
        rs.setValue(QStringLiteral("DataPartenza"), partenza);
        rs.setValue(QStringLiteral("Arrivato"), 1);
        for (const auto &[campo, valore] : altri)
            rs.setValue(QString::fromLatin1(campo), valore);
        const auto indice = std::int32_t(rs.value(QStringLiteral("Indice")).toLong());
        rs.update();
        return indice;
    }

private:
    mutable int m_numero = 0;
};

// A rules test on its own archive, its messages recorded, today fixed at 15/07/2025.
class IstatTest : public ::testing::Test
{
protected:
    core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 7, 15, 10, 0)};
    ArchivioIstat archivio;
    rooms::test::AvvisiRegistrati avvisi;
    shared::GestoreErrori errori{archivio.stato, avvisi};
};

} // namespace vm::authorities::test
