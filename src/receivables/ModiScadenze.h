#pragma once

#include <QString>

#include <optional>

namespace vm::receivables {

// The four ways of working with the rows of the receivables list, and what ticking each one sets
// in the window. At most one is ticked at a time; every change rebuilds the list, which drops the
// marks of the mode left. The read-only user never gets the registration and deletion buttons.
enum class ModoScadenze { SoloVisualizzazione, ModificaNote, SaldaDoc, CancellazionePagamenti };

struct ImpostazioniModo {
    std::optional<QString> messaggio; // the instruction shown; nothing: the line hidden and emptied
    std::optional<bool> dettaglio;    // CTutti ticked or cleared; nothing: as it was
    bool dettaglioAbilitato = true;
    std::optional<bool> soloDaSaldare; // CSaldati
    bool soloDaSaldareAbilitato = true;
    std::optional<bool> registra;  // SaldaTutto enabled; nothing: as it was
    std::optional<bool> cancella;  // CancellaSel enabled
    int larghezzaDescrizione = 1600; // columns 11, 12, 13, in twips
    int larghezzaValoreSaldo = 0;
    int larghezzaStato = 0;

    static ImpostazioniModo di(ModoScadenze modo);
};

inline ImpostazioniModo ImpostazioniModo::di(ModoScadenze modo)
{
    ImpostazioniModo m;
    switch (modo) {
    case ModoScadenze::SoloVisualizzazione:
        m.registra = false;
        m.cancella = false;
        break;
    case ModoScadenze::ModificaNote:
        m.messaggio = QStringLiteral("CLICCARE SULLA RIGA 'DESCR. PAGAMENTO' PER MODIFICARLA");
        m.dettaglio = true;
        // No mark is made here: the buttons that read marks have nothing to do.
        m.registra = false;
        m.cancella = false;
        break;
    case ModoScadenze::SaldaDoc:
        m.messaggio = QStringLiteral("X SALDO PARZIALE: CLICCARE SULLA BANDA GRIGIA - PER SALDO TOTALE: IN QUALSIASI ALTRA "
                                     "PARTE DELLA RIGA");
        m.dettaglio = false;
        m.dettaglioAbilitato = false;
        m.soloDaSaldare = true;
        m.soloDaSaldareAbilitato = false;
        m.registra = true;
        m.cancella = false;
        m.larghezzaDescrizione = 1500; // wide enough for its heading, "Desc. Pagamento"
        m.larghezzaValoreSaldo = 900;
        m.larghezzaStato = 750;
        break;
    case ModoScadenze::CancellazionePagamenti:
        m.messaggio = QStringLiteral("SELEZIONARE LE RIGHE DA CANCELLARE");
        m.dettaglio = true;
        m.dettaglioAbilitato = false;
        m.registra = false;
        m.cancella = true;
        break;
    }
    return m;
}

} // namespace vm::receivables
