// A layer table as plain text and back, its SEP form, and the syntax check with its error log.
#include "objects/SepObjectType.h"
#include "objects/SiteObjectFixture.h"
#include "platform/StringList.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "support/QuarvoTest.h"
#include "support/SystemLibraryFixture.h"

#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// SEPLAY is used with the object Sep and LAYERS with Borehole, so a table name and its object have
// to be changed together. Their fields differ too: SEPLAY has one DEPTH per layer, LAYERS a
// DEPTHFROM and a DEPTHTO.
const QString SepLayers = QStringLiteral("SEPLAY");
const QString Layers = QStringLiteral("LAYERS");

TStringList Text(std::initializer_list<const char*> ALines) {
    TStringList text;
    for (const char* line : ALines) text.Add(QLatin1String(line));
    return text;
}

class LayerFullTextTest : public QuarvoTest {
protected:
    LayerFullTextTest() : Sep(SepTypes.NewObject()), Borehole(Fixture.NewObject()) {}

    TQClass_Record* SepLayer(std::initializer_list<std::pair<const char*, QString>> AValues) {
        return SiteObjectFixture::AddRecord(Sep->TABLES_TableNeeded(SepLayers), AValues);
    }
    // The editor's text of the layers of the borehole, with the definitions of its lines.
    void EditorText(TStringList& AText, TQClass_TableStructure* AMainDef, TQClass_TableStructure* ACompDef) {
        // The flag starts as false so that the check below proves that the call has set it. It is
        // expected even for a table without records, as one test calls this before it adds a
        // layer.
        bool hasComponents = false;
        Borehole->LAYERS_CreateFullTextEditor(Layers, AText, QLatin1Char('.'), hasComponents, AMainDef, ACompDef);
        EXPECT_TRUE(hasComponents);
    }
    QStringList FullText(TQClass_QuarvoObject& AObject, const QString& ATable) {
        TStringList text;
        bool hasComponents = false;
        // The decimal sign comes from the caller: "," here gives 2,5000, while the "." in
        // EditorText gives 3.0000. No line definitions are wanted, hence the two null arguments.
        AObject.LAYERS_CreateFullText(ATable, text, -1, false, QLatin1Char(','), hasComponents, nullptr, nullptr);
        return SepObjectType::Lines(text);
    }

    // The two sources of objects must stay above the pointers. Members are built in this order and
    // destroyed in reverse, so NewObject runs on a finished source and each object goes before its
    // source.
    SepObjectType SepTypes;
    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Sep;
    std::unique_ptr<TQClass_QuarvoObject> Borehole;
};

} // namespace

TEST_F(LayerFullTextTest, MainLinesHaveNoTrailingSeparatorsAndComponentsFollowTheirLayer) {
    SepLayer({{"DEPTH", "2.5"}, {"L3", "S"}, {"L5", "x"}});
    SepLayer({{"DEPTH", "4"}});
    EXPECT_EQ(FullText(*Sep, SepLayers), (QStringList{"2,5000/S//x", "4,0000"}));

    TQClass_Table* layers = Borehole->TABLES_TableNeeded(Layers);
    // Records with the same LAYERID belong together: LAYERCNTR 0 is the main layer and 1 its
    // component. The component is written indented, with ">" and its range 1 to 2, below the main
    // line that ends at 3.
    SiteObjectFixture::AddRecord(layers, {{"LAYERID", "0"}, {"LAYERCNTR", "0"}, {"DEPTHTO", "3"}, {"PETRO", "G"}});
    SiteObjectFixture::AddRecord(layers, {{"LAYERID", "0"}, {"LAYERCNTR", "1"}, {"DEPTHFROM", "1"}, {"DEPTHTO", "2"}});
    SiteObjectFixture::AddRecord(layers, {{"LAYERID", "1"}, {"LAYERCNTR", "0"}, {"DEPTHTO", "6"}});
    TStringList text;
    auto mainDef = CreateRoot<TQClass_TableStructure>();
    auto compDef = CreateRoot<TQClass_TableStructure>();
    EditorText(text, mainDef.get(), compDef.get());
    EXPECT_EQ(SepObjectType::Lines(text), (QStringList{"3.0000/G", "  >1.0000-2.0000", "6.0000"}));
    EXPECT_EQ(text.Objects(1), layers->GetRecord(1));
    // the definitions hold the fields of a line from the depth-to field on
    ASSERT_EQ(mainDef->GetFieldDefs()->Count(), 2);
    EXPECT_EQ(mainDef->GetFieldDefs()->GetFieldName(1), QStringLiteral("PETRO"));
    EXPECT_EQ(compDef->GetFieldDefs()->Count(), 2);
}

