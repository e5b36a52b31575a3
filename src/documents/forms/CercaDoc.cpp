/*
 * Searches the archived documents and opens the one picked. The type, customer, date and
 * RicAvanzata boxes make up a filter; Aggiorna_Click runs it and fills the grid TestateFatt, and
 * the handlers of the type, date and RicAvanzata boxes call it again. A click on a row copies its
 * type, date and number into three boxes, which apriDocumento checks and leaves in the shared
 * `stato.fattura` before showing DocumentoNew_E. Form_Load takes its starting type and year from
 * that same place.
 */
#include "documents/forms/CercaDoc.h"

#include "documents/ArchivioDocumento.h"
#include "documents/RicercaDocumenti.h"
#include "documents/ValoriDocumento.h"
#include "documents/forms/DocumentoNew_E.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/F_Calendario.h"

#include "core/Clock.h"
#include "ui/Colours.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace vm::documents {

namespace {

// Form_Load reads this stored variable and RicAvanzata_Click writes it, so the choice outlasts the
// form.
const QString OpzioneRicAvanzata = QStringLiteral("CercaDocumento_RicAvanzata");

} // namespace

CercaDoc::CercaDoc(const DocumentsContext &contesto, QWidget *parent) : vm::ui::Form(parent), m_contesto(contesto)
{
    build();
    collega();
}

void CercaDoc::Form_Load()
{
    centreOnScreen();
    shared::StatoGlobale::Fattura &consegna = m_contesto.stato.fattura;
    TipoDoc->setEditText(consegna.TipoDocumentoDaAprire);
    // Cleared once used, so the next opening does not start from the same type unless it is set
    // again. The date is left in place: 15/03/2024 makes the lower limit 01/01/2024.
    consegna.TipoDocumentoDaAprire.clear();
    RigaEvidenziata = 1;
    // The year of the document the form shows; without a date there is no lower limit.
    if (const std::optional<vm::DateTime> giorno = shared::LeggiData(consegna.DataDocumentoDaAprire))
        daDataDoc->setText(QStringLiteral("01/01/") + QString::number(giorno->year()));
    aDataDoc->setText(vm::core::Clock::today().toDateText());
    {
        // Signals are held while the stored choice is put back, so that no handler writes it again
        // or searches before the form is ready.
        const QSignalBlocker blocco(RicAvanzata);
        RicAvanzata->setChecked(
            shared::Variabili(m_contesto.stato, m_contesto.errori).LeggiVariabileNumerica(OpzioneRicAvanzata) != 0);
    }
    Aggiorna_Click();
    RagSociale_Change();
    // This call and the next both fill TipoDoc through MostraTipi, which empties the list first,
    // so the types of the second are the ones that remain.
    LeggiCombo_Click();
    CaricaDocumenti_Click();
}

void CercaDoc::Aggiorna_Click()
{
    RicercaDocumenti::Filtro filtro;
    filtro.TipoDoc = TipoDoc->currentText();
    filtro.RagSociale = RagSociale->currentText();
    filtro.RicAvanzata = RicAvanzata->isChecked();
    filtro.daData = shared::LeggiData(daDataDoc->text());
    filtro.aData = shared::LeggiData(aDataDoc->text());
    // Stays empty when the archive cannot be opened; the grid then keeps its heading row alone.
    std::vector<RicercaDocumenti::Riga> righe;
    if (const std::optional<vm::db::Database> db = m_contesto.errori.open(m_contesto.stato.programma.PercorsoArchivio))
        righe = m_contesto.errori.value([&] { return RicercaDocumenti::cerca(*db, filtro); }, righe);
    TestateFatt->setRedraw(false);
    // Row 0 holds the headings, so result r goes to row r + 1: three documents make four rows.
    TestateFatt->setRows(int(righe.size()) + 1);
    for (std::size_t r = 0; r < righe.size(); ++r)
        for (int c = 0; c < 9; ++c) {
            TestateFatt->setTextMatrix(int(r) + 1, c, righe[r][std::size_t(c)]);
            // Grid rows are reused, so a row highlighted earlier would otherwise stay coloured
            // under another document.
            TestateFatt->setCellBackColor(int(r) + 1, c, vm::ui::Colours::WindowBackground);
        }
    TestateFatt->setRedraw(true);
    DimensionaGriglia();
}

