// The restaurant form's commands on the bookings: the printed list, the charge to a room and its
// undoing, and the two deletions.
#include "restaurant/forms/F_PrenotazioniRistorante.h"

#include "restaurant/AddebitoRistorante.h"
#include "restaurant/EliminazionePrenotazioni.h"
#include "restaurant/forms/StampaPrenotazioniRistorante.h"

#include "bookings/AddebitoCamera.h"

#include "core/Clock.h"
#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "shared/forms/StampaVisualizzati.h"
#include "shared/forms/VerificaPermesso.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include "db/Database.h"
#include "db/TextRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <cmath>

namespace vm::restaurant {

namespace {

const char *const MessaggioPrezzoZero = "Attenzione, impossibile addebitare una prenotazione con prezzo pari a zero";

std::int32_t chiaveRistorante(const QString &testo)
{
    return std::int32_t(std::lround(vm::db::TextRules::val(testo)));
}

} // namespace

bool F_PrenotazioniRistorante::consentito() const
{
    using P = shared::ControlloPermessi;
    return shared::VerificaPermesso(m_ctx.stato, P::Area::PrenotazioniRistorante, P::Azione::Modifica, m_ctx.dialogs);
}

void F_PrenotazioniRistorante::Anteprima_Click()
{
    const FiltroPrenotazioni f = filtro();
    StampaPrenotazioniRistorante::Intestazione i;
    i.oggi = core::Clock::today();
    i.dal = Dal->text();
    i.al = Al->text();
    i.tipo = TipoRic->currentText();
    i.tipoPrenotazione = TipoPrenotazioneRic->currentText();
    i.stato = StatoRic->currentText();
    i.totaleCoperti = NroPersoneTotali->text();
    if (auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        m_ctx.errori.step([&] {
            i.colazioni = RicercaPrenotazioni::personeTotali(*db, f, QString::fromLatin1(PrenotazioneRistorante::Colazione));
            i.pranzi = RicercaPrenotazioni::personeTotali(*db, f, QString::fromLatin1(PrenotazioneRistorante::Pranzo));
            i.cene = RicercaPrenotazioni::personeTotali(*db, f, QString::fromLatin1(PrenotazioneRistorante::Cena));
        });
    const QStringList linee = StampaPrenotazioniRistorante::righe(i, *RigheArt);
    const bool pdf = !StampaPdf->isHidden() && AbilitaStampaPdf->isChecked();
    shared::StampaVisualizzati stampa(m_ctx.stato, m_ctx.errori, m_ctx.dialogs, m_ctx.reportEngine());
    m_ultimaStampa.reset();
    if (stampa.stampa(linee, pdf, this))
        m_ultimaStampa = stampa.risultato();
}

void F_PrenotazioniRistorante::Command17_Click()
{
    m_ctx.forms.showModal<shared::F_SelezioneStampante>();
}

bool F_PrenotazioniRistorante::CheckAddebitaConto_MouseDown()
{
    if (CheckAddebitaConto->isChecked())
        return true; // unticking always goes through
    const std::optional<double> prezzo = shared::LeggiNumeroBox(Prezzo, QStringLiteral("Prezzo"), shared::RegolaNumero::importo(), m_ctx.dialogs);
    if (!prezzo) {
        CheckAddebitaConto->setChecked(false);
        return false;
    }
    if (*prezzo == 0) {
        m_ctx.dialogs.message(QString::fromUtf8(MessaggioPrezzoZero), ui::Buttons::Ok, ui::Icon::Critical);
        CheckAddebitaConto->setChecked(false);
        return false;
    }
    if (MovimentoGiaAddebitato) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, il movimento è già stato addebitato ad una camera"), ui::Buttons::Ok,
                              ui::Icon::Critical);
        CheckAddebitaConto->setChecked(false);
        RigheArt->setFocus();
        return false;
    }
    return true;
}

void F_PrenotazioniRistorante::CheckAddebitaConto_Click()
{
    if (!CheckAddebitaConto->isChecked()) {
        Frame5->hide();
        return;
    }
    CaricaAlbero_Click();
    PrezzoDaAddebitare->setText(Prezzo->text());
    Frame5->show();
    Frame5->raise();
}

