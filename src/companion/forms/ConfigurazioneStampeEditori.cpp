// The frame "Campo Selezionato": the selected field's values shown in its editors, and every
// change of an editor written back into the field and its box at once.
#include "companion/forms/ConfigurazioneStampe.h"

#include "companion/forms/NumeroMostrato.h"
#include "companion/forms/QuirendalContext.h"

#include "companion/Letture.h"
#include "companion/Misure.h"
#include "companion/RegoleNumeri.h"

#include "shared/forms/DialoghiCondivisi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>

namespace vm::companion {

void ConfigurazioneStampe::collegaEditori()
{
    // A choice from a list is the operator's word: a number the frame cannot take is told.
    const auto scrivi = [this] { ScriviParametriCampo(IndiceCampoSelezionato, true); };
    for (QComboBox *c : {SelFont, SelFontDim, SelAllineamento, SelDecimali, SelParametri})
        connect(c, &QComboBox::activated, this, scrivi);
    connect(SelFormato, &QComboBox::editTextChanged, this, &ConfigurazioneStampe::SelFormato_Change);
    connect(SelFormato, &QComboBox::activated, this, [this] {
        SelFormato_Change();
        ScriviParametriCampo(IndiceCampoSelezionato, true);
    });
    // Only a mouse release on "Grassetto" writes back; the space bar changes it for the next one.
    connect(SelGrassetto, &QCheckBox::clicked, this, [this] {
        if (std::exchange(m_grassettoDalMouse, false))
            ScriviParametriCampo(IndiceCampoSelezionato, true);
    });
    for (QWidget *w : std::initializer_list<QWidget *>{SelFont, SelAllineamento, SelFormato, SelDecimali, SelParametri, SelGrassetto,
                                                       SelFontDim, SelDX, SelDY, SelLunghezza})
        w->installEventFilter(this);
    // Sizes and positions take a typed point as their decimal comma.
    shared::PuntoInVirgola(SelFontDim);
    for (QLineEdit *box : {SelDX, SelDY, SelLunghezza})
        shared::PuntoInVirgola(box);
}

bool ConfigurazioneStampe::eventoEditori(QWidget *w, QEvent *e)
{
    switch (e->type()) {
    case QEvent::FocusOut:
        // Leaving these editors writes back, changed or not; opening their list is no leaving.
        if (static_cast<QFocusEvent *>(e)->reason() != Qt::PopupFocusReason
            && (w == SelFont || w == SelAllineamento || w == SelFormato || w == SelDecimali || w == SelParametri))
            ScriviParametriCampo(IndiceCampoSelezionato, false);
        return false;
    case QEvent::KeyRelease:
        // At every key: a number half typed ("1e", "-") waits for the next key or the save.
        if (w == SelFontDim || w == SelDX || w == SelDY || w == SelLunghezza)
            ScriviParametriCampo(IndiceCampoSelezionato, false);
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
    mostraNumero(SelFontDim->lineEdit(), c.FontDim);
    SelFont->setEditText(c.Font);
    SelFormato->setVisible(c.Tipo == TipiCampo::CampoDB);
    LFormato->setVisible(c.Tipo == TipiCampo::CampoDB);
    SelFormato->setEditText(c.Formato);
    SelDecimali->setEditText(QString::number(c.Decimali));
    SelParametri->setEditText(c.Parametri);
}

std::optional<ConfigurazioneStampe::ValoriEditori> ConfigurazioneStampe::leggiEditori(bool avvisa, bool conPosizione)
{
    const QScopedValueRollback avvisando(m_avvisando, m_avvisando || avvisa);
    const auto leggi = [&](QLineEdit *riga, const char *campo, const shared::RegolaNumero &regola) {
        return avvisa ? leggiNumeroDelBox(riga, QString::fromUtf8(campo), regola, m_ctx.dialogs) : numeroDelBox(riga, regola);
    };
    ValoriEditori v;
    const auto dimensione = leggi(SelFontDim->lineEdit(), "Dimens.", RegoleNumeri::misura());
    if (!dimensione)
        return std::nullopt;
    v.FontDim = *dimensione;
    const auto allineamento = leggi(SelAllineamento->lineEdit(), "Allin.", RegoleNumeri::allineamento());
    if (!allineamento)
        return std::nullopt;
    v.Allineamento = std::int16_t(*allineamento);
    if (conPosizione) {
        const auto x = leggi(SelDX, "DX", RegoleNumeri::posizione());
        if (!x)
            return std::nullopt;
        const auto y = leggi(SelDY, "DY", RegoleNumeri::posizione());
        if (!y)
            return std::nullopt;
        v.x = *x;
        v.y = *y;
    }
    const auto lunghezza = leggi(SelLunghezza, "Lungh.", RegoleNumeri::misura());
    if (!lunghezza)
        return std::nullopt;
    v.Lunghezza = *lunghezza;
    const auto decimali = leggi(SelDecimali->lineEdit(), "Nro Dec.", RegoleNumeri::decimali());
    if (!decimali)
        return std::nullopt;
    v.Decimali = std::int32_t(*decimali);
    return v;
}

void ConfigurazioneStampe::ScriviParametriCampo(int campoSelezionato, bool avvisa)
{
    // Only a field whose box the current section holds is written: after its removal, or once
    // another section's caption made that section current, the editors change nothing.
    if (m_avvisando || campoSelezionato == 0 || !verificaEsistenzaCampo(campoSelezionato, FrameSelezionato))
        return;
    const std::optional<ValoriEditori> valori = leggiEditori(avvisa, true);
    if (!valori)
        return;
    CampoStampa &c = CampiStampa[size_t(campoSelezionato)];
    c.x = valori->x * TwipsPerMillimetro;
    c.y = valori->y * TwipsPerMillimetro;
    c.Lunghezza = valori->Lunghezza * TwipsPerMillimetro;
    c.Grassetto = SelGrassetto->isChecked();
    c.Allineamento = valori->Allineamento;
    c.FontDim = valori->FontDim;
    c.Font = SelFont->currentText();
    c.Dx = 0;
    c.Dy = 0;
    c.Formato = SelFormato->currentText();
    c.Decimali = valori->Decimali;
    c.Parametri = SelParametri->currentText();
    DisegnaCampo(campoSelezionato, FrameSelezionato, QStringLiteral("Muovi"));
}

} // namespace vm::companion
