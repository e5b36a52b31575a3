#pragma once

#include "db/DistinctValues.h"
#include "db/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::bookings {

// The lists behind the booking form's combos and the extras entry, read from the archive when
// they are asked for (the distinct values through their indexes, and again only after the archive
// has changed). Failures go to the shared error routine; what cannot be read is left out.
class ElenchiPrenotazione
{
public:
    struct TourOperator {
        QString ragSociale;
        QString codice;
    };
    struct Descrizione {
        QString descrizione;
        std::int32_t indice = 0;
    };

    ElenchiPrenotazione(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // CaricaStato: the states the bookings have, in descending order, without the blank ones and
    // "Saldato" (as written).
    QStringList stati() const;
    // CaricaTourOperator: the tour operators by name, descending.
    QList<TourOperator> tourOperator() const;

    // The extras types: the price list's, then those charged to any booking not yet listed
    // (compared without regard to case, blank ones left out).
    QStringList tipiAccessori() const;
    // The types of the booking's stored extras, ascending.
    QStringList tipiAccessoriPrenotazione(std::int32_t indice) const;
    // The price list's descriptions from `testo` upwards in the archive's text order (of the type
    // when it is not empty), in descending order.
    QList<Descrizione> descrizioniAccessori(const QString &testo, const QString &tipo) const;
    // CaricaPrezzoAccessorio: the price of the price-list row; 0 when there is none.
    double prezzoAccessorio(std::int32_t indice) const;
    // CaricaIvaAccessorio: the rate of the first row of the description (and type, when given).
    double ivaAccessorio(const QString &descrizione, const QString &tipo) const;

    // The list padded with empty items to `voci` entries.
    static QStringList riempi(QStringList voci, int quante);

private:
    QStringList colonna(const QString &sql, const vm::db::Params &params = {}) const;
    QStringList distinti(const vm::db::DistinctValues &richiesta) const;

    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::bookings
