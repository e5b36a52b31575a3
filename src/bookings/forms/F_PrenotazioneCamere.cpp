// The room lines of the booking: the entry row and ">>", taking a line out for editing, the rooms
// handed over by the room board, the grid's layout and the rooms total.
#include "bookings/forms/F_Prenotazione.h"

#include "bookings/CampiScheda.h"
#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/PannelloClienti.h"
#include "bookings/forms/VistaGriglia.h"

#include "settings/MultiAzienda.h"
#include "shared/Availability.h"
#include "shared/Conversioni.h"
#include "shared/Lookups.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"

#include "ui/Colours.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace vm::bookings {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;
using vm::ui::Twips;

namespace {

// One text serves both clashes Command7_Click looks for: with the bookings Availability knows, and
// with another line of this same booking.
const QString kPeriodoImpegnato = QStringLiteral("Attenzione il periodo è già impegnato da una prenotazione");

} // namespace

// Only redraws the grid from m_scheda.camere; the list is the truth and the grid a picture of it.
// After a change that also moves the total, call FormattaGriglia_Click, which ends up here as
// well.
void F_Prenotazione::mostraCamere()
{
    VistaGriglia::mostra(m_scheda.camere.righe(), *GrigliaCamerePrenotate);
}

// Puts the entry row into the list. The checks and the question come first and return before
// anything is changed, so a refused entry stays in its boxes, and a line out for editing stays
// held in m_cameraFuori with RigaInModifica still set.
void F_Prenotazione::Command7_Click()
{
    const QString nc = NC->text();
    if (m_ctx.MultiAzienda()) {
        const QString azienda = settings::MultiAzienda(m_ctx.stato, m_ctx.errori, m_ctx.avvisi).TrovaAziendaCamera(nc);
        if (azienda != CodiceAzienda->text()) {
            m_ctx.dialogs.message(QStringLiteral("OPERAZIONE NON POSSIBILE!") + QStringLiteral("\r\r")
                                      + QStringLiteral("Camera associata all'azienda ") + azienda,
                                  Buttons::Ok, Icon::Information);
            return;
        }
    }
    // Both results are tested before they are dereferenced further down: text that gives no date
    // stops here together with an empty room number.
    const auto arrivo = CampiScheda::data(Arrivo->text());
    const auto partenza = CampiScheda::data(Partenza->text());
    if (nc.isEmpty() || !arrivo || !partenza) {
        m_ctx.dialogs.message(QStringLiteral("Selezionare correttamente i campi"), Buttons::Ok, Icon::Critical);
        NC->setFocus();
        return;
    }
    // The stay needs at least one night: from the 10th to the 11th passes, from the 10th to the
    // 10th is refused.
    if (*arrivo >= *partenza) {
        m_ctx.dialogs.message(QStringLiteral("Valorizzare correttamente le date"), Buttons::Ok, Icon::Critical);
        Arrivo->setFocus();
        return;
    }
    // An unknown room is not refused outright. The question is put only when EsisteCamera fails,
    // and answering no leaves the entry as typed.
    if (!shared::Lookups(m_ctx.stato, m_ctx.errori, m_ctx.avvisi).EsisteCamera(nc)
        && m_ctx.dialogs.message(QStringLiteral("Attenzione la camera selezionata non esiste, continuare comunque?"), Buttons::YesNo,
                                 Icon::Information, QString(), Answer::No)
               == Answer::No) {
        NC->setFocus();
        return;
    }
    // The line being edited does not clash with itself in the second test: the double click took
    // it out of m_scheda.camere, so sovrapposta sees only the other lines.
    if (shared::Availability(m_ctx.stato, m_ctx.errori).CameraOccupata(chiave(), nc, *arrivo, *partenza)
        || m_scheda.camere.sovrapposta(nc, *arrivo, *partenza)) {
        m_ctx.dialogs.message(kPeriodoImpegnato, Buttons::Ok, Icon::Critical);
        return;
    }

    // Price and rate are checked as typed before importo turns them into numbers for the line.
    if (!shared::NumeroCorretto(PrezzoCamera, QStringLiteral("Prezzo"), m_ctx.dialogs)
        || !shared::NumeroCorretto(IvaCamera, siglaImposta(), m_ctx.dialogs))
        return;
    // A rate that reads as 0 is replaced by the configured IvaPrenotazioni, so a line entered here
    // carries 0 only when the configuration does too.
    double iva = CampiScheda::importo(IvaCamera->text());
    if (iva == 0)
        iva = m_ctx.stato.configurazione.IvaPrenotazioni;
    // The cells follow the column order of RigheCamere, the line number left empty because it goes
    // in as the first argument. That number and m_indiceCameraFuori come from the line taken out,
    // so an edited line keeps its place and its Indice.
    m_scheda.camere.inserisci(CampiScheda::numero(IndiceRigaCamere->text()),
                              {QString(), nc, CodiceTipologia->currentText(), arrivo->toDateText(), partenza->toDateText(),
                               CampiScheda::numeroSemplice(CampiScheda::importo(PrezzoCamera->text())),
                               CampiScheda::numeroSemplice(iva), m_indiceCameraFuori});
    // Has to come before PulisciCampiListaCamere, which hands any line still held here back to the
    // list: the old copy would then stand beside the edited one.
    m_cameraFuori.reset(); // put back as edited
    PulisciCampiListaCamere();
    PulisciGrigliaListaCamere();
    FormattaGriglia_Click();
    // A new guest entry, with its new code; a guest changed in the panel stays as typed.
    if (CampiScheda::numero(Clienti->RigaClienteSelezionato->text()) != 0 && !Clienti->modificato())
        Clienti->Command1_Click();
    CaricaComboCamereAssociate();
    // Only a booking with a single room line leaves no doubt about the guest's room, so only then
    // are its number and dates proposed to the guest panel.
    if (m_scheda.camere.conteggio() == 1)
        Clienti->proponiCamera(m_scheda.camere.cella(0, RigheCamere::NroCamera), m_scheda.camere.cella(0, RigheCamere::DataArrivo),
                               m_scheda.camere.cella(0, RigheCamere::DataPartenza));
    NC->setFocus();
    // Lets GrigliaCamerePrenotate_Click answer single clicks again; it does nothing while a line
    // is being edited.
    RigaInModifica = false;
}

