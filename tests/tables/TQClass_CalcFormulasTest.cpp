/*
 * Checks calculation formulas and their collection: the option bits of a formula, the texts and
 * states it reports, and what the collection does with many formulas, with files and with dialogs.
 * Each test works on a new collection and adds its formulas through one helper. Dialogs are
 * replaced by callbacks on the UI bridge, which set a file name or return an answer, so the import
 * and export paths run without a user. Files go into a temporary directory belonging to the test.
 */
#include "tables/TQClass_CalcFormulas.h"

#include "base/QuarvoRootPath.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQuarvoStream.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/StringList.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace quarvo;

namespace {

using enum TCalcFormulaDTL;
using enum TFormulaCalculationState;

// Shifts an unsigned 1 and converts afterwards, because the options are a signed 32-bit value.
// Bit(2) is 4 and Bit(10) is 1024; N must lie between 0 and 31.
constexpr qint32 Bit(int N) {
    return qint32(1u << N);
}

class CalcFormulasTest : public QuarvoTest {
protected:
    // Appends to Formulas and returns a pointer into that collection. The tests never delete it,
    // and must not use it after the formula has been removed. Without further arguments the
    // formula is inactive and has no text.
    TQClass_CalcFormula* Add(const QString& AName, const QString& AFormula = {}, const QString& ADestination = {},
                             bool AActive = false) {
        auto* formula = Formulas->AddClassToCollection<TQClass_CalcFormula>();
        formula->SetName(AName);
        formula->SetFormula(AFormula);
        formula->SetDestination(ADestination);
        formula->SetActive(AActive);
        return formula;
    }
    QString FilePath(const QString& AName) const { return Dir.path() + QLatin1Char('/') + AName; }

    // The directory is removed with its files when the fixture is destroyed, so file names can't
    // clash between tests.
    QTemporaryDir Dir;
    std::unique_ptr<TQClass_CalcFormulas> Formulas = CreateRoot<TQClass_CalcFormulas>();
};

} // namespace

TEST_F(CalcFormulasTest, ANewFormulaIsEmptyAndInactive) {
    auto* formula = Add(QString());
    EXPECT_EQ(formula->Options(), 0);
    EXPECT_FALSE(formula->Active());
    EXPECT_FALSE(formula->ProvideText());
    EXPECT_EQ(formula->Action(), TCalcFormulaAction::tcfa_Nothing);
    // A formula with options 0 has this rule, because it is the one stored with none of its bits
    // set.
    EXPECT_EQ(formula->DTLType(), tcfdtl_max);
    EXPECT_EQ(formula->DestinationFieldIndex(), -1);
    // The destination field object exists from the start, although the index -1 says that no field
    // is chosen. Callers can read its empty name without a null check.
    ASSERT_NE(formula->DestinationField(), nullptr);
    EXPECT_EQ(formula->DestinationField()->Field_Name(), QString());
    EXPECT_EQ(formula->CalculationState(), tfcalcs_Unknown);
    EXPECT_EQ(formula->ConditionState(), TFormulaConditionState::tfcnds_WithoutCondition);
    EXPECT_FALSE(formula->ForExport());
    EXPECT_EQ(formula->GetUserClassName(), GetText(6948));
    EXPECT_EQ(formula->GetHelpClassID(nullptr), 8072);
    EXPECT_EQ(Formulas->HelpClassID(), 8991);
    EXPECT_EQ(Formulas->GetUserClassName(), GetText(5686));
    EXPECT_EQ(formula->QuarvoClassRegGUID(), 822);
    EXPECT_EQ(Formulas->QuarvoClassRegGUID(), 823);
}

