/*
 * Edits named groups of document types, each group holding a fixed row of slots. Picking a name
 * loads its types into the slots, and a save passes length and clash checks before RegistraGruppo
 * writes it. Refused slots are painted light red, and the colour stays until the slot is entered,
 * cleared or loaded again. As elsewhere in these forms, m_caricata keeps the group as read for
 * comparison when writing, and m_record the snapshot that reveals unsaved changes, to be renewed
 * with fissa after the code itself changes the screen.
 */
#include "documents/forms/TabellaDocumenti.h"

#include "shared/forms/DomandeAltraPostazione.h"
#include "shared/forms/DomandaModifiche.h"
#include "shared/forms/VerificaPermesso.h"

#include "ui/Colours.h"
#include "ui/Dialogs.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

namespace vm::documents {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Colours;
using vm::ui::Icon;

namespace {

// Holds an accented letter in UTF-8, hence the fromUtf8 where it is shown; a Latin-1 conversion
// would turn that letter into two characters. The 50 is only wording: the limit applied is the one
// in GruppiDocumenti::TroppoLungo, and the two must agree.
const char *const MessaggioTroppoLungo = "Attenzione, il tipo documento non può superare 50 caratteri";

} // namespace

TabellaDocumenti::TabellaDocumenti(shared::StatoGlobale &stato, shared::GestoreErrori &errori, vm::ui::Dialogs &dialogs,
                                   QWidget *parent)
    : vm::ui::Form(parent), m_stato(stato), m_gruppi(stato, errori), m_dialogs(dialogs)
{
    build();
    connect(Gruppo, &QComboBox::activated, this, &TabellaDocumenti::Gruppo_Click);
    connect(ParametriBase, &QPushButton::clicked, this, &TabellaDocumenti::ParametriBase_Click);
    connect(Memorizza, &QPushButton::clicked, this, &TabellaDocumenti::Memorizza_Click);
    connect(Nuovo, &QPushButton::clicked, this, &TabellaDocumenti::Nuovo_Click);
    connect(Cancella, &QPushButton::clicked, this, &TabellaDocumenti::Cancella_Click);
    connect(exit, &QPushButton::clicked, this, &TabellaDocumenti::exit_Click);
    connect(CaricaCombo, &QPushButton::clicked, this, &TabellaDocumenti::CaricaCombo_Click);
    // The clear buttons form an array whose positions match the slots: button i empties
    // TipoDoc[i].
    ClsCampi.connectEach(&QPushButton::clicked, this, [this](int i) { ClsCampi_Click(i); });
}

void TabellaDocumenti::Form_Load()
{
    centreOnScreen();
    CaricaCombo_Click();
    // Both lists are filled before the snapshot at the end, and every slot is registered with the
    // group name so that a change in any of them counts as unsaved.
    ClassificaNuoviDocumenti();
    m_record.aggiungi({Gruppo});
    for (int i = 0; i < GruppiDocumenti::NumeroSlot; ++i)
        m_record.aggiungi({&TipoDoc[i]});
    m_record.nome(Gruppo);
    // A name typed over the group shown names another group, not a new name for this one.
    m_record.chiave({Gruppo}, [this] { return !m_caricata.vuota(); });
    m_record.fissa();
}

bool TabellaDocumenti::confirmClose()
{
    return shared::ChiediSalvataggio(m_dialogs, m_record, [this] { Memorizza_Click(); });
}

bool TabellaDocumenti::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // The slot's own drop-down list and a switch to another window take the focus away
        // without the operator leaving the slot.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // With an index of -1 nothing is done. A slot painted red therefore keeps its colour when
        // the operator switches to another window and back, whereas leaving it with the Tab key
        // runs the check. Widgets that are not slots also give -1.
        const int i = reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason ? -1 : TipoDoc.indexOf(watched);
        if (i >= 0) {
            if (event->type() == QEvent::FocusIn)
                TipoDoc_GotFocus(i);
            else
                TipoDoc_LostFocus(i);
        }
    }
    // The event is passed on in every case: the filter only observes the focus and never consumes
    // it.
    return vm::ui::Form::eventFilter(watched, event);
}

// Position i of the result is TipoDoc[i], and blank slots are included as empty strings, so the
// indexes returned by the checks can be used directly to colour the slots.
GruppiDocumenti::Slot TabellaDocumenti::slot() const
{
    GruppiDocumenti::Slot tipi;
    for (int i = 0; i < GruppiDocumenti::NumeroSlot; ++i)
        tipi[std::size_t(i)] = TipoDoc[i].currentText();
    return tipi;
}

void TabellaDocumenti::mostraSlot(const GruppiDocumenti::Slot &tipi)
{
    for (int i = 0; i < GruppiDocumenti::NumeroSlot; ++i)
        TipoDoc[i].setEditText(tipi[std::size_t(i)]);
}

