// The drawing surface takes its documents: a new surface, loading a file (once, the failed load, two files whose
// names differ in case), streams, handed-over instances and quick layouts, the page navigation, the texts for the
// window.
#include "window/PaintFormFixture.h"

#include "base/EQuarvoError.h"
#include "config/TADCAliasNames.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "platform/DateTime.h"
#include "core/TQuarvoStream.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_SObjectFrame.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionParams.h"
#include "graphics/TWO_System.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <cstddef>

namespace quarvo::test {
namespace {

// A variable picture that says whether its archive documents changed in the database the test names, and counts the
// questions.
class ArchivePicture : public TQClass_DrawVarPicture {
    // This goes together with QUARVO_CLASS_IMPL below the class; the second argument names the
    // base class.
    QUARVO_CLASS(ArchivePicture, TQClass_DrawVarPicture)
public:
    // The null check comes first, so a null database counts as unchanged even while Changed is
    // null too. The pointers are just compared.
    bool DOCUMENTS_ADCDataChanged(TQClass_Database* DataBase) override {
        ++Asked;
        return DataBase && DataBase == Changed;
    }
    // One value serves all pictures, so a test can set it without reaching each of them. It
    // outlives the test and has to be set back to null there.
    static inline TQClass_Database* Changed = nullptr;
    // Counted per picture, so a test can tell which of several pictures was asked and how often.
    int Asked = 0;
};

QUARVO_CLASS_IMPL(ArchivePicture)

TEST_F(PaintFormTest, ANewSurfaceShowsAnEmptyDocumentAtZoomOneWithThePageCentred) {
    ASSERT_NE(Surface->Graphic(), nullptr);
    EXPECT_FALSE(Surface->Graphic_HasElements());
    EXPECT_EQ(Surface->ZoomFactor, 1.0);
    // The zoom centre is half the page size of 2100 x 2970, that is 1050 and 1485.
    EXPECT_EQ(Surface->ZoomX, 1050);
    EXPECT_EQ(Surface->ZoomY, 1485);
    EXPECT_GE(Surface->HorizontalScrollRange(), Surface->InnerClientWidth() + 30);
    EXPECT_GE(Surface->VerticalScrollRange(), Surface->InnerClientHeight() + 30);
    // The space left over in the scroll range is halved on both sides of the page; the integer
    // division may drop half a pixel.
    EXPECT_EQ(Surface->PagePosX, (Surface->HorizontalScrollRange() - Surface->PageXPix) / 2);
    EXPECT_EQ(Surface->PagePosY, (Surface->VerticalScrollRange() - Surface->PageYPix) / 2);
    // the page centre lies in the middle of the inner client area
    const auto world = Surface->CreateScreenWorld();
    EXPECT_NEAR(world->ConWX(1050), Surface->InnerClientWidth() / 2, 1);
    EXPECT_NEAR(world->ConWY(1485), Surface->InnerClientHeight() / 2, 1);
    // and the whole page is visible
    EXPECT_GE(world->ConWX(0), 0);
    EXPECT_LE(world->ConWY(2970), Surface->viewport()->height());

    EXPECT_EQ(Surface->GetGraphicShortFileName(), QStringLiteral("untitled"));
    EXPECT_TRUE(Surface->IsNewGraphic());
    EXPECT_EQ(Surface->PageCountHint(), QStringLiteral(" (current: 1 from 1)"));
    EXPECT_EQ(Surface->GetStatusPanelFixText(), QString());
}

TEST_F(PaintFormTest, LoadingAFileShowsItOnceAndNamesItsPage) {
    const QString path = SaveRectangleLayout(QStringLiteral("Site.QLO"));
    Surface->LoadGraphFromFile(path);
    // The pointer is kept to recognise the document: a second read would put another instance on
    // the surface.
    TQClass_Graphic* loaded = Surface->Graphic();
    ASSERT_TRUE(Surface->Graphic_HasElements());
    EXPECT_TRUE(Surface->Graphic_IsLayout());
    EXPECT_FALSE(Surface->IsNewGraphic());
    EXPECT_EQ(Surface->GetShortPageName(), QStringLiteral("Site.QLO"));
    EXPECT_EQ(Surface->GetGraphicShortFileName(), QStringLiteral("Site.QLO"));
    EXPECT_EQ(Surface->GetGraphicFullFileName(), path);
    EXPECT_EQ(Surface->GetGraphicDescription(), QStringLiteral("Site"));

    // the same file again, also through another form of its path, is not read again
    loaded->SetDescription(QStringLiteral("changed in memory"));
    Surface->LoadGraphFromFile(Folder.path() + QStringLiteral("/./Site.QLO"));
    EXPECT_EQ(Surface->Graphic(), loaded);
    // named in other case while no file of that spelling exists, it is the same file
    Surface->LoadGraphFromFile(Folder.filePath(QStringLiteral("site.qlo")));
    EXPECT_EQ(Surface->Graphic(), loaded);
    EXPECT_EQ(Surface->GetGraphicDescription(), QStringLiteral("changed in memory"));
}

TEST_F(PaintFormTest, TwoFilesWhoseNamesDifferInCaseAreTwoDocuments) {
    // saved under another name first: a save replaces a file whose name differs only in case
    auto other = CreateRoot<TQClass_Graphic>();
    other->SetDescription(QStringLiteral("lower"));
    const QString lower = Folder.filePath(QStringLiteral("a.QLO"));
    other->SaveToFile(Folder.filePath(QStringLiteral("other.QGF")));
    const QString upper = SaveRectangleLayout(QStringLiteral("A.QLO"));
    // The rename goes past the saving code, which would replace the other spelling. QFile::rename
    // does not overwrite, so on a file system that ignores case it fails and the test stops here.
    ASSERT_TRUE(QFile::rename(Folder.filePath(QStringLiteral("other.QGF")), lower));

    Surface->LoadGraphFromFile(upper);
    EXPECT_TRUE(Surface->Graphic_HasElements());
    Surface->LoadGraphFromFile(lower);
    EXPECT_FALSE(Surface->Graphic_HasElements());
    EXPECT_EQ(Surface->GetGraphicDescription(), QStringLiteral("lower"));
}

TEST_F(PaintFormTest, AFailedLoadLeavesANewEmptyDocumentAndRaisesTheLoaderLines) {
    // A good document is loaded first, so the empty surface at the end shows that the failed load
    // dropped it and did not merely find nothing there.
    Surface->LoadGraphFromFile(SaveRectangleLayout(QStringLiteral("Good.QLO")));
    const QString path = SaveRectangleLayout(QStringLiteral("Truncated.QLO"));
    {
        // The file object lives in its own block, so it is closed and the shortened file is
        // complete on disk before the load.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(file.size() / 2));
    }
    QStringList lines;
    try {
        Surface->LoadGraphFromFile(path);
        // This is reached just when the load raises nothing. The error is caught by hand and not
        // with EXPECT_THROW because its lines are examined below.
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        lines = E.Errors().ToQStringList();
    }
    EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("internal error"))) << lines.join('\n');
    EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("Truncated.QLO"))) << lines.join('\n');
    ASSERT_NE(Surface->Graphic(), nullptr);
    EXPECT_FALSE(Surface->Graphic_HasElements());
    EXPECT_TRUE(Surface->IsNewGraphic());
}

