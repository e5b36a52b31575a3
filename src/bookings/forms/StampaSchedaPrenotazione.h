#pragma once

#include "bookings/RigaStampa2.h"

#include "reports/ReportEngine.h"

#include <QList>
#include <QString>

#include <cstdint>

class QWidget;

namespace vm::shared {
struct ContestoForm;
}

namespace vm::bookings {

struct BookingsContext;

// The booking sheet's print: its lines go into this workstation's own rows of Stampa2, and the
// template "StampaPrenotazione.rpt" prints them under the header of the stored booking, chosen by
// the formula on its index. With the PDF output on the sheet goes straight to the PDF printer
// (StampantePdf); otherwise to a preview window, on the report printer (StampanteDocs) when it was
// found. In multi-company mode a booking of a company prints under that company's letterhead.
// Writing the lines is one operation: on a failure nothing is printed and the operator is told.
// The sheets of the other bookings (halls) print the same way, through their own template and
// bookings table.
class StampaSchedaPrenotazione
{
public:
    static constexpr const char *Modello = "StampaPrenotazione.rpt";

    explicit StampaSchedaPrenotazione(BookingsContext &ctx);
    // Another booking's sheet: its template and the table its formula selects the booking in.
    StampaSchedaPrenotazione(shared::ContestoForm &ctx, bool multiAzienda, const QString &modello, const QString &tabella);

    // The selection of the booking: " {tabellaprenotazioni.indice} = 57 ".
    static QString formula(std::int32_t indice);
    static QString formula(const QString &tabella, std::int32_t indice);

    // True when the sheet was printed (a preview shown, a printer or a PDF file written).
    bool stampa(std::int32_t indice, const QList<RigaStampa2> &righe, const QString &codiceAzienda, bool suPdf,
                QWidget *finestra);
    const vm::reports::ReportResult &risultato() const { return m_risultato; }

private:
    bool esegui(const vm::reports::ReportRequest &richiesta, QWidget *finestra);

    shared::ContestoForm &m_ctx;
    bool m_multiAzienda;
    QString m_modello;
    QString m_tabella;
    vm::reports::ReportResult m_risultato;
};

} // namespace vm::bookings
