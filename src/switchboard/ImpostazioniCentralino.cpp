/*
 * Moves the six switchboard settings between the Configurazioni table and the struct the form
 * works with. carica reads, at one moment, both the typed values and the table's rows as they
 * stand; the caller keeps those rows and hands them back to salva. salva passes them to the shared
 * registration with the columns named by dichiarate(), and scriviColonne does the writing inside
 * that operation. A caller that wants to hear of a clash with another workstation must give salva
 * both the rows and a place for the clash.
 */
#include "switchboard/ImpostazioniCentralino.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/RegistrazioneInsieme.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/TextRules.h"

namespace vm::switchboard {

// Only the leading number counts, so "60 sec" passes and "6" does not.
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
    // Only the lower bound is set here: 30 satisfies this rule and is still refused by
    // intervalloValido, which wants exactly 60.
    regola.minimo = 0;
    return regola;
}

const shared::TabellaRecord &ImpostazioniCentralino::dichiarate()
{
    using shared::TipoValore;
    // Built on the first call and shared afterwards. The names must stay in step with the SELECT
    // in carica and the columns set in scriviColonne: a column written but not declared here would
    // be left out of the comparison with other workstations.
    static const shared::TabellaRecord t =
        shared::TabellaRecord(QStringLiteral("Configurazioni"))
            .proprie(TipoValore::Intero, {"AbilitaGestioneCentralinoTelefonico", "UtilizzaTabelladiCorrispondenzaCamere"})
            .proprie(TipoValore::Testo, {"Centralino"})
            .proprie(TipoValore::Numero, {"CostoAScattoCentralino", "CostoAlMinutoCentralino", "SecondiAggiornamentoCentralino"});
    return t;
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
        // Emptied at the start of the step, so that a run ending early, or one repeated, cannot
        // return values from a previous run.
        letti.reset();
        // Both reads below belong to one snapshot. Without it another workstation could save
        // between them, and the rows kept for the comparison would be newer than the values shown,
        // hiding that change from the save.
        const vm::db::ReadSnapshot istantanea(*db);
        if (lettura)
            *lettura = vm::shared::RegistrazioneInsieme::leggi(*db, dichiarate());
        // The fields are fetched below by position, 0 to 5, so the order of the columns in this
        // SELECT must match the calls to rs.value.
        const vm::db::Recordset rs = db->openRecordset(
            QStringLiteral("SELECT AbilitaGestioneCentralinoTelefonico, Centralino, CostoAScattoCentralino,"
                           " CostoAlMinutoCentralino, SecondiAggiornamentoCentralino, UtilizzaTabelladiCorrispondenzaCamere"
                           " FROM Configurazioni") + vm::db::firstRowsClause(1));
        // With no settings row the result stays empty, but `lettura` has been filled by now, so a
        // later save can still compare against a table that had none.
        if (rs.eof())
            return;
        // A cost is the amount the form shows, with its two decimals.
        const auto costo = [](const vm::db::Value &v) {
            // A Null stays without a value, which leaves the box empty; it does not turn into a
            // cost of zero.
            return v.isNull() ? std::nullopt : shared::LeggiNumeroDigitato(testoCosto(v.toDouble()));
        };
        ImpostazioniCentralino i;
        // Only a stored 1 means on; another non-zero number, such as -1, reads as off.
        i.AbilitaGestioneCentralinoTelefonico = rs.value(0).toLong() == 1;
        i.Centralino = rs.value(1).toString();
        i.CostoAScattoCentralino = costo(rs.value(2));
        i.CostoAlMinutoCentralino = costo(rs.value(3));
        // A Null leaves the 60 seconds the struct starts with.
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
    // The body ends normally on a clash too, so the caller has to look at `scontroAltrove` as well
    // as at the returned value.
    return errori.write(stato.programma.PercorsoArchivio, QStringLiteral("Le impostazioni del centralino non sono state salvate."),
                        [&](const vm::db::Database &db) {
                            // The loaded rows take part only when the caller gave a place for the
                            // clash; otherwise an empty set goes in and `caricata` is ignored.
                            const auto scontro = vm::shared::RegistrazioneInsieme::registra(
                                db, dichiarate(), scontroAltrove ? caricata : vm::shared::RigheCaricate(),
                                {QStringLiteral("la configurazione del centralino"), true}, [&](const vm::shared::RigheCaricate &) {
                                    scriviColonne(db);
                                });
                            // Assigned on each completed run, with or without a clash, so an older
                            // clash in the caller's variable is replaced.
                            if (scontroAltrove)
                                *scontroAltrove = scontro;
                        });
}

void ImpostazioniCentralino::scriviColonne(const vm::db::Database &db) const
{
    // The archive's one settings row: added only to an archive that has none yet.
    vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Configurazioni"));
    if (rs.eof())
        rs.addNew();
    else
        rs.edit();
    // Written as 1 or 0 because carica accepts only 1 as on.
    rs.setValue(QStringLiteral("AbilitaGestioneCentralinoTelefonico"), AbilitaGestioneCentralinoTelefonico ? 1 : 0);
    rs.setValue(QStringLiteral("Centralino"), Centralino);
    // A cost without a value is not kept as Null: after a save the next load finds 0, and the box
    // is no longer empty.
    rs.setValue(QStringLiteral("CostoAScattoCentralino"), CostoAScattoCentralino.value_or(0));
    rs.setValue(QStringLiteral("CostoAlMinutoCentralino"), CostoAlMinutoCentralino.value_or(0));
    rs.setValue(QStringLiteral("SecondiAggiornamentoCentralino"), SecondiAggiornamentoCentralino);
    rs.setValue(QStringLiteral("UtilizzaTabelladiCorrispondenzaCamere"), UtilizzaTabelladiCorrispondenzaCamere ? 1 : 0);
    rs.update();
}

} // namespace vm::switchboard
