#pragma once

#include "documents/GruppiDocumenti.h"

#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/RecordMostrato.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::ui {
class Dialogs;
}

namespace vm::documents {

// "Tabella Documenti": the numbering groups. The operator picks or types a group name, puts
// document types into the ten slots and registers the group; a group can be deleted, and one
// command replaces every group with the standard grouping. A slot whose type stands in another
// group, or in another slot, turns light red until it gets the focus or is cleared.
class TabellaDocumenti : public vm::ui::Form
{
    Q_OBJECT

public:
    // The Windows colour of a clashing slot: red 255, green 192, blue 192.
    static constexpr int RossoChiaro = 12632319;

    TabellaDocumenti(shared::StatoGlobale &stato, shared::GestoreErrori &errori, vm::ui::Dialogs &dialogs,
                     QWidget *parent = nullptr);

    QLabel *Label1;
    QGroupBox *Frame1; // "Gruppo"
    QComboBox *Gruppo;
    QLabel *Label2;
    QPushButton *ParametriBase;
    QGroupBox *Frame2; // "Documenti"
    vm::ui::ControlArray<QComboBox> TipoDoc;
    vm::ui::ControlArray<QPushButton> ClsCampi;
    QPushButton *Memorizza;
    QPushButton *Nuovo;
    QPushButton *Cancella;
    QPushButton *exit;
    QPushButton *CaricaCombo; // never visible

    void ClassificaNuoviDocumenti();
    bool ControlloCampi();
    void PulisciCampi();
    void CaricaCombo_Click();
    void Gruppo_Click();
    void Memorizza_Click();
    void Cancella_Click();
    void Nuovo_Click();
    void ParametriBase_Click();
    void ClsCampi_Click(int index);
    void TipoDoc_GotFocus(int index);
    void TipoDoc_LostFocus(int index);
    void exit_Click();

    // The Windows colour a slot shows.
    int coloreSlot(int index) const;

    // Leaving a group with changes (another one picked, "Nuovo", "Esci", the close button) asks
    // whether to save it first.
    bool hasUnsavedChanges() const override { return m_record.modificato(); }
    bool confirmClose() override;

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void caricaGruppo(); // the group of the name shown, without a question
    void ricarica();     // the group loaded, read again under its name
    void build();
    GruppiDocumenti::Slot slot() const;
    void mostraSlot(const GruppiDocumenti::Slot &tipi);
    void coloraSlot(int index, int colore);
    void coloraInConflitto(const QList<int> &slot);
    bool rifiutaTroppoLunghi();

    // The numbering groups are the documents' own: a user who may not write documents is told,
    // and nothing is written.
    bool scritturaConsentita();

    const shared::StatoGlobale &m_stato;
    GruppiDocumenti m_gruppi;
    shared::RigheCaricate m_caricata; // the group in the slots, as read; nothing for one typed
    vm::ui::Dialogs &m_dialogs;
    vm::ui::RecordMostrato m_record; // the group as last loaded, saved or emptied
};

} // namespace vm::documents
