// A guest of the list brought into the panel by a click, and the panel's guest put into the list by
// the insert button (or Enter on the place of issue of the document): checked, its head and
// member rules kept, written into the registry, then into its line.
#include "bookings/forms/PannelloClienti.h"

#include "bookings/CampiScheda.h"
#include "bookings/MappaAnagrafiche.h"
#include "bookings/RuoliAlloggiato.h"
#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/F_Prenotazione.h"

#include "guests/Anagrafica.h"
#include "guests/forms/CampiModulo.h"
#include "shared/Conversioni.h"
#include "shared/Lookups.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/VerificaPermesso.h"

#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vm::bookings {

namespace {

using M = MappaAnagrafiche;
using guests::CampiModulo;

} // namespace

// Takes the snapshot that modificato compares with. It belongs after any filling of the panel that
// should not count as the user's own change.
void PannelloClienti::fissa()
{
    m_fissato = pannello();
}

// Tells whether leaving the panel would lose a guest's data. Before the first snapshot there is
// nothing to compare with, and the answer is no.
bool PannelloClienti::modificato() const
{
    if (!m_fissato)
        return false;
    const RigaOspite::Pannello p = pannello();
    // A new guest is one once it has a name (the insertion refuses it without): defaults changed
    // or a number proposed for nobody are nothing the booking would lose.
    const bool ospite = CampiScheda::numero(RigaClienteSelezionato->text()) != 0 || !p.ragSociale.trimmed().isEmpty()
                        || !p.cognome.trimmed().isEmpty();
    // With no line selected, a changed board alone gives false; once a surname is typed as well
    // the answer is true. A first name alone does not count. For a guest taken from the list, any
    // difference from the snapshot is enough.
    return ospite && p != *m_fissato;
}

// True when the panel may be given to another guest. The form's own check runs only if something
// was changed, so an untouched panel is left without a question.
bool PannelloClienti::lascia()
{
    return !modificato() || m_scheda.VerificaModificato();
}

// Runs a change made by the program, not by the user. If the panel was unmodified it gets a fresh
// snapshot, so the proposed values do not look like typing; if it was already modified the old
// snapshot stays, so the user's changes are still noticed.
void PannelloClienti::proponi(const std::function<void()> &proposta)
{
    // Must be asked before the proposal runs, since afterwards the proposal's own values would
    // count as a difference.
    const bool cambiato = modificato();
    proposta();
    if (!cambiato)
        fissa();
}

