/*
 * Lists the customers with their totals for a period, filtered by kind of document, minimum amount
 * and company, and hands the grid to the print. The filter lives in the controls: their handlers
 * lead to Aggiorna_Click, which reads them, queries the archive again and refills the grid. The
 * documents under each customer are asked for through m_dettagli, which serves one refresh and is
 * then cleared; after that the grid's column count, 6 or 12, tells whether they are showing.
 */
#include "statistics/forms/ScadenzePerCliente.h"

#include "statistics/forms/StampaTotaliCliente.h"

#include "rooms/StrutturaCamere.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/Variabili.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/F_Calendario.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "shared/forms/PrintersLookup.h"

#include "core/Clock.h"
#include "core/ItalianFormat.h"
#include "ui/Colours.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace vm::statistics {

ScadenzePerCliente::ScadenzePerCliente(StatisticsContext &contesto, QWidget *parent) : vm::ui::Form(parent), m_ctx(contesto)
{
    build();
    collega();
}

void ScadenzePerCliente::collega()
{
    // activated and clicked answer the operator, not values set by the code. Form_Load can
    // therefore fill the controls without a refresh for each, and must ask for one itself.
    connect(AnnoRiferimento, &QComboBox::activated, this, &ScadenzePerCliente::SelezioneAnno);
    for (QRadioButton *o : {OTutti, OFatture, ORicevutaFiscale, OrdinaPerCliente, OrdinaPerTotale})
        connect(o, &QRadioButton::clicked, this, &ScadenzePerCliente::Aggiorna_Click);
    connect(Command6, &QPushButton::clicked, this, &ScadenzePerCliente::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &ScadenzePerCliente::Command7_Click);
    connect(MostraDettagli, &QPushButton::clicked, this, &ScadenzePerCliente::MostraDettagli_Click);
    connect(CodiceAzienda, &QComboBox::activated, this, &ScadenzePerCliente::Aggiorna_Click);
    connect(CAzienda, &QPushButton::clicked, this, &ScadenzePerCliente::CAzienda_Click);
    connect(Stampa, &QPushButton::clicked, this, &ScadenzePerCliente::Stampa_Click);
    connect(Command11, &QPushButton::clicked, this, &ScadenzePerCliente::Command11_Click);
    connect(Command1, &QPushButton::clicked, this, &ScadenzePerCliente::Command1_Click);
    // The year is watched twice, its edit line for keys and the combo for focus. It must already
    // be editable here, since lineEdit() is null otherwise.
    for (QObject *o : {static_cast<QObject *>(AnnoRiferimento), static_cast<QObject *>(AnnoRiferimento->lineEdit()),
                       static_cast<QObject *>(daDataDoc), static_cast<QObject *>(aDataDoc), static_cast<QObject *>(ImportoMinimo),
                       static_cast<QObject *>(Picture1)})
        o->installEventFilter(this);
}

bool ScadenzePerCliente::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type tipo = event->type();
    // A click on the picture works like one on the check box. This and the double click on a date
    // are the events kept from the controls; the rest go on to the base class.
    if (watched == Picture1 && tipo == QEvent::MouseButtonRelease) {
        AbilitaStampaPdf->setChecked(!AbilitaStampaPdf->isChecked());
        return true;
    }
    // Opening the drop-down list also takes the focus away, with the popup reason, and does not
    // count as leaving the year.
    if (watched == AnnoRiferimento->lineEdit() && tipo == QEvent::KeyRelease) {
        SelezioneAnno();
    } else if (watched == AnnoRiferimento && tipo == QEvent::FocusOut
               && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        // Told once the focus has gone where the operator sent it, which a refusal then brings back.
        QMetaObject::invokeMethod(this, &ScadenzePerCliente::AnnoRiferimento_LostFocus, Qt::QueuedConnection);
    } else if (watched == ImportoMinimo) {
        // The list follows the minimum key by key. The check on leaving is queued so that it runs
        // after the focus change is complete, not in the middle of it.
        if (tipo == QEvent::KeyRelease)
            Aggiorna_Click();
        else if (tipo == QEvent::FocusOut)
            QMetaObject::invokeMethod(this, &ScadenzePerCliente::ImportoMinimo_LostFocus, Qt::QueuedConnection);
    } else if (watched == daDataDoc || watched == aDataDoc) {
        auto *casella = static_cast<QLineEdit *>(watched);
        if (tipo == QEvent::KeyRelease)
            DataDoc_KeyUp(casella, static_cast<QKeyEvent *>(event)->key());
        else if (tipo == QEvent::FocusOut)
            DataDoc_LostFocus(casella);
        else if (tipo == QEvent::MouseButtonDblClick) {
            // Consumed here, as the edit line would otherwise go on to select the text under the
            // pointer.
            DataDoc_DblClick(casella);
            return true;
        }
    }
    return vm::ui::Form::eventFilter(watched, event);
}

