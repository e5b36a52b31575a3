// The designer's page: the three sections laid out from their height boxes, the body's total
// height, the background picture, and the values of a blank layout.
#include "companion/forms/ConfigurazioneStampe.h"

#include "companion/PianoPagine.h"

#include "companion/forms/GeometriaTwips.h"
#include "companion/forms/NumeroMostrato.h"
#include "companion/forms/QuirendalContext.h"

#include "ui/Dialogs.h"

#include "companion/Letture.h"
#include "companion/Misure.h"
#include "companion/RegoleNumeri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace vm::companion {

namespace {

constexpr double kOrigineSezioni = 567;  // 10 mm from the page's top left corner
constexpr double kLarghezzaSezioni = 11340; // 200 mm
constexpr double kSezioneVuota = 283.5;  // a section without height is drawn 5 mm high, grey
constexpr double kAltezzaPagina = 16839.9; // 297 mm
constexpr double kLarghezzaPagina = 13155;
constexpr double kLarghezzaFoglio = 11907; // 210 mm

void coloraSezione(QFrame *sezione, bool conAltezza)
{
    QPalette p = sezione->palette();
    p.setColor(QPalette::Window, conAltezza ? QColor(Qt::white) : QColor(0xD4, 0xD0, 0xC8));
    sezione->setPalette(p);
}

} // namespace

double ConfigurazioneStampe::millimetri(const QLineEdit *box) const
{
    // While the operator types, a text that is no number yet draws as 0; the save refuses it.
    return numeroDelBox(box, RegoleNumeri::posizione()).value_or(0);
}

void ConfigurazioneStampe::PosizizionaSezioni_Click()
{
    ControlloCampiFrame();
    const double pagina = twipsDi(VScrollFrame).width() + 56.7;
    poniTwips(CorpoDocumento,
              QRectF(pagina, 12 - VScrollFrame->value() * 10 * TwipsPerMillimetro, kLarghezzaPagina, kAltezzaPagina));

    // Each section from its height box: the value in millimetres, or a grey strip of 5 mm.
    const auto poniSezione = [&](QFrame *s, QLineEdit *altezza, double top) {
        const double mm = millimetri(altezza);
        coloraSezione(s, mm > 0);
        poniTwips(s, QRectF(kOrigineSezioni, top, kLarghezzaSezioni, mm > 0 ? mm * TwipsPerMillimetro : kSezioneVuota));
        poniTwips(altezza, QRectF(30, top, 465, 255));
        return twipsDi(s);
    };
    const QRectF intestazione = poniSezione(IntestazioneST, H_IntestazioneST, kOrigineSezioni);
    const QRectF corpo = poniSezione(CorpoST, H_CorpoST, intestazione.bottom() + 45.36);

    // The body is never shorter in total than one row.
    const auto riga = numeroDelBox(H_CorpoST, RegoleNumeri::posizione());
    const auto tutto = numeroDelBox(HTot_CorpoST, RegoleNumeri::posizione());
    if (riga && tutto && *riga >= *tutto)
        copiaNumero(H_CorpoST, HTot_CorpoST);
    const double totale = millimetri(HTot_CorpoST);
    poniTwips(CorpoTotST, QRectF(corpo.left(), corpo.top(), corpo.width(), totale > 0 ? totale * TwipsPerMillimetro : kSezioneVuota));
    poniTwips(HTot_CorpoST, QRectF(corpo.right() + 50, corpo.top(), 465, 255));
    CorpoST->raise();
    poniSezione(PiePaginaST, H_PiePaginaST, twipsDi(CorpoTotST).bottom() + 34.02);

    poniTwips(LineTop, QRectF(527, 527, kLarghezzaFoglio, 15));
    poniTwips(LineLeft, QRectF(527, 527, 15, kAltezzaPagina));
    EvidenziaFrame(FrameSelezionato);

    // The picture lies on the page as if header, whole body and footer followed each other; each
    // section shows its own part of it.
    const bool visibile = Immagine_Visibile->isChecked();
    const double sinistra = millimetri(Immagine_Left) * TwipsPerMillimetro;
    const double larghezza = millimetri(Immagine_Width) * TwipsPerMillimetro;
    const double altezza = millimetri(Immagine_Height) * TwipsPerMillimetro;
    const double alto = millimetri(Immagine_Top);
    const double tops[] = {alto, alto - millimetri(H_IntestazioneST), alto - millimetri(H_IntestazioneST) - millimetri(HTot_CorpoST)};
    QLabel *const immagini[] = {ImmagineIntestazioneST, ImmagineCorpoST, ImmaginePiePaginaST};
    for (int i = 0; i < 3; ++i) {
        QLabel *picture = immagini[i];
        if (visibile)
            poniTwips(picture, QRectF(sinistra, tops[i] * TwipsPerMillimetro, std::max(0.0, larghezza), std::max(0.0, altezza)));
        picture->setVisible(visibile);
    }
}

