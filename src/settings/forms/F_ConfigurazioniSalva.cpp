// The configuration form: "Salva Configurazione" and "Esci".
#include "settings/forms/F_Configurazioni.h"

#include "settings/CampiConfigurazione.h"
#include "settings/SalvataggioConfigurazione.h"
#include "settings/forms/CampoPassword.h"
#include "settings/forms/ParametriConnessioneSky.h"
#include "settings/forms/PasswordProgramma.h"
#include "settings/forms/SchedaDatabase.h"
#include "settings/forms/SchedaGenerale.h"
#include "settings/forms/SchedaParametriIva.h"
#include "settings/forms/SchedaSky.h"
#include "settings/forms/SettingsContext.h"

#include "frontdesk/StartUpFiles.h"
#include "frontdesk/forms/Avvio.h"

#include "shared/CampiBinari.h"
#include "shared/ConfigurationLoader.h"
#include "shared/GestoreErrori.h"
#include "shared/NumeroDigitato.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandeAltraPostazione.h"
#include "shared/forms/PrintersLookup.h"
#include "shared/forms/VerificaPermesso.h"
#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

namespace vm::settings {

using ui::Answer;
using ui::Buttons;
using ui::Icon;

QString F_Configurazioni::fileLogoDaSalvare() const
{
    // The picture shown goes to the archive as a Windows bitmap, through tmp.bin.
    const QString file = shared::FileDaSalvare(m_ctx.stato.programma.PercorsoProgramma);
    QFile::remove(file);
    if (generale->immagineLogo().isNull() || !generale->immagineLogo().save(file, "BMP"))
        return QString(); // no picture: the stored logo stays as it is
    return file;
}

bool F_Configurazioni::CreaFilePercorso()
{
    const QString &programma = m_ctx.stato.programma.PercorsoProgramma;
    return frontdesk::StartUpFiles::writeLine(frontdesk::StartUpFiles::percorsoFile(programma), database->BackupNew->text());
}

void F_Configurazioni::Command4_Click()
{
    if (m_inCorso)
        return;
    if (!shared::VerificaAmministrazione(m_ctx.stato, m_ctx.dialogs))
        return;
    m_inCorso = true;
    const auto fine = qScopeGuard([this] { m_inCorso = false; });
    // The field being typed in is left first, so that its own rule has run.
    if (QWidget *campo = QApplication::focusWidget(); campo && isAncestorOf(campo))
        campo->clearFocus();

    const QString regola = generale->Frame9->controllo();
    if (!regola.isEmpty()) {
        m_ctx.dialogs.message(regola, Buttons::Ok, Icon::Critical);
        return;
    }
    QLineEdit *automatica = database->PercorsoBackupAutomatico;
    if (SalvataggioConfigurazione::chiediCartellaAutomatica(automatica->text())
        && m_ctx.dialogs.message(SalvataggioConfigurazione::domandaCartellaAutomatica(), Buttons::YesNo, Icon::None)
               == Answer::No)
        automatica->setText(shared::ConfigurationLoader::percorsoBackupPredefinito());
    if (!NumeriCorretti())
        return;
    if (!SalvataggioConfigurazione::orariValidi(parametri->CheckInDalleOre->text(), parametri->CheckOutEntroLeOre->text())) {
        m_ctx.dialogs.message(SalvataggioConfigurazione::messaggioOrari(), Buttons::Ok, Icon::Critical);
        return;
    }
    if (!parametri->ControlloIve())
        return;

    Command1->setEnabled(false);
    Command4->setEnabled(false);
    const auto riabilita = qScopeGuard([this] {
        Command1->setEnabled(true);
        Command4->setEnabled(true);
    });
    const QString logo = fileLogoDaSalvare();
    // The last save wins, once the operator knows that another workstation changed the row.
    SalvataggioConfigurazione::Risultato esito;
    const shared::RispostaAltraPostazione risposta =
        shared::SalvaDopoDomanda(m_ctx.dialogs, m_caricata, [&](const shared::RigheCaricate &caricata) {
            esito = SalvataggioConfigurazione(m_ctx.stato, m_ctx.errori, m_ctx.avvisi)
                        .salva(scheda(), generale->Frame9->password(), logo, caricata);
            return esito.scontro;
        });
    if (!logo.isEmpty())
        QFile::remove(logo);
    if (risposta == shared::RispostaAltraPostazione::Ricarica)
        ricaricaRiga();
    switch (esito.esito) {
    case SalvataggioConfigurazione::Esito::AltraPostazione: // "No": nothing written
        return;
    case SalvataggioConfigurazione::Esito::ArchivioMancante:
        m_ctx.dialogs.message(esito.messaggio, Buttons::Ok, Icon::Information);
        return;
    case SalvataggioConfigurazione::Esito::NonSalvata:
        m_ctx.dialogs.message(esito.messaggio, Buttons::Ok, Icon::Critical);
        return;
    case SalvataggioConfigurazione::Esito::Salvata:
        break;
    }
    m_caricata = esito.caricata;
    generale->Frame9->CaricaPasswordAmministratore(); // the boxes show the password now stored
    m_registrato = mostrato();

    // Outside the row's transaction, each telling its own failure.
    bool tutto = sky->Frame21->SalvaConfigurazioneSky();
    if (!CreaFilePercorso()) {
        tutto = false;
        m_ctx.dialogs.message(QStringLiteral("Attenzione, il percorso dell'archivio non è stato salvato nel file Percorso.txt."),
                              Buttons::Ok, Icon::Exclamation);
    }
    if (m_ctx.CaricaAliquoteIva)
        m_ctx.errori.step([this] { m_ctx.CaricaAliquoteIva(); });
    m_configurazioneSalvata = true;
    if (tutto)
        shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
}

void F_Configurazioni::ricaricaRiga()
{
    generale->Frame9->CaricaPasswordAmministratore();
    caricaRiga();
    m_registrato = mostrato();
}

QString F_Configurazioni::nomeNumero(const QString &controllo)
{
    static const QHash<QString, QString> nomi = {
        {QStringLiteral("IvaPrenotazioni"), QStringLiteral("Iva Affitto camere")},
        {QStringLiteral("IvaAbbuono"), QStringLiteral("Iva Abbuono")},
        {QStringLiteral("IvaCentralino"), QStringLiteral("Iva Centralino")},
        {QStringLiteral("IvaSky"), QStringLiteral("Iva Sky")},
        {QStringLiteral("IvaRistorante"), QStringLiteral("Iva Ristorante")},
        {QStringLiteral("IvaPrenotazioniSale"), QStringLiteral("Iva Affitto Sale")},
        {QStringLiteral("IvaSpiaggia"), QStringLiteral("Iva Spiaggia")},
        {QStringLiteral("IvaAbbuonoSpiaggia"), QStringLiteral("Iva Abbuono Spiaggia")},
        {QStringLiteral("PrezzoAggiuntivoPernottamento"), QStringLiteral("Pernottamento")},
        {QStringLiteral("PrezzoAggiuntivoPernottamentoeColazione"), QStringLiteral("Pernottamento e Colazione")},
        {QStringLiteral("PrezzoAggiuntivoMezzaPensione"), QStringLiteral("Mezza Pensione")},
        {QStringLiteral("PrezzoAggiuntivoPensioneCompleta"), QStringLiteral("Pensione Completa")},
        {QStringLiteral("NumeroBackupDaMantenere"), QStringLiteral("N° di Backup da mantenere")},
        {QStringLiteral("IntervalloAggiornamentoAutomaticoSky"), QStringLiteral("Intervallo (minuti)")},
    };
    if (controllo.startsWith(QLatin1String("Iva")) && controllo.size() == 4 && controllo.at(3).isDigit())
        return QStringLiteral("Aliquota Iva ") + controllo.at(3);
    return nomi.value(controllo, controllo);
}

bool F_Configurazioni::NumeriCorretti()
{
    // Every number of the settings is read by its field's rule: a text the field does not take is
    // refused by the field's name, on its own tab, and nothing is saved.
    for (const CampiConfigurazione::Campo &c : CampiConfigurazione::campi()) {
        const std::optional<shared::RegolaNumero> regola = CampiConfigurazione::regola(c.tipo);
        auto *box = regola ? SSTab1->findChild<QLineEdit *>(c.controllo) : nullptr;
        int scheda = SSTab1->count() - 1;
        while (box && scheda >= 0 && !SSTab1->widget(scheda)->isAncestorOf(box))
            --scheda;
        // A box the operator cannot reach (the beach's, while the beach is off) keeps what is
        // stored: a save is never refused for a number that cannot be typed again.
        if (!box || scheda < 0 || !box->isVisibleTo(SSTab1->widget(scheda))
            || shared::LeggiNumeroCampo(box->text(), QString(), *regola))
            continue;
        SSTab1->setCurrentIndex(scheda);
        shared::NumeroCorretto(box, nomeNumero(c.controllo), *regola, m_ctx.dialogs);
        return false;
    }
    return true;
}

F_Configurazioni::Mostrato F_Configurazioni::mostrato() const
{
    return {scheda().valori, generale->Frame9->Password->text(), generale->Frame9->ConfermaPassword->text(),
            generale->immagineLogo().cacheKey()};
}

bool F_Configurazioni::hasUnsavedChanges() const
{
    return m_registrato && !(mostrato() == *m_registrato);
}

bool F_Configurazioni::confirmClose()
{
    if (m_inCorso)
        return false; // no leaving in the middle of a save
    if (!hasUnsavedChanges())
        return true;
    const bool chiudi = askToSave(m_ctx.dialogs, QStringLiteral("Salvare la configurazione?"), Icon::Question, [this] {
        Command4_Click();
        return !hasUnsavedChanges();
    });
    if (chiudi)
        m_registrato = mostrato(); // "No": the changes are dropped, nothing more to ask
    return chiudi;
}

void F_Configurazioni::Form_QueryUnload(bool &cancel, UnloadMode mode)
{
    // The close button leaves as "Esci" does: after a save the settings and the main window load anew.
    if (mode == UnloadMode::ControlMenu) {
        cancel = true;
        Command1_Click();
    }
}

void F_Configurazioni::Command1_Click()
{
    if (m_inCorso || !confirmClose())
        return;
    SettingsContext &ctx = m_ctx;
    const bool salvata = m_configurazioneSalvata;
    unloadForm(); // changes that were not saved are dropped
    if (!salvata)
        return;
    shared::ConfigurationLoader caricamento(ctx.stato, ctx.errori);
    caricamento.CaricaConfigurazioni();
    ctx.stato.richieste.AvvioDaRidimensionare = true;
    caricamento.LeggiStampantiConfigurate();
    shared::PrintersLookup stampanti(ctx.stato, ctx.printers ? ctx.printers() : reports::Printers::system());
    ctx.stato.stampanti.StampanteDocsTrovata = stampanti.TrovaStampanteDocs();
    ctx.stato.stampanti.StampanteDocumentiTrovata = stampanti.TrovaStampanteDocumenti();
    stampanti.TrovaStampantePdf();
    ctx.stato.programma.UtenteAmministratore = true;
    // The main window loads anew with the saved settings.
    if (ctx.forms.unload<frontdesk::Avvio>())
        ctx.forms.show<frontdesk::Avvio>();
}

} // namespace vm::settings
