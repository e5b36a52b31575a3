// The police file of the marked guests: each read again as stored inside the export's write, heads
// taking their members along and each member right after its head; a family waits whole for a
// member that cannot go.
#include "authorities/ComposizioneInvio.h"

#include "authorities/CodiciPolizia.h"
#include "authorities/InvioTelematico.h"
#include "authorities/SchedaNotifica.h"

#include "db/Database.h"

#include <QHash>

#include <algorithm>
#include <initializer_list>

namespace vm::authorities {

namespace {

// Keys go to the archive in groups, each a bound list.
constexpr int kChiaviPerComando = 400;

const char *const kTabellaOspiti = " FROM TabellaAnagraficheAssociatePrenotazioni";

// The order of the list, for the members a head takes along.
const char *const kOrdineElenco =
    " ORDER BY DataArrivo, IndicePrenotazioneAssociata, val(CodiceTipoDiAlloggiato), CapoGruppoFamiglia, "
    "OrdinamentoTipoAlloggiato, Indice";

// Calls `esegui` once per group of `chiavi` with the group's placeholders ("?, ?") and the
// parameters: `prima`, then the group's keys.
void perGruppi(const QList<std::int32_t> &chiavi, const std::function<void(const QString &, const vm::db::Params &)> &esegui,
               const vm::db::Params &prima = {})
{
    for (qsizetype da = 0; da < chiavi.size(); da += kChiaviPerComando) {
        const qsizetype quante = std::min<qsizetype>(kChiaviPerComando, chiavi.size() - da);
        vm::db::Params params = prima;
        QStringList segnaposto;
        for (qsizetype i = da; i < da + quante; ++i) {
            params.push_back(chiavi[i]);
            segnaposto << QStringLiteral("?");
        }
        esegui(segnaposto.join(u", "), params);
    }
}

// A guest as stored now, and whether it is still marked as arrived.
struct Salvato {
    SchedaOspite ospite;
    bool arrivato = false;
};

QHash<std::int32_t, Salvato> salvati(const vm::db::Database &db, const QList<SchedaOspite> &marcate)
{
    QList<std::int32_t> chiavi;
    for (const SchedaOspite &o : marcate)
        chiavi << o.Indice;
    QHash<std::int32_t, Salvato> ora;
    perGruppi(chiavi, [&](const QString &segnaposto, const vm::db::Params &params) {
        vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT ") + InvioTelematico::colonne()
                                                    + QStringLiteral(", Arrivato") + QLatin1String(kTabellaOspiti)
                                                    + QStringLiteral(" WHERE Indice IN (%1)").arg(segnaposto),
                                                params);
        for (; !rs.eof(); rs.moveNext()) {
            Salvato s{InvioTelematico::scheda(rs), rs.value(31).toLong() == 1}; // Arrivato, after the list's columns
            ora.insert(s.ospite.Indice, s);
        }
    });
    return ora;
}

// The arrived guests of the bookings of `ospiti`, sent or not, but for `escluse`, in the list's
// order.
QList<SchedaOspite> diPrenotazioni(const vm::db::Database &db, const QList<SchedaOspite> &ospiti, bool inviati,
                                   const QSet<std::int32_t> &escluse = {})
{
    QList<std::int32_t> prenotazioni;
    for (const SchedaOspite &o : ospiti)
        if (!prenotazioni.contains(o.IndicePrenotazioneAssociata))
            prenotazioni << o.IndicePrenotazioneAssociata;
    const QString invio = inviati ? QStringLiteral(" AND StatoInvioTelematico IS NOT NULL AND StatoInvioTelematico <> ''")
                                  : QStringLiteral(" AND (StatoInvioTelematico IS NULL OR StatoInvioTelematico = '')");
    QList<SchedaOspite> trovati;
    perGruppi(prenotazioni, [&](const QString &segnaposto, const vm::db::Params &params) {
        vm::db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT ") + InvioTelematico::colonne() + QLatin1String(kTabellaOspiti)
                + QStringLiteral(" WHERE IndicePrenotazioneAssociata IN (%1) AND Indice > 0 AND Arrivato = 1").arg(segnaposto) + invio
                + QLatin1String(kOrdineElenco),
            params);
        for (; !rs.eof(); rs.moveNext()) {
            SchedaOspite o = InvioTelematico::scheda(rs);
            if (!escluse.contains(o.Indice))
                trovati << o;
        }
    });
    return trovati;
}

