#pragma once

#include "guests/ArchivioTourOperator.h"
#include "guests/forms/GuestsContext.h"

#include "db/Database.h"
#include "ui/Form.h"
#include "ui/RecordMostrato.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::guests {

// "Tour Operator": the tour operators that bookings can name, a list beside the entry boxes in
// which one is added, or the one picked from the list changed or deleted. The booking form opens
// it; when it closes it emits chiuso(), on which an open booking form reloads its tour-operator
// lists (CaricaTourOperator).
class F_TourOperator : public ui::Form
{
    Q_OBJECT

public:
    static constexpr int ColoreCampiChiave = 0xC0FFFF;
    static constexpr int ColoreNote = 0xF2FFFF;
    static constexpr int ColoreCodiceFiscaleErrato = 0xC0C0FF;

    explicit F_TourOperator(GuestsContext &context);

    QLineEdit *Indice = nullptr;
    QLineEdit *Codice = nullptr, *RagSociale = nullptr, *Indirizzo = nullptr, *Cap = nullptr, *Citta = nullptr,
              *Provincia = nullptr, *Piva = nullptr, *CodiceFiscale = nullptr, *Telefono = nullptr, *Fax = nullptr,
              *Web = nullptr, *Email = nullptr;
    QPlainTextEdit *Note = nullptr;
    vm::ui::FlexGrid *RigheArt = nullptr;
    QPushButton *Nuovo = nullptr, *Registra = nullptr, *Command15 = nullptr, *Fine = nullptr;

    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    void Nuovo_Click();
    void PulisciCampi();
    void PulisciGriglia();
    void Registra_Click();
    void Command15_Click();
    void Fine_Click();
    void RigheArt_Click();
    void RigheArt_KeyPress(int tasto);
    void Piva_LostFocus();
    void CodiceFiscale_KeyUp();

    // Leaving the tour operator in the boxes with changes (another one picked from the list,
    // Escape on it, "Nuovo", "Esci", the close button) asks whether to save it first.
    bool hasUnsavedChanges() const override { return m_record.modificato(); }
    bool confirmClose() override;

signals:
    // The form has closed: tour operators may have been added, changed or deleted.
    void chiuso();

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void ricarica(std::int32_t indice); // the row picked again from the list as stored now
    TourOperator boxes() const;

    GuestsContext &m_ctx;
    vm::db::Database m_db;
    shared::RigheCaricate m_lettura;  // the rows listed, as the list read them
    shared::RigheCaricate m_caricata; // the row in the boxes, as the list read it; nothing for a new one
    vm::ui::RecordMostrato m_record; // the boxes as last loaded from the list or emptied
};

} // namespace vm::guests