TEST_F(PaintFormTest, StreamsAndInstancesAreTakenAndWrittenBack) {
    TQuarvoStream written;
    RectangleLayout()->SaveQuarvoClassToStream(written);
    // Writing leaves the position at the end of the stream; without going back to 0 the load would
    // find no data.
    written.SetPosition(0);
    // The last argument names the document although the data come from memory, and the surface
    // reports it as the full file name.
    Surface->LoadGraphFromStream(written, false, QString(), QStringLiteral("/archive/Stored.QLO"));
    EXPECT_TRUE(Surface->Graphic_HasElements());
    EXPECT_EQ(Surface->GetGraphicFullFileName(), QStringLiteral("/archive/Stored.QLO"));

    TQuarvoStream again;
    Surface->StoreGraphToStream(again);
    again.SetPosition(0);
    auto reread = CreateRoot<TQClass_Graphic>();
    reread->LoadQuarvoClassFromStream(again);
    // The count is taken from a document read back from the written stream, so it shows that the
    // rectangle survived both directions.
    EXPECT_EQ(reread->GraphicObjects()->Count(), 1);

    auto instance = CreateRoot<TQClass_Graphic>();
    // The address has to be taken before the move, after which the smart pointer is empty.
    TQClass_Graphic* raw = instance.get();
    Surface->AssignGraphicInstance(std::move(instance), QStringLiteral("/x/Given.QGF"));
    EXPECT_EQ(Surface->Graphic(), raw);
    EXPECT_EQ(Surface->GetGraphicFullFileName(), QStringLiteral("/x/Given.QGF"));
    EXPECT_EQ(Surface->ZoomFactor, 1.0);

    Surface->ResetGraph();
    EXPECT_NE(Surface->Graphic(), nullptr);
    EXPECT_TRUE(Surface->IsNewGraphic());

    // a stream that is not a document leaves an empty one and raises
    QByteArray junk("not a document");
    // QBuffer works on the given byte array without copying it, so the array must live as long as
    // the buffer.
    QBuffer bad(&junk);
    ASSERT_TRUE(bad.open(QIODevice::ReadOnly));
    EXPECT_THROW(Surface->LoadGraphFromStream(bad, false, QString(), QStringLiteral("bad.QLO")), EQuarvoError);
    EXPECT_FALSE(Surface->Graphic_HasElements());
}

