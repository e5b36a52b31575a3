/*
 * Reads the settings row into the shared configuration, driven by a table that ties each field
 * name to a member, a default and a rule. copiaRiga walks that table and runs each entry as its
 * own step of the error handler; within it campoRichiesto fetches the value and assegna picks
 * value or default and converts it by the member's type. Conversion failures are thrown, so a step
 * either assigns a whole value or leaves the member alone. The tax labels and the hall slots are
 * derived from the copies, so they are set after the fields. Printer names are read separately,
 * straight from their own query.
 */
#include "shared/ConfigurationLoader.h"

#include "shared/ErroreEsecuzione.h"
#include "shared/GestoreErrori.h"

#include "core/Paths.h"
#include "db/Database.h"

#include <QDir>

#include <cmath>
#include <limits>
#include <variant>
#include <vector>

namespace vm::shared {

namespace {

using vm::DateTime;
using vm::db::Value;
using Configurazione = StatoGlobale::Configurazione;
using Long = StatoGlobale::Long;

// How a field becomes its copy.
enum class Regola {
    Valore,         // the value; Null gives the default
    // Applies to text values only, and only to the exactly empty text: a single space still counts
    // as a value.
    VuotoComeNullo, // the empty text reads as Null too
    UnoZero,        // 1 gives True, 0 False, Null the default, any other value changes nothing
};

using Copia = std::variant<Long Configurazione::*, double Configurazione::*, DateTime Configurazione::*,
                           QString Configurazione::*, bool Configurazione::*>;

// One row of the settings table. The type of the member that copia points to selects the
// conversion, and seNullo passes through the same conversion as a stored value, so a default must
// be convertible to that type.
struct Voce {
    const char *campo;
    Copia copia;
    Value seNullo;
    Regola regola = Regola::Valore;
};

// Being noreturn, it lets callers use it as the last statement of a branch: nothing after it runs.
[[noreturn]] void nonConvertibile()
{
    throw ErroreEsecuzione(ErroreEsecuzione::TipoNonCorrispondente, QStringLiteral("Tipo non corrispondente"));
}

double numero(const Value &v)
{
    if (v.kind() != Value::Kind::Text)
        return v.toDouble();
    bool ok = false;
    // Text may carry a decimal comma or outer blanks: " 10,5 " reads as 10.5. The empty text is no
    // number and raises the type error, as does "1.234,5", which turns into "1.234.5".
    const double d = QString(v.toString()).trimmed().replace(u',', u'.').toDouble(&ok);
    if (!ok)
        nonConvertibile();
    return d;
}

Long intero(const Value &v)
{
    // Whole numbers round half to even, as the old conversion to Long did.
    const double d = std::nearbyint(numero(v));
    // The range is tested before the cast because converting an out-of-range double to an integer
    // type is undefined in C++. Under the default rounding mode 2.5 has become 2 and 3.5 has
    // become 4 by now.
    if (d < double(std::numeric_limits<Long>::min()) || d > double(std::numeric_limits<Long>::max()))
        throw ErroreEsecuzione(ErroreEsecuzione::Overflow, QStringLiteral("Overflow"));
    return Long(d);
}

DateTime data(const Value &v)
{
    switch (v.kind()) {
    case Value::Kind::Date: return v.toDate();
    case Value::Kind::Text: {
        const auto d = DateTime::parse(v.toString());
        if (!d)
            nonConvertibile();
        return *d;
    }
    case Value::Kind::Binary: nonConvertibile();
    // Numeric kinds are taken as date serials.
    default: return DateTime::fromSerial(v.toDouble());
    }
}

bool vero(const Value &v)
{
    // Any number but 0 is true, so -1 and 1 both count as true; text is left to the value's own
    // reading.
    return v.kind() == Value::Kind::Text ? v.toBool() : numero(v) != 0;
}

// Settings copies in the order of the table's fields: the reading of one field may depend on a
// field read before it (AbilitaDiagnosticaErrori decides how later failures are shown).
const std::vector<Voce> &voci()
{
    // Built once, on the first call, so the default backup folder is worked out then and kept for
    // the life of the program. A new setting needs just one entry here, placed where its order
    // suits the fields that depend on it.
    static const std::vector<Voce> table = {
        {"Righe", &Configurazione::RigheCamere, 0},
        {"Colonne", &Configurazione::ColonneCamere, 0},
        {"RigheSpiaggia", &Configurazione::RigheSpiaggia, 0},
        {"ColonneSpiaggia", &Configurazione::ColonneSpiaggia, 0},
        {"AbilitaDiagnosticaErrori", &Configurazione::AbilitaDiagnosticaErrori, false},
        {"IvaPrenotazioni", &Configurazione::IvaPrenotazioni, 0.0},
        {"NumeroBackupDaMantenere", &Configurazione::NumeroBackupDaMantenere, 0},
        {"PercorsoBackup", &Configurazione::PercorsoBackup, ConfigurationLoader::percorsoBackupPredefinito()},
        {"IvaAbbuono", &Configurazione::IvaAbbuono, 0.0},
        {"IvaRistorante", &Configurazione::IvaRistorante, 0.0},
        {"OraPropostaColazione", &Configurazione::OraPropostaColazione, DateTime::fromTime(0, 0)},
        {"OraPropostaPranzo", &Configurazione::OraPropostaPranzo, DateTime::fromTime(0, 0)},
        {"OraPropostaCena", &Configurazione::OraPropostaCena, DateTime::fromTime(0, 0)},
        {"IvaPrenotazioniSale", &Configurazione::IvaPrenotazioniSale, 0.0},
        {"PrezzoAggiuntivoPernottamento", &Configurazione::PrezzoAggiuntivoPernottamento, 0.0},
        {"PrezzoAggiuntivoPernottamentoeColazione", &Configurazione::PrezzoAggiuntivoPernottamentoeColazione, 0.0},
        {"PrezzoAggiuntivoMezzaPensione", &Configurazione::PrezzoAggiuntivoMezzaPensione, 0.0},
        {"PrezzoAggiuntivoPensioneCompleta", &Configurazione::PrezzoAggiuntivoPensioneCompleta, 0.0},
        {"IntervalloSale", &Configurazione::IntervalloSale, "1 Ora", Regola::VuotoComeNullo},
        {"PercorsoBackupAutomatico", &Configurazione::PercorsoBackupAutomatico,
         ConfigurationLoader::percorsoBackupPredefinito()},
        {"NomePersonalizzazione", &Configurazione::NomePersonalizzazione, ""},
        {"Sky", &Configurazione::SkyAbilitato, false, Regola::UnoZero},
        {"IvaSky", &Configurazione::IvaSky, 0.0},
        {"CheckIn", &Configurazione::CheckIn, DateTime::fromTime(12, 0)},
        {"CheckOut", &Configurazione::CheckOut, DateTime::fromTime(12, 0)},
        {"ProceduraAutomaticaSky", &Configurazione::ProceduraAutomaticaSky, false},
        {"IntervalloAggiornamentoAutomaticoSky", &Configurazione::IntervalloAggiornamentoAutomaticoSky, 60},
        {"IvaSpiaggia", &Configurazione::IvaSpiaggia, 0.0},
        {"StagionaleDal", &Configurazione::StagionaleDal, "01/06", Regola::VuotoComeNullo},
        {"StagionaleAl", &Configurazione::StagionaleAl, "15/09", Regola::VuotoComeNullo},
        {"IvaAbbuonoSpiaggia", &Configurazione::IvaAbbuonoSpiaggia, 0.0},
        {"DisabilitaControlloAggiornamenti", &Configurazione::DisabilitaControlloAggiornamenti, false},
        {"CheckInDalleOre", &Configurazione::CheckInDalleOre, DateTime::fromTime(12, 0)},
        {"AbilitaGestioneCentralinoTelefonico", &Configurazione::AbilitaGestioneCentralinoTelefonico, false},
        {"Centralino", &Configurazione::Centralino, ""},
        {"IvaCentralino", &Configurazione::IvaCentralino, 0.0},
        {"SecondiAggiornamentoCentralino", &Configurazione::SecondiAggiornamentoCentralino, 60.0},
        {"CostoAlMinutoCentralino", &Configurazione::CostoAlMinutoCentralino, 0.0},
        {"UtilizzaTabelladiCorrispondenzaCamere", &Configurazione::UtilizzaTabelladiCorrispondenzaCamere, false},
        // MultiAzienda, kept by the document rules, comes here in the table's order.
        {"UsaImposta", &Configurazione::UsaImposta, false},
    };
    return table;
}

void assegna(const Voce &voce, const Value &valore, Configurazione &copie)
{
    const bool nullo = valore.isNull()
                       || (voce.regola == Regola::VuotoComeNullo && valore.kind() == Value::Kind::Text
                           && valore.toString().isEmpty());
    // From here on a default and a stored value are treated alike, except that a default skips the
    // 1/0 rule below.
    const Value &v = nullo ? voce.seNullo : valore;
    // Stricter than vero: 1 and 0 are stored, while -1 or 2 leave the copy as it was. The entry
    // must point to a bool member, otherwise std::get throws std::bad_variant_access.
    if (voce.regola == Regola::UnoZero && !nullo) {
        const double n = numero(v);
        if (n == 1 || n == 0)
            copie.*std::get<bool Configurazione::*>(voce.copia) = n == 1;
        return;
    }
    // Calls the lambda with the member pointer that the variant holds. The conversion finishes
    // before the assignment, so one that throws leaves the old setting in place. The last branch
    // takes whatever type is left, which is bool now; a further type in Copia needs its own branch
    // above it.
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(copie.*member)>;
            if constexpr (std::is_same_v<T, Long>)
                copie.*member = intero(v);
            else if constexpr (std::is_same_v<T, double>)
                copie.*member = numero(v);
            else if constexpr (std::is_same_v<T, DateTime>)
                copie.*member = data(v);
            else if constexpr (std::is_same_v<T, QString>)
                copie.*member = v.toString();
            else
                copie.*member = vero(v);
        },
        voce.copia);
}

