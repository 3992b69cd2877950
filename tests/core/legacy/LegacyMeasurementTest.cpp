// Older measurement definitions, data-type options, method lists and comparison lists, read from byte strings built
// after their stored layouts.
#include "../StreamTestClasses.h"

#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyMeasurement.h"
#include "platform/ScopedValue.h"
#include "support/OlderMeasurementBytes.h"
#include "support/OlderStreamBuilder.h"
#include "support/QuarvoTest.h"

#include "ReadOlder.h"

#include <QFile>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class LegacyMeasurementTest : public QuarvoTest {};

} // namespace

// Each minor version adds fields to the definition. The test reads all four layouts and expects
// the added fields to be empty, 0 or false where the layout does not have them yet.
TEST_F(LegacyMeasurementTest, InvestigationDefinitionsByMinorVersion) {
    for (const int minor : {0, 1, 2, 3}) {
        SCOPED_TRACE(minor);
        // minor 0 stores plain field entries, later minors extended fields
        const std::vector<QByteArray> fields =
            minor == 0 ? std::vector<QByteArray>{FieldEntry("F1"), FieldEntry("F2")}
                       : std::vector<QByteArray>{ExtField(minor, "F1"), ExtField(minor, "F2")};
        // ExtField, DataType and Invdef get the same minor, since each nested object has its own
        // version-dependent layout and the only version checked here is that of the root.
        auto inv = ReadOlder<TIVO_INV>(Invdef(minor, {InvestigationType("BO", {"DT01"})},
                                              {DataType(minor, "DT01", "Data", {FieldGroup(fields)})}));
        ASSERT_NE(inv, nullptr);
        EXPECT_EQ(LoadedMinor(TStreamIdentifier::stmid_INVDEF), minor);
        ASSERT_EQ(inv->INV_DatTypes->Count(), 1);
        const auto* type = inv->INV_DatTypes->AtAs<TIVO_DATTYP>(0);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->IV_Desc, QStringLiteral("DT01"));
        const auto* group = type->STF_GRPS->AtAs<TIVO_STFGRP>(0);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->STF_Tab, QStringLiteral("TAB"));
        ASSERT_EQ(group->STF_Fields->Count(), 2);
        // Even plain field entries of minor 0 must arrive as TIVO_ExtField, each wrapping its
        // entry in FieldObj, so that later code meets one class for all minors.
        const auto* first = group->STF_Fields->AtAs<TIVO_ExtField>(0);
        const auto* second = group->STF_Fields->AtAs<TIVO_ExtField>(1);
        ASSERT_TRUE(first && second && first->FieldObj && second->FieldObj);
        EXPECT_EQ(first->FieldObj->FldName, QStringLiteral("F1"));
        EXPECT_EQ(second->FieldObj->FldName, QStringLiteral("F2"));
        EXPECT_EQ(first->FieldObj->FldType, 'N');
        // Four neighbouring numbers with different values, so that a shifted or swapped read shows
        // up.
        EXPECT_EQ((QList<int>{first->FieldObj->FldUnits1, first->FieldObj->FldUnits2, first->FieldObj->FldCnt,
                              first->FieldObj->FldOpt}),
                  (QList<int>{1, 2, 3, 5}));
        EXPECT_EQ(first->FieldObj->FldLong, QStringLiteral("F1 long"));
        EXPECT_EQ(first->FieldObj->FldDefault, QStringLiteral("1"));
        // OrgName exists from minor 1. A converted minor 0 field leaves it empty and does not copy
        // the field name into it.
        EXPECT_EQ(first->OrgName, minor == 0 ? QString() : QStringLiteral("F1"));
        EXPECT_EQ(first->ExtTabName, minor > 1 ? QStringLiteral("EXT") : QString());
        // Stored with p1 first and expected in that order: unlike the look-up strings of a mask
        // validator, this list is not sorted.
        const QStringList properties{QStringLiteral("p1"), QStringLiteral("p0")};
        EXPECT_EQ(first->Properties->ToQStringList(), minor > 1 ? properties : QStringList());
        EXPECT_EQ(first->Param_ID, minor > 1 ? 9 : 0);
        // A shortcut object must be present for every minor, although only minor 3 fills it; the
        // checks below dereference it without looking at the version.
        ASSERT_NE(type->ShortCut, nullptr);
        EXPECT_EQ(type->ShortCut->Shift, minor > 2);
        EXPECT_EQ(type->ShortCut->Alt, minor > 2);
        EXPECT_EQ(type->ShortCut->Letter, minor > 2 ? QStringLiteral("K") : QString());
    }
}

