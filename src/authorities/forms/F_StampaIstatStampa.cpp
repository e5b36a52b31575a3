// "Stampa Istat": the daily and the monthly prints.
#include "authorities/forms/F_StampaIstat.h"

#include "authorities/ParametriIstat.h"
#include "authorities/forms/AuthoritiesContext.h"

#include "shared/GestoreErrori.h"
#include "shared/NumeroDigitato.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"

#include "ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace vm::authorities {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

// The checks run in a fixed order: company, date, number, then the saving of the number, and a
// refusal at any of them returns before the preparation starts. The number is therefore settled
// before the form is prepared, and a preparation that fails afterwards does not take it back.
void F_StampaIstat::Command1_Click()
{
    if (aziendaMancante())
        return;
    const std::optional<vm::DateTime> giorno = vm::DateTime::parse(DataRiferimento->text());
    // A text that parses as a time alone has no day to print for, so it is refused like an
    // unreadable one.
    if (!giorno || giorno->isTimeOnly()) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione valorizzare la data di riferimento"), Buttons::Ok, Icon::Critical);
        DataRiferimento->setFocus();
        return;
    }
    // SalvaProgressivo is not reached without a valid number, so the operator gets no question
    // about a number that was refused.
    const std::optional<std::int32_t> numero = leggiProgressivo();
    if (!numero || !SalvaProgressivo(*numero))
        return;
    // The number is printed as it is stored, whatever form it was typed in.
    const QString progressivo = QString::number(*numero);

    const std::optional<QString> codice = azienda();
    // StampaGen is one object shared by the daily and monthly prints, so the heading is set each
    // time; nullopt removes the one an earlier print left.
    StampaGen.intestazione = codice ? m_ctx.IntestazioneAzienda(*codice) : std::nullopt;
    // isHidden() reflects what Form_Load decided about the PDF printer, so a ticked box counts
    // only while its frame is on offer.
    StampaGen.suPdf = !StampaPdf->isHidden() && AbilitaStampaPdf->isChecked();
    if (const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio)) {
        const vm::DateTime d = giorno->dateOnly();
        if (Modello_C_59_G->isChecked()) {
            if (Prepara_C_59_G_Click()) {
                // The room count and the warning text are members that Prepara_C_59_G_Click has
                // just filled, so they can be read only after it returns true.
                StampaGen.ParameterFields = ParametriIstat::C59G(d, progressivo, NumeroCamereOccupate, Referente->text(),
                                                                 Telefono->text(), MessaggioSuModulo);
                StampaGen.ReportFileName = QString::fromLatin1(ParametriIstat::ModelloC59G);
                StampaGen.PrintReport(m_ctx, *db, this);
            }
        } else if (MovimentoC59(m_ctx.errori).prepara(*db, d, codice, Presenze)) {
            StampaGen.ParameterFields = ParametriIstat::C59(d, progressivo, Presenze);
            StampaGen.ReportFileName = QString::fromLatin1(ParametriIstat::ModelloC59);
            StampaGen.PrintReport(m_ctx, *db, this);
        }
    } else {
        m_ctx.dialogs.message(QString::fromUtf8(ControlloStampa::NonEseguita), Buttons::Ok, Icon::Exclamation);
    }
    // Reached after a failed preparation too. The refresh shows a number that was just recorded,
    // and the cleared fields mean that the next print needs its date and number again.
    Aggiorna_Click();
    PulisciCampi();
}

