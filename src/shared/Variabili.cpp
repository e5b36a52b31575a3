/*
 * Keeps named options in a table with one row per name and a separate column for each kind of
 * value: boolean, string and number. The typed readers and writers only choose the column and pass
 * through read and write, which both find the row with seekName. A reader falls back on the
 * caller's default when the value it gets is null.
 */
#include "shared/Variabili.h"

#include "db/Database.h"
#include "db/Recordset.h"

namespace vm::shared {

namespace {

// The index is set before the seek, which looks the name up in it. The recordset may come back
// without a row, so callers test noMatch before they use it.
vm::db::Recordset seekName(const vm::db::Database &db, const QString &nome)
{
    vm::db::Recordset rs = db.openTable(QString::fromLatin1(Variabili::Tabella));
    rs.setIndex(QString::fromLatin1(Variabili::Indice));
    rs.seek(QStringLiteral("="), {nome});
    return rs;
}

} // namespace

Variabili::Variabili(const StatoGlobale &stato, GestoreErrori &errori) : m_stato(stato), m_errori(errori) {}

vm::db::Value Variabili::read(const QString &nome, const QString &campo)
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return {};
    // Stays as constructed when the name has no row or the step fails; a reader therefore cannot
    // tell these cases apart.
    vm::db::Value valore;
    m_errori.step([&] {
        const vm::db::Recordset rs = seekName(*db, nome);
        if (!rs.noMatch())
            valore = rs.value(campo);
    });
    return valore;
}

void Variabili::write(const QString &nome, const QString &campo, const vm::db::Value &valore)
{
    m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("L'opzione %1 non è stata memorizzata.").arg(nome),
                   [&](const vm::db::Database &db) {
                       // An existing row is edited in place and only the column named by `campo`
                       // gets a new value, so the other kinds stored under the same name stay.
                       vm::db::Recordset rs = seekName(db, nome);
                       // An option is a row of its own, added the first time it is stored: no form loads it to compare.
                       if (rs.noMatch())
                           rs.addNew();
                       else
                           rs.edit();
                       // Needed for a row just added, which the next seek could not find without
                       // its name.
                       rs.setValue(QStringLiteral("NomeVar"), nome);
                       rs.setValue(campo, valore);
                       rs.update();
                   });
}

bool Variabili::LeggiVariabileBoolean(const QString &nome, bool predefinito)
{
    const vm::db::Value v = read(nome, QStringLiteral("ValoreBoolean"));
    return v.isNull() ? predefinito : v.toBool();
}

QString Variabili::LeggiVariabileStringa(const QString &nome, const QString &predefinito)
{
    const vm::db::Value v = read(nome, QStringLiteral("ValoreStringa"));
    return v.isNull() ? predefinito : v.toString();
}

double Variabili::LeggiVariabileNumerica(const QString &nome, double predefinito)
{
    const vm::db::Value v = read(nome, QStringLiteral("ValoreNumerico"));
    // The default also covers a row whose own column is null: an option stored only as a string,
    // with ValoreNumerico null, reads here as `predefinito`.
    return v.isNull() ? predefinito : v.toDouble();
}

void Variabili::ScriviVariabileBoolean(const QString &nome, bool valore)
{
    write(nome, QStringLiteral("ValoreBoolean"), valore);
}

void Variabili::ScriviVariabileStringa(const QString &nome, const QString &valore)
{
    write(nome, QStringLiteral("ValoreStringa"), valore);
}

void Variabili::ScriviVariabileNumerica(const QString &nome, double valore)
{
    write(nome, QStringLiteral("ValoreNumerico"), valore);
}

} // namespace vm::shared
