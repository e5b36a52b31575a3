#pragma once

#include "companion/CampoStampa.h"
#include "companion/ImpostazioniPagina.h"

#include "shared/AltraPostazione.h"
#include "shared/RecordDichiarato.h"
#include "shared/RigheCaricate.h"

#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace vm::shared {
class GestoreErrori;
}

namespace vm::companion {

struct Ambiente;

// The layouts of the layout database: found by name, listed, loaded into the designer's boxes and
// records, stored, deleted. Every call opens the database and closes it again; reads hand each
// failing step to the shared error routine and go on as it answers; a save and a deletion are
// each one transaction, and when they fail the operator is told what was not done.
class ArchivioConfigurazioni
{
public:
    using Chiave = std::int32_t;

    ArchivioConfigurazioni(const Ambiente &ambiente, shared::GestoreErrori &errori);

    // The key a form's hidden key list holds in its text; 0 when it is empty or holds no key.
    static Chiave chiaveDelTesto(const QString &testo);
    // A layout as its save compares it, whole: its row, and its field rows tied to it by IndiceAssociato.
    static const shared::TabellaRecord &dichiarata();
    static const shared::TabellaRecord &campiDichiarati();

    // The key of the first layout of that name (compared as the archive compares texts); 0 when
    // there is none, nothing when the look-up failed.
    std::optional<Chiave> chiavePerNome(const QString &nome);
    // Whether a layout other than `esclusa` is stored under that name (compared as the archive
    // compares texts: "FATTURA" is "Fattura"); a new layout excludes key 0, which none has.
    bool esisteNome(const QString &nome, Chiave esclusa = 0);
    // Every layout that has a name, ascending by name: (name, key).
    QList<QPair<QString, Chiave>> elenco();

    // A stored layout as the designer loaded (or last stored) it, for its next save to compare
    // with what is stored then: another workstation may have changed or deleted it meanwhile.
    struct Caricata {
        shared::RigheCaricate riga;  // the layout's row
        shared::RigheCaricate campi; // its field rows
    };

    struct Caricamento {
        bool trovata = false;       // the layout row was there: the boxes now hold it
        QString immagine;           // the file holding its picture (empty file: no picture)
        QList<QPair<int, QString>> campi; // the fields read: number and section
        Caricata caricata;          // read with the boxes' values
    };
    // Loads layout `chiave`: a column that holds a value replaces the box's text or the record's
    // member, a NULL column leaves it as it is. Field rows numbered outside 1..222 are skipped.
    Caricamento carica(Chiave chiave, ImpostazioniPagina &pagina, RecordCampi &campi);

    // Whether a layout row is stored under the key (the save asks before changing one).
    bool memorizzata(Chiave chiave);

    enum class Esito { Registrata, NomeInUso, NonEseguita, AltraPostazione };
    struct Registrazione {
        Esito esito = Esito::NonEseguita;
        Chiave chiave = 0; // the layout's key once stored
        std::optional<shared::AltraPostazione::Scontro> scontro; // AltraPostazione: what happened
        Caricata caricata; // Registrata: the layout as stored now; AltraPostazione: as stored then
    };
    // Stores the layout shown: the row of `chiave` when it is stored, else a new row. Inside the
    // transaction, a layout of `confronto` whose row or field rows another workstation changed
    // since, or whose row it deleted, is the clash (AltraPostazione, nothing written); and the
    // name is checked again: no other layout may hold it (NomeInUso, nothing written). The
    // row's picture becomes the bytes of `fileImmagine` when that file exists. Then the field rows
    // of the layout are written again, one for each number n whose box `esisteCasella(n, section)`.
    Registrazione registra(Chiave chiave, const ImpostazioniPagina &pagina, const RecordCampi &campi,
                           const std::function<bool(int, const QString &)> &esisteCasella, const QString &fileImmagine,
                           const Caricata &confronto);

    // Deletes the layout row of `chiave` and its field rows, in one transaction. A layout of
    // `confronto` (as the designer loaded it) whose row or field rows another workstation changed,
    // or added to, since is not deleted: the clash comes back. One deleted there since loses
    // nothing: what is left of it goes. A layout the designer never loaded goes as it is stored.
    struct Cancellazione {
        bool eseguita = false; // the operation went through: deleted, or refused (conflitto)
        std::optional<shared::AltraPostazione::Conflitto> conflitto;
        explicit operator bool() const { return eseguita && !conflitto; }
    };
    Cancellazione cancella(Chiave chiave, const Caricata &confronto);

    // A layout a list still names, no longer stored: "Attenzione, il layout Fattura è stato
    // cancellato da un'altra postazione."
    static QString cancellataAltrove(const QString &nome);

    static constexpr const char *NonRegistrata = "La configurazione non è stata registrata.";
    static constexpr const char *NonCancellata = "La configurazione non è stata cancellata.";

private:
    const Ambiente &m_ambiente;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::companion