// Minor 0 groups are converted entry by entry, and this test covers the two entries that are not
// plain fields: none and a foreign class.
TEST_F(LegacyMeasurementTest, FirstFormatFieldGroupsConvertOnlyFieldEntries) {
    // a none entry is passed over; an entry of another class fails through Assign
    auto inv = ReadOlder<TIVO_INV>(Invdef(0, {}, {DataType(0, "DT01", "Data", {FieldGroup({{}, FieldEntry("F1")})})}));
    ASSERT_NE(inv, nullptr);
    // Two entries are stored and one remains. Conversion drops the none entry, whereas a mask page
    // keeps it as a null item.
    EXPECT_EQ(inv->INV_DatTypes->AtAs<TIVO_DATTYP>(0)->STF_GRPS->AtAs<TIVO_STFGRP>(0)->STF_Fields->Count(), 1);

    ScopedValue mode(StreamStringMode, quint8(0));
    const QByteArray foreign =
        Invdef(0, {}, {DataType(0, "DT01", "Data", {FieldGroup({OlderBytes().Obj(71, OlderBytes().I16(1))})})});
    // The failed assignment happens deep inside nested objects, so several messages may be
    // reported: the first names the cause, the last the damaged block. Whatever lies between is
    // left open.
    const QStringList lines = ErrorLines([&] { TQuarvoStream(foreign).Get(); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("Cannot assign a TInt16Obj to a TLTO_TblFldEntry."));
    EXPECT_EQ(lines.last(), QStringLiteral("The file has an internal error (bad block)."));
}

// Data types listed by an investigation type whose name starts with R1 are read in code page 1251,
// but only while a TCodePageDataTypesScope is alive.
TEST_F(LegacyMeasurementTest, DataTypesOfR1InvestigationsReadInCodePage1251) {
    // One byte string serves as the name of both data types, АБ in code page 1251 and ÀÁ in the
    // system code page, so any difference in the result comes from the investigation type alone.
    const QByteArray name("\xC0\xC1");
    const QByteArray bytes = Invdef(2, {InvestigationType("R1AB", {"DT01"}), InvestigationType("R2AB", {"DT02"})},
                                    {DataType(2, "DT01", name), DataType(2, "DT02", name)});
    // Each call reads the same bytes afresh, which leaves the scope as the only difference between
    // the two calls. The cast is unchecked and relies on every stored item being a TIVO_DATTYP and
    // none of them null.
    const auto names = [&] {
        auto inv = ReadOlder<TIVO_INV>(bytes);
        QStringList result;
        for (TSObject* item : inv->INV_DatTypes->Items()) result << static_cast<TIVO_DATTYP*>(item)->IV_Name;
        return result;
    };
    {
        // Inside this block DT01, listed by R1AB, is decoded as Cyrillic, while DT02, listed by
        // R2AB, is not.
        TCodePageDataTypesScope scope;
        EXPECT_EQ(names(), (QStringList{QStringLiteral("АБ"), QStringLiteral("ÀÁ")}));
        // CodePageDataTypes is filled by the read and holds just the data type of the R1
        // investigation; it is checked while the scope still exists.
        EXPECT_EQ(CodePageDataTypes->ToQStringList(), QStringList{QStringLiteral("DT01")});
    }
    // With the scope gone, nothing from the first read may linger: DT01 is back in the system code
    // page.
    EXPECT_EQ(names(), (QStringList{QStringLiteral("ÀÁ"), QStringLiteral("ÀÁ")}));
}

// Field lists come with minor 1, plausibilities with minor 2 and the standard mark of a field list
// with minor 3. Filters, colours and formulas are in every layout.
TEST_F(LegacyMeasurementTest, DataTypeOptionsByMinorVersion) {
    for (const int minor : {0, 1, 2, 3}) {
        SCOPED_TRACE(minor);
        auto options = ReadOlder<TDTO_DTOptions>(DtOptions(minor));
        ASSERT_NE(options, nullptr);
        const auto* set = options->SetsOfOptions->AtAs<TDTO_SetOfOptions>(0);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->SO_Name, QStringLiteral("Set"));
        EXPECT_EQ(set->SO_Options, 4);
        const auto* type = set->SO_DTOptions->AtAs<TDTO_DatType>(0);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->IV_Desc, QStringLiteral("DT01"));
        // Both lists must exist even when the layout has none, because Count is called on them for
        // every minor; an absent list is an empty one, not null.
        ASSERT_TRUE(type->Fields && type->Plausibs);
        EXPECT_EQ(type->Fields->Count(), minor > 0 ? 1 : 0);
        EXPECT_EQ(type->Plausibs->Count(), minor > 1 ? 1 : 0);
        EXPECT_EQ(type->Filters->AtAs<TDTO_Filter>(0)->FL_Expressions->ToQStringList(),
                  QStringList{QStringLiteral("x>1")});
        EXPECT_EQ(type->Colors->AtAs<TDTO_ColorSheme>(0)->CS_Name, QStringLiteral("Colours"));
        EXPECT_EQ(type->Formeln->AtAs<TDTO_CalcFormula>(0)->CF_Formula, QStringLiteral("a+b"));
        if (minor > 0) {
            const auto* list = type->Fields->AtAs<TDTO_FieldList>(0);
            // B comes before A, so the order of the fields is kept and not sorted.
            EXPECT_EQ(list->FD_Fields->ToQStringList(), (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
            // For minors 1 and 2 the mark is not stored and must be false.
            EXPECT_EQ(list->FD_Standard, minor > 2);
        }
        if (minor > 1) {
            const auto* plausibility = type->Plausibs->AtAs<TDTO_Plausibility>(0);
            EXPECT_TRUE(plausibility->Enabled());
            EXPECT_TRUE(plausibility->IsErrorType());
            EXPECT_FALSE(plausibility->IsMessageType());
        }
    }

    // a stored none field list becomes an empty one
    OlderBytes type;
    // Minor 2 is the first layout with all five lists, hence five none objects. One more or fewer
    // would shift the options number that follows the collection.
    type.Desc4("DT01").None().None().None().None().None();
    auto options = ReadOlder<TDTO_DTOptions>(OlderBytes().Obj(
        2125,
        OlderBytes()
            .RootHeader("Quarvo20-DTOPTIONS", 1, 2)
            .Coll({OlderBytes().Obj(2124, OlderBytes().Ansi("Set").Coll({OlderBytes().Obj(2123, type)}).I32(0))})));
    const auto* read = options->SetsOfOptions->AtAs<TDTO_SetOfOptions>(0)->SO_DTOptions->AtAs<TDTO_DatType>(0);
    ASSERT_NE(read->Fields, nullptr);
    EXPECT_EQ(read->Fields->Count(), 0);
    // The none filter list stays null, unlike the field list above. Code that uses Filters has to
    // allow for null even though Fields can be relied on.
    EXPECT_EQ(read->Filters, nullptr);
}

// Takes the path through a real file rather than a byte string. The folder object is declared
// first and so outlives the file, and it removes both at the end.
TEST_F(LegacyMeasurementTest, OptionFileLoadsThroughTheFileLoader) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("DTOPTION.QDO"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(DtOptions(3));
    // Closing flushes the buffered bytes; without it the loader could open a file that is still
    // empty or incomplete.
    file.close();
    ScopedValue mode(StreamStringMode, quint8(0));
    // The loader is given the identifier text of the DTOPTIONS stream type along with the path and
    // returns the root as a plain TSObject, which the cast below then checks.
    std::unique_ptr<TSObject> root =
        LoadStreamObjectFromFile(StreamIdentifier(TStreamIdentifier::stmid_DTOPTIONS).Idf, path, 1630);
    auto* options = dynamic_cast<TDTO_DTOptions*>(root.get());
    ASSERT_NE(options, nullptr);
    ASSERT_EQ(options->SetsOfOptions->Count(), 1);
    EXPECT_EQ(options->SetsOfOptions->AtAs<TDTO_SetOfOptions>(0)->SO_DTOptions->Count(), 1);
    EXPECT_EQ(LoadedMinor(TStreamIdentifier::stmid_DTOPTIONS), 3);
}

// Minor 1 adds the short names, options, factors and formula collection, minor 2 the formula of a
// single entry. Older layouts must yield 0, empty strings and empty lists for them.
TEST_F(LegacyMeasurementTest, ComparisonListsByMinorVersion) {
    for (const int minor : {0, 1, 2}) {
        SCOPED_TRACE(minor);
        auto lists = ReadOlder<TBWO_CompListObj>(CompLists(minor));
        ASSERT_NE(lists, nullptr);
        const auto* listen = lists->CompObj->AtAs<TBWO_DatTypListen>(0);
        ASSERT_NE(listen, nullptr);
        EXPECT_EQ(listen->DatTyp, QStringLiteral("DT01"));
        EXPECT_EQ(listen->Options, minor > 0 ? 3 : 0);
        const auto* group = listen->Listen->AtAs<TBWO_CompListGroup>(0);
        EXPECT_EQ(group->Short, minor > 0 ? QStringLiteral("G") : QString());
        // Formeln is dereferenced for minor 0 as well, so the reader has to supply an empty
        // collection where nothing is stored.
        EXPECT_EQ(group->Formeln->Count(), minor > 0 ? 1 : 0);
        const auto* list = group->Group->AtAs<TBWO_CompList>(0);
        EXPECT_EQ(list->Short, minor > 0 ? QStringLiteral("L") : QString());
        EXPECT_EQ(list->Stand, QStringLiteral("2001"));
        EXPECT_EQ(list->Options, minor > 0 ? 6 : 0);
        const auto* entry = list->CompListEntry->AtAs<TBWO_CompListEntry>(0);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Field->FldName, QStringLiteral("Z1"));
        EXPECT_DOUBLE_EQ(entry->Value, 1.5);
        // The same holds for Faktoren: an empty list, never null, in minor 0.
        EXPECT_EQ(entry->Faktoren->ToQStringList(), minor > 0 ? QStringList{QStringLiteral("2")} : QStringList{});
        EXPECT_EQ(entry->Options, minor > 0 ? 7 : 0);
        EXPECT_EQ(entry->Formula, minor > 1 ? QStringLiteral("x*2") : QString());
    }
}

