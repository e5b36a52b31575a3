// The police file of the marked guests: each read again as stored inside the operation, heads
// taking their members along and each member right after its head, the records written into a new
// file of the day and the guests stamped.
#include "authorities/InvioTelematico.h"

#include "authorities/CodiciPolizia.h"
#include "authorities/SchedaNotifica.h"

#include "shared/GestoreErrori.h"

#include "core/Cp1252.h"
#include "core/Paths.h"
#include "db/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>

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

// The arrived guests not sent yet of the bookings of `capi`, but for `escluse`, in the list's order:
// the members those heads may take along.
QList<SchedaOspite> daAccompagnare(const vm::db::Database &db, const QList<SchedaOspite> &capi, const QSet<std::int32_t> &escluse)
{
    QList<std::int32_t> prenotazioni;
    for (const SchedaOspite &c : capi)
        if (!prenotazioni.contains(c.IndicePrenotazioneAssociata))
            prenotazioni << c.IndicePrenotazioneAssociata;
    QList<SchedaOspite> ospiti;
    perGruppi(prenotazioni, [&](const QString &segnaposto, const vm::db::Params &params) {
        vm::db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT ") + InvioTelematico::colonne() + QLatin1String(kTabellaOspiti)
                + QStringLiteral(" WHERE IndicePrenotazioneAssociata IN (%1) AND Indice > 0 AND Arrivato = 1"
                                 " AND (StatoInvioTelematico IS NULL OR StatoInvioTelematico = '')")
                      .arg(segnaposto)
                + QLatin1String(kOrdineElenco),
            params);
        for (; !rs.eof(); rs.moveNext()) {
            SchedaOspite o = InvioTelematico::scheda(rs);
            if (!escluse.contains(o.Indice))
                ospiti << o;
        }
    });
    return ospiti;
}

QString nomeOspite(const SchedaOspite &o)
{
    const QString n = (o.Cognome + u' ' + o.Nome).trimmed();
    return n.isEmpty() ? o.RagSociale : n;
}

// What goes into the file, in its order, and what of `marcate` does not.
struct Composizione {
    QList<SchedaOspite> righe;
    int giaInviate = 0;
    QStringList escluse;
};

Composizione componi(const vm::db::Database &db, const QList<SchedaOspite> &marcate, CodiciPolizia &codici)
{
    Composizione c;
    const QHash<std::int32_t, Salvato> ora = salvati(db, marcate);
    QList<SchedaOspite> cambiate;
    for (const SchedaOspite &o : marcate)
        if (ora.contains(o.Indice) && !(ora.value(o.Indice).ospite == o))
            cambiate << ora.value(o.Indice).ospite;
    SchedaNotifica::leggiCodici(codici, db, cambiate);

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
            scelte << o;
        } else if (const QString errore = SchedaNotifica::ControllaCorrettezzaRiga(s->ospite, codici); !errore.isEmpty()) {
            c.escluse << nomeOspite(s->ospite) + QStringLiteral(": modificato/a nel frattempo, ") + errore;
        } else {
            scelte << s->ospite;
        }
    }

    QList<SchedaOspite> capi;
    for (const SchedaOspite &o : scelte)
        if (!SchedaNotifica::membro(o, codici))
            capi << o;
    const QList<SchedaOspite> accompagnati = daAccompagnare(db, capi, chiavi);
    SchedaNotifica::leggiCodici(codici, db, accompagnati);

    // Each head, then its members: the marked ones in their order, then those it takes along.
    QHash<QString, QList<const SchedaOspite *>> membri;
    for (const QList<SchedaOspite> *gruppo : std::initializer_list<const QList<SchedaOspite> *>{&scelte, &accompagnati})
        for (const SchedaOspite &m : *gruppo)
            if (const QString capo = SchedaNotifica::chiaveDelCapo(m, codici); !capo.isEmpty())
                membri[capo] << &m;
    QSet<std::int32_t> scritte;
    for (const SchedaOspite &capo : scelte) {
        if (SchedaNotifica::membro(capo, codici))
            continue;
        c.righe << capo;
        const QString chiave = SchedaNotifica::chiaveCapo(capo, codici);
        if (chiave.isEmpty())
            continue;
        for (const SchedaOspite *m : membri.take(chiave)) { // a second head of the same name takes none again
            c.righe << *m;
            scritte.insert(m->Indice);
        }
    }
    for (const SchedaOspite &m : scelte)
        if (SchedaNotifica::membro(m, codici) && !scritte.contains(m.Indice))
            c.escluse << nomeOspite(m) + QStringLiteral(": ") + SchedaNotifica::capoMancante(m, codici);
    return c;
}

