/*
 * Lists the arrived guests to be reported to the police, checks them and puts them in the order
 * the report needs. Elenco builds its query from condizioni and colonne, turns each record into a
 * guest with scheda and passes the rows through capiConMembri, which places members after their
 * head. Totale shares condizioni, so the count follows the same filter as the list.
 * ControllaElenco works on rows and codes already read, and goes back to the archive only for
 * heads the list does not settle. Reads go through the error routine in m_errori, which supplies a
 * fallback or leaves what was read so far.
 */
#include "authorities/InvioTelematico.h"

#include "authorities/CodiciPolizia.h"
#include "authorities/ComposizioneInvio.h"
#include "authorities/SchedaNotifica.h"

#include "shared/GestoreErrori.h"

#include "db/Database.h"
#include "db/TextRules.h"

#include <QSet>
#include <QStringList>

namespace vm::authorities {

namespace {

// scheda reads these columns by position, not by name. A column added, removed or moved here needs
// the same change at the same place there.
const char *const kColonneInvio =
    "Indice, IndicePrenotazioneAssociata, TipoDiAlloggiato, Cognome, Nome, DataArrivo, DataPartenza, MaschioFemmina, DataNascita, "
    "LuogoNascita, ProvinciaDiNascita, StatoDiNascita, Cittadinanza, Comune, Provincia, Nazione, Indirizzo, TipoDocumento, "
    "NroDocumento, LuogoDocumento, NroCameraCliente, StatoInvioTelematico, NascitaItalia, NascitaEstero, DocumentoItalia, "
    "DocumentoEstero, ResidenzaItaliana, ResidenzaEstera, CodiceTipoDiAlloggiato, CapoGruppoFamiglia, RagSociale";

// The period and option of the list; the company when given.
QString condizioni(const InvioTelematico::Filtro &filtro, bool conAzienda, vm::db::Params &params)
{
    // Each placeholder is added together with its value, so text and params stay in step whichever
    // parts of the filter apply.
    QString sql = QStringLiteral(" WHERE Indice > 0 AND Arrivato = 1");
    if (const auto dal = vm::DateTime::parse(filtro.dal)) {
        sql += QStringLiteral(" AND DataArrivo >= ?");
        // Going through the day number drops any time of day, so the period starts at the
        // beginning of the day.
        params.push_back(vm::DateTime::fromDays(dal->dayNumber()));
    }
    if (const auto al = vm::DateTime::parse(filtro.al)) {
        sql += QStringLiteral(" AND DataArrivo < ?"); // the whole last day
        // The bound is the start of the next day and is excluded: for day number 200 the test is
        // "before 201", which keeps an arrival late in the evening of 200.
        params.push_back(vm::DateTime::fromDays(al->dayNumber() + 1));
    }
    // A guest not yet exported may hold either NULL or an empty text, and both must match.
    if (filtro.soloDaInviare)
        sql += QStringLiteral(" AND (StatoInvioTelematico IS NULL OR StatoInvioTelematico = '')");
    if (conAzienda && !filtro.azienda.isEmpty()) {
        sql += QStringLiteral(" AND CodiceAzienda = ?");
        params.push_back(filtro.azienda);
    }
    return sql;
}

// Dates become day texts without a time, and a null date the empty text; capiConMembri relies on
// this when it compares arrival days as texts.
QString data(const vm::db::Value &v)
{
    return v.isNull() ? QString() : v.toDate().toDateText();
}

// Codes 19 and 20 mark guests who follow a head; any other code is placed as a head or a single
// guest. The code is stored as text and compared as a number.
bool membro(const SchedaOspite &o)
{
    const double codice = vm::db::TextRules::val(o.CodiceTipoDiAlloggiato);
    return codice == 19 || codice == 20;
}

} // namespace

QString InvioTelematico::colonne()
{
    return QString::fromLatin1(kColonneInvio);
}

SchedaOspite InvioTelematico::scheda(const vm::db::Recordset &rs)
{
    SchedaOspite o;
    // One counter runs through all the reads, so the statements below must keep the order of
    // kColonneInvio. Swapping two of them would silently exchange the fields.
    int i = 0;
    auto testo = [&] { return rs.value(i++).toString(); };
    o.Indice = std::int32_t(rs.value(i++).toLong());
    o.IndicePrenotazioneAssociata = std::int32_t(rs.value(i++).toLong());
    o.TipoDiAlloggiato = testo();
    o.Cognome = testo();
    o.Nome = testo();
    o.DataArrivo = data(rs.value(i++));
    o.DataPartenza = data(rs.value(i++));
    o.MaschioFemmina = testo();
    o.DataNascita = data(rs.value(i++));
    for (QString *campo : {&o.LuogoNascita, &o.ProvinciaDiNascita, &o.StatoDiNascita, &o.Cittadinanza, &o.Comune, &o.Provincia,
                           &o.Nazione, &o.Indirizzo, &o.TipoDocumento, &o.NroDocumento, &o.LuogoDocumento, &o.NroCameraCliente,
                           &o.StatoInvioTelematico})
        *campo = testo();
    for (bool *campo : {&o.NascitaItalia, &o.NascitaEstero, &o.DocumentoItalia, &o.DocumentoEstero, &o.ResidenzaItaliana,
                        &o.ResidenzaEstera})
        *campo = rs.value(i++).toBool();
    o.CodiceTipoDiAlloggiato = testo();
    o.CapoGruppoFamiglia = testo();
    o.RagSociale = testo();
    return o;
}

QStringList InvioTelematico::ControllaElenco(const vm::db::Database &db, const QList<SchedaOspite> &righe, const CodiciPolizia &codici,
                                             const vm::DateTime &giorno) const
{
    QSet<QString> daInviare, inviati; // the heads listed, by their key
    // All heads are collected before any member is judged, so a member may stand before her head
    // in the list.
    for (const SchedaOspite &o : righe)
        if (const QString chiave = SchedaNotifica::chiaveCapo(o, codici); !chiave.isEmpty())
            (o.StatoInvioTelematico.isEmpty() ? daInviare : inviati).insert(chiave);
    QStringList errori;
    errori.reserve(righe.size());
    QList<qsizetype> senzaCapo; // complete members whose head the list does not hold to send
    QList<SchedaOspite> membri;
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const SchedaOspite &o = righe[i];
        errori << SchedaNotifica::ControllaCorrettezzaRiga(o, codici, giorno);
        const QString capo = SchedaNotifica::chiaveDelCapo(o, codici);
        // A row is settled here when it has a fault of its own, which takes precedence, names no
        // head, or has a head listed to send. For a member already sent, a head listed as sent is
        // enough as well. An unsent member whose head is listed as sent goes on to the second
        // pass.
        if (!errori.back().isEmpty() || capo.isEmpty() || daInviare.contains(capo)
            || (!o.StatoInvioTelematico.isEmpty() && inviati.contains(capo)))
            continue;
        senzaCapo << i;
        membri << o;
    }
    if (senzaCapo.isEmpty())
        return errori;
    // The archive search works on a copy, so the caller's codes stay as they were.
    CodiciPolizia codiciCapi = codici;
    // Sent heads of the list are joined with those found in the archive. If that read fails, the
    // set from the archive is empty and only the listed ones count.
    const QSet<QString> capiInviati =
        inviati + m_errori.value([&] { return ComposizioneInvio::capiInviati(db, membri, codiciCapi); }, QSet<QString>());
    // Three outcomes: a head not found as sent is reported missing; one found for an unsent member
    // is reported as already sent; one found for a member already sent leaves the row without a
    // fault.
    for (const qsizetype i : senzaCapo) {
        const SchedaOspite &o = righe[i];
        if (!capiInviati.contains(SchedaNotifica::chiaveDelCapo(o, codici)))
            errori[i] = SchedaNotifica::capoMancante(o, codici);
        else if (o.StatoInvioTelematico.isEmpty())
            errori[i] = SchedaNotifica::capoInviato(o, codici); // sent again with her only by marking him
    }
    return errori;
}

