// Every record the areas declare for their saves, deletes and write-backs holds against the
// archive's table layouts: each table, key, link and column named is one the archive creates, and
// each column's kind is the kind the layout gives it.
#include "archive/TableCatalogue.h"

#include "beach/ClientiPrenotazioneSpiaggia.h"
#include "beach/RecordPrenotazioneSpiaggia.h"
#include "bookings/CollegamentoRegistro.h"
#include "bookings/RecordPrenotazione.h"
#include "halls/RecordPrenotazioneSala.h"

#include "shared/RecordDichiarato.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using vm::db::FieldType;
using vm::shared::TabellaRecord;
using vm::shared::TipoValore;

struct Dichiarazione {
    const char *nome;
    std::function<std::vector<const TabellaRecord *>()> tabelle;
};

void PrintTo(const Dichiarazione &d, std::ostream *os)
{
    *os << d.nome;
}

std::vector<const TabellaRecord *> diRecord(const vm::shared::RecordDichiarato &r)
{
    std::vector<const TabellaRecord *> t{&r.testata()};
    for (const TabellaRecord &p : r.parti())
        t.push_back(&p);
    return t;
}

bool stessoTipo(TipoValore tipo, FieldType campo)
{
    switch (tipo) {
    case TipoValore::Testo: return campo == FieldType::Text || campo == FieldType::Memo;
    case TipoValore::Intero: return campo == FieldType::Long || campo == FieldType::Integer;
    case TipoValore::Numero: return campo == FieldType::Double;
    case TipoValore::Data: return campo == FieldType::Date;
    case TipoValore::SiNo: return campo == FieldType::Boolean;
    }
    return false;
}

class DichiarazioniRecord : public ::testing::TestWithParam<Dichiarazione>
{
};

TEST_P(DichiarazioniRecord, EveryNameIsAColumnOfTheArchiveOfItsKind)
{
    for (const TabellaRecord *t : GetParam().tabelle()) {
        const vm::archive::TableLayout *layout = vm::archive::TableCatalogue::find(t->tabella());
        ASSERT_NE(layout, nullptr) << t->tabella().toStdString();
        const auto campo = [&](const QString &nome) -> const vm::db::FieldDef * {
            for (const vm::db::FieldDef &f : layout->fields)
                if (f.name.compare(nome, Qt::CaseInsensitive) == 0)
                    return &f;
            return nullptr;
        };
        const QString dove = t->tabella() + QLatin1Char('.');
        EXPECT_NE(campo(t->chiave()), nullptr) << (dove + t->chiave()).toStdString();
        if (!t->legame().isEmpty()) {
            EXPECT_NE(campo(t->legame()), nullptr) << (dove + t->legame()).toStdString();
        }
        for (const auto &[colonna, valore] : t->scelta())
            EXPECT_NE(campo(colonna), nullptr) << (dove + colonna).toStdString();
        for (const vm::shared::ColonnaRecord &c : t->colonne()) {
            const vm::db::FieldDef *f = campo(c.nome);
            ASSERT_NE(f, nullptr) << (dove + c.nome).toStdString();
            EXPECT_TRUE(stessoTipo(c.tipo, f->type)) << (dove + c.nome).toStdString();
        }
    }
}

std::string nomeDichiarazione(const ::testing::TestParamInfo<Dichiarazione> &d)
{
    return d.param.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Aree, DichiarazioniRecord,
    ::testing::Values(Dichiarazione{"PrenotazioneCamere", [] { return diRecord(vm::bookings::RecordPrenotazione::dichiarato()); }},
                      Dichiarazione{"SchedaOspite", [] { return std::vector{&vm::bookings::CollegamentoRegistro::scheda()}; }},
                      Dichiarazione{"PrenotazioneSala", [] { return diRecord(vm::halls::RecordPrenotazioneSala::dichiarato()); }},
                      Dichiarazione{"SchedaClienteSala", [] { return std::vector{&vm::halls::RecordPrenotazioneSala::scheda()}; }},
                      Dichiarazione{"PrenotazioneSpiaggia", [] { return diRecord(vm::beach::RecordPrenotazioneSpiaggia::dichiarato()); }},
                      Dichiarazione{"SchedaClienteSpiaggia", [] { return std::vector{&vm::beach::ClientiPrenotazioneSpiaggia::scheda()}; }}),
    nomeDichiarazione);

} // namespace