TEST_F(LayerFullTextTest, WritingBackChangesOnlyWhatChanged) {
    SepLayer({{"DEPTH", "2.5"}, {"L3", "S"}});
    SepLayer({{"DEPTH", "4"}, {"L3", "G"}});
    SepLayer({{"DEPTH", "7"}});
    TQClass_Table* table = Sep->TABLES_FindTable(SepLayers);
    // With all three records set to read, a later state of update shows which of them the
    // write-back has touched.
    for (int i = 0; i < 3; ++i) table->GetRecord(i)->SetRecordState(TRecordState::trst_read);
    // "2.50" equals the stored 2.5 as a number, so record 0 keeps its text and its state. In the
    // second line " g " loses its blanks and differs from "G", and "u" fills an empty field, so
    // record 1 is changed.
    Sep->LAYERS_UpdateFullText(SepLayers, Text({"2.50/S", "4/ g /u"}));
    ASSERT_EQ(table->RecordCount(), 2); // the surplus record is gone
    EXPECT_EQ(table->GetRecord(0)->RecordState(), TRecordState::trst_read);
    EXPECT_EQ(table->GetRecord(0)->GetValue(2), QStringLiteral("2.5"));
    EXPECT_EQ(table->GetRecord(1)->RecordState(), TRecordState::trst_update);
    EXPECT_EQ(table->GetRecord(1)->GetValue(3), QStringLiteral("g")); // texts compare exactly
    EXPECT_EQ(table->GetRecord(1)->GetValue(4), QStringLiteral("u"));
    // a longer text appends records
    Sep->LAYERS_UpdateFullText(SepLayers, Text({"2.5/S", "4/g/u", "9/T"}));
    ASSERT_EQ(table->RecordCount(), 3);
    EXPECT_EQ(table->GetRecord(2)->GetValue(3), QStringLiteral("T"));
}

TEST_F(LayerFullTextTest, WritingBackComponentsReadsTheirDepthRange) {
    TStringList text;
    auto mainDef = CreateRoot<TQClass_TableStructure>();
    auto compDef = CreateRoot<TQClass_TableStructure>();
    // The table is still empty, so this call serves to fill the two definitions that the
    // write-back below takes.
    EditorText(text, mainDef.get(), compDef.get());
    TQClass_Table* layers = Borehole->TABLES_TableNeeded(Layers);
    for (int i = 0; i < 4; ++i) layers->AppendObjectRecord()->SetValue(QStringLiteral("PETRO"), QStringLiteral("old"));
    TStringList memo = Text({"a", "b", "c", "d"});
    for (int i = 0; i < 4; ++i) memo.SetObjects(i, layers->GetRecord(i));
    Borehole->LAYERS_UpdateFullTextComponents(Layers, mainDef.get(), compDef.get(),
                                              Text({"3/G", "  >1.5-2.0/x", "  >1.5/y"}), &memo);
    ASSERT_EQ(layers->RecordCount(), 3);
    const auto value = [&](int ARecord, const char* AField) {
        return layers->GetRecord(ARecord)->GetValue(QLatin1String(AField));
    };
    EXPECT_EQ(value(0, "DEPTHTO"), QStringLiteral("3"));
    EXPECT_EQ(value(0, "PETRO"), QStringLiteral("G"));
    EXPECT_EQ(value(1, "DEPTHFROM"), QStringLiteral("1.5"));
    EXPECT_EQ(value(1, "DEPTHTO"), QStringLiteral("2"));
    EXPECT_EQ(value(1, "PETRO"), QStringLiteral("x"));
    EXPECT_EQ(value(1, "LAYERCNTR"), QStringLiteral("1"));
    EXPECT_EQ(value(2, "DEPTHFROM"), QStringLiteral("1.5"));
    // Without a "-" the single number is the depth at which the component starts, and DEPTHTO
    // stays empty. LAYERCNTR goes on counting the components, 1 and 2, while LAYERID stays 0 for
    // the whole group.
    EXPECT_EQ(value(2, "DEPTHTO"), QString());
    EXPECT_EQ(value(2, "LAYERCNTR"), QStringLiteral("2"));
    EXPECT_EQ(value(2, "LAYERID"), QStringLiteral("0"));
    EXPECT_EQ(memo.Objects(1), layers->GetRecord(1));
    // The new text has one line fewer, so the fourth record is removed. Its memo line must lose
    // the link, or it would point to a record that is gone.
    EXPECT_EQ(memo.Objects(3), nullptr);
}

