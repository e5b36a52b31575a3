#pragma once

#include "db/DateTime.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vm::statistics {

// The selection of the sales statistics window (StatisticheVendita), read once from its controls:
// the period, the customer, the document types left out, the article kind and source, and the
// display criteria. The analyses take every value as a bound parameter.
struct SelezioneVendite {
    std::optional<vm::DateTime> daData; // both ends included; none: open
    std::optional<vm::DateTime> aData;
    QString ragSociale;      // empty: every customer
    QStringList tipiEsclusi; // the types of the list left unticked; a type the list lacks is taken
    QString tipoArt;         // with daMagazzino, only the articles of this kind; empty: every kind
    bool daMagazzino = false; // "Solo Articoli di Magazzino": an article is a row of the extras price list
    bool prezzoZero = false;  // "No Prezzo=0 e Descrizioni": lines with total 0 left out
    bool visTotali = false;   // "Visualizza Totali"
    bool totPerCliente = false; // "Dividi i Totali per Cliente", with visTotali
};

} // namespace vm::statistics
