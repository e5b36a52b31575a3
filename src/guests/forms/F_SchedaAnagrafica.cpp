// The guest record's life: opening, loading a guest by key or code, clearing, "Nuovo",
// permissions, "Cerca" and the e-mail button.
#include "guests/forms/F_SchedaAnagrafica.h"

#include "guests/RegistroAnagrafiche.h"
#include "guests/forms/CampiModulo.h"
#include "guests/forms/F_ElencoAnagrafiche.h"
#include "guests/forms/RicercaComune.h"
#include "guests/forms/StoricoArrivi.h"
#include "guests/forms/StoricoSpiaggia.h"

#include "shared/GestoreErrori.h"
#include "shared/Lookups.h"
#include "shared/StatoGlobale.h"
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
    build();
    connectHandlers();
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
        consegne.IndiceAnagraficaDaAprire = 0;
        Aggiorna_Click();
    }
    // The beach switch is read once, now.
    m_spiaggia = m_ctx.gestioneSpiaggia && m_ctx.gestioneSpiaggia();
    SSTab1->setTabVisible(1, m_spiaggia);
    aggiornaGriglie();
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

void F_SchedaAnagrafica::aggiornaGriglie()
{
    storicoArrivi->AggiornaGriglia_Click();
    if (m_spiaggia)
        storicoSpiaggia->AggiornaGrigliaSpiaggia_Click();
}

void F_SchedaAnagrafica::SettaPermessiUtente()
{
    if (m_ctx.stato.programma.UtenteCorrente == QLatin1String("Amministratore"))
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
    if (!p.PermessoStoricoPrenotazioni)
        storicoArrivi->GrigliaAnagrafiche->move(ui::Twips::toPixels(-10000), storicoArrivi->GrigliaAnagrafiche->y());
}

Anagrafica F_SchedaAnagrafica::scheda() const
{
    Anagrafica a;
    a.CodiceAnagrafica = CodiceAnagrafica->text();
    a.RagSociale = RagSociale->currentText();
    a.Nome = Nome->currentText();
    a.Cognome = Cognome->currentText();
    a.Indirizzo = Indirizzo->text();
    a.Cap = Cap->text();
    a.Comune = Citta->text();
    a.Provincia = Provincia->text();
    a.Piva = Piva->text();
    a.CodiceFiscale = CodiceFiscale->text();
    a.Cellulare = Cellulare->text();
    a.Telefono = Telefono->text();
    a.Fax = Fax->text();
    a.Email = Email->text();
    a.Web = Web->text();
    a.Note = Note->toPlainText();
    a.TipoDocumento = TipoDocumento->currentText();
    a.NroDocumento = NroDocumento->text();
    a.DataDocumento = DataDocumento->text();
    a.DataNascita = DataNascita->text();
    a.LuogoNascita = LuogoNascita->currentText();
    a.Cittadinanza = Cittadinanza->currentText();
    a.Nazione = Nazione->currentText();
    a.StatoDiNascita = StatoDiNascita->currentText();
    a.LuogoDocumento = LuogoDocumento->currentText();
    a.ProvinciaDiNascita = ProvinciaDiNascita->text();
    a.ResidenzaIstat = ResidenzaIstat->currentText();
    a.sesso = Maschio->isChecked() ? Anagrafica::Sesso::Maschio
              : Femmina->isChecked() ? Anagrafica::Sesso::Femmina
                                     : Anagrafica::Sesso::Nessuno;
    a.ResidenzaItaliana = ResidenzaItaliana->isChecked();
    a.ResidenzaEstera = ResidenzaEstera->isChecked();
    a.NascitaItalia = NascitaItalia->isChecked();
    a.NascitaEstero = NascitaEstero->isChecked();
    a.DocumentoItalia = DocumentoItalia->isChecked();
    a.DocumentoEstero = DocumentoEstero->isChecked();
    return a;
}

