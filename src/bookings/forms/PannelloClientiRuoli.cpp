// The lodging role of the guest in the panel: the list of roles, the heads a member may name, what
// the panel shows and colours for each role, the insert button's look and the police rules; and
// the lists of the board and of the per-person price lists.
#include "bookings/forms/PannelloClienti.h"

#include "bookings/RuoliAlloggiato.h"
#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/F_Prenotazione.h"

#include "guests/forms/CampiModulo.h"
#include "rooms/ListinoCamere.h"
#include "shared/ControlloPermessi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "ui/Colours.h"
#include "ui/Dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vm::bookings {

namespace {

using R = RuoliAlloggiato;

// Builds a style rule from one of the program's colour numbers; pure red, for example, gives
// "background-color: #ff0000;".
QString sfondo(int colore)
{
    return QStringLiteral("background-color: %1;").arg(vm::ui::Colours::toQColor(colore).name());
}

} // namespace

// Both marks a box and unmarks it: an empty style sheet removes the colour an earlier call had
// set.
void PannelloClienti::colora(QWidget *campo, int colore)
{
    // The window background is the box's own: no colour of ours.
    campo->setStyleSheet(colore == vm::ui::Colours::WindowBackground ? QString() : sfondo(colore));
}

// Reads the roles from the archive in the order of their Indice, leaving out rows where it is zero
// or negative. The box's signals stay blocked until the method ends, so the refill is not taken
// for a choice of role.
void PannelloClienti::CaricaTipoAlloggiato()
{
    const QStringList ruoli = m_ctx.errori.columnTexts(
        m_ctx.stato.programma.PercorsoArchivio,
        QStringLiteral("SELECT TipoAlloggiato FROM TabellaCodiciTipoAlloggiato WHERE Indice > 0 ORDER BY Indice"));
    // The role shown stays, also when the table does not have it.
    const QSignalBlocker blocco(TipoDiAlloggiato);
    guests::CampiModulo::sostituisciVoci(TipoDiAlloggiato, ruoli);
}

// Rebuilds the heads that suit the present role from the guest list. The text shown is saved
// before the clearing and put back afterwards, with signals blocked, so nothing listening to the
// box sees it empty in between.
void PannelloClienti::CaricaCapoGruppoFamiglia()
{
    const QSignalBlocker blocco(CapoGruppoFamiglia);
    const QString testo = CapoGruppoFamiglia->currentText();
    CapoGruppoFamiglia->clear();
    CapoGruppoFamiglia->addItems(R::capi(m_righe, TipoDiAlloggiato->currentText()));
    guests::CampiModulo::impostaTesto(CapoGruppoFamiglia, testo);
}

// Adapts the panel to the role: a member shows the head's box, any other role shows the rooms
// occupied instead. The list of heads is rebuilt last, since it depends on the role.
void PannelloClienti::TipoDiAlloggiato_Change()
{
    const QString ruolo = TipoDiAlloggiato->currentText();
    ColoraCampiObbligatori(ruolo);
    const bool membro = R::membro(ruolo);
    Label45->setVisible(membro);
    CapoGruppoFamiglia->setVisible(membro);
    // The box is now hidden, but pannello reads it all the same; without this, a head named under
    // the former role would be written into the guest's line.
    if (!membro)
        guests::CampiModulo::impostaTesto(CapoGruppoFamiglia, QString());
    CamereOccupate->setVisible(!membro);
    LCamereOccupate->setVisible(!membro);
    CaricaCapoGruppoFamiglia();
}

void PannelloClienti::ColoraCampiObbligatori(const QString &ruolo)
{
    // What is required depends on the role and on whether the birth was in Italy. If no set comes
    // back for the role, the colours stay as they are.
    const auto obbligatori = R::obbligatori(ruolo, NascitaItalia->isChecked());
    if (!obbligatori)
        return;
    const std::pair<R::Campo, QWidget *> campi[] = {
        {R::Campo::DataNascita, DataNascita},       {R::Campo::LuogoNascita, LuogoNascita},
        {R::Campo::ProvinciaDiNascita, ProvinciaDiNascita}, {R::Campo::StatoDiNascita, StatoDiNascita},
        {R::Campo::Cittadinanza, Cittadinanza},     {R::Campo::TipoDocumento, TipoDocumento},
        {R::Campo::NroDocumento, NroDocumento},     {R::Campo::LuogoDocumento, LuogoDocumento},
    };
    // Fields outside the set are put back to the plain background, so no mark is left over from
    // the role chosen before.
    for (const auto &[campo, w] : campi)
        colora(w, obbligatori->contains(campo) ? ColoreObbligatorio : vm::ui::Colours::WindowBackground);
}

