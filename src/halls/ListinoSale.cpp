/*
 * Reads, checks and writes the hall price list and its companion table of meal prices. A row goes
 * from typed texts through controlla, which names the first box to refuse, to salva, which
 * converts the same texts to numbers and hands them to registra. The RigheCaricate filled while
 * reading travels with the row into a save or a deletion, where it is what the stored row is
 * compared with. Saves and deletions both ask puoScrivere first, and the two tables share
 * registra, cancellaDa and esisteIn, differing in their declared columns and message texts.
 */
#include "halls/ListinoSale.h"

#include "rooms/RigheElenco.h"

#include "shared/RegistrazioneRiga.h"
#include "shared/RigheCaricate.h"

#include "shared/ControlloPermessi.h"
#include "shared/GestoreErrori.h"
#include "shared/NumeroDigitato.h"
#include "shared/StatoGlobale.h"

#include "core/ItalianFormat.h"
#include "db/Database.h"

namespace vm::halls {

namespace {

// A price row and a row of the meals as the messages name them: by their list as the list read it.
shared::AltraPostazione::Record prezzoSalaNominato(const shared::RigheCaricate &caricata, std::int32_t indice)
{
    return rooms::RigheElenco::record(caricata.valore(indice, QStringLiteral("Listino")).toString());
}

shared::AltraPostazione::Record pastiNominati(const shared::RigheCaricate &caricata, std::int32_t indice)
{
    return {QStringLiteral("la riga dei pasti del listino ") + caricata.valore(indice, QStringLiteral("Listino")).toString(), true};
}

} // namespace

namespace {

using rooms::Rifiuto;

QString dueDecimali(const vm::db::Value &v)
{
    // A null price stays an empty text and is not formatted as if it were zero.
    return v.isNull() ? QString() : vm::core::ItalianFormat::formatNumber(v.toDouble(), 2, false);
}

// The search conditions on whole values, for the texts that are not empty.
void filtra(shared::RigheCaricate::Selezione &selezione, const char *campo, const QString &valore)
{
    // An empty text adds no condition, which means any value of that column. Otherwise one "?" and
    // one parameter are added together, in the same order: with only listino set, "Indice > 0"
    // becomes "Indice > 0 AND Listino = ?" with one parameter. The condition must already hold
    // something, since each piece starts with AND, and campo goes straight into the SQL, so it has
    // to be a column name written in the code.
    if (valore.isEmpty())
        return;
    selezione.condizione += QStringLiteral(" AND %1 = ?").arg(QLatin1String(campo));
    selezione.parametri.push_back(valore);
}

// A price of the lists: an amount, refused when it is no number.
shared::NumeroLetto prezzoListino(const QString &testo, const QString &campo)
{
    return shared::LeggiNumeroCampo(testo, campo, shared::RegolaNumero::importo());
}

// A VAT rate of the list: no rate has thousands, so a point is its decimal comma ("10.5" is 10,5).
shared::NumeroLetto aliquotaListino(const QString &testo, const QString &campo)
{
    return shared::LeggiNumeroCampo(QString(testo).replace(u'.', u','), campo, shared::RegolaNumero::aliquota());
}

} // namespace

ListinoSale::ListinoSale(const shared::StatoGlobale &stato, shared::GestoreErrori &errori) : m_stato(stato), m_errori(errori) {}

bool ListinoSale::puoScrivere() const
{
    using shared::ControlloPermessi;
    // Both salva and cancellaDa ask this before they write and just return false when it is
    // denied, with no message of their own.
    return ControlloPermessi(m_stato).consente(ControlloPermessi::Area::Listini, ControlloPermessi::Azione::Modifica);
}

// The checks stop at the first refusal, whose second text names the box concerned.
// descrizioneImposta serves only to word the messages and has no part in the outcome.
std::optional<Rifiuto> ListinoSale::controlla(const RigaListinoSale &riga, const QString &descrizioneImposta)
{
    if (riga.listino.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione, inserire un listino!"), QStringLiteral("Listino")};
    if (riga.codiceTipologia.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione, inserire un codice tipologia!"), QStringLiteral("CodiceTipologia")};
    const shared::NumeroLetto prezzo = prezzoListino(riga.prezzo, QStringLiteral("Prezzo"));
    if (!prezzo)
        return Rifiuto{prezzo.messaggio, QStringLiteral("Prezzo")};
    // Zero is tested apart from the reading because a text can be a proper amount and still be no
    // price; the VAT rate below is treated the same way.
    if (*prezzo.valore == 0)
        return Rifiuto{QStringLiteral("Attenzione, inserire un prezzo!"), QStringLiteral("Prezzo")};
    const shared::NumeroLetto iva = aliquotaListino(riga.iva, descrizioneImposta);
    if (!iva)
        return Rifiuto{iva.messaggio, QStringLiteral("Iva")};
    if (*iva.valore == 0)
        return Rifiuto{QStringLiteral("Attenzione, inserire ") + descrizioneImposta + u'!', QStringLiteral("Iva")};
    return std::nullopt;
}

std::optional<Rifiuto> ListinoSale::controlla(const RigaPastiSale &riga)
{
    if (riga.listino.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione, inserire un listino!"), QStringLiteral("ListinoPasti")};
    // Unlike a hall price, a meal price of 0 is not refused: the three texts only have to read as
    // amounts. The pairs hold references to the row's own texts, so riga must outlive the loop, as
    // it does here.
    const std::pair<const QString &, const char *> prezzi[] = {{riga.colazione, "Colazione"}, {riga.pranzo, "Pranzo"}, {riga.cena, "Cena"}};
    for (const auto &[testo, campo] : prezzi)
        if (const shared::NumeroLetto letto = prezzoListino(testo, QString::fromLatin1(campo)); !letto)
            return Rifiuto{letto.messaggio, QString::fromLatin1(campo)};
    return std::nullopt;
}

QList<QStringList> ListinoSale::righe(const QString &listino, const QString &codiceTipologia, const QString &evento,
                                      shared::RigheCaricate *caricate) const
{
    // With all three texts empty the condition stays "Indice > 0", and the rows of every list are
    // asked for.
    shared::RigheCaricate::Selezione selezione{QStringLiteral("TabellaListinoSale"), QStringLiteral("Indice > 0"), {}};
    filtra(selezione, "Listino", listino);
    filtra(selezione, "CodiceTipologia", codiceTipologia);
    filtra(selezione, "Evento", evento);
    return rooms::RigheElenco::leggi(m_errori, m_stato.programma.PercorsoArchivio,
                                     QStringLiteral("Indice, Listino, CodiceTipologia, Evento, Giorno, Prezzo, Iva"), selezione,
                                     QStringLiteral("Listino, Indice"), 5, caricate);
}

QList<QStringList> ListinoSale::righePasti(const QString &listino, const QString &evento, shared::RigheCaricate *caricate) const
{
    shared::RigheCaricate::Selezione selezione{QStringLiteral("TabellaPastiSale"), QStringLiteral("Indice > 0"), {}};
    filtra(selezione, "Listino", listino);
    filtra(selezione, "Evento", evento);
    // The loop below reads the columns by position, from 0 to 5, so their order here and those
    // indexes must change together. The WHERE is the selection's own condition, which keeps the
    // displayed rows and those in caricate on the same filter.
    const QString sql = QStringLiteral("SELECT Indice, Listino, Evento, Colazione, Pranzo, Cena FROM TabellaPastiSale WHERE ")
                        + selezione.condizione + QStringLiteral(" ORDER BY Indice");
    QList<QStringList> righe;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    // An archive that does not open gives an empty list, just like a search with no match, and
    // leaves caricate as it was.
    if (!db)
        return righe;
    m_errori.step([&] {
        // Emptied inside the step, so that running it again would not append the rows a second
        // time.
        righe.clear();
        // caricate and the displayed rows come from two separate queries. The snapshot has to be
        // taken before both and live until the step ends: a write landing between them would
        // otherwise leave a later save comparing with values the operator never saw.
        const vm::db::ReadSnapshot istantanea(*db);
        if (caricate)
            *caricate = shared::RigheCaricate::leggi(*db, selezione);
        vm::db::Recordset rs = db->openRecordset(sql, selezione.parametri);
        for (; !rs.eof(); rs.moveNext())
            righe << QStringList{rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(),
                                 dueDecimali(rs.value(3)), dueDecimali(rs.value(4)), dueDecimali(rs.value(5))};
    });
    return righe;
}

QStringList ListinoSale::valori(const QString &sql, const vm::db::Params &parametri) const
{
    QStringList valori = m_errori.columnTexts(m_stato.programma.PercorsoArchivio, sql, parametri);
    // The first of equal texts is the one kept, so the order given by the query survives.
    valori.removeDuplicates(); // an empty text and none read alike
    return valori;
}

QStringList ListinoSale::tipologie() const
{
    return valori(QStringLiteral("SELECT CodiceTipologia FROM TabellaTipologieSale ORDER BY CodiceTipologia DESC"));
}

QStringList ListinoSale::tipologieAzienda(const QString &azienda) const
{
    // COALESCE makes a missing company count as an empty one: an empty azienda finds the hall
    // types stored either way, which a plain comparison with NULL would leave out.
    return valori(QStringLiteral("SELECT CodiceTipologia FROM TabellaTipologieSale WHERE COALESCE(CodiceAzienda, '') = ?"
                                 " ORDER BY CodiceTipologia DESC"),
                  {azienda});
}

QStringList ListinoSale::listini() const
{
    // The names come from the hall prices alone: a list used only by meal prices is not returned,
    // and a name disappears with its last price row.
    return valori(QStringLiteral("SELECT Listino FROM TabellaListinoSale GROUP BY Listino ORDER BY Listino DESC"));
}

QStringList ListinoSale::eventi() const
{
    return valori(QStringLiteral("SELECT Evento FROM TabellaListinoSale GROUP BY Evento ORDER BY Evento DESC"));
}

const shared::TabellaRecord &ListinoSale::dichiarata()
{
    using shared::TipoValore;
    // Built on the first call and shared by reference afterwards. Its six columns are the same six
    // that salva sets, so a new column belongs in both places.
    static const shared::TabellaRecord t = shared::TabellaRecord(QStringLiteral("TabellaListinoSale"))
                                               .proprie(TipoValore::Testo, {"Listino", "CodiceTipologia", "Giorno", "Evento"})
                                               .proprie(TipoValore::Numero, {"Prezzo", "Iva"});
    return t;
}

const shared::TabellaRecord &ListinoSale::dichiarataPasti()
{
    using shared::TipoValore;
    static const shared::TabellaRecord t = shared::TabellaRecord(QStringLiteral("TabellaPastiSale"))
                                               .proprie(TipoValore::Testo, {"Listino", "Evento"})
                                               .proprie(TipoValore::Numero, {"Colazione", "Pranzo", "Cena"});
    return t;
}

bool ListinoSale::esisteIn(const QString &sql, std::int32_t indice) const
{
    // An index of 0 is answered without opening the archive. The sql must take the index as its
    // single parameter. An archive that cannot be opened also gives false, so false alone does not
    // prove that the row was deleted.
    if (indice == 0)
        return false;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    return db && m_errori.test([&] { return !db->openRecordset(sql, {indice}).eof(); });
}

bool ListinoSale::esiste(std::int32_t indice) const
{
    return esisteIn(QStringLiteral("SELECT Indice FROM TabellaListinoSale WHERE Indice = ?"), indice);
}

bool ListinoSale::esistePasti(std::int32_t indice) const
{
    return esisteIn(QStringLiteral("SELECT Indice FROM TabellaPastiSale WHERE Indice = ?"), indice);
}

bool ListinoSale::salva(const RigaListinoSale &riga, std::optional<shared::AltraPostazione::Scontro> *scontro)
{
    // The tax name is left empty because the refusal's message is dropped here. A false from this
    // line leaves scontro untouched, so whoever wants to tell the operator the reason has to call
    // controlla beforehand.
    if (!puoScrivere() || controlla(riga, QString()))
        return false;
    // valore is dereferenced without a test because controlla has just read the same texts through
    // the same two functions. Reading them by another rule here, or dropping that check, could
    // dereference a value that is not there.
    const double prezzo = *prezzoListino(riga.prezzo, QString()).valore;
    const double iva = *aliquotaListino(riga.iva, QString()).valore;
    const auto record = prezzoSalaNominato(riga.caricata, riga.indice);
    shared::RigaRecord scritti(dichiarata(), riga.indice);
    // An empty day is written as Tutti, so this save never stores a blank Giorno.
    scritti.imposta(QStringLiteral("Listino"), riga.listino)
        .imposta(QStringLiteral("CodiceTipologia"), riga.codiceTipologia)
        .imposta(QStringLiteral("Giorno"), riga.giorno.isEmpty() ? QString::fromLatin1(Tutti) : riga.giorno)
        .imposta(QStringLiteral("Evento"), riga.evento)
        .imposta(QStringLiteral("Prezzo"), prezzo)
        .imposta(QStringLiteral("Iva"), iva);
    return registra(dichiarata(), riga.caricata, riga.indice, scritti, QStringLiteral("Attenzione, il prezzo non è stato salvato."),
                    record, scontro);
}

bool ListinoSale::salva(const RigaPastiSale &riga, std::optional<shared::AltraPostazione::Scontro> *scontro)
{
    if (!puoScrivere() || controlla(riga))
        return false;
    // As for the hall prices, these three reads depend on the controlla just above; a 0 passes it
    // and is stored as 0.
    const double colazione = *prezzoListino(riga.colazione, QString()).valore;
    const double pranzo = *prezzoListino(riga.pranzo, QString()).valore;
    const double cena = *prezzoListino(riga.cena, QString()).valore;
    const shared::AltraPostazione::Record record = pastiNominati(riga.caricata, riga.indice);
    shared::RigaRecord scritti(dichiarataPasti(), riga.indice);
    scritti.imposta(QStringLiteral("Listino"), riga.listino)
        .imposta(QStringLiteral("Evento"), riga.evento)
        .imposta(QStringLiteral("Colazione"), colazione)
        .imposta(QStringLiteral("Pranzo"), pranzo)
        .imposta(QStringLiteral("Cena"), cena);
    return registra(dichiarataPasti(), riga.caricata, riga.indice, scritti,
                    QStringLiteral("Attenzione, il prezzo dei pasti non è stato salvato."), record, scontro);
}

bool ListinoSale::registra(const shared::TabellaRecord &tabella, const shared::RigheCaricate &caricata, std::int32_t indice,
                           const shared::RigaRecord &scritti, const QString &nonSalvata, const shared::AltraPostazione::Record &record,
                           std::optional<shared::AltraPostazione::Scontro> *scontro)
{
    // Not stored: a new row, or one the list read and another workstation deleted since, which the save's comparison has asked about
    // first; it is added.
    const shared::RegistrazioneRiga::Esito esito = shared::RegistrazioneRiga::salva(
        m_errori, m_stato.programma.PercorsoArchivio, nonSalvata, tabella, caricata, {indice, scritti, {}}, record);
    // Assigned whatever the outcome, so a clash left in the caller's variable by an earlier save
    // is replaced. A caller with no interest in it passes null.
    if (scontro)
        *scontro = esito.scontro;
    return esito.registrata;
}

bool ListinoSale::cancellaDa(const shared::TabellaRecord &tabella, std::int32_t indice, const shared::RigheCaricate &caricata,
                             const shared::AltraPostazione::Record &record, std::optional<shared::AltraPostazione::Conflitto> *conflitto)
{
    // Without the permission the right-hand side is never evaluated: nothing is deleted and
    // conflitto keeps the value it had.
    return puoScrivere()
           && shared::RegistrazioneRiga::elimina(m_errori, m_stato.programma.PercorsoArchivio,
                                                 QStringLiteral("Attenzione, la riga non è stata cancellata."), tabella, caricata,
                                                 vm::db::Value(indice), record, conflitto);
}

bool ListinoSale::cancella(std::int32_t indice, const shared::RigheCaricate &caricata,
                           std::optional<shared::AltraPostazione::Conflitto> *conflitto)
{
    // Only the index is given, so the name used in the messages is looked up in the rows loaded
    // with the list.
    return cancellaDa(dichiarata(), indice, caricata, prezzoSalaNominato(caricata, indice), conflitto);
}

bool ListinoSale::cancellaPasti(std::int32_t indice, const shared::RigheCaricate &caricata,
                                std::optional<shared::AltraPostazione::Conflitto> *conflitto)
{
    // An index does not say which table it belongs to: one taken from the meals must come through
    // here, since cancella would look for that number among the hall prices.
    return cancellaDa(dichiarataPasti(), indice, caricata, pastiNominati(caricata, indice), conflitto);
}

} // namespace vm::halls
