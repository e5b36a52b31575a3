#include "statistics/FigureMensili.h"

#include "statistics/CondizioniQuery.h"

#include <algorithm>
#include <utility>

namespace vm::statistics {

using vm::db::Params;
using vm::db::Value;

FigureMensili::Mese FigureMensili::CalcolaDate(int mese, int anno)
{
    static constexpr int giorni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int ultimo = giorni[mese - 1];
    if (mese == 2 && vm::DateTime::isValidDate(anno, 2, 29))
        ultimo = 29;
    return {vm::DateTime::fromDate(anno, mese, 1), vm::DateTime::fromDate(anno, mese, ultimo)};
}

FigureMensili::FigureMensili(vm::db::Database archivio, SelezioneGrafico selezione, QStringList provinceRegione)
    : m_archivio(std::move(archivio)), m_selezione(std::move(selezione)), m_province(std::move(provinceRegione))
{
}

std::optional<QString> FigureMensili::tourOperator() const
{
    return m_selezione.abilitaTourOperator ? std::optional<QString>(m_selezione.tourOperator) : std::nullopt;
}

void FigureMensili::filtriPrenotazione(CondizioniQuery &c) const
{
    if (const std::optional<QString> azienda = m_selezione.azienda())
        c.aggiungi(QStringLiteral("p.CodiceAzienda = ?"), {*azienda});
    if (const std::optional<QString> to = tourOperator())
        c.aggiungi(QStringLiteral("p.TourOperator = ?"), {*to});
}

// The guest rows `g` of the filters, with their booking `p` when the tour operator is asked for.
QString FigureMensili::ospiti(CondizioniQuery &c) const
{
    filtriOspite(c, QStringLiteral("g"));
    return tourOperator() ? QStringLiteral("TabellaAnagraficheAssociatePrenotazioni g JOIN TabellaPrenotazioni p"
                                           " ON p.Indice = g.IndicePrenotazioneAssociata")
                          : QStringLiteral("TabellaAnagraficheAssociatePrenotazioni g");
}

void FigureMensili::filtriOspite(CondizioniQuery &c, const QString &g) const
{
    if (const std::optional<QString> azienda = m_selezione.azienda())
        c.aggiungi(g + QStringLiteral(".CodiceAzienda = ?"), {*azienda});
    if (const std::optional<QString> to = tourOperator())
        c.aggiungi(QStringLiteral("p.TourOperator = ?"), {*to});
    if (const std::optional<QString> nazione = m_selezione.nazioneScelta())
        c.aggiungi(g + QStringLiteral(".Nazione = ?"), {*nazione});
    if (!m_province.isEmpty())
        c.inElenco(g + QStringLiteral(".Provincia"), m_province);
}

std::array<double, 12> FigureMensili::anno(int anno) const
{
    const std::optional<Statistica> statistica = m_selezione.statistica();
    if (!statistica || anno < AnnoMinimo || anno > AnnoMassimo)
        return {};
    if (*statistica == Statistica::Presenze)
        return presenze(anno);
    if (*statistica == Statistica::CamereAffittate)
        return camereAffittate(anno);

    CondizioniQuery c;
    // What each row adds: 1 (a count) or an amount.
    QString tabella, data, valore = QStringLiteral("1");
    switch (*statistica) {
    case Statistica::Incassi:
        c.aggiungi(QStringLiteral("p.Totale <> 0"));
        valore = QStringLiteral("p.Totale");
        [[fallthrough]];
    case Statistica::PrenotazioniRicevute:
        tabella = QStringLiteral("TabellaPrenotazioni p");
        data = QStringLiteral("p.DataPrenotazione");
        filtriPrenotazione(c);
        break;
    case Statistica::IncassiSale:
        tabella = QStringLiteral("TabellaPrenotazioniSale s");
        data = QStringLiteral("s.DataPrenotazione");
        valore = QStringLiteral("s.Totale");
        c.aggiungi(QStringLiteral("s.Totale <> 0"));
        if (const std::optional<QString> azienda = m_selezione.azienda())
            c.aggiungi(QStringLiteral("s.CodiceAzienda = ?"), {*azienda});
        break;
    case Statistica::CamereAffittate:
        break;
    case Statistica::Arrivi: {
        // Counted from the arrival-date index, the rows of the year alone; the guest's and the
        // booking's filters on the rows it finds.
        tabella = ospiti(c);
        c.aggiungi(QStringLiteral("g.Arrivato = 1"));
        data = QStringLiteral("g.DataArrivo");
        break;
    }
    case Statistica::Presenze:
        break;
    }
    c.aggiungi(data + QStringLiteral(" >= ?"), {CalcolaDate(1, anno).inizio});
    c.aggiungi(data + QStringLiteral(" <= ?"), {CalcolaDate(12, anno).fine});
    // Counted or summed by the stored day, in the order of the day's index where one serves (no
    // sorting, no month worked out for every row), and the days' figures added up by month here.
    // Where none serves, the days would be sorted first: the rows are added up here as they come.
    const QString from = QStringLiteral(" FROM ") + tabella + c.where();
    if (!giorniInOrdine(tabella, data))
        return perGiorno(QStringLiteral("SELECT ") + data + QStringLiteral(", ") + valore + from, c.valori(), anno);
    const QString somma = valore == QLatin1String("1") ? QStringLiteral("COUNT(*)") : QStringLiteral("SUM(%1)").arg(valore);
    return perGiorno(QStringLiteral("SELECT ") + data + QStringLiteral(", ") + somma + from + QStringLiteral(" GROUP BY ") + data, c.valori(),
                     anno);
}

bool FigureMensili::giorniInOrdine(const QString &tabella, const QString &data) const
{
    // "TabellaPrenotazioniSale s ..." and "s.DataPrenotazione": the first table holds the day.
    const QString nome = tabella.section(u' ', 0, 0), campo = data.section(u'.', -1);
    const QList<vm::db::IndexDef> indici = m_archivio.indexes(nome);
    return std::any_of(indici.begin(), indici.end(), [&](const vm::db::IndexDef &i) {
        return i.fieldList().value(0).compare(campo, Qt::CaseInsensitive) == 0;
    });
}

void FigureMensili::perGiorno(const QString &sql, const Params &params, int anno, std::array<double, 12> &figure) const
{
    // The first day of each month of the year, and the day after it.
    std::array<std::int64_t, 13> inizi{};
    for (int m = 1; m <= 12; ++m)
        inizi[std::size_t(m - 1)] = CalcolaDate(m, anno).inizio.dayNumber();
    inizi[12] = CalcolaDate(12, anno).fine.dayNumber() + 1;
    for (vm::db::Recordset rs = m_archivio.openRecordset(sql, params); !rs.eof(); rs.moveNext()) {
        // The month of a stored value as the archive's month() reads it: a number as a date, a
        // text as the date it spells, nothing else. A day of the year is found among its months'
        // first days.
        const Value &giorno = rs.value(0);
        std::optional<vm::DateTime> data;
        switch (giorno.kind()) {
        case Value::Kind::Date: data = giorno.toDate(); break;
        case Value::Kind::Integer:
        case Value::Kind::Double: data = vm::DateTime::fromSerial(giorno.toDouble()); break;
        case Value::Kind::Text: data = vm::DateTime::parse(giorno.toString()); break;
        default: break;
        }
        if (!data)
            continue;
        const std::int64_t numero = data->dayNumber();
        int mese = 0;
        if (numero >= inizi[0] && numero < inizi[12])
            mese = int(std::upper_bound(inizi.begin(), inizi.end(), numero) - inizi.begin());
        else
            mese = data->month();
        if (mese >= 1 && mese <= 12)
            figure[std::size_t(mese - 1)] += rs.value(1).toDouble();
    }
}

std::array<double, 12> FigureMensili::perGiorno(const QString &sql, const Params &params, int anno) const
{
    std::array<double, 12> figure{};
    perGiorno(sql, params, anno, figure);
    return figure;
}

// The nights of each arrived guest's stay in each month, on an archive without the interval index
// of the stays: the guests whose stay meets the year read in one pass over the table.
std::array<double, 12> FigureMensili::presenzeSenzaIndice(int anno) const
{
    QStringList somme;
    Params valori;
    for (int m = 1; m <= 12; ++m) {
        const Mese mese = CalcolaDate(m, anno);
        const Value primo = mese.inizio, ultimo = mese.fine, dopo = mese.fine.addDays(1);
        somme << QStringLiteral("SUM(CASE WHEN g.DataArrivo <= ? AND g.DataPartenza > ? THEN"
                                " (CASE WHEN g.DataPartenza <= ? THEN g.DataPartenza ELSE ? END)"
                                " - (CASE WHEN g.DataArrivo >= ? THEN g.DataArrivo ELSE ? END) ELSE 0 END)");
        valori.insert(valori.end(), {ultimo, primo, ultimo, dopo, primo, primo});
    }
    CondizioniQuery c;
    c.aggiungi(QStringLiteral("g.Arrivato + 0 = 1"));
    c.aggiungi(QStringLiteral("g.DataArrivo <= ?"), {CalcolaDate(12, anno).fine});
    c.aggiungi(QStringLiteral("g.DataPartenza > ?"), {CalcolaDate(1, anno).inizio});
    // A departure before the arrival is no stay: it would take nights away.
    c.aggiungi(QStringLiteral("g.DataPartenza > g.DataArrivo"));
    const QString tabella = ospiti(c);
    valori.insert(valori.end(), c.valori().begin(), c.valori().end());

    std::array<double, 12> figure{};
    const vm::db::Recordset rs =
        m_archivio.openRecordset(QStringLiteral("SELECT ") + somme.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + tabella + c.where(),
                                 valori);
    if (!rs.eof())
        for (int m = 0; m < 12; ++m)
            figure[std::size_t(m)] = rs.value(m).toDouble();
    return figure;
}

} // namespace vm::statistics
