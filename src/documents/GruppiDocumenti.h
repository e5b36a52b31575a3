#pragma once

#include "shared/AltraPostazione.h"
#include "shared/RecordDichiarato.h"
#include "shared/RigheCaricate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::documents {

// The numbering groups of TabellaDocumenti as the groups form keeps them: a group is a name and
// up to ten document types, one row per filled slot (IndiceGruppo 0 to 9), replaced as a whole on
// every registration. A type stands in one group only: a registration that would put a type (in
// any letter case) into a second group is refused. Names and types are stored as typed.
//
// Each call opens the archive at PercorsoArchivio. Reads that fail give nothing; every write is
// one transaction, and on failure nothing of it stays and the operator is told.
class GruppiDocumenti
{
public:
    static constexpr int NumeroSlot = 10;
    using Slot = std::array<QString, NumeroSlot>;
    // The longest type a document can carry (Testate.TipoDoc, company suffix included).
    static constexpr int LunghezzaMassimaTipo = 50;

    GruppiDocumenti(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // The names of the groups, ascending.
    QStringList NomiGruppi() const;
    // The types of a group in their slots; slots without a row are empty. `lettura`, when given,
    // takes the group's rows whole, as read at the same moment, for the save to compare.
    Slot TipiDelGruppo(const QString &gruppo, shared::RigheCaricate *lettura = nullptr) const;
    // What the slots offer: "Fattura", "Ricevuta Fiscale", then every other type the documents
    // carry, ascending.
    QStringList TipiProposti() const;
    // The filled slots whose type (compared in upper case) stands in another group.
    QList<int> SlotInConflitto(const QString &gruppo, const Slot &slot) const;

    struct Registrazione {
        bool scritta = false;
        QList<int> conflitti; // refused: these slots' types stand in another group
        QList<int> troppoLunghi; // refused: these slots' types are longer than a document's type
        std::optional<shared::AltraPostazione::Scontro> scontro; // nothing written: see below
        shared::RigheCaricate lette; // the rows written, for the next save to compare
    };
    // Replaces the group's rows with one row per filled slot, the clash check repeated inside the
    // write. Slots holding only blanks are skipped. A group the form read (`lette`, the rows as
    // read) is compared whole with `confronto` (the same, or as stored when the operator was
    // asked): a row changed, deleted or added since by another workstation writes nothing and
    // answers the clash; only the rows read are replaced, those added since stay. A group not read
    // is replaced whole.
    Registrazione RegistraGruppo(const QString &gruppo, const Slot &slot, const shared::RigheCaricate &confronto = {},
                                 const shared::RigheCaricate &lette = {});
    // Deletes the group's rows (there may be none). False when nothing was deleted: the write
    // failed, or the group is the one the form read (`lette`) and another workstation changed,
    // took out or added a row of it since (the clash in `conflitto`). A group gone since is no loss.
    bool CancellaGruppo(const QString &gruppo, const shared::RigheCaricate &lette = {},
                        std::optional<shared::AltraPostazione::Conflitto> *conflitto = nullptr);
    // Replaces every group, of every company, with "Fatturazione": "Fattura" and
    // "Fattura Accompagnatoria". False when the write failed.
    bool ImpostaParametriStandard();
    // A group as its save compares it: the rows of TabellaDocumenti its name ties, each a slot and its type.
    static const shared::TabellaRecord &dichiarato();
    static QString GruppoStandard() { return QStringLiteral("Fatturazione"); }
    static Slot SlotStandard();

    // Whether a slot's type is longer than a document's type can be (trailing blanks, which no
    // comparison counts, aside).
    static bool TroppoLungo(const QString &tipo);
    // Whether another filled slot holds the type of slot i, in upper case.
    static bool Ripetuto(const Slot &slot, int i);

private:
    QList<int> conflitti(const vm::db::Database &db, const QString &gruppo, const Slot &slot) const;
    // Inside the registration: the rows written (in `esito.lette`), or the clash in `esito`.
    static void scriviGruppo(const vm::db::Database &db, const QString &gruppo, const Slot &slot,
                             const shared::RigheCaricate &confronto, const shared::RigheCaricate &lette, Registrazione &esito);

    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::documents
