// The pay-TV window's tab of the rooms with pay-TV.
#include "paytv/forms/F_Sky.h"

#include "paytv/forms/PayTvContext.h"

#include "bookings/CampiScheda.h"

#include "shared/StatoGlobale.h"
#include "shared/forms/DomandaModifiche.h"
#include "shared/forms/EvidenziaRiga.h"

#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QLineEdit>

namespace vm::paytv {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;
using vm::ui::Twips;

// The same query fills the grid and m_caricateCamere, so a row clicked later can be looked up by
// its index among the rows loaded with it.
void F_Sky::AggiornaGrigliaCamere_Click()
{
    riempi(*GrigliaCamere, m_elenchi.camere(&m_caricateCamere));
    DimensionaGrigliaCamere_Click();
}

void F_Sky::DimensionaGrigliaCamere_Click()
{
    GrigliaCamere->setRedraw(false);
    // Column 0 carries the row's index. Zero width hides it from the operator, while
    // GrigliaCamere_Click still reads it from there.
    GrigliaCamere->setColWidth(0, 0);
    GrigliaCamere->setTextMatrix(0, 1, QStringLiteral("Camera"));
    // The column follows its edit box: a box of 1800 twips gives about 1820, so from the grid's
    // left edge at 120 the next column starts near 1940, where NoteCamera stands.
    GrigliaCamere->setColWidth(1, Twips::fromPixels(NroCamera->width()) + 20);
    GrigliaCamere->setTextMatrix(0, 2, QStringLiteral("Note Camera"));
    GrigliaCamere->setColWidth(2, Twips::fromPixels(NoteCamera->width()) + 20);
    GrigliaCamere->setRedraw(true);
}

void F_Sky::GrigliaCamere_Click()
{
    const int cliccata = rigaCliccata(*GrigliaCamere);
    if (cliccata == 0)
        return;
    // Leaving an edited room can run Command6_Click, which refills the grid and may move rows.
    // From here on the row to use is r, not cliccata.
    const int r = shared::RigaScelta(m_camera, [this] { return lasciaVoce(m_camera, &F_Sky::Command6_Click); }, *GrigliaCamere, cliccata);
    if (r == 0)
        return; // the room shown stays
    shared::EvidenziaRiga(*GrigliaCamere, m_ctx.stato.griglia, r);
    const std::int32_t indice = bookings::CampiScheda::numero(GrigliaCamere->textMatrix(r, 0));
    m_lettaCamera = m_caricateCamere.riga(indice);
    IndiceCamera->setText(QString::number(indice));
    NroCamera->setText(GrigliaCamere->textMatrix(r, 1));
    NoteCamera->setText(GrigliaCamere->textMatrix(r, 2));
    // Must follow the three setText calls: the values just shown become the starting point, and
    // only later edits count as changes to ask about.
    m_camera.fissa();
}

void F_Sky::Command6_Click()
{
    if (NroCamera->text().isEmpty()) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, inserire una camera!"), Buttons::Ok, Icon::Critical);
        NroCamera->setFocus();
        return;
    }
    const std::int32_t indice = bookings::CampiScheda::numero(IndiceCamera->text());
    const QString camera = NroCamera->text();
    const QString note = NoteCamera->text();
    const auto risposta = registraRiga(ElenchiSky::Tabella::Camere, indice, m_lettaCamera, ElenchiSky::CameraNonSalvata,
                                    [&](const vm::db::Database &db, const shared::RigheCaricate &caricate) {
                                        return ElenchiSky::registraCamera(db, caricate, indice, camera, note);
                                    });
    // No value means the operator declined to overwrite; Annulla is the cancel answer of the later
    // question. Both return before the fields are cleared, so the edit can go on.
    if (!risposta || *risposta == shared::RispostaAltraPostazione::Annulla)
        return; // what was typed stays
    PulisciCampiCamere();
    AggiornaGrigliaCamere_Click();
    NroCamera->setFocus();
}

// Common save path of the rooms and of both queues. An index already in the table needs a
// confirmation first, and a No returns no value without calling salva. An index not found there
// goes straight to the write.
std::optional<shared::RispostaAltraPostazione> F_Sky::registraRiga(
    ElenchiSky::Tabella tabella, std::int32_t indice, const shared::RigheCaricate &caricate, const char *seNonEseguita,
    const std::function<std::optional<ElenchiSky::Scontro>(const vm::db::Database &, const shared::RigheCaricate &)> &salva)
{
    if (m_elenchi.esiste(tabella, indice)
        && m_ctx.dialogs.message(QStringLiteral("Attenzione si stà aggiornando un movimento già esistente. Continuare?"),
                                 Buttons::YesNo, Icon::Question)
               == Answer::No)
        return std::nullopt;
    // A failure is told by the error routine.
    return shared::ScriviDopoDomanda(m_ctx.dialogs, m_ctx.errori, m_ctx.stato.programma.PercorsoArchivioSky,
                                     QString::fromUtf8(seNonEseguita), caricate, salva);
}

void F_Sky::Command7_Click()
{
    // The grid is reloaded whatever the result; only the success message depends on it.
    const bool inserite = m_ctx.code.InserisciTutteLeCamere();
    AggiornaGrigliaCamere_Click();
    if (inserite) // a failure was told, and nothing of it stays
        m_ctx.dialogs.message(QStringLiteral("Inserimento Effettuato!"), Buttons::Ok, Icon::Information);
}

void F_Sky::Command5_Click()
{
    if (!lasciaVoce(m_camera, &F_Sky::Command6_Click))
        return;
    PulisciCampiCamere();
    PulisciGrigliaCamere();
}

// Besides the boxes it drops the loaded row and resets the change tracking, so the emptied form
// does not count as an unsaved edit.
void F_Sky::PulisciCampiCamere()
{
    IndiceCamera->clear();
    NroCamera->clear();
    NoteCamera->clear();
    m_lettaCamera = {};
    m_camera.fissa();
}

// Two records can hold unsaved edits, the queue notice and the room. Each is paired with its own
// save, so closing from one tab also asks about the other.
bool F_Sky::confirmClose()
{
    return shared::ChiediSalvataggio(m_ctx.dialogs, {{m_notifica, [this] { InsCheck_Click(); }}, {m_camera, [this] { Command6_Click(); }}});
}

// An unmodified record is left at once, with no question. The member pointer lets each tab hand in
// its own save method, called on this window if the operator chooses to save.
bool F_Sky::lasciaVoce(const vm::ui::RecordMostrato &voce, void (F_Sky::*registra)())
{
    return !voce.modificato() || shared::ChiediSalvataggio(m_ctx.dialogs, voce, [this, registra] { (this->*registra)(); });
}

void F_Sky::PulisciGrigliaCamere()
{
    shared::PulisciEvidenziazione(*GrigliaCamere);
}

} // namespace vm::paytv
