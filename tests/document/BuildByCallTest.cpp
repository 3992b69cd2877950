// Elements built by call (rectangle, text, clipped text, image) and the ungenerate import of polylines with the
// limit of points, the D exponents, the polygon ids of the sign records, the sign records themselves and the
// companion table that cannot be opened.
#include "document/DocumentEditingFixture.h"

#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawText.h"
#include "platform/Exceptions.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_TextOut.h"
#include "support/PdfTools.h"

#include <QFile>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// Builds elements through calls on the document and reads them back from the list they were added
// to, so the checks see the finished element. The import tests write a line file into the
// fixture's own folder, load it and compare the polylines, their looks and the result record with
// its counts, extents and flags. Sign records reach the import either directly as a list or from a
// database beside the line file with the same base name. Such a companion has to be on disk before
// the load is called.
class BuildByCallTest : public DocumentEditingTest {
protected:
    QString WriteFile(const QString& AName, const QByteArray& AText) {
        const QString path = Dir.filePath(AName);
        QFile file(path);
        // A non-fatal check, because the fatal ASSERT forms need a void function and this one
        // returns the path. The file object closes, and so flushes, on return, so the text is
        // complete on disk before an import opens it.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(AText);
        return path;
    }
    static TQClass_PolyPoints* PointsOf(TQClass_GraphicElementar* APolyline) {
        return APolyline->GetObjectAs<TQClass_PolyPoints>(3);
    }
    // Google Test builds a new fixture for each test, so a companion written by one test cannot
    // turn up beside the line file of another. The folder is deleted with its contents afterwards.
    QTemporaryDir Dir;
};