TEST_F(CalcFormulasTest, EachFlagOwnsOneBitOfTheOptions) {
    auto* formula = Add(QStringLiteral("F"));
    // Pairs a bit with the getter and setter that should own it. The member Bit hides the function
    // of that name only inside the struct, so Bit(c.Bit) in the loop still calls the function.
    struct Case {
        int Bit;
        bool (TQClass_CalcFormula::*Get)() const;
        void (TQClass_CalcFormula::*Set)(bool);
    };
    using F = TQClass_CalcFormula;
    // Each flag is tested from both ends. For Active with bit 2, setting it on 0 must give 4, so
    // no other bit is touched. With options ~4 the getter must say false although all other bits
    // are set, and setting the flag then must give -1, all bits.
    for (const Case& c :
         {Case{2, &F::Active, &F::SetActive}, Case{3, &F::Overwrite, &F::SetOverwrite},
          Case{4, &F::OnlyComplete, &F::SetOnlyComplete}, Case{6, &F::ExecuteOnDuplicate, &F::SetExecuteOnDuplicate},
          Case{8, &F::LastValid, &F::SetLastValid}, Case{12, &F::ExecuteOnDestReadOnly, &F::SetExecuteOnDestReadOnly},
          Case{14, &F::ObjectChangeOnly, &F::SetObjectChangeOnly},
          Case{15, &F::ObjectTranslateMacro, &F::SetObjectTranslateMacro},
          Case{16, &F::ObjectEditOnly, &F::SetObjectEditOnly},
          Case{17, &F::ObjectCreateOnly, &F::SetObjectCreateOnly}}) {
        formula->SetOptions(0);
        (formula->*c.Set)(true);
        EXPECT_EQ(formula->Options(), Bit(c.Bit)) << c.Bit;
        EXPECT_TRUE((formula->*c.Get)()) << c.Bit;
        formula->SetOptions(~Bit(c.Bit));
        EXPECT_FALSE((formula->*c.Get)()) << c.Bit;
        (formula->*c.Set)(true);
        EXPECT_EQ(formula->Options(), -1) << c.Bit;
    }
    // The older-unit flag is just read here, so its bit is set through the options directly.
    formula->SetOptions(Bit(10));
    EXPECT_TRUE(formula->FPSUnits());
}

TEST_F(CalcFormulasTest, TheDetectionLimitRuleLivesInBitsSevenElevenAndThirteen) {
    auto* formula = Add(QStringLiteral("F"));
    // Starts with all 32 bits set, which shows both halves of the rule: bits 7, 11 and 13 must go,
    // and the other 29 must stay. The result is ~10368, or -10369.
    formula->SetOptions(-1);
    formula->SetDTLType(tcfdtl_max);
    EXPECT_EQ(formula->Options(), ~(Bit(7) | Bit(11) | Bit(13))) << "only the three bits are cleared";
    EXPECT_EQ(formula->DTLType(), tcfdtl_max);

    struct Case {
        TCalcFormulaDTL Rule;
        qint32 Bits;
    };
    for (const Case& c :
         {Case{tcfdtl_min, Bit(11)}, Case{tcfdtl_zero, Bit(7)}, Case{tcfdtl_value, Bit(13)}, Case{tcfdtl_max, 0}}) {
        // Begins with all three rule bits set, so the setter has to clear the old rule before it
        // writes the new one. Bit 2 is a bystander that must survive: for tcfdtl_min, 10372
        // becomes 2048 + 4 = 2052.
        formula->SetOptions(Bit(7) | Bit(11) | Bit(13) | Bit(2));
        formula->SetDTLType(c.Rule);
        EXPECT_EQ(formula->Options(), c.Bits | Bit(2)) << int(c.Rule);
        EXPECT_EQ(formula->DTLType(), c.Rule) << int(c.Rule);
    }
    // Reading: bit 7 before bit 11 before bit 13.
    formula->SetOptions(Bit(11) | Bit(13));
    EXPECT_EQ(formula->DTLType(), tcfdtl_min);
    formula->SetOptions(Bit(7) | Bit(13));
    EXPECT_EQ(formula->DTLType(), tcfdtl_zero);
}

TEST_F(CalcFormulasTest, TextsTheEvaluatorReads) {
    auto* formula = Add(QStringLiteral("F"), QStringLiteral("$A$+$B$"));
    EXPECT_EQ(formula->MacroForParser(), QStringLiteral("$A$+$B$"));
    formula->SetProvideText(true);
    // Providing text changes what the parser is given, not the stored formula: the mark is put in
    // front when the text is read.
    EXPECT_EQ(formula->MacroForParser(), QStringLiteral("§T>$A$+$B$"));

    // A sum needs at least one plus and none of the other operators. One minus, star or slash is
    // enough to rule it out, as in a+b/2, and a single operand is no sum either.
    for (const auto& [text, sum] : {std::pair{"a+b", true}, std::pair{"a+b-c", false}, std::pair{"a*b", false},
                                    std::pair{"a+b/2", false}, std::pair{"a+b*2", false}, std::pair{"a", false}}) {
        formula->SetFormula(QString::fromLatin1(text));
        EXPECT_EQ(formula->IsSumFormula(), sum) << text;
    }

    EXPECT_EQ(formula->ActionIdent(), QString());
    formula->SetAction(TCalcFormulaAction::tcfa_CopyRecord);
    // The identifier joins the number of the action and the data type with a bar. For the action
    // that does nothing it is empty, as the check above shows.
    formula->SetDestinationDataType(QStringLiteral("XYZ"));
    EXPECT_EQ(formula->ActionIdent(), QStringLiteral("1|XYZ"));
}

