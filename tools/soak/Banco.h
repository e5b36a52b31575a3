#pragma once

#include "tools/soak/Caso.h"
#include "tools/soak/RisposteCasuali.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/AvvisiForm.h"

#include "core/FixedClock.h"
#include "db/Database.h"
#include "frontdesk/forms/MainCommandForms.h"
#include "ui/FormRegistry.h"

#include <QEvent>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace vm::soak {

// Every self-closing notice shown, as it is shown: a slow move may see it close by itself.
class Notizie : public QObject
{
public:
    QStringList testi;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// What one sequence works with: its own copy of an archive in a folder of its own, the program's
// shared state over it, the random answers behind every message and the error routine, and the
// forms. Today is always 15/07/2025, so that every run of a seed sees the same days.
struct Banco {
    // `origine` is copied; an empty one leaves `archivio` to be made (the model archive).
    Banco(const QString &origine, Caso &caso);
    ~Banco();

    vm::db::Database db() const { return vm::db::Database::open(archivio); }
    // The last notice shown since the last call ("" when none), taken down.
    QString prendiNotizia();
    // Lets posted events run: deferred deletes, single-shot timers.
    static void assesta();

    // The rows of a query, each its values joined by "|", grouped by the value of the first column.
    QMap<QString, QStringList> gruppi(const QString &sql, const vm::db::Params &parametri = {}) const;
    QStringList righe(const QString &sql, const vm::db::Params &parametri = {}) const;

    QTemporaryDir cartella;
    QString archivio;
    vm::core::FixedClock orologio;
    shared::StatoGlobale stato;
    RisposteCasuali dialogs;
    shared::AvvisiForm avvisi;
    shared::GestoreErrori errori;
    vm::ui::FormRegistry forms;
    frontdesk::MainCommandForms commands;
    Notizie notizie;
};

// The scenarios' season: day 1 is 01/07/2025, day 32 is 01/08/2025.
inline vm::DateTime luglio(int giorno)
{
    return vm::DateTime::fromDate(2025, 7, 1).addDays(giorno - 1);
}

// An amount in cents, as the checks compare amounts.
inline std::int64_t centesimi(double importo)
{
    return std::llround(importo * 100);
}

// The archive of the creation run with the police code tables, made once per run.
QString archivioDiBase();

// A row of the seed written as the program's own forms write it, through a recordset; its Indice
// (0 for a table without one).
std::int32_t aggiungiRiga(const vm::db::Database &db, const QString &tabella,
                          std::initializer_list<std::pair<const char *, vm::db::Value>> valori);

} // namespace vm::soak
