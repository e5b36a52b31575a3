/*
 * Turns the stored hall rows of one hall type into a planning grid of day columns and time slots,
 * and finds the row and booking behind a cell. The slots come from fasce, the rows from righe, and
 * colori paints them using copre as its overlap test. TrovaIndiceMovimentoPrenotazione repeats the
 * same test in the same row order, so the row it returns is the one whose colour is visible; a
 * change to the order or to copre must keep the two in step. Hours are handled as seconds from
 * midnight and days as dates without a time.
 */
#include "halls/PlanningSale.h"

#include "shared/GestoreErrori.h"

#include "db/Database.h"

#include <algorithm>

namespace vm::halls {

namespace {

QString oraPlanning(int secondi)
{
    // Wraps at midnight, so 86400 prints as 00.00 and not 24.00. Seconds are dropped: 23.59.59
    // prints as 23.59.
    secondi %= 24 * 3600;
    return QStringLiteral("%1.%2").arg(secondi / 3600, 2, 10, QLatin1Char('0')).arg((secondi / 60) % 60, 2, 10, QLatin1Char('0'));
}

int secondiOraPlanning(const vm::db::Value &v)
{
    // A missing hour counts as midnight, so a row without DaOra starts with the day.
    return v.isNull() ? 0 : v.toDate().secondsOfDay();
}

// Both days lose their time part here, so that colori can count columns in whole days.
PlanningSale::RigaSala rigaSalaPlanning(const vm::db::Recordset &rs)
{
    PlanningSale::RigaSala r;
    r.indice = std::int32_t(rs.value(QStringLiteral("Indice")).toLong());
    r.indicePrenotazione = std::int32_t(rs.value(QStringLiteral("IndicePrenotazioneAssociata")).toLong());
    r.dal = rs.value(QStringLiteral("Dal")).toDate().dateOnly();
    r.al = rs.value(QStringLiteral("Al")).toDate().dateOnly();
    r.daOra = secondiOraPlanning(rs.value(QStringLiteral("DaOra")));
    // A row without an end hour ends at 00.00 of the day's start, not at its end.
    const vm::db::Value &a = rs.value(QStringLiteral("AOra"));
    r.aOraArchiviata = secondiOraPlanning(a);
    r.aOra = a.isNull() ? 0 : PlanningSale::ZeroTo24(r.aOraArchiviata);
    return r;
}

// The shared start of two queries: each appends its own conditions and ORDER BY, and the type code
// must stay the first parameter.
const QString SelezioneRighePlanning = QStringLiteral("SELECT * FROM TabellaMovimentiSale WHERE Tipo = 'PrenotazioneSala' AND CodiceTipologia = ?");

} // namespace

QString PlanningSale::Fascia::didascalia() const
{
    return oraPlanning(inizio) + QStringLiteral(" - ") + oraPlanning(fine);
}

QList<PlanningSale::Fascia> PlanningSale::fasce(std::int64_t numero, const vm::DateTime &durata)
{
    QList<Fascia> out;
    // The single slot {0, 0} spans the whole day because copre reads an end of 0 as 23.59.59.
    if (numero == 1) {
        out.append({0, 0});
        return out;
    }
    const int passo = durata.secondsOfDay();
    for (std::int64_t i = 0; i < numero; ++i) {
        // Both ends wrap at midnight. With 24 slots of one hour, the last starts at 82800 and its
        // end, 86400, becomes 0. A `numero` of zero or less gives no slots.
        const int inizio = int((i * passo) % (24 * 3600));
        out.append({inizio, (inizio + passo) % (24 * 3600)});
    }
    return out;
}

int PlanningSale::giorni(const vm::DateTime &inizio, const vm::DateTime &fine)
{
    const std::int64_t span = inizio.dateOnly().daysTo(fine.dateOnly());
    // For 1 to 3 May the span is 2, which gives 5 columns; a single day gives 1.
    return span < 0 ? 1 : int(2 * span + 1);
}

QString PlanningSale::nomeMese(int mese)
{
    static const char *const nomi[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                       "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    return mese >= 1 && mese <= 12 ? QString::fromLatin1(nomi[mese - 1]) : QString();
}

QString PlanningSale::letteraMese(const vm::DateTime &giorno)
{
    // A month out of range gives an empty name, and so an empty letter.
    const QString nome = nomeMese(giorno.month());
    return giorno.day() <= nome.size() ? nome.mid(giorno.day() - 1, 1) : QString();
}

int PlanningSale::coloreMese(const vm::DateTime &giorno)
{
    return giorno.month() % 2 == 0 ? MesePari : MeseDispari;
}

bool PlanningSale::copre(int daOra, int aOra, const Fascia &fascia)
{
    const int b = fascia.inizio;
    const int e = ZeroTo24(fascia.fine);
    // The comparisons are strict on the outside, so rows that only touch a slot leave it free:
    // 08.00 to 09.00 does not cover the slot 09.00 to 10.00. The third case is needed for a row
    // that fits the slot exactly, which the first two miss.
    return (daOra < b && aOra > b) || (daOra < e && aOra > e) || (daOra >= b && aOra <= e);
}

QList<QList<int>> PlanningSale::colori(const QList<RigaSala> &righe, const vm::DateTime &inizio, int giorni,
                                       const QList<Fascia> &fasce)
{
    QList<QList<int>> out(fasce.size(), QList<int>(giorni, Libero));
    bool primo = true;
    for (const RigaSala &r : righe) {
        const int colore = primo ? Occupato : OccupatoScuro;
        primo = !primo; // also for the rows out of view
        // Clips the row to the columns shown. With 5 columns from 10 May, a row from 8 to 11 May
        // gives da 0 and a 1; one that ended on 9 May gives a = -1, and the loop does not run.
        const std::int64_t da = std::max<std::int64_t>(inizio.daysTo(r.dal), 0);
        const std::int64_t a = std::min<std::int64_t>(inizio.daysTo(r.al), giorni - 1);
        for (std::int64_t g = da; g <= a; ++g)
            for (qsizetype f = 0; f < fasce.size(); ++f)
                if (copre(r.daOra, r.aOra, fasce[f]))
                    out[f][g] = colore;
    }
    return out;
}

QStringList PlanningSale::tipologie() const
{
    return m_errori.columnTexts(
        m_db, QStringLiteral("SELECT CodiceTipologia FROM TabellaTipologieSale GROUP BY CodiceTipologia ORDER BY CodiceTipologia"));
}

QList<PlanningSale::RigaSala> PlanningSale::righe(const QString &codiceTipologia) const
{
    QList<RigaSala> out;
    m_errori.step([&] {
        // Emptied inside the step, so that running the body again could not double the rows.
        out.clear();
        vm::db::Recordset rs = m_db.openRecordset(SelezioneRighePlanning + QStringLiteral(" ORDER BY Dal, DaOra, Indice"), {codiceTipologia});
        for (; !rs.eof(); rs.moveNext())
            out << rigaSalaPlanning(rs);
    });
    return out;
}

std::optional<PlanningSale::RigaSala> PlanningSale::TrovaIndiceMovimentoPrenotazione(const QString &codiceTipologia,
                                                                                   const vm::DateTime &giorno,
                                                                                   const Fascia &fascia) const
{
    std::optional<RigaSala> trovata;
    m_errori.step([&] {
        trovata.reset();
        // The upper bound is 23.59.59 of the day, so a Dal stored with a time of that day still
        // matches.
        vm::db::Recordset rs = m_db.openRecordset(SelezioneRighePlanning + QStringLiteral(" AND Dal <= ? AND Al >= ? ORDER BY Dal, DaOra, Indice"),
                                                  {codiceTipologia, giorno.dateOnly().addSeconds(24 * 3600 - 1), giorno.dateOnly()});
        // The painting leaves the colour of the last row that covers a cell: that row is shown.
        for (; !rs.eof(); rs.moveNext()) {
            const RigaSala r = rigaSalaPlanning(rs);
            if (copre(r.daOra, r.aOra, fascia))
                trovata = r;
        }
    });
    return trovata;
}

// Searches by key alone, without the filter on Tipo and hall type that righe applies.
std::optional<PlanningSale::RigaSala> PlanningSale::riga(std::int32_t indice) const
{
    std::optional<RigaSala> out;
    m_errori.step([&] {
        vm::db::Recordset rs = m_db.openRecordset(QStringLiteral("SELECT * FROM TabellaMovimentiSale WHERE Indice = ?"), {indice});
        if (!rs.eof())
            out = rigaSalaPlanning(rs);
    });
    return out;
}

std::optional<PlanningSale::DatiPrenotazione> PlanningSale::prenotazione(std::int32_t indice) const
{
    std::optional<DatiPrenotazione> out;
    m_errori.step([&] {
        vm::db::Recordset rs = m_db.openRecordset(QStringLiteral("SELECT * FROM TabellaPrenotazioniSale WHERE Indice = ?"), {indice});
        if (rs.eof())
            return;
        // The fields are gathered in a local and handed over at the end, so `out` never holds a
        // half-read booking. A null number or date becomes an empty text, not a zero.
        DatiPrenotazione d;
        const vm::db::Value &numero = rs.value(QStringLiteral("NumeroPrenotazione"));
        d.nro = numero.isNull() ? QString() : QString::number(numero.toLong());
        const vm::db::Value &data = rs.value(QStringLiteral("DataPrenotazione"));
        d.del = data.isNull() ? QString() : data.toDate().toDateText();
        d.note = rs.value(QStringLiteral("NotePrenotazione")).toString();
        d.ragSociale = rs.value(QStringLiteral("RagSociale")).toString();
        out = d;
    });
    return out;
}

} // namespace vm::halls
