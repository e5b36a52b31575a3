#pragma once

#include "reports/ReportEngine.h"
#include "ui/Form.h"

#include <QStringList>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::roomservice {

struct RoomServiceContext;

// "Gestione Camere": the booked rooms of the open bookings, narrowed by the options, with the
// guests of the chosen room below, the booking of that room opened in the booking form, the list
// printed, and the guest search that colours the rooms a guest of the registry stays in.
class F_GestioneCamere : public vm::ui::Form
{
    Q_OBJECT

public:
    static constexpr const char *ChiaveInCorso = "F_GestioneCamere_SoloPrenotazioniInCorso";
    static constexpr const char *ChiaveArrivo = "F_GestioneCamere_SoloPrenotazioniconarrivoil";
    static constexpr const char *ChiavePartenza = "F_GestioneCamere_SoloPrenotazioniconpartenzail";
    static constexpr const char *ChiaveDettagliata = "F_GestioneCamere_StampaDettagliata";
    static constexpr const char *ChiaveFrigobar = "F_GestioneCamere_ConFrigobar";
    static constexpr const char *TestoApri = "Apri Prenotazione Associata Camera N.ro ";

    // Columns of the booked rooms list and of the guests list.
    enum ColonnaCamere { CIndice = 0, CPrenotazione, CRiga, CNroCamera, CTipologia, CDal, CAl, ColonneCamere };
    enum ColonnaOspiti { OIndiceCliente = 0, OCodice, ORagSociale, OArrivo, OPartenza, OTrattamento, ColonneOspiti };

    explicit F_GestioneCamere(RoomServiceContext &ctx, QWidget *parent = nullptr);

    // The booked rooms list.
    QLabel *Label1;
    vm::ui::FlexGrid *RigheArt;
    QLineEdit *IndicePrenotazione; // hidden
    QLineEdit *NroCamera;          // hidden
    QGroupBox *Frame1;             // OPZIONI PRENOTAZIONI
    QCheckBox *SoloPrenotazioniInCorso;
    QCheckBox *SoloPrenotazioniconarrivoil;
    QLineEdit *DataArrivo;
    QCheckBox *SoloPrenotazioniconpartenzail;
    QLineEdit *DataPartenza;
    QCheckBox *StampaDettagliata;
    QCheckBox *ConFrigobar;
    QPushButton *Anteprima;
    QPushButton *Command17; // S
    QPushButton *Command1;  // opens the booking
    QPushButton *Fine;

    // The guests of the chosen room and the guest search.
    QLabel *Label2;
    vm::ui::FlexGrid *GrigliaInf;
    QLineEdit *IndiceCliente; // hidden
    QGroupBox *Frame2;        // RICERCA CLIENTE
    QComboBox *RagSociale;
    QLineEdit *CodiceAnagrafica;
    QComboBox *IndiceClienteRic; // hidden
    QPushButton *Cerca;
    QProgressBar *ProgressBar;
    QLabel *LAttendereRicercaInCorso;

    // The report control: the last print's request and what it did.
    struct ControlloStampa {
        vm::reports::ReportRequest richiesta;
        vm::reports::ReportResult risultato;
    } Stampa;

    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    void PulisciGriglia();
    void RigheArt_Click();
    void Command1_Click();
    void Anteprima_Click();
    void Command17_Click();
    void Fine_Click();
    // The box's value as the mouse leaves it.
    void Opzione_MouseUp(QCheckBox *box, bool valore);

    void CaricaClientiAssociatiCamera(std::int32_t prenotazione, const QString &camera);
    void CancellaGrigliaInf();
    void DimensionaGrigliaInf_Click();
    void PulisciGrigliaInf();
    void ColoraRiga(int riga);
    void CercaAnagrafica();
    void CaricaDatiCliente();
    void PulisciCampiRicercaCliente();
    void GrigliaInf_Click();
    void GrigliaInf_DblClick();
    void RagSociale_Change();
    void RagSociale_Click(int voce);
    void Cerca_Click();

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildClienti();
    const char *chiave(const QCheckBox *box) const;
    // The key the form keeps in a hidden box (a booking, a guest): no operator's number.
    static std::int32_t chiaveNascosta(const QString &testo);
    void lasciaScelta();

    RoomServiceContext &m_ctx;
    bool m_guardia = false; // set while the form writes the name box itself
};

} // namespace vm::roomservice
