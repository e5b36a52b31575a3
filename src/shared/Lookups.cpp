/*
 * Answers small questions about the archive with one parameterised selection at a time. Most
 * lookups go through first(), which opens the archive, runs the query and hands back the first
 * column of the first row; text() and inUse() turn that into a string or a refusal. Methods that
 * need two columns, or must tell a missing row from a failed read, open the archive themselves.
 * Results are set inside a step of the error routine, so each variable starts with the value that
 * a failure should leave behind.
 */
#include "shared/Lookups.h"

#include "shared/Avvisi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/NumberIndex.h"

#include <cmath>

namespace vm::shared {

namespace {

using vm::db::Params;
using vm::db::Value;

// Colours are whole Windows RGB numbers.
Value colour(double colore)
{
    // Rounded to a whole number so that the comparison with the Colore column is between integers:
    // 255.0 is bound as 255.
    return Value(static_cast<long long>(std::llround(colore)));
}

QString sql(const char *text)
{
    // Enough for the query texts, which are plain ASCII; the messages with accented letters go
    // through fromUtf8 in inUse() instead.
    return QString::fromLatin1(text);
}

// A number as plain digits: "13", or "13.5" for a code that had decimals.
QString plainDigits(double value)
{
    // Below 9.0e15 a double holds whole numbers exactly and the cast cannot overflow. Larger
    // values and fractions are written with up to 15 significant digits.
    if (value == std::floor(value) && std::fabs(value) < 9.0e15)
        return QString::number(static_cast<long long>(value));
    return QString::number(value, 'g', 15);
}

} // namespace

// Only references are kept, so the three objects must outlive this one.
Lookups::Lookups(const StatoGlobale &stato, GestoreErrori &errori, Avvisi &avvisi)
    : m_stato(stato), m_errori(errori), m_avvisi(avvisi)
{
}

std::optional<Value> Lookups::first(const QString &query, const Params &params) const
{
    // The path is read from the shared state at each call, so a change of archive takes effect at
    // the next lookup.
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return std::nullopt;
    std::optional<Value> result;
    // A failed read leaves the result empty, just as a selection without rows does; callers of
    // first() cannot tell the two apart.
    m_errori.step([&] {
        const vm::db::Recordset rs = db->openRecordset(query, params);
        if (!rs.eof())
            result = rs.value(0);
    });
    return result;
}

QString Lookups::text(const QString &query, const Params &params) const
{
    const auto v = first(query, params);
    return v ? v->toString() : QString();
}

bool Lookups::inUse(const QString &query, const Params &params, const char *messaggio) const
{
    // A count gives a row even when it counts nothing, so an empty result here means the read
    // failed. Only a count of exactly 0 lets the deletion go on; 3, or no answer, shows the
    // message and returns true.
    const auto rows = first(query, params);
    if (rows && rows->toLong() == 0)
        return false;
    m_avvisi.messaggio(QString::fromUtf8(messaggio), Avvisi::Icona::Errore);
    return true;
}

double Lookups::ColoreTipologiaCamera(const QString &codiceTipologia) const
{
    const auto v = first(sql("SELECT Colore FROM TabellaTipologieCamere WHERE CodiceTipologia = ?"), {codiceTipologia});
    // A row whose Colore is null counts as having no colour, the same as a missing row.
    return v && !v->isNull() ? v->toDouble() : 0.0;
}

double Lookups::TrovaColoreTipologiaSala(const QString &codiceSala) const
{
    const auto v = first(sql("SELECT Colore FROM TabellaTipologieSale WHERE CodiceTipologia = ?"), {codiceSala});
    // Differs from the room lookup only in the fallback, which is the window background instead of
    // 0.
    return v && !v->isNull() ? v->toDouble() : ColoreSfondoFinestra;
}

QString Lookups::NomeTipologiaCamera(const QString &codiceTipologia) const
{
    return text(sql("SELECT NomeTipologia FROM TabellaTipologieCamere WHERE CodiceTipologia = ?"), {codiceTipologia});
}

QString Lookups::NomeArticoloSpiaggia(const QString &codiceArticolo) const
{
    return text(sql("SELECT Articolo FROM TabellaTipologieArticoliSpiaggia WHERE CodiceArticolo = ?"), {codiceArticolo});
}

QString Lookups::NomeSettoreSpiaggia(const QString &codiceSettore) const
{
    return text(sql("SELECT Settore FROM TabellaSettoriSpiaggia WHERE CodiceSettore = ?"), {codiceSettore});
}

QString Lookups::NomeAttrezzaturaSpiaggia(const QString &codiceAttrezzatura) const
{
    return text(sql("SELECT Attrezzatura FROM TabellaTipologieAttrezzatureSpiaggia WHERE CodiceAttrezzatura = ?"),
                {codiceAttrezzatura});
}

QString Lookups::NomePacchettoSpiaggia(const QString &codicePacchetto) const
{
    return text(sql("SELECT Pacchetto FROM TabellaTipologiePacchettiSpiaggia WHERE CodicePacchetto = ?"), {codicePacchetto});
}

QString Lookups::TipologiaDellaCamera(const QString &numeroCamera) const
{
    return text(sql("SELECT CodiceTipologia FROM TabellaStrutturaCamere WHERE NroCamera = ?"), {numeroCamera});
}

bool Lookups::EsisteCamera(const QString &numeroCamera) const
{
    const auto rows = first(sql("SELECT count(*) FROM TabellaStrutturaCamere WHERE NroCamera = ?"), {numeroCamera});
    // A failed read counts as no such room, the opposite of inUse(), where it counts as in use.
    return rows && rows->toLong() > 0;
}

bool Lookups::ArticoloSpiaggiaPrenotabile(const QString &codiceArticolo) const
{
    // Not done through first(), which gives nullopt both for a missing row and for a failed read.
    // Here a missing article leaves the starting value true, while a failed read returns false.
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return true;
    bool prenotabile = true;
    if (!m_errori.step([&] {
            const vm::db::Recordset rs =
                db->openRecordset(sql("SELECT Tipo FROM TabellaTipologieArticoliSpiaggia WHERE CodiceArticolo = ?"),
                                  {codiceArticolo});
            if (!rs.eof())
                prenotabile = rs.value(0).toString() != QLatin1String("Non Prenotabile");
        }))
        return false; // the article's kind could not be read
    return prenotabile;
}

QString Lookups::TipologiaCameraDaColore(double colore) const
{
    return text(sql("SELECT CodiceTipologia FROM TabellaTipologieCamere WHERE Colore = ?"), {colour(colore)});
}

QString Lookups::CodiceArticoloSpiaggiaDaColore(double colore) const
{
    return text(sql("SELECT CodiceArticolo FROM TabellaTipologieArticoliSpiaggia WHERE Colore = ?"), {colour(colore)});
}

QString Lookups::NomeArticoloSpiaggiaDaColore(double colore) const
{
    return text(sql("SELECT Articolo FROM TabellaTipologieArticoliSpiaggia WHERE Colore = ?"), {colour(colore)});
}

QString Lookups::CodiceSettoreDaColore(double colore) const
{
    return text(sql("SELECT CodiceSettore FROM TabellaSettoriSpiaggia WHERE Colore = ?"), {colour(colore)});
}

QString Lookups::DescrizionePrenotazione(std::int32_t indicePrenotazione) const
{
    // Opens the archive itself because it needs two columns of the same row, and first() returns
    // only one.
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return QString();
    QString descrizione;
    m_errori.step([&] {
        const vm::db::Recordset rs = db->openRecordset(
            sql("SELECT NumeroPrenotazione, DataPrenotazione FROM TabellaPrenotazioni WHERE Indice = ?"), {indicePrenotazione});
        // Leaves the lambda only; the description stays empty for an unknown booking.
        if (rs.eof())
            return;
        const Value numero = rs.value(0), data = rs.value(1);
        // An empty field adds nothing between the fixed words.
        descrizione = QStringLiteral("Prenotazione N° ") + (numero.isNull() ? QString() : QString::number(numero.toLong()))
                      + QStringLiteral(" del: ") + (data.isNull() ? QString() : data.toDate().toDateText());
    });
    return descrizione;
}

bool Lookups::ArticoloInListinoSpiaggia(const QString &codice, const QString &tipo) const
{
    // The values follow the order of the placeholders, Tipo and then Codice, which is the reverse
    // of this method's arguments.
    return inUse(sql("SELECT count(*) FROM TabellaListinoSpiaggia WHERE Tipo = ? AND Codice = ?"), {tipo, codice},
                 "Attenzione, impossibile cancellare l'articolo in quanto è presente nel listino prezzi");
}

bool Lookups::ArticoloInStrutturaSpiaggia(const QString &codiceArticolo) const
{
    return inUse(sql("SELECT count(*) FROM TabellaStrutturaSpiaggia WHERE CodiceArticolo = ?"), {codiceArticolo},
                 "Attenzione, impossibile cancellare l'articolo in quanto è presente nella spiaggia");
}

bool Lookups::TipologiaInStrutturaCamere(const QString &codiceTipologia) const
{
    return inUse(sql("SELECT count(*) FROM TabellaStrutturaCamere WHERE CodiceTipologia = ?"), {codiceTipologia},
                 "Attenzione, impossibile cancellare la camera in quanto è presente nella configurazione");
}

QString Lookups::TrovaCodice(const QString &nome, const QString &tipo, const QString &provincia) const
{
    // The province only narrows the search. When no town of that name is found in it, control
    // falls through to the table below, which looks for the name alone.
    if (tipo == QLatin1String("Comune") && !provincia.isEmpty()) {
        const QString codice =
            text(sql("SELECT Codice FROM TabellaCodiciComuni WHERE Comune = ? AND Provincia = ?"), {nome, provincia});
        if (!codice.isEmpty())
            return codice;
    }
    // Pairs each accepted kind with its query. Every query has a single placeholder, for the name,
    // so a new entry must keep that form to work with the shared call in the loop.
    static const struct {
        const char *tipo, *query;
    } kTables[] = {
        {"Comune", "SELECT Codice FROM TabellaCodiciComuni WHERE Comune = ?"},
        {"Stato", "SELECT Codice FROM TabellaCodiciStati WHERE Stato = ?"},
        {"Documento", "SELECT Codice FROM TabellaCodiciDocumenti WHERE Documento = ?"},
        {"Tipo Alloggiato", "SELECT Codice FROM TabellaCodiciTipoAlloggiato WHERE TipoAlloggiato = ?"},
    };
    for (const auto &t : kTables) {
        if (tipo == QLatin1String(t.tipo))
            return text(sql(t.query), {nome});
    }
    // A kind that matches no entry gives an empty code without opening the archive.
    return QString();
}

bool Lookups::CodiceAnagraficaUsato(const QString &codice, std::int32_t indiceAnagrafica) const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    bool found = true; // a registry that cannot be read never clears a code
    bool own = false;
    QString holder;
    // When the archive does not open, or the read fails before found is set, found stays true and
    // the code is reported as used with an empty holder.
    if (db) {
        m_errori.step([&] {
            const vm::db::Recordset rs = db->openRecordset(
                sql("SELECT Indice, RagSociale FROM TabellaAnagrafiche WHERE CodiceAnagrafica = ?"), {codice});
            found = !rs.eof();
            if (!found)
                return;
            holder = rs.value(1).toString();
            const Value indice = rs.value(0);
            // Index 0 stands for a guest not yet saved, so it never matches a row. If the row has
            // Indice 7, guest 7 may keep the code, while guest 8 or an unsaved guest is refused.
            own = indiceAnagrafica != 0 && !indice.isNull() && indice.toLong() == indiceAnagrafica;
        });
    }
    if (!found || own)
        return false;
    m_avvisi.messaggio(QStringLiteral("Codice anagrafica già utilizzato da: ") + holder, Avvisi::Icona::Errore);
    return true;
}

QString Lookups::NuovoCodiceAnagrafica() const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return QString();
    QString codice;
    const QString tabella = QStringLiteral("TabellaAnagrafiche");
    const QString campo = QStringLiteral("CodiceAnagrafica");
    // Both ways of finding the highest number consider only rows with Indice above 0, so they must
    // keep the same condition to agree.
    m_errori.step([&] {
        // The highest code through the index of the codes' numbers; an archive that the upgrade
        // has not reached yet is read whole.
        const Value largest = vm::db::NumberIndex::exists(*db, tabella, campo)
                                  ? vm::db::NumberIndex::highest(*db, tabella, campo, sql("Indice > 0"))
                                  : db->scalar(sql("SELECT max(val(CodiceAnagrafica)) FROM TabellaAnagrafiche WHERE Indice > 0"));
        // A highest value of 12 gives "13" and 12.5 gives "13.5"; null, when no row qualifies,
        // gives "1".
        codice = plainDigits(largest.isNull() ? 1.0 : largest.toDouble() + 1.0);
    });
    // Still empty when the step failed, so an empty string tells the caller that no code could be
    // worked out.
    return codice;
}

} // namespace vm::shared
