#pragma once
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

// Storage of one element: Booleans are kept as real bool objects (not the
// packed bits of std::vector<bool>) so that element access returns a bool&.
struct BoolCell {
    BoolCell(bool b = false) : v(b) {}
    operator bool() const { return v; }
    bool v;
};
template <typename T>
struct CellOf {
    using type = T;
    static T& ref(T& t) { return t; }
    static const T& ref(const T& t) { return t; }
};
template <>
struct CellOf<bool> {
    using type = BoolCell;
    static bool& ref(BoolCell& c) { return c.v; }
    static const bool& ref(const BoolCell& c) { return c.v; }
};

// Fixed-bound arrays indexed from 0 to an upper bound included, as the shared
// state uses them. An index outside the bounds throws std::out_of_range: a
// programming error that fails loudly instead of corrupting memory.
template <typename T>
class CheckedArray {
public:
    explicit CheckedArray(int upperBound = -1, T zero = T()) : zero_(zero) { redim(upperBound); }

    T& operator()(int i) { check(i); return CellOf<T>::ref(data_[static_cast<size_t>(i)]); }
    const T& operator()(int i) const { check(i); return CellOf<T>::ref(data_[static_cast<size_t>(i)]); }

    // Highest valid index (-1 when empty).
    int ubound() const { return static_cast<int>(data_.size()) - 1; }
    int size() const { return static_cast<int>(data_.size()); }
    bool inBounds(int i) const { return i >= 0 && i <= ubound(); }

    // Changes the upper bound, keeping the elements that stay and zeroing new ones.
    void redim(int upperBound) { data_.resize(upperBound < 0 ? 0 : static_cast<size_t>(upperBound) + 1, zero_); }
    // Sets every element back to the zero value.
    void clear() { std::fill(data_.begin(), data_.end(), zero_); }
    void fill(const T& v) { std::fill(data_.begin(), data_.end(), v); }

    auto begin() { return data_.begin(); }
    auto end() { return data_.end(); }
    auto begin() const { return data_.begin(); }
    auto end() const { return data_.end(); }
    const std::vector<typename CellOf<T>::type>& values() const { return data_; }

private:
    void check(int i) const
    {
        if (i < 0 || i > ubound())
            throw std::out_of_range("index " + std::to_string(i) + " outside 0.." + std::to_string(ubound()));
    }
    std::vector<typename CellOf<T>::type> data_;
    T zero_;
};

// Two-dimensional fixed-bound array, indexed (first, second), e.g. (column, row).
template <typename T>
class CheckedArray2 {
public:
    CheckedArray2(int upper1, int upper2, T zero = T())
        : n1_(upper1 + 1), n2_(upper2 + 1), zero_(zero),
          data_(static_cast<size_t>(n1_) * static_cast<size_t>(n2_), zero) {}

    T& operator()(int i, int j) { check(i, j); return CellOf<T>::ref(data_[index(i, j)]); }
    const T& operator()(int i, int j) const { check(i, j); return CellOf<T>::ref(data_[index(i, j)]); }

    int ubound1() const { return n1_ - 1; }
    int ubound2() const { return n2_ - 1; }
    bool inBounds(int i, int j) const { return i >= 0 && i < n1_ && j >= 0 && j < n2_; }
    void clear() { std::fill(data_.begin(), data_.end(), zero_); }
    void fill(const T& v) { std::fill(data_.begin(), data_.end(), v); }
    // The elements, first index major. Replacing them keeps the bounds: a
    // vector of another size is refused.
    const std::vector<typename CellOf<T>::type>& values() const { return data_; }
    void setValues(const std::vector<typename CellOf<T>::type>& v)
    {
        if (v.size() != data_.size())
            throw std::length_error("replacement of another size");
        data_ = v;
    }

private:
    size_t index(int i, int j) const { return static_cast<size_t>(i) * static_cast<size_t>(n2_) + static_cast<size_t>(j); }
    void check(int i, int j) const
    {
        if (!inBounds(i, j))
            throw std::out_of_range("index (" + std::to_string(i) + ", " + std::to_string(j) + ") outside (0.." +
                                    std::to_string(n1_ - 1) + ", 0.." + std::to_string(n2_ - 1) + ")");
    }
    int n1_;
    int n2_;
    T zero_;
    std::vector<typename CellOf<T>::type> data_;
};
