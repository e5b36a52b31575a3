/*
 * Runs the window for room prices, which shows either prices per room or prices per person. The
 * two radio buttons decide the kind, and tipo() is read again wherever the kind matters: for the
 * rows, the column title and the keys allowed in CodiceTipologia. Aggiorna fills the grid and
 * m_elenco from the kind and the two search boxes. The entry row is tracked by Indice, m_caricata
 * and m_record, which PulisciCampi resets together. During Form_Load, m_caricamento separates the
 * program's choice of kind from the operator's.
 */
#include "rooms/forms/F_ListinoCamere.h"

#include "rooms/AliquotaListino.h"

#include "rooms/forms/ComandiListino.h"
#include "rooms/forms/RoomsContext.h"
#include "rooms/forms/TastiCampi.h"

#include "shared/forms/DomandaModifiche.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/EvidenziaRiga.h"

#include "db/TextRules.h"
#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vm::rooms {

F_ListinoCamere::F_ListinoCamere(RoomsContext &ctx, QWidget *parent)
    : vm::ui::Form(parent), m_ctx(ctx), m_listino(ctx.stato, ctx.errori)
{
    // The controls must exist before they are connected and before the record is given them to
    // watch.
    build();
    connectControls();
    m_record.aggiungi({Indice, Listino, CodiceTipologia, Dal, Al, Prezzo, Iva, Giorni, PrezzoACamera, PrezzoAPersona});
}

TipoListino F_ListinoCamere::tipo() const
{
    // Anything other than a checked PrezzoAPersona counts as per room, so there is a valid kind
    // even before a button is checked.
    return PrezzoAPersona->isChecked() ? TipoListino::PrezzoAPersona : TipoListino::PrezzoACamera;
}

void F_ListinoCamere::connectControls()
{
    using F = TastiCampi::AlFocus;
    // The kind the form opens on; the operator's pick asks about the row shown first.
    for (QRadioButton *o : {PrezzoACamera, PrezzoAPersona})
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            // Switching kind makes both buttons emit toggled, one with false; testing "on" handles
            // the change once. Outside loading nothing happens here, as the operator's pick goes
            // through opzioniDelRecord.
            if (on && m_caricamento)
                sceltaTipo(false);
        });
    // The list name stays for the rows of the other kind.
    opzioniDelRecord({PrezzoACamera, PrezzoAPersona}, [this] { sceltaTipo(true); }, {},
                     [this] { return confirmLeave(m_record, {}, {Listino}); });
    connect(Ins, &QPushButton::clicked, this, &F_ListinoCamere::Ins_Click);
    connect(Command15, &QPushButton::clicked, this, &F_ListinoCamere::Command15_Click);
    connect(RigheArt, &vm::ui::FlexGrid::click, this, &F_ListinoCamere::RigheArt_Click);
    connect(Nuovo, &QPushButton::clicked, this, &F_ListinoCamere::Nuovo_Click);
    connect(Cerca, &QPushButton::clicked, this, &F_ListinoCamere::Cerca_Click);
    connect(CL, &QPushButton::clicked, this, &F_ListinoCamere::CL_Click);
    connect(Command1, &QPushButton::clicked, this, &F_ListinoCamere::Command1_Click);
    connect(Command6, &QPushButton::clicked, this, &F_ListinoCamere::Command6_Click);
    connect(Fine, &QPushButton::clicked, this, &F_ListinoCamere::Fine_Click);
    connect(CodiceTipologia, &QComboBox::editTextChanged, this, &F_ListinoCamere::CodiceTipologia_Change);
    connect(CodiceTipologiaRic, &QComboBox::editTextChanged, this, &F_ListinoCamere::CodiceTipologiaRic_Change);

    m_tasti->escape(RigheArt, [this] {
        if (!confirmLeave())
            return;
        PulisciGriglia();
        PulisciCampi();
    });
    m_tasti->invio(Listino, [this] { CodiceTipologia->setFocus(); });
    ComandiListino::invioAlSuccessivo(*m_tasti, {Dal, Al, Prezzo});
    m_tasti->invio(Prezzo, [this] {
        // Only an empty rate is filled in; one already typed or loaded from a row is kept.
        if (Iva->text().isEmpty()) // the VAT rate of room stays is proposed
            Iva->setText(vm::db::TextRules::textOfNumber(m_ctx.stato.configurazione.IvaPrenotazioni));
        Iva->setFocus();
    });
    m_tasti->invio(Iva, [this] { Giorni->setFocus(); });
    // Enter on the last field saves the row, as the button does.
    m_tasti->invio(Giorni, [this] { Ins_Click(); });
    for (QLineEdit *e : {Dal, Al, Prezzo, Iva, Giorni})
        m_tasti->alFocus(e, F::SelezionaTutto);
    // The filter sees the keys before the combo does, which is what lets it refuse typing.
    CodiceTipologia->installEventFilter(this);
    // A point typed in the price or the rate is its decimal comma.
    shared::PuntoInVirgola(Prezzo);
    shared::PuntoInVirgola(Iva);
    Picture1->installEventFilter(this);
}

