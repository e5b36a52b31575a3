/*
 * Validates a row of the beach price list and stores it. The row carries its bounds as "DD/MM"
 * texts and the year travels separately, so data joins the two wherever real dates are needed.
 * controlla comes first, because it also completes the row's dates; periodoInUso can then look for
 * a clashing period, and salva repeats that search as part of the write. dichiarata and nominata
 * also serve the deletion in ElencoListinoSpiaggia, so a change to them affects both operations.
 */
#include "beach/ListinoSpiaggia.h"

#include "shared/ControlloPermessi.h"
#include "shared/Conversioni.h"
#include "shared/NumeroDigitato.h"
#include "shared/GestoreErrori.h"
#include "shared/RegistrazioneRiga.h"
#include "shared/StatoGlobale.h"

#include "rooms/RigheElenco.h"

#include <QStringList>

namespace vm::beach {

using rooms::Rifiuto;

namespace {

// Two periods meet when each begins no later than the other ends, which is why d2 is bound to Dal
// and d1 to Al. A new 01/06-30/06 meets a stored 30/06-31/07, since 30/06 <= 30/06 and 31/07 >=
// 01/06. Rows clash only if list, code, description, days, sector and type are all equal; the
// price plays no part. Excluding the row's own Indice keeps an edited row from clashing with
// itself.
bool periodoSovrapposto(const vm::db::Database &db, const RigaListinoSpiaggia &r, const vm::DateTime &d1, const vm::DateTime &d2)
{
    // Both end days count: a period ending on the day another begins meets it.
    const vm::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT Indice FROM TabellaListinoSpiaggia WHERE Codice = ? AND Descrizione = ? AND Giorni = ? AND Listino = ?"
                       " AND Settore = ? AND Indice <> ? AND Tipo = ? AND Dal <= ? AND Al >= ?"),
        {r.codice, r.descrizione, r.giorni, r.listino, r.settore, r.indice, r.tipo, d2, d1});
    return !rs.eof();
}

} // namespace

ListinoSpiaggia::ListinoSpiaggia(const shared::StatoGlobale &stato, shared::GestoreErrori &errori) : m_stato(stato), m_errori(errori) {}

const shared::TabellaRecord &ListinoSpiaggia::dichiarata()
{
    using shared::TipoValore;
    // Built once, at the first call, and kept for the whole run, so the returned reference stays
    // valid. salva sets its values by these same column names.
    static const shared::TabellaRecord t = shared::TabellaRecord(QStringLiteral("TabellaListinoSpiaggia"))
                                               .proprie(TipoValore::Testo, {"Listino", "Codice", "Descrizione"})
                                               .proprie(TipoValore::Data, {"Dal", "Al"})
                                               .proprie(TipoValore::Numero, {"Prezzo", "Iva"})
                                               .proprie(TipoValore::Testo, {"Giorni", "Settore", "Tipo"});
    return t;
}

// "0107" becomes "01/07". Only the length is tested: four letters would get a slash as well, and
// it is data that later refuses them.
QString ListinoSpiaggia::DataCorta(const QString &testo)
{
    return testo.size() == 4 ? testo.left(2) + u'/' + testo.right(2) : testo;
}

// The same text can be a date in one year and none in another: "29/02" is valid for 2024 but not
// for 2025. A text with a year in it has three parts and is refused.
std::optional<vm::DateTime> ListinoSpiaggia::data(const QString &giornoMese, int anno)
{
    const QStringList parti = giornoMese.trimmed().split(u'/');
    if (parti.size() != 2)
        return std::nullopt;
    bool okGiorno = false, okMese = false;
    const int giorno = parti.at(0).toInt(&okGiorno), mese = parti.at(1).toInt(&okMese);
    if (!okGiorno || !okMese || !vm::DateTime::isValidDate(anno, mese, giorno))
        return std::nullopt;
    return vm::DateTime::fromDate(anno, mese, giorno);
}

