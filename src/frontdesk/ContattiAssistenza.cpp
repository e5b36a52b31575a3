/*
 * Reads three contact texts from an ini file and turns two of them into links that can be opened,
 * giving an empty string for whatever fails the shape test or the shared check of allowed
 * addresses.
 */
#include "frontdesk/ContattiAssistenza.h"

#include "core/IniFile.h"
#include "core/Processes.h"

#include <QRegularExpression>

namespace vm::frontdesk {

ContattiAssistenza ContattiAssistenza::fromIni(const QString &iniPath)
{
    using core::IniFile;
    // The values fill the struct by position, so their order must follow the declared fields.
    return {IniFile::readString(iniPath, u"Assistenza", u"Email").trimmed(),
            IniFile::readString(iniPath, u"Assistenza", u"SitoWeb").trimmed(),
            IniFile::readString(iniPath, u"Assistenza", u"Telefono").trimmed()};
}

QString ContattiAssistenza::mailto() const
{
    // One address and nothing else: no second recipient, subject or body slipped in.
    static const QRegularExpression address(QStringLiteral("^[^@\\s?&,;:/<>\"]+@[^@\\s?&,;:/<>\"]+\\.[^@\\s?&,;:/<>\"]+$"));
    const QString text = email.trimmed();
    if (!address.match(text).hasMatch())
        return QString();
    const QString url = QStringLiteral("mailto:") + text;
    return core::Processes::isAllowedUrl(url) ? url : QString();
}

QString ContattiAssistenza::web() const
{
    QString text = sitoWeb.trimmed();
    if (text.isEmpty())
        return QString();
    // A text that already names a scheme is left alone, so the check below judges that scheme and
    // not a prefixed one.
    if (!text.contains(QStringLiteral("://")))
        text.prepend(QStringLiteral("https://"));
    return core::Processes::isAllowedUrl(text) ? text : QString();
}

} // namespace vm::frontdesk
