/*
 * Lays out the statistics table as fixed-width lines of text and prints them, and draws the chart
 * on a printer of its own choosing. A grid is first copied into plain cells and widths, which the
 * other righeTabella turns into lines; the caller then passes those lines to tabella. A company
 * set through azienda must be set before tabella, which adds its letterhead; the chart does not
 * use it. Both prints report their outcome as a bool.
 */
#include "statistics/forms/StampaStatistiche.h"

#include "statistics/forms/GraficoStatistiche.h"
#include "statistics/forms/StatisticsContext.h"

#include "settings/forms/IntestazioneStampa.h"
#include "shared/GestoreErrori.h"
#include "shared/forms/StampaVisualizzati.h"

#include "reports/ListingLines.h"
#include "reports/PrintTarget.h"
#include "reports/ReportError.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

namespace vm::statistics {

namespace {

const QString StampaNonEseguita = QStringLiteral("La stampa non è stata eseguita.");

} // namespace

StampaStatistiche::StampaStatistiche(StatisticsContext &contesto)
    : m_ctx(contesto), m_multiAzienda(contesto.stato, contesto.errori, contesto.avvisi)
{
}

// Works on plain lists, so it needs no grid. The widths decide how many columns are printed:
// larghezze[c] belongs to cell c of every row, and a row with fewer cells gives empty fields,
// since value(c) returns an empty string past the end.
QStringList StampaStatistiche::righeTabella(const vm::DateTime &oggi, const QString &tipo, const QString &tipoStatistiche,
                                            const QString &titoloGriglia, const QList<QStringList> &righe,
                                            const QList<int> &larghezze)
{
    using vm::reports::ListingLines;
    QStringList out{QStringLiteral("Data di Stampa: ") + oggi.toDateText()};
    if (!tipo.isEmpty())
        out << QStringLiteral("Tipo: ") + tipo;
    if (!tipoStatistiche.isEmpty())
        out << QStringLiteral("Tipo Statistiche: ") + titoloGriglia;
    out << QString() << ListingLines::rule();
    for (int r = 0; r < righe.size(); ++r) {
        // A column of width 0 is hidden and adds neither text nor bar. The division drops the
        // remainder: a width of 1000 gives a field of 11 characters.
        QString linea;
        // The months to the left; the figures to the right, a figure wider than its field filled
        // with "#" rather than printed without its first digits.
        for (int c = 0; c < larghezze.size(); ++c)
            if (larghezze[c] != 0)
                linea += (c == 0 ? ListingLines::fit(righe[r].value(c), larghezze[c] / 90, false)
                                 : ListingLines::fitAmount(righe[r].value(c), larghezze[c] / 90))
                         + u'|';
        // Row 0 holds the titles, laid out in the same fields as the data and closed by a rule.
        // With no rows at all, the opening and closing rules follow each other directly.
        out << linea;
        if (r == 0)
            out << ListingLines::rule();
    }
    out << ListingLines::rule();
    return out;
}

QStringList StampaStatistiche::righeTabella(const vm::DateTime &oggi, const QString &tipo, const QString &tipoStatistiche,
                                            const QString &titoloGriglia, const vm::ui::FlexGrid &griglia)
{
    QList<QStringList> righe;
    for (int r = 0; r < griglia.rows(); ++r) {
        QStringList celle;
        for (int c = 0; c < griglia.cols(); ++c)
            celle << griglia.textMatrix(r, c);
        righe << celle;
    }
    // Read in the same column order as the cells, hidden columns included, so that one index
    // serves both lists.
    QList<int> larghezze;
    for (int c = 0; c < griglia.cols(); ++c)
        larghezze << griglia.colWidth(c);
    return righeTabella(oggi, tipo, tipoStatistiche, titoloGriglia, righe, larghezze);
}

void StampaStatistiche::azienda(const QString &codice)
{
    m_multiAzienda.ImpostaDatiAzienda(codice);
    m_azienda = true;
}

bool StampaStatistiche::tabella(const QStringList &righe, bool pdf, QWidget *finestra)
{
    shared::StampaVisualizzati stampa(m_ctx.stato, m_ctx.errori, m_ctx.dialogs, m_ctx.reportEngine());
    if (m_azienda)
        stampa.setIntestazione(settings::IntestazioneStampa::letterhead(m_multiAzienda));
    // The result is kept because the configuration is restored after the print, whether it
    // succeeded or not. The letterhead has to be set before this call.
    const bool fatta = stampa.stampa(righe, pdf, finestra);
    if (m_azienda)
        m_multiAzienda.RipristinaBackupConfigurazione();
    return fatta;
}

bool StampaStatistiche::grafico(GraficoStatistiche &grafico, bool pdf)
{
    const auto &stampanti = m_ctx.stato.stampanti;
    // The PDF printer wins when asked for; the documents printer is taken only if it was found,
    // otherwise the name stays empty.
    QString stampante; // none: the workstation's default printer
    if (pdf)
        stampante = stampanti.StampantePdf;
    else if (stampanti.StampanteDocsTrovata)
        stampante = stampanti.StampanteDocs;
    vm::reports::PrintTarget::Options opzioni;
    opzioni.jobName = QStringLiteral("Grafico Statistiche");
    QString percorsoPdf;
    // Opening the printer and drawing are both inside the try, so a failure in either becomes a
    // message and false instead of an exception for the caller.
    try {
        const std::unique_ptr<vm::reports::PrintTarget> target = vm::reports::PrintTarget::open(m_ctx.stampanti(), stampante, opzioni);
        grafico.stampa(*target);
        // Copied out here because target is destroyed at the end of the block, before either
        // message is shown.
        percorsoPdf = target->pdfPath();
    } catch (...) {
        const auto [numero, descrizione] = shared::GestoreErrori::descrivi(std::current_exception());
        m_ctx.dialogs.message(StampaNonEseguita + QStringLiteral("\n\n") + QString::number(numero) + u' ' + descrizione,
                              vm::ui::Buttons::Ok, vm::ui::Icon::Exclamation);
        return false;
    }
    // The path decides, not the pdf flag: without a file the print ends with no message and still
    // returns true.
    if (!percorsoPdf.isEmpty())
        m_ctx.dialogs.message(QStringLiteral("Stampa salvata nel file: ") + percorsoPdf, vm::ui::Buttons::Ok, vm::ui::Icon::Information);
    return true;
}

} // namespace vm::statistics
