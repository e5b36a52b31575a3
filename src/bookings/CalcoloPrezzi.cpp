/*
 * Prices stays from the rows of a price list and rewrites the prices and rates of a booking's room
 * lines. The two public stay prices differ only in the list type they pass to calcola, which reads
 * the rows through leggi and lets SoggiornoListino do the pricing. Repricing a whole grid uses the
 * same reading but keeps the rows of each room type for the length of the call. The object holds
 * references to the global state and the error routine, so both must outlive it.
 */
#include "bookings/CalcoloPrezzi.h"

#include "bookings/CampiScheda.h"
#include "bookings/RigheCamere.h"

#include "rooms/ListinoCamere.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <memory>

#include <optional>

namespace vm::bookings {

namespace {

// Keeps a NULL bound apart from a text, so a row without a period reaches SoggiornoListino as one
// with no day rather than an empty day.
std::optional<QString> giorno(const vm::db::Value &v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

} // namespace

CalcoloPrezzi::CalcoloPrezzi(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

CalcoloPrezzi::Prezzo CalcoloPrezzi::CalcolaPrezzoSoggiornoCamera(const QString &tipologia, const vm::DateTime &arrivo,
                                                                 const vm::DateTime &partenza,
                                                                 const QString &listino) const
{
    return calcola(rooms::TipoListino::PrezzoACamera, tipologia, arrivo, partenza, listino);
}

CalcoloPrezzi::Prezzo CalcoloPrezzi::CalcolaPrezzoSoggiornoPersona(const QString &trattamento,
                                                                  const vm::DateTime &arrivo,
                                                                  const vm::DateTime &partenza,
                                                                  const QString &listino) const
{
    return calcola(rooms::TipoListino::PrezzoAPersona, trattamento, arrivo, partenza, listino);
}

// Gives no rows and a rate of 0 when the archive does not open. The order by Indice matters, as it
// decides which row is the first and so which rate is taken.
CalcoloPrezzi::Righe CalcoloPrezzi::leggi(rooms::TipoListino tipo, const QString &codice, const QString &listino) const
{
    Righe letto;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return letto;
    // Table and column names cannot be bound as values, so they are joined into the text from
    // ListinoCamere; the code and the list name are bound.
    const QString sql = QStringLiteral("SELECT Dal, Al, Giorni, Prezzo, Iva FROM ") + rooms::ListinoCamere::tabella(tipo)
                        + QStringLiteral(" WHERE ") + rooms::ListinoCamere::campoCodice(tipo)
                        + QStringLiteral(" = ? AND Listino = ? ORDER BY Indice");
    m_errori.step([&] {
        // Cleared inside the step, so the body starts from nothing whenever it runs and cannot add
        // the same rows twice.
        letto = {};
        vm::db::Recordset rs = db->openRecordset(sql, {codice, listino});
        // Taken before the loop moves on, while the recordset still stands on the first row.
        if (!rs.eof())
            letto.iva = rs.value(4).toDouble();
        for (; !rs.eof(); rs.moveNext())
            letto.righe.push_back({giorno(rs.value(0)), giorno(rs.value(1)), int(rs.value(2).toLong()), rs.value(3).toDouble()});
    });
    return letto;
}

CalcoloPrezzi::Prezzo CalcoloPrezzi::calcola(rooms::TipoListino tipo, const QString &codice, const vm::DateTime &arrivo,
                                             const vm::DateTime &partenza, const QString &listino) const
{
    // Compares whole days, so times of day do not count: arriving and leaving on the 10th is no
    // night, and gives an empty price without reading the archive.
    if (partenza.dayNumber() <= arrivo.dayNumber())
        return {};
    return SoggiornoListino(leggi(tipo, codice, listino).righe).prezza(arrivo, partenza);
}

// The hash is keyed by room type alone because the list is the same for the whole call; it must
// not outlive the call, or later changes to the list would be missed.
CalcoloPrezzi::Riprezzo CalcoloPrezzi::AggiornaPrezziCamere(RigheCamere &camere, const QString &listino,
                                                           double ivaPrenotazioni) const
{
    Riprezzo esito;
    QHash<QString, std::shared_ptr<const Listino>> letti;
    RigheTesto &righe = camere.righe();
    for (int r = 0; r < camere.conteggio(); ++r) {
        const auto arrivo = CampiScheda::data(righe.cella(r, RigheCamere::DataArrivo));
        const auto partenza = CampiScheda::data(righe.cella(r, RigheCamere::DataPartenza));
        // A skipped line keeps its rate too, and affects neither completo nor the count of
        // lookups.
        if (!camere.soggiorno(r) || !arrivo || !partenza)
            continue; // a line without readable dates keeps its price
        const QString tipologia = righe.cella(r, RigheCamere::CodiceTipologia);
        auto it = letti.find(tipologia);
        if (it == letti.end()) {
            const Righe lette = leggi(rooms::TipoListino::PrezzoACamera, tipologia, listino);
            it = letti.insert(tipologia, std::make_shared<const Listino>(Listino{SoggiornoListino(lette.righe), lette.iva}));
        }
        const Listino &l = **it;
        const Prezzo prezzo = l.soggiorno.prezza(*arrivo, *partenza);
        // Once one line has a night without a price the result stays incomplete, whatever the
        // later lines give.
        esito.completo = esito.completo && prezzo.completo;
        // The blocks of the stay plus one for the rate: a stay of 3 blocks adds 4, even when the
        // rows came from the hash.
        esito.ricerche += prezzo.blocchi + 1;
        righe.setCella(r, RigheCamere::Prezzo, CampiScheda::numeroSemplice(prezzo.importo));
        // A rate of 0 counts as none given: with ivaPrenotazioni at 10, a type whose first row has
        // 0 gets "10", and one with 22 keeps "22".
        righe.setCella(r, RigheCamere::Iva, CampiScheda::numeroSemplice(l.iva != 0 ? l.iva : ivaPrenotazioni));
    }
    return esito;
}

// Sorted by Indice as in leggi, so both take the rate from the same row. An archive that does not
// open gives 0, as does a failed read.
double CalcoloPrezzi::TrovaIvaListinoCamera(const QString &tipologia, const QString &listino) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return 0;
    return m_errori.value(
        [&] {
            return db->scalar(QStringLiteral("SELECT Iva FROM TabellaListinoCamere WHERE CodiceTipologia = ? AND Listino = ?"
                                             " ORDER BY Indice"),
                              {tipologia, listino})
                .toDouble();
        },
        0.0);
}

} // namespace vm::bookings
