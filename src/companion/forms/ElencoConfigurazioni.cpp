/*
 * Fills the paired name and key boxes and uses the shared position to get from a key to its listed
 * name. The key box's text identifies the chosen layout, as the name can be typed over.
 * NomeCambiatoAltrove compares the listed name with a new reading, so it must run before the lists
 * are refilled.
 */
#include "companion/forms/ElencoConfigurazioni.h"

#include "shared/RecordDichiarato.h"

#include <QComboBox>

namespace vm::companion {

void CaricaElencoConfigurazioni(ArchivioConfigurazioni &archivio, QComboBox *nomi, QComboBox *chiavi)
{
    // Taken before the refill, which changes both texts: the first item added to an empty box
    // becomes current.
    const QString nome = nomi->currentText();
    const QString chiave = chiavi->currentText();
    const auto righe = archivio.elenco();
    const QSignalBlocker bloccaNomi(nomi);
    const QSignalBlocker bloccaChiavi(chiavi);
    nomi->clear();
    chiavi->clear();
    for (const auto &[nomeRiga, chiaveRiga] : righe) {
        nomi->addItem(nomeRiga);
        chiavi->addItem(QString::number(chiaveRiga));
    }
    nomi->setEditText(nome);
    chiavi->setEditText(chiave);
}

QString NomeDellaChiave(const QComboBox *nomi, const QComboBox *chiavi)
{
    const int at = chiavi->findText(chiavi->currentText());
    // A key not in the list gives -1, and the typed name is used.
    return at >= 0 && at < nomi->count() ? nomi->itemText(at) : nomi->currentText();
}

std::optional<QString> NomeCambiatoAltrove(ArchivioConfigurazioni &archivio, const QComboBox *nomi, const QComboBox *chiavi)
{
    const int at = chiavi->findText(chiavi->currentText());
    if (at < 0 || at >= nomi->count() || nomi->itemText(at) != nomi->currentText())
        return std::nullopt; // not chosen from the lists by its name: the key is what is printed
    const ArchivioConfigurazioni::Chiave chiave = ArchivioConfigurazioni::chiaveDelTesto(chiavi->currentText());
    // Matched by key, since the name is what may have changed.
    for (const auto &[nome, chiaveRiga] : archivio.elenco())
        if (chiaveRiga == chiave)
            return shared::TabellaRecord::stessoValore(nome, nomi->currentText()) ? std::nullopt : std::optional<QString>(nome);
    return std::nullopt;
}

QString RinominataAltrove(const QString &nome, const QString &nuovo)
{
    return QStringLiteral("Attenzione, il layout ") + nome + QStringLiteral(" è stato rinominato da un'altra postazione in ") + nuovo
           + QLatin1Char('.');
}

} // namespace vm::companion
