#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vm::settings {

class DatiComputer;
class EventiControlli;
struct SettingsContext;

// The tab "Database" of the configuration: the computer's data, where the archive lies, the
// restore of a backup, the creation of the archive, the automatic and manual backups and the
// compaction. The commands themselves belong to the configuration form; the page keeps the rules
// of its fields.
class SchedaDatabase : public QWidget
{
    Q_OBJECT

public:
    SchedaDatabase(SettingsContext &ctx, EventiControlli &eventi, QWidget *parent = nullptr);

    DatiComputer *Frame14;
    QGroupBox *Frame4; // PERCORSO ARCHIVIO
    QLineEdit *BackupNew;
    QPushButton *Command21; // Seleziona Archivio...
    QPushButton *Command6;  // Salva
    QPushButton *Command10; // Default
    QGroupBox *Frame18; // RIPRISTINO BACKUP ARCHIVI
    QLineEdit *PercorsoArchivio; // the folder of the backups to restore
    QPushButton *Command7;       // ...
    QPushButton *Command9;       // Visualizza backup effettuati
    QListWidget *List1;
    QLineEdit *DataBackup;
    QPushButton *RipristinaDb;
    QPushButton *Command12; // Trasforma in Maiuscole, hidden
    QLineEdit *Contatore;   // its rows done, hidden
    QLineEdit *InfoCartellaBackup;
    QGroupBox *Frame1; // CREAZIONE ARCHIVI
    QPushButton *Command2; // Creazione Archivio
    QLineEdit *StatoCreazione;
    QGroupBox *Frame8; // Backup (automatic)
    QLineEdit *PercorsoBackupAutomatico;
    QLineEdit *NumeroBackupDaMantenere;
    QCheckBox *SalvataggioAutomatico;
    QGroupBox *Frame15; // PERCORSO BACKUP MANUALE
    QLineEdit *PercorsoBackup;
    QPushButton *Backup; // Esegui Backup Archivio
    QGroupBox *Frame16; // OTTIMIZZAZIONE ARCHIVI
    QPushButton *Command3; // Ottimizzazione Archivio

    // PercorsoBackup_DblClick and PercorsoBackupAutomatico_DblClick: the folder dialog.
    void Cartella_DblClick(QLineEdit *cartella);
    // PercorsoBackup_LostFocus and its sibling: an empty box gets the default folder.
    void Cartella_LostFocus(QLineEdit *cartella);
    void NumeroBackupDaMantenere_LostFocus();
    void DataBackup_Change();

    static constexpr int RipristinoAbilitato = 0xC0FFC0; // light green

private:
    QGroupBox *gruppoArchivio();
    QGroupBox *gruppoRipristino();
    QGroupBox *gruppoCreazione();
    QGroupBox *gruppoAutomatico();
    QGroupBox *gruppoManuale();
    QGroupBox *gruppoOttimizzazione();
    void collegaEventi(EventiControlli &eventi);

    SettingsContext &m_ctx;
};

} // namespace vm::settings