// Moves a line from the list to the entry row. The list no longer holds it, so m_cameraFuori keeps
// a whole copy until Command7_Click replaces it or rimettiCameraFuori puts it back.
void F_Prenotazione::GrigliaCamerePrenotate_DblClick()
{
    int riga = VistaGriglia::riga(GrigliaCamerePrenotate->row());
    if (riga < 0 || riga >= m_scheda.camere.conteggio())
        return;
    // A line already out goes back as it stood before this one comes out: the entry shows one.
    if (m_cameraFuori) {
        const int prima = CampiScheda::numero(m_cameraFuori->at(RigheCamere::IndiceRiga)) - 1;
        rimettiCameraFuori();
        if (prima <= riga)
            ++riga;
    }
    RigaInModifica = true;
    const QStringList linea = m_scheda.camere.togli(riga);
    m_cameraFuori = linea;
    IndiceRigaCamere->setText(linea.at(RigheCamere::IndiceRiga));
    NC->setText(linea.at(RigheCamere::NroCamera));
    CodiceTipologia->setEditText(linea.at(RigheCamere::CodiceTipologia));
    Arrivo->setText(linea.at(RigheCamere::DataArrivo));
    Partenza->setText(linea.at(RigheCamere::DataPartenza));
    PrezzoCamera->setText(linea.at(RigheCamere::Prezzo));
    IvaCamera->setText(linea.at(RigheCamere::Iva));
    // Indice has no box in the entry row, so it waits in this member for Command7_Click to write
    // it back with the line.
    m_indiceCameraFuori = linea.at(RigheCamere::Indice);
    // Redraws and totals without the line now out; its price counts again once it is put back.
    FormattaGriglia_Click();
    if (CampiScheda::numero(Clienti->RigaClienteSelezionato->text()) != 0 && !Clienti->modificato())
        Clienti->Command1_Click(); // a new guest entry, with its new code
}

// Shows the Sky logo for the room clicked. With Sky disabled, a line being edited or no line under
// the click, the logo stays as it was.
void F_Prenotazione::GrigliaCamerePrenotate_Click()
{
    const int riga = VistaGriglia::riga(GrigliaCamerePrenotate->row());
    if (riga < 0 || RigaInModifica || !m_ctx.stato.configurazione.SkyAbilitato)
        return;
    LogoSky->setVisible(m_ctx.Sky().CameraConSky(m_scheda.camere.cella(riga, RigheCamere::NroCamera)));
}