std::optional<std::int32_t> F_StampaIstat::leggiProgressivo()
{
    // An empty box, or a 0, is a number still to be given.
    const std::optional<double> letto = shared::LeggiNumeroDigitato(ProgressivoStampa->text());
    // An empty box or "0" gets the request for a number, while other unsuitable input, such as
    // "-3", goes on to LeggiNumeroBox and its rule of whole numbers from 1.
    if (ProgressivoStampa->text().trimmed().isEmpty() || (letto && *letto == 0)) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione valorizzare il numero progressivo di stampa"), Buttons::Ok, Icon::Critical);
        ProgressivoStampa->setFocus();
        return std::nullopt;
    }
    const std::optional<double> numero = shared::LeggiNumeroBox(ProgressivoStampa, QStringLiteral("N.ro Progressivo Stampa"),
                                                                shared::RegolaNumero::numeroIntero(1, shared::kMassimoLong), m_ctx.dialogs);
    if (!numero)
        return std::nullopt;
    // The cast relies on the rule above having kept the value whole and within kMassimoLong.
    return std::int32_t(*numero);
}

bool F_StampaIstat::Prepara_C_59_G_Click()
{
    // Cleared first, or the warning of an earlier sheet would be printed on this one.
    MessaggioSuModulo.clear();
    const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!db)
        return false;
    // Dereferenced without a test, so the caller must have checked the date, as Command1_Click
    // does.
    const vm::DateTime giorno = vm::DateTime::parse(DataRiferimento->text())->dateOnly();
    const std::optional<QString> codice = azienda();
    FoglioC59G foglio(m_ctx.errori);
    // The night of the day, then the night before.
    for (const bool vigilia : {false, true}) {
        const vm::DateTime notte = vigilia ? giorno.addDays(-1) : giorno;
        if (!foglio.datiMancanti(*db, notte, codice))
            continue;
        // Each night with missing data gets its own question, with No as the default answer, and a
        // single No stops the sheet. For 1 March 2024 the second night is 29 February. One Yes is
        // enough to put the warning on the form.
        if (m_ctx.dialogs.message(FoglioC59G::domanda(notte, vigilia), Buttons::YesNo, Icon::None, QString(), Answer::No) == Answer::No)
            return false;
        MessaggioSuModulo = QString::fromUtf8(FoglioC59G::DatiMancanti);
    }
    return foglio.prepara(*db, giorno, codice, NumeroCamereOccupate);
}

void F_StampaIstat::StampaMese_Click()
{
    if (aziendaMancante())
        return;
    const std::optional<QString> codice = azienda();
    StampaGen.intestazione = codice ? m_ctx.IntestazioneAzienda(*codice) : std::nullopt;
    // Off while the month is prepared and printed, and switched on again by the last line; a
    // return added in between would leave it disabled.
    StampaMese->setEnabled(false);
    if (const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio)) {
        ProgressStampa->setValue(0);
        Attendere->show();
        // The preparation runs inside this handler, so the panel and the bar are repainted at once
        // instead of waiting for the event loop.
        Attendere->repaint();
        const bool pronta = MovimentoMensile(m_ctx.errori)
                                .prepara(*db, int(NumerazioneIstat::valore(Anno->text())), MeseSelezionato, codice,
                                         [this](int fatte, int totale) {
                                             // The maximum goes first because QProgressBar ignores
                                             // a value outside its range: with a maximum still at
                                             // 100, step 150 of 300 would be lost.
                                             ProgressStampa->setMaximum(totale);
                                             ProgressStampa->setValue(fatte);
                                             ProgressStampa->repaint();
                                         });
        Attendere->hide();
        if (pronta) {
            // The title takes the month's name from the combo while the data used MeseSelezionato;
            // the two agree because Form_Load and MeseSel_Click keep them in step.
            StampaGen.ParameterFields = ParametriIstat::mese(Anno->text(), MeseSel->currentText());
            StampaGen.ReportFileName = QString::fromLatin1(ParametriIstat::ModelloMese);
            StampaGen.suPdf = !StampaPdfMese->isHidden() && AbilitaStampaPdfMese->isChecked();
            StampaGen.PrintReport(m_ctx, *db, this);
        }
    } else {
        m_ctx.dialogs.message(QString::fromUtf8(ControlloStampa::NonEseguita), Buttons::Ok, Icon::Exclamation);
    }
    Aggiorna_Click();
    PulisciCampi();
    StampaMese->setEnabled(true);
}

} // namespace vm::authorities
