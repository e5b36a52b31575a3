#pragma once

#include "documents/SelezioneDocumenti.h"
#include "documents/forms/DocumentsContext.h"

#include "ui/Form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vm::documents {

// "Utility": works on many documents at once. The operator selects documents by type, customer
// name, number range and date range, sees how many the selection holds, and deletes them all,
// each with its lines and instalments, after confirming by typing SI. Opened beside the document
// form with the document on screen selected.
class UtilityDoc : public vm::ui::Form
{
    Q_OBJECT

public:
    static constexpr int RossoChiaro = 0x8080FF; // a date box the form corrected

    explicit UtilityDoc(const DocumentsContext &contesto, QWidget *parent = nullptr);

    // The document form's "Utility": the form over that type, year and number.
    static void Apri(vm::ui::FormRegistry &forms, const QString &tipo, const QString &daData, const QString &aData,
                     const QString &daNro, const QString &aNro);

    QLabel *Label1;
    QComboBox *TipoDocOut;
    QPushButton *Command2;
    QComboBox *RagSociale;
    QLineEdit *DaNro;
    QLineEdit *aNro;
    QLineEdit *DaData;
    QLineEdit *aData;
    QLineEdit *NroDocSel;
    QPushButton *ScriviNomeFile;
    QGroupBox *FrameStampa;
    QLineEdit *NroSt;
    QPushButton *Command9;
    QPushButton *StampaDiretta;
    QGroupBox *FrameCancella;
    QPushButton *Command1;
    QLabel *Label10;
    QLabel *Label11;
    QPushButton *exit;

    void ScriviNomeFile_Click();
    void TipoDocOut_Change();
    void RagSociale_Change();
    void Command2_Click();
    void Command1_Click();
    void Command9_Click();
    void Numero_LostFocus(QLineEdit *box);
    void Data_GotFocus(QLineEdit *box);
    void Data_LostFocus(QLineEdit *box);
    void Data_DblClick(QLineEdit *box);
    void NroSt_LostFocus();
    void exit_Click();

    // The selection the count shows and the deletion works on.
    const SelezioneDocumenti &selezione() const { return m_selezione; }
    // The Windows colour a box shows.
    static int colore(const QWidget *box);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void collega();
    void colora(QWidget *box, int colore);
    bool cancellaSelezionati();
    // Whether a number box of the selection holds what it takes: a text without digits (no
    // number: no bound, as designed) or a whole number from 0. With `avvisa`, a refusal names the
    // box and hands it back selected.
    bool numeroSelezioneCorretto(QLineEdit *box, const QString &campo, bool avvisa);

    DocumentsContext m_contesto;
    SelezioneDocumenti m_selezione;
    shared::RigheCaricate m_contati; // the headers the count shows, as read then
    bool m_nomiInCorso = false; // the names list is being refilled: its own changes start nothing
};

} // namespace vm::documents
