#include "authorities/InvioTelematico.h"

#include "authorities/CodiciPolizia.h"
#include "authorities/SchedaNotifica.h"

#include "shared/GestoreErrori.h"

#include "core/Cp1252.h"
#include "core/Paths.h"
#include "db/Database.h"
#include "db/TextRules.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace vm::authorities {

namespace {

const char *const kColonneInvio =
    "SELECT Indice, IndicePrenotazioneAssociata, TipoDiAlloggiato, Cognome, Nome, DataArrivo, DataPartenza, MaschioFemmina, "
    "DataNascita, LuogoNascita, ProvinciaDiNascita, StatoDiNascita, Cittadinanza, Comune, Provincia, Nazione, Indirizzo, "
    "TipoDocumento, NroDocumento, LuogoDocumento, NroCameraCliente, StatoInvioTelematico, NascitaItalia, NascitaEstero, "
    "DocumentoItalia, DocumentoEstero, ResidenzaItaliana, ResidenzaEstera, CodiceTipoDiAlloggiato, CapoGruppoFamiglia, "
    "RagSociale FROM TabellaAnagraficheAssociatePrenotazioni";

// Stamps go to the archive in groups, each a bound list.
constexpr int kTimbriPerComando = 400;

// The period and option of the list; the company when given.
QString condizioni(const InvioTelematico::Filtro &filtro, bool conAzienda, vm::db::Params &params)
{
    QString sql = QStringLiteral(" WHERE Indice > 0 AND Arrivato = 1");
    if (const auto dal = vm::DateTime::parse(filtro.dal)) {
        sql += QStringLiteral(" AND DataArrivo >= ?");
        params.push_back(vm::DateTime::fromDays(dal->dayNumber()));
    }
    if (const auto al = vm::DateTime::parse(filtro.al)) {
        sql += QStringLiteral(" AND DataArrivo < ?"); // the whole last day
        params.push_back(vm::DateTime::fromDays(al->dayNumber() + 1));
    }
    if (filtro.soloDaInviare)
        sql += QStringLiteral(" AND (StatoInvioTelematico IS NULL OR StatoInvioTelematico = '')");
    if (conAzienda && !filtro.azienda.isEmpty()) {
        sql += QStringLiteral(" AND CodiceAzienda = ?");
        params.push_back(filtro.azienda);
    }
    return sql;
}

QString data(const vm::db::Value &v)
{
    return v.isNull() ? QString() : v.toDate().toDateText();
}

SchedaOspite scheda(const vm::db::Recordset &rs)
{
    SchedaOspite o;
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

bool membro(const SchedaOspite &o)
{
    const double codice = vm::db::TextRules::val(o.CodiceTipoDiAlloggiato);
    return codice == 19 || codice == 20;
}

} // namespace

QList<SchedaOspite> InvioTelematico::capiConMembri(const QList<SchedaOspite> &righe)
{
    QList<SchedaOspite> ordinate;
    ordinate.reserve(righe.size());
    for (qsizetype inizio = 0; inizio < righe.size();) {
        // One booking's guests of one arrival day.
        qsizetype fine = inizio + 1;
        while (fine < righe.size() && righe[fine].IndicePrenotazioneAssociata == righe[inizio].IndicePrenotazioneAssociata
               && righe[fine].DataArrivo == righe[inizio].DataArrivo)
            ++fine;
        QList<bool> messo(fine - inizio, false);
        for (qsizetype c = inizio; c < fine; ++c) {
            if (membro(righe[c]))
                continue;
            ordinate << righe[c];
            messo[c - inizio] = true;
            const QString capo = vm::db::TextRules::key(righe[c].RagSociale);
            for (qsizetype m = inizio; m < fine; ++m) {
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
    const QString sql = QString::fromLatin1(kColonneInvio) + condizioni(filtro, true, params)
                        + QStringLiteral(" ORDER BY DataArrivo, IndicePrenotazioneAssociata, val(CodiceTipoDiAlloggiato), "
                                         "CapoGruppoFamiglia, OrdinamentoTipoAlloggiato");
    QList<SchedaOspite> righe;
    m_errori.step([&] {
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
    return m_errori.value([&] { return int(db.scalar(sql, params).toLong()); }, 0);
}

CodiciPolizia InvioTelematico::Codici(const vm::db::Database &db, const QList<SchedaOspite> &ospiti) const
{
    CodiciPolizia codici;
    m_errori.step([&] { SchedaNotifica::leggiCodici(codici, db, ospiti); });
    return codici;
}

QString InvioTelematico::Timbro(const vm::DateTime &adesso)
{
    return QStringLiteral("Creato il ") + adesso.toDateText() + QStringLiteral(" alle ") + adesso.toTimeText();
}

namespace {

// The guests of `marcate` whose stamp is stored now as the list read it, in their order.
QList<SchedaOspite> ancoraComeElencate(const vm::db::Database &db, const QList<SchedaOspite> &marcate)
{
    QHash<std::int32_t, QString> timbri;
    for (qsizetype da = 0; da < marcate.size(); da += kTimbriPerComando) {
        const qsizetype quante = std::min<qsizetype>(kTimbriPerComando, marcate.size() - da);
        vm::db::Params params;
        QStringList segnaposto;
        for (qsizetype i = da; i < da + quante; ++i) {
            params.push_back(marcate[i].Indice);
            segnaposto << QStringLiteral("?");
        }
        vm::db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT Indice, StatoInvioTelematico FROM TabellaAnagraficheAssociatePrenotazioni WHERE Indice IN (%1)")
                .arg(segnaposto.join(u", ")),
            params);
        for (; !rs.eof(); rs.moveNext())
            timbri.insert(std::int32_t(rs.value(0).toLong()), rs.value(1).toString());
    }
    QList<SchedaOspite> ancora;
    for (const SchedaOspite &o : marcate)
        if (timbri.contains(o.Indice) && timbri.value(o.Indice) == o.StatoInvioTelematico)
            ancora << o;
    return ancora;
}

void timbra(const vm::db::Database &db, const QList<SchedaOspite> &ospiti, const vm::db::Value &timbro)
{
    for (qsizetype da = 0; da < ospiti.size(); da += kTimbriPerComando) {
        const qsizetype quante = std::min<qsizetype>(kTimbriPerComando, ospiti.size() - da);
        vm::db::Params params{timbro};
        QStringList segnaposto;
        for (qsizetype i = da; i < da + quante; ++i) {
            params.push_back(ospiti[i].Indice);
            segnaposto << QStringLiteral("?");
        }
        db.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET StatoInvioTelematico = ? WHERE Indice IN (%1)")
                       .arg(segnaposto.join(u", ")),
                   params);
    }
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
    QList<SchedaOspite> timbrate;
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
        // Read again under the operation's lock: what another export stamped meanwhile stays out.
        timbrate = ancoraComeElencate(db, marcate);
        if (timbrate.isEmpty())
            return;
        vm::db::Transaction timbri(db);
        timbra(db, timbrate, timbro);
        QStringList records;
        records.reserve(timbrate.size());
        for (const SchedaOspite &o : timbrate)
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
    r.giaInviate = int(marcate.size() - timbrate.size());
    if (timbrate.isEmpty()) {
        r.esito = Esito::GiaInviate;
        return r;
    }
    r.ulteriore = *scritto != r.percorso;
    r.percorso = *scritto;
    r.esito = Esito::Esportate;
    r.schede = int(timbrate.size());
    return r;
}

} // namespace vm::authorities
