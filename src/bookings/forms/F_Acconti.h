#pragma once

#include "bookings/AccontiPrenotazione.h"

#include "ui/Form.h"
#include "ui/RecordMostrato.h"

#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::rooms {
class TastiCampi;
}

namespace vm::bookings {

struct BookingsContext;

// "Acconti": the deposits paid on one booking of rooms, halls or the beach, shown modally by the
// booking form's deposits button, which hands over the booking (IndicePrenotazioneDaAprire) and its
// kind (TipoPrenotazioneAcconti). It enters, replaces and deletes deposits and sets or clears the
// "F/R" mark on all of them; when it closes it writes their sum into the booking's TotaleAcconto
// and has the booking form refresh its totals. A deposit changed or deleted at another
// workstation since the list was loaded is neither overwritten nor written again: the change is
// refused and the list offered again. A deposit invoiced already is changed or deleted only after
// a second question that says so, since its document keeps what it billed. A command rewriting
// the listed deposits shows the entry's deposit again as rewritten, its typing asked about first.
class F_Acconti : public vm::ui::Form
{
    Q_OBJECT

public:
    // The list's columns.
    enum Colonna { ColIndice, ColPrenotazione, ColData, ColDescrizione, ColImporto, ColFatturato, Colonne };

    explicit F_Acconti(BookingsContext &ctx, QWidget *parent = nullptr);

    QLineEdit *IndicePrenotazione; // hidden: the booking's key
    QLineEdit *Indice;             // hidden: the deposit picked, empty for none
    QLineEdit *Data;
    QLineEdit *Descrizione;
    QLineEdit *Importo;
    QCheckBox *EffettuataFatturaRicevuta; // "F/R*"
    QPushButton *Ins;
    QLabel *Label4; // "* F/R = ..."
    vm::ui::FlexGrid *RigheArt;
    QGroupBox *Frame1;
    QPushButton *Fine;     // "Esci"
    QPushButton *Cancella;
    QPushButton *Command6; // "Setta tutti come Eseguita Fattura/R."
    QPushButton *Command1; // "Setta tutti come NON Eseguita Fattura/R."
    QPushButton *Aggiorna;          // hidden
    QPushButton *DimensionaGriglia; // hidden

    std::int32_t prenotazione() const;

    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    void Ins_Click();
    void Cancella_Click();
    void Command6_Click();
    void Command1_Click();
    void RigheArt_Click();
    void RegistraTotaleAcconto();
    void PulisciCampi();
    void PulisciGriglia();
    void Fine_Click();

    // Leaving the deposit in the entry with changes (another one picked from the list, Escape on
    // it, "Esci", the close button) asks whether to save it first.
    bool hasUnsavedChanges() const override { return m_record.modificato(); }
    bool confirmClose() override;

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void connectControls();
    void impostaTutti(bool fatturato);
    void oggiInData();
    // The entry filled from the list's row `r`, as loaded.
    void mostraVoce(int r);
    // The entry shown again as the list now holds its deposit (emptied when it is listed no more).
    void aggiornaVoce();
    // Whether the deposit `indice` was invoiced as the list loaded it.
    bool fatturatoComeLetto(std::int32_t indice) const;
    // "Attenzione, l'acconto è già stato fatturato: modificarlo comunque?"
    static QString domandaFatturato(const QString &azione);
    // The answer of a change shown; true when it was made.
    bool eseguito(const AccontiPrenotazione::Risultato &esito);

    BookingsContext &m_ctx;
    AccontiPrenotazione m_acconti;
    vm::ui::RecordMostrato m_record; // the entry as last loaded from the list or emptied
    shared::RigheCaricate m_letti; // the deposits as the list was last loaded
    rooms::TastiCampi *m_tasti = nullptr;
};

} // namespace vm::bookings
