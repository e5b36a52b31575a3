/*
 * Wires the sales statistics window to its handlers, restores and saves its selection, and starts
 * its prints. The controls themselves hold the selection: selezione() copies them into a
 * SelezioneVendite that the analyses and the takings print read. Loading fills the type list, puts
 * back the remembered values with RipristinoInCorso set, and ends in a single refresh; unloading
 * writes the same values under the same keys. A click, an Enter in a date box or a released option
 * leads to Aggiorna_Click, directly or after its own handler has adjusted other controls. The
 * print of the analysis takes the grid and the total boxes as they stand, without querying again.
 */
#include "statistics/forms/StatisticheVendita.h"

#include "statistics/forms/RilascioMouse.h"
#include "statistics/forms/StampaVendite.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/Variabili.h"
#include "shared/forms/F_SelezioneStampante.h"

#include "core/Clock.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vm::statistics {

namespace {

// Gives the key of a remembered option: "Mese" becomes "Statistiche_Mese". Reading and writing
// both pass through here, so a name changed in one of them alone loses the saved value.
QString chiaveVendite(const char *nome)
{
    return QStringLiteral("Statistiche_") + QString::fromLatin1(nome);
}

} // namespace

StatisticheVendita::StatisticheVendita(StatisticsContext &contesto, QWidget *parent) : vm::ui::Form(parent), m_ctx(contesto)
{
    // The controls must exist first: collega() connects through the pointers that build() fills.
    build();
    collega();
}

void StatisticheVendita::collega()
{
    connect(Aggiorna, &QPushButton::clicked, this, &StatisticheVendita::Aggiorna_Click);
    connect(Esci, &QPushButton::clicked, this, &StatisticheVendita::Esci_Click);
    connect(Stampa, &QPushButton::clicked, this, &StatisticheVendita::Stampa_Click);
    connect(Command4, &QPushButton::clicked, this, &StatisticheVendita::Command4_Click);
    connect(Command6, &QPushButton::clicked, this, &StatisticheVendita::Command6_Click);
    // The activated signal answers the operator's choice, not setEditText, so restoring the saved
    // year and month does not run these two handlers.
    connect(AnnoRiferimento, &QComboBox::activated, this, &StatisticheVendita::AnnoRiferimento_Click);
    connect(Mese, &QComboBox::activated, this, &StatisticheVendita::Mese_Click);
    connect(Command2, &QPushButton::clicked, this, &StatisticheVendita::Command2_Click);
    // Unlike activated, editTextChanged also fires when the program sets the text, so
    // RagSociale_Change runs during the restore as well as while typing.
    connect(RagSociale, &QComboBox::editTextChanged, this, &StatisticheVendita::RagSociale_Change);
    connect(RagSociale, &QComboBox::activated, this, &StatisticheVendita::Aggiorna_Click);
    connect(Command1, &QPushButton::clicked, this, &StatisticheVendita::Command1_Click);
    connect(ListaDocumenti, &vm::ui::FlexGrid::click, this, &StatisticheVendita::ListaDocumenti_Click);
    connect(TuttiDoc, &QPushButton::clicked, this, &StatisticheVendita::TuttiDoc_Click);
    connect(NessunoDoc, &QPushButton::clicked, this, &StatisticheVendita::NessunoDoc_Click);
    connect(TipoArt, &QComboBox::activated, this, &StatisticheVendita::Aggiorna_Click);
    connect(Command3, &QPushButton::clicked, this, &StatisticheVendita::Command3_Click);
    // The clicked signal is not emitted by setChecked, so only the operator's own click refreshes
    // here.
    connect(CSconto, &QCheckBox::clicked, this, &StatisticheVendita::Aggiorna_Click);
    connect(CScontoVal, &QCheckBox::clicked, this, &StatisticheVendita::Aggiorna_Click);
    connect(TestateFatt, &vm::ui::FlexGrid::dblClick, this, &StatisticheVendita::TestateFatt_DblClick);
    // The options and the criteria answer the mouse only.
    m_rilascio = new RilascioMouse(this);
    for (QWidget *w : std::initializer_list<QWidget *>{DaDocumenti, DaMagazzino, RaggruppaFatture, RaggruppaArticoli, RaggruppaPerIva,
                                                       VisTotali, TotPerCliente, PrezzoZero})
        m_rilascio->osserva(w);
    // One handler serves the eight options. TotPerCliente may have to tick VisTotali first, and
    // the grouping options must adapt the criteria first; the others go straight to the refresh.
    // The cast holds because its branch admits the three radio buttons alone.
    connect(m_rilascio, &RilascioMouse::rilasciato, this, [this](QWidget *w) {
        if (w == TotPerCliente)
            TotPerCliente_MouseUp();
        else if (w == RaggruppaFatture || w == RaggruppaArticoli || w == RaggruppaPerIva)
            Raggruppa_MouseUp(static_cast<QRadioButton *>(w));
        else
            Aggiorna_Click();
    });
    // The window filters the events of the two date boxes, which saves subclassing QLineEdit for
    // their focus, double click and Enter.
    for (QLineEdit *casella : {daDataDoc, aDataDoc})
        casella->installEventFilter(this);
}