TEST_F(PaintFormTest, AQuickLayoutIsShownButNeverFreedBySurface) {
    // The test stays the owner of the quick layout and passes the surface a plain pointer, so the
    // layout can still be examined after the surface has let go of it.
    auto quick = RectangleLayout();
    quick->SetGraphicOption(TQClass_Graphic::OptionQuickLayout, true);
    // The zoom is set before the quick layout is shown; finding 3.0 afterwards means that showing
    // it leaves the zoom alone.
    Surface->SetZoom(1000, 1000, 3.0, 0, 0);
    Surface->SetQuickLayout(quick.get());
    EXPECT_EQ(Surface->Graphic(), quick.get());
    EXPECT_EQ(Surface->ZoomFactor, 3.0);
    EXPECT_FALSE(Surface->Graphic_CanEdit());

    Surface->ResetGraph();   // the quick layout is only forgotten
    EXPECT_EQ(quick->GraphicObjects()->Count(), 1);

    // destroying the surface that shows it leaves it alone
    Surface->SetQuickLayout(quick.get());
    delete Surface;
    // The fixture still holds this pointer. Clearing it keeps the fixture from using or deleting
    // the surface a second time.
    Surface = nullptr;
    EXPECT_EQ(quick->GraphicObjects()->Count(), 1);
}

TEST_F(PaintFormTest, PagingStaysWithinThePagesAndReportsChanges) {
    // With two pages each direction has one step that moves and one that has to stop at the end.
    Surface->Graphic()->GraphicPage()->PageInformation.PageCount = 2;
    struct Case {
        const char* Name;
        int Start;
        std::function<void()> Step;
        int Page;
        // Whether the window is to receive the page-changed message; a step that stays on its page
        // must not send one.
        bool Posted;
    };
    const Case cases[] = {
        {"goto 99 is passed on: the document takes page 1", 2, [&] { Surface->GotoPage(99); }, 1, true},
        {"goto 0 shows the first page", 2, [&] { Surface->GotoPage(0); }, 1, true},
        {"goto -5 shows the first page", 2, [&] { Surface->GotoPage(-5); }, 1, true},
        {"page down", 1, [&] { Surface->PageDown(); }, 2, true},
        {"page down on the last page", 2, [&] { Surface->PageDown(); }, 2, false},
        {"page up on the first page", 1, [&] { Surface->PageUp(); }, 1, false},
        {"page up", 2, [&] { Surface->PageUp(); }, 1, true},
    };
    for (const Case& c : cases) {
        // The starting page is set on the document itself, and Deliver runs before the step, so
        // that messages of the preparation or of the previous case do not count for this one.
        Surface->Graphic()->SetActiveGraphPage(c.Start);
        Deliver();
        c.Step();
        // The message is posted, so it reaches the window just when the event queue runs.
        QCoreApplication::processEvents();
        EXPECT_EQ(Surface->Graphic()->GetActiveGraphPage(), c.Page) << c.Name;
        EXPECT_EQ(Window->Has(paint_form_codes::ActivePageChanged, 0), c.Posted) << c.Name;
    }
    // These three checks rely on the last case, which ends on page 1 of 2. Reordering the cases
    // would change what they find.
    EXPECT_EQ(Surface->PageCountHint(), QStringLiteral(" (current: 1 from 2)"));
    EXPECT_TRUE(Surface->CanDoPageDown());
    EXPECT_FALSE(Surface->CanDoPageUp());
}

