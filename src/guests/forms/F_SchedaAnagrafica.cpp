// The guest record's life: opening, loading a guest by key or code, clearing, "Nuovo",
// permissions, "Cerca" and the e-mail button.
#include "guests/forms/F_SchedaAnagrafica.h"

#include "guests/RegistroAnagrafiche.h"
#include "guests/forms/CampiModulo.h"
#include "guests/forms/F_ElencoAnagrafiche.h"
#include "guests/forms/RicercaComune.h"
#include "guests/forms/StoricoArrivi.h"
#include "guests/forms/StoricoSpiaggia.h"

#include "shared/ControlloPermessi.h"
#include "shared/GestoreErrori.h"
#include "shared/Lookups.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DomandaModifiche.h"
#include "shared/forms/VerificaPermesso.h"
#include "ui/Colours.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QUrl>

namespace vm::guests {

F_SchedaAnagrafica::F_SchedaAnagrafica(GuestsContext &context)
    : m_ctx(context), m_coloreRicordato(ui::Colours::WindowBackground)
{
    // build() has to come first: the handlers and the record below take the controls by pointer,
    // and these are null before it.
    build();
    connectHandlers();
    // The boxes compared to tell whether the guest has been changed. A new field of the record
    // must be added here too, or leaving the form would not ask about a change made in it.
    m_record.aggiungi({Indice, CodiceAnagrafica, RagSociale, Cognome, Nome, Indirizzo, Cap, Citta, Provincia, Nazione, ResidenzaIstat,
                       ResidenzaItaliana, ResidenzaEstera, Piva, CodiceFiscale, Cellulare, Telefono, Fax, Email, Web, Note, TipoDocumento,
                       NroDocumento, DataDocumento, LuogoDocumento, DocumentoItalia, DocumentoEstero, DataNascita, LuogoNascita,
                       ProvinciaDiNascita, StatoDiNascita, Cittadinanza, NascitaItalia, NascitaEstero, Maschio, Femmina});
    // The code typed over a guest loaded is the search for another one, not a new code for it.
    m_record.chiave({CodiceAnagrafica}, [this] { return !m_caricata.vuota(); });
}

bool F_SchedaAnagrafica::confirmClose()
{
    // The save offered is Registra_Click itself, so saving on the way out goes through the same
    // steps as the button.
    return shared::ChiediSalvataggio(m_ctx.dialogs, m_ctx.stato, shared::ControlloPermessi::Area::Anagrafiche, m_record,
                                     [this] { Registra_Click(); });
}

std::int32_t F_SchedaAnagrafica::indiceScheda() const
{
    return RegistroAnagrafiche::indiceDaTesto(Indice->currentText());
}

void F_SchedaAnagrafica::Form_Load()
{
    centreOnScreen();
    m_db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio).value_or(vm::db::Database());
    CaricamentoInCorso = false;
    SSTab1->setCurrentIndex(0);
    PulisciCampi();
    auto &consegne = m_ctx.stato.consegne;
    if (consegne.IndiceAnagraficaDaAprire != 0) {
        CampiModulo::impostaTesto(Indice, QString::number(consegne.IndiceAnagraficaDaAprire));
        // Taken once: without the reset the next opening of the form would show this guest again
        // instead of starting empty.
        consegne.IndiceAnagraficaDaAprire = 0;
        Aggiorna_Click();
    }
    // The beach switch is read once, now.
    m_spiaggia = m_ctx.gestioneSpiaggia && m_ctx.gestioneSpiaggia();
    SSTab1->setTabVisible(1, m_spiaggia);
    // Run again although Aggiorna_Click may have done it above: that call came before m_spiaggia
    // was read, so it could not rely on the switch for the beach list.
    aggiornaGriglie();
    // Last, after all that fills the boxes: from here on a difference counts as a change by the
    // user.
    m_record.fissa();
}

void F_SchedaAnagrafica::Form_Activate()
{
    SettaPermessiUtente();
}

void F_SchedaAnagrafica::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    m_db.close();
}

// Both lists ask indiceScheda() for the guest, so Indice must hold its key, or be empty, before
// this is called.
void F_SchedaAnagrafica::aggiornaGriglie()
{
    storicoArrivi->AggiornaGriglia_Click();
    if (m_spiaggia)
        storicoSpiaggia->AggiornaGrigliaSpiaggia_Click();
}

bool F_SchedaAnagrafica::puoModificare()
{
    return shared::VerificaPermesso(m_ctx.stato, shared::ControlloPermessi::Area::Anagrafiche,
                                    shared::ControlloPermessi::Azione::Modifica, m_ctx.dialogs);
}

// It only takes away and never enables again, so running it at each activation does no harm; a
// permission gained while the form is open shows at the next opening. Administrators keep
// everything.
void F_SchedaAnagrafica::SettaPermessiUtente()
{
    if (shared::ControlloPermessi(m_ctx.stato).amministratore())
        return;
    const auto &p = m_ctx.stato.permessi;
    if (p.PermessoAnagraficheSoloLettura) {
        Registra->setEnabled(false);
        Cancella->setEnabled(false);
    }
    if (!p.PermessoSpiaggia)
        storicoSpiaggia->GrigliaSpiaggia->setEnabled(false);
    if (!p.PermessoPrenotazioni)
        storicoArrivi->GrigliaAnagrafiche->setEnabled(false);
    // The grid is pushed out of sight to the left, keeping its height on the page, rather than
    // hidden.
    if (!p.PermessoStoricoPrenotazioni)
        storicoArrivi->GrigliaAnagrafiche->move(ui::Twips::toPixels(-10000), storicoArrivi->GrigliaAnagrafiche->y());
}