// Puts the remembered minimum, the dates and the company in place first and refreshes last,
// because filtro() reads them from the controls.
void ScadenzePerCliente::Form_Load()
{
    centreOnScreen();
    StampaPdf->setVisible(shared::PrintersLookup(m_ctx.stato, m_ctx.stampanti()).TrovaStampantePdf());
    ImportoMinimo->setText(shared::Variabili(m_ctx.stato, m_ctx.errori).LeggiVariabileStringa(QString::fromLatin1(ChiaveMinimo)));
    DimensionaGriglia_Click();
    CaricaDataRif();
    FMultiAzienda->setVisible(m_ctx.MultiAzienda());
    if (m_ctx.MultiAzienda()) {
        CaricaComboMultiAzienda();
        CodiceAzienda->setEditText(m_ctx.AziendaSelezionata());
    }
    Aggiorna_Click();
}

TotaliCliente::Documenti ScadenzePerCliente::documenti() const
{
    if (OFatture->isChecked())
        return TotaliCliente::Documenti::Fatture;
    if (ORicevutaFiscale->isChecked())
        return TotaliCliente::Documenti::RicevuteFiscali;
    return TotaliCliente::Documenti::Tutti;
}

// Gathers the filter from the controls as they stand. The company stays unset with a single
// company or an empty box. An unreadable minimum would count as 0, but Aggiorna_Click has returned
// before that can happen.
TotaliCliente::Filtro ScadenzePerCliente::filtro() const
{
    TotaliCliente::Filtro f;
    f.daData = shared::LeggiData(daDataDoc->text());
    f.aData = shared::LeggiData(aDataDoc->text());
    f.documenti = documenti();
    f.minimo = minimoLetto().value_or(0);
    f.ordinaPerImporti = OrdinaPerTotale->isChecked();
    if (m_ctx.MultiAzienda() && !CodiceAzienda->currentText().isEmpty())
        f.azienda = CodiceAzienda->currentText();
    return f;
}

void ScadenzePerCliente::Aggiorna_Click()
{
    // A minimum being typed that is no amount yet refreshes nothing; leaving the box refuses it.
    if (!minimoLetto())
        return;
    const TotaliCliente::Filtro f = filtro();
    Label32->setText(TotaliCliente::Dicitura(f.documenti));
    // Both lists start empty, so an archive that does not open leaves a grid with its heading row
    // alone. The documents are queried just when they were asked for and there are customers to
    // hang them on.
    QList<TotaliCliente::Cliente> clienti;
    QList<QList<TotaliCliente::Documento>> documenti;
    if (const auto db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio)) {
        clienti = m_ctx.errori.value([&] { return TotaliCliente::clienti(*db, f); }, clienti);
        if (m_dettagli && !clienti.isEmpty())
            documenti = m_ctx.errori.value([&] { return TotaliCliente::documenti(*db, f, clienti); }, documenti);
    }
    RigheArt->setRedraw(false);
    RigheArt->clear();
    RigheArt->setCols(m_dettagli ? 12 : 6);
    // One row more for the headings, so customer r of the list stands in grid row r + 1.
    RigheArt->setRows(int(clienti.size()) + 1);
    for (int r = 0; r < clienti.size(); ++r) {
        const TotaliCliente::Cliente &c = clienti[r];
        const QString celle[] = {c.ragSociale.toString(), c.piva, c.codFis, c.imponibile, c.iva, c.totale};
        for (int col = 0; col < 6; ++col)
            RigheArt->setTextMatrix(r + 1, col, celle[col]);
    }
    // Headings and widths are set while m_dettagli still holds and before document rows are
    // inserted.
    DimensionaGriglia_Click();
    if (m_dettagli)
        mostraDettagli(clienti, documenti);
    // The request is used up: the next refresh, say after a change of filter, goes back to six
    // columns unless the button asks again. The caption is therefore taken from the columns, not
    // from the flag.
    m_dettagli = false;
    MostraDettagli->setText(RigheArt->cols() > 6 ? QStringLiteral("Nascondi Dettagli") : QStringLiteral("Mostra Dettagli"));
    RigheArt->setRedraw(true);
}

// Each customer row coloured and in bold, its documents beneath it, oldest first.
void ScadenzePerCliente::mostraDettagli(const QList<TotaliCliente::Cliente> &clienti,
                                        const QList<QList<TotaliCliente::Documento>> &documenti)
{
    // Works from the last customer up, because inserted rows push down what lies below them. Going
    // down instead, two documents under row 1 would move the second customer from row 2 to row 4,
    // and the loop would colour the wrong row.
    for (int r = int(clienti.size()); r >= 1; --r) {
        for (int c = 0; c < 12; ++c) {
            RigheArt->setCellBackColor(r, c, Lilla);
            RigheArt->setCellFontBold(r, c, true);
        }
        // value() gives an empty list where no documents were read, so the customer keeps its row
        // without any beneath.
        const QList<TotaliCliente::Documento> &elenco = documenti.value(r - 1);
        // Each document is inserted directly under its customer and pushes the earlier ones down,
        // so going backwards restores the order: 3, 2, 1 inserted reads 1, 2, 3.
        for (qsizetype d = elenco.size() - 1; d >= 0; --d) {
            const TotaliCliente::Documento &doc = elenco[d];
            // The six empty cells leave the customer's columns blank and put the document in
            // columns 6 to 11.
            RigheArt->addItem(QStringList{QString(), QString(), QString(), QString(), QString(), QString(), doc.tipo, doc.data,
                                          doc.numero, doc.imponibile, doc.iva, doc.totale}
                                  .join(u'\t'),
                              r + 1);
        }
    }
}

