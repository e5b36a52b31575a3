/*
 * Lists the bookings of a period in a grid, one row per room, and lets the operator mark whole
 * bookings and choose a main one among them. Aggiorna_Click reads the archive and refills both the
 * grid and m_lette, the records behind the rows. The grid itself holds the marks: a click writes
 * them through all rows of the same key, and marcate() and marcateConNumero() read them back. Each
 * click also rebuilds the combo of main bookings, so the main one is chosen after the marking. A
 * new listing drops the marks.
 */
#include "planning/forms/F_RaggruppaPrenotazioni.h"

#include "planning/RaggruppamentoElenco.h"
#include "planning/RaggruppamentoPrenotazioni.h"

#include "rooms/StrutturaCamere.h"
#include "shared/ControlloPermessi.h"
#include "shared/GestoreErrori.h"
#include "shared/NumeroDigitato.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/VerificaPermesso.h"
#include "ui/DatePicker.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

#include "db/TextRules.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>

namespace vm::planning {

namespace {

// A key or a number of the list, written by the list from what the archive stores.
std::int32_t numeroRaggruppa(const QString &testo)
{
    // Rounded to the nearest whole number rather than cut, so a value read as 41.9999999 still
    // gives 42.
    return std::int32_t(std::lround(vm::db::TextRules::val(testo)));
}

} // namespace

F_RaggruppaPrenotazioni::F_RaggruppaPrenotazioni(RaggruppamentoContext &context) : m_ctx(context)
{
    // The controls must exist before the connections below, which use their pointers.
    build();
    using F = F_RaggruppaPrenotazioni;
    connect(Dal, &ui::DatePicker::changed, this, [this] {
        // impostaPeriodo sets both boxes in a row; without this check each would start a listing
        // of its own, the first with a half-changed period.
        if (!m_impostando)
            Aggiorna_Click();
    });
    connect(Al, &ui::DatePicker::changed, this, [this] {
        if (!m_impostando)
            Aggiorna_Click();
    });
    connect(CodiceAzienda, &QComboBox::activated, this, [this] { Aggiorna_Click(); });
    connect(CAzienda, &QPushButton::clicked, this, &F::CAzienda_Click);
    connect(RigheArt, &ui::FlexGrid::click, this, &F::RigheArt_Click);
    connect(NumeroPrenotazione, &QComboBox::activated, this, &F::NumeroPrenotazione_Click);
    connect(Command1, &QPushButton::clicked, this, &F::Command1_Click);
    connect(EseguiComando, &QPushButton::clicked, this, &F::EseguiComando_Click);
    connect(Fine, &QPushButton::clicked, this, &F::Fine_Click);
    // An editable combo hands the keyboard to its inner line edit, so both are watched; watching
    // the combo alone would let typed keys through.
    for (QObject *o : std::initializer_list<QObject *>{NumeroPrenotazione, NumeroPrenotazione->lineEdit(), DataPrenotazione,
                                                       CodiceAzienda, CodiceAzienda->lineEdit()})
        o->installEventFilter(this);
}

void F_RaggruppaPrenotazioni::Form_Load()
{
    centreOnScreen();
    // If the archive can't be opened, the member holds an empty Database and loading goes on.
    m_db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio).value_or(vm::db::Database());
    FMultiAzienda->setVisible(m_ctx.MultiAzienda());
    // The company is put in the combo before the first listing, which reads its filter from there.
    if (m_ctx.MultiAzienda()) {
        CaricaComboMultiAzienda();
        CodiceAzienda->setEditText(m_ctx.AziendaSelezionata());
    }
    Aggiorna_Click();
}

void F_RaggruppaPrenotazioni::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    m_db.close();
}

bool F_RaggruppaPrenotazioni::eventFilter(QObject *watched, QEvent *event)
{
    // The main booking's number and date and the company take no typing: chosen from their lists.
    if (event->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent *>(event)->key();
        // The keys let through open the list, step through it or move the focus. Any other key is
        // consumed, Enter and Esc included.
        const bool apreElenco = tasto == Qt::Key_F4 || tasto == Qt::Key_Down || tasto == Qt::Key_Up || tasto == Qt::Key_Tab
                                || tasto == Qt::Key_Backtab;
        if (!apreElenco)
            return true;
    }
    return ui::Form::eventFilter(watched, event);
}

void F_RaggruppaPrenotazioni::impostaPeriodo(const vm::DateTime &dal, const vm::DateTime &al)
{
    m_impostando = true;
    Dal->setValue(dal);
    Al->setValue(al);
    // The flag is cleared only after both boxes are set; the listing itself is left to the caller.
    m_impostando = false;
}

void F_RaggruppaPrenotazioni::Fine_Click()
{
    unloadForm();
}

