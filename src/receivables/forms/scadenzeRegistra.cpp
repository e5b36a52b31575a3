// The receivables window's marks turned into stored changes: the settlements registered and the
// selected payments deleted.
#include "receivables/forms/scadenze.h"

#include "receivables/MarcatureScadenze.h"
#include "receivables/MovimentiRegistrati.h"
#include "receivables/RegistrazioneSaldi.h"

#include "shared/Conversioni.h"
#include "shared/forms/DomandeAltraPostazione.h"

#include "core/Clock.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

#include <QLineEdit>

#include <cmath>

namespace vm::receivables {

// Builds the settlements from the texts in the grid, in row order; the marks left by segnaSaldo
// are the only source of amount, note and kind.
std::vector<RegistrazioneSaldi::Saldo> scadenze::saldiSegnati() const
{
    std::vector<RegistrazioneSaldi::Saldo> saldi;
    for (int r = 1; r < RigheArt->rows(); ++r) {
        const double importo = shared::ConvertiInNumero(RigheArt->textMatrix(r, colonna::ValoreSaldo));
        // An amount of 0 means the row is not marked, whatever its Stato says.
        if (importo == 0)
            continue;
        RegistrazioneSaldi::Saldo s;
        s.rata.documento.TipoDoc = RigheArt->textMatrix(r, colonna::TipoDoc);
        // An unreadable document date becomes a default DateTime, while the due date below stays
        // optional and may be missing.
        s.rata.documento.DataDoc = shared::LeggiData(RigheArt->textMatrix(r, colonna::DataDoc)).value_or(vm::DateTime());
        s.rata.documento.NroDoc =
            std::int32_t(std::llround(shared::ConvertiInNumero(RigheArt->textMatrix(r, colonna::NroDoc))));
        s.rata.scadenza = shared::LeggiData(RigheArt->textMatrix(r, colonna::DataScadenza));
        s.DesCliente = RigheArt->textMatrix(r, colonna::RagSociale);
        s.Descrizione = RigheArt->textMatrix(r, colonna::Descrizione);
        s.Importo = importo;
        // Full or partial is decided by this text alone, as segnaSaldo wrote it: any other wording
        // in the cell registers the amount as partial.
        s.Totale = RigheArt->textMatrix(r, colonna::Stato) == QLatin1String("Saldato");
        const QString codice = RigheArt->textMatrix(r, colonna::CodCliente);
        // A code worth 0 counts as no customer: "0" becomes empty, while "125" is passed on as its
        // original text.
        s.CodCliente = shared::ConvertiInNumero(codice) != 0 ? codice : QString();
        s.TipoCliFor = RigheArt->textMatrix(r, colonna::TipoCliFor);
        saldi.push_back(s);
    }
    return saldi;
}

// Permission and confirmation come first, and stopping at either leaves list and marks alone. With
// no row marked, only the refresh at the end runs.
void scadenze::SaldaTutto_Click()
{
    if (!puoModificare())
        return;
    if (m_ctx.dialogs.message(QStringLiteral("Procedo con la registrazione S/N"), vm::ui::Buttons::YesNo) == vm::ui::Answer::No)
        return;
    const std::vector<RegistrazioneSaldi::Saldo> saldi = saldiSegnati();
    if (!saldi.empty()) {
        // Leaving the box always puts a date into it.
        const vm::DateTime data = shared::LeggiData(DataSaldo->text()).value_or(vm::core::Clock::today());
        // m_elencate goes along so that the rows can be checked against what was listed.
        const RegistrazioneSaldi::Esito esito = RegistrazioneSaldi(m_ctx.stato, m_ctx.errori).Registra(saldi, data, m_elencate);
        if (esito.scritto && !esito.cambiate.isEmpty()) {
            // Nothing registered: the marks stay on the list as shown, unless it is listed again.
            bool ricarica = false;
            // A single changed row gets its own question; several are first named in one message,
            // then a second one asks whether to reload.
            if (esito.cambiate.size() == 1) {
                ricarica = shared::RifiutoPrimaDiAltraPostazione(m_ctx.dialogs, esito.cambiate.front(), RegistrazioneSaldi::Azione());
            } else {
                m_ctx.dialogs.message(RegistrazioneSaldi::MessaggioCambiate(esito.cambiate), vm::ui::Buttons::Ok,
                                      vm::ui::Icon::Exclamation);
                ricarica = m_ctx.dialogs.message(shared::AltraPostazione::ricarica(RegistrazioneSaldi::Cambiate(esito.cambiate)),
                                                 vm::ui::Buttons::YesNo, vm::ui::Icon::Question, QString(), vm::ui::Answer::No)
                           == vm::ui::Answer::Yes;
            }
            if (ricarica)
                Aggiorna_Click();
            // Must return here: the refresh at the end would otherwise run even after the user
            // declined it.
            return;
        }
        // These warnings go with a registration that was written, so the refresh below still
        // follows.
        if (esito.scritto && !esito.avvisi.isEmpty())
            m_ctx.dialogs.message(RegistrazioneSaldi::Messaggio(esito.avvisi), vm::ui::Buttons::Ok, vm::ui::Icon::Exclamation);
    }
    Aggiorna_Click();
}

// Collects the Indice of each row carrying the exact deletion mark, so rows with any other Stato
// are passed over. Answering "No" returns without a refresh and keeps the marks.
void scadenze::CancellaSel_Click()
{
    if (!puoModificare())
        return;
    std::vector<std::int64_t> indici;
    // Starts at 1 to skip the heading row.
    for (int r = 1; r < RigheArt->rows(); ++r)
        if (RigheArt->textMatrix(r, colonna::Stato) == MarcatureScadenze::MarcaCancellazione())
            indici.push_back(std::llround(shared::ConvertiInNumero(RigheArt->textMatrix(r, colonna::Indice))));
    if (!indici.empty()) {
        if (m_ctx.dialogs.message(QStringLiteral("Procedo con CANCELLAZIONE/N"), vm::ui::Buttons::YesNo) == vm::ui::Answer::No)
            return;
        // The rows as listed: one changed elsewhere since stays, and is named.
        const MovimentiRegistrati::Cancellazione esito = MovimentiRegistrati(m_ctx.stato, m_ctx.errori).Cancella(indici, m_elencate);
        // Shown before the refresh; the rows not named here are not held back by it.
        if (esito.eseguita && !esito.lasciate.isEmpty())
            m_ctx.dialogs.message(MovimentiRegistrati::messaggioNonCancellati(esito.lasciate), vm::ui::Buttons::Ok,
                                  vm::ui::Icon::Exclamation);
    }
    // Also reached when no row was marked, so the button then works as a plain refresh.
    Aggiorna_Click();
}

} // namespace vm::receivables