// The inner line edit of an editable combo paints its own background, so the palette goes to both.
// The number is also kept as a property, because coloreSlot must give back the same value and not
// a colour converted from the palette.
void TabellaDocumenti::coloraSlot(int index, int colore)
{
    QComboBox &tipo = TipoDoc[index];
    QPalette p = tipo.palette();
    p.setColor(QPalette::Base, Colours::toQColor(colore));
    tipo.setPalette(p);
    if (QLineEdit *testo = tipo.lineEdit())
        testo->setPalette(p);
    tipo.setProperty("BackColor", colore);
}

int TabellaDocumenti::coloreSlot(int index) const
{
    return TipoDoc[index].property("BackColor").toInt();
}

// Only adds red: with {2, 5} those two slots are painted and the others keep the colour they had,
// including red from an earlier check.
void TabellaDocumenti::coloraInConflitto(const QList<int> &slot)
{
    for (int i : slot)
        coloraSlot(i, RossoChiaro);
}

void TabellaDocumenti::ClassificaNuoviDocumenti()
{
    const QStringList tipi = m_gruppi.TipiProposti();
    for (int i = 0; i < GruppiDocumenti::NumeroSlot; ++i) {
        // Filling an emptied combo selects its first entry, so without restoring the text every
        // blank slot would take the first proposed type.
        const QString testo = TipoDoc[i].currentText();
        TipoDoc[i].clear();
        TipoDoc[i].addItems(tipi);
        TipoDoc[i].setEditText(testo);
    }
}

bool TabellaDocumenti::ControlloCampi()
{
    // The group's own name goes with the slots, since the clash is with types used by other
    // groups. Nothing is shown but the colour; a message is up to the caller.
    const QList<int> inConflitto = m_gruppi.SlotInConflitto(Gruppo->currentText(), slot());
    coloraInConflitto(inConflitto);
    return inConflitto.isEmpty();
}

// Also empties the name and m_caricata, so the next save is that of a new group. It does not renew
// the snapshot: each caller does so once the screen is final.
void TabellaDocumenti::PulisciCampi()
{
    for (int i = 0; i < GruppiDocumenti::NumeroSlot; ++i) {
        TipoDoc[i].setEditText(QString());
        coloraSlot(i, Colours::WindowBackground);
    }
    Gruppo->setEditText(QString());
    m_caricata = {};
}

void TabellaDocumenti::CaricaCombo_Click()
{
    // While the slots clash with another group the list of names is not read again, and the slots
    // are left in red.
    if (!ControlloCampi())
        return;
    const QString nome = Gruppo->currentText();
    Gruppo->clear();
    Gruppo->addItems(m_gruppi.NomiGruppi());
    Gruppo->setEditText(nome);
}

void TabellaDocumenti::Gruppo_Click()
{
    if (m_record.sceltaDalNome([this] { return confirmClose(); }))
        caricaGruppo();
}

void TabellaDocumenti::caricaGruppo()
{
    // Resets the colours too, so that red from the group shown before does not pass to this one.
    // The name is kept, because the reading below is made by it.
    for (int i = 0; i < GruppiDocumenti::NumeroSlot; ++i) {
        TipoDoc[i].setEditText(QString());
        coloraSlot(i, Colours::WindowBackground);
    }
    mostraSlot(m_gruppi.TipiDelGruppo(Gruppo->currentText(), &m_caricata));
    m_record.fissa();
}

bool TabellaDocumenti::rifiutaTroppoLunghi()
{
    bool rifiutato = false;
    // All slots are examined before the message: if slots 1 and 4 are too long, both turn red and
    // the operator is told once.
    for (int i = 0; i < GruppiDocumenti::NumeroSlot; ++i) {
        if (GruppiDocumenti::TroppoLungo(TipoDoc[i].currentText())) {
            coloraSlot(i, RossoChiaro);
            rifiutato = true;
        }
    }
    if (rifiutato)
        m_dialogs.message(QString::fromUtf8(MessaggioTroppoLungo), Buttons::Ok, Icon::Exclamation);
    return rifiutato;
}

bool TabellaDocumenti::scritturaConsentita()
{
    return shared::VerificaPermesso(m_stato, shared::ControlloPermessi::Area::Documenti, shared::ControlloPermessi::Azione::Modifica,
                                    m_dialogs);
}

void TabellaDocumenti::Memorizza_Click()
{
    if (!scritturaConsentita())
        return;
    // Used for two refusals: that of the check made here before writing, and that of
    // RegistraGruppo, which can still report clashes after the first check has passed.
    const QString rifiuto = QStringLiteral("Non è possibile includere i campi segnalati in rosso,")
                            + QStringLiteral("sono già utilizzati in un'atro gruppo");
    if (rifiutaTroppoLunghi())
        return;
    if (!ControlloCampi()) {
        m_dialogs.message(rifiuto, Buttons::Ok, Icon::Critical);
        return;
    }
    // Declared outside the lambda because it is read after the question is settled. It carries two
    // different obstacles: scontro is a change made by another workstation, conflitti are slots
    // whose types belong to another group.
    GruppiDocumenti::Registrazione esito;
    const shared::RispostaAltraPostazione risposta =
        shared::SalvaDopoDomanda(m_dialogs, m_caricata, [&](const shared::RigheCaricate &confronto) {
            esito = m_gruppi.RegistraGruppo(Gruppo->currentText(), slot(), confronto, m_caricata);
            return esito.scontro;
        });
    if (risposta == shared::RispostaAltraPostazione::Ricarica)
        ricarica();
    if (risposta != shared::RispostaAltraPostazione::Sovrascrivi)
        return;
    if (!esito.conflitti.isEmpty()) {
        coloraInConflitto(esito.conflitti);
        m_dialogs.message(rifiuto, Buttons::Ok, Icon::Critical);
        return;
    }
    if (!esito.scritta)
        return; // the operator has been told
    // The rows returned by the save become the basis for the next comparison, so a second save is
    // not measured against the state before the first one. The slots already show what was written
    // and are not read again.
    m_caricata = esito.lette;
    CaricaCombo_Click();
    m_record.fissa();
    m_dialogs.message(QStringLiteral("Dati Registrati"), Buttons::Ok, Icon::None);
}

