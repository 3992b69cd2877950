// Input masks: the stored form and the older form, scaling, the binding of input fields to a table and the
// validation that input fields add to their fields.
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/DefinitionsTestSupport.h"
#include "definitions/MaskTestSupport.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "support/OlderStreamBuilder.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldValidate.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Adds nothing to QuarvoTest beyond a suite name of its own. Each test builds its masks and tables
// in its own body, so a change to FullMask or TMaskTable reaches only the tests that call them,
// but there it can shift expected counts and indexes.
class InputMaskTest : public QuarvoTest {};

// A mask with every item kind and every validation child.
std::unique_ptr<TQClass_Mask> FullMask() {
    // The values are set away from the defaults where possible, because a member that got lost in
    // saving would come back at its default and a default value would hide the loss. CharCase is
    // an example: a new input field has miechc_Normal, this one has miechc_Uppercase.
    auto mask = CreateRoot<TQClass_Mask>();
    mask->SetDescriptor(QStringLiteral("BOREGEN"));
    mask->SetName(QStringLiteral("General data"));
    mask->CaptionLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Borehole"));
    mask->SetWidth(600);
    mask->SetHeight(420);
    // One string holds the whole list, separated by commas; NewItemsCarryTheirDefaults asks for
    // single entries of it.
    mask->SetMaskCategories(QStringLiteral("A,B"));
    // This page must keep exactly three items, a label, a bevel and an input field, since the
    // reload test counts them.
    TQClass_MaskPage* page = AddMaskPage(*mask, QStringLiteral("Location"));
    auto* label = page->MaskItems()->AddClassToCollection<TQClass_MaskItem_Label>();
    label->Position()->SetBounds(10, 12, 100, 20);
    label->LabelLocalizeStrings()->SetupNew(QStringLiteral("Name"));
    label->SetIsVarText(true);
    label->Font()->SetFontBold(true);
    page->MaskItems()->AddClassToCollection<TQClass_MaskItem_Bevel>()->Position()->SetBounds(5, 5, 300, 200);
    // The only input field of the mask. The reload and paste tests find it by the name DEPTH, so a
    // second field of that name placed before it would change what they get.
    TQClass_MaskItem_Edit* edit = AddMaskEdit(*page, QStringLiteral("DEPTH"), TVAL_VType::VRealV);
    edit->Position()->SetBounds(120, 12, 80, 21);
    edit->SetRequired(true);
    edit->SetCharCase(TMaskItem_Edit_CharCase::miechc_Uppercase);
    // A negative minimum also checks that the sign survives storing.
    edit->EditValidRange()->SetMin(-3);
    edit->EditValidRange()->SetMax(9);
    edit->EditValidFloat()->SetMaxPreDecimals(5);
    edit->EditValidFloat()->SetMinDecimals(2);
    edit->EditValidFloat()->SetMaxDecimals(2);
    edit->EditValidFormat()->SetFormat(QStringLiteral("##.##"));
    edit->EditValidLookup()->Strings()->AddString(QStringLiteral("a"));
    edit->EditValidDictionary()->SetDictionaryInputType(TVAL_InpFldType::TVQK_Multi);
    edit->ShortHelpLocalizeStrings()->SetupNew(QStringLiteral("Depth"));
    // The radio item sits on the second page on purpose: finding it by its ID 3 after a reload
    // shows that the search goes beyond the first page.
    TQClass_MaskPage* second = AddMaskPage(*mask, QStringLiteral("Drilling"));
    auto* radio = second->MaskItems()->AddClassToCollection<TQClass_MaskItem_Radio>();
    radio->SetRadioID(3);
    radio->SetChecked(true);
    second->MaskItems()->AddClassToCollection<TQClass_MaskItem_Button>()->SetButtonID(2);
    return mask;
}

