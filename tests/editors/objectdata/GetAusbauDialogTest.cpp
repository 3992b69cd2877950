// The well-design takeover: the objects offered, the object without well design refused in the open dialog, the
// question before a well design is replaced, and the database and project remembered for the next call.
#include "editors/objectdata/TDlgGetAusbau.h"

#include "base/QuarvoTexts.h"
#include "editors/management/ManagementTestSupport.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

#include <QPushButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The hole-diameter and the pipes table of the borehole type, two of the well-design tables.
constexpr int HoleTable = 4;
constexpr int PipesTable = 6;

class GetAusbauDialogTest : public ManagementTest {
protected:
    void SetUp() override {
        ManagementTest::SetUp();
        // B1 and B3 get a hole record; B2 and B4 stay without well design.
        Fill = [](TQClass_Database& ADatabase, TQClass_QuarvoObject& AObject) {
            if (AObject.ObjectID() % 2 == 0) return;
            TQClass_Record* Hole = AObject.TABLES_TableNeeded(HoleTable)->TableData()->AppendRecord(1, true);
            Hole->SetValue(QStringLiteral("BLBEG"), QStringLiteral("0"));
            Hole->SetValue(QStringLiteral("BLEND"), QStringLiteral("12"));
            CreateRoot<TQClass_DBData_Object>()->OBJECT_SaveData(ADatabase, AObject,
                                                                 {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
        };
        MakeDatabase(4);
        OpenWindow();
        Site().TreeViewUI_ExpandNode(false);
    }
    std::unique_ptr<TQClass_QuarvoEditObject> Loaded(int ANumber) {
        auto Object = CreateRuntime<TQClass_QuarvoEditObject>(&Database());
        CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(Database(), *Object, SiteProject, ANumber);
        return Object;
    }
    static QStringList RowTexts(const TQuarvoListView& AView) {
        QStringList Texts;
        for (int i = 0; i < AView.ItemCount(); ++i) Texts << AView.Item(i)->Texts(0);
        return Texts;
    }
    // The dialog through OnDialog; message dialogs as the fixture answers them.
    void HandleDialog(const std::function<int(TDlgGetAusbau&)>& OnDialog) {
        const TExecModalHandler Messages = ExecModalHandler;
        ExecModalHandler = [Messages, OnDialog](QDialog& ADialog) {
            if (auto* Dialog = dynamic_cast<TDlgGetAusbau*>(&ADialog)) return OnDialog(*Dialog);
            return Messages(ADialog);
        };
    }
};

TEST_F(GetAusbauDialogTest, OffersTheOtherObjectsAndRefusesOneWithoutWellDesign) {
    const auto Destination = Loaded(4);
    const auto Source = CreateRuntime<TQClass_QuarvoEditObject>(&Database());
    QStringList Databases;
    QStringList Offered;
    HandleDialog([&](TDlgGetAusbau& Dialog) {
        EXPECT_EQ(Dialog.windowTitle(), GetText(3282));
        Databases = RowTexts(*Dialog.DBListView);
        EXPECT_FALSE(Dialog.ButtonOK->isEnabled()) << "no project chosen yet";
        Dialog.DBListView->SetCurrentNode(Dialog.DBListView->Item(0));
        Dialog.DatabaseClick(Dialog.DBListView->SelectedObjectClass<TQOMDB_Database>());
        Dialog.PrjListView->SetCurrentNode(Dialog.PrjListView->Item(0));
        Dialog.ProjectClick();
        Offered = RowTexts(*Dialog.LocListView);
        EXPECT_TRUE(Dialog.ButtonOK->isEnabled());
        Dialog.LocListView->SetCurrentNode(Dialog.LocListView->Item(1));
        Dialog.ButtonOK->click();
        EXPECT_EQ(Dialog.result(), 0) << "B2 has no well design: the dialog stays open";
        EXPECT_EQ(Messages, QStringList({GetText(3284)}));
        bool Locked = false;
        EXPECT_FALSE(Source->WELL_HasData(Locked)) << "the source is cleared again";
        Dialog.LocListView->SetCurrentNode(Dialog.LocListView->Item(0));
        Dialog.ButtonOK->click();
        return Dialog.result();
    });
    EXPECT_TRUE(ExecuteGetAusbauDialog(*Source, *Destination));
    EXPECT_EQ(Databases, QStringList({QStringLiteral("Site")}));
    EXPECT_EQ(Offered,
              QStringList({QStringLiteral("B1    [1]"), QStringLiteral("B2    [2]"), QStringLiteral("B3    [3]")}))
        << "not the edited object B4";
    bool Locked = false;
    EXPECT_TRUE(Source->WELL_HasData(Locked));
    EXPECT_EQ(Source->ObjectID(), 1u);
}

// A destination with well design asks first (No keeps it, no dialog); after Yes the dialog opens on the database
// and project chosen last, its objects listed at once. A well design with measured points is never replaced.
TEST_F(GetAusbauDialogTest, AWellDesignIsReplacedOnlyAfterYesAndNeverWithMeasuredPoints) {
    const auto Destination = Loaded(3);
    const auto Source = CreateRuntime<TQClass_QuarvoEditObject>(&Database());
    GetAusbauLastDatabase = QStringLiteral("Site");
    GetAusbauLastProject = QStringLiteral("Harbour");
    int Dialogs = 0;
    QStringList Offered;
    HandleDialog([&](TDlgGetAusbau& Dialog) {
        ++Dialogs;
        Offered = RowTexts(*Dialog.LocListView);
        return int(mrCancel);
    });
    Answers = {mrNo};
    EXPECT_FALSE(ExecuteGetAusbauDialog(*Source, *Destination));
    EXPECT_EQ(Messages, QStringList({GetText(3285)}));
    EXPECT_EQ(Dialogs, 0);
    Answers = {mrYes};
    EXPECT_FALSE(ExecuteGetAusbauDialog(*Source, *Destination)) << "cancelled";
    EXPECT_EQ(Dialogs, 1);
    EXPECT_EQ(Offered.size(), 3);
    EXPECT_FALSE(Offered.contains(QStringLiteral("B3    [3]")));

    // A pipe whose point has measurements: refused with 6131, neither question nor dialog.
    Messages.clear();
    TQClass_Record* Pipe = Destination->TABLES_TableNeeded(PipesTable)->TableData()->AppendRecord(1, true);
    Pipe->RecordLockType = TRecordLockType::rlockt_HasMeasurements;
    EXPECT_FALSE(ExecuteGetAusbauDialog(*Source, *Destination));
    EXPECT_EQ(Messages, QStringList({GetText(6131)}));
    EXPECT_EQ(Dialogs, 1);
}

} // namespace
