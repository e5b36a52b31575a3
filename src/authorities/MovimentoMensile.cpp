/*
 * Turns the stays that touch a month into rows of daily arrivals, departures and nights, by
 * Italian province and by nation, with sub-totals and a grand total, and writes them into Stampa2.
 * prepara reads the stays, hands them to righe for the counting, then spreads each row over the
 * day fields of the table. Dates travel as whole day numbers, so a day's place in the arrays is
 * its number minus that of the first of the month. The reading must deliver each stay once,
 * because righe adds up whatever it receives.
 */
#include "authorities/MovimentoMensile.h"

#include "authorities/OspitiIstat.h"
#include "authorities/TabellaLavoro.h"

#include "shared/GestoreErrori.h"

#include "db/DateTime.h"
#include "db/IntervalIndex.h"
#include "db/TextRules.h"

#include <QDate>
#include <QHash>

#include <algorithm>

namespace vm::authorities {

namespace {

// The arrays have 31 places whatever the month. In a shorter one the last places stay at zero:
// blank in a group's row, "0" in the total rows.
constexpr int kGiorniMese = 31;

struct GruppoMese {
    QString nome;
    std::array<std::int32_t, kGiorniMese> arrivi{}, partenze{}, notti{};
};

// Zero becomes the empty text, so a quiet day prints blank in the row of a province or nation.
QString cellaMese(std::int32_t n)
{
    return n ? QString::number(n) : QString();
}

std::int32_t somma(const std::array<std::int32_t, kGiorniMese> &giorni)
{
    std::int32_t s = 0;
    for (std::int32_t n : giorni)
        s += n;
    return s;
}

// A group's row: day cells empty without movement, or a sub-total's: every day a number.
RigaMese rigaMese(const char *gruppo, const QString &nome, const QString &totale, const GruppoMese &g, bool numeri)
{
    RigaMese r;
    r.des1 = QString::fromLatin1(gruppo);
    r.des3 = nome;
    r.des4 = totale;
    for (int d = 0; d < kGiorniMese; ++d) {
        r.arrivi[size_t(d)] = numeri ? QString::number(g.arrivi[size_t(d)]) : cellaMese(g.arrivi[size_t(d)]);
        r.partenze[size_t(d)] = numeri ? QString::number(g.partenze[size_t(d)]) : cellaMese(g.partenze[size_t(d)]);
        r.notti[size_t(d)] = numeri ? QString::number(g.notti[size_t(d)]) : cellaMese(g.notti[size_t(d)]);
    }
    r.totaleArrivi = QString::number(somma(g.arrivi));
    r.totalePartenze = QString::number(somma(g.partenze));
    r.totaleNotti = QString::number(somma(g.notti));
    return r;
}

void aggiungi(GruppoMese &a, const GruppoMese &b)
{
    for (size_t d = 0; d < size_t(kGiorniMese); ++d) {
        a.arrivi[d] += b.arrivi[d];
        a.partenze[d] += b.partenze[d];
        a.notti[d] += b.notti[d];
    }
}

// A missing date stays absent and does not become day 0, which the range tests would take for a
// real day.
std::optional<std::int64_t> giornoMese(const vm::db::Value &data)
{
    return data.isNull() ? std::nullopt : std::optional<std::int64_t>(data.toDate().dayNumber());
}

// The field of a day's figure: "G01A" .. "G31N", A arrivals, P departures, N nights; spelled once
// for every row of every month.
const QString &nomeCampo(int giorno, QChar lettera)
{
    // Filled at the first call and only read afterwards. The number is padded to two digits, so
    // day 7 with letter index 1 is stored at [6][1] as "G07P".
    static const std::array<std::array<QString, 3>, kGiorniMese> nomi = [] {
        std::array<std::array<QString, 3>, kGiorniMese> n;
        for (int d = 1; d <= kGiorniMese; ++d)
            for (int l = 0; l < 3; ++l)
                n[size_t(d - 1)][size_t(l)] = QStringLiteral("G%1%2").arg(d, 2, 10, QLatin1Char('0')).arg(QLatin1Char("APN"[l]));
        return n;
    }();
    // `giorno` must lie between 1 and 31, as it indexes the array unchecked; a letter other than A
    // or P selects the nights.
    const int l = lettera == u'A' ? 0 : lettera == u'P' ? 1 : 2;
    return nomi[size_t(giorno - 1)][size_t(l)];
}

} // namespace

QList<RigaMese> MovimentoMensile::righe(const QList<Soggiorno> &soggiorni, int anno, int mese)
{
    if (!vm::DateTime::isValidDate(anno, mese, 1))
        return {};
    const std::int64_t primo = vm::DateTime::fromDate(anno, mese, 1).dayNumber();
    // The last day is included here, while the queries in soggiorni use the first day of the next
    // month as an excluded end.
    const std::int64_t ultimo = primo + QDate(anno, mese, 1).daysInMonth() - 1;

    QList<GruppoMese> province, nazioni;
    QHash<QString, qsizetype> posProvince, posNazioni;
    // The stays of a month share a few hundred spellings of their nations and provinces: each is
    // told Italian or not, and found its group, once.
    QHash<QString, bool> nazioneItaliana;
    // Two lookups lead to a group: the exact spelling first, then the key that joins spellings the
    // archive holds equal. Element 0 serves the provinces and element 1 the nations; they must
    // stay apart because their positions refer to different lists.
    QHash<QString, qsizetype> perGrafia[2];
    for (const Soggiorno &s : soggiorni) {
        const bool arriva = s.arrivo && *s.arrivo >= primo && *s.arrivo <= ultimo;
        const bool parte = s.partenza && *s.partenza >= primo && *s.partenza <= ultimo;
        // A night belongs to the day it begins, so the last one is the day before departure, and
        // both ends are cut to the month. In April, a stay from 28 March to 3 April gives nights
        // on the 1st and 2nd, a departure on the 3rd and no arrival. Arrival and departure on the
        // same day leave an empty range and no night. Without one of the two dates no night is
        // counted, though the date present still counts as a movement.
        const std::int64_t primaNotte = s.arrivo ? std::max(*s.arrivo, primo) : 0;
        const std::int64_t ultimaNotte = s.arrivo && s.partenza ? std::min(*s.partenza - 1, ultimo) : -1;
        const bool notti = s.arrivo && s.partenza && primaNotte <= ultimaNotte;
        if (!arriva && !parte && !notti)
            continue; // a stay that touches no day of the month
        auto nazione = nazioneItaliana.constFind(s.nazione);
        if (nazione == nazioneItaliana.constEnd())
            nazione = nazioneItaliana.insert(s.nazione, OspitiIstat::italiano(s.nazione));
        const bool italiano = *nazione;
        // Italians are grouped by province and everyone else by nation, so one stay feeds exactly
        // one group.
        const QString &nome = italiano ? s.provincia : s.nazione;
        QList<GruppoMese> &gruppi = italiano ? province : nazioni;
        QHash<QString, qsizetype> &grafie = perGrafia[italiano ? 0 : 1];
        auto posto = grafie.constFind(nome);
        if (posto == grafie.constEnd()) {
            QHash<QString, qsizetype> &pos = italiano ? posProvince : posNazioni;
            const QString chiave = vm::db::TextRules::key(nome);
            auto it = pos.constFind(chiave);
            if (it == pos.constEnd()) {
                // The position is taken before the append, when the size is the index the new
                // group will get. The first spelling met becomes the group's name.
                it = pos.insert(chiave, gruppi.size());
                gruppi.append(GruppoMese{nome, {}, {}, {}});
            }
            posto = grafie.insert(nome, *it);
        }
        GruppoMese &g = gruppi[*posto];
        if (arriva)
            ++g.arrivi[size_t(*s.arrivo - primo)];
        if (parte)
            ++g.partenze[size_t(*s.partenza - primo)];
        if (notti)
            for (std::int64_t d = primaNotte; d <= ultimaNotte; ++d)
                ++g.notti[size_t(d - primo)];
    }
    const auto ordine = [](const GruppoMese &a, const GruppoMese &b) { return vm::db::TextRules::compare(a.nome, b.nome) < 0; };
    // Sorting invalidates the positions held in the hashes; it is done once all stays are counted.
    std::stable_sort(province.begin(), province.end(), ordine);
    std::stable_sort(nazioni.begin(), nazioni.end(), ordine);

    QList<RigaMese> righe;
    GruppoMese italiani, esteri, totale;
    for (const GruppoMese &g : province) {
        righe.append(rigaMese("GRUPPO1", g.nome, QString(), g, false));
        aggiungi(italiani, g);
    }
    // A sub-total row appears only when its section has groups, while the grand total below is
    // always added. A month without stays therefore gives a single row of zeros.
    if (!province.isEmpty())
        righe.append(rigaMese("GRUPPO1", QString(), QStringLiteral("Italiani"), italiani, true));
    for (const GruppoMese &g : nazioni) {
        righe.append(rigaMese("GRUPPO2", g.nome, QString(), g, false));
        aggiungi(esteri, g);
    }
    if (!nazioni.isEmpty())
        righe.append(rigaMese("GRUPPO2", QString(), QStringLiteral("Esteri"), esteri, true));
    // The total is the sum of the two sub-totals, so it agrees with them even when one section is
    // empty.
    aggiungi(totale, italiani);
    aggiungi(totale, esteri);
    righe.append(rigaMese("GRUPPO3", QString(), QStringLiteral("Totale"), totale, true));
    // Numbered from 1 once the order is final, so the number follows the printed sequence.
    for (qsizetype i = 0; i < righe.size(); ++i)
        righe[i].indiceRif = std::int32_t(i + 1);
    return righe;
}

QList<MovimentoMensile::Soggiorno> MovimentoMensile::soggiorni(const vm::db::Database &archivio, int anno, int mese,
                                                               const std::optional<QString> &azienda)
{
    QList<Soggiorno> out;
    if (!vm::DateTime::isValidDate(anno, mese, 1))
        return out;
    const vm::DateTime primo = vm::DateTime::fromDate(anno, mese, 1);
    // The first day of the next month, used as an excluded end: for April, `primo` is 1 April and
    // `dopo` is 1 May.
    const vm::DateTime dopo = primo.addDays(QDate(anno, mese, 1).daysInMonth());
    const QString tabella = QStringLiteral("TabellaAnagraficheAssociatePrenotazioni");
    const auto leggi = [&](const QString &finestra, const vm::db::Params &giorni) {
        vm::db::Params params;
        const QString sql = QStringLiteral("SELECT Nazione, Provincia, DataArrivo, DataPartenza FROM %1 WHERE %2 AND %3")
                                .arg(tabella, OspitiIstat::condizione(azienda, params), finestra);
        // The dates go in after condizione has had `params`, because the window's question marks
        // follow its own in the text.
        params.insert(params.end(), giorni.begin(), giorni.end());
        for (vm::db::Recordset rs = archivio.openRecordset(sql, params); !rs.eof(); rs.moveNext())
            out.append({OspitiIstat::testo(rs.value(0)), OspitiIstat::testo(rs.value(1)), giornoMese(rs.value(2)),
                        giornoMese(rs.value(3))});
    };
    // Three sets that do not meet: arrived in the month; departed in it, arrived at another time;
    // staying from before the month to after it.
    leggi(QStringLiteral("DataArrivo >= ? AND DataArrivo < ?"), {primo, dopo});
    // Arrivals inside the month are left out because the first query has already read them; a
    // second reading would double their nights and movements. The NULL test is needed because a
    // missing arrival fails both comparisons and its departure would be lost.
    leggi(QStringLiteral("DataPartenza >= ? AND DataPartenza < ? AND (DataArrivo IS NULL OR DataArrivo < ? OR DataArrivo >= ?)"),
          {primo, dopo, primo, dopo});
    if (!vm::db::IntervalIndex::exists(archivio, tabella, QString::fromLatin1(IndiceSoggiorni))) {
        // A departure on `dopo` itself belongs here: the guest leaving on 1 May slept the night of
        // 30 April.
        leggi(QStringLiteral("DataArrivo < ? AND DataPartenza >= ?"), {primo, dopo});
        return out;
    }
    // The long stays through the interval index of the arrived guests, which a range on one date
    // cannot find without reading years of stays.
    vm::db::IntervalIndex::Box box;
    // The same window as the query above, with both bounds included: arrival no later than the day
    // before the month, departure no earlier than the first day after it.
    box.fromMax = primo.dayNumber() - 1;
    box.toMin = dopo.dayNumber();
    // The order matters: the loop below reads these fields by position, from f[0] for Nazione to
    // f[5] for Indice.
    const QStringList campi{QStringLiteral("Nazione"), QStringLiteral("Provincia"), QStringLiteral("DataArrivo"),
                            QStringLiteral("DataPartenza"), QStringLiteral("CodiceAzienda"), QStringLiteral("Indice")};
    for (const vm::db::IntervalIndex::Hit &hit :
         vm::db::IntervalIndex::hits(archivio, tabella, QString::fromLatin1(IndiceSoggiorni), {box}, campi)) {
        const std::vector<vm::db::Value> &f = hit.fields;
        // The hits do not pass through the SQL condition, so the row's Indice and its company are
        // tested here. A row without a company is dropped when one is chosen, and kept when none
        // is.
        if (f[5].toLong() <= 0)
            continue;
        if (azienda && (f[4].isNull() || vm::db::TextRules::compare(f[4].toString(), *azienda) != 0))
            continue;
        out.append({OspitiIstat::testo(f[0]), OspitiIstat::testo(f[1]), giornoMese(f[2]), giornoMese(f[3])});
    }
    return out;
}

bool MovimentoMensile::prepara(const vm::db::Database &archivio, int anno, int mese, const std::optional<QString> &azienda,
                               const Avanzamento &avanzamento) const
{
    // An impossible month ends here, before the archive is touched and without going through the
    // error handler.
    if (!vm::DateTime::isValidDate(anno, mese, 1))
        return false;
    return m_errori.write(archivio, QString::fromUtf8(TabellaLavoro::NonEseguita), [&] {
        const QList<RigaMese> righe = MovimentoMensile::righe(soggiorni(archivio, anno, mese, azienda), anno, mese);
        QList<RigaLavoro> lavoro;
        for (const RigaMese &r : righe) {
            // Each row carries 101 fields: five leading ones, three for each of 31 days, and three
            // totals. All 31 days are written even in a shorter month.
            RigaLavoro riga{{QStringLiteral("IndiceRif"), r.indiceRif},
                            {QStringLiteral("Des1"), r.des1},
                            {QStringLiteral("Des2"), r.des2},
                            {QStringLiteral("Des3"), r.des3},
                            {QStringLiteral("Des4"), r.des4}};
            for (int d = 1; d <= kGiorniMese; ++d) {
                riga.append({nomeCampo(d, u'A'), r.arrivi[size_t(d - 1)]});
                riga.append({nomeCampo(d, u'P'), r.partenze[size_t(d - 1)]});
                riga.append({nomeCampo(d, u'N'), r.notti[size_t(d - 1)]});
            }
            // The month's totals have fields of their own, whose names add a T to those of day 31;
            // they are not that day's figures.
            riga.append({QStringLiteral("G31AT"), r.totaleArrivi});
            riga.append({QStringLiteral("G31PT"), r.totalePartenze});
            riga.append({QStringLiteral("G31NT"), r.totaleNotti});
            lavoro.append(riga);
        }
        TabellaLavoro::scrivi(archivio, QStringLiteral("Stampa2"), lavoro, avanzamento);
    }, vm::db::Transaction::Scope::PrivateWork);
}

} // namespace vm::authorities
