/*
 * Puts the sectors table on top of the shared CatalogoSpiaggia, which does the reading, saving and
 * deleting; what is added here is the table's columns, its messages and the checks on a typed
 * sector. A save passes along the row as the list read it, so that a change made meanwhile at
 * another workstation is noticed.
 */
#include "beach/SettoriSpiaggia.h"

namespace vm::beach {

using rooms::ColoriCamere;
using rooms::Rifiuto;

SettoriSpiaggia::SettoriSpiaggia(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_tabella(stato, errori,
                {QStringLiteral("TabellaSettoriSpiaggia"), QStringLiteral("CodiceSettore"),
                 QStringLiteral("Attenzione, il settore non è stato salvato."), QStringLiteral("Attenzione, il settore non è stato cancellato."),
                 {QStringLiteral("il settore"), false}})
{
}

QList<SettoreSpiaggia> SettoriSpiaggia::elenco(shared::RigheCaricate *caricate) const
{
    QList<SettoreSpiaggia> settori;
    // The values are taken by position below, so the column list and the r.at() numbers must
    // change together.
    const auto righe =
        m_tabella.elenco(QStringLiteral("Indice, CodiceSettore, Settore, Colore, Note"), QStringLiteral("Settore, Indice"), caricate);
    for (const auto &r : righe)
        settori << SettoreSpiaggia{std::int32_t(r.at(0).toLong()), r.at(1).toString(), r.at(2).toString(),
                                   ColoriCamere::daArchivio(r.at(3).toDouble()), r.at(4).toString()};
    return settori;
}

std::optional<Rifiuto> SettoriSpiaggia::controlla(const SettoreSpiaggia &s)
{
    if (s.codiceSettore.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione, inserire un codice settore!"), QStringLiteral("CodiceSettore")};
    if (s.settore.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione, inserire un settore!"), QStringLiteral("Settore")};
    // Three values count as no colour chosen: the one a new sector starts with, the window
    // background and white.
    if (s.colore == ColoriCamere::NessunColore || s.colore == ColoriCamere::SfondoFinestra || s.colore == ColoriCamere::Bianco)
        return Rifiuto{QStringLiteral("Attenzione, associare un colore al settore!"), QStringLiteral("SelezionaColore")};
    return std::nullopt;
}

const shared::TabellaRecord &SettoriSpiaggia::dichiarata()
{
    using shared::TipoValore;
    // Built once, at the first call. These are the same four columns that salva sets, so a column
    // added there has to be declared here as well.
    static const shared::TabellaRecord t = shared::TabellaRecord(QStringLiteral("TabellaSettoriSpiaggia"))
                                               .proprie(TipoValore::Testo, {"CodiceSettore", "Settore", "Note"})
                                               .proprie(TipoValore::Numero, {"Colore"});
    return t;
}

CatalogoSpiaggia::Esito SettoriSpiaggia::salva(SettoreSpiaggia &s, std::optional<shared::AltraPostazione::Scontro> *scontro)
{
    shared::RigaRecord scritta(dichiarata(), s.indice);
    scritta.imposta(QStringLiteral("CodiceSettore"), s.codiceSettore)
        .imposta(QStringLiteral("Settore"), s.settore)
        .imposta(QStringLiteral("Note"), s.note)
        .imposta(QStringLiteral("Colore"), double(s.colore));
    return m_tabella.salva(s.indice, scritta, s.colore, {}, {&s.caricata, scontro, {}});
}

} // namespace vm::beach
