/*
 * Draws the beach map for the chosen period and keeps it up to date. Aggiorna_Click is the full
 * redraw: it clears the drawing, computes the cell size, reads the places and lays out the frames.
 * The number the drawing gives to a place is also its position in the shared list
 * ElencoArticoliSpiaggia, through which a click finds the place's code and number. The map's
 * connection is set when the form loads and dropped when it unloads.
 */
#include "beach/forms/F_Spiaggia.h"

#include "beach/forms/F_ConfigurazioneSpiaggia.h"
#include "beach/forms/ImmaginiPredefiniteSpiaggia.h"
#include "beach/forms/MappaContext.h"
#include "beach/forms/MappaDisegno.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "core/Clock.h"
#include "ui/DatePicker.h"
#include "core/Paths.h"
#include "ui/Colours.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"
#include "ui/PulsanteGrafico.h"
#include "ui/Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

#include <cmath>

namespace vm::beach {

using vm::ui::Twips;

F_Spiaggia::F_Spiaggia(MappaContext &ctx, QWidget *parent)
    : vm::ui::Form(parent), m_ctx(ctx), m_lookups(ctx.stato, ctx.errori, ctx.avvisi), m_mappa(ctx.stato, ctx.errori)
{
    // The controls must exist before they are connected: their pointers have no value until
    // build() sets them.
    build();
    connectControls();
}

void F_Spiaggia::connectControls()
{
    // Index 0 stands for a click beside the places and deselects; places count from 1. The
    // double-click below ignores 0 for the same reason.
    connect(Articolo, &MappaDisegno::click, this, [this](int indice) {
        if (indice == 0)
            Form_Click();
        else
            Articolo_Click(indice);
    });
    connect(Articolo, &MappaDisegno::dblClick, this, [this](int indice) {
        if (indice > 0)
            Articolo_DblClick(indice);
    });
    connect(mConfigurazioneSpiaggia, &QAction::triggered, this, &F_Spiaggia::mConfigurazioneSpiaggia_Click);
    connect(mVisualizzaPagamenti, &QAction::triggered, this, &F_Spiaggia::mVisualizzaPagamenti_Click);
    connect(Dal, &ui::DatePicker::changed, this, &F_Spiaggia::Dal_Change);
    connect(Al, &ui::DatePicker::changed, this, &F_Spiaggia::Al_Change);
    connect(MenoArrivo, &QPushButton::clicked, this, &F_Spiaggia::MenoArrivo_Click);
    connect(PiuArrivo, &QPushButton::clicked, this, &F_Spiaggia::PiuArrivo_Click);
    connect(MenoPartenza, &QPushButton::clicked, this, &F_Spiaggia::MenoPartenza_Click);
    connect(PiuPartenza, &QPushButton::clicked, this, &F_Spiaggia::PiuPartenza_Click);
    connect(Command6, &QPushButton::clicked, this, &F_Spiaggia::Command6_Click);
    connect(Command1, &QPushButton::clicked, this, &F_Spiaggia::Command1_Click);
    connect(Aggiorna, &QPushButton::clicked, this, &F_Spiaggia::Aggiorna_Click);
    connect(Fine, &QPushButton::clicked, this, &F_Spiaggia::Fine_Click);
    connect(TimerAggiorna, &QTimer::timeout, this, &F_Spiaggia::TimerAggiorna_Timer);
    connect(CodiceArticolo, &QLineEdit::textChanged, this, &F_Spiaggia::CodiceArticolo_Change);
    connect(Command14, &QPushButton::clicked, this, &F_Spiaggia::Command14_Click);
    connect(Command16, &QPushButton::clicked, this, &F_Spiaggia::Command16_Click);
    connect(PrenotazioneMultipla, &QCheckBox::clicked, this, &F_Spiaggia::PrenotazioneMultipla_Click);
    connect(Prenotazione, &QPushButton::clicked, this, &F_Spiaggia::Prenotazione_Click);
    connect(AnnullaPrenotazioneMultipla, &QPushButton::clicked, this, &F_Spiaggia::AnnullaPrenotazioneMultipla_Click);
}

vm::DateTime F_Spiaggia::dal() const
{
    return vm::DateTime::fromQDate(Dal->date());
}

vm::DateTime F_Spiaggia::al() const
{
    return vm::DateTime::fromQDate(Al->date());
}

void F_Spiaggia::Form_Load()
{
    centreOnScreen();
    setWindowState(windowState() | Qt::WindowMaximized);
    // m_mappa gets its connection before the first period is set; Form_Unload takes it away again
    // with nullopt.
    m_mappa.usaConnessione(m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio));
    m_spostamento = 0;
    // Both ends become today without the time of day, so the map starts on a period of a single
    // day.
    const vm::DateTime oggi = core::Clock::now().dateOnly();
    impostaPeriodo(oggi, oggi);
    AnnullaPrenotazioneMultipla_Click();
}

