// The statistics window's controls, as designed.
#include "statistics/forms/F_Statistiche.h"

#include "statistics/forms/ControlliStatistiche.h"
#include "statistics/forms/GraficoStatistiche.h"

#include "authorities/ElencoRegioni.h"
#include "rooms/forms/FormControls.h"

#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace vm::statistics {

using rooms::controls::label;
using rooms::controls::make;
using vm::ui::Twips;
using S = SelezioneGrafico;

namespace {

QComboBox *elencoStatistiche(QWidget *parent, const char *name, int left, int top, int width, const QStringList &voci = {})
{
    auto *c = make<QComboBox>(parent, name, left, top, width, 315);
    c->addItems(voci);
    return c;
}

// Changes the weight on a copy of the label's own font, so its family and size stay as they were.
QLabel *titoletto(QWidget *parent, const char *name, const QString &text, int left, int top, int width)
{
    QLabel *l = label(parent, name, text, left, top, width);
    QFont grassetto = l->font();
    grassetto.setBold(true);
    l->setFont(grassetto);
    return l;
}

} // namespace

// Makes the controls in three steps: the year rows here, then the filters, then the results. The
// control pointers have no initial value in the class, so nothing may use them before this has
// run.
void F_Statistiche::build()
{
    setObjectName(QStringLiteral("F_Statistiche"));
    setWindowTitle(QStringLiteral("Grafico Statistiche"));
    setFixedSize(Twips::size(15720, 8940));

    Label1 = titoletto(this, "Label1", QStringLiteral("CONFRONTO ANNI"), 120, 120, 3000);
    // The year rows: box, colour, "-", year, "+".
    static const char *const meno[] = {"Command9", "Command10", "Command12", "Command14", "Command3"};
    // Both name lists count from 0 while the rows count from 1, hence r - 1 below: row 3 gets
    // Command12 for "-" and Command13 for "+". The names follow no sequence, so they can't be
    // worked out from the row.
    static const char *const piu[] = {"Command8", "Command11", "Command13", "Command15", "Command2"};
    for (int r = 1; r <= Anni; ++r) {
        // The rows are 420 apart: row 1 stands at 420 and row 5 at 2100. The last one ends at
        // 2415, just above the "HOTEL / SALE" title at 2580; a sixth row would run into it.
        const int y = 420 + (r - 1) * 420;
        AbilitaAnno.set(r, make<QCheckBox>(this, qPrintable(QStringLiteral("AbilitaAnno%1").arg(r)), 120, y, 300, 315));
        // Just the first row starts enabled, in keeping with ultimoAnnoAbilitato, which counts
        // ticks from row 1 and stops at the first gap.
        AbilitaAnno[r].setEnabled(r == 1);
        ColoreAnno.set(r, make<QLabel>(this, qPrintable(QStringLiteral("ColoreAnno%1").arg(r)), 480, y, 315, 315));
        // A QLabel does not fill its background by default, so a palette colour would not show on
        // the swatch without this.
        ColoreAnno[r].setAutoFillBackground(true);
        rooms::controls::sfondo(ColoreAnno[r], coloreAnno(r));
        ColoreAnno[r].setFrameShape(QFrame::Box);
        Meno.set(r, make<QPushButton>(this, meno[r - 1], QStringLiteral("-"), 900, y, 375, 315));
        // The label is the year's storage as well as its display: the refresh turns this text into
        // the number it queries and uses it as the column heading and series name. It must
        // therefore stay readable as a number.
        Anno.set(r, label(this, qPrintable(QStringLiteral("Anno%1").arg(r)), QStringLiteral("2009"), 1320, y, 900, 315));
        Anno[r].setAlignment(Qt::AlignCenter);
        Anno[r].setFrameShape(QFrame::Panel);
        Piu.set(r, make<QPushButton>(this, piu[r - 1], QStringLiteral("+"), 2280, y, 375, 315));
    }
    buildFiltri();
    buildRisultati();
}

