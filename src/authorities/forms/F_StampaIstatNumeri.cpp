// "Stampa Istat": the progressive numbers of the daily forms.
#include "authorities/forms/F_StampaIstat.h"

#include "authorities/forms/AuthoritiesContext.h"

#include "shared/StatoGlobale.h"
#include "shared/forms/VerificaPermesso.h"

#include "db/TextRules.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"

#include <QLineEdit>
#include <QPushButton>

namespace vm::authorities {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

// Reads the year and the company from the controls at each call, so whoever changes one of them
// calls this afterwards.
void F_StampaIstat::Aggiorna_Click()
{
    const QList<NumeroIstat> numeri = m_numerazione.elenco(int(NumerazioneIstat::valore(Anno->text())), azienda());
    RigheArt->setRedraw(false);
    // Cutting back to the header first drops the old rows; with 3 numbers the grid then grows to 4
    // rows, and number r goes to row r + 1.
    RigheArt->setRows(1);
    RigheArt->setRows(1 + int(numeri.size()));
    for (int r = 0; r < numeri.size(); ++r) {
        RigheArt->setTextMatrix(r + 1, 0, QString::number(numeri[r].indice));
        RigheArt->setTextMatrix(r + 1, 1, numeri[r].data.toDateText());
        RigheArt->setTextMatrix(r + 1, 2, numeri[r].numero);
    }
    RigheArt->setRedraw(true);
    DimensionaGriglia_Click();
}

void F_StampaIstat::DimensionaGriglia_Click()
{
    RigheArt->setTextMatrix(0, 1, QStringLiteral("Data"));
    RigheArt->setTextMatrix(0, 2, QStringLiteral("N° Prog."));
    // No width hides the index from view, but its text stays readable for RigheArt_Click.
    RigheArt->setColWidth(0, 0);
    RigheArt->setColWidth(1, 1400);
    RigheArt->setColWidth(2, 1000);
    RigheArt->setColAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
}

// Empties the selection and the daily fields but keeps m_proposto. The button is hidden outright
// because clearing an Indice that is already empty emits no textChanged.
void F_StampaIstat::PulisciCampi()
{
    Indice->clear();
    DataRiferimento->clear();
    ProgressivoStampa->clear();
    Command4->hide();
}

bool F_StampaIstat::numerazioneConsentita()
{
    return shared::VerificaPermesso(m_ctx.stato, shared::ControlloPermessi::Area::StampaIstat, shared::ControlloPermessi::Azione::Modifica,
                                    m_ctx.dialogs);
}

// True means the print may go on, not that a number was recorded: the operator can decline the
// record and still print. The date field must already hold a valid date, since the parsed value is
// used without a test; Command1_Click checks it first.
bool F_StampaIstat::SalvaProgressivo(std::int32_t numero)
{
    if (!numerazioneConsentita())
        return false;
    const vm::DateTime giorno = vm::DateTime::parse(DataRiferimento->text())->dateOnly();
    switch (m_numerazione.verifica(giorno, numero, azienda())) {
    // The day already goes with this number, so there is nothing to ask or write.
    case NumerazioneIstat::Verifica::Uguale:
        return true;
    case NumerazioneIstat::Verifica::NonLetta:
        m_ctx.dialogs.message(QString::fromUtf8(ControlloStampa::NonEseguita), Buttons::Ok, Icon::Exclamation);
        return false;
    case NumerazioneIstat::Verifica::Diverso:
        m_ctx.dialogs.message(QString::fromUtf8(NumerazioneIstat::MessaggioDiverso), Buttons::Ok, Icon::Critical);
        return false;
    case NumerazioneIstat::Verifica::Nessuno:
        break;
    }
    if (m_ctx.dialogs.message(QStringLiteral("Attenzione, associare il numero progressivo: ") + ProgressivoStampa->text()
                                  + QStringLiteral(" a questa data: ") + DataRiferimento->text() + QStringLiteral(" ?"),
                              Buttons::YesNo, Icon::Question)
        == Answer::No)
        return true; // the form prints without recording its number
    // A number the form proposed is checked in the write against the other days too.
    const bool proposto = !m_proposto.isEmpty() && ProgressivoStampa->text() == m_proposto;
    // The address is passed only for a proposed number; one typed by the operator passes null. The
    // comparison above is on text, so with "15" proposed, a typed "015" counts as the operator's
    // own. The Preso case dereferences this date, so associa has to fill it whenever it returns
    // that result.
    std::optional<vm::DateTime> presoIl;
    switch (m_numerazione.associa(giorno, numero, azienda(), proposto ? &presoIl : nullptr)) {
    case NumerazioneIstat::Associazione::Associato:
    case NumerazioneIstat::Associazione::Uguale:
        return true;
    case NumerazioneIstat::Associazione::Preso:
        // Nothing printed: the next number proposed now, for the operator to print with.
        m_proposto = m_numerazione.CalcolaProgressivo(giorno, azienda());
        // Field and m_proposto change together, so the next press of the print button treats the
        // new number as proposed again. It is worked out for the day being printed, not for today.
        ProgressivoStampa->setText(m_proposto);
        m_ctx.dialogs.message(NumerazioneIstat::messaggioPreso(numero, *presoIl, m_proposto), Buttons::Ok, Icon::Exclamation);
        return false;
    case NumerazioneIstat::Associazione::Diverso:
        // Another workstation has just printed the day under another number.
        m_ctx.dialogs.message(QString::fromUtf8(NumerazioneIstat::MessaggioDiverso), Buttons::Ok, Icon::Critical);
        return false;
    case NumerazioneIstat::Associazione::NonEseguita:
        break;
    }
    // A write that was not carried out stops the print.
    return false;
}

// Runs on each change of the hidden field, so selecting a row is enough to bring up the delete
// button.
void F_StampaIstat::Indice_Change()
{
    Command4->setVisible(NumerazioneIstat::valore(Indice->text()) != 0);
}

void F_StampaIstat::Command4_Click()
{
    if (!numerazioneConsentita())
        return;
    // Taken before PulisciCampi empties the field.
    const double indice = NumerazioneIstat::valore(Indice->text());
    if (indice == 0) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, selezionare l'associazione da cancellare"), Buttons::Ok, Icon::Critical);
        return;
    }
    if (m_ctx.dialogs.message(QStringLiteral("Attenzione, cancellare l'associazione selezionata?"), Buttons::YesNo, Icon::Question)
        == Answer::No)
        return;
    m_numerazione.cancella(std::int32_t(indice));
    PulisciCampi();
    // Reading the list again, rather than removing the row, makes the grid show what is stored
    // after the deletion.
    Aggiorna_Click();
}

void F_StampaIstat::RigheArt_Click()
{
    const int r = RigheArt->row();
    if (r < 1)
        return; // the header row
    // text() gives the current cell, so the column has to be moved before each read. Writing
    // Indice also shows the delete button, through its change signal.
    RigheArt->setCol(0);
    Indice->setText(RigheArt->text());
    RigheArt->setCol(1);
    DataRiferimento->setText(RigheArt->text());
    RigheArt->setCol(2);
    ProgressivoStampa->setText(vm::db::TextRules::textOfNumber(NumerazioneIstat::valore(RigheArt->text())));
}

void F_StampaIstat::RigheArt_KeyPress(int keyAscii)
{
    // 27 is the Esc key, which drops the selection and clears the fields.
    if (keyAscii == 27)
        PulisciCampi();
}

} // namespace vm::authorities
