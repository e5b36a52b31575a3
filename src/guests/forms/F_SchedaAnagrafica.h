#pragma once

#include "guests/Anagrafica.h"
#include "guests/ElencoCodici.h"
#include "guests/forms/GuestsContext.h"

#include "shared/RigheCaricate.h"

#include "db/Database.h"
#include "ui/Form.h"
#include "ui/RecordMostrato.h"

#include <QHash>
#include <QStringList>

#include <cstdint>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace vm::guests {

class ComboDigitazione;
class RicercaComune;
class StoricoArrivi;
class StoricoSpiaggia;

// "Scheda Anagrafica": one guest or customer of the registry with the personal, fiscal, document,
// birth and residence data that the police and ISTAT need, and the room and beach bookings in
// which the guest is named. Opened empty by the main window, or on a guest handed over in
// IndiceAnagraficaDaAprire after the caller has unloaded it.
class F_SchedaAnagrafica : public ui::Form
{
    Q_OBJECT

public:
    static constexpr int ColoreCampiChiave = 0xC0FFFF;
    static constexpr int ColoreNote = 0xF2FFFF;
    static constexpr int ColoreCodiceFiscaleErrato = 0xC0C0FF;
    static constexpr int ColoreResidenzaIstat = 0xFFC0C0;

    explicit F_SchedaAnagrafica(GuestsContext &context);

    // The record the boxes hold, and the boxes filled from a record (in the order of the load).
    Anagrafica scheda() const;
    void mostraScheda(const Anagrafica &a);
    // The key of the guest in the form: the leading number of the hidden box, 0 for a new one.
    std::int32_t indiceScheda() const;

    // Controls, by their design names.
    QComboBox *Indice = nullptr;
    QLineEdit *CodiceAnagrafica = nullptr;
    QComboBox *RagSociale = nullptr, *Cognome = nullptr, *Nome = nullptr;
    QLineEdit *Indirizzo = nullptr, *Cap = nullptr, *Citta = nullptr, *Provincia = nullptr;
    QComboBox *Nazione = nullptr, *ResidenzaIstat = nullptr;
    QPushButton *ProponiIstat = nullptr;
    QRadioButton *ResidenzaItaliana = nullptr, *ResidenzaEstera = nullptr;
    QLineEdit *Piva = nullptr, *CodiceFiscale = nullptr, *Cellulare = nullptr, *Telefono = nullptr, *Fax = nullptr;
    QLineEdit *Email = nullptr, *Web = nullptr;
    QPushButton *Command1 = nullptr, *OpenUrl = nullptr;
    QPlainTextEdit *Note = nullptr;
    QComboBox *TipoDocumento = nullptr, *LuogoDocumento = nullptr;
    QLineEdit *NroDocumento = nullptr, *DataDocumento = nullptr;
    QRadioButton *DocumentoItalia = nullptr, *DocumentoEstero = nullptr;
    QLineEdit *DataNascita = nullptr, *ProvinciaDiNascita = nullptr;
    QComboBox *LuogoNascita = nullptr, *StatoDiNascita = nullptr, *Cittadinanza = nullptr;
    QRadioButton *NascitaItalia = nullptr, *NascitaEstero = nullptr;
    QRadioButton *Maschio = nullptr, *Femmina = nullptr;
    QPushButton *Nuovo = nullptr, *Registra = nullptr, *Cancella = nullptr, *Command2 = nullptr, *Fine = nullptr;
    QPushButton *Aggiorna = nullptr, *Registra2 = nullptr, *ImportaFile = nullptr;
    QTabWidget *SSTab1 = nullptr;
    StoricoArrivi *storicoArrivi = nullptr;
    StoricoSpiaggia *storicoSpiaggia = nullptr;
    RicercaComune *ricercaComune = nullptr;

    bool CaricamentoInCorso = false;

    // The record: loading, clearing, the code, permissions.
    void Aggiorna_Click();
    void PulisciCampi();
    void CercaAnagrafica();
    void Nuovo_Click();
    void SettaPermessiUtente();
    void Fine_Click();
    void Indice_Click(int posizione);
    void CodiceAnagrafica_KeyPress();
    void Command2_Click();
    void Command1_Click();
    // Saving and deleting.
    void Registra_Click();
    void Cancella_Click();
    // Leaving a guest with changes (the close button, "Esci", "Nuovo", another guest loaded by its
    // code, chosen from a name list or handed over) asks whether to save it first.
    bool hasUnsavedChanges() const override { return m_record.modificato(); }
    bool confirmClose() override;
    // The name boxes: proposals and the duplicate check.
    void ProposteNome(QComboBox *box);
    void SceltaNome(int posizione);
    void ControllaEsistenzaAnagrafica();
    // Police-coded fields.
    void LuogoNascita_Click(int posizione);
    void Data_LostFocus(QLineEdit *box);
    void Data_DblClick(QLineEdit *box);
    void CodiceFiscale_KeyUp();
    void Piva_LostFocus();
    // Residence.
    void CaricaComboIstat(const QString &tipo);
    void ResidenzaIstat_GotFocus();
    void ResidenzaIstat_LostFocus();
    void ProponiIstat_Click();
    void OpenUrl_Click();
    // The hidden import of "sevrin.txt" from the program folder.
    void ImportaFile_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void ricarica(); // the guest read again: as stored, or an empty form when it is gone
    void buildDati(QGroupBox *frame);
    void buildResidenza(QGroupBox *frame);
    void buildNascitaDocumento(QGroupBox *nascita, QGroupBox *documento);
    void buildComandi();
    void connectHandlers();
    void connectCodici();
    void aggiornaGriglie();
    void impostaSesso(Anagrafica::Sesso sesso);
    // The user may write to the registry; otherwise the refusal is shown, whatever reached the write.
    bool puoModificare();
    void proposta(bool conSegnale);
    bool tastiCampo(QObject *watched, QEvent *event);
    bool focusCampo(QObject *watched, QEvent *event);
    QStringList vociIstat() const;

    GuestsContext &m_ctx;
    vm::db::Database m_db;   // the form's own connection, from load to unload
    bool m_spiaggia = false; // the beach tab is shown
    int m_coloreRicordato;   // the colour of the row highlighted last in either booking list
    QHash<const QComboBox *, QList<ElencoCodici::Voce>> m_voci; // the entries of the code-table lists
    QList<ComboDigitazione *> m_combo;
    vm::ui::RecordMostrato m_record; // the guest as last loaded, saved or emptied
    // The name box whose proposals were filled last, and the text they were filled from.
    QComboBox *m_boxCercato = nullptr;
    QString m_testoCercato;
    // The guest's row as the form loaded it (or last saved it); nothing read for a new guest.
    vm::shared::RigheCaricate m_caricata;
};

} // namespace vm::guests