void CercaDoc::DimensionaGriglia()
{
    static const struct {
        const char *titolo;
        int larghezza;
    } colonne[] = {{"Tipo Doc.", 1700}, {"Data Doc.", 1100}, {"Nro", 600},       {"Ragione Sociale", 3700}, {"Indirizzo", 2600},
                   {"Comune", 2400},    {"Pr.", 500},        {"Imponibile", 1000}, {"Totale", 1000}};
    // The nine columns here must match the table above and the cells Aggiorna_Click copies from a
    // Riga.
    for (int c = 0; c < 9; ++c) {
        TestateFatt->setTextMatrix(0, c, QString::fromUtf8(colonne[c].titolo));
        TestateFatt->setColWidth(c, colonne[c].larghezza);
    }
    for (int c : {7, 8})
        TestateFatt->setColAlignment(c, Qt::AlignRight | Qt::AlignBottom);
}

void CercaDoc::LeggiCombo_Click()
{
    QStringList tipi;
    if (const std::optional<vm::db::Database> db = m_contesto.errori.open(m_contesto.stato.programma.PercorsoArchivio))
        tipi = m_contesto.errori.value([&] { return RicercaDocumenti::TipiInUso(*db); }, tipi);
    MostraTipi(tipi);
}

void CercaDoc::CaricaDocumenti_Click()
{
    QStringList tipi;
    if (const std::optional<vm::db::Database> db = m_contesto.errori.open(m_contesto.stato.programma.PercorsoArchivio))
        tipi = m_contesto.errori.value([&] { return ArchivioDocumento::TipiRegistrati(*db); }, tipi);
    MostraTipi(tipi);
}

// The type list offered, keeping what the operator typed.
void CercaDoc::MostraTipi(const QStringList &tipi)
{
    const QSignalBlocker blocco(TipoDoc);
    // Read before clear(), which empties the edit text too.
    const QString testo = TipoDoc->currentText();
    TipoDoc->clear();
    TipoDoc->addItems(tipi);
    // Adding items to an empty combo box selects the first one and shows its text, so the
    // selection is dropped before the typed text returns.
    TipoDoc->setCurrentIndex(-1);
    TipoDoc->setEditText(testo);
}

void CercaDoc::RagSociale_Change()
{
    QStringList nomi;
    if (const std::optional<vm::db::Database> db = m_contesto.errori.open(m_contesto.stato.programma.PercorsoArchivio))
        nomi = m_contesto.errori.value([&] { return RicercaDocumenti::Suggerimenti(*db, RagSociale->currentText()); }, nomi);
    // With no suggestion the previous list stays as it is.
    if (nomi.isEmpty())
        return;
    const QSignalBlocker blocco(RagSociale);
    const QString testo = RagSociale->currentText();
    // setEditText moves the cursor to the end; putting it back lets the operator go on typing in
    // the middle of a name.
    const int cursore = RagSociale->lineEdit()->cursorPosition();
    // A single old entry stays, after the new names.
    if (RagSociale->count() >= 2)
        RagSociale->clear();
    RagSociale->insertItems(0, nomi);
    RagSociale->setCurrentIndex(-1);
    RagSociale->setEditText(testo);
    RagSociale->lineEdit()->setCursorPosition(cursore);
}

void CercaDoc::TipoDoc_Click()
{
    Aggiorna_Click();
}

void CercaDoc::Tutti_Click()
{
    TipoDoc->setCurrentIndex(-1);
    TipoDoc->setEditText(QString());
    Aggiorna_Click();
}

void CercaDoc::RicAvanzata_Click()
{
    shared::Variabili(m_contesto.stato, m_contesto.errori).ScriviVariabileNumerica(OpzioneRicAvanzata, RicAvanzata->isChecked() ? 1 : 0);
    Aggiorna_Click();
}

void CercaDoc::Command1_Click()
{
    daDataDoc->clear();
    aDataDoc->clear();
    Aggiorna_Click();
}

void CercaDoc::DataDoc_GotFocus(QLineEdit *box)
{
    if (box->text().isEmpty())
        box->setText(vm::core::Clock::today().toDateText());
}

