#pragma once

#include "db/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::planning {

// The guests of room bookings who have arrived (Arrivato = 1), one row per guest, the newest
// arrival first and the guests of one booking together, narrowed by the search panel of
// "Arrivi e Partenze". Texts match whole, as typed; a text that is no date drops its end of the
// period; an arrival number of 0 adds no condition.
class ArriviElenco
{
public:
    struct Filtri {
        std::int64_t nroArrivo = 0; // 0: any
        QString dal;
        QString al;
        QString ragSociale;
        QString cap;
        QString comune;
        QString provincia;
        QString codiceAzienda;
        bool multiAzienda = false;
    };
    static constexpr int Colonne = 14;

    ArriviElenco(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // The rows, in the list's 14 columns: three hidden keys, arrival, departure, arrival number
    // ("" for 0), name, birth date and place, town, province, document type, number and date.
    QList<QStringList> righe(const Filtri &filtri) const;
    // The number of guests the filters list.
    std::int64_t conta(const Filtri &filtri) const;
    // The towns and provinces of every guest row, arrived or not, once each, ascending.
    QStringList comuni() const;
    QStringList province() const;
    // The registry's names from the typed text on, alphabetically, at most 99; when any, blank
    // entries after them up to 8 entries in all.
    QStringList nomi(const QString &testo) const;

    static QStringList titoli();
    static QList<int> larghezze();

private:
    struct Condizione {
        QString testo;
        vm::db::Params parametri;
    };
    static Condizione condizione(const Filtri &filtri);
    QStringList valori(const QString &campo) const;

    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::planning
