#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace platform::replay {

// Little-endian fixed-width numbers and variable-length integers (seven bits a byte, the high bit
// saying another follows; signed ones zigzag-coded so small magnitudes stay short), appended to a
// byte string.
class ByteWriter {
public:
    void u8(std::uint8_t v) { bytes_.push_back(static_cast<char>(v)); }
    void u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void u64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void f32(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        u32(bits);
    }
    void f64(double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        u64(bits);
    }
    void varint(std::uint64_t v) {
        while (v >= 0x80) {
            u8(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        u8(static_cast<std::uint8_t>(v));
    }
    void svarint(std::int64_t v) { varint((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63)); }
    // A length-prefixed byte string.
    void text(std::string_view s) {
        varint(s.size());
        bytes_.append(s);
    }
    void raw(std::string_view s) { bytes_.append(s); }

    const std::string& bytes() const { return bytes_; }
    std::string take() { return std::move(bytes_); }
    std::size_t size() const { return bytes_.size(); }

private:
    std::string bytes_;
};

// Reads what ByteWriter wrote. Reading past the end, or a variable-length integer longer than ten
// bytes, reads zeros and sets failed(): a caller checks it once, at the end, and refuses the lot.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::uint8_t u8() {
        if (at_ >= bytes_.size()) {
            failed_ = true;
            return 0;
        }
        return static_cast<std::uint8_t>(bytes_[at_++]);
    }
    std::uint32_t u32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(u8()) << (8 * i);
        return v;
    }
    std::uint64_t u64() {
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(u8()) << (8 * i);
        return v;
    }
    float f32() {
        const std::uint32_t bits = u32();
        float v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    double f64() {
        const std::uint64_t bits = u64();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    std::uint64_t varint() {
        std::uint64_t v = 0;
        for (int shift = 0; shift < 70; shift += 7) {
            const std::uint8_t b = u8();
            v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return v;
        }
        failed_ = true;
        return 0;
    }
    std::int64_t svarint() {
        const std::uint64_t v = varint();
        return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
    }
    // A count that must fit what is left (each counted item takes at least `minBytes`): a damaged
    // count never makes a reader reserve gigabytes.
    std::size_t count(std::size_t minBytes = 1) {
        const std::uint64_t n = varint();
        if (n > left() / (minBytes ? minBytes : 1)) {
            failed_ = true;
            return 0;
        }
        return static_cast<std::size_t>(n);
    }
    std::string_view text() {
        const std::size_t n = count();
        const std::string_view s = failed_ ? std::string_view() : bytes_.substr(at_, n);
        at_ += s.size();
        return s;
    }
    std::string_view raw(std::size_t n) {
        if (n > left()) {
            failed_ = true;
            at_ = bytes_.size();
            return {};
        }
        const std::string_view s = bytes_.substr(at_, n);
        at_ += n;
        return s;
    }

    std::size_t left() const { return bytes_.size() - at_; }
    bool atEnd() const { return at_ == bytes_.size(); }
    bool failed() const { return failed_; }
    void fail() { failed_ = true; }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

}  // namespace platform::replay
