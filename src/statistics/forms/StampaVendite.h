#pragma once

#include "db/DateTime.h"
#include "reports/ReportRequest.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace vm::shared {
struct StatoGlobale;
}

namespace vm::ui {
class FlexGrid;
}

namespace vm::statistics {

struct StatisticsContext;

// The prints of the sales statistics window: the analysis shown ("Stampa Visualizzati"), as lines
// of text through "Statistiche.rpt" (this workstation's rows of Stampa), and the daily takings
// through "StampaIncassi.rpt". Both open in the preview on the report printer.
class StampaVendite
{
public:
    static constexpr const char *Modello = "Statistiche.rpt";
    static constexpr const char *Separatore = "----------------------- -- -- --";

    // What the heading lines read of the window.
    struct Intestazione {
        bool articoli = false;    // the article source is shown (an article or VAT analysis)
        bool daMagazzino = false; // "Solo Articoli di Magazzino"
        QString daData, aData, ragSociale, tipoArt;
        bool visTotali = false, totPerCliente = false;
        QString imponibileTot, totaleTot, imponibileNetto, totaleNetto, totSconto, totScontoMerce;
    };

    // The lines of the print: the headings of the selection and its totals, the dashed line, then
    // the grid from its titles, each shown column in width / 110 characters followed by "|"
    // (left-aligned: the type and customer of the document list, the description of the other
    // analyses; a longer text keeps its first characters, a right-aligned one its last, an amount
    // too wide for its field fills it with "#"), and the dashed line again.
    static QStringList righe(const vm::DateTime &oggi, const Intestazione &intestazione, const vm::ui::FlexGrid &griglia,
                             bool listaDocumenti);

    explicit StampaVendite(StatisticsContext &contesto) : m_ctx(contesto) {}

    // True when the print was made; a failure is told to the operator.
    bool stampa(const QStringList &righe, QWidget *finestra);
    // The takings print of the period (template, archive, formula and parameters Dal and Al).
    static vm::reports::ReportRequest richiestaIncassi(const shared::StatoGlobale &stato, const QString &daData, const QString &aData,
                                                       const QStringList &tipiEsclusi);
    // The takings of the period: "Attenzione, valorizzare le date" when a date is missing.
    bool incassi(const QString &daData, const QString &aData, const QStringList &tipiEsclusi, QWidget *finestra);

private:
    StatisticsContext &m_ctx;
};

} // namespace vm::statistics
