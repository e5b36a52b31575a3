/*
 * Drives the contacts list from loading to printing. Form_Load restores the saved order, fills the
 * two filter boxes and runs the first search. A search copies the filter into m_filtroLetto, reads
 * one page of rows and remembers in m_ultima and m_tutte where the reading stopped; scrolling and
 * printing go on from there with that same copy, so a box edited afterwards changes nothing until
 * the next search. A click on a row leaves the contact's key in the hidden Indice box, and a
 * double click or Enter opens the record from that key.
 */
#include "guests/forms/F_ElencoAnagrafiche.h"

#include "guests/RegistroAnagrafiche.h"
#include "guests/forms/CampiModulo.h"
#include "guests/forms/F_SchedaAnagrafica.h"
#include "guests/forms/GuestsForms.h"
#include "guests/forms/GrigliaElenco.h"

#include "core/Clock.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "shared/forms/PrintersLookup.h"
#include "shared/forms/StampaVisualizzati.h"
#include "ui/Colours.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vm::guests {

namespace {

// The names under which the order is kept between sessions. Form_Load reads them and the two order
// handlers write them, so a renamed one loses the choice saved so far.
const char *const kCrescente = "F_ElencoAnagrafiche_Crescente";
const char *const kDecrescente = "F_ElencoAnagrafiche_Decrescente";
const char *const kOrdinamento = "F_ElencoAnagrafiche_Ordinamento";

} // namespace

F_ElencoAnagrafiche::F_ElencoAnagrafiche(GuestsContext &context)
    : m_ctx(context), m_coloreRicordato(ui::Colours::WindowBackground)
{
    // The controls are null until build() has run, and every connection below needs them.
    build();
    connect(Command2, &QPushButton::clicked, this, &F_ElencoAnagrafiche::Aggiorna_Click);
    connect(Command3, &QPushButton::clicked, this, &F_ElencoAnagrafiche::Command3_Click);
    // `clicked` comes from the user and not from setChecked(), so the restoring in Form_Load
    // neither writes the settings back nor starts a search. `activated` on the order box is chosen
    // for the same reason.
    connect(Crescente, &QRadioButton::clicked, this, [this] { Ordine_MouseUp(Crescente); });
    connect(Decrescente, &QRadioButton::clicked, this, [this] { Ordine_MouseUp(Decrescente); });
    connect(Ordinamento, &QComboBox::activated, this, &F_ElencoAnagrafiche::Ordinamento_Click);
    connect(RigheArt, &ui::FlexGrid::click, this, &F_ElencoAnagrafiche::RigheArt_Click);
    connect(RigheArt, &ui::FlexGrid::dblClick, this, &F_ElencoAnagrafiche::RigheArt_DblClick);
    connect(RigheArt, &ui::FlexGrid::keyPress, this, &F_ElencoAnagrafiche::RigheArt_KeyPress);
    connect(RigheArt, &ui::FlexGrid::scrolled, this, &F_ElencoAnagrafiche::RigheInVista);
    connect(Command1, &QPushButton::clicked, this, &F_ElencoAnagrafiche::Command1_Click);
    connect(Command6, &QPushButton::clicked, this, &F_ElencoAnagrafiche::Command6_Click);
    connect(Picture1, &QPushButton::clicked, this, &F_ElencoAnagrafiche::Picture1_Click);
    connect(Fine, &QPushButton::clicked, this, &F_ElencoAnagrafiche::Fine_Click);
    Ordinamento->installEventFilter(this);
    RigheArt->installEventFilter(this);
}

void F_ElencoAnagrafiche::Form_Load()
{
    centreOnScreen();
    // An archive that fails to open leaves a default Database in place, and the form goes on
    // loading.
    m_db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio).value_or(vm::db::Database());
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    Crescente->setChecked(variabili.LeggiVariabileBoolean(QString::fromLatin1(kCrescente)));
    // Set only when true: the two buttons exclude each other, so checking this one unchecks
    // Crescente. If both were stored as true, descending wins.
    if (variabili.LeggiVariabileBoolean(QString::fromLatin1(kDecrescente)))
        Decrescente->setChecked(true);
    QString ordine = variabili.LeggiVariabileStringa(QString::fromLatin1(kOrdinamento));
    // With neither stored, as on a first run, the list is ascending.
    if (!Crescente->isChecked() && !Decrescente->isChecked())
        Crescente->setChecked(true);
    if (ordine.isEmpty())
        ordine = QStringLiteral("Ragione Sociale");
    // findText gives -1 for a saved text that is no longer an entry; the box then falls back to
    // entry 1, the one build() starts with.
    const int posizione = Ordinamento->findText(ordine);
    Ordinamento->setCurrentIndex(posizione >= 0 ? posizione : 1);
    StampaPdf->setVisible(shared::PrintersLookup(m_ctx.stato, m_ctx.stampanti()).TrovaStampantePdf());
    CaricaComuni_Click();
    CaricaPr_Click();
    // Last, because filter() reads the order and the boxes set above.
    Aggiorna_Click();
}