QList<SchedaOspite> InvioTelematico::capiConMembri(const QList<SchedaOspite> &righe)
{
    QList<SchedaOspite> ordinate;
    ordinate.reserve(righe.size());
    // Groups are runs of neighbouring rows, so the input must already be sorted by arrival and
    // booking; otherwise one booking would be split and members separated from their heads.
    for (qsizetype inizio = 0; inizio < righe.size();) {
        // One booking's guests of one arrival day.
        qsizetype fine = inizio + 1;
        while (fine < righe.size() && righe[fine].IndicePrenotazioneAssociata == righe[inizio].IndicePrenotazioneAssociata
               && righe[fine].DataArrivo == righe[inizio].DataArrivo)
            ++fine;
        // Marks the rows already placed, by their offset from inizio. Each row is thus output
        // exactly once, and when two heads have the same name the first takes the members.
        QList<bool> messo(fine - inizio, false);
        for (qsizetype c = inizio; c < fine; ++c) {
            if (membro(righe[c]))
                continue;
            ordinate << righe[c];
            messo[c - inizio] = true;
            const QString capo = vm::db::TextRules::key(righe[c].RagSociale);
            for (qsizetype m = inizio; m < fine; ++m) {
                // With rows A, B, member of B, member of A, the result is A, member of A, B,
                // member of B. Names are compared by key, not letter by letter.
                if (!messo[m - inizio] && membro(righe[m]) && vm::db::TextRules::key(righe[m].CapoGruppoFamiglia) == capo) {
                    ordinate << righe[m];
                    messo[m - inizio] = true;
                }
            }
        }
        for (qsizetype m = inizio; m < fine; ++m) { // members whose head is not listed
            if (!messo[m - inizio])
                ordinate << righe[m];
        }
        inizio = fine;
    }
    return ordinate;
}

