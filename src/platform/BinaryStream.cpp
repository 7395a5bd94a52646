/*
 * Packs integers and short byte strings high byte first, and unpacks them in the same order. Each
 * read asks need() for its full width before moving pos_, so a caller can read a whole record and
 * test ok() once at the end.
 */
#include "platform/BinaryStream.h"

void BinaryWriter::writeInt16(int v)
{
    // Keeps the low 16 bits: -2 is written FF FE, and 70000 would wrap to 4464.
    auto u = static_cast<std::uint16_t>(v);
    writeByte(static_cast<std::uint8_t>(u >> 8));
    writeByte(static_cast<std::uint8_t>(u & 0xFF));
}

void BinaryWriter::writeInt32(std::int32_t v)
{
    auto u = static_cast<std::uint32_t>(v);
    for (int shift = 24; shift >= 0; shift -= 8)
        writeByte(static_cast<std::uint8_t>((u >> shift) & 0xFF));
}

bool BinaryWriter::writePString(const QByteArray& bytes)
{
    if (bytes.size() > 255)
        return false;
    writeByte(static_cast<std::uint8_t>(bytes.size()));
    data_.append(bytes);
    return true;
}

bool BinaryReader::need(qsizetype n)
{
    if (!ok_ || n < 0 || remaining() < n) {
        ok_ = false;
        return false;
    }
    return true;
}

std::uint8_t BinaryReader::readByte()
{
    if (!need(1))
        return 0;
    return static_cast<std::uint8_t>(data_[pos_++]);
}

int BinaryReader::readUInt16()
{
    if (!need(2))
        return 0;
    // Through uint8_t, since a signed char of 0x80 or more would extend its sign over the high
    // byte.
    int hi = static_cast<std::uint8_t>(data_[pos_]);
    int lo = static_cast<std::uint8_t>(data_[pos_ + 1]);
    pos_ += 2;
    return (hi << 8) | lo;
}

int BinaryReader::readInt16()
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(readUInt16()));
}

std::int32_t BinaryReader::readInt32()
{
    if (!need(4))
        return 0;
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u = (u << 8) | static_cast<std::uint8_t>(data_[pos_ + i]);
    pos_ += 4;
    return static_cast<std::int32_t>(u);
}

QByteArray BinaryReader::readPString()
{
    // A failed length read gives 0, but readRaw(0) still fails on the flag; only ok() tells that
    // from an empty string.
    int n = readByte();
    return readRaw(n);
}

QByteArray BinaryReader::readRaw(qsizetype n)
{
    if (!need(n))
        return {};
    QByteArray out = data_.mid(pos_, n);
    pos_ += n;
    return out;
}
