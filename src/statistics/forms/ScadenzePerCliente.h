#pragma once

#include "statistics/TotaliCliente.h"
#include "statistics/forms/StatisticsContext.h"

#include "ui/Form.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::statistics {

// "Totali Cliente": for each customer the taxable amount, VAT and total of its invoices and
// fiscal receipts in a period (the current year when it opens), above a minimum taxable sum,
// optionally with the documents under each customer; printed through "TotaliCliente.rpt". It
// changes no document; it remembers the minimum.
class ScadenzePerCliente : public vm::ui::Form
{
    Q_OBJECT

public:
    static constexpr const char *ChiaveMinimo = "F_TotaliCliente_ImportoMinimo";
    static constexpr const char *CampoMinimo = "Limite Minimo Importo";
    static constexpr int Lilla = 0xFFC0C0; // a customer row with its documents (red 192, green 192, blue 255)

    explicit ScadenzePerCliente(StatisticsContext &contesto, QWidget *parent = nullptr);

    QComboBox *AnnoRiferimento;
    QLineEdit *daDataDoc;
    QLineEdit *aDataDoc;
    QPushButton *Command6;
    QPushButton *Command7;
    QLineEdit *ImportoMinimo;
    QGroupBox *FrameDocumenti;
    QRadioButton *OTutti;
    QRadioButton *ORicevutaFiscale;
    QRadioButton *OFatture;
    QGroupBox *FrameOrdine;
    QRadioButton *OrdinaPerCliente;
    QRadioButton *OrdinaPerTotale;
    QGroupBox *FMultiAzienda;
    QComboBox *CodiceAzienda;
    QPushButton *CAzienda;
    QLabel *Label32;
    vm::ui::FlexGrid *RigheArt;
    QPushButton *MostraDettagli;
    QGroupBox *StampaPdf;
    QLabel *Picture1;
    QCheckBox *AbilitaStampaPdf;
    QPushButton *Stampa;
    QPushButton *Command11;
    QPushButton *Command1;

    TotaliCliente::Filtro filtro() const;
    TotaliCliente::Documenti documenti() const;

    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    void ControllaDate();
    void CaricaDataRif();
    void CaricaComboMultiAzienda();
    void SelezioneAnno();
    void Command6_Click();
    void Command7_Click();
    void ImportoMinimo_LostFocus();
    void AnnoRiferimento_LostFocus();
    void MostraDettagli_Click();
    void CAzienda_Click();
    void Stampa_Click();
    void Command11_Click();
    void Command1_Click();
    void DataDoc_KeyUp(QLineEdit *casella, int tasto);
    void DataDoc_LostFocus(QLineEdit *casella);
    void DataDoc_DblClick(QLineEdit *casella);

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void collega();
    void normalizza(QLineEdit *casella);
    // The minimum the box holds as an amount, read without a word; nothing for any other text.
    std::optional<double> minimoLetto() const;
    void mostraDettagli(const QList<TotaliCliente::Cliente> &clienti, const QList<QList<TotaliCliente::Documento>> &documenti);

    StatisticsContext &m_ctx;
    bool m_dettagli = false; // the details request, for one refresh
};

} // namespace vm::statistics
