/*
 * Shows, checks and exports the statistics file of one day. Aggiorna_Click gathers the day, the
 * company and the two totals into m_richiesta, has Sitra build the records and faults from it, and
 * mostra puts them on the form. Registra_Click works from that same request, not from the boxes,
 * and builds the records again just before writing. The totals are kept as stored variables, one
 * pair for each company code, so a change of company must read them before rebuilding. The
 * database stays open from Form_Load to Form_Unload.
 */
#include "authorities/forms/Istat_Sitra.h"

#include "authorities/forms/ControlliModulo.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/F_Calendario.h"

#include "core/Clock.h"
#include "core/Paths.h"
#include "db/TextRules.h"
#include "ui/Colours.h"
#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vm::authorities {

// build() must run first, as the connections need its widgets. The combo must also be editable,
// since a filter is installed on its line edit. The activated signal comes from a choice by the
// user and not from setEditText, so code that changes the company has to do the follow-up itself.
Istat_Sitra::Istat_Sitra(AuthoritiesContext &context) : m_ctx(context)
{
    build();
    connect(Command1, &QPushButton::clicked, this, &Istat_Sitra::Command1_Click);
    connect(Aggiorna, &QPushButton::clicked, this, &Istat_Sitra::Aggiorna_Click);
    connect(CAzienda, &QPushButton::clicked, this, &Istat_Sitra::CAzienda_Click);
    connect(CodiceAzienda, &QComboBox::activated, this, &Istat_Sitra::CodiceAzienda_Click);
    connect(Registra, &QPushButton::clicked, this, &Istat_Sitra::Registra_Click);
    connect(Fine, &QPushButton::clicked, this, &Istat_Sitra::Fine_Click);
    for (QObject *o : {static_cast<QObject *>(Data), static_cast<QObject *>(CamereTotali), static_cast<QObject *>(LettiTotali),
                       static_cast<QObject *>(CodiceAzienda), static_cast<QObject *>(CodiceAzienda->lineEdit()),
                       static_cast<QObject *>(MemorizzaPosizione)})
        o->installEventFilter(this);
}

void Istat_Sitra::Form_Load()
{
    centreOnScreen();
    // An archive that does not open leaves a default-built Database in place, and loading goes on.
    m_db = m_ctx.errori.open(m_ctx.stato.programma.PercorsoArchivio).value_or(vm::db::Database());
    const bool multi = m_ctx.MultiAzienda();
    FMultiAzienda->setVisible(multi);
    // The company has to be in the combo before leggiTotali below, because its code is part of the
    // names the totals are stored under.
    if (multi) {
        CaricaComboMultiAzienda();
        CodiceAzienda->setEditText(m_ctx.AziendaSelezionata());
    }
    m_primaAttivazione = true;
    Data->setText(core::Clock::today().toDateText());
    leggiTotali();
    // Any number but 0 ticks the box. The same key is read as text in Registra_Click, where it
    // gives the folder.
    const double stato = shared::Variabili(m_ctx.stato, m_ctx.errori).LeggiVariabileNumerica(QString::fromLatin1(ChiavePosizione));
    MemorizzaPosizione->setChecked(stato != 0);
}

// The first rebuild waits for the first activation. Later ones, such as coming back from another
// window, leave the lists as they are.
void Istat_Sitra::Form_Activate()
{
    if (!m_primaAttivazione)
        return;
    m_primaAttivazione = false;
    Aggiorna_Click();
}

void Istat_Sitra::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    // Once this is closed, the isOpen test in eventFilter makes later focus changes do nothing.
    m_db.close();
}

// Empty when there is a single company, so the keys stay bare. With several, code "02" makes the
// rooms key "Istat_Sitra_CamereTotali02".
QString Istat_Sitra::azienda() const
{
    return m_ctx.MultiAzienda() ? CodiceAzienda->currentText() : QString();
}

// Sets the members as well as the boxes: Aggiorna_Click counts from the members, not from the text
// on show.
void Istat_Sitra::leggiTotali()
{
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    const QString codice = azienda();
    m_camereTotali = variabili.LeggiVariabileNumerica(QString::fromLatin1(ChiaveCamere) + codice);
    m_lettiTotali = variabili.LeggiVariabileNumerica(QString::fromLatin1(ChiaveLetti) + codice);
    CamereTotali->setText(vm::db::TextRules::textOfNumber(m_camereTotali));
    LettiTotali->setText(vm::db::TextRules::textOfNumber(m_lettiTotali));
}

