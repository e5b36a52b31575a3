// The list of the arrived guests: its filters, refresh, total, name type-ahead and highlight.
#include "planning/forms/F_ArriviPartenze.h"

#include "planning/forms/NumeroFiltro.h"
#include "planning/forms/PlanningContext.h"
#include "planning/forms/StoricoArriviControlli.h"

#include "rooms/StrutturaCamere.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/EvidenziaRiga.h"

#include "core/Clock.h"
#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace vm::planning {

// Only the arrival number can be refused. The dates and the other fields go into the filters
// exactly as typed, with no check here.
std::optional<ArriviElenco::Filtri> F_ArriviPartenze::filtri()
{
    ArriviElenco::Filtri f;
    // Accepts whole numbers from 0 to kMassimoLong. The result is tested as an optional, not by
    // its value, because 0 is a valid answer and must not be taken for a refusal.
    const std::optional<std::int64_t> numero =
        LeggiNumeroFiltro(NroArrivo, QStringLiteral("N° Arrivo"), shared::RegolaNumero::numeroIntero(0, shared::kMassimoLong), m_ctx.dialogs);
    if (!numero)
        return std::nullopt;
    f.nroArrivo = *numero;
    f.dal = Dal->text();
    f.al = Al->text();
    f.ragSociale = RagSociale->currentText();
    f.cap = Cap->text();
    f.comune = Comune->currentText();
    f.provincia = Provincia->currentText();
    f.codiceAzienda = CodiceAzienda->currentText();
    f.multiAzienda = m_ctx.MultiAzienda();
    return f;
}

void F_ArriviPartenze::Aggiorna_Click()
{
    // A filter the operator typed wrong lists nothing else: the list stays as it was.
    const std::optional<ArriviElenco::Filtri> f = filtri();
    if (!f)
        return;
    // The rows are read before the grid is touched, so the redraw is off only while the cells are
    // being filled.
    const QList<QStringList> righe = ArriviElenco(m_ctx.stato, m_ctx.errori).righe(*f);
    RigheArt->setRedraw(false);
    RigheArt->clear();
    // Row 0 holds the titles, so the guest at index r goes to grid row r + 1: three guests need
    // four rows. value(c) gives an empty text where a row has fewer cells than the grid, while
    // at(c) would fail.
    RigheArt->setRows(1 + int(righe.size()));
    for (int r = 0; r < righe.size(); ++r)
        for (int c = 0; c < ArriviElenco::Colonne; ++c)
            RigheArt->setTextMatrix(r + 1, c, righe.at(r).value(c));
    // Puts the current row on the titles, so that no guest counts as chosen after a refresh;
    // RigheArt_Click ignores that row.
    RigheArt->setRow(0);
    DimensionaGriglia_Click();
    CalcolaTotale(*f);
    RigheArt->setRedraw(true);
}

// Runs at each refresh, after the grid has been cleared, to write the titles and widths again.
// titoli and larghezze must both have at least Colonne entries, since at() does not accept an
// index past the end.
void F_ArriviPartenze::DimensionaGriglia_Click()
{
    const QStringList titoli = ArriviElenco::titoli();
    const QList<int> larghezze = ArriviElenco::larghezze();
    for (int c = 0; c < ArriviElenco::Colonne; ++c) {
        RigheArt->setTextMatrix(0, c, titoli.at(c));
        RigheArt->setColWidth(c, larghezze.at(c));
    }
    // General alignment: the arrival numbers, which are numbers, to the right.
    RigheArt->setColAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
}

void F_ArriviPartenze::CalcolaTotale(const ArriviElenco::Filtri &filtri)
{
    // The archive counts with the same filters the rows were read with, so both must receive the
    // same object. Twelve guests give "TOTALE: 12", none an empty label.
    const std::int64_t n = ArriviElenco(m_ctx.stato, m_ctx.errori).conta(filtri);
    Label10->setText(n > 0 ? QStringLiteral("TOTALE: ") + QString::number(n) : QString());
}

