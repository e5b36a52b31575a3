/*
 * Loads, checks, saves and deletes the payment terms of TabellaPagamenti. A form gets a term from
 * Leggi, which can also hand back the stored row whole; ControlloCampi judges the typed entries,
 * and Registra or Cancella take that row back to detect a change made meanwhile by another
 * workstation. Registra does not call ControlloCampi itself, so a caller that skips it gets
 * fractions cut to their whole part instead of refused. The column names in dichiarato, leggi and
 * Registra have to agree.
 */
#include "documents/TerminiPagamento.h"

#include "shared/Conversioni.h"
#include "shared/ErroreEsecuzione.h"
#include "shared/GestoreErrori.h"
#include "shared/NumeroDigitato.h"
#include "shared/RegistrazioneRiga.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/TextRules.h"

#include <cmath>

namespace vm::documents {

namespace {

// Null stays apart from 0: a row without NumeroDiRate gives nullopt, one holding 0 gives 0.
std::optional<std::int32_t> intero(const vm::db::Value &v)
{
    if (v.isNull())
        return std::nullopt;
    return std::int32_t(v.toLong());
}

std::optional<QString> testoFacoltativo(const vm::db::Value &v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

vm::db::Recordset termine(const vm::db::Database &db, const QString &descrizione)
{
    // The description is bound as a parameter, so an apostrophe in it does not break the query.
    return db.openRecordset(QStringLiteral("SELECT * FROM TabellaPagamenti WHERE DescrizionePagamento = ?"), {descrizione});
}

} // namespace

const shared::TabellaRecord &TerminiPagamento::dichiarato()
{
    // Built on the first call and kept, so the reference handed out stays valid. The two flags are
    // declared as integers because they are stored as 1 or 0.
    static const shared::TabellaRecord t =
        shared::TabellaRecord(QStringLiteral("TabellaPagamenti"), QStringLiteral("DescrizionePagamento"))
            .proprie(shared::TipoValore::Testo, {"Nota", "DecorrenzaRate", "RipartizioneIva"})
            .proprie(shared::TipoValore::Intero, {"NumeroDiRate", "GiorniTraRate", "MesiTraRate", "GiorniDaPrimaRata", "MesiDaPrimaRata",
                                                  "SegnaPagato", "InStampaRiba"});
    return t;
}

TerminiPagamento::TerminiPagamento(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

QStringList TerminiPagamento::Descrizioni() const
{
    return m_errori.columnTexts(m_stato.programma.PercorsoArchivio, QStringLiteral("SELECT DescrizionePagamento FROM TabellaPagamenti"));
}

std::optional<TerminePagamento> TerminiPagamento::leggi(const vm::db::Database &db, const QString &descrizione)
{
    const vm::db::Recordset rs = termine(db, descrizione);
    if (rs.eof())
        return std::nullopt;
    TerminePagamento t;
    t.DescrizionePagamento = rs[QStringLiteral("DescrizionePagamento")].toString();
    t.Nota = rs[QStringLiteral("Nota")].toString();
    t.NumeroDiRate = intero(rs[QStringLiteral("NumeroDiRate")]);
    t.GiorniTraRate = intero(rs[QStringLiteral("GiorniTraRate")]);
    t.MesiTraRate = intero(rs[QStringLiteral("MesiTraRate")]);
    t.GiorniDaPrimaRata = intero(rs[QStringLiteral("GiorniDaPrimaRata")]);
    t.MesiDaPrimaRata = intero(rs[QStringLiteral("MesiDaPrimaRata")]);
    t.DecorrenzaRate = testoFacoltativo(rs[QStringLiteral("DecorrenzaRate")]);
    t.RipartizioneIva = testoFacoltativo(rs[QStringLiteral("RipartizioneIva")]);
    // A flag is true for exactly 1, the value Registra writes for a ticked box.
    t.SegnaPagato = rs[QStringLiteral("SegnaPagato")].toLong() == 1;
    t.InStampaRiba = rs[QStringLiteral("InStampaRiba")].toLong() == 1;
    return t;
}

std::optional<TerminePagamento> TerminiPagamento::Leggi(const QString &descrizione, shared::RigheCaricate *lettura) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return std::nullopt;
    std::optional<TerminePagamento> t;
    m_errori.step([&] {
        // Both reads are made on one snapshot. Without it another workstation could save between
        // them, and `lettura` would hold the new row while the form shows the old term; the later
        // save would then find no change and overwrite that work.
        const vm::db::ReadSnapshot istantanea(*db);
        if (lettura)
            *lettura = shared::RegistrazioneRiga::leggi(*db, dichiarato(), descrizione);
        t = leggi(*db, descrizione);
    });
    return t;
}

QString TerminiPagamento::ControlloCampi(const Voci &voci)
{
    if (voci.DescrizionePagamento.isEmpty())
        return QStringLiteral("Immettere descrizione pagamento");
    double rate = 1;
    try {
        rate = shared::ConvertiInNumero(voci.NumeroDiRate);
    } catch (const shared::ErroreEsecuzione &) {
        // A digit string too long for any number ends here, so it gets the message of the upper
        // limit.
        return QStringLiteral("Immettere Numero di rate non superiore a %1").arg(MassimoRate);
    }
    // An empty entry converts to 0 and stops here, as "0,5" does. "999,5" passes this test and the
    // next, being below 1000, and is refused by the whole-number rule further down.
    if (rate < 1)
        return QStringLiteral("Immettere Numero di rate");
    // Every instalment is a row written at each save of a document: a count in the millions would
    // hold the program for minutes.
    if (rate >= MassimoRate + 1)
        return QStringLiteral("Immettere Numero di rate non superiore a %1").arg(MassimoRate);
    // Each count is stored whole: one typed that is no whole number ("2,9", "3 rate", "1.5") is
    // refused by its name, never stored as another number.
    using shared::RegolaNumero;
    // Days and months may be negative, down to the lowest Long, which lies one further from zero
    // than the highest.
    const RegolaNumero scarto = RegolaNumero::numeroIntero(-shared::kMassimoLong - 1, shared::kMassimoLong);
    const struct {
        const QString &testo;
        const char *nome;
        RegolaNumero regola;
    } conteggi[] = {{voci.NumeroDiRate, "Numero di rate", RegolaNumero::numeroIntero(1, MassimoRate)},
                    {voci.GiorniDaPrimaRata, "Giorni dalla prima rata", scarto},
                    {voci.MesiDaPrimaRata, "Mesi dalla prima rata", scarto},
                    {voci.GiorniTraRate, "Giorni tra rate", scarto},
                    {voci.MesiTraRate, "Mesi tra rate", scarto}};
    // The entries are tried in the order of the table and the first refusal is returned.
    for (const auto &c : conteggi)
        if (const shared::NumeroLetto letto = shared::LeggiNumeroCampo(c.testo, QString::fromUtf8(c.nome), c.regola); !letto)
            return letto.messaggio;
    return QString();
}

std::int32_t TerminiPagamento::ParteIntera(const QString &testo)
{
    const double parte = std::floor(shared::ConvertiInNumero(testo));
    // Checked before the cast, because converting a double outside the range of int32 is
    // undefined. The test sees the floored value: "2147483647,9" becomes 2147483647 and passes,
    // "-2147483648,5" becomes -2147483649 and throws.
    if (parte < -2147483648.0 || parte > 2147483647.0)
        throw shared::ErroreEsecuzione(shared::ErroreEsecuzione::Overflow, QStringLiteral("Overflow"));
    return std::int32_t(parte);
}

bool TerminiPagamento::Registra(const Voci &voci, const shared::RigheCaricate &caricata,
                                std::optional<shared::AltraPostazione::Scontro> *scontro)
{
    // Named by the description read: another description saved is another term, compared with nothing.
    const QString letta = caricata.valore(1, QStringLiteral("DescrizionePagamento")).toString();
    const shared::AltraPostazione::Record record{QStringLiteral("il pagamento ") + letta, false};
    return m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("Il pagamento non è stato registrato."),
                          [&](const vm::db::Database &db) {
                              // The row is built inside the write, so an Overflow thrown by
                              // ParteIntera makes the save fail with nothing stored. The
                              // description is not among these fields: it goes in below as the
                              // key.
                              shared::RigaRecord adesso(dichiarato());
                              adesso.imposta(QStringLiteral("Nota"), voci.Nota)
                                  .imposta(QStringLiteral("NumeroDiRate"), ParteIntera(voci.NumeroDiRate))
                                  .imposta(QStringLiteral("GiorniTraRate"), ParteIntera(voci.GiorniTraRate))
                                  .imposta(QStringLiteral("MesiTraRate"), ParteIntera(voci.MesiTraRate))
                                  .imposta(QStringLiteral("GiorniDaPrimaRata"), ParteIntera(voci.GiorniDaPrimaRata))
                                  .imposta(QStringLiteral("MesiDaPrimaRata"), ParteIntera(voci.MesiDaPrimaRata))
                                  .imposta(QStringLiteral("DecorrenzaRate"), voci.DecorrenzaRate)
                                  .imposta(QStringLiteral("RipartizioneIva"), voci.RipartizioneIva)
                                  .imposta(QStringLiteral("SegnaPagato"), voci.SegnaPagato ? 1 : 0)
                                  .imposta(QStringLiteral("InStampaRiba"), voci.InStampaRiba ? 1 : 0);
                              // Without `scontro` there is nowhere to report a clash, so an empty
                              // RigheCaricate takes the place of `caricata` and no loaded row is
                              // compared.
                              const shared::RegistrazioneRiga::Esito esito = shared::RegistrazioneRiga::registra(
                                  db, dichiarato(), scontro ? caricata : shared::RigheCaricate(),
                                  {vm::db::Value(voci.DescrizionePagamento), adesso, {}}, record);
                              if (scontro)
                                  *scontro = esito.scontro;
                          });
}

TerminiPagamento::Cancellazione TerminiPagamento::Cancella(const QString &descrizione, const shared::RigheCaricate &caricata,
                                                           std::optional<shared::AltraPostazione::Conflitto> *conflitto)
{
    const shared::AltraPostazione::Record record{
        QStringLiteral("il pagamento ") + caricata.valore(1, QStringLiteral("DescrizionePagamento")).toString(), false};
    bool esisteva = false;
    std::optional<shared::AltraPostazione::Scontro> scontro;
    const bool scritto = m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("Il pagamento non è stato cancellato."), [&](const vm::db::Database &db) {
            // Looked up before the deletion, since afterwards the row is gone and Cancellato could
            // not be told from NonEsiste.
            esisteva = !termine(db, descrizione).eof();
            scontro = shared::RegistrazioneRiga::cancella(db, dichiarato(), caricata, vm::db::Value(descrizione), record);
        });
    if (!scritto)
        return Cancellazione::NonEseguita;
    // The clash is tested before `esisteva`: a term changed elsewhere does exist, and `esisteva`
    // alone would report it as deleted.
    if (scontro) {
        if (conflitto)
            *conflitto = scontro->conflitto;
        return Cancellazione::AltraPostazione;
    }
    return esisteva ? Cancellazione::Cancellato : Cancellazione::NonEsiste;
}

} // namespace vm::documents
