/*
 * Lists, checks and stores the types of beach equipment, each with a code, a description, a
 * quantity and notes. The database work is done by m_tabella, which is told the table, its code
 * column and the messages when it is built. The quantity is a text in the record and a number in
 * the table: elenco converts it one way and salva the other. salva does not call controlla, so the
 * caller has to do it first.
 */
#include "beach/AttrezzatureSpiaggia.h"

#include "shared/NumeroDigitato.h"

#include "db/TextRules.h"

namespace vm::beach {

using rooms::Rifiuto;

AttrezzatureSpiaggia::AttrezzatureSpiaggia(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_tabella(stato, errori,
                {QStringLiteral("TabellaTipologieAttrezzatureSpiaggia"), QStringLiteral("CodiceAttrezzatura"),
                 QStringLiteral("Attenzione, l'attrezzatura non è stata salvata."),
                 QStringLiteral("Attenzione, l'attrezzatura non è stata cancellata."), {QStringLiteral("l'attrezzatura"), true}})
{
}

QList<AttrezzaturaSpiaggia> AttrezzatureSpiaggia::elenco(shared::RigheCaricate *caricate) const
{
    QList<AttrezzaturaSpiaggia> elenco;
    const auto righe = m_tabella.elenco(QStringLiteral("Indice, CodiceAttrezzatura, Attrezzatura, Qta, Note"),
                                        QStringLiteral("Attrezzatura, Indice"), caricate);
    // The record is filled by position, so the values must follow the order in which its members
    // are declared. A null quantity becomes an empty text, not "0".
    for (const auto &r : righe)
        elenco << AttrezzaturaSpiaggia{std::int32_t(r.at(0).toLong()), r.at(1).toString(), r.at(2).toString(),
                                       r.at(3).isNull() ? QString() : vm::db::TextRules::textOfNumber(r.at(3).toDouble()),
                                       r.at(4).toString()};
    return elenco;
}

// Only the code and the description are required, and the first one missing is reported. Quantity
// and notes pass unchecked.
std::optional<Rifiuto> AttrezzatureSpiaggia::controlla(const AttrezzaturaSpiaggia &a)
{
    if (a.codiceAttrezzatura.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione, inserire un codice attrezzatura!"), QStringLiteral("CodiceAttrezzatura")};
    if (a.attrezzatura.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione, inserire una descrizione attrezzatura!"), QStringLiteral("Attrezzatura")};
    return std::nullopt;
}

QString AttrezzatureSpiaggia::quantita(const QString &testo)
{
    // Spaces alone count as an empty box; any other text comes back exactly as typed, even if it
    // is not a number.
    return testo.trimmed().isEmpty() ? QStringLiteral("1") : testo;
}

const shared::TabellaRecord &AttrezzatureSpiaggia::dichiarata()
{
    using shared::TipoValore;
    // Created at the first call and shared afterwards. It declares the four columns that salva
    // sets, and the two have to be kept in step.
    static const shared::TabellaRecord t = shared::TabellaRecord(QStringLiteral("TabellaTipologieAttrezzatureSpiaggia"))
                                               .proprie(TipoValore::Testo, {"CodiceAttrezzatura", "Attrezzatura"})
                                               .proprie(TipoValore::Numero, {"Qta"})
                                               .proprie(TipoValore::Testo, {"Note"});
    return t;
}

CatalogoSpiaggia::Esito AttrezzatureSpiaggia::salva(AttrezzaturaSpiaggia &a, std::optional<shared::AltraPostazione::Scontro> *scontro)
{
    shared::RigaRecord scritta(dichiarata(), a.indice);
    // A quantity that cannot be read as a number is stored as 1. Only the row gets that value: the
    // text in the caller's record stays as it was.
    scritta.imposta(QStringLiteral("CodiceAttrezzatura"), a.codiceAttrezzatura)
        .imposta(QStringLiteral("Attrezzatura"), a.attrezzatura)
        .imposta(QStringLiteral("Qta"), shared::LeggiNumeroDigitato(a.qta).value_or(1))
        .imposta(QStringLiteral("Note"), a.note);
    // The nullopt stands where the article types pass their colour, which equipment does not have.
    // The row as loaded goes along in a.caricata, and a clash comes back through scontro.
    return m_tabella.salva(a.indice, scritta, std::nullopt, {}, {&a.caricata, scontro, {}});
}

} // namespace vm::beach