void ConfigurazioneStampe::offriOpzioneCorpo(bool ogniPagina, QCheckBox *opzione)
{
    // The body may take the header's (footer's) place only on pages without it.
    if (ogniPagina) {
        opzione->hide();
    } else {
        opzione->show();
        opzione->setChecked(false);
    }
}

void ConfigurazioneStampe::PulisciCampi_Click()
{
    NomeConfigurazione->setEditText(QString());
    Indice->setEditText(QString());
    DX->clear();
    DY->clear();
    H_IntestazioneST->setText(QStringLiteral("50"));
    H_CorpoST->setText(QStringLiteral("6"));
    HTot_CorpoST->setText(QStringLiteral("30"));
    H_PiePaginaST->setText(QStringLiteral("30"));
    SelFont->setEditText(QStringLiteral("Arial"));
    SelGrassetto->setChecked(false);
    SelFontDim->setEditText(QStringLiteral("9"));
    SelAllineamento->setEditText(QStringLiteral("0"));
    SelDX->setText(QStringLiteral("0"));
    SelDY->setText(QStringLiteral("0"));
    SelLunghezza->setText(QStringLiteral("30"));
    SelFormato->setEditText(QStringLiteral("Testo"));
    Immagine_Left->setText(QStringLiteral("0"));
    Immagine_Top->setText(QStringLiteral("0"));
    Immagine_Height->setText(QStringLiteral("297"));
    Immagine_Width->setText(QStringLiteral("210"));
    IntestazioneOgniPagina->setChecked(true);
    CorpoInizioPagina->setChecked(false);
    PiePaginaOgniPagina->setChecked(true);
    CorpoFinePagina->setChecked(false);
    // A designer kept to Velmora's archive keeps its local data archive.
    if (!DataBaseLocale->isHidden())
        DataBaseLocale->setChecked(false);
    CancellaImmagine_Click();
}

void ConfigurazioneStampe::CancellaImmagine_Click()
{
    // The plain picture of a layout without one; when it is missing the picture stays.
    const QPixmap nessuna(m_ctx.ambiente.fileProgramma(QStringLiteral("nessunlogo.BMP")));
    if (nessuna.isNull())
        return;
    for (QLabel *picture : {ImmagineIntestazioneST, ImmagineCorpoST, ImmaginePiePaginaST})
        picture->setPixmap(nessuna);
}

void ConfigurazioneStampe::SelezionaImmagine_Click()
{
    const QString scelto = m_ctx.dialogs.openFile(QStringLiteral("Find Source File"), QStringLiteral("Immagini |*.jpg;*.bmp"));
    QDir::setCurrent(m_ctx.ambiente.PercorsoProgramma);
    if (scelto.isEmpty())
        return;
    // A file that is no picture changes nothing.
    const QPixmap picture(scelto);
    if (picture.isNull())
        return;
    for (QLabel *label : {ImmagineIntestazioneST, ImmagineCorpoST, ImmaginePiePaginaST}) {
        label->setPixmap(picture);
        label->show();
    }
    // Ticking the box lays the picture out; when it was ticked already it keeps its place.
    Immagine_Visibile->setChecked(true);
}

void ConfigurazioneStampe::caricaImmagine(const QString &file)
{
    // A layout stored without a picture empties the three images.
    const QPixmap picture(file);
    for (QLabel *label : {ImmagineIntestazioneST, ImmagineCorpoST, ImmaginePiePaginaST})
        label->setPixmap(picture);
}

QPixmap ConfigurazioneStampe::immagine() const
{
    return ImmagineIntestazioneST->pixmap();
}

