// The frame "Campo Selezionato": the selected field's values shown in its editors, and every
// change of an editor written back into the field and its box at once.
#include "companion/forms/ConfigurazioneStampe.h"

#include "companion/Letture.h"
#include "companion/Misure.h"

#include "core/ItalianFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <cmath>
#include <limits>

namespace vm::companion {

namespace {

// The editors' whole numbers: the decimals as the largest whole number not above the typed one
// (0 for a text that is no number), held within the range of the member.
std::int32_t decimaliDi(const QString &testo)
{
    const std::optional<double> numero = core::ItalianFormat::parseNumber(testo.trimmed());
    if (!numero)
        return 0;
    const double intero = std::floor(*numero);
    return std::int32_t(std::clamp(intero, double(std::numeric_limits<std::int32_t>::min()),
                                   double(std::numeric_limits<std::int32_t>::max())));
}

std::int16_t allineamentoDi(const QString &testo)
{
    return std::int16_t(std::clamp(NumeroIniziale(testo), int(std::numeric_limits<std::int16_t>::min()),
                                   int(std::numeric_limits<std::int16_t>::max())));
}

} // namespace

void ConfigurazioneStampe::collegaEditori()
{
    const auto scrivi = [this] { ScriviParametriCampo(IndiceCampoSelezionato); };
    for (QComboBox *c : {SelFont, SelFontDim, SelAllineamento, SelDecimali, SelParametri})
        connect(c, &QComboBox::activated, this, scrivi);
    connect(SelFormato, &QComboBox::editTextChanged, this, &ConfigurazioneStampe::SelFormato_Change);
    connect(SelFormato, &QComboBox::activated, this, [this] {
        SelFormato_Change();
        ScriviParametriCampo(IndiceCampoSelezionato);
    });
    // Only a mouse release on "Grassetto" writes back; the space bar changes it for the next one.
    connect(SelGrassetto, &QCheckBox::clicked, this, [this] {
        if (std::exchange(m_grassettoDalMouse, false))
            ScriviParametriCampo(IndiceCampoSelezionato);
    });
    for (QWidget *w : std::initializer_list<QWidget *>{SelFont, SelAllineamento, SelFormato, SelDecimali, SelParametri, SelGrassetto,
                                                       SelFontDim, SelDX, SelDY, SelLunghezza})
        w->installEventFilter(this);
}

bool ConfigurazioneStampe::eventoEditori(QWidget *w, QEvent *e)
{
    switch (e->type()) {
    case QEvent::FocusOut:
        // Leaving these editors writes back, changed or not; opening their list is no leaving.
        if (static_cast<QFocusEvent *>(e)->reason() != Qt::PopupFocusReason
            && (w == SelFont || w == SelAllineamento || w == SelFormato || w == SelDecimali || w == SelParametri))
            ScriviParametriCampo(IndiceCampoSelezionato);
        return false;
    case QEvent::KeyRelease:
        if (w == SelFontDim || w == SelDX || w == SelDY || w == SelLunghezza)
            ScriviParametriCampo(IndiceCampoSelezionato);
        return false;
    case QEvent::MouseButtonRelease:
        if (w == SelGrassetto)
            m_grassettoDalMouse = true;
        return false;
    default:
        return false;
    }
}

void ConfigurazioneStampe::SelFormato_Change()
{
    // The decimals and the option go with numbers only; a chosen option stays through a change.
    SelDecimali->hide();
    SelParametri->hide();
    LNroDec->hide();
    LParametri->hide();
    const QString opzione = SelParametri->currentText();
    const QSignalBlocker blocca(SelParametri);
    SelParametri->clear();
    if (SelFormato->currentText() == u"Numero") {
        SelDecimali->show();
        SelParametri->show();
        LNroDec->show();
        LParametri->show();
        SelParametri->addItem(QStringLiteral("Ometti se Zero"));
    }
    SelParametri->setEditText(opzione);
}

void ConfigurazioneStampe::LeggiParametriCampo(int campoSelezionato)
{
    if (campoSelezionato < 1 || campoSelezionato > NumeroMassimoCampi)
        return;
    const CampoStampa &c = CampiStampa[size_t(campoSelezionato)];
    SelDX->setText(MillimetriUnDecimale(c.x));
    SelDY->setText(MillimetriUnDecimale(c.y));
    SelLunghezza->setText(MillimetriUnDecimale(c.Lunghezza));
    SelAllineamento->setEditText(QString::number(c.Allineamento));
    SelGrassetto->setChecked(c.Grassetto);
    SelFontDim->setEditText(TestoDiNumero(c.FontDim));
    SelFont->setEditText(c.Font);
    SelFormato->setVisible(c.Tipo == TipiCampo::CampoDB);
    LFormato->setVisible(c.Tipo == TipiCampo::CampoDB);
    SelFormato->setEditText(c.Formato);
    SelDecimali->setEditText(QString::number(c.Decimali));
    SelParametri->setEditText(c.Parametri);
}

void ConfigurazioneStampe::ScriviParametriCampo(int campoSelezionato)
{
    // Only a field whose box the current section holds is written: after its removal, or once
    // another section's caption made that section current, the editors change nothing.
    if (campoSelezionato == 0 || !verificaEsistenzaCampo(campoSelezionato, FrameSelezionato))
        return;
    CampoStampa &c = CampiStampa[size_t(campoSelezionato)];
    c.x = TestoInNumero(SelDX->text()) * TwipsPerMillimetro;
    c.y = TestoInNumero(SelDY->text()) * TwipsPerMillimetro;
    c.Lunghezza = TestoInNumero(SelLunghezza->text()) * TwipsPerMillimetro;
    c.Grassetto = SelGrassetto->isChecked();
    c.Allineamento = allineamentoDi(SelAllineamento->currentText());
    c.FontDim = TestoInNumero(SelFontDim->currentText());
    c.Font = SelFont->currentText();
    c.Dx = 0;
    c.Dy = 0;
    c.Formato = SelFormato->currentText();
    c.Decimali = decimaliDi(SelDecimali->currentText());
    c.Parametri = SelParametri->currentText();
    DisegnaCampo(campoSelezionato, FrameSelezionato, QStringLiteral("Muovi"));
}

} // namespace vm::companion
