// The field boxes of the designer's canvas: made and drawn from their records, highlighted,
// found free, removed.
#include "companion/forms/ConfigurazioneStampe.h"

#include "companion/forms/GeometriaTwips.h"
#include "companion/forms/NumeroMostrato.h"
#include "companion/forms/QuirendalContext.h"

#include "companion/Letture.h"
#include "companion/Misure.h"
#include "companion/RegoleNumeri.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFrame>
#include <QLineEdit>

namespace vm::companion {

namespace {

// What every new box starts with, as the hidden template box of each array held it.
constexpr double kAltezzaModello = 255;
// Used only when a box is made. Once the record's FontDim is above 0, DisegnaCampo puts its own
// size and height in place of these two.
constexpr double kDimensioneModello = 8.25;

void coloraCasella(QLineEdit *box, const QColor &colore)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colore);
    box->setPalette(p);
}

} // namespace

// The const overload does the lookup. The cast only takes off the const that as_const added, as
// this overload runs on a non-const form.
ui::ControlArray<QLineEdit> *ConfigurazioneStampe::casellePer(const QString &nome)
{
    return const_cast<ui::ControlArray<QLineEdit> *>(std::as_const(*this).casellePer(nome));
}

// An unknown section name gives null, so callers test the result before using it.
const ui::ControlArray<QLineEdit> *ConfigurazioneStampe::casellePer(const QString &nome) const
{
    if (nome == Sezioni::Intestazione)
        return &CampoIntestazioneSt;
    if (nome == Sezioni::Corpo)
        return &CampoCorpoST;
    if (nome == Sezioni::PiePagina)
        return &CampoPiePaginaST;
    return nullptr;
}

// Must know the same names as casellePer: DisegnaCampo checks only that lookup, then takes this
// frame as the new box's parent.
QFrame *ConfigurazioneStampe::sezione(const QString &nome) const
{
    if (nome == Sezioni::Intestazione)
        return IntestazioneST;
    if (nome == Sezioni::Corpo)
        return CorpoST;
    if (nome == Sezioni::PiePagina)
        return PiePaginaST;
    return nullptr;
}