void ScadenzePerCliente::DimensionaGriglia_Click()
{
    const bool dettagli = RigheArt->cols() > 6 || m_dettagli;
    const double dimensione = dettagli ? 8 : 9;
    static const struct {
        const char *titolo;
        int larghezza;
        Qt::Alignment allineamento;
    } colonne[] = {{"Cliente", 3000, {}},
                   {"P.Iva", 1400, Qt::AlignLeft | Qt::AlignBottom},
                   {"Cod.Fiscale", 2000, Qt::AlignLeft | Qt::AlignBottom},
                   {"Tot.Imp.", 1200, Qt::AlignRight | Qt::AlignVCenter},
                   {"Tot.Iva", 1200, Qt::AlignRight | Qt::AlignVCenter},
                   {"Totale", 1300, Qt::AlignRight | Qt::AlignVCenter},
                   {"Doc.", 800, Qt::AlignLeft | Qt::AlignBottom},
                   // Wide enough for a date and the title in the program's font.
                   {"Data", 1200, Qt::AlignHCenter | Qt::AlignBottom},
                   {"N.ro", 800, Qt::AlignRight | Qt::AlignVCenter},
                   {"Imponibile", 1250, Qt::AlignRight | Qt::AlignVCenter},
                   {nullptr, 1100, Qt::AlignRight | Qt::AlignVCenter},
                   {"Totale", 1200, Qt::AlignRight | Qt::AlignVCenter}};
    // The widths in the table are meant for type size 9 and shrink with it: with details, at size
    // 8, the customer column goes from 3000 to 2667.
    QFont font = RigheArt->font();
    font.setPointSizeF(dimensione);
    RigheArt->setFont(font);
    // Stops at the grid's own column count too, so no cell outside it is written when it has fewer
    // columns than the layout.
    for (int c = 0; c < (dettagli ? 12 : 6) && c < RigheArt->cols(); ++c) {
        // The entry without a title is the tax column, whose heading comes from the configuration.
        RigheArt->setTextMatrix(0, c, colonne[c].titolo ? QString::fromUtf8(colonne[c].titolo) : m_ctx.stato.configurazione.SiglaImposta);
        RigheArt->setCellFontBold(0, c, true);
        RigheArt->setColWidth(c, int(std::lround(colonne[c].larghezza * dimensione / 9)));
        if (colonne[c].allineamento)
            RigheArt->setColAlignment(c, colonne[c].allineamento);
    }
}

// Reloads the company codes with the combo's signals held, then puts the former text back, even if
// the new list lacks it.
void ScadenzePerCliente::CaricaComboMultiAzienda()
{
    const QString testo = CodiceAzienda->currentText();
    const QSignalBlocker blocco(CodiceAzienda);
    CodiceAzienda->clear();
    CodiceAzienda->addItems(rooms::StrutturaCamere(m_ctx.stato, m_ctx.errori).AziendeAttive());
    CodiceAzienda->setEditText(testo);
}

// Works as a switch through the column count: with six columns it asks for the details, with
// twelve it leaves the request off, and the refresh draws six again.
void ScadenzePerCliente::MostraDettagli_Click()
{
    if (RigheArt->cols() < 7)
        m_dettagli = true;
    Aggiorna_Click();
}

void ScadenzePerCliente::CAzienda_Click()
{
    CodiceAzienda->setCurrentIndex(-1);
    CodiceAzienda->setEditText(QString());
    Aggiorna_Click();
}

// Reads the minimum again through the box's own check, which can tell the operator, and prints
// nothing without a valid amount.
void ScadenzePerCliente::Stampa_Click()
{
    const std::optional<double> minimo =
        shared::LeggiNumeroBox(ImportoMinimo, QString::fromLatin1(CampoMinimo), shared::RegolaNumero::importo(), m_ctx.dialogs);
    if (!minimo)
        return;
    ControllaDate();
    StampaTotaliCliente stampa(m_ctx);
    if (m_ctx.MultiAzienda() && !CodiceAzienda->currentText().isEmpty())
        stampa.azienda(CodiceAzienda->currentText());
    const QString riferimento =
        TotaliCliente::Riferimento(AnnoRiferimento->currentText(), daDataDoc->text(), aDataDoc->text(), *minimo);
    // The rows come from the grid, so the page has what is on show, open details included. The PDF
    // box counts just while its frame is shown, which Form_Load decides by whether a PDF printer
    // was found.
    stampa.stampa(StampaTotaliCliente::righe(*RigheArt), riferimento, Label32->text(), !StampaPdf->isHidden() && AbilitaStampaPdf->isChecked(),
                  this);
}

void ScadenzePerCliente::Command11_Click()
{
    m_ctx.forms.show<shared::F_SelezioneStampante>();
}

void ScadenzePerCliente::Command1_Click()
{
    unloadForm();
}

} // namespace vm::statistics
