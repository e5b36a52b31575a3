// The guest panel's housekeeping: emptied with its defaults, a new guest, a guest removed from the
// booking, the last address again; the guest's room among the booked rooms, its dates and the
// calendars, the rooms occupied.
#include "bookings/forms/PannelloClienti.h"

#include "bookings/CampiScheda.h"
#include "bookings/NumeriArrivo.h"
#include "bookings/OpzioniScheda.h"
#include "bookings/RigheCamere.h"
#include "bookings/RuoliAlloggiato.h"
#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/F_Prenotazione.h"

#include "guests/forms/CampiModulo.h"
#include "guests/forms/RicercaComune.h"
#include "shared/Conversioni.h"
#include "shared/Lookups.h"
#include "shared/NumeroDigitato.h"
#include "shared/StatoGlobale.h"
#include "shared/TaxChecks.h"
#include "shared/Variabili.h"
#include "shared/forms/F_Calendario.h"

#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace vm::bookings {

namespace {

using guests::CampiModulo;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

// Brings the panel to a known state and changes which guest, room and dates it shows. The controls
// themselves hold the guest being edited, the rows in m_righe hold the guests of the booking, and
// prices and totals are left to the booking form through m_scheda. Many assignments here fire the
// handlers of connectHandlers, so their order matters, and CaricamentoInCorso is raised while a
// new guest is prepared. Values offered by the form go through proponi, and fissa() closes a reset
// once the fields have their starting values. Rooms and dates are kept as parallel lists that
// share their positions.
const QString kItalia = QStringLiteral("ITALIA");

} // namespace

// Used both for a new guest and after a removal. It writes fixed defaults, then those stored in
// the variables, and reloads the rooms; fissa() comes last because every assignment before it
// alters the panel.
void PannelloClienti::PulisciCampiCliente()
{
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    // Comes first because a changed text runs IndiceCliente_Change at once, before the other
    // fields are emptied.
    IndiceCliente->setEditText(QString());
    m_schedaCaricata = {}; // linked to no card
    NroArrivo->clear();
    CodiceAnagrafica->clear();
    for (QComboBox *c : {Nome, Cognome, RagSociale})
        CampiModulo::impostaTesto(c, QString());
    for (QLineEdit *e : {Indirizzo, Cap, Citta, Provincia, Piva, CodiceFiscale, Cellulare, Telefono, Fax, Email, Web})
        e->clear();
    NoteCliente->clear();
    CamereOccupate->setText(QStringLiteral("1"));
    for (QComboBox *c : {TipoTurismo, MezzoDiTrasporto, TipoDocumento, LuogoDocumento, LuogoNascita, ResidenzaIstat})
        CampiModulo::impostaTesto(c, QString());
    for (QComboBox *c : {NroCameraCliente, DataArrivo, DataPartenza})
        c->setEditText(QString());
    NroDocumento->clear();
    DataDocumento->clear();
    DataNascita->clear();
    ProvinciaDiNascita->clear();
    // Written by hand because the switches checked below put ITALIA in these boxes on a mouse
    // click only, not through setChecked.
    for (QComboBox *c : {Nazione, StatoDiNascita, Cittadinanza})
        CampiModulo::impostaTesto(c, kItalia);
    ClienteIntestatario->setChecked(false);
    Arrivato->setChecked(false);
    Maschio->setChecked(true);
    // If the guest before lived abroad, this emits toggled, which recolours the required fields
    // and loads the provinces in place of the countries. If it was already checked nothing fires.
    ResidenzaItaliana->setChecked(true);
    NascitaItalia->setChecked(true);
    DocumentoItalia->setChecked(true);
    // Setting the board runs CalcolaTrattamento, and setting the role runs
    // TipoDiAlloggiato_Change, if the text differs from the present one.
    TipoTrattamento->setEditText(variabili.LeggiVariabileStringa(QString::fromLatin1(OpzioniScheda::TipoTrattamento)));
    TipoDiAlloggiato->setEditText(variabili.LeggiVariabileStringa(QString::fromLatin1(OpzioniScheda::TipoDiAlloggiato)));
    // Cleared after the board, so that no price left by the recalculation just set off remains.
    PrezzoTrattamento->clear();
    CampiModulo::impostaTesto(CapoGruppoFamiglia, QString());
    // An empty box means that no row is selected; Command10_Click then refuses to remove anyone.
    RigaClienteSelezionato->clear();
    StatoInvioSchedeNotifica->clear();
    // These strings live outside the controls, so emptying the boxes does not reset them.
    NroArrivoPrecedente.clear();
    TipoDiAlloggiatoPrecedente.clear();
    RagSocialePrecedente.clear();
    DataArrivoPrecedente.clear();
    m_scheda.CaricaComboCamereAssociate();
    fissa(); // emptied: a new guest, nothing typed yet
}