void PannelloClienti::SelezioneNormaleCliente()
{
    int riga = GrigliaAnagrafiche->row();
    // A line without a registry code is highlighted but not loaded, and the panel keeps its guest.
    // The bounds are tested first, so cella is not asked for a line outside the grid.
    if (riga <= 0 || riga >= GrigliaAnagrafiche->rows() || m_righe.cella(riga - 1, M::CodiceAnagrafica).isEmpty()) {
        if (riga > 0 && riga < GrigliaAnagrafiche->rows())
            evidenzia(riga);
        return;
    }
    if (modificato()) {
        // The guest in the panel would give way to the one clicked. A save ("Sì") reads the list
        // again: the guest clicked is found there by its key.
        const QString chiave = m_righe.cella(riga - 1, M::Indice).trimmed();
        const QString nome = m_righe.cella(riga - 1, M::RagSociale);
        if (!lascia())
            return;
        // The position is trusted only if it still exists and holds the same key and name.
        // Otherwise the key is searched: if "41" was clicked in grid row 3 and now stands at list
        // index 4, riga becomes 5. An empty key finds nothing, and the click is dropped.
        if (riga - 1 >= m_righe.conteggio() || m_righe.cella(riga - 1, M::Indice).trimmed() != chiave
            || m_righe.cella(riga - 1, M::RagSociale) != nome) {
            riga = 0;
            for (int r = 0; r < m_righe.conteggio() && !chiave.isEmpty() && riga == 0; ++r)
                if (m_righe.cella(r, M::Indice).trimmed() == chiave)
                    riga = r + 1;
            if (riga == 0)
                return;
            GrigliaAnagrafiche->setRow(riga);
        }
    }
    evidenzia(riga);
    const int r = riga - 1;
    const auto cella = [&](int colonna) { return m_righe.cella(r, colonna); };
    bool &caricamento = m_scheda.CaricamentoInCorso;
    // Raised while the boxes are filled, so that ProposteNome does not start proposing names for
    // values that come from the list.
    caricamento = true;
    DataArrivo->setEditText(cella(M::DataArrivo));
    // This and the other "Precedente" values keep what the line held when loaded. Command4_Click
    // uses name, role and arrival date to see whether a guest with others attached is being
    // changed in a way that would detach them.
    DataArrivoPrecedente = cella(M::DataArrivo);
    DataPartenza->setEditText(cella(M::DataPartenza));
    NroArrivo->setText(cella(M::NroArrivo));
    NroArrivoPrecedente = cella(M::NroArrivo);
    CodiceAnagrafica->setText(cella(M::CodiceAnagrafica));
    CampiModulo::impostaTesto(RagSociale, cella(M::RagSociale));
    RagSocialePrecedente = cella(M::RagSociale);
    CampiModulo::impostaTesto(Nome, cella(M::Nome));
    CampiModulo::impostaTesto(Cognome, cella(M::Cognome));
    Indirizzo->setText(cella(M::Indirizzo));
    Cap->setText(cella(M::Cap));
    Citta->setText(cella(M::Comune));
    Provincia->setText(cella(M::Provincia));
    Piva->setText(cella(M::Piva));
    CodiceFiscale->setText(cella(M::CodiceFiscale));
    Cellulare->setText(cella(M::Cellulare));
    Telefono->setText(cella(M::Telefono));
    Fax->setText(cella(M::Fax));
    NoteCliente->setPlainText(cella(M::NoteCliente));
    TipoDocumento->setEditText(cella(M::TipoDocumento));
    NroDocumento->setText(cella(M::NroDocumento));
    DataDocumento->setText(cella(M::DataDocumento));
    IndiceCliente->setEditText(cella(M::IndiceCliente));
    NroCameraCliente->setEditText(cella(M::NroCameraCliente));
    LuogoNascita->setEditText(cella(M::LuogoNascita));
    DataNascita->setText(cella(M::DataNascita));
    Cittadinanza->setEditText(cella(M::Cittadinanza));
    ClienteIntestatario->setChecked(CampiScheda::numero(cella(M::ClienteIntestatario)) != 0);
    TipoTrattamento->setEditText(cella(M::TipoTrattamento));
    Nazione->setEditText(cella(M::Nazione));
    PrezzoTrattamento->setText(shared::FormattaValuta(CampiScheda::importo(cella(M::PrezzoTrattamento))));
    // Holds the grid row, counted from 1, with 0 standing for a new guest. ConfermaSenzaCamera and
    // Command4_Click take one off to reach the line in m_righe.
    RigaClienteSelezionato->setText(QString::number(riga));
    TipoDiAlloggiato->setEditText(cella(M::TipoDiAlloggiato));
    TipoDiAlloggiatoPrecedente = cella(M::TipoDiAlloggiato);
    StatoDiNascita->setEditText(cella(M::StatoDiNascita));
    LuogoDocumento->setEditText(cella(M::LuogoDocumento));
    ProvinciaDiNascita->setText(cella(M::ProvinciaDiNascita));
    const QString sesso = cella(M::MaschioFemmina);
    if (sesso == QLatin1String("Maschio")) {
        Maschio->setChecked(true);
    } else if (sesso == QLatin1String("Femmina")) {
        Femmina->setChecked(true);
    } else if (sesso.isEmpty()) {
        // An exclusive button group does not let its checked button be unchecked, so exclusivity
        // is lifted while both are cleared. Otherwise a guest with no sex stored would show that
        // of the guest before.
        QButtonGroup *gruppo = Maschio->group();
        gruppo->setExclusive(false);
        Maschio->setChecked(false);
        Femmina->setChecked(false);
        gruppo->setExclusive(true);
    }
    Arrivato->setChecked(CampiScheda::numero(cella(M::Arrivato)) != 0);
    StatoInvioSchedeNotifica->setText(cella(M::StatoInvioTelematico));
    // Always yields a value, so impostaScelta does not fall back on how the buttons stood for the
    // previous guest. A line with both options false shows the Italian one.
    const auto vero = [&](int colonna) { return std::optional<bool>(shared::TestoVero(cella(colonna))); };
    impostaScelta(NascitaItalia, NascitaEstero, vero(M::NascitaItalia), vero(M::NascitaEstero));
    impostaScelta(DocumentoItalia, DocumentoEstero, vero(M::DocumentoItalia), vero(M::DocumentoEstero));
    impostaScelta(ResidenzaItaliana, ResidenzaEstera, vero(M::ResidenzaItaliana), vero(M::ResidenzaEstera));
    // Written after the role, because TipoDiAlloggiato_Change empties this box for a role that is
    // not a member's and refills its list.
    CampiModulo::impostaTesto(CapoGruppoFamiglia, cella(M::CapoGruppoFamiglia));
    CampiModulo::impostaTesto(ResidenzaIstat, cella(M::ResidenzaIstat));
    Email->setText(cella(M::Email));
    Web->setText(cella(M::Web));
    // Zero is shown as an empty box, the same form interoDelCliente gives it.
    CamereOccupate->setText(CampiScheda::numero(cella(M::CamereOccupate)) == 0 ? QString() : cella(M::CamereOccupate));
    CampiModulo::impostaTesto(TipoTurismo, cella(M::TipoTurismo));
    CampiModulo::impostaTesto(MezzoDiTrasporto, cella(M::MezzoDiTrasporto));
    caricamento = false;
    fissaScheda(); // what the guest's card is compared with when it is written back
    // The snapshot comes after the last box is filled, so a guest just loaded counts as
    // unmodified.
    fissa();
}

