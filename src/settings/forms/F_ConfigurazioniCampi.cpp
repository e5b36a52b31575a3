// The configuration form: the settings as its controls hold them.
#include "settings/forms/F_Configurazioni.h"

#include "settings/CampiConfigurazione.h"
#include "settings/forms/SchedaParametriIva.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace vm::settings {

// Walks the table of fields and finds each control by its object name under SSTab1; the control's
// class decides whether a text or a tick is stored. A name with no matching control is left out of
// the result. The save and the test for unsaved changes both read the form through here.
SchedaConfigurazione F_Configurazioni::scheda() const
{
    SchedaConfigurazione s;
    for (const CampiConfigurazione::Campo &c : CampiConfigurazione::campi()) {
        QWidget *w = SSTab1->findChild<QWidget *>(c.controllo);
        if (c.controllo == QLatin1String("UsaImposta"))
            s.spunta(c.controllo, parametri->UsaImposta->isChecked());
        else if (auto *box = qobject_cast<QLineEdit *>(w))
            s.imposta(c.controllo, box->text());
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            s.imposta(c.controllo, memo->toPlainText());
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            s.imposta(c.controllo, combo->currentText());
        else if (auto *bottone = qobject_cast<QAbstractButton *>(w))
            s.spunta(c.controllo, bottone->isChecked());
    }
    return s;
}

// The reverse of scheda: a field that s does not contain keeps what its control shows.
void F_Configurazioni::mostra(const SchedaConfigurazione &s)
{
    for (const CampiConfigurazione::Campo &c : CampiConfigurazione::campi()) {
        if (!s.contiene(c.controllo))
            continue;
        const QString testo = s.testo(c.controllo);
        QWidget *w = SSTab1->findChild<QWidget *>(c.controllo);
        // Two buttons stand for one value, so false checks UsaIva instead of clearing UsaImposta.
        if (c.controllo == QLatin1String("UsaImposta")) {
            (s.spuntato(c.controllo) ? parametri->UsaImposta : parametri->UsaIva)->setChecked(true);
        } else if (auto *box = qobject_cast<QLineEdit *>(w)) {
            box->setText(testo);
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(w)) {
            memo->setPlainText(testo);
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            // The index comes first because choosing an entry rewrites the edit text. For a text
            // not in the list findText gives -1, which selects nothing, and the next line then
            // puts the text in.
            combo->setCurrentIndex(combo->findText(testo, Qt::MatchExactly));
            combo->setEditText(testo); // shown also when it is none of the entries
        } else if (auto *radio = qobject_cast<QRadioButton *>(w)) {
            // A radio button is never cleared here: checking the chosen one of an exclusive group
            // switches the others off.
            if (s.spuntato(c.controllo))
                radio->setChecked(true);
        } else if (auto *casella = qobject_cast<QCheckBox *>(w)) {
            casella->setChecked(s.spuntato(c.controllo));
        }
    }
}

} // namespace vm::settings