// Stops at the first fault and returns its message with the name of the field concerned, which is
// empty for the faults in the dates. No value means the row is accepted. `r` is changed along the
// way, and its blank dates may already be filled when a seasonal row is refused at the end.
std::optional<Rifiuto> ListinoSpiaggia::controlla(RigaListinoSpiaggia &r, int anno, const QString &descrizioneImposta,
                                                  const QString &stagioneDal, const QString &stagioneAl)
{
    if (r.listino.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione, inserire un listino!"), QStringLiteral("Listino")};
    // A name of exactly 50 characters still passes.
    if (r.listino.size() > LunghezzaNome)
        return Rifiuto{QStringLiteral("Attenzione, il nome del listino non può superare 50 caratteri!"), QStringLiteral("Listino")};
    if (r.descrizione.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione, inserire una Descrizione!"), QStringLiteral("Descrizione")};
    if (r.giorni.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione, inserire il numero di giorni!"), QStringLiteral("Giorni")};
    if (r.settore.size() > LunghezzaNome)
        return Rifiuto{QStringLiteral("Attenzione, il nome del settore non può superare 50 caratteri!"), QStringLiteral("Settore")};
    // The price and the rate read whole or refused, naming the field; a 0 keeps its designed message.
    const shared::NumeroLetto prezzo = shared::LeggiNumeroCampo(r.prezzo, QStringLiteral("Prezzo"), shared::RegolaNumero::importo());
    // The value is looked at only when the number was read. Testing for 0 before the general
    // refusal gives an entered zero its own message.
    if (prezzo && *prezzo.valore == 0)
        return Rifiuto{QStringLiteral("Attenzione, inserire un prezzo!"), QStringLiteral("Prezzo")};
    if (!prezzo)
        return Rifiuto{prezzo.messaggio, QStringLiteral("Prezzo")};
    const shared::NumeroLetto iva = shared::LeggiNumeroCampo(r.iva, descrizioneImposta, shared::RegolaNumero::aliquota());
    if (iva && *iva.valore == 0)
        return Rifiuto{QStringLiteral("Attenzione, inserire ") + descrizioneImposta + u'!', QStringLiteral("Iva")};
    if (!iva)
        return Rifiuto{iva.messaggio, QStringLiteral("Iva")};
    // Either both bounds are given or neither: a blank one beside a filled one forms no date and
    // is refused.
    if (!r.dal.isEmpty() || !r.al.isEmpty()) {
        const std::optional<vm::DateTime> dal = data(r.dal, anno), al = data(r.al, anno);
        if (!dal || !al)
            return Rifiuto{QString::fromUtf8(MessaggioDate), QString()};
        // Equal dates are allowed and make a period of one day. As both fall in the same year,
        // 20/12 to 10/01 is refused.
        if (*al < *dal)
            return Rifiuto{QStringLiteral("Attenzione, inserire correttamente le date"), QString()};
    }
    // Two blank bounds mean the whole year. Filling them must wait until after the check above,
    // which takes blanks as a sign that no dates were typed.
    if (r.dal.isEmpty())
        r.dal = QStringLiteral("01/01");
    if (r.al.isEmpty())
        r.al = QStringLiteral("31/12");
    if (r.giorni == QLatin1String(Stagionale)) {
        // A season that forms no dates of the year prices nothing: the row is refused.
        if (!data(stagioneDal, anno) || !data(stagioneAl, anno))
            return Rifiuto{QString::fromUtf8(MessaggioDate), QString()};
        // The season replaces whatever dates were typed, though those still had to pass the check
        // above.
        r.dal = stagioneDal;
        r.al = stagioneAl;
    }
    return std::nullopt;
}

bool ListinoSpiaggia::consentito() const
{
    return shared::ControlloPermessi(m_stato).consente(shared::ControlloPermessi::Area::Listini, shared::ControlloPermessi::Azione::Modifica);
}

bool ListinoSpiaggia::esiste(std::int32_t indice) const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    // An `indice` of 0 counts as not stored and runs no query.
    return indice != 0 && db && m_errori.test([&] {
        return !db->openRecordset(QStringLiteral("SELECT Indice FROM TabellaListinoSpiaggia WHERE Indice = ?"), {indice}).eof();
    });
}

bool ListinoSpiaggia::periodoInUso(const RigaListinoSpiaggia &r, int anno) const
{
    // The tests are ordered so that neither the dates nor the database is dereferenced when empty.
    // True therefore means "do not save", not necessarily that a clashing row was found.
    const std::optional<vm::DateTime> d1 = data(r.dal, anno), d2 = data(r.al, anno);
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    // A period that cannot be checked is not taken.
    return !d1 || !d2 || !db || m_errori.test([&] { return periodoSovrapposto(*db, r, *d1, *d2); });
}

shared::AltraPostazione::Record ListinoSpiaggia::nominata(const shared::RigheCaricate &caricata, std::int32_t indice)
{
    // The name comes from the row as it was loaded, not as edited, so a message refers to the list
    // and dates the operator saw. The first five characters of a date are its day and month.
    const auto caricato = [&](const char *campo) { return caricata.valore(indice, QString::fromLatin1(campo)).toString(); };
    return rooms::RigheElenco::record(caricato("Listino"), caricato("Dal").left(5), caricato("Al").left(5));
}

ListinoSpiaggia::Esito ListinoSpiaggia::salva(RigaListinoSpiaggia &r, int anno, std::optional<shared::AltraPostazione::Scontro> *scontro)
{
    if (!consentito())
        return Esito::Negato;
    // Blank bounds are not completed here: a row that has not been through controlla ends as
    // NonEseguito with nothing written.
    const std::optional<vm::DateTime> dal = data(r.dal, anno), al = data(r.al, anno);
    if (!dal || !al)
        return Esito::NonEseguito;
    const auto record = nominata(r.caricata, r.indice);
    shared::RigaRecord scritta(dichiarata(), r.indice);
    // A price or rate that cannot be read would be stored as 0, so controlla has to have accepted
    // the row before. The code is shortened to 50 characters, whereas controlla refuses a list or
    // sector name that is too long.
    scritta.imposta(QStringLiteral("Listino"), r.listino)
        .imposta(QStringLiteral("Codice"), r.codice.left(50))
        .imposta(QStringLiteral("Descrizione"), r.descrizione)
        .imposta(QStringLiteral("Dal"), *dal)
        .imposta(QStringLiteral("Al"), *al)
        .imposta(QStringLiteral("Prezzo"), shared::LeggiNumeroDigitato(r.prezzo).value_or(0))
        .imposta(QStringLiteral("Iva"), shared::LeggiNumeroDigitato(r.iva).value_or(0))
        .imposta(QStringLiteral("Giorni"), r.giorni)
        .imposta(QStringLiteral("Settore"), r.settore)
        .imposta(QStringLiteral("Tipo"), r.tipo);
    shared::RegistrazioneRiga::Opzioni opzioni;
    // Another workstation may have stored a meeting period since the check.
    opzioni.controlli = [&](const vm::db::Database &db) { return !periodoSovrapposto(db, r, *dal, *al); };
    // Not stored: a new row, or one the list read and another workstation deleted since, which the save's comparison has asked about
    // first; it is added.
    const shared::RegistrazioneRiga::Esito esito = shared::RegistrazioneRiga::salva(
        m_errori, m_stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, il prezzo non è stato salvato."), dichiarata(),
        r.caricata, {r.indice, scritta, {}}, record, opzioni);
    // Handed over before the outcome is examined, so the caller receives it on every path from
    // here on.
    if (scontro)
        *scontro = esito.scontro;
    // Tested before `registrata`, so that a save stopped by the period check is reported as such
    // and not as a general failure.
    if (esito.fermata)
        return Esito::PeriodoInUso;
    if (!esito.registrata)
        return Esito::NonEseguito; // a clash, nothing written before the operator answers; or a failure
    // A new row takes the key it was stored under, so saving it again addresses the same row and
    // the overlap search leaves it out.
    r.indice = std::int32_t(esito.chiave);
    return Esito::Eseguito;
}

} // namespace vm::beach
