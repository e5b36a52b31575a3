/*
 * Runs the form that pairs rooms with switchboard extension codes. Aggiorna_Click fills the list
 * and, in the same reading, m_caricate, the rows that saving, deleting and rebuilding are compared
 * with. Picking a row copies it into the entry boxes, and m_record remembers that state so that
 * leaving the entry can tell whether something was typed. After a completed write the boxes are
 * emptied and the list is read again, which also renews m_caricate for the next one.
 */
#include "switchboard/forms/F_CorrispondenzaCamereCentralino.h"

#include "switchboard/CorrispondenzeCamere.h"

#include "shared/ControlloPermessi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandaModifiche.h"
#include "shared/forms/DomandeAltraPostazione.h"
#include "shared/forms/EvidenziaRiga.h"
#include "shared/forms/VerificaPermesso.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

#include "db/TextRules.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace vm::switchboard {

F_CorrispondenzaCamereCentralino::F_CorrispondenzaCamereCentralino(SwitchboardContext &context) : m_ctx(context)
{
    // Must come first: the control pointers are null until build() has created them, and both the
    // connections and m_record use them.
    build();
    connect(Command2, &QPushButton::clicked, this, &F_CorrispondenzaCamereCentralino::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &F_CorrispondenzaCamereCentralino::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &F_CorrispondenzaCamereCentralino::Command4_Click);
    connect(Fine, &QPushButton::clicked, this, &F_CorrispondenzaCamereCentralino::Fine_Click);
    connect(RigheArt, &ui::FlexGrid::click, this, &F_CorrispondenzaCamereCentralino::RigheArt_Click);
    connect(RigheArt, &ui::FlexGrid::keyPress, this, &F_CorrispondenzaCamereCentralino::RigheArt_KeyPress);
    m_record.aggiungi({Indice, NroCamera, CorrispondenzaCentralino});
}

void F_CorrispondenzaCamereCentralino::Form_Load()
{
    centreOnScreen();
    // If the archive does not open, an empty Database takes its place and the form still loads.
    // The list and the writes do not go through m_db; they reach the archive by way of the
    // context.
    m_db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio).value_or(vm::db::Database());
    Aggiorna_Click();
    // Fixes the empty entry as the starting state, so that closing an untouched form asks nothing.
    m_record.fissa();
}

bool F_CorrispondenzaCamereCentralino::confirmClose()
{
    // Saving from the question runs the same Command2_Click as the button, with its permission
    // check. A save that is refused or fails does not reach PulisciCampi, so the entry still
    // counts as changed.
    return shared::ChiediSalvataggio(m_ctx.dialogs, m_ctx.stato, shared::ControlloPermessi::Area::Centralino, m_record,
                                     [this] { Command2_Click(); });
}

void F_CorrispondenzaCamereCentralino::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    m_db.close();
}

void F_CorrispondenzaCamereCentralino::Aggiorna_Click()
{
    // m_caricate must be filled by the reading that fills the grid: rows from another moment would
    // make the comparison differ from what the operator sees.
    const QList<QStringList> righe = CorrispondenzeCamere(m_ctx.stato, m_ctx.errori).Elenco(&m_caricate);
    RigheArt->hide();
    // Cutting the grid down to the title row drops the old pairings before the new count is set.
    RigheArt->setRows(1);
    RigheArt->setCols(3);
    RigheArt->setRows(1 + int(righe.size()));
    // Row 0 holds the titles, so pairing r goes to grid row r + 1: three pairings make four rows
    // and fill rows 1 to 3.
    for (int r = 0; r < righe.size(); ++r)
        for (int c = 0; c < 3; ++c)
            RigheArt->setTextMatrix(r + 1, c, righe[r].value(c));
    RigheArt->show();
    DimensionaGriglia_Click();
}

void F_CorrispondenzaCamereCentralino::DimensionaGriglia_Click()
{
    RigheArt->hide();
    const QStringList titoli{QStringLiteral("Indice"), QStringLiteral("N° Camera"), QStringLiteral("Corrisp. Centralino")};
    // The first column has no width: the index stays out of sight, yet RigheArt_Click reads it
    // from there.
    const int larghezze[] = {0, 1505, 1835};
    for (int c = 0; c < 3; ++c) {
        RigheArt->setTextMatrix(0, c, titoli[c]);
        RigheArt->setColWidth(c, larghezze[c]);
    }
    RigheArt->show();
}

void F_CorrispondenzaCamereCentralino::RigheArt_Click()
{
    // A click on the titles selects nothing.
    if (RigheArt->mouseRow() == 0)
        return;
    // Leaving the present entry may save it first, and that rebuilds the list, so the code goes on
    // with the row returned here and does not ask row() again.
    const int riga = shared::RigaScelta(*this, *RigheArt, RigheArt->row());
    if (riga < 1)
        return;
    shared::EvidenziaRiga(*RigheArt, m_ctx.stato.griglia, riga);
    Indice->setText(QString::number(std::int32_t(vm::db::TextRules::val(RigheArt->textMatrix(riga, 0)))));
    NroCamera->setEditText(RigheArt->textMatrix(riga, 1));
    CorrispondenzaCentralino->setText(RigheArt->textMatrix(riga, 2));
    // The boxes were filled by code, not typed: without this the pairing just picked would count
    // as changed.
    m_record.fissa();
}

