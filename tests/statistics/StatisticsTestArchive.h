/*
 * Writes rows straight into the tables that the statistics read, so a test can prepare its figures
 * without opening a form. The builders pass their columns to the inherited riga, and those for
 * bookings, room lines, guests and price list articles hand back its result. The value returned
 * for a booking ties its room lines and guests to it, so the booking has to be made first. Two
 * counters shared by the builders of one archive number the bookings and the document lines. The
 * codes archive with the regions is a separate database file in the program folder.
 */
#pragma once

// Support of the statistics tests: a copy of the archive of the creation run (made once per test
// program) with the shared state pointed at it, and a builder of room and hall bookings, their
// room lines and guests, documents and their lines, as the forms would store them.

#include "rooms/RoomsTestArchive.h"

#include "statistics/SelezioneGrafico.h"

#include "authorities/CodeTableLayout.h"

#include "core/Paths.h"

#include "db/Database.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

namespace vm::statistics::test {

using rooms::test::AvvisiRegistrati;

// Takes day, month and year in the order the tests write dates and turns them round for fromDate:
// giorno(3, 1, 2024) is 3 January 2024.
inline vm::DateTime giorno(int d, int m, int y)
{
    return vm::DateTime::fromDate(y, m, d);
}

// The statistics window's selection of a figure, every filter off.
inline SelezioneGrafico selezioneGrafico(const char *statistica, const char *tipo = SelezioneGrafico::Hotel)
{
    // Only the type and the figure are set here; every other field keeps the default that
    // SelezioneGrafico gives it, and a test changes the filters it needs on the returned copy.
    SelezioneGrafico s;
    s.tipo = QString::fromLatin1(tipo);
    s.tipoStatistiche = QString::fromLatin1(statistica);
    return s;
}

class ArchivioStatistiche : public rooms::test::RoomsArchive
{
public:
    // The result is what riga returns, not the NumeroPrenotazione written in the row; this result
    // is what rigaCamera and ospite expect as their prenotazione.
    std::int32_t prenotazione(const vm::DateTime &data, double totale, const QString &tourOperator = QString(),
                              const QString &azienda = QString()) const
    {
        return riga(QStringLiteral("TabellaPrenotazioni"), {{"NumeroPrenotazione", ++m_numero},
                                                              {"DataPrenotazione", data},
                                                              {"Totale", totale},
                                                              {"TourOperator", tourOperator},
                                                              {"CodiceAzienda", azienda}});
    }
    // The room is fixed at 101, so lines of different bookings all fall on the same room, even for
    // overlapping dates.
    std::int32_t rigaCamera(std::int32_t prenotazione, const vm::DateTime &dal, const vm::DateTime &al,
                            const QString &tipo = QStringLiteral("PrenotazioneCamera")) const
    {
        return riga(QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", prenotazione},
                                                           {"Tipo", tipo},
                                                           {"NroCamera", QStringLiteral("101")},
                                                           {"Dal", dal},
                                                           {"Al", al}});
    }
    // The nation and the province are db::Value rather than QString, so that a test can store a
    // null as well as a text. The tests pass 1 in arrivato for a guest who has arrived and 0 for
    // one who has not.
    std::int32_t ospite(std::int32_t prenotazione, int arrivato, const vm::DateTime &arrivo, const vm::DateTime &partenza,
                        const db::Value &nazione = QStringLiteral("ITALIA"), const db::Value &provincia = QStringLiteral("RN"),
                        const QString &azienda = QString()) const
    {
        return riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), {{"IndicePrenotazioneAssociata", prenotazione},
                                                                                  {"Arrivato", arrivato},
                                                                                  {"DataArrivo", arrivo},
                                                                                  {"DataPartenza", partenza},
                                                                                  {"Nazione", nazione},
                                                                                  {"Provincia", provincia},
                                                                                  {"CodiceAzienda", azienda}});
    }
    // A hall booking as the hall form stores it (the form itself comes later).
    std::int32_t prenotazioneSala(const vm::DateTime &data, double totale, const QString &azienda = QString()) const
    {
        // Hall bookings draw on the same counter as room bookings: one made after two room
        // bookings gets number 3, not 1.
        return riga(QStringLiteral("TabellaPrenotazioniSale"), {{"NumeroPrenotazione", ++m_numero},
                                                                  {"DataPrenotazione", data},
                                                                  {"Totale", totale},
                                                                  {"CodiceAzienda", azienda}});
    }
    // A document header and its lines, as the document form saves them.
    void documento(const QString &tipo, const vm::DateTime &data, int numero, const db::Value &ragSociale, double imponibile,
                   double totale, double sconto = 0, double scontoMerce = 0) const
    {
        // The VAT number is derived from the name, so customers with different names never share
        // one: ROSSI gets "IT ROSSI". A null name gives a null Piva as well, because a text built
        // from it would read "IT " and no longer be null.
        riga(QStringLiteral("Testate"), {{"TipoDoc", tipo},
                                         {"DataDoc", data},
                                         {"NroDoc", numero},
                                         {"RagSociale", ragSociale},
                                         {"Piva", ragSociale.isNull() ? db::Value() : db::Value(QStringLiteral("IT ") + ragSociale.toString())},
                                         {"Imponibile", imponibile},
                                         {"Totale", totale},
                                         {"ScontoVal", sconto},
                                         {"ScontoMerceVal", scontoMerce}});
    }
    // The line number keeps rising over all documents of the archive and does not restart at 1 for
    // each one, so tests should not rely on its value within a document.
    void rigaDocumento(const QString &tipo, const vm::DateTime &data, int numero, const QString &descrizione, double qta,
                       double totale, double iva, const QString &codProdotto = QString()) const
    {
        // The unit price is worked back from the total: 4 pieces for 10 give 2.5. With a quantity
        // of 0 the total itself becomes the price, which avoids the division by zero.
        riga(QStringLiteral("Righe"), {{"TipoDoc", tipo},
                                       {"DataDoc", data},
                                       {"NroDoc", numero},
                                       {"RigaDoc", ++m_rigaDoc},
                                       {"Descrizione", descrizione},
                                       {"Qta", qta},
                                       {"Prezzo", qta != 0 ? totale / qta : totale},
                                       {"Iva", iva},
                                       {"Totale", totale},
                                       {"CodProdotto", codProdotto}});
    }
    // A row of the extras price list; returns its Indice.
    std::int32_t articolo(const QString &tipo, const QString &descrizione) const
    {
        // Price and VAT rate are fixed at 1.0 and 22.
        return riga(QStringLiteral("TabellaListinoAccessori"), {{"Tipo", tipo}, {"Descrizione", descrizione}, {"Prezzo", 1.0}, {"Iva", 22.0}});
    }
    void tourOperator(const QString &nome) const { riga(QStringLiteral("TabellaTourOperator"), {{"RagSociale", nome}}); }
    // Passing false for attiva stores a company that the statistics window leaves out of its list.
    void azienda(const QString &codice, bool attiva = true) const
    {
        db().execute(QStringLiteral("INSERT INTO ConfigurazioneMultiAzienda (CodiceAzienda, Attivo) VALUES (?, ?)"),
                     {codice, attiva});
    }

    // A codes archive in the program folder holding the regions of the provinces given.
    void regioni(std::initializer_list<std::pair<const char *, const char *>> righe) const
    {
        // The file is opened if it is already there and created otherwise, so a second call adds
        // its rows to those of the first instead of starting afresh.
        const QString path = vm::core::Paths::join(stato.programma.PercorsoProgramma, QStringLiteral("ArchivioCodici.mdb"));
        const db::Database codici = QFile::exists(path) ? db::Database::open(path) : db::Database::create(path);
        if (!codici.tableExists(QStringLiteral("Regioni")))
            authorities::CodeTableLayout::regioni().createIn(codici);
        // One row is written for each province, so a region with several provinces is given
        // several times. Its name is stored as passed, trailing blanks included, as in "Veneto  ".
        for (const auto &[regione, provincia] : righe)
            codici.execute(QStringLiteral("INSERT INTO Regioni (regione, Provincia) VALUES (?, ?)"),
                           {QString::fromUtf8(regione), QString::fromLatin1(provincia)});
    }

private:
    // Mutable because the builders are const; raised before use, so the first booking gets number
    // 1.
    mutable int m_numero = 0;
    mutable int m_rigaDoc = 0;
};

} // namespace vm::statistics::test
