#include "shared/forms/DialoghiCondivisi.h"

#include "shared/Conversioni.h"
#include "shared/NumeroDigitato.h"
#include "shared/forms/AvvisiForm.h"
#include "shared/forms/MessaggioBox.h"

#include <QLineEdit>

namespace vm::shared {

QString NormalizzaData(QString &testo, vm::ui::Dialogs &dialogs)
{
    AvvisiForm avvisi(dialogs, statoGlobale());
    return NormalizzaData(testo, static_cast<Avvisi &>(avvisi));
}

bool NumeroCorretto(QLineEdit *box, const QString &campo, vm::ui::Dialogs &dialogs)
{
    if (NumeroDigitatoCorretto(box->text()))
        return true;
    dialogs.message(MessaggioNumeroErrato(campo, box->text()), vm::ui::Buttons::Ok, vm::ui::Icon::Critical);
    box->setFocus();
    box->selectAll();
    return false;
}

QString ScegliCartella(const QString &cartellaIniziale, vm::ui::Dialogs &dialogs)
{
    return dialogs.chooseFolder(QStringLiteral("Seleziona una cartella:"), cartellaIniziale);
}

QString SfogliaCartella(vm::ui::Dialogs &dialogs)
{
    QString cartella = ScegliCartella(QString(), dialogs);
    if (!cartella.isEmpty() && !cartella.endsWith(u'/'))
        cartella += u'/';
    return cartella;
}

void MostraMessaggio(vm::ui::FormRegistry &forms, const QString &tipo, const QString &testo, int millisecondi,
                     int modale)
{
    MessaggioBox &box = forms.load<MessaggioBox>();
    box.Scritta->setPlainText(testo);
    box.Tempo->setText(QString::number(millisecondi));
    if (tipo == u"Conferma")
        box.AbilitaMsgboxConferma();
    else if (tipo == u"Informazione")
        box.AbilitaMsgboxInformazione();
    else if (tipo == u"Errore")
        box.AbilitaMsgboxErrore();
    else if (tipo == u"Domanda")
        box.AbilitaMsgboxDomanda();
    else if (tipo == u"InputBox")
        box.AbilitaMsgboxInputBox();
    if (modale == 1)
        forms.showModal<MessaggioBox>();
    else
        forms.show<MessaggioBox>();
}

} // namespace vm::shared
