#pragma once

#include "documents/forms/DocumentsContext.h"

#include "ui/Form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::documents {

// "Cerca Documento": the stored documents by type, customer name and date range, newest first.
// The operator picks one in the list and opens it in the document form, which hands over its
// own type and year when it opens the search. Not modal: it may stay open beside the document
// form. Every change of a filter searches again.
class CercaDoc : public vm::ui::Form
{
    Q_OBJECT

public:
    static constexpr int VerdeChiaro = 0xC0FFC0; // the picked row

    explicit CercaDoc(const DocumentsContext &contesto, QWidget *parent = nullptr);

    QLabel *Label8;
    QComboBox *TipoDoc;
    QPushButton *Tutti;
    QComboBox *RagSociale;
    QCheckBox *RicAvanzata;
    QLineEdit *daDataDoc;
    QLineEdit *aDataDoc;
    QPushButton *Command1;
    QPushButton *Aggiorna;
    QPushButton *LeggiCombo;
    QPushButton *CaricaDocumenti;
    QLabel *Label6;
    vm::ui::FlexGrid *TestateFatt;
    QGroupBox *Frame1;
    QLineEdit *tipo;
    QLineEdit *data;
    QLineEdit *numero;
    QPushButton *Trovato;
    QPushButton *Fine;

    int RigaEvidenziata = 1;

    void Aggiorna_Click();
    void DimensionaGriglia();
    void LeggiCombo_Click();
    void CaricaDocumenti_Click();
    void MostraTipi(const QStringList &tipi);
    void RagSociale_Change();
    void TipoDoc_Click();
    void Tutti_Click();
    void RicAvanzata_Click();
    void Command1_Click();
    void DataDoc_GotFocus(QLineEdit *box);
    void DataDoc_LostFocus(QLineEdit *box);
    void DataDoc_DblClick(QLineEdit *box);
    void TestateFatt_Click();
    void TestateFatt_DblClick();
    void Trovato_Click();
    void Tipo_Change();
    void Data_DblClick();
    void Data_LostFocus();
    void Fine_Click();

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void collega();
    bool apriDocumento();
    void coloraRiga(int riga, int colore);

    DocumentsContext m_contesto;
};

} // namespace vm::documents
