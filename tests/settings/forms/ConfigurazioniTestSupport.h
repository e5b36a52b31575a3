#pragma once

// Support of the configuration form's tests: the settings forms' archives, with the workstation's
// printers, the Documents folder and the document rules' VAT table wired in as the program does.

#include "settings/forms/F_Configurazioni.h"
#include "settings/forms/SettingsFormsTestSupport.h"

#include "documents/AliquoteIva.h"
#include "frontdesk/StartUpFiles.h"
#include "reports/Printers.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace vm::settings::test {

class ConfigurazioniForm : public SettingsForm
{
protected:
    void SetUp() override
    {
        SettingsForm::SetUp();
        QDir(dir.path()).mkpath(QStringLiteral("Documenti"));
        ctx.cartellaDocumenti = dir.filePath(QStringLiteral("Documenti"));
        ctx.printers = [] {
            return reports::Printers({QStringLiteral("Laser Ufficio"), QStringLiteral("Ricevute PDF")}, QString());
        };
        ctx.CaricaAliquoteIva = [this] { documents::AliquoteIva::CaricaAliquoteIva(stato); };
        accedi(QStringLiteral("Amministratore"));
    }

    F_Configurazioni &apri()
    {
        F_Configurazioni &form = forms.show<F_Configurazioni>();
        settle();
        return form;
    }
    void chiudi()
    {
        forms.unload<F_Configurazioni>();
        settle();
    }

    template <class W = QLineEdit>
    W *controllo(F_Configurazioni &form, const QString &nome) const
    {
        W *w = form.findChild<W *>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    }
    QString testo(F_Configurazioni &form, const QString &nome) const { return controllo(form, nome)->text(); }

    db::Value campo(const char *nome) const
    {
        return scalar(QStringLiteral("SELECT ") + QString::fromLatin1(nome) + QStringLiteral(" FROM Configurazioni"));
    }

    // The archive location file of the program folder; "" when there is none.
    QString percorsoTxt() const
    {
        return frontdesk::StartUpFiles::readLine(frontdesk::StartUpFiles::percorsoFile(stato.programma.PercorsoProgramma))
            .value_or(QString());
    }

    // "Salva Configurazione" with its closing notice expected to be the only thing shown.
    void salva(F_Configurazioni &form)
    {
        form.Command4->click();
        settle();
    }
};

} // namespace vm::settings::test