// Call it only when a group has been read: with an empty m_caricata there is no first parameter to
// take the name from.
void TabellaDocumenti::ricarica()
{
    // The group read again under the name it was read by; gone, the slots are emptied.
    Gruppo->setEditText(m_caricata.selezione().parametri.front().toString());
    caricaGruppo();
}

void TabellaDocumenti::Cancella_Click()
{
    if (!scritturaConsentita())
        return;
    if (Gruppo->currentText().isEmpty()) {
        m_dialogs.message(QStringLiteral("Valorizzare il campo Gruppo"), Buttons::Ok, Icon::Exclamation);
        return;
    }
    if (m_dialogs.message(QStringLiteral("ATTENZIONE! Questo comando provocherà la cancellazione del gruppo selezionato. "
                                         "Continuare?"),
                          Buttons::YesNo, Icon::Critical)
        != Answer::Yes)
        return;
    std::optional<shared::AltraPostazione::Conflitto> conflitto;
    if (!m_gruppi.CancellaGruppo(Gruppo->currentText(), m_caricata, &conflitto)) {
        // A false result without a conflict is a failure, and the form is left as it was. With
        // one, the group is read again only if the operator accepts.
        if (conflitto && shared::RifiutoCancellazioneAltraPostazione(m_dialogs, *conflitto))
            ricarica();
        return;
    }
    // Refreshing the list puts the deleted name back as text; PulisciCampi then removes it
    // together with the slots.
    CaricaCombo_Click();
    PulisciCampi();
    m_record.fissa();
    m_dialogs.message(QStringLiteral("Dati Cancellati"), Buttons::Ok, Icon::Information);
}

void TabellaDocumenti::Nuovo_Click()
{
    if (!confirmLeave())
        return;
    PulisciCampi();
    m_record.fissa();
    Gruppo->setFocus();
}

void TabellaDocumenti::ParametriBase_Click()
{
    if (!scritturaConsentita())
        return;
    if (m_dialogs.message(QStringLiteral("ATTENZIONE! Verranno modificate tutte le impostazioni esistenti. Continuare?"),
                          Buttons::YesNo, Icon::Critical)
        != Answer::Yes)
        return;
    if (!m_gruppi.ImpostaParametriStandard())
        return;
    // The list is read again at the next registration, deletion or opening.
    Gruppo->clear();
    // Must come before the standard name and types are shown, since it would erase them. It also
    // leaves m_caricata empty: the slots below are filled from the fixed standard set and not from
    // a reading.
    PulisciCampi();
    Gruppo->setEditText(GruppiDocumenti::GruppoStandard());
    mostraSlot(GruppiDocumenti::SlotStandard());
    m_record.fissa();
    m_dialogs.message(QStringLiteral("Comando Eseguito"), Buttons::Ok, Icon::None);
}

void TabellaDocumenti::ClsCampi_Click(int index)
{
    // The snapshot is not renewed, so emptying a filled slot counts as an unsaved change.
    TipoDoc[index].setEditText(QString());
    coloraSlot(index, Colours::WindowBackground);
}

void TabellaDocumenti::TipoDoc_GotFocus(int index)
{
    // Entering a slot removes its red while the type is being corrected; TipoDoc_LostFocus judges
    // it again on the way out.
    coloraSlot(index, Colours::WindowBackground);
}

void TabellaDocumenti::TipoDoc_LostFocus(int index)
{
    const QString tipo = TipoDoc[index].currentText();
    // A slot with nothing but spaces counts as blank and is neither measured nor compared.
    if (tipo.trimmed().isEmpty())
        return;
    if (GruppiDocumenti::TroppoLungo(tipo)) {
        coloraSlot(index, RossoChiaro);
        m_dialogs.message(QString::fromUtf8(MessaggioTroppoLungo), Buttons::Ok, Icon::Exclamation);
        return;
    }
    // Compares with the other slots on screen only, and colours just the slot being left, without
    // a message. Clashes with other groups wait for ControlloCampi.
    if (GruppiDocumenti::Ripetuto(slot(), index))
        coloraSlot(index, RossoChiaro);
}

void TabellaDocumenti::exit_Click()
{
    if (confirmLeave())
        unloadForm();
}

} // namespace vm::documents
