/*
 * Reads the beach price list for its window and deletes single rows of it. Reads go through
 * m_errori on the archive path held in m_stato, and where something fails the caller gets an empty
 * value. righe builds a selection whose condition and parameters grow together, has
 * rooms::RigheElenco read it, then shortens the two dates for display. The RigheCaricate it can
 * fill is what cancella takes later, so that a deletion can be compared with the row as the list
 * showed it.
 */
#include "beach/ElencoListinoSpiaggia.h"

#include "beach/CatalogoPrenotazioneSpiaggia.h"

#include "rooms/RigheElenco.h"

#include "beach/ListinoSpiaggia.h"

#include "shared/ControlloPermessi.h"
#include "shared/RegistrazioneRiga.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::beach {

namespace {

// "DD/MM" of a bound read as "DD/MM/YYYY"; `aperto` ("01/01" or "31/12") shows blank.
QString giornoMese(const QString &data, const char *aperto)
{
    // With "01/01" as `aperto`, "15/06/2025" gives "15/06" and "01/01/2025" gives an empty text.
    const QString testo = data.left(5);
    return testo == QLatin1String(aperto) ? QString() : testo;
}

// Each condition adds one "?" and one parameter, so the two stay in step. `campo` is put into the
// SQL as plain text and must be a column name fixed in the code; only `valore` is bound.
void cercaValore(shared::RigheCaricate::Selezione &selezione, const char *campo, const QString &valore)
{
    if (valore.isEmpty())
        return;
    selezione.condizione += QStringLiteral(" AND %1 = ?").arg(QLatin1String(campo));
    selezione.parametri.push_back(valore);
}

} // namespace

ElencoListinoSpiaggia::ElencoListinoSpiaggia(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

QList<QStringList> ElencoListinoSpiaggia::righe(int anno, const RicercaListinoSpiaggia &ricerca, shared::RigheCaricate *caricate) const
{
    // The range is half open: for 2025 it runs from 1 January 2025 up to, but not including, 1
    // January 2026.
    const vm::DateTime inizio = vm::DateTime::fromDate(anno, 1, 1), fine = vm::DateTime::fromDate(anno + 1, 1, 1);
    // The four parameters answer the four "?" in order, first for Dal and then for Al. A period
    // from 20/12/2025 to 10/01/2026 is therefore listed under neither year.
    shared::RigheCaricate::Selezione selezione{QStringLiteral("TabellaListinoSpiaggia"),
                                               QStringLiteral("Indice > 0 AND Dal >= ? AND Dal < ? AND Al >= ? AND Al < ?"),
                                               {inizio, fine, inizio, fine}};
    cercaValore(selezione, "Listino", ricerca.listino);
    cercaValore(selezione, "Descrizione", ricerca.descrizione);
    cercaValore(selezione, "Settore", ricerca.settore);
    // The search list speaks in plurals while the Tipo column holds singulars. A type outside
    // these three adds no condition, so rows of every type come back.
    static const std::pair<const char *, const char *> tipi[] = {
        {"Articoli", "Articolo"}, {"Attrezzature", "Attrezzatura"}, {"Pacchetti", "Pacchetto"}};
    for (const auto &[plurale, singolare] : tipi)
        if (ricerca.tipo == QLatin1String(plurale))
            cercaValore(selezione, "Tipo", QString::fromLatin1(singolare));

    // The order of these columns is relied on by position: Prezzo must stay at 7 for
    // ColonnaPrezzo, Dal and Al at 4 and 5 for the loop below.
    QList<QStringList> righe = rooms::RigheElenco::leggi(
        m_errori, m_stato.programma.PercorsoArchivio,
        QStringLiteral("Indice, Listino, Codice, Descrizione, Dal, Al, Settore, Prezzo, Iva, Giorni, Tipo"), selezione,
        QStringLiteral("Listino, Descrizione, Dal, Settore, Giorni"), ColonnaPrezzo, caricate);
    for (QStringList &riga : righe) {
        riga[4] = giornoMese(riga.at(4), "01/01");
        riga[5] = giornoMese(riga.at(5), "31/12");
    }
    return righe;
}

QStringList ElencoListinoSpiaggia::colonna(const QString &sql) const
{
    return m_errori.columnTexts(m_stato.programma.PercorsoArchivio, sql);
}

QStringList ElencoListinoSpiaggia::listini() const
{
    return colonna(QStringLiteral("SELECT Listino FROM TabellaListinoSpiaggia GROUP BY Listino ORDER BY Listino DESC"));
}

QStringList ElencoListinoSpiaggia::settori() const
{
    return colonna(QStringLiteral("SELECT Settore FROM TabellaSettoriSpiaggia ORDER BY Settore DESC"));
}

QStringList ElencoListinoSpiaggia::nomi(const QString &tipo) const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    // An archive that does not open gives the same empty list as a type without names.
    return db ? m_errori.value([&] { return CatalogoPrenotazioneSpiaggia(*db).nomi(tipo); }, QStringList()) : QStringList();
}

QString ElencoListinoSpiaggia::codice(const QString &tipo, const QString &nome) const
{
    if (nome.isEmpty())
        return QString();
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return QString();
    // The outer fallback covers a read that fails, the inner optional a name the catalogue lacks;
    // both end as an empty code.
    const std::optional<QString> trovato =
        m_errori.value([&] { return CatalogoPrenotazioneSpiaggia(*db).codice(tipo, nome); }, std::optional<QString>());
    return trovato.value_or(QString());
}

std::optional<std::pair<QString, QString>> ElencoListinoSpiaggia::stagione() const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return std::nullopt;
    using Stagione = std::optional<std::pair<QString, QString>>;
    return m_errori.value(
        [&]() -> Stagione {
            // Without a WHERE, only the first row of Configurazioni counts.
            const vm::db::Recordset rs = db->openRecordset(QStringLiteral("SELECT StagionaleDal, StagionaleAl FROM Configurazioni"));
            if (rs.eof())
                return std::nullopt;
            return std::pair{rs.value(0).toString(), rs.value(1).toString()};
        },
        Stagione());
}

ElencoListinoSpiaggia::Esito ElencoListinoSpiaggia::cancella(std::int32_t indice, const shared::RigheCaricate &caricata,
                                                           std::optional<shared::AltraPostazione::Conflitto> *conflitto)
{
    // The permission is checked before the archive is touched, so Negato means that nothing was
    // attempted.
    if (!shared::ControlloPermessi(m_stato).consente(shared::ControlloPermessi::Area::Listini,
                                                     shared::ControlloPermessi::Azione::Modifica))
        return Esito::Negato;
    // A false result covers both a clash and a failure; the caller tells them apart through
    // `conflitto`.
    const bool fatto = shared::RegistrazioneRiga::elimina(
        m_errori, m_stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, la riga non è stata cancellata."),
        ListinoSpiaggia::dichiarata(), caricata, vm::db::Value(indice), ListinoSpiaggia::nominata(caricata, indice), conflitto);
    return fatto ? Esito::Eseguito : Esito::NonEseguito;
}

} // namespace vm::beach
