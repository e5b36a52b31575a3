/*
 * Lays out the panel for creating an invoice or receipt and filters the events of its type box and
 * of the date boxes it watches. The constructor builds every control once, at fixed positions, and
 * leaves the panel hidden until its owner shows it. From then on eventFilter is the only active
 * part: it drops keys typed in the type box and turns a double click on a date box, or its loss of
 * focus, into a signal. The panel neither checks dates nor creates documents; whoever connects to
 * its signals and buttons does that.
 */
#include "bookings/forms/PannelloDocumento.h"

#include "rooms/forms/FormControls.h"

#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vm::bookings {

using rooms::controls::label;
using rooms::controls::make;

PannelloDocumento::PannelloDocumento(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FrameCreaDoc"));
    build();
}

// Creates the controls with positions and sizes in twips, not pixels. It runs once, from the
// constructor, and the header's pointers have no value before it.
void PannelloDocumento::build()
{
    setGeometry(vm::ui::Twips::rect(60, 6540, 10500, 2950));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);

    LabelTitolo = label(this, "LabelTitolo", QStringLiteral("CREAZIONE FATTURA / RICEVUTA"), 120, 60, 5000);
    // A copy of the title's font made bold; the heading of the deposits list uses it again further
    // down.
    QFont grassetto = LabelTitolo->font();
    grassetto.setBold(true);
    LabelTitolo->setFont(grassetto);
    LabelDaCreare = label(this, "LabelDaCreare", QStringLiteral("DOCUMENTO DA CREARE"), 120, 340, 5000);

    label(this, "LabelNewDocumento", QStringLiteral("Tipo Documento:"), 120, 660, 1600);
    NewDocumento = make<QComboBox>(this, "NewDocumento", 1760, 620, 3300, 315);
    NewDocumento->setEditable(true); // its text may name a type its list lacks
    // An editable box can show text that is not in its list, and the read-only line keeps that
    // text from being typed over.
    NewDocumento->lineEdit()->setReadOnly(true);
    NewDocumento->setInsertPolicy(QComboBox::NoInsert);
    NewDocumento->setCompleter(nullptr);
    NewDocumento->addItems({QStringLiteral("Ricevuta Fiscale"), QStringLiteral("Fattura")});
    // The index is cleared before the text is set, because clearing it also empties the text.
    // Afterwards the box reads "Fattura" while its index is still -1, so the type has to be read
    // from currentText(), not from the index.
    NewDocumento->setCurrentIndex(-1);
    NewDocumento->setEditText(QStringLiteral("Fattura"));

    label(this, "LabelNewData", QStringLiteral("Data:"), 120, 1040, 1600);
    NewData = make<QLineEdit>(this, "NewData", 1760, 1000, 1300, 315);
    NewData->setMaxLength(10);
    NewData->setContextMenuPolicy(Qt::NoContextMenu);
    label(this, "LabelNewNroDoc", QStringLiteral("N.ro:"), 3200, 1040, 500);
    NewNroDoc = make<QLineEdit>(this, "NewNroDoc", 3760, 1000, 1300, 315);
    NewNroDoc->setMaxLength(12);
    NewNroDoc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    LabelSaldo = label(this, "LabelSaldo", QStringLiteral("Documento                                   Importo €"), 120, 1400, 4940);
    TipoSaldoDocumento = make<QComboBox>(this, "TipoSaldoDocumento", 120, 1640, 3500, 315);
    TipoSaldoDocumento->setEditable(true);
    TipoSaldoDocumento->lineEdit()->setReadOnly(true);
    TipoSaldoDocumento->setFocusPolicy(Qt::NoFocus);
    ImportoDoc = make<QLineEdit>(this, "ImportoDoc", 3700, 1640, 1360, 315);
    ImportoDoc->setReadOnly(true);
    ImportoDoc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    DocumentoDettagliato = make<QCheckBox>(this, "DocumentoDettagliato", QStringLiteral("Dettagliata"), 120, 2040, 1400, 300);
    DocumentoDettagliatoAcconti =
        make<QCheckBox>(this, "DocumentoDettagliatoAcconti", QStringLiteral("Dettaglio Acconti"), 1560, 2040, 1900, 300);
    ConAnagrafiche = make<QCheckBox>(this, "ConAnagrafiche", QStringLiteral("Con Anagrafiche"), 3500, 2040, 1800, 300);

    TrasformaIn = make<QPushButton>(this, "TrasformaIn", QStringLiteral("CREA DOCUMENTO"), 120, 2400, 3500, 435);
    Command15 = make<QPushButton>(this, "Command15", QStringLiteral("Chiudi"), 3700, 2400, 1360, 435);

    LabelAcconti = label(this, "LabelAcconti", QStringLiteral("LISTA ACCONTI"), 5400, 60, 4900);
    LabelAcconti->setFont(grassetto);
    GrigliaAcconti = make<vm::ui::FlexGrid>(this, "GrigliaAcconti", 5400, 340, 4980, 2495);
    GrigliaAcconti->setCols(5);
    // The single row is the fixed title row, so the list starts without deposits and data begins
    // at row 1.
    GrigliaAcconti->setRows(1);
    GrigliaAcconti->setFixedRows(1);
    GrigliaAcconti->setFixedCols(0);
    AggiornaGrigliaAcconti = make<QPushButton>(this, "AggiornaGrigliaAcconti", QStringLiteral("Aggiorna"), 0, 0, 100, 100);
    AggiornaGrigliaAcconti->hide();
    DimensionaGrigliaAcconti = make<QPushButton>(this, "DimensionaGrigliaAcconti", QStringLiteral("DimensionaGriglia"), 0, 0, 100, 100);
    DimensionaGrigliaAcconti->hide();

    // The type box and the line inside it are both watched, so a key is dropped whichever of the
    // two receives it.
    for (QWidget *w : {static_cast<QWidget *>(NewDocumento), static_cast<QWidget *>(NewDocumento->lineEdit())})
        w->installEventFilter(this);
    osservaData(NewData);
    hide();
}

// Takes boxes from outside the panel too. Watching the same box twice does not double its signals,
// since Qt keeps one entry per filter object.
void PannelloDocumento::osservaData(QLineEdit *data)
{
    data->installEventFilter(this);
}

bool PannelloDocumento::eventFilter(QObject *watched, QEvent *event)
{
    // Has to come before the date branch: the type box's line is a QLineEdit as well, and leaving
    // it would otherwise be announced as leaving a date.
    if (watched == NewDocumento || watched == NewDocumento->lineEdit()) {
        // A type is chosen from the list: every typed key is dropped (Tab still moves on).
        if (event->type() == QEvent::KeyPress) {
            const auto *tasto = static_cast<QKeyEvent *>(event);
            // Keys that carry text are dropped, Backspace and Enter among them. Arrow keys carry
            // none, so they still move through the list.
            if (!tasto->text().isEmpty() && tasto->key() != Qt::Key_Tab && tasto->key() != Qt::Key_Backtab)
                return true;
        }
        return QFrame::eventFilter(watched, event);
    }
    if (auto *data = qobject_cast<QLineEdit *>(watched)) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            emit dataDoppioClick(data);
            return true;
        }
        // Announced but not consumed, so the box still gets its own focus event, after the
        // signal's directly connected handlers have run.
        if (event->type() == QEvent::FocusOut)
            emit dataLasciata(data);
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace vm::bookings
