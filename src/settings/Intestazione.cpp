/*
 * Carries a letterhead between table rows as a list of field names and values. The list from
 * campi() drives it: it says which columns are read from a row and in what order values are held.
 * Copying back touches just the fields held.
 */
#include "settings/Intestazione.h"

#include "db/Recordset.h"

namespace vm::settings {

const QStringList &Intestazione::campi()
{
    static const QStringList list = {
        QStringLiteral("RagSociale"), QStringLiteral("Indirizzo"), QStringLiteral("Cap"),
        QStringLiteral("Comune"), QStringLiteral("Provincia"), QStringLiteral("Piva"),
        QStringLiteral("CodFis"), QStringLiteral("Tel"), QStringLiteral("Fax"),
        QStringLiteral("VisualizzaIntestazione"), QStringLiteral("VisualizzaLogo"),
        QStringLiteral("NascondiIntestazioneInStampaDocumenti"), QStringLiteral("NascondiLogoInStampaDocumenti"),
        QStringLiteral("Banca"), QStringLiteral("Cab"), QStringLiteral("Abi"), QStringLiteral("Cin"),
        QStringLiteral("CC"), QStringLiteral("Iban"), QStringLiteral("Agenzia"), QStringLiteral("Logo"),
    };
    return list;
}

Intestazione Intestazione::daRiga(const db::Recordset &riga)
{
    Intestazione i;
    // A column missing from the row is skipped here rather than held as empty, so a later copiaIn
    // leaves that field of its target alone.
    for (const QString &campo : campi())
        if (riga.hasField(campo))
            i.m_valori.append({campo, riga.value(campo)});
    return i;
}

void Intestazione::copiaIn(db::Recordset &riga) const
{
    // The row must already be in edit or addNew, and the caller still has to call update.
    for (const auto &[campo, valore] : m_valori)
        riga.setValue(campo, valore);
}

void Intestazione::imposta(const QString &campo, const db::Value &valore)
{
    const qsizetype at = campi().indexOf(campo);
    if (at < 0)
        return;
    const QString &nome = campi().at(at);
    for (auto &coppia : m_valori) {
        if (coppia.first == nome) {
            coppia.second = valore;
            return;
        }
    }
    // Kept in the order of the fields.
    qsizetype dove = 0;
    // Example: with RagSociale (0) and Cap (2) held, Indirizzo (1) stops at Cap and goes in
    // between them.
    while (dove < m_valori.size() && campi().indexOf(m_valori.at(dove).first) < at)
        ++dove;
    m_valori.insert(dove, {nome, valore});
}

std::optional<db::Value> Intestazione::valore(const QString &campo) const
{
    for (const auto &[nome, valore] : m_valori)
        if (nome.compare(campo, Qt::CaseInsensitive) == 0)
            return valore;
    // No value means the field is not held, which differs from a field held with an empty value.
    return std::nullopt;
}

} // namespace vm::settings
