// The page of a scene's objects on the section fixture: the line through BH 1 and BH 3 gives them frames, so they
// are listed; checking, the all and none buttons and the relative position of the selected object.
#include "sections/SectionTestSupport.h"

#include "core/TQClass_StringList.h"
#include "document/TQClass_Graphic.h"
#include "platform/Messages.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoControls.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionSceneSettings.h"
#include "sections/TQClass_SectionScenes.h"
#include "sections/tools/TQFRM_SectionSceneObjects.h"
#include "support/ModelTester.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QCoreApplication>
#include <QFile>
#include <QListView>
#include <QPushButton>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class SceneChangeRecorder : public QWidget {
public:
    // The LParam codes alone; the WParam is not kept, so comparisons here are with plain numbers.
    QList<int> Codes;
    bool event(QEvent* E) override {
        if (E->type() != QClassPropertyChangeMessage()) return QWidget::event(E);
        Codes << int(static_cast<QuarvoMessageEvent*>(E)->LParam);
        return true;
    }
};

class SceneObjectsPageTest : public SectionTest {};

TEST_F(SceneObjectsPageTest, ListsTheObjectsOnTheLineAndTheirScenePositions) {
    auto document = CreateRoot<TQClass_Graphic>();
    auto* section = dynamic_cast<TQClass_Section*>(document->SECTION_Master());
    ASSERT_NE(section, nullptr);
    // Three boreholes are added but the line passes through two, which is why the page lists fewer
    // objects than the section holds.
    ASSERT_EQ(AddBoreholeResults(*section), 3);
    // The line has to be loaded before the section is started, because the start works with the
    // objects along it.
    section->LoadSectionLine(WriteBoreholeLine());
    section->SectionStart();
    TQClass_SectionScene* scene = section->GetSectionScenes()->AddScene(
        QStringLiteral("Name"), TQL_OType::QLOT_DrawVarText, TSectionSceneObjectsType::ssot_user);
    ASSERT_NE(scene, nullptr);
    // Comes after AddScene so that the new scene is covered too; the first object is expected to
    // be checked below.
    section->SetFullSceneUsing();

    SceneChangeRecorder owner;
    TQuarvoFrameHandler handler;
    handler.SetMsgHandler(&owner);
    handler.SetMsgIdent(QClassPropertyChangeMessage());
    QWidget window;
    auto* frame = new TQFRM_SectionSceneObjects(&window);
    // Attached before the page gets its object, so the model is also watched while its rows are
    // being filled.
    AttachModelTester(frame->CLObjects->model());
    frame->SetPropertyClassObject(scene->SectionSceneObjects.get(), &handler);
    frame->SetupEdits();
    ASSERT_EQ(frame->Objects().size(), 2u) << "BH 2 is not on the line";
    EXPECT_EQ(frame->Objects()[0]->LongName(), QStringLiteral("BH 1"));
    EXPECT_TRUE(frame->ObjectChecked(0));
    EXPECT_FALSE(frame->EdOX->isEnabled()) << "no object selected";
    EXPECT_EQ(frame->BtnAll->toolTip(), QStringLiteral("Use all boreholes in the current scenario"));
    EXPECT_EQ(frame->BtnNone->toolTip(), QStringLiteral("Turn off all boreholes in the current scenario"));

    frame->SetObjectChecked(1, false);
    EXPECT_FALSE(frame->Objects()[1]->GetSceneIDs()->HasID(scene->ID()));
    // Unchecking an unchecked object changes nothing and must stay silent, as must the second
    // click on the all button. Four actions therefore give two codes, one for the first uncheck
    // and one for the first click.
    frame->SetObjectChecked(1, false);
    frame->BtnAll->click();
    EXPECT_TRUE(frame->Objects()[1]->GetSceneIDs()->HasID(scene->ID()));
    frame->BtnAll->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(owner.Codes, QList<int>({227, 227})) << "only changes are reported";

    // Stored before the row is selected, since selecting the row is what fills the position edits.
    frame->Objects()[0]->GetScenePositions()->PositionNeed(scene->ID())->SetY(25);
    frame->SelectRow(0);
    EXPECT_EQ(frame->EdOY->text(), QStringLiteral("2.5")) << "25 tenths of a millimetre";
    EXPECT_TRUE(frame->EdOY->isEnabled()) << "a text scene has a vertical position";
    // -3.5 mm is stored as -35 tenths. The vertical 25 must survive, so editing one coordinate may
    // not overwrite the other.
    frame->EdOX->setText(QStringLiteral("-3.5"));
    qint32 x = 0;
    qint32 y = 0;
    frame->Objects()[0]->GetScenePositions()->GetPosition(scene->ID(), x, y);
    EXPECT_EQ(x, -35);
    EXPECT_EQ(y, 25);
}

} // namespace
} // namespace quarvo::test
