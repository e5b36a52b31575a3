#pragma once

#include "db/Value.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace vm::statistics {

// The conditions of a statistics query, joined by AND, with their values in the order of their
// "?" marks: every value chosen in a window reaches SQL bound.
class CondizioniQuery
{
public:
    void aggiungi(const QString &testo, std::initializer_list<vm::db::Value> valori = {});
    // Every condition of another set, after these.
    void aggiungi(const CondizioniQuery &altre);
    // The field equal to one of the texts: "campo IN (?, ?, ...)".
    void inElenco(const QString &campo, const QStringList &elenco);

    // " WHERE a AND b ...", or nothing without conditions.
    QString where() const;
    // "a AND b ...", or nothing.
    QString testo() const;
    const vm::db::Params &valori() const { return m_valori; }

private:
    QStringList m_testi;
    vm::db::Params m_valori;
};

} // namespace vm::statistics
