#pragma once

#include "authorities/InvioTelematico.h"
#include "authorities/SchedaOspite.h"
#include "authorities/forms/AuthoritiesContext.h"

#include "db/Database.h"
#include "ui/Form.h"

#include <QList>
#include <QStringList>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::authorities {

// "Invio Telematico Schede di Notifica": the arrived guests of a period, each with whether its
// police data is complete and whether it was sent; the guests marked are written into the day's
// police file and stamped as sent. A click on the error cell of an incomplete guest opens its
// booking.
class F_InvioTelematico : public ui::Form
{
    Q_OBJECT

public:
    // Columns of the list.
    enum Colonna { ColIndice = 0, ColPrenotazione = 1, ColStato = 21, ColErrori = 28, ColMarca = 29, ColCodiceTipo = 30, Colonne = 31 };
    static constexpr int ColoreIncompleta = 0xC0C0FF;
    static constexpr int ColoreCompleta = 0xF0F0F0;
    static constexpr const char *ChiaveCartella = "F_InvioTelematico_PercorsoEsportazione";

    explicit F_InvioTelematico(AuthoritiesContext &context);

    QLineEdit *Dal = nullptr, *Al = nullptr;
    QPushButton *Command9 = nullptr, *Command8 = nullptr, *Command4 = nullptr, *Command1 = nullptr;
    QRadioButton *SoloDaInviare = nullptr, *Tutti = nullptr;
    QPushButton *Command2 = nullptr, *Command3 = nullptr;
    QFrame *FMultiAzienda = nullptr;
    QComboBox *CodiceAzienda = nullptr;
    QPushButton *CAzienda = nullptr;
    vm::ui::FlexGrid *RigheArt = nullptr;
    QLabel *Label10 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QLineEdit *PercorsoEsportazione = nullptr;
    QPushButton *Command5 = nullptr, *CreaFile = nullptr, *Fine = nullptr;

    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    void CalcolaTotale();
    bool ControllaCorrettezzaRiga(int riga);
    void CaricaComboMultiAzienda();
    void CreaFile_Click();
    void Command5_Click();
    void Command2_Click();
    void Command3_Click();
    void Command9_Click();
    void Command8_Click();
    void Command4_Click();
    void Command1_Click();
    void CAzienda_Click();
    void CodiceAzienda_Click();
    void RigheArt_Click();
    void Fine_Click();

    // The guests the list shows, row 1 first.
    const QList<SchedaOspite> &righe() const { return m_righe; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildList();
    void riempiRiga(int riga, const SchedaOspite &o);
    InvioTelematico::Filtro filtro() const;
    // Moves a date box by one day; false when it holds no date.
    bool sposta(QLineEdit *box, int giorni);
    bool aziendaScelta() const;
    // Tells of the files of a stopped export that were given their names.
    void avvisaRecuperati(const QStringList &file);

    AuthoritiesContext &m_ctx;
    vm::db::Database m_db;
    QList<SchedaOspite> m_righe;
    CodiciPolizia m_codici; // the codes of the listed guests, for their check
    QStringList m_errori;   // the check of each listed guest, "" for a complete one
    vm::DateTime m_giornoControllo; // the day of the file the list's check was made for
    int m_primaRigaVisibile = 0; // remembered by a click on an error cell, 0 for none
};

} // namespace vm::authorities
