// The main window's layout, the user's permissions, the commands that can run and the company combo.
#include "frontdesk/forms/Avvio.h"

#include "frontdesk/MainCommands.h"
#include "frontdesk/MainWindowLayout.h"
#include "frontdesk/MainWindowPermissions.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "ui/Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

namespace vm::frontdesk {

using ui::Twips;

namespace {

void place(QWidget *w, const QRect &twips)
{
    w->setGeometry(Twips::rect(twips.left(), twips.top(), twips.width(), twips.height()));
}

const char *const DimensioneProgetto = "dimensioneProgetto";

} // namespace

MainWindowLayout::Output Avvio::disposizione() const
{
    MainWindowLayout::Input in;
    in.width = Twips::fromPixels(Client->width());
    in.height = Twips::fromPixels(Client->height());
    in.skyAbilitato = m_ctx.stato.configurazione.SkyAbilitato;
    in.multiAzienda = m_ctx.MultiAzienda;
    in.spiaggia = !CSpiaggia->isHidden();
    return MainWindowLayout::Ridimensiona(in);
}

void Avvio::Ridimensiona()
{
    const MainWindowLayout::Output o = disposizione();

    place(Frame1, o.frame1);
    place(FrameMenu, o.frameMenu);
    place(FramePrenotazioneMultipla, o.framePrenotazioneMultipla);
    place(Text7, o.text7);
    place(Fine, o.fine);
    place(Frame1Ombra, o.frame1Ombra);
    place(Ombra, o.ombra);
    placeToolbarGroup(o);
    place(Shape2, o.shape2);
    place(Shape8, o.shape8);
    place(quadrato, o.quadrato);
    place(linea, QRect(o.linea.x1(), o.linea.y1(), o.linea.dx(), Twips::PerPixel));
    place(AreaCamere, o.boardArea);
    placeBoard(o.frame1);
    // The buttons of the multi-room frame belong to the board: they follow the layout by name.
    if (auto *annulla = FramePrenotazioneMultipla->findChild<QWidget *>(QStringLiteral("AnnullaPrenotazioneMultipla")))
        place(annulla, o.annulla);
    if (auto *prenota = FramePrenotazioneMultipla->findChild<QWidget *>(QStringLiteral("Prenotazione")))
        place(prenota, o.prenotazione);
    if (auto *griglia = FramePrenotazioneMultipla->findChild<QWidget *>(QStringLiteral("Griglia")))
        place(griglia, o.griglia);
}

void Avvio::placeToolbarGroup(const MainWindowLayout::Output &o)
{
    place(CSpiaggia, o.cSpiaggia);
    place(ShapeSky, o.shapeSky);
    place(Command14, o.command14);
    place(PulsanteAggiornaSky, o.pulsanteAggiornaSky);
    place(FMultiAzienda, o.fMultiAzienda);
    place(FInfo, o.fInfo);
    place(AggiornamentoOnLine, o.aggiornamentoOnLine);
    // The counters and the update notice keep to the frame's width, in a smaller type when the
    // frame is narrower than its design.
    const int larghezza = o.fInfo.width();
    for (QLabel *label : {LabelCamereLibere, LabelPersonePresenti}) {
        label->resize(Twips::toPixels(larghezza - (MainWindowLayout::FInfoDesign.width() - 3460)), label->height());
        adattaTesto(label);
    }
    LabelAggiornamenti->resize(Twips::toPixels(larghezza - (MainWindowLayout::FInfoDesign.width() - 3540)),
                               LabelAggiornamenti->height());
    adattaTesto(LabelAggiornamenti);
}

void Avvio::adattaTesto(QLabel *label)
{
    // From the label's design size down, half a point at a time, to the size its text fits in.
    if (!label->property(DimensioneProgetto).isValid())
        label->setProperty(DimensioneProgetto, label->font().pointSizeF());
    QFont font = label->font();
    font.setPointSizeF(label->property(DimensioneProgetto).toDouble());
    const int spazio = label->contentsRect().width();
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(label->text()) > spazio)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
}

