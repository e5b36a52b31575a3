// The choosers of the sales statistics window: the document types, the customer names, the article
// kinds and the period (its quick selection and its date boxes).
#include "statistics/forms/StatisticheVendita.h"

#include "statistics/AnnoDigitato.h"
#include "statistics/FigureMensili.h"
#include "statistics/forms/ControlliStatistiche.h"

#include "documents/RicercaDocumenti.h"
#include "guests/forms/CampiModulo.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/Variabili.h"
#include "shared/forms/DialoghiCondivisi.h"

#include "core/Clock.h"
#include "ui/Colours.h"
#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <optional>

namespace vm::statistics {

// Rebuilds the grid from the archive, one row for each type in use, with the mark in column 0 and
// the name in column 1. Ticks set by hand are lost, since `tutti` marks every row or none. An
// archive that does not open leaves no types, so the grid ends with no rows.
void StatisticheVendita::CaricaListaDocumenti(bool tutti)
{
    QStringList tipi;
    if (const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        tipi = m_ctx.errori.value([&] { return documents::RicercaDocumenti::TipiInUso(*db); }, tipi);
    ListaDocumenti->setRedraw(false);
    ListaDocumenti->setCols(2);
    ListaDocumenti->setRows(int(tipi.size()));
    for (int r = 0; r < tipi.size(); ++r) {
        ListaDocumenti->setTextMatrix(r, 1, tipi[r]);
        segnaTipo(r, tutti);
    }
    // The types whole: the list is where they are read and ticked.
    ListaDocumenti->setColWidth(0, 200);
    ListaDocumenti->setColWidth(1, LarghezzaTipoDocumento);
    ListaDocumenti->setRedraw(true);
}

// The "X" in column 0 is the tick itself: ListaDocumenti_Click tests that cell for empty text, and
// the colour of the two cells only follows it. Change both here, or the row will show one state
// and hold another.
void StatisticheVendita::segnaTipo(int riga, bool spuntato)
{
    ListaDocumenti->setTextMatrix(riga, 0, spuntato ? QStringLiteral("X") : QString());
    for (int c = 0; c < 2; ++c)
        ListaDocumenti->setCellBackColor(riga, c, spuntato ? Rosa : vm::ui::Colours::WindowBackground);
}

void StatisticheVendita::ListaDocumenti_Click()
{
    const int riga = ListaDocumenti->row();
    if (ListaDocumenti->rows() == 0 || riga < 0 || riga >= ListaDocumenti->rows())
        return;
    // A toggle: an empty mark becomes "X", an "X" becomes empty.
    segnaTipo(riga, ListaDocumenti->textMatrix(riga, 0).isEmpty());
    Aggiorna_Click();
}

// The types are read again from the archive, not just ticked, so one that came into use since the
// last loading appears too.
void StatisticheVendita::TuttiDoc_Click()
{
    CaricaListaDocumenti(true);
    Aggiorna_Click();
}

void StatisticheVendita::NessunoDoc_Click()
{
    CaricaListaDocumenti(false);
    Aggiorna_Click();
}

// Offers names for the text typed so far. When nothing matches, or the archive does not open, the
// earlier entries stay. The statistics are not refreshed here, unlike in the other choosers.
void StatisticheVendita::RagSociale_Change()
{
    QStringList nomi;
    if (const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        nomi = m_ctx.errori.value([&] { return documents::RicercaDocumenti::Suggerimenti(*db, RagSociale->currentText()); }, nomi);
    if (nomi.isEmpty())
        return;
    guests::CampiModulo::sostituisciVoci(RagSociale, nomi);
}

void StatisticheVendita::Command1_Click()
{
    RagSociale->setEditText(QString());
    Aggiorna_Click();
}

void StatisticheVendita::LeggiCompoTipi_Click()
{
    // Kept first, because clear() and setCurrentIndex(-1) below also wipe the text typed in the
    // box.
    const QString testo = TipoArt->currentText();
    const QStringList tipi = m_ctx.errori.columnTexts(m_ctx.stato.programma.PercorsoArchivio,
                                                      QStringLiteral("SELECT Tipo FROM TabellaListinoAccessori GROUP BY Tipo ORDER BY Tipo"));
    // Holds until the method returns, so neither refilling the list nor putting the text back
    // looks like a choice made by the operator.
    const QSignalBlocker blocco(TipoArt);
    if (!tipi.isEmpty()) {
        TipoArt->clear();
        TipoArt->addItems(tipi);
    }
    // Filling an empty combo box makes its first entry current. Dropping that entry and then
    // restoring the text keeps the filter as it was.
    TipoArt->setCurrentIndex(-1);
    TipoArt->setEditText(testo);
}

void StatisticheVendita::Command3_Click()
{
    TipoArt->setEditText(QString());
    Aggiorna_Click();
}

void StatisticheVendita::CaricaDataRif()
{
    // Eleven entries, newest first: in 2024 the list runs from 2024 down to 2014.
    const int anno = vm::core::Clock::today().year();
    AnnoRiferimento->clear();
    for (int a = anno; a >= anno - 10; --a)
        AnnoRiferimento->addItem(QString::number(a));
    AnnoRiferimento->setCurrentIndex(-1);
    AnnoRiferimento->setEditText(QStringLiteral("<anno>"));
}

std::optional<int> StatisticheVendita::annoScelto()
{
    // No year at all ("<anno>", nothing typed) is this year; digits that make no year are refused.
    if (SenzaCifre(AnnoRiferimento->currentText())) {
        // Written into the box too, so that it shows the year the dates are built from.
        AnnoRiferimento->setEditText(QString::number(vm::core::Clock::today().year()));
        return vm::core::Clock::today().year();
    }
    // A refused entry comes back as no value, and Mese_Click then stops before it touches the
    // dates.
    const std::optional<double> anno = shared::LeggiNumeroBox(AnnoRiferimento, QStringLiteral("Anno"), RegolaAnno(), m_ctx.dialogs);
    if (!anno)
        return std::nullopt;
    return int(*anno);
}

void StatisticheVendita::AnnoRiferimento_Click()
{
    const std::optional<int> anno = LeggiAnno(AnnoRiferimento->currentText());
    if (!anno)
        return; // the list holds years only
    // Goes by the text shown, not by currentIndex: Command2_Click changes only the text, which
    // leaves the old month current. The third entry gives 2 + 1 = 3; a text not in the list gives
    // -1 + 1 = 0, hence the whole year.
    const int mese = Mese->findText(Mese->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive) + 1;
    if (mese >= 1 && mese <= 12) {
        daDataDoc->setText(QStringLiteral("01/%1/%2").arg(mese).arg(*anno));
        aDataDoc->setText(FigureMensili::CalcolaDate(mese, *anno).fine.toDateText());
    } else {
        daDataDoc->setText(QStringLiteral("01/01/%1").arg(*anno));
        aDataDoc->setText(QStringLiteral("31/12/%1").arg(*anno));
    }
    Aggiorna_Click();
}

void StatisticheVendita::Mese_Click()
{
    // Position in the list plus one is the month; with nothing current, -1 + 1 = 0 and the dates
    // stay.
    const int mese = Mese->currentIndex() + 1;
    if (mese < 1)
        return;
    // With "<anno>" still in the box this takes the current year: the fifth month chosen in 2024
    // sets the year box to 2024 and the first date to "01/5/2024".
    const std::optional<int> anno = annoScelto();
    if (!anno)
        return;
    daDataDoc->setText(QStringLiteral("01/%1/%2").arg(mese).arg(*anno));
    aDataDoc->setText(FigureMensili::CalcolaDate(mese, *anno).fine.toDateText());
    Aggiorna_Click();
}

void StatisticheVendita::Command2_Click()
{
    daDataDoc->clear();
    aDataDoc->clear();
    // "<anno>" has no digits, so annoScelto reads it as no year given.
    AnnoRiferimento->setEditText(QStringLiteral("<anno>"));
    Mese->setEditText(QStringLiteral("<mese>"));
    // The cleared values are stored before the refresh, so the period stored under these names is
    // the empty one as well.
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    variabili.ScriviVariabileStringa(QStringLiteral("Statistiche_AnnoRiferimento"), AnnoRiferimento->currentText());
    variabili.ScriviVariabileStringa(QStringLiteral("Statistiche_Mese"), Mese->currentText());
    variabili.ScriviVariabileStringa(QStringLiteral("Statistiche_daDataDoc"), daDataDoc->text());
    variabili.ScriviVariabileStringa(QStringLiteral("Statistiche_aDataDoc"), aDataDoc->text());
    Aggiorna_Click();
}

void StatisticheVendita::DataDoc_GotFocus(QLineEdit *casella)
{
    if (casella->text().isEmpty())
        casella->setText(vm::core::Clock::today().toDateText());
    // Selected once the event that brought the focus is done: a click would put the cursor
    // inside the text after the selection, and a date typed would go into the old one.
    QMetaObject::invokeMethod(casella, &QLineEdit::selectAll, Qt::QueuedConnection);
}

void StatisticheVendita::DataDoc_LostFocus(QLineEdit *casella)
{
    QString testo = casella->text();
    // Works on `testo` in place. What still cannot be read as a date afterwards becomes today,
    // while an emptied box stays empty and so sets no date.
    shared::NormalizzaData(testo, m_ctx.avvisi);
    if (!testo.isEmpty() && !shared::LeggiData(testo))
        testo = vm::core::Clock::today().toDateText();
    casella->setText(testo);
    Aggiorna_Click();
}

void StatisticheVendita::DataDoc_DblClick(QLineEdit *casella)
{
    // Refreshes only when the calendar reports a date taken; otherwise the figures stay as they
    // are.
    if (controlli::dataDalCalendario(m_ctx, *casella))
        Aggiorna_Click();
}

} // namespace vm::statistics
