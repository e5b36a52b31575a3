// "Stampa Planning": the chart as shown, at its own size, in bands of 55 rooms, one page each.
#include "planning/forms/F_GraficoPresenze.h"

#include "planning/forms/PlanningChartContext.h"

#include "reports/PrintTarget.h"
#include "reports/TextFit.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

namespace vm::planning {

// Asks, opens the printer and paints the chart band by band; a failure on the way is shown to the
// operator and ends the method without the closing message.
void F_GraficoPresenze::Command4_Click()
{
    if (Griglia->rows() < 2)
        return;
    if (m_ctx.dialogs.message(QString::fromLatin1(DomandaStampa), ui::Buttons::YesNo, ui::Icon::Question) != ui::Answer::Yes)
        return;
    const auto &stampanti = m_ctx.stato.stampanti;
    // The configured name is used only while StampanteDocsTrovata is set; otherwise open() gets an
    // empty name.
    const QString stampante = stampanti.StampanteDocsTrovata ? stampanti.StampanteDocs : QString();
    reports::PrintTarget::Options opzioni;
    opzioni.jobName = QStringLiteral("Planning");
    QString percorsoPdf;
    try {
        const std::unique_ptr<reports::PrintTarget> target = reports::PrintTarget::open(m_ctx.stampanti(), stampante, opzioni);
        QPainter &painter = target->painter();
        // Device dots per twip: at 600 dots per inch and 1440 twips per inch it is about 0.417.
        const double perTwip = double(target->device().logicalDpiX()) / ui::Twips::PerInch;
        const std::vector<PlanningBanda> bande = PlanningBande(Griglia->rows());
        for (size_t i = 0; i < bande.size(); ++i) {
            // The opened target already has its first page, so a new one is asked only between
            // bands: three bands give three pages.
            if (i > 0)
                target->newPage();
            // sopra is the height of all rows above the band, in twips. With rows of 300 twips and
            // a band starting at row 55 it is 16500, and the picture is drawn that much higher.
            int sopra = 0, altezza = 0;
            for (int r = 0; r < bande[i].primaRiga; ++r)
                sopra += Griglia->rowHeight(r);
            for (int r = bande[i].primaRiga; r < bande[i].primaRiga + bande[i].righe; ++r)
                altezza += Griglia->rowHeight(r);
            // Only the band's rows, from the sheet's top left corner; the rest of the picture is cut off.
            painter.save();
            // The clip is in device dots, hence perTwip, while the offset given to paintTo stays
            // in twips. The save and restore around it keep one band's clip from cutting the next.
            painter.setClipRect(QRectF(0, 0, Griglia->totalWidthTwips() * perTwip, altezza * perTwip));
            Griglia->paintTo(painter, QPointF(0, -sopra), reports::TextFit::fitChartCell);
            painter.restore();
        }
        target->finish();
        // Kept outside the try block so that the closing message can tell whether a file was
        // written; an empty path gives no message.
        percorsoPdf = target->pdfPath();
    } catch (...) {
        const auto [numero, descrizione] = shared::GestoreErrori::descrivi(std::current_exception());
        m_ctx.dialogs.message(QStringLiteral("La stampa non è stata eseguita.\n\n") + QString::number(numero) + u' ' + descrizione,
                              ui::Buttons::Ok, ui::Icon::Exclamation);
        return;
    }
    if (!percorsoPdf.isEmpty())
        m_ctx.dialogs.message(QStringLiteral("Stampa salvata nel file: ") + percorsoPdf, ui::Buttons::Ok, ui::Icon::Information);
}

} // namespace vm::planning
