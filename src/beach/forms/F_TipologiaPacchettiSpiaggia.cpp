/*
 * Runs the window that edits beach packages together with their lines. Choosing a package in
 * RigheArt fills its boxes and loads its lines into a second grid, which then serves as the
 * working copy. Ins2_Click puts the entry boxes into that grid, a double click takes a line back
 * out into them, and nothing is stored until Command2_Click writes package and lines together.
 * What was read with the list and the lines is kept and handed back on saving and deleting. Code
 * that refills the boxes or the line grid ends with m_record.fissa(), because both belong to the
 * registered record.
 */
#include "beach/forms/F_TipologiaPacchettiSpiaggia.h"

#include "rooms/forms/ElencoTipologie.h"

#include "shared/Conversioni.h"
#include "shared/Lookups.h"
#include "shared/forms/ContestoForm.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/EvidenziaRiga.h"

#include "db/TextRules.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vm::beach {

F_TipologiaPacchettiSpiaggia::F_TipologiaPacchettiSpiaggia(shared::ContestoForm &ctx, QWidget *parent)
    : CatalogoSpiaggiaForm(ctx, parent), m_pacchetti(ctx.stato, ctx.errori)
{
    // Has to run first: it creates the widgets that the connections and the record below use.
    build();
    connectKeys();
    rooms::ElencoTipologie::collegaComandi(*this, m_riempimento);
    connect(Ins2, &QPushButton::clicked, this, &F_TipologiaPacchettiSpiaggia::Ins2_Click);
    // clicked comes from the user's click and not from setChecked, so code that switches the type
    // itself must call TipoRiga_Click afterwards.
    connect(Articoli, &QRadioButton::clicked, this, &F_TipologiaPacchettiSpiaggia::TipoRiga_Click);
    connect(Attrezzature, &QRadioButton::clicked, this, &F_TipologiaPacchettiSpiaggia::TipoRiga_Click);
    // This signal also fires when code changes the index, which is why the methods that fill or
    // reset Descrizione block its signals.
    connect(Descrizione, &QComboBox::currentIndexChanged, this, &F_TipologiaPacchettiSpiaggia::CaricaCodiceDescrizione);
    connect(GrigliaArticoliAttrezzature, &vm::ui::FlexGrid::dblClick, this,
            &F_TipologiaPacchettiSpiaggia::GrigliaArticoliAttrezzature_DblClick);
    // The lines are the package's as much as its boxes: the save writes them with it.
    m_record.aggiungi({Indice, CodicePacchetto, Pacchetto, GrigliaArticoliAttrezzature});
}

bool F_TipologiaPacchettiSpiaggia::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Descrizione && event->type() == QEvent::KeyPress) {
        // A description is only chosen from the list; Backspace empties it.
        const int tasto = static_cast<QKeyEvent *>(event)->key();
        if (tasto == Qt::Key_Backspace)
            Descrizione->setCurrentIndex(-1);
        // True swallows the key, so letters and arrows cannot change the choice; Tab, Backtab and
        // Escape return false and continue to the combo box.
        return tasto != Qt::Key_Tab && tasto != Qt::Key_Backtab && tasto != Qt::Key_Escape;
    }
    // Only the text is rewritten here; the event itself still goes on to the base class.
    if (watched == Qta && event->type() == QEvent::FocusOut)
        applicaQuantita();
    return CatalogoSpiaggiaForm::eventFilter(watched, event);
}

void F_TipologiaPacchettiSpiaggia::Form_Load()
{
    centreOnScreen();
    Articoli->setChecked(true);
    // Called by hand because setChecked emits no clicked; it loads the descriptions of the type
    // just chosen.
    TipoRiga_Click();
    Aggiorna();
    m_record.fissa();
}

