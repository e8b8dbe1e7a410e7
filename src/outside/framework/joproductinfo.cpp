/*
 * Holds the product's values in two string tables, one for the fixed product fields and one for
 * free parameters. The singleton fills both with built-in defaults and, when an application object
 * exists, loads the file named by defaultFilePath() over them. load() lets parse() work on copies,
 * so a file counts either whole or not at all. The tables and the file name are shared state
 * behind m_mutex; load() replaces all three under one lock.
 */
#include "framework/joproductinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QStringDecoder>

#ifndef JO_PRODUCT_VERSION
#define JO_PRODUCT_VERSION "0.1"
#endif

namespace {

const char* const kProductFileName = "product.ini";
const char* const kProductSection = "Product";
const char* const kExtendSection = "ExtendParam";

QString unquoted(const QString& value)
{
    // Without the length check a lone quote would count as both the opening and the closing one.
    // Quotes inside the value stay as they are.
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"'))) {
        return value.mid(1, value.size() - 2);
    }
    return value;
}

} // namespace

JoProductInfo::JoProductInfo()
    : m_product(defaultProductValues())
    , m_extend(defaultExtendParams())
{
    // The path depends on the application object. If instance() is first called before that
    // exists, the defaults stay until someone calls load(), since this constructor runs once.
    if (QCoreApplication::instance()) {
        load(defaultFilePath());
    }
}

JoProductInfo* JoProductInfo::instance()
{
    static JoProductInfo info;
    return &info;
}

QString JoProductInfo::defaultFilePath()
{
    if (!QCoreApplication::instance()) {
        return QString();
    }
    // Beside the program in a build tree; in the shared data folder once installed.
    const QString besideProgram =
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kProductFileName);
#ifdef JO_INSTALLED_DATA_DIR
    if (!QFile::exists(besideProgram)) {
        const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath()
                                                  + QLatin1String("/" JO_INSTALLED_DATA_DIR "/")
                                                  + QLatin1String(kProductFileName));
        if (QFile::exists(installed)) {
            return installed;
        }
    }
#endif
    return besideProgram;
}

bool JoProductInfo::load(const QString& path)
{
    Values product = defaultProductValues();
    Values extend = defaultExtendParams();
    bool loaded = false;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qWarning("JoProductInfo: cannot read \"%s\"; the built-in product values apply",
                 qUtf8Printable(QDir::toNativeSeparators(path)));
    } else {
        int errorLine = 0;
        // parse() inserts values as it goes and may fail on a late line, so it gets copies;
        // product and extend still hold pure defaults then.
        Values fileProduct = product;
        Values fileExtend = extend;
        if (parse(file.readAll(), &fileProduct, &fileExtend, &errorLine)) {
            product = fileProduct;
            extend = fileExtend;
            loaded = true;
        } else {
            qWarning("JoProductInfo: \"%s\" does not parse (line %d); the built-in product values "
                     "apply",
                     qUtf8Printable(QDir::toNativeSeparators(path)), errorLine);
        }
    }
    // Reading and parsing are done by now, so other threads wait only for the assignments. Values
    // set earlier through setExtendParam() are lost here.
    QMutexLocker lock(&m_mutex);
    m_file = loaded ? path : QString();
    m_product = product;
    m_extend = extend;
    return loaded;
}

QString JoProductInfo::loadedFile() const
{
    QMutexLocker lock(&m_mutex);
    return m_file;
}

QString JoProductInfo::extendParam(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    return m_extend.value(key);
}

void JoProductInfo::setExtendParam(const QString& key, const QString& value)
{
    QMutexLocker lock(&m_mutex);
    m_extend.insert(key, value);
}

QString JoProductInfo::productName() const
{
    return productValue(QStringLiteral("Name"));
}

QString JoProductInfo::productUrl() const
{
    return productValue(QStringLiteral("Url"));
}

QString JoProductInfo::supportUrl() const
{
    return productValue(QStringLiteral("SupportUrl"));
}

QString JoProductInfo::defaultLanguage() const
{
    return productValue(QStringLiteral("DefaultLanguage"));
}

QString JoProductInfo::localeType() const
{
    return productValue(QStringLiteral("LocaleType"));
}

