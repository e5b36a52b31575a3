#pragma once

#include "settings/SchedaConfigurazione.h"

#include "shared/AdminGate.h"
#include "shared/RigheCaricate.h"
#include "ui/Form.h"

#include <QHash>
#include <QStringList>

#include <optional>

class QCheckBox;
class QPushButton;
class QTabWidget;

namespace vm::settings {

class EventiControlli;
class GestioneUtenti;
class SchedaDatabase;
class SchedaGenerale;
class SchedaParametriIva;
class SchedaSky;
class SchedaVerticalizzazioni;
struct SettingsContext;

// "Configurazioni": the settings of the installation (letterhead, logo and bank data, VAT slots
// and rates, printers, board supplements, meal and check-in times, backups, pay-TV link, module
// switches), the users and the administrator password. Opened by the main window behind the
// administrator gate; loaded hidden by the main window's backup and compaction commands, whose
// load runs the gate too. "Salva Configurazione" writes the settings row in one transaction;
// "Esci" after a save reloads the settings copies and the main window.
class F_Configurazioni : public vm::ui::Form
{
    Q_OBJECT

public:
    explicit F_Configurazioni(SettingsContext &ctx, QWidget *parent = nullptr);
    ~F_Configurazioni() override;

    enum Scheda { Generale, Database, ParametriIva, Aggiornamenti, Utenti, Sky, Verticalizzazioni };

    QTabWidget *SSTab1;
    SchedaGenerale *generale;
    SchedaDatabase *database;
    SchedaParametriIva *parametri;
    QCheckBox *DisabilitaControlloAggiornamenti;
    GestioneUtenti *utenti;
    SchedaSky *sky;
    SchedaVerticalizzazioni *verticalizzazioni;
    QPushButton *Command4; // Salva Configurazione
    QPushButton *Command1; // Esci

    bool ConfigurazioneSalvata() const { return m_configurazioneSalvata; }
    // The settings as the controls hold them, and the controls set from a scheda.
    SchedaConfigurazione scheda() const;
    void mostra(const SchedaConfigurazione &scheda);

    void Command4_Click();
    void Command1_Click();
    void SSTab1_Click();
    void SSTab1_KeyDown(int keyCode);
    void Command13_Click();
    // Percorso.txt from the archive path box; false when it could not be written.
    bool CreaFilePercorso();

    // Settings changed since the load or the last save: leaving asks "Salvare la configurazione?".
    bool hasUnsavedChanges() const override;
    bool confirmClose() override;

    // Backups, compaction, the archive's place and its creation (tab "Database").
    void Backup_Click();
    void Command3_Click();  // Ottimizzazione Archivio
    void Command2_Click();  // Creazione Archivio
    void Command6_Click();  // Salva (the archive's place)
    void Command10_Click(); // Default
    void Command21_Click(); // Seleziona Archivio...
    // The restore of a backup.
    void Command9_Click(); // Visualizza backup effettuati
    void Command12_Click(); // Trasforma in Maiuscole (hidden)
    void Command7_Click(); // the restore's folder
    void List1_Click();
    void RipristinaDb_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool &cancel, UnloadMode mode) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *schedaAggiornamenti();
    void collega();
    // Steps 13 to 17 of the load: the settings row, the locked VAT slots and the logo.
    void caricaRiga();
    // The settings as stored, after another workstation's change: the row and the password.
    void ricaricaRiga();
    bool spiaggiaAbilitata() const;
    QString cartellaDocumenti() const;
    QString fileLogoDaSalvare() const;
    // The numbers of the settings, each read by its field's rule; false after the refusal that
    // names the first one its field does not take, shown on its tab.
    bool NumeriCorretti();
    static QString nomeNumero(const QString &controllo);
    void collegaDatabase();
    // The creation and upgrade run on the archive in use; "" when it went through, else the
    // operator's account of what it could not do.
    QString creaArchivio();

    // What the form shows, to tell the operator's changes from what is stored.
    struct Mostrato {
        QHash<QString, QString> valori;
        QString password, conferma;
        qint64 logo = 0;
        bool operator==(const Mostrato &) const = default;
    };
    Mostrato mostrato() const;

    SettingsContext &m_ctx;
    std::optional<Mostrato> m_registrato; // as loaded or last saved
    shared::RigheCaricate m_caricata;      // the settings row as loaded or last saved, for the save to compare
    EventiControlli *m_eventi;
    shared::AdminGate m_gate;
    bool m_configurazioneSalvata = false;
    bool m_inCorso = false; // a command is running: no second one, no exit meanwhile
};

} // namespace vm::settings
