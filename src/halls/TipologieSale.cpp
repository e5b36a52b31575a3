/*
 * Reads, checks, saves and deletes halls through one shared TabellaTipologie, set up with the
 * table's name, its code column and the failure messages. elenco turns the stored rows into
 * TipologiaSala values and can also hand back the rows as read; the caller returns those with a
 * save or a delete, to be compared with what is stored by then. controlla needs no database and is
 * not called by salva, so the caller runs it first to get a message for the operator. Save and
 * delete describe the row with the same dichiarata.
 */
#include "halls/TipologieSale.h"

#include "rooms/LetturaCampi.h"

#include "shared/NumeroDigitato.h"

namespace vm::halls {

namespace {

using rooms::ColoriCamere;
using rooms::LetturaCampi;
using rooms::Rifiuto;

} // namespace

TipologieSale::TipologieSale(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_tabella(stato, errori,
                {QStringLiteral("TabellaTipologieSale"), QStringLiteral("CodiceTipologia"),
                 QStringLiteral("Attenzione, la tipologia di sala non è stata salvata."),
                 QStringLiteral("Attenzione, la tipologia di sala non è stata cancellata."), {QStringLiteral("la sala"), true}})
{
}

QList<TipologiaSala> TipologieSale::elenco(shared::RigheCaricate *caricate) const
{
    QList<TipologiaSala> sale;
    // The order of the columns is the order of the positions read below, so a column put in the
    // middle shifts the r.at numbers after it. Indice as second sort key gives halls of the same
    // name a fixed order.
    const auto righe = m_tabella.elenco(QStringLiteral("Indice, CodiceTipologia, NroPersone, NomeTipologia, CodiceAzienda, Colore, Note"),
                                        QStringLiteral("NomeTipologia, Indice"), caricate);
    for (const auto &r : righe) {
        TipologiaSala s;
        s.indice = std::int32_t(r.at(0).toLong());
        s.codiceTipologia = r.at(1).toString();
        s.nroPersone = r.at(2).toString();
        s.nomeTipologia = r.at(3).toString();
        s.codiceAzienda = r.at(4).toString();
        s.colore = ColoriCamere::daArchivio(r.at(5).toDouble());
        s.note = r.at(6).toString();
        sale << s;
    }
    return sale;
}

QStringList TipologieSale::aziende() const
{
    QStringList codici;
    // The parameter 0 makes this the companies whose Attivo is not zero. One whose Attivo is null
    // is left out as well, because in SQL a comparison with null is not true.
    for (const auto &r : m_tabella.leggi(
             QStringLiteral("SELECT CodiceAzienda FROM ConfigurazioneMultiAzienda WHERE Attivo <> ? ORDER BY CodiceAzienda"), {0}))
        codici << r.at(0).toString();
    return codici;
}

bool TipologieSale::coloreLibero(int colore, std::int32_t indice) const
{
    return m_tabella.coloreLibero(colore, indice);
}

// Returns the first refusal found, with the name of the control it concerns, so the operator gets
// one message at a time; nullopt means that no check failed.
std::optional<Rifiuto> TipologieSale::controlla(const TipologiaSala &s)
{
    // The capacity is a whole number above 0: an empty box or 0 has the designed message.
    if (shared::LeggiNumeroDigitato(s.nroPersone) == 0.0)
        return Rifiuto{QStringLiteral("Attenzione, inserire il n° di persone!"), QStringLiteral("NroPersone")};
    // Zero was taken above, so what is refused here is a value such as -3 or a fraction, with the
    // message the number rule itself gives.
    if (const shared::NumeroLetto persone = shared::LeggiNumeroCampo(s.nroPersone, QStringLiteral("N° Persone"), regolaPersone()); !persone)
        return Rifiuto{persone.messaggio, QStringLiteral("NroPersone")};
    if (s.codiceTipologia.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione, inserire un codice tipologia!"), QStringLiteral("CodiceTipologia")};
    if (s.nomeTipologia.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione, inserire un nome!"), QStringLiteral("NomeTipologia")};
    // NessunColore is also the value a TipologiaSala starts with, so a new hall whose colour was
    // not picked stops here.
    if (s.colore == ColoriCamere::NessunColore || s.colore == ColoriCamere::SfondoFinestra || s.colore == ColoriCamere::Bianco)
        return Rifiuto{QStringLiteral("Attenzione, associare un colore alla tipologia!"), QStringLiteral("SelezionaColore")};
    return std::nullopt;
}

bool TipologieSale::esiste(std::int32_t indice) const
{
    return m_tabella.esiste(indice);
}

const shared::TabellaRecord &TipologieSale::dichiarata()
{
    using shared::TipoValore;
    // Built at the first call and shared by the later ones. The columns salva sets are all
    // declared here, with the kind of value it passes: a whole number for NroPersone, a double for
    // Colore, text for the others.
    static const shared::TabellaRecord t = shared::TabellaRecord(QStringLiteral("TabellaTipologieSale"))
                                               .proprie(TipoValore::Testo, {"CodiceTipologia"})
                                               .proprie(TipoValore::Intero, {"NroPersone"})
                                               .proprie(TipoValore::Testo, {"NomeTipologia", "CodiceAzienda", "Note"})
                                               .proprie(TipoValore::Numero, {"Colore"});
    return t;
}

TipologieSale::Esito TipologieSale::salva(const TipologiaSala &s, bool multiAzienda, std::optional<shared::AltraPostazione::Scontro> *scontro)
{
    // The capacity as the checks took it: nothing else is stored.
    const std::optional<double> persone = shared::LeggiNumeroCampo(s.nroPersone, QString(), regolaPersone()).valore;
    // The capacity is parsed again from the typed text, so a caller that skipped controlla gets
    // NonEseguito before the table is touched. The rule is the one controlla uses, and the two
    // cannot disagree.
    if (!persone)
        return Esito::NonEseguito;
    std::int32_t indice = s.indice;
    shared::RigaRecord scritta(dichiarata(), indice);
    scritta.imposta(QStringLiteral("CodiceTipologia"), s.codiceTipologia)
        .imposta(QStringLiteral("NroPersone"), std::int32_t(*persone))
        .imposta(QStringLiteral("NomeTipologia"), s.nomeTipologia)
        .imposta(QStringLiteral("Note"), s.note)
        .imposta(QStringLiteral("Colore"), double(s.colore));
    // The company is the form's only in multi-company mode: otherwise neither written nor compared.
    if (multiAzienda)
        scritta.imposta(QStringLiteral("CodiceAzienda"), s.codiceAzienda);
    // The colour goes in beside the row for the test repeated inside the save. The loaded row is
    // lent by address for the length of the call, and scontro may be null, its default.
    return m_tabella.salva(indice, scritta, s.colore, {}, {&s.caricata, scontro, {}});
}

bool TipologieSale::cancella(std::int32_t indice, const shared::RigheCaricate &caricata,
                             std::optional<shared::AltraPostazione::Scontro> *scontro)
{
    // The declaration goes along so that the loaded row can be compared column by column before
    // the delete.
    return m_tabella.cancella(indice, {}, &dichiarata(), {&caricata, scontro, {}});
}

} // namespace vm::halls
