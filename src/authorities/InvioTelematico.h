#pragma once

#include "authorities/SchedaOspite.h"

#include "db/DateTime.h"

#include <QList>
#include <QString>

namespace vm::db {
class Database;
}

namespace vm::shared {
class GestoreErrori;
}

namespace vm::authorities {

// The police guest-report export: the arrived guests of a period, the count the form shows, and
// the file of the day with the stamps of the guests written into it.
class InvioTelematico
{
public:
    // What the list shows: arrivals from `dal` to `al` (each bound only when its text is a day),
    // only guests not exported yet, one company ("" for every one).
    struct Filtro {
        QString dal;
        QString al;
        bool soloDaInviare = true;
        QString azienda;
    };

    enum class Esito {
        Esportate,        // file written, every guest in it stamped
        NessunaRiga,      // nothing marked: nothing written
        CodiciNonLetti,   // the code tables could not be read: nothing written
        FileNonScritto,   // the file could not be written: nothing stamped
        TimbriNonScritti, // the file is written, the stamps are not (the routine told the operator)
    };
    struct Risultato {
        Esito esito = Esito::NessunaRiga;
        int schede = 0;
        QString percorso; // the file
    };

    explicit InvioTelematico(shared::GestoreErrori &errori) : m_errori(errori) {}

    // The guests listed, ordered by arrival, booking and role: each single guest or head is
    // followed by its own family or group members (CapoGruppoFamiglia equal to its RagSociale),
    // so that the file, which ties a member to the head before it, ties each to the right one.
    // Failures go to the error routine; "go on" gives the rows read so far.
    QList<SchedaOspite> Elenco(const vm::db::Database &db, const Filtro &filtro) const;
    // The guests counted by the form's total: the same period and option, every company.
    int Totale(const vm::db::Database &db, const Filtro &filtro) const;

    // Writes the file of `adesso` into `cartella` with the records of `marcate` in their order,
    // whole and in one step, and only then stamps every guest of it in one transaction.
    Risultato CreaFile(const vm::db::Database &db, const QString &cartella, const QList<SchedaOspite> &marcate,
                       const vm::DateTime &adesso) const;

    // "Creato il dd/mm/yyyy alle hh:mm:ss".
    static QString Timbro(const vm::DateTime &adesso);
    // The order of Elenco applied to rows already in the order of arrival, booking, code, head
    // and rank.
    static QList<SchedaOspite> capiConMembri(const QList<SchedaOspite> &righe);

    static constexpr const char *TimbriNonEseguiti =
        "Attenzione, il file delle schede di notifica è stato creato, ma le schede non sono state segnate come inviate.";

private:
    shared::GestoreErrori &m_errori;
};

} // namespace vm::authorities