void F_Spiaggia::Form_Activate()
{
    // Bookings made meanwhile (the booking form saved and closed) show at once.
    Aggiorna_Click();
    SettaPermessiUtente();
}

void F_Spiaggia::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    m_mappa.usaConnessione(std::nullopt);
}

void F_Spiaggia::resizeEvent(QResizeEvent *event)
{
    // The drawing fills the whole form, then the frames are placed over it. The cell size is not
    // computed here but in Parametri_Click, as part of the next Aggiorna_Click.
    vm::ui::Form::resizeEvent(event);
    Articolo->setGeometry(rect());
    Ridimensiona();
}

// The order matters: without the clearing the old places would stay among the new ones, and
// AggiornaGriglia_Click needs the m_geometria that Parametri_Click has just computed.
void F_Spiaggia::Aggiorna_Click()
{
    ++m_ridisegni;
    PulisciSpiaggia();
    Parametri_Click();
    AggiornaGriglia_Click();
    Ridimensiona();
}

void F_Spiaggia::Parametri_Click()
{
    const auto &conf = m_ctx.stato.configurazione;
    m_geometria = GeometriaMappa::calcola(int(conf.RigheSpiaggia), int(conf.ColonneSpiaggia), Twips::fromPixels(width()),
                                          Twips::fromPixels(height()));
}

// Reads the places of the period and turns each into a picture, a rectangle in pixels and, when
// payments are asked for, a coloured dot.
void F_Spiaggia::AggiornaGriglia_Click()
{
    const bool pagamenti = mVisualizzaPagamenti->isChecked();
    const std::vector<PostoMappa> posti = m_mappa.Leggi(dal(), al(), pagamenti);
    const QString cartella = m_ctx.stato.programma.CartellaImmaginiSpiaggia;
    QHash<QString, QPixmap> immagini; // each picture file read once per drawing
    // The pictures of the article types an archive starts with are drawn into the folder when a
    // place needs one that is not there (a new install, a folder emptied): the map shows them.
    bool predefiniteInstallate = false;
    const QStringList predefinite = ImmaginiPredefiniteSpiaggia::nomi();
    auto &elenco = m_ctx.stato.varie.ElencoArticoliSpiaggia;
    const double cella = m_geometria.cella;
    for (const PostoMappa &posto : posti) {
        MappaDisegno::Elemento e;
        // A place with neither a picture name nor a width skips the search for a file and does not
        // raise the message.
        if (!posto.immagine.isNull() || posto.larghezza > 0) {
            const QString file = core::Paths::join(cartella, posto.immagine);
            auto trovata = immagini.constFind(file);
            if (trovata == immagini.constEnd()) {
                QPixmap pixmap;
                // Installs at most once per drawing, and just when the missing file is one of the
                // predefined names; the check below then looks at the disk again.
                if (!predefiniteInstallate && !QFileInfo::exists(file) && predefinite.contains(posto.immagine)) {
                    ImmaginiPredefiniteSpiaggia::installa(cartella);
                    predefiniteInstallate = true;
                }
                // A path that exists but is a folder counts as missing too.
                if (!QFileInfo::exists(file) || !QFileInfo(file).isFile())
                    Errore->show(); // stays shown while the form is loaded
                else
                    pixmap.load(file);
                // An empty pixmap is stored as well, so a missing file is looked for once and not
                // again for each place that uses it.
                trovata = immagini.insert(file, pixmap);
            }
            e.immagine = *trovata;
        }
        const double larghezza = posto.larghezza * cella, altezza = posto.altezza * cella;
        // x and y give the centre of the place in cells, hence the half width taken off. With a
        // cell of 600, a left margin of 100, x = 2 and a width of 1, the left edge is 2 * 600 +
        // 100 - 300 = 1000 twips.
        const double left = posto.x * cella + m_geometria.sinistra - larghezza / 2;
        const double top = posto.y * cella + m_geometria.alto - altezza / 2;
        e.area = QRect(Twips::toPixels(int(std::lround(left))), Twips::toPixels(int(std::lround(top))),
                       Twips::toPixels(int(std::lround(larghezza))), Twips::toPixels(int(std::lround(altezza))));
        // Green for settled, yellow for a deposit, red for unpaid; with another text the place
        // keeps the dot colour it was created with.
        if (posto.pagamento == QLatin1String("Saldato"))
            e.pallino = QColor(0, 192, 0);
        else if (posto.pagamento == QLatin1String("Acconto"))
            e.pallino = QColor(255, 220, 0);
        else if (posto.pagamento == QLatin1String("Non Saldato"))
            e.pallino = QColor(230, 0, 0);
        const int i = Articolo->aggiungi(e);
        // Articolo_Click applies the same limit of 1000 and reads the code from position 1 and the
        // number from position 2; position 0 stays empty.
        if (i <= 1000)
            elenco[std::size_t(i)] = {QString(), posto.codiceArticolo, posto.numero};
    }
}