void CercaDoc::DataDoc_LostFocus(QLineEdit *box)
{
    QString testo = box->text();
    shared::NormalizzaData(testo, m_contesto.avvisi);
    // An empty box stays empty and sets no limit, while a text that is no date becomes today
    // instead of silently dropping the limit.
    if (!testo.isEmpty() && !shared::LeggiData(testo))
        testo = vm::core::Clock::today().toDateText();
    box->setText(testo);
    Aggiorna_Click();
}

void CercaDoc::DataDoc_DblClick(QLineEdit *box)
{
    m_contesto.forms.showModal<shared::F_Calendario>();
    QString &scelta = m_contesto.stato.consegne.DataSelezionata;
    // The calendar is modal, so the choice is already here. Empty means no date was chosen and the
    // box keeps its own; clearing it keeps the next use from taking an old choice.
    if (!scelta.isEmpty()) {
        box->setText(scelta);
        scelta.clear();
    }
    Aggiorna_Click();
}

void CercaDoc::TestateFatt_Click()
{
    const int riga = TestateFatt->mouseRow();
    const int righe = TestateFatt->rows();
    if (riga >= 1 && riga < righe) {
        tipo->setText(TestateFatt->textMatrix(riga, 0));
        data->setText(TestateFatt->textMatrix(riga, 1));
        numero->setText(TestateFatt->textMatrix(riga, 2));
    }
    // A later search may leave fewer rows than the marker: 12 with 5 rows becomes 4. With the
    // heading row alone it becomes 0, and the test below sets it to 1.
    if (RigaEvidenziata >= righe)
        RigaEvidenziata = righe - 1;
    if (RigaEvidenziata >= righe || RigaEvidenziata < 1 || riga < 1 || riga >= righe) {
        RigaEvidenziata = 1;
        return;
    }
    // The old row is painted first, so clicking the same row again leaves it highlighted.
    coloraRiga(RigaEvidenziata, vm::ui::Colours::WindowBackground);
    coloraRiga(riga, VerdeChiaro);
    RigaEvidenziata = riga;
}

void CercaDoc::coloraRiga(int riga, int colore)
{
    for (int c = 0; c < TestateFatt->cols(); ++c)
        TestateFatt->setCellBackColor(riga, c, colore);
}

bool CercaDoc::apriDocumento()
{
    // The number picked is a document's number: a whole number from 1, never the leading digits of
    // another text.
    if (!NumeroDocumento(numero->text()) || !shared::LeggiData(data->text()) || tipo->text().trimmed().isEmpty()) {
        m_contesto.dialogs.message(QStringLiteral("selezionare documento da caricare"));
        return false;
    }
    // Filled before the form is shown, so that the values are in place when it opens.
    shared::StatoGlobale::Fattura &consegna = m_contesto.stato.fattura;
    consegna.DataDocumentoDaAprire = data->text();
    consegna.NumeroDocumentoDaAprire = numero->text();
    consegna.TipoDocumentoDaAprire = tipo->text();
    consegna.RichiestaApriDocumento = QStringLiteral("CercaDoc");
    m_contesto.forms.show<DocumentoNew_E>();
    return true;
}

void CercaDoc::TestateFatt_DblClick()
{
    // The result is ignored: a double click leaves this form open, while Trovato_Click closes it
    // once a document has been opened.
    apriDocumento();
}

void CercaDoc::Trovato_Click()
{
    if (apriDocumento())
        unloadForm();
}

void CercaDoc::Tipo_Change()
{
    // Picking a row sets this box and so brings up the button; the blank test is the one
    // apriDocumento makes.
    Trovato->setVisible(!tipo->text().trimmed().isEmpty());
}

void CercaDoc::Data_DblClick()
{
    m_contesto.forms.showModal<shared::F_Calendario>();
    QString &scelta = m_contesto.stato.consegne.DataSelezionata;
    if (!scelta.isEmpty()) {
        data->setText(scelta);
        scelta.clear();
    }
}

void CercaDoc::Data_LostFocus()
{
    // This box is no part of the filter, so no search follows. A text that is no date stays here
    // and is refused by apriDocumento.
    QString testo = data->text();
    shared::NormalizzaData(testo, m_contesto.avvisi);
    data->setText(testo);
}

void CercaDoc::Fine_Click()
{
    unloadForm();
}

} // namespace vm::documents
