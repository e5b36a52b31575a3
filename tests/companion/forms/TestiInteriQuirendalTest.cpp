// Every caption, heading and value of Quirendal's start form, designer and print runner is whole at
// the program's font.
#include "companion/forms/QuirendalFormTest.h"

#include "companion/forms/Avvio.h"
#include "companion/forms/ConfigurazioneStampe.h"
#include "companion/forms/EsecuzioneStampe.h"

#include "support/TestiInteri.h"

#include <QDir>
#include <QPushButton>

namespace vm::companion::test {
namespace {

class TestiInteriQuirendal : public QuirendalFormTest
{
};

TEST_F(TestiInteriQuirendal, TheStartFormTheDesignerAndThePrintRunner)
{
    const QString prima = QDir::currentPath();
    Avvio &avvio = forms.show<Avvio>();
    avvio.ChiamaConfigurazioneStampe->click();
    avvio.ChiamaEsecuzioneStampe->click();
    settle();
    QDir::setCurrent(prima);
    for (QWidget *f : std::initializer_list<QWidget *>{&avvio, forms.find<ConfigurazioneStampe>(), forms.find<EsecuzioneStampe>()}) {
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(vm::test::testiInteri(f));
    }
}

} // namespace
} // namespace vm::companion::test
