// The booking's documents panel "CREAZIONE FATTURA / RICEVUTA": opening and closing it, the
// proposed type, date and number, the line of what will be created and for how much, the
// remembered options, the deposits list and the booking's reference boxes.
#include "bookings/forms/F_Prenotazione.h"

#include "bookings/CampiScheda.h"
#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/CampiPannelloDocumento.h"
#include "bookings/forms/EventiPannelloDocumento.h"
#include "bookings/forms/PannelloDocumento.h"

#include "rooms/forms/FormControls.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"

#include "core/Clock.h"
#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace vm::bookings {

namespace {

using F = rooms::TastiCampi::AlFocus;

// The names the three option boxes are stored under. buildDocumento writes a choice with them and
// caricaOpzioniDocumento reads it back, so a changed name loses the choice already stored.
const char *const OpzioneDettagliato = "F_Prenotazione_DocumentoDettagliato";
const char *const OpzioneDettagliatoAcconti = "F_Prenotazione_DocumentoDettagliatoAcconti";
const char *const OpzioneConAnagrafiche = "F_Prenotazione_ConAnagrafiche";

} // namespace

// Saldato, the three reference boxes and m_tasti are used here, so they must exist before this
// runs.
void F_Prenotazione::buildDocumento()
{
    Command2 = rooms::controls::make<QPushButton>(this, "Command2", QStringLiteral("Crea Fattura / Ricevuta"), 7140, 9600, 2300, 435);
    FrameCreaDoc = new PannelloDocumento(this);
    FrameCreaDoc->osservaData(RiferimentoData);

    connect(Command2, &QPushButton::clicked, this, &F_Prenotazione::Command2_Click);
    connect(FrameCreaDoc->Command15, &QPushButton::clicked, this, &F_Prenotazione::Command15_Click);
    connect(FrameCreaDoc->NewDocumento, &QComboBox::activated, this, &F_Prenotazione::NewDocumento_Click);
    connect(FrameCreaDoc->TrasformaIn, &QPushButton::clicked, this, &F_Prenotazione::TrasformaIn_Click);
    connect(FrameCreaDoc->AggiornaGrigliaAcconti, &QPushButton::clicked, this, &F_Prenotazione::AggiornaGrigliaAcconti_Click);
    connect(FrameCreaDoc->DimensionaGrigliaAcconti, &QPushButton::clicked, this, &F_Prenotazione::DimensionaGrigliaAcconti_Click);
    // The calendar opens for whichever date box was double-clicked. A new number is proposed just
    // when a date was really chosen and the box is NewData, because the number is worked out from
    // that date.
    connect(FrameCreaDoc, &PannelloDocumento::dataDoppioClick, this, [this](QLineEdit *data) {
        if (dataDaCalendario(data) && data == FrameCreaDoc->NewData)
            ProponiNumeroDocumento();
    });
    // The date is put in order first, so that the number is proposed for the date as it finally
    // stands in the box.
    connect(FrameCreaDoc, &PannelloDocumento::dataLasciata, this, [this](QLineEdit *data) {
        sistemaDataLasciata(m_ctx, data);
        if (data == FrameCreaDoc->NewData)
            ProponiNumeroDocumento();
    });
    const std::pair<QCheckBox *, const char *> opzioni[] = {{FrameCreaDoc->DocumentoDettagliato, OpzioneDettagliato},
                                                            {FrameCreaDoc->DocumentoDettagliatoAcconti, OpzioneDettagliatoAcconti},
                                                            {FrameCreaDoc->ConAnagrafiche, OpzioneConAnagrafiche}};
    // The signal is clicked, not toggled: the setChecked calls in caricaOpzioniDocumento do not
    // emit it, so loading the options does not write them back.
    for (const auto &[box, nome] : opzioni)
        connect(box, &QCheckBox::clicked, this, [this, nome](bool scelta) {
            shared::Variabili(m_ctx.stato, m_ctx.errori).ScriviVariabileNumerica(QString::fromLatin1(nome), scelta ? 1 : 0);
        });
    // A click by the user changes which amount the panel shows, the balance or the deposits, so
    // list and line are both refreshed. Code that sets Saldato does not come through here.
    connect(Saldato, &QCheckBox::clicked, this, [this] {
        AggiornaGrigliaAcconti_Click();
        ImpostaTipoSaldoDocumentoDaCreare();
    });

    for (QWidget *w : {static_cast<QWidget *>(FrameCreaDoc->NewData), static_cast<QWidget *>(FrameCreaDoc->NewNroDoc),
                       static_cast<QWidget *>(FrameCreaDoc->ImportoDoc)})
        m_tasti->alFocus(w, F::SelezionaTutto);
    m_tasti->invio(RiferimentoDoc, [this] { RiferimentoNumero->setFocus(); });
    m_tasti->invio(RiferimentoNumero, [this] { RiferimentoData->setFocus(); });
}

