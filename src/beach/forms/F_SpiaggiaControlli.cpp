// The beach map's controls, as designed: the period bar, the drawing, the details of the selected
// place with its calendar, and the frame of the multiple booking.
#include "beach/forms/F_Spiaggia.h"

#include "beach/forms/MappaDisegno.h"

#include "rooms/forms/FormControls.h"

#include "beach/forms/MappaContext.h"

#include "ui/DatePicker.h"
#include "ui/FlexGrid.h"
#include "ui/PulsanteGrafico.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace vm::beach {

using rooms::controls::label;
using rooms::controls::make;
using vm::ui::Twips;

namespace {

// Height in twips kept for the menu bar in the first layout; Ridimensiona later uses the bar's
// real height.
constexpr int MenuMappa = 300;
// Base width of a day in twips. A day button is 30 narrower, and the first button of a row takes
// three of these widths less 30.
constexpr int LatoGiorno = 330;
constexpr int AltezzaGiorno = 255;

// Makes a heading out of a read-only line edit, centred and bold, with a fixed height of 285
// twips.
QLineEdit *titolo(QWidget *parent, const char *nome, const QString &testo, int left, int top, int width)
{
    auto *t = make<QLineEdit>(parent, nome, testo, left, top, width, 285);
    t->setReadOnly(true);
    t->setAlignment(Qt::AlignCenter);
    QFont f = t->font();
    f.setBold(true);
    t->setFont(f);
    return t;
}

} // namespace

