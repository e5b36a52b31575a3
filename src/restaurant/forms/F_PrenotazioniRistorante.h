#pragma once

#include "restaurant/PrenotazioneRistorante.h"
#include "restaurant/RicercaPrenotazioni.h"
#include "restaurant/forms/RestaurantContext.h"

#include "db/Database.h"
#include "reports/ReportEngine.h"
#include "ui/Form.h"
#include "ui/RecordMostrato.h"

#include "shared/RecordLetto.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vm::ui {
class FlexGrid;
}

namespace vm::restaurant {

// "Prenotazioni Ristorante": the restaurant bookings by meal, day, hour and covers. The entry
// saves a booking on the day of the date box; the list shows the bookings of the search with
// their covers; every activation brings the day's meals of the hotel guests in step with their
// board; the list prints as shown; a stored booking with a price is charged to a room in house,
// and the charge taken back; bookings are deleted one by one or as the list shows them.
class F_PrenotazioniRistorante : public ui::Form
{
    Q_OBJECT

public:
    static constexpr const char *VariabileSoloArrivati = "F_PrenotazioniRistorante_SoloArrivati";
    static constexpr int ColoreAddebitata = 0xC0C0FF; // the "N.C.A." cell of a charged booking
    static constexpr int ColoreBianco = 0xFFFFFF;

    explicit F_PrenotazioniRistorante(RestaurantContext &context);

    // Entry.
    QComboBox *RagSociale = nullptr, *IndiceCliente = nullptr, *Tipo = nullptr, *TipoPrenotazione = nullptr, *Stato = nullptr;
    QLineEdit *CodiceAnagrafica = nullptr, *NroPersone = nullptr, *Ora = nullptr, *NroCamera = nullptr, *Prezzo = nullptr,
              *IndicePrenotazione = nullptr;
    QPushButton *Nuovo = nullptr, *Registra = nullptr, *Cancella = nullptr;
    // Search.
    QLineEdit *Dal = nullptr, *Al = nullptr;
    QComboBox *TipoRic = nullptr, *TipoPrenotazioneRic = nullptr, *StatoRic = nullptr;
    QCheckBox *SoloArrivati = nullptr;
    QPushButton *Cerca = nullptr, *Command2 = nullptr;
    // List.
    vm::ui::FlexGrid *RigheArt = nullptr;
    QLineEdit *Data = nullptr, *NroPersoneTotali = nullptr;
    QPushButton *DalMeno = nullptr, *DalPiu = nullptr, *AggiornaPrenotazioniAutomatiche = nullptr;
    // Commands.
    QPushButton *Fine = nullptr, *Anteprima = nullptr, *Command17 = nullptr, *Command5 = nullptr;
    QGroupBox *StampaPdf = nullptr;
    QCheckBox *AbilitaStampaPdf = nullptr;
    // Room charge.
    QCheckBox *CheckAddebitaConto = nullptr;
    QGroupBox *Frame5 = nullptr;
    QLineEdit *DataRiferimento = nullptr, *IndicePrenotazioneDaAddebitare = nullptr, *NroCameraDaAddebitare = nullptr,
              *PrezzoDaAddebitare = nullptr;
    QTreeWidget *AlberoPrenotazioni = nullptr;
    QPushButton *Addebita = nullptr, *Command3 = nullptr;

    bool MovimentoGiaAddebitato = false;

    // The list, the entry and the search.
    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    FiltroPrenotazioni filtro() const;
    void RigheArt_Click();
    void RigheArt_KeyPress(int tasto);
    void PulisciGriglia();
    void svuotaVoce(); // the entry emptied for a new booking, its changes already dealt with
    void PulisciCampiCliente();
    void PulisciCampiPrenotazione();
    void Nuovo_Click();
    void Cerca_Click();
    void Command2_Click();
    void SoloArrivati_MouseUp();
    void RagSociale_Change();
    void RagSociale_Click(int posizione);
    void CaricaDatiCliente();
    void CercaAnagrafica();
    void ListaStati(QComboBox *box);
    void Tipo_Click();
    void Ora_LostFocus();
    void Registra_Click();
    void IndicePrenotazione_Change();
    // The automatic meals and the date box.
    void AggiornaPrenotazioniAutomatiche_Click();
    void CambiaGiorno(int giorni);
    void Data_DblClick();
    void Data_LostFocus();
    void Periodo_DblClick(QLineEdit *box);
    void Periodo_LostFocus(QLineEdit *box);
    // Print, charge, deletion.
    void Anteprima_Click();
    void Command17_Click();
    bool CheckAddebitaConto_MouseDown();
    void CheckAddebitaConto_Click();
    void CaricaAlbero_Click();
    void AlberoPrenotazioni_Click();
    void IndicePrenotazioneDaAddebitare_Change();
    void Addebita_Click();
    void Command3_Click();
    void Cancella_Click();
    void Command5_Click();
    void Fine_Click();

    const std::optional<vm::reports::ReportResult> &ultimaStampa() const { return m_ultimaStampa; }

    // Leaving the booking in the entry with changes ("Nuovo", another booking picked from the list,
    // Escape on it, "Esci", the close button) asks whether to save it first; a refresh of the list
    // (the search, the automatic meals, a date typed) keeps it; the day buttons ask first.
    bool hasUnsavedChanges() const override { return m_record.modificato(); }
    bool confirmClose() override;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void collega();
    bool tastoInserito(QObject *watched, int tasto);
    void messaggioFatto();
    // The user may save and delete restaurant bookings; otherwise told so.
    bool consentito() const;
    // The booking `indice` of the entry as the list read it when it was picked; once saved at the
    // question of a charge (the entry emptied), as the list read it again, or as stored right after
    // the save where the list's search leaves it out.
    vm::shared::RecordLetto voceLetta(std::int32_t indice);
    // A charge or a delete refused for what another workstation did: the list read again, the
    // entry emptied, the charge frame closed.
    void ricaricaDopoRifiuto();
    // Before the entry's changes are asked about for a charge: whether the booking stands as the
    // list showed it and is not charged meanwhile; otherwise told (the reload offered), and false.
    bool addebitabile(std::int32_t indice);
    // The question on a room booking invoiced in full (Yes and No, No the default): true for Yes.
    bool chiediSeFatturata(const QString &domanda);
    // The entry emptied for the list refreshed, unless it holds changes (the day aside).
    void pulisciVoceSenzaModifiche();
    // Before the day buttons put another day in the date box: the booking changed in the entry
    // saved or given up at the form's question; false when the operator stays on it.
    bool lasciaGiornoDellaVoce();

    RestaurantContext &m_ctx;
    vm::db::Database m_db; // the form's own connection, kept while it is loaded
    vm::shared::RigheCaricate m_caricate; // the bookings listed, as the list loaded them
    vm::shared::RigheCaricate m_voceLetta; // the entry's booking, as the list read it when picked
    bool m_guardiaNomi = false;
    QList<std::int32_t> m_indiciAlbero;
    QString m_prezzoProposto; // the amount the charge frame proposed when it opened
    std::optional<vm::reports::ReportResult> m_ultimaStampa;
    vm::ui::RecordMostrato m_record; // the booking in the entry as last picked, saved or emptied
};

} // namespace vm::restaurant
