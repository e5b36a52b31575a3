/*
 * Writes hall types, hall prices and meal prices straight into the tables of a test archive, so
 * that a test can prepare data without passing through the checks and permissions of the code it
 * tries.
 */
#pragma once

// Support of the halls tests: the halls' own rows in the rooms tests' archive (a copy of the model
// archive per test).

#include "rooms/RoomsTestArchive.h"

namespace vm::halls::test {

// Keeps a reference, so the archive must outlive this object. The methods are const yet add rows,
// because the change happens in the archive. Their result serves the tests as the key of the new
// row, for instance to delete it.
class RigheSale
{
public:
    explicit RigheSale(const rooms::test::RoomsArchive &archivio) : a(archivio) {}

    std::int32_t sala(const QString &codice, const QString &nome, int colore, const QString &azienda = QString()) const
    {
        return a.riga(QStringLiteral("TabellaTipologieSale"), {{"CodiceTipologia", codice},
                                                             {"NomeTipologia", nome},
                                                             {"NroPersone", 50},
                                                             {"Colore", double(colore)},
                                                             {"CodiceAzienda", azienda}});
    }

    // The weekday is stored as given: a row for all days needs the text <Tutti> from the caller,
    // as an empty one is not replaced here.
    std::int32_t prezzo(const QString &listino, const QString &codice, const QString &evento, const QString &giorno, double prezzo,
                        double iva = 22) const
    {
        return a.riga(QStringLiteral("TabellaListinoSale"), {{"Listino", listino},
                                                           {"CodiceTipologia", codice},
                                                           {"Evento", evento},
                                                           {"Giorno", giorno},
                                                           {"Prezzo", prezzo},
                                                           {"Iva", iva}});
    }

    std::int32_t pasti(const QString &listino, const QString &evento, double colazione, double pranzo, double cena) const
    {
        return a.riga(QStringLiteral("TabellaPastiSale"),
                    {{"Listino", listino}, {"Evento", evento}, {"Colazione", colazione}, {"Pranzo", pranzo}, {"Cena", cena}});
    }

private:
    const rooms::test::RoomsArchive &a;
};

} // namespace vm::halls::test