void F_RaggruppaPrenotazioni::CaricaComboMultiAzienda()
{
    // clear() would also empty the text shown, so it is saved and put back. The blocker keeps the
    // refill from being taken for a change made by the operator.
    const QString testo = CodiceAzienda->currentText();
    const QSignalBlocker blocco(CodiceAzienda);
    CodiceAzienda->clear();
    CodiceAzienda->addItems(rooms::StrutturaCamere(m_ctx.stato, m_ctx.errori).AziendeAttive());
    CodiceAzienda->setEditText(testo);
}

void F_RaggruppaPrenotazioni::CAzienda_Click()
{
    CodiceAzienda->setEditText(QString());
    Aggiorna_Click();
}

// Reads the list again and rebuilds the whole grid. If the archive can't be opened or the reading
// fails, elenco stays empty and only the heading row is left.
void F_RaggruppaPrenotazioni::Aggiorna_Click()
{
    const QString azienda = m_ctx.MultiAzienda() ? CodiceAzienda->currentText() : QString();
    RaggruppamentoElenco::Letto elenco;
    if (auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        m_ctx.errori.step([&] { elenco = RaggruppamentoElenco::leggi(*db, Dal->value(), Al->value(), azienda); });
    const QList<RigaRaggruppamento> &righe = elenco.righe;
    // Replaced together with the rows, so each key in the grid refers to the record read in the
    // same listing.
    m_lette = elenco.prenotazioni;
    RigheArt->hide();
    // The grid is cut to its heading row before it grows again, so the booking rows start anew.
    RigheArt->setRows(1);
    RigheArt->setCols(Colonne);
    RigheArt->setRows(1 + int(righe.size()));
    QString numeroPrecedente;
    bool ombra = false;
    for (int r = 0; r < righe.size(); ++r) {
        const RigaRaggruppamento &g = righe[r];
        const int riga = r + 1;
        // The key goes in twice, under CIndice and CIndiceAssociata. The last cell is empty: no
        // row starts out marked.
        const QString celle[Colonne] = {QString::number(g.indice), g.numero, g.data, QString::number(g.indice), g.camera, g.dal,
                                        g.al, QString()};
        for (int c = 0; c < Colonne; ++c)
            RigheArt->setTextMatrix(riga, c, celle[c]);
        // Every other booking shaded, its number and date once, in bold, on its first row.
        if (g.numero != numeroPrecedente || r == 0) {
            // ombra starts false and flips at each new number, so the first booking is shaded, the
            // second plain, the third shaded. For the numbers 12, 12, 15 rows 1 and 2 are shaded
            // and row 3 is not. The test on r == 0 starts a booking on the first row even if its
            // number is empty and so equals numeroPrecedente.
            ombra = !ombra;
            numeroPrecedente = g.numero;
            RigheArt->setCellFontBold(riga, CNumero, true);
            RigheArt->setCellFontBold(riga, CData, true);
        } else {
            // Continuation rows lose their number and date. Code that needs the number of a
            // booking must therefore look for its first row, not the row clicked.
            RigheArt->setTextMatrix(riga, CNumero, QString());
            RigheArt->setTextMatrix(riga, CData, QString());
        }
        if (ombra)
            ColoraRiga(riga);
    }
    RigheArt->show();
    DimensionaGriglia_Click();
}

// Writes the headings and the widths. Columns of width 0 are out of sight, but CIndice is still
// what ties rows together in marking and merging.
void F_RaggruppaPrenotazioni::DimensionaGriglia_Click()
{
    static const char *const titoli[Colonne] = {"", "Nro Pren.", "Data Pren.", "", "N° Cam.", "Arrivo", "Partenza", "Selezione Camere"};
    static const int larghezze[Colonne] = {0, 900, 1100, 0, 800, 1100, 1100, 2000};
    for (int c = 0; c < Colonne; ++c) {
        RigheArt->setTextMatrix(0, c, QString::fromUtf8(titoli[c]));
        RigheArt->setColWidth(c, larghezze[c]);
    }
}

void F_RaggruppaPrenotazioni::ColoraRiga(int riga)
{
    for (int c = 0; c < Colonne; ++c)
        RigheArt->setCellBackColor(riga, c, ColoreRiga);
}

// Marks or unmarks the whole booking of the clicked row. The clicked row decides for all: if a
// booking takes rows 4 to 6 and row 5 is unmarked, all three become marked.
void F_RaggruppaPrenotazioni::RigheArt_Click()
{
    const int riga = RigheArt->row();
    // A click on the headings leaves row() on an earlier row, which would otherwise be toggled by
    // it.
    if (RigheArt->mouseRow() == 0 || riga < 1 || riga >= RigheArt->rows())
        return;
    const QString chiave = RigheArt->textMatrix(riga, CIndice);
    const bool segna = RigheArt->textMatrix(riga, CSelezione).isEmpty();
    for (int r = 1; r < RigheArt->rows(); ++r) {
        if (RigheArt->textMatrix(r, CIndice) != chiave)
            continue;
        RigheArt->setTextMatrix(r, CSelezione, segna ? QString::fromLatin1(Selezionata) : QString());
        RigheArt->setCellFontBold(r, CSelezione, segna);
        RigheArt->setCellForeColor(r, CSelezione, segna ? ColoreSegno : 0);
    }
    // The choice of main bookings follows the marks, so any main booking chosen before is cleared
    // and must be chosen again.
    CaricaCombo();
}

// Collects two parallel lists, where entry i of both belongs to grid row i + 1, and leaves it to
// RaggruppamentoElenco to turn them into keys.
QList<std::int32_t> F_RaggruppaPrenotazioni::marcate() const
{
    QList<std::int32_t> chiavi;
    QList<bool> segni;
    for (int r = 1; r < RigheArt->rows(); ++r) {
        chiavi << numeroRaggruppa(RigheArt->textMatrix(r, CIndice));
        segni << !RigheArt->textMatrix(r, CSelezione).isEmpty();
    }
    return RaggruppamentoElenco::marcate(chiavi, segni);
}

QList<RaggruppamentoPrenotazioni::Marcata> F_RaggruppaPrenotazioni::marcateConNumero() const
{
    QList<RaggruppamentoPrenotazioni::Marcata> elenco;
    for (const std::int32_t chiave : marcate()) {
        RaggruppamentoPrenotazioni::Marcata m{chiave, QString(), m_lette.value(chiave)};
        // Stops at the first row of the key that has a number, since the later rows of a booking
        // show none.
        for (int r = 1; r < RigheArt->rows() && m.numero.isEmpty(); ++r)
            if (numeroRaggruppa(RigheArt->textMatrix(r, CIndice)) == chiave)
                m.numero = RigheArt->textMatrix(r, CNumero);
        elenco << m;
    }
    return elenco;
}

std::int32_t F_RaggruppaPrenotazioni::numeroPrincipale() const
{
    // Chosen from the list of the marked bookings' numbers, never typed: a text that is no booking
    // number is no choice.
    const shared::NumeroLetto letto = shared::LeggiNumeroCampo(NumeroPrenotazione->currentText(), QStringLiteral("N°"),
                                                               shared::RegolaNumero::numeroIntero(1, shared::kMassimoLong));
    // The accepted range starts at 1, so 0 can stand for no choice without being mistaken for a
    // booking.
    return std::int32_t(letto.valore.value_or(0));
}

// Refills the combo with the numbers of the marked bookings, taking each from the first row of its
// key. A blank or zero number is not offered.
void F_RaggruppaPrenotazioni::CaricaCombo()
{
    const QSignalBlocker blocco(NumeroPrenotazione);
    NumeroPrenotazione->clear();
    NumeroPrenotazione->setEditText(QString());
    DataPrenotazione->clear();
    const QList<std::int32_t> scelte = marcate();
    for (const std::int32_t chiave : scelte)
        for (int r = 1; r < RigheArt->rows(); ++r)
            if (numeroRaggruppa(RigheArt->textMatrix(r, CIndice)) == chiave) {
                if (numeroRaggruppa(RigheArt->textMatrix(r, CNumero)) != 0)
                    NumeroPrenotazione->addItem(QString::number(numeroRaggruppa(RigheArt->textMatrix(r, CNumero))));
                break;
            }
    // Adding an item to an empty combo makes it the current one, and its number would look chosen.
    // Clearing the text again leaves the choice to the operator.
    NumeroPrenotazione->setEditText(QString());
}

void F_RaggruppaPrenotazioni::NumeroPrenotazione_Click()
{
    const std::int32_t numero = numeroPrincipale();
    // Rows with a blank number are skipped, as they are continuations and would read as 0. The
    // date comes from the row that shows the number.
    for (int r = 1; r < RigheArt->rows(); ++r)
        if (!RigheArt->textMatrix(r, CNumero).isEmpty() && numeroRaggruppa(RigheArt->textMatrix(r, CNumero)) == numero)
            DataPrenotazione->setText(RigheArt->textMatrix(r, CData));
}

// Starts over: the main booking is cleared and the new listing drops every mark.
void F_RaggruppaPrenotazioni::Command1_Click()
{
    const QSignalBlocker blocco(NumeroPrenotazione);
    NumeroPrenotazione->clear();
    NumeroPrenotazione->setEditText(QString());
    DataPrenotazione->clear();
    Aggiorna_Click();
}

} // namespace vm::planning