void F_Spiaggia::PulisciSpiaggia()
{
    Articolo->pulisci();
    // Emptying a filled code box sends textChanged, and CodiceArticolo_Change then hides the
    // details as well.
    CodiceArticolo->clear();
    NumeroArticolo->clear();
    DescrizioneArticolo->clear();
}

// Works in twips and converts to pixels at the end. With a form 15360 wide, Frame1 becomes 15240
// and Shape1 15140, the widths given in build().
void F_Spiaggia::Ridimensiona()
{
    const int larghezza = Twips::fromPixels(width()), altezza = Twips::fromPixels(height());
    Frame1->setGeometry(Twips::rect(60, Twips::fromPixels(menuBar->height()), larghezza - 120, 900));
    // The position counts inside Frame1, so the frame's own margin of 120 comes off before the
    // button's width and a gap of 80.
    Fine->move(Twips::toPixels(larghezza - 120 - Twips::fromPixels(Fine->width()) - 80), Fine->y());
    Shape1->resize(Twips::toPixels(larghezza - 120 - 100), Shape1->height());
    const int alto = Twips::fromPixels(FramePrenotazioneMultipla->height());
    // Anchored to the bottom edge: with a form 11520 high and a frame of 1665, the top lies at
    // 11520 - 1665 - 700 = 9155.
    FramePrenotazioneMultipla->setGeometry(Twips::rect(20, altezza - alto - 700, larghezza - 150, alto));
    DimensionaFramePrenotazioneMultipla();
    menuBar->setGeometry(0, 0, width(), menuBar->sizeHint().height());
    menuBar->raise();
}

// Hides the entry for other users, comparing the name without regard to case;
// mConfigurazioneSpiaggia_Click does its own check on top of this.
void F_Spiaggia::SettaPermessiUtente()
{
    if (m_ctx.stato.programma.UtenteCorrente.compare(QLatin1String("Amministratore"), Qt::CaseInsensitive) != 0)
        mConfigurazioneSpiaggia->setVisible(false);
}

void F_Spiaggia::mConfigurazioneSpiaggia_Click()
{
    auto &programma = m_ctx.stato.programma;
    if (!programma.UtenteAmministratore) {
        // The gate ends the program itself where it must; a shut gate opens nothing.
        if (!m_ctx.VerificaPasswordAmministratore || !m_ctx.VerificaPasswordAmministratore())
            return;
    }
    // Passing the gate is not enough: the shared state must also say that the password was
    // verified, unless the user is an administrator.
    if (!programma.UtenteAmministratore && !programma.PasswordAmministratoreVerificata)
        return;
    m_ctx.forms.show<F_ConfigurazioneSpiaggia>();
}

void F_Spiaggia::mVisualizzaPagamenti_Click()
{
    // A checkable action has already switched its state when it sends triggered, so the redraw
    // sees the new setting.
    Aggiorna_Click();
}

void F_Spiaggia::Fine_Click()
{
    unloadForm();
}

} // namespace vm::beach