// The entries double as keys: other methods compare a combo's current text with these same
// constants, so a wording changed in one place breaks the match. An empty QComboBox makes its
// first added item current, so the window starts on Hotel and Incassi, for which the disabled
// nation and region boxes are right.
void F_Statistiche::buildFiltri()
{
    titoletto(this, "Label2", QStringLiteral("HOTEL / SALE"), 120, 2580, 3000);
    Tipo = elencoStatistiche(this, "Tipo", 120, 2820, 4080, {QString::fromLatin1(S::Hotel), QString::fromLatin1(S::Sale)});
    titoletto(this, "Label3", QStringLiteral("TIPO STATISTICHE"), 120, 3240, 3000);
    TipoStatistiche = elencoStatistiche(this, "TipoStatistiche", 120, 3480, 4080,
                             {QString::fromLatin1(S::Incassi), QString::fromLatin1(S::Arrivi), QString::fromLatin1(S::Presenze),
                              QString::fromLatin1(S::CamereAffittate), QString::fromLatin1(S::PrenotazioniRicevute)});
    AbilitaTourOperator = make<QCheckBox>(this, "AbilitaTourOperator", QStringLiteral("Tour Oper."), 120, 3960, 1260, 315);
    // Starts without entries; CaricaTourOperator fills it and puts back whatever text it shows.
    TourOperator = elencoStatistiche(this, "TourOperator", 1440, 3960, 2760);
    TourOperator->setEditable(true); // shows its placeholder; typing is refused (eventFilter)
    TourOperator->setEditText(QString::fromLatin1(S::SelezionaTourOperator));
    TourOperator->setEnabled(false);
    Nazioni = elencoStatistiche(this, "Nazioni", 120, 4440, 4080, {QString::fromLatin1(S::TuttiGliStati)});
    Nazioni->setEnabled(false);
    // The entry for all regions goes in front of the names, so index 0 means no region filter.
    Regioni = elencoStatistiche(this, "Regioni", 120, 4920, 4080,
                     QStringList{QString::fromLatin1(S::TutteLeRegioni)} + vm::authorities::ElencoRegioni::nomi());
    Regioni->setEnabled(false);
    titoletto(this, "Label4", QStringLiteral("TIPO GRAFICO"), 120, 5400, 3000);
    // ImpostaTipoGrafico recognises these four texts exactly. The first, current from the start,
    // is also the type a new chart has, so the two agree before any choice.
    TipoGrafico = elencoStatistiche(this, "TipoGrafico", 120, 5640, 4080,
                         {QStringLiteral("Isogramma"), QStringLiteral("Isogramma 3D"), QStringLiteral("Linee"), QStringLiteral("Linee 3D")});

    FMultiAzienda = make<QGroupBox>(this, "FMultiAzienda", 120, 6120, 4080, 975);
    FMultiAzienda->setTitle(QStringLiteral("Selezione Azienda"));
    label(FMultiAzienda, "Label5", QStringLiteral(" Azienda"), 120, 300, 900);
    // A child of the group box, not of the window: its position counts from the box's corner, and
    // hiding the box hides it too.
    CodiceAzienda = elencoStatistiche(FMultiAzienda, "CodiceAzienda", 120, 540, 3120);
    CodiceAzienda->setEditable(true); // shows the code handed over; typing is refused (eventFilter)
    CAzienda = make<QPushButton>(FMultiAzienda, "CAzienda", QStringLiteral("C"), 3360, 540, 495, 315);
}

// Fills the right side of the window: a chart page and a table page, with the buttons beneath.
// SettaTitoli later writes the same title to the chart and to TitoloGriglia.
void F_Statistiche::buildRisultati()
{
    SSTab1 = make<QTabWidget>(this, "SSTab1", 4380, 120, 11220, 7920);
    // Made without a parent because addTab hands the page, with the controls on it, to the tab
    // widget, which then owns it.
    auto *grafico = new QWidget;
    grafico->setObjectName(QStringLiteral("TabGrafico"));
    Legenda2 = make<QLineEdit>(grafico, "Legenda2", 120, 60, 2400, 285);
    Legenda2->setReadOnly(true);
    Legenda2->setFrame(false);
    Grafico = make<GraficoStatistiche>(grafico, "Grafico", 60, 360, 10980, 7020);
    SSTab1->addTab(grafico, QStringLiteral("GRAFICO"));
    auto *tabella = new QWidget;
    tabella->setObjectName(QStringLiteral("TabTabella"));
    TitoloGriglia = titoletto(tabella, "TitoloGriglia", QString(), 120, 120, 10800);
    RigheArt = make<vm::ui::FlexGrid>(tabella, "RigheArt", 120, 480, 10860, 6840);
    // The fixed row holds the headings DimensionaGriglia_Click writes, and the fixed column the
    // months.
    RigheArt->setFixedRows(1);
    RigheArt->setFixedCols(1);
    RigheArt->setHighlight(vm::ui::FlexGrid::Highlight::Never);
    // Carries the unit to the refresh, outside the visible area.
    NomeCampo = make<QLineEdit>(tabella, "NomeCampo", 20000, 120, 1500, 285);
    NomeCampo->hide();
    DimensionaGriglia = make<QPushButton>(tabella, "DimensionaGriglia", QStringLiteral("DimensionaGriglia"), 0, 0, 1500, 315);
    DimensionaGriglia->hide();
    SSTab1->addTab(tabella, QStringLiteral("TABELLA"));

    Stampa = make<QPushButton>(this, "Stampa", QStringLiteral("Stampa Grafico"), 4380, 8280, 1920, 435);
    Command6 = make<QPushButton>(this, "Command6", QStringLiteral("S"), 6360, 8280, 435, 435);
    Command6->setToolTip(QStringLiteral("SELEZIONA STAMPANTE PREDEFINITA"));
    // The frame is returned, while Picture1 and AbilitaStampaPdf are handed in to be set by the
    // helper; build() makes them nowhere else.
    StampaPdf = controlli::cornicePdf(this, 6900, 8160, Picture1, AbilitaStampaPdf);
    Fine = make<QPushButton>(this, "Fine", QStringLiteral("Esci"), 14400, 8280, 1200, 435);
    // Hidden at once, like CaricaNazioni below, since its place at 0, 0 would put it over the
    // window's top left corner.
    Aggiorna = make<QPushButton>(this, "Aggiorna", QStringLiteral("Aggiorna"), 0, 0, 1200, 315);
    Aggiorna->hide();
    CaricaNazioni = make<QPushButton>(this, "CaricaNazioni", QStringLiteral("CaricaNazioni"), 0, 0, 1200, 315);
    CaricaNazioni->hide();
}

} // namespace vm::statistics
