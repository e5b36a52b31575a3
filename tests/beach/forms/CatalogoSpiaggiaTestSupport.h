#pragma once

// Support of the beach catalogue windows' tests: the rooms windows' test services (archive copy,
// scripted dialogs, registry, mouse on grid cells) with the catalogue windows registered and the
// beach pictures folder in the test's folder.

#include "rooms/forms/RoomsFormsTestSupport.h"

#include "beach/forms/CatalogoSpiaggiaForms.h"
#include "shared/forms/ContestoForm.h"

#include <QApplication>

namespace vm::beach::test {

class CatalogoSpiaggiaFormsTest : public rooms::test::RoomsFormsTest
{
protected:
    void SetUp() override
    {
        RoomsFormsTest::SetUp();
        archivio.stato.programma.CartellaImmaginiSpiaggia = cartellaImmagini();
        CatalogoSpiaggiaForms::registerIn(catalogo, commands);
    }

    QString cartellaImmagini() const { return archivio.dir.filePath(QStringLiteral("Immagini Spiaggia")); }

    template <class F>
    F &apri(const char *nome)
    {
        EXPECT_TRUE(commands.open(QString::fromLatin1(nome)));
        auto *f = forms.find<F>();
        EXPECT_TRUE(f);
        f->activateWindow();
        QApplication::setActiveWindow(f); // the focus and the keys work as for the operator
        settle();
        return *f;
    }

    std::int32_t prezzo(const QString &tipo, const QString &codice) const
    {
        return archivio.riga(QStringLiteral("TabellaListinoSpiaggia"),
                             {{"Listino", QStringLiteral("2026")}, {"Codice", codice}, {"Tipo", tipo}, {"Prezzo", 10.0}});
    }

    shared::ContestoForm catalogo{forms, dialogs, archivio.stato, errori, avvisi};
};

} // namespace vm::beach::test
