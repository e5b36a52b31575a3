/*
 * Builds the lines and the presence counts of one day's C/59 and stores the lines in Stampa2. The
 * day's guests are read as movements, which are split into four lists of names (provinces and
 * countries, arrivals and departures), grouped, and laid into shared lines whose left and right
 * halves fill independently. The presence counts come from separate queries on the same table, not
 * from the movements, so they also take in guests who neither arrive nor depart that day. prepara
 * runs both inside one write of the archive.
 */
#include "authorities/MovimentoC59.h"

#include "authorities/OspitiIstat.h"
#include "authorities/TabellaLavoro.h"

#include "shared/GestoreErrori.h"

#include "db/TextRules.h"

#include <QHash>

#include <algorithm>

namespace vm::authorities {

namespace {

struct GruppoC59 {
    QString nome; // the first form met of the group's texts
    int conta = 0;
};

// The texts grouped as the archive matches them, in ascending order.
QList<GruppoC59> raggruppaC59(const QStringList &testi)
{
    // The hash holds positions in the list, not pointers, so they stay good while the list grows.
    // Sorting makes them stale, which is why it comes last, when no lookup follows. With a key
    // that ignores case, "MI", "RM", "mi" give MI with 2 and RM with 1.
    QList<GruppoC59> gruppi;
    QHash<QString, qsizetype> posizione;
    for (const QString &t : testi) {
        const QString chiave = vm::db::TextRules::key(t);
        const auto it = posizione.constFind(chiave);
        if (it != posizione.constEnd()) {
            ++gruppi[*it].conta;
        } else {
            posizione.insert(chiave, gruppi.size());
            gruppi.append({t, 1});
        }
    }
    std::stable_sort(gruppi.begin(), gruppi.end(),
                     [](const GruppoC59 &a, const GruppoC59 &b) { return vm::db::TextRules::compare(a.nome, b.nome) < 0; });
    return gruppi;
}

// A field that was never set matches no text, not even the empty one, so a line with no country is
// not taken for the line of a country with an empty name.
bool stessoTesto(const std::optional<QString> &campo, const QString &testo)
{
    return campo && vm::db::TextRules::compare(*campo, testo) == 0;
}

} // namespace

QList<RigaMovimentoC59> MovimentoC59::righe(const QList<Movimento> &movimenti)
{
    // A guest who arrives and departs on the same day goes into both lists of his side and counts
    // once in each.
    QStringList provinceArrivi, provincePartenze, paesiArrivi, paesiPartenze;
    for (const Movimento &m : movimenti) {
        if (!m.nazione)
            continue; // neither Italian nor foreign: only in the counts
        const bool italiano = OspitiIstat::italiano(*m.nazione);
        if (m.arriva)
            (italiano ? provinceArrivi : paesiArrivi) << (italiano ? m.provincia : *m.nazione);
        if (m.parte)
            (italiano ? provincePartenze : paesiPartenze) << (italiano ? m.provincia : *m.nazione);
    }

    // `des` counts from 0: des[0] to des[2] are Des1 to Des3, the country half, and des[3] to
    // des[5] are Des4 to Des6, the province half. Arrivals in MI and RM with departures from RM
    // and TO give three lines: MI with Des5, RM with Des5 and Des6, TO with Des6 only.
    QList<RigaMovimentoC59> righe;
    const auto numero = [](int n) { return std::optional<QString>(QString::number(n)); };
    for (const GruppoC59 &g : raggruppaC59(provinceArrivi)) {
        RigaMovimentoC59 r;
        r.des[3] = g.nome;
        r.des[4] = numero(g.conta);
        righe.append(r);
    }
    for (const GruppoC59 &g : raggruppaC59(provincePartenze)) {
        // A province that already has a line from its arrivals gets its departures there; a second
        // line would print it twice.
        const auto it = std::find_if(righe.begin(), righe.end(), [&](const RigaMovimentoC59 &r) { return stessoTesto(r.des[3], g.nome); });
        if (it != righe.end()) {
            it->des[5] = numero(g.conta);
        } else {
            RigaMovimentoC59 r;
            r.des[3] = g.nome;
            r.des[5] = numero(g.conta);
            righe.append(r);
        }
    }
    const QList<GruppoC59> arrivi = raggruppaC59(paesiArrivi);
    for (qsizetype i = 0; i < arrivi.size(); ++i) {
        // The countries reuse the province lines from the top. `i` grows by one each time, so one
        // new line is enough whenever they run out.
        if (i == righe.size())
            righe.append(RigaMovimentoC59{});
        righe[i].des[0] = arrivi[i].nome;
        righe[i].des[1] = numero(arrivi[i].conta);
    }
    for (const GruppoC59 &g : raggruppaC59(paesiPartenze)) {
        // Three places are tried in order: the line that already names the country, the first line
        // whose country half is free, and a new line at the end. The name is written only in the
        // last two cases.
        auto it = std::find_if(righe.begin(), righe.end(), [&](const RigaMovimentoC59 &r) { return stessoTesto(r.des[0], g.nome); });
        if (it == righe.end()) {
            it = std::find_if(righe.begin(), righe.end(), [](const RigaMovimentoC59 &r) { return !r.des[0]; });
            if (it == righe.end()) {
                righe.append(RigaMovimentoC59{});
                // Appending can move the list's storage, so the iterator is taken again.
                it = righe.end() - 1;
            }
            it->des[0] = g.nome;
        }
        it->des[2] = numero(g.conta);
    }
    if (righe.isEmpty()) {
        RigaMovimentoC59 vuota;
        // The optional is set, although its text is empty: the field is therefore written and the
        // single line is not a row without fields.
        vuota.des[3] = QString();
        righe.append(vuota);
    }
    return righe;
}

QList<MovimentoC59::Movimento> MovimentoC59::movimenti(const vm::db::Database &archivio, const vm::DateTime &giorno,
                                                       const std::optional<QString> &azienda)
{
    const vm::DateTime dal = OspitiIstat::inizio(giorno), al = OspitiIstat::fine(giorno);
    vm::db::Params params;
    // condizione takes `params` by reference while the text is being composed. Its mark stands
    // first in the WHERE, so the four dates must be added after this call to match the order of
    // the question marks.
    const QString sql = QStringLiteral("SELECT Nazione, Provincia, DataArrivo, DataPartenza FROM TabellaAnagraficheAssociatePrenotazioni"
                                       " WHERE %1 AND ((DataArrivo >= ? AND DataArrivo < ?) OR (DataPartenza >= ? AND DataPartenza < ?))"
                                       " ORDER BY Indice")
                            .arg(OspitiIstat::condizione(azienda, params));
    params.insert(params.end(), {dal, al, dal, al});
    // The query lets a row in when either date falls in the day, so each date is tested again to
    // tell an arrival from a departure. The end of the range is excluded, as in the query.
    const auto nelGiorno = [&](const vm::db::Value &data) { return !data.isNull() && data.toDate() >= dal && data.toDate() < al; };
    QList<Movimento> out;
    for (vm::db::Recordset rs = archivio.openRecordset(sql, params); !rs.eof(); rs.moveNext()) {
        const vm::db::Value &nazione = rs.value(0);
        out.append({nazione.isNull() ? std::nullopt : std::optional<QString>(nazione.toString()), OspitiIstat::testo(rs.value(1)),
                    nelGiorno(rs.value(2)), nelGiorno(rs.value(3))});
    }
    return out;
}

// A guest staying from the 8th to the 10th counts, for the 10th, among the departed and the
// previous night's guests, but not in the coming night. One who comes and goes on the 10th counts
// as arrived and departed and in neither night. A missing departure date satisfies no comparison,
// so such a guest is in neither night count.
PresenzeC59 MovimentoC59::CalcolaPresenze(const vm::db::Database &archivio, const vm::DateTime &giorno,
                                          const std::optional<QString> &azienda)
{
    const vm::DateTime dal = OspitiIstat::inizio(giorno), al = OspitiIstat::fine(giorno);
    const auto conta = [&](const char *finestra, const vm::DateTime &primo, const vm::DateTime &secondo) {
        vm::db::Params params;
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM TabellaAnagraficheAssociatePrenotazioni WHERE %1 AND %2")
                                .arg(OspitiIstat::condizione(azienda, params), QLatin1String(finestra));
        params.insert(params.end(), {primo, secondo});
        return std::int32_t(archivio.scalar(sql, params).toLong());
    };
    PresenzeC59 p;
    p.Arrivati = conta("DataArrivo >= ? AND DataArrivo < ?", dal, al);
    p.Partiti = conta("DataPartenza >= ? AND DataPartenza < ?", dal, al);
    p.PresentiNellaNotte = conta("DataArrivo < ? AND DataPartenza >= ?", al, al);
    p.PresentiNottePrecedente = conta("DataArrivo < ? AND DataPartenza >= ?", dal, dal);
    p.Totale = p.PresentiNottePrecedente + p.Arrivati;
    return p;
}

bool MovimentoC59::prepara(const vm::db::Database &archivio, const vm::DateTime &giorno, const std::optional<QString> &azienda,
                           PresenzeC59 &presenze) const
{
    return m_errori.write(archivio, QString::fromUtf8(TabellaLavoro::NonEseguita), [&] {
        QList<RigaLavoro> righe;
        // The class name is needed because the local list `righe` hides the static method.
        for (const RigaMovimentoC59 &r : MovimentoC59::righe(movimenti(archivio, giorno, azienda))) {
            RigaLavoro riga;
            // Unset fields are left out of the row altogether; index 3 becomes "Des4".
            for (int c = 0; c < 6; ++c)
                if (r.des[size_t(c)])
                    riga.append({QStringLiteral("Des%1").arg(c + 1), *r.des[size_t(c)]});
            righe.append(riga);
        }
        const PresenzeC59 conteggi = CalcolaPresenze(archivio, giorno, azienda);
        TabellaLavoro::scrivi(archivio, QStringLiteral("Stampa2"), righe);
        // Assigned only after the rows are written, so a throw before this point leaves the
        // caller's counts untouched.
        presenze = conteggi;
    }, vm::db::Transaction::Scope::PrivateWork);
}

} // namespace vm::authorities
