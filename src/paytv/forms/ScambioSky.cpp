#include "paytv/forms/ScambioSky.h"

#include "paytv/ImportazioneEventiSky.h"
#include "paytv/forms/F_Sky.h"
#include "paytv/forms/F_SkyAttendere.h"
#include "paytv/forms/PayTvContext.h"

#include "frontdesk/LoginUsers.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "core/Clock.h"
#include "core/Paths.h"
#include "core/StartedProgram.h"
#include "ui/FormRegistry.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace vm::paytv {

ScambioSky::ScambioSky(PayTvContext &ctx) : m_ctx(ctx) {}

ScambioSky::~ScambioSky() = default;

bool ScambioSky::clientInCorso() const
{
    return m_client && m_client->running();
}

void ScambioSky::avvisa(bool finestra, const char *testo, ui::Icon icona) const
{
    if (finestra)
        m_ctx.dialogs.message(QString::fromUtf8(testo), ui::Buttons::Ok, icona);
}

ScambioSky::Esito ScambioSky::EseguiOperazioneSky(const QString &operazione, const QString &chiamante)
{
    const bool finestra = chiamante == QLatin1String(ChiamanteFinestra);
    const std::uint64_t sessione = frontdesk::LoginUsers::NumeroSessione();
    const Esito esito = esegui(operazione, finestra);
    if (esito == Esito::Rifiutato)
        return esito; // no wait window of its own: one shown is another exchange's
    ImportazioneEventiSky::Risultato importati;
    // A logout during the wait ends the exchange's session: what the client brought stays in the
    // pay-TV archive, charged by the next exchange of a user logged in.
    if (!finestra && esito == Esito::Completato && frontdesk::LoginUsers::SessioneInCorso(m_ctx.stato, sessione))
        importati = ImportazioneEventiSky(m_ctx.stato, m_ctx.errori).ImportaEventiSky();
    m_ctx.forms.unload<F_SkyAttendere>();
    if (!finestra) {
        // Its lists no longer hold: it closes, also when the operator had it open, unless it holds
        // what the operator typed and has not saved, which stays, the lists read again around it.
        if (F_Sky *sky = m_ctx.forms.find<F_Sky>(); sky && sky->inserimentiNonRegistrati())
            sky->AggiornaElenchi();
        else
            m_ctx.forms.unload<F_Sky>();
    }
    // Events left to import for their price, and those charged to a booking already invoiced in
    // full (nobody was there to ask): what the unattended exchange tells.
    if (!importati.prezziNonLeggibili.isEmpty())
        m_ctx.dialogs.message(ImportazioneEventiSky::messaggioPrezzi(importati.prezziNonLeggibili), ui::Buttons::Ok,
                              ui::Icon::Exclamation);
    if (!importati.dopoLaFattura.isEmpty())
        m_ctx.dialogs.message(ImportazioneEventiSky::messaggioDopoLaFattura(importati.dopoLaFattura), ui::Buttons::Ok,
                              ui::Icon::Exclamation);
    return esito;
}

ScambioSky::Esito ScambioSky::esegui(const QString &operazione, bool finestra)
{
    RigaScambioSky riga(m_ctx.stato, m_ctx.errori);
    // The operation is written first: a refused exchange leaves it too.
    riga.ImpostaOperazioneSky(operazione);

    // The mark this program left with no client running is nobody's.
    const std::optional<vm::DateTime> lasciata = clientInCorso() ? std::nullopt : m_marca;
    const RigaScambioSky::Presa presa = riga.ImpostaApplicazioneOccupataSky(core::Clock::now(), lasciata);
    if (presa.esito == RigaScambioSky::Esito::Occupata) {
        avvisa(finestra, InUso, ui::Icon::None);
        return Esito::Rifiutato;
    }
    if (presa.esito == RigaScambioSky::Esito::NonScritta)
        return Esito::Rifiutato; // the operator was told; without the mark the exchange is not safe
    m_marca = presa.ora;

    auto &attesa = m_ctx.forms.load<F_SkyAttendere>();
    if (!finestra)
        attesa.setWindowState(attesa.windowState() | Qt::WindowMinimized);
    m_ctx.forms.show(&attesa);

    const QString cartella = m_ctx.stato.programma.PercorsoProgramma;
    const QString client = core::Paths::join(cartella, QString::fromLatin1(ProgrammaClient));
    if (!QFileInfo(client).isFile()) {
        m_client.reset();
        avvisa(finestra, NonDisponibile, ui::Icon::Exclamation);
        return Esito::ClientMancante; // the row stays busy
    }
    m_client = core::StartedProgram::start(client, {}, cartella);
    if (!m_client) {
        avvisa(finestra, NonAvviato, ui::Icon::Exclamation);
        return Esito::ClientNonAvviato;
    }
    const Esito esito = attendi(riga);
    if (esito == Esito::ClientTerminato)
        avvisa(finestra, NonTerminato, ui::Icon::Exclamation);
    else if (esito == Esito::TempoScaduto)
        avvisa(finestra, NonRisponde, ui::Icon::Exclamation);
    return esito;
}

ScambioSky::Esito ScambioSky::attendi(RigaScambioSky &riga)
{
    const QString occupata = QString::fromLatin1(RigaScambioSky::Occupata);
    QElapsedTimer orologio;
    orologio.start();
    for (;;) {
        const bool finito = !m_client->running();
        // Read after the client's end is seen: it may have freed the row just before ending.
        if (riga.LeggiStatoApplicazioneSky() != occupata)
            return Esito::Completato;
        if (finito)
            return Esito::ClientTerminato;
        if (orologio.elapsed() >= m_tempi.limiteMs)
            return Esito::TempoScaduto;
        shared::GestoreErrori::Attendi(m_tempi.pausaMs / 1000.0);
    }
}

} // namespace vm::paytv
