/*
 * Walks a byte array from a movable position and remembers failure: once a seek or read fails,
 * ok() stays false. A failed read gives 0 or an empty array and leaves the position alone, so
 * callers can make several reads and test ok() once.
 */
#ifndef BYTEREADER_P_H
#define BYTEREADER_P_H

#include <QByteArray>

// Big-endian fields of a structure file, every read checked against the end: a damaged file
// gives a failure, never a read past its bytes.
class ByteReader
{
public:
    explicit ByteReader(const QByteArray& data)
        : m_data(data)
    {
    }

    bool seek(qint64 offset)
    {
        // An offset equal to the size is allowed; only the next read of a byte fails.
        if (offset < 0 || offset > m_data.size())
            return fail();
        m_pos = offset;
        return true;
    }
    bool skip(qint64 count) { return seek(m_pos + count); }
    quint32 u8() { return read(1); }
    quint32 u16() { return read(2); }
    quint32 u32() { return read(4); }
    QByteArray bytes(int count)
    {
        if (!has(count))
            return QByteArray();
        const QByteArray out = m_data.mid(m_pos, count);
        m_pos += count;
        return out;
    }
    qint64 pos() const { return m_pos; }
    bool ok() const { return m_ok; }

private:
    bool has(qint64 count)
    {
        if (count < 0 || m_pos + count > m_data.size())
            return fail();
        return true;
    }
    quint32 read(int count)
    {
        if (!has(count))
            return 0;
        // Bytes 0x01 0x02 give 0x0102, which is 258.
        quint32 value = 0;
        for (int i = 0; i < count; ++i)
            value = (value << 8) | quint8(m_data.at(m_pos + i));
        m_pos += count;
        return value;
    }
    bool fail()
    {
        m_ok = false;
        return false;
    }

    // Held by reference, so the array must outlive the reader.
    const QByteArray& m_data;
    qint64 m_pos = 0;
    bool m_ok = true;
};

#endif // BYTEREADER_P_H
