// The figures of the stays and of the room lines: read through the indexes that find the rows of
// one year among years of history (the interval index of the stays, the rooms' index of the room
// lines' first days), never by a range that begins at the archive's first day.

#include "statistics/FigureMensili.h"

#include "statistics/CondizioniQuery.h"

#include "db/IntervalIndex.h"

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
// month's last day, all as whole days. The stays that meet the year, in one reading of the interval
// index of the stays: its entries' own days, and under filters those whose rows meet them, read in
// the same statement.
std::array<double, 12> FigureMensili::presenze(int anno) const
{
    if (!vm::db::IntervalIndex::exists(m_archivio, TabellaOspitiStatistiche, IndiceSoggiorniStatistiche))
        return presenzeSenzaIndice(anno);
    const std::array<std::int64_t, 13> inizi = iniziMesi(anno);
    // Arrived on or before the year's last day, departing after its first.
    vm::db::IntervalIndex::Box soggiorni;
    soggiorni.fromMax = inizi[12] - 1;
    soggiorni.toMin = inizi[0] + 1;
    CondizioniQuery filtri;
    filtriOspite(filtri, QStringLiteral("t"));
    vm::db::IntervalIndex::OnRows righe;
    righe.where = filtri.testo();
    righe.params = filtri.valori();
    righe.from = QStringLiteral("DataArrivo");
    righe.to = QStringLiteral("DataPartenza");
    // The tour operator of the guest's booking: a guest of no booking drops out.
    if (tourOperator())
        righe.join = QStringLiteral("JOIN TabellaPrenotazioni p ON p.Indice = t.IndicePrenotazioneAssociata");
    std::array<double, 12> figure{};
    for (const auto &[arrivo, partenza] :
         vm::db::IntervalIndex::days(m_archivio, TabellaOspitiStatistiche, IndiceSoggiorniStatistiche, {soggiorni}, righe)) {
        for (std::size_t m = 0; m < 12; ++m) {
            const std::int64_t da = std::max(arrivo, inizi[m]), a = std::min(partenza, inizi[m + 1]);
            if (a > da)
                figure[m] += double(a - da);
        }
    }
    return figure;
}

} // namespace vm::statistics