TEST_F(PaintFormTest, ASectionLineNeedsTwoPoints) {
    auto* section = dynamic_cast<TQClass_Section*>(Surface->Graphic()->SECTION_Master());
    ASSERT_NE(section, nullptr);
    EXPECT_FALSE(Surface->Graphic_HasSectionLine()) << "no point";
    // The question is asked again after each added point, which pins the limit between one and two
    // points.
    section->GetSectionPoints()->AddPoint(0, 0, 0, 0, QString(), -1);
    EXPECT_FALSE(Surface->Graphic_HasSectionLine()) << "one point";
    section->GetSectionPoints()->AddPoint(100, 0, 0, 0, QString(), -1);
    EXPECT_TRUE(Surface->Graphic_HasSectionLine()) << "two points";
}

TEST_F(PaintFormTest, ChangedArchiveDocumentsRecalculateThroughTheDocumentAndAskForTheRepaint) {
    // the pictures of the top-level frames are asked, neither a picture on the page nor one in a nested group
    auto* frame = Surface->Graphic()->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
    // The frame on the page holds this picture and a group, the group holds the nested picture,
    // and another picture lies directly on the page. Each of the three thus stands at a different
    // depth.
    auto* inFrame = TQClass_GraphicObjects::GroupObjectsOf(frame)->AddClassToCollection<ArchivePicture>();
    auto* onPage = Surface->Graphic()->GraphicObjects()->AddClassToCollection<ArchivePicture>();
    auto* group = TQClass_GraphicObjects::GroupObjectsOf(frame)->AddClassToCollection<TQClass_GraphicGroup>();
    auto* nested = TQClass_GraphicObjects::GroupObjectsOf(group)->AddClassToCollection<ArchivePicture>();
    // the pointers only stand for two databases and are never followed
    alignas(std::max_align_t) std::byte databases[2] = {};
    auto* changed = reinterpret_cast<TQClass_Database*>(&databases[0]);
    auto* other = reinterpret_cast<TQClass_Database*>(&databases[1]);
    ArchivePicture::Changed = changed;

    // The database without changes comes first, while no message has been posted yet; after the
    // other call its silence could no longer be seen.
    Surface->ADCDataChanged(other);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Window->Has(16)) << "nothing changed";

    Surface->ADCDataChanged(changed);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Window->Has(16, 1));
    // The counter adds up over both calls: one question for the unchanged database and one for the
    // changed one.
    EXPECT_EQ(inFrame->Asked, 2);
    EXPECT_EQ(onPage->Asked, 0);
    EXPECT_EQ(nested->Asked, 0);
    // The static pointer would otherwise outlive the local array and reach into later tests.
    ArchivePicture::Changed = nullptr;
}

TEST_F(PaintFormTest, TheFixingTextNamesHowTheSelectedElementMayMove) {
    auto* element = Surface->Graphic()->GraphicObjects()->AddClassToCollection<TQClass_DrawRectangle>();
    using B = TQClass_GraphicBasic;
    // All four move and scale bits are set here, and each case below adds or removes one bit. The
    // combination is computed as int, hence the casts back to quint16 in the cases.
    const quint16 movable = B::StyleMoveH | B::StyleMoveV | B::StyleScaleH | B::StyleScaleV;
    struct Case {
        const char* Name;
        quint16 Style;
        QString Text;
    };
    const Case cases[] = {
        {"fixed", quint16(movable | B::StyleFixed), QStringLiteral(" Fixed")},
        {"vertically fixed", quint16(movable & ~B::StyleMoveV), QStringLiteral(" vertically\t fixed")},
        {"horizontally fixed", quint16(movable & ~B::StyleMoveH), QStringLiteral(" horizontally\t fixed")},
        {"movable", movable, QStringLiteral(" Movable")},
    };
    EXPECT_EQ(Surface->GetStatusPanelFixText(), QString());   // nothing selected
    // The selected element is set directly in the document, without the surface's own selection
    // steps, and is taken back at the end of the test.
    Surface->Graphic()->Q4_SelectedElement = element;
    for (const Case& c : cases) {
        // The same element gets one style after the other, so the text must be worked out from the
        // current style at each call.
        element->GetBasic()->SetStyle(c.Style);
        EXPECT_EQ(Surface->GetStatusPanelFixText(), c.Text) << c.Name;
    }
    Surface->Graphic()->Q4_SelectedElement = nullptr;
}

