/*
 * Rebuilds the regional statistics of one day: it selects the guests present, works out the rooms
 * and beds left, builds a record for each guest and sums the outcome up in a verdict. Aggiorna
 * runs the steps in that order, since each record carries the day's rooms and beds and needs the
 * codes read beforehand. A failed database step does not stop the rebuild; it leaves a fault in
 * the same list that receives the faults of the fields. Writing the records to disk is left to a
 * separate call of scrivi.
 */
#include "authorities/Sitra.h"

#include "authorities/CodiciPolizia.h"
#include "authorities/RecordSitra.h"

#include "shared/GestoreErrori.h"

#include "core/TextFile.h"
#include "db/Database.h"
#include "db/TextRules.h"

#include <QList>

namespace vm::authorities {

namespace {

// Shared by the sum of the rooms and the list of guests, so both speak of the same people. The
// leading blank separates it from the columns put before it.
const char *const kPresenti = " FROM TabellaAnagraficheAssociatePrenotazioni WHERE DataArrivo < ? AND DataPartenza >= ? AND Arrivato = 1";

// Values are pushed in the order of the "?" marks, company last. For 10/05 both dates are compared
// with 11/05: an arrival on 10/05 at any hour counts, a departure on 11/05 counts, one on 10/05
// does not.
QString presenti(const Sitra::Richiesta &r, vm::db::Params &params)
{
    // On or before the day, leaving after it: a guest who leaves on the day is not present.
    params.push_back(vm::DateTime::fromDays(r.giorno.dayNumber() + 1));
    params.push_back(vm::DateTime::fromDays(r.giorno.dayNumber() + 1));
    QString sql = QString::fromLatin1(kPresenti);
    // An empty company puts no limit: the guests of all companies are counted.
    if (!r.azienda.isEmpty()) {
        sql += QStringLiteral(" AND CodiceAzienda = ?");
        params.push_back(r.azienda);
    }
    return sql;
}

QString generico(const std::exception_ptr &errore)
{
    const auto [numero, descrizione] = shared::GestoreErrori::descrivi(errore);
    return QStringLiteral("ERRORE GENERICO: ") + QString::number(numero) + QStringLiteral(" - ") + descrizione;
}

} // namespace

double Sitra::numero(const QString &testo)
{
    return vm::db::TextRules::val(testo);
}

QString Sitra::nomeFile(const vm::DateTime &giorno)
{
    return QStringLiteral("Sitra_%1_%2_%3.txt")
        .arg(giorno.day(), 2, 10, QLatin1Char('0'))
        .arg(giorno.month(), 2, 10, QLatin1Char('0'))
        .arg(giorno.year(), 4, 10, QLatin1Char('0'));
}

// Windows-1252 takes one byte for each character, so the record's widths hold in the file too.
bool Sitra::scrivi(const QString &percorso, const QStringList &records)
{
    return vm::core::TextFile::writeLines(percorso, records, vm::core::TextFile::Encoding::Windows1252, vm::core::TextFile::LineEnd::CrLf);
}

Sitra::Risultato Sitra::Aggiorna(const vm::db::Database &db, const Richiesta &richiesta) const
{
    Risultato r;
    r.giorno = richiesta.giorno;
    // The prefix is the number of records already built, so it counts from zero: a fault of the
    // third guest starts with "2: ", and one of the steps before the records with "0: ".
    auto memorizzaErrore = [&r](const QString &messaggio) {
        r.errori << QString::number(r.records.size()) + QStringLiteral(": ") + messaggio;
    };
    // A step of the rebuild: retried as the routine answers, or told as a generic fault.
    auto passo = [&](const std::function<void()> &lavoro) {
        // GestioneErrore receives the attempt's number and decides: true runs the work again from
        // its start, false lists the fault and gives up. Work passed here must therefore bear
        // being repeated.
        for (int tentativo = 1;; ++tentativo) {
            try {
                lavoro();
                return true;
            } catch (...) {
                const auto [numero, descrizione] = shared::GestoreErrori::descrivi(std::current_exception());
                if (!m_errori.GestioneErrore(numero, descrizione, tentativo)) {
                    memorizzaErrore(generico(std::current_exception()));
                    return false;
                }
            }
        }
    };

    vm::db::Params params;
    const QString condizione = presenti(richiesta, params);
    // Available rooms: the total less the rooms the guests present take.
    QString somma;
    passo([&] {
        const vm::db::Value v = db.scalar(QStringLiteral("SELECT sum(CamereOccupate)") + condizione, params);
        somma = v.isNull() ? QString() : vm::db::TextRules::textOfNumber(v.toDouble());
    });
    // The sum over no guests is Null and leaves `somma` empty, so all rooms are free; a failed
    // query does the same, with its fault listed. With 40 rooms and a sum of 12, 28 remain.
    const double camere = somma.isEmpty() ? richiesta.camereTotali : richiesta.camereTotali - numero(somma);
    r.camereDisponibili = vm::db::TextRules::textOfNumber(camere);

    QList<RecordSitra::Ospite> ospiti;
    passo([&] {
        // A retry after a failure halfway would otherwise list the first guests twice and take
        // their beds twice.
        ospiti.clear();
        vm::db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT CodiceTipoDiAlloggiato, DataArrivo, DataPartenza, MaschioFemmina, DataNascita, LuogoNascita, "
                           "ProvinciaDiNascita, StatoDiNascita, Cittadinanza, ResidenzaItaliana, Comune, Provincia, Nazione, TipoTurismo, "
                           "MezzoDiTrasporto, CamereOccupate, NascitaItalia, NascitaEstero, Cognome, Nome, IndicePrenotazioneAssociata, "
                           "IndiceRiga")
                + condizione
                + QStringLiteral(" ORDER BY DataArrivo, IndicePrenotazioneAssociata, val(CodiceTipoDiAlloggiato), CapoGruppoFamiglia, "
                                 "OrdinamentoTipoAlloggiato"),
            params);
        for (; !rs.eof(); rs.moveNext()) {
            RecordSitra::Ospite o;
            // The order must match the first 20 columns of the SELECT, as values are assigned by
            // position; the two indexes follow as columns 20 and 21.
            vm::db::Value *campi[] = {&o.CodiceTipoDiAlloggiato, &o.DataArrivo, &o.DataPartenza, &o.MaschioFemmina, &o.DataNascita,
                                      &o.LuogoNascita, &o.ProvinciaDiNascita, &o.StatoDiNascita, &o.Cittadinanza, &o.ResidenzaItaliana,
                                      &o.Comune, &o.Provincia, &o.Nazione, &o.TipoTurismo, &o.MezzoDiTrasporto, &o.CamereOccupate,
                                      &o.NascitaItalia, &o.NascitaEstero, &o.Cognome, &o.Nome};
            for (int i = 0; i < int(std::size(campi)); ++i)
                *campi[i] = rs.value(i);
            o.IndicePrenotazioneAssociata = rs.value(20).toLong();
            o.IndiceRiga = rs.value(21).toLong();
            ospiti << o;
        }
    });
    // Available beds: one bed for each guest present.
    const double letti = richiesta.lettiTotali - double(ospiti.size());
    r.lettiDisponibili = vm::db::TextRules::textOfNumber(letti);

    CodiciPolizia codici;
    passo([&] {
        QStringList comuni, stati;
        for (const RecordSitra::Ospite &o : ospiti) {
            comuni << o.LuogoNascita.toString() << o.Comune.toString();
            stati << o.StatoDiNascita.toString() << o.Cittadinanza.toString() << o.Nazione.toString();
        }
        codici.leggi(db, QLatin1String(CodiciPolizia::Comune), comuni);
        codici.leggi(db, QLatin1String(CodiciPolizia::Stato), stati);
    });
    for (const RecordSitra::Ospite &o : ospiti)
        r.records << RecordSitra::record(o, codici, r.camereDisponibili, r.lettiDisponibili, memorizzaErrore);

    // Taken before the closing messages are added, as they go into the same list and would count
    // as faults.
    const bool faults = !r.errori.isEmpty();
    // Negative totals win over the other verdicts; exactly zero rooms or beds is a full house and
    // passes.
    if (camere < 0 || letti < 0) {
        r.errori << QString::fromLatin1(Negativi);
        r.verdetto = Verdetto::Negativi;
    } else if (r.records.isEmpty()) {
        // No records gives this verdict even when a step failed; the step's fault stays in the
        // list above the blank line.
        r.errori << QString() << QString::fromLatin1(NessunDato);
        r.verdetto = Verdetto::NessunDato;
    } else if (!faults) {
        r.errori << QString() << QString::fromLatin1(NessunProblema);
        r.verdetto = Verdetto::NessunProblema;
    } else {
        r.verdetto = Verdetto::Errori;
    }
    return r;
}

} // namespace vm::authorities
