#include "halls/PrezzoRigaSala.h"

#include "halls/PrezziSale.h"

#include "shared/AvailabilityRules.h"
#include "shared/Conversioni.h"

#include "db/DateTime.h"

namespace vm::halls {

namespace {

// A count as the old run time's Val reads it: leading blanks skipped, digits with "." as the
// decimal point, up to the first other character.
double conteggio(const QString &testo)
{
    const QString t = testo.trimmed();
    int fine = 0;
    bool punto = false;
    while (fine < t.size() && (t.at(fine).isDigit() || (t.at(fine) == u'.' && !punto))) {
        punto = punto || t.at(fine) == u'.';
        ++fine;
    }
    return t.left(fine).toDouble();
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
        const auto proponi = [](QString &campo, bool &daListino, double prezzo) {
            if (shared::ConvertiInNumero(campo) == 0) {
                campo = shared::FormattaValuta(prezzo);
                daListino = true;
            }
        };
        proponi(p.prezzoColazione, p.colazioneDaListino, pasti->colazione);
        proponi(p.prezzoPranzo, p.pranzoDaListino, pasti->pranzo);
        proponi(p.prezzoCena, p.cenaDaListino, pasti->cena);
    }
    const double pastiDelGiorno = shared::ConvertiInNumero(p.prezzoCena) * conteggio(r.cene)
                                  + shared::ConvertiInNumero(p.prezzoPranzo) * conteggio(r.pranzi)
                                  + shared::ConvertiInNumero(p.prezzoColazione) * conteggio(r.colazioni);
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
