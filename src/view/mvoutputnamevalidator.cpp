/*
 * Limits typed names through one pattern, which the validator applies to the whole text; an empty
 * field counts as unfinished, not acceptable.
 */
#include "view/mvoutputnamevalidator.h"

#include <QRegularExpression>

MvOutputNameValidator::MvOutputNameValidator(QObject* parent)
    : QRegularExpressionValidator(QRegularExpression(pattern()), parent)
{
}

MvOutputNameValidator::~MvOutputNameValidator() = default;

QString MvOutputNameValidator::pattern()
{
    return QStringLiteral(R"([^\?\\\/\:\"\|\*<>]{1,50})");
}
