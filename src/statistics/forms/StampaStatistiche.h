#pragma once

#include "settings/MultiAzienda.h"

#include "db/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace vm::ui {
class FlexGrid;
}

namespace vm::statistics {

struct StatisticsContext;
class GraficoStatistiche;

// The prints of the statistics window: the table as lines of text through "StampaGenerica.rpt"
// (this workstation's rows of Stampa), the chart drawn straight on the printer. With the PDF box
// ticked both go to the PDF printer, otherwise to the report printer: the table through a
// preview, the chart at once. In multi-company mode the table carries the company's letterhead.
class StampaStatistiche
{
public:
    explicit StampaStatistiche(StatisticsContext &contesto);

    // The lines of the table print: the date, the kind and the figure, an empty line, the rule,
    // every row of the grid with each shown column in a field of width / 90 characters followed by
    // "|" (the month left-aligned and cut; the figures right-aligned, a figure wider than its field
    // filled with "#"), a rule after the titles and at the end.
    static QStringList righeTabella(const vm::DateTime &oggi, const QString &tipo, const QString &tipoStatistiche,
                                    const QString &titoloGriglia, const QList<QStringList> &righe, const QList<int> &larghezze);
    static QStringList righeTabella(const vm::DateTime &oggi, const QString &tipo, const QString &tipoStatistiche,
                                    const QString &titoloGriglia, const vm::ui::FlexGrid &griglia);

    // The letterhead of the company for the table print.
    void azienda(const QString &codice);

    // True when the print was made; a failure is told to the operator.
    bool tabella(const QStringList &righe, bool pdf, QWidget *finestra);
    bool grafico(GraficoStatistiche &grafico, bool pdf);

private:
    StatisticsContext &m_ctx;
    settings::MultiAzienda m_multiAzienda;
    bool m_azienda = false;
};

} // namespace vm::statistics
