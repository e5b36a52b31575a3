/*
 * Reads the rooms of the occupancy chart and finds the nearest floor that has a room. Each
 * optional filter adds a placeholder to the SQL and a value to the parameters in the same step, so
 * the two must keep the same order. Room numbers are texts: the database sorts them as texts, then
 * elenco sorts them in memory by the number valoreIniziale finds at their start.
 */
#include "planning/PlanningCamere.h"

#include <algorithm>

namespace vm::planning {

std::vector<PlanningCamere::Camera> PlanningCamere::elenco(const db::Database &db, const Filtro &filtro)
{
    // The left join keeps a room whose type code matches no type. A room whose number is null is
    // left out with the empty ones, since the comparison is not true for null.
    QString sql = QStringLiteral("SELECT s.NroCamera, s.NroPiano, t.Colore FROM TabellaStrutturaCamere AS s"
                                 " LEFT JOIN TabellaTipologieCamere AS t ON t.CodiceTipologia = s.CodiceTipologia"
                                 " WHERE s.NroCamera <> ''");
    db::Params params;
    if (filtro.piano) {
        sql += QStringLiteral(" AND s.NroPiano = ?");
        params.push_back(*filtro.piano);
    }
    if (!filtro.azienda.isEmpty()) {
        sql += QStringLiteral(" AND s.CodiceAzienda = ?");
        params.push_back(filtro.azienda);
    }
    // The text order brings rows of the same number together, which the duplicate test in the loop
    // relies on, as it looks at the previous row alone.
    sql += QStringLiteral(" ORDER BY s.NroCamera");
    struct Voce {
        Camera camera;
        double valore = 0; // of its number's leading digits, worked out once
    };
    std::vector<Voce> voci;
    QString precedente;
    for (db::Recordset rs = db.openRecordset(sql, params); !rs.eof(); rs.moveNext()) {
        Camera c{rs.value(0).toString(), rs.value(1).toLong(), rs.value(2).toDouble()};
        // A room number stored twice (or a type code stored twice) takes its first row, as a lookup by number does.
        if (!voci.empty() && c.nroCamera == precedente)
            continue;
        precedente = c.nroCamera;
        const double valore = valoreIniziale(c.nroCamera);
        voci.push_back({std::move(c), valore});
    }
    const bool perPiano = !filtro.piano.has_value();
    // Stable, so that rooms of equal value keep the text order of the query. On one floor the
    // query gives "10", "1A", "9" with values 10, 1, 9, and the result is "1A", "9", "10".
    std::stable_sort(voci.begin(), voci.end(), [perPiano](const Voce &a, const Voce &b) {
        if (perPiano && a.camera.nroPiano != b.camera.nroPiano)
            return a.camera.nroPiano < b.camera.nroPiano;
        return a.valore < b.valore;
    });
    std::vector<Camera> camere;
    camere.reserve(voci.size());
    for (Voce &v : voci)
        camere.push_back(std::move(v.camera));
    return camere;
}

std::optional<std::int64_t> PlanningCamere::pianoVicino(const db::Database &db, double piano, bool su, const QString &azienda)
{
    QString sql = su ? QStringLiteral("SELECT NroPiano FROM TabellaStrutturaCamere WHERE NroPiano > ?")
                     : QStringLiteral("SELECT NroPiano FROM TabellaStrutturaCamere WHERE NroPiano < ?");
    db::Params params{piano};
    if (!azienda.isEmpty()) {
        sql += QStringLiteral(" AND CodiceAzienda = ?");
        params.push_back(azienda);
    }
    // The order puts the nearest floor in the first row, the one row read: with floors 1, 2 and 4,
    // going up from 2 gives 4 and going down gives 1.
    sql += su ? QStringLiteral(" ORDER BY NroPiano") : QStringLiteral(" ORDER BY NroPiano DESC");
    db::Recordset rs = db.openRecordset(sql, params);
    if (rs.eof())
        return std::nullopt;
    return rs.value(0).toLong();
}

double PlanningCamere::valoreIniziale(const QString &testo)
{
    QString cifre;
    int i = 0;
    while (i < testo.size() && testo.at(i).isSpace())
        ++i;
    if (i < testo.size() && (testo.at(i) == QLatin1Char('-') || testo.at(i) == QLatin1Char('+')))
        cifre += testo.at(i++);
    bool punto = false;
    // The first character that is no ASCII digit and no first point ends the number: "12.5.3"
    // gives 12.5.
    for (; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        if (c.isDigit() && c.unicode() < 128)
            cifre += c;
        else if (c == QLatin1Char('.') && !punto)
            cifre += c, punto = true;
        else
            break;
    }
    bool ok = false;
    const double valore = cifre.toDouble(&ok);
    // A text that leaves no number to convert, such as "-" or an empty one, counts as 0.
    return ok ? valore : 0;
}

} // namespace vm::planning
