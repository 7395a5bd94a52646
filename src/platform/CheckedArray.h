#pragma once
#include <stdexcept>
#include <string>
#include <vector>

// Fixed-bound arrays indexed from 0 to an upper bound included, as the shared
// state uses them. An index outside the bounds throws std::out_of_range: a
// programming error that fails loudly instead of corrupting memory.
template <typename T>
class CheckedArray {
public:
    explicit CheckedArray(int upperBound = -1, T zero = T()) : zero_(zero) { redim(upperBound); }

    T& operator()(int i) { check(i); return data_[static_cast<size_t>(i)]; }
    const T& operator()(int i) const { check(i); return data_[static_cast<size_t>(i)]; }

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
    const std::vector<T>& values() const { return data_; }

private:
    void check(int i) const
    {
        if (i < 0 || i > ubound())
            throw std::out_of_range("index " + std::to_string(i) + " outside 0.." + std::to_string(ubound()));
    }
    std::vector<T> data_;
    T zero_;
};

// Two-dimensional fixed-bound array, indexed (first, second), e.g. (column, row).
template <typename T>
class CheckedArray2 {
public:
    CheckedArray2(int upper1, int upper2, T zero = T())
        : n1_(upper1 + 1), n2_(upper2 + 1), zero_(zero),
          data_(static_cast<size_t>(n1_) * static_cast<size_t>(n2_), zero) {}

    T& operator()(int i, int j) { check(i, j); return data_[index(i, j)]; }
    const T& operator()(int i, int j) const { check(i, j); return data_[index(i, j)]; }

    int ubound1() const { return n1_ - 1; }
    int ubound2() const { return n2_ - 1; }
    bool inBounds(int i, int j) const { return i >= 0 && i < n1_ && j >= 0 && j < n2_; }
    void clear() { std::fill(data_.begin(), data_.end(), zero_); }
    void fill(const T& v) { std::fill(data_.begin(), data_.end(), v); }
    const std::vector<T>& values() const { return data_; }
    std::vector<T>& values() { return data_; }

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
    std::vector<T> data_;
};
