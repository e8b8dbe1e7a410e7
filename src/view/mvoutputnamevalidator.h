#ifndef MVOUTPUTNAMEVALIDATOR_H
#define MVOUTPUTNAMEVALIDATOR_H

#include "model/mvvideoeditorglobal.h"

#include <QRegularExpressionValidator>

// An output file name as typed in place: 1 to 50 characters, none of ? \ / : " | * < >.
class MVVIDEOEDITOR_EXPORT MvOutputNameValidator : public QRegularExpressionValidator
{
    Q_OBJECT

public:
    explicit MvOutputNameValidator(QObject* parent = nullptr);
    ~MvOutputNameValidator() override;

    static QString pattern();
};

#endif // MVOUTPUTNAMEVALIDATOR_H
