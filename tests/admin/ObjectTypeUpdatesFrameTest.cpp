// The check list of the online object-type updates: rows built checked from the list, locked for a forced update,
// the checked entries handed out, the change log as the row's hint, and check changes reported to the frame
// handler while building the rows reports nothing.
#include "admin/update/TQfrm_ObjectTypeUpdates.h"

#include "base/QuarvoTexts.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeUpdates.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoControls.h"
#include "support/SystemLibraryFixture.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QCoreApplication>
#include <QWidget>

using namespace quarvo;

namespace {

// Records the change kinds that a frame reports to its host.
class TChangeReceiver : public QWidget {
public:
    QList<LPARAM> Kinds;

protected:
    bool event(QEvent* AEvent) override {
        if (AEvent->type() == QClassPropertyChangeMessage()) {
            const auto* Message = static_cast<QuarvoMessageEvent*>(AEvent);
            if (Message->WParam == QFH_PropertyChanged) Kinds << Message->LParam;
            return true;
        }
        return QWidget::event(AEvent);
    }
};

class ObjectTypeUpdatesFrameTest : public test::SystemLibraryTest {
protected:
    void SetUp() override {
        test::SystemLibraryTest::SetUp();
        LoadSystemLibrary(false);
        Handler.SetMsgHandler(&Receiver);
        Handler.SetMsgIdent(QClassPropertyChangeMessage());
    }
    void TearDown() override {
        Frame.reset();
        Updates.reset();
        FreeSystemLibrary();
        test::SystemLibraryTest::TearDown();
    }
    // An update of the installed object type to a copy at the version, whose newest set has the change line.
    void AddUpdate(const char* ADescriptor, const QString& AVersion, const QString& AChange) {
        const TQClass_ObjectType* Installed =
            QuarvoObjectTypeDefinitions->FindObjectType(QLatin1String(ADescriptor), false);
        ASSERT_NE(Installed, nullptr) << ADescriptor;
        auto Online = CreateRoot<TQClass_ObjectType>();
        Online->AssignClass(Installed);
        if (!AVersion.isEmpty()) {
            auto* Set =
                Online->ObjectTypeVersionOptionSets()->AddClassToCollection<TQClass_ObjectTypeVersionOptionSet>();
            Set->SetVersionStr(AVersion);
            Set->VersionMessage()->SetString(TResourceLanguage::gstr_automatic, AChange);
        }
        Updates->AddUpdate(*Installed, *Online);
    }
    TQfrm_ObjectTypeUpdates& Show() {
        Frame = std::make_unique<TQfrm_ObjectTypeUpdates>(nullptr);
        Frame->SetPropertyClassObject(Updates.get(), &Handler);
        Frame->SetupEdits();
        QCoreApplication::processEvents();
        return *Frame;
    }
    TQuarvoCxTreeListNode& Row(int AIndex) const { return *Frame->CxTreeList->Root()->Items(AIndex); }

    TChangeReceiver Receiver;
    TQuarvoFrameHandler Handler;
    std::unique_ptr<TQClass_ObjectTypeUpdates> Updates = CreateRoot<TQClass_ObjectTypeUpdates>();
    std::unique_ptr<TQfrm_ObjectTypeUpdates> Frame;
};

TEST_F(ObjectTypeUpdatesFrameTest, EveryOfferedUpdateStartsCheckedAndTheCheckedOnesAreHandedOut) {
    AddUpdate("QVBORE", QStringLiteral("9.1.0"), QStringLiteral("New layer fields"));
    AddUpdate("QVDOCDSC", QString(), QString());
    TQfrm_ObjectTypeUpdates& Shown = Show();
    EXPECT_TRUE(Receiver.Kinds.isEmpty()) << "building the rows reports nothing";
    EXPECT_FALSE(Shown.pan_Info->isVisibleTo(&Shown));
    EXPECT_EQ(Shown.CxTreeList->ColumnCaption(0), GetText(2516));
    EXPECT_EQ(Shown.CxTreeList->ColumnCaption(2), GetText(8784));
    ASSERT_EQ(Shown.CxTreeList->Root()->Count(), 2);
    const TQClass_ObjectType* Bore = Updates->Update(0)->SourceObjectType();
    EXPECT_EQ(Row(0).Texts(0), Bore->GetUserClassName());
    EXPECT_EQ(Row(0).Texts(1), Bore->VersionStr());
    EXPECT_EQ(Row(0).Texts(2), QStringLiteral("9.1.0"));
    EXPECT_EQ(Row(0).ImageIndex(), 171);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Row(i).Checked()) << i;
        EXPECT_TRUE(Row(i).Enabled()) << i;
    }
    EXPECT_TRUE(Shown.HasItemsChecked());

    Row(0).SetChecked(false);
    emit Shown.CxTreeList->NodeCheckChanged(&Row(0));
    QCoreApplication::processEvents();
    EXPECT_EQ(Receiver.Kinds, QList<LPARAM>({350}));
    auto Checked = CreateRoot<TQClass_ObjectTypeUpdates>();
    Shown.GetUpdates(*Checked);
    ASSERT_EQ(Checked->Count(), 1);
    ASSERT_NE(Checked->Update(0)->SourceObjectType(), nullptr) << "a copy with both object types";
    EXPECT_EQ(Checked->Update(0)->SourceObjectType()->Descriptor(), QStringLiteral("QVDOCDSC"));
    EXPECT_NE(Checked->Update(0)->SourceObjectType(), Updates->Update(1)->SourceObjectType());
    Row(1).SetChecked(false);
    EXPECT_FALSE(Shown.HasItemsChecked());

    Shown.SetupEdits();
    EXPECT_TRUE(Row(0).Checked()) << "a rebuild checks every row again";
    QCoreApplication::processEvents();
    EXPECT_EQ(Receiver.Kinds.size(), 1);
}

TEST_F(ObjectTypeUpdatesFrameTest, AForcedUpdateExplainsItselfAndLocksEveryRow) {
    AddUpdate("QVBORE", QStringLiteral("9.1.0"), QStringLiteral("New layer fields"));
    Updates->ForceUpdate = true;
    TQfrm_ObjectTypeUpdates& Shown = Show();
    EXPECT_TRUE(Shown.pan_Info->isVisibleTo(&Shown));
    EXPECT_EQ(Shown.lbl_Info->text(), GetText(8795));
    EXPECT_TRUE(Row(0).Checked());
    EXPECT_FALSE(Row(0).Enabled());
}

TEST_F(ObjectTypeUpdatesFrameTest, TheHintIsTheChangeLogSinceTheInstalledVersion) {
    AddUpdate("QVBORE", QStringLiteral("9.1.0"), QStringLiteral("New layer fields"));
    AddUpdate("QVDOCDSC", QString(), QString());
    EXPECT_TRUE(TQfrm_ObjectTypeUpdates::ChangeHint(*Updates->Update(0)).contains(QStringLiteral("New layer fields")));
    EXPECT_EQ(TQfrm_ObjectTypeUpdates::ChangeHint(*Updates->Update(1)), QString());
}

} // namespace
