#pragma once

#include <QImage>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vm::settings {

class EventiControlli;
class PasswordProgramma;
struct SettingsContext;

// The tab "Generale" of the configuration: the customised prints' code, the company data of the
// letterhead with the VAT number and tax code checks, the company logo, the bank data and the
// administrator password. The logo chosen lives here until the settings are saved.
class SchedaGenerale : public QWidget
{
    Q_OBJECT

public:
    SchedaGenerale(SettingsContext &ctx, EventiControlli &eventi, QWidget *parent = nullptr);

    QGroupBox *Frame20;
    QLineEdit *NomePersonalizzazione;
    QGroupBox *Frame2; // DATI AZIENDA
    QLineEdit *RagSociale, *Indirizzo, *Cap, *Comune, *Provincia, *Piva, *CodFis, *Tel, *Fax, *TipoEsercizio;
    QComboBox *Stelle;
    QLabel *LabelPiva;
    QLabel *LabelCodFis;
    QCheckBox *VisualizzaIntestazione;
    QCheckBox *NascondiIntestazioneInStampaDocumenti;
    QGroupBox *Frame5; // LOGO AZIENDA
    QLabel *Logo;
    QPushButton *Command8;  // Seleziona Immagine
    QPushButton *Command20; // Cancella Immagine
    QCheckBox *VisualizzaLogo;
    QCheckBox *NascondiLogoInStampaDocumenti;
    QGroupBox *Frame11; // COORDINATE BANCARIE
    QLineEdit *Banca, *Cab, *Abi, *Cin, *CC, *Iban, *Agenzia;
    PasswordProgramma *Frame9;

    // The picture the logo shows; null when none.
    const QImage &immagineLogo() const { return m_logo; }
    void mostraLogo(const QImage &immagine);

    void Piva_Change();
    void Piva_LostFocus();
    void CodFis_Change();
    void CodFis_KeyUp();
    void Command8_Click();
    void Command20_Click();

    // The colours of the checks, as Windows RGB numbers.
    static constexpr int EtichettaGrigia = 0xC0C0C0;
    static constexpr int SfondoErrato = 0xC0C0FF;

private:
    QGroupBox *gruppoDati();
    QGroupBox *gruppoLogo();
    QGroupBox *gruppoBanca();
    QLineEdit *testo(const char *nome, int lunghezza, QWidget *parent);
    void collegaEventi(EventiControlli &eventi);

    SettingsContext &m_ctx;
    QImage m_logo;
};

} // namespace vm::settings
