// The print work tables that printouts fill for their report templates.
#include "archive/CatalogueTables.h"
#include "archive/LayoutBuilder.h"

namespace vm::archive::tables {

using db::FieldDef;
using db::FieldType;
using Kind = LayoutBuilder::IndexKind;

namespace {

FieldDef text250(const QString &name) { return FieldDef{name, FieldType::Text, 250, true, false}; }

} // namespace

TableLayout stampa()
{
    // Keyed by a unique index that is not primary: the table has no primary key.
    return LayoutBuilder(QStringLiteral("Stampa"), LayoutBuilder::checkLine(QStringLiteral("Stampa")))
        .counter(QStringLiteral("Indice"))
        .texts(200, {"Descrizione"})
        .longs({"IndiceRif"})
        .memos({"DescrizioneMemo"})
        .index(QStringLiteral("Primario"), QStringLiteral("Indice"), Kind::Unique)
        .index(QStringLiteral("Secondario"), QStringLiteral("IndiceRif"), Kind::Plain)
        .build();
}

TableLayout stampa2()
{
    LayoutBuilder b(QStringLiteral("Stampa2"), LayoutBuilder::checkLine(QStringLiteral("Stampa2")));
    b.counter(QStringLiteral("Indice"))
        .texts(250, {"Des1", "Des2", "Des3", "Des4", "Des5", "Des6"})
        .longs({"IndiceRif", "Grassetto"})
        .texts(250, {"Des7", "Des8", "Des9"});
    // Day columns: G01A, G01P ... G31A, G31P, then G01N ... G31N.
    const auto day = [](int d, QChar letter) { return QStringLiteral("G%1%2").arg(d, 2, 10, QLatin1Char('0')).arg(letter); };
    for (int d = 1; d <= 31; ++d) {
        b.field(text250(day(d, u'A')));
        b.field(text250(day(d, u'P')));
    }
    for (int d = 1; d <= 31; ++d)
        b.field(text250(day(d, u'N')));
    // "Secondrio" is the index's name in every archive, misspelt as it has always been.
    return b.texts(250, {"G31AGP", "G31PGP", "G31NGP", "G31AT", "G31PT", "G31NT"})
        .index(QStringLiteral("Primario"), QStringLiteral("Indice"), Kind::Unique)
        .index(QStringLiteral("Secondrio"), QStringLiteral("IndiceRif"), Kind::Plain)
        .build();
}

TableLayout stampaIstatC59G()
{
    // Indice is written by the filler (row 1, 2, ...), not numbered by the database.
    LayoutBuilder b(QStringLiteral("StampaIstatC59G"), LayoutBuilder::checkLine(QStringLiteral("Stampa ISTAT")));
    b.longs({"Indice"});
    for (int r = 1; r <= 80; ++r)
        b.field(FieldDef{QStringLiteral("R%1").arg(r), FieldType::Memo, 0, true, false});
    return b.index(QStringLiteral("Primario"), QStringLiteral("Indice"), Kind::Unique).build();
}

} // namespace vm::archive::tables
