/*
 * Describes the settings fields in one table and converts each kind of value between its stored
 * form and the text of its control. The table is built on the first call of campi() and shared
 * afterwards; the Tipo of an entry then picks the branch in regola(), mostra() and valore(). A
 * value goes to the form through mostra() and comes back through valore(), which therefore have to
 * agree on the text between them, such as "1" for a ticked box or "07.30" for a time. Number and
 * time parsing sits in small helpers that both directions draw on.
 */
#include "settings/CampiConfigurazione.h"

#include "shared/Conversioni.h"
#include "shared/ErroreEsecuzione.h"

#include "db/TextRules.h"

#include <QRegularExpression>

#include <cmath>

namespace vm::settings {

namespace {

using T = CampiConfigurazione::Tipo;

// Makes an entry whose control has the same name as its field; the VAT slots, where the two
// differ, are built by hand in elenco(). Left at its defaults, a Null field empties the control.
CampiConfigurazione::Campo campo(const char *nome, T tipo, bool comePrima = false, const char *predefinito = "")
{
    const QString n = QString::fromLatin1(nome);
    return {n, n, tipo, comePrima, QString::fromLatin1(predefinito)};
}

QList<CampiConfigurazione::Campo> elenco()
{
    // The order of the appends is the order callers get, so a new field's place here matters.
    QList<CampiConfigurazione::Campo> c;
    // Slot 1 pairs the field ValIva1 with the control Iva1 and the default "20"; slots 6 to 8 have
    // an empty default.
    for (int slot = 1; slot <= 8; ++slot)
        c.append({QStringLiteral("ValIva%1").arg(slot), QStringLiteral("Iva%1").arg(slot), T::SlotIva, false,
                  CampiConfigurazione::predefinitoSlot(slot)});
    for (const char *nome : {"RagSociale", "Indirizzo", "Cap", "Comune", "Provincia", "Piva", "CodFis", "Tel", "Fax",
                             "PercorsoBackup"})
        c.append(campo(nome, T::Testo, true));
    c.append(campo("VisualizzaIntestazione", T::Casella, true));
    c.append(campo("VisualizzaLogo", T::Casella, true));
    c.append(campo("prnDocs", T::Testo, true));
    for (const char *nome : {"SalvataggioAutomatico", "NascondiSitoFornitore", "AbilitaDiagnosticaErrori"})
        c.append(campo(nome, T::Casella, true));
    c.append(campo("MessaggioFineDoc", T::Testo, true));
    c.append(campo("MostraMessaggioFineDoc", T::Casella, true));
    for (const char *nome : {"Banca", "Cab", "Abi", "Cin", "CC", "Iban", "Agenzia"})
        c.append(campo(nome, T::Testo, true));
    c.append(campo("IvaPrenotazioni", T::Aliquota, true));
    c.append(campo("NumeroBackupDaMantenere", T::Intero, true));
    c.append(campo("IvaAbbuono", T::Aliquota, true));
    c.append(campo("IvaRistorante", T::Aliquota, true));
    c.append(campo("NascondiDataEdOraDiStampa", T::Casella, true));
    for (const char *nome : {"OraPropostaColazione", "OraPropostaPranzo", "OraPropostaCena"})
        c.append(campo(nome, T::Ora));
    c.append(campo("IvaPrenotazioniSale", T::Aliquota));
    for (const char *nome : {"PrezzoAggiuntivoPernottamento", "PrezzoAggiuntivoPernottamentoeColazione",
                             "PrezzoAggiuntivoMezzaPensione", "PrezzoAggiuntivoPensioneCompleta"})
        c.append(campo(nome, T::Importo));
    c.append(campo("IntervalloSale", T::Testo));
    c.append(campo("MessaggioModuloArrivo", T::Testo));
    for (const char *nome : {"MostraMessaggioModuloArrivo", "NascondiFirmeSchedaDiNotifica",
                             "NascondiFirmeSchedaDiNotificaDichiarante", "StampaModuloArrivoInDupliceCopia"})
        c.append(campo(nome, T::Casella));
    c.append(campo("PercorsoBackupAutomatico", T::Testo, true));
    c.append(campo("NomePersonalizzazione", T::Testo));
    c.append(campo("Sky", T::Casella));
    for (const char *nome : {"CodiceUtente", "CodiceHotel", "IDChiaveHotel"})
        c.append(campo(nome, T::Testo));
    c.append(campo("CheckIn", T::OraCheckIn));
    c.append(campo("CheckOut", T::OraCheckIn));
    c.append(campo("IvaSky", T::Aliquota));
    c.append(campo("ProceduraManualeSky", T::Booleano));
    c.append(campo("ProceduraAutomaticaSky", T::Booleano));
    // The "60" shown for a Null field equals the least value that valore() stores for this kind,
    // so saving an untouched form keeps it.
    c.append(campo("IntervalloAggiornamentoAutomaticoSky", T::IntervalloSky, false, "60"));
    for (const char *nome : {"prnPdf", "DNS", "TipoEsercizio", "Stelle"})
        c.append(campo(nome, T::Testo));
    c.append(campo("IvaSpiaggia", T::Aliquota));
    c.append(campo("IvaAbbuonoSpiaggia", T::Aliquota));
    for (const char *nome : {"DisabilitaControlloAggiornamenti", "NascondiIntestazioneInStampaDocumenti",
                             "NascondiLogoInStampaDocumenti"})
        c.append(campo(nome, T::Casella));
    c.append(campo("CheckInDalleOre", T::OraCheckIn));
    c.append(campo("CheckOutEntroLeOre", T::OraCheckIn));
    c.append(campo("IvaCentralino", T::Aliquota));
    c.append(campo("prnDocumenti", T::Testo));
    c.append(campo("MultiAzienda", T::Booleano));
    // Unlike MultiAzienda just above, a Null here leaves the control as it was.
    c.append(campo("UsaImposta", T::Booleano, true));
    return c;
}

// A whole-number setting, as its Long field holds one: a number beyond it is refused, never
// converted.
long long intero(double numero)
{
    // Rounding comes before the range test, so 2147483647.4 is still accepted while 2147483647.5
    // becomes 2147483648 and is refused. In the default rounding mode halves go to the even
    // number: 2.5 gives 2, 3.5 gives 4.
    const double arrotondato = std::nearbyint(numero);
    // Written as a negated "inside the range" so that NaN, for which both comparisons are false,
    // is refused too and never reaches the cast.
    if (!(arrotondato >= -2147483648.0 && arrotondato <= 2147483647.0))
        throw shared::ErroreEsecuzione(shared::ErroreEsecuzione::Overflow, QStringLiteral("Overflow"));
    return static_cast<long long>(arrotondato);
}

// The whole number typed ("1.000" is 1000), as the form has read it; the number another text
// begins with.
double interoDigitato(const QString &testo)
{
    const std::optional<double> letto = shared::LeggiNumeroDigitato(testo);
    // A reading with decimals is not taken: the text is read again from its start, where the comma
    // ends the number, so "12,5" gives 12. Without the first reading "1.000" would give 1.
    return letto && *letto == std::trunc(*letto) ? *letto : CampiConfigurazione::numeroIniziale(testo);
}

// Brings the forms a stored time may have to one type: a date as it is, a text through leggiOra(),
// anything else as a serial number. An unreadable text gives a default DateTime instead of an
// error.
vm::DateTime comeData(const vm::db::Value &valore)
{
    if (valore.kind() == vm::db::Value::Kind::Date)
        return valore.toDate();
    if (valore.kind() == vm::db::Value::Kind::Text)
        return CampiConfigurazione::leggiOra(valore.toString()).value_or(vm::DateTime());
    return vm::DateTime::fromSerial(valore.toDouble());
}

} // namespace

const QList<CampiConfigurazione::Campo> &CampiConfigurazione::campi()
{
    // Initialised once, on the first call; the reference handed out stays valid until the program
    // ends.
    static const QList<Campo> list = elenco();
    return list;
}

QString CampiConfigurazione::predefinitoSlot(int slot)
{
    // The entry at index 0 is a filler that lets the slot number index the array directly: slot 2
    // gives "10". The bounds test below must follow the array's length.
    static const char *const predefiniti[] = {"", "20", "10", "4", "21", "23", "", "", ""};
    return slot >= 0 && slot <= 8 ? QString::fromLatin1(predefiniti[slot]) : QString();
}

QString CampiConfigurazione::numeroComeTesto(double numero)
{
    return vm::db::TextRules::textOfNumber(numero);
}

QString CampiConfigurazione::oraComeTesto(const vm::DateTime &ora)
{
    // Both parts are padded to two digits and seconds are dropped: 7:05:40 shows as "07.05".
    return QStringLiteral("%1.%2").arg(ora.hour(), 2, 10, QLatin1Char('0')).arg(ora.minute(), 2, 10, QLatin1Char('0'));
}

std::optional<vm::DateTime> CampiConfigurazione::leggiOra(const QString &testo)
{
    // Point and colon are both separators and the seconds are optional. A text of this shape is
    // taken as a time before any date is tried, so "01.02.03" is 1:02:03.
    static const QRegularExpression ora(QStringLiteral("^\\s*(\\d{1,2})[.:](\\d{1,2})(?:[.:](\\d{1,2}))?\\s*$"));
    const auto m = ora.match(testo);
    if (m.hasMatch()) {
        const int h = m.captured(1).toInt();
        const int min = m.captured(2).toInt();
        const int s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
        if (h < 24 && min < 60 && s < 60)
            return vm::DateTime::fromTime(h, min, s);
        // A text shaped like a time but out of range ends here and is not tried as a date: "31.12"
        // gives nothing.
        return std::nullopt;
    }
    if (const auto data = vm::DateTime::parse(testo.trimmed()))
        return data->timeOnly();
    return std::nullopt;
}

double CampiConfigurazione::numeroIniziale(const QString &testo)
{
    static const QRegularExpression numero(QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+))"));
    const auto m = numero.match(testo);
    return m.hasMatch() ? m.captured(1).toDouble() : 0;
}