TEST_F(BuildByCallTest, RectangleAndTextAreSetUpAsTheCallSays) {
    auto style = CreateRoot<TQClass_SignOutLine>();
    style->OutLine()->SetColor(255);
    style->OutLine()->SetWidthHMM(100);
    // The four numbers are left, top, right and bottom, not a width and a height: 300 and 400 come
    // back as the far edges. The 7 is the layer.
    TQClass_GraphicElementar* rectangle = Doc->OBJECTS_AddRectangle(Elements(), 10, 20, 300, 400, 7, style.get());
    ASSERT_NE(rectangle, nullptr);
    EXPECT_EQ(rectangle->ElementRectangle(), (TRect{10, 20, 300, 400}));
    EXPECT_EQ(rectangle->GetBasic()->Layer(), 7);
    EXPECT_TRUE(rectangle->IsFixed());
    EXPECT_EQ(rectangle->GetSignOutLine()->OutLine()->Color(), 255);
    EXPECT_EQ(rectangle->GetSignOutLine()->OutLine()->WidthHMM(), 100);
    EXPECT_EQ(rectangle->ParentQuarvo, Elements());

    auto font = CreateRoot<TQClass_Font>();
    font->SetTextAlign(0);
    // Position 50, 60 on layer 3, with 6 as the alignment. It overrides the 0 of the font passed
    // in but lands in the element's own font, so one font can serve calls with different
    // alignments.
    TQClass_DrawText* text = Doc->OBJECTS_AddText(Elements(), 50, 60, 3, QStringLiteral("Borehole"), 6, font.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(Elements()->Count(), 2);
    EXPECT_EQ(text->GetBasic()->YPos(), 60);
    EXPECT_EQ(text->GetBasic()->Layer(), 3);
    EXPECT_EQ(text->GetFont()->TextAlign(), 6);
    EXPECT_EQ(font->TextAlign(), 0) << "the caller's font stays";
    EXPECT_GT(text->GetBasic()->XWide(), 0);
}

TEST_F(BuildByCallTest, ClippedTextIsShortenedOnlyWhenItDoesNotFit) {
    auto font = CreateRoot<TQClass_Font>();
    const QString long_ = QStringLiteral("A rather long text for a narrow column");
    TQClass_DrawText* fits = Doc->OBJECTS_AddTextClipped(Elements(), 1, long_, font.get(), 0, 0, 1000000);
    ASSERT_NE(fits, nullptr);
    EXPECT_EQ(fits->GetTextOut()->TextParams()->Text(), long_);

    TQClass_DrawText* clipped = Doc->OBJECTS_AddTextClipped(Elements(), 1, long_, font.get(), 0, 0, 200);
    ASSERT_NE(clipped, nullptr);
    EXPECT_EQ(Elements()->Count(), 2) << "the candidates that did not fit are gone";
    EXPECT_TRUE(clipped->GetTextOut()->TextParams()->Text().endsWith(QStringLiteral("...")));
    EXPECT_LT(clipped->GetBasic()->XWide(), 200);
    // An empty text gives no element, so callers have to allow for a null result.
    EXPECT_EQ(Doc->OBJECTS_AddTextClipped(Elements(), 1, QString(), font.get(), 0, 0, 200), nullptr);
}

TEST_F(BuildByCallTest, UngenerateImportReadsPointsLimitsAndExponents) {
    // A line with one number opens a polyline, lines with two are its points and END closes it.
    // The D is the Fortran form of an exponent: 1.5D+03 is 1.5 × 1000 = 1500.
    QByteArray text = "1\n1.5D+03 2.0D+00\n-3.25 4\nEND\n2\n";
    // 9000 points against a limit of 8192 for a polyline: numbers 0 to 8191 are kept and the last
    // 808 are dropped.
    for (int i = 0; i < 9000; ++i) text += QByteArray::number(i) + " " + QByteArray::number(-i) + "\n";
    text += "END\nEND\n";
    const QString file = WriteFile(QStringLiteral("lines.lin"), text);
    TQL_ELM_UngResult result;
    Doc->OBJECTS_LoadUngenerateLin(Elements(), file, 4, result);
    ASSERT_EQ(Elements()->Count(), 2);
    EXPECT_EQ(result.PolyC, 2);
    EXPECT_EQ(result.PntC, 2 + 8192);
    EXPECT_TRUE(result.OverMaxPP);
    EXPECT_FALSE(result.HasSignDefs);
    EXPECT_FALSE(result.HasCoordErr);
    TQClass_GraphicElementar* first = Elements()->ElementAt(0);
    ASSERT_EQ(PointsOf(first)->Count(), 2);
    EXPECT_DOUBLE_EQ(PointsOf(first)->PointAt(0)->RX(), 1500);
    EXPECT_DOUBLE_EQ(PointsOf(first)->PointAt(0)->RY(), 2);
    EXPECT_EQ(PointsOf(Elements()->ElementAt(1))->Count(), 8192);
    EXPECT_EQ(first->GetBasic()->Layer(), 4);
    EXPECT_TRUE(first->IsFixed());
    EXPECT_EQ(first->GetOutLine()->Color(), 255) << "red without a sign table";
    // The extent spans both polylines: -3.25 and 4 come from the second point of the first, 8191
    // and -8191 from the last kept point of the second.
    EXPECT_DOUBLE_EQ(result.MinX, -3.25);
    // the points left out widen nothing
    EXPECT_DOUBLE_EQ(result.MaxX, 8191);
    EXPECT_DOUBLE_EQ(result.MinY, -8191);
    EXPECT_DOUBLE_EQ(result.MaxY, 4);

    auto empty = CreateRoot<TQClass_GraphicObjects>();
    // The result record still holds the counts of the first import, so the zeros below show that
    // each load resets it.
    Doc->OBJECTS_LoadUngenerateLin(empty.get(), WriteFile(QStringLiteral("empty.lin"), ""), 1, result);
    // The minimum starts at 1e27 and the maximum at -1e27 so that the first point replaces both.
    // Without points they stay crossed, so look at PntC before using the extent.
    EXPECT_EQ(result.MinX, 1e27);
    EXPECT_EQ(result.MaxY, -1e27);
    EXPECT_EQ(result.PntC, 0);
    EXPECT_EQ(result.PolyC, 0);
}

TEST_F(BuildByCallTest, PolygonIdsChooseTheSignRecords) {
    TQClass_Graphic::TUngenerateSign vector;
    vector.PolyID = 7;
    vector.SignTab = QStringLiteral("GEOLOGIEXYZ");
    // Two sign numbers packed into one value: 65540 = 1 × 65536 + 4. The low word gives main sign
    // 1 the index 4, the high word gives main sign 2 the index 1.
    vector.SignID = 65540;
    vector.SignCol = 12;
    vector.BkCol = 34;
    vector.Transp = 1;
    // Pen widths are stored one lower than the record gives them: 3 becomes 2 here, and the
    // outline's 1 becomes 0.
    vector.SignPenW = 3;
    vector.OutlPenID = 2;
    vector.OutlPenCol = 99;
    vector.OutlPenW = 1;
    TQClass_Graphic::TUngenerateSign bitmap;
    bitmap.PolyID = 8;
    bitmap.SignTab = QStringLiteral("bitmap");
    bitmap.SignID = 5;
    bitmap.BkCol = -1;
    // a header of three numbers sets the polygon id from the first; a first number that is no integer gives 0,
    // and a line that starts with an exponent letter is no point but a header without numbers
    const QString file = WriteFile(QStringLiteral("signs.lin"), "7 100.0 200.0\n0 0\n1 1\nEND\n8\n0 0\n1 0\nEND\n"
                                                                "9\n0 0\n2 2\nEND\nEND\n"
                                                                "8.0 1 2\n0 0\nEND\n8\nE 10 20\n0 0\nEND\n");
    TQL_ELM_UngResult result;
    // The records are passed in directly, so no database is needed. The second END in a row, after
    // polygon 9, does not stop the reading: two more polylines follow it, which makes five.
    TQClass_Graphic::UngenerateImport(Elements(), file, 1, {vector, bitmap}, result);
    ASSERT_EQ(Elements()->Count(), 5);
    // Index 0 is the look of an untouched polyline. Had 8.0 been taken for polygon 8, the bitmap
    // record would have put 5 here.
    EXPECT_EQ(Elements()->ElementAt(3)->GetSignOutLine()->Sign()->SignDefs()->MainSign(1)->Index(), 0)
        << "8.0 is no polygon number";
    // The header 8 alone would have chosen the bitmap record, but the E line replaces its number.
    // It adds neither a point nor a polyline of its own.
    EXPECT_EQ(PointsOf(Elements()->ElementAt(4))->Count(), 1);
    EXPECT_EQ(Elements()->ElementAt(4)->GetSignOutLine()->Sign()->SignDefs()->MainSign(1)->Index(), 0)
        << "the line \"E 10 20\" set the number to 0";
    EXPECT_TRUE(result.HasSignDefs);

    const TQClass_GraphicSign* sign = Elements()->ElementAt(0)->GetSignOutLine()->Sign();
    EXPECT_EQ(sign->SignDefs()->SignType(), TQLBT_FillType::FTQL_Vector);
    EXPECT_EQ(sign->SignDefs()->SignTab(), QStringLiteral("GEOLOGIE"));
    EXPECT_EQ(sign->SignDefs()->MainSign(1)->Index(), 4);
    EXPECT_EQ(sign->SignDefs()->MainSign(2)->Index(), 1);
    EXPECT_EQ(sign->SignDefs()->MainSign(1)->Intensity(), 3);
    EXPECT_EQ(sign->SignDefs()->MainSign(2)->Intensity(), 3);
    EXPECT_EQ(sign->Colors()->BackColor(), 34u);
    EXPECT_EQ(sign->Colors()->SignColor(), 12u);
    EXPECT_TRUE(sign->Colors()->Transparent());
    EXPECT_EQ(sign->Colors()->PenWidth(), 2);
    const TQClass_Line* outline = Elements()->ElementAt(0)->GetOutLine();
    EXPECT_EQ(outline->Style(), 2);
    EXPECT_EQ(outline->Color(), 99);
    EXPECT_EQ(outline->Width(), 0);

    const TQClass_GraphicSign* brush = Elements()->ElementAt(1)->GetSignOutLine()->Sign();
    EXPECT_EQ(brush->SignDefs()->SignType(), TQLBT_FillType::FTQL_Brush);
    EXPECT_EQ(brush->SignDefs()->MainSign(1)->Index(), 5);
    EXPECT_EQ(brush->Colors()->BackColor(), 16777215u);

    // no record for polygon 9: the polyline keeps its look
    EXPECT_EQ(Elements()->ElementAt(2)->GetSignOutLine()->Sign()->SignDefs()->MainSign(1)->Index(), 0);
}

TEST_F(BuildByCallTest, FilesThatCannotBeOpenedImportNothing) {
    TQL_ELM_UngResult result;
    try {
        Doc->OBJECTS_LoadUngenerateLin(Elements(), Dir.filePath(QStringLiteral("missing.lin")), 1, result);
        ADD_FAILURE() << "no error";
    } catch (const Exception& E) {
        EXPECT_TRUE(E.Message.contains(QStringLiteral("Unable to open file"))) << E.Message.toStdString();
        EXPECT_TRUE(E.Message.contains(QStringLiteral("missing.lin")));
    }
    const QString lines = WriteFile(QStringLiteral("signed.lin"), "1\n0 0\n1 1\nEND\nEND\n");
    // This companion exists but is no database, which is an error. A companion that is simply
    // absent is none: the import then goes on without signs.
    const QString companion = WriteFile(QStringLiteral("signed.MDB"), "not an Access file");
    try {
        Doc->OBJECTS_LoadUngenerateLin(Elements(), lines, 1, result);
        ADD_FAILURE() << "no error";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message.section(QStringLiteral("\r\n"), 0, 0),
                  QStringLiteral("The file %1 could not be opened.").arg(companion));
    }
    // signed.lin holds a valid polyline, so 0 shows that a failing companion leaves nothing half
    // imported in the list.
    EXPECT_EQ(Elements()->Count(), 0);
}

