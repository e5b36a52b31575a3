#include "settings/PuliziaBackup.h"

#include "core/Paths.h"
#include "shared/Conversioni.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace vm::settings {

std::optional<vm::DateTime> PuliziaBackup::giornoBackup(const QString &nome)
{
    if (nome.size() <= 4)
        return std::nullopt;
    QString giorno = nome.chopped(4);
    static const QRegularExpression cifre(QStringLiteral("^\\d{6}$|^\\d{8}$"));
    if (cifre.match(giorno).hasMatch()) {
        const int g = giorno.left(2).toInt();
        const int m = giorno.mid(2, 2).toInt();
        // Two-digit years are of the 2000s: backups made from 2030 on keep their order.
        const int a = giorno.size() == 6 ? 2000 + giorno.mid(4).toInt() : giorno.mid(4).toInt();
        if (!vm::DateTime::isValidDate(a, m, g))
            return std::nullopt;
        return vm::DateTime::fromDate(a, m, g);
    }
    const QString data = shared::NormalizzaDataSilenziosa(giorno);
    if (data.isEmpty())
        return std::nullopt;
    return vm::DateTime::parse(data);
}

QStringList PuliziaBackup::daCancellare(const QStringList &nomi, int numero)
{
    if (numero <= 0 || nomi.size() <= numero)
        return {};
    const vm::DateTime inizio = vm::DateTime::fromDate(1900, 1, 1);
    const vm::DateTime fine = vm::DateTime::fromDate(3000, 1, 1);
    std::set<vm::DateTime, std::greater<>> giorni; // distinct, newest first
    for (const QString &nome : nomi) {
        const auto giorno = giornoBackup(nome);
        if (giorno && inizio < *giorno && *giorno < fine)
            giorni.insert(*giorno);
    }
    // The oldest day kept; with fewer days than to keep, none is old enough to go.
    if (giorni.size() < size_t(numero))
        return {};
    const vm::DateTime soglia = *std::next(giorni.begin(), numero - 1);
    QStringList vecchi;
    for (const QString &nome : nomi) {
        const auto giorno = giornoBackup(nome);
        if (giorno && *giorno < soglia)
            vecchi << nome;
    }
    return vecchi;
}

QStringList PuliziaBackup::elencoFile(const QString &cartella)
{
    if (cartella.isEmpty())
        return {};
    return QDir(cartella).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList PuliziaBackup::pulisci(const QString &cartella, int numero)
{
    QStringList cancellati;
    for (const QString &nome : daCancellare(elencoFile(cartella), numero)) {
        if (QFile::remove(core::Paths::join(cartella, nome)))
            cancellati << nome;
    }
    return cancellati;
}

} // namespace vm::settings
