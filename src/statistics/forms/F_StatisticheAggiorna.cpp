// The statistics window's refresh: the figures of the years ticked into the table and the chart,
// their titles, the rules of the kind and the figure, and the lists the window offers.
#include "statistics/forms/F_Statistiche.h"

#include "statistics/ElenchiStatistiche.h"
#include "statistics/FigureMensili.h"
#include "statistics/ProvinceRegione.h"
#include "statistics/forms/GraficoStatistiche.h"

#include "bookings/ElenchiPrenotazione.h"
#include "rooms/StrutturaCamere.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/Variabili.h"

#include "core/ItalianFormat.h"
#include "ui/Colours.h"
#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <cmath>

namespace vm::statistics {

using S = SelezioneGrafico;

// Counts the ticked boxes from row 1 down and stops at the first unticked one, so the result runs
// from 0 to 5. With rows 1, 2 and 4 ticked it gives 2, and row 4 stays out of the refresh.
int F_Statistiche::ultimoAnnoAbilitato() const
{
    int k = 0;
    while (k < Anni && AbilitaAnno[k + 1].isChecked())
        ++k;
    return k;
}

// Reads the selection once and builds from it one table column and one chart series for each
// counted year. With no year counted both lists stay empty: the chart gets the twelve months
// without series, and the grid the month column alone.
void F_Statistiche::Aggiorna_Click()
{
    SettaTitoli();
    const SelezioneGrafico s = selezione();
    const int k = ultimoAnnoAbilitato();
    QList<TabellaStatistiche::Anno> anni;
    QList<GraficoStatistiche::Serie> serie;
    if (k > 0) {
        // The province codes are read just when a region is chosen and the selection filters
        // guests. If the file can't be opened or read, the list stays empty.
        QStringList province;
        if (const std::optional<QString> regione = s.regioneScelta(); regione && s.filtraOspiti())
            if (const auto codici = m_ctx.errori.open(ProvinceRegione::percorsoArchivioCodici(m_ctx.stato.programma.PercorsoProgramma)))
                province = m_ctx.errori.value([&] { return ProvinceRegione::leggi(*codici, *regione); }, QStringList());
        const std::optional<vm::db::Database> db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
        for (int r = 1; r <= k; ++r) {
            // The column and its series exist even when the archive does not open: the label is
            // kept and the figures stay as initialised here, so table and chart still have k
            // years.
            TabellaStatistiche::Anno anno{Anno[r].text(), {}};
            if (db) {
                const FigureMensili figure(*db, s, province);
                const int numero = int(std::trunc(shared::ConvertiInNumero(anno.etichetta)));
                anno.figure = m_ctx.errori.value([&] { return figure.anno(numero); }, anno.figure);
            }
            anni << anno;
            serie << GraficoStatistiche::Serie{anno.etichetta, vm::ui::Colours::toQColor(coloreAnno(r)),
                                                QList<double>(anno.figure.begin(), anno.figure.end())};
        }
    }
    QStringList mesi;
    for (int m = 1; m <= 12; ++m)
        mesi << vm::core::ItalianFormat::monthName(m).left(3) + u'.';
    Grafico->setDati(mesi, serie);

    m_tabella = TabellaStatistiche::righe(anni, s);
    // Redrawing is held while the grid is emptied, resized and filled, so no half-filled state is
    // painted. Cells are read with value(), which gives an empty text where a row has fewer than k
    // + 1 entries.
    RigheArt->setRedraw(false);
    RigheArt->clear();
    RigheArt->setCols(k + 1);
    RigheArt->setRows(TabellaStatistiche::Righe);
    for (int r = 0; r < TabellaStatistiche::Righe; ++r)
        for (int c = 0; c <= k; ++c)
            RigheArt->setTextMatrix(r, c, m_tabella[r].value(c));
    for (int c = 1; c <= k; ++c)
        RigheArt->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    RigheArt->setRedraw(true);
    DimensionaGriglia_Click();
}

void F_Statistiche::SettaTitoli()
{
    const TabellaStatistiche::Titoli t = TabellaStatistiche::SettaTitoli(selezione());
    Grafico->setTitolo(t.titolo);
    TitoloGriglia->setText(t.titolo);
    NomeCampo->setText(t.nomeCampo);
    Legenda2->setText(t.legenda);
}

// The texts compared here must match the entries buildFiltri gives the combo. Any other text
// leaves the chart with the type it has.
void F_Statistiche::ImpostaTipoGrafico()
{
    const QString tipo = TipoGrafico->currentText();
    if (tipo == QLatin1String("Isogramma"))
        Grafico->setTipo(GraficoStatistiche::Isogramma);
    else if (tipo == QLatin1String("Isogramma 3D"))
        Grafico->setTipo(GraficoStatistiche::Isogramma3D);
    else if (tipo == QLatin1String("Linee"))
        Grafico->setTipo(GraficoStatistiche::Linee);
    else if (tipo == QLatin1String("Linee 3D"))
        Grafico->setTipo(GraficoStatistiche::Linee3D);
}

// Follows the grid's present column count, so the columns must be set before the call. Column c
// takes the label of year row c, which holds because the counted years start at row 1 and have no
// gaps.
void F_Statistiche::DimensionaGriglia_Click()
{
    RigheArt->setTextMatrix(0, 0, QStringLiteral("Mese"));
    RigheArt->setColWidth(0, TabellaStatistiche::LarghezzaMese);
    for (int c = 1; c < RigheArt->cols(); ++c) {
        RigheArt->setTextMatrix(0, c, Anno[c].text());
        RigheArt->setColWidth(c, TabellaStatistiche::LarghezzaAnno);
    }
}

// Totals what the grid shows, not m_tabella. Each row is rebuilt as an empty cell followed by the
// wanted one, so whatever column is asked for becomes column 1 of the list being summed.
double F_Statistiche::CalcolaTotaleColonna(int colonna) const
{
    QList<QStringList> righe;
    for (int r = 0; r < RigheArt->rows(); ++r)
        righe << QStringList{QString(), RigheArt->textMatrix(r, colonna)};
    return TabellaStatistiche::CalcolaTotaleColonna(righe, 1);
}

// Reloads the nations and keeps the choice: the text is taken before the list is emptied and
// picked again afterwards, or the first entry, all nations, if it is gone. The company is passed
// on just with several companies and a code in the box.
void F_Statistiche::CaricaNazioni_Click()
{
    const QString testo = Nazioni->currentText();
    std::optional<QString> azienda;
    if (m_ctx.MultiAzienda() && !CodiceAzienda->currentText().isEmpty())
        azienda = CodiceAzienda->currentText();
    QStringList nazioni;
    if (const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        nazioni = m_ctx.errori.value([&] { return ElenchiStatistiche::nazioni(*db, azienda); }, nazioni);
    // Emptying and refilling a combo changes its current entry and would emit signals as if a
    // choice had been made. The blocker lasts to the end of the method, so the restored choice is
    // silent too.
    const QSignalBlocker blocco(Nazioni);
    Nazioni->clear();
    Nazioni->addItem(QString::fromLatin1(S::TuttiGliStati));
    Nazioni->addItems(nazioni);
    if (!scegliVoce(*Nazioni, testo))
        Nazioni->setCurrentIndex(0);
}

void F_Statistiche::CaricaTourOperator()
{
    const QString testo = TourOperator->currentText();
    QStringList nomi;
    // Operators without a name are left out. Prepending reverses the order received: A, B, C is
    // listed as C, B, A.
    for (const bookings::ElenchiPrenotazione::TourOperator &t : bookings::ElenchiPrenotazione(m_ctx.stato, m_ctx.errori).tourOperator())
        if (!t.ragSociale.isEmpty())
            nomi.prepend(t.ragSociale);
    const QSignalBlocker blocco(TourOperator);
    TourOperator->clear();
    TourOperator->addItems(nomi);
    // The combo is editable, so its former text comes back even when no entry has it, as with the
    // placeholder.
    TourOperator->setEditText(testo);
}

void F_Statistiche::CaricaComboMultiAzienda()
{
    const QString testo = CodiceAzienda->currentText();
    const QSignalBlocker blocco(CodiceAzienda);
    CodiceAzienda->clear();
    CodiceAzienda->addItems(rooms::StrutturaCamere(m_ctx.stato, m_ctx.errori).AziendeAttive());
    CodiceAzienda->setEditText(testo);
}

void F_Statistiche::impostaTipo(const QString &testo)
{
    scegliVoce(*Tipo, testo);
    CaricaCombo();
}

void F_Statistiche::impostaTipoStatistiche(const QString &testo)
{
    scegliVoce(*TipoStatistiche, testo);
    RegolaNazioniRegioni();
}

// Applies the rules of the chosen kind. For anything but the hotel the figure is forced to Incassi
// first, so the text written at the end is the one then shown. The tour operator combo is disabled
// in either case and a ticked filter is cleared.
void F_Statistiche::CaricaCombo()
{
    const bool hotel = Tipo->currentText() == QLatin1String(S::Hotel);
    if (!hotel)
        impostaTipoStatistiche(QString::fromLatin1(S::Incassi));
    TipoStatistiche->setEnabled(hotel);
    TourOperator->setEnabled(false);
    AbilitaTourOperator->setEnabled(hotel);
    if (AbilitaTourOperator->isChecked()) {
        AbilitaTourOperator->setChecked(false);
        TourOperator->setEditText(QString::fromLatin1(S::SelezionaTourOperator));
    }
    if (!CaricamentoInCorso)
        shared::Variabili(m_ctx.stato, m_ctx.errori).ScriviVariabileStringa(QString::fromLatin1(ChiaveTipoStatistiche), TipoStatistiche->currentText());
}

// Nation and region can be chosen for presences and arrivals alone. For the other figures the
// boxes are disabled but keep their entries.
void F_Statistiche::RegolaNazioniRegioni()
{
    const QString s = TipoStatistiche->currentText();
    const bool ospiti = s == QLatin1String(S::Presenze) || s == QLatin1String(S::Arrivi);
    Nazioni->setEnabled(ospiti);
    Regioni->setEnabled(ospiti);
}

} // namespace vm::statistics
