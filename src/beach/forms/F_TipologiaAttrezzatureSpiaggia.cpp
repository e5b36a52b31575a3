/*
 * Keeps the catalogue of beach equipment: code, description, quantity and notes. The list is read
 * into a grid, a clicked row is copied into the boxes, and saving or deleting goes through
 * m_attrezzature, then clears the boxes and reads the list again. The notes and the index sit in
 * zero-width columns, so the grid also carries what it does not show. The methods that fill, size
 * and read the grid share one column order.
 */
#include "beach/forms/F_TipologiaAttrezzatureSpiaggia.h"

#include "rooms/forms/ElencoTipologie.h"
#include "rooms/forms/FormControls.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/Lookups.h"
#include "shared/forms/ContestoForm.h"
#include "shared/forms/DialoghiCondivisi.h"

#include "ui/FlexGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vm::beach {

using rooms::controls::make;

// Builds the controls and then sets their keys; the frame comes first because the boxes are placed
// inside it. Enter goes from code to description to quantity, and from the quantity it saves. The
// notes box is left out of the Enter and Esc rules but is part of the record.
F_TipologiaAttrezzatureSpiaggia::F_TipologiaAttrezzatureSpiaggia(shared::ContestoForm &ctx, QWidget *parent)
    : CatalogoSpiaggiaForm(ctx, parent), m_attrezzature(ctx.stato, ctx.errori)
{
    costruisciTelaio("F_TipologiaAttrezzatureSpiaggia", QStringLiteral("Attrezzature Spiaggia"));
    CodiceAttrezzatura = make<QLineEdit>(Frame1, "CodiceAttrezzatura", 120, 210, 1095, 345);
    CodiceAttrezzatura->setMaxLength(50);
    Attrezzatura = make<QLineEdit>(Frame1, "Attrezzatura", 1230, 210, 4125, 345);
    Attrezzatura->setMaxLength(250);
    Qta = make<QLineEdit>(Frame1, "Qta", 5370, 210, 555, 345);
    Qta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelNote = rooms::controls::label(Frame1, "LabelNote", QStringLiteral("NOTE ATTREZZATURA"), 6360, 300, 3615);
    Note = make<QPlainTextEdit>(Frame1, "Note", 6360, 570, 3615, 3285);
    QPalette crema = Note->palette();
    crema.setColor(QPalette::Base, vm::ui::Colours::toQColor(0xF2FFFF));
    Note->setPalette(crema);
    setTabOrder(CodiceAttrezzatura, Attrezzatura);
    setTabOrder(Attrezzatura, Qta);
    setTabOrder(Qta, Command2);

    rooms::ElencoTipologie::collegaComandi(*this, m_riempimento);
    using F = rooms::TastiCampi::AlFocus;
    rooms::ElencoTipologie::escPulisce(*this, *m_tasti, {CodiceAttrezzatura, Attrezzatura, Qta, Command2, RigheArt});
    m_tasti->invio(CodiceAttrezzatura, [this] { Attrezzatura->setFocus(); });
    m_tasti->invio(Attrezzatura, [this] { Qta->setFocus(); });
    m_tasti->invio(Qta, [this] { Command2_Click(); });
    m_tasti->alFocus(CodiceAttrezzatura, F::CaretAllaFine);
    m_tasti->alFocus(Attrezzatura, F::CaretAllaFine);
    m_tasti->alFocus(Qta, F::SelezionaTutto);
    shared::PuntoInVirgola(Qta);
    m_record.aggiungi({Indice, CodiceAttrezzatura, Attrezzatura, Qta, Note});
}

void F_TipologiaAttrezzatureSpiaggia::Form_Load()
{
    centreOnScreen();
    Aggiorna_Click();
    m_record.fissa();
}

// The cells are index, code, description, quantity and notes, in the order RigheArt_Click reads
// them. There is no colour column, so riempiGriglia gets none.
void F_TipologiaAttrezzatureSpiaggia::Aggiorna_Click()
{
    QList<QStringList> righe;
    for (const AttrezzaturaSpiaggia &a : m_attrezzature.elenco(&m_elenco))
        righe << QStringList{QString::number(a.indice), a.codiceAttrezzatura, a.attrezzatura, a.qta, a.note};
    RigheArt->setCols(5);
    riempiGriglia(*RigheArt, righe);
    DimensionaGriglia_Click();
}

// Visible columns take the width of the box above plus 20, to line up with it. Index and notes get
// width 0 and keep their text.
void F_TipologiaAttrezzatureSpiaggia::DimensionaGriglia_Click()
{
    dimensionaGriglia(*RigheArt, {{QString(), 0},
                                  {QStringLiteral("Codice"), twips(CodiceAttrezzatura) + 20},
                                  {QStringLiteral("Descrizione Attrezzatura"), twips(Attrezzatura) + 20},
                                  {QStringLiteral("Q.tà"), twips(Qta) + 20},
                                  {QStringLiteral("Note"), 0}});
}

