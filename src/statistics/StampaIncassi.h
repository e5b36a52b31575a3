#pragma once

#include <QString>
#include <QStringList>

namespace vm::statistics {

// The daily takings print ("Stampa Incassi Giornalieri"): the template reads the document
// headers of the period itself, under a selection formula made of the two dates and the types the
// window's list leaves out, with the period's ends as its parameters Dal and Al.
class StampaIncassi
{
public:
    static constexpr const char *Modello = "StampaIncassi.rpt";

    // The formula: the period, both ends included, and one exclusion per unticked type (its
    // apostrophes doubled). The dates go in as the boxes hold them.
    static QString formula(const QString &daData, const QString &aData, const QStringList &tipiEsclusi);
};

} // namespace vm::statistics
