/*
 * Counts the guests whose stay touches one day by residence and lays the counts out as fixed-width
 * texts in rows of 80 fields. The work runs through prepara: ospiti reads the guests, righe counts
 * and arranges them with voce formatting each entry, NumeroCamereOccupate counts the rooms, and
 * the rows then go to the work table. datiMancanti and domanda serve the question that comes
 * before that. Both sides look foreign residences up in the same keyed list, so a residence righe
 * cannot place is one datiMancanti reports. Apart from that list, built once, no state is kept
 * between calls.
 */
#include "authorities/FoglioC59G.h"

#include "authorities/ElencoIstat.h"
#include "authorities/OspitiIstat.h"
#include "authorities/TabellaLavoro.h"

#include "shared/GestoreErrori.h"

#include "db/TextRules.h"

#include <QHash>

#include <algorithm>

namespace vm::authorities {

namespace {

constexpr int kNome = 14;
// Field numbers count from 1, as in R1 to R80. The Italian entries run from 59 to 78, so
// kPrimaItaliana + VociItalianePerRiga must stay equal to kCampoTotaleItalia (59 + 20 = 79), or
// entries would overwrite the totals.
constexpr int kCampoTotaleEstero = 58;
constexpr int kPrimaItaliana = 59;
constexpr int kCampoTotaleItalia = 79;
constexpr int kCampoTotale = 80;

QString colonnaC59G(std::int32_t n, int larghezza)
{
    if (n == 0)
        return QString(larghezza, u' ');
    const QString cifre = QString::number(n);
    // rightJustified does not shorten a longer text, so without this test a wide count would push
    // every later column to the right. 12345678 in 7 columns gives seven "#".
    if (cifre.size() > larghezza)
        return QString(larghezza, u'#');
    return cifre.rightJustified(larghezza, u' ');
}

// The position (1 to 57) of each entry of "PAESE", by the form the archive matches texts in.
const QHash<QString, int> &vociPaese()
{
    // Built on the first call and kept for the life of the program. If two entries had the same
    // key, the later position would replace the earlier one.
    static const QHash<QString, int> voci = [] {
        QHash<QString, int> h;
        for (int n = 1; n <= FoglioC59G::VociEstere; ++n)
            h.insert(vm::db::TextRules::key(ElencoIstat::VoceElencoIstat(QStringLiteral("PAESE"), n)), n);
        return h;
    }();
    return voci;
}

// An Italian only needs some text here, since righe opens an entry for whatever residence it
// meets. A foreigner needs a residence found in the list, because righe has no other place for
// him.
bool senzaResidenza(const QString &nazione, const QString &residenza)
{
    if (residenza.trimmed().isEmpty())
        return true;
    return !OspitiIstat::italiano(nazione) && !vociPaese().contains(vm::db::TextRules::key(residenza));
}

// The guest's place in the three windows of the day D (day number d).
ConteggiC59G conteggiOspite(const FoglioC59G::Ospite &o, std::int64_t d)
{
    // The three counts are independent, and presenti() combines them. With d = 100, a stay from 98
    // to 100 gives 1, 0, 1 and so 0 present; from 100 to 103 it gives 0, 1, 0 and so 1; from 100
    // to 100 it gives 0, 1, 1 and so 0. A missing date makes each test that needs it count 0.
    ConteggiC59G c;
    c.precedenti = o.arrivo && o.partenza && *o.arrivo < d && *o.partenza >= d ? 1 : 0;
    c.arrivati = o.arrivo && *o.arrivo == d ? 1 : 0;
    c.partiti = o.partenza && *o.partenza == d ? 1 : 0;
    return c;
}

// A null date stays without a value instead of becoming some day number that could match the day
// by accident.
std::optional<std::int64_t> giornoDi(const vm::db::Value &data)
{
    return data.isNull() ? std::nullopt : std::optional<std::int64_t>(data.toDate().dayNumber());
}

} // namespace

QString FoglioC59G::voce(const QString &nome, const ConteggiC59G &c)
{
    // The widths add up to Larghezza: 14 + 1 + 10 + 1 + 7 + 1 + 7 + 1 + 9 = 51. Names are cut at
    // 14 characters, so two long residences may print alike while remaining separate entries.
    return nome.left(kNome).leftJustified(kNome, u' ') + u' ' + colonnaC59G(c.precedenti, 10) + u' ' + colonnaC59G(c.arrivati, 7)
           + u' ' + colonnaC59G(c.partiti, 7) + u' ' + colonnaC59G(c.presenti(), 9);
}

QList<RigaC59G> FoglioC59G::righe(const QList<Ospite> &ospiti, const vm::DateTime &giorno)
{
    const std::int64_t d = giorno.dayNumber();
    // One element more than the entries, so that a position from vociPaese() is the index itself;
    // element 0 stays unused.
    std::array<ConteggiC59G, VociEstere + 1> estere{}; // by position, 1 to 57
    struct Italiana {
        QString nome;
        ConteggiC59G conteggi;
    };
    QList<Italiana> italiane;
    // Maps a residence key to its index in italiane. The indexes hold only until the sort below,
    // after which the map must not be used.
    QHash<QString, qsizetype> posizione;
    for (const Ospite &o : ospiti) {
        const ConteggiC59G c = conteggiOspite(o, d);
        if (OspitiIstat::italiano(o.nazione)) {
            // Present the night of the day means present the night before or arrived: an entry
            // takes every residence of the day's windows.
            if (!c.precedenti && !c.arrivati && !c.partiti)
                continue;
            const QString chiave = vm::db::TextRules::key(o.residenza);
            auto it = posizione.constFind(chiave);
            if (it == posizione.constEnd()) {
                // The size before the append is the index the new element will have, so the insert
                // must come first. The entry shows the residence as its first guest spells it;
                // later spellings with the same key add to it.
                it = posizione.insert(chiave, italiane.size());
                italiane.append({o.residenza, {}});
            }
            italiane[*it].conteggi += c;
        } else if (const auto voce = vociPaese().constFind(vm::db::TextRules::key(o.residenza)); voce != vociPaese().constEnd()) {
            // A foreign guest whose residence is not in the list enters neither an entry nor a
            // total. One outside the day's windows needs no test of his own, since he adds zeros.
            estere[size_t(*voce)] += c;
        }
    }
    // Names that compare equal keep the order in which their first guests were read, so the same
    // data gives the same sheet.
    std::stable_sort(italiane.begin(), italiane.end(),
                     [](const Italiana &a, const Italiana &b) { return vm::db::TextRules::compare(a.nome, b.nome) < 0; });

    // A blank entry of R1 to R78 is stored as the empty text.
    const auto testoVoce = [](const QString &nome, const ConteggiC59G &c) {
        const QString t = voce(nome, c);
        return t.trimmed().isEmpty() ? QString() : t;
    };
    // The sheet has at least one row, even without guests, because the foreign entries and the
    // totals need a place.
    QList<RigaC59G> righe(1);
    righe[0].indice = 1;
    ConteggiC59G totaleEstero, totaleItalia;
    for (int n = 1; n <= VociEstere; ++n) {
        righe[0].r[size_t(n - 1)] = testoVoce(QString(), estere[size_t(n)]);
        totaleEstero += estere[size_t(n)];
    }
    // Totals call voce directly, not testoVoce, so a total of zero is stored as 51 blanks and not
    // as the empty text.
    righe[0].r[kCampoTotaleEstero - 1] = voce(QString(), totaleEstero);
    for (qsizetype i = 0; i < italiane.size(); ++i) {
        // Entries 0 to 19 go to fields 59 to 78; entry 20 is back at 59 and opens the row with
        // Indice 2. Rows after the first leave R1 to R58 unset.
        const int campo = kPrimaItaliana + int(i % VociItalianePerRiga);
        if (i > 0 && campo == kPrimaItaliana) {
            RigaC59G nuova;
            nuova.indice = righe.last().indice + 1;
            righe.append(nuova);
        }
        righe.last().r[size_t(campo - 1)] = testoVoce(italiane[i].nome, italiane[i].conteggi);
        totaleItalia += italiane[i].conteggi;
    }
    ConteggiC59G totale = totaleEstero;
    totale += totaleItalia;
    // The Italian total and the grand total stand only in the last row: with 45 Italian residences
    // that is the third, while the foreign total stays in the first.
    righe.last().r[kCampoTotaleItalia - 1] = voce(QString(), totaleItalia);
    righe.last().r[kCampoTotale - 1] = voce(QString(), totale);
    return righe;
}

QString FoglioC59G::domanda(const vm::DateTime &notte, bool vigilia)
{
    return QStringLiteral("ATTENZIONE! Nelle prenotazioni del giorno ") + notte.toDateText()
           + (vigilia ? QStringLiteral(" ci") : QStringLiteral("  ci")) + QStringLiteral(" sono campi Istat non valorizzati.")
           + u'\r' + QStringLiteral("Continuare lo stesso?");
}

bool FoglioC59G::datiMancanti(const vm::db::Database &archivio, const vm::DateTime &notte, const std::optional<QString> &azienda) const
{
    vm::db::Params params;
    // The condition from OspitiIstat comes first in the WHERE clause, so the values it adds to
    // params must precede the two dates appended below.
    const QString sql = QStringLiteral("SELECT Nazione, ResidenzaIstat FROM TabellaAnagraficheAssociatePrenotazioni"
                                       " WHERE %1 AND DataArrivo < ? AND DataPartenza >= ?")
                            .arg(OspitiIstat::condizione(azienda, params));
    // One bound serves both tests: arrived before the end of that day and not leaving before it. A
    // guest who departs during the day is therefore not present that night.
    const vm::DateTime dopo = OspitiIstat::fine(notte);
    params.insert(params.end(), {dopo, dopo});
    return m_errori.value(
        [&] {
            for (vm::db::Recordset rs = archivio.openRecordset(sql, params); !rs.eof(); rs.moveNext())
                if (senzaResidenza(OspitiIstat::testo(rs.value(0)), OspitiIstat::testo(rs.value(1))))
                    return true;
            return false;
        },
        false);
}

QList<FoglioC59G::Ospite> FoglioC59G::ospiti(const vm::db::Database &archivio, const vm::DateTime &giorno,
                                             const std::optional<QString> &azienda)
{
    const vm::DateTime dal = OspitiIstat::inizio(giorno), al = OspitiIstat::fine(giorno);
    vm::db::Params params;
    // For a guest with both dates in order the first window already covers the other two. Those
    // also admit a guest with one date missing, since a comparison with NULL is not true. The
    // order by Indice decides which spelling of a residence righe shows.
    const QString sql =
        QStringLiteral("SELECT Nazione, ResidenzaIstat, DataArrivo, DataPartenza FROM TabellaAnagraficheAssociatePrenotazioni"
                       " WHERE %1 AND ((DataArrivo < ? AND DataPartenza >= ?) OR (DataArrivo >= ? AND DataArrivo < ?)"
                       " OR (DataPartenza >= ? AND DataPartenza < ?)) ORDER BY Indice")
            .arg(OspitiIstat::condizione(azienda, params));
    // Bound by position, in pairs: al, dal for the stay; dal, al for the arrival; dal, al for the
    // departure.
    params.insert(params.end(), {al, dal, dal, al, dal, al});
    QList<Ospite> out;
    for (vm::db::Recordset rs = archivio.openRecordset(sql, params); !rs.eof(); rs.moveNext())
        out.append({OspitiIstat::testo(rs.value(0)), OspitiIstat::testo(rs.value(1)), giornoDi(rs.value(2)), giornoDi(rs.value(3))});
    return out;
}

std::int32_t FoglioC59G::NumeroCamereOccupate(const vm::db::Database &archivio, const vm::DateTime &giorno,
                                              const std::optional<QString> &azienda)
{
    const vm::DateTime dopo = OspitiIstat::fine(giorno);
    vm::db::Params params{QStringLiteral("PrenotazioneCamera"), dopo, dopo};
    // EXISTS counts a room line once, however many arrived guests share the room.
    QString arrivati = QStringLiteral("g.IndicePrenotazioneAssociata = m.IndicePrenotazioneAssociata AND g.NroCameraCliente = m.NroCamera"
                                      " AND g.Arrivato = 1");
    if (azienda) {
        arrivati += QStringLiteral(" AND g.CodiceAzienda = ?");
        // The company's placeholder sits in the subquery, after the three of the outer query, so
        // its value must be added last.
        params.emplace_back(*azienda);
    }
    return std::int32_t(archivio
                            .scalar(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti m WHERE m.Tipo = ? AND m.Dal < ? AND m.Al >= ?"
                                                   " AND EXISTS (SELECT 1 FROM TabellaAnagraficheAssociatePrenotazioni g WHERE %1)")
                                        .arg(arrivati),
                                    params)
                            .toLong());
}

