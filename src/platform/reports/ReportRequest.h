#pragma once

#include "reports/Letterhead.h"
#include "reports/ReportParameters.h"
#include "reports/Selection.h"

#include "db/Database.h"

#include <QString>

#include <optional>
#include <vector>

namespace vm::reports {

// One print, as the program asks for it: the template by its name, the archive, which rows
// (the old selection formula, a structured filter, or both: then a row must pass both), the named
// parameters, where it goes, how many copies, on which printer.
struct ReportRequest {
    enum class Destination { Preview, Printer, PdfFile };

    QString templateName;          // "StampaGenerica.rpt"
    db::Database database;         // an open archive, or else
    QString archivePath;           // the archive's path, opened for the print
    QString formula;               // "{righe.nrodoc} = 12 and ..."; empty: every row
    std::vector<FilterTerm> filter;
    ReportParameters parameters;   // parameters.setField("SiglaFatt;Fattura N.ro 12;TRUE")
    // A company's letterhead for this print only (multi-company mode): the templates read it in
    // place of the letterhead fields of the settings row, which is not written.
    std::optional<Letterhead> letterhead;

    Destination destination = Destination::Preview;
    QString pdfPath;               // PdfFile: the file to write; Printer on the PDF printer: optional
    int copies = 1;
    QString printerName;           // Printer: an installed printer or the PDF printer; empty: default
};

} // namespace vm::reports