void timbra(const vm::db::Database &db, const QList<SchedaOspite> &ospiti, const vm::db::Value &timbro)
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

// The file of the day under the first name that no file holds yet, created as new (never over
// another, not even one that another workstation creates at the same moment) and written whole;
// its path, or nothing when it could not be written (then no file of this run remains).
std::optional<QString> scriviNuovoFile(const QString &cartella, const vm::DateTime &giorno, const QByteArray &contenuto)
{
    constexpr int kFileDelGiorno = 999;
    for (int n = 1; n <= kFileDelGiorno; ++n) {
        const QString percorso =
            vm::core::Paths::join(cartella, SchedaNotifica::nomeFile(giorno.day(), giorno.month(), giorno.year(), n));
        QFile file(percorso);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(percorso))
                continue; // an earlier file of the day: kept, the next name is tried
            return std::nullopt;
        }
        const bool scritto = file.write(contenuto) == contenuto.size() && file.flush();
        file.close();
        if (scritto && file.error() == QFileDevice::NoError)
            return percorso;
        file.remove();
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

InvioTelematico::Risultato InvioTelematico::CreaFile(const vm::db::Database &db, const QString &cartella,
                                                     const QList<SchedaOspite> &marcate, const vm::DateTime &adesso) const
{
    Risultato r;
    if (marcate.isEmpty())
        return r;
    r.percorso = vm::core::Paths::join(cartella, SchedaNotifica::nomeFile(adesso.day(), adesso.month(), adesso.year()));

    CodiciPolizia codici;
    if (!m_errori.step([&] {
            codici = CodiciPolizia();
            SchedaNotifica::leggiCodici(codici, db, marcate);
        })) {
        r.esito = Esito::CodiciNonLetti;
        return r;
    }

    const vm::db::Value timbro = Timbro(adesso);
    Composizione file;
    std::optional<QString> scritto;
    bool fileNonScritto = false;
    // The file of an attempt whose stamps were not stored holds guests still to send: it goes.
    const auto togliFile = [&scritto] {
        if (scritto)
            QFile::remove(*scritto);
        scritto.reset();
    };
    const bool fatto = m_errori.write(db, QString::fromUtf8(TimbriNonEseguiti), [&] {
        togliFile();
        fileNonScritto = false;
        // Read again under the operation's lock: what another export stamped meanwhile stays out,
        // what another workstation changed is written as it stands now.
        file = componi(db, marcate, codici);
        if (file.righe.isEmpty())
            return;
        vm::db::Transaction timbri(db);
        timbra(db, file.righe, timbro);
        QStringList records;
        records.reserve(file.righe.size());
        for (const SchedaOspite &o : file.righe)
            records << SchedaNotifica::PreparaRecordSchedaNotifica(o, codici);
        scritto = scriviNuovoFile(cartella, adesso, vm::core::Cp1252::encode(SchedaNotifica::testoFile(records)));
        if (!scritto) {
            fileNonScritto = true; // the stamps roll back with `timbri`
            return;
        }
        timbri.commit();
    });
    if (!fatto) {
        togliFile();
        r.esito = Esito::TimbriNonScritti;
        return r;
    }
    if (fileNonScritto) {
        r.esito = Esito::FileNonScritto;
        return r;
    }
    r.giaInviate = file.giaInviate;
    r.escluse = file.escluse;
    if (file.righe.isEmpty()) {
        r.esito = file.escluse.isEmpty() ? Esito::GiaInviate : Esito::Escluse;
        return r;
    }
    r.ulteriore = *scritto != r.percorso;
    r.percorso = *scritto;
    r.esito = Esito::Esportate;
    r.schede = int(file.righe.size());
    return r;
}

} // namespace vm::authorities