// A table LOCHEAD with the fields NAME (text), DEPTH (N 8.2), DRILLED (date), RECID, GUARD (read only after
// creation).
struct TMaskTable {
    // Must stay declared before Table. Members are initialised in the order of declaration, and
    // the initialiser of Table already calls Builder.
    DefinitionsBuilder Builder;
    TQClass_TableStructure* Table = Builder.Table(nullptr, QStringLiteral("LOCHEAD"), 1);
    TMaskTable() {
        // The order of these calls fixes the field positions: NAME 0, DEPTH 1, DRILLED 2, RECID 3,
        // GUARD 4. CreateEditInfoBindsFieldsOfTheTable expects the indexes 0 and 4, so a field put
        // in between would break it.
        DefinitionsBuilder::Field(Table, QStringLiteral("NAME"), "C", 20, 0);
        DefinitionsBuilder::Field(Table, QStringLiteral("DEPTH"), "N", 8, 2);
        DefinitionsBuilder::Field(Table, QStringLiteral("DRILLED"), "D", 8, 0);
        DefinitionsBuilder::Field(Table, QStringLiteral("RECID"), "N", 10, 0);
        DefinitionsBuilder::Field(Table, QStringLiteral("GUARD"), "C", 10, 0)
            ->SetField_Def(QStringLiteral("$%ReadOnlyAfterCreate"));
    }
    // Gives the table's own field definition, not a copy, so a test can change a field through it
    // and can compare the pointer with EditFieldDef.
    TQClass_FieldDef* Field(const char* AName) const { return Table->GetFieldDefs()->FindFieldDef(QLatin1String(AName)); }
};

} // namespace

// Checks the raw header bytes first and then a full round trip. The byte checks are needed because
// a reader and a writer that changed together would still agree with each other.
TEST_F(InputMaskTest, SavedMaskReloadsIdenticallyUnderItsHeader) {
    auto mask = FullMask();
    TQuarvoStream stream;
    mask->SaveQuarvoClassToStream(stream);
    const QByteArray bytes = stream.Bytes();
    // u16 old class number, u16 length, the identifier, major, minor
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData()), 2022);
    // Two u16 values take the bytes 0 to 3, so the 13 characters of the identifier lie at 4 to 16
    // and the two version bytes follow at 17 and 18.
    EXPECT_EQ(bytes.mid(4, 13), QByteArray("Quarvo20-MASK"));
    EXPECT_EQ(int(bytes.at(17)), 6);
    EXPECT_EQ(int(bytes.at(18)), 0);

    auto back = Reloaded(*mask);
    EXPECT_TRUE(back->Compare_ClassIdenticalWith(mask.get()));
    // The field was stored as DEPTH; asking in lower case shows that the search ignores case.
    const TQClass_MaskItem_Edit* edit = back->FindItem_Edit(QStringLiteral("depth"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->EditValidDictionary()->DictionaryInputType(), TVAL_InpFldType::TVQK_Multi);
    EXPECT_EQ(back->FindItem_Radio(3)->Checked(), true);
    EXPECT_EQ(back->MaskPages()->Page(0)->MaskItems()->Count(), 3);
}

// The items are added to a finished mask and read before anything else is set on them, so the
// values come from construction alone.
TEST_F(InputMaskTest, NewItemsCarryTheirDefaults) {
    auto mask = FullMask();
    TQClass_MaskPage* page = mask->MaskPages()->Page(1);
    auto* label = page->MaskItems()->AddClassToCollection<TQClass_MaskItem_Label>();
    EXPECT_EQ(label->Font()->FontName(), QStringLiteral("Tahoma"));
    EXPECT_EQ(label->Font()->FontCharSet(), 1);
    EXPECT_EQ(label->Border(), 1);
    TQClass_MaskItem_Edit* edit = AddMaskEdit(*page, QStringLiteral("X"));
    EXPECT_TRUE(edit->Enabled());
    EXPECT_EQ(edit->CharCase(), TMaskItem_Edit_CharCase::miechc_Normal);
    EXPECT_EQ(edit->EditValidDictionary()->DictionaryInputType(), TVAL_InpFldType::TV_NoDict);
    EXPECT_EQ(edit->GetClassChangeMsg(), 201);
    // The categories are "A,B": a lower-case b matches the second entry, while C is not in the
    // list.
    EXPECT_TRUE(mask->HasInputCategory(QStringLiteral("b")));
    EXPECT_FALSE(mask->HasInputCategory(QStringLiteral("C")));
}

