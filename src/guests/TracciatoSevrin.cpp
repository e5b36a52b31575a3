/*
 * Cuts one line of the fixed-width guest file into a guest record. leggi first brings the line to
 * its full length, then takes the fields by position, trimming texts and passing the document and
 * date fields whole to their own parsers. Those parsers share dataLetta, whose empty result means
 * that the text was no date, and each chooses its own fallback.
 */
#include "guests/TracciatoSevrin.h"

#include "db/DateTime.h"

namespace vm::guests {

namespace {

// Positions count from 1, as the record layout gives them.
QString campo(const QString &riga, int da, int larghezza)
{
    // Turns the layout's position into Qt's index from 0: position 12 starts at index 11.
    return riga.mid(da - 1, larghezza);
}

QString dataLetta(const QString &testo)
{
    const auto d = Anagrafica::dataDaTesto(testo);
    return d ? d->toDateText() : QString();
}

} // namespace

TracciatoSevrin::Record TracciatoSevrin::leggi(const QString &riga)
{
    // The final true also cuts longer lines. With the length fixed, the positions below lie inside
    // the string even for an empty line.
    const QString r = riga.leftJustified(Lunghezza, u' ', true);
    auto testo = [&r](int da, int larghezza) { return campo(r, da, larghezza).trimmed(); };

    Record record;
    Anagrafica &a = record.anagrafica;
    a.RagSociale = testo(12, 40);
    a.Cognome = testo(53, 50);
    a.Nome = testo(104, 30);
    // A lower-case "m" is male as well: the sex goes into the police records.
    a.sesso = testo(135, 8).compare(QLatin1String("M"), Qt::CaseInsensitive) == 0 ? Anagrafica::Sesso::Maschio
                                                                                  : Anagrafica::Sesso::Femmina;
    a.Comune = testo(144, 30);
    a.Indirizzo = testo(175, 40);
    a.Cap = testo(216, 8);
    a.Provincia = testo(225, 8);
    a.Nazione = stato(testo(234, 8));

    const QString tipo = testo(243, 8);
    if (tipo.compare(QLatin1String("CI"), Qt::CaseInsensitive) == 0)
        a.TipoDocumento = QStringLiteral("CARTA DI IDENTITA'");
    else if (tipo.compare(QLatin1String("PS"), Qt::CaseInsensitive) == 0)
        a.TipoDocumento = QStringLiteral("PASSAPORTO ORDINARIO");
    else if (tipo.compare(QLatin1String("PA"), Qt::CaseInsensitive) == 0)
        a.TipoDocumento = QStringLiteral("PATENTE DI GUIDA");
    else if (tipo.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
        a.TipoDocumento.clear();
    else {
        a.TipoDocumento = tipo;
        record.tipoSconosciuto = tipo;
    }

    const auto [numero, rilascio] = documento(campo(r, 252, 60));
    a.NroDocumento = numero;
    a.DataDocumento = rilascio;
    a.LuogoNascita = testo(313, 30);
    a.ProvinciaDiNascita = testo(344, 8);
    a.StatoDiNascita = stato(testo(353, 8));
    a.Cittadinanza = stato(testo(362, 8));
    // Passed untrimmed, because data counts year, month and day from the start of the field.
    // Without a valid date DataNascita holds ten blanks, not an empty text.
    a.DataNascita = data(campo(r, 371, 24));
    a.Note = data(campo(r, 395, 24)) + QStringLiteral(" » ") + data(campo(r, 419, 24)) + QStringLiteral("\r\n");
    return record;
}

std::pair<QString, QString> TracciatoSevrin::documento(const QString &campoDocumento)
{
    const QString c = campoDocumento.leftJustified(60, u' ', true);
    int trovato = 0;
    // Running on after a match keeps the last one. For "AB123 DEL 01/02/2003" trovato is 7: the
    // six characters before it give "AB123", and the date is read from index 9, just past the
    // word.
    for (int p = 1; p <= 57; ++p)
        if (c.mid(p - 1, 3).compare(QLatin1String("DEL"), Qt::CaseInsensitive) == 0)
            trovato = p;
    if (trovato == 0)
        return {c.trimmed(), QString()};
    const QString numero = c.left(trovato - 1).trimmed();
    const QString data = c.mid(trovato + 2, 59 - (trovato + 3) + 1).trimmed();
    const QString letta = dataLetta(data);
    // A date that cannot be read is kept as written, so the text reaches the record instead of
    // being lost.
    return {numero, letta.isEmpty() ? data : letta};
}

QString TracciatoSevrin::data(const QString &campoData)
{
    const QString c = campoData.leftJustified(24, u' ', true);
    // For example "2003-02-01" gives "01", "02" and "2003", joined as "01/02/2003"; the separators
    // in the field are not checked.
    const QString testo = (c.mid(8, 2) + u'/' + c.mid(5, 2) + u'/' + c.mid(0, 4)).trimmed();
    const QString letta = dataLetta(testo);
    return letta.isEmpty() ? QString(10, u' ') : letta;
}

QString TracciatoSevrin::stato(const QString &codice)
{
    return codice.compare(QLatin1String("IT"), Qt::CaseInsensitive) == 0 ? QStringLiteral("ITALIA") : codice;
}

} // namespace vm::guests
