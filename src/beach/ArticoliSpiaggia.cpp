/*
 * Lists, checks and stores the beach article types, and keeps the two pictures of each in a folder
 * under names built from its code. elenco turns rows into records with sizes as texts; salva turns
 * the texts back into numbers, writes the row through m_tabella and only then handles the picture
 * files. salva calls neither controlla nor regolaDimensione, so a caller has to apply them first.
 * Copying a picture reports nothing back: the outcome of a save is that of the row alone.
 */
#include "beach/ArticoliSpiaggia.h"

#include "shared/NumeroDigitato.h"

#include "shared/Conversioni.h"
#include "shared/StatoGlobale.h"

#include "db/TextRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vm::beach {

using rooms::ColoriCamere;
using rooms::Rifiuto;

namespace {

// A size that is null in the archive becomes an empty text rather than "0", which keeps "not set"
// apart from a number.
QString testoDimensione(const vm::db::Value &v)
{
    return v.isNull() ? QString() : vm::db::TextRules::textOfNumber(v.toDouble());
}

// Both an empty text and one that cannot be read as a number give 1. The limits of
// regolaDimensione are not applied here.
double valoreDimensione(const QString &testo)
{
    return shared::LeggiNumeroDigitato(testo.isEmpty() ? QStringLiteral("1") : testo).value_or(1);
}

} // namespace

