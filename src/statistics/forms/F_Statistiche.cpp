/*
 * Drives the statistics window: it restores the remembered choices, reacts to the controls and
 * sends the chart or the table to print. Most handlers store the new choice, adjust the controls
 * that depend on it and then call Aggiorna_Click(). The year rows form a chain in which a row can
 * be ticked only when the one above it is. Loading sets controls from code, so the signals are
 * picked to tell a user's action from a change made by the program.
 */
#include "statistics/forms/F_Statistiche.h"

#include "statistics/FigureMensili.h"
#include "statistics/forms/GraficoStatistiche.h"
#include "statistics/forms/RilascioMouse.h"
#include "statistics/forms/StampaStatistiche.h"


#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/Variabili.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "shared/forms/PrintersLookup.h"

#include "core/Clock.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <cmath>

namespace vm::statistics {

using S = SelezioneGrafico;

namespace {

// Rows count from 1, so the first key is "F_Statistiche_AbilitaAnno1". Reading and writing share
// this function; a changed text would lose the remembered ticks.
QString chiaveAbilitaAnno(int riga)
{
    return QStringLiteral("F_Statistiche_AbilitaAnno%1").arg(riga);
}

QString chiaveAnno(int riga)
{
    return QStringLiteral("F_Statistiche_Anno%1").arg(riga);
}

} // namespace

// The controls must exist before collega() can connect them.
F_Statistiche::F_Statistiche(StatisticsContext &contesto, QWidget *parent) : vm::ui::Form(parent), m_ctx(contesto)
{
    build();
    collega();
}

// Returns false and leaves the combo as it was when the text is not in the list, so the caller can
// fall back on a default.
bool F_Statistiche::scegliVoce(QComboBox &combo, const QString &testo)
{
    const int indice = combo.findText(testo);
    if (indice < 0)
        return false;
    combo.setCurrentIndex(indice);
    return true;
}

int F_Statistiche::coloreAnno(int riga)
{
    // Windows RGB numbers (red in the low byte): red, green, blue, yellow, pink.
    static constexpr int colori[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF80FF};
    // Rows start at 1 and the array at 0: row 1 is red, row 5 pink. A row outside 1 to 5 would
    // read past the array.
    return colori[riga - 1];
}

void F_Statistiche::collega()
{
    m_rilascio = new RilascioMouse(this);
    for (int r = 1; r <= Anni; ++r) {
        // The toggled signal also fires when code changes a box, which keeps the chain of rows
        // right during loading and when a whole run is cleared.
        connect(&AbilitaAnno[r], &QCheckBox::toggled, this, [this, r] { AbilitaAnno_Click(r); });
        m_rilascio->osserva(&AbilitaAnno[r]);
        connect(&Meno[r], &QPushButton::clicked, this, [this, r] { AnnoPiuMeno(r, -1); });
        connect(&Piu[r], &QPushButton::clicked, this, [this, r] { AnnoPiuMeno(r, +1); });
    }
    // Saving and refreshing wait for the mouse release and not for toggled. Unticking one row can
    // clear several below it, and each of those would otherwise store and refresh again.
    connect(m_rilascio, &RilascioMouse::rilasciato, this, [this] {
        ScriviStatoCheckAnni();
        Aggiorna_Click();
    });
    // The activated signal comes only from a choice by the user, so setting a combo from code
    // neither stores anything nor starts a refresh.
    connect(Tipo, &QComboBox::activated, this, &F_Statistiche::Tipo_Click);
    connect(TipoStatistiche, &QComboBox::activated, this, &F_Statistiche::TipoStatistiche_Click);
    connect(TipoGrafico, &QComboBox::activated, this, &F_Statistiche::TipoGrafico_Click);
    for (QComboBox *c : {Nazioni, Regioni, TourOperator, CodiceAzienda})
        connect(c, &QComboBox::activated, this, &F_Statistiche::Aggiorna_Click);
    connect(AbilitaTourOperator, &QCheckBox::clicked, this, &F_Statistiche::AbilitaTourOperator_Click);
    connect(CAzienda, &QPushButton::clicked, this, &F_Statistiche::CAzienda_Click);
    connect(SSTab1, &QTabWidget::currentChanged, this, &F_Statistiche::SSTab1_Click);
    connect(Stampa, &QPushButton::clicked, this, &F_Statistiche::Stampa_Click);
    connect(Command6, &QPushButton::clicked, this, &F_Statistiche::Command6_Click);
    connect(Fine, &QPushButton::clicked, this, &F_Statistiche::Fine_Click);
    connect(Aggiorna, &QPushButton::clicked, this, &F_Statistiche::Aggiorna_Click);
    connect(CaricaNazioni, &QPushButton::clicked, this, &F_Statistiche::CaricaNazioni_Click);
    connect(DimensionaGriglia, &QPushButton::clicked, this, &F_Statistiche::DimensionaGriglia_Click);
    // The lists are chosen from with the mouse: no typing, and the first six take no keys at all.
    for (QComboBox *c : {Tipo, TipoStatistiche, TipoGrafico, Nazioni, Regioni, TourOperator, CodiceAzienda}) {
        c->installEventFilter(this);
        // In an editable combo the keys reach the inner line edit, so that needs the filter as
        // well.
        if (c->lineEdit()) {
            c->lineEdit()->setReadOnly(true);
            c->lineEdit()->installEventFilter(this);
        }
    }
    Picture1->installEventFilter(this);
}

bool F_Statistiche::eventFilter(QObject *watched, QEvent *event)
{
    // A label has no clicked signal, so the release of the mouse button over the picture stands in
    // for it.
    if (watched == Picture1 && event->type() == QEvent::MouseButtonRelease) {
        Picture1_Click();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        // Events of an inner line edit are traced back to its combo, so one comparison covers
        // both.
        QObject *combo = watched == TourOperator->lineEdit() || watched == CodiceAzienda->lineEdit() ? watched->parent() : watched;
        // Keys that produce no text, such as the arrows, still pass, so the company can be chosen
        // with them; for the other six lists every key press is swallowed.
        if (combo == CodiceAzienda)
            return !static_cast<QKeyEvent *>(event)->text().isEmpty(); // characters only
        for (QComboBox *c : {Tipo, TipoStatistiche, TipoGrafico, Nazioni, Regioni, TourOperator})
            if (combo == c)
                return true;
    }
    return vm::ui::Form::eventFilter(watched, event);
}

// Each remembered choice is checked against its list before use, and a missing or unknown one
// falls back to a default. The refresh comes after the years, lists and company are filled in, so
// it finds the window complete.
void F_Statistiche::Form_Load()
{
    centreOnScreen();
    StampaPdf->setVisible(shared::PrintersLookup(m_ctx.stato, m_ctx.stampanti()).TrovaStampantePdf());
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);