QString nomeOspite(const SchedaOspite &o)
{
    const QString n = (o.Cognome.trimmed() + u' ' + o.Nome.trimmed()).trimmed();
    return n.isEmpty() ? o.RagSociale : n;
}

// Why a head, or a member marked with it, waits: "famiglia in attesa di Rossi Lucia".
QString inAttesaDi(const SchedaOspite &o, const CodiciPolizia &codici, const QString &chi)
{
    const QString codice = codici.TrovaCodice(o.TipoDiAlloggiato, QLatin1String(CodiciPolizia::TipoAlloggiato));
    const bool gruppo = codice == u"18" || codice == u"20";
    return nomeOspite(o) + (gruppo ? QStringLiteral(": gruppo in attesa di ") : QStringLiteral(": famiglia in attesa di ")) + chi;
}

} // namespace

QSet<QString> ComposizioneInvio::capiInviati(const vm::db::Database &db, const QList<SchedaOspite> &membri, CodiciPolizia &codici)
{
    QSet<QString> capi;
    if (membri.isEmpty())
        return capi;
    const QList<SchedaOspite> inviati = diPrenotazioni(db, membri, true);
    SchedaNotifica::leggiCodici(codici, db, inviati);
    for (const SchedaOspite &o : inviati)
        if (const QString chiave = SchedaNotifica::chiaveCapo(o, codici); !chiave.isEmpty())
            capi.insert(chiave);
    return capi;
}