ArticoliSpiaggia::ArticoliSpiaggia(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_tabella(stato, errori,
                                {QStringLiteral("TabellaTipologieArticoliSpiaggia"), QStringLiteral("CodiceArticolo"),
                                 QStringLiteral("Attenzione, l'articolo non è stato salvato."),
                                 QStringLiteral("Attenzione, l'articolo non è stato cancellato."), {QStringLiteral("l'articolo"), false}})
{
}

QList<ArticoloSpiaggia> ArticoliSpiaggia::elenco(shared::RigheCaricate *caricate) const
{
    QList<ArticoloSpiaggia> elenco;
    // The cells below are read by position, 0 to 10, in the order of this column list; a column
    // inserted in the middle shifts the ones after it. Height comes before width here, for the
    // free picture and for the occupied one.
    const auto righe = m_tabella.elenco(
        QStringLiteral("Indice, CodiceArticolo, Articolo, Tipo, Colore, PercorsoImmagineArticoloLibero, PercorsoImmagineArticoloOccupato,"
                       " AltezzaArticoloLibero, LarghezzaArticoloLibero, AltezzaArticoloOccupato, LarghezzaArticoloOccupato"),
        QStringLiteral("Articolo, Indice"), caricate);
    for (const auto &r : righe) {
        ArticoloSpiaggia a;
        a.indice = std::int32_t(r.at(0).toLong());
        a.codiceArticolo = r.at(1).toString();
        a.articolo = r.at(2).toString();
        a.tipo = r.at(3).toString();
        a.colore = ColoriCamere::daArchivio(r.at(4).toDouble());
        // These are bare file names, not paths. The two scelta flags stay false, which tells salva
        // to look for the files in the pictures folder.
        a.immagineLibero = r.at(5).toString();
        a.immagineOccupato = r.at(6).toString();
        a.altezzaLibero = testoDimensione(r.at(7));
        a.larghezzaLibero = testoDimensione(r.at(8));
        a.altezzaOccupato = testoDimensione(r.at(9));
        a.larghezzaOccupato = testoDimensione(r.at(10));
        elenco << a;
    }
    return elenco;
}

// Stops at the first thing missing and returns its message with the name of the field concerned;
// nullopt means that nothing was refused. Sizes are not looked at, nor whether the code or the
// colour is already taken by another type.
std::optional<Rifiuto> ArticoliSpiaggia::controlla(const ArticoloSpiaggia &a)
{
    if (a.codiceArticolo.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione, inserire un codice articolo!"), QStringLiteral("CodiceArticolo")};
    if (a.articolo.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione, inserire un articolo!"), QStringLiteral("Articolo")};
    if (a.tipo.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione, inserire il tipo!"), QStringLiteral("Tipo")};
    // Three values count as no choice: no colour, the window background and white.
    if (a.colore == ColoriCamere::NessunColore || a.colore == ColoriCamere::SfondoFinestra || a.colore == ColoriCamere::Bianco)
        return Rifiuto{QStringLiteral("Attenzione, associare un colore all'articolo!"), QStringLiteral("SelezionaColore")};
    // One message covers both pictures, so the refusal carries an empty field name.
    if (a.immagineLibero.isEmpty() || a.immagineOccupato.isEmpty())
        return Rifiuto{QStringLiteral("Attenzione, inserire le immagini associate all'articolo!"), QString()};
    return std::nullopt;
}

QString ArticoliSpiaggia::dimensione(const QString &testo)
{
    // A text of spaces alone counts as empty. Any other text is returned untouched, with its outer
    // spaces.
    return testo.trimmed().isEmpty() ? QStringLiteral("1") : testo;
}

shared::RegolaNumero ArticoliSpiaggia::regolaDimensione()
{
    // Starts from the general rule for measures and replaces only its two limits.
    shared::RegolaNumero r = shared::RegolaNumero::misura();
    r.minimo = DimensioneMinima;
    r.massimo = DimensioneMassima;
    return r;
}

QString ArticoliSpiaggia::nomeImmagine(const QString &codice, bool libero, const QString &nome)
{
    // Only the tail of nome is used, so a full path and a stored name serve alike: code "02" with
    // "01libero.gif" gives "02libero.gif" for the free picture.
    return codice + (libero ? QStringLiteral("libero.") : QStringLiteral("occupato.")) + nome.right(3);
}

QString ArticoliSpiaggia::cartellaImmagini() const
{
    // A configured folder wins. Without one the pictures lie beside the archive: for an archive at
    // /dati/hotel.db the folder is /dati/Immagini Spiaggia.
    QString cartella = m_stato.programma.CartellaImmaginiSpiaggia;
    if (cartella.isEmpty())
        cartella = QFileInfo(m_stato.programma.PercorsoArchivio).dir().filePath(QStringLiteral("Immagini Spiaggia"));
    return QDir::cleanPath(cartella);
}

void ArticoliSpiaggia::copia(const QString &sorgente, const QString &nome) const
{
    // A file is written only directly inside the pictures folder.
    if (nome.contains(u'/') || nome.contains(u'\\'))
        return;
    const QDir cartella(cartellaImmagini());
    const QString destinazione = cartella.filePath(nome);
    // Source and destination are the same file when a stored picture keeps its name, and then
    // there is nothing to copy. The canonical path of a missing file is empty, so the existence
    // test comes first: otherwise two missing files would compare as equal.
    if (!QFileInfo::exists(sorgente) || QFileInfo(sorgente).canonicalFilePath() == QFileInfo(destinazione).canonicalFilePath())
        return;
    // Written beside the old picture first, so that a failed copy leaves the old one in place.
    const QString temporaneo = destinazione + QStringLiteral(".nuovo");
    // QFile::copy does not overwrite, so a temporary file left by an interrupted copy would make
    // the next one fail.
    QFile::remove(temporaneo);
    if (!QFile::copy(sorgente, temporaneo))
        return;
    // QFile::copy carries over the permissions of the source; they are set anew so that a picture
    // taken from a read-only file can still be written by its owner and read by other users.
    QFile::setPermissions(temporaneo, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // QFile::rename does not replace an existing file, so the old picture has to go first.
    QFile::remove(destinazione);
    if (!QFile::rename(temporaneo, destinazione))
        QFile::remove(temporaneo);
}

const shared::TabellaRecord &ArticoliSpiaggia::dichiarata()
{
    using shared::TipoValore;
    // Built once, at the first call, and shared from then on, so the returned reference stays
    // valid. The columns set in salva are the ones declared here: a new column has to be added in
    // both places.
    static const shared::TabellaRecord t = shared::TabellaRecord(QStringLiteral("TabellaTipologieArticoliSpiaggia"))
                                               .proprie(TipoValore::Testo, {"CodiceArticolo", "Articolo"})
                                               .proprie(TipoValore::Numero, {"Colore"})
                                               .proprie(TipoValore::Testo, {"PercorsoImmagineArticoloLibero"})
                                               .proprie(TipoValore::Testo, {"PercorsoImmagineArticoloOccupato"})
                                               .proprie(TipoValore::Testo, {"Tipo"})
                                               .proprie(TipoValore::Numero, {"LarghezzaArticoloLibero", "AltezzaArticoloLibero"})
                                               .proprie(TipoValore::Numero, {"LarghezzaArticoloOccupato", "AltezzaArticoloOccupato"});
    return t;
}

CatalogoSpiaggia::Esito ArticoliSpiaggia::salva(ArticoloSpiaggia &a, std::optional<shared::AltraPostazione::Scontro> *scontro)
{
    // Both names are worked out before the row is written, because the row stores them; the files
    // receive the same names afterwards.
    const QString nomeLibero = nomeImmagine(a.codiceArticolo, true, a.immagineLibero);
    const QString nomeOccupato = nomeImmagine(a.codiceArticolo, false, a.immagineOccupato);
    // Filled in on the caller's record, so that after the save it shows the 1 that was stored
    // instead of an empty box.
    for (QString *s : {&a.larghezzaLibero, &a.altezzaLibero, &a.larghezzaOccupato, &a.altezzaOccupato})
        if (s->isEmpty())
            *s = QStringLiteral("1");
    shared::RigaRecord scritta(dichiarata(), a.indice);
    scritta.imposta(QStringLiteral("CodiceArticolo"), a.codiceArticolo)
        .imposta(QStringLiteral("Articolo"), a.articolo)
        .imposta(QStringLiteral("Colore"), double(a.colore))
        .imposta(QStringLiteral("PercorsoImmagineArticoloLibero"), nomeLibero)
        .imposta(QStringLiteral("PercorsoImmagineArticoloOccupato"), nomeOccupato)
        .imposta(QStringLiteral("Tipo"), a.tipo)
        .imposta(QStringLiteral("LarghezzaArticoloLibero"), valoreDimensione(a.larghezzaLibero))
        .imposta(QStringLiteral("AltezzaArticoloLibero"), valoreDimensione(a.altezzaLibero))
        .imposta(QStringLiteral("LarghezzaArticoloOccupato"), valoreDimensione(a.larghezzaOccupato))
        .imposta(QStringLiteral("AltezzaArticoloOccupato"), valoreDimensione(a.altezzaOccupato));
    const CatalogoSpiaggia::Esito esito = m_tabella.salva(a.indice, scritta, a.colore, {}, {&a.caricata, scontro, {}});
    // A row that was not stored must leave the folder alone, so any other outcome returns before a
    // file is touched.
    if (esito != CatalogoSpiaggia::Esito::Eseguito)
        return esito;
    if (a.codiceArticolo.contains(u'/') || a.codiceArticolo.contains(u'\\'))
        return esito; // such a code names no file of the folder
    // mkpath also creates missing parent folders, and succeeds when the folder is already there.
    QDir().mkpath(cartellaImmagini());
    const QDir cartella(cartellaImmagini());
    // A chosen file is copied; a stored picture only when the code changed its name.
    copia(a.sceltaLibero ? a.immagineLibero : cartella.filePath(a.immagineLibero), nomeLibero);
    // When the code changes from "01" to "02", "01occupato.gif" is copied to "02occupato.gif"; the
    // file under the old name is not removed.
    copia(a.sceltaOccupato ? a.immagineOccupato : cartella.filePath(a.immagineOccupato), nomeOccupato);
    // The record now holds stored names and no pending choice. With the flags left on, a second
    // save would take these bare names for paths of chosen files instead of looking in the
    // pictures folder.
    a.immagineLibero = nomeLibero;
    a.immagineOccupato = nomeOccupato;
    a.sceltaLibero = a.sceltaOccupato = false;
    return esito;
}

} // namespace vm::beach
