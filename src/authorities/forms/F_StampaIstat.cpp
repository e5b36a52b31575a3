/*
 * Fills the print window when it loads, answers its simpler buttons and fields, and stores the
 * chosen model, contact and phone when it unloads. Loading sets the year and the company before it
 * calls Aggiorna_Click and Oggi_Click, because the grid refresh reads both and the proposed number
 * depends on the company. Numbers come from m_numerazione, filtered by what azienda() returns.
 * Oggi_Click leaves its proposal in m_proposto, which the saving step later compares with the text
 * in the field.
 */
#include "authorities/forms/F_StampaIstat.h"

#include "authorities/OspitiIstat.h"
#include "authorities/forms/AuthoritiesContext.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/F_Calendario.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "shared/forms/PrintersLookup.h"

#include "core/Clock.h"
#include "core/ItalianFormat.h"
#include "ui/FormRegistry.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace vm::authorities {

namespace {

const QString kModello = QStringLiteral("F_StampaIstat_Modello");
const QString kReferente = QStringLiteral("F_StampaIstat_Referente");
const QString kTelefono = QStringLiteral("F_StampaIstat_Telefono");

} // namespace

// The control pointers have no value until build() has run, so connectControls() must come second.
// The context is kept by reference and has to outlive the form.
F_StampaIstat::F_StampaIstat(AuthoritiesContext &ctx, QWidget *parent)
    : vm::ui::Form(parent), m_ctx(ctx), m_numerazione(ctx.stato, ctx.errori)
{
    build();
    connectControls();
}

std::optional<QString> F_StampaIstat::azienda() const
{
    return OspitiIstat::azienda(m_ctx.MultiAzienda(), CodiceAzienda->currentText());
}

// True means the print must stop: both print handlers call this first and return on it. With
// multi-company mode off it is false whatever the combo holds.
bool F_StampaIstat::aziendaMancante()
{
    if (!m_ctx.MultiAzienda() || !CodiceAzienda->currentText().isEmpty())
        return false;
    m_ctx.dialogs.message(QStringLiteral("ATTENZIONE! Selezionare Azienda"), vm::ui::Buttons::Ok, vm::ui::Icon::Information);
    CodiceAzienda->setFocus();
    return true;
}

void F_StampaIstat::Form_Load()
{
    centreOnScreen();
    // These frames do more than show a choice: the prints test whether they are hidden, so without
    // a PDF printer the PDF box has no effect.
    const bool pdf = shared::PrintersLookup(m_ctx.stato, m_ctx.stampanti()).TrovaStampantePdf();
    StampaPdf->setVisible(pdf);
    StampaPdfMese->setVisible(pdf);

    const vm::DateTime oggi = vm::core::Clock::today();
    Anno->setText(QString::number(oggi.year()));
    for (int m = 1; m <= 12; ++m)
        MeseSel->addItem(vm::core::ItalianFormat::monthName(m));
    // Months are added from 1 to 12, so the list index is the month less one: March is month 3 at
    // index 2. Setting the index in code does not emit activated, hence MeseSelezionato is set by
    // hand too.
    MeseSelezionato = oggi.month();
    MeseSel->setCurrentIndex(MeseSelezionato - 1);

    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    const QString modello = variabili.LeggiVariabileStringa(kModello);
    // setChecked does not emit clicked, so the contact frame has to be shown here. Any other
    // stored text, an empty one included, selects Modello_old.
    if (modello == QLatin1String("Modello_C_59_G")) {
        Modello_C_59_G->setChecked(true);
        ReferenteTelefono->show();
    } else {
        Modello_old->setChecked(true);
    }
    Referente->setText(variabili.LeggiVariabileStringa(kReferente));
    Telefono->setText(variabili.LeggiVariabileStringa(kTelefono));

    if (m_ctx.MultiAzienda()) {
        CaricaComboMultiAzienda();
        FMultiAzienda->show();
        CodiceAzienda->setEditText(m_ctx.AziendaSelezionata());
    }
    Aggiorna_Click();
    Oggi_Click();
}

