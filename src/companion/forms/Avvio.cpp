/*
 * Shows a small start window with buttons for the designer and the print runner, or passes
 * straight on to one of them. Form_Load prepares the window and the working folder, then
 * ControllaIni_Click asks the Ambiente whether a request is waiting. If there is one, the matching
 * form is shown and this one unloads itself; otherwise it stays open and the buttons open the same
 * forms. Forms are reached through the registry in the shared context, which must outlive this
 * form because only a reference is kept.
 */
#include "companion/forms/Avvio.h"

#include "companion/forms/ConfigurazioneStampe.h"
#include "companion/forms/EsecuzioneStampe.h"
#include "companion/forms/QuirendalContext.h"

#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"
#include "ui/Twips.h"

#include <QDir>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

namespace vm::companion {

namespace {

// The picture beside the buttons: a sheet with its fields laid out.
QPixmap foglioDisegnato(const QSize &size)
{
    // The sheet's frame scales with the given size, while the offsets and line heights inside it
    // are fixed pixels; a much smaller picture would push the lines out of the sheet.
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF sheet(size.width() * 0.18, size.height() * 0.08, size.width() * 0.64, size.height() * 0.84);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 192, 192));
    p.drawRect(QRectF(sheet.left() + 8, sheet.top() + 10, sheet.width() * 0.5, 10));
    p.setBrush(QColor(0, 0, 255, 60));
    p.drawRect(QRectF(sheet.left() + 8, sheet.top() + 34, sheet.width() - 16, sheet.height() * 0.5));
    p.setBrush(QColor(120, 120, 120));
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRectF(sheet.left() + 12, sheet.top() + 40 + i * 12, sheet.width() - 40, 4));
    return pixmap;
}

} // namespace

Avvio::Avvio(QuirendalContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("Avvio"));
    setFixedSize(ui::Twips::size(4950, 2670));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Created with this form as parent, which therefore deletes the label; the same holds for the
    // buttons below.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(ui::Twips::rect(30, 60, 1875, 1875));
    Image1->setPixmap(foglioDisegnato(Image1->size()));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    // Gives the three buttons the same font and converts their places from twips. The object name
    // is set apart from the caption, so changing a caption leaves the name as it was.
    const auto pulsante = [&](const char *name, const QString &caption, int left, int top, int width, int height) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(ui::Twips::rect(left, top, width, height));
        b->setFont(font);
        return b;
    };
    ChiamaConfigurazioneStampe = pulsante("ChiamaConfigurazioneStampe", QStringLiteral("Configurazione Stampe"), 1920, 90, 2835, 915);
    ChiamaEsecuzioneStampe = pulsante("ChiamaEsecuzioneStampe", QStringLiteral("Esecuzione Stampe"), 1920, 1020, 2835, 915);
    Fine = pulsante("Fine", QStringLiteral("Esci"), 30, 1950, 4725, 675);
    connect(ChiamaConfigurazioneStampe, &QPushButton::clicked, this, &Avvio::ChiamaConfigurazioneStampe_Click);
    connect(ChiamaEsecuzioneStampe, &QPushButton::clicked, this, &Avvio::ChiamaEsecuzioneStampe_Click);
    connect(Fine, &QPushButton::clicked, this, &Avvio::Fine_Click);
}

void Avvio::Form_Load()
{
    setWindowTitle(QStringLiteral("Quirendal ver.") + QLatin1String(Versione));
    centreOnScreen();
    // Changes the current folder of the whole process, so relative paths used from here on resolve
    // against the program folder.
    QDir::setCurrent(m_ctx.ambiente.PercorsoProgramma);
    // Kept last because it may unload this form; the title, position and folder are already set by
    // then.
    ControllaIni_Click();
}

void Avvio::ControllaIni_Click()
{
    // A start Velmora asked for with a print request is the runner's, even when the request has
    // been printed meanwhile by the start before it: then the runner ends at once.
    const bool perRichiesta = m_ctx.ambiente.prendiBigliettoAvvio();
    // A start ticket wins without looking at the waiting requests; richiestaInAttesa is called
    // only when there was no ticket.
    switch (perRichiesta ? Ambiente::Richiesta::Stampa : m_ctx.ambiente.richiestaInAttesa()) {
    case Ambiente::Richiesta::Stampa: {
        EsecuzioneStampe &esecuzione = m_ctx.forms.load<EsecuzioneStampe>();
        // Set between load and show, so the runner already knows it serves a request when it
        // appears. The button's handler shows the runner without touching this flag.
        esecuzione.PerRichiesta = true;
        m_ctx.forms.show(&esecuzione);
        // The next form is shown before this one goes, so the program is not left without a form
        // in between.
        unloadForm();
        break;
    }
    case Ambiente::Richiesta::Configurazione:
        m_ctx.forms.show<ConfigurazioneStampe>();
        unloadForm();
        break;
    case Ambiente::Richiesta::Nessuna:
        // Started by hand with no request waiting: the form stays and the operator chooses.
        break;
    }
}

void Avvio::ChiamaConfigurazioneStampe_Click()
{
    // Unlike the path taken for a request, this form stays loaded behind the one it opens.
    m_ctx.forms.show<ConfigurazioneStampe>();
}

void Avvio::ChiamaEsecuzioneStampe_Click()
{
    m_ctx.forms.show<EsecuzioneStampe>();
}

void Avvio::Fine_Click()
{
    // A designer holding a layout not stored asks first; going back to it keeps the program on.
    if (m_ctx.forms.confirmUnsavedChanges(this))
        m_ctx.dialogs.exitProgram(0);
}

void Avvio::paintEvent(QPaintEvent *event)
{
    // The gradient is painted before the base class's own painting, which would otherwise be
    // covered by it. It spans the current height, from the lighter colour at the top to the darker
    // at the bottom.
    QPainter p(this);
    QLinearGradient sfondo(0, 0, 0, height());
    sfondo.setColorAt(0, QColor(222, 230, 240));
    sfondo.setColorAt(1, QColor(160, 178, 204));
    p.fillRect(rect(), sfondo);
    ui::Form::paintEvent(event);
}

} // namespace vm::companion
