// The utilities form's controls and their places.
#include "documents/forms/UtilityDoc.h"

#include "documents/forms/CostruzioneControlli.h"

#include <QEvent>

namespace vm::documents {

using namespace costruzione;

// Creates the controls with their starting texts and leaves the signals to collega, so nothing set
// here starts a count. The event filter goes on last, when the boxes it compares against exist.
void UtilityDoc::build()
{
    setObjectName(QStringLiteral("UtilityDoc"));
    setWindowTitle(QStringLiteral("Utility"));
    setFixedSize(vm::ui::Twips::size(7560, 7320));

    Label1 = etichetta(this, "Label1", QStringLiteral("PARAMETRI DI SELEZIONE DOCUMENTI"), t(120, 120, 7320, 255));
    QFont grassetto = Label1->font();
    grassetto.setBold(true);
    Label1->setFont(grassetto);
    etichetta(this, "Label2", QStringLiteral("Documento:"), t(120, 540, 1320, 255));
    TipoDocOut = combo(this, "TipoDocOut", t(1440, 510, 3600, 315),
                       {QStringLiteral("Fattura"), QStringLiteral("Fattura Accompagnatoria"), QStringLiteral("Bolla"),
                        QStringLiteral("Preventivo"), QStringLiteral("Fattura Differita"), QStringLiteral("Nota Credito"),
                        QStringLiteral("Corrispettivo"), QStringLiteral("Ordine da Cliente"), QStringLiteral("Ordine a Fornitore"),
                        QStringLiteral("Modello Preimpostato")});
    // The operator starts on invoices, and the "< tutti" button beside it empties the box.
    TipoDocOut->setEditText(QStringLiteral("Fattura"));
    Command2 = bottone(this, "Command2", QStringLiteral("< tutti"), t(5100, 510, 840, 315));
    etichetta(this, "Label3", QStringLiteral("Ragione Soc.:"), t(120, 960, 1320, 255));
    RagSociale = combo(this, "RagSociale", t(1440, 930, 4500, 315));
    etichetta(this, "Label4", QStringLiteral("Da Numero:"), t(120, 1380, 1320, 255));
    DaNro = casella(this, "DaNro", t(1440, 1350, 1200, 315));
    etichetta(this, "Label5", QStringLiteral("A Num.:"), t(2760, 1380, 900, 255));
    aNro = casella(this, "aNro", t(3660, 1350, 1200, 315));
    etichetta(this, "Label6", QStringLiteral("Da Data:"), t(120, 1800, 1320, 255));
    DaData = casella(this, "DaData", t(1440, 1770, 1200, 315));
    etichetta(this, "Label7", QStringLiteral("A Data:"), t(2760, 1800, 900, 255));
    aData = casella(this, "aData", t(3660, 1770, 1200, 315));
    NroDocSel = casella(this, "NroDocSel", t(1440, 2250, 4500, 315));
    // Written by the code alone: it shows the count and, during a deletion, the progress.
    NroDocSel->setReadOnly(true);
    NroDocSel->setText(QStringLiteral("Nessun Doc"));
    // Has no size and is hidden, yet its clicked signal is still connected to the count.
    ScriviNomeFile = bottone(this, "ScriviNomeFile", QStringLiteral("ScriviNomeFile"), t(0, 0, 0, 0));
    ScriviNomeFile->hide();

    // The controls inside count their places from the frame's corner. The frame ends at 2760 +
    // 1320 = 4080, which leaves 120 twips before the next one at 4200.
    FrameStampa = cornice(this, "FrameStampa", QStringLiteral("STAMPA DOCUMENTI SELEZIONATI"), t(120, 2760, 7320, 1320));
    etichetta(FrameStampa, "Label8", QStringLiteral("Numero di copie per Documento:"), t(120, 420, 3240, 255));
    NroSt = casella(FrameStampa, "NroSt", t(3420, 390, 600, 315));
    NroSt->setText(QStringLiteral("1"));
    Command9 = bottone(FrameStampa, "Command9", QStringLiteral("S"), t(4140, 390, 315, 315));
    Command9->setToolTip(QStringLiteral("SELEZIONA LA STAMPANTE PREDEFINITA"));
    StampaDiretta = bottone(FrameStampa, "StampaDiretta", QStringLiteral("Stampa"), t(5400, 300, 1800, 855));

    FrameCancella = cornice(this, "FrameCancella", QStringLiteral("CANCELLAZIONE DOCUMENTI SELEZIONATI"), t(120, 4200, 7320, 2160));
    Command1 = bottone(FrameCancella, "Command1", QStringLiteral("Cancella"), t(120, 360, 1800, 555));
    Label10 = etichetta(FrameCancella, "Label10", QStringLiteral("ATTENZIONE!!!!"), t(2040, 360, 5160, 255));
    // Reuses the bold font derived from Label1.
    Label10->setFont(grassetto);
    Label11 = etichetta(FrameCancella, "Label11",
                        QStringLiteral("Ai documenti è legata la gestione dei crediti.... (Il risultato non è annullabile)"),
                        t(2040, 660, 5160, 1320));
    Label11->setWordWrap(true);
    exit = bottone(this, "exit", QStringLiteral("Esci"), t(5640, 6600, 1800, 495));

    // Focus changes and double clicks have no signal of their own for these uses, so the form
    // watches the boxes' events. The two combo boxes are left out because their signals are
    // enough.
    for (QObject *o : std::initializer_list<QObject *>{DaNro, aNro, DaData, aData, NroSt})
        o->installEventFilter(this);
}

// Needs the controls of build. A connection made twice would run its handler twice, so this is
// called once, from the constructor.
void UtilityDoc::collega()
{
    using U = UtilityDoc;
    connect(ScriviNomeFile, &QPushButton::clicked, this, &U::ScriviNomeFile_Click);
    connect(TipoDocOut, &QComboBox::editTextChanged, this, &U::TipoDocOut_Change);
    // editTextChanged stays silent when the entry already shown is picked again, while activated
    // still fires. Picking a different entry runs the handler through both signals.
    connect(TipoDocOut, &QComboBox::activated, this, &U::TipoDocOut_Change);
    connect(Command2, &QPushButton::clicked, this, &U::Command2_Click);
    connect(RagSociale, &QComboBox::editTextChanged, this, &U::RagSociale_Change);
    // Picking a name needs only a count. The list is refilled by editTextChanged, when the text
    // really changes.
    connect(RagSociale, &QComboBox::activated, this, &U::ScriviNomeFile_Click);
    // textChanged also fires for texts set by code, unlike textEdited, so dates from the calendar,
    // numbers rewritten on leaving a box and the values given to Apri all bring a new count.
    for (QLineEdit *box : {DaNro, aNro, DaData, aData})
        connect(box, &QLineEdit::textChanged, this, &U::ScriviNomeFile_Click);
    connect(Command9, &QPushButton::clicked, this, &U::Command9_Click);
    connect(Command1, &QPushButton::clicked, this, &U::Command1_Click);
    connect(exit, &QPushButton::clicked, this, &U::exit_Click);
}

bool UtilityDoc::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type e = event->type();
    // The cast gives null for an object that is no line edit, and null equals none of the boxes
    // once they are built.
    auto *box = qobject_cast<QLineEdit *>(watched);
    // Number boxes are selected whole on entry, so typing replaces the old bound, and they are
    // written plainly on leaving.
    if (box == DaNro || box == aNro) {
        if (e == QEvent::FocusIn)
            box->selectAll();
        else if (e == QEvent::FocusOut)
            Numero_LostFocus(box);
    } else if (box == DaData || box == aData) {
        // Entering a date box also takes away the red of an earlier correction, and a double click
        // opens the calendar.
        if (e == QEvent::FocusIn)
            Data_GotFocus(box);
        else if (e == QEvent::FocusOut)
            Data_LostFocus(box);
        else if (e == QEvent::MouseButtonDblClick)
            Data_DblClick(box);
    } else if (box == NroSt && e == QEvent::FocusOut) {
        // The copies are no part of the selection, so this box is only tidied on leaving and
        // starts no count.
        NroSt_LostFocus();
    }
    // The event is passed on, not swallowed, so the boxes still do their own focus and mouse
    // handling.
    return vm::ui::Form::eventFilter(watched, event);
}

} // namespace vm::documents
