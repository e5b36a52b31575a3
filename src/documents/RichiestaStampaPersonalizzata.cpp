#include "documents/RichiestaStampaPersonalizzata.h"

#include "documents/ValoriDocumento.h"

#include "shared/Conversioni.h"

#include "core/IniFile.h"
#include "core/Paths.h"
#include "core/TextFile.h"

#include <QFile>

namespace vm::documents {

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

bool RichiestaStampaPersonalizzata::CreaFileDiStampa(const QString &cartella, const Chiavi &chiavi)
{
    const QString percorso = core::Paths::join(cartella, QString::fromLatin1(NomeFile));
    // A request the companion has not read yet is replaced, never merged.
    QFile::remove(percorso);
    return core::TextFile::writeBytes(percorso, contenuto(chiavi));
}

} // namespace vm::documents