TEST_F(CalcFormulasTest, CalculationStatesGiveTheEditorsImageAndHint) {
    auto* formula = Add(QStringLiteral("F"));
    // Set once before the loop and kept through all states, which shows that the error text is
    // used as a hint in the error state and does not leak into the others.
    formula->SetCalculationError(QStringLiteral("Division durch Null"));
    struct Case {
        TFormulaCalculationState State;
        int Image;
        QString Hint;
    };
    // Several states share an image, so the hint is what tells them apart: 264 stands for two
    // states and 432 for three. The last row casts a number without a name and expects the same
    // image and empty hint as the unknown state.
    for (const Case& c :
         {Case{tfcalcs_Unknown, 382, {}}, Case{tfcalcs_NotCalculatedOnlyComplete, 264, GetText(5297)},
          Case{tfcalcs_NotCalculatedNoRecordValues, 264, GetText(5298)},
          Case{tfcalcs_NotCalculatedConditionFalse, 432, GetText(5299)},
          Case{tfcalcs_NotCalculatedConditionNotChanged, 432, GetText(5300)}, Case{tfcalcs_CalculatedStarted, 382, {}},
          Case{tfcalcs_Calculated, 46, {}}, Case{tfcalcs_CalculatedError, 93, QStringLiteral("Division durch Null")},
          Case{tfcalcs_CalculatedNoOverwrite, 38, GetText(8801)},
          Case{tfcalcs_CalculatedNotLastValid, 432, GetText(8802)},
          Case{static_cast<TFormulaCalculationState>(10), 382, {}}}) {
        formula->SetCalculationState(c.State);
        EXPECT_EQ(formula->GetCalculationStateImage(), c.Image) << int(c.State);
        EXPECT_EQ(formula->GetCalculationStateHint(), c.Hint) << int(c.State);
    }
}

TEST_F(CalcFormulasTest, MapLayerFormulasNeedAFileUnlessTheyNameTheirSource) {
    // The folder is put in front of the file name as it stands, so it needs its closing slash. The
    // install variant gives the name without the folder.
    CurrentSyslibFolder = QStringLiteral("/syslib/");
    auto* plain = Add(QStringLiteral("plain"), QStringLiteral("$A$*2"), QStringLiteral("X"), true);
    auto* layer = Add(QStringLiteral("layer"), QStringLiteral("$vyra.value(Layer=Soil  Field=K)"), QStringLiteral("K"));
    // Written with VYRA in capitals, but still counted as a map-layer formula further down.
    // Because it names its source, it asks for no file.
    auto* sourced = Add(QStringLiteral("sourced"), QStringLiteral("$VYRA.value(Layer=Soil source=/x.geojson)"),
                        QStringLiteral("S"));
    EXPECT_FALSE(plain->IsVYRAFormula());
    EXPECT_TRUE(layer->IsVYRAFormula());
    EXPECT_EQ(layer->GetRequiredFileName(), QStringLiteral("/syslib/K.geojson"));
    EXPECT_EQ(layer->GetRequiredFileNameInstall(), QStringLiteral("K.geojson"));
    EXPECT_FALSE(sourced->HasRequiredFileName());
    EXPECT_EQ(plain->GetRequiredFileName(), QString());

    TStringList files;
    // An entry placed in the list beforehand shows that the method appends and does not clear. Of
    // the three formulas, only the layer one adds a file.
    files.Add(QStringLiteral("kept"));
    Formulas->GetRequiredFileNames(files);
    EXPECT_EQ(files.ToQStringList(), (QStringList{"kept", "/syslib/K.geojson"}));
    files.Clear();
    Formulas->GetRequiredFileNamesInstall(files);
    EXPECT_EQ(files.ToQStringList(), QStringList{"K.geojson"});

    // The argument limits the search to active formulas. At first the one active formula is the
    // plain one, so the answer is false until the sourced formula is switched on.
    EXPECT_TRUE(Formulas->HasVYRAFormulas(false));
    EXPECT_FALSE(Formulas->HasVYRAFormulas(true));
    sourced->SetActive(true);
    EXPECT_TRUE(Formulas->HasVYRAFormulas(true));
}