bool F_ListinoCamere::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == CodiceTipologia && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter moves on to the start date for both kinds and is consumed, so the combo does
            // not act on it as well.
            Dal->setFocus();
            return true;
        }
        // In the per person kind the keys reach the box as usual, so free text can be typed there.
        if (tipo() == TipoListino::PrezzoACamera) {
            // A room type is only chosen from the list: Backspace empties the box, keys type nothing.
            if (key->key() == Qt::Key_Backspace) {
                CodiceTipologia->setEditText(QString());
                return true;
            }
            // Keys that carry no text, such as the arrows, pass through so that the list can still
            // be walked. Tab and Backtab are let through by name, because Tab does carry a
            // character and would otherwise trap the focus in the box.
            if (!key->text().isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
                return true;
        }
    } else if (watched == CodiceTipologia && event->type() == QEvent::FocusOut) {
        // The separator line can be picked from the list but is no valid choice, so it is emptied
        // on leaving. The event is not consumed: the combo still has to learn that it lost the
        // focus.
        if (CodiceTipologia->currentText() == QLatin1String(ListinoCamere::Separatore))
            CodiceTipologia->setEditText(QString());
    } else if (watched == Picture1 && event->type() == QEvent::MouseButtonRelease) {
        Picture1_Click();
        return true;
    }
    return vm::ui::Form::eventFilter(watched, event);
}

void F_ListinoCamere::Form_Load()
{
    centreOnScreen();
    ComandiListino(m_ctx).mostraStampaPdf(*StampaPdf);
    // Must be set before the buttons are checked, because setChecked emits toggled at once and the
    // handler acts only while this flag is on.
    m_caricamento = true;
    shared::Variabili variabili(m_ctx.stato, m_ctx.errori);
    if (variabili.LeggiVariabileBoolean(QString::fromLatin1(OpzioneACamera)))
        PrezzoACamera->setChecked(true);
    // Read second, so if both options are stored as true the per person kind wins, the buttons
    // excluding each other.
    if (variabili.LeggiVariabileBoolean(QString::fromLatin1(OpzioneAPersona)))
        PrezzoAPersona->setChecked(true);
    // With neither option stored as true the window opens on prices per room.
    if (!PrezzoACamera->isChecked() && !PrezzoAPersona->isChecked())
        PrezzoACamera->setChecked(true);
    m_caricamento = false;
    Aggiorna();
    // Fixed at the very end, once the kind and the list have settled, so the window does not open
    // with a changed record.
    m_record.fissa();
}

bool F_ListinoCamere::confirmClose()
{
    return shared::ChiediSalvataggio(m_ctx.dialogs, m_ctx.stato, shared::ControlloPermessi::Area::Listini, m_record,
                                     [this] { Ins_Click(); });
}

void F_ListinoCamere::Form_Activate()
{
    ComandiListino(m_ctx).mostraStampante(*Command1);
    SettaPermessiUtente();
}

void F_ListinoCamere::SettaPermessiUtente()
{
    // Without write permission the save and delete buttons are switched off; nothing here switches
    // them on again.
    if (m_listino.puoScrivere())
        return;
    Ins->setEnabled(false);
    Command15->setEnabled(false);
}

void F_ListinoCamere::Aggiorna()
{
    // m_elenco is refilled together with the grid, so a row picked later is looked up among the
    // rows now shown.
    const QList<QStringList> righe = m_listino.righe(tipo(), ListinoRic->currentText(), CodiceTipologiaRic->currentText(), &m_elenco);
    ComandiListino::riempiGriglia(*RigheArt, righe, 8);
    DimensionaGriglia();
}

void F_ListinoCamere::DimensionaGriglia()
{
    const QString sigla = AliquotaListino::etichetta(m_ctx.stato.configurazione.SiglaImposta);
    // The position in both arrays is the grid column. Column 0 has no field or title, so the dates
    // are columns 3 and 4 and the price is column 5, as the alignments below assume.
    const QWidget *campi[] = {nullptr, Listino, CodiceTipologia, Dal, Al, Prezzo, Iva, Giorni};
    const QString titoli[] = {QString(),
                              QStringLiteral("Listino"),
                              tipo() == TipoListino::PrezzoACamera ? QStringLiteral("Cod. Tipologia (Camera)")
                                                                   : QStringLiteral("Trattamento / Tipo"),
                              QStringLiteral("Dal (gg/mm)"),
                              QStringLiteral("Al (gg/mm)"),
                              QStringLiteral("Prezzo"),
                              sigla,
                              QStringLiteral("Giorni")};
    ComandiListino::dimensionaColonne(*RigheArt, campi, titoli);
    RigheArt->setColAlignment(3, Qt::AlignHCenter | Qt::AlignVCenter);
    RigheArt->setColAlignment(4, Qt::AlignHCenter | Qt::AlignVCenter);
    RigheArt->setColAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
}

void F_ListinoCamere::PulisciCampi()
{
    Indice->clear();
    m_caricata = {};
    // Listino is left as it is, so several rows of the same price list can be entered one after
    // the other. The kind stays too.
    CodiceTipologia->setEditText(QString());
    for (QLineEdit *e : {Dal, Al, Prezzo, Iva, Giorni})
        e->clear();
    // The emptied row becomes the unchanged state, otherwise leaving it would ask about saving.
    m_record.fissa();
}

void F_ListinoCamere::PulisciGriglia()
{
    shared::PulisciEvidenziazione(*RigheArt);
}

void F_ListinoCamere::Nuovo_Click()
{
    if (!confirmLeave())
        return;
    // Runs only after confirmLeave has agreed, since it discards what is in the fields.
    PulisciCampi();
    PulisciGriglia();
    Listino->setFocus();
}

void F_ListinoCamere::Cerca_Click()
{
    Aggiorna();
}

void F_ListinoCamere::CL_Click()
{
    // Both filters are emptied before the single reload, so the list returns to all rows of the
    // current kind.
    ListinoRic->setEditText(QString());
    CodiceTipologiaRic->setEditText(QString());
    Aggiorna();
}

void F_ListinoCamere::Picture1_Click()
{
    // The picture works as a second, larger target for the check box beside it.
    AbilitaStampaPdf->setChecked(!AbilitaStampaPdf->isChecked());
}

void F_ListinoCamere::Fine_Click()
{
    if (confirmLeave())
        unloadForm();
}

} // namespace vm::rooms
