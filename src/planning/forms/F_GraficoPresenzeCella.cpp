// A cell of the chart: what a click on a bar tells, opening its booking, and the rooms collected
// by dragging over free half-days and handed to a new booking.
#include "planning/forms/F_GraficoPresenze.h"

#include "planning/PlanningRicerche.h"
#include "planning/forms/PlanningChartContext.h"

#include "bookings/forms/F_Prenotazione.h"
#include "settings/MultiAzienda.h"
#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "ui/Colours.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"
#include "ui/PulsanteGrafico.h"
#include "ui/PulsantePrenota.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vm::planning {

namespace {

constexpr int ColorePrenotaAttivo = 12648447;

// Occupancy is read back from the cell colour: a click finds a booking, and a drag is stopped,
// only where the cell carries one of these two colours. A bar painted in a third colour would
// count as free.
bool occupata(int colore)
{
    return colore == PlanningCalendario::Prenotata || colore == PlanningCalendario::PrenotataSeguente;
}

// An administrator passes whatever the other flags say. Everybody else needs the booking
// permission and must not be limited to reading: permission true with read-only true gives false.
bool permessoPrenotazioni(const shared::StatoGlobale &stato)
{
    return stato.programma.UtenteAmministratore
        || (stato.permessi.PermessoPrenotazioni && !stato.permessi.PermessoPrenotazioniSoloLettura);
}

} // namespace

// Pulls a row on the headings or past the end back to the nearest room row: with 12 rows, row 0
// becomes the first room row and row 30 becomes 11. std::clamp needs its lower bound not above the
// upper one, so callers first check that the grid has at least one room row.
int F_GraficoPresenze::rigaCorpo(int riga) const
{
    return std::clamp(riga, PlanningCalendario::PrimaRigaCamera, Griglia->rows() - 1);
}

// Same rule as rigaCorpo for the columns: a press on the floor or room number counts as the first
// half-day, and the grid must already have a day column.
int F_GraficoPresenze::colonnaCorpo(int colonna) const
{
    return std::clamp(colonna, PlanningCalendario::PrimaColonnaGiorno, Griglia->cols() - 1);
}

// Both half-days of a day give the same text, so the half must be taken from the column itself.
// Without a valid period the text is empty.
QString F_GraficoPresenze::giornoColonna(int colonna) const
{
    const auto cal = periodo();
    return cal ? cal->giornoColonna(colonna).toDateText() : QString();
}

// Starts a drag: the row and column kept here are what Griglia_MouseUp measures from, and DaData
// and NumeroCamera hold the matching day and room. The guard also makes the two clamps below
// valid, since they need at least one body row and column.
void F_GraficoPresenze::Griglia_MouseDown()
{
    if (!periodo() || Griglia->rows() <= PlanningCalendario::PrimaRigaCamera || Griglia->cols() <= PlanningCalendario::PrimaColonnaGiorno)
        return;
    m_rigaInizio = rigaCorpo(Griglia->mouseRow());
    m_colonnaInizio = colonnaCorpo(Griglia->mouseCol());
    Griglia->setRow(m_rigaInizio);
    Griglia->setCol(m_colonnaInizio);
    DaData->setText(giornoColonna(m_colonnaInizio));
    NumeroCamera->setText(Griglia->textMatrix(m_rigaInizio, 1));
}

