#ifndef JOPRODUCTINFO_H
#define JOPRODUCTINFO_H

#include "framework/joframeworkglobal.h"

#include <QHash>
#include <QMutex>
#include <QString>

// The product's configuration: values the program ships with, read from "product.ini" next to
// the executable. The file has a [Product] section (Name, Version, Url, SupportUrl,
// DefaultLanguage, LocaleType, ProductID, AffiliateID, Brand) and an [ExtendParam] section
// of free keys; lines are "key = value", comments start with ';' or '#'. A file that is missing
// or does not parse leaves every value at its built-in default.
class JOFRAMEWORK_EXPORT JoProductInfo
{
public:
    static JoProductInfo* instance();

    // Replaces every value with the defaults and then the file's values. False, with a warning,
    // when the file is missing or does not parse; the defaults stay in force then.
    bool load(const QString& path);
    QString loadedFile() const;
    static QString defaultFilePath();

    // An unknown key gives an empty string.
    QString extendParam(const QString& key) const;
    void setExtendParam(const QString& key, const QString& value);

    QString productName() const;
    QString productUrl() const;
    QString supportUrl() const;
    QString defaultLanguage() const;
    QString localeType() const;
    QString productID() const;
    QString productVersion() const;
    QString affiliateID() const;
    QString brand() const;

private:
    using Values = QHash<QString, QString>;

    JoProductInfo();
    JoProductInfo(const JoProductInfo&) = delete;
    JoProductInfo& operator=(const JoProductInfo&) = delete;

    static Values defaultProductValues();
    static Values defaultExtendParams();
    static bool parse(const QByteArray& data, Values* product, Values* extend, int* errorLine);
    QString productValue(const QString& key) const;

    // Guards the file name and the two value tables below: any thread reads them while a load
    // or setExtendParam writes them.
    mutable QMutex m_mutex;
    QString m_file;
    Values m_product;
    Values m_extend;
};

#endif // JOPRODUCTINFO_H
