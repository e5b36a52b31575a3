#pragma once

#include "db/DateTime.h"

#include <QString>
#include <QStringList>

namespace vm::db {
class Database;
}

namespace vm::shared {
class GestoreErrori;
}

namespace vm::authorities {

// The regional statistics export (SITRA) of one day: the guests who spend its night in the hotel,
// the day's available rooms and beds, one record per guest, the faults found and the verdict that
// allows the file; and the file itself.
class Sitra
{
public:
    // What the rebuild reads from the form: the totals as the form has read and stored them.
    struct Richiesta {
        vm::DateTime giorno;
        QString azienda; // "" for every company
        double camereTotali = 0;
        double lettiTotali = 0;
    };
    // The largest totals: the available rooms and beds fill 3 and 4 characters of a record.
    static constexpr double MassimoCamere = 999;
    static constexpr double MassimoLetti = 9999;
    enum class Verdetto { Negativi, NessunDato, NessunProblema, Errori };
    struct Risultato {
        vm::DateTime giorno; // the day the records were built for: it names the file
        QString camereDisponibili;
        QString lettiDisponibili;
        QStringList records;
        QStringList errori; // fault lines, then the verdict's lines
        Verdetto verdetto = Verdetto::NessunDato;
        bool esportabile() const { return verdetto == Verdetto::NessunProblema; }
    };

    static constexpr const char *Negativi = "Camere Disponibili / Letti Disponibili non possono essere di segno negativo";
    static constexpr const char *NessunDato = "                   NESSUN DATO DA ESPORTARE ";
    static constexpr const char *NessunProblema = "                   NESSUN PROBLEMA RISCONTRATO ";

    explicit Sitra(shared::GestoreErrori &errori) : m_errori(errori) {}

    // The rebuild. A failure of the archive goes to the error routine; "go on" adds the generic
    // fault line and goes on, so the export stays refused.
    Risultato Aggiorna(const vm::db::Database &db, const Richiesta &richiesta) const;

    // "Sitra_05_08_2024.txt".
    static QString nomeFile(const vm::DateTime &giorno);
    // The records, each line ended by CR LF, Windows-1252, the file replaced in one step.
    static bool scrivi(const QString &percorso, const QStringList &records);
    // The leading number of a text, as the rebuild reads the sum of the rooms occupied ("2,5" gives 2).
    static double numero(const QString &testo);

private:
    shared::GestoreErrori &m_errori;
};

} // namespace vm::authorities
