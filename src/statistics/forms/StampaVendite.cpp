/*
 * Prepares two different prints. The sales list becomes lines of text, a heading with the filters
 * and totals in use followed by the grid, and goes through the shared listing print with its own
 * template. The takings report carries no lines: it gets the archive path, a selection formula and
 * the two dates, and the report engine does the rest. In the first case the caller builds the
 * lines with righe and passes them to stampa; incassi does everything in one call.
 */
#include "statistics/forms/StampaVendite.h"

#include "statistics/StampaIncassi.h"
#include "statistics/forms/StatisticsContext.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/forms/EseguiStampa.h"
#include "shared/forms/StampaVisualizzati.h"

#include "reports/ListingLines.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

namespace vm::statistics {

// The heading shows only what is set: a flag that is off or an empty text leaves out its line
// altogether, so the number of lines before the separator varies.
QStringList StampaVendite::righe(const vm::DateTime &oggi, const Intestazione &i, const vm::ui::FlexGrid &griglia, bool listaDocumenti)
{
    using vm::reports::ListingLines;
    QStringList out{QStringLiteral("Data di stampa: ") + oggi.toDateText()};
    if (i.articoli)
        out << (i.daMagazzino ? QStringLiteral("ARTICOLI PRESENTI: Solo Articoli di Magazzino")
                              : QStringLiteral("ARTICOLI PRESENTI: Tutti gli Articoli"));
    // One date is enough for the line, and the missing one is left blank: with only a start of
    // 01/03/2024 it reads "Da Data Documento: 01/03/2024 A Data Documento " and stops there. The
    // two pairs of totals below follow the same rule.
    if (!i.daData.isEmpty() || !i.aData.isEmpty())
        out << QStringLiteral("Da Data Documento: ") + i.daData + QStringLiteral(" A Data Documento ") + i.aData;
    if (!i.ragSociale.isEmpty())
        out << QStringLiteral("Ragione Socale: ") + i.ragSociale;
    if (i.visTotali)
        out << QStringLiteral("Solo totali");
    if (i.totPerCliente)
        out << QStringLiteral("Dati Raggruppati per cliente");
    if (!i.totaleTot.isEmpty() || !i.imponibileTot.isEmpty())
        out << QStringLiteral("Imponibile: ") + i.imponibileTot + QStringLiteral("        Totale:       ") + i.totaleTot;
    if (!i.imponibileNetto.isEmpty() || !i.totaleNetto.isEmpty())
        out << QStringLiteral("Imponibile Netto: ") + i.imponibileNetto + QStringLiteral("  Totale Netto: ") + i.totaleNetto;
    if (!i.totSconto.isEmpty())
        out << QStringLiteral("Totale Sconti %: ") + i.totSconto;
    if (!i.totScontoMerce.isEmpty())
        out << QStringLiteral("Totale Sconti Val: ") + i.totScontoMerce;
    if (!i.tipoArt.isEmpty())
        out << QStringLiteral("Magazzino Selezionato:  ") + i.tipoArt;
    out << QString::fromLatin1(Separatore);
    // An empty grid ends the listing after the first separator, without the closing one.
    if (griglia.rows() == 0)
        return out;
    // Row 0 is treated like the others: it gets the same fields and no rule after it.
    for (int r = 0; r < griglia.rows(); ++r) {
        QString linea;
        for (int c = 0; c < griglia.cols(); ++c) {
            if (griglia.colWidth(c) == 0)
                continue;
            // Columns 0 and 3 are left-aligned in the list of documents, column 4 alone in the
            // other list; the rest are set as amounts. The index counts hidden columns too, so
            // hiding one does not shift the alignment of those after it.
            const bool sinistra = listaDocumenti ? (c == 0 || c == 3) : c == 4;
            // One character for every 110 units of width, remainder dropped: 1200 gives 10
            // characters.
            const int n = griglia.colWidth(c) / 110;
            const QString testo = griglia.textMatrix(r, c);
            linea += (sinistra ? ListingLines::fit(testo, n, false) : ListingLines::fitAmount(testo, n)) + u'|';
        }
        out << linea;
    }
    out << QString::fromLatin1(Separatore);
    return out;
}

bool StampaVendite::stampa(const QStringList &righe, QWidget *finestra)
{
    shared::StampaVisualizzati stampa(m_ctx.stato, m_ctx.errori, m_ctx.dialogs, m_ctx.reportEngine());
    // Must precede the print, which uses the template set here. The false below means that this
    // listing is not sent as a PDF.
    stampa.setModello(QString::fromLatin1(Modello));
    return stampa.stampa(righe, false, finestra);
}

// Only builds the request, from the state and arguments it is given; choosing the printer and
// running it are left to incassi.
vm::reports::ReportRequest StampaVendite::richiestaIncassi(const shared::StatoGlobale &stato, const QString &daData,
                                                         const QString &aData, const QStringList &tipiEsclusi)
{
    vm::reports::ReportRequest richiesta;
    richiesta.templateName = QString::fromLatin1(StampaIncassi::Modello);
    richiesta.archivePath = stato.programma.PercorsoArchivio;
    // The same date texts go into the formula that selects the data and into the Dal and Al
    // parameters, so both describe one period.
    richiesta.formula = StampaIncassi::formula(daData, aData, tipiEsclusi);
    richiesta.parameters.setField(QStringLiteral("Dal;") + daData + QStringLiteral(";TRUE"));
    richiesta.parameters.setField(QStringLiteral("Al;") + aData + QStringLiteral(";TRUE"));
    return richiesta;
}

bool StampaVendite::incassi(const QString &daData, const QString &aData, const QStringList &tipiEsclusi, QWidget *finestra)
{
    // Both dates must be readable, unlike the listing heading, which accepts one. The check comes
    // first, so no request is built from an empty or half-typed date.
    if (!shared::LeggiData(daData) || !shared::LeggiData(aData)) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, valorizzare le date"), vm::ui::Buttons::Ok, vm::ui::Icon::Critical);
        return false;
    }
    vm::reports::ReportRequest richiesta = richiestaIncassi(m_ctx.stato, daData, aData, tipiEsclusi);
    shared::ScegliStampante(richiesta, m_ctx.stato.stampanti, false);
    // EseguiStampa returns an optional; has_value() reduces it to whether the print was made.
    return shared::EseguiStampa(m_ctx.reportEngine(), richiesta, m_ctx.errori, m_ctx.dialogs,
                                QStringLiteral("La stampa non è stata eseguita."), finestra)
        .has_value();
}

} // namespace vm::statistics