void Istat_Sitra::colora(int colore)
{
    m_colore = colore;
    // An empty style sheet gives the list back its ordinary background.
    ListaErrori->setStyleSheet(colore < 0 ? QString()
                                          : QStringLiteral("QListWidget { background-color: %1; }").arg(ui::Colours::toQColor(colore).name()));
}

void Istat_Sitra::Aggiorna_Click()
{
    ListaErrori->clear();
    Esportazione->clear();
    CamereDisponibili->clear();
    LettiDisponibili->clear();
    NumeroRighe->clear();
    // A day that is no date (the box left while wrong) is today, as leaving the box makes it.
    m_richiesta = {vm::DateTime::parse(Data->text()).value_or(core::Clock::today()), azienda(), m_camereTotali, m_lettiTotali};
    // The request is kept in the member because Registra_Click repeats the rebuild with it and
    // names the file from its day.
    mostra(Sitra(m_ctx.errori).Aggiorna(m_db, m_richiesta));
}

void Istat_Sitra::mostra(const Sitra::Risultato &r)
{
    ListaErrori->clear();
    Esportazione->clear();
    NumeroRighe->clear();
    CamereDisponibili->setText(r.camereDisponibili);
    LettiDisponibili->setText(r.lettiDisponibili);
    Esportazione->addItems(r.records);
    ListaErrori->addItems(r.errori);
    // The case of no data is tested first, so it gets the ordinary background whether or not the
    // result could be exported.
    colora(r.verdetto == Sitra::Verdetto::NessunDato ? -1 : r.esportabile() ? ColoreCorretto : ColoreErrori);
    Registra->setEnabled(r.esportabile());
    // With no records the label stays blank and does not show 0.
    if (!r.records.isEmpty())
        NumeroRighe->setText(QString::number(r.records.size()));
}

void Istat_Sitra::Command1_Click()
{
    // Setting the text from code does not count as leaving the box, so the rebuild is called
    // directly.
    Data->setText(core::Clock::today().toDateText());
    Aggiorna_Click();
}

void Istat_Sitra::CodiceAzienda_Click()
{
    // The order matters: the rebuild copies the totals, which must already be those of the company
    // just chosen.
    leggiTotali();
    Aggiorna_Click();
}

void Istat_Sitra::CAzienda_Click()
{
    CodiceAzienda->setEditText(QString());
    // Clearing the text sends no activated signal, so the handler is called by hand.
    CodiceAzienda_Click();
}

// `totale` is the member that belongs to the box. It changes together with the box and the stored
// variable, and only after the number has been accepted.
void Istat_Sitra::totaleLasciato(QLineEdit *box, const QString &campo, const char *chiave, double massimo, double &totale)
{
    const std::optional<double> numero =
        shared::LeggiNumeroBox(box, campo, shared::RegolaNumero::numeroIntero(0, massimo), m_ctx.dialogs);
    if (!numero)
        return;
    totale = *numero;
    // Writes the number back in its standard form, whatever way it was typed.
    box->setText(vm::db::TextRules::textOfNumber(totale));
    shared::Variabili(m_ctx.stato, m_ctx.errori).ScriviVariabileNumerica(QString::fromLatin1(chiave) + azienda(), totale);
    Aggiorna_Click();
}

void Istat_Sitra::CamereTotali_LostFocus()
{
    totaleLasciato(CamereTotali, QStringLiteral("Camere Totali"), ChiaveCamere, Sitra::MassimoCamere, m_camereTotali);
}

void Istat_Sitra::LettiTotali_LostFocus()
{
    totaleLasciato(LettiTotali, QStringLiteral("Letti Totali"), ChiaveLetti, Sitra::MassimoLetti, m_lettiTotali);
}

void Istat_Sitra::CaricaComboMultiAzienda()
{
    ControlliModulo::CaricaComboMultiAzienda(CodiceAzienda, m_db, m_ctx.errori);
}

