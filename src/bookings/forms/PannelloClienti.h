#pragma once

#include "bookings/CollegamentoRegistro.h"

#include "bookings/RigaOspite.h"
#include "bookings/RigheAnagrafiche.h"

#include "guests/ElencoCodici.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::guests {
class RicercaComune;
}

namespace vm::bookings {

struct BookingsContext;
struct OpzioniScheda;
class F_Prenotazione;
class RigheCamere;

// The tab "DATI CLIENTI" of the booking form: the booking's guest list GrigliaAnagrafiche and the
// guest panel where one guest at a time is entered or changed: the registry link, the town, state
// and document lookups, the lodging role and its police rules, room, dates, arrival number and
// board, and the police guest cards of the guests marked in the list. The list is the booking's
// working copy of its guests (`righe()`); the booking's save stores it. Part of F_Prenotazione,
// whose board prices, room lines and flags it uses.
class PannelloClienti : public QWidget
{
    Q_OBJECT

public:
    // Colours (Windows RGB numbers).
    static constexpr int ColoreObbligatorio = 0xC0FFFF;
    static constexpr int ColoreEvidenziato = 0xFFC0C0;
    static constexpr int ColoreInserisciRosso = 0x80FFFF;
    static constexpr int ColoreInserisciGrigio = 0xC8D0D4;
    static constexpr int ColoreCodiceFiscaleErrato = 0xC0C0FF;
    static constexpr int ColoreNroArrivoUsato = 0x8080FF;
    static constexpr int ColoreNroArrivoLibero = 0xE0E0E0;

    PannelloClienti(BookingsContext &ctx, F_Prenotazione &scheda);
    ~PannelloClienti() override;

    // The guest list.
    vm::ui::FlexGrid *GrigliaAnagrafiche;
    QLabel *Label77; // "N° Persone: n "
    QRadioButton *OrdinaperCliente, *OrdinaperInserimento;
    QCheckBox *ModalitaSchedaNotifica;
    QRadioButton *Duplice, *Singolo;
    QLineEdit *TotalePrezzoTrattamento; // "Totale Trattamenti:"
    QGroupBox *FrameStampaSchedeDiNotifica;
    QComboBox *TipoStampaSchedaNotifica;
    QPushButton *StampaModuloArrivo, *Command16;

    // General: role, stay, arrival number, board, commands.
    QComboBox *TipoDiAlloggiato;
    QLabel *Label45; // "Capo Gruppo o Famiglia:"
    QComboBox *CapoGruppoFamiglia;
    QComboBox *NroCameraCliente, *DataArrivo, *DataPartenza;
    QPushButton *Command8, *Command9; // calendars
    QLabel *LCamereOccupate;
    QLineEdit *CamereOccupate;
    QLineEdit *NroArrivo;
    QPushButton *Command13, *CancellaNroArrivo;
    QCheckBox *Arrivato, *ClienteIntestatario;
    QComboBox *TipoTurismo, *MezzoDiTrasporto;
    QComboBox *TipoTrattamento;
    QLabel *LabelListinoTrattamenti; // "Listino:"
    QComboBox *ListinoTrattamenti;
    QLineEdit *PrezzoTrattamento;
    QPushButton *Command18; // "€"
    QPushButton *Command1, *Command10, *Command4, *CommandInserisciRosso, *CommandInserisciGrigio;
    QLineEdit *RigaClienteSelezionato; // hidden: the grid row in the panel, "" for a new guest
    QLabel *StatoInvioSchedeNotifica;

    // Registry data.
    QLineEdit *CodiceAnagrafica;
    QComboBox *IndiceCliente; // hidden: the registry record the panel stands for
    QComboBox *RagSociale, *Cognome, *Nome;
    QPushButton *Command14;
    QCheckBox *NonModificareDatiCliente;
    QLineEdit *Indirizzo, *Cap, *Citta, *Provincia;
    QComboBox *Nazione;
    QPushButton *InserisciUltimiDatiInseriti;
    QRadioButton *ResidenzaItaliana, *ResidenzaEstera;
    QComboBox *ResidenzaIstat;
    QPushButton *ProponiIstat;
    QLineEdit *Piva, *CodiceFiscale, *Cellulare, *Telefono, *Fax, *Email, *Web;
    QPlainTextEdit *NoteCliente;
    QRadioButton *NascitaItalia, *NascitaEstero, *Maschio, *Femmina;
    QLineEdit *DataNascita, *ProvinciaDiNascita;
    QComboBox *LuogoNascita, *StatoDiNascita, *Cittadinanza;
    QRadioButton *DocumentoItalia, *DocumentoEstero;
    QComboBox *TipoDocumento, *LuogoDocumento;
    QLineEdit *NroDocumento, *DataDocumento;
    vm::guests::RicercaComune *ricercaComune;

    // The guest panel state.
    QString RagSocialePrecedente, DataArrivoPrecedente, NroArrivoPrecedente, TipoDiAlloggiatoPrecedente;
    std::array<QString, 5> UltimiDatiInseriti; // address, postal code, town, province, state
    int ColonnaPremutaAnagrafiche = 0;
    int RigaPremutaAnagrafiche = 0;

    RigheAnagrafiche &righe() { return m_righe; }
    const RigheAnagrafiche &righe() const { return m_righe; }

    // The guest list (GrigliaAnagrafiche).
    void mostra(); // the lines into the grid with their colours, the persons counted, the columns sized
    void DimensionaGrigliaAnagrafiche_Click();
    void PulisciGrigliaAnagrafiche();
    void CalcolaNumeroPersoneInPrenotazione();
    int TrovaRigaCliente(std::int32_t indiceRiga) const;
    void GrigliaAnagrafiche_Click();
    void GrigliaAnagrafiche_KeyPress(int tasto);

