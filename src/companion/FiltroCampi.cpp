/*
 * Filters an archive's table and column names against the labels of an INI file, with one LeggiIni
 * look-up for each name.
 */
#include "companion/FiltroCampi.h"

#include "companion/Letture.h"

namespace vm::companion {

FiltroCampi::FiltroCampi(const QString &fileFiltro, bool tuttiICampi) : m_file(fileFiltro), m_tutti(tuttiICampi) {}

QStringList FiltroCampi::tabelle(const QStringList &tabelleArchivio) const
{
    QStringList offerte;
    for (const QString &tabella : tabelleArchivio) {
        // The value serves only as a yes or no here; its text is not shown.
        const bool nelFiltro = !LeggiIni(m_file, QString::fromLatin1(SezioneTabelle), tabella).trimmed().isEmpty();
        if (nelFiltro || m_tutti)
            offerte.prepend(tabella);
    }
    return offerte;
}

QList<FiltroCampi::Voce> FiltroCampi::campi(const QString &tabella, const QStringList &colonne, const QString &percorso) const
{
    QList<Voce> voci;
    for (const QString &colonna : colonne) {
        QString testo = LeggiIni(m_file, tabella, colonna);
        if (testo.trimmed().isEmpty()) {
            if (!m_tutti)
                continue;
            testo = tabella + u'.' + colonna;
        }
        // Tested only once a column qualifies, so columns skipped for want of a label do not count
        // towards the limit.
        if (voci.size() == MassimoCampi)
            break;
        voci.append({testo, colonna, tabella, percorso});
    }
    return voci;
}

} // namespace vm::companion