// Keeps a missing field apart from a Null one: the first is thrown as an error, the second is
// returned so that assegna can apply the default.
Value campoRichiesto(const ConfigurationLoader::Campo &campo, const char *nome)
{
    const auto v = campo(QString::fromLatin1(nome));
    if (!v)
        throw vm::db::DbError(vm::db::err::ItemNotFound, QStringLiteral("Elemento non trovato in questa raccolta."));
    return *v;
}

} // namespace

ConfigurationLoader::ConfigurationLoader(StatoGlobale &stato, GestoreErrori &errori, bool *multiAzienda)
    : m_stato(stato), m_errori(errori), m_multiAzienda(multiAzienda)
{
}

QString ConfigurationLoader::percorsoBackupPredefinito()
{
    // join gives no promise of a trailing separator here, so it is appended explicitly.
    return vm::core::Paths::join(QDir::homePath(), QStringLiteral("BackupVelmora")) + QDir::separator();
}

void ConfigurationLoader::copiaRiga(const Campo &campo, Configurazione &copie, GestoreErrori &errori, bool *multiAzienda)
{
    for (const Voce &voce : voci()) {
        // MultiAzienda has no entry in the table because its target lies outside the
        // configuration. It is read just before UsaImposta, in a step of its own, so its failure
        // does not keep UsaImposta from being read.
        if (multiAzienda && qstrcmp(voce.campo, "UsaImposta") == 0)
            errori.step([&] { *multiAzienda = vero(campoRichiesto(campo, "MultiAzienda")); });
        errori.step([&] { assegna(voce, campoRichiesto(campo, voce.campo), copie); });
    }
    // Taken from the copy, not from the row: if UsaImposta could not be read, the labels follow
    // the value it had before.
    const bool imposta = copie.UsaImposta;
    copie.SiglaImposta = imposta ? QStringLiteral("Imp") : QStringLiteral("Iva");
    copie.DescrizioneImposta = imposta ? QStringLiteral("Imposta") : QStringLiteral("Iva");
}

