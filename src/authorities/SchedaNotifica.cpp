/*
 * Turns one stored guest into the fixed-width line the police portal takes, names the first fault
 * that would spoil that line, and gives the keys that pair a member with its head. leggiCodici
 * comes first, since the record, the check and the keys look their codes up in the CodiciPolizia
 * it fills. ControllaCorrettezzaRiga makes the same choices as PreparaRecordSchedaNotifica (birth
 * and document options, member codes), so a change to one belongs in the other too. No state is
 * kept between calls: guest, codes and day are passed in, and "" stands for no fault or no key.
 */
#include "authorities/SchedaNotifica.h"

#include "authorities/CodiciPolizia.h"
#include "authorities/TestoRecord.h"

#include "db/DateTime.h"
#include "db/TextRules.h"

#include <QStringList>

namespace vm::authorities {

namespace {

// An empty code, from a description the tables lack, is not a member's: such a guest is written
// and checked as one that carries a document.
bool eMembro(const QString &codiceTipo)
{
    return codiceTipo == QLatin1String("19") || codiceTipo == QLatin1String("20");
}

// A date is whatever DateTime::parse accepts; the check relies on this when it later dereferences
// the parsed dates without a test.
bool eData(const QString &testo)
{
    return vm::DateTime::parse(testo).has_value();
}

constexpr int kPrimoAnnoNascita = 1900;

} // namespace

// leftJustified only pads and never shortens, so the cut has to come from TestoRecord::testo;
// without it a long surname would push each later field out of its column.
QString SchedaNotifica::campo(const QString &testo, int larghezza)
{
    return TestoRecord::testo(testo, larghezza).leftJustified(larghezza, u' ');
}

// Gathers the descriptions of the whole list first, so that each kind is read with one call for
// all guests rather than one for each guest.
void SchedaNotifica::leggiCodici(CodiciPolizia &codici, const vm::db::Database &db, const QList<SchedaOspite> &ospiti)
{
    QStringList tipi, comuni, stati, documenti;
    for (const SchedaOspite &o : ospiti) {
        tipi << o.TipoDiAlloggiato;
        // The place of issue goes into both the towns and the states: which table it belongs to
        // depends on the document option, which is looked at only when the record or the check is
        // made.
        comuni << o.LuogoNascita << o.LuogoDocumento;
        stati << o.StatoDiNascita << o.Cittadinanza << o.LuogoDocumento;
        documenti << o.TipoDocumento;
    }
    codici.leggi(db, QLatin1String(CodiciPolizia::TipoAlloggiato), tipi);
    codici.leggi(db, QLatin1String(CodiciPolizia::Comune), comuni);
    codici.leggi(db, QLatin1String(CodiciPolizia::Stato), stati);
    codici.leggi(db, QLatin1String(CodiciPolizia::Documento), documenti);
}

// Works on day numbers, so months and leap years need no care: 28/02/2023 to 03/03/2023 gives 3,
// written "03"; a stay of 45 days gives "30"; leaving on the day of arrival gives "00". The result
// is two characters in each case, which the record counts on, as it appends it without campo.
QString SchedaNotifica::GiorniPermanenza(const QString &arrivo, const QString &partenza)
{
    const auto a = vm::DateTime::parse(arrivo);
    const auto p = vm::DateTime::parse(partenza);
    if (!a || !p)
        return QStringLiteral("00");
    const std::int64_t giorni = p->dayNumber() - a->dayNumber();
    if (giorni > 30)
        return QStringLiteral("30");
    if (giorni < 0) // a departure before the arrival: no stay to tell
        return QStringLiteral("00");
    return QString::number(giorni).rightJustified(2, u'0');
}

namespace {

// The record's sex, "1" or "2", from "Maschio" or "Femmina" in any letter case; "" for any other
// text ("M", "Maschio " with a blank), which the check names. A trailing blank is kept as the
// guest panel and the regional record read the field: neither takes "Maschio " for "Maschio".
QString codiceSesso(const QString &sesso)
{
    if (sesso.compare(QLatin1String("Maschio"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("1");
    if (sesso.compare(QLatin1String("Femmina"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("2");
    return QString();
}

// Born in Italy and document issued in Italy, as the record reads them: the flag, or neither flag.
bool natoInItalia(const SchedaOspite &o)
{
    // Only the abroad option set alone gives false; with both options set, Italy wins.
    return o.NascitaItalia || !o.NascitaEstero;
}

bool documentoInItalia(const SchedaOspite &o)
{
    // Same reading as for the birth. It decides whether the place of issue is looked up among the
    // towns or the states.
    return o.DocumentoItalia || !o.DocumentoEstero;
}

} // namespace

// Appends the fields in the portal's order, with no separators, so a position depends on the
// widths before it. They add up to Lunghezza: 2+10+2+50+30+1+10 = 105, then 11 for the birthplace,
// 9+9 for the states and 34 for the document, 168 in all. Both branches of each condition must
// keep the same width. A code not found leaves blanks here without notice; naming it is the
// check's work.
QString SchedaNotifica::PreparaRecordSchedaNotifica(const SchedaOspite &o, const CodiciPolizia &codici)
{
    const QString codiceTipo = codici.TrovaCodice(o.TipoDiAlloggiato, QLatin1String(CodiciPolizia::TipoAlloggiato));
    const bool nascitaItalia = natoInItalia(o);
    const bool documentoItalia = documentoInItalia(o);

    QString r;
    r.reserve(Lunghezza);
    r += campo(codiceTipo, 2);
    r += campo(o.DataArrivo, 10);
    r += GiorniPermanenza(o.DataArrivo, o.DataPartenza);
    r += campo(o.Cognome, 50);
    r += campo(o.Nome, 30);
    r += campo(codiceSesso(o.MaschioFemmina), 1);
    r += campo(o.DataNascita, 10);
    if (nascitaItalia) {
        r += campo(codici.TrovaCodice(o.LuogoNascita, QLatin1String(CodiciPolizia::Comune), o.ProvinciaDiNascita), 9);
        r += campo(o.ProvinciaDiNascita, 2);
    } else {
        // 11 is the 9 of the town code and the 2 of the province left out.
        r += campo(QString(), 11);
    }
    r += campo(codici.TrovaCodice(o.StatoDiNascita, QLatin1String(CodiciPolizia::Stato)), 9);
    r += campo(codici.TrovaCodice(o.Cittadinanza, QLatin1String(CodiciPolizia::Stato)), 9);
    if (eMembro(codiceTipo)) {
        // 34 is the 5 of the document type, the 20 of its number and the 9 of its place of issue.
        r += campo(QString(), 34);
    } else {
        r += campo(codici.TrovaCodice(o.TipoDocumento, QLatin1String(CodiciPolizia::Documento)), 5);
        r += campo(o.NroDocumento, 20);
        const char *luogo = documentoItalia ? CodiciPolizia::Comune : CodiciPolizia::Stato;
        r += campo(codici.TrovaCodice(o.LuogoDocumento, QLatin1String(luogo)), 9);
    }
    return r;
}

// Returns at the first fault, so the order of the steps is the order in which the user meets them.
// Missing items come first because later steps build on them: the birth and arrival dates must be
// known to parse before they are compared.
QString SchedaNotifica::ControllaCorrettezzaRiga(const SchedaOspite &o, const CodiciPolizia &codici, const vm::DateTime &giornoFile)
{
    // Neither option set is born in Italy, as the record writes it: a town and a province of
    // birth are then asked for.
    const bool nascitaItalia = natoInItalia(o);
    // These three types must also give residence and document. The description is compared
    // exactly, letter case included, while the later steps go by the code, as the record does.
    const bool capo = o.TipoDiAlloggiato == QLatin1String("OSPITE SINGOLO") || o.TipoDiAlloggiato == QLatin1String("CAPOFAMIGLIA")
                      || o.TipoDiAlloggiato == QLatin1String("CAPOGRUPPO");
    // The first row that holds true is the one named. The residence rows are asked for although
    // the record has no field for them. A text of blanks alone is not empty and passes here.
    const struct {
        bool manca;
        const char *voce;
    } regole[] = {
        {o.TipoDiAlloggiato.isEmpty(), "Tipo Alloggiato"},
        {o.Cognome.isEmpty(), "Cognome"},
        {o.Nome.isEmpty(), "Nome"},
        {!eData(o.DataArrivo), "Data Arrivo"},
        {o.MaschioFemmina.isEmpty(), "Sesso"},
        {!eData(o.DataNascita), "Data di Nascita"},
        {nascitaItalia && o.LuogoNascita.isEmpty(), "Comune di Nascita"},
        {nascitaItalia && o.ProvinciaDiNascita.isEmpty(), "Provincia di Nascita"},
        {o.StatoDiNascita.isEmpty(), "Stato di Nascita"},
        {o.Cittadinanza.isEmpty(), "Cittadinanza"},
        {capo && o.ResidenzaItaliana && o.Comune.isEmpty(), "Comune di Residenza"},
        {capo && o.ResidenzaItaliana && o.Provincia.isEmpty(), "Provincia di Residenza"},
        {capo && o.Nazione.isEmpty(), "Stato di Residenza"},
        {capo && o.TipoDocumento.isEmpty(), "Tipo di Documento"},
        {capo && o.NroDocumento.isEmpty(), "Numero Documento"},
        {capo && o.LuogoDocumento.isEmpty(), "Luogo Rilascio Documento"},
    };
    for (const auto &regola : regole) {
        if (regola.manca)
            return QString::fromLatin1(regola.voce);
    }

    // What the record writes must be what the row holds: a text whose control characters would
    // be blanks in the file or whose letters would be "?", or a description the code tables do
    // not know (a blank code, which the police reject), is named too.
    if (codiceSesso(o.MaschioFemmina).isEmpty())
        return QStringLiteral("Sesso né Maschio né Femmina");
    const QString codiceTipo = codici.TrovaCodice(o.TipoDiAlloggiato, QLatin1String(CodiciPolizia::TipoAlloggiato));
    // Whoever is not a member by code has the document written, so its number, type and place are
    // checked below even for a type outside the three heads.
    const bool capoNelRecord = !eMembro(codiceTipo);
    // Only the fields copied as stored are listed; `scritto` follows the record's own conditions,
    // so a province left over on a guest born abroad raises no fault.
    const struct {
        bool scritto;
        const QString &valore;
        const char *voce;
    } testi[] = {
        {true, o.Cognome, "Cognome"},
        {true, o.Nome, "Nome"},
        {nascitaItalia, o.ProvinciaDiNascita, "Provincia di Nascita"},
        {capoNelRecord, o.NroDocumento, "Numero Documento"},
    };
    for (const auto &t : testi) {
        if (!t.scritto)
            continue;
        if (TestoRecord::haCaratteriNonValidi(t.valore))
            return QString::fromLatin1(t.voce) + QStringLiteral(" con caratteri non validi");
        // The document number can still be empty here, for a type that is neither a head nor a
        // member, and front() must not be called on an empty text.
        if (!t.valore.isEmpty() && t.valore.front().isSpace())
            return QString::fromLatin1(t.voce) + QStringLiteral(" con spazio iniziale");
    }
    // Must pick the table as the record does, or a place could pass here and still be written as
    // blanks.
    const char *luogoDocumento = documentoInItalia(o) ? CodiciPolizia::Comune : CodiciPolizia::Stato;
    const struct {
        bool scritto;
        const QString &descrizione;
        const char *tipo;
        const QString provincia;
        const char *voce;
    } codificati[] = {
        {true, o.TipoDiAlloggiato, CodiciPolizia::TipoAlloggiato, QString(), "Tipo Alloggiato"},
        {nascitaItalia, o.LuogoNascita, CodiciPolizia::Comune, o.ProvinciaDiNascita, "Comune di Nascita"},
        {true, o.StatoDiNascita, CodiciPolizia::Stato, QString(), "Stato di Nascita"},
        {true, o.Cittadinanza, CodiciPolizia::Stato, QString(), "Cittadinanza"},
        {capoNelRecord, o.TipoDocumento, CodiciPolizia::Documento, QString(), "Tipo di Documento"},
        {capoNelRecord, o.LuogoDocumento, luogoDocumento, QString(), "Luogo Rilascio Documento"},
    };
    for (const auto &c : codificati) {
        // An empty description is not "senza codice": where the item is required, the first table
        // has already named it.
        if (c.scritto && !c.descrizione.isEmpty() && codici.TrovaCodice(c.descrizione, QLatin1String(c.tipo), c.provincia).isEmpty())
            return QString::fromLatin1(c.voce) + QStringLiteral(" senza codice");
    }
    // Born in Italy is born in the state ITALIA: the record gives a town and a province of birth
    // exactly then.
    const bool statoItalia = vm::db::TextRules::key(o.StatoDiNascita) == vm::db::TextRules::key(QStringLiteral("ITALIA"));
    if (nascitaItalia && !statoItalia)
        return QStringLiteral("Stato di Nascita diverso da ITALIA per Nato/a in Italia");
    if (!nascitaItalia && statoItalia)
        return QStringLiteral("Stato di Nascita ITALIA per Nato/a all'estero");
    // A birth of a year before 1900 is a slip (a card typed "0080" for 1980), not a date the
    // portal takes.
    const vm::DateTime nascita = *vm::DateTime::parse(o.DataNascita);
    if (nascita.year() < kPrimoAnnoNascita)
        return QStringLiteral("Data di Nascita anteriore al %1").arg(kPrimoAnnoNascita);
    // Both dates passed eData in the first table, so the dereference holds. The same day is
    // accepted: a child born on the day of arrival is no fault.
    if (nascita.dayNumber() > vm::DateTime::parse(o.DataArrivo)->dayNumber())
        return QStringLiteral("Data di Nascita successiva alla Data Arrivo");
    return ControllaGiornoArrivo(o, giornoFile);
}

// With a file of 10/05, arrivals of 09/05 and 10/05 pass, 08/05 is "anteriore a ieri" and 11/05
// "successiva a oggi". An arrival that is no date gives "", since the full check names it earlier
// as missing.
QString SchedaNotifica::ControllaGiornoArrivo(const SchedaOspite &o, const vm::DateTime &giornoFile)
{
    const auto arrivo = vm::DateTime::parse(o.DataArrivo);
    if (!arrivo)
        return QString();
    // The portal takes the arrivals of the file's day and of the day before only.
    if (arrivo->dayNumber() < giornoFile.dayNumber() - 1)
        return QStringLiteral("Data Arrivo anteriore a ieri: da comunicare in altro modo");
    if (arrivo->dayNumber() > giornoFile.dayNumber())
        return QStringLiteral("Data Arrivo successiva a oggi");
    return QString();
}

bool SchedaNotifica::membro(const SchedaOspite &o, const CodiciPolizia &codici)
{
    return eMembro(codici.TrovaCodice(o.TipoDiAlloggiato, QLatin1String(CodiciPolizia::TipoAlloggiato)));
}

namespace {

// Both sides of the pairing build their key here, so the parts and their order cannot drift apart.
// The arrival enters as stored text, so head and member match only when their dates are written
// alike; the name goes through TextRules::key.
QString chiaveDiCapo(const SchedaOspite &o, const char *codiceCapo, const QString &nome)
{
    return QString::number(o.IndicePrenotazioneAssociata) + u'|' + o.DataArrivo + u'|' + QLatin1String(codiceCapo) + u'|'
           + vm::db::TextRules::key(nome);
}

} // namespace

QString SchedaNotifica::chiaveCapo(const SchedaOspite &o, const CodiciPolizia &codici)
{
    const QString tipo = codici.TrovaCodice(o.TipoDiAlloggiato, QLatin1String(CodiciPolizia::TipoAlloggiato));
    if (tipo != u"17" && tipo != u"18")
        return QString();
    // A head is known by its own RagSociale, which must equal, as a key, the CapoGruppoFamiglia
    // its members carry.
    return chiaveDiCapo(o, tipo == u"17" ? "17" : "18", o.RagSociale);
}

QString SchedaNotifica::chiaveDelCapo(const SchedaOspite &membro, const CodiciPolizia &codici)
{
    const QString tipo = codici.TrovaCodice(membro.TipoDiAlloggiato, QLatin1String(CodiciPolizia::TipoAlloggiato));
    if (!eMembro(tipo))
        return QString();
    // A member's code is turned into its head's: "19" looks for a "17", "20" for an "18", so a
    // family member never pairs with a group's head of the same name.
    return chiaveDiCapo(membro, tipo == u"19" ? "17" : "18", membro.CapoGruppoFamiglia);
}

QString SchedaNotifica::capoMancante(const SchedaOspite &membro, const CodiciPolizia &codici)
{
    // Meant for members: whatever is not "20" is worded as family.
    const bool gruppo =
        codici.TrovaCodice(membro.TipoDiAlloggiato, QLatin1String(CodiciPolizia::TipoAlloggiato)) == QLatin1String("20");
    return (gruppo ? QStringLiteral("Capogruppo non presente: ") : QStringLiteral("Capofamiglia non presente: "))
           + membro.CapoGruppoFamiglia;
}

QString SchedaNotifica::capoInviato(const SchedaOspite &membro, const CodiciPolizia &codici)
{
    const bool gruppo =
        codici.TrovaCodice(membro.TipoDiAlloggiato, QLatin1String(CodiciPolizia::TipoAlloggiato)) == QLatin1String("20");
    return (gruppo ? QStringLiteral("Capogruppo già inviato: ") : QStringLiteral("Capofamiglia già inviato: "))
           + membro.CapoGruppoFamiglia;
}

QString SchedaNotifica::testoFile(const QStringList &records)
{
    // Two records give 168+2+168 = 338 characters; an empty list gives an empty text.
    return records.join(QStringLiteral("\r\n"));
}

// For 5, 3, 2024 and 2 the name is "Schede Notifica del 05032024_2.txt"; a progressivo of 1 or
// less adds no suffix.
QString SchedaNotifica::nomeFile(int giorno, int mese, int anno, int progressivo)
{
    return QStringLiteral("Schede Notifica del %1%2%3%4.txt")
        .arg(giorno, 2, 10, QLatin1Char('0'))
        .arg(mese, 2, 10, QLatin1Char('0'))
        .arg(anno, 4, 10, QLatin1Char('0'))
        .arg(progressivo > 1 ? QStringLiteral("_") + QString::number(progressivo) : QString());
}

} // namespace vm::authorities
