/*
 * Lists, saves and deletes the tour operators of the archive, with one fixed order of thirteen
 * text fields behind it. That order ties the declared card, the SELECT of the list and the members
 * of the struct together by position. Elenco can hand out the rows as it read them, and the save
 * and the delete take them back as `lettura`, so that a change made elsewhere in between comes out
 * as a clash. Questions and messages to the operator are kept outside the save's transaction.
 */
#include "guests/ArchivioTourOperator.h"

#include "shared/Avvisi.h"
#include "shared/GestoreErrori.h"
#include "shared/RegistrazioneRiga.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::guests {

namespace {

using vm::shared::Avvisi;

// The order is shared by position with campoTourOperator and, one column further on because of
// Indice, with the SELECT in Elenco: Cap is 3 here and rs.value(4) there. A field added or moved
// here has to be added or moved in both, and the loops' bound of 13 has to follow.
const char *const kCampi[] = {"Codice", "RagSociale", "Indirizzo", "Cap", "Citta", "Provincia", "Piva",
                              "CodiceFiscale", "Telefono", "Fax", "Web", "Email", "Note"};

// The pointer leads into `t` itself, so it is good only as long as `t` lives; `i` must be 0 to 12.
QString *campoTourOperator(TourOperator &t, int i)
{
    QString *campi[] = {&t.Codice, &t.RagSociale, &t.Indirizzo, &t.Cap, &t.Citta, &t.Provincia, &t.Piva,
                        &t.CodiceFiscale, &t.Telefono, &t.Fax, &t.Web, &t.Email, &t.Note};
    return campi[i];
}

} // namespace

const vm::shared::TabellaRecord &ArchivioTourOperator::dichiarato()
{
    // Built at the first call and shared afterwards. The fields are declared one by one in the
    // order of kCampi, because Registra sets them by that position; Indice is not among them and
    // travels apart as the key.
    static const vm::shared::TabellaRecord t = [] {
        vm::shared::TabellaRecord d(QStringLiteral("TabellaTourOperator"));
        for (const char *campo : kCampi)
            d.proprie(vm::shared::TipoValore::Testo, {campo});
        return d;
    }();
    return t;
}

ArchivioTourOperator::ArchivioTourOperator(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori,
                                           Avvisi &avvisi)
    : m_stato(stato), m_errori(errori), m_avvisi(avvisi)
{
}

QList<TourOperator> ArchivioTourOperator::Elenco(vm::shared::RigheCaricate *lettura) const
{
    QList<TourOperator> elenco;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return elenco;
    m_errori.step([&] {
        // Emptied inside the step, so that running it again could not list a row twice.
        elenco.clear();
        // Held over both reads, so that `lettura` and the list show the same state of the table.
        const vm::db::ReadSnapshot istantanea(*db);
        if (lettura)
            *lettura = vm::shared::RigheCaricate::leggi(*db, {QStringLiteral("TabellaTourOperator"), QStringLiteral("Indice > 0"), {}});
        vm::db::Recordset rs = db->openRecordset(QStringLiteral(
            "SELECT Indice, Codice, RagSociale, Indirizzo, Cap, Citta, Provincia, Piva, CodiceFiscale, Telefono, Fax, Web,"
            " Email, Note FROM TabellaTourOperator WHERE Indice > 0 ORDER BY RagSociale"));
        for (; !rs.eof(); rs.moveNext()) {
            TourOperator t;
            t.indice = std::int32_t(rs.value(0).toLong());
            for (int i = 0; i < 13; ++i)
                *campoTourOperator(t, i) = rs.value(i + 1).toString();
            elenco << t;
        }
    });
    return elenco;
}