std::optional<shared::RegolaNumero> CampiConfigurazione::regola(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Aliquota:
    case Tipo::SlotIva: return shared::RegolaNumero::aliquota();
    case Tipo::Importo: return shared::RegolaNumero::importo();
    case Tipo::Intero:
    // The lower limit is 0 for the interval too; the minimum of 60 is applied only in valore(), so
    // a typed 30 meets this rule and is stored as 60.
    case Tipo::IntervalloSky: return shared::RegolaNumero::numeroIntero(0, shared::kMassimoLong);
    case Tipo::Testo:
    case Tipo::Casella:
    case Tipo::Ora:
    case Tipo::OraCheckIn:
    case Tipo::Booleano: break;
    }
    return std::nullopt;
}

QString CampiConfigurazione::mostra(Tipo tipo, const vm::db::Value &valore)
{
    switch (tipo) {
    case Tipo::Testo: return valore.toString();
    case Tipo::Casella:
    // Both kinds give the same two texts, which valore() compares with "1" on the way back.
    case Tipo::Booleano: return valore.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case Tipo::Aliquota: return numeroComeTesto(valore.toDouble());
    case Tipo::SlotIva: return valore.toDouble() == 0 ? QString() : numeroComeTesto(valore.toDouble());
    case Tipo::Importo: return shared::FormattaValuta(valore.toDouble());
    case Tipo::Intero:
    case Tipo::IntervalloSky: return numeroComeTesto(valore.toDouble());
    case Tipo::Ora:
    case Tipo::OraCheckIn: return oraComeTesto(comeData(valore));
    }
    return QString();
}