TEST_F(InputMaskTest, OlderMaskConverts) {
    // a mask of major version 3 as the older generation stored it: texts single-byte, one page
    const auto entry = [](TMaskEType AType, TVAL_VType AVType, const QByteArray& AValidator, quint8 ACharCase,
                          quint8 AAlign, quint8 ABorder) {
        // Writes one item in the order the older reader takes it: four 16-bit bounds, kind, text,
        // field name, validation type, optional validator object, two help texts, two flags,
        // character case, alignment, border and colour. The fields carry no names in the stream,
        // so one value left out would shift all that follow.
        OlderBytes body;
        body.I16(10).I16(20).I16(100).I16(21);
        body.U8(quint8(AType)).Ansi("Text").Ansi("DEPTH").U8(quint8(AVType)).Raw(AValidator);
        body.Ansi("short").Ansi("long").U8(1).U8(1).U8(ACharCase);
        body.U8(AAlign).U8(ABorder).U32(0x0000FF);
        return OlderBytes().Obj(2020, body).Bytes();
    };
    // The five bytes are minimum and maximum digits before the point (1, 4), minimum and maximum
    // decimals (2, 2) and the sign flag (1). The item kinds without a validator pass an empty
    // array, which adds no bytes.
    const QByteArray decimals = OlderBytes().Obj(1555, OlderBytes().U8(1).U8(4).U8(2).U8(2).U8(1));
    OlderBytes mask;
    mask.RootHeader("Quarvo20-MASK", 3, 0, 0).Desc9("OLDMASK").Ansi("Old mask").I32(0);
    mask.I32(600).I32(400).Bool(true).Ansi("Caption");
    // The last three arguments of an entry are character case, alignment and border, but the kind
    // decides what the last two mean. For the radio item, alignment 4 turns into RadioID 4 and
    // border 1 into Checked; for the button, alignment 7 turns into ButtonID 7.
    mask.Coll({OlderBytes().Obj(2021, OlderBytes().Ansi("Page 1").I16(0).Coll({
        entry(TMaskEType::MEStatic, TVAL_VType::VNoV, {}, 0, 1, 0),
        entry(TMaskEType::MEFrame, TVAL_VType::VNoV, {}, 0, 0, 1),
        entry(TMaskEType::MEEdit, TVAL_VType::VRealV, decimals, 2, 0, 0),
        entry(TMaskEType::MERadio, TVAL_VType::VNoV, {}, 0, 4, 1),
        entry(TMaskEType::MEButton, TVAL_VType::VNoV, {}, 0, 7, 0),
        entry(TMaskEType::METext, TVAL_VType::VNoV, {}, 0, 0, 0),
    }))});
    // The mask body is wrapped as object 2022, the same class number that the current form writes
    // at the start of its stream.
    TQuarvoStream stream(OlderBytes().Obj(2022, mask).Bytes());
    auto converted = CreateRoot<TQClass_Mask>();
    converted->LoadQuarvoClassFromStream(stream);
    EXPECT_EQ(StreamStringMode, 3);

    EXPECT_EQ(converted->Descriptor(), QStringLiteral("OLDMASK"));
    EXPECT_EQ(converted->Name(), QStringLiteral("Old mask"));
    EXPECT_EQ(converted->Width(), 600);
    // The count is an ASSERT because the next line takes page 0; without a page the test has to
    // stop here.
    ASSERT_EQ(converted->MaskPages()->Count(), 1);
    TQClass_MaskPage* page = converted->MaskPages()->Page(0);
    EXPECT_EQ(page->GetUserClassName(), QStringLiteral("Page 1"));
    ASSERT_EQ(page->MaskItems()->Count(), 5); // the plain text kind 0 is passed over
    auto* label = dynamic_cast<TQClass_MaskItem_Label*>(page->MaskItem(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->LabelLocalizeStrings()->GetUIString(TResourceLanguage::gstr_english), QStringLiteral("Text"));
    // The alignment value is translated, not copied: the stored 1 becomes 6 in the font.
    EXPECT_EQ(label->Font()->TextAlign(), 6);
    EXPECT_EQ(label->Font()->FontColor(), 0x0000FFu);
    EXPECT_EQ(label->Border(), 0);
    EXPECT_NE(dynamic_cast<TQClass_MaskItem_Bevel*>(page->MaskItem(1)), nullptr);
    auto* edit = dynamic_cast<TQClass_MaskItem_Edit*>(page->MaskItem(2));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->FieldName(), QStringLiteral("DEPTH"));
    EXPECT_EQ(edit->Position()->UnscaledBounds(), (TRect{10, 20, 100, 21}));
    // Both stored flags are 1, yet they arrive as Enabled false and Required true, so the older
    // form marks a disabled field where the new one marks an enabled field.
    EXPECT_FALSE(edit->Enabled());
    EXPECT_TRUE(edit->Required());
    EXPECT_EQ(edit->CharCase(), TMaskItem_Edit_CharCase::miechc_Uppercase);
    EXPECT_EQ(edit->ValidationType(), TVAL_VType::VRealV);
    EXPECT_EQ(edit->EditValidFloat()->MinPreDecimals(), 1);
    EXPECT_EQ(edit->EditValidFloat()->MaxPreDecimals(), 4);
    EXPECT_EQ(edit->EditValidFloat()->MaxDecimals(), 2);
    EXPECT_TRUE(edit->EditValidFloat()->Signed());
    auto* radio = dynamic_cast<TQClass_MaskItem_Radio*>(page->MaskItem(3));
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->RadioID(), 4);
    EXPECT_TRUE(radio->Checked());
    auto* button = dynamic_cast<TQClass_MaskItem_Button*>(page->MaskItem(4));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->ButtonID(), 7);
}

