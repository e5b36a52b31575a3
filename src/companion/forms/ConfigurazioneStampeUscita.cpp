// Leaving the layout shown in the designer (another one picked by its name, "Aggiorna", "Nuovo",
// "Esci", the close button): what it holds now against what was loaded or stored, and the question
// about it.
#include "companion/forms/ConfigurazioneStampe.h"

#include "companion/forms/QuirendalContext.h"

#include "ui/Dialogs.h"
#include "ui/RecordMostrato.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace vm::companion {

void ConfigurazioneStampe::NomeConfigurazione_Click(int index)
{
    // Another layout picked: the one shown, changed in more than the name the pick put in the box,
    // is asked about first; "Annulla" gives the box back the name it held.
    const QString scelto = NomeConfigurazione->itemText(index);
    const QString chiaveScelta = Indice->itemText(index);
    const QString caricato = m_registrata.pagina.NomeConfigurazione;
    Fotografia mostrata = fotografia();
    mostrata.pagina.NomeConfigurazione = caricato;
    if (!(mostrata == m_registrata)) {
        if (!caricato.isEmpty() && scelto == caricato) {
            NomeConfigurazione->setEditText(caricato); // the layout shown picked again: its changes stay
            return;
        }
        NomeConfigurazione->setEditText(ui::RecordMostrato::nomePrima(NomeConfigurazione->currentText(), scelto, caricato, m_nomePrima));
        if (!confirmClose())
            return;
        NomeConfigurazione->setEditText(scelto);
    }
    Indice->setEditText(chiaveScelta);
    // The load runs once the choice's own event is over.
    Timer1->start();
}

void ConfigurazioneStampe::Nuovo_Click()
{
    if (confirmClose())
        nuova();
}

void ConfigurazioneStampe::Fine_Click()
{
    if (confirmClose())
        unloadForm();
}

ConfigurazioneStampe::Fotografia ConfigurazioneStampe::fotografia() const
{
    Fotografia f;
    f.pagina = impostazioni();
    for (int n = 1; n <= NumeroMassimoCampi; ++n) {
        if (verificaEsistenzaCampo(n, CampiStampa[size_t(n)].SezioneST))
            f.campi.append({n, CampiStampa[size_t(n)]});
    }
    f.immagine = immagine().cacheKey();
    return f;
}

bool ConfigurazioneStampe::modificata() const
{
    return !(fotografia() == m_registrata);
}

bool ConfigurazioneStampe::hasUnsavedChanges() const
{
    return modificata();
}

bool ConfigurazioneStampe::confirmClose()
{
    // A layout changed and not stored is offered for storing, with a way back to it; a store that
    // does not happen keeps the designer open.
    if (!modificata())
        return true;
    return askToSave(m_ctx.dialogs, QStringLiteral("Attenzione! La configurazione è stata modificata, registrare le modifiche?"),
                     ui::Icon::Question, [this] {
                         RegistraConfigurazioneStampa_Click();
                         return !modificata();
                     });
}

} // namespace vm::companion
