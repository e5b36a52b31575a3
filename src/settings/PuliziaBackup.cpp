/*
 * Thins out a folder of backups whose file names are dates, and clears work files left by runs
 * that stopped. The day in a name, not the file's time, decides its age: the names are listed, the
 * newest distinct days are counted off, and files of older days are removed. Work files carry the
 * process and computer that made them, which is how a later run tells an abandoned one from one in
 * use.
 */
#include "settings/PuliziaBackup.h"

#include "core/Paths.h"
#include "core/Processes.h"
#include "shared/Conversioni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>

#include <algorithm>
#include <set>

namespace vm::settings {

std::optional<vm::DateTime> PuliziaBackup::giornoBackup(const QString &nome)
{
    // The last four characters are taken as the extension with its dot, so a name needs more than
    // that to hold a day.
    if (nome.size() <= 4)
        return std::nullopt;
    QString giorno = nome.chopped(4);
    static const QRegularExpression cifre(QStringLiteral("^\\d{6}$|^\\d{8}$"));
    // Plain digits are day, month, year: 010224.mdb and 01022024.mdb both give 1 February 2024.
    if (cifre.match(giorno).hasMatch()) {
        const int g = giorno.left(2).toInt();
        const int m = giorno.mid(2, 2).toInt();
        // Two-digit years are of the 2000s: backups made from 2030 on keep their order.
        const int a = giorno.size() == 6 ? 2000 + giorno.mid(4).toInt() : giorno.mid(4).toInt();
        if (!vm::DateTime::isValidDate(a, m, g))
            return std::nullopt;
        return vm::DateTime::fromDate(a, m, g);
    }
    // Names in other forms go through the shared date normalisation; an empty answer means the
    // name is no date, and such a file is not deleted.
    const QString data = shared::NormalizzaDataSilenziosa(giorno);
    if (data.isEmpty())
        return std::nullopt;
    return vm::DateTime::parse(data);
}

QStringList PuliziaBackup::daCancellare(const QStringList &nomi, int numero)
{
    // Zero or less turns the cleaning off. No more files than days to keep cannot hold a day too
    // many.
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
    // Example: files of 1, 2, 2 and 3 May with numero 2 give the days 3, 2, 1; the threshold is 2
    // May and just the file of 1 May goes. Days are counted, not files.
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

namespace {

// The computer's name as a work name carries it: letters, digits, "-" and "." only.
QString questoComputer()
{
    QString nome = QSysInfo::machineHostName();
    for (QChar &c : nome) {
        // This also replaces "@", which the pattern for work names relies on to find where the
        // computer's name starts.
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != u'-' && c != u'.')
            c = u'_';
    }
    return nome;
}

} // namespace

QString PuliziaBackup::nomeLavoro(const QString &percorso)
{
    // The arguments fill the suffix before it is joined, so a percent sign in the path is left
    // alone. Process 4120 on PC-1 gives 010224.mdb.4120@PC-1.nuovo.
    return percorso + QStringLiteral(".%1@%2.nuovo").arg(QCoreApplication::applicationPid()).arg(questoComputer());
}

QStringList PuliziaBackup::rimuoviLavoriInterrotti(const QString &cartella)
{
    if (cartella.isEmpty())
        return {};
    // The computer's part is optional; a name without it is judged by its process number alone. A
    // journal beside the work file matches too.
    static const QRegularExpression lavoro(QStringLiteral("^.+\\.(\\d{1,10})(?:@([^@]+))?\\.nuovo(?:-journal)?$"));
    const QString computer = questoComputer();
    QStringList rimossi;
    for (const QString &nome : QDir(cartella).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        const QRegularExpressionMatch m = lavoro.match(nome);
        if (!m.hasMatch())
            continue;
        // Another computer's process cannot be seen from here: its work waits for its own next run.
        if (m.hasCaptured(2) && m.captured(2) != computer)
            continue;
        const qint64 processo = m.captured(1).toLongLong();
        // A running process with this number keeps the file, even if the number has since passed
        // to another program.
        if (processo <= 0 || core::Processes::isRunning(processo))
            continue;
        if (QFile::remove(core::Paths::join(cartella, nome)))
            rimossi << nome;
    }
    return rimossi;
}

QStringList PuliziaBackup::pulisci(const QString &cartella, int numero)
{
    QStringList cancellati;
    for (const QString &nome : daCancellare(elencoFile(cartella), numero)) {
        // A file that cannot be removed is left out of the answer and does not stop the others;
        // the next run finds it again.
        if (QFile::remove(core::Paths::join(cartella, nome)))
            cancellati << nome;
    }
    return cancellati;
}

} // namespace vm::settings
