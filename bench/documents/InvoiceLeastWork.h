#pragma once

// The least work of the invoice round, on raw SQLite opened as the data layer opens it: the
// invoice read once; the archive's version asked, then the header, the line changed and the
// instalments written, in one transaction. Beside it the same reading the rows again after the
// commit, or inside the write to compare them; for the record, the round that writes every line
// again.

#include "RawArchive.h"

#include "documents/ArchivioDocumento.h"
#include "documents/RighePagamenti.h"

#include "db/Value.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bench::documents {

using vm::documents::ArchivioDocumento;
using vm::documents::ChiaveDocumento;
using vm::documents::RighePagamenti;
namespace db = vm::db;

inline bench::RawValue raw(const db::Value &v)
{
    switch (v.kind()) {
    case db::Value::Kind::Null: return {};
    case db::Value::Kind::Integer: return bench::RawArchive::integer(v.toLong());
    case db::Value::Kind::Double: return {SQLITE_FLOAT, 0, v.toDouble(), {}};
    case db::Value::Kind::Boolean: return bench::RawArchive::integer(v.toBool() ? -1 : 0);
    case db::Value::Kind::Date: {
        const vm::DateTime d = v.toDate();
        return d.hasTime() ? bench::RawValue{SQLITE_FLOAT, 0, d.serial(), {}} : bench::RawArchive::integer(d.dayNumber());
    }
    default: return bench::RawArchive::text(v.toString());
    }
}

inline bench::RawRow raw(const db::Params &values)
{
    bench::RawRow row;
    for (const db::Value &v : values)
        row.push_back(raw(v));
    return row;
}

// The least works of the invoice round (unaLettura, soloCambiate, dentro) and, for the record, the
// round that writes every line again.
class LeastWork
{
public:
    LeastWork(bench::RawArchive &archive, const ChiaveDocumento &chiave, const ArchivioDocumento::Campi &testata,
              const std::vector<ArchivioDocumento::Campi> &righe, const std::vector<ArchivioDocumento::Campi> &rate)
        : m_raw(archive), m_key(raw(chiave.parametri()))
    {
        const std::string where = ChiaveDocumento::condizione().toStdString();
        m_header = "SELECT * FROM Testate WHERE " + where;
        // In the order the index gives them, then put in their order here, as the engine does:
        // a sort in SQL costs the archive more than the lines' own reading.
        m_lines = "SELECT * FROM Righe WHERE " + where;
        m_payments = "SELECT * FROM Pagamenti WHERE TipoDiPagamento = ? AND " + where + " ORDER BY Indice";
        m_kind = bench::RawRow{bench::RawArchive::text(RighePagamenti::DocumentoNew())};
        m_kind.insert(m_kind.end(), m_key.begin(), m_key.end());
        std::string sets;
        for (const auto &[nome, valore] : testata) {
            sets += (sets.empty() ? "\"" : ", \"") + nome.toStdString() + "\" = ?";
            m_headerValues.push_back(raw(valore));
        }
        m_headerValues.insert(m_headerValues.end(), m_key.begin(), m_key.end());
        m_update = "UPDATE Testate SET " + sets + " WHERE " + where;
        m_lineInsert = insert("Righe", "IndiceRiga", righe.front(), righe, m_lineValues);
        m_paymentInsert = insert("Pagamenti", "Indice", rate.front(), rate, m_paymentValues);
        const std::vector<std::string> colonne = m_raw.columns(m_lines);
        for (std::size_t c = 0; c < colonne.size(); ++c) {
            if (colonne[c] == "RigaDoc")
                m_rigaDoc = c;
            if (colonne[c] == "IndiceRiga")
                m_indiceRiga = c;
        }
    }

    // The document read, every row written in one transaction, and read again.
    void operator()()
    {
        read();
        m_raw.run("BEGIN IMMEDIATE");
        m_raw.run(m_update, m_headerValues);
        m_raw.run("DELETE FROM Righe WHERE " + ChiaveDocumento::condizione().toStdString(), m_key);
        long long riga = m_raw.rows("SELECT max(IndiceRiga) FROM Righe").front().front().i;
        for (bench::RawRow values : m_lineValues) {
            values.front() = bench::RawArchive::integer(++riga);
            m_raw.run(m_lineInsert, values);
        }
        rate();
        m_raw.run("COMMIT");
        read();
    }

    // The same round writing only what the engine writes when the operator changed one quantity:
    // the header, that line's quantity and the instalments, between the same two readings.
    void soloCambiate(int riga, double qta)
    {
        const std::vector<bench::RawRow> righe = read();
        long long indice = 0;
        for (const bench::RawRow &r : righe)
            if (r[m_rigaDoc].i == riga)
                indice = r[m_indiceRiga].i;
        m_raw.run("BEGIN IMMEDIATE");
        m_raw.run(m_update, m_headerValues);
        m_raw.run("UPDATE Righe SET Qta = ? WHERE IndiceRiga = ?", {{SQLITE_FLOAT, 0, qta, {}}, bench::RawArchive::integer(indice)});
        rate();
        m_raw.run("COMMIT");
        read();
    }