// Refills the room and date lists from the booked rooms and keeps the guest's own room if it is
// still among them. With no rows it returns at once and the lists stay as they are.
void PannelloClienti::CaricaComboCamereAssociate(const RigheCamere &camere, QComboBox *nroCameraAccessori)
{
    if (camere.conteggio() == 0)
        return;
    proponi([&] {
        // Read before the loop below, which wipes texts and entries together.
        const QString camera = NroCameraCliente->currentText();
        const QString arrivo = DataArrivo->currentText();
        const QString partenza = DataPartenza->currentText();
        bool ancora = false;
        for (QComboBox *c : {nroCameraAccessori, NroCameraCliente, DataArrivo, DataPartenza}) {
            c->clear();
            c->setEditText(QString());
        }
        // One entry goes into each list per stay, so a position means the same row in all four.
        // With stays in rows 0 and 2 and another kind of row between, position 1 is row 2
        // everywhere. NroCameraCliente_Click depends on this, also when a room is booked twice
        // with different dates.
        for (int r = 0; r < camere.conteggio(); ++r) {
            if (!camere.soggiorno(r))
                continue;
            const QString numero = camere.cella(r, RigheCamere::NroCamera);
            nroCameraAccessori->addItem(numero);
            NroCameraCliente->addItem(numero);
            DataArrivo->addItem(camere.cella(r, RigheCamere::DataArrivo));
            DataPartenza->addItem(camere.cella(r, RigheCamere::DataPartenza));
            ancora = ancora || numero == camera;
        }
        // Adding the first entry to an empty combo makes it current and shows its text, so the
        // boxes are blanked again to avoid choosing a room unasked.
        for (QComboBox *c : {nroCameraAccessori, NroCameraCliente, DataArrivo, DataPartenza})
            c->setEditText(QString());
        // The dates put back are the guest's, not those of the room: someone staying from the 3rd
        // to the 5th in a room booked from the 1st to the 7th keeps the 3rd and the 5th. If the
        // room has gone, the boxes stay empty.
        if (ancora)
            proponiCamera(camera, arrivo, partenza);
    });
}

// Also called from inside the proponi block of CaricaComboCamereAssociate, so proponi must bear
// being nested.
void PannelloClienti::proponiCamera(const QString &camera, const QString &arrivo, const QString &partenza)
{
    proponi([&] {
        NroCameraCliente->setEditText(camera);
        DataArrivo->setEditText(arrivo);
        DataPartenza->setEditText(partenza);
    });
}

// Prepares a new guest without asking about the present one; the button's connection does that
// first.
void PannelloClienti::Command1_Click()
{
    bool &caricamento = m_scheda.CaricamentoInCorso;
    // While this is true the coded lists do not react to the texts being written. It is a
    // reference to the form's flag, so the form sees it too.
    caricamento = true;
    PulisciCampiCliente();
    PulisciGrigliaAnagrafiche();
    ricercaComune->COMUNE_NascondiProposti();
    // Must follow PulisciCampiCliente, which empties this box.
    CodiceAnagrafica->setText(shared::Lookups(m_ctx.stato, m_ctx.errori, m_ctx.avvisi).NuovoCodiceAnagrafica());
    m_scheda.CaricaComboCamereAssociate();
    m_scheda.CalcolaTotalePrezzoTrattamentoGrigliaAnagrafiche();
    m_scheda.CalcolaTrattamento();
    caricamento = false;
    NroCameraCliente->setFocus();
    const RigheCamere &camere = m_scheda.scheda().camere;
    // With a single stay there is nothing to choose, so its room and dates are filled in and the
    // focus moves on to the role. With none or several the focus stays on the room.
    if (camere.soggiorni() == 1) {
        int r = 0;
        // The loop ends because the count has just shown that one row is a stay; if row 0 is of
        // another kind and row 1 is the stay, r becomes 1.
        while (!camere.soggiorno(r))
            ++r;
        NroCameraCliente->setEditText(camere.cella(r, RigheCamere::NroCamera));
        DataArrivo->setEditText(camere.cella(r, RigheCamere::DataArrivo));
        DataPartenza->setEditText(camere.cella(r, RigheCamere::DataPartenza));
        TipoDiAlloggiato->setFocus();
        TipoDiAlloggiato->lineEdit()->selectAll();
    }
    // Needed again after the call inside PulisciCampiCliente, since the code, the room and the
    // dates were written later.
    fissa(); // a new guest, with what the form proposes for it
}

void PannelloClienti::proponiSoggiornoInserito(const QString &camera, const QString &arrivo, const QString &partenza)
{
    // Only where the new guest was offered the same room; a stay that is no stay is not offered.
    const auto dal = CampiScheda::data(arrivo);
    const auto al = CampiScheda::data(partenza);
    // Both dates must be readable and the departure later than the arrival: from the 10th to the
    // 10th is refused, from the 10th to the 11th is accepted.
    if (camera.isEmpty() || NroCameraCliente->currentText() != camera || !dal || !al || *al <= *dal)
        return;
    proponi([&] {
        // Written back from the parsed dates, so the boxes get the form of testoData whatever the
        // spelling passed in.
        DataArrivo->setEditText(CampiScheda::testoData(*dal));
        DataPartenza->setEditText(CampiScheda::testoData(*al));
        m_scheda.CalcolaTrattamento();
    });
}