QList<SchedaOspite> InvioTelematico::Elenco(const vm::db::Database &db, const Filtro &filtro) const
{
    vm::db::Params params;
    const QString sql = QStringLiteral("SELECT ") + colonne() + QStringLiteral(" FROM TabellaAnagraficheAssociatePrenotazioni")
                        + condizioni(filtro, true, params)
                        + QStringLiteral(" ORDER BY DataArrivo, IndicePrenotazioneAssociata, val(CodiceTipoDiAlloggiato), "
                                         "CapoGruppoFamiglia, OrdinamentoTipoAlloggiato");
    QList<SchedaOspite> righe;
    m_errori.step([&] {
        // Starts from an empty list, so that running the step again after a failure does not list
        // the first rows twice.
        righe.clear();
        for (vm::db::Recordset rs = db.openRecordset(sql, params); !rs.eof(); rs.moveNext())
            righe << scheda(rs);
    });
    return capiConMembri(righe);
}

int InvioTelematico::Totale(const vm::db::Database &db, const Filtro &filtro) const
{
    vm::db::Params params;
    const QString sql = QStringLiteral("SELECT count(*) FROM TabellaAnagraficheAssociatePrenotazioni") + condizioni(filtro, true, params);
    // Takes 0 as the count when the read fails.
    return m_errori.value([&] { return int(db.scalar(sql, params).toLong()); }, 0);
}

CodiciPolizia InvioTelematico::Codici(const vm::db::Database &db, const QList<SchedaOspite> &ospiti) const
{
    CodiciPolizia codici;
    // The codes are filled in place, so those read before a failure are kept in the result.
    m_errori.step([&] { SchedaNotifica::leggiCodici(codici, db, ospiti); });
    return codici;
}

QString InvioTelematico::Timbro(const vm::DateTime &adesso)
{
    return QStringLiteral("Creato il ") + adesso.toDateText() + QStringLiteral(" alle ") + adesso.toTimeText();
}

} // namespace vm::authorities
