// The companies form: loading, saving and deleting a company, and its logo.
#include "settings/forms/GestioneMultiAzienda.h"

#include "settings/Aziende.h"
#include "settings/forms/SettingsContext.h"

#include "shared/CampiBinari.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandeAltraPostazione.h"
#include "shared/forms/DomandaModifiche.h"
#include "shared/forms/VerificaPermesso.h"
#include "ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScopeGuard>

namespace vm::settings {

using ui::Answer;
using ui::Buttons;
using ui::Icon;

void GestioneMultiAzienda::Form_Load()
{
    centreOnScreen();
    CaricaCombo();
    m_record.aggiungi({CodiceAzienda, Attivo});
    m_record.nome(CodiceAzienda);
    // A code typed over the company shown names the one to load, not a new code for it.
    m_record.chiave({CodiceAzienda}, [this] { return !m_caricata.vuota(); });
    for (const QString &campo : campiTesto())
        m_record.aggiungi({testo(campo)});
    for (const QString &campo : campiInterruttori())
        m_record.aggiungi({interruttore(campo)});
    m_record.aggiungi([this] { return QString::number(m_logo.cacheKey()); });
    m_record.fissa();
}

bool GestioneMultiAzienda::confirmClose()
{
    return shared::ChiediSalvataggio(m_ctx.dialogs, m_record, [this] { Registra_Click(); });
}

void GestioneMultiAzienda::CaricaCombo()
{
    const QString mostrato = CodiceAzienda->currentText();
    CodiceAzienda->clear();
    CodiceAzienda->addItems(Aziende(m_ctx.stato, m_ctx.errori).CaricaCombo());
    CodiceAzienda->setCurrentIndex(-1);
    CodiceAzienda->setEditText(mostrato);
}

void GestioneMultiAzienda::CodiceAzienda_Click()
{
    if (m_record.sceltaDalNome([this] { return confirmClose(); }))
        carica();
}

void GestioneMultiAzienda::AggiornaDatiAzienda_Click()
{
    // The code typed is the search: the company shown is asked about first, under its own code.
    if (confirmLeave(m_record, {CodiceAzienda}))
        carica();
}

void GestioneMultiAzienda::carica()
{
    // A code no company has changes nothing: the company shown stays, as it was read.
    shared::RigheCaricate caricata;
    const std::optional<SchedaAzienda> trovata = Aziende(m_ctx.stato, m_ctx.errori).carica(CodiceAzienda->currentText(), &caricata);
    if (trovata) {
        m_caricata = std::move(caricata);
        mostra(*trovata);
        m_record.fissa();
    }
}

void GestioneMultiAzienda::mostra(const SchedaAzienda &s)
{
    for (const QString &campo : campiTesto())
        testo(campo)->setText(s.intestazione.valore(campo).value_or(db::Value()).toString());
    for (const QString &campo : campiInterruttori())
        interruttore(campo)->setChecked(s.intestazione.valore(campo).value_or(db::Value()).toDouble() == 1);
    Attivo->setChecked(s.attivo);
    QImage immagine;
    if (!s.fileLogo.isEmpty())
        immagine.load(s.fileLogo);
    mostraLogo(immagine);
}

SchedaAzienda GestioneMultiAzienda::scheda() const
{
    SchedaAzienda s;
    s.codice = CodiceAzienda->currentText();
    for (const QString &campo : campiTesto())
        s.intestazione.imposta(campo, testo(campo)->text());
    for (const QString &campo : campiInterruttori())
        s.intestazione.imposta(campo, interruttore(campo)->isChecked() ? 1 : 0);
    s.attivo = Attivo->isChecked();
    return s;
}

void GestioneMultiAzienda::mostraLogo(const QImage &immagine)
{
    m_logo = immagine;
    if (m_logo.isNull())
        Logo->clear();
    else
        Logo->setPixmap(QPixmap::fromImage(m_logo).scaled(Logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void GestioneMultiAzienda::Nuovo_Click()
{
    if (confirmLeave())
        svuota();
}

void GestioneMultiAzienda::svuota()
{
    m_caricata = {};
    CodiceAzienda->setEditText(QString());
    for (QLineEdit *box : std::as_const(m_testi))
        box->clear();
    for (QCheckBox *box : std::as_const(m_interruttori))
        box->setChecked(false);
    Attivo->setChecked(true);
    mostraLogo(QImage());
    m_record.fissa();
}

void GestioneMultiAzienda::Registra_Click()
{
    // A second click while the first save writes the logo does nothing.
    if (m_registrando)
        return;
    m_registrando = true;
    const auto fine = qScopeGuard([this] { m_registrando = false; });
    if (!shared::VerificaAmministrazione(m_ctx.stato, m_ctx.dialogs))
        return;
    CodiceAzienda_LostFocus(); // a button pressed with the keyboard takes no focus from the box
    const Aziende aziende(m_ctx.stato, m_ctx.errori);
    SchedaAzienda s = scheda();
    // The question comes before anything is read for writing.
    const bool aggiornamento = aziende.esiste(s.codice);
    if (aggiornamento) {
        const QString domanda = QStringLiteral("ATTENZIONE!\nSi stà aggiornando l'anagrafica dell'azienda con codice azienda: ")
                                + s.codice + QStringLiteral("\n\nContinuare?");
        if (m_ctx.dialogs.message(domanda, Buttons::YesNo, Icon::Question, QString(), Answer::Yes) != Answer::Yes)
            return;
    }
    // The picture shown goes to the archive through tmp.bin, as a Windows bitmap.
    const QString file = shared::FileDaSalvare(m_ctx.stato.programma.PercorsoProgramma);
    QFile::remove(file);
    if (!m_logo.isNull() && m_logo.save(file, "BMP"))
        s.fileLogo = file;
    Aziende::Esito esito = Aziende::Esito::NonRegistrata;
    shared::RigheCaricate scritta;
    const shared::RispostaAltraPostazione risposta =
        shared::SalvaDopoDomanda(m_ctx.dialogs, m_caricata, [&](const shared::RigheCaricate &letta) {
            std::optional<shared::AltraPostazione::Scontro> scontro;
            esito = aziende.registra(s, aggiornamento, letta, &scontro, &scritta);
            return scontro;
        });
    QFile::remove(file);
    if (risposta == shared::RispostaAltraPostazione::Ricarica)
        ricarica();
    if (risposta != shared::RispostaAltraPostazione::Sovrascrivi || esito == Aziende::Esito::NonRegistrata)
        return; // the error routine has told the operator
    if (esito != Aziende::Esito::Registrata) {
        m_ctx.dialogs.message(Aziende::messaggio(esito, s.codice), Buttons::Ok, Icon::Exclamation);
        return;
    }
    m_caricata = scritta;
    CaricaCombo();
    m_record.fissa();
    shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
}

void GestioneMultiAzienda::ricarica()
{
    // The company as stored now; gone, the boxes are emptied under its code.
    const QString letto = codiceCaricato();
    svuota();
    CodiceAzienda->setEditText(letto);
    AggiornaDatiAzienda_Click();
}

QString GestioneMultiAzienda::codiceCaricato() const
{
    return m_caricata.vuota() ? QString()
                              : m_caricata.valore(m_caricata.chiavi().constFirst(), QStringLiteral("CodiceAzienda")).toString();
}

void GestioneMultiAzienda::Cancella_Click()
{
    if (!shared::VerificaAmministrazione(m_ctx.stato, m_ctx.dialogs))
        return;
    // The company deleted is the one shown, under the code it was read with: a code typed over it
    // only names one to load. Its changes are asked about first, as leaving it asks.
    const bool caricata = !m_caricata.vuota();
    if (caricata && !confirmLeave(m_record, {CodiceAzienda}))
        return;
    const QString codice = caricata ? codiceCaricato() : CodiceAzienda->currentText();
    if (codice.isEmpty()) {
        m_ctx.dialogs.message(QStringLiteral("Selezionare Azienda"), Buttons::Ok, Icon::Information);
        return;
    }
    const Aziende aziende(m_ctx.stato, m_ctx.errori);
    if (!caricata || !aziende.esiste(codice)) {
        m_ctx.dialogs.message(QStringLiteral("Nessuna Azienda Selezionata"), Buttons::Ok, Icon::Information);
        CaricaCombo();
        return;
    }
    if (m_ctx.dialogs.message(QStringLiteral("ATTENZIONE! Cancellare l'azienda selezionata?"), Buttons::YesNo,
                              Icon::Question, QString(), Answer::No)
        != Answer::Yes) {
        m_ctx.dialogs.message(QStringLiteral("Operazione Annullata"), Buttons::Ok, Icon::Information);
        CaricaCombo();
        return;
    }
    std::optional<shared::AltraPostazione::Conflitto> conflitto;
    if (!aziende.elimina(codice, m_caricata, &conflitto)) {
        // A failure: the error routine has told the operator.
        if (conflitto && shared::RifiutoCancellazioneAltraPostazione(m_ctx.dialogs, *conflitto))
            ricarica();
        return;
    }
    shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
    svuota(); // the company is gone: nothing to ask about
    CaricaCombo();
}

void GestioneMultiAzienda::Command8_Click()
{
    auto &scelto = m_ctx.stato.consegne.PercorsoFileSelezionato;
    scelto = m_ctx.dialogs.openFile(QStringLiteral("Find Source File"), QStringLiteral("Immagini |*.jpg;*.bmp"));
    if (scelto.isEmpty())
        return;
    QImage immagine;
    // A file that is no picture leaves the logo as it was.
    if (immagine.load(scelto))
        mostraLogo(immagine);
    scelto.clear();
}

void GestioneMultiAzienda::Command20_Click()
{
    mostraLogo(QImage());
}

void GestioneMultiAzienda::Command1_Click()
{
    if (confirmLeave())
        unloadForm();
}

} // namespace vm::settings
