#pragma once

class QWidget;

namespace vm::settings {

struct SettingsContext;

// "Cencallazione Dati" of the main window: the documents and room bookings before a day the
// operator types are deleted, after two confirmations, in one transaction, and the rows really
// deleted are told.
class CancellazioneDatiVecchi
{
public:
    explicit CancellazioneDatiVecchi(SettingsContext &ctx) : m_ctx(ctx) {}

    // True when rows were deleted (the main window then redraws its board).
    bool mOttimizzazioneDatabase_Click(QWidget *finestra = nullptr);

private:
    SettingsContext &m_ctx;
};

} // namespace vm::settings
