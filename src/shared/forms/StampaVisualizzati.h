#pragma once

#include "shared/StatoGlobale.h"

#include "db/DateTime.h"
#include "reports/ReportEngine.h"
#include "ui/Dialogs.h"

#include <QList>
#include <QStringList>

#include <optional>
#include <utility>

class QWidget;

namespace vm::ui {
class FlexGrid;
}

namespace vm::shared {

class GestoreErrori;

// "Stampa Visualizzati" of the list windows: the rows a grid shows become text lines
// (reports::ListingLines), which go into this workstation's own rows of the work table Stampa and
// are printed by "StampaGenerica.rpt". With the PDF box ticked the print goes straight to the PDF
// printer (StampantePdf), otherwise to a preview window on the report printer (StampanteDocs, when
// it was found). Writing the lines is one operation: on a failure nothing is printed and the
// operator is told.
class StampaVisualizzati
{
public:
    static constexpr const char *Modello = "StampaGenerica.rpt";

    StampaVisualizzati(StatoGlobale &stato, GestoreErrori &errori, vm::ui::Dialogs &dialogs,
                       vm::reports::ReportEngine engine);

    // Every row of the grid from the title row, its columns of width 0 left out and the columns
    // in `colonneADestra` right-aligned.
    static QStringList righe(const vm::ui::FlexGrid &griglia, const QList<int> &colonneADestra, const vm::DateTime &oggi);
    // The grid's texts row by row from the title row, and its columns' widths in twips: what a
    // list with headings of its own lays into its lines.
    static QList<QStringList> celle(const vm::ui::FlexGrid &griglia);
    static QList<int> larghezze(const vm::ui::FlexGrid &griglia);

    // The template of the print: Modello unless set ("StampaGenericaPiccola.rpt" for wider lists).
    void setModello(const QString &modello) { m_modello = modello; }
    // A company's letterhead for the print (multi-company mode); none: the installation's.
    void setIntestazione(std::optional<vm::reports::Letterhead> intestazione) { m_intestazione = std::move(intestazione); }

    // True when the print was made (a preview shown, a printer or PDF file written).
    bool stampa(const QStringList &righe, bool suPdf, QWidget *finestra = nullptr);
    const vm::reports::ReportResult &risultato() const { return m_risultato; }

private:
    bool scriviRighe(const vm::db::Database &db, const QStringList &righe);

    StatoGlobale &m_stato;
    GestoreErrori &m_errori;
    vm::ui::Dialogs &m_dialogs;
    vm::reports::ReportEngine m_engine;
    vm::reports::ReportResult m_risultato;
    QString m_modello = QString::fromLatin1(Modello);
    std::optional<vm::reports::Letterhead> m_intestazione;
};

} // namespace vm::shared