void F_PrenotazioniRistorante::CaricaAlbero_Click()
{
    AlberoPrenotazioni->clear();
    m_indiciAlbero.clear();
    const std::optional<vm::DateTime> giorno = shared::LeggiData(DataRiferimento->text());
    if (!giorno) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione la data di riferimento non è corretta"));
        DataRiferimento->setFocus();
        return;
    }
    QList<AddebitoRistorante::CameraInCasa> camere;
    if (auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        m_ctx.errori.step([&] { camere = AddebitoRistorante::camereInCasa(*db, *giorno); });
    for (const AddebitoRistorante::CameraInCasa &c : camere) {
        auto *nodo = new QTreeWidgetItem(AlberoPrenotazioni, {QStringLiteral("Camera N° ") + c.nroCamera});
        nodo->setData(0, Qt::UserRole, int(m_indiciAlbero.size()) + 1);
        for (const QString &ospite : c.ospiti)
            new QTreeWidgetItem(nodo, {ospite});
        m_indiciAlbero << c.prenotazione;
    }
}

void F_PrenotazioniRistorante::AlberoPrenotazioni_Click()
{
    QTreeWidgetItem *nodo = AlberoPrenotazioni->currentItem();
    if (!nodo)
        return;
    const int posizione = nodo->parent() ? 0 : nodo->data(0, Qt::UserRole).toInt();
    if (posizione <= 0 || posizione > m_indiciAlbero.size()) {
        IndicePrenotazioneDaAddebitare->clear();
        NroCameraDaAddebitare->clear();
        return;
    }
    IndicePrenotazioneDaAddebitare->setText(QString::number(m_indiciAlbero[posizione - 1]));
    NroCameraDaAddebitare->setText(nodo->text(0).mid(10));
    nodo->setExpanded(!nodo->isExpanded());
}

void F_PrenotazioniRistorante::IndicePrenotazioneDaAddebitare_Change()
{
    Addebita->setEnabled(chiaveRistorante(IndicePrenotazioneDaAddebitare->text()) != 0);
}

void F_PrenotazioniRistorante::Addebita_Click()
{
    const std::int32_t camera = chiaveRistorante(IndicePrenotazioneDaAddebitare->text());
    if (camera == 0) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione selezionare la camera alla quale addebitare il conto"), ui::Buttons::Ok,
                              ui::Icon::Critical);
        return;
    }
    // The amount as the operator leaves it in its box, read as an amount before anything is written.
    const std::optional<double> importo =
        shared::LeggiNumeroBox(PrezzoDaAddebitare, QStringLiteral("Prezzo da Addebitare"), shared::RegolaNumero::importo(), m_ctx.dialogs);
    if (!importo)
        return;
    if (!consentito())
        return;
    // The booking's entry is emptied after the charge: its changes are saved or dropped first, and
    // a refusal stops the charge. Read before: a save empties the entry.
    const std::int32_t indice = chiaveRistorante(IndicePrenotazione->text());
    AddebitoRistorante::Addebito a;
    a.prenotazioneCamera = camera;
    a.nroCamera = NroCameraDaAddebitare->text();
    a.data = shared::LeggiData(Data->text());
    a.tipo = Tipo->currentText();
    a.importo = *importo;
    a.iva = m_ctx.stato.configurazione.IvaRistorante;
    const bool modificata = hasUnsavedChanges();
    if (!confirmLeave())
        return;
    // Changes dropped at the question: the charge is the booking's as stored, not the typing's.
    a.comeRegistrata = modificata && hasUnsavedChanges();
    AddebitoRistorante::Esito esito = AddebitoRistorante::Esito::NonTrovata;
    const bool scritta = m_ctx.errori.write(m_ctx.stato.programma.PercorsoArchivio, QStringLiteral("L'addebito non è stato registrato."),
                                            [&](const vm::db::Database &db) { esito = AddebitoRistorante::addebita(db, indice, a); });
    if (scritta && esito == AddebitoRistorante::Esito::NonTrovata)
        m_ctx.dialogs.message(QStringLiteral("Attenzione, la prenotazione non esiste più: nessun addebito registrato."),
                              ui::Buttons::Ok, ui::Icon::Critical);
    else if (scritta && esito == AddebitoRistorante::Esito::GiaAddebitata)
        m_ctx.dialogs.message(QStringLiteral("Attenzione, il movimento è già stato addebitato ad una camera"), ui::Buttons::Ok,
                              ui::Icon::Critical);
    else if (scritta && esito == AddebitoRistorante::Esito::CameraNonAperta)
        m_ctx.dialogs.message(bookings::AddebitoCamera::messaggioNonAperta(), ui::Buttons::Ok, ui::Icon::Critical);
    else if (scritta && esito == AddebitoRistorante::Esito::PrezzoZero)
        m_ctx.dialogs.message(QString::fromUtf8(MessaggioPrezzoZero), ui::Buttons::Ok, ui::Icon::Critical);
    Aggiorna_Click();
    CheckAddebitaConto->setChecked(false);
    svuotaVoce();
    if (scritta && esito == AddebitoRistorante::Esito::Addebitata)
        messaggioFatto();
}

