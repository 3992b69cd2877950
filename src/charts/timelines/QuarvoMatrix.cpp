/*
 * Implements index-checked vectors and matrices over plain std::vector storage and hands the
 * matrix products and the inversion to Eigen. Element access translates indices from 1 into
 * offsets from 0, while the bulk operations map the same storage as row-major Eigen matrices.
 * Results are built in new objects, so operands stay unchanged.
 */
#include "charts/timelines/QuarvoMatrix.h"

#include "platform/Exceptions.h"

#include <Eigen/Dense>

#include <algorithm>
#include <limits>

namespace quarvo {

namespace {

using RowMajor = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// Maps the vector's memory without copying it, so the view is valid only while AData lives and is
// not resized. The row-major type must match the element order used by TMatrix::operator().
Eigen::Map<const RowMajor> View(const std::vector<double>& AData, int ARows, int ACols) {
    return Eigen::Map<const RowMajor>(AData.data(), ARows, ACols);
}

[[noreturn]] void SizeError() {
    throw EArgumentOutOfRangeException(QStringLiteral("Matrix or vector size out of range"));
}

// Valid indices run from 1 to ASize inclusive; with ASize 0 every index raises.
void CheckIndex(int AIndex, int ASize) {
    if (AIndex < 1 || AIndex > ASize) SizeError();
}

} // namespace

// assign overwrites existing elements too, so nothing survives a resize, and a negative size gives
// an empty vector.
void TVector::Resize(int ASize) {
    FData.assign(size_t(qMax(ASize, 0)), 0);
}

double& TVector::operator[](int AIndex) {
    CheckIndex(AIndex, NrOfElem());
    return FData[size_t(AIndex - 1)];
}

double TVector::operator[](int AIndex) const {
    CheckIndex(AIndex, NrOfElem());
    return FData[size_t(AIndex - 1)];
}

TVector TVector::Subtract(const TVector& AOther) const {
    if (AOther.NrOfElem() != NrOfElem()) SizeError();
    TVector result(NrOfElem());
    for (size_t i = 0; i < FData.size(); ++i) result.FData[i] = FData[i] - AOther.FData[i];
    return result;
}

// An empty vector has no minimum, and dereferencing min_element's end iterator would be undefined,
// hence NaN.
double TVector::MinValue() const {
    return FData.empty() ? std::numeric_limits<double>::quiet_NaN() : *std::min_element(FData.begin(), FData.end());
}

double TVector::MaxValue() const {
    return FData.empty() ? std::numeric_limits<double>::quiet_NaN() : *std::max_element(FData.begin(), FData.end());
}

double TVector::DotProduct(const TVector& AOther) const {
    if (AOther.NrOfElem() != NrOfElem()) SizeError();
    double sum = 0;
    for (size_t i = 0; i < FData.size(); ++i) sum += FData[i] * AOther.FData[i];
    return sum;
}

int& TIntVector::operator[](int AIndex) {
    CheckIndex(AIndex, NrOfElem());
    return FData[size_t(AIndex - 1)];
}

int TIntVector::operator[](int AIndex) const {
    CheckIndex(AIndex, NrOfElem());
    return FData[size_t(AIndex - 1)];
}

void TMatrix::Resize(int ARows, int ACols) {
    FRows = qMax(ARows, 0);
    FCols = qMax(ACols, 0);
    FData.assign(size_t(FRows) * size_t(FCols), 0);
}

// Both indices are checked separately, because a column that is too large could still hit a valid
// offset in the next row. With 3 columns, element (2, 1) lies at 1 · 3 + 0 = 3.
double& TMatrix::operator()(int ARow, int ACol) {
    CheckIndex(ARow, FRows);
    CheckIndex(ACol, FCols);
    return FData[size_t(ARow - 1) * size_t(FCols) + size_t(ACol - 1)];
}

double TMatrix::operator()(int ARow, int ACol) const {
    CheckIndex(ARow, FRows);
    CheckIndex(ACol, FCols);
    return FData[size_t(ARow - 1) * size_t(FCols) + size_t(ACol - 1)];
}

TMatrix TMatrix::TransposeTimesSelf() const {
    TMatrix result(FCols, FCols);
    // noalias lets Eigen write straight into the target without a temporary, which is allowed
    // because result has storage of its own.
    Eigen::Map<RowMajor>(result.FData.data(), FCols, FCols).noalias() =
        View(FData, FRows, FCols).transpose() * View(FData, FRows, FCols);
    return result;
}

TMatrix TMatrix::Transposed() const {
    TMatrix result(FCols, FRows);
    Eigen::Map<RowMajor>(result.FData.data(), FCols, FRows) = View(FData, FRows, FCols).transpose();
    return result;
}

// The columns of this matrix must equal the rows of AOther: 2×3 times 3×4 gives 2×4.
TMatrix TMatrix::Multiply(const TMatrix& AOther) const {
    if (FCols != AOther.FRows) SizeError();
    TMatrix result(FRows, AOther.FCols);
    Eigen::Map<RowMajor>(result.FData.data(), FRows, AOther.FCols).noalias() =
        View(FData, FRows, FCols) * View(AOther.FData, AOther.FRows, AOther.FCols);
    return result;
}

TVector TMatrix::Multiply(const TVector& AVector) const {
    if (FCols != AVector.NrOfElem()) SizeError();
    TVector result(FRows);
    Eigen::Map<Eigen::VectorXd>(result.Data().data(), FRows).noalias() =
        View(FData, FRows, FCols) * Eigen::Map<const Eigen::VectorXd>(AVector.Data().data(), FCols);
    return result;
}

TMatrix TMatrix::MultiplyScalar(double AFactor) const {
    TMatrix result = *this;
    for (double& value : result.FData) value *= AFactor;
    return result;
}

TVector TMatrix::CopyRow(int ARow) const {
    CheckIndex(ARow, FRows);
    TVector result(FCols);
    // Row-major storage keeps a row contiguous, so one block copy starting at (ARow − 1) · FCols
    // is enough.
    std::copy_n(FData.begin() + ptrdiff_t(ARow - 1) * FCols, FCols, result.Data().begin());
    return result;
}

bool TMatrix::Inverse(TMatrix& AInverse) const {
    if (FRows != FCols || FRows == 0) return false;
    // The decomposition keeps its own copy of the elements, so AInverse may even be this matrix
    // itself.
    Eigen::FullPivLU<RowMajor> lu(View(FData, FRows, FCols));
    // Pivots that are tiny relative to the largest one count as zero; the threshold grows with the
    // matrix size as rounding errors do.
    lu.setThreshold(FRows * std::numeric_limits<double>::epsilon());
    if (!lu.isInvertible()) return false;
    // AInverse is resized only after the invertibility test, which keeps the caller's matrix
    // intact on failure.
    AInverse.Resize(FRows, FCols);
    Eigen::Map<RowMajor>(AInverse.FData.data(), FRows, FCols) = lu.inverse();
    return true;
}

} // namespace quarvo
