#include "switchboard/ImpostazioniCentralino.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/TextRules.h"

namespace vm::switchboard {

namespace {

const QStringList kColonne{QStringLiteral("AbilitaGestioneCentralinoTelefonico"), QStringLiteral("Centralino"),
                           QStringLiteral("CostoAScattoCentralino"),           QStringLiteral("CostoAlMinutoCentralino"),
                           QStringLiteral("SecondiAggiornamentoCentralino"),   QStringLiteral("UtilizzaTabelladiCorrispondenzaCamere")};

// The clash when the six columns of the rows read now differ from `caricata`, the row read is gone,
// or a row came where none was read; the rest of the row belongs to the settings form.
std::optional<vm::shared::AltraPostazione::Scontro> scontro(const vm::shared::RigheCaricate &caricata, vm::shared::RigheCaricate ora)
{
    using Stato = vm::shared::RigheCaricate::Stato;
    if (!caricata.letta())
        return std::nullopt;
    bool cambiata = caricata.vuota() && !ora.vuota();
    for (const std::int64_t chiave : caricata.chiavi())
        cambiata = cambiata || caricata.statoSu(ora, chiave, kColonne) != Stato::Invariata;
    if (!cambiata)
        return std::nullopt;
    const Stato stato = !caricata.vuota() && ora.vuota() ? Stato::Cancellata : Stato::Modificata;
    return vm::shared::AltraPostazione::Scontro{{{QStringLiteral("la configurazione del centralino"), true}, stato}, std::move(ora)};
}

} // namespace

bool ImpostazioniCentralino::intervalloValido(const QString &testo)
{
    return vm::db::TextRules::val(testo) == Secondi;
}

QString ImpostazioniCentralino::testoCosto(const std::optional<double> &costo)
{
    return costo ? shared::FormattaValuta(*costo) : QString();
}

QString ImpostazioniCentralino::testoSecondi(double secondi)
{
    return vm::db::TextRules::textOfNumber(secondi);
}

shared::RegolaNumero ImpostazioniCentralino::regolaSecondi()
{
    shared::RegolaNumero regola;
    regola.minimo = 0;
    return regola;
}

std::optional<ImpostazioniCentralino> ImpostazioniCentralino::carica(const vm::shared::StatoGlobale &stato,
                                                                     vm::shared::GestoreErrori &errori,
                                                                     vm::shared::RigheCaricate *lettura)
{
    const auto db = errori.open(stato.programma.PercorsoArchivio);
    if (!db)
        return std::nullopt;
    std::optional<ImpostazioniCentralino> letti;
    errori.step([&] {
        letti.reset();
        const vm::db::ReadSnapshot istantanea(*db);
        if (lettura)
            *lettura = vm::shared::RigheCaricate::leggi(*db, {QStringLiteral("Configurazioni"), QString(), {}});
        const vm::db::Recordset rs = db->openRecordset(
            QStringLiteral("SELECT AbilitaGestioneCentralinoTelefonico, Centralino, CostoAScattoCentralino,"
                           " CostoAlMinutoCentralino, SecondiAggiornamentoCentralino, UtilizzaTabelladiCorrispondenzaCamere"
                           " FROM Configurazioni") + vm::db::firstRowsClause(1));
        if (rs.eof())
            return;
        // A cost is the amount the form shows, with its two decimals.
        const auto costo = [](const vm::db::Value &v) {
            return v.isNull() ? std::nullopt : shared::LeggiNumeroDigitato(testoCosto(v.toDouble()));
        };
        ImpostazioniCentralino i;
        i.AbilitaGestioneCentralinoTelefonico = rs.value(0).toLong() == 1;
        i.Centralino = rs.value(1).toString();
        i.CostoAScattoCentralino = costo(rs.value(2));
        i.CostoAlMinutoCentralino = costo(rs.value(3));
        if (!rs.value(4).isNull())
            i.SecondiAggiornamentoCentralino = rs.value(4).toDouble();
        i.UtilizzaTabelladiCorrispondenzaCamere = rs.value(5).toLong() == 1;
        letti = i;
    });
    return letti;
}

bool ImpostazioniCentralino::salva(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori,
                                   const vm::shared::RigheCaricate &caricata,
                                   std::optional<vm::shared::AltraPostazione::Scontro> *scontroAltrove) const
{
    return errori.write(stato.programma.PercorsoArchivio, QStringLiteral("Le impostazioni del centralino non sono state salvate."),
                        [&](const vm::db::Database &db) {
                            if (scontroAltrove) {
                                *scontroAltrove = caricata.letta() ? scontro(caricata, caricata.rileggi(db)) : std::nullopt;
                                if (*scontroAltrove)
                                    return;
                            }
                            vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Configurazioni"));
                            if (rs.eof())
                                rs.addNew();
                            else
                                rs.edit();
                            rs.setValue(QStringLiteral("AbilitaGestioneCentralinoTelefonico"), AbilitaGestioneCentralinoTelefonico ? 1 : 0);
                            rs.setValue(QStringLiteral("Centralino"), Centralino);
                            rs.setValue(QStringLiteral("CostoAScattoCentralino"), CostoAScattoCentralino.value_or(0));
                            rs.setValue(QStringLiteral("CostoAlMinutoCentralino"), CostoAlMinutoCentralino.value_or(0));
                            rs.setValue(QStringLiteral("SecondiAggiornamentoCentralino"), SecondiAggiornamentoCentralino);
                            rs.setValue(QStringLiteral("UtilizzaTabelladiCorrispondenzaCamere"),
                                        UtilizzaTabelladiCorrispondenzaCamere ? 1 : 0);
                            rs.update();
                        });
}

} // namespace vm::switchboard