void F_Prenotazione::CaricaCamerePrenotate()
{
    const auto &elenco = m_ctx.stato.consegne.ElencoPrenotazioneMultipla;
    const shared::Lookups lookups(m_ctx.stato, m_ctx.errori, m_ctx.avvisi);
    // Slot 0 is not read, and the first empty room ends the list: rooms in slots 1 and 2 with slot
    // 3 empty give two lines, whatever slot 4 holds. The limit of 100 stops a list with no empty
    // slot.
    for (int i = 1; i <= 100 && !elenco[size_t(i)][0].isEmpty(); ++i) {
        const QString camera = elenco[size_t(i)][0];
        m_scheda.camere.inserisci(0, {QString(), camera, lookups.TipologiaDellaCamera(camera), elenco[size_t(i)][1],
                                      elenco[size_t(i)][2], QString(), QString()});
    }
    mostraCamere();
    // The lines arrive with no price, so they are priced at once, but only when prices go by room
    // and the list has stays to price.
    if (PrezziACamera->isChecked() && m_scheda.camere.soggiorni() > 0)
        AggiornaPrezzi_Click();
    DimensionaGrigliaCamerePrenotate_Click();
}

void F_Prenotazione::DimensionaGrigliaCamerePrenotate_Click()
{
    const QString titoli[] = {QStringLiteral("IndiceRiga"), QStringLiteral("N°C."),  QStringLiteral("Cod. Tipologia"),
                              QStringLiteral("Data Arr."),  QStringLiteral("Data Part."), QStringLiteral("Prezzo"),
                              siglaImposta(),               QStringLiteral("Indice")};
    // Runs parallel to titoli and to the RigheCamere columns: a column takes the width of the
    // entry box at its place plus 20 twips, and nullptr hides it with width 0. A new column needs
    // its entry in both arrays.
    const QWidget *campi[] = {nullptr, NC, CodiceTipologia, Arrivo, Partenza, PrezzoCamera, nullptr, nullptr};
    for (int c = 0; c < RigheCamere::Colonne; ++c) {
        GrigliaCamerePrenotate->setTextMatrix(0, c, titoli[c]);
        GrigliaCamerePrenotate->setColWidth(c, campi[c] ? Twips::fromPixels(campi[c]->width()) + 20 : 0);
    }
    // Must follow the loop, which has just given the price column the width of PrezzoCamera. It is
    // hidden when prices do not go by room.
    if (!PrezziACamera->isChecked())
        GrigliaCamerePrenotate->setColWidth(RigheCamere::Prezzo, 0);
    for (int c : {1, 3, 4})
        GrigliaCamerePrenotate->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    GrigliaCamerePrenotate->setColAlignment(RigheCamere::Prezzo, Qt::AlignRight | Qt::AlignVCenter);
}

void F_Prenotazione::FormattaGriglia_Click()
{
    // formatta works on the list itself and returns the total, so it runs before the grid is drawn
    // from that list.
    const double totale = m_scheda.camere.formatta();
    mostraCamere();
    TotaleCamerePrenotate->setText(shared::FormattaValuta(totale));
}

void F_Prenotazione::PulisciCampiListaCamere()
{
    rimettiCameraFuori(); // a line given up is the booking's still
    for (QLineEdit *e : {IndiceRigaCamere, NC, Arrivo, Partenza, PrezzoCamera, IvaCamera})
        e->clear();
    // Left filled, it would pass the Indice of the line given up to the next room entered.
    m_indiceCameraFuori.clear();
    CodiceTipologia->setEditText(QString());
}

// Puts the held line back as it was taken out, from the copy and not from the boxes, so whatever
// was typed since is dropped. With no line out it does nothing.
void F_Prenotazione::rimettiCameraFuori()
{
    // The member is emptied before the list is touched, so a second call finds nothing and the
    // line cannot go in twice.
    const std::optional<QStringList> fuori = std::exchange(m_cameraFuori, std::nullopt);
    if (!fuori)
        return;
    m_scheda.camere.inserisci(CampiScheda::numero(fuori->at(RigheCamere::IndiceRiga)), *fuori);
    FormattaGriglia_Click();
    CaricaComboCamereAssociate();
}

// Starts at row 1 because row 0 holds the titles.
void F_Prenotazione::PulisciGrigliaListaCamere()
{
    for (int r = 1; r < GrigliaCamerePrenotate->rows(); ++r)
        for (int c = 0; c < GrigliaCamerePrenotate->cols(); ++c)
            GrigliaCamerePrenotate->setCellBackColor(r, c, vm::ui::Colours::WindowBackground);
    LogoSky->hide();
}

void F_Prenotazione::AggiungiCamera_Click()
{
    if (m_ctx.MultiAzienda())
        m_ctx.setAziendaSelezionata(CodiceAzienda->text());
    // Set before the board is shown, so that it opens with the mode already on. The rooms chosen
    // come back through ElencoPrenotazioneMultipla, read by CaricaCamerePrenotate.
    m_ctx.stato.consegne.ModalitaAggiuntaCamera = true;
    if (m_ctx.mostraAvvio)
        m_ctx.mostraAvvio();
}

} // namespace vm::bookings
