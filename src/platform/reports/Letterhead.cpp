#include "reports/Letterhead.h"

#include "db/Recordset.h"

namespace vm::reports {

const QStringList &Letterhead::fieldNames()
{
    static const QStringList names = {
        QStringLiteral("RagSociale"), QStringLiteral("Indirizzo"), QStringLiteral("Cap"),
        QStringLiteral("Comune"), QStringLiteral("Provincia"), QStringLiteral("Piva"),
        QStringLiteral("Tel"), QStringLiteral("Fax"), QStringLiteral("VisualizzaIntestazione"),
        QStringLiteral("VisualizzaLogo"), QStringLiteral("Banca"), QStringLiteral("Cab"),
        QStringLiteral("Abi"), QStringLiteral("Cin"), QStringLiteral("CC"),
        QStringLiteral("Iban"), QStringLiteral("Agenzia"), QStringLiteral("Logo"),
        QStringLiteral("CodFis"), QStringLiteral("NascondiIntestazioneInStampaDocumenti"),
        QStringLiteral("NascondiLogoInStampaDocumenti"),
    };
    return names;
}

bool Letterhead::isLetterheadField(const QString &name)
{
    return fieldNames().contains(name, Qt::CaseInsensitive);
}

Letterhead Letterhead::fromRecord(const db::Recordset &record)
{
    Letterhead l;
    for (const QString &name : fieldNames()) {
        if (record.hasField(name))
            l.set(name, record.value(name));
    }
    return l;
}

void Letterhead::set(const QString &field, const db::Value &value)
{
    if (isLetterheadField(field))
        m_values.insert(field.toLower(), value);
}

std::optional<db::Value> Letterhead::value(const QString &field) const
{
    const auto it = m_values.constFind(field.toLower());
    if (it == m_values.constEnd())
        return std::nullopt;
    return it.value();
}

} // namespace vm::reports