// Ends the drag begun by Griglia_MouseDown. The row of the release is ignored, so a drag that
// slips onto another room still belongs to the room pressed. The range is put in order, trimmed to
// a stay and tested cell by cell; only then is it marked and added to the selection.
void F_GraficoPresenze::Griglia_MouseUp()
{
    if (!periodo() || Griglia->rows() <= PlanningCalendario::PrimaRigaCamera || Griglia->cols() <= PlanningCalendario::PrimaColonnaGiorno)
        return;
    const int colonna = colonnaCorpo(Griglia->mouseCol());
    // The current cell: the row where the button went down, the column where it came up.
    Griglia->setRow(m_rigaInizio);
    Griglia->setCol(colonna);
    AData->setText(giornoColonna(colonna));
    // Copied before the swap below: Giorno keeps the day of the release, which matches the current
    // cell and is what Griglia_Click looks up.
    Giorno->setText(AData->text());
    auto dal = shared::LeggiData(DaData->text()), al = shared::LeggiData(AData->text());
    // A drag to the left is turned round: pressed on the 12th and released on the 10th, it becomes
    // 10 to 12. Boxes and parsed dates are swapped together because both are used further down.
    if (dal && al && *al < *dal) {
        const QString t = DaData->text();
        DaData->setText(AData->text());
        AData->setText(t);
        std::swap(dal, al);
    }
    // The columns are ordered on their own, then trimmed. If the morning of the 10th is column 4,
    // a drag from 4 to 9 (afternoon of the 12th) becomes 5 to 8: two nights, four half-days. A
    // press and release within one day leaves inizio past fine, so both loops over the range do
    // nothing.
    int inizio = m_colonnaInizio, fine = colonna;
    if (fine < inizio)
        std::swap(inizio, fine);
    // From the afternoon of the arrival to the morning of the departure, like a bar.
    if (PlanningCalendario::mattina(inizio))
        ++inizio;
    if (!PlanningCalendario::mattina(fine))
        --fine;
    // One booked or already selected half-day refuses the whole range before a cell is touched.
    // This is also how a plain click on a bar ends here, leaving the rest to Griglia_Click.
    for (int c = inizio; c <= fine; ++c) {
        const int colore = Griglia->cellBackColor(m_rigaInizio, c);
        if (occupata(colore) || colore == PlanningCalendario::Selezionata)
            return;
    }
    // A stay needs two readable days with at least one night between them; equal days are no stay.
    const bool soggiorno = dal && al && *dal < *al;
    // The hand-over list holds 100 rooms: one more is refused before it is marked.
    if (soggiorno && m_selezione.piena()) {
        m_ctx.dialogs.message(QString::fromUtf8(TroppeCamere), ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    for (int c = inizio; c <= fine; ++c)
        Griglia->setCellBackColor(m_rigaInizio, c, PlanningCalendario::Selezionata);
    if (!soggiorno)
        return;
    if (m_selezione.CameraGiaSelezionata(NumeroCamera->text(), *dal, *al)) {
        m_ctx.dialogs.message(QString::fromUtf8(GiaSelezionata), ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    m_selezione.aggiungi({NumeroCamera->text(), DaData->text(), AData->text()});
    mostraSelezione();
    statoPrenota(true);
    DimensionaGrigliaPrenotazioneMultipla_Click();
    // With several companies the first room fixes the company: its code goes into the box and the
    // box and button are locked, so further rooms come from the same company.
    // AnnullaPrenotazioneMultipla_Click unlocks them.
    if (m_ctx.MultiAzienda()) {
        CodiceAzienda->setEditText(settings::MultiAzienda(m_ctx.stato, m_ctx.errori, m_ctx.avvisi).TrovaAziendaCamera(NumeroCamera->text()));
        CodiceAzienda->setEnabled(false);
        CAzienda->setEnabled(false);
        Aggiorna_Click();
    }
}

// Shows the booking under the current cell. It depends on Griglia_MouseUp having set that cell and
// Giorno. The old booking's fields are emptied first, so a click on a free cell leaves no key
// behind and Command3_Click has nothing to open.
void F_GraficoPresenze::Griglia_Click()
{
    IndicePrenotazioneSelezionata->clear();
    NroPrenotazione->clear();
    DataPrenotazione->clear();
    ListaCamere->clear();
    const int riga = Griglia->row(), colonna = Griglia->col();
    if (riga >= PlanningCalendario::PrimaRigaCamera && colonna >= PlanningCalendario::PrimaColonnaGiorno) {
        NroCamera->setText(Griglia->textMatrix(riga, 1));
        const auto giorno = shared::LeggiData(Giorno->text());
        if (giorno && occupata(Griglia->cellBackColor(riga, colonna))) {
            // A day can belong to two bookings, one leaving in the morning and one arriving in the
            // afternoon, so the room and day alone are not enough: the half clicked decides which
            // one is looked up.
            const auto meta = PlanningCalendario::mattina(colonna) ? PlanningRicerche::Meta::Mattina : PlanningRicerche::Meta::Pomeriggio;
            if (const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio)) {
                const std::int32_t indice =
                    m_ctx.errori.value([&] { return PlanningRicerche::TrovaIndicePrenotazione(*db, NroCamera->text(), *giorno, meta); }, 0);
                IndicePrenotazioneSelezionata->setText(QString::number(indice));
                if (const auto dati = m_ctx.errori.value([&] { return PlanningRicerche::CaricaDatiPrenotazione(*db, indice); },
                                                         std::optional<PlanningRicerche::DatiPrenotazione>())) {
                    NroPrenotazione->setText(dati->numero);
                    DataPrenotazione->setText(dati->data);
                }
                ListaCamere->addItems(m_ctx.errori.value([&] { return PlanningRicerche::CaricaAltreCamereAssociate(*db, indice); }, QStringList()));
            }
        }
    }
    // Called for free cells too, where the key is 0, so the guest list is rebuilt after each click
    // and not left from the one before.
    AggiornaGrigliaInformazioniCamera_Click();
}

std::int32_t F_GraficoPresenze::indiceSelezionato() const
{
    // The hidden key box holds the key the chart wrote into it, or nothing: no operator's number.
    return IndicePrenotazioneSelezionata->text().toInt();
}

void F_GraficoPresenze::AggiornaGrigliaInformazioniCamera_Click()
{
    const std::int32_t indice = indiceSelezionato();
    QList<QStringList> righe;
    if (const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        righe = m_ctx.errori.value([&] { return PlanningRicerche::OspitiCamera(*db, indice, NroCamera->text()); }, QList<QStringList>());
    // Shrinking to the heading row before growing again drops the earlier guests. If the archive
    // does not open, righe is empty and only the headings remain. A row with fewer than seven
    // fields gives empty cells, because value(c) returns an empty string past its end.
    GrigliaInformazioniCamera->setRedraw(false);
    GrigliaInformazioniCamera->setRows(1);
    GrigliaInformazioniCamera->setRows(1 + int(righe.size()));
    for (int r = 0; r < righe.size(); ++r)
        for (int c = 0; c < 7; ++c)
            GrigliaInformazioniCamera->setTextMatrix(r + 1, c, righe.at(r).value(c));
    GrigliaInformazioniCamera->setRedraw(true);
    DimensionaGrigliaInformazioniCamera_Click();
}

void F_GraficoPresenze::DimensionaGrigliaInformazioniCamera_Click()
{
    // Both arrays must keep seven entries in the order of the fields written by
    // AggiornaGrigliaInformazioniCamera_Click. The first two columns have width 0 and no heading.
    static const char *const intestazioni[] = {"", "", "Nro Arrivo", "Tipo Trattamento", "Rag. Sociale", "Arrivo", "Partenza"};
    static const int larghezze[] = {0, 0, 1000, 2400, 3000, 1200, 1200};
    for (int c = 0; c < 7; ++c) {
        GrigliaInformazioniCamera->setColWidth(c, larghezze[c]);
        GrigliaInformazioniCamera->setTextMatrix(0, c, QString::fromLatin1(intestazioni[c]));
    }
}

void F_GraficoPresenze::IndicePrenotazioneSelezionata_Change()
{
    const bool scelta = indiceSelezionato() != 0;
    Command3->setVisible(scelta && permessoPrenotazioni(m_ctx.stato));
}

void F_GraficoPresenze::Command3_Click()
{
    const std::int32_t indice = indiceSelezionato();
    if (indice == 0 || !permessoPrenotazioni(m_ctx.stato))
        return;
    // The booking form reads its key only when it loads: an open one would keep its own booking.
    if (m_ctx.forms.isLoaded<bookings::F_Prenotazione>()) {
        m_ctx.dialogs.message(QString::fromLatin1(SchedaAperta), ui::Buttons::Ok, ui::Icon::Critical);
        m_ctx.forms.show<bookings::F_Prenotazione>();
        return;
    }
    // The key has to be in place before show loads the form, and goes back to 0 afterwards so that
    // a later opening from elsewhere does not find this booking.
    m_ctx.stato.consegne.IndicePrenotazioneDaAprire = indice;
    m_ctx.forms.show<bookings::F_Prenotazione>();
    m_ctx.stato.consegne.IndicePrenotazioneDaAprire = 0;
}

void F_GraficoPresenze::mostraSelezione()
{
    const auto &voci = m_selezione.voci();
    GrigliaSelezione->setRedraw(false);
    // Going down to one column drops the old rooms but keeps the captions in column 0. Each room
    // then takes one column: number, arrival, departure from top to bottom.
    GrigliaSelezione->setCols(1);
    GrigliaSelezione->setCols(1 + int(voci.size()));
    for (int i = 0; i < int(voci.size()); ++i) {
        GrigliaSelezione->setTextMatrix(0, i + 1, voci[size_t(i)].nroCamera);
        GrigliaSelezione->setTextMatrix(1, i + 1, voci[size_t(i)].dal);
        GrigliaSelezione->setTextMatrix(2, i + 1, voci[size_t(i)].al);
    }
    GrigliaSelezione->setRedraw(true);
}

void F_GraficoPresenze::DimensionaGrigliaPrenotazioneMultipla_Click()
{
    // The captions are written while no room is listed; mostraSelezione never removes column 0, so
    // they need no rewriting as rooms are added.
    if (GrigliaSelezione->cols() == 1) {
        GrigliaSelezione->setTextMatrix(0, 0, QStringLiteral("N° Camera"));
        GrigliaSelezione->setTextMatrix(1, 0, QStringLiteral("Arrivo"));
        GrigliaSelezione->setTextMatrix(2, 0, QStringLiteral("Partenza"));
    }
    for (int c = 1; c < GrigliaSelezione->cols(); ++c)
        GrigliaSelezione->setColWidth(c, 1200);
}

void F_GraficoPresenze::statoPrenota(bool attivo)
{
    ui::PulsantePrenota::imposta(Prenotazione, attivo, ColorePrenotaAttivo, m_ctx.stato.programma.PercorsoProgramma);
}

void F_GraficoPresenze::Prenotazione_Click()
{
    if (m_selezione.vuota() || (!m_ctx.stato.programma.UtenteAmministratore && m_ctx.stato.permessi.PermessoPrenotazioniSoloLettura))
        return;
    // The booking form takes the rooms only when it loads: an open one would drop them.
    if (m_ctx.forms.isLoaded<bookings::F_Prenotazione>()) {
        m_ctx.dialogs.message(QString::fromLatin1(SchedaApertaPrenota), ui::Buttons::Ok, ui::Icon::Critical);
        m_ctx.forms.show<bookings::F_Prenotazione>(); // brought forward, for the operator to close
        return;
    }
    // The first room can stand for all of them, because Griglia_MouseUp locks the company once a
    // room has been collected.
    if (m_ctx.MultiAzienda())
        m_ctx.setAziendaSelezionata(
            settings::MultiAzienda(m_ctx.stato, m_ctx.errori, m_ctx.avvisi).TrovaAziendaCamera(m_selezione.voci().front().nroCamera));
    // The list is filled before show, since the form takes it while loading. The cancel that
    // follows empties both this list and the chart's selection, so the same rooms are not handed
    // over twice.
    m_selezione.consegna(m_ctx.stato.consegne.ElencoPrenotazioneMultipla);
    m_ctx.forms.show<bookings::F_Prenotazione>();
    AnnullaPrenotazioneMultipla_Click();
}

// Serves both the cancel button and the end of Prenotazione_Click. The selection is emptied before
// it is redrawn, and the company box is unlocked and blanked before Aggiorna_Click, which comes
// last so that it works on the reset state.
void F_GraficoPresenze::AnnullaPrenotazioneMultipla_Click()
{
    m_ctx.stato.consegne.ElencoPrenotazioneMultipla = {};
    m_selezione.svuota();
    mostraSelezione();
    statoPrenota(false);
    DimensionaGrigliaPrenotazioneMultipla_Click();
    PulisciCampiSelezione();
    if (m_ctx.MultiAzienda()) {
        CodiceAzienda->setEnabled(true);
        CAzienda->setEnabled(true);
        CodiceAzienda->setEditText(QString());
    }
    Aggiorna_Click();
}

} // namespace vm::planning