    CaricamentoInCorso = true;
    const QString grafico = variabili.LeggiVariabileStringa(QString::fromLatin1(ChiaveTipoGrafico));
    if (grafico.isEmpty() || !scegliVoce(*TipoGrafico, grafico))
        scegliVoce(*TipoGrafico, QStringLiteral("Isogramma"));
    ImpostaTipoGrafico();
    const QString tipo = variabili.LeggiVariabileStringa(QString::fromLatin1(ChiaveTipo));
    impostaTipo(tipo.isEmpty() || Tipo->findText(tipo) < 0 ? QString::fromLatin1(S::Hotel) : tipo);
    const QString statistica = variabili.LeggiVariabileStringa(QString::fromLatin1(ChiaveTipoStatistiche));
    impostaTipoStatistiche(statistica.isEmpty() || TipoStatistiche->findText(statistica) < 0 ? QString::fromLatin1(S::Incassi)
                                                                                             : statistica);
    CaricamentoInCorso = false;

    // The rows ticked are always the first ones: a remembered tick below an unticked row is not
    // taken.
    for (int r = 1; r <= Anni; ++r)
        if (variabili.LeggiVariabileNumerica(chiaveAbilitaAnno(r)) != 0 && AbilitaAnno[r].isEnabled())
            AbilitaAnno[r].setChecked(true);
    // A row without a remembered year starts at the current one.
    const QString annoCorrente = QString::number(vm::core::Clock::today().year());
    for (int r = 1; r <= Anni; ++r) {
        const QString anno = variabili.LeggiVariabileStringa(chiaveAnno(r));
        Anno[r].setText(anno.isEmpty() ? annoCorrente : anno);
    }
    CaricaNazioni_Click();
    CaricaTourOperator();
    FMultiAzienda->setVisible(m_ctx.MultiAzienda());
    if (m_ctx.MultiAzienda()) {
        CaricaComboMultiAzienda();
        CodiceAzienda->setEditText(m_ctx.AziendaSelezionata());
    }
    Aggiorna_Click();
    SSTab1->setCurrentIndex(0);
    // Called directly because currentChanged stays silent when tab 0 is already the current one,
    // and the button would then keep its old caption.
    SSTab1_Click();
}

// Copies the choices as texts, so the code that works on them needs no widget. The chart type is
// not among them, as it does not change the figures.
SelezioneGrafico F_Statistiche::selezione() const
{
    SelezioneGrafico s;
    s.tipo = Tipo->currentText();
    s.tipoStatistiche = TipoStatistiche->currentText();
    s.abilitaTourOperator = AbilitaTourOperator->isChecked();
    s.tourOperator = TourOperator->currentText();
    s.nazione = Nazioni->currentText();
    s.regione = Regioni->currentText();
    s.codiceAzienda = CodiceAzienda->currentText();
    s.multiAzienda = m_ctx.MultiAzienda();
    return s;
}

// Writes every row and not just the one clicked, because one click can also clear the rows below
// it.
void F_Statistiche::ScriviStatoCheckAnni()
{
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    for (int r = 1; r <= Anni; ++r)
        variabili.ScriviVariabileNumerica(chiaveAbilitaAnno(r), AbilitaAnno[r].isChecked() ? 1 : 0);
}

