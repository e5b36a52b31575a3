#include "core/FoglioExcel.h"

#include "db/TextRules.h"

#include <QDate>
#include <QFile>

#include <freexl.h>

#include <memory>

namespace vm::core {

namespace {

struct Chiudi {
    void operator()(const void *handle) const { freexl_close(handle); }
};
using Cartella = std::unique_ptr<const void, Chiudi>;

Cartella apri(const QString &percorso, QString *errore)
{
    const void *handle = nullptr;
    const int rc = freexl_open(QFile::encodeName(percorso).constData(), &handle);
    if (rc != FREEXL_OK) {
        if (handle)
            freexl_close(handle);
        if (errore)
            *errore = rc == FREEXL_FILE_NOT_FOUND
                          ? QStringLiteral("Impossibile trovare il file '%1'.").arg(percorso)
                          : QStringLiteral("Il file '%1' non è una cartella di lavoro di Excel leggibile (errore %2).").arg(percorso).arg(rc);
        return nullptr;
    }
    return Cartella(handle);
}

QString testo(const FreeXL_CellValue &cella)
{
    switch (cella.type) {
    case FREEXL_CELL_INT: return QString::number(cella.value.int_value);
    case FREEXL_CELL_DOUBLE: return vm::db::TextRules::textOfNumber(cella.value.double_value);
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME: {
        // Year first from the library: the date part as dd/mm/yyyy.
        const QString valore = QString::fromUtf8(cella.value.text_value);
        const QDate giorno = QDate::fromString(valore.left(10), QStringLiteral("yyyy-MM-dd"));
        return giorno.isValid() ? giorno.toString(QStringLiteral("dd/MM/yyyy")) : valore;
    }
    case FREEXL_CELL_TIME:
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: return QString::fromUtf8(cella.value.text_value);
    default: return QString();
    }
}

} // namespace

std::optional<QStringList> FoglioExcel::fogli(const QString &percorso, QString *errore)
{
    const Cartella cartella = apri(percorso, errore);
    if (!cartella)
        return std::nullopt;
    unsigned int quanti = 0;
    freexl_get_info(cartella.get(), FREEXL_BIFF_SHEET_COUNT, &quanti);
    QStringList nomi;
    for (unsigned int i = 0; i < quanti; ++i) {
        const char *nome = nullptr;
        if (freexl_get_worksheet_name(cartella.get(), static_cast<unsigned short>(i), &nome) == FREEXL_OK && nome)
            nomi << QString::fromUtf8(nome);
    }
    return nomi;
}

std::optional<QList<QStringList>> FoglioExcel::righe(const QString &percorso, const QString &foglio, QString *errore)
{
    const Cartella cartella = apri(percorso, errore);
    if (!cartella)
        return std::nullopt;
    unsigned int quanti = 0;
    freexl_get_info(cartella.get(), FREEXL_BIFF_SHEET_COUNT, &quanti);
    int trovato = -1;
    for (unsigned int i = 0; i < quanti && trovato < 0; ++i) {
        const char *nome = nullptr;
        if (freexl_get_worksheet_name(cartella.get(), static_cast<unsigned short>(i), &nome) == FREEXL_OK && nome
            && QString::fromUtf8(nome).compare(foglio, Qt::CaseInsensitive) == 0)
            trovato = int(i);
    }
    unsigned int righe = 0;
    unsigned short colonne = 0;
    if (trovato < 0 || freexl_select_active_worksheet(cartella.get(), static_cast<unsigned short>(trovato)) != FREEXL_OK
        || freexl_worksheet_dimensions(cartella.get(), &righe, &colonne) != FREEXL_OK) {
        if (errore)
            *errore = QStringLiteral("Il foglio '%1' non esiste nella cartella di lavoro '%2'.").arg(foglio, percorso);
        return std::nullopt;
    }
    QList<QStringList> tutte;
    tutte.reserve(righe);
    for (unsigned int r = 0; r < righe; ++r) {
        QStringList riga;
        for (unsigned short c = 0; c < colonne; ++c) {
            FreeXL_CellValue cella;
            riga << (freexl_get_cell_value(cartella.get(), r, c, &cella) == FREEXL_OK ? testo(cella) : QString());
        }
        tutte << riga;
    }
    return tutte;
}

} // namespace vm::core
