/*
 * Edits the beach sectors through a grid of records and a row of boxes for code, name, colour and
 * notes. Aggiorna_Click fills the grid from m_settori, a click on a row copies its cells into the
 * boxes, and Command2_Click builds a record from the boxes and saves it. The colour is held in
 * m_colore and shown by the swatch, and setColore keeps the two in step. After a save or a
 * deletion the boxes are cleared first and the grid is read again afterwards.
 */
#include "beach/forms/F_SettoriSpiaggia.h"

#include "rooms/forms/ElencoTipologie.h"
#include "rooms/forms/FormControls.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/forms/ContestoForm.h"

#include "ui/FlexGrid.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vm::beach {

using rooms::ColoriCamere;
using rooms::controls::make;

F_SettoriSpiaggia::F_SettoriSpiaggia(shared::ContestoForm &ctx, QWidget *parent)
    : CatalogoSpiaggiaForm(ctx, parent), m_settori(ctx.stato, ctx.errori), m_colore(ColoriCamere::NessunColore)
{
    // Has to run first: the controls below take Frame1 as their parent and the tab order ends at
    // Command2, and neither is created in this constructor.
    costruisciTelaio("F_SettoriSpiaggia", QStringLiteral("Settori Spiaggia"));
    CodiceSettore = make<QLineEdit>(Frame1, "CodiceSettore", 120, 210, 1095, 345);
    CodiceSettore->setMaxLength(50);
    Settore = make<QLineEdit>(Frame1, "Settore", 1230, 210, 3555, 345);
    Settore->setMaxLength(250);
    SelezionaColore = make<QPushButton>(Frame1, "SelezionaColore", QStringLiteral("..."), 4800, 210, 375, 345);
    Colore = make<QFrame>(Frame1, "Colore", 5190, 210, 735, 345);
    Colore->setFrameShape(QFrame::Box);
    Colore->setAutoFillBackground(true);
    LabelNote = rooms::controls::label(Frame1, "LabelNote", QStringLiteral("NOTE SETTORE"), 6360, 300, 3615);
    Note = make<QPlainTextEdit>(Frame1, "Note", 6360, 570, 3615, 3285);
    // The palette is copied, changed in its Base role and set back, so the other colours of the
    // box stay as they were.
    QPalette crema = Note->palette();
    crema.setColor(QPalette::Base, vm::ui::Colours::toQColor(0xF2FFFF));
    Note->setPalette(crema);
    setTabOrder(CodiceSettore, Settore);
    setTabOrder(Settore, SelezionaColore);
    setTabOrder(SelezionaColore, Command2);

    rooms::ElencoTipologie::collegaComandi(*this, m_riempimento);
    connect(SelezionaColore, &QPushButton::clicked, this, &F_SettoriSpiaggia::SelezionaColore_Click);
    rooms::ElencoTipologie::escPulisce(*this, *m_tasti, {CodiceSettore, Settore, Command2, SelezionaColore, RigheArt});
    // The handler of the code box just moves the focus on, while that of the name box saves, so
    // the two boxes can be filled and stored from the keyboard.
    m_tasti->invio(CodiceSettore, [this] { Settore->setFocus(); });
    m_tasti->invio(Settore, [this] { Command2_Click(); });
    // m_colore already has this value from the initialiser list; the call is needed to paint the
    // swatch.
    setColore(ColoriCamere::NessunColore);
    m_record.aggiungi({Indice, CodiceSettore, Settore, Note});
    // No input box holds the colour, so it is registered as a function; it reads m_colore when it
    // is called, not the value of this moment.
    m_record.aggiungi([this] { return QString::number(m_colore); });
}

void F_SettoriSpiaggia::Form_Load()
{
    centreOnScreen();
    Aggiorna_Click();
    m_record.fissa();
}

// After construction m_colore changes nowhere else, which keeps the swatch and the value that gets
// saved equal.
void F_SettoriSpiaggia::setColore(int colore)
{
    m_colore = colore;
    rooms::ElencoTipologie::coloraCampione(*Colore, colore);
}

void F_SettoriSpiaggia::Aggiorna_Click()
{
    // The two lists run in step: colori[k] is the colour of righe[k]. The colour cell gets an
    // empty text because the colour travels in the second list.
    QList<QStringList> righe;
    QList<int> colori;
    for (const SettoreSpiaggia &s : m_settori.elenco(&m_elenco)) {
        righe << QStringList{QString::number(s.indice), s.codiceSettore, s.settore, QString(), s.note};
        colori << s.colore;
    }
    RigheArt->setCols(5);
    riempiGriglia(*RigheArt, righe, ColonnaColore, colori);
    DimensionaGriglia_Click();
}