void F_ArriviPartenze::PulisciGriglia()
{
    // Comes before the refresh, while the grid still holds the rows the highlight was drawn on.
    shared::PulisciEvidenziazione(*RigheArt);
    Aggiorna_Click();
}

void F_ArriviPartenze::CaricaComune_Click()
{
    // The typed text is saved and put back, because clear empties the edit box and filling an
    // empty combo selects its first item, which would then act as a filter nobody chose.
    const QString testo = Comune->currentText();
    const QSignalBlocker blocco(Comune);
    Comune->clear();
    Comune->addItems(ArriviElenco(m_ctx.stato, m_ctx.errori).comuni());
    Comune->setEditText(testo);
}

void F_ArriviPartenze::CaricaProvincia_Click()
{
    const QString testo = Provincia->currentText();
    const QSignalBlocker blocco(Provincia);
    Provincia->clear();
    Provincia->addItems(ArriviElenco(m_ctx.stato, m_ctx.errori).province());
    Provincia->setEditText(testo);
}

void F_ArriviPartenze::CaricaComboMultiAzienda()
{
    const QString testo = CodiceAzienda->currentText();
    const QSignalBlocker blocco(CodiceAzienda);
    CodiceAzienda->clear();
    CodiceAzienda->addItems(rooms::StrutturaCamere(m_ctx.stato, m_ctx.errori).AziendeAttive());
    CodiceAzienda->setEditText(testo);
}

void F_ArriviPartenze::Command2_Click()
{
    Aggiorna_Click();
}

void F_ArriviPartenze::Command1_Click()
{
    Dal->setText(QStringLiteral("01/01/") + QString::number(vm::core::Clock::today().year()));
    Al->clear();
    Cap->clear();
    Comune->setEditText(QString());
    Provincia->setEditText(QString());
    {
        // Without the blocker, emptying the name would run RagSociale_Change, whose empty-text
        // branch refreshes the list while the arrival number still holds its old value, and the
        // refresh below would repeat it. The company and the reference date are not reset.
        const QSignalBlocker blocco(RagSociale);
        RagSociale->setEditText(QString());
    }
    NroArrivo->clear();
    Aggiorna_Click();
}

void F_ArriviPartenze::RagSociale_Change()
{
    const QString testo = RagSociale->currentText();
    const QStringList nomi = ArriviElenco(m_ctx.stato, m_ctx.errori).nomi(testo);
    {
        // setEditText would emit editTextChanged and enter this method again. The cursor is put
        // back because setting the text moves it to the end: a letter typed in the middle of a
        // name would send the next one to the tail.
        const QSignalBlocker blocco(RagSociale);
        const int cursore = RagSociale->lineEdit()->cursorPosition();
        RagSociale->clear();
        RagSociale->addItems(nomi);
        RagSociale->setEditText(testo);
        RagSociale->lineEdit()->setCursorPosition(cursore);
    }
    // Emptying the name widens the list at once.
    if (testo.isEmpty())
        Aggiorna_Click();
}

void F_ArriviPartenze::RagSociale_Click()
{
    Aggiorna_Click();
}

void F_ArriviPartenze::CodiceAzienda_Click()
{
    Aggiorna_Click();
}

void F_ArriviPartenze::CAzienda_Click()
{
    CodiceAzienda->setEditText(QString());
    // Called by hand, as setting the text from code does not emit activated.
    CodiceAzienda_Click();
}

void F_ArriviPartenze::RigheArt_Click()
{
    const int riga = RigheArt->row();
    auto &righe = m_ctx.stato.griglia;
    // The title row is ignored, and so is a second click on the row already highlighted, except
    // for row 1, which is always drawn again. The previous row lives in the shared state, not in
    // this window, while the colour it had is kept in m_colorePrecedente.
    if (riga < 1 || (riga == righe.RigaPrecedenteGriglia && riga > 1))
        return;
    StoricoArriviControlli::evidenzia(*RigheArt, righe, riga, m_colorePrecedente);
}

} // namespace vm::planning