void F_SchedaAnagrafica::mostraScheda(const Anagrafica &a)
{
    CodiceAnagrafica->setText(a.CodiceAnagrafica);
    CampiModulo::impostaTesto(RagSociale, a.RagSociale);
    CampiModulo::impostaTesto(Nome, a.Nome);
    CampiModulo::impostaTesto(Cognome, a.Cognome);
    Indirizzo->setText(a.Indirizzo);
    Cap->setText(a.Cap);
    Citta->setText(a.Comune);
    Provincia->setText(a.Provincia);
    Piva->setText(a.Piva);
    CodiceFiscale->setText(a.CodiceFiscale);
    Cellulare->setText(a.Cellulare);
    Telefono->setText(a.Telefono);
    Fax->setText(a.Fax);
    Email->setText(a.Email);
    Web->setText(a.Web);
    Note->setPlainText(a.Note);
    NroDocumento->setText(a.NroDocumento);
    CampiModulo::impostaTesto(TipoDocumento, a.TipoDocumento);
    DataDocumento->setText(a.DataDocumento);
    DataNascita->setText(a.DataNascita);
    CampiModulo::impostaTesto(LuogoNascita, a.LuogoNascita);
    CampiModulo::impostaTesto(Cittadinanza, a.Cittadinanza);
    CampiModulo::impostaTesto(Nazione, a.Nazione);
    CampiModulo::impostaTesto(StatoDiNascita, a.StatoDiNascita);
    impostaSesso(a.sesso);
    CampiModulo::impostaTesto(LuogoDocumento, a.LuogoDocumento);
    ProvinciaDiNascita->setText(a.ProvinciaDiNascita);
    // The residence option refills the ISTAT list; the box's text is set after it.
    (a.ResidenzaEstera ? ResidenzaEstera : ResidenzaItaliana)->setChecked(true);
    CampiModulo::impostaTesto(ResidenzaIstat, a.ResidenzaIstat);
    (a.NascitaEstero ? NascitaEstero : NascitaItalia)->setChecked(true);
    (a.DocumentoEstero ? DocumentoEstero : DocumentoItalia)->setChecked(true);
}

void F_SchedaAnagrafica::impostaSesso(Anagrafica::Sesso sesso)
{
    if (sesso == Anagrafica::Sesso::Nessuno) {
        // Neither option: an exclusive pair refuses to clear its checked one.
        for (QRadioButton *o : {Maschio, Femmina}) {
            o->setAutoExclusive(false);
            o->setChecked(false);
            o->setAutoExclusive(true);
        }
        return;
    }
    (sesso == Anagrafica::Sesso::Maschio ? Maschio : Femmina)->setChecked(true);
}

void F_SchedaAnagrafica::Aggiorna_Click()
{
    const auto a = RegistroAnagrafiche(m_ctx.stato, m_ctx.errori).Carica(indiceScheda());
    if (a)
        mostraScheda(*a);
    else
        PulisciCampi();
    aggiornaGriglie();
}

void F_SchedaAnagrafica::PulisciCampi()
{
    CampiModulo::impostaTesto(Indice, QString());
    mostraScheda(Anagrafica());
    storicoArrivi->IndicePrenotazione->clear();
}

void F_SchedaAnagrafica::Nuovo_Click()
{
    CaricamentoInCorso = true;
    PulisciCampi();
    CaricamentoInCorso = false;
    ricercaComune->COMUNE_NascondiProposti();
    CodiceAnagrafica->setText(vm::shared::Lookups(m_ctx.stato, m_ctx.errori, m_ctx.avvisi).NuovoCodiceAnagrafica());
    CodiceAnagrafica->setFocus(Qt::OtherFocusReason);
    CodiceAnagrafica->selectAll();
    aggiornaGriglie();
}

void F_SchedaAnagrafica::CodiceAnagrafica_KeyPress()
{
    if (!CodiceAnagrafica->text().isEmpty())
        CercaAnagrafica();
    RagSociale->setFocus(Qt::OtherFocusReason);
}

void F_SchedaAnagrafica::CercaAnagrafica()
{
    const QString codice = CodiceAnagrafica->text();
    const std::int32_t indice = RegistroAnagrafiche(m_ctx.stato, m_ctx.errori).IndiceDaCodice(codice);
    if (indice != 0) {
        CampiModulo::impostaTesto(Indice, QString::number(indice));
        Aggiorna_Click();
        return;
    }
    PulisciCampi();
    CodiceAnagrafica->setText(codice);
}

void F_SchedaAnagrafica::Indice_Click(int posizione)
{
    Q_UNUSED(posizione);
    CaricamentoInCorso = true;
    Aggiorna_Click();
    CaricamentoInCorso = false;
}

void F_SchedaAnagrafica::Fine_Click()
{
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
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return;
    m_ctx.apriIndirizzo(url);
}

} // namespace vm::guests
