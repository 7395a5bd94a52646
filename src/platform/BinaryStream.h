#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

// Big-endian binary streams of documents and preference files: 16- and 32-bit
// integers, Booleans as one byte (1/0 written, non-zero read as true) and byte
// strings with a one-byte length prefix.
class BinaryWriter {
public:
    void writeByte(std::uint8_t v) { data_.append(static_cast<char>(v)); }
    void writeInt16(int v);
    void writeInt32(std::int32_t v);
    void writeBool(bool v) { writeByte(v ? 1 : 0); }
    // Bytes with a one-byte length prefix; returns false (and writes nothing)
    // when they are longer than 255 bytes.
    bool writePString(const QByteArray& bytes);
    void writeRaw(const QByteArray& bytes) { data_.append(bytes); }
    const QByteArray& data() const { return data_; }
    qsizetype size() const { return data_.size(); }

private:
    QByteArray data_;
};

// Reads from a byte array held in memory. A read past the end sets a sticky
// failure flag, returns zero values and never reads outside the data.
class BinaryReader {
public:
    explicit BinaryReader(const QByteArray& data) : data_(data) {}
    std::uint8_t readByte();
    int readInt16();           // signed 16-bit
    int readUInt16();          // unsigned 16-bit
    std::int32_t readInt32();
    bool readBool() { return readByte() != 0; }
    QByteArray readPString();
    QByteArray readRaw(qsizetype n);
    bool ok() const { return ok_; }
    bool atEnd() const { return pos_ >= data_.size(); }
    qsizetype pos() const { return pos_; }
    qsizetype remaining() const { return data_.size() - pos_; }
    void fail() { ok_ = false; }

private:
    bool need(qsizetype n);
    const QByteArray& data_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};