TEST_F(CalcFormulasTest, DestinationsActivityAndTheOlderUnitVariant) {
    Add(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("DEPTH"));
    Add(QStringLiteral("B"), QStringLiteral("2"), QStringLiteral("Level"), true);
    // Destinations are compared without regard to case. The active variant also needs the formula
    // itself to be active, so DEPTH is found by the first method and not by the second.
    EXPECT_TRUE(Formulas->HasFieldDestination(QStringLiteral("depth")));
    EXPECT_FALSE(Formulas->HasDestinationActive(QStringLiteral("DEPTH")));
    EXPECT_TRUE(Formulas->HasDestinationActive(QStringLiteral("LEVEL")));
    EXPECT_FALSE(Formulas->HasFieldDestination(QStringLiteral("TEMP")));
    EXPECT_TRUE(Formulas->HasActiveFormulas());
    Formulas->DeaktivateAll();
    EXPECT_FALSE(Formulas->HasActiveFormulas());

    // Setting the options replaces all flags at once. A gets the older-unit bit alone, B gets it
    // together with the active bit, and C stays without it, so the removal has to go by bit 10
    // whatever else is set.
    Formulas->CalcFormula(0)->SetOptions(Bit(10));
    Add(QStringLiteral("C"), QStringLiteral("3"));
    Formulas->CalcFormula(1)->SetOptions(Bit(10) | Bit(2));
    Formulas->RemoveFPSFormulas();
    ASSERT_EQ(Formulas->Count(), 1);
    EXPECT_EQ(Formulas->CalcFormula(0)->Name(), QStringLiteral("C"));
    // C was added third. After A and B are gone it has sort number 1, so the removal numbers the
    // remaining formulas anew.
    EXPECT_EQ(Formulas->CalcFormula(0)->SortID, 1);
    // Removes the last formula too, which shows that an empty collection is a valid result.
    Formulas->CalcFormula(0)->SetOptions(Bit(10));
    Formulas->RemoveFPSFormulas();
    EXPECT_EQ(Formulas->Count(), 0);
}

TEST_F(CalcFormulasTest, ValidityNeedsANameOfItsOwn) {
    Add(QStringLiteral("A"));
    auto* second = Add(QStringLiteral("B"));
    // The second formula is renamed step by step next to one called A: its own name passes, an
    // empty one gives 7042, and the name already taken gives 1644.
    for (const auto& [name, error] : {std::pair{"B", 0}, std::pair{"", 7042}, std::pair{"A", 1644}}) {
        second->SetName(QString::fromLatin1(name));
        // Declared inside the loop, so an error number from one name can't be mistaken for the
        // result of the next.
        TTQ_ValidInfo info;
        EXPECT_EQ(second->ClassIsValid(second, info), error == 0) << name;
        EXPECT_EQ(info.ErrorNumber, error) << name;
    }
}

TEST_F(CalcFormulasTest, CopiesKeepTheCalculationState) {
    auto* formula = Add(QStringLiteral("F"), QStringLiteral("$A$"));
    formula->SetDestinationFieldIndex(4);
    formula->DestinationField()->SetField_Name(QStringLiteral("DEST"));
    formula->SetCalculationResult(QStringLiteral("12.5"));
    formula->SetCalculationError(QStringLiteral("e"));
    formula->SetCalculationState(tfcalcs_CalculatedNoOverwrite);
    formula->SetConditionState(TFormulaConditionState::tfcnds_ConditionFalse);
    // Marks the original for export before it is copied; the last check of this test needs that
    // mark to be set.
    EXPECT_TRUE(formula->ExportQuarvoClass());
    const auto copy = formula->CreateCopy();
    // The copy comes back as a base-class pointer. The cast is unchecked and relies on a copy
    // having the class of its source.
    const auto* typed = static_cast<const TQClass_CalcFormula*>(copy.get());
    EXPECT_EQ(typed->DestinationFieldIndex(), 4);
    EXPECT_EQ(typed->DestinationField()->Field_Name(), QStringLiteral("DEST"));
    // The names are equal but the objects must differ, or a change to the copy's destination would
    // also change the original.
    EXPECT_NE(typed->DestinationField(), formula->DestinationField());
    EXPECT_EQ(typed->CalculationResult(), QStringLiteral("12.5"));
    EXPECT_EQ(typed->UICalculationResult(), QStringLiteral("12.5"));
    EXPECT_EQ(typed->CalculationError(), QStringLiteral("e"));
    EXPECT_EQ(typed->CalculationState(), tfcalcs_CalculatedNoOverwrite);
    EXPECT_EQ(typed->ConditionState(), TFormulaConditionState::tfcnds_ConditionFalse);
    EXPECT_FALSE(typed->ForExport()) << "the export mark stays with the exported formula";
}

