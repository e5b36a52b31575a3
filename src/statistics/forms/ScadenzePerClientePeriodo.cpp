// The period and the minimum of the customer totals window: the year list, the date boxes and the
// minimum box.
#include "statistics/forms/ScadenzePerCliente.h"

#include "statistics/AnnoDigitato.h"
#include "statistics/forms/ControlliStatistiche.h"

#include "shared/Conversioni.h"
#include "shared/Variabili.h"
#include "shared/forms/DialoghiCondivisi.h"

#include "core/Clock.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace vm::statistics {

void ScadenzePerCliente::CaricaDataRif()
{
    const int anno = vm::core::Clock::today().year();
    {
        const QSignalBlocker blocco(AnnoRiferimento);
        AnnoRiferimento->clear();
        for (int a = anno - 22; a <= anno; ++a)
            AnnoRiferimento->addItem(QString::number(a));
        AnnoRiferimento->setCurrentIndex(AnnoRiferimento->count() - 1);
    }
    SelezioneAnno();
}

void ScadenzePerCliente::SelezioneAnno()
{
    // A year gives its first and last day; any other text (one being typed, none) goes into the two
    // boxes as it stands, where it is no date: the list then has no period.
    const QString testo = AnnoRiferimento->currentText();
    const std::optional<int> anno = LeggiAnno(testo);
    const QString a = anno ? QString::number(*anno) : testo;
    daDataDoc->setText(QStringLiteral("01/01/") + a);
    aDataDoc->setText(QStringLiteral("31/12/") + a);
    Aggiorna_Click();
}

void ScadenzePerCliente::AnnoRiferimento_LostFocus()
{
    // No year at all is the open period; digits that make no year are refused (not once the window
    // has closed).
    if (isVisible() && !SenzaCifre(AnnoRiferimento->currentText()))
        shared::LeggiNumeroBox(AnnoRiferimento, QStringLiteral("Anno"), RegolaAnno(), m_ctx.dialogs);
}

void ScadenzePerCliente::ControllaDate()
{
    const auto da = shared::LeggiData(daDataDoc->text());
    const auto a = shared::LeggiData(aDataDoc->text());
    const std::optional<int> anno = LeggiAnno(AnnoRiferimento->currentText());
    if (!anno || !da || !a || *da != vm::DateTime::fromDate(*anno, 1, 1) || *a != vm::DateTime::fromDate(*anno, 12, 31))
        AnnoRiferimento->setEditText(QString());
}

void ScadenzePerCliente::normalizza(QLineEdit *casella)
{
    QString testo = casella->text();
    shared::NormalizzaData(testo, m_ctx.avvisi);
    if (!shared::LeggiData(testo))
        testo.clear();
    casella->setText(testo);
}

void ScadenzePerCliente::DataDoc_KeyUp(QLineEdit *casella, int tasto)
{
    if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter)
        normalizza(casella);
    Aggiorna_Click();
}

void ScadenzePerCliente::DataDoc_LostFocus(QLineEdit *casella)
{
    normalizza(casella);
    ControllaDate();
    Aggiorna_Click();
}

void ScadenzePerCliente::DataDoc_DblClick(QLineEdit *casella)
{
    if (controlli::dataDalCalendario(m_ctx, *casella))
        Aggiorna_Click();
}

void ScadenzePerCliente::Command6_Click()
{
    AnnoRiferimento->setEditText(QString());
    daDataDoc->clear();
    Aggiorna_Click();
    daDataDoc->setFocus();
}

void ScadenzePerCliente::Command7_Click()
{
    AnnoRiferimento->setEditText(QString());
    aDataDoc->clear();
    Aggiorna_Click();
    aDataDoc->setFocus();
}

std::optional<double> ScadenzePerCliente::minimoLetto() const
{
    return shared::LeggiNumeroCampo(ImportoMinimo->text(), QString::fromLatin1(CampoMinimo), shared::RegolaNumero::importo()).valore;
}

void ScadenzePerCliente::ImportoMinimo_LostFocus()
{
    if (!isVisible())
        return; // the window closed with the focus in the box
    const std::optional<double> minimo =
        shared::LeggiNumeroBox(ImportoMinimo, QString::fromLatin1(CampoMinimo), shared::RegolaNumero::importo(), m_ctx.dialogs);
    if (!minimo)
        return;
    Aggiorna_Click();
    shared::Variabili(m_ctx.stato, m_ctx.errori)
        .ScriviVariabileStringa(QString::fromLatin1(ChiaveMinimo), vm::db::Value(*minimo).toString());
}

} // namespace vm::statistics
