// Older measurement-import definitions: their classes load from class XML, and AssignDefinitions takes their
// options, parameter assignments and measuring-point assignments over into a job without clearing what it holds.
#include "exchange/import/TQClass_QMesImport.h"

#include "definitions/TQClass_DictionaryRegistration.h"
#include "exchange/import/TQClass_MesImportOptions.h"
#include "exchange/import/TQClass_QMesImportLinks.h"
#include "support/SystemLibraryFixture.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Both sides of the hand-over have a helper here: Definition builds the older source object in
// memory, and Links turns a link table of the job into text. No files are involved, so a failing
// test points at AssignDefinitions or the class XML and not at the disk.
class MesImportDefinitionTest : public EmptyDictionaryLibraryTest {
protected:
    void SetUp() override {
        EmptyDictionaryLibraryTest::SetUp();
        // Runs after the base set-up and creates the structures only while the global pointer is
        // null, so an existing set is not replaced.
        if (!QuarvoSystemStructures) CreateSystemStructures();
    }
    // A definition with the options, one parameter per factor and the measuring points given.
    static std::unique_ptr<TQClass_MesImport> Definition(bool ADoUpdate, bool AIgnore, IV_upMode AMode, bool ADateTime,
                                                         std::initializer_list<double> AFactors,
                                                         std::initializer_list<const char*> APoints) {
        auto Result = CreateRoot<TQClass_MesImport>();
        TQClass_MesImportOptions& Options = *Result->MesImportOptions();
        Options.SetDoUpdate(ADoUpdate);
        Options.SetRecordHandlingIgnore(AIgnore);
        Options.SetRecordHandlingType(AMode);
        Options.SetSearchDateTime(ADateTime);
        // Numbers the parameters from 1. The first of the two setters increments n and the second
        // reuses it, so the factors {0.001, 1} give COL1 to PAR1 and COL2 to PAR2; swapping the
        // setters would pair COL1 with PAR0.
        int n = 0;
        for (double Factor : AFactors) {
            auto* Param = Result->MesImportParams()->AddClassToCollection<TQClass_MesImportParam>();
            Param->SetSourceField(QStringLiteral("COL%1").arg(++n));
            Param->SetDestField(QStringLiteral("PAR%1").arg(n));
            // A factor of 1 is left unset, so such a parameter depends on the default of the
            // class, which the last test of this file pins to 1.0.
            if (Factor != 1) Param->SetFactor(Factor);
        }
        Result->MesImportInvids()->SetSourceField(QStringLiteral("WELL"));
        for (const char* Point : APoints) {
            auto* Invid = Result->MesImportInvids()->MesImportInvidList()->AddClassToCollection<TQClass_MesImportInvid>();
            Invid->SetInvId(QLatin1String(Point));
            // Four characters from index 6 serve as the source value: "P000010007BRG000" gives
            // "0007". Points passed in need at least ten characters for a full value.
            Invid->SetValue(QLatin1String(Point).mid(6, 4));
        }
        return Result;
    }
    // One text per record, in table order, with the chosen fields joined by "|". Comparing the
    // whole list therefore checks number, order and content at once, and an empty field still
    // leaves its separator, as in "KEPT|Kept|".
    static QStringList Links(const TQClass_Table& ATable, std::initializer_list<int> AFields) {
        QStringList Result;
        for (int i = 0; i < ATable.RecordCount(); ++i) {
            QStringList Values;
            for (int f : AFields) Values << ATable.GetRecord(i)->GetValue(f);
            Result << Values.join(QLatin1Char('|'));
        }
        return Result;
    }
};

TEST_F(MesImportDefinitionTest, TheOptionsOfADefinitionBecomeTheRecordOptions) {
    using enum IV_upMode;
    using enum TQMesImportRecordUpdateType;
    struct Case {
        const char* Name;
        bool DoUpdate, Ignore;
        IV_upMode Mode;
        bool DateTime;
        bool Add, Update;
        TQMesImportRecordSearchBy SearchBy;
        TQMesImportRecordUpdateType UpdateType;
    };
    // Adding is off only where DoUpdate and Ignore are both true; Ignore without DoUpdate still
    // adds. Updating follows DoUpdate, and the date-time flag chooses between search by date and
    // by name. Value 7 lies outside the named modes and must end as Ignore, not as an error.
    const Case Cases[] = {
        {"update, ignore new", true, true, IV_upExistChange, true, false, true, TQMesImportRecordSearchBy::qmirsb_SmpDate, qmirup_Replace},
        {"no update", false, true, IV_upExistComplete, false, true, false, TQMesImportRecordSearchBy::qmirsb_SmpName, qmirup_Extend},
        {"update and add", true, false, IV_upNewIgnore, true, true, true, TQMesImportRecordSearchBy::qmirsb_SmpDate, qmirup_Ignore},
        {"import parameters", false, false, IV_upImportParams, true, true, false, TQMesImportRecordSearchBy::qmirsb_SmpDate, qmirup_Replace},
        {"existing ignored", false, false, IV_upExistIgnore, true, true, false, TQMesImportRecordSearchBy::qmirsb_SmpDate, qmirup_Ignore},
        {"past the last member", false, false, static_cast<IV_upMode>(7), true, true, false, TQMesImportRecordSearchBy::qmirsb_SmpDate, qmirup_Ignore},
    };
    for (const Case& Each : Cases) {
        auto Job = CreateRoot<TQClass_QMesImport>();
        // The definition is a temporary that is destroyed at the end of this statement, so what is
        // checked below has to be held by the job itself. A new job for each row keeps one row's
        // options from hiding a missing assignment in the next.
        Job->AssignDefinitions(*Definition(Each.DoUpdate, Each.Ignore, Each.Mode, Each.DateTime, {}, {}));
        const TQClass_QMesImportOptionsRecords& Records = *Job->Options()->Records();
        EXPECT_EQ(Records.AddRecords(), Each.Add) << Each.Name;
        EXPECT_EQ(Records.UpdateRecords(), Each.Update) << Each.Name;
        EXPECT_EQ(Records.SearchBy(), Each.SearchBy) << Each.Name;
        EXPECT_EQ(Records.UpdateType(), Each.UpdateType) << Each.Name;
    }
}