namespace {

// The boxes of the page's numbers as the layout row holds them, each with its rule and its name in
// a refusal.
struct BoxNumero {
    QLineEdit *ConfigurazioneStampe::*box;
    std::optional<double> ImpostazioniPagina::*numero;
    shared::RegolaNumero (*regola)();
    const char *campo;
};

// In the form's order, left to right, top to bottom.
const BoxNumero kBoxNumeri[] = {
    {&ConfigurazioneStampe::DX, &ImpostazioniPagina::DX, &RegoleNumeri::posizione, "Correzione Margine SX"},
    {&ConfigurazioneStampe::DY, &ImpostazioniPagina::DY, &RegoleNumeri::posizione, "Correzione Margine Superiore"},
    {&ConfigurazioneStampe::Immagine_Left, &ImpostazioniPagina::Immagine_Left, &RegoleNumeri::posizione, "DX dell'immagine"},
    {&ConfigurazioneStampe::Immagine_Top, &ImpostazioniPagina::Immagine_Top, &RegoleNumeri::posizione, "DY dell'immagine"},
    {&ConfigurazioneStampe::Immagine_Height, &ImpostazioniPagina::Immagine_Height, &RegoleNumeri::misura, "H dell'immagine"},
    {&ConfigurazioneStampe::Immagine_Width, &ImpostazioniPagina::Immagine_Width, &RegoleNumeri::misura, "L dell'immagine"},
    {&ConfigurazioneStampe::H_IntestazioneST, &ImpostazioniPagina::H_IntestazioneST, &RegoleNumeri::misura, "Altezza Intestazione"},
    {&ConfigurazioneStampe::H_CorpoST, &ImpostazioniPagina::H_CorpoST, &RegoleNumeri::misura, "Altezza righe del Corpo"},
    {&ConfigurazioneStampe::HTot_CorpoST, &ImpostazioniPagina::HTot_CorpoST, &RegoleNumeri::misura, "Altezza Corpo"},
    {&ConfigurazioneStampe::H_PiePaginaST, &ImpostazioniPagina::H_PiePaginaST, &RegoleNumeri::misura, "Altezza Piè di Pagina"},
};

} // namespace

ImpostazioniPagina ConfigurazioneStampe::impostazioni() const
{
    ImpostazioniPagina p;
    p.NomeConfigurazione = NomeConfigurazione->currentText();
    p.PercorsoDBST = PercorsoDBST->text();
    p.TabellaST = TabellaST->currentText();
    for (const BoxNumero &b : kBoxNumeri)
        p.*b.numero = numeroDelBox(this->*b.box, b.regola());
    p.Immagine_Visibile = Immagine_Visibile->isChecked();
    p.TuttiICampi = TuttiICampi->isChecked();
    p.DataBaseLocale = DataBaseLocale->isChecked();
    p.IntestazioneOgniPagina = IntestazioneOgniPagina->isChecked();
    p.CorpoInizioPagina = CorpoInizioPagina->isChecked();
    p.PiePaginaOgniPagina = PiePaginaOgniPagina->isChecked();
    p.CorpoFinePagina = CorpoFinePagina->isChecked();
    return p;
}

std::optional<ImpostazioniPagina> ConfigurazioneStampe::impostazioniDaRegistrare()
{
    const QScopedValueRollback avvisando(m_avvisando, true);
    ImpostazioniPagina p = impostazioni();
    for (const BoxNumero &b : kBoxNumeri) {
        p.*b.numero = leggiNumeroDelBox(this->*b.box, QString::fromUtf8(b.campo), b.regola(), m_ctx.dialogs);
        if (!(p.*b.numero))
            return std::nullopt;
    }
    // A body row lower than any printer draws would lay out rows without end: no body (0), or a
    // row a printer can draw.
    if (const double riga = *p.H_CorpoST; riga > 0 && riga < PianoPagine::RigaMinima) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, «") + H_CorpoST->text().trimmed()
                                  + QStringLiteral("» nel campo Altezza righe del Corpo non è ammesso: scrivere 0 (nessun corpo) o un "
                                                   "numero da 0,1 in su."),
                              ui::Buttons::Ok, ui::Icon::Critical);
        H_CorpoST->setFocus();
        H_CorpoST->selectAll();
        return std::nullopt;
    }
    return p;
}

void ConfigurazioneStampe::mostra(const ImpostazioniPagina &p)
{
    NomeConfigurazione->setEditText(p.NomeConfigurazione);
    // A number the row does not hold leaves its box as it is.
    for (const BoxNumero &b : kBoxNumeri) {
        if (const std::optional<double> &numero = p.*b.numero)
            mostraNumero(this->*b.box, *numero);
    }
    Immagine_Visibile->setChecked(p.Immagine_Visibile);
    PercorsoDBST->setText(p.PercorsoDBST);
    TabellaST->setEditText(p.TabellaST);
    TuttiICampi->setChecked(p.TuttiICampi);
    DataBaseLocale->setChecked(p.DataBaseLocale);
    // In this order: a header on every page takes the body's option away first.
    IntestazioneOgniPagina->setChecked(p.IntestazioneOgniPagina);
    CorpoInizioPagina->setChecked(p.CorpoInizioPagina);
    PiePaginaOgniPagina->setChecked(p.PiePaginaOgniPagina);
    CorpoFinePagina->setChecked(p.CorpoFinePagina);
}

} // namespace vm::companion
