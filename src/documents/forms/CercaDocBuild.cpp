// The search form's controls and their places.
#include "documents/forms/CercaDoc.h"

#include "documents/forms/CostruzioneControlli.h"

#include "ui/FlexGrid.h"

#include <QEvent>

namespace vm::documents {

using namespace costruzione;

// Makes the controls and stores their pointers in the public members, which have no value before
// this. It therefore has to run before collega, which connects them, and before an event reaches
// eventFilter, which compares against them.
void CercaDoc::build()
{
    setObjectName(QStringLiteral("CercaDoc"));
    setWindowTitle(QStringLiteral("Cerca Documento"));
    // The form is 15480 twips wide, so the full-width rows, 15240 wide from left 120, keep the
    // same 120 margin on the right. Vertically the grid ends at 1620 + 5100 = 6720, which is 120
    // above Frame1 at 6840. Moving one of these means reworking the others.
    setFixedSize(vm::ui::Twips::size(15480, 8100));

    Label8 = etichetta(this, "Label8", QStringLiteral("PARAMETRI DI SELEZIONE E RICERCA   "), t(120, 120, 15240, 255));
    QFont grassetto = Label8->font();
    grassetto.setBold(true);
    Label8->setFont(grassetto);
    etichetta(this, "Label1", QStringLiteral("TipoDoc:"), t(120, 480, 1080, 255));
    TipoDoc = combo(this, "TipoDoc", t(1200, 450, 2760, 315));
    // Sets the shown text only: the list is still empty, the index stays at -1, and activated, the
    // signal collega connects, is not raised.
    TipoDoc->setEditText(QStringLiteral("Fattura"));
    Tutti = bottone(this, "Tutti", QStringLiteral("< Tutti"), t(4020, 450, 840, 315));
    etichetta(this, "Label2", QStringLiteral("Ragione Sociale:"), t(5040, 480, 1600, 255));
    RagSociale = combo(this, "RagSociale", t(6660, 450, 4200, 315));
    RicAvanzata = spunta(this, "RicAvanzata", QStringLiteral("cerca in qualunque parte del campo"), t(6660, 810, 4200, 255));
    etichetta(this, "Label3", QStringLiteral("da Data:"), t(120, 900, 1080, 255));
    daDataDoc = casella(this, "daDataDoc", t(1200, 870, 1200, 315));
    etichetta(this, "Label4", QStringLiteral("a:"), t(2460, 900, 300, 255));
    aDataDoc = casella(this, "aDataDoc", t(2760, 870, 1200, 315));
    Command1 = bottone(this, "Command1", QStringLiteral("< Tutti"), t(4020, 870, 840, 315));
    Aggiorna = bottone(this, "Aggiorna", QStringLiteral("Aggiorna Elenco"), t(11160, 450, 4200, 315));
    LeggiCombo = bottone(this, "LeggiCombo", QStringLiteral("Leggi e Raggruppa Combo"), t(11160, 810, 2460, 315));
    CaricaDocumenti = bottone(this, "CaricaDocumenti", QStringLiteral("Carica Documenti"), t(13680, 810, 1680, 315));

    Label6 = etichetta(this, "Label6", QStringLiteral("DOCUMENTI SELEZIONATI"), t(120, 1320, 15240, 255));
    Label6->setFont(grassetto);
    TestateFatt = nominato(new vm::ui::FlexGrid(this), "TestateFatt", t(120, 1620, 15240, 5100));
    TestateFatt->setCols(9);
    TestateFatt->setFixedCols(0);
    // The one row is the fixed heading row, so the list starts with no documents. Found rows come
    // after it, from row 1.
    TestateFatt->setRows(1);
    TestateFatt->setFixedRows(1);
    TestateFatt->setSelectionMode(vm::ui::FlexGrid::SelectionMode::ByRow);
    TestateFatt->setHighlight(vm::ui::FlexGrid::Highlight::Never); // the picked row is painted instead
    // Needs the grid made and given its nine columns, so it cannot move above the lines before it.
    DimensionaGriglia();

    Frame1 = cornice(this, "Frame1", QStringLiteral("Documento Selezionato"), t(120, 6840, 9600, 1080));
    etichetta(Frame1, "Label5", QStringLiteral("Tipo Doc:"), t(120, 300, 1800, 255));
    tipo = casella(Frame1, "tipo", t(120, 570, 3600, 315));
    etichetta(Frame1, "Label7", QStringLiteral(" Data:"), t(3840, 300, 1200, 255));
    data = casella(Frame1, "data", t(3840, 570, 1320, 315));
    etichetta(Frame1, "Label9", QStringLiteral("Nro:"), t(5280, 300, 900, 255));
    numero = casella(Frame1, "numero", t(5280, 570, 900, 315));
    Trovato = bottone(Frame1, "Trovato", QStringLiteral("Carica Documento ed esci"), t(6360, 450, 3120, 435));
    // Hidden at the start, while tipo, data and numero are still empty and there is no document to
    // load.
    Trovato->hide();
    Fine = bottone(this, "Fine", QStringLiteral("Esci"), t(13440, 7200, 1920, 555));

    // Keys typed in an editable combo go to its inner line edit, not to the combo, so the filter
    // watches that. The line edit exists because combo() made the box editable.
    for (QObject *o : std::initializer_list<QObject *>{RagSociale->lineEdit(), daDataDoc, aDataDoc, data})
        o->installEventFilter(this);
}

// Connects the signals that Qt offers ready-made. Focus, key release and double click on the text
// boxes have no such signal and are handled in eventFilter.
void CercaDoc::collega()
{
    using C = CercaDoc;
    connect(Aggiorna, &QPushButton::clicked, this, &C::Aggiorna_Click);
    connect(LeggiCombo, &QPushButton::clicked, this, &C::LeggiCombo_Click);
    connect(CaricaDocumenti, &QPushButton::clicked, this, &C::CaricaDocumenti_Click);
    connect(TipoDoc, &QComboBox::activated, this, &C::TipoDoc_Click);
    connect(Tutti, &QPushButton::clicked, this, &C::Tutti_Click);
    // Raised at each change of the text, from the keyboard or from code, whereas activated below
    // comes only when the operator picks an entry. Picking one can therefore run both handlers.
    connect(RagSociale, &QComboBox::editTextChanged, this, &C::RagSociale_Change);
    connect(RagSociale, &QComboBox::activated, this, &C::Aggiorna_Click);
    connect(RicAvanzata, &QCheckBox::clicked, this, &C::RicAvanzata_Click);
    connect(Command1, &QPushButton::clicked, this, &C::Command1_Click);
    connect(TestateFatt, &vm::ui::FlexGrid::click, this, &C::TestateFatt_Click);
    connect(TestateFatt, &vm::ui::FlexGrid::dblClick, this, &C::TestateFatt_DblClick);
    connect(Trovato, &QPushButton::clicked, this, &C::Trovato_Click);
    // textChanged also follows setText, so filling tipo from code runs Tipo_Change just as typing
    // does.
    connect(tipo, &QLineEdit::textChanged, this, &C::Tipo_Change);
    connect(Fine, &QPushButton::clicked, this, &C::Fine_Click);
}

// Turns raw events of the four watched boxes into the form's handlers. The filter sees an event
// before the box does, so a handler runs ahead of the box's own treatment of it.
bool CercaDoc::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type e = event->type();
    // Searches on release, not on press: by then the box has taken the typed character, and the
    // search reads the complete text.
    if (watched == RagSociale->lineEdit() && e == QEvent::KeyRelease) {
        Aggiorna_Click();
    } else if (watched == daDataDoc || watched == aDataDoc) {
        // The cast holds because the test above admits only daDataDoc and aDataDoc, both line
        // edits.
        auto *box = static_cast<QLineEdit *>(watched);
        if (e == QEvent::FocusIn)
            DataDoc_GotFocus(box);
        else if (e == QEvent::FocusOut)
            DataDoc_LostFocus(box);
        else if (e == QEvent::KeyRelease)
            Aggiorna_Click();
        else if (e == QEvent::MouseButtonDblClick)
            DataDoc_DblClick(box);
    } else if (watched == data) {
        if (e == QEvent::FocusOut)
            Data_LostFocus();
        else if (e == QEvent::MouseButtonDblClick)
            Data_DblClick();
    }
    // The handlers do not consume the event. The base form's answer decides whether it goes on to
    // the box.
    return vm::ui::Form::eventFilter(watched, event);
}

} // namespace vm::documents