// Reads the package list again and then the lines of the package shown. Lines edited only in the
// grid are replaced by the stored ones, so call it when those edits are saved or may go.
void F_TipologiaPacchettiSpiaggia::Aggiorna()
{
    QList<QStringList> righe;
    for (const PacchettoSpiaggia &p : m_pacchetti.elenco(&m_elenco))
        righe << QStringList{QString::number(p.indice), p.codicePacchetto, p.pacchetto};
    RigheArt->setCols(3);
    riempiGriglia(*RigheArt, righe);
    DimensionaGriglia();
    AggiornaGrigliaArticoliAttrezzature();
}

void F_TipologiaPacchettiSpiaggia::DimensionaGriglia()
{
    // The index column has no width but is still read by RigheArt_Click; the other two follow the
    // widths of the boxes.
    dimensionaGriglia(*RigheArt, {{QString(), 0},
                                  {QStringLiteral("Codice"), twips(CodicePacchetto) + 20},
                                  {QStringLiteral("Descrizione Pacchetto"), twips(Pacchetto) + 20}});
}

void F_TipologiaPacchettiSpiaggia::AggiornaGrigliaArticoliAttrezzature()
{
    // The lines of the package shown, by its Indice: none for a package not stored.
    const std::int32_t indice = indiceMostrato();
    // The column order is a contract: Ins2_Click writes the same eight cells, and other methods
    // read by number 1 (position), 4 (code), 5 (description), 6 (quantity) and 7 (type).
    QList<QStringList> righe;
    int posizione = 0;
    for (const RigaPacchetto &r : m_pacchetti.righe(indice, &m_righeCaricate))
        righe << QStringList{QString(),  QString::number(++posizione), QString::number(indice), CodicePacchetto->text(), r.codice,
                             r.descrizione, vm::db::TextRules::textOfNumber(r.qta), r.tipo};
    riempiGriglia(*GrigliaArticoliAttrezzature, righe);
    DimensionaGrigliaArticoliAttrezzature();
}

void F_TipologiaPacchettiSpiaggia::DimensionaGrigliaArticoliAttrezzature()
{
    // Columns of width 0 stay in use: the position in column 1 and the type in column 7 are read
    // back when a line is edited.
    dimensionaGriglia(*GrigliaArticoliAttrezzature, {{QStringLiteral("Indice"), 0},
                                                     {QStringLiteral("IndiceRiga"), 0},
                                                     {QStringLiteral("IndiceAssociato"), 0},
                                                     {QStringLiteral("CodicePacchetto"), 0},
                                                     {QStringLiteral("Cod."), twips(Codice) + 20},
                                                     {QStringLiteral("Descrizione"), twips(Descrizione) + 20},
                                                     {QStringLiteral("Q.tà"), twips(Qta) + 20},
                                                     {QStringLiteral("Tipo"), 0}});
}

void F_TipologiaPacchettiSpiaggia::RigheArt_Click()
{
    const int r = evidenziaRiga();
    // Row 0 is the header, so 0 means that no package was chosen and the boxes stay as they are.
    if (r == 0)
        return;
    // The boxes are set before the lines are loaded, because the loading takes the package's index
    // and code from what is shown.
    Indice->setText(RigheArt->textMatrix(r, 0));
    CodicePacchetto->setText(RigheArt->textMatrix(r, 1));
    Pacchetto->setText(RigheArt->textMatrix(r, 2));
    AggiornaGrigliaArticoliAttrezzature();
    m_record.fissa();
}

// Switches the line entry between articles and equipment. The lines already in the grid stay, and
// each carries its own type, so one package can hold both kinds.
void F_TipologiaPacchettiSpiaggia::TipoRiga_Click()
{
    PulisciCampiArticoliAttrezzature();
    PulisciGrigliaArticoliAttrezzature();
    CaricaCampi();
}

