/*
 * Works out where the beach map's cells fall on the form and reads from the archive what the map
 * draws. Each reading opens the archive, then runs its queries inside the error handler's step,
 * where the result is emptied before it is filled. Leggi and ArticoloOccupato count the same
 * lines, those of type PrenotazioneArticolo that pass daysCondition for the period, so they agree
 * on which places are taken. Calendario reads a place's lines of every type and matches them to
 * days in memory.
 */
#include "beach/MappaSpiaggia.h"

#include "shared/AvailabilityRules.h"
#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/TextRules.h"

#include <QHash>

#include <algorithm>

namespace vm::beach {

namespace {

using vm::db::Value;

// The picture names and sizes of an article type in its two states; Leggi picks one set by the
// place's occupancy.
struct Tipologia {
    QString libero, occupato;
    double larghezzaLibero = 0, altezzaLibero = 0, larghezzaOccupato = 0, altezzaOccupato = 0;
};

} // namespace

GeometriaMappa GeometriaMappa::calcola(int righe, int colonne, double larghezzaForm, double altezzaForm)
{
    GeometriaMappa g;
    // 10 rows by 12 columns give 14 >= 12, the tall case: on a form 16000 wide and 13850 high a
    // cell is 11000 / 11 = 1000 and the left offset 8000 - 6000 = 2000. With 5 rows by 10 columns,
    // 7 < 10 is the wide case: a width of 12000 gives cells of 12000 / 12 = 1000.
    if (righe * 1.4 >= colonne) {
        g.cella = (altezzaForm - Alto) / (righe + 1);
        g.sinistra = larghezzaForm / 2 - colonne * g.cella / 2;
    } else {
        g.cella = larghezzaForm / (colonne + 2);
        g.sinistra = g.cella;
    }
    return g;
}

MappaSpiaggia::MappaSpiaggia(const shared::StatoGlobale &stato, shared::GestoreErrori &errori) : m_stato(stato), m_errori(errori)
{
}

std::optional<vm::db::Database> MappaSpiaggia::apri() const
{
    return m_db ? m_db : m_errori.open(m_stato.programma.PercorsoArchivio);
}

QString MappaSpiaggia::statoPagamento(const Value &saldato, const Value &totaleAcconto)
{
    // Saldato is null also when the left joins of Leggi find no booking for the line, so such a
    // place gets no payment text.
    if (saldato.isNull())
        return QString();
    if (saldato.toLong() == 1)
        return QStringLiteral("Saldato");
    if (saldato.toLong() != 0 || totaleAcconto.isNull())
        return QString();
    return totaleAcconto.toDouble() != 0 ? QStringLiteral("Acconto") : QStringLiteral("Non Saldato");
}

std::vector<PostoMappa> MappaSpiaggia::Leggi(const vm::DateTime &dal, const vm::DateTime &al, bool pagamenti) const
{
    std::vector<PostoMappa> posti;
    const std::optional<vm::db::Database> db = apri();
    if (!db)
        return posti;
    m_errori.step([&] {
        // Emptied inside the step, so that a repeated run of the body would not list the places
        // twice.
        posti.clear();
        QHash<QString, Tipologia> tipologie; // the first row of each code, by the free picture's name
        {
            vm::db::Recordset rs = db->openRecordset(QStringLiteral(
                "SELECT CodiceArticolo, PercorsoImmagineArticoloLibero, PercorsoImmagineArticoloOccupato, LarghezzaArticoloLibero,"
                " AltezzaArticoloLibero, LarghezzaArticoloOccupato, AltezzaArticoloOccupato"
                " FROM TabellaTipologieArticoliSpiaggia ORDER BY PercorsoImmagineArticoloLibero, Indice"));
            for (; !rs.eof(); rs.moveNext()) {
                const QString chiave = vm::db::TextRules::key(rs.value(0).toString());
                // Rows sharing a key keep the first one read; the query's order makes that the
                // lowest Indice among equal picture names.
                if (!tipologie.contains(chiave))
                    tipologie.insert(chiave, {rs.value(1).toString(), rs.value(2).toString(), rs.value(3).toDouble(),
                                              rs.value(4).toDouble(), rs.value(5).toDouble(), rs.value(6).toDouble()});
            }
        }
        // Each place with the first of its place lines in the period (in the table's order) and that
        // line's booking: one query, the lines of the period grouped by place.
        const shared::AvailabilityRules::SqlCondition periodo = shared::AvailabilityRules::daysCondition(dal, al);
        // Taking min(Indice) per place before joining the lines leaves one booking line for each
        // place, however many meet the period. The left joins keep the free places, whose Primo is
        // null. The period's condition holds the statement's only placeholders, so its parameters
        // are passed alone.
        vm::db::Recordset rs = db->openRecordset(
            QStringLiteral("SELECT s.CodiceArticolo, s.Numero, s.X, s.Y, o.Primo, p.Saldato, p.TotaleAcconto"
                           " FROM TabellaStrutturaSpiaggia s"
                           " LEFT JOIN (SELECT CodiceArticolo, Numero, min(Indice) AS Primo FROM TabellaMovimentiSpiaggia"
                           " WHERE Tipo = 'PrenotazioneArticolo' AND ")
                + periodo.text
                + QStringLiteral(" GROUP BY CodiceArticolo, Numero) o ON o.CodiceArticolo = s.CodiceArticolo AND o.Numero = s.Numero"
                                 " LEFT JOIN TabellaMovimentiSpiaggia m ON m.Indice = o.Primo"
                                 " LEFT JOIN TabellaPrenotazioniSpiaggia p ON p.Indice = m.IndicePrenotazioneAssociata"
                                 " WHERE s.CodiceArticolo <> '' ORDER BY s.Indice"),
            periodo.params);
        for (; !rs.eof(); rs.moveNext()) {
            PostoMappa posto;
            posto.codiceArticolo = rs.value(0).toString();
            posto.numero = rs.value(1).toString();
            posto.x = int(rs.value(2).toLong());
            posto.y = int(rs.value(3).toLong());
            // Occupancy rests on the line, not on its booking: a line whose booking is not found
            // still takes the place.
            posto.occupato = !rs.value(4).isNull();
            if (posto.occupato && pagamenti)
                posto.pagamento = statoPagamento(rs.value(5), rs.value(6));
            // The place's article code is looked up among keys made from the free picture's name,
            // not from the types' CodiceArticolo. Without a match the place is still listed, with
            // no picture and size 0.
            const auto tipo = tipologie.constFind(vm::db::TextRules::key(posto.codiceArticolo));
            if (tipo != tipologie.constEnd()) {
                posto.immagine = posto.occupato ? tipo->occupato : tipo->libero;
                posto.larghezza = posto.occupato ? tipo->larghezzaOccupato : tipo->larghezzaLibero;
                posto.altezza = posto.occupato ? tipo->altezzaOccupato : tipo->altezzaLibero;
            }
            posti.push_back(posto);
        }
    });
    return posti;
}

MappaSpiaggia::Occupazione MappaSpiaggia::ArticoloOccupato(const QString &codice, const QString &numero,
                                                            const vm::DateTime &dal, const vm::DateTime &al) const
{
    Occupazione esito;
    const std::optional<vm::db::Database> db = apri();
    if (!db)
        return esito;
    const shared::AvailabilityRules::SqlCondition periodo = shared::AvailabilityRules::daysCondition(dal, al);
    // The order follows the placeholders of the query: number, code, then those of the period's
    // condition.
    vm::db::Params params{Value(numero), Value(codice)};
    params.insert(params.end(), periodo.params.begin(), periodo.params.end());
    m_errori.step([&] {
        esito = {};
        vm::db::Recordset rs = db->openRecordset(
            QStringLiteral("SELECT IndicePrenotazioneAssociata FROM TabellaMovimentiSpiaggia"
                           " WHERE Tipo = 'PrenotazioneArticolo' AND Numero = ? AND CodiceArticolo = ? AND ")
                + periodo.text + QStringLiteral(" ORDER BY Indice"),
            params);
        for (; !rs.eof(); rs.moveNext()) {
            // The booking of the first line is noted while counting and dropped below unless it
            // was the only one. Three lines give righe 3 and prenotazione 0, even if all belong to
            // one booking.
            if (++esito.righe == 1)
                esito.prenotazione = std::int32_t(rs.value(0).toLong());
        }
        if (esito.righe != 1)
            esito.prenotazione = 0;
    });
    return esito;
}

std::array<GiornoCalendario, MappaSpiaggia::GiorniCalendario>
MappaSpiaggia::Calendario(const QString &codice, const QString &numero, const vm::DateTime &oggi, int spostamento,
                          const vm::DateTime &dal, const vm::DateTime &al) const
{
    // The first and last day of a line as day numbers, both included.
    struct Riga {
        std::int64_t dal, al;
    };
    std::vector<Riga> righe;
    if (const std::optional<vm::db::Database> db = apri()) {
        m_errori.step([&] {
            righe.clear();
            vm::db::Recordset rs = db->openRecordset(QStringLiteral("SELECT Dal, Al FROM TabellaMovimentiSpiaggia"
                                                                    " WHERE Numero = ? AND CodiceArticolo = ? ORDER BY Indice"),
                                                     {numero, codice});
            for (; !rs.eof(); rs.moveNext()) {
                if (rs.value(0).isNull() || rs.value(1).isNull())
                    continue; // a line without its days holds none
                righe.push_back({rs.value(0).toDate().dayNumber(), rs.value(1).toDate().dayNumber()});
            }
        });
    }
    std::array<GiornoCalendario, GiorniCalendario> giorni{};
    const int anno = oggi.year();
    // The first month stops at 8 because four more follow it: August ends the calendar at
    // December, within the same year. Today in October with no shift gives 8, not 10.
    const int inizio = std::clamp(oggi.month() + spostamento, 1, 8);
    for (int i = 0; i < GiorniCalendario; ++i) {
        GiornoCalendario &g = giorni[std::size_t(i)];
        // Each month takes 32 buttons, slot 0 for its name. Starting from January, i = 62 gives d
        // = 30 and m = 1 + 1 = 2, a 30 February that is hidden below.
        const int d = i % 32, m = inizio + i / 32;
        if (d == 0) {
            g.testo = shared::NomeMese(m).toUpper();
            continue;
        }
        // Must come before fromDate, which needs a real day; the hidden button keeps its slot so
        // later months stay aligned.
        if (!vm::DateTime::isValidDate(anno, m, d)) {
            g.visibile = false;
            continue;
        }
        const vm::DateTime giorno = vm::DateTime::fromDate(anno, m, d);
        const std::int64_t n = giorno.dayNumber();
        g.testo = QString::number(d);
        // The lines are in Indice order, so where two hold the same day the lower Indice decides
        // the colour.
        const auto riga = std::find_if(righe.begin(), righe.end(), [n](const Riga &r) { return r.dal <= n && r.al >= n; });
        // A place of one day is red, a period or a season light red, by the place's own days: the
        // stored Giornaliero flag means "more than one day" in the archives the booking form writes.
        if (riga != righe.end())
            g.colore = riga->dal == riga->al ? Rosso : RossoChiaro;
        else
            g.colore = giorno.dayOfWeek() == 7 ? VerdeScuro : Verde;
        // Set apart from the colour, so booked and free days alike show the map's period.
        g.grassetto = dal.dayNumber() <= n && n <= al.dayNumber();
    }
    return giorni;
}

} // namespace vm::beach
