/*
 * Decides whether saving a booking would alter what its closing document has already billed, and
 * words the questions put to the operator. daChiedere leads: it reads the stored header again,
 * makes sure the document reference is still the one the form loaded, has chiusura resolve that
 * reference to a stored document, and then lets cambia compare the form's values with the loaded
 * ones. documentoDiChiusura tells a closing document from a deposits' one by its lines. Nothing
 * here writes to the archive.
 */
#include "bookings/FatturatoPrenotazione.h"

#include "bookings/CampiScheda.h"
#include "bookings/DocumentoPrenotazione.h"
#include "bookings/RecordPrenotazione.h"
#include "bookings/RigheDocumentoPrenotazione.h"
#include "bookings/SchedaPrenotazione.h"

#include "documents/RighePagamenti.h"
#include "documents/ValoriDocumento.h"

#include "db/Database.h"

#include <QHash>

#include <array>

namespace vm::bookings {

namespace {

using R = RecordPrenotazione;

// The columns of each set of the booking that a closing document is made from, by their declared
// names: the room lines whole; of an extra its kind, text, quantity, amount and rate (not its day
// nor its room); of a guest the name and address it is billed in, the room and dates it is listed
// with, and the board it is priced by.
const std::array<QStringList, 3> &colonneFatturate()
{
    // The three lists stand in the order room lines, extras, guests, which must match the order of
    // the parts in cambia, since both are read with the same index. A column missing here can
    // change without the operator being asked.
    static const std::array<QStringList, 3> colonne = {
        QStringList{QStringLiteral("NroCamera"), QStringLiteral("CodiceTipologiaCamera"), QStringLiteral("Dal"), QStringLiteral("Al"),
                    QStringLiteral("Avere"), QStringLiteral("Iva")},
        QStringList{QStringLiteral("TipoAccessorio"), QStringLiteral("Descrizione"), QStringLiteral("Qta"), QStringLiteral("Avere"),
                    QStringLiteral("Iva")},
        QStringList{QStringLiteral("RagSociale"), QStringLiteral("Indirizzo"), QStringLiteral("Cap"), QStringLiteral("Comune"),
                    QStringLiteral("Provincia"), QStringLiteral("Piva"), QStringLiteral("CodiceFiscale"),
                    QStringLiteral("ClienteIntestatario"), QStringLiteral("NroCameraCliente"), QStringLiteral("DataArrivo"),
                    QStringLiteral("DataPartenza"), QStringLiteral("TipoTrattamento"), QStringLiteral("PrezzoTrattamento"),
                    QStringLiteral("TotalePrezzoTrattamento")},
    };
    return colonne;
}

// Whether the rows of a set the form holds now bill otherwise than those it loaded: a row added or
// taken out, or a billed column of a row in both changed.
bool parteCambiata(const shared::TabellaRecord &tabella, const QStringList &nomi, const shared::ParteDelForm &parte)
{
    // A part not flagged as registrata counts as unchanged, whatever rows it holds.
    if (!parte.registrata)
        return false;
    // Maps each loaded row's key to its position, so that rows are matched by key and a mere
    // change of order is no difference.
    QHash<std::int64_t, qsizetype> caricate;
    for (qsizetype i = 0; i < parte.caricate.size(); ++i)
        caricate.insert(parte.caricate[i].chiave(), i);
    // A loaded row with key 0 can't be matched to a current one, so the set is taken as changed.
    // The size comparison catches rows taken out, which the loop below, going over the current
    // rows only, would not notice.
    if (caricate.contains(0) || parte.adesso.size() != parte.caricate.size())
        return true;
    std::vector<int> colonne;
    for (const QString &n : nomi)
        colonne.push_back(tabella.colonna(n));
    for (const shared::RigaRecord &r : parte.adesso) {
        // Catches a swap that leaves the count equal: loaded keys 4 and 7 against current 4 and 9
        // stop at 9. The position is used below only after this test has shown that the key
        // exists.
        const auto dove = caricate.constFind(r.chiave());
        if (r.chiave() == 0 || dove == caricate.cend())
            return true;
        for (const int c : colonne)
            if (!r.stessa(parte.caricate[*dove], c))
                return true;
    }
    return false;
}

} // namespace

std::optional<documents::ChiaveDocumento> FatturatoPrenotazione::documentoDiChiusura(const vm::db::Database &db, const Documento &riferimento)
{
    const std::optional<std::int32_t> numero = documents::NumeroDocumento(riferimento.numero);
    // An incomplete reference ends here, before any query, because type, date and number together
    // form the key.
    if (riferimento.tipo.trimmed().isEmpty() || !numero || !riferimento.data)
        return std::nullopt;
    const documents::ChiaveDocumento chiave{riferimento.tipo.trimmed(), riferimento.data->dateOnly(), *numero};
    // The header has to be looked for separately: a deleted document has no lines either, and the
    // test on the lines below would take it for a closing one.
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Testate WHERE ") + documents::ChiaveDocumento::condizione(), chiave.parametri())
            .toLong()
        == 0)
        return std::nullopt;
    // Every line a deposit's (and at least one): a deposits' document.
    vm::db::Recordset righe =
        db.openRecordset(QStringLiteral("SELECT Descrizione FROM Righe WHERE ") + documents::ChiaveDocumento::condizione(), chiave.parametri());
    // Starting from whether there is a line at all makes a stored document without lines count as
    // a closing one. The loop ends at the first line that is not a deposit's: a deposit followed
    // by a room gives false, and the key is returned.
    bool soloAcconti = !righe.eof();
    for (; !righe.eof() && soloAcconti; righe.moveNext())
        soloAcconti = RigheDocumentoPrenotazione::rigaDiAcconto(righe.value(0).toString());
    return soloAcconti ? std::nullopt : std::optional(chiave);
}