// Any text other than "Rosso" gives the grey look. The icons are borrowed from two other buttons,
// which must therefore exist and carry them.
void PannelloClienti::ColoraInserisci(const QString &aspetto)
{
    const bool rosso = aspetto == QLatin1String("Rosso");
    Command4->setStyleSheet(sfondo(rosso ? ColoreInserisciRosso : ColoreInserisciGrigio));
    Command4->setIcon((rosso ? CommandInserisciRosso : CommandInserisciGrigio)->icon());
    // A user who may only read bookings never removes a guest from one.
    const shared::ControlloPermessi permessi(m_ctx.stato);
    // Removal needs a selected line, shown by the red look, and a user who is an administrator or
    // has more than read access to bookings.
    Command10->setEnabled(rosso && (permessi.amministratore() || !permessi.soloLettura(shared::ControlloPermessi::Area::Prenotazioni)));
}

// Gathers the fields the police rules look at and shows one general message if they are not met.
// It changes nothing in the panel, so the caller has to stop on false.
bool PannelloClienti::ControllaRegole()
{
    R::Pannello p;
    p.tipoDiAlloggiato = TipoDiAlloggiato->currentText();
    p.dataArrivo = DataArrivo->currentText();
    p.cognome = Cognome->currentText();
    p.nome = Nome->currentText();
    // The rules receive only whether a sex was chosen, not which one.
    p.sesso = Maschio->isChecked() || Femmina->isChecked();
    p.dataNascita = DataNascita->text();
    p.statoDiNascita = StatoDiNascita->currentText();
    p.cittadinanza = Cittadinanza->currentText();
    p.nazione = Nazione->currentText();
    p.tipoDocumento = TipoDocumento->currentText();
    p.nroDocumento = NroDocumento->text();
    p.luogoDocumento = LuogoDocumento->currentText();
    p.luogoNascita = LuogoNascita->currentText();
    p.provinciaDiNascita = ProvinciaDiNascita->text();
    p.citta = Citta->text();
    p.provincia = Provincia->text();
    if (R::regole(p))
        return true;
    m_ctx.dialogs.message(QString::fromUtf8(R::MessaggioRegole), vm::ui::Buttons::Ok, vm::ui::Icon::Critical);
    return false;
}

bool PannelloClienti::ControllaEsistenzaCapogruppoFamiglia(const QString &ruolo)
{
    if (R::capoPresente(m_righe, ruolo, DataArrivo->currentText()))
        return true;
    // A role may have no message of its own; the answer is still false, and the insertion stops
    // without a dialog.
    const QString messaggio = R::messaggioCapoMancante(ruolo);
    if (!messaggio.isEmpty())
        m_ctx.dialogs.message(messaggio, vm::ui::Buttons::Ok, vm::ui::Icon::Critical);
    return false;
}

// Searches by the name the guest had when loaded, because the members' lines still refer to the
// head by that name even if the box now shows another.
bool PannelloClienti::ControllaAnagraficheAssociate(const QString &ruolo)
{
    return R::membriAssociati(m_righe, ruolo, RagSocialePrecedente);
}

void PannelloClienti::CaricaTrattamenti(const QStringList &aggiunti)
{
    // Wrapped in proponi so that emptying board and price on a refill does not make an untouched
    // guest look modified.
    proponi([&] {
        guests::CampiModulo::sostituisciVoci(TipoTrattamento, aggiunti + rooms::ListinoCamere::trattamentiStandard());
        // Cleared explicitly, because replacing the entries keeps the text shown, and a board from
        // the former list would remain without its price.
        TipoTrattamento->setEditText(QString());
        PrezzoTrattamento->clear();
    });
}

void PannelloClienti::CaricaListinoTrattamenti(const QStringList &listini)
{
    // The list chosen before the refill stays.
    guests::CampiModulo::sostituisciVoci(ListinoTrattamenti, listini);
}

} // namespace vm::bookings
