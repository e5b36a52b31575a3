#pragma once

#include "planning/RaggruppamentoPrenotazioni.h"
#include "planning/forms/RaggruppamentoContext.h"

#include "db/Database.h"
#include "db/DateTime.h"
#include "ui/Form.h"

#include <QHash>
#include <QList>

#include <cstdint>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace vm::ui {
class DatePicker;
class FlexGrid;
} // namespace vm::ui

namespace vm::planning {

// "Raggruppa Prenotazioni": the open bookings whose rooms take a night of the period, one row per
// room; a click marks or unmarks a whole booking, the main booking is chosen among the marked
// ones, and the command merges the marked bookings into it.
class F_RaggruppaPrenotazioni : public ui::Form
{
    Q_OBJECT

public:
    static constexpr int Colonne = 8;
    enum Colonna { CIndice, CNumero, CData, CIndiceAssociata, CCamera, CDal, CAl, CSelezione };
    static constexpr const char *Selezionata = "Camera Selezionata";
    static constexpr int ColoreRiga = 15724527;   // &HEFEFEF
    static constexpr int ColoreSegno = 16576;     // &H40C0

    explicit F_RaggruppaPrenotazioni(RaggruppamentoContext &context);

    vm::ui::DatePicker *Dal = nullptr, *Al = nullptr;
    vm::ui::FlexGrid *RigheArt = nullptr;
    QComboBox *NumeroPrenotazione = nullptr, *CodiceAzienda = nullptr;
    QLineEdit *DataPrenotazione = nullptr;
    QPushButton *Command1 = nullptr, *EseguiComando = nullptr, *CAzienda = nullptr, *Fine = nullptr;
    QGroupBox *FMultiAzienda = nullptr;

    // The main window's period, set without a listing of each box's change.
    void impostaPeriodo(const vm::DateTime &dal, const vm::DateTime &al);

    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    void ColoraRiga(int riga);
    void CaricaCombo();
    void CaricaComboMultiAzienda();
    void RigheArt_Click();
    void NumeroPrenotazione_Click();
    void Command1_Click();
    void CAzienda_Click();
    void EseguiComando_Click();
    void Fine_Click();

    // The marked bookings, in list order.
    QList<std::int32_t> marcate() const;
    // The same with the number each shows on its first row and the booking as the list read it.
    QList<RaggruppamentoPrenotazioni::Marcata> marcateConNumero() const;
    // The number of the main booking chosen in the panel; 0 when none is.
    std::int32_t numeroPrincipale() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    bool confermato();
    // The merge refused for bookings changed since the list: the refusal naming them, then the
    // offer to list again (which drops the marks). True when the operator chose to.
    bool rifiutoAltraPostazione(const RaggruppamentoPrenotazioni::Risultato &esito);

    RaggruppamentoContext &m_ctx;
    vm::db::Database m_db; // the form's own connection, kept while it is loaded
    bool m_impostando = false;
    // Every booking the list shows, read whole when it was listed: what the operator marks.
    QHash<std::int32_t, shared::RecordLetto> m_lette;
};

} // namespace vm::planning
