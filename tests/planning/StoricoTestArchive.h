/*
 * Writes booking rows straight into the archive's tables, so a test decides the stored values
 * itself, nulls included. One header record serves rooms, halls and beach, and each builder copies
 * into its own table the fields it has a column for. The index a builder returns ties guests or
 * customers to the booking, so the booking has to be written first.
 */
#pragma once

// Support of the booking history's tests: the bookings' test archive with builders of room, hall
// and beach bookings as the history reads them, today fixed at 15/07/2025.

#include "bookings/BookingsTestArchive.h"

// The tests name only the fields a case sets; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace vm::planning::test {

using bookings::test::giorno;

class ArchivioStorico : public bookings::test::ArchivioPrenotazioni
{
public:
    // Tests fill this with designated initializers, which must follow the order of declaration:
    // moving a field breaks the calls that name it. The number defaults to 1, so a test with
    // several bookings sets it.
    struct Testata {
        int numero = 1;
        vm::DateTime data = giorno(1, 7, 2025);
        // The amounts, the mark and the state are db::Value and not plain types, so a test can
        // pass db::Value() for a field that holds nothing.
        db::Value totale = 0.0;
        db::Value acconto = 0.0;
        db::Value saldato = 0;
        db::Value stato = QString();
        int chiusa = 0;
        QString azienda;
    };

    std::int32_t camere(const Testata &t) const
    {
        return riga(QStringLiteral("TabellaPrenotazioni"), {{"NumeroPrenotazione", t.numero},
                                                              {"DataPrenotazione", t.data},
                                                              {"Totale", t.totale},
                                                              {"TotaleAcconto", t.acconto},
                                                              {"Saldato", t.saldato},
                                                              {"Stato", t.stato},
                                                              {"PrenotazioneChiusa", t.chiusa},
                                                              {"CodiceAzienda", t.azienda},
                                                              {"PrezziACamera", true},
                                                              {"PrezziAPersona", false}});
    }
    // The room is text, as the history sorts it: "10" comes before "9". The stay is the same for
    // every guest, so guests of one booking differ only in name and room.
    std::int32_t ospiteCamera(std::int32_t prenotazione, const QString &nome, const QString &camera) const
    {
        return riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), {{"IndicePrenotazioneAssociata", prenotazione},
                                                                                  {"RagSociale", nome},
                                                                                  {"NroCameraCliente", camera},
                                                                                  {"DataArrivo", giorno(10, 7, 2025)},
                                                                                  {"DataPartenza", giorno(12, 7, 2025)}});
    }
    // The customer's name is on the booking row itself, so a hall booking needs no second row to
    // be listed. The fields saldato, chiusa and azienda are not written here: a hall booking is
    // settled through its state.
    std::int32_t sala(const Testata &t, const QString &cliente = QStringLiteral("Ditta")) const
    {
        return riga(QStringLiteral("TabellaPrenotazioniSale"), {{"NumeroPrenotazione", t.numero},
                                                                  {"DataPrenotazione", t.data},
                                                                  {"RagSociale", cliente},
                                                                  {"Totale", t.totale},
                                                                  {"TotaleAcconto", t.acconto},
                                                                  {"Stato", t.stato}});
    }
    // Writes both the mark and the state, but not chiusa or azienda, so setting those two changes
    // nothing. The customers are added with clienteSpiaggia.
    std::int32_t spiaggia(const Testata &t) const
    {
        return riga(QStringLiteral("TabellaPrenotazioniSpiaggia"), {{"NumeroPrenotazione", t.numero},
                                                                      {"DataPrenotazione", t.data},
                                                                      {"Totale", t.totale},
                                                                      {"TotaleAcconto", t.acconto},
                                                                      {"Saldato", t.saldato},
                                                                      {"Stato", t.stato}});
    }
    std::int32_t clienteSpiaggia(std::int32_t prenotazione, const QString &nome) const
    {
        return riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioniSpiaggia"),
                    {{"IndicePrenotazioneAssociata", prenotazione}, {"RagSociale", nome}, {"Telefono", QStringLiteral("0541 1")}});
    }
};

} // namespace vm::planning::test
