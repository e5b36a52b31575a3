#pragma once

#include "authorities/Sitra.h"
#include "authorities/forms/AuthoritiesContext.h"

#include "db/Database.h"
#include "ui/Form.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vm::authorities {

// "Esportazione file ISTAT per sistema SITRA": the regional statistics file of one day. The form
// rebuilds the records and their faults for the day, the company and the hotel's totals, and
// writes the file when no fault stands.
class Istat_Sitra : public ui::Form
{
    Q_OBJECT

public:
    static constexpr int ColoreErrori = 0xC0C0FF;
    static constexpr int ColoreCorretto = 0xCFFCD9;
    static constexpr const char *ChiaveCamere = "Istat_Sitra_CamereTotali";
    static constexpr const char *ChiaveLetti = "Istat_Sitra_LettiTotali";
    static constexpr const char *ChiavePosizione = "Istat_Sitra_MemorizzaPosizione";

    explicit Istat_Sitra(AuthoritiesContext &context);

    QLineEdit *CamereTotali = nullptr, *LettiTotali = nullptr, *Data = nullptr;
    QPushButton *Command1 = nullptr, *Aggiorna = nullptr, *CAzienda = nullptr, *Registra = nullptr, *Fine = nullptr;
    QFrame *FMultiAzienda = nullptr;
    QComboBox *CodiceAzienda = nullptr;
    QLineEdit *CamereDisponibili = nullptr, *LettiDisponibili = nullptr;
    QListWidget *ListaErrori = nullptr, *Esportazione = nullptr;
    QLabel *NumeroRighe = nullptr;
    QCheckBox *MemorizzaPosizione = nullptr;

    void Aggiorna_Click();
    void Command1_Click();
    void CodiceAzienda_Click();
    void CAzienda_Click();
    void CamereTotali_LostFocus();
    void LettiTotali_LostFocus();
    void Registra_Click();
    void Fine_Click();
    void CaricaComboMultiAzienda();

    // The background colour of the fault list, as a Windows RGB number (-1: the ordinary one).
    int coloreListaErrori() const { return m_colore; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    QString azienda() const;
    void leggiTotali();
    // The total typed in the box, read as a whole number up to `massimo` and stored; a text that
    // is no such number is refused and changes nothing.
    void totaleLasciato(QLineEdit *box, const QString &campo, const char *chiave, double massimo, double &totale);
    void colora(int colore);
    // A rebuild into the form's lists, the verdict's colour and the export button.
    void mostra(const Sitra::Risultato &r);

    AuthoritiesContext &m_ctx;
    vm::db::Database m_db;
    bool m_primaAttivazione = false;
    Sitra::Richiesta m_richiesta; // what the listed records were built from (their day names the file)
    int m_colore = -1;
    // The totals of rooms and beds as last read and stored: what the rebuild counts from.
    double m_camereTotali = 0;
    double m_lettiTotali = 0;
};

} // namespace vm::authorities
