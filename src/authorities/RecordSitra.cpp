/*
 * Builds the fixed-width record of one guest by appending its fields from left to right. A fault
 * is told through errore and does not stop the work: the field is filled with "#" marks or blanks
 * of the same width, so that the following ones keep their columns and one pass tells all the
 * faults it meets. The small functions inside record share this rule, each reading a value,
 * telling its fault and giving back the text to append. Adding, removing or resizing a field
 * shifts all that follow.
 */
#include "authorities/RecordSitra.h"

#include "authorities/CodiciPolizia.h"
#include "authorities/TestoRecord.h"

#include "db/DateTime.h"
#include "db/TextRules.h"

namespace vm::authorities {

namespace {

QString cp1252(const QString &testo, int larghezza)
{
    // The padding functions below only add blanks, so a text too long for its field has to be cut
    // here.
    return TestoRecord::testo(testo, larghezza);
}

// A value stored as a date is written directly, any other is parsed as text first. Null or
// unreadable gives the empty text and no fault: telling it is left to the caller.
QString giornoSitra(const vm::db::Value &v)
{
    if (v.isNull())
        return QString();
    if (v.kind() == vm::db::Value::Kind::Date)
        return v.toDate().toDateText();
    const auto d = vm::DateTime::parse(v.toString());
    return d ? d->toDateText() : QString();
}

QString segni(int quanti)
{
    return QString(quanti, u'#');
}

} // namespace

QString RecordSitra::destra(const QString &testo, int larghezza)
{
    // Blanks go before the text: "12" in a width of 3 becomes one blank and "12". An empty text
    // becomes a field of blanks.
    return cp1252(testo, larghezza).rightJustified(larghezza, u' ');
}

QString RecordSitra::sinistra(const QString &testo, int larghezza)
{
    return cp1252(testo, larghezza).leftJustified(larghezza, u' ');
}

QString RecordSitra::record(const Ospite &o, const CodiciPolizia &codici, const QString &camereDisponibili, const QString &lettiDisponibili,
                            const Errore &errore)
{
    const QString errNull = QString::fromLatin1(ErroreNull);
    // A text read from the row: a Null one is a generic fault, and reads as empty.
    auto testo = [&](const vm::db::Value &v) {
        if (v.isNull())
            errore(errNull);
        return v.toString();
    };
    // A state or town code, "#########" with its fault when missing.
    auto codice = [&](const vm::db::Value &nome, const char *tipo, const QString &provincia, const char *vuoto, const char *mancante) {
        // A Null name has its own fault and is not looked up. For the others an empty result of
        // TrovaCodice means no code, and the fault told depends on whether the name was empty or
        // merely unknown.
        if (nome.isNull()) {
            errore(errNull);
            return segni(9);
        }
        const QString c = codici.TrovaCodice(nome.toString(), QString::fromLatin1(tipo), provincia);
        if (!c.isEmpty())
            return destra(c, 9);
        errore(QString::fromUtf8(nome.toString().isEmpty() ? vuoto : mancante));
        return segni(9);
    };
    // A text written into the record whose control characters would be blanks there, or its
    // letters "?": told, so that the row is mended rather than sent otherwise than it stands.
    auto controlla = [&](const QString &valore, const char *campo) {
        if (TestoRecord::haCaratteriNonValidi(valore))
            errore(QStringLiteral("Caratteri non validi nel campo: ") + QString::fromLatin1(campo));
    };
    // A text the portal reads left-aligned that starts with a blank.
    auto spazioIniziale = [&](const vm::db::Value &v, const char *campo) {
        if (const QString t = v.toString(); !t.isEmpty() && t.front().isSpace())
            errore(QStringLiteral("Spazio iniziale nel campo: ") + QString::fromLatin1(campo));
    };
    auto testoLibero = [&](const vm::db::Value &v, const char *vuoto, const char *campo) {
        if (v.isNull()) {
            errore(errNull);
            // 29 marks and a blank make up the 30 characters that a valid text takes below.
            return segni(29) + u' ';
        }
        if (v.toString().isEmpty()) {
            errore(QString::fromUtf8(vuoto));
            return segni(29) + u' ';
        }
        controlla(v.toString(), campo);
        spazioIniziale(v, campo);
        return sinistra(v.toString(), 30);
    };

    const QString codiceTipo = testo(o.CodiceTipoDiAlloggiato);
    controlla(codiceTipo, "tipo alloggiato");
    QString r;
    r.reserve(Lunghezza);
    // With fields that fit their widths, the pieces appended from here to the end add up to 328
    // characters.
    r += destra(codiceTipo, 2);
    r += sinistra(giornoSitra(o.DataArrivo), 10);
    // Surname and name are checked, but their 80 columns are written as blanks.
    spazioIniziale(o.Cognome, "cognome");
    spazioIniziale(o.Nome, "nome");
    r += QString(80, u' ');
    // Only "maschio", in any case, gives 1; any other text gives 2.
    r += o.MaschioFemmina.toString().toUpper() == QLatin1String("MASCHIO") ? u'1' : u'2';
    // A date, "##########" with its fault when it is none.
    auto data = [&](const vm::db::Value &v, const char *nonValida) {
        const QString giorno = giornoSitra(v);
        if (!giorno.isEmpty())
            return giorno;
        errore(QString::fromLatin1(nonValida));
        return segni(10);
    };
    r += data(o.DataNascita, "Data nascita non valida");
    // Compared as day numbers and only when both dates were readable, which the two dereferences
    // rely on. Birth on the day of arrival is accepted.
    if (const QString nascita = giornoSitra(o.DataNascita), arrivo = giornoSitra(o.DataArrivo); !nascita.isEmpty() && !arrivo.isEmpty()
        && vm::DateTime::parse(nascita)->dayNumber() > vm::DateTime::parse(arrivo)->dayNumber())
        errore(QStringLiteral("Data nascita successiva alla data di arrivo"));
    // Abroad only when the foreign flag is set and the Italian one is not: with neither flag, or
    // with both, the guest counts as born in Italy.
    const bool nascitaItalia = o.NascitaItalia.toBool() || !o.NascitaEstero.toBool();
    if (o.LuogoNascita.isNull()) {
        errore(errNull);
        // A Null place leaves nine blanks, not marks, though its fault is told.
        r += QString(9, u' ');
    } else {
        // Born in Italy (the flag, or neither flag, as the police record reads it), the town of
        // birth must have its code; one born abroad has none to give.
        const QString comune = o.LuogoNascita.toString();
        const QString c = codici.TrovaCodice(comune, QLatin1String(CodiciPolizia::Comune), o.ProvinciaDiNascita.toString());
        if (c.isEmpty() && nascitaItalia) {
            errore(comune.isEmpty() ? QStringLiteral("Non è stato specificato il campo: comune di nascita")
                                    : QStringLiteral("Codice mancante: codice comune di nascita"));
            r += segni(9);
        } else {
            // Also reached without a code by a guest born abroad, whose field is then nine blanks;
            // a code found for a foreign place is written all the same.
            r += destra(c, 9);
        }
    }
    r += QStringLiteral("  ");
    r += codice(o.StatoDiNascita, CodiciPolizia::Stato, QString(), "Non è stato specificato il campo: stato di nascita",
                "Codice mancante: Codice stato di nascita");
    // Born in Italy is born in the state ITALIA.
    if (const QString stato = o.StatoDiNascita.toString(); !stato.isEmpty()) {
        // An empty state does not get here: codice has already told that fault, and a second one
        // about ITALIA would add nothing.
        const bool statoItalia = vm::db::TextRules::key(stato) == vm::db::TextRules::key(QStringLiteral("ITALIA"));
        if (nascitaItalia && !statoItalia)
            errore(QStringLiteral("Stato di nascita diverso da ITALIA per nato/a in Italia"));
        else if (!nascitaItalia && statoItalia)
            errore(QStringLiteral("Stato di nascita ITALIA per nato/a all'estero"));
    }
    r += codice(o.Cittadinanza, CodiciPolizia::Stato, QString(), "Non è stato specificato il campo: stato cittadinanza",
                "Codice mancante: codice stato cittadinanza");
    // Both branches append 11 characters, nine for the town and two for the province, so the
    // nation of residence starts at the same column.
    if (o.ResidenzaItaliana.toBool()) {
        r += codice(o.Comune, CodiciPolizia::Comune, o.Provincia.toString(), "Non è stato specificato il campo: comune di residenza",
                    "Codice mancante: codice comune di residenza");
        const QString provincia = testo(o.Provincia);
        if (provincia.isEmpty()) {
            r += QStringLiteral("##");
            // A Null province has already been told by testo above; only an empty one needs its
            // fault here.
            if (!o.Provincia.isNull())
                errore(QStringLiteral("Non è stato specificato il campo: provicia"));
        } else {
            controlla(provincia, "provincia");
            spazioIniziale(o.Provincia, "provincia");
            r += sinistra(provincia, 2);
        }
    } else {
        r += QString(11, u' ');
    }
    r += codice(o.Nazione, CodiciPolizia::Stato, QString(), "Non è stato specificato il campo: nazione di residenza",
                "Codice mancante: codice stato di residenza");
    r += QString(84, u' ');
    r += data(o.DataPartenza, "Data di partenza non valida");
    r += testoLibero(o.TipoTurismo, "Non è stato specificato il campo: tipo di turismo", "tipo di turismo");
    r += testoLibero(o.MezzoDiTrasporto, "Non è stato specificato il campo: mezzo di trasporto", "mezzo di trasporto");
    // The type decides these three columns: 16, 17 and 18 need a number of rooms above 0, while 19
    // and 20 leave them blank. The comparison uses the text as read, before any padding.
    if (codiceTipo == QLatin1String("16") || codiceTipo == QLatin1String("17") || codiceTipo == QLatin1String("18")) {
        if (o.CamereOccupate.isNull()) {
            errore(errNull);
            r += segni(3);
        } else if (o.CamereOccupate.toDouble() > 0) {
            r += destra(vm::db::TextRules::textOfNumber(o.CamereOccupate.toDouble()), 3);
        } else {
            r += segni(3);
            errore(QStringLiteral("Non è stato specificato il campo: camere occupate"));
        }
    } else if (codiceTipo == QLatin1String("19") || codiceTipo == QLatin1String("20")) {
        r += QStringLiteral("   ");
    } else {
        r += segni(3); // no fault: the Part's own reading of an unknown type
    }
    r += destra(camereDisponibili, 3);
    r += destra(lettiDisponibili, 4);
    r += u' ';
    // The remainders keep the last 7 and the last 3 digits, with zeros in front, so the key is ten
    // characters long: booking 12345678 with row 1005 gives "2345678005", and booking 42 with row
    // 3 gives "0000042003". Bookings ten million apart share the same first part.
    r += QStringLiteral("%1%2")
             .arg(o.IndicePrenotazioneAssociata % 10000000, 7, 10, QLatin1Char('0'))
             .arg(o.IndiceRiga % 1000, 3, 10, QLatin1Char('0'));
    r += u'1';
    return r;
}

} // namespace vm::authorities
