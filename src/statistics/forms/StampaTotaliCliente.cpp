/*
 * Copies the customer totals grid into rows for the work table Stampa2 and runs the report over
 * them. The caller takes the rows from righe, names a company through azienda if the letterhead is
 * wanted, and then calls stampa, which writes the rows before it builds the report request. Each
 * step of stampa depends on the one before, and a failure to open the archive or write the rows
 * ends it with false.
 */
#include "statistics/forms/StampaTotaliCliente.h"

#include "statistics/forms/StatisticsContext.h"

#include "bookings/ScritturaStampa2.h"
#include "settings/forms/IntestazioneStampa.h"
#include "shared/GestoreErrori.h"
#include "shared/forms/EseguiStampa.h"

#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

namespace vm::statistics {

namespace {

const QString TotaliNonStampati = QStringLiteral("La stampa non è stata eseguita.");

} // namespace

StampaTotaliCliente::StampaTotaliCliente(StatisticsContext &contesto)
    : m_ctx(contesto), m_multiAzienda(contesto.stato, contesto.errori, contesto.avvisi)
{
}

QList<bookings::RigaStampa2> StampaTotaliCliente::righe(const vm::ui::FlexGrid &griglia)
{
    // Columns 0 to 5 belong to the customer and 6 to 11 to the document. In the six-column layout,
    // cella answers the document columns with empty text instead of asking the grid for columns it
    // does not have.
    const bool dettagli = griglia.cols() > 6;
    const auto cella = [&](int r, int c) { return dettagli || c < 6 ? griglia.textMatrix(r, c) : QString(); };
    QList<bookings::RigaStampa2> righe;
    // Starts at 1 to leave out the title row, so a grid with titles only gives an empty list.
    for (int r = 1; r < griglia.rows(); ++r) {
        bookings::RigaStampa2 riga;
        for (int c = 0; c < 4; ++c)
            riga.des[std::size_t(c)] = cella(r, c);
        // Columns 4 and 5 are amounts kept apart in altre, so the document texts move down by two:
        // column 6 goes to des[4], column 9 to des[7].
        for (int c = 6; c < 10; ++c)
            riga.des[std::size_t(c - 2)] = cella(r, c);
        riga.altre = {{QStringLiteral("G01A"), cella(r, 4)},
                      {QStringLiteral("G01P"), cella(r, 5)},
                      {QStringLiteral("G02A"), cella(r, 10)},
                      {QStringLiteral("G02P"), cella(r, 11)}};
        righe << riga;
    }
    return righe;
}

void StampaTotaliCliente::azienda(const QString &codice)
{
    m_multiAzienda.ImpostaDatiAzienda(codice);
    m_azienda = true;
}

bool StampaTotaliCliente::stampa(const QList<bookings::RigaStampa2> &righe, const QString &riferimento, const QString &dicitura,
                                 bool pdf, QWidget *finestra)
{
    // The order matters: the work table is made private only on an open archive, and before any
    // row is written to it.
    const std::optional<vm::db::Database> db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    // The rows are this workstation's; without them nothing is printed.
    if (!db || !m_ctx.errori.step([&] { db->usePrivateWorkTable(QStringLiteral("Stampa2")); })) {
        m_ctx.dialogs.message(TotaliNonStampati, vm::ui::Buttons::Ok, vm::ui::Icon::Exclamation);
        return false;
    }
    // No message is added here, since the writer is given the failure text itself.
    if (!bookings::ScritturaStampa2::scrivi(m_ctx.errori, *db, righe, TotaliNonStampati))
        return false;

    vm::reports::ReportRequest richiesta;
    richiesta.templateName = QString::fromLatin1(Modello);
    // The report gets the same database object the rows were written through.
    richiesta.database = *db;
    // A parameter is one string of name, value and TRUE, separated by semicolons.
    richiesta.parameters.setField(QStringLiteral("Riferimento;") + riferimento + QStringLiteral(";TRUE"));
    richiesta.parameters.setField(QStringLiteral("Dicitura;") + dicitura + QStringLiteral(";TRUE"));
    if (m_azienda)
        settings::IntestazioneStampa::applica(m_multiAzienda, richiesta);
    shared::ScegliStampante(richiesta, m_ctx.stato.stampanti, pdf);
    const bool fatta =
        shared::EseguiStampa(m_ctx.reportEngine(), richiesta, m_ctx.errori, m_ctx.dialogs, TotaliNonStampati, finestra).has_value();
    if (m_azienda)
        m_multiAzienda.RipristinaBackupConfigurazione();
    return fatta;
}

} // namespace vm::statistics