// A mask is enlarged by 1.25 only if its kind is general data or filter data and EditDimension is
// 1: the width 600 becomes 750 and the font size 8 becomes 10. The grid and document kinds, and
// EditDimension 0, leave 600 and 8.
TEST_F(InputMaskTest, ScalingByKindEditDimensionAndDisplayFactor) {
    struct Case {
        TQuarvoMaskType Kind;
        int EditDimension;
        int Width, FontSize;
    };
    const Case cases[] = {
        {TQuarvoMaskType::qmaskt_GeneralData, 1, 750, 10},
        {TQuarvoMaskType::qmaskt_FilterData, 1, 750, 10},
        {TQuarvoMaskType::qmaskt_GridData, 1, 600, 8},
        {TQuarvoMaskType::qmaskt_Documents, 1, 600, 8},
        {TQuarvoMaskType::qmaskt_GeneralData, 0, 600, 8},
    };
    auto mask = SimpleMask(QStringLiteral("M"), {});
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Kind));
        mask->MaskType = c.Kind;
        // EditDimension is not a member of the mask, so it has to be set before each pair of
        // checks. The last case leaves it at 0.
        EditDimension = c.EditDimension;
        EXPECT_EQ(mask->DisplayWidth(), c.Width);
        EXPECT_EQ(mask->MaskFontSize(), c.FontSize);
    }

    // halves to the even neighbour: 2.5 gives 2, 7.5 gives 8
    TRect bounds{2, 6, 2, 6};
    // Changes the rectangle in place. Ordinary rounding of halves upwards would give 3 instead of
    // 2 for 2.5, so the pair 2 and 6 tells the two ways of rounding apart.
    TQClass_MaskItem_Position::CheckScaleBounds(bounds, true);
    EXPECT_EQ(bounds, (TRect{2, 8, 2, 8}));

    TQClass_MaskItem_Position* position =
        AddMaskEdit(*mask->MaskPages()->Page(0), QStringLiteral("X"))->Position();
    position->SetBounds(10, 20, 30, 40);
    EXPECT_EQ(position->Bounds(false), (TRect{10, 20, 30, 40}));
    // BoundsRect holds the right and bottom edges where Bounds holds width and height: 10 + 30 =
    // 40 and 20 + 40 = 60.
    EXPECT_EQ(position->BoundsRect(), (TRect{10, 20, 40, 60}));
    // From here on Bounds also applies this factor, even when its argument is false.
    MaskDisplayFactor = 1.5;
    // 1.25: 12 (12.5), 25, 38 (37.5), 50; then 1.5: 18, 38 (37.5), 57, 75
    EXPECT_EQ(position->Bounds(true), (TRect{18, 38, 57, 75}));
    EXPECT_EQ(position->Bounds(false), (TRect{15, 30, 45, 60}));
}

