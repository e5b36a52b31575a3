#pragma once

#include "settings/SchedaUtente.h"

#include "shared/RigheCaricate.h"
#include "ui/RecordMostrato.h"

#include <QHash>
#include <QList>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::settings {

class CampoPassword;
struct SettingsContext;

// The tab "Gestione Utenti" of the configuration: the users of the archive with their password,
// their inactive flag and their 27 permissions. The configuration form embeds it as the tab's
// page and calls SelezionaScheda when the tab is chosen. Only the administrator, or a user the
// administrator gate has let through, may save or delete a user. The stored passwords never show:
// the boxes show a sign of one, and a save that leaves both boxes alone keeps it.
class GestioneUtenti : public QWidget
{
    Q_OBJECT

public:
    explicit GestioneUtenti(SettingsContext &ctx, QWidget *parent = nullptr);

    // The check box of a flag field ("Anagrafiche", "AnagraficheSoloLettura", ... "NonAttivo").
    QCheckBox *casella(const QString &campo) const { return m_caselle.value(campo); }

    // Parameters frame
    QGroupBox *FrameParametri;
    QLabel *LabelParametri;
    QLineEdit *Utente;
    CampoPassword *PasswordUtente;
    CampoPassword *ConfermaPasswordUtente;
    QCheckBox *NonAttivo;
    QPushButton *Command14; // SELEZIONA TUTTI
    QPushButton *Command15; // DESELEZIONA TUTTI
    QToolButton *Ins;       // REGISTRA
    QToolButton *Command16; // ELIMINA UTENTE SELEZIONATO
    QToolButton *Command17; // NUOVO UTENTE
    // List frame
    QGroupBox *FrameLista;
    QLabel *LabelLista;
    QLineEdit *Indice;
    QPushButton *AggiornaUtenti;
    QPushButton *DimensionaGrigliaUtenti;
    vm::ui::FlexGrid *RigheArt;

    // The tab chosen: the list filled and the focus in the name.
    void SelezionaScheda();

    // The user shown was changed since it was loaded, saved or emptied.
    bool modificato() const { return m_record.modificato(); }
    // Before the user shown is left: the save question when it has changes; true when it may go.
    bool confermaUscita();

    void AggiornaUtenti_Click();
    void DimensionaGrigliaUtenti_Click();
    void RigheArt_Click();
    void RigheArt_KeyPress(int keyAscii);
    void Ins_Click();
    void Command16_Click();
    void Command17_Click();
    void Command14_Click();
    void Command15_Click();
    // Anagrafiche_Click and its six siblings: an area box and its "Solo Lettura" box.
    void Area_Click(const QString &area);
    void PulisciCampiUtente();
    void PulisciGrigliaUtente();

private:
    void build();
    QCheckBox *nuovaCasella(const QString &campo, const QString &didascalia, QWidget *parent);
    SchedaUtente schedaDeiCampi() const;
    // The user of the list's row `riga` (1 the first) into the frame.
    void mostraUtente(int riga);
    void ricarica(shared::StatoGlobale::Long indice); // the user picked again from the list as stored now

    SettingsContext &m_ctx;
    QHash<QString, QCheckBox *> m_caselle;
    QList<SchedaUtente> m_utenti; // the list as last filled, row 1 first
    SchedaUtente m_corrente;      // the user loaded by the last row click
    shared::RigheCaricate m_lettura;  // the rows listed, as the list read them
    shared::RigheCaricate m_caricata; // the user loaded, as the list read it; nothing for a new one
    vm::ui::RecordMostrato m_record;  // the frame as last loaded, saved or emptied
};

} // namespace vm::settings