void Istat_Sitra::Registra_Click()
{
    if (Esportazione->count() == 0) {
        m_ctx.dialogs.message(QStringLiteral("Nessun dato da esportare"), ui::Buttons::Ok, ui::Icon::Information);
        return;
    }
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    QString cartella = variabili.LeggiVariabileStringa(QString::fromLatin1(ChiavePosizione));
    // The stored folder is used only while the box is ticked; otherwise it is asked for again.
    // Closing the choice without a folder ends the export with nothing written.
    if (cartella.isEmpty() || !MemorizzaPosizione->isChecked()) {
        cartella = shared::ScegliCartella(QString(), m_ctx.dialogs);
        if (cartella.isEmpty())
            return;
    }
    // The file takes the day its records were built for, whatever the box holds now.
    const QString percorso = core::Paths::join(cartella, Sitra::nomeFile(m_richiesta.giorno));
    if (QFileInfo::exists(percorso)
        && m_ctx.dialogs.message(QStringLiteral("File già esistente. Sostituirlo?"), ui::Buttons::OkCancel, ui::Icon::Question)
               != ui::Answer::Ok) {
        m_ctx.dialogs.message(QStringLiteral("Operazione annullata"), ui::Buttons::Ok, ui::Icon::Information);
        return;
    }
    // The file holds the day as stored now: rebuilt once more, and shown again when it changed
    // since the lists were shown (another workstation's booking, a guest changed meanwhile).
    const auto testi = [](const QListWidget *lista) {
        // Reads a list back as plain texts in their order, so it can be compared with a fresh
        // result.
        QStringList t;
        for (int i = 0; i < lista->count(); ++i)
            t << lista->item(i)->text();
        return t;
    };
    const Sitra::Risultato ora = Sitra(m_ctx.errori).Aggiorna(m_db, m_richiesta);
    // The order counts too: the same texts in another sequence are taken as a change.
    const bool cambiati = ora.records != testi(Esportazione) || ora.errori != testi(ListaErrori);
    if (cambiati) {
        mostra(ora);
        // Changed data that can still be exported goes on to be written, and the closing message
        // says so.
        if (!ora.esportabile()) {
            m_ctx.dialogs.message(QStringLiteral("Attenzione, i dati del giorno sono cambiati nel frattempo e non possono essere "
                                                 "esportati: l'esportazione non è stata effettuata. Controllare la verifica dei dati."),
                                  ui::Buttons::Ok, ui::Icon::Exclamation);
            return;
        }
    }
    if (!Sitra::scrivi(percorso, ora.records)) {
        m_ctx.dialogs.message(QStringLiteral("Attenzione, il file \"") + percorso
                                  + QStringLiteral("\" non è stato scritto: l'esportazione non è stata effettuata."),
                              ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    // Stored only after the file has been written, so a failed export does not replace the
    // remembered folder. It is stored whether or not the box is ticked.
    variabili.ScriviVariabileStringa(QString::fromLatin1(ChiavePosizione), cartella);
    m_ctx.dialogs.message(cambiati ? QStringLiteral("Esportazione effettuata con i dati del giorno come sono registrati ora: erano "
                                                    "cambiati nel frattempo.")
                                   : QStringLiteral("Esportazione effettuata"),
                          ui::Buttons::Ok, ui::Icon::Information);
}

void Istat_Sitra::Fine_Click()
{
    unloadForm();
}

bool Istat_Sitra::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    // The double click is used up even when no date is picked, so the box does not select a word
    // as it normally would.
    case QEvent::MouseButtonDblClick:
        if (watched == Data) {
            if (ControlliModulo::scegliData(m_ctx.forms, m_ctx.stato, Data))
                Aggiorna_Click();
            return true;
        }
        break;
    // A popup such as the box's own context menu takes the focus only for a while, so it does not
    // count as leaving.
    case QEvent::FocusOut:
        // Leaving a box while the form unloads (the focus going elsewhere) does nothing.
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason || !m_db.isOpen())
            break;
        if (watched == Data) {
            // Leaving the day only tidies its text. The lists keep the day they were built for
            // until the next rebuild.
            QString testo = Data->text();
            shared::NormalizzaData(testo, m_ctx.dialogs);
            Data->setText(vm::DateTime::parse(testo) ? testo : core::Clock::today().toDateText());
        } else if (watched == CamereTotali) {
            CamereTotali_LostFocus();
        } else if (watched == LettiTotali) {
            LettiTotali_LostFocus();
        }
        break;
    case QEvent::KeyPress:
        if (ControlliModulo::tastoScartato(CodiceAzienda, watched, event))
            return true; // picked from the list only
        break;
    case QEvent::MouseButtonRelease:
        // The queued call runs when control is back in the event loop, after the box has handled
        // the release, so isChecked gives the new state. Being tied to this form, it is dropped if
        // the form is destroyed first.
        if (watched == MemorizzaPosizione) {
            // The box changes after the release: its state is stored once it has.
            const bool esito = ui::Form::eventFilter(watched, event);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    shared::Variabili(m_ctx.stato, m_ctx.errori)
                        .ScriviVariabileNumerica(QString::fromLatin1(ChiavePosizione), MemorizzaPosizione->isChecked() ? 1 : 0);
                },
                Qt::QueuedConnection);
            // The base filter has already been called above, so this returns its answer and does
            // not call it twice.
            return esito;
        }
        break;
    default:
        break;
    }
    return ui::Form::eventFilter(watched, event);
}

} // namespace vm::authorities
