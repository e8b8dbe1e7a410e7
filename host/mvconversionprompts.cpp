#include "host/mvconversionprompts.h"

MvConversionPrompts::MvConversionPrompts() = default;

MvConversionPrompts::~MvConversionPrompts() = default;

void MvConversionPrompts::setSkipExisting(bool skip)
{
    m_skipExisting = skip;
}

bool MvConversionPrompts::isSkippingExisting() const
{
    return m_skipExisting;
}

// The output keeps its name, so that the batch finds the file there and skips its task; the
// file itself is never opened for writing.
QDialogButtonBox::StandardButton MvConversionPrompts::askOverwrite(QWidget* parent,
                                                                   const QString& message)
{
    if (m_skipExisting)
        return QDialogButtonBox::Yes;
    return MvDialogPrompts::askOverwrite(parent, message);
}