void F_TipologiaPacchettiSpiaggia::CaricaCampi()
{
    // Filling an empty combo box selects its first item; without the blocker each such change
    // would run CaricaCodiceDescrizione and put a code in the box for a choice nobody made.
    const QSignalBlocker blocco(Descrizione);
    Descrizione->clear();
    Descrizione->addItems(m_pacchetti.descrizioni(Articoli->isChecked()));
    Descrizione->setCurrentIndex(-1);
}

void F_TipologiaPacchettiSpiaggia::CaricaCodiceDescrizione()
{
    // Cleared first, so that an entry without a description has no code left over from the
    // previous choice.
    Codice->clear();
    if (Descrizione->currentIndex() >= 0)
        Codice->setText(m_pacchetti.codice(Articoli->isChecked(), Descrizione->currentText()));
}

// Brings the quantity text into its standard form. Leaving the box triggers it, and Ins2_Click
// calls it too, since Enter in the box starts the insertion while the box still has the focus.
void F_TipologiaPacchettiSpiaggia::applicaQuantita()
{
    Qta->setText(PacchettiSpiaggia::quantita(Qta->text()));
}

// Restores the rule that column 1 holds the line's own row number, which inserting or removing a
// line breaks for the lines after it.
void F_TipologiaPacchettiSpiaggia::numeraRighe()
{
    for (int r = 1; r < GrigliaArticoliAttrezzature->rows(); ++r)
        GrigliaArticoliAttrezzature->setTextMatrix(r, 1, QString::number(r));
}

void F_TipologiaPacchettiSpiaggia::Ins2_Click()
{
    if (Descrizione->currentText().isEmpty()) {
        m_ctx.dialogs.message(QStringLiteral("Inserire l'articolo"), vm::ui::Buttons::Ok, vm::ui::Icon::None);
        Descrizione->setFocus();
        return;
    }
    applicaQuantita();
    const std::optional<double> qta =
        shared::LeggiNumeroBox(Qta, QStringLiteral("Q.tà"), shared::RegolaNumero::quantita(false), m_ctx.dialogs);
    // Without a valid quantity the method ends before the grid is touched, and the entry boxes
    // keep their contents.
    if (!qta)
        return;
    vm::ui::FlexGrid &g = *GrigliaArticoliAttrezzature;
    // An empty IndiceRiga reads as 0 and means append. With a header and three lines rows() is 4:
    // an empty box gives position 4, the new last row, while a line taken from row 2 goes back to
    // row 2.
    int posizione = IndiceRiga->text().toInt();
    if (posizione <= 0 || posizione >= g.rows())
        posizione = g.rows();
    const QStringList celle{QString(),
                            QString::number(posizione),
                            QString::number(indiceMostrato()),
                            CodicePacchetto->text(),
                            Codice->text(),
                            Descrizione->currentText(),
                            vm::db::TextRules::textOfNumber(*qta),
                            Articoli->isChecked() ? QString::fromLatin1(PacchettiSpiaggia::TipoArticolo)
                                                  : QString::fromLatin1(PacchettiSpiaggia::TipoAttrezzatura)};
    g.setRows(g.rows() + 1);
    // Rows move down from the bottom up, otherwise one line would be copied over all those after
    // it. For position 2 of three lines, row 4 takes row 3, row 3 takes row 2, and row 2 is then
    // free for the new cells.
    for (int r = g.rows() - 1; r > posizione; --r)
        for (int c = 0; c < g.cols(); ++c)
            g.setTextMatrix(r, c, g.textMatrix(r - 1, c));
    for (int c = 0; c < celle.size(); ++c)
        g.setTextMatrix(posizione, c, celle.at(c));
    numeraRighe();
    // This also empties IndiceRiga, so the next line is appended unless another one is taken out
    // for editing.
    PulisciCampiArticoliAttrezzature();
    Descrizione->setFocus();
}

