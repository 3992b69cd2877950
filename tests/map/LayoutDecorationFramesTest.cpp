// The property frames of a map layout's decorations (legend, north arrow and map rotation, scale bar) and of a
// map's small settings (search marker, sensitive sub-maps, scale options, object method, object link, thumbnail,
// legend options, overlays): lengths in millimetres over stored tenths, the angle and rotation-point dialogs, the
// enabled states, the lists and the change codes that reach the owner. At the end the decorations edited through
// their frames are stored with a layout beside its map in the document archive of each database system.
#include "database/object/DatabaseObjectTestSupport.h"
#include "map/MapArchiveSupport.h"
#include "map/MapFrameTestSupport.h"
#include "map/MapLayoutSupport.h"

#include "core/TQuarvoStream.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "definitions/TQClass_Font.h"
#include "elements/TQClass_VYRA_LayerConfig.h"
#include "map/analysis/TQClass_VYRA_Behavior.h"
#include "map/analysis/TQClass_VYRA_OverlayManager.h"
#include "map/model/TQClass_VYRA_MapLayout.h"
#include "map/model/TQClass_VYRA_MapLegend.h"
#include "map/model/TQClass_VYRA_MapScaleBar.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "map/ui/frames/MapDecorationFrameSupport.h"
#include "map/ui/frames/TQFRM_VYRA_BehaviorScaleOptions.h"
#include "map/ui/frames/TQFRM_VYRA_BehaviorSearchMarker.h"
#include "map/ui/frames/TQFRM_VYRA_BehaviorSenSubMap.h"
#include "map/ui/frames/TQFRM_VYRA_MapLegend.h"
#include "map/ui/frames/TQFRM_VYRA_MapLegend_ItemOptions.h"
#include "map/ui/frames/TQFRM_VYRA_MapLegend_LayerOptions.h"
#include "map/ui/frames/TQFRM_VYRA_MapNorthArrow.h"
#include "map/ui/frames/TQFRM_VYRA_MapObjectLink.h"
#include "map/ui/frames/TQFRM_VYRA_MapScaleBar.h"
#include "map/ui/frames/TQFRM_VYRA_MapThumb.h"
#include "map/ui/frames/TQFRM_VYRA_ObjectMethod.h"
#include "map/ui/frames/TQFRM_VYRA_OverlayManager.h"
#include "platform/StringList.h"
#include "primitives/TQClass_Line.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "shell/QuarvoValueDialogs.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QBuffer>
#include <QFocusEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace quarvo::test {
namespace {

// The frames under a recording handler, with the value dialogs answered by Answer (none: the dialog is cancelled).
class LayoutDecorationFramesTest : public MapFrameTest {
protected:
    // The base set-up runs first so that the handler installed here is the one in force during the
    // test. Tests steer the dialogs through Answer and don't replace the handler themselves.
    void SetUp() override {
        MapFrameTest::SetUp();
        // A dialog that is not a value dialog is cancelled without being counted. A value dialog
        // is counted even when no Answer is set. With an Answer the OK button is really clicked
        // and the form's own result returned, so the dialog's own handling of OK decides what the
        // frame gets back.
        ExecModalHandler = [this](QDialog& D) {
            auto* form = qobject_cast<TQuarvoValueDlgForm*>(&D);
            if (!form) return mrCancel;
            ++Dialogs;
            if (!Answer) return mrCancel;
            Answer(*form);
            QTest::mouseClick(form->OkCancelPanel->OkButton(), Qt::LeftButton);
            return form->result();
        };
    }
    // The edit's text typed, as the user would.
    static void Type(QLineEdit* AEdit, const QString& AText) { AEdit->setText(AText); }