// An option is on just when its stored value is 1; any other number leaves the box clear. The
// panel ends up hidden, whatever it was before.
void F_Prenotazione::caricaOpzioniDocumento()
{
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    FrameCreaDoc->DocumentoDettagliato->setChecked(variabili.LeggiVariabileNumerica(QString::fromLatin1(OpzioneDettagliato)) == 1);
    FrameCreaDoc->DocumentoDettagliatoAcconti->setChecked(
        variabili.LeggiVariabileNumerica(QString::fromLatin1(OpzioneDettagliatoAcconti)) == 1);
    FrameCreaDoc->ConAnagrafiche->setChecked(variabili.LeggiVariabileNumerica(QString::fromLatin1(OpzioneConAnagrafiche)) == 1);
    FrameCreaDoc->hide();
}

// A toggle: with the panel open it closes it and does nothing else. creaDocumento relies on this
// to close the panel after a document is made, so calling it with the panel hidden would open it
// instead.
void F_Prenotazione::Command2_Click()
{
    if (FrameCreaDoc->isVisible()) {
        FrameCreaDoc->hide();
        return;
    }
    const QString azienda = CodiceAzienda->text();
    // With several companies the types on offer are those of the booking's company. An empty
    // company code leaves the list as it was.
    if (m_ctx.MultiAzienda() && !azienda.isEmpty())
        CampiPannelloDocumento::tipiDellAzienda(FrameCreaDoc->NewDocumento, azienda, QStringLiteral("Fattura"));
    FrameCreaDoc->show();
    FrameCreaDoc->raise();
    // Type and date come before the number, which is proposed from both. The date goes back to
    // today at each opening, even if another was typed last time.
    FrameCreaDoc->NewData->setText(vm::core::Clock::today().toDateText());
    ProponiNumeroDocumento();
    ImpostaTipoSaldoDocumentoDaCreare();
    AggiornaGrigliaAcconti_Click();
    ImpostaTipoSaldoDocumentoDaCreare();
}

void F_Prenotazione::Command15_Click()
{
    FrameCreaDoc->hide();
}

// The combo's activated signal comes from a choice by the user, not from code that refills the
// list, which is why code that changes the types has to call ProponiNumeroDocumento itself.
void F_Prenotazione::NewDocumento_Click()
{
    ProponiNumeroDocumento();
    ImpostaTipoSaldoDocumentoDaCreare();
}

void F_Prenotazione::ProponiNumeroDocumento()
{
    CampiPannelloDocumento::proponiNumero(m_ctx.stato, m_ctx.errori, FrameCreaDoc->NewDocumento, FrameCreaDoc->NewData,
                                          FrameCreaDoc->NewNroDoc);
}

QString F_Prenotazione::EstrapolaTipoDoc(const QString &tipo) const
{
    return DocumentoPrenotazione::EstrapolaTipoDoc(tipo);
}

// A settled booking shows its total less the deposits already settled: with a total of 500 and 200
// of those, the amount is 300 and the line ends in "in saldo". Otherwise the amount is the deposit
// total that TrasformaIn_Click requires to be above zero.
void F_Prenotazione::ImpostaTipoSaldoDocumentoDaCreare()
{
    const QString intero = FrameCreaDoc->NewDocumento->currentText();
    // With several companies the list entry is reduced to its bare type, since the button caption
    // below compares it with exactly "Fattura". The deposit line keeps the whole entry.
    const QString tipo = m_ctx.MultiAzienda() ? EstrapolaTipoDoc(intero) : intero;
    if (Saldato->isChecked()) {
        FrameCreaDoc->TipoSaldoDocumento->setEditText(tipo + QStringLiteral(" in saldo"));
        // The total is the one shown in the box, saved or not, while the deposits are read from
        // the archive under the booking's key.
        FrameCreaDoc->ImportoDoc->setText(
            shared::FormattaValuta(CampiScheda::importo(Totale->text()) - CalcolaTotaleAccontoSaldato(chiave())));
    } else {
        FrameCreaDoc->TipoSaldoDocumento->setEditText(intero + QStringLiteral(" in acconto"));
        FrameCreaDoc->ImportoDoc->setText(shared::FormattaValuta(CalcolaTotaleAcconto(chiave())));
    }
    FrameCreaDoc->TrasformaIn->setText(tipo == QLatin1String("Fattura") ? QStringLiteral("CREA DOCUMENTO FATTURA")
                                                                         : QStringLiteral("CREA DOCUMENTO RICEVUTA"));
}

