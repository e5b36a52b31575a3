#pragma once

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Value.h"

#include <QString>

namespace vm::shared {

// The remembered options: the operator's last choices of the forms, kept in the table Variabili
// of the main archive (one row per name, shared by every user and workstation of the archive; the
// last write wins). Names are matched without regard to case, as the archive compares them, so
// "F_Avvio_NroPiano" and "f_avvio_nropiano" are one option, and a write gives the stored name the
// capitals it was written with.
//
// Every call opens the archive at PercorsoArchivio and closes it again, so it always sees the
// latest rows of the other workstations. Failures go through the shared error routine: a read
// answered "go on" gives its default; a write answered "go on" leaves the row as it was and tells
// the operator.
class Variabili
{
public:
    static constexpr const char *Tabella = "Variabili";
    static constexpr const char *Indice = "NomeVarInd";

    Variabili(const StatoGlobale &stato, GestoreErrori &errori);

    // The name's value of each kind; the default (false, "" or 0 unless given) when the name has
    // no row or its row holds no value of that kind.
    bool LeggiVariabileBoolean(const QString &nome, bool predefinito = false);
    QString LeggiVariabileStringa(const QString &nome, const QString &predefinito = QString());
    double LeggiVariabileNumerica(const QString &nome, double predefinito = 0);

    // Each write sets the one value of its kind and leaves the others as they were.
    void ScriviVariabileBoolean(const QString &nome, bool valore);
    void ScriviVariabileStringa(const QString &nome, const QString &valore);
    void ScriviVariabileNumerica(const QString &nome, double valore);

private:
    vm::db::Value read(const QString &nome, const QString &campo);
    void write(const QString &nome, const QString &campo, const vm::db::Value &valore);

    const StatoGlobale &m_stato;
    GestoreErrori &m_errori;
};

} // namespace vm::shared
