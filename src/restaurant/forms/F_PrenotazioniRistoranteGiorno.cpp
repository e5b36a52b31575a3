// The restaurant form's day: the refresh of the guests' automatic meals for the day in the date
// box, the day buttons, the date picker and the period boxes.
#include "restaurant/forms/F_PrenotazioniRistorante.h"

#include "restaurant/PrenotazioniAutomatiche.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/F_Calendario.h"
#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"

#include <QLineEdit>

namespace vm::restaurant {

void F_PrenotazioniRistorante::AggiornaPrenotazioniAutomatiche_Click()
{
    const std::optional<vm::DateTime> giorno = shared::LeggiData(Data->text());
    if (!giorno) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, inserire correttamente la data!"), ui::Buttons::Ok, ui::Icon::Critical);
        Data->setFocus();
        return;
    }
    const auto &c = m_ctx.stato.configurazione;
    const PrenotazioniAutomatiche::OrariPasti orari{c.OraPropostaColazione, c.OraPropostaPranzo, c.OraPropostaCena};
    m_ctx.errori.write(m_ctx.stato.programma.PercorsoArchivio,
                       QStringLiteral("Le prenotazioni automatiche non sono state aggiornate."),
                       [&](const vm::db::Database &db) { PrenotazioniAutomatiche::aggiorna(db, *giorno, orari); });
    pulisciVoceSenzaModifiche();
    PulisciGriglia();
    Aggiorna_Click();
}

bool F_PrenotazioniRistorante::lasciaGiornoDellaVoce()
{
    // The date box is also the day of the booking in the entry: showing another day would move a
    // booking changed there, so it is saved or given up first.
    if (!confirmLeave())
        return false;
    if (hasUnsavedChanges())
        svuotaVoce(); // "No": the changes given up
    return true;
}

void F_PrenotazioniRistorante::CambiaGiorno(int giorni)
{
    const std::optional<vm::DateTime> giorno = shared::LeggiData(Data->text());
    if (!giorno || !lasciaGiornoDellaVoce())
        return;
    const QString nuovo = giorno->addDays(giorni).toDateText();
    for (QLineEdit *box : {Data, Dal, Al})
        box->setText(nuovo);
    Cerca_Click();
    AggiornaPrenotazioniAutomatiche_Click();
}

void F_PrenotazioniRistorante::Data_DblClick()
{
    m_ctx.forms.showModal<shared::F_Calendario>();
    const QString scelta = m_ctx.stato.consegne.DataSelezionata;
    if (scelta.isEmpty())
        return;
    for (QLineEdit *box : {Data, Dal, Al})
        box->setText(scelta);
    Cerca_Click();
    AggiornaPrenotazioniAutomatiche_Click();
}

void F_PrenotazioniRistorante::Data_LostFocus()
{
    QString testo = Data->text();
    shared::NormalizzaData(testo, m_ctx.dialogs);
    if (testo != Data->text())
        Data->setText(testo);
    if (!shared::LeggiData(testo))
        return;
    Dal->setText(testo);
    Al->setText(testo);
    Cerca_Click();
    AggiornaPrenotazioniAutomatiche_Click();
}

void F_PrenotazioniRistorante::Periodo_DblClick(QLineEdit *box)
{
    m_ctx.forms.showModal<shared::F_Calendario>();
    if (m_ctx.stato.consegne.DataSelezionata.isEmpty())
        return;
    box->setText(m_ctx.stato.consegne.DataSelezionata);
    Aggiorna_Click();
}

void F_PrenotazioniRistorante::Periodo_LostFocus(QLineEdit *box)
{
    QString testo = box->text();
    shared::NormalizzaData(testo, m_ctx.dialogs);
    if (testo != box->text())
        box->setText(testo);
}

} // namespace vm::restaurant