TEST_F(PaintFormTest, CollectedCalculationErrorsAreRaisedAsOneError) {
    Surface->EXCEPTION_Show();   // nothing collected: nothing raised
    Surface->Graphic()->ExceptionStack.Add(QStringLiteral("first problem"));
    Surface->Graphic()->ExceptionStack.Add(QStringLiteral("second problem"));
    try {
        Surface->EXCEPTION_Show();
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        // Both lines must arrive in one error and in the order in which they were added.
        EXPECT_EQ(E.Errors().ToQStringList(), (QStringList{QStringLiteral("first problem"), QStringLiteral("second problem")}));
    }
    // After the explicit clearing, the call that raised before must be silent again.
    Surface->EXCEPTION_ClearStack();
    EXPECT_NO_THROW(Surface->EXCEPTION_Show());
}

TEST_F(PaintFormTest, TheArchiveRequestCarriesACopyAndTheDateOfItsSource) {
    using enum TGRFADCAddType;
    // a document never saved
    TADCAddGraphic request;
    request.AddType = grfad_grafik;
    // Starting at 0 shows that the call fills in a date even for a document that has no file to
    // take one from.
    request.ADCStoreDate = 0;
    Surface->GetAddADCGrafData(request, nullptr);
    ASSERT_NE(request.GraphicData, nullptr);
    EXPECT_TRUE(request.WasNewGraphic);
    EXPECT_TRUE(request.MustSaveIfLink);
    EXPECT_GT(request.ADCStoreDate, 0);

    // a saved file: its time, no link save; asked as a layout the copy is one
    const QString path = SaveRectangleLayout(QStringLiteral("Archived.QLO"));
    Surface->LoadGraphFromFile(path);
    // The document on the surface is turned into a plain graphic first, so a copy that is a layout
    // can owe this just to the requested type.
    Surface->SetGraphic_IsLayout(false);
    TADCAddGraphic fromFile;
    fromFile.AddType = grfad_layout;
    Surface->GetAddADCGrafData(fromFile, nullptr);
    // The request remains the owner of the copy; this pointer is for looking at it.
    auto* copy = dynamic_cast<TQClass_Graphic*>(fromFile.GraphicData.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsLayout());
    EXPECT_EQ(copy->GraphicObjects()->Count(), 1);
    EXPECT_EQ(copy->GetClassFileName(), path);
    EXPECT_FALSE(fromFile.WasNewGraphic);
    EXPECT_FALSE(fromFile.MustSaveIfLink);
    // The file time passes through a conversion to a floating-point number, so the dates are
    // compared with a small tolerance.
    EXPECT_NEAR(fromFile.ADCStoreDate, FromQDateTime(QFileInfo(path).lastModified()), 1e-6);

    // an archive item comes first: its date and whether the database holds its content
    auto item = CreateRoot<TQClass_DocumentItem>();
    // The surface still shows the saved file. Getting 45000.5 back, not the file's time, proves
    // that the item takes precedence.
    item->SetADC_DATETIME(45000.5);
    item->SetADC_FILE(QString());
    TADCAddGraphic fromItem;
    Surface->GetAddADCGrafData(fromItem, item.get());
    EXPECT_EQ(fromItem.ADCStoreDate, 45000.5);
    // The expectation is read from the item itself, so it holds whichever way the item answers.
    EXPECT_EQ(fromItem.MustSaveIfLink, item->StoredInDB());
    item->SetADC_FILE(QStringLiteral("/links/Archived.QLO"));
    // The same request is used a second time, so the call must overwrite what the first one left
    // in it. With a link file named in the item, no save is asked for.
    Surface->GetAddADCGrafData(fromItem, item.get());
    EXPECT_FALSE(fromItem.MustSaveIfLink);
}

} // namespace
} // namespace quarvo::test
