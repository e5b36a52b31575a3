#pragma once

#include "db/DateTime.h"

#include <QHash>
#include <QString>

#include <functional>

namespace vm::frontdesk {

// The forms of other areas that the main window's commands open, by form name ("F_Sveglie").
// Each area registers how its form is shown; a command whose form is not registered stays
// disabled. Hand-overs through the shared state (the company, the wake-up field) are made by the
// window before the form is opened.
class MainCommandForms
{
public:
    // What a command hands over besides the shared state: the board's period.
    struct Request {
        vm::DateTime dal;
        vm::DateTime al;
    };
    using Opener = std::function<void(const Request &request)>;

    void add(const QString &form, Opener opener) { m_openers.insert(form, std::move(opener)); }
    bool has(const QString &form) const { return m_openers.contains(form); }
    // False when no such form is registered.
    bool open(const QString &form, const Request &request = {}) const
    {
        const auto it = m_openers.constFind(form);
        if (it == m_openers.constEnd())
            return false;
        it.value()(request);
        return true;
    }

private:
    QHash<QString, Opener> m_openers;
};

} // namespace vm::frontdesk