// Creates the controls hidden or shown as the form first needs them. m_ctx is already set, since
// member initialisers run before the constructor's body, and boxData relies on it.
void F_Spiaggia::build()
{
    setObjectName(QStringLiteral("F_Spiaggia"));
    setWindowTitle(QStringLiteral("Spiaggia (vers. Beta)"));
    resize(Twips::size(15360, 11520));

    // Created first because Qt stacks later siblings above earlier ones: the bar, the message and
    // the frames therefore lie on top of the map.
    Articolo = new MappaDisegno(this);
    Articolo->setGeometry(rect());

    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    mConfigurazioni = menuBar->addMenu(QStringLiteral("Configurazioni"));
    mConfigurazioni->setObjectName(QStringLiteral("mConfigurazioni"));
    mConfigurazioneSpiaggia = mConfigurazioni->addAction(QStringLiteral("Configurazione Spiaggia"));
    mConfigurazioneSpiaggia->setObjectName(QStringLiteral("mConfigurazioneSpiaggia"));
    mUtility = menuBar->addMenu(QStringLiteral("Utility"));
    mUtility->setObjectName(QStringLiteral("mUtility"));
    mVisualizzaPagamenti = mUtility->addAction(QStringLiteral("Visualizza Pagamenti"));
    mVisualizzaPagamenti->setObjectName(QStringLiteral("mVisualizzaPagamenti"));
    // Being checkable, the action itself stores the choice; AggiornaGriglia_Click reads it at each
    // drawing.
    mVisualizzaPagamenti->setCheckable(true);

    Frame1 = make<QFrame>(this, "Frame1", 60, MenuMappa, 15240, 900);
    Frame1->setFrameShape(QFrame::StyledPanel);
    // The frames lie on the drawing: each hides the places under it, its borders whole.
    Frame1->setAutoFillBackground(true);
    // Made before the other controls of Frame1 so that this border lies underneath them and does
    // not catch their clicks.
    Shape1 = make<QFrame>(Frame1, "Shape1", 50, 60, 15140, 780);
    Shape1->setFrameShape(QFrame::Box);
    label(Frame1, "LabelDal", QStringLiteral("DAL"), 120, 120, 600);
    MenoArrivo = make<QPushButton>(Frame1, "MenoArrivo", QStringLiteral("◀"), 120, 360, 375, 375);
    // The period's boxes, the program's date boxes.
    const auto boxData = [this](const char *nome, int left) {
        // Built with new because the date box also takes the dialogs from the context; name and
        // place are therefore set by hand.
        auto *box = new ui::DatePicker(m_ctx.dialogs, Frame1);
        box->setObjectName(QString::fromLatin1(nome));
        box->setGeometry(Twips::rect(left, 360, 1500, 375));
        return box;
    };
    Dal = boxData("Dal", 540);
    PiuArrivo = make<QPushButton>(Frame1, "PiuArrivo", QStringLiteral("▶"), 2085, 360, 375, 375);
    label(Frame1, "LabelAl", QStringLiteral("AL"), 2640, 120, 600);
    MenoPartenza = make<QPushButton>(Frame1, "MenoPartenza", QStringLiteral("◀"), 2640, 360, 375, 375);
    Al = boxData("Al", 3060);
    PiuPartenza = make<QPushButton>(Frame1, "PiuPartenza", QStringLiteral("▶"), 4605, 360, 375, 375);
    Command6 = make<QPushButton>(Frame1, "Command6", QStringLiteral("Oggi"), 5160, 360, 735, 375);
    Command6->setToolTip(QStringLiteral("IMPOSTA DATA ODIERNA"));
    Command1 = make<QPushButton>(Frame1, "Command1", QStringLiteral("STAG."), 5940, 360, 735, 375);
    Aggiorna = make<QPushButton>(Frame1, "Aggiorna", QStringLiteral("AGGIORNA"), 6840, 360, 1500, 375);
    PrenotazioneMultipla = make<QCheckBox>(Frame1, "PrenotazioneMultipla", 8520, 420, 300, 255);
    PrenotazioneMultipla->setToolTip(QStringLiteral("PRENOTAZIONE MULTIPLA"));
    Fine = make<QPushButton>(Frame1, "Fine", QStringLiteral("ESCI"), 13800, 240, 1335, 495);

    // Frame1 ends at 300 + 900 = 1200 twips, so the message starts 60 below it, at 1260. The
    // details frame starts at the same point and covers it when shown, as it is created later.
    Errore = make<QLineEdit>(this, "Errore", QString::fromUtf8(TestoErrore), 60, MenuMappa + 960, 15240, 375);
    Errore->setReadOnly(true);
    QFont grassetto = Errore->font();
    grassetto.setBold(true);
    grassetto.setPointSize(12);
    Errore->setFont(grassetto);
    Errore->setStyleSheet(QStringLiteral("color: red;"));
    // Stays hidden until AggiornaGriglia_Click finds a picture missing.
    Errore->hide();

    TimerAggiorna = new QTimer(this);
    TimerAggiorna->setObjectName(QStringLiteral("TimerAggiorna"));
    TimerAggiorna->setInterval(500);
    // Fires once, 500 ms after a start, and a new start begins the wait again. While it runs,
    // Articolo_Click ignores clicks on the places.
    TimerAggiorna->setSingleShot(true);

    buildDettagli();
    buildMultipla();
}