// Loads the guest whose key is in Indice, or empties the form when there is none with that key.
void F_SchedaAnagrafica::Aggiorna_Click()
{
    vm::shared::RigheCaricate caricata{};
    const auto a = RegistroAnagrafiche(m_ctx.stato, m_ctx.errori).Carica(indiceScheda(), &caricata);
    if (a)
        mostraScheda(*a);
    else
        PulisciCampi();
    // Assigned only after the boxes are filled, because PulisciCampi resets m_caricata: what
    // Carica read is held in a local until then.
    m_caricata = std::move(caricata);
    aggiornaGriglie();
    m_record.fissa();
}

// Empties the boxes, the key and the rows remembered as loaded. It does not mark the result as
// unchanged: the callers here do so with m_record.fissa() once they have put in what they need.
void F_SchedaAnagrafica::PulisciCampi()
{
    CampiModulo::impostaTesto(Indice, QString());
    m_caricata = {};
    mostraScheda(Anagrafica());
    storicoArrivi->IndicePrenotazione->clear();
}

void F_SchedaAnagrafica::Nuovo_Click()
{
    // Asked before anything is touched, so a refusal leaves the guest as it is.
    if (!confirmLeave())
        return;
    CaricamentoInCorso = true;
    PulisciCampi();
    CaricamentoInCorso = false;
    ricercaComune->COMUNE_NascondiProposti();
    CodiceAnagrafica->setText(vm::shared::Lookups(m_ctx.stato, m_ctx.errori, m_ctx.avvisi).NuovoCodiceAnagrafica());
    CodiceAnagrafica->setFocus(Qt::OtherFocusReason);
    // Selected, so that typing replaces the proposed code. The fissa() below takes that code as
    // the starting state: leaving straight away raises no question.
    CodiceAnagrafica->selectAll();
    aggiornaGriglie();
    m_record.fissa();
}

void F_SchedaAnagrafica::CodiceAnagrafica_KeyPress()
{
    // The code typed is the search: what else was changed is asked about before another guest,
    // or an empty one with that code, takes its place.
    if (!CodiceAnagrafica->text().isEmpty()) {
        // The code is left out of the comparison, since typing it is the search itself. On a
        // refusal the focus does not move on to RagSociale.
        if (!confirmLeave(m_record, {CodiceAnagrafica}))
            return;
        CercaAnagrafica();
    }
    RagSociale->setFocus(Qt::OtherFocusReason);
}

void F_SchedaAnagrafica::CercaAnagrafica()
{
    // Copied now, because PulisciCampi empties the box before the code is put back.
    const QString codice = CodiceAnagrafica->text();
    const std::int32_t indice = RegistroAnagrafiche(m_ctx.stato, m_ctx.errori).IndiceDaCodice(codice);
    if (indice != 0) {
        CampiModulo::impostaTesto(Indice, QString::number(indice));
        Aggiorna_Click();
        return;
    }
    // No guest has this code: the form becomes an empty one that keeps it, and the code alone is
    // not counted as a change.
    PulisciCampi();
    CodiceAnagrafica->setText(codice);
    m_record.fissa();
}

// The position is not needed: Aggiorna_Click reads the key from the text of Indice.
void F_SchedaAnagrafica::Indice_Click(int posizione)
{
    Q_UNUSED(posizione);
    CaricamentoInCorso = true;
    Aggiorna_Click();
    CaricamentoInCorso = false;
}

void F_SchedaAnagrafica::Fine_Click()
{
    if (confirmLeave())
        unloadForm();
}

void F_SchedaAnagrafica::Command2_Click()
{
    m_ctx.forms.show<F_ElencoAnagrafiche>();
}

void F_SchedaAnagrafica::Command1_Click()
{
    const QString email = Email->text();
    if (email.trimmed().isEmpty() || !m_ctx.apriIndirizzo)
        return;
    // Only a mailto address: the text is its recipient, never a command or a path.
    QUrl url;
    // The address is built from its parts instead of being parsed, so a "?" in the text stays
    // within the recipient and does not begin a query.
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(email.trimmed());
    m_ctx.apriIndirizzo(url);
}

void F_SchedaAnagrafica::OpenUrl_Click()
{
    const QString web = Web->text().trimmed();
    if (web.isEmpty() || !m_ctx.apriIndirizzo)
        return;
    // A web address opens only as http or https; "www.x.it" is taken as http.
    QUrl url = QUrl::fromUserInput(web);
    // fromUserInput can also give other schemes, such as file for an absolute path or ftp for a
    // host beginning with "ftp."; those stop here.
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return;
    m_ctx.apriIndirizzo(url);
}

} // namespace vm::guests