void F_PrenotazioniRistorante::Command3_Click()
{
    if (chiaveRistorante(IndicePrenotazioneDaAddebitare->text()) == 0) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione il movimento selezionato non è stato addebitato a nessuna camera"));
        return;
    }
    if (m_ctx.dialogs.message(QStringLiteral("Attenzione, cancellare l'addebito della prenotazione selezionata?"),
                              ui::Buttons::YesNo, ui::Icon::Question, QString(), ui::Answer::No)
        != ui::Answer::Yes)
        return;
    if (!consentito())
        return;
    const std::int32_t indice = chiaveRistorante(IndicePrenotazione->text());
    if (!confirmLeave())
        return;
    const bool scritta = m_ctx.errori.write(m_ctx.stato.programma.PercorsoArchivio, QStringLiteral("L'addebito non è stato cancellato."),
                                            [&](const vm::db::Database &db) { AddebitoRistorante::cancellaAddebito(db, indice); });
    svuotaVoce();
    Aggiorna_Click();
    if (scritta)
        messaggioFatto();
}

void F_PrenotazioniRistorante::Cancella_Click()
{
    const std::int32_t indice = chiaveRistorante(IndicePrenotazione->text());
    if (indice == 0) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, selezionare la prenotazione da cancellare"), ui::Buttons::Ok,
                              ui::Icon::Critical);
        return;
    }
    if (m_ctx.dialogs.message(QStringLiteral("Attenzione, cancellare la prenotazione selezionata?"), ui::Buttons::YesNo,
                              ui::Icon::Question, QString(), ui::Answer::No)
        != ui::Answer::Yes)
        return;
    if (!consentito())
        return;
    std::optional<std::int32_t> linea;
    if (auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        m_ctx.errori.step([&] { linea = AddebitoRistorante::movimentoAddebitato(*db, indice); });
    const bool conAddebito =
        linea
        && m_ctx.dialogs.message(QStringLiteral("Attenzione, esistono degli addebiti associati alla prenotazione, cancellarli?"),
                                 ui::Buttons::YesNo, ui::Icon::Information, QString(), ui::Answer::Yes)
               == ui::Answer::Yes;
    const bool scritta =
        m_ctx.errori.write(m_ctx.stato.programma.PercorsoArchivio, QStringLiteral("La prenotazione non è stata cancellata."),
                           [&](const vm::db::Database &db) { EliminazionePrenotazioni::elimina(db, indice, conAddebito); });
    PulisciCampiPrenotazione();
    Aggiorna_Click();
    if (scritta)
        messaggioFatto();
}

void F_PrenotazioniRistorante::Command5_Click()
{
    if (RigheArt->rows() <= 1) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, nessuna prenotazione da cancellare"), ui::Buttons::Ok, ui::Icon::Information);
        return;
    }
    if (m_ctx.dialogs.message(QStringLiteral("Attenzione, questa operazione cancellerà tutte le prenotazioni visualizzate, continuare?"),
                              ui::Buttons::YesNo, ui::Icon::Question, QString(), ui::Answer::No)
        != ui::Answer::Yes)
        return;
    if (!consentito())
        return;
    // Exactly the bookings the list shows, not those the search boxes would select now.
    QList<std::int32_t> indici;
    for (int r = 1; r < RigheArt->rows(); ++r)
        indici << chiaveRistorante(RigheArt->textMatrix(r, RicercaPrenotazioni::CIndice));
    const bool scritta =
        m_ctx.errori.write(m_ctx.stato.programma.PercorsoArchivio, QStringLiteral("Le prenotazioni non sono state cancellate."),
                           [&](const vm::db::Database &db) { EliminazionePrenotazioni::eliminaElenco(db, indici); });
    PulisciCampiPrenotazione();
    Aggiorna_Click();
    if (scritta)
        messaggioFatto();
}

} // namespace vm::restaurant
