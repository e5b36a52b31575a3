#include "documents/RichiestaStampaPersonalizzata.h"

#include "documents/ValoriDocumento.h"

#include "shared/Conversioni.h"

#include "core/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace vm::documents {

namespace {

enum class PostoRichiesta { Preso, Occupato, Impossibile };

// Gives the written request the name `a` unless a file has it already, in one step: QFile::rename
// would copy over a request another workstation has just put there.
PostoRichiesta prendiPostoRichiesta(const QString &da, const QString &a)
{
    const QByteArray sorgente = QFile::encodeName(da), destinazione = QFile::encodeName(a);
    if (::renameat2(AT_FDCWD, sorgente.constData(), AT_FDCWD, destinazione.constData(), RENAME_NOREPLACE) == 0)
        return PostoRichiesta::Preso;
    if (errno == EEXIST)
        return PostoRichiesta::Occupato;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return PostoRichiesta::Impossibile;
    // A shared folder without that kind of renaming: a second link fails as well on a name taken.
    if (::link(sorgente.constData(), destinazione.constData()) != 0)
        return errno == EEXIST ? PostoRichiesta::Occupato : PostoRichiesta::Impossibile;
    ::unlink(sorgente.constData());
    return PostoRichiesta::Preso;
}

} // namespace

std::optional<QString> RichiestaStampaPersonalizzata::Where(const ModelloDocumento &doc)
{
    const std::optional<vm::DateTime> data = DataDocumento(doc.DataDoc);
    const std::optional<std::int32_t> numero = NumeroDocumento(doc.NroDoc);
    if (!data || !numero)
        return std::nullopt;
    return QStringLiteral("DataDoc = datevalue('") + data->toDateText() + QStringLiteral("') and nrodoc = ")
           + QString::number(*numero) + QStringLiteral(" and tipodoc = '") + shared::RaddoppiaApici(doc.TipoDoc)
           + u'\'';
}

RichiestaStampaPersonalizzata::Chiavi RichiestaStampaPersonalizzata::chiavi(const ModelloDocumento &doc,
                                                                           const OpzioniStampaDocumento &opzioni,
                                                                           const shared::StatoGlobale::Stampanti &stampanti,
                                                                           bool multiAzienda)
{
    Chiavi c;
    c.append({QStringLiteral("Nome Report"), doc.TipoDoc});
    if (const std::optional<QString> where = Where(doc))
        c.append({QStringLiteral("Where"), *where});
    c.append({QStringLiteral("Numero Copie"), QString::number(NumeroCopie(opzioni.NumeroCopie).value_or(0))});
    // The PDF printer when the PDF box is ticked, else the report printer when it was found.
    const QString stampante = opzioni.suPdf() ? stampanti.StampantePdf
                                              : (stampanti.StampanteDocsTrovata ? stampanti.StampanteDocs : QString());
    if (!stampante.isEmpty())
        c.append({QStringLiteral("Nome Stampante"), stampante});
    c.append({QStringLiteral("Avviso Fine Stampa"), QStringLiteral("No")});
    c.append({QStringLiteral("Anteprima"), opzioni.ConAnteprima ? QStringLiteral("Si") : QStringLiteral("No")});
    if (multiAzienda && !doc.CodiceAzienda.trimmed().isEmpty())
        c.append({QString::fromLatin1(ChiaveAzienda), doc.CodiceAzienda});
    return c;
}

QByteArray RichiestaStampaPersonalizzata::contenuto(const Chiavi &chiavi)
{
    QByteArray bytes;
    for (const auto &[chiave, valore] : chiavi)
        bytes = core::IniFile::withString(bytes, QString::fromLatin1(Sezione), chiave, valore);
    return bytes;
}

QString RichiestaStampaPersonalizzata::prossimoFile(const QString &cartella)
{
    const QDir dir(cartella);
    const QString prefisso = QString::fromLatin1(PrefissoCoda);
    bool attesa = dir.exists(QString::fromLatin1(NomeFile));
    qlonglong ultimo = 0;
    for (const QString &nome : dir.entryList({prefisso + QStringLiteral("*.ini")}, QDir::Files)) {
        bool numero = false;
        const qlonglong n = nome.mid(prefisso.size(), nome.size() - prefisso.size() - 4).toLongLong(&numero);
        if (numero && n > 0) {
            attesa = true;
            ultimo = std::max(ultimo, n);
        }
    }
    return attesa ? dir.filePath(prefisso + QString::number(ultimo + 1) + QStringLiteral(".ini"))
                   : dir.filePath(QString::fromLatin1(NomeFile));
}

bool RichiestaStampaPersonalizzata::CreaFileDiStampa(const QString &cartella, const Chiavi &chiavi)
{
    if (cartella.isEmpty() || !QDir(cartella).exists())
        return false;
    // Whole under a name the companion does not read, then put in its place in one step.
    QTemporaryFile scritta(QDir(cartella).filePath(QStringLiteral(".QLStampa-XXXXXX.tmp")));
    const QByteArray bytes = contenuto(chiavi);
    if (!scritta.open() || scritta.write(bytes) != bytes.size() || !scritta.flush())
        return false;
    const QString nomeScritta = scritta.fileName(); // named while open: a file without a name would go with the close
    scritta.close();
    // The rename never replaces a file: a request another program has just written there keeps
    // its place, and this one takes the next.
    for (int tentativo = 0; tentativo < 100; ++tentativo) {
        const PostoRichiesta posto = prendiPostoRichiesta(nomeScritta, prossimoFile(cartella));
        if (posto == PostoRichiesta::Impossibile)
            return false;
        if (posto == PostoRichiesta::Preso) {
            scritta.setAutoRemove(false);
            // The ticket after the request: a start that takes it finds the request in place. One
            // that cannot be made leaves the start to find the request itself.
            QTemporaryFile biglietto(QDir(cartella).filePath(QString::fromLatin1(PrefissoAvvio) + QStringLiteral("XXXXXX")));
            if (biglietto.open() && !biglietto.fileName().isEmpty()) // a name given, it stays in the folder
                biglietto.setAutoRemove(false);
            return true;
        }
    }
    return false;
}

} // namespace vm::documents