// The two model names written here must match the one Form_Load compares with. Leaving cancel
// untouched means this handler does not hold the window open.
void F_StampaIstat::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    variabili.ScriviVariabileStringa(kModello, Modello_C_59_G->isChecked() ? QStringLiteral("Modello_C_59_G") : QStringLiteral("Modello_old"));
    variabili.ScriviVariabileStringa(kReferente, Referente->text());
    variabili.ScriviVariabileStringa(kTelefono, Telefono->text());
}

// Returning true keeps the double click from the line edit itself. The focus event still goes on
// to the base class after the date has been normalised.
bool F_StampaIstat::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DataRiferimento) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            DataRiferimento_DblClick();
            return true;
        }
        // The field is left for another control; a window or popup that comes up over the form
        // takes no focus from it.
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason perche = static_cast<QFocusEvent *>(event)->reason();
            if (perche != Qt::ActiveWindowFocusReason && perche != Qt::PopupFocusReason)
                DataRiferimento_LostFocus();
        }
    }
    return vm::ui::Form::eventFilter(watched, event);
}

void F_StampaIstat::CaricaComboMultiAzienda()
{
    // Clearing the combo wipes its text, and adding items to an empty one selects the first, so
    // the earlier text is put back at the end, even when it was empty.
    const QString scelta = CodiceAzienda->currentText();
    CodiceAzienda->clear();
    if (const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio))
        CodiceAzienda->addItems(m_ctx.errori.value([&] { return OspitiIstat::aziende(*db); }, QStringList()));
    CodiceAzienda->setEditText(scelta);
}

void F_StampaIstat::DataRiferimento_DblClick()
{
    // The calendar hands its date over in the shared consegne.DataSelezionata; an empty one leaves
    // the field as it was.
    m_ctx.forms.showModal<shared::F_Calendario>();
    if (!m_ctx.stato.consegne.DataSelezionata.isEmpty())
        DataRiferimento->setText(m_ctx.stato.consegne.DataSelezionata);
}

void F_StampaIstat::DataRiferimento_LostFocus()
{
    QString testo = DataRiferimento->text();
    DataRiferimento->setText(shared::NormalizzaData(testo, m_ctx.dialogs));
}

void F_StampaIstat::Oggi_Click()
{
    const vm::DateTime oggi = vm::core::Clock::today();
    DataRiferimento->setText(oggi.toDateText());
    // The date proposed for is today's, whatever year the list shows. Field and m_proposto get the
    // same text, which is how SalvaProgressivo knows the number was not typed.
    m_proposto = m_numerazione.CalcolaProgressivo(oggi, azienda());
    ProgressivoStampa->setText(m_proposto);
}

void F_StampaIstat::Command2_Click()
{
    Anno->setText(QString::number(int(NumerazioneIstat::valore(Anno->text())) - 1));
    Aggiorna_Click();
}

void F_StampaIstat::Command3_Click()
{
    Anno->setText(QString::number(int(NumerazioneIstat::valore(Anno->text())) + 1));
    Aggiorna_Click();
}

void F_StampaIstat::CodiceAzienda_Click()
{
    Aggiorna_Click();
}

void F_StampaIstat::CAzienda_Click()
{
    // setEditText does not emit activated, so the refresh is called directly.
    CodiceAzienda->setEditText(QString());
    CodiceAzienda_Click();
}

void F_StampaIstat::Modello_old_Click()
{
    ReferenteTelefono->hide();
}

void F_StampaIstat::Modello_C_59_G_Click()
{
    ReferenteTelefono->show();
}

void F_StampaIstat::Command6_Click()
{
    m_ctx.forms.showModal<shared::F_SelezioneStampante>();
}

void F_StampaIstat::MeseSel_Click()
{
    MeseSelezionato = MeseSel->currentIndex() + 1;
}

void F_StampaIstat::Fine_Click()
{
    unloadForm();
}

} // namespace vm::authorities
