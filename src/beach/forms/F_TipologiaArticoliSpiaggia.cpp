/*
 * Lets the operator list, add, change and delete the beach article types, with m_articoli doing
 * the reading and writing. The grid is the source for editing: clicking a row copies its cells,
 * zero-width ones included, into the boxes, and saving gathers the boxes into one record. Pictures
 * follow two hidden name boxes, whose text changes load or clear the preview. A saved or deleted
 * row is followed by cleared fields and a fresh list. The column order is shared by the methods
 * that fill, size and read the grid, so they must be changed together.
 */
#include "beach/forms/F_TipologiaArticoliSpiaggia.h"

#include "shared/forms/DialoghiCondivisi.h"

#include "beach/forms/ImmaginiPredefiniteSpiaggia.h"

#include "rooms/forms/ElencoTipologie.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/Lookups.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/ContestoForm.h"

#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace vm::beach {

using rooms::ColoriCamere;

// build() has to run first, since the connections, key rules and record below all use the controls
// it creates. Enter moves from code to name to kind, and from the kind it saves.
F_TipologiaArticoliSpiaggia::F_TipologiaArticoliSpiaggia(shared::ContestoForm &ctx, QWidget *parent)
    : CatalogoSpiaggiaForm(ctx, parent), m_articoli(ctx.stato, ctx.errori), m_colore(ColoriCamere::NessunColore)
{
    build();
    rooms::ElencoTipologie::collegaComandi(*this, m_riempimento);
    connect(SelezionaColore, &QPushButton::clicked, this, &F_TipologiaArticoliSpiaggia::SelezionaColore_Click);
    connect(Command8, &QPushButton::clicked, this, &F_TipologiaArticoliSpiaggia::Command8_Click);
    connect(Command1, &QPushButton::clicked, this, &F_TipologiaArticoliSpiaggia::Command1_Click);
    connect(PercorsoImmagineArticoloLibero, &QLineEdit::textChanged, this,
            &F_TipologiaArticoliSpiaggia::PercorsoImmagineArticoloLibero_Change);
    connect(PercorsoImmagineArticoloOccupato, &QLineEdit::textChanged, this,
            &F_TipologiaArticoliSpiaggia::PercorsoImmagineArticoloOccupato_Change);
    using F = rooms::TastiCampi::AlFocus;
    rooms::ElencoTipologie::escPulisce(*this, *m_tasti, {CodiceArticolo, Articolo, Tipo, Command2, SelezionaColore, RigheArt});
    m_tasti->invio(CodiceArticolo, [this] { Articolo->setFocus(); });
    m_tasti->invio(Articolo, [this] { Tipo->setFocus(); });
    m_tasti->invio(Tipo, [this] { Command2_Click(); });
    m_tasti->alFocus(CodiceArticolo, F::CaretAllaFine);
    m_tasti->alFocus(Articolo, F::CaretAllaFine);
    for (QLineEdit *e : dimensioni())
        m_tasti->alFocus(e, F::SelezionaTutto);
    setColore(ColoriCamere::NessunColore);
    m_record.aggiungi({Indice, CodiceArticolo, Articolo, Tipo, PercorsoImmagineArticoloLibero, PercorsoImmagineArticoloOccupato});
    for (QLineEdit *e : dimensioni())
        m_record.aggiungi({e});
    // The colour lives in a member and not in a box, so it is registered through a function;
    // otherwise a change of colour alone would not be seen by m_record.
    m_record.aggiungi([this] { return QString::number(m_colore); });
}

// The order is width then height, free then occupied. Command2_Click pairs it by position with its
// list of names, so a change here must be made there too.
QList<QLineEdit *> F_TipologiaArticoliSpiaggia::dimensioni() const
{
    return {LarghezzaArticoloLibero, AltezzaArticoloLibero, LarghezzaArticoloOccupato, AltezzaArticoloOccupato};
}

// Guards the keys of the kind list and of the four size boxes, which build() places under this
// filter. Returning true swallows the event.
bool F_TipologiaArticoliSpiaggia::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Tipo && event->type() == QEvent::KeyPress) {
        // The kind is only picked from its list; Enter and Esc are the window's.
        const int tasto = static_cast<QKeyEvent *>(event)->key();
        // Any key outside this list is swallowed, letters and arrows included, so the kind cannot
        // change by a stray key. Tab and Backtab pass, to keep moving through the fields.
        return tasto != Qt::Key_Return && tasto != Qt::Key_Enter && tasto != Qt::Key_Escape && tasto != Qt::Key_Tab
               && tasto != Qt::Key_Backtab;
    }
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (box && dimensioni().contains(box)) {
        // A typed point goes in as a comma, so 1.5 on the keypad reads 1,5. The original key is
        // swallowed, or both characters would appear.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->text() == QLatin1String(".")) {
            box->insert(QStringLiteral(","));
            return true;
        }
        // The text is put in its normal form on leaving the box. The event is not swallowed, as
        // the box still needs it to lose the focus properly.
        if (event->type() == QEvent::FocusOut)
            box->setText(ArticoliSpiaggia::dimensione(box->text()));
    }
    return CatalogoSpiaggiaForm::eventFilter(watched, event);
}