std::optional<FatturatoPrenotazione::Documento> FatturatoPrenotazione::chiusura(const vm::db::Database &db, const shared::RigaRecord &testata)
{
    Documento documento{testata[QStringLiteral("RiferimentoDoc")].toString(), testata[QStringLiteral("RiferimentoNumero")].toString(),
                        std::nullopt};
    const vm::db::Value data = testata[QStringLiteral("RiferimentoData")];
    // A null date stays absent instead of being converted, and documentoDiChiusura then finds no
    // document.
    if (!data.isNull())
        documento.data = data.toDate().dateOnly();
    // The reference is returned as the booking stores it, not as the trimmed key used for the
    // search.
    return documentoDiChiusura(db, documento) ? std::optional(documento) : std::nullopt;
}

bool FatturatoPrenotazione::fattoAltrove(const shared::PianoRecord &piano, const shared::RecordDelForm &form)
{
    for (const char *colonna : {"RiferimentoDoc", "RiferimentoNumero", "RiferimentoData"}) {
        const QString nome = QString::fromLatin1(colonna);
        // Both conditions are needed: a column written elsewhere with the very value the form
        // holds is no clash. One differing column of the three is enough.
        if (piano.cambiateAltrove.contains(nome) && !shared::TabellaRecord::stessoValore(piano.ora.testata()[nome], form.testata[nome]))
            return true;
    }
    return false;
}

bool FatturatoPrenotazione::cambia(const shared::RecordDelForm &form)
{
    const shared::TabellaRecord &t = R::dichiarato().testata();
    for (const char *colonna : {"Abbuono", "PrezziACamera", "PrezziAPersona"})
        if (!form.testata.stessa(form.testataCaricata, t.colonna(QString::fromLatin1(colonna))))
            return true;
    const int parti[] = {R::Camere, R::Accessori, R::Anagrafiche};
    for (size_t i = 0; i < std::size(parti); ++i) {
        const int p = parti[i];
        // The size test comes first because a form may hold fewer parts than the record declares;
        // a part it lacks counts as unchanged.
        if (size_t(p) < form.parti.size() && parteCambiata(R::dichiarato().parti()[size_t(p)], colonneFatturate()[i], form.parti[size_t(p)]))
            return true;
    }
    return false;
}

std::optional<FatturatoPrenotazione::Documento> FatturatoPrenotazione::daChiedere(const vm::db::Database &db, const SchedaPrenotazione &scheda)
{
    const shared::RecordLetto &letto = scheda.caricata.letto;
    // The comparison needs a reading that was made, found its record and belongs to the booking
    // now in the form; with another booking's reading, the differences would mean nothing.
    if (!letto.letto() || !letto.trovato() || letto.chiave() != CampiScheda::numero(scheda.testata.indice))
        return std::nullopt;
    // Must stay in scope until the end of the function: the header read again here and the
    // document looked up by chiusura have to come from the same state of the archive.
    const vm::db::ReadSnapshot momento(db);
    const shared::RigaRecord ora = letto.rileggi(db).testata();
    const shared::RigaRecord prima = letto.testata();
    for (const char *colonna : {"RiferimentoDoc", "RiferimentoNumero", "RiferimentoData"})
        if (!shared::TabellaRecord::stessoValore(ora[QString::fromLatin1(colonna)], prima[QString::fromLatin1(colonna)]))
            return std::nullopt;
    const std::optional<Documento> documento = chiusura(db, ora);
    // The form's record is built and compared only once a closing document is known to exist.
    if (documento && cambia(R::delForm(scheda, scheda.caricata)))
        return documento;
    return std::nullopt;
}

QString FatturatoPrenotazione::domanda(const QString &numeroPrenotazione, const Documento &documento)
{
    // A document returned by chiusura has its date; the empty text serves a Documento filled in
    // without one.
    const QString data = documento.data ? documento.data->toDateText() : QString();
    return QStringLiteral("Attenzione, la prenotazione N° ") + numeroPrenotazione + QStringLiteral(" è già stata fatturata con ")
           + DocumentoPrenotazione::EstrapolaTipoDoc(documento.tipo) + QStringLiteral(" n.ro ") + documento.numero + QStringLiteral(" del ")
           + data + QStringLiteral(": le modifiche non saranno nel documento. Continuare?");
}

// Differs from domanda only in its ending, which asks about creating another document instead of
// going on with the changes.
QString FatturatoPrenotazione::domandaDocumento(const QString &numeroPrenotazione, const Documento &documento)
{
    const QString data = documento.data ? documento.data->toDateText() : QString();
    return QStringLiteral("Attenzione, la prenotazione N° ") + numeroPrenotazione + QStringLiteral(" è già stata fatturata con ")
           + DocumentoPrenotazione::EstrapolaTipoDoc(documento.tipo) + QStringLiteral(" n.ro ") + documento.numero + QStringLiteral(" del ")
           + data + QStringLiteral(". Creare comunque il documento?");
}

} // namespace vm::bookings