// Ticking a row opens the next one; unticking it closes and clears all below. With rows 1 to 4
// ticked, unticking 2 leaves only 1 ticked, 2 still enabled and the rest disabled. Form_Load()
// relies on this when it ticks the rows from the top down.
void F_Statistiche::AbilitaAnno_Click(int riga)
{
    // The last row has none below it, and riga + 1 would leave the range of rows.
    if (riga >= Anni)
        return;
    if (AbilitaAnno[riga].isChecked()) {
        AbilitaAnno[riga + 1].setEnabled(true);
        return;
    }
    for (int r = riga + 1; r <= Anni; ++r) {
        AbilitaAnno[r].setEnabled(false);
        // This calls the slot again for the row being cleared. The nesting ends because a box
        // already unticked sends no signal.
        AbilitaAnno[r].setChecked(false);
    }
}

void F_Statistiche::AnnoPiuMeno(int riga, int passo)
{
    const int anno = int(std::trunc(shared::ConvertiInNumero(Anno[riga].text()))) + passo;
    // A step out of the allowed years changes nothing: the box, the stored value and the figures
    // stay as they are.
    if (anno < FigureMensili::AnnoMinimo || anno > FigureMensili::AnnoMassimo)
        return; // the years the dates know
    Anno[riga].setText(QString::number(anno));
    shared::Variabili(m_ctx.stato, m_ctx.errori).ScriviVariabileStringa(chiaveAnno(riga), Anno[riga].text());
    Aggiorna_Click();
}

void F_Statistiche::Tipo_Click()
{
    shared::Variabili(m_ctx.stato, m_ctx.errori).ScriviVariabileStringa(QString::fromLatin1(ChiaveTipo), Tipo->currentText());
    // The dependent lists are reloaded before the refresh, so it does not run on entries of the
    // previous type.
    CaricaCombo();
    Aggiorna_Click();
}

void F_Statistiche::TipoStatistiche_Click()
{
    shared::Variabili(m_ctx.stato, m_ctx.errori).ScriviVariabileStringa(QString::fromLatin1(ChiaveTipoStatistiche), TipoStatistiche->currentText());
    Aggiorna_Click();
    RegolaNazioniRegioni();
}

void F_Statistiche::TipoGrafico_Click()
{
    shared::Variabili(m_ctx.stato, m_ctx.errori).ScriviVariabileStringa(QString::fromLatin1(ChiaveTipoGrafico), TipoGrafico->currentText());
    // No refresh is needed here, since only the way the chart is drawn changes.
    ImpostaTipoGrafico();
}

void F_Statistiche::AbilitaTourOperator_Click()
{
    TourOperator->setEnabled(AbilitaTourOperator->isChecked());
    // Puts the prompt text back, which the titles read as no operator chosen.
    if (!AbilitaTourOperator->isChecked())
        TourOperator->setEditText(QString::fromLatin1(S::SelezionaTourOperator));
    Aggiorna_Click();
}

void F_Statistiche::CAzienda_Click()
{
    CodiceAzienda->setCurrentIndex(-1);
    // Clearing the index and the text from code sends no activated signal, hence the explicit
    // refresh. An empty code also means that printing sets no company.
    CodiceAzienda->setEditText(QString());
    Aggiorna_Click();
}

void F_Statistiche::SSTab1_Click()
{
    // Tab 1 is the table. Stampa_Click() makes the same test, and the two must agree or the button
    // would print something other than its caption says.
    Stampa->setText(SSTab1->currentIndex() == 1 ? QStringLiteral("Stampa Tabella") : QStringLiteral("Stampa Grafico"));
}

void F_Statistiche::Stampa_Click()
{
    StampaStatistiche stampa(m_ctx);
    if (m_ctx.MultiAzienda() && !CodiceAzienda->currentText().isEmpty())
        stampa.azienda(CodiceAzienda->currentText());
    // The tick counts only while the PDF frame is offered. isHidden() asks about the frame's own
    // state, whereas isVisible() would also depend on its parents being shown.
    const bool pdf = !StampaPdf->isHidden() && AbilitaStampaPdf->isChecked();
    // The table is printed from the grid and title on screen, without a new query, so paper and
    // window match.
    if (SSTab1->currentIndex() == 1)
        stampa.tabella(StampaStatistiche::righeTabella(vm::core::Clock::today(), Tipo->currentText(), TipoStatistiche->currentText(),
                                                       TitoloGriglia->text(), *RigheArt),
                       pdf, this);
    else
        stampa.grafico(*Grafico, pdf);
}

void F_Statistiche::Command6_Click()
{
    m_ctx.forms.showModal<shared::F_SelezioneStampante>();
}

void F_Statistiche::Picture1_Click()
{
    // The picture acts as a second, larger target for the box beside it.
    AbilitaStampaPdf->setChecked(!AbilitaStampaPdf->isChecked());
}

void F_Statistiche::Fine_Click()
{
    unloadForm();
}

} // namespace vm::statistics