ConfigurationLoader::Campo ConfigurationLoader::campiDi(const vm::db::Recordset &riga)
{
    // The recordset is captured by reference: the returned function must not outlive it, and reads
    // whichever row is current at the time of the call.
    return [&riga](const QString &nome) -> std::optional<Value> {
        if (!riga.hasField(nome))
            return std::nullopt;
        return riga.value(nome);
    };
}

void ConfigurationLoader::CaricaConfigurazioni()
{
    if (const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio)) {
        vm::db::Recordset riga;
        // The && matters: eof is asked only once the query has succeeded.
        if (m_errori.step([&] { riga = db->openRecordset(QStringLiteral("select * from configurazioni ")); })
            && !riga.eof())
            copiaRiga(campiDi(riga), m_stato.configurazione, m_errori, m_multiAzienda);
    }
    // Runs even when the archive did not open, so the slots always get another derivation from the
    // present IntervalloSale. The text is passed by reference out of the same structure, which
    // works because the function writes only the other two fields.
    ImpostaIntervalloSale(m_stato.configurazione, m_stato.configurazione.IntervalloSale);
}

void ConfigurationLoader::LeggiStampantiConfigurate()
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return;
    vm::db::Recordset riga;
    if (!m_errori.step([&] { riga = db->openRecordset(QStringLiteral(" SELECT * FROM configurazioni where indice > 0")); })
        || riga.eof())
        return;
    StatoGlobale::Stampanti &s = m_stato.stampanti;
    const std::pair<const char *, QString *> campi[] = {
        {"prnDocs", &s.NomeStampanteDocs}, {"prnDocumenti", &s.NomeStampanteDocumenti}, {"prnPdf", &s.NomeStampantePdf}};
    // One step for each printer, so a missing field leaves that name unchanged and the others are
    // still read.
    for (const auto &[campo, nome] : campi)
        m_errori.step([&] { *nome = riga.value(QString::fromLatin1(campo)).toString(); });
}

void ConfigurationLoader::ImpostaIntervalloSale(Configurazione &copie, const QString &intervallo)
{
    // Slots for each day and the minutes of each: wherever minutes are given, the two multiply to
    // 1440, as in 96 x 15 or 8 x 180.
    static const struct {
        const char *testo;
        Long intervalli;
        int minuti; // 0: the duration stays as it was
    } kIntervalli[] = {
        {"15 Min.", 96, 15}, {"30 Min.", 48, 30}, {"1 Ora", 24, 60},     {"3 Ore", 8, 180},
        {"6 Ore", 4, 360},   {"12 Ore", 2, 720},  {"24 Ore", 1, 0},
    };
    for (const auto &i : kIntervalli) {
        if (intervallo != QLatin1String(i.testo))
            continue;
        copie.NumeroIntervalliSale = i.intervalli;
        // Split into hours and minutes: 180 gives 3:00 and 15 gives 0:15.
        if (i.minuti)
            copie.DurataIntervalloSale = DateTime::fromTime(i.minuti / 60, i.minuti % 60);
        return;
    }
}

} // namespace vm::shared
