/*
 * Makes a new database with five tables built from the program's own table catalogue and gives
 * tests one short call per row. Rows of every kind pass through a single private function that
 * adds the row and returns its Indice. The index returned for a booking is what links lines and
 * guests to it, so the booking is written first. Failures while building the tables, and days that
 * cannot be read, throw, so a test does not run on half an archive.
 */
#pragma once

// A small archive for the room board's tests: the room plan, room types, bookings, their room
// lines and guests, with the tables' own layouts. Days are written dd/mm/yyyy; "" is no day.

#include "archive/LockRetry.h"
#include "archive/TableCatalogue.h"
#include "archive/TableProcedure.h"

#include "db/Database.h"

#include <QString>

#include <cstdint>
#include <stdexcept>

namespace occupancytest {

// Empty text gives an empty value, while text that does not parse throws, so a mistyped date
// cannot pass for a missing one.
inline vm::db::Value day(const QString &text)
{
    if (text.isEmpty())
        return {};
    const auto d = vm::DateTime::parse(text);
    if (!d)
        throw std::invalid_argument("not a day: " + text.toStdString());
    return *d;
}

// The same reading as day(), for places that need a DateTime, such as the period of a request.
inline vm::DateTime date(const QString &text)
{
    return day(text).toDate();
}

class OccupancyTestArchive
{
public:
    // Without `intervalIndexes`, the archive lacks the interval indexes of its tables, as one
    // where they could not be made.
    explicit OccupancyTestArchive(const QString &path, bool intervalIndexes = true) : db(vm::db::Database::create(path))
    {
        const vm::archive::LockRetry noRetry(0, {});
        for (const char *table : {"TabellaStrutturaCamere", "TabellaTipologieCamere", "TabellaPrenotazioni",
                                  "TabellaMovimenti", "TabellaAnagraficheAssociatePrenotazioni"}) {
            const vm::archive::TableLayout *found = vm::archive::TableCatalogue::find(QString::fromUtf8(table));
            if (!found)
                throw std::runtime_error(std::string("no layout: ") + table);
            // A copy, because the found layout belongs to the catalogue: clearing the intervals
            // there would affect archives made later.
            vm::archive::TableLayout layout = *found;
            if (!intervalIndexes)
                layout.intervals.clear();
            // A non-empty result from apply counts as failure, and the exception leaves the
            // constructor, so no archive object comes into being.
            if (!vm::archive::TableProcedure(db, noRetry).apply(layout).empty())
                throw std::runtime_error(std::string("table not made: ") + table);
        }
    }

    // The code serves as the name too. Colour and persons are database values so that a test can
    // leave either one empty.
    void tipologia(const QString &codice, const vm::db::Value &colore, const vm::db::Value &persone)
    {
        add(QStringLiteral("TabellaTipologieCamere"),
            {{"CodiceTipologia", codice}, {"NomeTipologia", codice}, {"Colore", colore}, {"NroPersone", persone}});
    }

    // x is the column and y the row on the board, both counted from 0. Without azienda the room
    // belongs to no company.
    void camera(const QString &nro, int x, int y, int piano = 0, const QString &tipo = {},
                const vm::db::Value &azienda = {})
    {
        add(QStringLiteral("TabellaStrutturaCamere"),
            {{"NroCamera", nro}, {"X", x}, {"Y", y}, {"NroPiano", piano}, {"CodiceTipologia", tipo}, {"CodiceAzienda", azienda}});
    }

    // Returns the row's Indice, not the booking number, which simply counts 1, 2, 3 within this
    // archive.
    std::int64_t prenotazione(int chiusa = 0)
    {
        ++m_numero;
        return add(QStringLiteral("TabellaPrenotazioni"), {{"NumeroPrenotazione", m_numero},
                                                           {"DataPrenotazione", day(QStringLiteral("01/01/2026"))},
                                                           {"PrenotazioneChiusa", chiusa}});
    }

    // chiusa closes this line alone; the booking has its own flag, so a test that wants both
    // closed passes 1 twice. The default type is the one that occupies a room.
    std::int64_t riga(std::int64_t prenotazione, const QString &camera, const vm::db::Value &dal, const vm::db::Value &al,
                      int chiusa = 0, const QString &tipo = QStringLiteral("PrenotazioneCamera"))
    {
        return add(QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", prenotazione}, {"Tipo", tipo},
                                                        {"NroCamera", camera}, {"Dal", dal}, {"Al", al},
                                                        {"PrenotazioneChiusa", chiusa}});
    }
    // Takes the days as text and passes them on through day(), so an empty text stores a line
    // without that day. Other line types need the overload above.
    std::int64_t riga(std::int64_t prenotazione, const QString &camera, const QString &dal, const QString &al, int chiusa = 0)
    {
        return riga(prenotazione, camera, day(dal), day(al), chiusa);
    }

    // Both days may be left out and are then stored empty.
    void ospite(std::int64_t prenotazione, const QString &camera, const QString &nome, const vm::db::Value &arrivato,
                const QString &arrivo = {}, const QString &partenza = {}, int indiceRiga = 0)
    {
        add(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
            {{"IndicePrenotazioneAssociata", prenotazione}, {"NroCameraCliente", camera}, {"RagSociale", nome},
             {"Arrivato", arrivato}, {"DataArrivo", day(arrivo)}, {"DataPartenza", day(partenza)},
             {"IndiceRiga", indiceRiga}});
    }

    vm::db::Database db;

private:
    std::int64_t add(const QString &table, std::initializer_list<std::pair<const char *, vm::db::Value>> row)
    {
        // The recordset is opened for its columns, not for existing rows, as the new row is added
        // right after.
        vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE Indice = 0"));
        rs.addNew();
        for (const auto &[field, value] : row)
            rs.setValue(QString::fromUtf8(field), value);
        // Read between addNew and update, so this relies on the index being assigned as soon as
        // the row is begun. Callers use it to link other rows.
        const std::int64_t indice = rs.value(QStringLiteral("Indice")).toLong();
        rs.update();
        return indice;
    }

    int m_numero = 0;
};

} // namespace occupancytest