TEST_F(CalcFormulasTest, ClassFilesCarryTheStreamIdentifier) {
    Add(QStringLiteral("A"), QStringLiteral("$X$*2"), QStringLiteral("Y"), true);
    const QString fileName = FilePath(QStringLiteral("formulas.qcf"));
    QString filter;
    // Stands in for the save dialog: the chosen path goes back through FileName, and true means
    // confirmed. It holds references to locals of this test, so it must not be called after the
    // test has ended.
    QuarvoUIBridge().UIOnGetSaveFileName = [&](const QString& AFilter, QString& FileName, const QString&, bool) {
        filter = AFilter;
        FileName = fileName;
        return true;
    };
    Formulas->AfterExportQuarvoClass();
    EXPECT_EQ(filter, QStringLiteral("Quarvo Calculation Formulas (*.qcf)|*.QCF"));

    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file must begin with exactly these bytes, so they are compared before the content is
    // loaded again.
    const QByteArray header = test::ClassFileHeader("Quarvo-CalcFormulas", 1, 1);
    EXPECT_EQ(file.read(header.size()), header) << "no older class number, version 1.1";

    auto loaded = CreateRoot<TQClass_CalcFormulas>();
    loaded->LoadQuarvoClassFromFile(fileName, true);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(Formulas.get()));

    // Now the dialog is cancelled. The earlier file is deleted first, because otherwise its mere
    // presence would look like a new export.
    QuarvoUIBridge().UIOnGetSaveFileName = [](const QString&, QString&, const QString&, bool) { return false; };
    QFile::remove(fileName);
    Formulas->AfterExportQuarvoClass();
    EXPECT_FALSE(QFile::exists(fileName)) << "a cancelled dialog writes nothing";
}

TEST_F(CalcFormulasTest, ImportHandsBothCollectionsToTheCompareCallback) {
    const QString fileName = FilePath(QStringLiteral("import.qcf"));
    {
        // The block destroys the source collection before the import, so the formula named
        // Imported can reach the test through the file alone.
        auto source = CreateRoot<TQClass_CalcFormulas>();
        source->AddClassToCollection<TQClass_CalcFormula>()->SetName(QStringLiteral("Imported"));
        source->SaveQuarvoClassToFile(fileName);
    }
    auto owner = CreateRoot<TQClass_CalcFormulas>();
    // Parent and identifier are set on the existing collection so that the callback can check that
    // the imported one was given the same two values.
    Formulas->ParentQuarvo = owner.get();
    Formulas->SetIdent(5);

    bool openAsked = false;
    QuarvoUIBridge().UIOnGetOpenFileName = [&](const QString& AFilter, QString& FileName, const QString&) {
        openAsked = true;
        EXPECT_EQ(AFilter, GetText(5379));
        FileName = fileName;
        return true;
    };
    // With no one to compare the collections, the import gives up before it asks for a file, which
    // openAsked confirms.
    EXPECT_FALSE(Formulas->ImportCollectionClass()) << "no compare callback";
    EXPECT_FALSE(openAsked);

    QStringList texts;
    int help = 0;
    // Captured by reference, so changing it between the two calls changes what the callback
    // returns. The import passes that answer on as its own result.
    bool answer = true;
    QuarvoUIBridge().UIOnCompareClasses = [&](TQ_Quarvo* Left, TQ_Quarvo* Right, const QString& Caption,
                                              const QString& MainTitle, const QString& HintTitle,
                                              const QString& LeftCaption, const QString& RightCaption, int HelpID) {
        EXPECT_EQ(Left, Formulas.get());
        // The exact class is checked here because the formula is read further down through an
        // unchecked cast.
        EXPECT_EQ(Right->ClassType(), TQClass_CalcFormulas::Class());
        EXPECT_EQ(Right->ParentQuarvo, owner.get());
        EXPECT_EQ(Right->Ident(), 5);
        EXPECT_EQ(Right->Count(), 1);
        EXPECT_EQ(static_cast<TQClass_CalcFormulas*>(Right)->CalcFormula(0)->Name(), QStringLiteral("Imported"));
        texts = {Caption, MainTitle, HintTitle, LeftCaption, RightCaption};
        help = HelpID;
        return answer;
    };
    EXPECT_TRUE(Formulas->ImportCollectionClass());
    EXPECT_EQ(texts, (QStringList{GetText(1398), QString(), QStringLiteral(" "), GetText(1413), GetText(1414)}));
    EXPECT_EQ(help, 9029);
    answer = false;
    EXPECT_FALSE(Formulas->ImportCollectionClass());
    // The owner is a local and is destroyed at the end of this test, before the fixture's
    // collection. Clearing the pointer keeps the collection from holding the address of a
    // destroyed parent.
    Formulas->ParentQuarvo = nullptr;
}

