#pragma once

#include "authorities/TabelleCodici.h"
#include "authorities/forms/AuthoritiesContext.h"

#include "db/Database.h"
#include "ui/Form.h"
#include "ui/RecordMostrato.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::authorities {

// "Configurazione Tabelle": the four police code tables of the main archive (towns, states,
// lodging types, documents), listed and searched, a row added, changed or deleted, a table reset
// from the codes archive; and the two maintenance routines of the codes archive's towns, which no
// control of the form shows.
class F_ArchivioCodici : public ui::Form
{
    Q_OBJECT

public:
    static constexpr int ColoreDisabilitato = 0xC0C0C0;

    explicit F_ArchivioCodici(AuthoritiesContext &context);

    QRadioButton *Comuni = nullptr, *Stati = nullptr, *TipoAlloggiato = nullptr, *Documenti = nullptr;
    QLineEdit *Indice = nullptr, *Codice = nullptr, *Descrizione = nullptr, *Provincia = nullptr, *Cap = nullptr,
              *PrefissoTelefonico = nullptr;
    QLineEdit *CodiceRic = nullptr, *DescrizioneRic = nullptr, *ProvinciaRic = nullptr, *CapRic = nullptr,
              *PrefissoTelefonicoRic = nullptr;
    QPushButton *Ins = nullptr, *Command16 = nullptr, *Command17 = nullptr, *Command2 = nullptr, *CancellaCampiRicerca = nullptr,
                *Command3 = nullptr, *Fine = nullptr, *Command1 = nullptr, *Command4 = nullptr;
    vm::ui::FlexGrid *RigheArt = nullptr;

    void Aggiorna_Click();
    void DimensionaGriglia_Click();
    void Ins_Click();
    void Command16_Click();
    void Command17_Click();
    void Command2_Click();
    void CancellaCampiRicerca_Click();
    void Command3_Click();
    void Command4_Click(); // the codes archive's towns rebuilt from ComuniNew
    void Command1_Click(); // their postal codes and prefixes from ListaComuni
    void RigheArt_Click();
    void Fine_Click();

    // Leaving the code in the entry with changes (another one picked from the list, a new entry,
    // Escape on the list, "Esci", the close button) asks whether to save it first.
    bool hasUnsavedChanges() const override { return m_record.modificato(); }
    bool confirmClose() override;
    void PulisciCampi();
    void PulisciCampiRicerca();
    void AbilitaDisabilitaCampi();
    void DiselezionaRiga();

    TabelleCodici::Tabella tabella() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void ricarica(int indice); // the row picked again from the list as stored now
    void tabellaScelta();
    QString archivioCodici() const;
    // Runs a routine of the codes archive in one transaction, then "procedura terminata".
    void manutenzione(const std::function<void(const vm::db::Database &)> &routine);

    AuthoritiesContext &m_ctx;
    vm::db::Database m_db;
    shared::RigheCaricate m_lettura;  // the rows listed, as the list read them
    shared::RigheCaricate m_caricata; // the row in the fields, as the list read it; nothing for a new one
    vm::ui::RecordMostrato m_record; // the entry as last loaded from the list or emptied
    void svuotaVoce(); // the entry emptied for a new code, without a question
};

} // namespace vm::authorities