ArchivioTourOperator::Esito ArchivioTourOperator::Registra(const TourOperator &t, const std::function<bool()> &conferma,
                                                           const vm::shared::RigheCaricate &lettura,
                                                           std::optional<vm::shared::AltraPostazione::Scontro> *scontro)
{
    if (t.Codice.isEmpty()) {
        m_avvisi.messaggio(QString::fromUtf8(MessaggioCodice), Avvisi::Icona::Errore);
        return Esito::CodiceMancante;
    }
    if (t.RagSociale.isEmpty()) {
        m_avvisi.messaggio(QString::fromUtf8(MessaggioRagioneSociale), Avvisi::Icona::Errore);
        return Esito::RagioneSocialeMancante;
    }
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return Esito::NonEseguito;
    // Looked up ahead of the transaction, since the operator has to answer first. An index of 0
    // skips the query as a new row; an index whose row is gone puts no question either.
    const bool esiste = t.indice != 0 &&
                        m_errori.value([&] { return !db->scalar(QStringLiteral("SELECT Indice FROM TabellaTourOperator WHERE Indice = ?"),
                                                               {t.indice})
                                                         .isNull(); },
                                       false);
    if (esiste && !conferma())
        return Esito::Annullato;

    bool inUso = false;
    vm::shared::RegistrazioneRiga::Esito esito;
    const bool fatto = m_errori.write(*db, QStringLiteral("Il tour operator non è stato registrato."), [&] {
        // `Indice <> ?` leaves out the row being saved: row 5 may keep its own code, while a new
        // row, with index 0, is compared with the rows already numbered.
        inUso = !db->scalar(QStringLiteral("SELECT Indice FROM TabellaTourOperator WHERE Codice = ? AND Indice <> ?")
                                + vm::db::firstRowsClause(1),
                            {t.Codice, t.indice})
                     .isNull();
        // Leaving here skips the save; the message waits until the transaction is over.
        if (inUso)
            return;
        vm::shared::RigaRecord adesso(dichiarato(), t.indice);
        // campoTourOperator needs a record it may change, and `t` is const.
        TourOperator copia = t;
        for (int i = 0; i < 13; ++i)
            adesso.imposta(i, *campoTourOperator(copia, i));
        // Names the record by the business name the list read, not by the one just typed, which
        // may differ.
        const vm::shared::AltraPostazione::Record record{
            QStringLiteral("il tour operator ") + lettura.valore(t.indice, QStringLiteral("RagSociale")).toString(), false};
        esito = vm::shared::RegistrazioneRiga::registra(*db, dichiarato(), lettura, {vm::db::Value(t.indice), adesso, {}}, record);
    });
    // Has to come first: `esito` and `inUso` mean something only when the write went through.
    if (!fatto)
        return Esito::NonEseguito;
    if (esito.scontro) {
        if (scontro)
            *scontro = std::move(esito.scontro);
        return Esito::AltraPostazione;
    }
    if (inUso) {
        m_avvisi.messaggio(QString::fromUtf8(MessaggioCodiceInUso), Avvisi::Icona::Errore);
        return Esito::CodiceInUso;
    }
    return Esito::Eseguito;
}

ArchivioTourOperator::Esito ArchivioTourOperator::Elimina(std::int32_t indice, const std::function<bool()> &conferma,
                                                          const vm::shared::RigheCaricate &lettura,
                                                          std::optional<vm::shared::AltraPostazione::Conflitto> *conflitto)
{
    if (indice == 0) {
        m_avvisi.messaggio(QString::fromUtf8(MessaggioNessuno), Avvisi::Icona::Errore);
        return Esito::NessunoSelezionato;
    }
    if (!conferma())
        return Esito::Annullato;
    const vm::shared::AltraPostazione::Record record{
        QStringLiteral("il tour operator ") + lettura.valore(indice, QStringLiteral("RagSociale")).toString(), false};
    // elimina gives false for a clash as well as for a failure; only a filled `scontro` tells the
    // two apart.
    std::optional<vm::shared::AltraPostazione::Conflitto> scontro;
    if (vm::shared::RegistrazioneRiga::elimina(m_errori, m_stato.programma.PercorsoArchivio,
                                               QStringLiteral("Il tour operator non è stato cancellato."), dichiarato(), lettura,
                                               vm::db::Value(indice), record, &scontro))
        return Esito::Eseguito;
    if (!scontro)
        return Esito::NonEseguito;
    if (conflitto)
        *conflitto = std::move(scontro);
    return Esito::AltraPostazione;
}

} // namespace vm::guests