// Opens the archive and reads the deposits afresh at each call, keeping nothing. An archive that
// does not open gives an empty list, which is also the fallback handed to the error handler, so
// callers need no check of their own.
QList<MovimentiDocumento::Acconto> F_Prenotazione::accontiRegistrati(std::int32_t indice)
{
    const std::optional<vm::db::Database> db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio);
    if (!db)
        return {};
    return m_ctx.errori.value([&] { return MovimentiDocumento::acconti(*db, indice); }, QList<MovimentiDocumento::Acconto>());
}

double F_Prenotazione::CalcolaTotaleAcconto(std::int32_t indice)
{
    return MovimentiDocumento::CalcolaTotaleAcconto(accontiRegistrati(indice));
}

double F_Prenotazione::CalcolaTotaleAccontoSaldato(std::int32_t indice)
{
    return MovimentiDocumento::CalcolaTotaleAccontoSaldato(accontiRegistrati(indice));
}

// Counts every deposit read, billed or not. TrasformaIn_Click asks for it when nothing is left to
// bill: a count of 2 then means all are billed, 0 that there were none.
double F_Prenotazione::CalcolaNumeroAcconti(std::int32_t indice)
{
    return double(accontiRegistrati(indice).size());
}

void F_Prenotazione::AggiornaGrigliaAcconti_Click()
{
    // The deposits shown are the booking's as the form knows them from now on.
    m_lettura.rileggiAcconti(m_scheda.caricata.letto);
    vm::ui::FlexGrid *griglia = FrameCreaDoc->GrigliaAcconti;
    const QList<MovimentiDocumento::Acconto> acconti = accontiRegistrati(chiave());
    griglia->hide();
    // Back to the heading row alone, so that a repeated refresh does not pile the deposits up.
    griglia->setRows(1);
    const QString titoli[] = {QStringLiteral("Indice"), QStringLiteral("IndicePrenotazioneAssociata"), QStringLiteral("Data"),
                              QStringLiteral("Descrizione"), QStringLiteral("Dare")};
    for (int c = 0; c < 5; ++c)
        griglia->setTextMatrix(0, c, titoli[c]);
    // The latest first.
    for (auto it = acconti.crbegin(); it != acconti.crend(); ++it) {
        // The row count before growing is the index of the new row. Given deposits A, B, C, the
        // last one, C, lands in row 1 under the headings and A in row 3.
        const int r = griglia->rows();
        griglia->setRows(r + 1);
        griglia->setTextMatrix(r, 0, QString::number(it->indice));
        griglia->setTextMatrix(r, 1, QString::number(chiave()));
        // A deposit without a date leaves its cell empty.
        griglia->setTextMatrix(r, 2, it->data ? it->data->toDateText() : QString());
        griglia->setTextMatrix(r, 3, it->descrizione);
        griglia->setTextMatrix(r, 4, shared::FormattaValuta(it->dare));
    }
    griglia->show();
    DimensionaGrigliaAcconti_Click();
}

void F_Prenotazione::DimensionaGrigliaAcconti_Click()
{
    vm::ui::FlexGrid *griglia = FrameCreaDoc->GrigliaAcconti;
    griglia->hide();
    // The two key columns stay in the grid with their values but take no width, so the user does
    // not see them.
    griglia->setColWidth(0, 0);
    griglia->setColWidth(1, 0);
    const std::pair<const char *, int> colonne[] = {{"Data", 1150}, {"Descrizione", 2400}, {"Importo", 1000}};
    // The array starts at grid column 2, hence c - 2: column 4 takes the third entry. The headings
    // are written again here, so the last column reads "Importo" and no longer "Dare".
    for (int c = 2; c < 5; ++c) {
        griglia->setTextMatrix(0, c, QString::fromLatin1(colonne[c - 2].first));
        griglia->setColWidth(c, colonne[c - 2].second);
    }
    griglia->setColAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    griglia->show();
}

} // namespace vm::bookings
