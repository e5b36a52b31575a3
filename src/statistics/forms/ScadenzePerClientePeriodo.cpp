// The period and the minimum of the customer totals window: the year list, the date boxes and the
// minimum box.
#include "statistics/forms/ScadenzePerCliente.h"

#include "statistics/forms/ControlliStatistiche.h"

#include "shared/Conversioni.h"
#include "shared/Variabili.h"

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
    daDataDoc->setText(QStringLiteral("01/01/") + AnnoRiferimento->currentText());
    aDataDoc->setText(QStringLiteral("31/12/") + AnnoRiferimento->currentText());
    Aggiorna_Click();
}

void ScadenzePerCliente::ControllaDate()
{
    const auto da = shared::LeggiData(daDataDoc->text());
    const auto a = shared::LeggiData(aDataDoc->text());
    bool ok = false;
    const int anno = AnnoRiferimento->currentText().toInt(&ok);
    if (!ok || !da || !a || *da != vm::DateTime::fromDate(anno, 1, 1) || *a != vm::DateTime::fromDate(anno, 12, 31))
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

void ScadenzePerCliente::ImportoMinimo_LostFocus()
{
    Aggiorna_Click();
    const double minimo = shared::ConvertiInNumero(ImportoMinimo->text());
    shared::Variabili(m_ctx.stato, m_ctx.errori)
        .ScriviVariabileStringa(QString::fromLatin1(ChiaveMinimo), vm::db::Value(minimo).toString());
}

} // namespace vm::statistics
