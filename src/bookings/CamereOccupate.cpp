#include "bookings/CamereOccupate.h"

#include "bookings/RegistrazionePrenotazione.h"

#include "shared/AvailabilityRules.h"

#include "db/Database.h"

#include <QStringList>

#include <algorithm>

namespace vm::bookings {

namespace {

// Lines asked in one statement at most: well inside the values a statement may bind.
constexpr size_t kPerVolta = 500;

} // namespace

std::vector<bool> CamereOccupate::occupate(const vm::db::Database &db, std::int32_t escludi, const std::vector<Richiesta> &richieste)
{
    std::vector<bool> prese(richieste.size(), false);
    if (richieste.empty())
        return prese;
    // One row of values for each line asked: its place, its room and the values of the rule of the
    // nights near its period, which every line's rule takes in the same order.
    // Lines over the same days (a group's rooms) share the rule's values: bound once.
    using shared::AvailabilityRules;
    const Richiesta &prima = richieste.front();
    const AvailabilityRules::SqlCondition regola = AvailabilityRules::roomNightsNearCondition(prima.dal, prima.al);
    const bool stessiGiorni = std::all_of(richieste.begin(), richieste.end(), [&](const Richiesta &r) {
        return r.dal.dateOnly() == prima.dal.dateOnly() && r.al.dateOnly() == prima.al.dateOnly();
    });
    for (size_t primo = 0; primo < richieste.size(); primo += kPerVolta) {
        const size_t fine = std::min(richieste.size(), primo + kPerVolta);
        vm::db::Params params;
        params.reserve((fine - primo) * (stessiGiorni ? 2 : 10) + 3 + regola.params.size());
        for (size_t i = primo; i < fine; ++i) {
            params.emplace_back(static_cast<long long>(i));
            params.emplace_back(richieste[i].camera);
            if (!stessiGiorni)
                AvailabilityRules::appendRoomNightsNearParams(params, richieste[i].dal, richieste[i].al);
        }
        params.emplace_back(escludi);
        params.emplace_back(escludi);
        params.emplace_back(QString::fromLatin1(RegistrazionePrenotazione::TipoCamera));
        if (stessiGiorni)
            params.insert(params.end(), regola.params.begin(), regola.params.end());
        for (const QString &riga : db.columnTexts(testo(regola.text, fine - primo, stessiGiorni), params))
            prese[size_t(riga.toLongLong())] = true;
    }
    return prese;
}

QString CamereOccupate::testo(const QString &regola, size_t righe, bool stessiGiorni)
{
    // The same rule and number and kind of lines give the same statement: the last one is kept.
    thread_local QString ultimaRegola;
    thread_local size_t ultimeRighe = 0;
    thread_local bool ultimiGiorni = false;
    thread_local QString ultimo;
    if (!ultimo.isEmpty() && righe == ultimeRighe && stessiGiorni == ultimiGiorni && regola == ultimaRegola)
        return ultimo;
    QStringList colonne{QStringLiteral("riga"), QStringLiteral("camera")};
    QString periodo;
    for (const QChar c : regola) {
        if (c != u'?' || stessiGiorni) {
            periodo += c;
            continue;
        }
        colonne << QStringLiteral("p%1").arg(colonne.size() - 2);
        periodo += QStringLiteral("r.") + colonne.back();
    }
    const QString segni = u'(' + QStringList(colonne.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + u')';
    // Each line, in turn, joined with the room lines stored that take its room: the stored lines
    // are read once for all of them, each line named once however many it finds. The lines of the
    // booking being saved take no part; a line that belongs to no booking does. That is asked
    // first: the booking's own lines, which every room of it finds near its period on both of the
    // room's indexes, are then left at the first value read of their row, before the texts
    // compared by the archive's rules.
    ultimo = QStringLiteral("WITH r(") + colonne.join(QStringLiteral(", ")) + QStringLiteral(") AS (VALUES ")
             + QStringList(qsizetype(righe), segni).join(QStringLiteral(", "))
             + QStringLiteral(") SELECT DISTINCT r.riga FROM r CROSS JOIN TabellaMovimenti WHERE"
                              " (? = 0 OR IndicePrenotazioneAssociata IS NULL OR IndicePrenotazioneAssociata <> ?)"
                              " AND PrenotazioneChiusa = 0 AND NroCamera = r.camera AND Tipo = ? AND ")
             + periodo;
    ultimaRegola = regola;
    ultimeRighe = righe;
    ultimiGiorni = stessiGiorni;
    return ultimo;
}

} // namespace vm::bookings
