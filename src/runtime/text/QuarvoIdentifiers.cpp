#include "runtime/text/QuarvoIdentifiers.h"

#include <algorithm>
#include <vector>

namespace quarvo {

int LevenshteinDistance(const QString& A, const QString& B) {
    const qsizetype n = A.size(), m = B.size();
    if (n == 0) return int(m);
    if (m == 0) return int(n);
    // One row of the distance table: Row[j] is the distance of the first i characters of A to the first j of B.
    std::vector<int> row(size_t(m) + 1);
    for (qsizetype j = 0; j <= m; ++j) row[size_t(j)] = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        int diagonal = row[0];   // distance of A[0, i-1) to B[0, j-1)
        row[0] = int(i);
        for (qsizetype j = 1; j <= m; ++j) {
            const int above = row[size_t(j)];
            const int substitution = diagonal + (A[i - 1] == B[j - 1] ? 0 : 1);
            row[size_t(j)] = std::min({above + 1, row[size_t(j - 1)] + 1, substitution});
            diagonal = above;
        }
    }
    return row[size_t(m)];
}

} // namespace quarvo