TEST_F(MesImportDefinitionTest, AssignmentsAreAppendedWithTheirFactorsAndTheLinkField) {
    auto Job = CreateRoot<TQClass_QMesImport>();
    // This link is there before the assignment, so its place at the head of the list below shows
    // that assigning appends and does not replace.
    Job->ParameterLink()->AddLink(QStringLiteral("KEPT"), QStringLiteral("Kept"), QString());
    // The factors cover three forms of the number text: 0.001 stays a plain decimal, 1 is the
    // unset default, and 1/3 is cut to twelve decimals, 0.333333333333.
    Job->AssignDefinitions(*Definition(false, false, IV_upMode::IV_upExistChange, true, {0.001, 1, 1.0 / 3},
                                       {"P000010007BRG000", "P000010008BRG000"}));
    // Fields 1, 2 and 4 are the destination field, the source column and the factor of a parameter
    // link.
    EXPECT_EQ(Links(*Job->ParameterLink()->LinkItems(), {1, 2, 4}),
              (QStringList{QStringLiteral("KEPT|Kept|"), QStringLiteral("PAR1|COL1|0.001"), QStringLiteral("PAR2|COL2|1"),
                           QStringLiteral("PAR3|COL3|0.333333333333")}));
    EXPECT_EQ(Links(*Job->MesPointLink()->LinkItems(), {0, 1}),
              (QStringList{QStringLiteral("P000010007BRG000|0007"), QStringLiteral("P000010008BRG000|0008")}));
    EXPECT_EQ(Job->MesPointLink()->LinkField(), QStringLiteral("WELL"));
    // The look-up goes from source value to point code. This test sets up no measuring points of
    // its own, so AssignDefinitions must leave the new links ready for it.
    EXPECT_EQ(Job->MesPointLink()->GetINVID(QStringLiteral("0008")), QStringLiteral("P000010008BRG000"));

    // a definition without measuring points still sets the link field
    auto Other = CreateRoot<TQClass_QMesImport>();
    auto Empty = Definition(false, false, IV_upMode::IV_upExistChange, true, {}, {});
    // Replaces the "WELL" that Definition sets, so the check below cannot pass on the helper's
    // usual value.
    Empty->MesImportInvids()->SetSourceField(QStringLiteral("STATION"));
    Other->AssignDefinitions(*Empty);
    EXPECT_EQ(Other->MesPointLink()->LinkField(), QStringLiteral("STATION"));
    EXPECT_EQ(Other->MesPointLink()->LinkItems()->RecordCount(), 0);
}

TEST_F(MesImportDefinitionTest, ADefinitionLoadsFromItsClassXMLAndKeepsItsDefaults) {
    // DoUpdate, the mode, the search flag and the factor all differ from the defaults checked
    // further down. A setting lost in the XML would fall back to its default and show.
    auto Source = Definition(true, false, IV_upMode::IV_upNewIgnore, false, {0.5}, {"P000010007BRG000"});
    Source->MesImportOptions()->SetHeadLine(QStringLiteral("Head"));
    auto Back = CreateRoot<TQClass_MesImport>();
    Back->LoadFromClassXMLString(Source->SaveToClassXMLString());
    // Compares everything that is stored, including the head line set above; the checks that
    // follow name single parts so that a failure is easier to place.
    EXPECT_EQ(StoredBytes(*Back), StoredBytes(*Source));
    EXPECT_EQ(Back->MesImportOptions()->RecordHandlingType(), IV_upMode::IV_upNewIgnore);
    EXPECT_EQ(Back->MesImportParams()->Param(0)->Factor(), 0.5);
    EXPECT_EQ(Back->MesImportInvids()->MesImportInvidList()->Invid(0)->InvId(), QStringLiteral("P000010007BRG000"));
    // Definition puts nothing into this child, yet it must exist after loading.
    EXPECT_NE(Back->MesImportParamExt(), nullptr);

    auto Fresh = CreateRoot<TQClass_MesImport>();
    const TQClass_MesImportOptions& Defaults = *Fresh->MesImportOptions();
    EXPECT_FALSE(Defaults.DoUpdate());
    EXPECT_EQ(Defaults.RecordHandlingType(), IV_upMode::IV_upExistChange);
    EXPECT_TRUE(Defaults.SearchDateTime());
    EXPECT_FALSE(Defaults.SearchSmpName());
    auto* Param = Fresh->MesImportParams()->AddClassToCollection<TQClass_MesImportParam>();
    EXPECT_EQ(Param->Factor(), 1.0);
}

} // namespace
