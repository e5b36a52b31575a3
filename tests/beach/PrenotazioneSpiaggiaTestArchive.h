/*
 * Gives the booking tests two kinds of data. The archive methods insert rows straight into the
 * tables, without passing through the booking rules, so a test can prepare any stored state and
 * use the returned key to link further rows to it. The free functions build values in memory as
 * the form holds them, with dates and amounts as text, ready to be handed to the save. The fixture
 * at the end ties an archive, a fixed clock and recorded messages together for the rules under
 * test.
 */
#pragma once

// Support of the beach booking tests: a copy of the model archive with the shared state pointed
// at it, the season 01/06-15/09, and a builder of price rows, bookings and their places.

#include "rooms/RoomsTestArchive.h"

#include "beach/PrenotazioneSpiaggia.h"

#include "core/FixedClock.h"
#include "shared/GestoreErrori.h"

#include <gtest/gtest.h>

namespace vm::beach::test {

using rooms::test::AvvisiRegistrati;

// Takes day, month, year, the reverse of fromDate, so that calls read like the dates in the
// comments.
inline vm::DateTime giornoSpiaggia(int d, int m, int y)
{
    return vm::DateTime::fromDate(y, m, d);
}

class ArchivioSpiaggia : public rooms::test::RoomsArchive
{
public:
    ArchivioSpiaggia()
    {
        // The season is kept without a year. The save is given this shared state, and the season
        // flag of a place is tested against these two days.
        stato.configurazione.StagionaleDal = QStringLiteral("01/06");
        stato.configurazione.StagionaleAl = QStringLiteral("15/09");
    }

    // The default sector "A" and list "Estate" are the ones the price tests ask for; a row with
    // other values would need a matching request.
    std::int32_t listino(const QString &codice, const QString &tipo, const vm::DateTime &dal, const vm::DateTime &al,
                         const QString &giorni, double prezzo, double iva = 22, const QString &settore = QStringLiteral("A"),
                         const QString &nomeListino = QStringLiteral("Estate")) const
    {
        return riga(QStringLiteral("TabellaListinoSpiaggia"), {{"Listino", nomeListino},
                                                                {"Codice", codice},
                                                                {"Dal", dal},
                                                                {"Al", al},
                                                                {"Prezzo", prezzo},
                                                                {"Iva", iva},
                                                                {"Giorni", giorni},
                                                                {"Settore", settore},
                                                                {"Tipo", tipo}});
    }

    // The booking starts unsettled and without customers or places. Its date matters, because
    // numbers are counted per year.
    std::int32_t prenotazione(int numero, const vm::DateTime &data) const
    {
        return riga(QStringLiteral("TabellaPrenotazioniSpiaggia"),
                    {{"NumeroPrenotazione", numero}, {"DataPrenotazione", data}, {"Stato", QString()}, {"Saldato", 0}});
    }

    // Places, grid lines and deposits share one table, and Tipo tells them apart. The text written
    // here must match the one the rules look for, or the place will not count as taken.
    std::int32_t posto(std::int32_t prenotazione, const QString &codice, const QString &numero, const vm::DateTime &dal,
                       const vm::DateTime &al, int indiceRiga = 1) const
    {
        return riga(QStringLiteral("TabellaMovimentiSpiaggia"), {{"IndicePrenotazioneAssociata", prenotazione},
                                                                  {"Tipo", QStringLiteral("PrenotazioneArticolo")},
                                                                  {"CodiceArticolo", codice},
                                                                  {"Descrizione", QStringLiteral("Ombrellone")},
                                                                  {"Numero", numero},
                                                                  {"Dal", dal},
                                                                  {"Al", al},
                                                                  {"IndiceRiga", indiceRiga}});
    }

    // A deposit carries no article, place or days, just its amount in Dare, and belongs to the
    // booking through the key alone.
    std::int32_t acconto(std::int32_t prenotazione, double dare) const
    {
        return riga(QStringLiteral("TabellaMovimentiSpiaggia"), {{"IndicePrenotazioneAssociata", prenotazione},
                                                                  {"Tipo", QStringLiteral("Acconto")},
                                                                  {"Descrizione", QStringLiteral("Acconto")},
                                                                  {"Dare", dare}});
    }

    // Reads one value as an integer, so it serves both for counts and for fetching a single
    // numeric column such as IndiceTab.
    std::int64_t conta(const QString &sql, const db::Params &params = {}) const { return db().scalar(sql, params).toLong(); }
};

// A place of the form, its days as text.
inline PostoPrenotazioneSpiaggia postoPrenotazioneSpiaggia(const QString &codice, const QString &numero, const QString &dal, const QString &al)
{
    // The key of the stored row is not given, as for a place just typed. A place read back from
    // the archive does have one, so a comparison must fill it in first.
    return {codice, QStringLiteral("Ombrellone"), numero, dal, al};
}

// A line of the grid under place `tab`.
inline RigaSpiaggia rigaSpiaggia(const QString &codice, const QString &avere, int tab, const PostoPrenotazioneSpiaggia &posto)
{
    RigaSpiaggia r;
    r[RigaSpiaggia::Dal] = posto.dal;
    r[RigaSpiaggia::Al] = posto.al;
    r[RigaSpiaggia::Listino] = QStringLiteral("Estate");
    r[RigaSpiaggia::CodiceArticolo] = codice;
    r[RigaSpiaggia::Descrizione] = codice;
    // With a quantity of 1 the unit price and the line amount are the same, so one argument fills
    // both.
    r[RigaSpiaggia::Qta] = QStringLiteral("1");
    r[RigaSpiaggia::PrezzoUnitario] = avere;
    r[RigaSpiaggia::Avere] = avere;
    r[RigaSpiaggia::Iva] = QStringLiteral("22");
    // The four reference fields repeat the place the line belongs to. They can differ from the
    // line's own article: a "LET" line may hang under an "OMB" place.
    r[RigaSpiaggia::CodiceArticoloRiferimento] = posto.codice;
    r[RigaSpiaggia::NumeroArticoloRiferimento] = posto.numero;
    r[RigaSpiaggia::DalRiferimento] = posto.dal;
    r[RigaSpiaggia::AlRiferimento] = posto.al;
    // Tabs count from 1, in the order of the booking's places.
    r[RigaSpiaggia::IndiceTab] = QString::number(tab);
    return r;
}

// A rules test on its own archive, its messages recorded, today fixed at 15/07/2025.
class SpiaggiaRulesTest : public ::testing::Test
{
protected:
    core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 7, 15, 10, 0)};
    ArchivioSpiaggia archivio;
    AvvisiRegistrati avvisi;
    // Declared after the archive and the messages because it is built from both, and members are
    // built in order of declaration. Being mutable, it can also be used from const helpers of
    // derived fixtures.
    mutable shared::GestoreErrori errori{archivio.stato, avvisi};
};

} // namespace vm::beach::test
