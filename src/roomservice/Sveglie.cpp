/*
 * Checks, lists, saves and deletes the wake-up calls of the rooms. Typed texts go through
 * ControllaCampi, which returns the first refusal, and then through sveglia, which turns them into
 * typed values for registra. The list can also hand back its rows as read; registra and cancella
 * need that reading to detect a clash with another workstation. Both return the clash, or nothing
 * when there was none.
 */
#include "roomservice/Sveglie.h"

#include "shared/Conversioni.h"
#include "shared/RegistrazioneRiga.h"

#include "db/Database.h"

namespace vm::roomservice {

// The checks run in a fixed order, dates, room, then time, and stop at the first failure, so one
// message is given at a time, with the name of the field concerned.
std::optional<Sveglie::Rifiuto> Sveglie::ControllaCampi(const Voce &voceDigitata, const std::function<bool(const QString &)> &esisteCamera)
{
    const Voce voce = pulita(voceDigitata);
    const auto dal = shared::LeggiData(voce.dal);
    const auto al = shared::LeggiData(voce.al);
    // Equal days pass: a call for a single day has the same Dal and Al. An unreadable end date is
    // reported on Dal too.
    if (!dal || !al || dal->dateOnly() > al->dateOnly())
        return Rifiuto{QString::fromUtf8(DateErrate), QStringLiteral("Dal")};
    if (voce.numeroCamera.isEmpty())
        return Rifiuto{QString::fromUtf8(CameraMancante), QStringLiteral("NumeroCamera")};
    // The callback receives the trimmed number, the same form that sveglia will store.
    if (!esisteCamera(voce.numeroCamera))
        return Rifiuto{QString::fromUtf8(CameraInesistente), QStringLiteral("NumeroCamera")};
    if (!shared::LeggiOra(voce.ora))
        return Rifiuto{QString::fromUtf8(OraErrata), QStringLiteral("Ora")};
    return std::nullopt;
}

// Used by both the check and the conversion, so what was checked is what gets stored. Only the
// room number is trimmed; notes stay as typed.
Sveglie::Voce Sveglie::pulita(Voce voce)
{
    voce.numeroCamera = voce.numeroCamera.trimmed();
    return voce;
}

Sveglie::Sveglia Sveglie::sveglia(std::int32_t indice, const Voce &voce)
{
    Sveglia s;
    s.indice = indice;
    s.numeroCamera = pulita(voce).numeroCamera;
    // An unreadable text falls back to a default DateTime without any error, so the entry must
    // have passed ControllaCampi before it is converted.
    s.dal = shared::LeggiData(voce.dal).value_or(vm::DateTime()).dateOnly();
    s.al = shared::LeggiData(voce.al).value_or(vm::DateTime()).dateOnly();
    s.ora = shared::LeggiOra(voce.ora).value_or(vm::DateTime());
    s.note = voce.note;
    return s;
}

QString Sveglie::testoOra(const vm::DateTime &ora)
{
    // Five past seven gives "07.05", with a point between hours and minutes.
    return QStringLiteral("%1.%2").arg(ora.hour(), 2, 10, QLatin1Char('0')).arg(ora.minute(), 2, 10, QLatin1Char('0'));
}

QList<QStringList> Sveglie::righe(const vm::db::Database &archivio, const std::optional<vm::DateTime> &giorno,
                                 shared::RigheCaricate *lettura)
{
    QString condizione = QStringLiteral("Indice > 0");
    vm::db::Params params;
    // Without a day every call is listed. With one, both ends count: a call from the 8th to the
    // 10th appears on the 10th but not on the 11th.
    if (giorno) {
        condizione += QStringLiteral(" AND Dal <= ? AND Al >= ?");
        params = {giorno->dateOnly(), giorno->dateOnly()};
    }
    QList<QStringList> elenco;
    // Holds one view of the data for both readings below, so the rows shown and the rows kept for
    // comparison cannot differ.
    const vm::db::ReadSnapshot istantanea(archivio);
    if (lettura)
        *lettura = shared::RigheCaricate::leggi(archivio, {QStringLiteral("TabellaSveglie"), condizione, params});
    vm::db::Recordset rs = archivio.openRecordset(
        QStringLiteral("SELECT Indice, NumeroCamera, Dal, Al, Ora, Note FROM TabellaSveglie WHERE ") + condizione
            + QStringLiteral(" ORDER BY Dal, Ora, Indice"),
        params);
    for (; !rs.eof(); rs.moveNext()) {
        // Null days and times become empty texts, so the row keeps its six columns in the order of
        // the SELECT.
        const auto giornoTesto = [&](int c) { return rs.value(c).isNull() ? QString() : rs.value(c).toDate().toDateText(); };
        elenco.append({rs.value(0).toString(), rs.value(1).toString(), giornoTesto(2), giornoTesto(3),
                       rs.value(4).isNull() ? QString() : testoOra(rs.value(4).toDate()), rs.value(5).toString()});
    }
    return elenco;
}

bool Sveglie::esiste(const vm::db::Database &archivio, std::int32_t indice)
{
    return archivio.scalar(QStringLiteral("SELECT count(*) FROM TabellaSveglie WHERE Indice = ?"), {indice}).toLong() > 0;
}

const shared::TabellaRecord &Sveglie::dichiarata()
{
    // Built once on first use and shared by saving and deleting; the returned reference stays
    // valid for the rest of the program. A column added to the table's entries must be declared
    // here and set in registra.
    static const shared::TabellaRecord t = shared::TabellaRecord(QStringLiteral("TabellaSveglie"))
                                               .proprie(shared::TipoValore::Testo, {"NumeroCamera", "Note"})
                                               .proprie(shared::TipoValore::Data, {"Dal", "Al", "Ora"});
    return t;
}

std::optional<shared::AltraPostazione::Scontro> Sveglie::registra(const vm::db::Database &archivio, const Sveglia &sveglia,
                                                                  const shared::RigheCaricate &lettura)
{
    // Named as the list showed it.
    const shared::AltraPostazione::Record record{
        QStringLiteral("la sveglia della camera ") + lettura.valore(sveglia.indice, QStringLiteral("NumeroCamera")).toString(), true};
    // Holds the new values under the row's own Indice, while the reading supplies the old ones.
    shared::RigaRecord adesso(dichiarata(), sveglia.indice);
    adesso.imposta(QStringLiteral("NumeroCamera"), sveglia.numeroCamera)
        .imposta(QStringLiteral("Dal"), sveglia.dal)
        .imposta(QStringLiteral("Al"), sveglia.al)
        .imposta(QStringLiteral("Ora"), sveglia.ora)
        .imposta(QStringLiteral("Note"), sveglia.note);
    return shared::RegistrazioneRiga::registra(archivio, dichiarata(), lettura, {vm::db::Value(sveglia.indice), adesso, {}}, record)
        .scontro;
}

std::optional<shared::AltraPostazione::Scontro> Sveglie::cancella(const vm::db::Database &archivio, std::int32_t indice,
                                                                  const shared::RigheCaricate &lettura)
{
    // The room number comes from the reading, so the message can name the call even if its row is
    // already gone.
    const shared::AltraPostazione::Record record{
        QStringLiteral("la sveglia della camera ") + lettura.valore(indice, QStringLiteral("NumeroCamera")).toString(), true};
    return shared::RegistrazioneRiga::cancella(archivio, dichiarata(), lettura, vm::db::Value(indice), record);
}

} // namespace vm::roomservice
