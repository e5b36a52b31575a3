#pragma once

#include "rooms/Rifiuto.h"

#include "shared/AltraPostazione.h"
#include "shared/RigheCaricate.h"

#include "ui/Form.h"
#include "ui/RecordMostrato.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace vm::ui {
class FlexGrid;
}

namespace vm::rooms {
class TastiCampi;
}

namespace vm::shared {
struct ContestoForm;
}

namespace vm::beach {

// What the four beach catalogue windows share: an entry row closed by a save picture button, the
// list grid under it whose clicked row fills the entry and is highlighted, a hidden Indice box
// for the row being edited (empty for a new row), and "Nuovo", "Cancella" and "Esci" in the lower
// frame. Each window adds its own boxes, columns, save and deletion.
class CatalogoSpiaggiaForm : public vm::ui::Form
{
    Q_OBJECT

public:
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QPushButton *Command2 = nullptr; // saves
    vm::ui::FlexGrid *RigheArt = nullptr;
    QLineEdit *Indice = nullptr;
    QPushButton *Nuovo = nullptr;
    QPushButton *Command15 = nullptr; // Cancella
    QPushButton *Fine = nullptr;

    void Fine_Click();

    // Leaving the row in the entry with changes (another one picked from the list, Escape,
    // "Nuovo", "Esci", the close button) asks whether to save it first, through the window's save.
    bool hasUnsavedChanges() const override { return m_record.modificato(); }
    bool confirmClose() override;

protected:
    CatalogoSpiaggiaForm(shared::ContestoForm &ctx, QWidget *parent);

    // The window's name, caption and size, the two frames, the save button, the list, the hidden
    // box and the command buttons, as the sectors window places them.
    void costruisciTelaio(const char *nome, const QString &titolo, int larghezzaGriglia = 6225);
    // The list's rows below the title (each row's cells from column 0); `colonnaColore` (-1: none)
    // shows the row's colour as its background and no text.
    void riempiGriglia(vm::ui::FlexGrid &griglia, const QList<QStringList> &righe, int colonnaColore = -1,
                       const QList<int> &colori = {});
    // Titles and widths in twips of the columns; an empty title leaves the cell as it is.
    static void dimensionaGriglia(vm::ui::FlexGrid &griglia, const QList<std::pair<QString, int>> &colonne);
    static int twips(const QWidget *w);
    // The row clicked in RigheArt, highlighted but for the colour column, after the question about
    // the row shown when it has changes, and taken as the list read it (what its save compares
    // with); 0 for the title row, or when the row shown stays.
    int evidenziaRiga(int colonnaColore = -1);
    // The window's save of the entry row (Command2).
    virtual void registraRecord() = 0;
    // The boxes hold no stored row: Indice emptied, nothing read to compare with.
    void nessunaRiga();
    void pulisciEvidenziazione(int colonnaColore = -1);

    std::int32_t indiceMostrato() const;
    void errore(const QString &testo);
    // Shows the refusal and moves the focus to its box.
    void rifiuta(const rooms::Rifiuto &rifiuto);
    bool conferma(const QString &domanda);
    void operazioneEffettuata();
    // The deletion of the row shown, as every catalogue window asks it: `nessuna` when no row is
    // shown; then `inUso` (when given) with the code stored in the row, whatever its box holds
    // now, true when a guard refused it and told why; then the question. True when `cancella`
    // deleted the row. When it gives back the clash of another workstation's change since the list
    // read the row, the operator is told and offered to read it again (`ricarica`, given its key).
    using Cancella = std::function<bool(std::int32_t indice, std::optional<shared::AltraPostazione::Scontro> *scontro)>;
    bool cancellaMostrata(const QString &nessuna, const QString &domanda, const Cancella &cancella,
                          const std::function<QString(std::int32_t)> &codiceSalvato = {},
                          const std::function<bool(const QString &)> &inUso = {},
                          const std::function<void(std::int32_t)> &ricarica = {});

    shared::ContestoForm &m_ctx;
    rooms::TastiCampi *m_tasti = nullptr;
    bool m_riempimento = false; // a list is being filled: its cell moves load nothing
    vm::ui::RecordMostrato m_record;  // the entry as last loaded from the list or emptied
    shared::RigheCaricate m_elenco;   // RigheArt's rows as read
    shared::RigheCaricate m_caricata; // the row shown, as RigheArt read it; nothing for a new one
};

} // namespace vm::beach
