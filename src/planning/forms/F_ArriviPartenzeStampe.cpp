// The counts of arrivals and presences and the prints of "Arrivi e Partenze".
#include "planning/forms/F_ArriviPartenze.h"

#include "planning/ArriviPresenze.h"
#include "planning/DataElenchi.h"
#include "planning/forms/PlanningContext.h"
#include "planning/forms/StoricoArriviControlli.h"

#include "rooms/forms/FormControls.h"
#include "settings/MultiAzienda.h"
#include "settings/forms/IntestazioneStampa.h"
#include "shared/Conversioni.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/EseguiStampa.h"
#include "reports/ReportRequest.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "shared/forms/StampaVisualizzati.h"

#include "core/Clock.h"
#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include <optional>

namespace vm::planning {

// Runs at each change of the reference date, so also on half-typed texts. The boxes are emptied
// first: with an unreadable date they stay blank instead of showing the counts of the previous
// day.
void F_ArriviPartenze::CalcolaPresenze_Click()
{
    for (QLineEdit *box : {PresenzeDelMese, PresenzeDelGiorno, ArriviDelMese, ArriviDelGiorno})
        box->clear();
    const auto riferimento = LeggiDataElenchi(DataRiferimento->text());
    if (!riferimento)
        return;
    const ArriviPresenze::Conteggi c = ArriviPresenze(m_ctx.stato, m_ctx.errori).conta(*riferimento);
    PresenzeDelMese->setText(QString::number(c.presenzeMese));
    PresenzeDelGiorno->setText(QString::number(c.presenzeGiorno));
    ArriviDelMese->setText(QString::number(c.arriviMese));
    ArriviDelGiorno->setText(QString::number(c.arriviGiorno));
}

// Setting the text is enough to recount, through textChanged. The step follows the calendar, so 31
// January goes to 1 February, and an unreadable date leaves the box as it is.
void F_ArriviPartenze::Command8_Click()
{
    if (const auto d = LeggiDataElenchi(DataRiferimento->text()))
        DataRiferimento->setText(d->dateOnly().addDays(1).toDateText());
}

void F_ArriviPartenze::Command9_Click()
{
    if (const auto d = LeggiDataElenchi(DataRiferimento->text()))
        DataRiferimento->setText(d->dateOnly().addDays(-1).toDateText());
}

bool F_ArriviPartenze::suPdf() const
{
    // isHidden reads the group's own state as Form_Load set it. isVisible would also be false
    // whenever the window itself is not on screen.
    return !StampaPdf->isHidden() && AbilitaStampaPdf->isChecked();
}

// Both checks come before the company data is changed, so a refused request returns with nothing
// to restore. The date is checked first, then the company, and each refusal moves the focus to the
// field to fill.
void F_ArriviPartenze::stampaModulo(ArriviStampe::Modulo modulo)
{
    const QString data = DataRiferimento->text();
    const auto giorno = LeggiDataElenchi(data);
    if (!giorno) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione valorizzare la data di riferimento"), vm::ui::Buttons::Ok,
                              vm::ui::Icon::Critical);
        // The colour stays until the focus leaves the box with a readable date, when eventFilter
        // turns it white.
        rooms::controls::sfondo(*DataRiferimento, 0x8080FF);
        DataRiferimento->setFocus();
        return;
    }
    const QString codice = CodiceAzienda->currentText();
    if (m_ctx.MultiAzienda() && codice.isEmpty()) {
        m_ctx.dialogs.message(QStringLiteral("ATTENZIONE! Selezionare Azienda"), vm::ui::Buttons::Ok, vm::ui::Icon::Information);
        CodiceAzienda->setFocus();
        return;
    }
    vm::reports::ReportRequest richiesta;
    // Declared outside the block because the same object must live until after the print, when it
    // restores the configuration. It stays empty when there is a single company.
    std::optional<settings::MultiAzienda> azienda;
    if (m_ctx.MultiAzienda()) {
        azienda.emplace(m_ctx.stato, m_ctx.errori, m_ctx.avvisi);
        // Has to come before the letterhead, which is taken from this object once the chosen
        // company has been set on it.
        azienda->ImpostaDatiAzienda(codice);
        richiesta.letterhead = settings::IntestazioneStampa::letterhead(*azienda);
    }
    const bool arrivi = modulo == ArriviStampe::Modulo::Arrivi;
    // The guests arrived on the day, or present on its night: the day as read, bound.
    const vm::reports::FieldRef arrivo{QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), QStringLiteral("DataArrivo")};
    const vm::reports::FieldRef partenza{QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), QStringLiteral("DataPartenza")};
    const vm::reports::FieldRef arrivato{QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), QStringLiteral("Arrivato")};
    // The day after serves as an open upper limit, so an arrival stored with a time of day still
    // falls within its day.
    const vm::DateTime dopo = giorno->dateOnly().addDays(1);
    using Op = vm::reports::CompareOp;
    // With a reference date of 10 May, the arrivals are those from 10 May up to but not including
    // 11 May. The presences are those who arrived before 11 May and leave on 11 May or later: a
    // guest leaving on the 10th is out, one arriving on the 10th and leaving on the 11th is in.
    // Both need Arrivato equal to 1.
    if (arrivi)
        richiesta.filter = {{arrivo, Op::GreaterEqual, giorno->dateOnly()}, {arrivo, Op::Less, dopo}, {arrivato, Op::Equal, 1}};
    else
        richiesta.filter = {{arrivo, Op::Less, dopo}, {partenza, Op::GreaterEqual, dopo}, {arrivato, Op::Equal, 1}};
    // The totals are taken from the boxes on screen, not counted again, so the sheet agrees with
    // the window. The list is kept in a member so that ultimiParametri can return it after the
    // print.
    m_ultimiParametri = ArriviStampe::parametri(modulo, data, StampaArriviEPresenze->isChecked(),
                                                (arrivi ? ArriviDelGiorno : PresenzeDelGiorno)->text(),
                                                (arrivi ? ArriviDelMese : PresenzeDelMese)->text());
    for (const QString &p : m_ultimiParametri)
        richiesta.parameters.setField(p);
    richiesta.templateName = ArriviStampe::modello(modulo);
    richiesta.archivePath = m_ctx.stato.programma.PercorsoArchivio;
    // Chooses the printer from the shared settings, with suPdf telling whether the operator asked
    // for the PDF one.
    shared::ScegliStampante(richiesta, m_ctx.stato.stampanti, suPdf());
    shared::EseguiStampa(m_ctx.reportEngine(), richiesta, m_ctx.errori, m_ctx.dialogs,
                         QStringLiteral("La stampa non è stata eseguita."), this);
    // Must follow the print, which needs the chosen company's data. No return stands between
    // ImpostaDatiAzienda and this point, so a new early exit added there would have to restore the
    // configuration too.
    if (azienda)
        azienda->RipristinaBackupConfigurazione();
}

