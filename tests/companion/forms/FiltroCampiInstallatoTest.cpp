// The filter file installed with the program offers only what Velmora's archive has.
#include "companion/FiltroCampi.h"

#include "archive/TableCatalogue.h"
#include "core/Cp1252.h"
#include "core/TextFile.h"

#include <QMap>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Each section's keys, in the file's order.
QMap<QString, QStringList> sezioni(const QString &testo)
{
    QMap<QString, QStringList> chiavi;
    // Keys met before the first header are filed under an empty name. A section without keys gets
    // no entry in the map, so looking it up later gives an empty list.
    QString sezione;
    for (const QString &riga : testo.split(QStringLiteral("\r\n"))) {
        if (riga.startsWith(u'['))
            sezione = riga.mid(1, riga.indexOf(u']') - 1);
        else if (riga.contains(u'='))
            chiavi[sezione] << riga.left(riga.indexOf(u'=')).trimmed();
    }
    return chiavi;
}

TEST(FiltroInstallato, OffersTheDocumentTablesAndColumnsOfVelmorasArchive)
{
    const QByteArray byte = vm::core::TextFile::readBytes(QStringLiteral(VM_SOURCE_DIR "/resources/QLFiltro.ini")).value_or(QByteArray());
    ASSERT_FALSE(byte.isEmpty());
    const QMap<QString, QStringList> chiavi = sezioni(vm::core::Cp1252::decode(byte));
    // These two are asked for by name because the loop below proves nothing over an empty
    // "@Tabelle": it would not run at all.
    EXPECT_TRUE(chiavi.value(QStringLiteral("@Tabelle")).contains(QStringLiteral("Testate")));
    EXPECT_TRUE(chiavi.value(QStringLiteral("@Tabelle")).contains(QStringLiteral("Righe")));
    // A key of "@Tabelle" is also the name of the section listing that table's columns. The
    // assertions end the test on an unknown table, since its layout is dereferenced next.
    for (const QString &tabella : chiavi.value(QStringLiteral("@Tabelle"))) {
        const vm::archive::TableLayout *tracciato = vm::archive::TableCatalogue::find(tabella);
        ASSERT_NE(tracciato, nullptr) << tabella.toStdString();
        ASSERT_FALSE(chiavi.value(tabella).isEmpty()) << tabella.toStdString();
        for (const QString &colonna : chiavi.value(tabella)) {
            const bool presente = std::any_of(tracciato->fields.begin(), tracciato->fields.end(),
                                              [&](const vm::db::FieldDef &f) { return f.name.compare(colonna, Qt::CaseInsensitive) == 0; });
            // A missing column does not stop the loop, so one run names the others too.
            EXPECT_TRUE(presente) << tabella.toStdString() << "." << colonna.toStdString();
        }
    }
}

} // namespace
