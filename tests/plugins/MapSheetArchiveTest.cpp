// The TK25 map-sheet rules of the TARV archive commands: the sheet of a project id and the sheet of a Gauss-Krueger
// position on the Bessel ellipsoid, which must agree before a borehole may move into its archive project.
#include "plugins/customer/Meth_TARV_MoveToArchive.h"

#include "editors/objectdata/QuarvoGaussKrueger.h"

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

// The Gauss-Krueger position (zone of the longitude) of degrees and minutes.
void Position(int ALatDeg, int ALatMin, int ALonDeg, int ALonMin, double& AEasting, double& ANorthing) {
    // half a minute inside the corner, away from the sheet's edges
    GaussKruegerFromGeographic(ALatDeg + (ALatMin + 0.5) / 60.0, ALonDeg + (ALonMin + 0.5) / 60.0, GaussKruegerOwnZone,
                               AEasting, ANorthing);
}

struct TProjectCase {
    const char* ProjectID;
    int Sheet;
};

class ProjectSheetTest : public testing::TestWithParam<TProjectCase> {};

TEST_P(ProjectSheetTest, TheFirstNonZeroFourCharacterPieceAtCharacterOneTwoOrThreeIsTheSheet) {
    EXPECT_EQ(TK25SheetOfProjectID(QLatin1String(GetParam().ProjectID)), GetParam().Sheet) << GetParam().ProjectID;
}

INSTANTIATE_TEST_SUITE_P(Ids, ProjectSheetTest,
                         testing::Values(TProjectCase{"TK5418", 5418}, TProjectCase{"5418AB", 5418},
                                         TProjectCase{"TK0000", 0},
                                         // a piece starting at the fourth character is not looked at
                                         TProjectCase{"ABC5418", 0}, TProjectCase{"WORK", 0}, TProjectCase{"", 0},
                                         TProjectCase{"TK54", 0},
                                         // decimal only, though the platform would read "X541" as hexadecimal
                                         TProjectCase{"X5418", 5418}, TProjectCase{"TK-541", 0}));

TEST(MapSheetTest, APositionGivesTheSheetOfTheFormulaAndItsNeighboursDifferByOneStep) {
    struct TCase {
        int LatDeg, LatMin, LonDeg, LonMin;
        int Sheet;
    };
    // 55866 - 1000 dphi - 100 (mphi div 6) + 6 dlambda + (mlambda div 10)
    for (const TCase& Case : {TCase{50, 35, 8, 41, 5418}, TCase{50, 35, 8, 51, 5419}, TCase{50, 41, 8, 41, 5318},
                              TCase{50, 29, 8, 41, 5518}, TCase{52, 31, 13, 24, 3446}}) {
        double X = 0, Y = 0;
        Position(Case.LatDeg, Case.LatMin, Case.LonDeg, Case.LonMin, X, Y);
        EXPECT_EQ(TK25SheetOfPosition(X, Y), Case.Sheet)
            << Case.LatDeg << " " << Case.LatMin << " " << Case.LonDeg << " " << Case.LonMin;
    }
    EXPECT_EQ(TK25ProjectID(5418), QStringLiteral("TK5418"));
}

} // namespace
