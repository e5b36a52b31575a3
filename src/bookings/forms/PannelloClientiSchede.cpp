// The police guest cards: the card mode, in which a click on a guest of the list marks or unmarks
// it instead of loading it, and the print of the marked guests' cards with the persons lodged
// with each head.
#include "bookings/forms/PannelloClienti.h"

#include "bookings/CampiScheda.h"
#include "bookings/MappaAnagrafiche.h"
#include "bookings/SchedeNotifica.h"
#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/F_Prenotazione.h"

#include "settings/MultiAzienda.h"
#include "settings/forms/IntestazioneStampa.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "reports/ReportEngine.h"
#include "ui/Colours.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace vm::bookings {

namespace {

using M = MappaAnagrafiche;

} // namespace

// The box has already taken its new state when this runs, so a refusal has to turn it back. Once
// the guest is let go, list and panel are emptied first and the controls are then set from the
// box's state.
void PannelloClienti::ModalitaSchedaNotifica_Click()
{
    // The mode empties the panel: a guest changed there is asked about first, and "Annulla" leaves
    // the mode as it was.
    if (!lascia()) {
        // Blocks the box's signals while its state is put back, so that the refusal is not taken
        // for another change of mode.
        const QSignalBlocker blocco(ModalitaSchedaNotifica);
        ModalitaSchedaNotifica->setChecked(!ModalitaSchedaNotifica->isChecked());
        return;
    }
    PulisciGrigliaAnagrafiche();
    PulisciCampiCliente();
    AbilitaDisabilitaFrameSchedeNotifica();
}

void PannelloClienti::SelezioneModalitaSchedaNotificaCliente()
{
    const int riga = GrigliaAnagrafiche->row();
    if (riga <= 0 || riga >= GrigliaAnagrafiche->rows())
        return;
    // An empty mark cell means the guest is not marked yet, so this is the state after the click,
    // not before it.
    const bool segnata = m_righe.cella(riga - 1, M::Segno).isEmpty();
    const QString testo = segnata ? QString::fromLatin1(SchedeNotifica::Segno) : QString();
    // The mark goes into the data as well as the grid: the print collects the marked guests from
    // m_righe, and a mark in the grid alone would not be printed.
    m_righe.righe().setCella(riga - 1, M::Segno, testo);
    GrigliaAnagrafiche->setTextMatrix(riga, M::Segno, testo);
    GrigliaAnagrafiche->setCellBackColor(riga, M::Segno, segnata ? SchedeNotifica::ColoreSegno : vm::ui::Colours::WindowBackground);
}

// Sets the controls from the box's state alone, so it has to be called after each change of that
// state. Three buttons and the tab at index 1 are closed while the mode is on, and the print
// controls while it is off.
void PannelloClienti::AbilitaDisabilitaFrameSchedeNotifica()
{
    const bool attiva = ModalitaSchedaNotifica->isChecked();
    ModalitaSchedaNotifica->setStyleSheet(attiva ? QStringLiteral("color: rgb(192, 0, 0);") : QStringLiteral("color: black;"));
    StampaModuloArrivo->setEnabled(attiva);
    TipoStampaSchedaNotifica->setEnabled(attiva);
    for (QPushButton *b : {Command1, Command10, Command4})
        b->setEnabled(!attiva);
    m_scheda.SSTab2->setTabEnabled(1, !attiva);
    FrameStampaSchedeDiNotifica->setVisible(attiva);
    if (attiva) {
        FrameStampaSchedeDiNotifica->raise();
        StampaModuloArrivo->setFocus();
    } else {
        // A disabled widget cannot take the focus, so this comes after the loop that enables
        // Command1 again.
        Command1->setFocus();
    }
}

// Leaves the mode without asking or emptying anything here. setChecked does not emit clicked(), so
// the controls are brought into line by the explicit call.
void PannelloClienti::Command16_Click()
{
    ModalitaSchedaNotifica->setChecked(false);
    FrameStampaSchedeDiNotifica->hide();
    AbilitaDisabilitaFrameSchedeNotifica();
}

void PannelloClienti::StampaModuloArrivo_Click()
{
    using vm::ui::Buttons;
    using vm::ui::Icon;
    // A company's cards carry its letterhead; the shared settings row is not touched.
    settings::MultiAzienda azienda(m_ctx.stato, m_ctx.errori, m_ctx.avvisi);
    if (m_ctx.MultiAzienda())
        azienda.ImpostaDatiAzienda(m_scheda.CodiceAzienda->text());

    // The same marked guests in two forms and in the same order: bare keys for the report's
    // selection formula, and keys with their persons for the saved rows.
    QList<std::int32_t> chiavi;
    QList<std::pair<std::int32_t, QString>> persone;
    for (const int r : SchedeNotifica::segnate(m_righe)) {
        const std::int32_t chiave = CampiScheda::numero(m_righe.cella(r, M::Indice));
        chiavi << chiave;
        persone.append({chiave, SchedeNotifica::persone(m_righe, r)});
    }
    if (chiavi.isEmpty()) {
        m_ctx.dialogs.message(QString::fromUtf8(SchedeNotifica::MessaggioNessuna), Buttons::Ok, Icon::Critical);
        azienda.RipristinaBackupConfigurazione();
        return;
    }
    // The cards read the lists from the saved rows: nothing is printed when they cannot be written.
    if (!SchedeNotifica(m_ctx.stato, m_ctx.errori).ScriviPersoneAssociate(persone, m_scheda.scheda().caricata.letto)) {
        azienda.RipristinaBackupConfigurazione();
        return;
    }

    reports::ReportRequest richiesta;
    richiesta.templateName = SchedeNotifica::modello(TipoStampaSchedaNotifica->currentText());
    richiesta.archivePath = m_ctx.stato.programma.PercorsoArchivio;
    richiesta.formula = SchedeNotifica::formula(chiavi);
    richiesta.destination = reports::ReportRequest::Destination::Preview;
    if (m_ctx.stato.stampanti.StampanteDocsTrovata)
        richiesta.printerName = m_ctx.stato.stampanti.StampanteDocs;
    // Takes the letterhead from azienda, so it has to run after the company's data is set and
    // before it is restored.
    settings::IntestazioneStampa::applica(azienda, richiesta);
    const reports::ReportEngine engine = m_ctx.reportEngine();
    // Tries again for as long as GestioneErrore returns true, passing it the attempt's number from
    // 1 up. A false answer shows the error and ends the loop, so success and failure both reach
    // the restore below.
    for (int tentativo = 1;; ++tentativo) {
        try {
            engine.print(richiesta, window());
            break;
        } catch (...) {
            const auto [numero, descrizione] = shared::GestoreErrori::descrivi(std::current_exception());
            if (!m_ctx.errori.GestioneErrore(numero, descrizione, tentativo)) {
                m_ctx.dialogs.message(QStringLiteral("La stampa non è stata eseguita.\n\n") + QString::number(numero) + u' '
                                          + descrizione,
                                      Buttons::Ok, Icon::Exclamation);
                break;
            }
        }
    }
    azienda.RipristinaBackupConfigurazione();
}

} // namespace vm::bookings
