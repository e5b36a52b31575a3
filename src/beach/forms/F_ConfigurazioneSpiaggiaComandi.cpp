// The beach layout editor's commands that write: the layer shown, the grid size, the whole layout.
#include "beach/forms/F_ConfigurazioneSpiaggia.h"

#include "beach/forms/MappaContext.h"

#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandeAltraPostazione.h"

#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

#include <QLineEdit>
#include <QProgressBar>

namespace vm::beach {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

void F_ConfigurazioneSpiaggia::Registra_Click()
{
    // The size boxes bound what is kept: read first, a size that is none is refused.
    const auto dimensioni = dimensioniLette();
    if (!dimensioni)
        return;
    if (!m_salvataggioChiesto
        && m_ctx.dialogs.message(QStringLiteral("Salvare la configurazione della spiaggia?"), Buttons::YesNo, Icon::Question)
               == Answer::No)
        return;
    std::vector<CellaSpiaggia> celle;
    celle.reserve(std::size_t(Griglia->rows()) * std::size_t(Griglia->cols()));
    for (int y = 0; y < Griglia->rows(); ++y)
        for (int x = 0; x < Griglia->cols(); ++x)
            celle.push_back({x, y, Griglia->textMatrix(y, x), Griglia->cellBackColor(y, x)});
    if (strato() == StrutturaSpiaggia::Strato::Articoli) {
        // A place painted and left without a number would be stored as no place: the operator
        // numbers it, or lets the editor number them in order.
        const std::vector<CellaSpiaggia> senzaNumero = m_struttura.postiSenzaNumero(celle);
        if (!senzaNumero.empty()) {
            if (m_ctx.dialogs.message(m_struttura.messaggioSenzaNumero(senzaNumero), Buttons::YesNo, Icon::Exclamation)
                != Answer::Yes)
                return;
            for (const CellaSpiaggia &cella : m_struttura.numeraInOrdine(celle))
                Griglia->setTextMatrix(cella.y, cella.x, cella.numero);
        }
    }

    ProgressBar->setRange(0, std::max(1, Griglia->rows()));
    ProgressBar->setValue(0);
    ProgressBar->show();
    Griglia->hide();
    StrutturaSpiaggia::EsitoRegistra esito;
    const shared::RispostaAltraPostazione risposta =
        shared::SalvaDopoDomanda(m_ctx.dialogs, m_letta, [&](const shared::RigheCaricate &letta) {
            esito = m_struttura.Registra(strato(), dimensioni->first, dimensioni->second, celle, letta, [this](int riga) {
                ProgressBar->setValue(riga);
                ProgressBar->repaint();
            });
            return esito.scontro;
        });
    Griglia->show();
    ProgressBar->hide();
    if (risposta == shared::RispostaAltraPostazione::Ricarica)
        caricaStrato(); // the operator chose to let the painting go
    if (risposta != shared::RispostaAltraPostazione::Sovrascrivi)
        return;

    // A refused save leaves the grid as painted, for the operator to mend.
    for (const QString &messaggio : esito.ripetuti)
        m_ctx.dialogs.message(messaggio, Buttons::Ok);
    if (!esito.salvato)
        return;
    DimensionaGriglia_Click();
    caricaStrato();
    shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
}

void F_ConfigurazioneSpiaggia::Command22_Click()
{
    const auto dimensioni = dimensioniLette();
    if (!dimensioni || !m_struttura.Ridimensiona(dimensioni->first, dimensioni->second))
        return;
    DimensionaGriglia_Click();
}

void F_ConfigurazioneSpiaggia::Command15_Click()
{
    if (m_ctx.dialogs.message(QStringLiteral("ATTENZIONE! QUESTO COMANDO CANCELLERA' COMPLETAMENTE LA STRUTTURA DELLA SPIAGGIA!"),
                              Buttons::OkCancel, Icon::Question)
        != Answer::Ok)
        return;
    const std::optional<QString> parola =
        m_ctx.dialogs.inputBox(QStringLiteral("PER EFFETTUARE L'OPERAZIONE DI CANCELLAZIONE: hqlksnbp"));
    if (!parola || *parola != QLatin1String("hqlksnbp"))
        return;
    // The places as the editor read them: one added or changed elsewhere since stays, named.
    const StrutturaSpiaggia::Cancellazione esito = m_struttura.Cancella(m_letta);
    if (!esito.eseguita)
        return;
    caricaStrato(); // what is left is shown: nothing of the form's to ask about
    if (esito.cancellati > 0 || esito.lasciati.isEmpty())
        shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
    if (!esito.lasciati.isEmpty())
        m_ctx.dialogs.message(StrutturaSpiaggia::messaggioLasciati(esito.lasciati), Buttons::Ok, Icon::Exclamation);
}

} // namespace vm::beach
