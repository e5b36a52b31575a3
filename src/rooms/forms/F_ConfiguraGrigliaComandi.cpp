// The room plan editor's commands that write: the floor, the grid size, the whole plan.
#include "rooms/forms/F_ConfiguraGriglia.h"

#include "rooms/PianoDaRegistrare.h"
#include "rooms/forms/RoomsContext.h"

#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/DomandeAltraPostazione.h"

#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>

namespace vm::rooms {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

void F_ConfiguraGriglia::Registra_Click()
{
    if (!m_salvataggioChiesto
        && m_ctx.dialogs.message(QStringLiteral("Salvare la configurazione delle Camere?"), Buttons::YesNo, Icon::Question)
               == Answer::No)
        return;
    const std::optional<std::int32_t> letto = pianoDigitato();
    if (!letto)
        return; // nothing written: the floor typed is no floor
    const std::int32_t piano = *letto;
    const std::vector<CellaPianta> daSalvare = celle();
    // A floor typed into the box without loading it is written over whole, once the operator has
    // been told which rooms it holds; a room with bookings leaves the plan only after its question.
    const PianoDaRegistrare verifica(m_ctx.stato, m_ctx.errori);
    const auto conferma = [this](const QString &domanda) {
        return m_ctx.dialogs.message(domanda, Buttons::YesNo, Icon::Question, QString(), Answer::No) == Answer::Yes;
    };
    if (piano != m_pianoCaricato)
        if (const QStringList camere = verifica.camere(piano); !camere.isEmpty() && !conferma(PianoDaRegistrare::domandaNonCaricato(piano, camere)))
            return;
    if (const QStringList prenotate = verifica.prenotateTolte(piano, daSalvare, multiAzienda());
        !prenotate.isEmpty() && !conferma(PianoDaRegistrare::domandaPrenotate(prenotate)))
        return;
    const shared::RigheCaricate caricate = piano == m_pianoCaricato ? m_caricate : shared::RigheCaricate();

    StrutturaCamere::EsitoRegistra esito;
    const shared::RispostaAltraPostazione risposta =
        shared::SalvaDopoDomanda(m_ctx.dialogs, caricate, [&](const shared::RigheCaricate &confronto) {
            ProgressBar->setRange(0, Griglia->rows());
            ProgressBar->setValue(0);
            ProgressBar->show();
            Griglia->hide();
            esito = m_struttura.Registra(
                piano, daSalvare, multiAzienda(),
                [this](int riga) {
                    ProgressBar->setValue(riga);
                    ProgressBar->repaint();
                },
                caricate, confronto);
            Griglia->show();
            ProgressBar->hide();
            return esito.scontro;
        });
    if (risposta == shared::RispostaAltraPostazione::Ricarica) {
        DimensionaGriglia_Click();
        caricaPiano(); // the floor as stored, the drawing given up
        return;
    }
    if (risposta == shared::RispostaAltraPostazione::Annulla)
        return; // the grid keeps what was drawn

    // A refused floor stays on the grid as typed, for the operator to mend.
    for (const QString &camera : esito.ripetute)
        m_ctx.dialogs.message(StrutturaCamere::messaggioRipetuta(camera), Buttons::Ok);
    if (!esito.salvato)
        return;
    DimensionaGriglia_Click();
    caricaPiano();
    shared::MostraMessaggio(m_ctx.forms, QStringLiteral("Conferma"), QStringLiteral("Operazione Effettuata!"), 600, 0);
    m_ctx.stato.richieste.AvvioDaAggiornare = true;
}

void F_ConfiguraGriglia::Command22_Click()
{
    if (!confirmLeave()) // the new size reloads the floor
        return;
    // A whole number of rows and of columns; 0 is stored as the one row or column the grid needs.
    const shared::RegolaNumero dimensione = shared::RegolaNumero::numeroIntero(0, shared::kMassimoLong);
    const std::optional<double> righe = shared::LeggiNumeroBox(Righe, QStringLiteral("Righe"), dimensione, m_ctx.dialogs);
    if (!righe)
        return;
    const std::optional<double> colonne = shared::LeggiNumeroBox(Colonne, QStringLiteral("Colonne"), dimensione, m_ctx.dialogs);
    if (!colonne)
        return;
    const StrutturaCamere::EsitoRidimensiona esito =
        m_struttura.Ridimensiona(QString::number(qint64(*righe)), QString::number(qint64(*colonne)));
    if (!esito.nascoste.isEmpty())
        m_ctx.dialogs.message(StrutturaCamere::messaggioNascoste(esito.righe, esito.colonne, esito.nascoste), Buttons::Ok,
                              Icon::Exclamation);
    if (!esito.salvato)
        return;
    Righe->setText(QString::number(m_ctx.stato.configurazione.RigheCamere));
    Colonne->setText(QString::number(m_ctx.stato.configurazione.ColonneCamere));
    DimensionaGriglia_Click();
    caricaPiano();
    m_ctx.stato.richieste.AvvioDaAggiornare = true;
}

void F_ConfiguraGriglia::Command15_Click()
{
    if (m_ctx.dialogs.message(QStringLiteral("ATTENZIONE! QUESTO COMANDO CANCELLERA' COMPLETAMENTE LA STRUTTURA DELLE CAMERE!"),
                              Buttons::OkCancel, Icon::Question)
        != Answer::Ok)
        return;
    const std::optional<QString> conferma =
        m_ctx.dialogs.inputBox(QStringLiteral("PER EFFETTUARE L'OPERAZIONE DI CANCELLAZIONE: confermo"));
    if (!conferma || *conferma != QLatin1String("confermo"))
        return;
    // The rooms the form counted, as counted: one added or changed elsewhere since stays, named.
    const StrutturaCamere::Cancellazione esito = m_struttura.Cancella(m_pianta);
    if (!esito.eseguita)
        return;
    caricaPiano(); // what is left is shown: nothing of the form's to ask about
    m_ctx.stato.richieste.AvvioDaAggiornare = true;
    if (!esito.lasciate.isEmpty())
        m_ctx.dialogs.message(StrutturaCamere::messaggioLasciate(esito.lasciate), Buttons::Ok, Icon::Exclamation);
}

} // namespace vm::rooms
