// The figures of the stays and of the room lines: read through the indexes that find the rows of
// one year among years of history (the interval index of the stays, the rooms' index of the room
// lines' first days), never by a range that begins at the archive's first day.

#include "statistics/FigureMensili.h"

#include "statistics/CondizioniQuery.h"

#include "db/IntervalIndex.h"
#include "db/TextRules.h"

#include <algorithm>

namespace vm::statistics {

using vm::db::Params;
using vm::db::Value;

namespace {

const QString TabellaOspitiStatistiche = QStringLiteral("TabellaAnagraficheAssociatePrenotazioni");
// The interval index of the arrived guests' stays, as the archive's layout names it.
const QString IndiceSoggiorniStatistiche = QStringLiteral("PeriodoSoggiorno_iv");
// The rooms of the room lines asked for in one statement.
constexpr qsizetype CamereInUnaLettura = 400;

// The first day of each month of the year, and the day after the year.
std::array<std::int64_t, 13> iniziMesi(int anno)
{
    std::array<std::int64_t, 13> inizi{};
    for (int m = 1; m <= 12; ++m)
        inizi[std::size_t(m - 1)] = FigureMensili::CalcolaDate(m, anno).inizio.dayNumber();
    inizi[12] = FigureMensili::CalcolaDate(12, anno).fine.dayNumber() + 1;
    return inizi;
}

// Whether a stored text equals the one chosen, as the archive compares texts (Null never does).
bool testoUguale(const Value &v, const QString &scelto)
{
    return !v.isNull() && vm::db::TextRules::compare(v.toString(), scelto) == 0;
}

} // namespace

std::array<double, 12> FigureMensili::camereAffittate(int anno) const
{
    // A room line carries no company: its booking's counts.
    const QString tabella = m_selezione.azienda() || tourOperator() ? QStringLiteral("TabellaMovimenti m JOIN TabellaPrenotazioni p"
                                                                                     " ON p.Indice = m.IndicePrenotazioneAssociata")
                                                                    : QStringLiteral("TabellaMovimenti m");
    CondizioniQuery filtri;
    // The kind is checked on the rows found: its own index would read the room lines of every year.
    filtri.aggiungi(QStringLiteral("+m.Tipo = ?"), {QStringLiteral("PrenotazioneCamera")});
    filtriPrenotazione(filtri);
    filtri.aggiungi(QStringLiteral("m.Dal >= ?"), {CalcolaDate(1, anno).inizio});
    filtri.aggiungi(QStringLiteral("m.Dal <= ?"), {CalcolaDate(12, anno).fine});
    std::array<double, 12> figure{};
    const auto conta = [&](const CondizioniQuery &camere) {
        CondizioniQuery c = camere;
        c.aggiungi(filtri);
        perGiorno(QStringLiteral("SELECT m.Dal, COUNT(*) FROM ") + tabella + c.where() + QStringLiteral(" GROUP BY m.Dal"), c.valori(), anno,
                  figure);
    };
    // Room by room through the index of the room and the first day (the rooms in use once each,
    // through the index of the rooms), and the lines of no room.
    const QStringList camere = m_archivio.distinctTexts({.table = QStringLiteral("TabellaMovimenti"), .field = QStringLiteral("NroCamera")});
    for (qsizetype da = 0; da < camere.size(); da += CamereInUnaLettura) {
        CondizioniQuery c;
        c.inElenco(QStringLiteral("m.NroCamera"), camere.mid(da, CamereInUnaLettura));
        conta(c);
    }
    CondizioniQuery senzaCamera;
    senzaCamera.aggiungi(QStringLiteral("m.NroCamera IS NULL"));
    conta(senzaCamera);
    return figure;
}

// The nights of each arrived guest's stay in each month: from the later of its arrival and the
// month's first day up to, not including, the earlier of its departure and the day after the
// month's last day, all as whole days. Without filters the interval index of the stays answers
// alone, its entries counted night by night (a stay is in a night's box when it arrived on or
// before that day and departs after it).
std::array<double, 12> FigureMensili::presenze(int anno) const
{
    if (!vm::db::IntervalIndex::exists(m_archivio, TabellaOspitiStatistiche, IndiceSoggiorniStatistiche))
        return presenzeSenzaIndice(anno);
    const std::array<std::int64_t, 13> inizi = iniziMesi(anno);
    std::array<double, 12> figure{};
    if (!m_selezione.azienda() && !tourOperator() && !m_selezione.nazioneScelta() && m_province.isEmpty()) {
        for (std::size_t m = 0; m < 12; ++m) {
            std::vector<vm::db::IntervalIndex::Box> notti;
            for (std::int64_t d = inizi[m]; d < inizi[m + 1]; ++d) {
                vm::db::IntervalIndex::Box notte;
                notte.fromMax = d;
                notte.toMin = d + 1;
                notti.push_back(notte);
            }
            figure[m] = double(vm::db::IntervalIndex::count(m_archivio, TabellaOspitiStatistiche, IndiceSoggiorniStatistiche, notti));
        }
        return figure;
    }
    // With filters: the guests arrived in the year by the arrival-date index, their nights summed
    // by the database under the filters; then those arrived before it and still there on its first
    // night, by the interval index, their rows checked here.
    CondizioniQuery c;
    const QString tabella = ospiti(c);
    c.aggiungi(QStringLiteral("g.Arrivato = 1"));
    c.aggiungi(QStringLiteral("g.DataArrivo >= ?"), {vm::DateTime::fromDays(inizi[0])});
    c.aggiungi(QStringLiteral("g.DataArrivo < ?"), {vm::DateTime::fromDays(inizi[12])});
    QStringList somme;
    Params valori;
    for (std::size_t m = 0; m < 12; ++m) {
        somme << QStringLiteral("SUM(CASE WHEN arrivo < ? AND partenza > ? THEN (CASE WHEN partenza < ? THEN partenza ELSE ? END)"
                                " - (CASE WHEN arrivo > ? THEN arrivo ELSE ? END) ELSE 0 END)");
        const Value inizio = static_cast<long long>(inizi[m]), dopo = static_cast<long long>(inizi[m + 1]);
        valori.insert(valori.end(), {dopo, inizio, dopo, dopo, inizio, inizio});
    }
    valori.insert(valori.end(), c.valori().begin(), c.valori().end());
    // The days of the dates, their time aside.
    const vm::db::Recordset somma = m_archivio.openRecordset(
        QStringLiteral("SELECT ") + somme.join(QStringLiteral(", "))
            + QStringLiteral(" FROM (SELECT CAST(g.DataArrivo AS INTEGER) AS arrivo, CAST(g.DataPartenza AS INTEGER) AS partenza FROM ") + tabella
            + c.where() + QStringLiteral(") WHERE partenza > arrivo"),
        valori);
    if (!somma.eof())
        for (int m = 0; m < 12; ++m)
            figure[std::size_t(m)] = somma.value(m).toDouble();

    vm::db::IntervalIndex::Box primaNotte;
    primaNotte.fromMax = inizi[0] - 1;
    primaNotte.toMin = inizi[0] + 1;
    const std::optional<QString> azienda = m_selezione.azienda(), to = tourOperator(), nazione = m_selezione.nazioneScelta();
    QStringList campi{QStringLiteral("DataArrivo"), QStringLiteral("DataPartenza")};
    const int colonnaAzienda = azienda ? int(campi.size()) : -1;
    if (azienda)
        campi << QStringLiteral("CodiceAzienda");
    const int colonnaNazione = nazione ? int(campi.size()) : -1;
    if (nazione)
        campi << QStringLiteral("Nazione");
    const int colonnaProvincia = m_province.isEmpty() ? -1 : int(campi.size());
    if (!m_province.isEmpty())
        campi << QStringLiteral("Provincia");
    // The tour operator of the guest's booking: a guest of no booking drops out.
    vm::db::IntervalIndex::Besides prenotazione;
    if (to)
        prenotazione.join = QStringLiteral("JOIN TabellaPrenotazioni p ON p.Indice = t.IndicePrenotazioneAssociata");
    for (vm::db::Recordset rs = vm::db::IntervalIndex::rows(m_archivio, TabellaOspitiStatistiche, IndiceSoggiorniStatistiche, {primaNotte}, campi,
                                                            std::nullopt, to ? QStringLiteral("p.TourOperator") : QString(), prenotazione);
         !rs.eof(); rs.moveNext()) {
        if ((azienda && !testoUguale(rs.value(colonnaAzienda), *azienda)) || (nazione && !testoUguale(rs.value(colonnaNazione), *nazione))
            || (to && !testoUguale(rs.value(int(campi.size())), *to)))
            continue;
        if (colonnaProvincia >= 0
            && !std::any_of(m_province.begin(), m_province.end(), [&](const QString &p) { return testoUguale(rs.value(colonnaProvincia), p); }))
            continue;
        const std::int64_t arrivo = rs.value(0).toDate().dayNumber(), partenza = rs.value(1).toDate().dayNumber();
        for (std::size_t m = 0; m < 12; ++m) {
            const std::int64_t da = std::max(arrivo, inizi[m]), a = std::min(partenza, inizi[m + 1]);
            if (a > da)
                figure[m] += double(a - da);
        }
    }
    return figure;
}

} // namespace vm::statistics