void F_ElencoAnagrafiche::Form_Activate()
{
    if (m_ctx.stato.stampanti.StampanteDocsTrovata)
        Command1->setToolTip(QStringLiteral("Stampa con ") + m_ctx.stato.stampanti.StampanteDocs);
}

void F_ElencoAnagrafiche::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    m_db.close();
}

ElencoContatti::Filtro F_ElencoAnagrafiche::filtro() const
{
    ElencoContatti::Filtro f;
    f.provincia = Provincia->currentText();
    f.comune = Comune->currentText();
    f.ordine = ElencoContatti::ordineDaTesto(Ordinamento->currentText());
    f.decrescente = Decrescente->isChecked(); // ascending whenever it is not set
    return f;
}

// Starts the list again from the first contact: the position is empty, and m_ultima and m_tutte
// are replaced, so nothing of the previous search is carried on.
void F_ElencoAnagrafiche::Aggiorna_Click()
{
    const ElencoContatti elenco(m_ctx.stato, m_ctx.errori);
    m_filtroLetto = filtro();
    const ElencoContatti::Pagina pagina = elenco.Righe(m_filtroLetto, std::nullopt, RighePagina);
    m_ultima = pagina.ultima;
    m_tutte = pagina.finita;
    // The headings go in blank here; DimensionaGriglia_Click writes them at the end.
    GrigliaElenco::riempi(RigheArt, QStringList(ElencoContatti::ColonneElenco, QString()), pagina.righe);
    // Counted apart from the rows, since the grid may hold only the first page: with 250 contacts
    // it starts with 100 rows while the total already says 250.
    Totale->setText(QString::number(elenco.Conta(m_filtroLetto)));
    DimensionaGriglia_Click();
}

// Goes on after m_ultima with the filter of the last search, not with what the boxes say now;
// otherwise the grid could mix the rows of two different lists. Once the list is finished it does
// nothing, so it may be called freely.
void F_ElencoAnagrafiche::caricaAltre(int quante)
{
    if (m_tutte)
        return;
    const ElencoContatti::Pagina pagina = ElencoContatti(m_ctx.stato, m_ctx.errori).Righe(m_filtroLetto, m_ultima, quante);
    m_ultima = pagina.ultima;
    m_tutte = pagina.finita;
    GrigliaElenco::aggiungi(RigheArt, pagina.righe);
}

// With rows() at 101, a top row of 1 leaves 100 and reads nothing; a top row of 2 leaves 99 and
// brings in the next hundred.
void F_ElencoAnagrafiche::RigheInVista()
{
    // Read on while fewer than a page of rows lie from the first shown to the last read.
    if (!m_tutte && RigheArt->rows() - RigheArt->topRow() < RighePagina)
        caricaAltre(RighePagina);
}

// The titles and the widths below run over the same nine columns in the same order, so a column
// added to one needs its place in the other.
void F_ElencoAnagrafiche::DimensionaGriglia_Click()
{
    const QStringList titoli{QString(),          QStringLiteral("Codice"), QStringLiteral("Ragione Sociale"),
                             QStringLiteral("Indirizzo"), QStringLiteral("Cap"), QStringLiteral("Comune"),
                             QStringLiteral("Pr."), QStringLiteral("Tel."), QStringLiteral("Cell.")};
    for (int c = 0; c < titoli.size(); ++c)
        RigheArt->setTextMatrix(0, c, titoli[c]);
    // Column 0 has no width but still holds its text: RigheArt_Click takes the contact's key from
    // it.
    GrigliaElenco::larghezze(RigheArt, {0, 800, 3500, 3200, 700, 3200, 500, 1500, 1500});
}

void F_ElencoAnagrafiche::CaricaComuni_Click()
{
    CampiModulo::sostituisciVoci(Comune, ElencoContatti(m_ctx.stato, m_ctx.errori).Comuni());
}

void F_ElencoAnagrafiche::CaricaPr_Click()
{
    CampiModulo::sostituisciVoci(Provincia, ElencoContatti(m_ctx.stato, m_ctx.errori).Province());
}

// Gives the current row the plain background again, if it is a row of data. The choice itself, in
// Indice, is left alone.
void F_ElencoAnagrafiche::PulisciGriglia()
{
    if (GrigliaElenco::rigaDati(RigheArt))
        GrigliaElenco::coloraRiga(RigheArt, RigheArt->row(), ui::Colours::WindowBackground);
}

void F_ElencoAnagrafiche::Command3_Click()
{
    CampiModulo::impostaTesto(Provincia, QString());
    CampiModulo::impostaTesto(Comune, QString());
    Aggiorna_Click();
}

