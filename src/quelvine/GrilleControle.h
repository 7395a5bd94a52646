#pragma once
#include <stdexcept>
#include <string>
#include <vector>

namespace quelvine {

// Cover layers of a Quelvine grid: for every cell (column 0..30, row 0..30),
// the numbers of the placed words that run through it, one word per layer.
// A placed word holds its number in one and the same layer on all of its
// cells, the lowest layer that is empty on every one of them. The grid starts
// with six layers and grows a layer whenever a word finds none of the existing
// ones empty on all of its cells, so that every word can always be recorded.
class GrilleControle {
public:
    static constexpr int kCellules = 31;          // indexes 0..30 in both dimensions
    static constexpr int kCouchesDeBase = 6;      // layers 0..5 always exist

    GrilleControle() { vider(); }

    // Entry (column, row, layer); an index outside the bounds throws std::out_of_range.
    int& operator()(int colonne, int ligne, int couche)
    {
        verifier(colonne, ligne, couche);
        return data_[position(colonne, ligne, couche)];
    }
    int operator()(int colonne, int ligne, int couche) const
    {
        verifier(colonne, ligne, couche);
        return data_[position(colonne, ligne, couche)];
    }

    int nbCouches() const { return couches_; }
    // Back to six empty layers.
    void vider()
    {
        couches_ = kCouchesDeBase;
        data_.assign(static_cast<size_t>(couches_) * kCellules * kCellules, 0);
    }
    // Adds one empty layer on top and returns its number.
    int ajouterCouche()
    {
        ++couches_;
        data_.resize(static_cast<size_t>(couches_) * kCellules * kCellules, 0);
        return couches_ - 1;
    }
    bool operator==(const GrilleControle& autre) const = default;

private:
    static size_t position(int colonne, int ligne, int couche)
    {
        return (static_cast<size_t>(couche) * kCellules + static_cast<size_t>(colonne)) * kCellules +
               static_cast<size_t>(ligne);
    }
    void verifier(int colonne, int ligne, int couche) const
    {
        if (colonne < 0 || colonne >= kCellules || ligne < 0 || ligne >= kCellules || couche < 0 ||
            couche >= couches_)
            throw std::out_of_range("GrilleControle(" + std::to_string(colonne) + ", " + std::to_string(ligne) +
                                    ", " + std::to_string(couche) + ") outside (0..30, 0..30, 0.." +
                                    std::to_string(couches_ - 1) + ")");
    }
    int couches_ = kCouchesDeBase;
    std::vector<int> data_;
};

} // namespace quelvine
