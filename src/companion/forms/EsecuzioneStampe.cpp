#include "companion/forms/EsecuzioneStampe.h"

#include "companion/forms/QuirendalContext.h"

#include "ui/Twips.h"

namespace vm::companion {

EsecuzioneStampe::EsecuzioneStampe(QuirendalContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("EsecuzioneStampe"));
    setWindowTitle(QStringLiteral("Stampa"));
    setFixedSize(ui::Twips::size(12405, 1800));
}

} // namespace vm::companion