    // The guests tab's part of the form's load: defaults and remembered options.
    void applicaOpzioni(const OpzioniScheda &o);

    // Lodging roles and board.
    void CaricaTipoAlloggiato();
    void CaricaCapoGruppoFamiglia();
    void TipoDiAlloggiato_Change();
    void ColoraCampiObbligatori(const QString &ruolo);
    void ColoraInserisci(const QString &aspetto);
    bool ControllaRegole();
    bool ControllaEsistenzaCapogruppoFamiglia(const QString &ruolo);
    bool ControllaAnagraficheAssociate(const QString &ruolo);
    void CaricaTrattamenti(const QStringList &aggiunti);
    void CaricaListinoTrattamenti(const QStringList &listini);

    // Lookups and checks while typing.
    void CaricaTipoDocumento();
    void CaricaComboIstat(const QString &elenco);
    void ResidenzaIstat_GotFocus();
    void ResidenzaIstat_LostFocus();
    void ProponiIstat_Click();
    void CodiceFiscale_KeyUp();
    void Piva_LostFocus();

    // New, cleared and removed guests; room, dates; arrival numbers.
    void PulisciCampiCliente();
    void CaricaComboCamereAssociate(const RigheCamere &camere, QComboBox *nroCameraAccessori);
    void proponiCamera(const QString &camera, const QString &arrivo, const QString &partenza);
    void Command1_Click();
    // After a guest is entered: the new guest, offered the same room, is offered the stay just
    // entered as well, so that guests leaving together before the room's last night are typed once.
    void proponiSoggiornoInserito(const QString &camera, const QString &arrivo, const QString &partenza);
    void Command10_Click();
    void InserisciUltimiDatiInseriti_Click();
    void NroCameraCliente_Click(int posizione);
    void Data_LostFocus(QWidget *casella);
    void Calendario_Click(QComboBox *data);
    void CamereOccupate_LostFocus();
    void Command13_Click();
    void NroArrivo_KeyUp();
    void Arrivato_MouseUp();

    // The registry link.
    void ProposteNome(QComboBox *campo);
    void SceltaNome(int posizione);
    void CaricaDatiCliente();
    void CercaAnagrafica();
    void ControllaEsistenzaAnagrafica();
    bool AggiungiCliente();
    // The panel's registry fields as they stand.
    CollegamentoRegistro::Dati datiMostrati() const;
    // The panel's registry fields just filled from the card of the link (or emptied): what its
    // write-back compares with.
    void fissaScheda();
    void Command14_Click();

    // The guest the panel shows as it stands (brought in from its row, emptied for a new one):
    // what modificato() compares the panel with.
    void fissa();
    // Whether the panel holds a guest changed since (typed, picked from the registry) and not put
    // into the list: part of what the booking would lose.
    bool modificato() const;
    // Before the panel shows another guest or none: the booking's question when the panel has
    // changes. True when it may go on: "Sì" put the guest into the list and saved the booking, "No"
    // lets the panel's changes go.
    bool lascia();

    // A grid row into the panel; the panel into the grid.
    void SelezioneNormaleCliente();
    void RigaClienteSelezionato_Change();
    void IndiceCliente_Change();
    void Command4_Click();
    // Whether the guest goes into the booking without a room: asked when the booking has rooms.
    bool ConfermaSenzaCamera(const QString &nome);
    RigaOspite::Pannello pannello() const;

    // The police guest cards.
    void ModalitaSchedaNotifica_Click();
    void SelezioneModalitaSchedaNotificaCliente();
    void AbilitaDisabilitaFrameSchedeNotifica();
    void Command16_Click();
    void StampaModuloArrivo_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildGenerali();
    void buildAnagrafici();
    void buildNascitaDocumento();
    void buildLista();
    void connectHandlers();
    void connectCodici();
    void connectTasti();
    bool tasto(QObject *watched, QEvent *event);
    bool focus(QObject *watched, QEvent *event);
    void evidenzia(int riga);
    void coloraRiga(int riga);
    void impostaScelta(QRadioButton *italia, QRadioButton *estero, std::optional<bool> valoreItalia,
                       std::optional<bool> valoreEstero);
    void proposta(bool conSegnale);
    QStringList vociIstat() const;
    void segnale() const;
    void colora(QWidget *campo, int colore);
    // A proposal of the form's own into the panel (a room, a stay, the boards of the price mode): a
    // panel without changes has none after it.
    void proponi(const std::function<void()> &proposta);
    // A count or number of the guest row (0 or empty: none), read as a whole number of a Long and
    // written back plainly ("" for none); false after the refusal naming the box.
    bool interoDelCliente(QLineEdit *box, const QString &campo);

    BookingsContext &m_ctx;
    F_Prenotazione &m_scheda;
    RigheAnagrafiche m_righe;
    // The card the panel's fields were filled from, as read then, and the fields then.
    shared::RecordRiscritto m_schedaCaricata;
    std::optional<RigaOspite::Pannello> m_fissato; // the panel as it stood at fissa()
    QHash<QObject *, std::function<void()>> m_invio; // what Enter does in a box
    QHash<QObject *, std::function<void()>> m_rilascio; // what a mouse click on a switch adds (MouseUp)
    QString m_dataAllIngresso; // the arrival or departure as it stood when the operator entered its box
    QHash<const QComboBox *, QList<vm::guests::ElencoCodici::Voce>> m_voci; // the entries of the code lists
};

} // namespace vm::bookings
