#include "halls/PrezzoRigaSala.h"

#include "halls/PrezziSale.h"

#include "shared/AvailabilityRules.h"
#include "shared/Conversioni.h"

#include "db/DateTime.h"

#include <optional>

namespace vm::halls {

namespace {

// A number of the row as its entry reads it; nothing when the field does not take it.
std::optional<double> numeroRiga(const QString &testo, const shared::RegolaNumero &regola)
{
    return shared::LeggiNumeroCampo(testo, QString(), regola).valore;
}

} // namespace

PrezzoRigaSala::Proposta PrezzoRigaSala::TrovaPrezzoSala(const vm::db::Database &db, const Riga &r)
{
    Proposta p;
    p.iva = r.iva;
    p.prezzoColazione = r.prezzoColazione;
    p.prezzoPranzo = r.prezzoPranzo;
    p.prezzoCena = r.prezzoCena;
    const auto dal = shared::LeggiData(r.dal);
    const auto al = shared::LeggiData(r.al);
    if (!dal || !al || al->dayNumber() < dal->dayNumber())
        return p;

    if (const auto pasti = PrezziSale::prezziPasti(db, r.listino, r.evento)) {
        // A unit price that reads 0 (empty too) is the list's; one that is no number stays for
        // the entry to refuse.
        const auto proponi = [](QString &campo, bool &daListino, double prezzo) {
            if (shared::LeggiNumeroDigitato(campo) == 0.0) {
                campo = shared::FormattaValuta(prezzo);
                daListino = true;
            }
        };
        proponi(p.prezzoColazione, p.colazioneDaListino, pasti->colazione);
        proponi(p.prezzoPranzo, p.pranzoDaListino, pasti->pranzo);
        proponi(p.prezzoCena, p.cenaDaListino, pasti->cena);
    }
    const auto importo = shared::RegolaNumero::importo();
    const std::optional<double> numeri[] = {numeroRiga(r.cene, regolaConteggio()),       numeroRiga(p.prezzoCena, importo),
                                            numeroRiga(r.pranzi, regolaConteggio()),     numeroRiga(p.prezzoPranzo, importo),
                                            numeroRiga(r.colazioni, regolaConteggio()),  numeroRiga(p.prezzoColazione, importo)};
    for (const std::optional<double> &n : numeri)
        if (!n)
            return p;
    const double pastiDelGiorno = *numeri[0] * *numeri[1] + *numeri[2] * *numeri[3] + *numeri[4] * *numeri[5];
    for (vm::DateTime giorno = dal->dateOnly(); giorno.dayNumber() <= al->dayNumber(); giorno = giorno.addDays(1)) {
        const auto prezzo = PrezziSale::prezzoGiorno(db, r.listino, r.codiceTipologia, r.evento, giorno);
        if (!prezzo)
            continue;
        p.iva = QString::number(prezzo->iva, 'g', 15).replace(u'.', u',');
        // The running total is the field's text: rounded to cents after every day.
        p.prezzoSala = shared::FormattaValuta(shared::ConvertiInNumero(p.prezzoSala) + prezzo->prezzo + pastiDelGiorno);
        p.prezzoDaListino = true;
    }
    return p;
}

QString PrezzoRigaSala::ArrotondaOra(const QString &ora, int numeroIntervalli, int durataMinuti)
{
    const std::optional<int> secondi = shared::AvailabilityRules::hourOf(ora);
    if (!secondi || *secondi == 0)
        return QString();
    if (numeroIntervalli == 1 || durataMinuti <= 0)
        return QStringLiteral("0.00");
    const int minuti = *secondi / 60;
    int confine = 0;
    // Twice the minutes, so that half a slot stays exact.
    while (2 * confine < 2 * minuti - durataMinuti) {
        confine += durataMinuti;
        if (confine >= 24 * 60) {
            confine = 0;
            break;
        }
    }
    return QStringLiteral("%1.%2").arg(confine / 60, 2, 10, QLatin1Char('0')).arg(confine % 60, 2, 10, QLatin1Char('0'));
}

} // namespace vm::halls