// Moves a line from the grid into the entry boxes for editing. Until Ins2_Click puts it back, it
// is not among the lines a save writes.
void F_TipologiaPacchettiSpiaggia::GrigliaArticoliAttrezzature_DblClick()
{
    vm::ui::FlexGrid &g = *GrigliaArticoliAttrezzature;
    const int r = g.row();
    if (r < 1 || r >= g.rows())
        return;
    const QString tipo = g.textMatrix(r, 7), codice = g.textMatrix(r, 4), descrizione = g.textMatrix(r, 5), qta = g.textMatrix(r, 6);
    // Every type other than equipment counts as an article, an empty one included.
    const bool articolo = tipo != QLatin1String(PacchettiSpiaggia::TipoAttrezzatura);
    if (articolo != Articoli->isChecked()) {
        (articolo ? Articoli : Attrezzature)->setChecked(true);
        TipoRiga_Click();
    }
    // Set after the possible TipoRiga_Click, which clears this box; the remembered position lets
    // Ins2_Click put the line back in its old place.
    IndiceRiga->setText(g.textMatrix(r, 1));
    {
        // The line keeps its own code, whatever type has its description now.
        const QSignalBlocker blocco(Descrizione);
        int voce = Descrizione->findText(descrizione);
        // A description missing from the current list is added, so that the line can still be
        // shown and inserted again; the next CaricaCampi drops it.
        if (voce < 0) {
            Descrizione->addItem(descrizione);
            voce = Descrizione->count() - 1;
        }
        Descrizione->setCurrentIndex(voce);
    }
    Codice->setText(codice);
    Qta->setText(qta);
    // Closes the gap from the top down, the reverse of the insertion. With three lines and r = 2,
    // row 2 takes row 3, and the row count then falls from 4 to 3.
    for (int i = r; i < g.rows() - 1; ++i)
        for (int c = 0; c < g.cols(); ++c)
            g.setTextMatrix(i, c, g.textMatrix(i + 1, c));
    g.setRows(g.rows() - 1);
    numeraRighe();
}

// Turns the grid back into package lines in the order shown, skipping the header. A quantity that
// cannot be read as a number becomes 0.
QList<RigaPacchetto> F_TipologiaPacchettiSpiaggia::righeMostrate() const
{
    QList<RigaPacchetto> righe;
    const vm::ui::FlexGrid &g = *GrigliaArticoliAttrezzature;
    for (int r = 1; r < g.rows(); ++r)
        righe << RigaPacchetto{g.textMatrix(r, 4), g.textMatrix(r, 5), shared::LeggiNumeroScritto(g.textMatrix(r, 6)).value_or(0), g.textMatrix(r, 7)};
    return righe;
}

void F_TipologiaPacchettiSpiaggia::Command2_Click()
{
    // The package carries what was loaded with it and its lines, so the save has that earlier
    // state along with the new values.
    PacchettoSpiaggia p{indiceMostrato(), CodicePacchetto->text(), Pacchetto->text(), m_caricata, m_righeCaricate};
    if (const std::optional<rooms::Rifiuto> rifiuto = PacchettiSpiaggia::controlla(p)) {
        rifiuta(*rifiuto);
        return;
    }
    // The question comes only for a package already stored; a new one is saved without it.
    if (m_pacchetti.esiste(p.indice) && !conferma(QStringLiteral("Attenzione si stà aggiornando un pacchetto già esistente. Continuare?")))
        return;
    const CatalogoSpiaggia::Esito esito = rooms::ElencoTipologie::salvaRiga(
        *this, m_ctx, p, [this] { Aggiorna(); }, [this](auto &r, auto *scontro) { return m_pacchetti.salva(r, righeMostrate(), scontro); });
    // Not done: boxes and lines stay for another try.
    if (!rooms::ElencoTipologie::salvataggioEseguito(m_ctx, esito, nullptr, PacchettiSpiaggia::MessaggioCodiceInUso, CodicePacchetto))
        return;
    // The boxes are emptied before Aggiorna, so that the lines are then read for no package and
    // the grid ends up empty.
    PulisciCampi();
    CodicePacchetto->setFocus();
    Aggiorna();
    m_record.fissa(); // the lines shown again for no package
}

