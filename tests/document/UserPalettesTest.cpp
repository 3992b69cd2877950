// The named palettes and the user palettes: default names and numbering, the palette files of a folder with the
// active one, the 8-bit texts of version-2 files, the stored layout, assigning the selected fill sign, and the
// preview cells of the style pickers in pixels.
#include "core/QuarvoClassFiles.h"
#include "core/QuarvoRegistry.h"
#include "core/QuarvoStreams.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_NamedPalettes.h"
#include "document/TQClass_UserPalette.h"
#include "platform/Exceptions.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/OlderStreamBuilder.h"
#include "support/PdfTools.h"
#include "support/SystemLibraryFixture.h"
#include "ui/controls/SignBox.h"

#include <QFile>
#include <QImage>
#include <QPainter>

namespace quarvo::test {
namespace {

using UserPalettesTest = EmptyDictionaryLibraryTest;

// A palette named AName written to the file of the folder.
void WritePalette(const QString& AFile, const QString& AName) {
    auto palette = CreateRoot<TQClass_UserPalette>();
    palette->SetPaletteName(AName);
    // The file name must be set before SaveChanges, which takes no path of its own.
    palette->PaletteFileName = AFile;
    palette->SaveChanges();
}

TEST_F(UserPalettesTest, EntriesShowTheirDefaultNamesAndAnEmptiedNameStoresUntitled) {
    struct Case {
        TQ_QuarvoClass Palette;
        const char* Shown;
    };
    // The last field is the name shown for an entry without a name of its own. The symbol palette
    // has no such default and shows an empty text.
    for (const Case& c :
         {Case{TQClass_GraphicSignPalette::Class(), "Fill"}, Case{TQClass_LinePalette::Class(), "Line type"},
          Case{TQClass_FontPalette::Class(), "Font"}, Case{TQClass_SymbolPalette::Class(), ""}}) {
        // CreateRoot returns an owner of the base type, so ownership is released and taken up
        // again under the palette type. The static_cast holds because each class in the table is a
        // named palette; another class here would be undefined behaviour.
        auto palette =
            std::unique_ptr<TQClass_NamedPalette>(static_cast<TQClass_NamedPalette*>(CreateRoot(c.Palette).release()));
        // a new palette holds one entry named "untitled"
        ASSERT_EQ(palette->Count(), 1) << c.Shown;
        EXPECT_EQ(palette->Entry(0)->EntryName(), QStringLiteral("untitled"));
        // An entry added with an empty name stays unnamed, and GetUserClassName answers the
        // default of its class instead.
        TQClass_NamedPaletteEntry* entry = palette->AddEntry(QString());
        EXPECT_EQ(entry->GetUserClassName(), QString::fromUtf8(c.Shown));
        // Clearing the name through the setter is different from never having one: the entry now
        // stores "untitled" and no longer falls back to the class default.
        entry->SetUserClassName(QString());
        EXPECT_EQ(entry->EntryName(), QStringLiteral("untitled"));
        entry->SetUserClassName(QStringLiteral("Mine"));
        // The index is 1 because the entry made with the palette keeps place 0.
        EXPECT_EQ(palette->GetEntryIndexByName(QStringLiteral("Mine")), 1);
    }
}

TEST_F(UserPalettesTest, AnEmptiedPaletteRegainsOneEntryAndReorderedEntriesAreNumberedAfterLoading) {
    auto palette = CreateRoot<TQClass_UserPalette>();
    // This leaves the line palette without entries. After the round trip through the file it must
    // have one again, since an empty palette is not allowed to remain.
    palette->LinePalette()->FreeAll();
    palette->FontPalette()->AddEntry(QStringLiteral("B"));
    palette->FontPalette()->AddEntry(QStringLiteral("C"));
    // Before the move the order is untitled, B, C. Taking item 2 to place 0 shifts the other two
    // down by one.
    palette->FontPalette()->MoveItem(2, 0); // C, untitled, B
    palette->PaletteFileName = Folder + QStringLiteral("ORDER.PAL");
    palette->SaveChanges();

    auto loaded = CreateRoot<TQClass_UserPalette>();
    loaded->LoadQuarvoClassFromFile(palette->PaletteFileName, true);
    ASSERT_EQ(loaded->LinePalette()->Count(), 1);
    EXPECT_EQ(loaded->LinePalette()->Entry(0)->EntryName(), QStringLiteral("untitled"));
    const TQClass_FontPalette* fonts = loaded->FontPalette();
    ASSERT_EQ(fonts->Count(), 3);
    const QStringList names{QStringLiteral("C"), QStringLiteral("untitled"), QStringLiteral("B")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fonts->Entry(i)->EntryName(), names[i]);
        // SortID counts from 1 and follows the stored order, not the order of creation: C was
        // added last but gets 1, untitled 2 and B 3.
        EXPECT_EQ(fonts->Entry(i)->SortID, i + 1);
    }
}

TEST_F(UserPalettesTest, ThePaletteClassesAreRegisteredForTheirPropertyFrames) {
    const QStringList classes{QStringLiteral("TQClass_NamedGraphicSign"), QStringLiteral("TQClass_GraphicSignPalette"),
                              QStringLiteral("TQClass_UserPalette"),      QStringLiteral("TQClass_NamedLine"),
                              QStringLiteral("TQClass_LinePalette"),      QStringLiteral("TQClass_NamedFont"),
                              QStringLiteral("TQClass_FontPalette"),      QStringLiteral("TQClass_NamedSymbol"),
                              QStringLiteral("TQClass_SymbolPalette")};
    // Each registration lists the class names it could not resolve. Only the nine palette classes
    // are checked, so other unresolved names do not fail this test.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        for (const QString& name : classes) EXPECT_FALSE(pair.MissingNames.contains(name)) << name.toStdString();
}

TEST_F(UserPalettesTest, AnEmptyFolderGivesTheDefaultPaletteAsActive) {
    TGRF_UserPalettesREG registry;
    // The active name matches no palette, and the folder has no file to load. The registry then
    // makes one palette itself and makes it active, so callers have an active palette even on a
    // first start.
    registry.LoadPalettes(Folder, QStringLiteral("anything"));
    ASSERT_EQ(registry.Count(), 1);
    EXPECT_EQ(registry.ActivePalette(), registry.Palette(0));
    EXPECT_EQ(registry.Palette(0)->PaletteFileName, Folder + QStringLiteral("USER.PAL"));
    EXPECT_EQ(registry.Palette(0)->GetUserClassName(), QStringLiteral("untitled"));
    // it is written only when saved
    EXPECT_FALSE(QFile::exists(Folder + QStringLiteral("USER.PAL")));
}

TEST_F(UserPalettesTest, TheActiveNameIsComparedWithoutCaseAndUnreadableFilesAreSkipped) {
    // The three extensions differ in case, and all three files must be found.
    WritePalette(Folder + QStringLiteral("a.pal"), QStringLiteral("A"));
    WritePalette(Folder + QStringLiteral("B.PAL"), QStringLiteral("B"));
    WritePalette(Folder + QStringLiteral("c.Pal"), QStringLiteral("C"));
    QFile junk(Folder + QStringLiteral("BROKEN.PAL"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a palette");
    junk.close();

    // Folder and active name must be in the registry before CreateUserPalettes, which takes no
    // arguments and reads both from there.
    UserRegWriteString(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("UserPalOpt"),
                       QStringLiteral("Directory"), Folder);
    // The lower-case "b" must select the palette named "B".
    UserRegWriteString(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("UserPalOpt"), QStringLiteral("Active"),
                       QStringLiteral("b"));
    CreateUserPalettes();
    ASSERT_NE(UserPalettesREG(), nullptr);
    // Four files lie in the folder, but BROKEN.PAL has no valid content. It is left out without an
    // exception, so one bad file does not cost the user the other palettes.
    ASSERT_EQ(UserPalettesREG()->Count(), 3);
    EXPECT_EQ(ActiveUserPalette()->PaletteName(), QStringLiteral("B"));
    EXPECT_EQ(ActiveUserPalette()->PaletteFileName, Folder + QStringLiteral("B.PAL"));
    FreeUserPalettes();
    // After freeing, asking for the active palette is still allowed and answers null.
    EXPECT_EQ(ActiveUserPalette(), nullptr);
}

// A version-2 palette as the program of that generation wrote it: 8-bit texts (code page 1252), the name and one
// fill-sign entry.
QByteArray VersionTwoPalette() {
    // The stream is built from the inside out: this entry goes into the sign palette, and that
    // into the user palette. Byte BD is the sign ½ in code page 1252.
    const QByteArray entry = OlderBytes().U8(1).U8(0).U16(283).I32(1).U8(2).U8(1).Ansi("Kies \xBD").Bytes();
    const QByteArray signs = OlderBytes().U8(1).U8(2).U16(284).I32(1).Raw(entry).Bytes();
    // 1616 is the old id that the header of a current palette still carries, and 13 is the length
    // of the identifier that follows it. The name is split after F6 because the letters d and e
    // are hexadecimal digits, and the escape would otherwise swallow them.
    return OlderBytes()
        .U16(1616)
        .U16(13)
        .Raw("Quarvo-USRPAL")
        .U8(2)
        .U8(0)
        .U8(1)
        .U8(0)
        .U16(285)
        .I32(2)
        .U8(2)
        .U8(1)
        .Ansi("B\xF6"
              "den")
        .Raw(signs)
        .Bytes();
}

void WriteBytes(const QString& AFile, const QByteArray& ABytes) {
    // Opening for writing empties an existing file, so a shorter second write leaves no tail of
    // the first. The file is closed when this object goes out of scope, so the bytes can be read
    // once the function returns.
    QFile file(AFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ABytes);
}

TEST_F(UserPalettesTest, AVersionTwoFileReadsItsEightBitTextsAndLeavesTheStringModeAlone) {
    const QString file = Folder + QStringLiteral("OLD.PAL");
    WriteBytes(file, VersionTwoPalette());
    auto loaded = CreateRoot<TQClass_UserPalette>();
    loaded->LoadQuarvoClassFromFile(file, true);
    // Byte F6 has to arrive as ö. Read as UTF-8 or as 16-bit text, the name would come out wrong.
    EXPECT_EQ(loaded->PaletteName(), QStringLiteral("Böden"));
    EXPECT_EQ(loaded->SignPalette()->Entry(0)->EntryName(), QStringLiteral("Kies ½"));
    EXPECT_EQ(loaded->LinePalette()->Count(), 1); // the missing children take their defaults
    // The mode is global and shared by all streams. Had the reader left it at 8-bit, the next
    // current file would be read with the wrong text size.
    EXPECT_EQ(StreamStringMode, 3);

    // a damaged version-2 file fails and still leaves the mode at Unicode
    WriteBytes(file, VersionTwoPalette().chopped(4));
    auto broken = CreateRoot<TQClass_UserPalette>();
    // Four bytes are cut off, so the stream ends inside the six-letter text of the last entry. The
    // exception leaves in the middle of reading, and the mode must be put back on that way out
    // too.
    EXPECT_THROW(broken->LoadQuarvoClassFromFile(file, true), Exception);
    EXPECT_EQ(StreamStringMode, 3);
}

TEST_F(UserPalettesTest, ASavedPaletteShowsItsHeaderAndChildrenToTheClassStreamReader) {
    auto palette = CreateRoot<TQClass_UserPalette>();
    palette->PaletteFileName = Folder + QStringLiteral("SAVED.PAL");
    palette->SaveChanges();
    const TToolRun dump =
        RunPdfTool(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/classstream_dump.py"), palette->PaletteFileName});
    ASSERT_EQ(dump.ExitCode, 0) << dump.Output.toStdString();
    const QStringList lines = dump.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2);
    // The version is now 3.0, but the old id and the identifier are the same as in a version-2
    // file.
    EXPECT_EQ(lines[0], QStringLiteral("header old-id=1616 id=\"Quarvo-USRPAL\" version=3.0"));
    EXPECT_TRUE(lines[1].trimmed().startsWith(QStringLiteral("node ident=0 class=285 "))) << lines[1].toStdString();
    // The space after the class number keeps 284 from matching a longer number. Each of the five
    // child palettes must appear exactly once, even though none was changed.
    for (const char* child : {"node ident=2 class=284 ", "node ident=3 class=287 ", "node ident=4 class=289 ",
                              "node ident=5 class=291 ", "node ident=6 class=293 "})
        EXPECT_EQ(lines.filter(QString::fromLatin1(child)).size(), 1) << child;
}

TEST_F(UserPalettesTest, TheStylesSelectTheirChildAndOtherStylesAnswerNothing) {
    auto palette = CreateRoot<TQClass_UserPalette>();
    // The new palette already has one colour, so Red becomes the second entry with index 1.
    // Colours keep red in the lowest byte, which makes 0x0000FF red and 0xFF0000 blue.
    palette->ColorPalette()->AddColor(QStringLiteral("Red"), 0x0000FF);
    EXPECT_EQ(palette->PaletteCount(TSignStyle::sbsUsrColor), 2);
    EXPECT_EQ(palette->GetEntryIndexByName(TSignStyle::sbsUsrColor, QStringLiteral("Red")), 1);
    EXPECT_EQ(palette->PaletteCount(TSignStyle::sbsUsrFill), 1);
    // A style that is not a user style has no child palette. The answer is then a count of 0 or an
    // index of -1, and an index past the end gives an empty name, all without an exception.
    EXPECT_EQ(palette->PaletteCount(TSignStyle::sbsVector), 0);
    EXPECT_EQ(palette->GetEntryIndexByName(TSignStyle::sbsNone, QStringLiteral("untitled")), -1);
    EXPECT_EQ(palette->GetEntryNameByIdx(TSignStyle::sbsUsrLine, 5), QString());
    TStringList names;
    // The call must neither clear the list nor add to it for a style without a child, so the one
    // name stays.
    names.Add(QStringLiteral("kept"));
    palette->GetPaletteEntryNames(TSignStyle::sbsBitMap, names);
    EXPECT_EQ(names.Count(), 1);

    // The selection is a global pair of style and index, not a part of the palette. The Selected
    // methods all look at it, so a test must set it before calling them.
    UserPaletteSelection = {TSignStyle::sbsUsrColor, 1};
    EXPECT_EQ(palette->SelectedColor(), 0x0000FFu);
    // Index 7 lies past the two colours, and white is the answer in place of a colour.
    UserPaletteSelection.Index = 7;
    EXPECT_EQ(palette->SelectedColor(), 0xFFFFFFu);
    // The selection still names the colour style, so the other getters have nothing to give and
    // answer null. Callers must check for that.
    EXPECT_EQ(palette->SelectedGraphicSign(), nullptr);
    EXPECT_EQ(palette->SelectedLine(), nullptr);
    EXPECT_EQ(palette->SelectedFont(), nullptr);
    EXPECT_EQ(palette->SelectedSymbol(), nullptr);
}

TEST_F(UserPalettesTest, AssigningTheSelectedFillSignFollowsTheElementAndTheColourFlags) {
    struct Case {
        TQLBT_FillType Fill;
        TQL_OType Element;
        bool BackFlag, SignFlag;
        bool Result, CopiesDefinition, SetsColours;
    };
    // A vector fill is not copied to a DrawSymbol element, but its colours may be. A brush fill is
    // copied there, and without an element the vector fill is copied as well. The result is true
    // as soon as either the definition or a colour was taken over, which is why only the second
    // case answers false.
    for (const Case& c :
         {Case{TQLBT_FillType::FTQL_Vector, TQL_OType::QLOT_DrawSymbol, true, false, true, false, true},
          Case{TQLBT_FillType::FTQL_Vector, TQL_OType::QLOT_DrawSymbol, false, false, false, false, false},
          Case{TQLBT_FillType::FTQL_Brush, TQL_OType::QLOT_DrawSymbol, false, false, true, true, false},
          Case{TQLBT_FillType::FTQL_Vector, TQL_OType::QLOT_Null, true, true, true, true, true}}) {
        auto palette = CreateRoot<TQClass_UserPalette>();
        palette->SetAssignBackColor(c.BackFlag);
        palette->SetAssignSignColor(c.SignFlag);
        // This is the palette's own sign and not a copy, so the changes below are what the
        // selection later hands out.
        TQClass_GraphicSign* source = palette->SignPalette()->NamedSign(0)->GraphicSign();
        source->SignDefs()->SetSignType(c.Fill);
        source->SignDefs()->SetSignTab(QStringLiteral("MYSIGNS"));
        source->Colors()->SetPenWidth(4);
        source->Colors()->SetBackColor(0x00FF00);
        source->Colors()->SetSignColor(0x0000FF);
        source->Colors()->SetTransparent(true);
        UserPaletteSelection = {TSignStyle::sbsUsrFill, 0};

        auto dest = CreateRoot<TQClass_GraphicSign>();
        // The default table is remembered, as the case without a copied definition must leave it
        // as it was.
        const QString tableBefore = dest->SignDefs()->SignTab();
        EXPECT_EQ(palette->SelectedGraphicSignToSign(dest.get(), c.Element), c.Result);
        EXPECT_EQ(dest->SignDefs()->SignTab(), c.CopiesDefinition ? QStringLiteral("MYSIGNS") : tableBefore);
        // The pen width is kept with the colours but travels with the definition: in the first
        // case colours are set and the width still stays 0.
        EXPECT_EQ(dest->Colors()->PenWidth(), c.CopiesDefinition ? 4 : 0);
        EXPECT_EQ(dest->Colors()->UserDefined(), c.SetsColours);
        // The back flag governs both the back colour and the transparency, the sign flag only the
        // sign colour. In the first case the back colour turns green while the sign colour keeps
        // its default 0.
        EXPECT_EQ(dest->Colors()->BackColor(), c.SetsColours && c.BackFlag ? 0x00FF00u : 0xFFFFFFu);
        EXPECT_EQ(dest->Colors()->Transparent(), c.SetsColours && c.BackFlag);
        EXPECT_EQ(dest->Colors()->SignColor(), c.SetsColours && c.SignFlag ? 0x0000FFu : 0u);
    }
    auto palette = CreateRoot<TQClass_UserPalette>();
    // The fill palette has a single entry, so index 3 selects nothing and the assignment answers
    // false.
    UserPaletteSelection = {TSignStyle::sbsUsrFill, 3};
    auto dest = CreateRoot<TQClass_GraphicSign>();
    EXPECT_FALSE(palette->SelectedGraphicSignToSign(dest.get(), TQL_OType::QLOT_Null));
}

// The 13 kinds of cells, one row of 100 x 52 cells (100 x 50 inside the white border).
constexpr TSignStyle CellKinds[] = {TSignStyle::sbsNone,    TSignStyle::sbsBitMap,  TSignStyle::sbsVector,
                                    TSignStyle::sbsSymbol,  TSignStyle::sbsColor,   TSignStyle::sbsUniqueColor,
                                    TSignStyle::sbsLine,    TSignStyle::sbsFont,    TSignStyle::sbsCharSet,
                                    TSignStyle::sbsUsrFill, TSignStyle::sbsUsrLine, TSignStyle::sbsUsrFont,
                                    TSignStyle::sbsUsrSymb, TSignStyle::sbsUsrColor};

TEST_F(UserPalettesTest, TheCellsAreWhiteAtTheBorderAndShowTheEntries) {
    // The default brush and pen styles have to exist before the cells are drawn, since the bitmap
    // cell further down shows brush style 1.
    CreateDefaultBrushStyles();
    CreateDefaultPenStyles();
    UserRegWriteString(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("UserPalOpt"),
                       QStringLiteral("Directory"), Folder);
    CreateUserPalettes();
    TQClass_UserPalette* palette = ActiveUserPalette();
    ASSERT_NE(palette, nullptr);
    // Distinct colours are given to the entries, so that the pixels checked below can come only
    // from them.
    palette->ColorPalette()->NamedColor(0)->SetColor(0x00FF00);
    TQClass_Line* line = palette->LinePalette()->NamedLine(0)->Line();
    line->SetColor(0x0000FF);
    line->SetWidth(1);
    ASSERT_NE(SignCellDrawHook, nullptr);

    constexpr int w = 100, h = 52;
    const int kinds = int(std::size(CellKinds));
    // The sheet has one column for each kind and two rows: index 0 above, index -1 below.
    QImage image(kinds * w, 2 * h, QImage::Format_RGB32);
    // The grey ground shows up any pixel that a cell fails to paint, which a white ground would
    // hide.
    image.fill(Qt::darkGray);
    {
        // The inner block ends the painter before the pixels are read, and before the image itself
        // goes.
        QPainter painter(&image);
        for (int i = 0; i < kinds; ++i) {
            SignCellDrawHook(&painter, CellKinds[i], {}, 0, false, QRect(i * w, 0, w, h));
            SignCellDrawHook(&painter, CellKinds[i], {}, -1, false, QRect(i * w, h, w, h));
        }
    }
    const QRgb white = qRgb(255, 255, 255);
    for (int i = 0; i < kinds; ++i)
        for (int row = 0; row < 2; ++row) {
            const int left = i * w, top = row * h;
            // Both outer rows are checked over the full width, and the loop after this one does
            // the same for the outer columns. Drawing that spills out of a cell would show here or
            // in its neighbour.
            for (int x = left; x < left + w; ++x) {
                EXPECT_EQ(image.pixel(x, top), white) << i << " " << x;
                EXPECT_EQ(image.pixel(x, top + h - 1), white) << i << " " << x;
            }
            for (int y = top; y < top + h; ++y) {
                EXPECT_EQ(image.pixel(left, y), white) << i << " " << y;
                EXPECT_EQ(image.pixel(left + w - 1, y), white) << i << " " << y;
            }
        }
    const auto kindAt = [&](TSignStyle AKind) {
        // A kind missing from the table would give its length as the index, and the pixel would
        // then lie outside the image. Ask only for kinds that are listed.
        return int(std::find(std::begin(CellKinds), std::end(CellKinds), AKind) - std::begin(CellKinds));
    };
    // an index -1 leaves the whole cell white
    for (int i = 0; i < kinds; ++i) EXPECT_EQ(image.pixel(i * w + w / 2, h + h / 2), white) << i;
    // the colour entry fills its cell; the solid brush style 1 fills black, inside the white border
    EXPECT_EQ(image.pixel(kindAt(TSignStyle::sbsUsrColor) * w + w / 2, h / 2), qRgb(0, 255, 0));
    // The sheet was drawn with the indexes 0 and -1 only, so style 1 needs an image of its own.
    QImage solid(w, h, QImage::Format_RGB32);
    {
        QPainter painter(&solid);
        SignCellDrawHook(&painter, TSignStyle::sbsBitMap, {}, 1, false, QRect(0, 0, w, h));
    }
    EXPECT_EQ(solid.pixel(w / 2, h / 2), qRgb(0, 0, 0));
    EXPECT_EQ(solid.pixel(0, 0), white);
    // the line entry runs at y 25 of the 100 x 50 world: the middle row of the inner cell
    const int lineLeft = kindAt(TSignStyle::sbsUsrLine) * w;
    bool red = false;
    // The inner cell begins at pixel 1, so world y 25 falls on row 26, which is h / 2. Rows 24 to
    // 28 are searched to allow for rounding. The column of sbsUsrLine is 10, so the pixels are
    // taken at x 1050.
    for (int y = h / 2 - 2; y <= h / 2 + 2; ++y) red = red || image.pixel(lineLeft + w / 2, y) == qRgb(255, 0, 0);
    EXPECT_TRUE(red);
    // Pixel 5 lies between the border and the start of the line, so a line drawn over the whole
    // width of the cell would fail here.
    EXPECT_EQ(image.pixel(lineLeft + 5, h / 2), white); // the line starts at x 10
}

} // namespace
} // namespace quarvo::test
