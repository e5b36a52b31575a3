#pragma once

#include "ui/Form.h"

namespace vm::companion {

struct QuirendalContext;

// The print runner "Stampa": prints a document from a stored layout, or shows it page by page.
class EsecuzioneStampe : public ui::Form
{
    Q_OBJECT

public:
    explicit EsecuzioneStampe(QuirendalContext &ctx);

private:
    QuirendalContext &m_ctx;
};

} // namespace vm::companion