// Follows the selected line: with one selected the insert button turns red and the remove button
// may be enabled, with none both go back to their resting state.
void PannelloClienti::RigaClienteSelezionato_Change()
{
    ColoraInserisci(CampiScheda::numero(RigaClienteSelezionato->text()) == 0 ? QStringLiteral("Normale") : QStringLiteral("Rosso"));
}

// Accepts a whole number from 0 to kMassimoLong and returns false if the box gives none. The
// accepted value is written back in plain digits, with zero as an empty box.
bool PannelloClienti::interoDelCliente(QLineEdit *box, const QString &campo)
{
    const std::optional<double> numero =
        shared::LeggiNumeroBox(box, campo, shared::RegolaNumero::numeroIntero(0, shared::kMassimoLong), m_ctx.dialogs);
    if (!numero)
        return false;
    const QString semplice = *numero == 0 ? QString() : QString::number(qint64(*numero));
    if (box->text() != semplice)
        box->setText(semplice);
    return true;
}

// The single reading of the panel, behind the snapshot, the checks and the line written to the
// list. A box left out here would neither mark the guest as modified nor reach the list.
RigaOspite::Pannello PannelloClienti::pannello() const
{
    RigaOspite::Pannello p;
    p.ragSociale = RagSociale->currentText();
    p.cognome = Cognome->currentText();
    p.nome = Nome->currentText();
    p.codiceAnagrafica = CodiceAnagrafica->text();
    p.indiceCliente = IndiceCliente->currentText();
    p.maschio = Maschio->isChecked();
    p.femmina = Femmina->isChecked();
    p.tipoTrattamento = TipoTrattamento->currentText();
    p.prezzoTrattamento = PrezzoTrattamento->text();
    p.tipoDiAlloggiato = TipoDiAlloggiato->currentText();
    p.capoGruppoFamiglia = CapoGruppoFamiglia->currentText();
    p.camereOccupate = CamereOccupate->text();
    // Decided by the role, with the rule TipoDiAlloggiato_Change uses to show the box, and not by
    // asking the widget whether it is visible.
    p.camereOccupateMostrate = !RuoliAlloggiato::membro(p.tipoDiAlloggiato);
    p.arrivato = Arrivato->isChecked();
    p.dataArrivo = DataArrivo->currentText();
    p.dataPartenza = DataPartenza->currentText();
    p.nroCameraCliente = NroCameraCliente->currentText();
    p.nroArrivo = NroArrivo->text();
    p.clienteIntestatario = ClienteIntestatario->isChecked();
    p.indirizzo = Indirizzo->text();
    p.cap = Cap->text();
    p.citta = Citta->text();
    p.provincia = Provincia->text();
    p.nazione = Nazione->currentText();
    p.residenzaIstat = ResidenzaIstat->currentText();
    p.piva = Piva->text();
    p.codiceFiscale = CodiceFiscale->text();
    p.cellulare = Cellulare->text();
    p.telefono = Telefono->text();
    p.fax = Fax->text();
    p.email = Email->text();
    p.web = Web->text();
    p.noteCliente = NoteCliente->toPlainText();
    p.tipoDocumento = TipoDocumento->currentText();
    p.nroDocumento = NroDocumento->text();
    p.dataDocumento = DataDocumento->text();
    p.luogoDocumento = LuogoDocumento->currentText();
    p.luogoNascita = LuogoNascita->currentText();
    p.dataNascita = DataNascita->text();
    p.provinciaDiNascita = ProvinciaDiNascita->text();
    p.statoDiNascita = StatoDiNascita->currentText();
    p.cittadinanza = Cittadinanza->currentText();
    p.nascitaItalia = NascitaItalia->isChecked();
    p.nascitaEstero = NascitaEstero->isChecked();
    p.documentoItalia = DocumentoItalia->isChecked();
    p.documentoEstero = DocumentoEstero->isChecked();
    p.residenzaItaliana = ResidenzaItaliana->isChecked();
    p.residenzaEstera = ResidenzaEstera->isChecked();
    p.tipoTurismo = TipoTurismo->currentText();
    p.mezzoDiTrasporto = MezzoDiTrasporto->currentText();
    p.statoInvio = StatoInvioSchedeNotifica->text();
    return p;
}

