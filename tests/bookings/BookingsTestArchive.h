/*
 * Seeds a test archive by writing table rows directly, so a test sets the stored state itself and
 * then runs the pricing, loading or saving code on it. Each builder returns the number of the row
 * it adds, which later calls use to attach lines to a booking or to alter that row with SQL. The
 * fixtures own the archive and the recorded messages and hand the same shared state to whatever is
 * under test. A load and save test therefore goes from stored rows to a form object and back to
 * the same tables.
 */
#pragma once

// Support of the bookings tests: a copy of the model archive with the shared state pointed at it
// (as the rooms tests make it), and a builder of price rows, bookings, their lines and guests.

#include "rooms/RoomsTestArchive.h"

#include "bookings/LetturaPrenotazione.h"
#include "bookings/RegistrazionePrenotazione.h"
#include "bookings/ServiziSky.h"

#include "core/FixedClock.h"

#include <gtest/gtest.h>

namespace vm::bookings::test {

using rooms::test::AvvisiRegistrati;

// Takes the day first, as dates are written in the tests, and turns the order round for fromDate:
// giorno(1, 8, 2025) is 1 August 2025.
inline vm::DateTime giorno(int d, int m, int y)
{
    return vm::DateTime::fromDate(y, m, d);
}

// Fills in just the columns the tests need; a test that needs others, such as the type or rate of
// a room line, sets them with an UPDATE on the returned row number. Totals are not derived here,
// so adding a line leaves the header of its booking untouched.
class ArchivioPrenotazioni : public rooms::test::RoomsArchive
{
public:
    // A price row of a room type (or, per person, of a board).
    std::int32_t prezzo(const QString &listino, const QString &codice, const db::Value &dal, const db::Value &al, int giorni,
                        double importo, double iva = 10, bool aPersona = false) const
    {
        // A price per person is keyed by Trattamento instead of CodiceTipologia, and its row gets
        // no rate: the iva argument counts for room prices only.
        if (aPersona)
            return riga(QStringLiteral("TabellaListinoCamereAPersona"), {{"Listino", listino},
                                                                           {"Trattamento", codice},
                                                                           {"Dal", dal},
                                                                           {"Al", al},
                                                                           {"Giorni", giorni},
                                                                           {"Prezzo", importo}});
        return riga(QStringLiteral("TabellaListinoCamere"), {{"Listino", listino},
                                                               {"CodiceTipologia", codice},
                                                               {"Dal", dal},
                                                               {"Al", al},
                                                               {"Giorni", giorni},
                                                               {"Prezzo", importo},
                                                               {"Iva", iva}});
    }

    // The closed flag set here is the header's own. Room lines carry a second one, so a closed
    // booking needs chiusa = 1 both here and in rigaCamera.
    std::int32_t prenotazione(int numero, const vm::DateTime &data, int chiusa = 0) const
    {
        return riga(QStringLiteral("TabellaPrenotazioni"), {{"NumeroPrenotazione", numero},
                                                              {"DataPrenotazione", data},
                                                              {"NotePrenotazione", QString()},
                                                              {"Stato", QString()},
                                                              {"PrezziACamera", true},
                                                              {"PrezziAPersona", false},
                                                              {"PrenotazioneChiusa", chiusa}});
    }

    // The default indiceRiga is 1 for every call, so a test that depends on the order of several
    // lines must number them itself. A prenotazione of 0 is stored as 0, not as NULL.
    std::int32_t rigaCamera(std::int32_t prenotazione, const QString &camera, const vm::DateTime &dal,
                            const vm::DateTime &al, double avere = 0, int chiusa = 0, int indiceRiga = 1) const
    {
        return riga(QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", prenotazione},
                                                           {"Tipo", QStringLiteral("PrenotazioneCamera")},
                                                           {"NroCamera", camera},
                                                           {"Dal", dal},
                                                           {"Al", al},
                                                           {"Avere", avere},
                                                           {"PrenotazioneChiusa", chiusa},
                                                           {"IndiceRiga", indiceRiga}});
    }

    // An extra as another subsystem charges it (no line number unless given).
    std::int32_t accessorio(std::int32_t prenotazione, const QString &tipo, const QString &descrizione, double avere,
                            const db::Value &indiceRiga = db::Value()) const
    {
        // The day is fixed at 01/07/2025 and the quantity at 1. Without indiceRiga the default
        // db::Value() stores NULL, and such an extra loads ahead of the numbered ones.
        return riga(QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", prenotazione},
                                                           {"Tipo", QStringLiteral("Accessori")},
                                                           {"TipoAccessorio", tipo},
                                                           {"Descrizione", descrizione},
                                                           {"Qta", 1.0},
                                                           {"Avere", avere},
                                                           {"Data", giorno(1, 7, 2025)},
                                                           {"IndiceRiga", indiceRiga}});
    }

    // A deposit goes into Dare, while room lines and extras put their amounts in Avere, so it adds
    // to the deposits and not to the charges.
    std::int32_t acconto(std::int32_t prenotazione, double dare) const
    {
        return riga(QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", prenotazione},
                                                           {"Tipo", QStringLiteral("Acconto")},
                                                           {"Descrizione", QStringLiteral("Acconto")},
                                                           {"Dare", dare}});
    }

    std::int32_t ospite(std::int32_t prenotazione, const QString &ragSociale, int indiceRiga, int intestatario = 0) const
    {
        return riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), {{"IndicePrenotazioneAssociata", prenotazione},
                                                                                  {"RagSociale", ragSociale},
                                                                                  {"IndiceRiga", indiceRiga},
                                                                                  {"ClienteIntestatario", intestatario}});
    }

    // For queries giving a single number, such as a count(*) taken before and after a save.
    std::int64_t conta(const QString &sql, const db::Params &params = {}) const { return db().scalar(sql, params).toLong(); }
};

// A rules test on its own archive, its messages recorded, today fixed at 15/07/2025.
class BookingsRulesTest : public ::testing::Test
{
protected:
    core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 7, 15, 10, 0)};
    ArchivioPrenotazioni archivio;
    AvvisiRegistrati avvisi;
    // Built from archivio and avvisi, so it must stay declared after both. It is mutable because
    // the const method lettura() passes it on, and there it would otherwise be const.
    mutable shared::GestoreErrori errori{archivio.stato, avvisi};
    ServiziSky sky;
};

// A rules test that loads bookings as the form loads them and saves them as "Registra" does.
class BookingsLoadSaveTest : public BookingsRulesTest
{
protected:
    // Gives a new reader on each call, so a second load in the same test starts from the archive
    // and not from an earlier reader.
    LetturaPrenotazione lettura() const { return LetturaPrenotazione(archivio.stato, errori); }
    RegistrazionePrenotazione::Esito registra(const SchedaPrenotazione &s)
    {
        // Keeps only the outcome. A test that also needs the room named by the result has to call
        // RegistrazionePrenotazione itself.
        return RegistrazionePrenotazione(archivio.stato, errori, sky).registra(s, false).esito;
    }
};

} // namespace vm::bookings::test
