#pragma once

#include "shared/RigheCaricate.h"
#include "ui/Form.h"
#include "ui/RecordMostrato.h"

#include <QHash>
#include <QImage>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vm::settings {

struct SchedaAzienda;
struct SettingsContext;

// "Gestione Multi Azienda": the companies of multi-company mode, each with its code, letterhead,
// bank data, logo, print switches and active flag. Shown modeless by the configuration and by the
// room plan's configuration, both behind the administrator gate; saving and deleting check again
// that the user is the administrator or has passed the gate. The question before an update comes
// before anything is read for writing; the row is then read again and written in one transaction.
class GestioneMultiAzienda : public vm::ui::Form
{
    Q_OBJECT

public:
    explicit GestioneMultiAzienda(SettingsContext &ctx, QWidget *parent = nullptr);

    QLineEdit *testo(const QString &campo) const { return m_testi.value(campo); }
    QCheckBox *interruttore(const QString &campo) const { return m_interruttori.value(campo); }
    // The picture shown in Logo; null when none.
    const QImage &logo() const { return m_logo; }

    QLabel *LabelTitolo;
    QComboBox *CodiceAzienda;
    QCheckBox *Attivo;
    QLabel *Logo;
    QPushButton *Command8;  // Seleziona Immagine
    QPushButton *Command20; // Cancella Immagine
    QPushButton *AggiornaDatiAzienda;
    QPushButton *Nuovo;
    QPushButton *Registra;
    QPushButton *Cancella;
    QPushButton *Command1; // Esci

    void CaricaCombo();
    void CodiceAzienda_Click();
    void CodiceAzienda_LostFocus();
    void AggiornaDatiAzienda_Click();
    void Nuovo_Click();
    void Registra_Click();
    void Cancella_Click();
    void Command8_Click();
    void Command20_Click();
    void Command1_Click();

    // The text fields of the letterhead and bank data, in the order they are read and written.
    static const QStringList &campiTesto();
    // The four print switches.
    static const QStringList &campiInterruttori();

    // Leaving a company with changes (another one picked or loaded by its code, "Nuovo", "Esci",
    // the close button) asks whether to save it first.
    bool hasUnsavedChanges() const override { return m_record.modificato(); }
    bool confirmClose() override;

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    QGroupBox *gruppoCodice();
    QGroupBox *gruppoDati();
    QGroupBox *gruppoBanca();
    QGroupBox *gruppoLogo();
    QLineEdit *nuovoTesto(const QString &campo, int lunghezza, QWidget *parent);
    QCheckBox *nuovoInterruttore(const QString &campo, const QString &didascalia, QWidget *parent);
    void mostra(const SchedaAzienda &scheda);
    SchedaAzienda scheda() const;
    void mostraLogo(const QImage &immagine);
    // The company of the code box loaded, and the boxes emptied for a new one.
    void carica();
    void svuota();
    void ricarica(); // the company loaded, read again under its code
    QString codiceCaricato() const; // the code of the company shown; empty for a new one

    SettingsContext &m_ctx;
    QHash<QString, QLineEdit *> m_testi;
    QHash<QString, QCheckBox *> m_interruttori;
    QImage m_logo;
    shared::RigheCaricate m_caricata; // the company shown, as read or as last written; nothing for a new one
    bool m_registrando = false; // a save is under way: the logo's writing lets clicks in
    vm::ui::RecordMostrato m_record; // the company as last loaded, saved or emptied
};

} // namespace vm::settings