// The order must match the cells built in Aggiorna_Click. The index (column 0) and the notes
// (column 4) get width 0: they are there for RigheArt_Click to read back. The name column is as
// wide as the name box and Command2 together.
void F_SettoriSpiaggia::DimensionaGriglia_Click()
{
    dimensionaGriglia(*RigheArt, {{QString(), 0},
                                  {QStringLiteral("Codice"), twips(CodiceSettore) + 20},
                                  {QStringLiteral("Settore"), twips(Settore) + twips(Command2)},
                                  {QStringLiteral("Colore"), twips(Colore)},
                                  {QStringLiteral("Note"), 0}});
}

void F_SettoriSpiaggia::RigheArt_Click()
{
    // Answer 0 means that there is no row to load, and the boxes keep their contents.
    const int r = evidenziaRiga(ColonnaColore);
    if (r == 0)
        return;
    Indice->setText(RigheArt->textMatrix(r, 0));
    CodiceSettore->setText(RigheArt->textMatrix(r, 1));
    Settore->setText(RigheArt->textMatrix(r, 2));
    // The colour is read back from the cell's background, since the cell has no text.
    setColore(RigheArt->cellBackColor(r, ColonnaColore));
    Note->setPlainText(RigheArt->textMatrix(r, 4));
    m_record.fissa();
}

void F_SettoriSpiaggia::SelezionaColore_Click()
{
    // Without a choice the optional is empty and the present colour stays.
    if (const std::optional<int> scelto = rooms::ElencoTipologie::scegliColore(m_ctx))
        setColore(*scelto);
}

bool F_SettoriSpiaggia::ControllaEsistenzaColore()
{
    return rooms::ElencoTipologie::coloreDisponibile(m_ctx, m_settori.coloreLibero(m_colore, indiceMostrato()),
                                                     SettoriSpiaggia::MessaggioColoreUsato);
}

// Saves in a fixed order: colour check, field check, question, write. Each step that fails returns
// before the write, and the boxes are not cleared.
void F_SettoriSpiaggia::Command2_Click()
{
    if (!ControllaEsistenzaColore())
        return;
    SettoreSpiaggia s{indiceMostrato(), CodiceSettore->text(), Settore->text(), m_colore, Note->toPlainText(), m_caricata};
    if (const std::optional<rooms::Rifiuto> rifiuto = SettoriSpiaggia::controlla(s)) {
        rifiuta(*rifiuto);
        return;
    }
    // The question comes up just for an index that exists already; a new sector is saved without
    // it.
    if (m_settori.esiste(s.indice) && !conferma(QStringLiteral("Attenzione si stà aggiornando un settore già esistente. Continuare?")))
        return;
    const CatalogoSpiaggia::Esito esito = rooms::ElencoTipologie::salvaRiga(
        *this, m_ctx, s, [this] { Aggiorna_Click(); }, [this](auto &r, auto *scontro) { return m_settori.salva(r, scontro); });
    // A code in use leaves the focus where it is.
    if (!rooms::ElencoTipologie::salvataggioEseguito(m_ctx, esito, SettoriSpiaggia::MessaggioColoreUsato,
                                                     SettoriSpiaggia::MessaggioCodiceInUso, nullptr))
        return;
    // Reached after a successful save only, so what was typed is still there when a save is turned
    // down.
    PulisciCampi();
    Aggiorna_Click();
}

void F_SettoriSpiaggia::Command15_Click()
{
    // The first function does the deletion, passing m_caricata as the save does; the last one
    // reloads a single row by its index. When the call answers false, the boxes, the grid and the
    // final message are all left out.
    if (!cancellaMostrata(QStringLiteral("Attenzione, selezionare il settore da cancellare"),
                          QStringLiteral("Attenzione, cancellare il settore selezionata?"),
                          [this](std::int32_t indice, auto *scontro) { return m_settori.cancella(indice, m_caricata, scontro); }, {}, {},
                          [this](std::int32_t indice) { rooms::ElencoTipologie::ricaricaRiga(*this, indice, [this] { Aggiorna_Click(); }); }))
        return;
    PulisciCampi();
    Aggiorna_Click();
    operazioneEffettuata();
}

void F_SettoriSpiaggia::Nuovo_Click()
{
    // Asked before anything is cleared, so that a refusal leaves the boxes as they are.
    if (!confirmLeave())
        return;
    PulisciCampi();
    CodiceSettore->setFocus();
}

void F_SettoriSpiaggia::PulisciCampi()
{
    nessunaRiga();
    CodiceSettore->clear();
    Settore->clear();
    Note->clear();
    setColore(ColoriCamere::NessunColore);
    // Comes last, once the boxes and the colour have their new values, just as in RigheArt_Click.
    m_record.fissa();
}

void F_SettoriSpiaggia::PulisciGriglia()
{
    pulisciEvidenziazione(ColonnaColore);
}

} // namespace vm::beach
