/*
 * Compares room lines and guest stays night by night and words the mismatches as one question in
 * Italian. trova starts from the rooms and looks for guests, fuori starts from the guests and
 * looks for rooms. Both mark nights in a vector of flags whose index 0 is the arrival night, and
 * the departure day is not a night. Their lists go to domanda, which returns an empty text when
 * both are empty.
 */
#include "bookings/NottiSenzaOspiti.h"

#include "bookings/CampiScheda.h"
#include "bookings/MappaAnagrafiche.h"
#include "bookings/RigheAnagrafiche.h"
#include "bookings/RigheCamere.h"

#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

namespace vm::bookings {

namespace {

using vm::DateTime;

// Day and month are padded to two digits, 5 March giving "05/03"; the year is left out.
QString giornoMese(const DateTime &giorno)
{
    return QStringLiteral("%1/%2").arg(giorno.day(), 2, 10, QLatin1Char('0')).arg(giorno.month(), 2, 10, QLatin1Char('0'));
}

// "la notte del 20/12", "le notti dal 18/12 al 19/12 e del 22/12": consecutive nights as one span.
QString nottiScritte(const QList<DateTime> &notti)
{
    // The list must hold at least one night, as takeLast below needs a span to take; trova and
    // fuori keep only entries that have some. A single night needs the singular wording.
    if (notti.size() == 1)
        return QStringLiteral("la notte del ") + giornoMese(notti.first());
    QStringList tratti;
    for (qsizetype i = 0; i < notti.size();) {
        qsizetype fine = i;
        // Extends the span while the next night is exactly one day later, which relies on
        // ascending order. For 18, 19 and 22 December the first pass stops at 19 and gives "dal
        // 18/12 al 19/12", the second gives "del 22/12".
        while (fine + 1 < notti.size() && notti.at(fine).daysTo(notti.at(fine + 1)) == 1)
            ++fine;
        tratti << (fine == i ? QStringLiteral("del ") + giornoMese(notti.at(i))
                             : QStringLiteral("dal %1 al %2").arg(giornoMese(notti.at(i)), giornoMese(notti.at(fine))));
        i = fine + 1;
    }
    // The last span is taken off so that it can be joined with " e " instead of a comma.
    const QString ultimo = tratti.takeLast();
    return QStringLiteral("le notti ") + (tratti.isEmpty() ? ultimo : tratti.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultimo);
}

} // namespace

QList<NottiSenzaOspiti::Camera> NottiSenzaOspiti::trova(const RigheCamere &camere, const RigheAnagrafiche &ospiti)
{
    using M = MappaAnagrafiche;
    QList<Camera> trovate;
    for (int r = 0; r < camere.conteggio(); ++r) {
        const QString numero = camere.cella(r, RigheCamere::NroCamera).trimmed();
        const std::optional<DateTime> arrivo = CampiScheda::data(camere.cella(r, RigheCamere::DataArrivo));
        const std::optional<DateTime> partenza = CampiScheda::data(camere.cella(r, RigheCamere::DataPartenza));
        // The order of the dates has to be checked before the vector is sized: a negative number
        // of days cast to size_t would ask for an enormous one.
        if (!camere.soggiorno(r) || numero.isEmpty() || !arrivo || !partenza || *partenza <= *arrivo)
            continue;
        // One flag for each night: a line from 18/12 to 21/12 has three, for the nights of 18, 19
        // and 20.
        std::vector<bool> occupata(size_t(arrivo->daysTo(*partenza)), false);
        bool conOspiti = false;
        for (int g = 0; g < ospiti.conteggio(); ++g) {
            if (ospiti.cella(g, M::NroCameraCliente).trimmed() != numero)
                continue;
            std::optional<DateTime> dal = CampiScheda::data(ospiti.cella(g, M::DataArrivo));
            std::optional<DateTime> al = CampiScheda::data(ospiti.cella(g, M::DataPartenza));
            // Dates that are missing, equal or reversed all count as no stay, so even one missing
            // date replaces both.
            if (!dal || !al || *al <= *dal) {
                dal = arrivo; // no stay of its own: the guest stays as the room does
                al = partenza;
            }
            // The limits count as outside: a guest leaving on the day the line begins shares no
            // night with it.
            if (*al <= *arrivo || *dal >= *partenza)
                continue; // a guest of another stay in the same room
            conOspiti = true;
            // Clamping to the line keeps the index inside the vector. For a line from 18/12 to
            // 22/12 and a guest from 17/12 to 20/12, flags 0 and 1 are set, and the nights of 20
            // and 21 stay open unless another guest covers them.
            for (DateTime notte = std::max(*dal, *arrivo); notte < std::min(*al, *partenza); notte = notte.addDays(1))
                occupata[size_t(arrivo->daysTo(notte))] = true;
        }
        if (!conOspiti)
            continue;
        Camera c{numero, *arrivo, *partenza, {}};
        for (size_t n = 0; n < occupata.size(); ++n)
            if (!occupata[n])
                c.notti << arrivo->addDays(std::int64_t(n));
        if (!c.notti.isEmpty())
            trovate << c;
    }
    return trovate;
}

QList<NottiSenzaOspiti::Ospite> NottiSenzaOspiti::fuori(const RigheCamere &camere, const RigheAnagrafiche &ospiti)
{
    using M = MappaAnagrafiche;
    QList<Ospite> trovati;
    for (int g = 0; g < ospiti.conteggio(); ++g) {
        const QString camera = ospiti.cella(g, M::NroCameraCliente).trimmed();
        const std::optional<DateTime> dal = CampiScheda::data(ospiti.cella(g, M::DataArrivo));
        const std::optional<DateTime> al = CampiScheda::data(ospiti.cella(g, M::DataPartenza));
        if (!dal || !al || *al <= *dal)
            continue; // no stay of its own
        // Here the flags count from the guest's arrival, not from the room's.
        std::vector<bool> coperta(size_t(dal->daysTo(*al)), false);
        for (int r = 0; r < camere.conteggio(); ++r) {
            const std::optional<DateTime> arrivo = CampiScheda::data(camere.cella(r, RigheCamere::DataArrivo));
            const std::optional<DateTime> partenza = CampiScheda::data(camere.cella(r, RigheCamere::DataPartenza));
            // A guest without a room is covered by any stay line. Reversed dates need no test
            // here, since the loop below then has no night to visit.
            if (!camere.soggiorno(r) || !arrivo || !partenza
                || (!camera.isEmpty() && camere.cella(r, RigheCamere::NroCamera).trimmed() != camera))
                continue;
            // Several lines can cover one stay between them: 18/12 to 20/12 and 20/12 to 22/12
            // leave no gap for a guest from 18/12 to 22/12. A line that does not overlap the stay
            // marks nothing.
            for (DateTime notte = std::max(*dal, *arrivo); notte < std::min(*al, *partenza); notte = notte.addDays(1))
                coperta[size_t(dal->daysTo(notte))] = true;
        }
        // The room is kept even when empty, because domanda chooses its wording by it.
        Ospite o{ospiti.cella(g, M::RagSociale).trimmed(), camera, {}};
        for (size_t n = 0; n < coperta.size(); ++n)
            if (!coperta[n])
                o.notti << dal->addDays(std::int64_t(n));
        if (!o.notti.isEmpty())
            trovati << o;
    }
    return trovati;
}

QString NottiSenzaOspiti::domanda(const QList<Camera> &camere, const QList<Ospite> &ospiti)
{
    if (camere.isEmpty() && ospiti.isEmpty())
        return {};
    QStringList frasi;
    for (const Camera &c : camere)
        frasi << QStringLiteral("la camera %1 è prenotata dal %2 al %3 ma nessun ospite vi soggiorna %4")
                     .arg(c.numero, giornoMese(c.arrivo), giornoMese(c.partenza), nottiScritte(c.notti));
    for (const Ospite &o : ospiti) {
        const QString camera = o.camera.isEmpty() ? QStringLiteral("nessuna camera della prenotazione è prenotata")
                                                  : QStringLiteral("la camera %1 non è prenotata").arg(o.camera);
        // All the texts go into a single arg call, so a "%1" within a guest's name is not taken
        // for a placeholder.
        frasi << QStringLiteral("l'ospite %1 soggiorna %2 ma %3 %4")
                     .arg(o.nome, nottiScritte(o.notti), camera,
                          o.notti.size() == 1 ? QStringLiteral("per quella notte") : QStringLiteral("per quelle notti"));
    }
    // Rooms come first, then guests, as clauses of one sentence parted by semicolons, so there is
    // one question however many mismatches were found.
    return QStringLiteral("Attenzione, ") + frasi.join(QStringLiteral("; ")) + QStringLiteral(". Registrare lo stesso?");
}

} // namespace vm::bookings