bool StatisticheVendita::eventFilter(QObject *watched, QEvent *event)
{
    // This test is also what makes the cast valid: events of other watched objects go to the base
    // class untouched.
    if (watched == daDataDoc || watched == aDataDoc) {
        auto *casella = static_cast<QLineEdit *>(watched);
        switch (event->type()) {
        // The focus cases break rather than return true, so the box still receives the event and
        // handles its cursor and selection as usual.
        case QEvent::FocusIn:
            DataDoc_GotFocus(casella);
            break;
        case QEvent::FocusOut:
            DataDoc_LostFocus(casella);
            break;
        // Consumed, so the line edit does not apply its own double click, which would select a
        // word.
        case QEvent::MouseButtonDblClick:
            DataDoc_DblClick(casella);
            return true;
        case QEvent::KeyPress: {
            const int tasto = static_cast<QKeyEvent *>(event)->key();
            // Both the main Enter key and the keypad's refresh the analysis; the key stops here
            // and does not reach the box.
            if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
                Aggiorna_Click();
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return vm::ui::Form::eventFilter(watched, event);
}

// The order matters: build() leaves the type list with no rows, and the restore ticks only rows it
// finds, so the list is loaded before Caricaimpostazioni_Click. The combo boxes are likewise
// prepared before their saved text is written over them.
void StatisticheVendita::Form_Load()
{
    centreOnScreen();
    CaricaListaDocumenti(false);
    RaggruppaPerIva->setText(QStringLiteral("Raggruappa per ") + m_ctx.stato.configurazione.SiglaImposta);
    RagSociale_Change();
    LeggiCompoTipi_Click();
    CaricaDataRif();
    Caricaimpostazioni_Click();
    TestateFatt->setFocus(); // not a date box, which would take today's date
}

void StatisticheVendita::Caricaimpostazioni_Click()
{
    // While this is set Aggiorna_Click returns at once, so handlers set off by the values restored
    // one by one do not query with a half-restored selection.
    RipristinoInCorso = true;
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    RagSociale->setEditText(variabili.LeggiVariabileStringa(chiaveVendite("RagSociale")));
    AnnoRiferimento->setEditText(variabili.LeggiVariabileStringa(chiaveVendite("AnnoRiferimento")));
    Mese->setEditText(variabili.LeggiVariabileStringa(chiaveVendite("Mese")));
    daDataDoc->setText(variabili.LeggiVariabileStringa(chiaveVendite("daDataDoc")));
    aDataDoc->setText(variabili.LeggiVariabileStringa(chiaveVendite("aDataDoc")));
    TipoArt->setEditText(variabili.LeggiVariabileStringa(chiaveVendite("TipoArt")));
    VisTotali->setChecked(variabili.LeggiVariabileNumerica(chiaveVendite("VisTotali")) == 1);
    TotPerCliente->setChecked(variabili.LeggiVariabileNumerica(chiaveVendite("TotPerCliente")) == 1);
    PrezzoZero->setChecked(variabili.LeggiVariabileNumerica(chiaveVendite("PrezzoZero")) == 1);
    // The loop only adds ticks; a type without a saved value stays as the loading of the list left
    // it. The prefix takes 15 of the 50 characters allowed, so a type of 35 characters is looked
    // up and one of 36 is skipped, as it is when saving.
    for (int r = 0; r < ListaDocumenti->rows(); ++r) {
        const QString chiave = QString::fromLatin1(PrefissoTipo) + ListaDocumenti->textMatrix(r, 1);
        if (chiave.size() <= LunghezzaNomeVariabile && !variabili.LeggiVariabileStringa(chiave).isEmpty())
            segnaTipo(r, true);
    }
    // Any other value, such as none saved yet, keeps the option that build() ticked, DaDocumenti.
    const QString fonte = variabili.LeggiVariabileStringa(chiaveVendite("daDocumentoMagazzino"));
    if (fonte == QLatin1String("Documento"))
        DaDocumenti->setChecked(true);
    else if (fonte == QLatin1String("Magazzino"))
        DaMagazzino->setChecked(true);
    // The two words tested here are those SalvaImpostazioni writes; anything else falls back to
    // the document list.
    const QString raggruppa = variabili.LeggiVariabileStringa(chiaveVendite("RaggruppaPer"));
    if (raggruppa == QLatin1String("Articolo"))
        RaggruppaArticoli->setChecked(true);
    else if (raggruppa == QLatin1String("Iva"))
        RaggruppaPerIva->setChecked(true);
    else
        RaggruppaFatture->setChecked(true);
    // Setting a radio button from code does not pass through Raggruppa_MouseUp, so the criteria
    // are matched to the restored grouping here.
    criteriRaggruppamento();
    // Cleared before the call below, which would otherwise return without doing anything.
    RipristinoInCorso = false;
    Aggiorna_Click();
}

void StatisticheVendita::SalvaImpostazioni()
{
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    variabili.ScriviVariabileStringa(chiaveVendite("RagSociale"), RagSociale->currentText());
    variabili.ScriviVariabileStringa(chiaveVendite("daDataDoc"), daDataDoc->text());
    variabili.ScriviVariabileStringa(chiaveVendite("aDataDoc"), aDataDoc->text());
    variabili.ScriviVariabileStringa(chiaveVendite("Mese"), Mese->currentText());
    variabili.ScriviVariabileStringa(chiaveVendite("AnnoRiferimento"), AnnoRiferimento->currentText());
    // The document list is the last alternative, so it needs no test of its own.
    variabili.ScriviVariabileStringa(chiaveVendite("RaggruppaPer"), RaggruppaArticoli->isChecked() ? QStringLiteral("Articolo")
                                                                    : RaggruppaPerIva->isChecked() ? QStringLiteral("Iva")
                                                                                                   : QStringLiteral("Fatture"));
    variabili.ScriviVariabileStringa(chiaveVendite("daDocumentoMagazzino"),
                                     DaMagazzino->isChecked() ? QStringLiteral("Magazzino") : QStringLiteral("Documento"));
    variabili.ScriviVariabileStringa(chiaveVendite("TipoArt"), TipoArt->currentText());
    variabili.ScriviVariabileNumerica(chiaveVendite("VisTotali"), VisTotali->isChecked() ? 1 : 0);
    variabili.ScriviVariabileNumerica(chiaveVendite("TotPerCliente"), TotPerCliente->isChecked() ? 1 : 0);
    variabili.ScriviVariabileNumerica(chiaveVendite("PrezzoZero"), PrezzoZero->isChecked() ? 1 : 0);
    // A type whose name does not fit in an option's name is not remembered; the others are.
    for (int r = 0; r < ListaDocumenti->rows(); ++r) {
        const QString tipo = ListaDocumenti->textMatrix(r, 1);
        const QString chiave = QString::fromLatin1(PrefissoTipo) + tipo;
        // An unticked type is written as an empty text rather than left out: this overwrites an
        // earlier tick, and the restore reads empty as unticked.
        if (chiave.size() <= LunghezzaNomeVariabile)
            variabili.ScriviVariabileStringa(chiave, ListaDocumenti->textMatrix(r, 0) == QLatin1String("X") ? tipo : QString());
    }
}

// The cancel argument is left alone, so this window never holds back its own closing.
void StatisticheVendita::Form_Unload(bool &)
{
    SalvaImpostazioni();
}

SelezioneVendite StatisticheVendita::selezione() const
{
    SelezioneVendite s;
    s.daData = shared::LeggiData(daDataDoc->text());
    s.aData = shared::LeggiData(aDataDoc->text());
    s.ragSociale = RagSociale->currentText();
    // The types are collected by exclusion, an empty mark meaning unticked: with "X" beside one
    // type and nothing beside a second, the list holds only the second. With every type ticked it
    // is empty.
    for (int r = 0; r < ListaDocumenti->rows(); ++r)
        if (ListaDocumenti->textMatrix(r, 0).isEmpty())
            s.tipiEsclusi << ListaDocumenti->textMatrix(r, 1);
    s.tipoArt = TipoArt->currentText();
    s.daMagazzino = DaMagazzino->isChecked();
    s.prezzoZero = PrezzoZero->isChecked();
    s.visTotali = VisTotali->isChecked();
    s.totPerCliente = TotPerCliente->isChecked();
    return s;
}

void StatisticheVendita::Stampa_Click()
{
    StampaVendite::Intestazione i;
    // criteriRaggruppamento() hides this box for the document list and shows it for the article
    // and VAT analyses, so its visibility tells which kind is on screen.
    i.articoli = daDocdaMag->isVisible();
    i.daMagazzino = DaMagazzino->isChecked();
    i.daData = daDataDoc->text();
    i.aData = aDataDoc->text();
    i.ragSociale = RagSociale->currentText();
    i.tipoArt = TipoArt->currentText();
    i.visTotali = VisTotali->isChecked();
    i.totPerCliente = TotPerCliente->isChecked();
    i.imponibileTot = ImponibileTot->text();
    i.totaleTot = TotaleTot->text();
    i.imponibileNetto = ImponibileTotNetto->text();
    i.totaleNetto = TotaleTotNetto->text();
    i.totSconto = TotSconto->text();
    i.totScontoMerce = TotScontoMerceVal->text();
    // The last argument tells righe() whether the grid has the document list's columns, which
    // decides the columns aligned to the left.
    StampaVendite(m_ctx).stampa(StampaVendite::righe(vm::core::Clock::today(), i, *TestateFatt, RaggruppaFatture->isChecked()), this);
}

void StatisticheVendita::Command4_Click()
{
    // The dates go as written, so that incassi() can tell the operator when one is missing; of the
    // selection only the unticked types are used.
    StampaVendite(m_ctx).incassi(daDataDoc->text(), aDataDoc->text(), selezione().tipiEsclusi, this);
}

void StatisticheVendita::Command6_Click()
{
    m_ctx.forms.showModal<shared::F_SelezioneStampante>();
}

void StatisticheVendita::Esci_Click()
{
    unloadForm();
}

} // namespace vm::statistics
