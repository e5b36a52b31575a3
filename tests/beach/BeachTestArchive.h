/*
 * Gives the beach tests short calls that insert one row each into a rooms archive and hand back
 * the value the archive's own insert returns, which later calls take as the key. RigheSpiaggia
 * owns nothing: it writes to the archive it was given, so that archive must outlive it. A booking
 * has to be inserted before its place lines, since a line carries the key of its booking. The grid
 * size lives both in the database and in the archive's in-memory state, and is set in the two
 * together.
 */
#pragma once

// Support of the beach map and layout tests: the beach rows (article types, sectors, layout cells,
// bookings and their place lines) in the rooms tests' archive (a copy of the model archive per test).

#include "rooms/RoomsTestArchive.h"

#include "db/DateTime.h"

namespace vm::beach::test {

// Article-type and sector colours of the tests.
constexpr int Rosso = 0x2020C0;
// Colours carry blue in the high byte and red in the low one: here blue is E0, green A0 and red
// 40. Read as red-green-blue the same number would give an orange.
constexpr int Azzurro = 0xE0A040;
constexpr int Giallo = 0x40E0E0;
constexpr int Verde = 0x40C040;

// Takes the day first, the reverse of fromDate: giorno(1, 6) is 1 June 2025.
inline vm::DateTime giorno(int d, int m, int y = 2025)
{
    return vm::DateTime::fromDate(y, m, d);
}

class RigheSpiaggia
{
public:
    explicit RigheSpiaggia(rooms::test::RoomsArchive &archivio) : a(archivio) {}

    // Free and occupied states share one size, so a test can't give them different ones here. The
    // image names come from the code: "OMB" gives "OMBlibero.png" and "OMBoccupato.png".
    std::int32_t articolo(const QString &codice, const QString &nome, int colore, const QString &tipo = QStringLiteral("Prenotabile"),
                          double larghezza = 1, double altezza = 1) const
    {
        return a.riga(QStringLiteral("TabellaTipologieArticoliSpiaggia"),
                      {{"CodiceArticolo", codice},
                       {"Articolo", nome},
                       {"Colore", double(colore)},
                       {"PercorsoImmagineArticoloLibero", codice + QStringLiteral("libero.png")},
                       {"PercorsoImmagineArticoloOccupato", codice + QStringLiteral("occupato.png")},
                       {"LarghezzaArticoloLibero", larghezza},
                       {"AltezzaArticoloLibero", altezza},
                       {"LarghezzaArticoloOccupato", larghezza},
                       {"AltezzaArticoloOccupato", altezza},
                       {"Tipo", tipo}});
    }

    std::int32_t settore(const QString &codice, const QString &nome, int colore) const
    {
        return a.riga(QStringLiteral("TabellaSettoriSpiaggia"), {{"CodiceSettore", codice}, {"Settore", nome}, {"Colore", double(colore)}});
    }

    // The cell is given no sector code or sector colour; a test that needs them must set them
    // itself.
    std::int32_t posto(const QString &codice, const QString &numero, int x, int y, int colore) const
    {
        return a.riga(QStringLiteral("TabellaStrutturaSpiaggia"),
                      {{"CodiceArticolo", codice}, {"Numero", numero}, {"ColoreArticolo", double(colore)}, {"X", x}, {"Y", y}});
    }

    // A booking; a Null `acconto` leaves TotaleAcconto empty.
    std::int32_t prenotazione(int numero, int saldato, const vm::db::Value &acconto) const
    {
        // The booking date is fixed at 1 June 2025, so a test that depends on it has to build its
        // own row.
        return a.riga(QStringLiteral("TabellaPrenotazioniSpiaggia"), {{"NumeroPrenotazione", numero},
                                                                     {"DataPrenotazione", giorno(1, 6)},
                                                                     {"Saldato", saldato},
                                                                     {"TotaleAcconto", acconto}});
    }

    // A place line, stored as the booking form stores it: Giornaliero and Periodo when the period
    // is more than one day.
    std::int32_t riga(std::int32_t prenotazione, const QString &codice, const QString &numero, const vm::DateTime &dal,
                      const vm::DateTime &al) const
    {
        const bool giornaliero = dal != al;
        // The first value is the key that prenotazione() returned, not the booking number: a
        // number passed here would tie the line to another booking or to none.
        return a.riga(QStringLiteral("TabellaMovimentiSpiaggia"), {{"IndicePrenotazioneAssociata", prenotazione},
                                                                  {"Tipo", QStringLiteral("PrenotazioneArticolo")},
                                                                  {"CodiceArticolo", codice},
                                                                  {"Numero", numero},
                                                                  {"Dal", dal},
                                                                  {"Al", al},
                                                                  {"Giornaliero", giornaliero},
                                                                  {"Periodo", !giornaliero},
                                                                  {"Stagionale", false}});
    }

    // Not const, unlike the other methods, because the settings are changed in the table and in
    // the archive's state.
    void dimensioni(int righe, int colonne)
    {
        vm::db::Recordset rs = a.db().openRecordset(QStringLiteral("SELECT * FROM Configurazioni"));
        // An empty settings table gets its first row, otherwise the row in place is edited, so
        // repeated calls don't add rows. The values reach the table only with the update() below.
        if (rs.eof())
            rs.addNew();
        else
            rs.edit();
        rs.setValue(QStringLiteral("RigheSpiaggia"), righe);
        rs.setValue(QStringLiteral("ColonneSpiaggia"), colonne);
        rs.update();
        // The state holds its own copy of the settings. Without these two assignments, code
        // reading the state would work with another grid size than code reading the table.
        a.stato.configurazione.RigheSpiaggia = righe;
        a.stato.configurazione.ColonneSpiaggia = colonne;
    }

    // The layout cell by cell: "x|y|numero|codice|colore articolo|settore|colore settore".
    QStringList struttura() const
    {
        // Sorted by Y first, so cells come line by line: (2,1), (1,2), (1,1) are listed as (1,1),
        // (2,1), (1,2). Indice settles the order of cells that share a position, which keeps the
        // comparison stable.
        return a.righe(QStringLiteral("SELECT X, Y, Numero, CodiceArticolo, ColoreArticolo, CodiceSettore, ColoreSettore"
                                      " FROM TabellaStrutturaSpiaggia ORDER BY Y, X, Indice"));
    }

private:
    // A reference, so the const methods above can still insert rows: const covers this object, not
    // the archive it refers to.
    rooms::test::RoomsArchive &a;
};

} // namespace vm::beach::test
