#include "companion/forms/ElencoConfigurazioni.h"

#include <QComboBox>

namespace vm::companion {

void CaricaElencoConfigurazioni(ArchivioConfigurazioni &archivio, QComboBox *nomi, QComboBox *chiavi)
{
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
    return at >= 0 && at < nomi->count() ? nomi->itemText(at) : nomi->currentText();
}

} // namespace vm::companion
