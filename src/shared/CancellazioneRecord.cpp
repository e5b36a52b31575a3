#include "shared/CancellazioneRecord.h"

#include "shared/GestoreErrori.h"
#include "shared/RegistrazioneRecord.h"

#include "db/Database.h"

namespace vm::shared {

namespace {

// The columns of a set of rows that an area works out by itself.
QStringList calcolateDi(const TabellaRecord &t)
{
    QStringList nomi;
    for (const ColonnaRecord &c : t.colonne())
        if (c.ruolo == RuoloColonna::Calcolata)
            nomi << c.nome;
    return nomi;
}

} // namespace

std::optional<AltraPostazione::Stato> RegistrazioneRecord::cancella(const vm::db::Database &db, const RecordDichiarato &record,
                                                                    std::int64_t chiave, const RecordLetto &caricato,
                                                                    const RigaRecord &mostrata)
{
    const TabellaRecord &t = record.testata();
    if (caricato.letto() && caricato.chiave() == chiave) {
        const RecordLetto ora = caricato.rileggi(db);
        const RigheCaricate &prima = caricato.righeTestata();
        const RigheCaricate &adesso = ora.righeTestata();
        if (!prima.contiene(chiave) && adesso.contiene(chiave))
            return AltraPostazione::Stato::Modificata;
        if (prima.contiene(chiave) && adesso.contiene(chiave)) {
            const auto &colonne = t.colonne();
            for (int c = 0; c < int(colonne.size()); ++c) {
                const ColonnaRecord &col = colonne[size_t(c)];
                if (col.ruolo != RuoloColonna::Propria && col.ruolo != RuoloColonna::DalForm)
                    continue; // a total follows its rows, which are compared
                if (prima.cambiata(adesso, chiave, col.nome)
                    && !(mostrata.tabella() && TabellaRecord::stessoValore(adesso.valore(chiave, col.nome), mostrata.valore(c))))
                    return AltraPostazione::Stato::Modificata;
            }
        }
        // Every row that goes with the record, shown on the form or not: one added or changed
        // since stops the delete; one gone since is no loss. What the areas work out on a row (a
        // flag another window sets by itself) is no change of it.
        for (size_t ti = 0; ti < record.tabelleFiglie().size(); ++ti) {
            const RigheCaricate &righePrima = caricato.righeTabella(int(ti));
            const RigheCaricate &righeOra = ora.righeTabella(int(ti));
            if (!righePrima.aggiunte(righeOra).isEmpty())
                return AltraPostazione::Stato::Modificata;
            QStringList calcolate;
            for (size_t p = 0; p < record.parti().size(); ++p)
                if (record.tabellaDi(int(p)) == int(ti))
                    calcolate << calcolateDi(record.parti()[p]);
            for (const std::int64_t k : righePrima.chiavi())
                if (righePrima.stato(righeOra, k, calcolate) == RigheCaricate::Stato::Modificata)
                    return AltraPostazione::Stato::Modificata;
        }
    }
    db.execute(QStringLiteral("DELETE FROM ") + t.tabella() + QStringLiteral(" WHERE ") + t.chiave() + QStringLiteral(" = ?"), {chiave});
    for (const RecordDichiarato::TabellaFiglia &f : record.tabelleFiglie())
        db.execute(QStringLiteral("DELETE FROM ") + f.tabella + QStringLiteral(" WHERE ") + f.legame + QStringLiteral(" = ?"), {chiave});
    return std::nullopt;
}

bool CancellaRecordCaricato(GestoreErrori &errori, const QString &percorso, const QString &seNonEseguita, const RecordDichiarato &record,
                            std::int64_t chiave, const RecordLetto &caricata, const RigaRecord &mostrata, const QString &nome,
                            const QString &colonnaNumero, std::optional<AltraPostazione::Conflitto> &conflitto)
{
    conflitto.reset();
    // Named as loaded (as shown, when it was not found).
    QString numero;
    if (caricata.trovato())
        numero = QString::number(caricata.testata()[colonnaNumero].toLong());
    else if (mostrata.tabella())
        numero = QString::number(mostrata[colonnaNumero].toLong());
    const bool fatto = errori.write(percorso, seNonEseguita, [&](const vm::db::Database &db) {
        conflitto.reset();
        if (const auto stato = RegistrazioneRecord::cancella(db, record, chiave, caricata, mostrata))
            conflitto = AltraPostazione::Conflitto{{nome + numero}, *stato};
    });
    return fatto && !conflitto;
}

} // namespace vm::shared
