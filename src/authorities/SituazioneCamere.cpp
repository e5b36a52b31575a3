/*
 * Builds the text of the room situation from rows already in memory: day headings, room, guest and
 * board lines, note pieces and the count of free rooms. These functions are static and never read
 * the archive; SituazioneCamere::righe supplies the rows and decides the order of the lines. The
 * line builders set no limit on length, because righe passes its finished list through aCapo as
 * the last step.
 */
#include "authorities/SituazioneCamere.h"

#include "db/TextRules.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace vm::authorities {

namespace {

const QString kTrattini(36, u'-');
constexpr int kLarghezzaCamera = 8;
constexpr int kLarghezzaNome = 40;

QString dataSituazione(const std::optional<vm::DateTime> &data)
{
    return data ? data->toDateText() : QString();
}

} // namespace

QString SituazioneCamere::intestazioneGiorno(const vm::DateTime &giorno)
{
    return kTrattini + QStringLiteral("SITUAZIONE DEL: ") + giorno.toDateText() + kTrattini;
}

QString SituazioneCamere::rigaCamera(const RigaCamera &riga, const QString &tipologia)
{
    return QStringLiteral(" - ") + riga.camera.leftJustified(kLarghezzaCamera, u' ') + u'[' + tipologia + u']'
           + QStringLiteral("    DAL: ") + riga.dal.toDateText() + QStringLiteral(" AL: ") + riga.al.toDateText();
}

// A name longer than 40 characters is kept whole and pushes the dates to the right, while a
// shorter one is padded so that the dates line up. An arrival number of 0 counts as none and is
// left out.
QString SituazioneCamere::rigaOspite(const Ospite &o)
{
    QString t = QStringLiteral("   ")
                + (o.nome.size() > kLarghezzaNome ? o.nome + u' ' : o.nome.leftJustified(kLarghezzaNome, u' '))
                + QStringLiteral("(Arr.:") + dataSituazione(o.arrivo) + QStringLiteral(" Part.:") + dataSituazione(o.partenza) + u')';
    if (o.arrivato)
        t += QStringLiteral("   ARRIVATO ");
    if (o.nroArrivo != 0)
        t += QStringLiteral("(Nro. ") + QString::number(o.nroArrivo) + u')';
    return t;
}

QString SituazioneCamere::rigaTrattamento(const QString &trattamento)
{
    return QStringLiteral("     * Tipo Trattamento: ") + trattamento;
}

// A note of 250 characters gives pieces of 100, 100 and 50. An empty note gives no piece, which
// righe uses to leave out the heading of the notes.
QStringList SituazioneCamere::pezziNote(const QString &note)
{
    QStringList pezzi;
    for (qsizetype i = 0; i < note.size(); i += LarghezzaNote)
        pezzi << note.mid(i, LarghezzaNote);
    return pezzi;
}

QString SituazioneCamere::camereLibere(const QList<Camera> &camere, const QList<RigaCamera> &righe, const vm::DateTime &giorno)
{
    const std::int64_t d = giorno.dayNumber();
    QSet<QString> occupate;
    // A line from the 5th to the 8th holds the room on days 5, 6 and 7. The set counts a room once
    // even when several lines hold it.
    for (const RigaCamera &r : righe)
        if (r.dal.dayNumber() <= d && r.al.dayNumber() > d)
            occupate.insert(vm::db::TextRules::key(r.camera));

    struct Tipo {
        QString codice;
        int libere = 0;
    };
    QList<Tipo> tipi;
    QHash<QString, qsizetype> posizione;
    for (const Camera &c : camere) {
        const QString chiave = vm::db::TextRules::key(c.tipologia);
        auto it = posizione.constFind(chiave);
        // The type is registered before its room is tested, so a type with every room occupied
        // still prints, as " (0)code".
        if (it == posizione.constEnd()) {
            it = posizione.insert(chiave, tipi.size());
            tipi.append({c.tipologia, 0});
        }
        if (!occupate.contains(vm::db::TextRules::key(c.numero)))
            ++tipi[*it].libere;
    }
    std::stable_sort(tipi.begin(), tipi.end(), [](const Tipo &a, const Tipo &b) { return vm::db::TextRules::compare(a.codice, b.codice) < 0; });
    QString testo;
    for (const Tipo &t : tipi)
        testo += QStringLiteral(" (") + QString::number(t.libere) + u')'
                 + (vm::db::TextRules::key(t.codice).isEmpty() ? QStringLiteral("Altro") : t.codice);
    return testo;
}

QList<RigaSituazione> SituazioneCamere::aCapo(const QList<RigaSituazione> &righe)
{
    QList<RigaSituazione> out;
    for (const RigaSituazione &r : righe) {
        // An empty line must leave through this branch, since the loop below would drop it. A text
        // of 600 characters becomes rows of 250, 250 and 100.
        if (r.testo.size() <= LarghezzaRiga) {
            out.append(r);
            continue;
        }
        for (qsizetype i = 0; i < r.testo.size(); i += LarghezzaRiga)
            out.append({r.grassetto, r.testo.mid(i, LarghezzaRiga)});
    }
    return out;
}

} // namespace vm::authorities
