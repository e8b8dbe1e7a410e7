#ifndef JOMESSAGEBOXREQUEST_H
#define JOMESSAGEBOXREQUEST_H

#include <QDialogButtonBox>
#include <QPointer>
#include <QString>
#include <QWidget>

// One question put to the user through JoMessageBox, as an answerer sees it.
struct JoMessageBoxRequest
{
    enum Kind { Information, Question, Critical };

    Kind kind = Information;
    QPointer<QWidget> parent;
    QString title;
    QString text;
    QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok;
    QDialogButtonBox::StandardButton defaultButton = QDialogButtonBox::NoButton;
    QDialogButtonBox::StandardButton escapeButton = QDialogButtonBox::NoButton;
    // Texts carry names of files and folders and words from files: shown as they are, never
    // as markup. Only a text its caller built as markup, every outside part escaped, is rich.
    Qt::TextFormat textFormat = Qt::PlainText;
};

#endif // JOMESSAGEBOXREQUEST_H