// The predefined pictures are installed before the list is read, so that they are in the folder
// when a row is shown. The record is fixed last, on the fields as they stand after loading.
void F_TipologiaArticoliSpiaggia::Form_Load()
{
    centreOnScreen();
    ImmaginiPredefiniteSpiaggia::installa(m_articoli.cartellaImmagini());
    Aggiorna_Click();
    m_record.fissa();
}

void F_TipologiaArticoliSpiaggia::setColore(int colore)
{
    m_colore = colore;
    rooms::ElencoTipologie::coloraCampione(*Colore, colore);
}

// Reads the types again and refills the grid. Column 4 has empty text because its cell background
// carries the colour. Heights come before widths here, the opposite of dimensioni(), and
// RigheArt_Click reads them back in this same order.
void F_TipologiaArticoliSpiaggia::Aggiorna_Click()
{
    QList<QStringList> righe;
    QList<int> colori;
    for (const ArticoloSpiaggia &a : m_articoli.elenco(&m_elenco)) {
        righe << QStringList{QString::number(a.indice), a.codiceArticolo,  a.articolo,         a.tipo,
                             QString(),                 a.immagineLibero,  a.immagineOccupato, a.altezzaLibero,
                             a.larghezzaLibero,         a.altezzaOccupato, a.larghezzaOccupato};
        colori << a.colore;
    }
    RigheArt->setCols(11);
    riempiGriglia(*RigheArt, righe, ColonnaColore, colori);
    DimensionaGriglia_Click();
}

// Gives the visible columns the widths of the boxes above them. The index, picture and size
// columns get width 0: they are hidden from the operator but still hold the text RigheArt_Click
// reads.
void F_TipologiaArticoliSpiaggia::DimensionaGriglia_Click()
{
    QList<std::pair<QString, int>> colonne{{QString(), 0},
                                           {QStringLiteral("Codice"), twips(CodiceArticolo) + 20},
                                           {QStringLiteral("Articolo"), twips(Articolo)},
                                           {QStringLiteral("Tipo"), twips(Tipo)},
                                           {QStringLiteral("Colore"), twips(Colore) + twips(Command2)}};
    for (const char *campo : {"PercorsoImmagineArticoloLibero", "PercorsoImmagineArticoloOccupato", "AltezzaArticoloLibero",
                              "LarghezzaArticoloLibero", "AltezzaArticoloOccupato", "LarghezzaArticoloOccupato"})
        colonne.emplace_back(QString::fromLatin1(campo), 0);
    dimensionaGriglia(*RigheArt, colonne);
}

// Brings the clicked row into the boxes for editing; a result of 0 from evidenziaRiga means there
// is no row to load. The record is fixed at the end, once all the boxes hold the row's values.
void F_TipologiaArticoliSpiaggia::RigheArt_Click()
{
    const int r = evidenziaRiga(ColonnaColore);
    if (r == 0)
        return;
    Indice->setText(RigheArt->textMatrix(r, 0));
    CodiceArticolo->setText(RigheArt->textMatrix(r, 1));
    Articolo->setText(RigheArt->textMatrix(r, 2));
    // A kind that is not in the list gives -1 from findText, which leaves the box with nothing
    // selected.
    Tipo->setCurrentIndex(Tipo->findText(RigheArt->textMatrix(r, 3)));
    setColore(RigheArt->cellBackColor(r, ColonnaColore));
    // The names that follow come from storage, so neither counts as a file chosen in this editing.
    // Setting them also triggers the change methods, which draw the previews.
    m_sceltaLibero = m_sceltaOccupato = false;
    PercorsoImmagineArticoloLibero->setText(RigheArt->textMatrix(r, 5));
    PercorsoImmagineArticoloOccupato->setText(RigheArt->textMatrix(r, 6));
    AltezzaArticoloLibero->setText(RigheArt->textMatrix(r, 7));
    LarghezzaArticoloLibero->setText(RigheArt->textMatrix(r, 8));
    AltezzaArticoloOccupato->setText(RigheArt->textMatrix(r, 9));
    LarghezzaArticoloOccupato->setText(RigheArt->textMatrix(r, 10));
    m_record.fissa();
}