// CreateEditInfo looks up the table field for each input field of a page and notes on the page
// whether it can be used. The first page mixes fields that bind with fields that don't; the second
// has none that the table knows.
TEST_F(InputMaskTest, CreateEditInfoBindsFieldsOfTheTable) {
    TMaskTable table;
    auto mask = SimpleMask(QStringLiteral("M"), {"RECID", "NAME", "GUARD", "MISSING"});
    TQClass_MaskPage* page = mask->MaskPages()->Page(0);
    TQClass_MaskPage* lacking = AddMaskPage(*mask, QStringLiteral("Lacking"));
    AddMaskEdit(*lacking, QStringLiteral("NOTHERE"));
    AddMaskEdit(*lacking, QStringLiteral("LOCID"));

    page->CreateEditInfo(table.Table);
    lacking->CreateEditInfo(table.Table);
    // Items keep the order in which SimpleMask was given the names, so index 0 is RECID and index
    // 3 is MISSING.
    const auto edit = [page](int AIndex) { return dynamic_cast<TQClass_MaskItem_Edit*>(page->MaskItem(AIndex)); };
    EXPECT_EQ(edit(0)->EditFieldDef, nullptr); // RECID is never bound
    EXPECT_EQ(edit(1)->EditFieldDef, table.Field("NAME"));
    EXPECT_TRUE(edit(1)->Enabled());
    EXPECT_EQ(edit(2)->EditFieldDef, table.Field("GUARD"));
    // The field definition of GUARD carries the read-only-after-creation mark, so the field is
    // bound but its input is disabled.
    EXPECT_FALSE(edit(2)->Enabled());
    EXPECT_EQ(edit(3)->EditFieldDef, nullptr);
    EXPECT_TRUE(page->MaskPageAvail);
    EXPECT_FALSE(lacking->MaskPageAvail);
    // The enumerator passes over unbound input fields, so it ends at once here, whereas
    // EditFieldCount on the next line counts both fields although neither is bound.
    EXPECT_FALSE(lacking->GetEnumerator().MoveNext());
    EXPECT_EQ(lacking->EditFieldCount(), 2);
    EXPECT_TRUE(page->HasEditField(QStringLiteral("guard")));
    // RECID is an item of the page, but a field that isn't bound does not count as present.
    EXPECT_FALSE(page->HasEditField(QStringLiteral("RECID")));

    // the grid: the first input field of a name wins, a disabled one makes its field read only
    AddMaskEdit(*lacking, QStringLiteral("NAME"))->SetEnabled(false);
    TIntegerList indexes;
    mask->PrepareGeneralDataGrid(table.Table, indexes);
    // The list holds positions in the table, NAME 0 and GUARD 4. NAME appears once although two
    // pages have it, and it stays writable because the enabled field on the first page comes
    // before the disabled one.
    EXPECT_EQ((std::vector<int>(indexes.begin(), indexes.end())), (std::vector<int>{0, 4}));
    EXPECT_TRUE(table.Field("GUARD")->IsReadOnly());
    EXPECT_FALSE(table.Field("NAME")->IsReadOnly());
}