void F_ArriviPartenze::Command3_Click()
{
    stampaModulo(ArriviStampe::Modulo::Arrivi);
}

void F_ArriviPartenze::Command7_Click()
{
    stampaModulo(ArriviStampe::Modulo::Presenze);
}

QStringList F_ArriviPartenze::righeVisualizzati() const
{
    // 100 twips a character, every cell to the left, rules of 155.
    return StoricoArriviControlli::righeStampa(*RigheArt, {}, 100, 155, vm::core::Clock::today());
}

// Prints the cells the grid holds at this moment, without reading the archive again, so the sheet
// matches the list on screen.
void F_ArriviPartenze::Command5_Click()
{
    shared::StampaVisualizzati stampa(m_ctx.stato, m_ctx.errori, m_ctx.dialogs, m_ctx.reportEngine());
    stampa.setModello(QStringLiteral("StampaGenericaPiccola.rpt"));
    stampa.stampa(righeVisualizzati(), suPdf(), this);
}

void F_ArriviPartenze::Command6_Click()
{
    m_ctx.forms.showModal<shared::F_SelezioneStampante>();
}

void F_ArriviPartenze::Picture1_Click()
{
    // The choice is not saved: it only changes what suPdf answers at the next print.
    AbilitaStampaPdf->setChecked(!AbilitaStampaPdf->isChecked());
}

void F_ArriviPartenze::StampaArriviEPresenze_Click()
{
    // Saved at each click as 1 or 0, under the key Form_Load reads when the window opens again.
    // stampaModulo looks at the check box itself, not at the saved value.
    shared::Variabili(m_ctx.stato, m_ctx.errori)
        .ScriviVariabileNumerica(QString::fromLatin1(ChiaveStampaArriviEPresenze), StampaArriviEPresenze->isChecked() ? 1 : 0);
}

} // namespace vm::planning
