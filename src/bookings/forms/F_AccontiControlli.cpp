// The deposits form's controls, as designed: the entry row over the list, whose columns follow the
// widths of the fields over them, and the frame of buttons; the list's layout. Geometry in twips.
#include "bookings/forms/F_Acconti.h"

#include "rooms/forms/FormControls.h"
#include "rooms/forms/TastiCampi.h"

#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace vm::bookings {

using rooms::controls::label;
using rooms::controls::make;
using vm::ui::Twips;

namespace {

// The picture of the insert button: an arrow going down into the list.
QIcon inserisci()
{
    QPixmap figura(32, 32);
    // A new QPixmap starts with undefined content, so it is cleared before the painter opens on
    // it; without this the icon could show stray pixels around the arrow.
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath freccia;
    // The outline is symmetric about x = 16: shaft from 12 to 20, head from 5 to 27, tip at y =
    // 27. The bar drawn later at y = 30 stays just below the tip.
    freccia.moveTo(12, 3);
    freccia.lineTo(20, 3);
    freccia.lineTo(20, 15);
    freccia.lineTo(27, 15);
    freccia.lineTo(16, 27);
    freccia.lineTo(5, 15);
    freccia.lineTo(12, 15);
    freccia.closeSubpath();
    p.setPen(QPen(QColor(0, 90, 0), 1.5));
    p.setBrush(QColor(40, 160, 60));
    p.drawPath(freccia);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.drawLine(4, 30, 28, 30);
    return QIcon(figura);
}

// Gives the frame's visible buttons one left edge and one width, so a caller chooses just top and
// height. The tops leave 120 twips between buttons: the first ends at 240 + 495 = 735 and the next
// starts at 855.
QPushButton *pulsante(QWidget *parent, const char *name, const QString &testo, int top, int height)
{
    return make<QPushButton>(parent, name, testo, 120, top, 2460, height);
}

} // namespace

// Creates the controls and gives them their places. It has to run before DimensionaGriglia_Click,
// which takes the column widths from the Data, Descrizione and Importo boxes made here.
void F_Acconti::build()
{
    setObjectName(QStringLiteral("F_Acconti"));
    setWindowTitle(QStringLiteral("Acconti"));
    setFixedSize(Twips::size(10380, 4920));

    label(this, "LabelData", QStringLiteral("Data"), 120, 120, 1095);
    Data = make<QLineEdit>(this, "Data", 120, 360, 1095, 315);
    Data->setMaxLength(10);
    Data->setContextMenuPolicy(Qt::NoContextMenu);
    label(this, "LabelDescrizione", QStringLiteral("Descrizione"), 1235, 120, 3615);
    // The entry boxes stand 20 twips apart: Data ends at 120 + 1095 = 1215 and this one starts at
    // 1235. DimensionaGriglia_Click adds the same 20 to the column widths, so moving or resizing a
    // box without keeping that gap puts the columns out of line with the boxes over them.
    Descrizione = make<QLineEdit>(this, "Descrizione", 1235, 360, 3615, 315);
    Descrizione->setMaxLength(250);
    label(this, "LabelImporto", QStringLiteral("Importo"), 4870, 120, 1095);
    Importo = make<QLineEdit>(this, "Importo", 4870, 360, 1095, 315);
    Importo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Importo->setMaxLength(30);
    EffettuataFatturaRicevuta =
        make<QCheckBox>(this, "EffettuataFatturaRicevuta", QStringLiteral("F/R*"), 6020, 360, 720, 315);
    EffettuataFatturaRicevuta->setToolTip(QStringLiteral("Effettuata Fattura e/o Effettuata Ricevuta"));
    Ins = make<QPushButton>(this, "Ins", 6780, 300, 480, 435);
    Ins->setIcon(inserisci());
    Ins->setIconSize(QSize(22, 22));
    IndicePrenotazione = make<QLineEdit>(this, "IndicePrenotazione", 0, 0, 600, 315);
    IndicePrenotazione->hide();
    Indice = make<QLineEdit>(this, "Indice", 0, 0, 600, 315);
    Indice->hide();

    // Starts at the same left edge, 120, as the Data box, which the alignment of columns and boxes
    // relies on.
    RigheArt = make<vm::ui::FlexGrid>(this, "RigheArt", 120, 840, 7140, 3300);
    RigheArt->setFixedRows(1);
    RigheArt->setFixedCols(0);
    // Must equal Colonne, the count that ends the Colonna enum, because DimensionaGriglia_Click
    // walks the columns up to it.
    RigheArt->setCols(6);
    // One row is the heading alone, that is, an empty list; deposits start at row 1.
    RigheArt->setRows(1);
    RigheArt->setHighlight(vm::ui::FlexGrid::Highlight::Never);
    RigheArt->setSelectionMode(vm::ui::FlexGrid::SelectionMode::ByRow);
    RigheArt->setAllowBigSelection(false);
    Label4 = label(this, "Label4", QStringLiteral("* F/R = E' stata Eseguita la Ricevuta o Fattura dell'Acconto"), 120, 4260,
                   7140, 300);

    Frame1 = make<QGroupBox>(this, "Frame1", 7440, 240, 2820, 3900);
    Fine = pulsante(Frame1, "Fine", QStringLiteral("Esci"), 240, 495);
    Cancella = pulsante(Frame1, "Cancella", QStringLiteral("Cancella"), 855, 495);
    Command6 = pulsante(Frame1, "Command6", QStringLiteral("Setta tutti come\nEseguita Fattura/R."), 1470, 735);
    Command1 = pulsante(Frame1, "Command1", QStringLiteral("Setta tutti come\nNON Eseguita Fattura/R."), 2325, 735);
    Aggiorna = make<QPushButton>(Frame1, "Aggiorna", QStringLiteral("Aggiorna"), 120, 3180, 900, 315);
    Aggiorna->hide();
    DimensionaGriglia = make<QPushButton>(Frame1, "DimensionaGriglia", QStringLiteral("Dimensiona"), 1080, 3180, 900, 315);
    DimensionaGriglia->hide();

    m_tasti = new rooms::TastiCampi(this);
}