// Shared by the two picture buttons; the references tell which side's preview, name box and flag
// to change. Cancelling the dialog leaves all three as they were.
void F_TipologiaArticoliSpiaggia::scegliImmagine(QLabel &immagine, QLineEdit &nome, bool &scelta)
{
    const QString percorso =
        m_ctx.dialogs.openFile(QStringLiteral("Trova Immagine"), QStringLiteral("Immagini |*.jpg;*.gif;*.bmp"));
    m_ctx.stato.consegne.PercorsoFileSelezionato = percorso;
    // A file dialog may move the working directory, so it is set back to the program's folder.
    // This comes before the test for an empty path, to hold on a cancel too.
    if (!m_ctx.stato.programma.PercorsoProgramma.isEmpty())
        QDir::setCurrent(m_ctx.stato.programma.PercorsoProgramma);
    if (percorso.isEmpty())
        return;
    const QPixmap pixmap(percorso);
    if (!pixmap.isNull())
        immagine.setPixmap(pixmap.scaled(immagine.size(), Qt::KeepAspectRatio));
    // The name box receives the full path. Its change method finds a separator in it and returns
    // at once, so the preview drawn just above stays.
    scelta = true;
    nome.setText(percorso);
    m_ctx.stato.consegne.PercorsoFileSelezionato.clear();
}

void F_TipologiaArticoliSpiaggia::Command8_Click()
{
    scegliImmagine(*ImmagineArticoloLibero, *PercorsoImmagineArticoloLibero, m_sceltaLibero);
}

void F_TipologiaArticoliSpiaggia::Command1_Click()
{
    scegliImmagine(*ImmagineArticoloOccupato, *PercorsoImmagineArticoloOccupato, m_sceltaOccupato);
}

// Runs when the text of a hidden name box changes, be it from a row click, a clearing or a chosen
// file. An empty name clears the preview.
void F_TipologiaArticoliSpiaggia::mostraImmagine(QLabel &immagine, const QString &nome)
{
    if (nome.isEmpty()) {
        immagine.clear();
        return;
    }
    // A chosen file is shown already; a stored name is looked for in the pictures folder only.
    if (nome.contains(u'/') || nome.contains(u'\\'))
        return;
    const QPixmap pixmap(QDir(m_articoli.cartellaImmagini()).filePath(nome));
    if (!pixmap.isNull())
        immagine.setPixmap(pixmap.scaled(immagine.size(), Qt::KeepAspectRatio));
}

void F_TipologiaArticoliSpiaggia::PercorsoImmagineArticoloLibero_Change()
{
    mostraImmagine(*ImmagineArticoloLibero, PercorsoImmagineArticoloLibero->text());
}

void F_TipologiaArticoliSpiaggia::PercorsoImmagineArticoloOccupato_Change()
{
    mostraImmagine(*ImmagineArticoloOccupato, PercorsoImmagineArticoloOccupato->text());
}

void F_TipologiaArticoliSpiaggia::SelezionaColore_Click()
{
    if (const std::optional<int> scelto = rooms::ElencoTipologie::scegliColore(m_ctx))
        setColore(*scelto);
}

bool F_TipologiaArticoliSpiaggia::ControllaEsistenzaColore()
{
    return rooms::ElencoTipologie::coloreDisponibile(m_ctx, m_articoli.coloreLibero(m_colore, indiceMostrato()),
                                                     ArticoliSpiaggia::MessaggioColoreUsato);
}