    // Empty at the start of each test, which means cancel. It may check the form as well as fill
    // it in, and it runs before OK is clicked.
    std::function<void(TQuarvoValueDlgForm&)> Answer;
    // Counts the value dialogs that were opened, whether they were confirmed or cancelled.
    int Dialogs = 0;
};

TEST_F(LayoutDecorationFramesTest, EachSettingsClassGetsItsFrameFromTheRegistry) {
    auto layout = CreateRoot<TQClass_VYRA_MapLayout>();
    auto behavior = CreateRoot<TQClass_VYRA_Behavior>();
    auto thumb = CreateRoot<TQClass_VYRA_MapThumb>();
    auto method = CreateRoot<TQClass_VYRA_ObjectMethod>();
    auto* link = layout->MapObjectLinks()->AddClassToCollection(TQClass_VYRA_MapObjectLink::Class());
    // Each object is paired with the frame class it must lead to. The objects come from a layout
    // and a behavior as well as from roots of their own, so sub-objects are covered along with
    // classes that stand alone.
    const std::pair<TQ_Quarvo*, TQ3PropertyFrameClass> pairs[] = {
        {layout->Legend(), TQFRM_VYRA_MapLegend::Class()},
        {layout->NorthArrow(), TQFRM_VYRA_MapNorthArrow::Class()},
        {layout->ScaleBar(), TQFRM_VYRA_MapScaleBar::Class()},
        {layout->Legend()->LayerOptions(), TQFRM_VYRA_MapLegend_LayerOptions::Class()},
        {layout->Legend()->ItemOptions(), TQFRM_VYRA_MapLegend_ItemOptions::Class()},
        {layout->OverlayManager(), TQFRM_VYRA_OverlayManager::Class()},
        {link, TQFRM_VYRA_MapObjectLink::Class()},
        {behavior->VYRA_BehaviorSeachMarker(), TQFRM_VYRA_BehaviorSearchMarker::Class()},
        {behavior->VYRA_BehaviorSenSubMap(), TQFRM_VYRA_BehaviorSenSubMap::Class()},
        {behavior->VYRA_BehaviorScaleOptions(), TQFRM_VYRA_BehaviorScaleOptions::Class()},
        {thumb.get(), TQFRM_VYRA_MapThumb::Class()},
        {method.get(), TQFRM_VYRA_ObjectMethod::Class()}};
    // A null object ends the test at once, with the name of the frame it was meant for. After the
    // lookup the unresolved registrations are searched for that name, because only these frames
    // matter here and not whether the list is empty.
    for (const auto& [object, frame] : pairs) {
        ASSERT_NE(object, nullptr) << frame->Name.toStdString();
        EXPECT_EQ(QuarvoFrameClasses().FindClass(object, nullptr), frame) << frame->Name.toStdString();
        for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
            EXPECT_FALSE(pair.MissingNames.contains(frame->Name)) << frame->Name.toStdString();
    }
}

TEST_F(LayoutDecorationFramesTest, LengthsShowInMillimetresAndStoreRoundedTenthsThatFitSixteenBits) {
    auto legend = CreateRoot<TQClass_VYRA_MapLegend>();
    auto frame = Handled<TQFRM_VYRA_MapLegend>(legend.get());
    // The fresh legend shows the conversion for reading: -500 stored tenths appear as -50.0
    // millimetres, always with one decimal place. The limits of the edit are the 16-bit range
    // divided by ten, from -32768 to 32767.
    EXPECT_EQ(legend->XOffset(), -500);
    EXPECT_EQ(frame->EDX->text(), QStringLiteral("-50.0"));
    EXPECT_EQ(frame->EDXWide->text(), QStringLiteral("49.0"));
    EXPECT_DOUBLE_EQ(frame->EDX->MinValue(), -3276.8);
    EXPECT_DOUBLE_EQ(frame->EDX->MaxValue(), 3276.7);

    struct Case {
        const char* Typed;
        qint16 Stored;
    };
    // beyond ±3,276.7 mm a tenth would wrap to another position
    const Case cases[] = {{"12.5", 125}, {"2.46", 25}, {"-0.04", 0}, {"5000", 32767}, {"-5000", -32768}};
    // Typed millimetres are multiplied by ten, rounded and held within sixteen bits: 2.46 gives
    // 24.6 and is stored as 25, -0.04 gives -0.4 and is stored as 0, and 5000 would be 50000 and
    // is stored as 32767.
    for (const Case& c : cases) {
        Type(frame->EDX, QString::fromUtf8(c.Typed));
        EXPECT_EQ(legend->XOffset(), c.Stored) << c.Typed;
    }
    Type(frame->EDX, QStringLiteral("12.5"));
    Type(frame->EDY, QStringLiteral("-3.3"));
    Type(frame->EDXWide, QStringLiteral("60"));
    frame->CBDrawLegend->click();
    EXPECT_EQ(legend->YOffset(), -33);
    EXPECT_EQ(legend->XWide(), 600);
    EXPECT_TRUE(legend->DrawLegend());
    // Five cases and the four edits after them give nine codes of 201, one for each edit. The list
    // constructor used here takes a count and a value, not two elements.
    EXPECT_EQ(PostedCodes(), QList<LPARAM>(std::size(cases) + 4, 201));
    // Loading again shows the stored 125 as 12.5. The edits are filled by the program at this
    // point, and the unchanged number of codes below proves that this does not count as an edit.
    frame->SetupEdits();
    EXPECT_EQ(frame->EDX->text(), QStringLiteral("12.5"));
    // set-up writes nothing
    EXPECT_EQ(PostedCodes().size(), int(std::size(cases) + 4));
}

TEST_F(LayoutDecorationFramesTest, EachSizeFieldWritesItsOwnPropertyAndTheScaleBarWidthStaysAPercentage) {
    auto layout = CreateRoot<TQClass_VYRA_MapLayout>();
    TQClass_VYRA_MapNorthArrow* arrow = layout->NorthArrow();
    auto north = Handled<TQFRM_VYRA_MapNorthArrow>(arrow);
    // The four values differ from each other, so a field wired to a neighbour's property would
    // show up as a wrong number in one of the checks.
    Type(north->EDWidth, QStringLiteral("8"));
    Type(north->EDHeight, QStringLiteral("9.5"));
    Type(north->EDX, QStringLiteral("-1"));
    Type(north->EDY, QStringLiteral("2"));
    EXPECT_EQ(arrow->Width(), 80);
    EXPECT_EQ(arrow->Height(), 95);
    EXPECT_EQ(arrow->X1(), -10);
    EXPECT_EQ(arrow->Y1(), 20);
    // a size is never negative
    Type(north->EDWidth, QStringLiteral("-4"));
    EXPECT_EQ(arrow->Width(), 0);

    TQClass_VYRA_MapScaleBar* bar = layout->ScaleBar();
    auto scale = Handled<TQFRM_VYRA_MapScaleBar>(bar);
    EXPECT_EQ(scale->EDHeight->text(), QStringLiteral("2.0"));
    EXPECT_EQ(scale->EDWidth->text(), QStringLiteral("20"));
    // 150 millimetres would be 1500 tenths. The height is capped at 1000 tenths, long before the
    // 16-bit limit is reached.
    Type(scale->EDHeight, QStringLiteral("150"));
    EXPECT_EQ(bar->ScaleBarHeight(), 1000);
    // The width is a percentage and is not multiplied by ten: 35 is stored as 35. Values outside
    // 10 to 100 are moved to the nearer limit, so 5 becomes 10 and 250 becomes 100.
    const std::pair<const char*, qint16> widths[] = {{"35", 35}, {"5", 10}, {"250", 100}};
    for (const auto& [typed, stored] : widths) {
        Type(scale->EDWidth, QString::fromUtf8(typed));
        EXPECT_EQ(bar->ScaleBarWidthPercent(), stored) << typed;
    }
    // Both frames report into the same list: five edits of the north arrow, one of the bar's
    // height and three of its width make nine. Edits whose value had to be limited report like the
    // others.
    EXPECT_EQ(PostedCodes(), QList<LPARAM>(9, 201));
}

TEST_F(LayoutDecorationFramesTest, TheAngleAndTheStoredRotationTypeDecideWhichRotationControlsAreEnabled) {
    struct Case {
        int Angle;
        TRotationPointType Type;
        bool Radios;
        bool Point;
    };
    // The angle comes first: at 0 the radios and the point edits are disabled even though a user
    // point is stored. At 90 the radios are enabled, and the point edits only together with the
    // user point.
    const Case cases[] = {{0, TRotationPointType::rpt_UserPoint, false, false},
                          {90, TRotationPointType::rpt_CurrentViewCenter, true, false},
                          {90, TRotationPointType::rpt_UserPoint, true, true}};
    for (const Case& c : cases) {
        // A new arrow and frame for each case, so the enabled states come from loading and not
        // from what a previous case left behind.
        auto arrow = CreateRoot<TQClass_VYRA_MapNorthArrow>();
        arrow->SetAngle(c.Angle);
        arrow->SetRotationType(c.Type);
        auto frame = Handled<TQFRM_VYRA_MapNorthArrow>(arrow.get());
        EXPECT_EQ(frame->RB_ViewCenterPos->isEnabled(), c.Radios) << c.Angle;
        EXPECT_EQ(frame->RB_UserDefined->isEnabled(), c.Radios) << c.Angle;
        // The radio shows the stored type even where it is disabled. At angle 0 the choice is
        // greyed but not lost.
        EXPECT_EQ(frame->RB_UserDefined->isChecked(), c.Type == TRotationPointType::rpt_UserPoint);
        EXPECT_EQ(frame->Edit_UserRotationPointX->isEnabled(), c.Point) << c.Angle;
        EXPECT_EQ(frame->Edit_UserRotationPointY->isEnabled(), c.Point) << c.Angle;
    }
}

TEST_F(LayoutDecorationFramesTest, TheAngleDialogWritesOnlyAChangedAngleAndTheRotationTypeFollowsTheRadios) {
    auto arrow = CreateRoot<TQClass_VYRA_MapNorthArrow>();
    arrow->SetAngle(30);
    auto frame = Handled<TQFRM_VYRA_MapNorthArrow>(arrow.get());
    // The handler holds this variable by reference, so changing it later changes what the second
    // dialog types without setting a new Answer.
    QString typed = QStringLiteral("30");
    Answer = [&](TQuarvoValueDlgForm& F) {
        // The cast is not checked at run time. It holds because this Answer is in force only while
        // Spin_AngleEnter opens the dialog; before the point edits are entered it is replaced by
        // one that casts to their form.
        auto& form = static_cast<TFRM_Dlg_IntegerSpin&>(F);
        EXPECT_EQ(form.size(), QSize(147, 104));
        EXPECT_EQ(form.LB1->text(), QStringLiteral("Angle:"));
        EXPECT_EQ(form.SpInteger->MaxValue(), 359);
        // The check runs for both dialogs. The second one opens at 30 too, because the first was
        // confirmed with the value unchanged.
        EXPECT_EQ(form.SpInteger->IntValue(), 30);
        form.SpInteger->setText(typed);
    };
    // confirmed unchanged: no write, no code
    frame->Spin_AngleEnter();
    EXPECT_EQ(Dialogs, 1);
    EXPECT_EQ(arrow->Angle(), 30);
    EXPECT_TRUE(PostedCodes().isEmpty());
    // The spin edit's maximum is 359, so 400 ends as 359 in the arrow and in the frame. It is
    // limited and not wrapped round to 40.
    typed = QStringLiteral("400");
    frame->Spin_AngleEnter();
    EXPECT_EQ(arrow->Angle(), 359);
    EXPECT_EQ(frame->Spin_Angle->text(), QStringLiteral("359"));

    frame->RB_UserDefined->click();
    EXPECT_EQ(arrow->RotationType(), TRotationPointType::rpt_UserPoint);
    EXPECT_TRUE(frame->Edit_UserRotationPointX->isEnabled());
    // The point edits use another form, so Answer is replaced before one of them is entered. The
    // label is checked for Y to make sure that the dialog belongs to the coordinate that will be
    // written.
    Answer = [](TQuarvoValueDlgForm& F) {
        auto& form = static_cast<TGRF_EditReal&>(F);
        EXPECT_EQ(form.LB1->text(), QStringLiteral("Rotation point:"));
        EXPECT_EQ(form.LB2->text(), QStringLiteral("Y: "));
        form.EDReal->setText(QStringLiteral("5540123"));
    };
    frame->Edit_UserRotationPointYEnter();
    EXPECT_DOUBLE_EQ(arrow->UserRotationPointY(), 5540123);
    EXPECT_EQ(frame->Edit_UserRotationPointY->text(), QStringLiteral("5540123"));
    // a cancelled point keeps the stored one
    Answer = nullptr;
    frame->Edit_UserRotationPointXEnter();
    EXPECT_DOUBLE_EQ(arrow->UserRotationPointX(), 0);

    // back to angle 0: the radios go grey and so do the point edits
    frame->Spin_Angle->setText(QStringLiteral("0"));
    EXPECT_FALSE(frame->RB_UserDefined->isEnabled());
    EXPECT_FALSE(frame->Edit_UserRotationPointX->isEnabled());
    // The four codes come from the angle 359, the radio, the Y coordinate and the angle 0. The
    // angle confirmed unchanged and the cancelled X coordinate add none.
    EXPECT_EQ(PostedCodes(), QList<LPARAM>({203, 203, 203, 203}));
}

TEST_F(LayoutDecorationFramesTest, TheAngleDialogOpensAfterTheFocusEventAndNotWhenTheFocusComesBackFromIt) {
    auto arrow = CreateRoot<TQClass_VYRA_MapNorthArrow>();
    auto frame = Handled<TQFRM_VYRA_MapNorthArrow>(arrow.get());
    // sendEvent delivers the event before it returns, so the edit's focus handling is finished
    // when the next line runs. A call the handler has queued is still waiting then and runs in
    // processEvents.
    const auto focusIn = [&](Qt::FocusReason AReason) {
        QFocusEvent event(QEvent::FocusIn, AReason);
        QCoreApplication::sendEvent(frame->Spin_Angle, &event);
    };
    focusIn(Qt::TabFocusReason);
    EXPECT_EQ(Dialogs, 0) << "no modal dialog inside the focus handling";
    QCoreApplication::processEvents();
    EXPECT_EQ(Dialogs, 1);
    // This is the reason Qt gives when a window becomes active again, as happens after a modal
    // dialog closes. If it opened the dialog too, closing the dialog would bring it up again and
    // the user could not get away from the field.
    focusIn(Qt::ActiveWindowFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(Dialogs, 1);
    // a frame gone before the queued call opens nothing
    focusIn(Qt::MouseFocusReason);
    // The frame is destroyed while the opening is still queued. The queued call must lapse with
    // it, otherwise it would run on a deleted frame.
    frame.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(Dialogs, 1);
}

TEST_F(LayoutDecorationFramesTest, LegendOptionsShowTenthsAsMillimetresAndEmbedTheLineAndFontPagesOfTheirObjects) {
    auto legend = CreateRoot<TQClass_VYRA_MapLegend>();
    TQClass_VYRA_MapLegend_LayerOptions* layers = legend->LayerOptions();
    layers->SetXShift(25);
    auto layerFrame = Handled<TQFRM_VYRA_MapLegend_LayerOptions>(layers);
    EXPECT_EQ(layerFrame->ED_XShift->text(), QStringLiteral("2.5"));
    // 2.46 rounds to the 25 tenths that are already stored. The value stays the same, but the edit
    // is still reported, as the total of seven codes at the end shows.
    Type(layerFrame->ED_XShift, QStringLiteral("2.46"));
    EXPECT_EQ(layers->XShift(), 25);
    layerFrame->CBDrawSeperator->click();
    layerFrame->CBShowLayerNames->click();
    EXPECT_FALSE(layers->DrawSeparatorLine());
    EXPECT_FALSE(layers->ShowLayerNames());
    // the registered line and font pages stand as the named sub-frames and edit the options' own line and font
    ASSERT_NE(layerFrame->FLineFrame, nullptr);
    ASSERT_NE(layerFrame->FFontFrame, nullptr);
    EXPECT_EQ(layerFrame->findChild<QWidget*>(QStringLiteral("SubFrameFont")), layerFrame->FFontFrame);
    // The sub-frames must hold the very objects that belong to the options, compared here by
    // address. With a copy, the user's changes to the line or font would not reach the legend.
    EXPECT_EQ(layerFrame->FLineFrame->GetPropertyClassObject(), layers->Line());
    EXPECT_EQ(layerFrame->FFontFrame->GetPropertyClassObject(), layers->Font());

    TQClass_VYRA_MapLegend_ItemOptions* items = legend->ItemOptions();
    auto itemFrame = Handled<TQFRM_VYRA_MapLegend_ItemOptions>(items);
    EXPECT_EQ(itemFrame->ED_XShift->text(), QStringLiteral("3.0"));
    EXPECT_EQ(itemFrame->ED_ItemImageSize->text(), QStringLiteral("7.0"));
    // The image size is limited to 50 to 1000 tenths: 12.34 gives 123.4 and is stored as 123, 1
    // millimetre is only 10 tenths and is raised to 50, and 500 millimetres are cut to 1000.
    const std::pair<const char*, qint16> sizes[] = {{"12.34", 123}, {"1", 50}, {"500", 1000}};
    for (const auto& [typed, stored] : sizes) {
        Type(itemFrame->ED_ItemImageSize, QString::fromUtf8(typed));
        EXPECT_EQ(items->ImageSize(), stored) << typed;
    }
    Type(itemFrame->ED_XShift, QStringLiteral("-1"));
    EXPECT_EQ(items->XShift(), -10);
    // Three codes come from the layer options (the shift and two boxes) and four from the item
    // options (three sizes and the shift).
    EXPECT_EQ(PostedCodes(), QList<LPARAM>(7, 201));
}

TEST_F(LayoutDecorationFramesTest, ARegisteredSubFrameStandsFourPixelsBelowItsLabel) {
    // any registered frame class shows where the line and font frames go once they are there
    TQ3PropertyFrame owner(nullptr);
    auto* column = new QVBoxLayout(&owner);
    auto* label = new TQuarvoLabel(&owner);
    label->setText(QStringLiteral("Font:"));
    TQ3PropertyFrame* sub = AddLabelledSubFrame(&owner, column, label, QStringLiteral("TQFRM_VYRA_MapObjectLink"),
                                                QStringLiteral("SubFrameFont"));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->objectName(), QStringLiteral("SubFrameFont"));
    EXPECT_EQ(sub->parent(), &owner);
    // The frame is not shown, so the layout is given a size and activated by hand. Without this
    // the positions compared below would not have been worked out yet.
    owner.resize(400, 600);
    column->activate();
    EXPECT_EQ(sub->y(), label->y() + label->height() + 4);
    // A class name that is not registered gives a null pointer and adds no widget under the
    // requested name. A frame that embeds such a page has to cope with the null result.
    auto* other = new TQuarvoLabel(&owner);
    EXPECT_EQ(
        AddLabelledSubFrame(&owner, column, other, QStringLiteral("TQFRM_NotThere"), QStringLiteral("SubFrameLine")),
        nullptr);
    EXPECT_EQ(owner.findChild<QWidget*>(QStringLiteral("SubFrameLine")), nullptr);
}

TEST_F(LayoutDecorationFramesTest, ChoosingDocumentManagementStoresMethodEightAndRenamesTheNode) {
    auto method = CreateRoot<TQClass_VYRA_ObjectMethod>();
    TQuarvoTreeView tree;
    // The object gets its node before the frame exists, so the test can follow the caption from
    // the first method to the chosen one in the same node.
    method->TreeViewUI_AddRootClassNode(tree.TreeViewHandler());
    ASSERT_NE(tree.TopLevelNode(0), nullptr);
    EXPECT_EQ(tree.TopLevelNode(0)->Texts(0), QStringLiteral("Portal links"));
    auto frame = Handled<TQFRM_VYRA_ObjectMethod>(method.get());
    QStringList captions;
    for (int i = 0; i < frame->CB1->count(); ++i) captions << frame->CB1->itemText(i);
    EXPECT_EQ(captions, QStringList({"Portal links", "Data management", "Edit graphic", "Measurement data",
                                     "Document management"}));
    EXPECT_EQ(frame->CB1->currentIndex(), 0);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex. The signal
    // is therefore emitted by hand after the index is set, in the order a real choice would bring.
    frame->CB1->setCurrentIndex(4);
    emit frame->CB1->activated(4);
    // The position in the list is not the stored id: entry 4 stands for method 8. The reload below
    // goes the other way and has to find entry 4 from id 8.
    EXPECT_EQ(method->MethodID(), 8);
    EXPECT_EQ(method->Tag(), 1127);
    EXPECT_EQ(tree.TopLevelNode(0)->Texts(0), QStringLiteral("Document management"));
    frame->SetupEdits();
    EXPECT_EQ(frame->CB1->currentIndex(), 4);
    // an id outside the table keeps the selection
    method->SetMethodID(99);
    frame->SetupEdits();
    EXPECT_EQ(frame->CB1->currentIndex(), 4);
    // The choice is visible in the node's new caption, but no change code is posted, neither by
    // the choice nor by the two reloads.
    EXPECT_TRUE(PostedCodes().isEmpty());
}

TEST_F(LayoutDecorationFramesTest, AnObjectLinkShowsALayerTheLayoutLacksAfterAnEmptyEntry) {
    auto layout = CreateRoot<TQClass_VYRA_MapLayout>();
    // The possible layers are filled before the frame is created, because the frame builds its
    // list from them when it is set up.
    layout->MapRuntimeInformation()->PossiblePortalLinkLayers()->Add(QStringLiteral("Boreholes"));
    layout->MapRuntimeInformation()->PossiblePortalLinkLayers()->Add(QStringLiteral("Site areas"));
    auto* link = dynamic_cast<TQClass_VYRA_MapObjectLink*>(
        layout->MapObjectLinks()->AddClassToCollection(TQClass_VYRA_MapObjectLink::Class()));
    ASSERT_NE(link, nullptr);
    const auto entries = [](const TQFRM_VYRA_MapObjectLink& F) {
        QStringList texts;
        for (int i = 0; i < F.CBx_Layers->count(); ++i) texts << F.CBx_Layers->itemText(i);
        return texts;
    };
    // Wells is not among the possible layers. It is still offered, after an empty entry, and
    // selected, so opening the frame does not lose a link to a layer the layout doesn't know.
    link->SetConnectionLayer(QStringLiteral("Wells"));
    auto frame = Handled<TQFRM_VYRA_MapObjectLink>(link);
    EXPECT_TRUE(frame->AlignClient());
    EXPECT_EQ(entries(*frame), QStringList({"Boreholes", "Site areas", "", "Wells"}));
    EXPECT_EQ(frame->CBx_Layers->currentText(), QStringLiteral("Wells"));

    // A layer the layout knows needs no extra entries. Exactly two entries after the reload also
    // show that the list is built anew, since adding to the old one would leave the empty entry
    // and Wells behind.
    link->SetConnectionLayer(QStringLiteral("Site areas"));
    frame->SetupEdits();
    EXPECT_EQ(entries(*frame), QStringList({"Boreholes", "Site areas"}));
    EXPECT_EQ(frame->CBx_Layers->currentIndex(), 1);
    EXPECT_TRUE(PostedCodes().isEmpty());
    // Picking an entry and typing a free text both write the link at once, and each reports a
    // single 201. The typed text needs no matching entry in the list.
    frame->CBx_Layers->setCurrentIndex(0);
    EXPECT_EQ(link->ConnectionLayer(), QStringLiteral("Boreholes"));
    frame->CBx_Layers->setEditText(QStringLiteral("Typed"));
    EXPECT_EQ(link->ConnectionLayer(), QStringLiteral("Typed"));
    EXPECT_EQ(PostedCodes(), QList<LPARAM>({201, 201}));
}

TEST_F(LayoutDecorationFramesTest, TheThumbnailShowsItsPictureOrThePlaceholderAndANewPreviewWithoutMapStaysEmpty) {
    // The picture is encoded in memory, so the test needs no image file. One plain colour makes a
    // single pixel in the middle enough to recognise it.
    QImage red(128, 128, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    const QImage placeholder = MapThumbPlaceholderImage();

    auto thumb = CreateRoot<TQClass_VYRA_MapThumb>();
    thumb->SetThumbImage(std::make_unique<TQuarvoStream>(png));
    auto frame = Handled<TQFRM_VYRA_MapThumb>(thumb.get());
    EXPECT_TRUE(frame->AlignClient());
    EXPECT_EQ(frame->ThumbImage->pixmap().toImage().pixel(64, 64), QColor(Qt::red).rgb());

    thumb->SetThumbImage(std::make_unique<TQuarvoStream>(QByteArray("no picture")));
    frame->SetupEdits();
    // Whether a placeholder image can be loaded is asked and not assumed. If there is none, the
    // frame must show nothing for unreadable data; if there is one, it must show a picture that is
    // not the red one from before.
    EXPECT_EQ(frame->ThumbImage->pixmap().isNull(), placeholder.isNull());
    if (!placeholder.isNull()) {
        EXPECT_NE(frame->ThumbImage->pixmap().toImage().pixel(64, 64), QColor(Qt::red).rgb());
    }

    // The readable picture is put back first, so the button has something to clear and the empty
    // result can't be a leftover of the unreadable data.
    thumb->SetThumbImage(std::make_unique<TQuarvoStream>(png));
    frame->SetupEdits();
    // no map above the thumbnail: nothing to take a picture of
    frame->BTThumb->click();
    // The thumbnail still holds a stream afterwards, one of size 0. The pointer is asserted before
    // the size is read.
    ASSERT_NE(thumb->ThumbImage(), nullptr);
    EXPECT_EQ(thumb->ThumbImage()->Size(), 0);
    EXPECT_TRUE(frame->ThumbImage->pixmap().isNull());
    EXPECT_TRUE(PostedCodes().isEmpty());
}

TEST_F(LayoutDecorationFramesTest, TheMappingFieldListComesFromAReadableShapeFileAndTheStoredFieldIsKept) {
    // The folder and the files in it are removed when this object goes out of scope, so it has to
    // stand before everything that uses the paths.
    QTemporaryDir folder;
    const QString json = folder.filePath(QStringLiteral("areas.geojson"));
    ASSERT_TRUE(gisfixture::WriteText(json, SiteAreaGeoJSON));
    const QString shape = folder.filePath(QStringLiteral("areas.shp"));
    // The shape file is made from GeoJSON by the ogr2ogr command, so the test depends on that
    // tool. The result must be an empty text; anything else ends the test here, before a file that
    // was not written is taken for one without fields.
    ASSERT_EQ(gisfixture::Run(QStringLiteral("ogr2ogr"),
                              {QStringLiteral("-f"), QStringLiteral("ESRI Shapefile"), shape, json}),
              QString());
    const QString junk = folder.filePath(QStringLiteral("junk.shp"));
    ASSERT_TRUE(gisfixture::WriteText(junk, "no shape file"));

    auto behavior = CreateRoot<TQClass_VYRA_Behavior>();
    auto* subMap = behavior->VYRA_BehaviorSenSubMap();
    ASSERT_NE(subMap, nullptr);
    // The field is stored before a frame is opened. The checks can then tell the stored field
    // apart from the one the list happens to show.
    subMap->SetMappingField(QStringLiteral("ID"));
    struct Case {
        QString File;
        QStringList Fields;
        QString Selected;
    };
    // One readable file, one that doesn't exist and one that exists but is no shape file. The last
    // two must look the same to the user: an empty, disabled list without an error.
    const Case cases[] = {{shape, {"ID"}, "ID"}, {folder.filePath(QStringLiteral("none.shp")), {}, ""}, {junk, {}, ""}};
    for (const Case& c : cases) {
        subMap->SetMappingShape(c.File);
        auto frame = Handled<TQFRM_VYRA_BehaviorSenSubMap>(subMap);
        QStringList fields;
        for (int i = 0; i < frame->CB_MappingField->count(); ++i) fields << frame->CB_MappingField->itemText(i);
        EXPECT_EQ(fields, c.Fields) << c.File.toStdString();
        EXPECT_EQ(frame->CB_MappingField->currentText(), c.Selected) << c.File.toStdString();
        EXPECT_EQ(frame->CB_MappingField->isEnabled(), !c.Fields.isEmpty()) << c.File.toStdString();
        // With an unreadable file the list shows nothing, yet ID stays stored. A path that can't
        // be reached for a while must not cost the user the chosen field.
        EXPECT_EQ(subMap->MappingField(), QStringLiteral("ID"));
    }

    // changing the file to one that does not exist empties and disables the list and keeps the field
    subMap->SetMappingShape(shape);
    auto frame = Handled<TQFRM_VYRA_BehaviorSenSubMap>(subMap);
    ASSERT_TRUE(frame->CB_MappingField->isEnabled());
    // The path is written as it is typed, and the field list follows at once, without a reload of
    // the frame. The first half of the test covered the same state only through set-up.
    Type(frame->BtnEdit_MappingFile, folder.filePath(QStringLiteral("gone.shp")));
    EXPECT_EQ(subMap->MappingShape(), folder.filePath(QStringLiteral("gone.shp")));
    EXPECT_EQ(frame->CB_MappingField->count(), 0);
    EXPECT_FALSE(frame->CB_MappingField->isEnabled());
    EXPECT_EQ(subMap->MappingField(), QStringLiteral("ID"));
    Type(frame->BtnEdit_SourceFolder, folder.path());
    EXPECT_EQ(subMap->SourceFolder(), folder.path());
    EXPECT_TRUE(PostedCodes().isEmpty());
}

TEST_F(LayoutDecorationFramesTest, ScaleOptionsSearchMarkerAndOverlayButtonsWriteAndReportTheirCodes) {
    auto behavior = CreateRoot<TQClass_VYRA_Behavior>();
    auto* options = behavior->VYRA_BehaviorScaleOptions();
    ASSERT_NE(options, nullptr);
    options->SetScaleUnitOption(TScaleUnitOptionEnum::suo_UseMetric);
    auto scale = Handled<TQFRM_VYRA_BehaviorScaleOptions>(options);
    EXPECT_TRUE(scale->RB_UseMetric->isChecked());
    // The unit option is stored without a change code: the list checked further down holds nothing
    // but the search marker's 308.
    scale->RB_UseImperial->click();
    EXPECT_EQ(options->ScaleUnitOption(), TScaleUnitOptionEnum::suo_UseImperial);

    auto* marker = behavior->VYRA_BehaviorSeachMarker();
    ASSERT_NE(marker, nullptr);
    auto markerFrame = Handled<TQFRM_VYRA_BehaviorSearchMarker>(marker);
    EXPECT_EQ(markerFrame->ColorBox->GDIColor(), TColor(255));
    markerFrame->ColorBox->SetGDIColor(0x00FF00);
    // The colour is set by the program, so the box's Change signal is emitted by hand to play the
    // user's choice. Exactly one 308 must come of the two lines.
    emit markerFrame->ColorBox->Change();
    EXPECT_EQ(marker->CrossColor(), TColor(0x00FF00));
    EXPECT_EQ(PostedCodes(), QList<LPARAM>({308}));

    auto layout = CreateRoot<TQClass_VYRA_MapLayout>();
    auto overlays = Handled<TQFRM_VYRA_OverlayManager>(layout->OverlayManager());
    EXPECT_TRUE(overlays->AlignClient());
    // The buttons only report and have no value to check. Reconnecting posts 203, while both
    // refreshes post 202. The 308 from the search marker is still in front, as the three frames
    // share one list.
    overlays->Btn_ReconnectAll->click();
    overlays->Btn_RefreshPositions->click();
    overlays->Btn_RefreshSizes->click();
    EXPECT_EQ(PostedCodes(), QList<LPARAM>({308, 203, 202, 202}));
}

TEST_F(LayoutDecorationFramesTest, TheHelpViewShowsTheSamplesAndWritesNothing) {
    auto layout = CreateRoot<TQClass_VYRA_MapLayout>();
    auto legend = Handled<TQFRM_VYRA_MapLegend>(layout->Legend());
    // Help mode replaces the loaded values on the screen by samples. The width shows the
    // difference: the legend has 490 tenths, which would read 49.0, and the sample reads 50.0.
    legend->SetHelpCtrlClassMode(true);
    EXPECT_TRUE(legend->CBDrawLegend->isChecked());
    EXPECT_EQ(legend->EDXWide->text(), QStringLiteral("50.0"));
    auto scale = Handled<TQFRM_VYRA_MapScaleBar>(layout->ScaleBar());
    scale->SetHelpCtrlClassMode(true);
    EXPECT_EQ(scale->EDHeight->text(), QStringLiteral("5.0"));
    auto items = Handled<TQFRM_VYRA_MapLegend_ItemOptions>(layout->Legend()->ItemOptions());
    items->SetHelpCtrlClassMode(true);
    EXPECT_EQ(items->ED_ItemImageSize->text(), QStringLiteral("7.0"));
    // The stored values are compared with their state before help mode: a legend that is not
    // drawn, 490, 20 and 70 tenths. A sample that went through the edits' change handling would
    // have ended up in these properties and posted codes.
    EXPECT_FALSE(layout->Legend()->DrawLegend());
    EXPECT_EQ(layout->Legend()->XWide(), 490);
    EXPECT_EQ(layout->ScaleBar()->ScaleBarHeight(), 20);
    EXPECT_EQ(layout->Legend()->ItemOptions()->ImageSize(), 70);
    EXPECT_TRUE(PostedCodes().isEmpty());
}

// ---- end to end: a layout's decorations stored beside its map on each database system

class LayoutDecorationArchiveTest : public DatabaseObjectTestBase {
protected:
    // When the base class stops the set-up, the method returns before Database is used. Otherwise
    // the frames and the test layer class are registered and the document tables checked or
    // created, since the test stores documents straight away.
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        if (SetUpStopped()) return;
        RegisterProgramPropertyFrames();
        RegisterTestFileLayer();
        Database->DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
    }

    // Returns the id of the new document, which is the key Read needs later.
    int Add(const QString& AType, const QString& AName, const QByteArray& AContent) {
        return AddArchiveDocument(*Database, AType, AName, AContent);
    }

    // Reading takes two steps: the first call brings the document's item, the second fills the
    // content into that item. ADC_DATA is read only after both.
    QByteArray Read(int AID) {
        const auto item = Database->DOCUMENTS_ReadDocumentItem(AID);
        Database->DOCUMENTS_ReadDocumentData(*item, true);
        return item->ADC_DATA->Bytes();
    }

    // The stream has to be opened before the object is saved to it. The map and the layout page
    // both go through this method, so the two documents are made in the same way.
    static QByteArray Stored(TQ_Quarvo& AObject) {
        TQuarvoStream stream;
        stream.open(QIODevice::ReadWrite);
        AObject.SaveQuarvoClassToStream(stream);
        return stream.Bytes();
    }
};

TEST_P(LayoutDecorationArchiveTest, DecorationsEditedInTheirFramesReadBackFromTheArchiveWithTheirMap) {
    // The path of the layer's file does not exist. Storing and loading must manage without the
    // data, because the map document holds the layer's description and not its rows.
    auto map = BoreholeMap(QStringLiteral("/nowhere/boreholes.gpkg"));
    const int mapID = Add(QStringLiteral("QGM"), QStringLiteral("Site map"), Stored(*map));

    TMapLayoutPage page = MakeMapLayoutPage();
    ASSERT_NE(page.Layout, nullptr);
    {
        // These frames have no handler, so the test does by hand what is needed: the object is set
        // first and SetupEdits then loads it. The block ends the frames before the page is stored,
        // and nothing has to be confirmed, as each edit writes at once.
        TQFRM_VYRA_MapLegend legend(nullptr);
        legend.SetPropertyClassObject(page.Layout->Legend(), nullptr);
        legend.SetupEdits();
        legend.CBDrawLegend->click();
        legend.EDX->setText(QStringLiteral("138"));
        // 5000 millimetres are limited to 32767 tenths in the frame. The limited value is what
        // goes through the archive and is expected again at the end.
        legend.EDXWide->setText(QStringLiteral("5000"));
        TQFRM_VYRA_MapNorthArrow arrow(nullptr);
        arrow.SetPropertyClassObject(page.Layout->NorthArrow(), nullptr);
        arrow.SetupEdits();
        arrow.CBDrawNorthArrow->click();
        arrow.EDWidth->setText(QStringLiteral("12.5"));
        // The angle must come before the radio. At angle 0 the radios are disabled, and a click on
        // a disabled button does nothing, so in the other order the rotation type would not become
        // the user point.
        arrow.Spin_Angle->setText(QStringLiteral("30"));
        arrow.RB_UserDefined->click();
        TQFRM_VYRA_MapScaleBar bar(nullptr);
        bar.SetPropertyClassObject(page.Layout->ScaleBar(), nullptr);
        bar.SetupEdits();
        bar.CBDrawScaleBar->click();
        // This is the lower limit itself, -32768 tenths, which must pass unchanged through the
        // edit, the stream and the database.
        bar.EDY->setText(QStringLiteral("-3276.8"));
        bar.EDWidth->setText(QStringLiteral("40"));
    }
    const int layoutID = Add(QStringLiteral("QLO"), QStringLiteral("Site plan"), Stored(*page.Page));

    auto rereadMap = CreateRoot<TQClass_VYRA_Map>();
    TQuarvoStream mapStream(Read(mapID));
    rereadMap->LoadQuarvoClassFromStream(mapStream);
    // The layer is there again with its name although its file can't be opened. The count is
    // asserted first, as GetLayer(0) needs a layer.
    ASSERT_EQ(rereadMap->LayerCount(), 1);
    EXPECT_EQ(rereadMap->GetLayer(0)->DisplayName(), QStringLiteral("Boreholes"));

    auto reread = CreateRoot<TQClass_Graphic>();
    TQuarvoStream layoutStream(Read(layoutID));
    reread->LoadQuarvoClassFromStream(layoutStream);
    // The layout is not the root of its document: it hangs on a picture that is the page's only
    // graphic object. Each step on the way down is asserted, because the next one uses its
    // pointer.
    ASSERT_EQ(reread->GraphicObjects()->Count(), 1);
    auto* picture = dynamic_cast<TQClass_DrawVarPicture*>(reread->GraphicObjects()->At(0));
    ASSERT_NE(picture, nullptr);
    auto* layout = dynamic_cast<TQClass_VYRA_MapLayout*>(picture->GetVYRAMapLayout());
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(layout->Legend()->DrawLegend());
    EXPECT_EQ(layout->Legend()->XOffset(), 1380);
    EXPECT_EQ(layout->Legend()->XWide(), 32767);
    EXPECT_TRUE(layout->NorthArrow()->DrawNorthArrow());
    EXPECT_EQ(layout->NorthArrow()->Width(), 125);
    EXPECT_EQ(layout->NorthArrow()->Angle(), 30);
    EXPECT_EQ(layout->NorthArrow()->RotationType(), TRotationPointType::rpt_UserPoint);
    EXPECT_TRUE(layout->ScaleBar()->DrawScaleBar());
    EXPECT_EQ(layout->ScaleBar()->Y1(), -32768);
    EXPECT_EQ(layout->ScaleBar()->ScaleBarWidthPercent(), 40);
    // The single checks above name the edited values. This comparison with the layout still in
    // memory also covers properties that no frame has touched.
    EXPECT_TRUE(layout->Compare_ClassIdenticalWith(page.Layout));
}

// Runs the test once for each database system. The parameter text becomes the last part of the
// test's name, for which GoogleTest allows no blanks or dashes, so a new entry has to be a plain
// word.
INSTANTIATE_TEST_SUITE_P(Databases, LayoutDecorationArchiveTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
} // namespace quarvo::test
