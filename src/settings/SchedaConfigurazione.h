#pragma once

#include <QHash>
#include <QString>

namespace vm::settings {

// The settings as the configuration form holds them, by control name: the text of each text box
// and combo box, "1" or "0" for each check box and option button. A control the loading leaves as
// it was has no entry.
struct SchedaConfigurazione {
    QHash<QString, QString> valori;

    bool contiene(const QString &controllo) const { return valori.contains(controllo); }
    QString testo(const QString &controllo) const { return valori.value(controllo); }
    bool spuntato(const QString &controllo) const { return valori.value(controllo) == QLatin1String("1"); }
    void imposta(const QString &controllo, const QString &testo) { valori.insert(controllo, testo); }
    void spunta(const QString &controllo, bool spuntato)
    {
        valori.insert(controllo, spuntato ? QStringLiteral("1") : QStringLiteral("0"));
    }
};

} // namespace vm::settings