TEST_F(LayerFullTextTest, SepFormHasSixFieldsTheExtrasAndEtOnTheLastLayer) {
    SepLayer({{"DEPTH", "1.5"},
              {"L3", "S"},
              {"L4", "u"},
              {"L7", "gr"},
              {"L8", "note"},
              {"L12", "w"},
              {"L9", "n"},
              {"L13", "q"}});
    SepLayer({{"DEPTH", "3"}, {"L3", "G"}, {"L7", "bn"}, {"L11", "Z"}});
    // L3 to L6 are empty, so five slashes stand between the depth and L7. As the last layer it
    // gets "et" before the closing "$".
    SepLayer({{"DEPTH", "4"}, {"L7", "bn"}});
    TStringList text;
    Sep->LAYERS_CreateFullTextSEPExport(SepLayers, text);
    // behind field 4: 12 and 8 (quoted); behind field 7: 9, 10, 13 (quoted) and 11; "et" on the last main layer
    // "," only where a value stands before in the group
    EXPECT_EQ(SepObjectType::Lines(text),
              (QStringList{"1.5000/S/u,w,'note'///gr,n,'q'$", "3.0000/G////bn,Z$", "4.0000/////bn,et$"}));
}

TEST_F(LayerFullTextTest, TheDeliveryFieldWritesTheCodeOfItsNormTextFromTheDictionaryFile) {
    QTemporaryDir library;
    ASSERT_TRUE(library.isValid());
    UseSystemLibraryFolder(library.path());
    // release() gives up the ownership here, so from now on the global pointer holds the
    // registration.
    QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
    auto delivery = CreateRoot<TQClass_Dictionary>();
    delivery->Description()->SetDefaultStandard(1);
    delivery->Codes()->CODE_Add(QStringLiteral("zu"), QStringLiteral("Zugabe"), QStringLiteral("Z"));
    delivery->REFRESH_CodesRuntimes();
    // The file name has to be the registered name plus ".QSD" in the library folder, because
    // LoadStreamDictionary gets the name alone.
    delivery->SaveQuarvoClassToFile(library.path() + QStringLiteral("/SGZUSA.QSD"));
    QuarvoDictionaryRegistration->AddRegistrationItem(QStringLiteral("SGZUSA"), QStringLiteral("SGZUSA"),
                                                      QStringLiteral(","), 0, 1, QString());
    ASSERT_NE(QuarvoDictionaryRegistration->LoadStreamDictionary(QStringLiteral("SGZUSA")), nullptr);
    // "Z" is the norm text of the code "zu", so this layer writes "zu". The "Y" of the next layer
    // belongs to no code and is written as it stands, followed by "et".
    SepLayer({{"DEPTH", "3"}, {"L3", "G"}, {"L7", "bn"}, {"L11", "Z"}});
    SepLayer({{"DEPTH", "4"}, {"L3", "S"}, {"L7", "gr"}, {"L11", "Y"}});   // no code has that norm text
    TStringList text;
    Sep->LAYERS_CreateFullTextSEPExport(SepLayers, text);
    EXPECT_EQ(SepObjectType::Lines(text), (QStringList{"3.0000/G////bn,zu$", "4.0000/S////gr,Y,et$"}));
}

TEST_F(LayerFullTextTest, SyntaxCheckStopsAtTheFirstBadDepthOrLogsEveryFinding) {
    SepLayer({{"DEPTH", "2"}});
    SepLayer({{"DEPTH", "5"}});
    SepLayer({{"DEPTH", "3"}});
    SepLayer({{"DEPTH", "8"}});
    const TQClass_Table* table = Sep->TABLES_FindTable(SepLayers);
    // Depths have to grow from record to record. In 2, 5, 3, 8 the 5 is deeper than the 3 after
    // it, and without a log the check returns the index of the 5, which is 1.
    EXPECT_EQ(Sep->LAYERS_CheckSyntax(table, nullptr), 1);
    TStringList log;
    // With a log the check goes on after a finding and adds a line for it. The result 2 is then
    // not the index of the first bad record.
    EXPECT_EQ(Sep->LAYERS_CheckSyntax(table, &log), 2);
    ASSERT_EQ(log.Count(), 2);
    const QStringList values = log.Strings(0).split(QLatin1Char('\t'));
    ASSERT_EQ(values.size(), 9);
    EXPECT_EQ(values.mid(0, 4), (QStringList{"P00001", "0007", "SEPLAY", "5.00"}));
    EXPECT_EQ(values[5], QStringLiteral("0000"));
    EXPECT_EQ(values[6], QStringLiteral("5"));
    EXPECT_FALSE(values[8].isEmpty());

    // 2, 5, 6, 8 grows, so the result is -1 for nothing found. A null table gives -1 too, so the
    // result alone doesn't tell the two cases apart.
    Sep->TABLES_FindTable(SepLayers)->GetRecord(2)->SetValue(2, QStringLiteral("6"));
    EXPECT_EQ(Sep->LAYERS_CheckSyntax(table, nullptr), -1);
    EXPECT_EQ(Sep->LAYERS_CheckSyntax(nullptr, nullptr), -1);
}