// Both buttons are written, not just the one clicked. If only that one were, the other would keep
// its old true, and Form_Load would come back descending whatever was chosen.
void F_ElencoAnagrafiche::Ordine_MouseUp(QRadioButton *rilasciata)
{
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    QRadioButton *altra = rilasciata == Crescente ? Decrescente : Crescente;
    for (QRadioButton *o : {rilasciata, altra})
        variabili.ScriviVariabileBoolean(QString::fromLatin1(o == Crescente ? kCrescente : kDecrescente), o->isChecked());
    Aggiorna_Click();
}

void F_ElencoAnagrafiche::Ordinamento_Click()
{
    // The text is stored, not the position, so that Form_Load finds the entry again even if the
    // list is rearranged.
    shared::Variabili(m_ctx.stato, m_ctx.errori).ScriviVariabileStringa(QString::fromLatin1(kOrdinamento), Ordinamento->currentText());
    Aggiorna_Click();
}

void F_ElencoAnagrafiche::RigheArt_Click()
{
    // When no row is highlighted the key already in Indice stays as it was.
    if (!GrigliaElenco::evidenzia(RigheArt, m_ctx.stato.griglia, m_coloreRicordato, ColoreEvidenza))
        return;
    Indice->setText(QString::number(RegistroAnagrafiche::indiceDaTesto(RigheArt->textMatrix(RigheArt->row(), 0))));
}

// Works from the key in Indice and not from the grid's row; 0 means that no contact has been
// chosen, and nothing is opened.
void F_ElencoAnagrafiche::RigheArt_DblClick()
{
    const std::int32_t indice = RegistroAnagrafiche::indiceDaTesto(Indice->text());
    if (indice == 0)
        return;
    GuestsForms::apriScheda(m_ctx, indice);
    unloadForm();
}

void F_ElencoAnagrafiche::RigheArt_KeyPress(int tasto)
{
    // Escape (27) moves the focus to the search button. The grid's loss of focus clears the
    // highlight through eventFilter, and emptying Indice drops the choice, so a later Enter (13)
    // opens nothing.
    if (tasto == 27) {
        Command2->setFocus(Qt::OtherFocusReason);
        Indice->clear();
    } else if (tasto == 13) {
        RigheArt_DblClick();
    }
}

void F_ElencoAnagrafiche::Command1_Click()
{
    // The print lists every contact of the list, those not scrolled to yet too.
    caricaAltre(0);
    QList<QStringList> righe;
    QList<int> larghezze;
    for (int c = 0; c < RigheArt->cols(); ++c)
        larghezze << RigheArt->colWidth(c);
    // Row 0 is copied too, so the headings are the first line handed to righeStampa.
    for (int r = 0; r < RigheArt->rows(); ++r) {
        QStringList riga;
        for (int c = 0; c < RigheArt->cols(); ++c)
            riga << RigheArt->textMatrix(r, c);
        righe << riga;
    }
    const QStringList linee = ElencoContatti::righeStampa(righe, larghezze, core::Clock::today(), Provincia->currentText(),
                                                          Comune->currentText(), Totale->text());
    // isHidden() tells whether the box itself was hidden by Form_Load; isVisible() would also be
    // false whenever the form is not on screen. A tick left in a hidden box does not count.
    const bool pdf = !StampaPdf->isHidden() && AbilitaStampaPdf->isChecked();
    shared::StampaVisualizzati stampa(m_ctx.stato, m_ctx.errori, m_ctx.dialogs, m_ctx.reportEngine());
    stampa.setModello(QStringLiteral("StampaGenericaPiccola.rpt"));
    // Emptied first, so that a print that fails does not leave the result of the one before.
    m_ultimaStampa.reset();
    if (stampa.stampa(linee, pdf, this))
        m_ultimaStampa = stampa.risultato();
}

void F_ElencoAnagrafiche::Command6_Click()
{
    m_ctx.forms.showModal<shared::F_SelezioneStampante>();
}

void F_ElencoAnagrafiche::Picture1_Click()
{
    // The button is a larger target for the tick beside it: each click turns it over.
    AbilitaStampaPdf->setChecked(!AbilitaStampaPdf->isChecked());
}

void F_ElencoAnagrafiche::Fine_Click()
{
    unloadForm();
}

// Returning true swallows the event. Keys without a text, such as the arrows, go through and still
// move the order box.
bool F_ElencoAnagrafiche::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Ordinamento && event->type() == QEvent::KeyPress) {
        // The order is only picked from the list: typed characters are dropped.
        return !static_cast<QKeyEvent *>(event)->text().isEmpty();
    }
    // A popup opening over the grid also takes its focus; the highlight is kept then, since the
    // user has not left the list.
    if (watched == RigheArt && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        PulisciGriglia();
    return false;
}

} // namespace vm::guests