// Brings a box in line with its record. "Muovi" only updates a box that already exists; any other
// command makes the missing one first. Records count from 1, and the range test comes before
// CampiStampa is indexed.
void ConfigurazioneStampe::DisegnaCampo(int nroCampo, const QString &frame, const QString &comando)
{
    ui::ControlArray<QLineEdit> *caselle = casellePer(frame);
    if (!caselle || nroCampo < 1 || nroCampo > NumeroMassimoCampi)
        return;
    QLineEdit *box = caselle->value(nroCampo);
    if (comando != u"Muovi" && !box) {
        box = new QLineEdit(sezione(frame));
        box->setObjectName(caselle == &CampoIntestazioneSt ? QStringLiteral("CampoIntestazioneSt")
                           : caselle == &CampoCorpoST      ? QStringLiteral("CampoCorpoST")
                                                           : QStringLiteral("CampoPiePaginaST"));
        box->setProperty("Index", nroCampo);
        box->setFrame(true);
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(kDimensioneModello);
        box->setFont(font);
        box->setReadOnly(frame == Sezioni::Corpo); // the body's boxes show their column, never typed
        coloraCasella(box, Qt::white);
        poniPuntatore(box, Puntatore::Freccia);
        // The 1200 width is provisional, replaced below from Lunghezza. The height lasts when the
        // record's FontDim is 0 or less.
        poniTwips(box, QRectF(0, 0, 1200, kAltezzaModello));
        caselle->set(nroCampo, box);
        collegaCasella(box);
    }
    if (!box)
        return;
    const CampoStampa &c = CampiStampa[size_t(nroCampo)];
    box->raise();
    // A child added to a frame already on screen stays hidden until it is shown explicitly.
    box->setVisible(c.Visibile);
    box->setText(c.NomeCampo);
    // setText leaves the cursor at the end, so a name longer than the box would show its tail
    // instead of its start.
    box->setCursorPosition(0);
    QFont font = box->font();
    font.setFamily(c.Font.trimmed().isEmpty() ? QStringLiteral("Arial") : c.Font);
    // Starting from the present rectangle keeps the old height when the record gives no font size.
    QRectF g = twipsDi(box);
    if (c.FontDim > 0) {
        font.setPointSizeF(std::min(c.FontDim, PuntiMassimi));
        g.setHeight(std::min(c.FontDim, PuntiMassimi) * TwipsPerPunto);
    }
    g.setWidth(std::max(0.0, c.Lunghezza));
    // The height drawn goes back into the record, through the array because c is const.
    CampiStampa[size_t(nroCampo)].Altezza = g.height();
    font.setBold(c.Grassetto);
    box->setFont(font);
    box->setAlignment(c.Allineamento == 1 ? Qt::AlignRight : c.Allineamento == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
    // The record's y is the bottom edge, so the height must be settled first. With y 1000 and
    // height 255 the top is at 745, and a larger font grows the box upwards.
    g.moveTo(c.x, c.y - g.height());
    poniTwips(box, g);
    box->update();
}

// Only the boxes go; the records in CampiStampa stay as they are.
void ConfigurazioneStampe::ScaricaCampi()
{
    for (auto *caselle : {&CampoIntestazioneSt, &CampoCorpoST, &CampoPiePaginaST}) {
        for (const int n : caselle->indexes()) {
            QLineEdit *box = caselle->value(n);
            // Out of the array first: deleteLater waits for the event loop, and until then no
            // lookup may find this box.
            caselle->remove(n);
            box->hide();
            box->deleteLater(); // it may be the box whose own key removed it
        }
    }
}

bool ConfigurazioneStampe::verificaEsistenzaCampo(int indiceCampo, const QString &frame) const
{
    const auto *caselle = casellePer(frame);
    return caselle && caselle->contains(indiceCampo);
}

QString ConfigurazioneStampe::SoloIlNome(const QString &percorso) const
{
    // Without the qualifier the name would find this member instead of the namespace's function.
    return companion::SoloIlNome(percorso, DataBaseLocale->isChecked());
}

void ConfigurazioneStampe::EvidenziaFrame(const QString &frame)
{
    FrameSelezionato = frame;
    ShapeST->hide();
    if (QFrame *s = sezione(frame))
        poniTwips(ShapeST, twipsDi(s));
    ShapeST->raise();
    ShapeST->show();
}

void ConfigurazioneStampe::ColoraCampoSelezionato(int nroCampo)
{
    // The old box is sought in the section where it was coloured, not the current one. If field 3
    // is coloured in the body and another section is clicked, FrameSelezionato has already changed
    // when 0 arrives here, yet 3 still turns white.
    if (UltimoCampoColorato > 0) {
        if (const auto *caselle = casellePer(UltimoFrameColorato))
            if (QLineEdit *box = caselle->value(UltimoCampoColorato))
                coloraCasella(box, Qt::white);
    }
    UltimoCampoColorato = nroCampo;
    UltimoFrameColorato = FrameSelezionato;
    if (nroCampo == 0)
        return;
    if (const auto *caselle = casellePer(FrameSelezionato)) {
        if (QLineEdit *box = caselle->value(nroCampo)) {
            coloraCasella(box, QColor(255, 192, 192));
            box->raise();
        }
    }
}

void ConfigurazioneStampe::ControlloCampiFrame()
{
    // A text that is no number is left for the save to refuse.
    for (QLineEdit *altezza : {H_IntestazioneST, H_CorpoST, H_PiePaginaST}) {
        // Heights are held between 0 and 300: -5 becomes 0, 350 becomes 300, and 120 is left as
        // typed.
        const std::optional<double> valore = numeroDelBox(altezza, RegoleNumeri::posizione());
        if (valore && *valore < 0)
            altezza->setText(QStringLiteral("0"));
        else if (valore && *valore > 300)
            altezza->setText(QStringLiteral("300"));
    }
}

void ConfigurazioneStampe::Sezione_Click(const QString &nomeSezione)
{
    EvidenziaFrame(nomeSezione);
    // With 0 selected, ScriviParametriCampo returns at once, so the editors change no field.
    IndiceCampoSelezionato = 0;
    ColoraCampoSelezionato(0);
}

void ConfigurazioneStampe::collegaCasella(QLineEdit *box)
{
    box->installEventFilter(this);
    // Without tracking, the box would get move events only while a mouse button is held.
    box->setMouseTracking(true);
}

// The three sections share one numbering, since each number is also the index in CampiStampa. With
// 1 and 2 in the header and 4 in the body, the answer is 3. Boxes decide, not records, so a
// removed field's number is free again. 0 means full.
int ConfigurazioneStampe::CercaCampoVuoto() const
{
    for (int n = 1; n <= NumeroMassimoCampi; ++n) {
        if (!CampoIntestazioneSt.contains(n) && !CampoCorpoST.contains(n) && !CampoPiePaginaST.contains(n))
            return n;
    }
    return 0;
}

void ConfigurazioneStampe::SpostaCampo(const QString &nuovoFrame)
{
    const int m = IndiceCampoSelezionato;
    if (nuovoFrame == FrameSelezionato && CampiStampa[size_t(m)].SezioneST == nuovoFrame)
        return;
    if (m < 1 || m > NumeroMassimoCampi || !Sezioni::valida(nuovoFrame))
        return;
    // The box goes from the section that holds it, which a caption's click may have left
    // current no longer.
    for (auto *caselle : {&CampoIntestazioneSt, &CampoCorpoST, &CampoPiePaginaST}) {
        if (QLineEdit *box = caselle->value(m)) {
            caselle->remove(m);
            box->hide();
            box->deleteLater(); // it is the box being dropped
        }
    }
    CampiStampa[size_t(m)].SezioneST = nuovoFrame;
    // Makes the new section current, so that ScriviParametriCampo finds the moved box there.
    EvidenziaFrame(nuovoFrame);
    // "Muovi" would draw nothing here, as the loop above has removed the box. The new one takes
    // the record's unchanged x and y inside the new section.
    DisegnaCampo(m, nuovoFrame, QStringLiteral("Crea"));
}

void ConfigurazioneStampe::a4_Click()
{
    Immagine_Left->setText(QStringLiteral("0"));
    Immagine_Top->setText(QStringLiteral("0"));
    // A4 upright, 210 by 297 millimetres; all four boxes are filled before the sections are
    // placed.
    Immagine_Width->setText(QStringLiteral("210"));
    Immagine_Height->setText(QStringLiteral("297"));
    PosizizionaSezioni_Click();
}

void ConfigurazioneStampe::CaricaFonts()
{
    // Filling the list leaves the typed font as it was.
    const QString font = SelFont->currentText();
    const QSignalBlocker blocca(SelFont);
    // The context's own font list comes first, when it has one; otherwise the families Qt knows.
    SelFont->addItems(m_ctx.fonts ? m_ctx.fonts() : QFontDatabase::families());
    SelFont->setEditText(font);
}

// The record is left in place; taking the box out of the array is what frees the number for
// CercaCampoVuoto.
void ConfigurazioneStampe::RimuoviCampo_Click()
{
    if (auto *caselle = casellePer(FrameSelezionato)) {
        if (QLineEdit *box = caselle->value(IndiceCampoSelezionato)) {
            caselle->remove(IndiceCampoSelezionato);
            box->hide();
            box->deleteLater(); // it may be the box whose own key removed it
        }
    }
    RimuoviCampo->setEnabled(false);
    // The removed field is no longer selected: the editors and a second removal act on nothing.
    IndiceCampoSelezionato = 0;
    // The coloured box is gone, so the next ColoraCampoSelezionato has nothing to turn white.
    UltimoCampoColorato = 0;
}

} // namespace vm::companion