void F_Spiaggia::buildDettagli()
{
    // The size follows from the calendar: 32 * 330 + 240 = 10800 wide and 5 * 255 + 780 = 2055
    // high. Changing a day's size moves the frame and the calendar box together.
    dettagli = make<QGroupBox>(this, "dettagli", 60, MenuMappa + 960, 32 * LatoGiorno + 240, 5 * AltezzaGiorno + 780);
    dettagli->setAutoFillBackground(true);
    Text1 = titolo(dettagli, "Text1", QStringLiteral("INFORMAZIONI ARTICOLO SELEZIONATO"), 120, 120, 3600);
    Label5 = label(dettagli, "Label5", QStringLiteral("CODICE      / DESCRIZIONE                                 / NUMERO"),
                   3840, 0, 6000);
    CodiceArticolo = make<QLineEdit>(dettagli, "CodiceArticolo", 3840, 180, 1200, 285);
    DescrizioneArticolo = make<QLineEdit>(dettagli, "DescrizioneArticolo", 5100, 180, 3000, 285);
    NumeroArticolo = make<QLineEdit>(dettagli, "NumeroArticolo", 8160, 180, 900, 285);
    // Read-only stops typing, not setText: text set by the program still sends textChanged, on
    // which hiding the details depends.
    for (QLineEdit *t : {CodiceArticolo, DescrizioneArticolo, NumeroArticolo})
        t->setReadOnly(true);
    Command14 = make<QPushButton>(dettagli, "Command14", QStringLiteral("+"), 9240, 180, 375, 285);
    Command16 = make<QPushButton>(dettagli, "Command16", QStringLiteral("-"), 9660, 180, 375, 285);
    calenda = make<QGroupBox>(dettagli, "calenda", 60, 540, 32 * LatoGiorno + 120, 5 * AltezzaGiorno + 180);
    for (int i = 0; i < MappaSpiaggia::GiorniCalendario; ++i) {
        // Each row has 32 buttons, a wide one for the heading and 31 for the days. Button 70 is in
        // row 2 at position 6.
        const int blocco = i / 32, d = i % 32;
        // The heading starts at 60 and the first day at 60 + 990 = 1050, with 300 more for each
        // further day. Position 6 thus lies at 1050 + 5 * 300 = 2550, and position 31 ends at
        // 10350, inside the box of 10680.
        const int left = d == 0 ? 60 : 60 + LatoGiorno * 3 + (d - 1) * (LatoGiorno - 30);
        auto *b = make<QPushButton>(calenda, "giorno", left, 90 + blocco * AltezzaGiorno, d == 0 ? LatoGiorno * 3 - 30 : LatoGiorno - 30,
                                    AltezzaGiorno);
        // make() has given all the buttons the same name; the number makes each one findable.
        b->setObjectName(QStringLiteral("giorno(%1)").arg(i));
        b->setAutoFillBackground(true);
        QFont f = b->font();
        f.setPointSize(7);
        b->setFont(f);
        // Appended in order, so giorno[i] is the button for entry i of the calendar, which
        // CompilaCalendario_Click relies on.
        giorno.append(b);
    }
    // Shown by Articolo_Click once a place that can be booked is selected.
    dettagli->hide();
}

void F_Spiaggia::buildMultipla()
{
    // The position and width are provisional, since Ridimensiona replaces them; the height of 1665
    // is what it keeps.
    FramePrenotazioneMultipla = make<QGroupBox>(this, "FramePrenotazioneMultipla", 20, 8000, 15000, 1665);
    FramePrenotazioneMultipla->setAutoFillBackground(true);
    Text7 = titolo(FramePrenotazioneMultipla, "Text7", QStringLiteral("PRENOTAZIONE MULTIPLA"), 0, 0, 15000);
    Griglia = make<vm::ui::FlexGrid>(FramePrenotazioneMultipla, "Griglia", 120, 330, 12000, 1215);
    Griglia->setRows(4);
    Griglia->setCols(1);
    // With no fixed row, row 0 is an ordinary one; the single column is fixed for now.
    Griglia->setFixedRows(0);
    Griglia->setFixedCols(1);
    // The grid ends at 12120 and the two square buttons follow, from 12240 to 13455 and from 13560
    // to 14775, within the frame's 15000.
    Prenotazione = make<vm::ui::PulsanteGrafico>(FramePrenotazioneMultipla, "Prenotazione", QStringLiteral("Prenota"), 12240, 330, 1215, 1215);
    AnnullaPrenotazioneMultipla =
        make<QPushButton>(FramePrenotazioneMultipla, "AnnullaPrenotazioneMultipla", QStringLiteral("Annulla"), 13560, 330, 1215, 1215);
    FramePrenotazioneMultipla->hide();
}

} // namespace vm::beach
