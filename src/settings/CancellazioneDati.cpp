/*
 * Reads the cut-off day from what was typed and runs the purge as a fixed run of deletes, all
 * bound to that one day. The statements share no state, but their order matters, and the caller
 * supplies the transaction that holds them together.
 */
#include "settings/CancellazioneDati.h"

#include "db/Database.h"

namespace vm::settings {

std::optional<vm::DateTime> CancellazioneDati::leggiData(const QString &testo)
{
    const auto giorno = vm::DateTime::parse(testo.trimmed());
    // Text that gives a time without a day also parses, and it cannot serve as a cut-off.
    if (!giorno || giorno->isTimeOnly())
        return std::nullopt;
    return giorno->dateOnly();
}

int CancellazioneDati::cancella(const vm::db::Database &archivio, const vm::DateTime &giorno, const Avanzamento &avanzamento)
{
    const vm::db::Value prima(giorno.dateOnly());
    const QString prenotazioni = QStringLiteral("SELECT Indice FROM TabellaPrenotazioni WHERE DataPrenotazione < ?");
    // Guest rows and movements are found through the dates of their bookings, so the bookings go
    // last: deleted first, the subquery would find none of them.
    const QString istruzioni[Passi] = {
        QStringLiteral("DELETE FROM Pagamenti WHERE DataDoc < ?"),
        QStringLiteral("DELETE FROM Righe WHERE DataDoc < ?"),
        QStringLiteral("DELETE FROM Testate WHERE DataDoc < ?"),
        QStringLiteral("DELETE FROM TabellaAnagraficheAssociatePrenotazioni WHERE IndicePrenotazioneAssociata IN (")
            + prenotazioni + u')',
        QStringLiteral("DELETE FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata IN (") + prenotazioni + u')',
        QStringLiteral("DELETE FROM TabellaPrenotazioni WHERE DataPrenotazione < ?"),
    };
    int cancellati = 0;
    for (int passo = 0; passo < Passi; ++passo) {
        cancellati += archivio.execute(istruzioni[passo], {prima});
        if (avanzamento)
            avanzamento(passo + 1, Passi);
    }
    return cancellati;
}

} // namespace vm::settings
