/*
 * Keeps tool tips and labels from rendering outside text as markup.
 */
#include "framework/joplaintext.h"

#include <QLabel>
#include <QTextDocument>

namespace JoPlainText {

QString toolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // The result is itself rich text, with characters such as the less-than sign escaped so they
    // show literally.
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

void makePlain(QLabel* label)
{
    if (!label)
        return;
    label->setTextFormat(Qt::PlainText);
    label->setOpenExternalLinks(false);
    label->setTextInteractionFlags(label->textInteractionFlags() & ~Qt::LinksAccessibleByMouse
                                   & ~Qt::LinksAccessibleByKeyboard);
}

} // namespace JoPlainText