// Writes the headings, sizes the columns and turns the raw F/R values into marks. It can run again
// over a list already laid out: "X" is read as set and an empty cell as not set, so the marks stay
// as they are.
void F_Acconti::DimensionaGriglia_Click()
{
    RigheArt->setRedraw(false);
    // Indexed by Colonna, so the order has to follow the enum. A null entry gives the column width
    // 0: the two key columns stay in the grid, readable by code but not seen.
    const QWidget *campi[Colonne] = {nullptr, nullptr, Data, Descrizione, Importo, nullptr};
    const QString titoli[Colonne] = {QString(), QString(), QStringLiteral("Data"), QStringLiteral("Descrizione"),
                                     QStringLiteral("Importo"), QStringLiteral("F/R")};
    for (int c = 0; c < Colonne; ++c) {
        RigheArt->setTextMatrix(0, c, titoli[c]);
        // Box widths are in pixels and column widths in twips, hence the conversion. A box of 1095
        // twips gives a column of about 1115, the 20 covering the gap to the next box.
        RigheArt->setColWidth(c, campi[c] ? Twips::fromPixels(campi[c]->width()) + 20 : 0);
    }
    // Has no box above it, so the loop has just set it to 0; its width must be given after the
    // loop.
    RigheArt->setColWidth(ColFatturato, 420);
    RigheArt->setColAlignment(ColFatturato, Qt::AlignHCenter | Qt::AlignBottom);
    RigheArt->setColAlignment(ColImporto, Qt::AlignRight | Qt::AlignVCenter);
    for (int r = 1; r < RigheArt->rows(); ++r) {
        // A mark not set reads "0"; laid out once already, it reads empty.
        const QString marchio = RigheArt->textMatrix(r, ColFatturato);
        const bool fatturato = !marchio.isEmpty() && marchio != QLatin1String("0");
        RigheArt->setTextMatrix(r, ColFatturato, fatturato ? QStringLiteral("X") : QString());
        // Set both ways, so that a row whose mark has gone also loses its bold.
        RigheArt->setCellFontBold(r, ColFatturato, fatturato);
    }
    RigheArt->setRedraw(true);
}

} // namespace vm::bookings