void F_TipologiaPacchettiSpiaggia::Command15_Click()
{
    // The base class runs the deletion with the steps passed here; on false the boxes and lines
    // stay as they are.
    if (!cancellaMostrata(
            QStringLiteral("Attenzione, selezionare il pacchetto da cancellare"), QStringLiteral("Attenzione, cancellare il pacchetto selezionata?"),
            [this](std::int32_t indice, auto *scontro) { return m_pacchetti.cancella(indice, m_caricata, m_righeCaricate, scontro); },
            [this](std::int32_t indice) { return m_pacchetti.codiceSalvato(indice); },
            [this](const QString &codice) {
                return shared::Lookups(m_ctx.stato, m_ctx.errori, m_ctx.avvisi).ArticoloInListinoSpiaggia(codice, QStringLiteral("Pacchetto"));
            },
            [this](std::int32_t indice) { rooms::ElencoTipologie::ricaricaRiga(*this, indice, [this] { Aggiorna(); }); }))
        return;
    // nuovo() leaves the lines in the grid; Aggiorna after it clears them, since no package is
    // shown any more.
    nuovo();
    Aggiorna();
    m_record.fissa();
    operazioneEffettuata();
    CodicePacchetto->setFocus();
}

void F_TipologiaPacchettiSpiaggia::Nuovo_Click()
{
    if (lasciaTenendoRighe())
        nuovo();
}

bool F_TipologiaPacchettiSpiaggia::lasciaTenendoRighe()
{
    // The lines shown stay for the next package, also when "Sì" stored them with the package shown
    // and its save emptied the list.
    const vm::ui::FlexGrid &g = *GrigliaArticoliAttrezzature;
    // Copied before the question, because a save made from it empties the grid.
    QList<QStringList> righe;
    for (int r = 1; r < g.rows(); ++r) {
        QStringList celle;
        for (int c = 0; c < g.cols(); ++c)
            celle << g.textMatrix(r, c);
        righe << celle;
    }
    if (!confirmLeave())
        return false;
    // Rows count the header: three copied lines expect 4 rows. If a save left only the header, 1
    // differs from 4 and the copy is put back; otherwise the grid is untouched.
    if (g.rows() != int(righe.size()) + 1) {
        riempiGriglia(*GrigliaArticoliAttrezzature, righe);
        DimensionaGrigliaArticoliAttrezzature();
    }
    return true;
}

void F_TipologiaPacchettiSpiaggia::nuovo()
{
    PulisciCampi();
    PulisciCampiArticoliAttrezzature();
    PulisciGriglia();
    PulisciGrigliaArticoliAttrezzature();
    CodicePacchetto->setFocus();
}

void F_TipologiaPacchettiSpiaggia::PulisciCampi()
{
    nessunaRiga();
    CodicePacchetto->clear();
    Pacchetto->clear();
    // A caller that refills the line grid afterwards has to call fissa() again, as Command2_Click
    // does.
    m_record.fissa();
}

void F_TipologiaPacchettiSpiaggia::PulisciCampiArticoliAttrezzature()
{
    Codice->clear();
    {
        // Codice is already empty, so the lookup that the index change would start is not needed.
        const QSignalBlocker blocco(Descrizione);
        Descrizione->setCurrentIndex(-1);
    }
    Qta->clear();
    IndiceRiga->clear();
}

void F_TipologiaPacchettiSpiaggia::PulisciGriglia()
{
    // Removes only the highlight; the rows of the list stay.
    pulisciEvidenziazione();
}

void F_TipologiaPacchettiSpiaggia::PulisciGrigliaArticoliAttrezzature()
{
    shared::PulisciEvidenziazione(*GrigliaArticoliAttrezzature);
}

} // namespace vm::beach