void Avvio::PosizionaPulsanti()
{
    const bool sky = m_ctx.stato.configurazione.SkyAbilitato;
    ShapeSky->setVisible(sky);
    Command14->setVisible(sky);
    PulsanteAggiornaSky->setVisible(sky);
    FMultiAzienda->setVisible(m_ctx.MultiAzienda);
    FInfo->show();
    // The beach button may have come or gone: the group after "Invio Telematico" moves with it.
    placeToolbarGroup(disposizione());
}

void Avvio::applyRestriction(const QString &control, bool hide)
{
    if (auto *action = findChild<QAction *>(control)) {
        if (hide)
            action->setVisible(false);
        else
            action->setEnabled(false);
        return;
    }
    if (auto *widget = findChild<QWidget *>(control)) {
        if (hide)
            widget->hide();
        else
            widget->setEnabled(false);
    }
}

void Avvio::SettaPermessiUtente()
{
    // Only hides and disables: a new user reloads the window.
    const auto restrictions =
        MainWindowPermissions::restrictions(m_ctx.stato.programma.UtenteCorrente, m_ctx.stato.permessi);
    for (const auto &r : restrictions)
        applyRestriction(r.control, r.effect == MainWindowPermissions::Effect::Hide);
    // The booking grouping joins bookings: not for a user who may not change them.
    if (!MainWindowPermissions::mayGroupBookings(m_ctx.stato.programma.UtenteCorrente, m_ctx.stato.permessi)) {
        mRaggruppaPrenotazioni->setVisible(false);
        mUnisciSeparaPrenotazioni->setVisible(false);
    }
}

void Avvio::enableRegisteredCommands()
{
    for (const MainCommands::Command &c : MainCommands::all()) {
        const QString name = QString::fromLatin1(c.control);
        const bool available = m_ctx.commands.has(QString::fromLatin1(c.form));
        if (auto *action = findChild<QAction *>(name))
            action->setEnabled(available);
        else if (auto *widget = findChild<QWidget *>(name))
            widget->setEnabled(available);
    }
    const MainWindowServices &s = m_ctx.services;
    mBackup->setEnabled(bool(s.Backup_Click));
    mOttimizzazioneArchivio->setEnabled(bool(s.Command3_Click));
    mOttimizzazioneDatabase->setEnabled(bool(s.mOttimizzazioneDatabase_Click));
    PulsanteAggiornaSky->setEnabled(bool(s.EseguiOperazioneSky));
}

void Avvio::AbilitaDisabilita(const QString &modo)
{
    const bool abilita = modo == QLatin1String("abilita aggiuntacamere");
    if (!abilita && modo != QLatin1String("disabilita aggiuntacamere"))
        return;
    if (abilita)
        ChiudiMenu();
    for (QWidget *w : {static_cast<QWidget *>(Menu), static_cast<QWidget *>(PrenotazioneMultipla)})
        w->setEnabled(!abilita);
    for (QMenu *m : {mFile, mConfigurazioni, mListini, mCreditiDebiti, mUtility, mStampe})
        m->menuAction()->setEnabled(!abilita);
    // The update button comes back only for the user it was meant for.
    AggiornamentoOnLine->setEnabled(!abilita && isAdministrator());
    emit aggiuntaCamera(abilita);
}

void Avvio::CaricaComboMultiAzienda()
{
    const std::optional<db::Database> db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    const QString kept = CodiceAzienda->currentText();
    const auto empty = [&] {
        while (CodiceAzienda->count() > 0)
            CodiceAzienda->removeItem(0);
        CodiceAzienda->setEditText(kept);
    };
    empty();
    if (!db)
        return;
    m_ctx.errori.step([&] {
        empty(); // a retried step starts again from an empty list
        for (const QString &codice : db->columnTexts(
                 QStringLiteral("SELECT CodiceAzienda FROM ConfigurazioneMultiAzienda WHERE Attivo <> ? ORDER BY CodiceAzienda"), {0}))
            CodiceAzienda->addItem(codice);
        CodiceAzienda->setEditText(kept);
    });
}

} // namespace vm::frontdesk
