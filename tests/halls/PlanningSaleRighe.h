/*
 * Stores hall bookings directly in the archive in two steps: prenotazione() adds the booking and
 * returns its key, which sala() and accessorio() then need to attach their rows. Halls and extras
 * share the table TabellaMovimentiSale and are told apart by Tipo.
 */
#pragma once

// Support of the hall planning, document and printout tests: stored hall bookings with their hall
// rows and extras, as the hall booking window saves them.

#include "rooms/RoomsTestArchive.h"

#include "db/DateTime.h"

namespace vm::halls::test {

// Holds the archive by reference, so the archive must be declared first and live longer.
class PrenotazioniSaleDiProva
{
public:
    explicit PrenotazioniSaleDiProva(const rooms::test::RoomsArchive &archivio) : a(archivio) {}

    // The text must be a real date such as 12/03/2025: the parsed result is dereferenced without a
    // check, so a text that does not parse must not be passed.
    static vm::DateTime giorno(const char *testo) { return *vm::DateTime::parse(QString::fromLatin1(testo)); }
    // Returns a database value rather than a time, so that it fits the parameters of sala(), which
    // also take Null.
    static vm::db::Value ora(int ore, int minuti = 0) { return vm::DateTime::fromTime(ore, minuti); }

    // The number is the caller's choice and separate from the returned key; rows attached by
    // number instead of key would miss their booking.
    std::int32_t prenotazione(int numero, const char *data, const QString &ragSociale, const QString &note = QString(),
                              double abbuono = 0) const
    {
        return a.riga(QStringLiteral("TabellaPrenotazioniSale"), {{"NumeroPrenotazione", numero},
                                                                 {"DataPrenotazione", giorno(data)},
                                                                 {"RagSociale", ragSociale},
                                                                 {"NotePrenotazione", note},
                                                                 {"Abbuono", abbuono}});
    }

    // A booked hall: from `dal` to `al`, every day from `daOra` to `aOra` (Null: none).
    std::int32_t sala(std::int32_t prenotazione, const QString &codice, const char *dal, const char *al, const vm::db::Value &daOra,
                      const vm::db::Value &aOra, double avere = 0, double iva = 22, const QString &evento = QString()) const
    {
        // One row covers the whole period, with quantity 1 and Avere as its full amount. Two days
        // at 800 are thus one row of 800, not two.
        return a.riga(QStringLiteral("TabellaMovimentiSale"), {{"IndicePrenotazioneAssociata", prenotazione},
                                                              {"Tipo", "PrenotazioneSala"},
                                                              {"CodiceTipologia", codice},
                                                              {"Evento", evento},
                                                              {"Dal", giorno(dal)},
                                                              {"Al", giorno(al)},
                                                              {"DaOra", daOra},
                                                              {"AOra", aOra},
                                                              {"Qta", 1},
                                                              {"Avere", avere},
                                                              {"Iva", iva}});
    }

    // Avere is the amount for the whole quantity: 10 coffees with 15 cost 1.5 each. An extra has a
    // single day in Data, where a hall has Dal and Al.
    std::int32_t accessorio(std::int32_t prenotazione, const QString &tipo, const QString &descrizione, double qta, double avere,
                            double iva, const char *data = "12/03/2025") const
    {
        return a.riga(QStringLiteral("TabellaMovimentiSale"), {{"IndicePrenotazioneAssociata", prenotazione},
                                                              {"Tipo", "Accessori"},
                                                              {"Data", giorno(data)},
                                                              {"TipoAccessorio", tipo},
                                                              {"Descrizione", descrizione},
                                                              {"Qta", qta},
                                                              {"Avere", avere},
                                                              {"Iva", iva}});
    }

private:
    const rooms::test::RoomsArchive &a;
};

} // namespace vm::halls::test
