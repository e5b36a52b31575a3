#pragma once

#include <QString>
#include <QStringList>

namespace vm::soak {

// What a run records for each sequence when asked (--registra): its moves as --verbose prints
// them and its archive as the sequence left it, in files named by the form and the seed, so that
// two builds can be compared sequence by sequence. Nothing in them depends on the run: no times,
// no temporary folders.
class Verbale
{
public:
    // `cartella` "": nothing recorded.
    explicit Verbale(QString cartella) : m_cartella(std::move(cartella)) {}

    bool acceso() const { return !m_cartella.isEmpty(); }
    // Writes <cartella>/<form>/<seed>.mosse.txt and <seed>.archivio.txt; `temporanea`, the
    // sequence's own folder, is written as "<cartella>" wherever a text names it. False when a
    // file could not be written.
    bool scrivi(const QString &form, quint64 seme, const QStringList &mosse, const QString &archivio, const QString &temporanea) const;

    // Every table of the archive, by name (not SQLite's own, nor those in which a virtual table
    // keeps its rows: it is written itself); each row on a line, its columns by name, rows ordered
    // by the table's primary index (then by every column); values as SQL literals (NULL, 12,
    // 12.5, 'text'), a date field's followed by the date it holds.
    static QString archivioComeTesto(const QString &archivio);

private:
    QString m_cartella;
};

} // namespace vm::soak
