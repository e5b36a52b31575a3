// The beach booking form's ways from the booking shown to another one (the arrows) or out of the
// form ("Esci"), each asking first about the changes not saved.
#include "beach/forms/F_PrenotazioneSpiaggia.h"

#include "beach/LetturaPrenotazioneSpiaggia.h"

#include "shared/ControlloPermessi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include <QComboBox>
#include <QLineEdit>

namespace vm::beach {

bool F_PrenotazioneSpiaggia::confirmClose()
{
    // A user who may not save beach bookings is not asked: nothing of it could be saved.
    if (!shared::ControlloPermessi(m_ctx.stato).consente(shared::ControlloPermessi::Area::Spiaggia,
                                                         shared::ControlloPermessi::Azione::Modifica))
        return true;
    return ui::Form::askToSaveChanges(m_ctx.dialogs, [this] {
        Registra_Click();
        return !modificata();
    });
}

void F_PrenotazioneSpiaggia::Fine_Click()
{
    if (confirmLeave())
        unloadForm();
}

void F_PrenotazioneSpiaggia::Indietro_Click()
{
    passa(false);
}

void F_PrenotazioneSpiaggia::Avanti_Click()
{
    passa(true);
}

void F_PrenotazioneSpiaggia::passa(bool avanti)
{
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!db)
        return;
    const auto indice = m_ctx.errori.value(
        [&] {
            const LetturaPrenotazioneSpiaggia lettura(*db);
            return avanti ? lettura.successiva(chiave()) : lettura.precedente(chiave());
        },
        std::optional<std::int32_t>());
    if (indice && confirmLeave())
        caricaPassando(*indice);
}

void F_PrenotazioneSpiaggia::caricaPassando(std::int32_t indice)
{
    Indice->setEditText(QString::number(indice));
    AggiornaPrenotazione_Click(); // on its first place
    TabArticoli_Click(); // that place shown, the line entry emptied
    PulisciCampiCliente();
    for (QLineEdit *box : {AggiungiDal, AggiungiAl, AggiungiCodiceArticolo, AggiungiNumeroArticolo})
        box->clear();
    AggiungiDescrizioneArticolo->setEditText(QString());
}

} // namespace vm::beach