// The same field and dictionary are bound twice, and only the validation type differs between the
// two passes.
TEST_F(InputMaskTest, DictionaryFieldsDependOnTheRegistration) {
    TMaskTable table;
    table.Field("NAME")->SetField_Dic(QStringLiteral("DICNAME"));
    auto mask = SimpleMask(QStringLiteral("M"), {"NAME"});
    TQClass_MaskPage* page = mask->MaskPages()->Page(0);
    auto* edit = dynamic_cast<TQClass_MaskItem_Edit*>(page->MaskItem(0));

    // a dictionary that cannot be used disables the field, unless it validates against the dictionary
    page->CreateEditInfo(table.Table);
    EXPECT_FALSE(edit->Enabled());
    // The only input field of the page has been disabled, which leaves the page with nothing to
    // offer.
    EXPECT_FALSE(page->MaskPageAvail);
    // CreateEditInfo wrote the disabled state into the item itself, so it is put back before the
    // second pass; otherwise that pass would start from a disabled field.
    edit->SetEnabled(true);
    edit->SetValidationType(TVAL_VType::VDictV);
    page->CreateEditInfo(table.Table);
    EXPECT_TRUE(edit->Enabled());
    EXPECT_FALSE(edit->SEPDictionary);
}

TEST_F(InputMaskTest, ValidationThatInputFieldsAdd) {
    using enum TVAL_VType;
    TMaskTable table;
    auto mask = SimpleMask(QStringLiteral("M"), {});
    TQClass_MaskPage* page = mask->MaskPages()->Page(0);
    // Runs one case: empties the page, adds a single input field, lets the case set it up, binds
    // it and then transfers its validation. Binding must come before PrepareValidationOptions. The
    // result belongs to the table field, not to the input field, so it outlives the FreeAll of the
    // next case.
    const auto prepared = [&](const char* AField, TVAL_VType AType,
                              const std::function<void(TQClass_MaskItem_Edit&)>& ASetUp) {
        page->MaskItems()->FreeAll();
        TQClass_MaskItem_Edit* edit = AddMaskEdit(*page, QLatin1String(AField), AType);
        ASetUp(*edit);
        page->CreateEditInfo(table.Table);
        // Set after CreateEditInfo and before the transfer, so that PrepareValidationOptions meets
        // a dictionary that failed to load.
        if (AType == VDictV) edit->DictionaryError = QStringLiteral("not loaded");
        page->PrepareValidationOptions(table.Table, edit);
        return table.Field(AField)->ValidateOptions();
    };

    const TQClass_FieldValidate* options = prepared("NAME", VPxPV, [](TQClass_MaskItem_Edit& E) {
        E.EditValidFormat()->SetFormat(QStringLiteral(">LL"));
        E.SetCharCase(TMaskItem_Edit_CharCase::miechc_Uppercase);
        E.SetRequired(true);
    });
    EXPECT_EQ(options->ValidateType(), VPxPV);
    // The format is not taken over as it stands: ";1; " is appended to it.
    EXPECT_EQ(options->ValidatePicture(), QStringLiteral(">LL;1; "));
    EXPECT_EQ(options->InputCharCase(), TMaskItem_Edit_CharCase::miechc_Uppercase);
    // The required mark goes to the field definition, not into the validation options.
    EXPECT_TRUE(table.Field("NAME")->IsRequired());

    options = prepared("DRILLED", VPxPV, [](TQClass_MaskItem_Edit& E) { E.EditValidFormat()->SetFormat(QStringLiteral("99")); });
    // The field type overrides the mask: on a date field the picture validation turns into VPxDate
    // and the picture 99 is dropped.
    EXPECT_EQ(options->ValidateType(), VPxDate);
    EXPECT_TRUE(options->ValidatePicture().isEmpty());

    options = prepared("DEPTH", VRangeV, [](TQClass_MaskItem_Edit& E) {
        E.EditValidRange()->SetMin(-5);
        E.EditValidRange()->SetMax(50);
    });
    EXPECT_EQ(options->ValidateType(), VRangeV);
    EXPECT_EQ(options->ValidateRangeMin(), -5);
    EXPECT_EQ(options->ValidateRangeMax(), 50);

    options = prepared("NAME", VStrLV, [](TQClass_MaskItem_Edit& E) {
        E.EditValidLookup()->Strings()->AddString(QStringLiteral("sand"));
        E.EditValidLookup()->Strings()->AddString(QStringLiteral("clay"));
    });
    EXPECT_EQ(options->ValidateType(), VStrLV);
    // The lookup strings of the input field arrive as the long items, in the order they were
    // added.
    EXPECT_EQ(options->DictionaryLongItems().Count(), 2);
    EXPECT_EQ(options->DictionaryLongItems().Strings(1), QStringLiteral("clay"));

    options = prepared("DEPTH", VRealV, [](TQClass_MaskItem_Edit& E) {
        E.EditValidFloat()->SetMaxPreDecimals(4);
        E.EditValidFloat()->SetMinDecimals(2);
        E.EditValidFloat()->SetMaxDecimals(2);
    });
    EXPECT_EQ(options->ValidateType(), VRealV);
    EXPECT_EQ(options->ValidateFloatMaxPre(), 4);
    EXPECT_EQ(options->ValidateFloatMinDec(), 2);
    EXPECT_EQ(options->ValidateFloatMaxDec(), 2);
    // The case never sets Signed, so this is the default coming through.
    EXPECT_FALSE(options->ValidateFloatSigned());

    options = prepared("NAME", VNoV, [](TQClass_MaskItem_Edit& E) { E.SetJoinFields(true); });
    EXPECT_TRUE(options->ValidateJoinedMemoInput());

    // Set only now, because a dictionary on NAME would make CreateEditInfo disable the field in
    // the earlier cases, which don't validate against a dictionary.
    table.Field("NAME")->SetField_Dic(QStringLiteral("DICNAME"));
    options = prepared("NAME", VDictV, [](TQClass_MaskItem_Edit& E) {
        E.EditValidDictionary()->SetDictionaryInputType(TVAL_InpFldType::TVQK_SingleNorm);
    });
    // The error text set in the helper is what marks the dictionary as missing; the input type is
    // still passed on to the field.
    EXPECT_TRUE(options->ValidateDictionaryMissing());
    EXPECT_EQ(table.Field("NAME")->DictionaryInputType(), TVAL_InpFldType::TVQK_SingleNorm);

}

