#pragma once

#include "documents/TerminiPagamento.h"

#include "ui/Form.h"
#include "ui/RecordMostrato.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::ui {
class Dialogs;
}

namespace vm::documents {

// "Tabella Pagamenti": the payment terms. Picking a description shows its term; "Registra" saves
// what is on the screen under the description typed (a new term, or the stored one of that
// description in any letter case); "Cancella" deletes it after a question.
class TabPagamenti : public vm::ui::Form
{
    Q_OBJECT

public:
    TabPagamenti(shared::StatoGlobale &stato, shared::GestoreErrori &errori, vm::ui::Dialogs &dialogs,
                 QWidget *parent = nullptr);

    QComboBox *DescrizionePagamento;
    QLineEdit *Nota;
    QLineEdit *NumeroDiRate;
    QLineEdit *GiorniDaPrimaRata;
    QLineEdit *MesiDaPrimaRata;
    QLineEdit *GiorniTraRate;
    QLineEdit *MesiTraRate;
    QComboBox *DecorrenzaRate;
    QComboBox *RipartizioneIva;
    QCheckBox *SegnaPagato;
    QCheckBox *InStampaRiba;
    QPushButton *MemorizzaPagamento;
    QPushButton *CancellaPagamento;
    QPushButton *Nuovo;
    QPushButton *exit;
    QPushButton *LeggiPagamenti; // never visible

    void LeggiPagamenti_Click();
    void DescrizionePagamento_Click();
    void MemorizzaPagamento_Click();
    void CancellaPagamento_Click();
    void Nuovo_Click();
    void exit_Click();
    bool ControlloCampi();
    void PulisciCampi();

    // Leaving a term with changes (another one picked, "Nuovo", "Esci", the close button) asks
    // whether to save it first.
    bool hasUnsavedChanges() const override { return m_record.modificato(); }
    bool confirmClose() override;

protected:
    void Form_Load() override;

private:
    void build();
    QLineEdit *riga(const char *nome, const QString &etichetta, int y, int larghezza);
    TerminiPagamento::Voci voci() const;
    void carica(); // the term of the description shown
    void ricarica(); // the term loaded, read again

    // The terms belong to the documents and to the receivables, whose windows both open this one:
    // a user who may write in neither is told, and nothing is written.
    bool scritturaConsentita();

    const shared::StatoGlobale &m_stato;
    TerminiPagamento m_termini;
    shared::RigheCaricate m_caricata; // the term in the entries, as read; nothing for a new one
    vm::ui::Dialogs &m_dialogs;
    vm::ui::RecordMostrato m_record; // the term as last loaded, saved or emptied
};

} // namespace vm::documents
