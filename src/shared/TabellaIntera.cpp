/*
 * Maps the database's field types to the kinds a declared record's columns take. Each numbered
 * case returns directly, while Text, Memo and a value matching no case reach the final Testo.
 */
#include "shared/TabellaIntera.h"

namespace vm::shared {

TipoValore TabellaIntera::tipo(vm::db::FieldType campo)
{
    using vm::db::FieldType;
    switch (campo) {
    case FieldType::Long:
    case FieldType::Integer: return TipoValore::Intero;
    case FieldType::Double: return TipoValore::Numero;
    case FieldType::Date: return TipoValore::Data;
    case FieldType::Boolean: return TipoValore::SiNo;
    case FieldType::LongBinary: return TipoValore::Binario;
    case FieldType::Text:
    case FieldType::Memo: break;
    }
    return TipoValore::Testo;
}

} // namespace vm::shared
