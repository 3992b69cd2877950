// The measurement-value events inside an object frame on each of the four systems: the data types of the frame's
// database, the fields of the event's data type and the codes of a field's dictionary with the stored value
// selected without regard to case.
#include "DatabaseObjectTestSupport.h"
#include "charts/timelines/TQClass_RegressionMesValueEvents.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "document/DocumentTestClasses.h"
#include "platform/StringList.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A frame whose database can be set from outside, which lets a test give the event a database or
// take it away.
class DatabaseObjectFrame : public TTestObjectFrame {
    QUARVO_CLASS(DatabaseObjectFrame, TTestObjectFrame)
public:
    // Not owned; it points to the fixture's database and may be null.
    TQClass_Database* FrameDatabase = nullptr;
    TQClass_Database* GetDATA_Database() override { return FrameDatabase; }
};

} // namespace

// Stands outside the unnamed namespace but still finds the class by its plain name, as names of an
// unnamed namespace are visible in the scope around it.
QUARVO_CLASS_IMPL(DatabaseObjectFrame)

namespace {

// Builds the chain the lookups depend on: the action names a field, its event names a data type,
// the frame above supplies the database with that type, and the field's dictionary supplies the
// codes.
class RegressionEventsDatabaseTest : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        if (SetUpStopped()) return;
        // a water-level data type whose field STATE takes the codes of the dictionary QSTATE
        auto* type =
            Database->MeasurementDescription()->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
        type->SetDescriptor(QStringLiteral("GWLEVEL"));
        auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("MAIN"));
        // Both are text fields of group MAIN, but only STATE names a dictionary. LEVEL thus serves
        // as the existing field that has no codes.
        for (const char* name : {"LEVEL", "STATE"}) {
            auto* field = group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
            field->SetField_Name(QLatin1String(name));
            field->SetField_Type(QStringLiteral("C"));
            field->SetField_Grp(QStringLiteral("MAIN"));
            if (QLatin1String(name) == QLatin1String("STATE")) field->SetField_Dic(QStringLiteral("QSTATE"));
        }
        // release() hands over ownership, so the registration stays alive after SetUp returns.
        QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
        TStringList codes;
        // Code and shown text are separated by a tab: "sus" is what a value stores, "Suspicious"
        // is what the list offers.
        codes.Add(QStringLiteral("ok\tChecked"));
        codes.Add(QStringLiteral("sus\tSuspicious"));
        QuarvoDictionaryRegistration->CreateInMemDic(QStringLiteral("QSTATE"), QStringLiteral("QSTATE"), 5, codes);

        Frame = AddTestChild<DatabaseObjectFrame>(Graphic.get());
        Frame->FrameDatabase = Database.get();
        auto* events = AddTestChild<TQClass_RegressionMesValueEvents>(Frame);
        Event = events->AddClassToCollection<TQClass_RegressionMesValueEvent>();
        Event->SetEventDestDataType(QStringLiteral("GWLEVEL"));
        Action = Event->EventFieldActions()->AddClassToCollection<TQClass_EventFieldAction>();
        Action->SetEventDestField(QStringLiteral("STATE"));
        // Written in upper case while the dictionary holds "sus", so the entry is found only if
        // case is ignored.
        Action->SetEventValue(QStringLiteral("SUS"));
    }

    // Graphic holds the root of the tree; the three raw pointers below only refer to elements
    // inside it and are set in SetUp.
    std::unique_ptr<TTestGroupElement> Graphic = CreateRoot<TTestGroupElement>();
    DatabaseObjectFrame* Frame = nullptr;
    TQClass_RegressionMesValueEvent* Event = nullptr;
    TQClass_EventFieldAction* Action = nullptr;
};

TEST_P(RegressionEventsDatabaseTest, TheEventOffersTheFramesDataTypesFieldsAndCodes) {
    TStringList list;
    Event->GetPossibleDataTypes(list);
    // IndexOf gives -1 for a missing entry, so this asks only that the type is offered, whatever
    // else the list holds.
    EXPECT_GE(list.IndexOf(QStringLiteral("GWLEVEL")), 0);
    Action->GetPossibleDestFieldNames(list);
    EXPECT_GE(list.IndexOf(QStringLiteral("STATE")), 0);
    EXPECT_GE(list.IndexOf(QStringLiteral("LEVEL")), 0);

    // Starts at -1, so the 1 expected below must have been set by the call.
    int index = -1;
    ASSERT_TRUE(Action->GetPossibleEventCodes(list, index));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], QStringLiteral("Checked"));
    EXPECT_EQ(list[1], QStringLiteral("Suspicious"));
    EXPECT_EQ(index, 1); // "SUS" is the code "sus"
    EXPECT_NE(list.Objects(1), nullptr);

    // Name identifies the case in a failure message; Break spoils one link of the otherwise
    // complete chain.
    struct TCase {
        const char* Name;
        std::function<void()> Break;
    };
    const TCase missing[] = {
        {"a field without a dictionary", [&] { Action->SetEventDestField(QStringLiteral("LEVEL")); }},
        {"a field the type lacks", [&] { Action->SetEventDestField(QStringLiteral("NONE")); }},
        {"no destination field", [&] { Action->SetEventDestField(QString()); }},
        {"a type the database lacks", [&] { Event->SetEventDestDataType(QStringLiteral("NONE")); }},
        {"a frame without database", [&] { Frame->FrameDatabase = nullptr; }},
    };
    for (const TCase& c : missing) {
        SCOPED_TRACE(c.Name);
        // Restores the whole chain before each case. Without this, the field LEVEL from the first
        // case would still be set when the missing data type is tried, and the call would fail for
        // the wrong reason.
        Action->SetEventDestField(QStringLiteral("STATE"));
        Event->SetEventDestDataType(QStringLiteral("GWLEVEL"));
        Frame->FrameDatabase = Database.get();
        c.Break();
        // A value no failed lookup should leave behind: the call has to reset the index to -1
        // itself. In the first case the list also still holds the two codes from above and must be
        // emptied.
        index = 7;
        EXPECT_FALSE(Action->GetPossibleEventCodes(list, index));
        EXPECT_EQ(list.Count(), 0);
        EXPECT_EQ(index, -1);
    }
}

QUARVO_INSTANTIATE_DATABASES(RegressionEventsDatabaseTest);

} // namespace
