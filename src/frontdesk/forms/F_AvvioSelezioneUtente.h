#pragma once

#include "frontdesk/forms/StartUpContext.h"

#include "ui/Form.h"

#include <QString>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QToolButton;

namespace vm::frontdesk {

// The first window of the program: it finds the archive (or lets the operator choose or create
// one), checks that it is an archive of this program and of a version it can use, brings an older
// one up to date, and logs a user in. The main window shows it again to change user.
class F_AvvioSelezioneUtente : public ui::Form
{
    Q_OBJECT

public:
    static constexpr const char *VersioneProgramma = "3.9.4";
    // Heights of the form in twips: collapsed, with the archive section open, with the access error.
    static constexpr int AltezzaChiusa = 3475;
    static constexpr int AltezzaArchivio = 6225;
    static constexpr int AltezzaErrore = 6180;
    static constexpr int Larghezza = 5805;

    explicit F_AvvioSelezioneUtente(StartUpContext &context);

    // The form's height in twips, as its procedures set it.
    int altezza() const { return m_altezza; }

    // Controls, by their design names.
    QLabel *Ver = nullptr;
    QComboBox *Utente = nullptr;
    QPushButton *Accedi = nullptr;
    QPushButton *Command1 = nullptr;
    QLabel *LabelPwd = nullptr;
    QLineEdit *Password = nullptr;
    QWidget *Picture1 = nullptr;
    QPushButton *AggiornamentoOnLine = nullptr;
    QPushButton *Impostazioni = nullptr;
    QPlainTextEdit *PercorsoDataBase = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command5 = nullptr;
    QTextEdit *ErroreAvvio = nullptr;
    QLineEdit *TMPPassword = nullptr;
    QLabel *by = nullptr;

    // Procedures.
    void LetturaPath_Click();
    bool ControllaCorrettezzaArchivio(QString *illeggibile = nullptr);
    void ControllaVersione(const QString &versione);
    void AssegnaMesi();
    void CaricaUtenteSelezionato();
    void CaricaUtenti();
    void SalvaUtenteSelezionato();
    void LeggiPasswordUtente();
    void ControllaSeAmministratore();

    // Handlers.
    void Accedi_Click();
    void Command1_Click();
    void Impostazioni_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void AggiornamentoOnLine_Click();
    void Utente_Click();
    void by_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool &cancel, UnloadMode mode) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void build();
    void setAltezza(int twips);
    // The access error over the login controls, "Accedi" disabled, the archive section open.
    void mostraErroreAvvio(const QString &testo);
    void ricarica(); // unload, then show again: load and activation run afresh
    void TMPPassword_Change();
    void Password_Change();
    void confermaPassword(); // the typed password is checked now (Enter, "Accedi")
    void rileggiPassword();  // the stored password read again, against the typing kept
    // The administrator's buttons check the password stored when they are pressed; false (told)
    // when it no longer matches the typing.
    bool amministratoreConfermato();
    void fine();
    bool gestisciTasto(QObject *watched, QKeyEvent *key);

    StartUpContext &m_ctx;
    int m_altezza = AltezzaChiusa;
    bool m_erroreAvvio = false;
    bool m_daPercorsoTxt = false; // the archive was named by Percorso.txt
    bool m_archivioNonCorretto = false; // no login offered: another archive is anyone's to choose
    std::optional<QString> m_passwordUtente; // the chosen user's stored password; nothing: unreadable
    bool m_passwordVerificata = false;       // the typed text was checked and matched
};

} // namespace vm::frontdesk
