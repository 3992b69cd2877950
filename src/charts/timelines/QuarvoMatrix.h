// Vectors and matrices with element indices from 1, stored row-major, for the regression statistics and the curve
// fits. Sizes are checked: an operation on operands of unfitting sizes or an index outside 1 ... size raises
// EArgumentOutOfRangeException; Inverse is the one operation that reports its failure by its result.
#pragma once

#include <QtGlobal>

#include <vector>

namespace quarvo {

class TVector {
public:
    TVector() = default;
    explicit TVector(int ASize, double AValue = 0) : FData(size_t(qMax(ASize, 0)), AValue) {}
    int NrOfElem() const { return int(FData.size()); }
    void Resize(int ASize);
    double& operator[](int AIndex);
    double operator[](int AIndex) const;
    double Elem(int AIndex) const { return (*this)[AIndex]; }
    void SetElem(int AIndex, double AValue) { (*this)[AIndex] = AValue; }
    // This minus AOther, element by element.
    TVector Subtract(const TVector& AOther) const;
    double MinValue() const;
    double MaxValue() const;
    double DotProduct(const TVector& AOther) const;
    const std::vector<double>& Data() const { return FData; }
    std::vector<double>& Data() { return FData; }

private:
    std::vector<double> FData;
};

class TIntVector {
public:
    TIntVector() = default;
    explicit TIntVector(int ASize) : FData(size_t(qMax(ASize, 0)), 0) {}
    int NrOfElem() const { return int(FData.size()); }
    void Resize(int ASize) { FData.assign(size_t(qMax(ASize, 0)), 0); }
    int& operator[](int AIndex);
    int operator[](int AIndex) const;

private:
    std::vector<int> FData;
};

class TMatrix {
public:
    TMatrix() = default;
    TMatrix(int ARows, int ACols) { Resize(ARows, ACols); }
    int NrOfRows() const { return FRows; }
    int NrOfColumns() const { return FCols; }
    // All elements 0.
    void Resize(int ARows, int ACols);
    double& operator()(int ARow, int ACol);
    double operator()(int ARow, int ACol) const;
    double Elem(int ARow, int ACol) const { return (*this)(ARow, ACol); }
    void SetElem(int ARow, int ACol, double AValue) { (*this)(ARow, ACol) = AValue; }
    // XᵀX of this matrix (columns × columns).
    TMatrix TransposeTimesSelf() const;
    TMatrix Transposed() const;
    TMatrix Multiply(const TMatrix& AOther) const;
    TVector Multiply(const TVector& AVector) const;
    TMatrix MultiplyScalar(double AFactor) const;
    // Row ARow as a vector.
    TVector CopyRow(int ARow) const;
    // The inverse of a square matrix by LU decomposition with full pivoting; false (AInverse untouched) when the
    // matrix is not square or its rank falls short at a relative pivot threshold of n · machine epsilon.
    bool Inverse(TMatrix& AInverse) const;
    const std::vector<double>& Data() const { return FData; }

private:
    int FRows = 0;
    int FCols = 0;
    std::vector<double> FData;
};

} // namespace quarvo