// Removes the selected guest from the rows after a confirmation. The totals and the number of
// persons are recalculated at the end even when nothing was selected or the answer was no; only
// the refusal for linked guests leaves early.
void PannelloClienti::Command10_Click()
{
    const int riga = CampiScheda::numero(RigaClienteSelezionato->text());
    if (riga == 0) {
        m_ctx.dialogs.message(QStringLiteral("Selezionare il cliente da cancellare!"), Buttons::Ok, Icon::Critical);
    } else if (m_ctx.dialogs.message(QStringLiteral("Attenzione eliminare il cliente selezionato dalla prenotazione?"),
                                     Buttons::YesNo, Icon::Question)
               == Answer::Yes) {
        const QString ruolo = TipoDiAlloggiato->currentText();
        // A head of a group or family cannot go while others are linked to that role; they have to
        // be removed or changed first.
        if (RuoliAlloggiato::capo(ruolo) && ControllaAnagraficheAssociate(ruolo)) {
            m_ctx.dialogs.message(ruolo == QLatin1String(RuoliAlloggiato::Capogruppo)
                                      ? QStringLiteral("Impossibile cancellare il CAPOGRUPPO in quanto ha dei MEMBRI GRUPPO associati!")
                                      : QStringLiteral("Impossibile cancellare il CAPOFAMIGLIA in quanto ha dei FAMILIARI associati!"),
                                  Buttons::Ok, Icon::Critical);
            return;
        }
        // The box counts from 1 and the rows from 0, so guest 2 is row 1. The last remaining guest
        // is removed by emptying the rows.
        if (m_righe.conteggio() >= 2)
            m_righe.righe().rimuovi(riga - 1);
        else
            m_righe.righe().svuota();
        mostra();
        PulisciCampiCliente();
    }
    m_scheda.CalcolaTotalePrezzoTrattamentoGrigliaAnagrafiche();
    CalcolaNumeroPersoneInPrenotazione();
}

void PannelloClienti::InserisciUltimiDatiInseriti_Click()
{
    // The order of the array is fixed: address, postcode, town, province, country. Whoever fills
    // it must keep these positions.
    Indirizzo->setText(UltimiDatiInseriti[0]);
    Cap->setText(UltimiDatiInseriti[1]);
    Citta->setText(UltimiDatiInseriti[2]);
    Provincia->setText(UltimiDatiInseriti[3]);
    Nazione->setEditText(UltimiDatiInseriti[4]);
    Nazione->setFocus();
}

void PannelloClienti::NroCameraCliente_Click(int posizione)
{
    // The position in the room list is used in the date lists, which works because they are filled
    // together. A position outside the list gives empty dates.
    DataArrivo->setEditText(DataArrivo->itemText(posizione));
    DataPartenza->setEditText(DataPartenza->itemText(posizione));
    m_scheda.CalcolaTrattamento();
}

// Takes a QLineEdit or a QComboBox; anything that is not a combo is cast to QLineEdit unchecked.
// The birth date has a normaliser of its own.
void PannelloClienti::Data_LostFocus(QWidget *casella)
{
    QString testo = CampiModulo::testo(casella);
    const QString prima = testo;
    if (casella == DataNascita)
        shared::NormalizzaDataNascita(testo, m_ctx.avvisi);
    else
        shared::NormalizzaData(testo, m_ctx.avvisi);
    // Written back only when normalising changed the text, so merely leaving a box disturbs
    // nothing.
    if (testo != prima) {
        if (auto *c = qobject_cast<QComboBox *>(casella))
            CampiModulo::impostaTesto(c, testo);
        else
            static_cast<QLineEdit *>(casella)->setText(testo);
    }
    // The document is checked once its date can be read, using the normalised text together with
    // the kind of document and the birth date.
    if (casella == DataDocumento && CampiScheda::data(testo))
        shared::TaxChecks::DocumentoValido(TipoDocumento->currentText(), testo, DataNascita->text(), m_ctx.avvisi);
}

void PannelloClienti::Calendario_Click(QComboBox *data)
{
    m_ctx.forms.showModal<shared::F_Calendario>();
    // The calendar hands its day over through the shared state, read after the modal window
    // closes. An empty text leaves the box and the price as they were.
    const QString scelta = m_ctx.stato.consegne.DataSelezionata;
    if (scelta.isEmpty())
        return;
    data->setEditText(scelta);
    m_scheda.CalcolaTrattamento();
}

void PannelloClienti::CamereOccupate_LostFocus()
{
    // A whole number is written plainly and 0 or an empty box as ""; any other text stays as typed
    // for the insertion to refuse, never rewritten as another number ("2,5" is no 2).
    const std::optional<double> camere = shared::LeggiNumeroDigitato(CamereOccupate->text());
    // The size is tested before the conversion to an integer below. "3,0" becomes "3" if it is
    // read as 3, while 2.5 differs from its whole part 2 and is left alone.
    if (!camere || *camere != std::trunc(*camere) || std::abs(*camere) > shared::kMassimoLong)
        return;
    CamereOccupate->setText(*camere == 0 ? QString() : QString::number(qint64(*camere)));
}

} // namespace vm::bookings
