#pragma once

#include "db/DbError.h"

#include <functional>
#include <stdexcept>
#include <utility>

namespace vm::archive {

// A lock that outlasted the retries: the run stops rather than wait for ever.
class LockOutlasted : public std::runtime_error
{
public:
    explicit LockOutlasted(const db::DbError &error) : std::runtime_error(error.what()), m_error(error) {}
    const db::DbError &error() const { return m_error; }

private:
    db::DbError m_error;
};

// Runs a step again while the archive is locked by another workstation, a bounded number of
// times. Any other failure reaches the caller unchanged.
class LockRetry
{
public:
    LockRetry(int retries, std::function<void(int)> busy) : m_retries(retries), m_busy(std::move(busy)) {}

    template <typename Work>
    decltype(auto) operator()(Work &&work) const
    {
        for (int attempt = 1;; ++attempt) {
            try {
                return work();
            } catch (const db::DbError &e) {
                if (e.number() != db::err::Locked)
                    throw;
                if (attempt > m_retries)
                    throw LockOutlasted(e);
                if (m_busy)
                    m_busy(attempt);
            }
        }
    }

private:
    int m_retries;
    std::function<void(int)> m_busy;
};

} // namespace vm::archive