void F_CorrispondenzaCamereCentralino::RigheArt_KeyPress(int tasto)
{
    // 27 is Escape. The question about unsaved changes is asked only for that key, and refusing to
    // leave keeps both the highlight and the entry.
    if (tasto != 27 || !confirmLeave())
        return;
    PulisciGriglia();
    PulisciCampi();
}

void F_CorrispondenzaCamereCentralino::PulisciGriglia()
{
    shared::PulisciEvidenziazione(*RigheArt);
}

void F_CorrispondenzaCamereCentralino::PulisciCampi()
{
    Indice->clear();
    NroCamera->setEditText(QString());
    CorrispondenzaCentralino->clear();
    // The emptied boxes become the new unchanged state; otherwise clearing them would itself look
    // like an edit.
    m_record.fissa();
}

bool F_CorrispondenzaCamereCentralino::consentito() const
{
    using P = shared::ControlloPermessi;
    return shared::VerificaPermesso(m_ctx.stato, P::Area::Centralino, P::Azione::Modifica, m_ctx.dialogs);
}

void F_CorrispondenzaCamereCentralino::Command2_Click()
{
    if (!consentito())
        return;
    // An empty Indice reads as 0, the value for no pairing picked, and the save then adds a
    // pairing.
    const auto indice = std::int32_t(vm::db::TextRules::val(Indice->text()));
    const QString nroCamera = NroCamera->currentText();
    const QString codice = CorrispondenzaCentralino->text();
    // The values were copied from the boxes beforehand, so a write repeated after the question
    // stores what stood there at the click.
    const auto risposta = shared::ScriviDopoDomanda(
        m_ctx.dialogs, m_ctx.errori, m_ctx.stato.programma.PercorsoArchivio, QString::fromUtf8(CorrispondenzeCamere::NonRegistrata),
        m_caricate, [&](const vm::db::Database &db, const shared::RigheCaricate &caricate) {
            return CorrispondenzeCamere::Registra(db, caricate, indice, nroCamera, codice);
        });
    if (!risposta || *risposta == shared::RispostaAltraPostazione::Annulla)
        return; // the boxes keep what was typed
    // Saved, or the operator chose to see what is stored.
    PulisciCampi();
    Aggiorna_Click();
    NroCamera->setFocus(Qt::OtherFocusReason);
}

void F_CorrispondenzaCamereCentralino::Command3_Click()
{
    const auto indice = std::int32_t(vm::db::TextRules::val(Indice->text()));
    // Deleting needs a pairing picked from the list; text typed in the boxes alone leaves the
    // index at 0.
    if (indice == 0) {
        m_ctx.dialogs.message(QString::fromUtf8(MessaggioNessuna), ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    if (m_ctx.dialogs.message(QString::fromUtf8(DomandaCancellazione), ui::Buttons::YesNo, ui::Icon::Question) != ui::Answer::Yes)
        return;
    if (!consentito())
        return;
    std::optional<shared::AltraPostazione::Conflitto> conflitto;
    // Three outcomes follow. A deletion done empties the boxes, reloads and confirms; a conflict
    // for which the shared question returns true only empties and reloads; anything else returns
    // with boxes and list as they were.
    const bool cancellata = CorrispondenzeCamere(m_ctx.stato, m_ctx.errori).Cancella(indice, m_caricate, &conflitto);
    // Refused, the pairing reloads as a save refused reloads it: the boxes emptied, the list read again.
    if (!cancellata && !(conflitto && shared::RifiutoCancellazioneAltraPostazione(m_ctx.dialogs, *conflitto)))
        return;
    PulisciCampi();
    Aggiorna_Click();
    if (cancellata)
        shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
}

void F_CorrispondenzaCamereCentralino::Command4_Click()
{
    // The table rebuilt empties the entry: a pairing typed is asked about first.
    if (!confirmLeave())
        return;
    if (m_ctx.dialogs.message(QString::fromUtf8(DomandaRicrea), ui::Buttons::YesNo, ui::Icon::Question) != ui::Answer::Yes)
        return;
    if (!consentito())
        return;
    // A copy, so that `lette` stays the table as the list showed it even if m_caricate is reloaded
    // meanwhile. Ricrea receives it next to `caricate`, the rows the helper passes for that
    // particular try.
    const shared::RigheCaricate lette = m_caricate;
    const auto risposta = shared::ScriviDopoDomanda(
        m_ctx.dialogs, m_ctx.errori, m_ctx.stato.programma.PercorsoArchivio, QString::fromUtf8(CorrispondenzeCamere::NonCreate),
        lette, [&](const vm::db::Database &db, const shared::RigheCaricate &caricate) {
            return CorrispondenzeCamere::Ricrea(db, caricate, lette);
        });
    if (!risposta || *risposta == shared::RispostaAltraPostazione::Annulla)
        return;
    PulisciCampi();
    Aggiorna_Click();
    // The other answer that gets this far is the operator's choice to see what is stored: the list
    // is reloaded, but nothing was rebuilt and there is nothing to confirm.
    if (*risposta == shared::RispostaAltraPostazione::Sovrascrivi)
        shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
}

void F_CorrispondenzaCamereCentralino::Fine_Click()
{
    // The form is unloaded only once the question about unsaved changes lets it go.
    if (confirmLeave())
        unloadForm();
}

} // namespace vm::switchboard