TEST_F(InputMaskTest, FieldDictionaryInputTypeFromOptionBits) {
    TMaskTable table;
    TQClass_FieldDef* field = table.Field("NAME");
    // A field without a dictionary name answers TV_NoDict, which is why the name is set before the
    // types are tried.
    EXPECT_EQ(field->DictionaryInputType(), TVAL_InpFldType::TV_NoDict);
    field->SetField_Dic(QStringLiteral("DICNAME"));
    for (int type = 1; type <= 8; ++type) {
        SCOPED_TRACE(type);
        field->SetDictionaryInputType(TVAL_InpFldType(type));
        EXPECT_EQ(int(field->DictionaryInputType()), type);
    }
    // bit 18 is cleared by every other type
    field->SetDictionaryInputType(TVAL_InpFldType::TVQK_SingleNorm);
    field->SetDictionaryInputType(TVAL_InpFldType::TVQK_Single);
    // TVQK_SingleNorm was set just before, so this shows that changing the type also clears bits
    // the new type doesn't use.
    EXPECT_FALSE(field->GetOptionBit(18));
    // no dictionary input leaves the bits as they are
    field->SetDictionaryInputType(TVAL_InpFldType::TV_NoDict);
    EXPECT_EQ(field->DictionaryInputType(), TVAL_InpFldType::TVQK_Single);

    // the descriptions name the types 1 to 8 in order, and a description (in any case) sets its type back
    TStringList descriptions;
    TQClass_FieldDef::BuildDictionaryInputTypeList(descriptions);
    ASSERT_EQ(descriptions.Count(), 8);
    // The list counts from 0 and the types from 1, so entry 3 describes type 4 and entry 5
    // describes type 6.
    EXPECT_EQ(descriptions[3], QStringLiteral("One code/Standard, Display long text of code"));
    EXPECT_EQ(descriptions[5], QStringLiteral("List of choices, Code to database"));
    for (int type = 1; type <= 8; ++type) {
        SCOPED_TRACE(type);
        // The upper-case text proves that case is ignored, while the description read back two
        // lines below must have its original spelling.
        field->SetDictionaryInputTypeFromDescription(descriptions[type - 1].toUpper());
        EXPECT_EQ(int(field->DictionaryInputType()), type);
        EXPECT_EQ(field->DictionaryInputTypeDescription(), descriptions[type - 1]);
    }
    field->SetDictionaryInputTypeFromDescription(QStringLiteral("no such type"));
    EXPECT_EQ(field->DictionaryInputType(), TVAL_InpFldType::TVKK_EditK);
    field->SetField_Dic(QString());
    // Without a dictionary name the field describes itself with a dash instead of one of the eight
    // texts.
    EXPECT_EQ(field->DictionaryInputTypeDescription(), QStringLiteral("-"));
}

