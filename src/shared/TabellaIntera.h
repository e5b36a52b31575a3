#pragma once

#include "shared/RecordDichiarato.h"

#include "db/FieldType.h"
#include "db/Schema.h"

#include <QString>

namespace vm::shared {

// A table whose rows a save compares whole, whichever window writes which column (the settings
// row, a page layout with its fields): declared from its own layout, each column but the counter
// of the kind the layout gives it, so that a column the layout gains is compared too.
class TabellaIntera
{
public:
    static TipoValore tipo(vm::db::FieldType campo);

    template <class Campi>
    static TabellaRecord dichiarata(const QString &tabella, const Campi &campi, const QString &chiave = QStringLiteral("Indice"))
    {
        TabellaRecord t(tabella, chiave);
        for (const vm::db::FieldDef &f : campi)
            if (!f.autoNumber && f.name.compare(chiave, Qt::CaseInsensitive) != 0)
                t.colonne(RuoloColonna::Propria, tipo(f.type), {f.name.toLatin1().constData()});
        return t;
    }
};

} // namespace vm::shared
