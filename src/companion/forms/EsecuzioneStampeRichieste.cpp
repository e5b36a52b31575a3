// Velmora's print requests carried out by the runner: one runner at a time, each request once, in
// the order Velmora wrote them.
#include "companion/forms/EsecuzioneStampe.h"

#include "companion/forms/QuirendalContext.h"

#include "companion/Letture.h"
#include "companion/RegoleNumeri.h"

#include "shared/forms/DialoghiCondivisi.h"

#include "ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>

#include <utility>

namespace vm::companion {

namespace {

// The key of the document company in Velmora's request (multi-company mode).
constexpr const char *kChiaveAziendaRichiesta = "Codice Azienda";

} // namespace

void EsecuzioneStampe::StampaAutomatica_Click()
{
    // A preview of a request is the operator's now: a request written meanwhile is another
    // runner's, not a reason to take this one's page away.
    if (ChiudiDopoStampa || PerAnteprimaConfigurazione || (!PerRichiesta && m_ctx.ambiente.richiesteStampa().isEmpty()))
        return;
    // Only a start Velmora asked for ends the program when done: a runner the operator opened by
    // hand carries out what waits and stays, with the designer's work beside it. Each request it
    // carries out takes the start ticket Velmora left with it, which no later start then finds.
    const bool perAvvio = std::exchange(PerRichiesta, false);
    m_perAvvioRichiesto = m_perAvvioRichiesto || perAvvio;
    // One runner at a time works through Velmora's requests, each once, in the order written;
    // one started meanwhile (a second print a moment later) waits for it, then finds what is left.
    QLockFile turno(m_ctx.ambiente.fileTurnoStampe());
    turno.setStaleLockTime(0); // a long print is no runner that has ended: only a dead one's turn goes
    if (!turno.lock()) {
        // a folder where the turn cannot be kept: the requests are carried out all the same
    }
    QStringList fallite; // they stay for the next start, behind nothing: tried again first
    for (;;) {
        QString file;
        for (const QString &richiesta : m_ctx.ambiente.richiesteStampa()) {
            if (!fallite.contains(richiesta)) {
                file = richiesta;
                break;
            }
        }
        if (file.isEmpty())
            break;
        const EsitoRichiesta esito = eseguiRichiesta(file);
        if (!perAvvio && esito != EsitoRichiesta::Fallita)
            m_ctx.ambiente.prendiBigliettoAvvio();
        if (esito == EsitoRichiesta::Anteprima)
            return; // the turn goes as the preview shows: the operator prints or closes it
        if (esito == EsitoRichiesta::Fallita)
            fallite << file;
    }
    turno.unlock();
    if (perAvvio)
        m_ctx.dialogs.exitProgram(0);
}

EsecuzioneStampe::EsitoRichiesta EsecuzioneStampe::eseguiRichiesta(const QString &file)
{
    const QString sezione = QStringLiteral("Stampa");
    NomeConfigurazione->setEditText(LeggiIni(file, sezione, QStringLiteral("Nome Report")));
    QueryDiSelezione->setEditText(LeggiIni(file, sezione, QStringLiteral("Where")));
    prnDocs->setEditText(LeggiIni(file, sezione, QStringLiteral("Nome Stampante")));
    // No copies asked (none, or 0) is one; a count that is no whole number of copies is told,
    // and the request, which can never print, goes.
    QString copie = LeggiIni(file, sezione, QStringLiteral("Numero Copie")).trimmed();
    if (const auto letto = shared::LeggiNumeroDigitato(copie); letto && *letto == 0)
        copie = QStringLiteral("1");
    NumeroDiCopie->setText(copie);
    const QString anteprima = LeggiIni(file, sezione, QStringLiteral("Anteprima"));
    m_codiceAzienda = LeggiIni(file, sezione, QString::fromLatin1(kChiaveAziendaRichiesta));
    const bool conAnteprima = anteprima.toUpper() == u"SI";

    if (const shared::NumeroLetto letto = shared::LeggiNumeroCampo(copie, QStringLiteral("Numero Copie"), RegoleNumeri::copie()); !letto) {
        m_ctx.dialogs.message(letto.messaggio + QStringLiteral("\n\nLa stampa non è stata eseguita."), ui::Buttons::Ok,
                              ui::Icon::Exclamation);
        QFile::remove(file);
        return EsitoRichiesta::Scartata;
    }
    ValorizzaIndice_Click();

    // A layout that is not stored: the operator is told which, and the request goes.
    if (ArchivioConfigurazioni::chiaveDelTesto(Indice->currentText()) == 0) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, la configurazione di stampa \"") + NomeConfigurazione->currentText()
                                  + QStringLiteral("\" non è presente in memoria: la stampa non è stata eseguita."),
                              ui::Buttons::Ok, ui::Icon::Exclamation);
        QFile::remove(file);
        return EsitoRichiesta::Scartata;
    }
    // Every request of Velmora names its document: one whose condition is lost (a file cut short)
    // would print every document of the layout's table.
    if (QueryDiSelezione->currentText().trimmed().isEmpty()) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, la richiesta di stampa della configurazione \"") + NomeConfigurazione->currentText()
                                  + QStringLiteral("\" non indica il documento da stampare: la stampa non è stata eseguita."),
                              ui::Buttons::Ok, ui::Icon::Exclamation);
        QFile::remove(file);
        return EsitoRichiesta::Scartata;
    }
    if (conAnteprima) {
        AnteprimaStampa->hide();
        QueryDiSelezione->hide();
        LQuery->clear();
        NomeConfigurazione->setEnabled(false);
        Anteprima->setChecked(true);
        m_anteprimaRichiesta = true;
        AnteprimaStampa_Click();
        m_anteprimaRichiesta = false;
        if (!m_erroreDati.isEmpty()) {
            // Nothing to show: the request stays for the next start, as a print that failed.
            m_ctx.dialogs.message(QStringLiteral("La stampa non è stata eseguita.\n\n") + m_erroreDati
                                      + QString::fromUtf8(RichiestaInAttesa),
                                  ui::Buttons::Ok, ui::Icon::Exclamation);
            return EsitoRichiesta::Fallita;
        }
        QFile::remove(file);
        ChiudiDopoStampa = true;
        return EsitoRichiesta::Anteprima;
    }
    Anteprima->setChecked(false);
    m_richiestaInCorso = true;
    const EsitoStampa esito = stampaDiretta();
    m_richiestaInCorso = false;
    // A print that failed leaves the request for the next start; the operator has been told.
    if (esito == EsitoStampa::Fallita)
        return EsitoRichiesta::Fallita;
    QFile::remove(file);
    return EsitoRichiesta::Eseguita;
}

} // namespace vm::companion