bool PannelloClienti::ConfermaSenzaCamera(const QString &nome)
{
    // A room is only picked from the list, so an empty room box may be a typing that went nowhere:
    // a guest put into a booking that has rooms without one of them (new, or one that had a room)
    // is asked about first; No leaves the panel as typed.
    const int n = CampiScheda::numero(RigaClienteSelezionato->text());
    const bool aveva = n > 0 && n <= m_righe.conteggio() && !m_righe.cella(n - 1, M::NroCameraCliente).trimmed().isEmpty();
    // With the room box empty and rooms to choose from, a new guest is asked about, and so is one
    // whose line had room "12". One already listed without a room is not asked about again.
    if (!NroCameraCliente->currentText().trimmed().isEmpty() || NroCameraCliente->count() == 0 || (n > 0 && !aveva))
        return true;
    return m_ctx.dialogs.message(QStringLiteral("Attenzione, al cliente ") + nome
                                     + QStringLiteral(" non è assegnata nessuna camera della prenotazione: inserirlo lo stesso?"),
                                 vm::ui::Buttons::YesNo, vm::ui::Icon::Question)
           == vm::ui::Answer::Yes;
}

// Runs the insertion in a fixed order: permission, checks that may refuse, registry, list, then
// clearing for the next guest. Each refusal returns before the list is touched, and the list line
// is written only after the registry write has succeeded.
void PannelloClienti::Command4_Click()
{
    // The guest goes into the registry at once; Enter in the last box comes here whatever the
    // button shows.
    if (!shared::VerificaPermesso(m_ctx.stato, shared::ControlloPermessi::Area::Prenotazioni, shared::ControlloPermessi::Azione::Modifica,
                                  m_ctx.dialogs))
        return;
    using Campo = RigaOspite::Campo;
    if (const auto rifiuto = RigaOspite::controlla(pannello())) {
        m_ctx.dialogs.message(rifiuto->messaggio, vm::ui::Buttons::Ok, vm::ui::Icon::Critical);
        const std::pair<Campo, QWidget *> campi[] = {{Campo::RagSociale, RagSociale},
                                                     {Campo::TipoTrattamento, TipoTrattamento},
                                                     {Campo::TipoDiAlloggiato, TipoDiAlloggiato},
                                                     {Campo::NroCameraCliente, NroCameraCliente},
                                                     {Campo::DataArrivo, DataArrivo},
                                                     {Campo::DataNascita, DataNascita}};
        // Puts the cursor in the field the refusal names. A field missing from the table above
        // would give the message but leave the focus where it was.
        for (const auto &[campo, w] : campi)
            if (campo == rifiuto->focus)
                w->setFocus();
        return;
    }
    if (!shared::NumeroCorretto(PrezzoTrattamento, QStringLiteral("Prezzo"), m_ctx.dialogs))
        return;
    // The number of rooms occupied is checked only for roles that show its box; for a member it is
    // hidden, and the user could not correct a refused value.
    if (!interoDelCliente(NroArrivo, QStringLiteral("N° Arrivo"))
        || (!RuoliAlloggiato::membro(TipoDiAlloggiato->currentText()) && !interoDelCliente(CamereOccupate, QStringLiteral("Camere Occ."))))
        return;
    guests::Anagrafica nomi;
    nomi.Cognome = Cognome->currentText();
    nomi.Nome = Nome->currentText();
    const QString nome = RagSociale->currentText().trimmed().isEmpty() ? nomi.ragioneSocialeCalcolata() : RagSociale->currentText();
    if (!ConfermaSenzaCamera(nome))
        return;
    // The name worked out from surname and first name goes into the box only after the room
    // question, so that answering No really leaves the panel as it was typed.
    if (RagSociale->currentText().trimmed().isEmpty())
        CampiModulo::impostaTesto(RagSociale, nome);
    const QString ruolo = TipoDiAlloggiato->currentText();
    // A member needs a head in the list for the same arrival date; the message, where there is
    // one, comes from ControllaEsistenzaCapogruppoFamiglia.
    if (RuoliAlloggiato::membro(ruolo) && !ControllaEsistenzaCapogruppoFamiglia(ruolo))
        return;
    // Only a guest loaded with a name can already have others attached. The list is searched only
    // if role, name or arrival date differ from the loaded ones, so correcting a telephone number
    // on a head goes through.
    if (!RagSocialePrecedente.isEmpty()
        && (ruolo != TipoDiAlloggiatoPrecedente || RagSociale->currentText() != RagSocialePrecedente
            || DataArrivo->currentText() != DataArrivoPrecedente)
        && ControllaAnagraficheAssociate(ruolo)) {
        m_ctx.dialogs.message(QStringLiteral("Impossibile modificare l'anagrafica in quanto ha delle anagrafiche già associate!"),
                              vm::ui::Buttons::Ok, vm::ui::Icon::Critical);
        return;
    }
    const shared::Lookups lookups(m_ctx.stato, m_ctx.errori, m_ctx.avvisi);
    // A typed code is checked together with the linked key, and an empty box receives a new code.
    // Both happen before AggiungiCliente, which reads the code from the box.
    if (!CodiceAnagrafica->text().isEmpty()) {
        if (lookups.CodiceAnagraficaUsato(CodiceAnagrafica->text(), CampiScheda::numero(IndiceCliente->currentText())))
            return;
    } else {
        CodiceAnagrafica->setText(lookups.NuovoCodiceAnagrafica());
    }
    // Comes before the list is written because it puts the registry key into IndiceCliente; the
    // reading of the panel further down then carries that key into the guest's line.
    if (!AggiungiCliente())
        return;
    // A head is entered as its own head, under the name the members refer to.
    if (RuoliAlloggiato::principale(ruolo))
        CampiModulo::impostaTesto(CapoGruppoFamiglia, RagSociale->currentText());

    const int n = CampiScheda::numero(RigaClienteSelezionato->text());
    // An arrival number other than zero marks the guest as arrived. This has to happen before the
    // panel is read, or the line would be written without the mark.
    if (CampiScheda::numero(NroArrivo->text()) != 0)
        Arrivato->setChecked(true);
    // A copy of the finished panel. The steps after Command1_Click use it, so they do not depend
    // on what that call leaves in the boxes.
    const RigaOspite::Pannello p = pannello();
    // Per room the board price is a night's, per person the whole stay's.
    const QString totale = m_scheda.PrezziACamera->isChecked() ? CampiScheda::numeroSemplice(m_scheda.CalcolaTotalePrezzoTrattamento())
                                                               : CampiScheda::numeroSemplice(CampiScheda::importo(p.prezzoTrattamento));
    // The selected grid row becomes a list index, row 5 giving 4, while no selection is passed as
    // -1.
    RigaOspite::scrivi(m_righe, n == 0 ? -1 : n - 1, p, totale, lookups.TrovaCodice(ruolo, QStringLiteral("Tipo Alloggiato")));
    mostra();

    // Address, postcode, town, province and nation are kept aside, and the button that offers them
    // for another guest is shown.
    UltimiDatiInseriti = {p.indirizzo, p.cap, p.citta, p.provincia, p.nazione};
    InserisciUltimiDatiInseriti->show();
    Command1_Click();
    proponiSoggiornoInserito(p.nroCameraCliente, p.dataArrivo, p.dataPartenza);
    m_scheda.CalcolaTotalePrezzoTrattamentoGrigliaAnagrafiche();
    CalcolaNumeroPersoneInPrenotazione();
    // With no line selected any more, the next insertion is treated as a new guest and does not
    // overwrite the line just written.
    RigaClienteSelezionato->clear();
}

} // namespace vm::bookings
