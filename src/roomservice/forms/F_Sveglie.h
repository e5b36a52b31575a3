#pragma once

#include "shared/RigheCaricate.h"
#include "ui/Form.h"
#include "ui/RecordMostrato.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::roomservice {

struct RoomServiceContext;

// "Sveglie": the wake-up calls, entered, corrected and deleted in one entry row, listed for a
// day (or all of them) and printed. The main window opens it on the room number; the booking form
// on the time, with the room and the days of the stay filled in.
class F_Sveglie : public vm::ui::Form
{
    Q_OBJECT

public:
    static constexpr const char *DomandaAggiorna = "Attenzione si stà aggiornando una sveglia già esistente. Continuare?";
    static constexpr const char *SelezionareSveglia = "Attenzione, selezionare la sveglia da cancellare";
    static constexpr const char *DomandaCancella = "Attenzione, cancellare la sveglia selezionata?";
    static constexpr const char *NonSalvata = "La sveglia non è stata salvata.";
    static constexpr const char *NonCancellata = "La sveglia non è stata cancellata.";

    explicit F_Sveglie(RoomServiceContext &ctx, QWidget *parent = nullptr);

    QGroupBox *Frame1;
    QLineEdit *NumeroCamera;
    QLineEdit *Dal;
    QLineEdit *Al;
    QLineEdit *Ora;
    QLineEdit *Note;
    QPushButton *Command2; // saves the call
    QLineEdit *Indice;     // hidden: the key of the call being edited
    QLabel *Label1;
    vm::ui::FlexGrid *RigheArt;
    QLabel *Label14;
    QLineEdit *Data;
    QPushButton *Command4; // C
    QPushButton *Nuovo;
    QPushButton *Command3; // Cancella
    QPushButton *Command1; // Stampa
    QPushButton *Command6; // S
    QGroupBox *StampaPdf;
    QCheckBox *AbilitaStampaPdf;
    QLabel *Picture1;
    QPushButton *Fine;

    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    bool ControllaCampi();
    void PulisciCampi();
    void PulisciGriglia();

    void RigheArt_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Nuovo_Click();
    void Command1_Click();
    void Command6_Click();
    void Picture1_Click();
    void Fine_Click();

    // The booking form's hand-over: a new call for the room and the days of its stay, in place of
    // the call in the entry after its question; a booking that picked no room hands over nothing.
    void nuovaDaPrenotazione(const QString &camera, const QString &dal, const QString &al);

    // Leaving the call in the entry with changes (another one picked from the list, Escape,
    // "Nuovo", "Esci", the close button, the booking form's hand-over) asks whether to save it first.
    bool hasUnsavedChanges() const override { return m_record.modificato(); }
    bool confirmClose() override;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void ricarica(std::int32_t indice); // the call picked again from the list as stored now
    bool tasto(QObject *watched, int key);
    void lasciato(QObject *watched);
    void calendario(QLineEdit *box);

    RoomServiceContext &m_ctx;
    shared::RigheCaricate m_lettura;  // the calls listed, as the list read them
    shared::RigheCaricate m_caricata; // the call in the entry, as the list read it; nothing for a new one
    vm::ui::RecordMostrato m_record; // the entry as last loaded from the list or emptied
};

} // namespace vm::roomservice