    // The same round read once: the archive's version, taken before the reading, asked again
    // inside the write; where nothing was written since, the rows read are the rows stored, and
    // that reading, with what was written, is the document after the commit. Otherwise the rows
    // are read again and compared, as dentro does.
    void unaLettura(int riga, double qta)
    {
        const long long versione = m_raw.rows("PRAGMA data_version").front().front().i;
        const std::vector<bench::RawRow> righe = read();
        const std::vector<bench::RawRow> testata = m_testata;
        m_raw.run("BEGIN IMMEDIATE");
        if (m_raw.rows("PRAGMA data_version").front().front().i != versione && !comeLette(righe, testata))
            return;
        scrivi(righe, riga, qta);
    }

    // The same question answered where the engine answers it: the rows read again inside the
    // write and compared, value for value, with those read first (a change stops the write); that
    // reading, with what was written, is the document after the commit, read no more.
    void dentro(int riga, double qta) { dentro(riga, qta, [] {}); }

    // The same, with `altrove` run between the first reading and the write (another
    // workstation's write, which the caller leaves out of the time).
    template <typename Altrove>
    void dentro(int riga, double qta, Altrove &&altrove)
    {
        const std::vector<bench::RawRow> righe = read();
        const std::vector<bench::RawRow> testata = m_testata;
        altrove();
        m_raw.run("BEGIN IMMEDIATE");
        if (comeLette(righe, testata))
            scrivi(righe, riga, qta);
    }

private:
    // Inside the write: the rows read again and compared, value for value, with `righe` and
    // `testata`, read first; a change takes the write back.
    bool comeLette(const std::vector<bench::RawRow> &righe, const std::vector<bench::RawRow> &testata)
    {
        const std::vector<bench::RawRow> ora = read();
        if (uguali(righe, ora) && uguali(testata, m_testata))
            return true;
        m_raw.run("ROLLBACK");
        std::fprintf(stderr, "the invoice changed between the readings\n");
        return false;
    }
    // Inside the write: the header, the quantity of line `riga` of `righe` and the instalments
    // written, and the write committed.
    void scrivi(const std::vector<bench::RawRow> &righe, int riga, double qta)
    {
        long long indice = 0;
        for (const bench::RawRow &r : righe)
            if (r[m_rigaDoc].i == riga)
                indice = r[m_indiceRiga].i;
        m_raw.run(m_update, m_headerValues);
        m_raw.run("UPDATE Righe SET Qta = ? WHERE IndiceRiga = ?", {{SQLITE_FLOAT, 0, qta, {}}, bench::RawArchive::integer(indice)});
        rate();
        m_raw.run("COMMIT");
    }
    static bool uguali(const std::vector<bench::RawRow> &a, const std::vector<bench::RawRow> &b)
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t r = 0; r < a.size(); ++r) {
            if (a[r].size() != b[r].size())
                return false;
            for (std::size_t c = 0; c < a[r].size(); ++c) {
                const bench::RawValue &x = a[r][c], &y = b[r][c];
                if (x.type != y.type || x.i != y.i || !(x.d == y.d) || x.t != y.t)
                    return false;
            }
        }
        return true;
    }
    // The instalments written again, their numbers following the highest stored.
    void rate()
    {
        m_raw.run("DELETE FROM Pagamenti WHERE TipoDiPagamento = ? AND " + ChiaveDocumento::condizione().toStdString(), m_kind);
        long long rata = m_raw.rows("SELECT max(Indice) FROM Pagamenti").front().front().i;
        for (bench::RawRow values : m_paymentValues) {
            values.front() = bench::RawArchive::integer(++rata);
            m_raw.run(m_paymentInsert, values);
        }
    }
    std::vector<bench::RawRow> read()
    {
        std::vector<bench::RawRow> righe = m_raw.rows(m_lines, m_key);
        std::stable_sort(righe.begin(), righe.end(),
                         [this](const bench::RawRow &x, const bench::RawRow &y) { return x[m_rigaDoc].i < y[m_rigaDoc].i; });
        m_testata = m_raw.rows(m_header, m_key);
        m_read = m_testata.size() + righe.size() + m_raw.rows(m_payments, m_kind).size();
        return righe;
    }
    // An insert of every field of the rows, the numbered one first.
    static std::string insert(const char *table, const char *numbered, const ArchivioDocumento::Campi &fields,
                              const std::vector<ArchivioDocumento::Campi> &rows, std::vector<bench::RawRow> &values)
    {
        std::string columns = std::string("\"") + numbered + "\"", marks = "?";
        for (const auto &[nome, valore] : fields) {
            columns += ", \"" + nome.toStdString() + "\"";
            marks += ", ?";
        }
        for (const auto &row : rows) {
            bench::RawRow v{bench::RawValue{}};
            for (const auto &[nome, valore] : row)
                v.push_back(raw(valore));
            values.push_back(std::move(v));
        }
        return std::string("INSERT INTO ") + table + " (" + columns + ") VALUES (" + marks + ")";
    }

    bench::RawArchive &m_raw;
    bench::RawRow m_key, m_kind, m_headerValues;
    std::string m_header, m_lines, m_payments, m_update, m_lineInsert, m_paymentInsert;
    std::vector<bench::RawRow> m_lineValues, m_paymentValues, m_testata;
    std::size_t m_read = 0;
    std::size_t m_rigaDoc = 0, m_indiceRiga = 0;
};

} // namespace bench::documents