TEST_F(CalcFormulasTest, CollectionSettingsFollowSystemEdit) {
    // Asked twice with the same options object, first without a configuration and then with one.
    TCollectionOptions options;
    Formulas->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, TQClass_CalcFormula::Class());
    EXPECT_EQ(options.CollectionFrameOption.ToUInt64(), 4u);
    EXPECT_EQ(options.HintRes, 3256);
    EXPECT_FALSE(options.OrderImportant);

    // release() hands the configuration to the global pointer; without it the temporary unique_ptr
    // would delete the object at the end of this line.
    QuarvoConfig = CreateRoot<TQClass_QuarvoConfig>().release();
    auto* formula = Add(QStringLiteral("F"));
    EXPECT_TRUE(formula->FRAME_CanEdit());
    Formulas->GetCollectionClassInfo(options);
    // The set is replaced, not extended: had the earlier 4 stayed in it, the value would be 68.
    EXPECT_EQ(options.CollectionFrameOption.ToUInt64(), 64u);
    EXPECT_EQ(options.CollectionFrameButton.ToUInt64(), 1599u);
    EXPECT_TRUE(options.CollectionFrameButton.Contains(TCollectionFrameButton::tcfbtn_ImportCol));
}

TEST_F(CalcFormulasTest, JSONExportNamesTheProperties) {
    auto* formula = Add(QStringLiteral("F"), QStringLiteral("$A$"), QStringLiteral("B"), true);
    formula->SetAction(TCalcFormulaAction::tcfa_CopyRecord);
    formula->SetProvideText(true);
    TStringList names;
    formula->GetJSONExportPropertyNames(names);
    // The order of the names counts, since whole lists are compared.
    EXPECT_EQ(names.ToQStringList(), (QStringList{"Name", "Formula", "Condition", "Options", "Destination",
                                                  "ProvideText", "ExecOnCondResChange", "DestinationDataType", "Action",
                                                  "EventField", "DetectionLimitValue", "Comment"}));
    // The exported text wraps the properties in an object under the class name, so that level has
    // to be opened first. Inside it are as many entries as there are names above.
    const QJsonObject json = QJsonDocument::fromJson(formula->SaveToJSONExportString().toUtf8())
                                 .object()
                                 .value(QStringLiteral("TQClass_CalcFormula"))
                                 .toObject();
    EXPECT_EQ(json.size(), 12);
    // Just the active bit, 4, although text output is on as well: that setting is exported as a
    // property of its own and does not appear in the options. The action is written as its number,
    // not its name.
    EXPECT_EQ(json.value(QStringLiteral("Options")).toInt(), Bit(2));
    EXPECT_EQ(json.value(QStringLiteral("Action")).toInt(), 1);
    EXPECT_EQ(json.value(QStringLiteral("ProvideText")), QJsonValue(true));
    EXPECT_EQ(json.value(QStringLiteral("Destination")).toString(), QStringLiteral("B"));
}
