/*
 * Converts between the stored settings row and the form's texts by control name, walking the one
 * list CampiConfigurazione::campi() in both directions so that loading and saving cover the same
 * fields. Reading goes through a lookup function, which lets the same code serve a real row and no
 * row at all. Writing only sets values: the caller opens the edit and calls update.
 */
#include "settings/RigaConfigurazioni.h"

#include "settings/CampiConfigurazione.h"

#include "db/Recordset.h"

namespace vm::settings {

using Tipo = CampiConfigurazione::Tipo;

SchedaConfigurazione RigaConfigurazioni::leggi(const Campo &campo)
{
    SchedaConfigurazione s;
    for (const CampiConfigurazione::Campo &c : CampiConfigurazione::campi()) {
        std::optional<vm::db::Value> valore;
        try {
            valore = campo(c.nome);
        } catch (...) {
            valore.reset(); // a field that cannot be read counts as Null
        }
        // A Null field marked comePrima gets no entry at all, and scrivi later skips a control
        // without one.
        if (valore && !valore->isNull())
            s.imposta(c.controllo, CampiConfigurazione::mostra(c.tipo, *valore));
        else if (!c.comePrima)
            s.imposta(c.controllo, c.tipo == Tipo::Casella || c.tipo == Tipo::Booleano ? QStringLiteral("0") : c.predefinito);
    }
    if (!s.spuntato(QStringLiteral("ProceduraManualeSky")) && !s.spuntato(QStringLiteral("ProceduraAutomaticaSky")))
        s.spunta(QStringLiteral("ProceduraManualeSky"), true);
    return s;
}

SchedaConfigurazione RigaConfigurazioni::vuota()
{
    return leggi([](const QString &) { return std::optional<vm::db::Value>(); });
}

RigaConfigurazioni::Campo RigaConfigurazioni::campiDi(const vm::db::Recordset &riga)
{
    // The lambda holds riga by reference, so the recordset must outlive the Campo returned.
    return [&riga](const QString &nome) -> std::optional<vm::db::Value> {
        if (riga.eof() || !riga.hasField(nome))
            return std::nullopt;
        return riga.value(nome);
    };
}

void RigaConfigurazioni::scrivi(const SchedaConfigurazione &scheda, vm::db::Recordset &riga)
{
    for (const CampiConfigurazione::Campo &c : CampiConfigurazione::campi()) {
        if (scheda.contiene(c.controllo))
            riga.setValue(c.nome, CampiConfigurazione::valore(c.tipo, scheda.testo(c.controllo)));
    }
    riga.setValue(QStringLiteral("ValIva0"), 0.0);
}

} // namespace vm::settings