ComposizioneInvio ComposizioneInvio::componi(const vm::db::Database &db, const QList<SchedaOspite> &marcate, CodiciPolizia &codici,
                                             const vm::DateTime &giorno, const vm::DateTime &giornoElenco)
{
    ComposizioneInvio c;
    const QHash<std::int32_t, Salvato> ora = salvati(db, marcate);
    QList<SchedaOspite> cambiate;
    for (const SchedaOspite &o : marcate)
        if (ora.contains(o.Indice) && !(ora.value(o.Indice).ospite == o))
            cambiate << ora.value(o.Indice).ospite;
    SchedaNotifica::leggiCodici(codici, db, cambiate);

    // The families and groups that wait, by their head's key: the first member that holds each.
    QHash<QString, QString> inAttesa;
    const auto trattiene = [&](const SchedaOspite &membro) {
        if (const QString capo = SchedaNotifica::chiaveDelCapo(membro, codici); !capo.isEmpty() && !inAttesa.contains(capo))
            inAttesa.insert(capo, nomeOspite(membro));
    };
    QList<SchedaOspite> scelte;
    QSet<std::int32_t> chiavi;
    for (const SchedaOspite &o : marcate) {
        chiavi.insert(o.Indice);
        const auto s = ora.constFind(o.Indice);
        if (s == ora.constEnd()) {
            c.escluse << nomeOspite(o) + QStringLiteral(": tolto/a dalla prenotazione nel frattempo");
        } else if (s->ospite.StatoInvioTelematico != o.StatoInvioTelematico) {
            ++c.giaInviate; // another export stamped it
        } else if (!s->arrivato) {
            c.escluse << nomeOspite(o) + QStringLiteral(": arrivo annullato nel frattempo");
        } else if (s->ospite == o) {
            // The operator saw the check of the list's day: an arrival that the file of that day
            // took and this file's day does not (a list read before midnight) was never flagged.
            const QString arrivo = SchedaNotifica::ControllaGiornoArrivo(o, giorno);
            if (!arrivo.isEmpty() && arrivo != SchedaNotifica::ControllaGiornoArrivo(o, giornoElenco))
                c.escluse << nomeOspite(o) + QStringLiteral(": ") + arrivo;
            else
                scelte << o;
        } else if (const QString errore = SchedaNotifica::ControllaCorrettezzaRiga(s->ospite, codici, giorno); !errore.isEmpty()) {
            c.escluse << nomeOspite(s->ospite) + QStringLiteral(": modificato/a nel frattempo, ") + errore;
            trattiene(s->ospite);
        } else {
            scelte << s->ospite;
        }
    }

    QList<SchedaOspite> capi;
    QSet<QString> chiaviCapi;
    for (const SchedaOspite &o : scelte)
        if (!SchedaNotifica::membro(o, codici)) {
            capi << o;
            chiaviCapi.insert(SchedaNotifica::chiaveCapo(o, codici));
        }
    const QList<SchedaOspite> accompagnati = diPrenotazioni(db, capi, false, chiavi);
    SchedaNotifica::leggiCodici(codici, db, accompagnati);

    // Each head, then its members: the marked ones in their order, then those it takes along,
    // each of which passes its own check as stored (nobody here saw the check of a member not
    // marked, or added since the list).
    QHash<QString, QList<const SchedaOspite *>> membri;
    for (const SchedaOspite &m : scelte)
        if (const QString capo = SchedaNotifica::chiaveDelCapo(m, codici); !capo.isEmpty())
            membri[capo] << &m;
    QHash<QString, QStringList> guasti; // the members taken along that fail, named with their fault
    for (const SchedaOspite &m : accompagnati) {
        const QString capo = SchedaNotifica::chiaveDelCapo(m, codici);
        if (capo.isEmpty() || !chiaviCapi.contains(capo))
            continue;
        if (const QString errore = SchedaNotifica::ControllaCorrettezzaRiga(m, codici, giorno); !errore.isEmpty()) {
            guasti[capo] << nomeOspite(m) + QStringLiteral(": ") + errore;
            trattiene(m);
        } else {
            membri[capo] << &m;
        }
    }

    QSet<std::int32_t> messe; // the members written, or waiting with their head
    for (const SchedaOspite &capo : scelte) {
        if (SchedaNotifica::membro(capo, codici))
            continue;
        const QString chiave = SchedaNotifica::chiaveCapo(capo, codici);
        if (!chiave.isEmpty() && inAttesa.contains(chiave)) {
            const QString chi = inAttesa.value(chiave);
            c.escluse << inAttesaDi(capo, codici, chi);
            for (const SchedaOspite *m : membri.take(chiave)) {
                if (chiavi.contains(m->Indice))
                    c.escluse << inAttesaDi(*m, codici, chi);
                messe.insert(m->Indice);
            }
            c.escluse << guasti.take(chiave);
            continue;
        }
        c.righe << capo;
        if (chiave.isEmpty())
            continue;
        for (const SchedaOspite *m : membri.take(chiave)) { // a second head of the same name takes none again
            c.righe << *m;
            messe.insert(m->Indice);
        }
    }

    // A marked member whose head is not in the file: left out, told whether the head was sent.
    QList<SchedaOspite> senzaCapo;
    for (const SchedaOspite &m : scelte)
        if (SchedaNotifica::membro(m, codici) && !messe.contains(m.Indice))
            senzaCapo << m;
    const QSet<QString> inviati = capiInviati(db, senzaCapo, codici);
    for (const SchedaOspite &m : senzaCapo)
        c.escluse << nomeOspite(m) + QStringLiteral(": ")
                         + (inviati.contains(SchedaNotifica::chiaveDelCapo(m, codici)) ? SchedaNotifica::capoInviato(m, codici)
                                                                                        : SchedaNotifica::capoMancante(m, codici));
    return c;
}

void ComposizioneInvio::timbra(const vm::db::Database &db, const QList<SchedaOspite> &ospiti, const vm::db::Value &timbro)
{
    QList<std::int32_t> chiavi;
    for (const SchedaOspite &o : ospiti)
        chiavi << o.Indice;
    perGruppi(
        chiavi,
        [&](const QString &segnaposto, const vm::db::Params &params) {
            db.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET StatoInvioTelematico = ? WHERE Indice IN (%1)")
                           .arg(segnaposto),
                       params);
        },
        {timbro});
}

} // namespace vm::authorities