// Loads the clicked row for editing, unless evidenziaRiga answers 0 for no row. The record is
// fixed after the last box is set.
void F_TipologiaAttrezzatureSpiaggia::RigheArt_Click()
{
    const int r = evidenziaRiga();
    if (r == 0)
        return;
    Indice->setText(RigheArt->textMatrix(r, 0));
    CodiceAttrezzatura->setText(RigheArt->textMatrix(r, 1));
    Attrezzatura->setText(RigheArt->textMatrix(r, 2));
    Qta->setText(RigheArt->textMatrix(r, 3));
    Note->setPlainText(RigheArt->textMatrix(r, 4));
    m_record.fissa();
}

// Saves the shown equipment. Nothing is written until the fields, the quantity and, for an
// existing item, the operator's consent have been passed; any return before that leaves the boxes
// untouched or with the quantity normalised.
void F_TipologiaAttrezzatureSpiaggia::Command2_Click()
{
    AttrezzaturaSpiaggia a{indiceMostrato(), CodiceAttrezzatura->text(), Attrezzatura->text(), Qta->text(), Note->toPlainText(), m_caricata};
    if (const std::optional<rooms::Rifiuto> rifiuto = AttrezzatureSpiaggia::controlla(a)) {
        rifiuta(*rifiuto);
        return;
    }
    Qta->setText(AttrezzatureSpiaggia::quantita(Qta->text()));
    if (!shared::NumeroCorretto(Qta, QStringLiteral("Q.tà"), shared::RegolaNumero::quantita(false), m_ctx.dialogs))
        return;
    // The record was filled before the quantity was normalised, so the treated text must be copied
    // in again, or the typed form would be saved.
    a.qta = Qta->text();
    if (m_attrezzature.esiste(a.indice)
        && !conferma(QStringLiteral("Attenzione si stà aggiornando un'attrezzatura già esistente. Continuare?")))
        return;
    const CatalogoSpiaggia::Esito esito = rooms::ElencoTipologie::salvaRiga(
        *this, m_ctx, a, [this] { Aggiorna_Click(); }, [this](auto &r, auto *scontro) { return m_attrezzature.salva(r, scontro); });
    // Equipment has no colour, hence no message for a colour already used. The code box is passed
    // along with the message for a code in use.
    if (!rooms::ElencoTipologie::salvataggioEseguito(m_ctx, esito, nullptr, AttrezzatureSpiaggia::MessaggioCodiceInUso, CodiceAttrezzatura))
        return;
    PulisciCampi();
    CodiceAttrezzatura->setFocus();
    Aggiorna_Click();
}

// Deletes the shown equipment. The use test works on the stored code, so an unsaved edit of the
// code box does not affect it. It looks in the price list alone, under the equipment kind, while
// the article types are also looked for in the beach structure.
void F_TipologiaAttrezzatureSpiaggia::Command15_Click()
{
    if (!cancellaMostrata(
            QStringLiteral("Attenzione, selezionare l'attrezzatura da cancellare"),
            QStringLiteral("Attenzione, cancellare l'attrezzatura selezionata?"),
            [this](std::int32_t indice, auto *scontro) { return m_attrezzature.cancella(indice, m_caricata, scontro); },
            [this](std::int32_t indice) { return m_attrezzature.codiceSalvato(indice); },
            [this](const QString &codice) {
                return shared::Lookups(m_ctx.stato, m_ctx.errori, m_ctx.avvisi).ArticoloInListinoSpiaggia(codice, QStringLiteral("Attrezzatura"));
            },
            [this](std::int32_t indice) { rooms::ElencoTipologie::ricaricaRiga(*this, indice, [this] { Aggiorna_Click(); }); }))
        return;
    PulisciCampi();
    Aggiorna_Click();
    operazioneEffettuata();
    CodiceAttrezzatura->setFocus();
}

void F_TipologiaAttrezzatureSpiaggia::Nuovo_Click()
{
    // Must precede the clearing: a refusal leaves both the boxes and the highlighted row in place.
    if (!confirmLeave())
        return;
    PulisciCampi();
    PulisciGriglia();
    CodiceAttrezzatura->setFocus();
}

// Drops the link to the shown row and empties the boxes. Fixing the record comes last; done
// earlier, it would hold the old values and the clearing itself would look like an edit.
void F_TipologiaAttrezzatureSpiaggia::PulisciCampi()
{
    nessunaRiga();
    CodiceAttrezzatura->clear();
    Attrezzatura->clear();
    Qta->clear();
    Note->clear();
    m_record.fissa();
}

void F_TipologiaAttrezzatureSpiaggia::PulisciGriglia()
{
    pulisciEvidenziazione();
}

} // namespace vm::beach
