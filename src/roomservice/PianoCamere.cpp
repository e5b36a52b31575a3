/*
 * Builds the day's room sheet by walking the active rooms and, for each, querying the booking
 * lines that cover the day. The first covering line fills the type, days and state cells, and a
 * second one can add an arrival note. Cells are indexed from zero, so des[2] is the Des3 of the
 * header. The caller supplies the type names through a callback, run for each type printed.
 */
#include "roomservice/PianoCamere.h"

#include "roomservice/CamerePrenotate.h"

#include "db/Database.h"

namespace vm::roomservice {

namespace {

// A room line covering the day.
struct Linea {
    vm::DateTime dal;
    vm::DateTime al;
    QString tipologia;
};

// The room's lines covering `giorno`, the first to begin first (the older line on a tie).
QList<Linea> lineeCoprenti(const vm::db::Database &archivio, const QString &camera, const vm::DateTime &giorno)
{
    // Both ends count, so a room changing hands on the day yields two lines: the one leaving and
    // the one arriving.
    QList<Linea> linee;
    vm::db::Recordset rs = archivio.openRecordset(
        QStringLiteral("SELECT Dal, Al, CodiceTipologiaCamera FROM TabellaMovimenti WHERE Tipo = ? AND NroCamera = ? "
                       "AND Dal <= ? AND Al >= ? ORDER BY Dal, Indice"),
        {QString::fromLatin1(CamerePrenotate::TipoCamera), camera, giorno, giorno});
    // The time of day is cut off so that stato and righe can compare these days with the sheet's
    // day by equality.
    for (; !rs.eof(); rs.moveNext())
        linee.append({rs.value(0).toDate().dateOnly(), rs.value(1).toDate().dateOnly(), rs.value(2).toString()});
    return linee;
}

QString giornoMese(const vm::DateTime &giorno)
{
    // Day and month are padded to two digits: 5 March gives "05/03".
    return QStringLiteral("%1/%2").arg(giorno.day(), 2, 10, QLatin1Char('0')).arg(giorno.month(), 2, 10, QLatin1Char('0'));
}

const char *stato(const Linea &prima, const vm::DateTime &giorno)
{
    // Arrival is tested first, so a line that begins and ends on the same day reads as an arrival.
    if (prima.dal == giorno)
        return PianoCamere::Arrivo;
    return prima.al == giorno ? PianoCamere::Partenza : PianoCamere::Fermata;
}

} // namespace

QList<bookings::RigaStampa2> PianoCamere::righe(const vm::db::Database &archivio, const vm::DateTime &data, const QString &gruppo,
                                                const std::function<QString(const QString &)> &nomeTipologia)
{
    // The parameter may carry a time; without this cut the equality tests against the lines' days
    // would fail.
    const vm::DateTime giorno = data.dateOnly();
    QString sql = QStringLiteral("SELECT NroPiano, NroCamera, Gruppo FROM TabellaGestioneCamere WHERE Indice > 0 AND Attivo = 1");
    vm::db::Params params;
    if (!gruppo.isEmpty()) {
        sql += QStringLiteral(" AND Gruppo = ?");
        params.push_back(gruppo);
    }
    sql += QStringLiteral(" ORDER BY val(NroCamera), Indice");

    QList<bookings::RigaStampa2> righe;
    vm::db::Recordset rs = archivio.openRecordset(sql, params);
    for (; !rs.eof(); rs.moveNext()) {
        bookings::RigaStampa2 r;
        r.des[0] = rs.value(0).toString();
        r.des[1] = rs.value(1).toString();
        const QList<Linea> linee = lineeCoprenti(archivio, rs.value(1).toString(), giorno);
        if (linee.isEmpty()) {
            r.des[2] = QString::fromLatin1(CameraLibera);
            // A free room gets empty texts, not unset cells, up to and including the group cell,
            // so its group is not shown.
            for (size_t c = 3; c < 9; ++c)
                r.des[c] = QString(QLatin1String(""));
            righe.append(r);
            continue;
        }
        const Linea &prima = linee.first();
        r.des[2] = prima.tipologia;
        r.des[3] = QStringLiteral("(") + nomeTipologia(prima.tipologia) + QStringLiteral(") / ");
        r.des[4] = giornoMese(prima.dal);
        r.des[5] = QStringLiteral("- ") + giornoMese(prima.al) + QStringLiteral(" /");
        r.des[6] = QString::fromLatin1(stato(prima, giorno));
        const QString gruppoCamera = rs.value(2).toString();
        // With a group filter in force, the cell of a room that has a group is left unset; the
        // name is written only when every group is listed.
        if (gruppoCamera.isEmpty())
            r.des[8] = QString(QLatin1String(""));
        else if (gruppo.isEmpty())
            r.des[8] = gruppoCamera;
        if (linee.size() == 2) {
            // The line arriving on the day, the other one when both do.
            QString arrivo;
            for (qsizetype i = linee.size() - 1; i >= 0; --i)
                if (linee.at(i).dal == giorno) {
                    arrivo = linee.at(i).tipologia + QStringLiteral("(") + nomeTipologia(linee.at(i).tipologia) + QStringLiteral(")");
                    break;
                }
            r.des[7] = QStringLiteral(" + ARRIVO ") + arrivo;
        }
        righe.append(r);
    }
    return righe;
}

} // namespace vm::roomservice