QString JoProductInfo::productID() const
{
    return productValue(QStringLiteral("ProductID"));
}

QString JoProductInfo::productVersion() const
{
    return productValue(QStringLiteral("Version"));
}

QString JoProductInfo::affiliateID() const
{
    return productValue(QStringLiteral("AffiliateID"));
}

QString JoProductInfo::brand() const
{
    return productValue(QStringLiteral("Brand"));
}

QString JoProductInfo::productValue(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    // The defaults contain each key the getters ask for, so a value is empty only if the default
    // or the file makes it so: a line "Name =" gives an empty name, not the built-in one.
    return m_product.value(key);
}

JoProductInfo::Values JoProductInfo::defaultProductValues()
{
    return {
        {QStringLiteral("Name"), QStringLiteral("Media Converter")},
        {QStringLiteral("Version"), QStringLiteral(JO_PRODUCT_VERSION)},
        {QStringLiteral("Url"), QString()},
        {QStringLiteral("SupportUrl"), QString()},
        {QStringLiteral("DefaultLanguage"), QStringLiteral("en")},
        {QStringLiteral("LocaleType"), QStringLiteral("en")},
        {QStringLiteral("ProductID"), QStringLiteral("mvconverter")},
        {QStringLiteral("AffiliateID"), QString()},
        {QStringLiteral("Brand"), QString()},
    };
}

JoProductInfo::Values JoProductInfo::defaultExtendParams()
{
    return {
        {QStringLiteral("showCUDAControls"), QStringLiteral("1")},
        {QStringLiteral("showATIControls"), QStringLiteral("1")},
        {QStringLiteral("isCUEFileUnsupported"), QStringLiteral("0")},
        {QStringLiteral("isShowTitleThumbnail"), QStringLiteral("1")},
        {QStringLiteral("isShowChapterThumbnail"), QStringLiteral("1")},
        {QStringLiteral("DVDLoadingModeType"), QStringLiteral("0")},
        {QStringLiteral("isShowBDThumbnail"), QStringLiteral("1")},
        {QStringLiteral("isEditDialogAutoPreview"), QStringLiteral("1")},
        {QStringLiteral("BDLimitInfoMsgUrl"), QString()},
        {QStringLiteral("codecPlugInDownloadUrl"), QString()},
    };
}

// Strict on purpose: a line that is neither a comment, a section nor "key = value" means the
// file is not what the product shipped, and none of it is trusted.
bool JoProductInfo::parse(const QByteArray& data, Values* product, Values* extend, int* errorLine)
{
    *errorLine = 0;
    // Stateless makes a UTF-8 sequence cut off at the end of the data an error instead of input to
    // be continued by a later call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(data);
    // These failures belong to no line, so errorLine stays 0.
    if (decoder.hasError() || data.contains('\0')) {
        return false;
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    QString section;
    for (int i = 0; i < lines.size(); ++i) {
        *errorLine = i + 1;
        QString line = lines.at(i).trimmed();
        // A byte order mark is not white space to trimmed(), and left in place it would become
        // part of the first key or hide the bracket of a section.
        if (i == 0 && line.startsWith(QChar(0xFEFF))) {
            line = line.mid(1).trimmed();
        }
        // Comments count only at the start of a line: "Url = a ; b" stores "a ; b".
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']')) || line.size() < 3) {
                return false;
            }
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        // Splits at the first equals sign, so "a = b=c" gives key "a" and value "b=c". With no
        // sign, left(-1) returns the whole line, which is why equals is tested separately.
        const QString key = line.left(equals).trimmed();
        if (equals < 0 || key.isEmpty()) {
            return false;
        }
        // Trimming comes before unquoting, so quotes keep blanks at the ends of a value.
        const QString value = unquoted(line.mid(equals + 1).trimmed());
        // Section names are compared with case. Lines under another section, or before the first
        // one, must still be well formed but are dropped; a repeated key keeps its last value.
        if (section == QLatin1String(kProductSection)) {
            product->insert(key, value);
        } else if (section == QLatin1String(kExtendSection)) {
            extend->insert(key, value);
        }
    }
    *errorLine = 0;
    return true;
}
