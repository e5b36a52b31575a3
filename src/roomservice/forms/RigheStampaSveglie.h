#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vm::ui {
class FlexGrid;
}

namespace vm::roomservice {

// The printed wake-up list as text lines, for "StampaGenerica.rpt": when the day of the list is
// a date, "Sveglie del: " with it, an empty line and a rule; otherwise a rule alone. Then the
// list's rows from its headings, a rule after the headings and a closing rule. Each shown column
// takes as many characters as the whole part of its width in twips divided by 105, then "|"; the
// hidden key column is left out.
class RigheStampaSveglie
{
public:
    static QStringList righe(const QString &giorno, const QList<int> &larghezze, const QList<QStringList> &righeLista);
    static QStringList righe(const QString &giorno, const vm::ui::FlexGrid &lista);
};

} // namespace vm::roomservice