// Equal limits are accepted, such as 3 to 3 or 2 to 2 decimals; only a maximum below the minimum,
// such as 3 to 2, is refused.
TEST_F(InputMaskTest, RangeAndDecimalChecksRefuseOnlyAMaximumBelowTheMinimum) {
    auto range = CreateRoot<TQClass_MaskItem_EditValidRange>();
    auto limits = CreateRoot<TQClass_MaskItem_EditValidFloat>();
    TTQ_ValidInfo info;
    info.IsValid = true;
    range->SetMin(3);
    range->SetMax(3);
    limits->SetMinDecimals(2);
    limits->SetMaxDecimals(2);
    EXPECT_TRUE(range->ClassIsValid(nullptr, info));
    EXPECT_TRUE(limits->ClassIsValid(nullptr, info));
    range->SetMax(2);
    EXPECT_FALSE(range->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorNumber, 7326);
    EXPECT_EQ(info.ErrorMessage, QStringLiteral("The maximum cannot be smaller or equal than the minimum!"));
    // The decimals are still 2 and 2, which passed above, so the refusal comes from the digits
    // before the point, at most 1 but at least 2.
    limits->SetMaxPreDecimals(1);
    limits->SetMinPreDecimals(2);
    EXPECT_FALSE(limits->ClassIsValid(nullptr, info));
}

// Pasting copies the field name and validation from the source, but the target stays where it was
// placed; otherwise it would land on top of the source at 120, 12.
TEST_F(InputMaskTest, PastedItemKeepsItsPosition) {
    auto mask = FullMask();
    TQClass_MaskPage* page = mask->MaskPages()->Page(0);
    TQClass_MaskItem_Edit* target = AddMaskEdit(*page, QStringLiteral("NAME"));
    target->Position()->SetBounds(1, 2, 3, 4);
    const TQClass_MaskItem_Edit* source = mask->FindItem_Edit(QStringLiteral("DEPTH"));
    target->ExecutePasteFromClipboard(const_cast<TQClass_MaskItem_Edit*>(source),
                                      int(TClipInsertOption::tclpo_PasteClass));
    EXPECT_EQ(target->FieldName(), QStringLiteral("DEPTH"));
    EXPECT_EQ(target->ValidationType(), TVAL_VType::VRealV);
    // UnscaledBounds gives the stored numbers, so no display scaling can enter the comparison.
    EXPECT_EQ(target->Position()->UnscaledBounds(), (TRect{1, 2, 3, 4}));
}