bool FoglioC59G::prepara(const vm::db::Database &archivio, const vm::DateTime &giorno, const std::optional<QString> &azienda,
                         std::int32_t &camere) const
{
    return m_errori.write(archivio, QString::fromUtf8(TabellaLavoro::NonEseguita), [&] {
        QList<RigaLavoro> righe;
        for (const RigaC59G &r : FoglioC59G::righe(ospiti(archivio, giorno, azienda), giorno)) {
            RigaLavoro riga{{QStringLiteral("Indice"), r.indice}};
            // Unset fields are not named in the row, which leaves them NULL; an empty text is a
            // set field and is passed on.
            for (int n = 1; n <= RigaC59G::Campi; ++n)
                if (const auto &testo = r.campo(n))
                    riga.append({QStringLiteral("R%1").arg(n), *testo});
            righe.append(riga);
        }
        // The rooms are counted before the table is written, and `camere` is assigned only once
        // scrivi has returned, so a failure in any of these steps leaves the caller's number as it
        // was.
        const std::int32_t occupate = NumeroCamereOccupate(archivio, giorno, azienda);
        TabellaLavoro::scrivi(archivio, QStringLiteral("StampaIstatC59G"), righe);
        camere = occupate;
    }, vm::db::Transaction::Scope::PrivateWork);
}

} // namespace vm::authorities
