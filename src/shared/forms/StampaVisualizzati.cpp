/*
 * Turns a grid into text lines, stores them in a work table and has a report print that table. A
 * caller normally gets the lines from righe, or lays out its own from celle and larghezze, and
 * hands them to stampa. That opens the archive, writes the lines through scriviRighe and only then
 * runs the report, ending with false at the first step that fails.
 */
#include "shared/forms/StampaVisualizzati.h"

#include "shared/GestoreErrori.h"
#include "shared/forms/EseguiStampa.h"

#include "reports/ListingLines.h"
#include "ui/FlexGrid.h"

namespace vm::shared {

namespace {

const QString NonEseguita = QStringLiteral("La stampa non è stata eseguita.");

} // namespace

StampaVisualizzati::StampaVisualizzati(StatoGlobale &stato, GestoreErrori &errori, vm::ui::Dialogs &dialogs,
                                       vm::reports::ReportEngine engine)
    : m_stato(stato), m_errori(errori), m_dialogs(dialogs), m_engine(std::move(engine))
{
}

QStringList StampaVisualizzati::righe(const vm::ui::FlexGrid &griglia, const QList<int> &colonneADestra,
                                      const vm::DateTime &oggi)
{
    QList<vm::reports::ListingLines::Column> colonne;
    const QList<int> l = larghezze(griglia);
    // The index counts the grid's columns including those of width 0, so colonneADestra must use
    // the same numbering. Widths 1200, 0, 900 with colonneADestra {2} right-align the column of
    // 900.
    for (int c = 0; c < l.size(); ++c)
        colonne.append({l[c], colonneADestra.contains(c)});
    return vm::reports::ListingLines::listing(oggi, colonne, celle(griglia));
}

QList<QStringList> StampaVisualizzati::celle(const vm::ui::FlexGrid &griglia)
{
    QList<QStringList> testi;
    for (int r = 0; r < griglia.rows(); ++r) {
        QStringList riga;
        for (int c = 0; c < griglia.cols(); ++c)
            riga << griglia.textMatrix(r, c);
        testi << riga;
    }
    return testi;
}

QList<int> StampaVisualizzati::larghezze(const vm::ui::FlexGrid &griglia)
{
    QList<int> l;
    for (int c = 0; c < griglia.cols(); ++c)
        l << griglia.colWidth(c);
    return l;
}

bool StampaVisualizzati::scriviRighe(const vm::db::Database &db, const QStringList &righe)
{
    // Another workstation's print never sees nor overwrites these rows.
    if (!m_errori.step([&] { db.usePrivateWorkTable(QStringLiteral("Stampa")); })) {
        m_dialogs.message(NonEseguita, vm::ui::Buttons::Ok, vm::ui::Icon::Exclamation);
        return false;
    }
    return m_errori.write(db, NonEseguita, [&] {
        // Rows left by an earlier print go first, or they would be printed along with the new
        // ones.
        db.execute(QStringLiteral("DELETE FROM Stampa"));
        // The table has just been emptied, so the recordset opens without rows and serves only to
        // add them.
        vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Stampa WHERE Indice = -1"));
        for (const QString &riga : righe) {
            rs.addNew();
            rs.setValue(QStringLiteral("Descrizione"), riga);
            rs.update();
        }
    });
}

bool StampaVisualizzati::stampa(const QStringList &righe, bool suPdf, QWidget *finestra)
{
    // Cleared before anything can fail, so that after a false answer risultato() does not still
    // show the previous print.
    m_risultato = {};
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db) {
        m_dialogs.message(NonEseguita, vm::ui::Buttons::Ok, vm::ui::Icon::Exclamation);
        return false;
    }
    if (!scriviRighe(*db, righe))
        return false;

    vm::reports::ReportRequest richiesta;
    richiesta.templateName = m_modello;
    // The report reads through the same database the lines were written to, where the private work
    // table was set up.
    richiesta.database = *db;
    richiesta.letterhead = m_intestazione;
    ScegliStampante(richiesta, m_stato.stampanti, suPdf);
    const auto risultato = EseguiStampa(m_engine, richiesta, m_errori, m_dialogs, NonEseguita, finestra);
    if (!risultato)
        return false;
    m_risultato = *risultato;
    return true;
}

} // namespace vm::shared