// Three small formats without version steps: method lists, selections and investigation ids. What
// matters here is fixed-length strings and the position of neighbouring strings.
TEST_F(LegacyMeasurementTest, MethodListsSelectionsAndIds) {
    // DatTypDesc takes 8 bytes: a length byte and up to 7 characters
    const QByteArray methods = OlderBytes().Obj(
        2129, OlderBytes()
                  .RootHeader("Quarvo20-Methoden", 1, 0)
                  .Coll({OlderBytes().Obj(2128, OlderBytes().Short("DT01", 7).Coll({OlderBytes().Obj(
                                                    2127, OlderBytes()
                                                              .I32(12)
                                                              .Ansi("Sieve")
                                                              .Ansi("c")
                                                              .Ansi("DIN 18123")
                                                              .Ansi("EN")
                                                              .Ansi("ISO 17892"))})),
                         OlderBytes().Obj(2128, OlderBytes().U8(200).Raw("ABCDEFG").None())}));
    // The second list has the length byte 200 but room for only 7 characters, and it ends with a
    // none method list; the read must get through both.
    auto root = ReadOlder<TIVO_Methoden>(methods);
    ASSERT_NE(root, nullptr);
    const auto* first = root->Methoden->AtAs<TIVO_DatTypMethoden>(0);
    EXPECT_EQ(first->DatTypDesc, QStringLiteral("DT01"));
    const auto* method = first->DTMethoden->AtAs<TIVO_Methode>(0);
    EXPECT_EQ(method->MethodId, 12);
    EXPECT_EQ(method->DIN, QStringLiteral("DIN 18123"));
    EXPECT_EQ(method->ISO_Norm, QStringLiteral("ISO 17892"));
    // The length is cut to the 7 characters the field can hold. Taking 200 at its word would run
    // past the field into the data behind it.
    EXPECT_EQ(root->Methoden->AtAs<TIVO_DatTypMethoden>(1)->DatTypDesc, QStringLiteral("ABCDEFG"));

    // The selections object is itself the list: its item count, 1, and the items follow the root
    // header directly, with no separate collection object around them.
    const QByteArray selections = OlderBytes().Obj(
        2132, OlderBytes()
                  .RootHeader("Quarvo30-Selection", 1, 0)
                  .U32(1)
                  .Obj(2131, OlderBytes().Desc4("DT01").Ansi("Sel").I32(1).Coll(
                                 {OlderBytes().Obj(2130, OlderBytes()
                                                             .Desc4("S1")
                                                             .Ansi("Selector")
                                                             .I32(0)
                                                             .UsList({"A>1", " AND B<2"})
                                                             .UsList({"A"})
                                                             .Ansi("01.01.2001")
                                                             .Ansi("")
                                                             .Ansi("")
                                                             .Ansi("")
                                                             .Ansi("P1"))})));
    auto list = ReadOlder<TIVO_Selections>(selections);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(LoadedMajor(TStreamIdentifier::stmid_Selection), 1);
    const auto* selection = list->AtAs<TIVO_DatSelection>(0);
    // The selection carries the descriptor DT01 and still applies to all data types, so the answer
    // cannot be read off the descriptor.
    EXPECT_TRUE(selection->IsForAllDatTypes());
    const auto* selector = selection->Selectors->AtAs<TIVO_Selector>(0);
    // The filter parts are joined with nothing between them; the blank before AND is part of the
    // second stored string.
    EXPECT_EQ(selector->GetFilterString(), QStringLiteral("A>1 AND B<2"));
    EXPECT_EQ(selector->StartDate, QStringLiteral("01.01.2001"));
    // Five strings end the selector, three of them empty. StartDate is the first and SmpName the
    // last, so one string too many or too few would move P1 out of place.
    EXPECT_EQ(selector->SmpName, QStringLiteral("P1"));

    // Eight characters in a field for 16: the unused rest of the field must not turn up in the
    // text.
    auto id = ReadOlder<TSVO_InvID>(OlderBytes().Obj(2133, OlderBytes().Short("P10007BO", 16)));
    EXPECT_EQ(id->GetInvIDAsString(), QStringLiteral("P10007BO"));
}