// Saves the shown article. The checks run in order: colour, fields, sizes, then the operator's
// consent if the article exists. Each failure returns with the boxes as they are, so the typing is
// not lost.
void F_TipologiaArticoliSpiaggia::Command2_Click()
{
    if (!ControllaEsistenzaColore())
        return;
    ArticoloSpiaggia a;
    a.indice = indiceMostrato();
    a.codiceArticolo = CodiceArticolo->text();
    a.articolo = Articolo->text();
    a.tipo = Tipo->currentText();
    a.colore = m_colore;
    a.immagineLibero = PercorsoImmagineArticoloLibero->text();
    a.immagineOccupato = PercorsoImmagineArticoloOccupato->text();
    a.sceltaLibero = m_sceltaLibero;
    a.sceltaOccupato = m_sceltaOccupato;
    a.caricata = m_caricata;
    if (const std::optional<rooms::Rifiuto> rifiuto = ArticoliSpiaggia::controlla(a)) {
        rifiuta(*rifiuto);
        return;
    }
    // Every size read before anything is asked or written: one that is no size is refused, named.
    const QString nomi[] = {QStringLiteral("Larghezza Articolo Libero"), QStringLiteral("Altezza Articolo Libero"),
                            QStringLiteral("Larghezza Articolo Occupato"), QStringLiteral("Altezza Articolo Occupato")};
    const QList<QLineEdit *> caselle = dimensioni();
    for (qsizetype i = 0; i < caselle.size(); ++i) {
        // Put in normal form again here, because saving can start while a size box still has the
        // focus and the event filter has not yet treated it.
        caselle[i]->setText(ArticoliSpiaggia::dimensione(caselle[i]->text()));
        if (!shared::NumeroCorretto(caselle[i], nomi[i], ArticoliSpiaggia::regolaDimensione(), m_ctx.dialogs))
            return;
    }
    if (m_articoli.esiste(a.indice) && !conferma(QStringLiteral("Attenzione si stà aggiornando un articolo già esistente. Continuare?")))
        return;
    // The sizes are copied after the loop, so the record holds the normalised text and not what
    // was typed.
    a.larghezzaLibero = LarghezzaArticoloLibero->text();
    a.altezzaLibero = AltezzaArticoloLibero->text();
    a.larghezzaOccupato = LarghezzaArticoloOccupato->text();
    a.altezzaOccupato = AltezzaArticoloOccupato->text();
    const CatalogoSpiaggia::Esito esito = rooms::ElencoTipologie::salvaRiga(
        *this, m_ctx, a, [this] { Aggiorna_Click(); }, [this](auto &r, auto *scontro) { return m_articoli.salva(r, scontro); });
    if (!rooms::ElencoTipologie::salvataggioEseguito(m_ctx, esito, ArticoliSpiaggia::MessaggioColoreUsato,
                                                     ArticoliSpiaggia::MessaggioCodiceInUso, CodiceArticolo))
        return;
    PulisciCampi();
    Aggiorna_Click();
    CodiceArticolo->setFocus();
}

// Deletes the shown article. The helper gets its steps as functions: delete, find the stored code,
// test its use, reload the row. The code comes from storage and not from the box, which may have
// been edited since. An article counts as in use if it appears in the price list or in the beach
// structure.
void F_TipologiaArticoliSpiaggia::Command15_Click()
{
    if (!cancellaMostrata(
            QStringLiteral("Attenzione, selezionare l'articolo da cancellare"), QStringLiteral("Attenzione, cancellare l'articolo selezionato?"),
            [this](std::int32_t indice, auto *scontro) { return m_articoli.cancella(indice, m_caricata, scontro); },
            [this](std::int32_t indice) { return m_articoli.codiceSalvato(indice); },
            [this](const QString &codice) {
                const shared::Lookups lookups(m_ctx.stato, m_ctx.errori, m_ctx.avvisi);
                return lookups.ArticoloInListinoSpiaggia(codice, QStringLiteral("Articolo")) || lookups.ArticoloInStrutturaSpiaggia(codice);
            },
            [this](std::int32_t indice) { rooms::ElencoTipologie::ricaricaRiga(*this, indice, [this] { Aggiorna_Click(); }); }))
        return;
    PulisciCampi();
    Aggiorna_Click();
    operazioneEffettuata();
}

void F_TipologiaArticoliSpiaggia::Nuovo_Click()
{
    // Asked before anything is cleared: on a refusal the fields and the highlighted row stay.
    if (!confirmLeave())
        return;
    PulisciCampi();
    PulisciGriglia();
    CodiceArticolo->setFocus();
}

// Returns the boxes to an empty article. Clearing the two name boxes also clears the previews
// through their change methods. The record is fixed last, so that the emptied state is the one it
// holds.
void F_TipologiaArticoliSpiaggia::PulisciCampi()
{
    nessunaRiga();
    CodiceArticolo->clear();
    Articolo->clear();
    m_sceltaLibero = m_sceltaOccupato = false;
    PercorsoImmagineArticoloLibero->clear();
    PercorsoImmagineArticoloOccupato->clear();
    Tipo->setCurrentIndex(-1);
    for (QLineEdit *e : dimensioni())
        e->clear();
    setColore(ColoriCamere::NessunColore);
    m_record.fissa();
}

void F_TipologiaArticoliSpiaggia::PulisciGriglia()
{
    pulisciEvidenziazione(ColonnaColore);
}

} // namespace vm::beach
