/*
 * Keeps the two room price lists, per room and per person, with one set of methods: the
 * TipoListino passed in picks the table and its code column, and the rest of the row has the same
 * shape. righe reads the rows for the grid and can hand back the copy that salva and cancella
 * later compare with the stored row. controlla gives the operator the reason for a refusal; salva
 * reads the numbers again itself but relies on controlla having run for the other checks. Both
 * writing methods ask for the right to change price lists before they touch the archive.
 */
#include "rooms/ListinoCamere.h"

#include "rooms/AliquotaListino.h"
#include "rooms/PeriodoListino.h"
#include "rooms/PrezzoListino.h"
#include "rooms/RigheElenco.h"

#include "shared/RegistrazioneRiga.h"

#include "shared/ControlloPermessi.h"
#include "shared/GestoreErrori.h"
#include "shared/NumeroDigitato.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/TextRules.h"

namespace vm::rooms {

namespace {

// A price row as the messages name it: by its list and period as the list read it.
shared::AltraPostazione::Record prezzoCamereNominato(const shared::RigheCaricate &caricata, std::int32_t indice)
{
    const auto caricato = [&](const char *campo) { return caricata.valore(indice, QString::fromLatin1(campo)).toString(); };
    return RigheElenco::record(caricato("Listino"), caricato("Dal"), caricato("Al"));
}

} // namespace

ListinoCamere::ListinoCamere(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

QString ListinoCamere::tabella(TipoListino tipo)
{
    // Anything but PrezzoACamera means the per-person table; campoCodice and dichiarata branch the
    // same way and must stay in step, or a query would name a column its table lacks.
    return tipo == TipoListino::PrezzoACamera ? QStringLiteral("TabellaListinoCamere") : QStringLiteral("TabellaListinoCamereAPersona");
}

QString ListinoCamere::campoCodice(TipoListino tipo)
{
    return tipo == TipoListino::PrezzoACamera ? QStringLiteral("CodiceTipologia") : QStringLiteral("Trattamento");
}

const shared::TabellaRecord &ListinoCamere::dichiarata(TipoListino tipo)
{
    using shared::TipoValore;
    // The type is a parameter rather than a capture because both declarations are built on the
    // first call, whichever type that call asks for; the references handed out stay valid while
    // the program runs.
    static const auto riga = [](TipoListino t) {
        return shared::TabellaRecord(tabella(t))
            .proprie(TipoValore::Testo, {"Listino"})
            .proprie(TipoValore::Testo, {t == TipoListino::PrezzoACamera ? "CodiceTipologia" : "Trattamento"})
            .proprie(TipoValore::Testo, {"Dal", "Al"})
            .proprie(TipoValore::Numero, {"Prezzo", "Iva"})
            .proprie(TipoValore::Intero, {"Giorni"});
    };
    static const shared::TabellaRecord aCamera = riga(TipoListino::PrezzoACamera), aPersona = riga(TipoListino::PrezzoAPersona);
    return tipo == TipoListino::PrezzoACamera ? aCamera : aPersona;
}

const QStringList &ListinoCamere::trattamentiStandard()
{
    static const QStringList boards = {QStringLiteral("Pernottamento"), QStringLiteral("Pernottamento e Colazione"),
                                       QStringLiteral("Mezza Pensione"), QStringLiteral("Pensione Completa")};
    return boards;
}

std::optional<Rifiuto> ListinoCamere::controlla(const RigaListinoCamere &riga, const QString &siglaImposta)
{
    if (riga.listino.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione, inserire un listino!"), QStringLiteral("Listino")};
    if (riga.codice.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione, inserire un codice tipologia!"), QStringLiteral("CodiceTipologia")};
    if (std::optional<Rifiuto> rifiuto = PrezzoListino::controlla(riga.prezzo, riga.iva, siglaImposta))
        return rifiuto;
    // A row without any period passes. One filled box is enough to have both checked, and as
    // either may be wrong the refusal names no box.
    if ((!riga.dal.isEmpty() || !riga.al.isEmpty()) && (!PeriodoListino::valido(riga.dal) || !PeriodoListino::valido(riga.al)))
        return Rifiuto{QStringLiteral("Attenzione, inserire correttamente le date : formato GG/MM "), QString()};
    // Same rule as in giorni(), so a text accepted here is also one that salva can store: "0"
    // passes, "2,5" and "-1" do not.
    if (const shared::NumeroLetto giorni =
            shared::LeggiNumeroCampo(riga.giorni, QStringLiteral("Giorni"), shared::RegolaNumero::numeroIntero(0, shared::kMassimoLong));
        !giorni)
        return Rifiuto{giorni.messaggio, QStringLiteral("Giorni")};
    return std::nullopt;
}

std::optional<std::int32_t> ListinoCamere::giorni(const QString &testo)
{
    const shared::NumeroLetto letto =
        shared::LeggiNumeroCampo(testo, QString(), shared::RegolaNumero::numeroIntero(0, shared::kMassimoLong));
    if (!letto)
        return std::nullopt;
    // The rule admits 0, but a block has at least one night: "0" is stored as 1, "7" as 7. The
    // rule's upper bound keeps the cast within 32 bits.
    return std::max<std::int32_t>(1, std::int32_t(*letto.valore));
}

bool ListinoCamere::puoScrivere() const
{
    using shared::ControlloPermessi;
    return ControlloPermessi(m_stato).consente(ControlloPermessi::Area::Listini, ControlloPermessi::Azione::Modifica);
}

QList<QStringList> ListinoCamere::righe(TipoListino tipo, const QString &listino, const QString &codice,
                                        shared::RigheCaricate *caricate) const
{
    shared::RigheCaricate::Selezione selezione{tabella(tipo), QStringLiteral("Indice > 0"), {}};
    // Each condition is added together with its parameter, since the ? marks are filled by
    // position: list "Estate" with room type "DOP" gives "Indice > 0 AND Listino = ? AND
    // CodiceTipologia = ?" and the two values in that order.
    if (!listino.isEmpty()) {
        selezione.condizione += QStringLiteral(" AND Listino = ?");
        selezione.parametri.push_back(listino);
    }
    if (!codice.isEmpty()) {
        // A column name cannot be a ? parameter, so it is put in as text; it comes from
        // campoCodice, not from the operator.
        selezione.condizione += QStringLiteral(" AND %1 = ?").arg(campoCodice(tipo));
        selezione.parametri.push_back(codice);
    }
    // The price as the list shows it, "0,00" with the decimal comma.
    return RigheElenco::leggi(m_errori, m_stato.programma.PercorsoArchivio,
                              QStringLiteral("Indice, Listino, %1, Dal, Al, Prezzo, Iva, Giorni").arg(campoCodice(tipo)), selezione,
                              QStringLiteral("Listino, Indice"), 5, caricate);
}

QStringList ListinoCamere::distinti(const QString &sql) const
{
    return m_errori.columnTexts(m_stato.programma.PercorsoArchivio, sql);
}

QStringList ListinoCamere::listini(TipoListino tipo) const
{
    // Only names with a row in this table appear: a list used just for per-person prices is
    // missing from the per-room names.
    return distinti(QStringLiteral("SELECT Listino FROM %1 GROUP BY Listino ORDER BY Listino").arg(tabella(tipo)));
}

QStringList ListinoCamere::tipologie() const
{
    // The codes come from the room types' own table, not from the prices, so a type that has no
    // price yet is offered too.
    return distinti(QStringLiteral("SELECT CodiceTipologia FROM TabellaTipologieCamere ORDER BY CodiceTipologia"));
}

QStringList ListinoCamere::trattamentiAggiunti() const
{
    // Grouped by their exact text: a "mezza pensione" in small letters is a board of its own, which
    // the archive's grouping (blind to letter case) would fold into "Mezza Pensione".
    QStringList aggiunti;
    for (const QString &t : distinti(QStringLiteral("SELECT Trattamento FROM TabellaListinoCamereAPersona ORDER BY Trattamento")))
        if (!trattamentiStandard().contains(t) && !aggiunti.contains(t)) // compared exactly, case counts
            aggiunti << t;
    return aggiunti;
}

bool ListinoCamere::esiste(TipoListino tipo, std::int32_t indice) const
{
    if (indice == 0)
        return false;
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    // A failed open gives false too, so callers cannot take false as proof that the row was
    // deleted.
    return db && m_errori.test([&] {
        return !db->openRecordset(QStringLiteral("SELECT Indice FROM %1 WHERE Indice = ?").arg(tabella(tipo)), {indice}).eof();
    });
}

bool ListinoCamere::salva(TipoListino tipo, const RigaListinoCamere &riga, std::optional<shared::AltraPostazione::Scontro> *scontro)
{
    // The numbers stored are the ones the checks read; a text that is no number writes nothing.
    const std::optional<double> prezzo = shared::LeggiNumeroDigitato(riga.prezzo);
    const std::optional<double> iva = AliquotaListino::letta(riga.iva);
    const std::optional<std::int32_t> notti = giorni(riga.giorni);
    // Nothing is written and scontro is left alone when the right is missing or a number cannot be
    // read; an empty nights box is no obstacle, as giorni turns it into 1.
    if (!puoScrivere() || !prezzo || !iva || !notti)
        return false;
    const shared::AltraPostazione::Record record = prezzoCamereNominato(riga.caricata, riga.indice);
    const shared::TabellaRecord &t = dichiarata(tipo);
    shared::RigaRecord scritti(t, riga.indice);
    scritti.imposta(QStringLiteral("Listino"), riga.listino)
        .imposta(campoCodice(tipo), riga.codice)
        .imposta(QStringLiteral("Dal"), riga.dal)
        .imposta(QStringLiteral("Al"), riga.al)
        .imposta(QStringLiteral("Prezzo"), *prezzo)
        .imposta(QStringLiteral("Iva"), *iva)
        .imposta(QStringLiteral("Giorni"), *notti);
    // Not stored: a new row, or one the list read and another workstation deleted since, which the save's comparison has asked about
    // first; it is added.
    const shared::RegistrazioneRiga::Esito esito = shared::RegistrazioneRiga::salva(
        m_errori, m_stato.programma.PercorsoArchivio, QStringLiteral("La riga del listino non è stata salvata."), t,
        riga.caricata, {riga.indice, scritti, {}}, record);
    if (scontro)
        *scontro = esito.scontro;
    return esito.registrata;
}

bool ListinoCamere::cancella(TipoListino tipo, std::int32_t indice, const shared::RigheCaricate &caricata,
                             std::optional<shared::AltraPostazione::Conflitto> *conflitto)
{
    // The permission test comes first and short-circuits: without the right no deletion is tried
    // and conflitto keeps its earlier value.
    return puoScrivere()
           && shared::RegistrazioneRiga::elimina(m_errori, m_stato.programma.PercorsoArchivio,
                                                 QStringLiteral("La riga del listino non è stata cancellata."), dichiarata(tipo), caricata,
                                                 vm::db::Value(indice), prezzoCamereNominato(caricata, indice), conflitto);
}

} // namespace vm::rooms