vm::db::Value CampiConfigurazione::valore(Tipo tipo, const QString &testo)
{
    switch (tipo) {
    case Tipo::Aliquota:
    case Tipo::SlotIva:
    case Tipo::Importo: return shared::ConvertiInNumero(testo);
    // The number is read first and then checked against the Long range, so "2147483648" throws
    // Overflow.
    case Tipo::Intero: return intero(interoDigitato(testo));
    case Tipo::IntervalloSky: {
        const double minuti = interoDigitato(testo);
        // The minimum is tested before the range check: 45, an empty text (read as 0) or a hugely
        // negative number all become 60 without an exception, while 90 stays 90.
        return minuti < 60 ? 60LL : intero(minuti);
    }
    case Tipo::Ora: {
        const auto ora = leggiOra(testo);
        // An unreadable time is stored as an empty Value here, whereas OraCheckIn below falls back
        // to noon.
        return ora ? vm::db::Value(*ora) : vm::db::Value();
    }
    case Tipo::OraCheckIn: return leggiOra(testo).value_or(vm::DateTime::fromTime(12, 0));
    // Stores a number, where Booleano stores a truth value; in both, any text other than exactly
    // "1" counts as unticked.
    case Tipo::Casella: return testo == u"1" ? 1 : 0;
    case Tipo::Booleano: return testo == u"1";
    case Tipo::Testo: break;
    }
    // Reached by Testo, whose text is stored unchanged, without trimming.
    return testo;
}

} // namespace vm::settings
