#pragma once

#include "documents/RighePagamenti.h"

#include "shared/RigheCaricate.h"

#include "db/DateTime.h"
#include "db/Value.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vm::db {
class Database;
}

namespace vm::documents {

// The selection of the document utilities (UtilityDoc): the numbered headers of Testate by type,
// date range, number range and customer name, in the order type, date, number. The selection is
// kept as its values, not as query text: the count on screen and the bulk deletion read the same
// values, and each deletion checks again that its document still belongs to them.
class SelezioneDocumenti
{
public:
    QString TipoDoc;    // empty: every type
    std::optional<vm::DateTime> DaData;
    std::optional<vm::DateTime> AData;
    double DaNro = 0;   // 0: no bound
    double ANro = 0;
    QString RagSociale; // empty: every customer

    // The selection from the boxes as typed: blank boxes, texts that are no date and numbers
    // that are not above 0 set no condition.
    static SelezioneDocumenti daCampi(const QString &tipo, const QString &daData, const QString &aData, const QString &daNro,
                                      const QString &aNro, const QString &ragSociale);

    // "NroDoc > 0" and the conditions set, with their values in the same order.
    QString condizione() const;
    vm::db::Params parametri() const;

    std::vector<ChiaveDocumento> chiavi(const vm::db::Database &db) const;
    int conta(const vm::db::Database &db) const;
    // The headers the selection picks now, read whole: what the count shows and the deletion
    // deletes, each compared with what is stored when its turn comes.
    shared::RigheCaricate leggi(const vm::db::Database &db) const;
    // Whether the stored document of the key still belongs to the selection.
    bool comprende(const vm::db::Database &db, const ChiaveDocumento &chiave) const;

    // What NroDocSel shows for a count.
    static QString TestoConteggio(int documenti);

    // At most 99 names of the guest registry, in name order, from `testo` onwards.
    static QStringList NomiAnagrafica(const vm::db::Database &db, const QString &testo);
};

} // namespace vm::documents