TEST_F(BuildByCallTest, ACompanionDatabaseGivesTheSignRecordsOfItsTable) {
    const auto companion = [&](const QString& ATable) {
        const QString file = Dir.filePath(QStringLiteral("parcels.MDB"));
        // Both calls use the same path, so the old database has to go before the script writes the
        // next. On the first call there is nothing to remove, and the result is ignored.
        QFile::remove(file);
        const TToolRun run = RunPdfTool(QStringLiteral("/usr/bin/python3"),
                                        {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/make_mdb.py"), file,
                                         QStringLiteral("signs"), ATable});
        EXPECT_EQ(run.ExitCode, 0) << run.Output.toStdString();
        return file;
    };
    const QString lines = WriteFile(QStringLiteral("parcels.lin"),
                                    "5\n0 0\n1 0\nEND\n7\n0 0\n1 1\nEND\n9\n0 0\n2 2\nEND\n11\n0 0\n3 3\nEND\nEND\n");
    // The table has to carry the base name of parcels.lin, just as the database file does, or its
    // records are not found.
    companion(QStringLiteral("parcels"));
    TQL_ELM_UngResult result;
    Doc->OBJECTS_LoadUngenerateLin(Elements(), lines, 1, result);
    ASSERT_EQ(Elements()->Count(), 4);
    EXPECT_TRUE(result.HasSignDefs);
    // 5: a brush of pattern 3 on white; 7: the vector signs 4 and 1 of GEOLOGIE
    const TQClass_GraphicSign* brush = Elements()->ElementAt(0)->GetSignOutLine()->Sign();
    EXPECT_EQ(brush->SignDefs()->SignType(), TQLBT_FillType::FTQL_Brush);
    EXPECT_EQ(brush->SignDefs()->MainSign(1)->Index(), 3);
    EXPECT_EQ(brush->Colors()->BackColor(), 16777215u);
    const TQClass_GraphicSign* vector = Elements()->ElementAt(1)->GetSignOutLine()->Sign();
    EXPECT_EQ(vector->SignDefs()->SignTab(), QStringLiteral("GEOLOGIE"));
    EXPECT_EQ(vector->SignDefs()->MainSign(1)->Index(), 4);
    EXPECT_EQ(vector->SignDefs()->MainSign(2)->Index(), 1);
    EXPECT_EQ(vector->Colors()->BackColor(), 34u);
    EXPECT_EQ(Elements()->ElementAt(1)->GetOutLine()->Color(), 99);
    // 9 has an empty SIGNTAB and 11 no record: both keep their look, and no outline turns red
    for (int i : {2, 3}) {
        EXPECT_EQ(Elements()->ElementAt(i)->GetSignOutLine()->Sign()->SignDefs()->MainSign(1)->Index(), 0);
        // Once a sign table is found, the red default is off even for polylines without a usable
        // record.
        EXPECT_NE(Elements()->ElementAt(i)->GetOutLine()->Color(), 255);
    }

    // a companion that opens but lacks the table named like the line file gives no sign table: the polylines come
    // in red without signs
    companion(QStringLiteral("roads"));
    auto plain = CreateRoot<TQClass_GraphicObjects>();
    // A fresh list keeps the four polylines of the first load out of the count, while the reused
    // result has to fall back from true to false in HasSignDefs.
    Doc->OBJECTS_LoadUngenerateLin(plain.get(), lines, 1, result);
    ASSERT_EQ(plain->Count(), 4);
    EXPECT_FALSE(result.HasSignDefs);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(plain->ElementAt(i)->GetOutLine()->Color(), 255);
        EXPECT_EQ(plain->ElementAt(i)->GetSignOutLine()->Sign()->SignDefs()->MainSign(1)->Index(), 0);
    }
}

} // namespace
} // namespace quarvo::test
