// Layer-query class files: the header, byte-exact round trips, the single-byte strings of version 8, refused newer
// files, and the conversion of the older classification of version 7 and below.
#include "LayerQueryTestData.h"

#include "base/EQuarvoError.h"
#include "core/TQ_Property.h"
#include "core/TQuarvoStream.h"
#include "platform/ScopedValue.h"
#include "support/OlderStreamBuilder.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <map>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Stores layer queries, loads them back in several stream versions and compares the results. A
// full sample query gives the current bytes and, converted, those of version 8; a version 7 file
// is put together value by value by the builders further down. LoadBytes is the common way in for
// bytes, and WithVersion steers a load into a chosen version branch. StreamStringMode is global to
// all loads, so it is checked after good and failed ones alike. The last test turns a loaded query
// into text, to pin the number and kind of the stored items.
class LayerQueryFileTest : public QuarvoTest {};

// An unreadable file fails the expectation but still returns, with empty bytes, because a fatal
// assertion cannot be used in a function that returns a value. Callers check the size before they
// index.
QByteArray FileBytes(const QString& AFileName) {
    QFile file(AFileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The stored query with the version bytes after the identifier replaced.
QByteArray WithVersion(QByteArray ABytes, quint8 AHi, quint8 ALo) {
    // Two 16-bit values (4 bytes) and the 16 characters of the identifier come first, so the
    // version sits at bytes 20 and 21. The bytes must be at least 22 long and start with this
    // header. The array is taken by value, so the caller's copy keeps its version.
    const qsizetype at = 4 + QByteArrayLiteral("Quarvo-QLQOBJECT").size();
    ABytes[at] = char(AHi);
    ABytes[at + 1] = char(ALo);
    return ABytes;
}

// Loads into a newly created query. An exception from the load passes through to the caller, and
// the half-filled query is released on the way.
std::unique_ptr<TQClass_SVQ_LayerQuery> LoadBytes(const QByteArray& ABytes) {
    auto query = CreateRoot<TQClass_SVQ_LayerQuery>();
    TQuarvoStream stream(ABytes);
    query->LoadQuarvoClassFromStream(stream);
    return query;
}

// Turns the outcome of a load into a number that can be compared: 0 when nothing was thrown, the
// own number of an EQuarvoError, and -2 for other standard exceptions. A test for "not 0"
// therefore accepts any of these failures, while a test for 1627 accepts only that one.
int ErrorNumber(const std::function<void()>& ALoad) {
    try {
        ALoad();
    } catch (const EQuarvoError& E) {
        return E.QDError();
    } catch (const std::exception&) {
        return -2;
    }
    return 0;
}

} // namespace

// Saves, loads and saves again. Comparing the two files byte by byte also covers things an object
// comparison may pass over, such as the order of the stored items.
TEST_F(LayerQueryFileTest, FileHeaderAndByteExactRoundTrip) {
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("FULL.QLQ"));
    const QString second = dir.filePath(QStringLiteral("AGAIN.QLQ"));
    auto query = FullLayerQuery();
    query->SaveQuarvoClassToFile(first);

    const QByteArray bytes = FileBytes(first);
    // Fatal, because the checks below read fixed positions up to byte 21.
    ASSERT_GT(bytes.size(), 24);
    // The 16-bit values are stored with the low byte first. The second one, 16, is the length of
    // the identifier that follows it at byte 4.
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData()), 3627);
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 2), 16);
    EXPECT_EQ(bytes.mid(4, 16), QByteArrayLiteral("Quarvo-QLQOBJECT"));
    // High and low version byte, together 9.9. These are the two bytes that WithVersion replaces.
    EXPECT_EQ(quint8(bytes[20]), 9);
    EXPECT_EQ(quint8(bytes[21]), 9);

    auto back = CreateRoot<TQClass_SVQ_LayerQuery>();
    back->LoadQuarvoClassFromFile(first, true);
    EXPECT_TRUE(back->Compare_ClassIdenticalWith(query.get()));
    back->SaveQuarvoClassToFile(second);
    EXPECT_EQ(FileBytes(second), bytes);

    // what the loaded query reads is the model that was written
    EXPECT_EQ(back->Definitions()->Clausels()->Clausel(1)->ClauselName(), QStringLiteral("Clay \u00e4\u0416"));
    // Fixed values are compared here because a comparison of two queries would not notice if both
    // had the same wrong content.
    EXPECT_EQ(back->FindLayer(1)->LayerSign()->MainSignIndex(), 12);
    EXPECT_EQ(back->FindGeothermic(1)->Legend()->Count(), 2);
    EXPECT_TRUE(back->FindClassification(1)->OperationID0());
}

TEST_F(LayerQueryFileTest, VersionBranches) {
    auto query = FullLayerQuery();
    query->FindClausel(2)->SetClauselName(QStringLiteral("Clay"));
    // the same body with single-byte strings, as version 8 wrote it
    const QByteArray version8 = AsVersion8(StoredBytes(*query));
    auto back = LoadBytes(version8);
    // The load had to read single-byte strings. A mode left at that setting would make the next
    // load of a current file misread its strings.
    EXPECT_EQ(StreamStringMode, 3);
    EXPECT_TRUE(back->Compare_ClassIdenticalWith(query.get()));

    // newer than 9.9: refused by the header check, nothing read
    auto untouched = FullLayerQuery();
    // Only the version differs from the bytes that loaded correctly above, so the error can come
    // from nothing but the 10.0.
    TQuarvoStream newer(WithVersion(version8, 10, 0));
    EXPECT_EQ(ErrorNumber([&] { untouched->LoadQuarvoClassFromStream(newer); }), 1627);
    // Compared with a second, newly built sample: equality shows that the refused load changed
    // nothing in the query it was called on.
    EXPECT_TRUE(untouched->Compare_ClassIdenticalWith(FullLayerQuery().get()));
    // The wrong identifier has the same length as the right one, so the stored length and the
    // version position still fit and only the name is at fault. The copy is needed because replace
    // works in place.
    TQuarvoStream wrongIdent(QByteArray(version8).replace("QLQOBJECT", "QLQOBJEKT"));
    EXPECT_EQ(ErrorNumber([&] { untouched->LoadQuarvoClassFromStream(wrongIdent); }), 1633);

    // a body cut short fails in every branch and leaves the string mode at Unicode
    for (quint8 hi : {7, 8, 9}) {
        SCOPED_TRACE(hi);
        // Of the 40 bytes the header takes 22. The remaining 18 let the load pass the header check
        // and then run out of data inside the body. Which error that gives depends on the branch,
        // so any error number will do.
        EXPECT_NE(ErrorNumber([&] { LoadBytes(WithVersion(version8, hi, 0).left(40)); }), 0);
        // Checked in each round: the mode has to be set back when an exception leaves the load,
        // not only at its regular end.
        EXPECT_EQ(StreamStringMode, 3);
    }
}

namespace {

// Three texts in a fixed order: the definition, the quantity list and one that stays empty here.
// SearchDef("S%", "3") is later read back as SingleDef S% and SingleQuant 3.
QByteArray SearchDef(const QByteArray& Def, const QByteArray& Quant = {}) {
    return OlderBytes().Obj(3607, OlderBytes().Ansi(Def).Ansi(Quant).Ansi(""));
}

// The entries must already be complete objects with their own class numbers; the list puts its
// number and the collection around them.
QByteArray PartList(quint16 Number, const std::vector<QByteArray>& Entries) {
    return OlderBytes().Obj(Number, OlderBytes().Coll(Entries));
}

// Classifications, generalisations and profile types share this body of id, name and id list. Only
// the class number tells them apart, so a wrong number here yields a different kind of item.
QByteArray Collected(quint16 Number, quint16 Id, const QByteArray& Name, const QByteArray& Ids) {
    return OlderBytes().Obj(Number, OlderBytes().U16(Id).Ansi(Name).Ansi(Ids));
}

// The body carries no field names: the reader goes by order and width alone, so one value too many
// or too few shifts everything after it.
QByteArray OlderPacket(quint16 Id, const QByteArray& Storeys) {
    // After the id, name and layer list "1,2" and a first byte, the flags stand before their
    // values: 1 and 1.5 for MaechtEinzel, 1 and 4 for MaechtSumme, 1 and 3 for AnzahlEinzel. The
    // bytes 1 and 0 then become LegeMaechtFest and MaechtIncZw, 0.5 and 12.25 the limits, 9 the
    // main sign. The expression precedes the result number 88, the reverse of the order in a
    // layer. The reals are exact in binary, so the six-byte form loses nothing.
    return OlderBytes().Obj(3615, OlderBytes()
                                      .U16(Id)
                                      .Ansi("Packet")
                                      .Ansi("1,2")
                                      .U8(0)
                                      .U8(1)
                                      .Real48(1.5)
                                      .U8(1)
                                      .Real48(4)
                                      .U8(1)
                                      .I16(3)
                                      .U8(1)
                                      .U8(0)
                                      .Real48(0.5)
                                      .Real48(12.25)
                                      .U8(0)
                                      .U8(0)
                                      .I16(9)
                                      .U32(0x10)
                                      .U32(0x20)
                                      .Ansi(Storeys)
                                      .Ansi("x*2")
                                      .U32(88));
}

// A version-7 classification file: the older object (3613) whose body starts with the stream header.
QByteArray OlderClassification(quint16 ACalculationID = 7) {
    // Clause 4. After the definition S% with quantity 3 come position 1 (qcpt_main), transition
    // mode 3 (qcpm_must) and the flags 1 and 0: transitions allowed, sequences not. Then G as the
    // must list, 1 for qcp_excl and U as its list. The attributes repeat the pattern with mode 2
    // (qcpa_can), fs, 1 and ms.
    const QByteArray clause = OlderBytes().Obj(3608, OlderBytes()
                                                         .U16(4)
                                                         .Ansi("Sand")
                                                         .I32(77)
                                                         .Ansi("PETRO")
                                                         .Raw(SearchDef("S%", "3"))
                                                         .U8(1)
                                                         .U8(3)
                                                         .U8(1)
                                                         .U8(0)
                                                         .Raw(SearchDef("G"))
                                                         .U8(1)
                                                         .Raw(SearchDef("U"))
                                                         .U8(2)
                                                         .Raw(SearchDef("fs"))
                                                         .U8(1)
                                                         .Raw(SearchDef("ms")));
    // Layer 2. The bytes 2 and 3 become qls_mainonly and qsu_must with the list 5, the 1 becomes
    // qsu_excl with the list 6,7, and the next 3 becomes qlw_zwischen. Sign index 21 and the two
    // colours follow, then the result number 77 and its expression.
    const QByteArray layer = OlderBytes().Obj(3610, OlderBytes()
                                                        .U16(2)
                                                        .Ansi("Sandy")
                                                        .I32(1)
                                                        .Ansi("$4:")
                                                        .U8(2)
                                                        .U8(3)
                                                        .Ansi("5")
                                                        .U8(1)
                                                        .Ansi("6,7")
                                                        .U8(3)
                                                        .I16(21)
                                                        .U32(0xFF)
                                                        .U32(0xFFFFFF)
                                                        .U32(77)
                                                        .Ansi("expr"));
    // Sequence 6. The packet list 1,0,5 contains a 0 and a 1 for which no packet exists in this
    // file; both have to survive the conversion in their places. After main sign 2 and two more
    // values come the result number 99, the depth flag 1 with 2 and 8, then 2 for qlf_end, 1 for
    // qlw_oben and the storey list 2.
    const QByteArray sequence = OlderBytes().Obj(3618, OlderBytes()
                                                           .U16(6)
                                                           .Ansi("Sequence")
                                                           .Ansi("1,0,5")
                                                           .I16(2)
                                                           .U32(3)
                                                           .U32(4)
                                                           .U32(99)
                                                           .U8(1)
                                                           .Real48(2)
                                                           .Real48(8)
                                                           .U8(2)
                                                           .U8(1)
                                                           .Ansi("2"));
    // Basis 1 becomes qlc_paket and 5 the id of that basis; the 12 after the expression becomes
    // GeneralID. Passing 0 as the id produces an item without one.
    const QByteArray calculation =
        OlderBytes().Obj(3626, OlderBytes().U16(ACalculationID).Ansi("Calc").U8(1).U16(5).Ansi("a+b").U16(12));
    OlderBytes body;
    // The header stands inside the outer object here. The two texts after it become ObjectTypeDesc
    // and SignDesc.
    body.RootHeader("Quarvo-QLQOBJECT", 7, 0).Desc9("ABDBSEP3").Desc9("SIGNS");
    // The parts follow in the order in which they are read: clauses, layers, classifications, then
    // the text and the time stamp, then packets and the rest. A part without entries would still
    // have to be written.
    body.Raw(PartList(3609, {clause})).Raw(PartList(3611, {layer}));
    body.Raw(PartList(3620, {Collected(3612, 1, "Sand", "2")}));
    body.Desc9("DIC").F64(45000.5);
    // The two packets differ only in id and storey text, so the empty text of packet 8 can be
    // tested against the filled one of packet 5.
    body.Raw(PartList(3616, {OlderPacket(5, "1,2"), OlderPacket(8, "")}));
    body.Raw(PartList(3621, {Collected(3617, 3, "General", "5,8")}));
    body.Raw(PartList(3619, {sequence}))
        .Raw(PartList(3622, {Collected(3623, 9, "Succession", "6")}))
        .Raw(PartList(3627, {calculation}));
    return OlderBytes().Obj(3613, body).Bytes();
}

} // namespace

// Follows the values of the hand-built file into the current model. Neighbouring values of the
// same kind are mostly chosen to differ, such as the limits 0.5 and 12.25, so a swapped read shows
// up.
TEST_F(LayerQueryFileTest, OlderClassificationConverts) {
    auto query = LoadBytes(OlderClassification());
    EXPECT_EQ(StreamStringMode, 3);
    EXPECT_EQ(query->ObjectTypeDesc(), QStringLiteral("ABDBSEP3"));
    EXPECT_EQ(query->SignDesc(), QStringLiteral("SIGNS"));
    EXPECT_EQ(query->ModifyTimeStamp(), 45000.5);

    const TQClass_SVQ_Clausel* clause = query->FindClausel(4);
    // Fatal, because the lines below dereference the clause; the other items fetched into a
    // pointer are guarded the same way.
    ASSERT_NE(clause, nullptr);
    EXPECT_EQ(clause->ClauselName(), QStringLiteral("Sand"));
    EXPECT_EQ(clause->ClauselField(), QStringLiteral("PETRO"));
    EXPECT_EQ(clause->ClauselDef()->SingleDef(), QStringLiteral("S%"));
    EXPECT_EQ(clause->ClauselDef()->SingleQuant(), QStringLiteral("3"));
    EXPECT_EQ(clause->ClauselTreePos()->ClauselTreePosition(), TSVQ_CodePosTree::qcpt_main);
    EXPECT_EQ(clause->ClauselTransition()->ClauselTransition(), TSVQ_CodePosMain::qcpm_must);
    EXPECT_TRUE(clause->ClauselTransition()->AllowTransition());
    EXPECT_FALSE(clause->ClauselTransition()->AllowSequence());
    EXPECT_EQ(clause->ClauselTransition()->ClauselMainMust()->SingleDef(), QStringLiteral("G"));
    EXPECT_EQ(clause->ClauselTransition()->ClauselMainOE(), TSVQ_CodePosOnlyExcl::qcp_excl);
    EXPECT_EQ(clause->ClauselTransition()->ClauselMainOEDef()->SingleDef(), QStringLiteral("U"));
    EXPECT_EQ(clause->ClauselAttributes()->ClauselAttributes(), TSVQ_CodePosAttr::qcpa_can);
    EXPECT_EQ(clause->ClauselAttributes()->ClauselAttrMust()->SingleDef(), QStringLiteral("fs"));
    EXPECT_EQ(clause->ClauselAttributes()->ClauselAttrOE(), TSVQ_CodePosOnlyExcl::qcp_excl);
    EXPECT_EQ(clause->ClauselAttributes()->ClauselAttrOEDef()->SingleDef(), QStringLiteral("ms"));

    const TQClass_SVQ_Layer* layer = query->FindLayer(2);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->LayerDef(), QStringLiteral("$4:"));
    EXPECT_EQ(layer->LayerSearch()->LayerSearch(), TSVQ_LayerSearch::qls_mainonly);
    EXPECT_EQ(layer->LayerSearch()->LayerSub(), TSVQ_LayerSub::qsu_must);
    EXPECT_EQ(layer->LayerSearch()->LayerSubMust()->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("5"));
    EXPECT_EQ(layer->LayerSearch()->LayerSubOE(), TSVQ_LayerSubOnlyExcl::qsu_excl);
    EXPECT_EQ(layer->LayerSearch()->LayerSubOEDef()->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("6,7"));
    EXPECT_EQ(layer->LayerGroundWater()->GroundWater(), TSVQ_GrundWasser::qlw_zwischen);
    // The older layer stores neither a sign type nor a table. The conversion supplies both: the
    // vector type, and the table SIGNS from the text at the head of the file.
    EXPECT_EQ(layer->LayerSign()->SignDefs()->SignType(), TQLBT_FillType::FTQL_Vector);
    EXPECT_EQ(layer->LayerSign()->SignDefs()->SignTab(), QStringLiteral("SIGNS"));
    EXPECT_EQ(layer->LayerSign()->MainSignIndex(), 21);
    EXPECT_EQ(layer->LayerSign()->Colors()->SignColor(), 0xFFu);
    EXPECT_EQ(layer->LayerSign()->Colors()->BackColor(), 0xFFFFFFu);
    EXPECT_EQ(layer->LayerResult()->ResultGUID(), 77u);
    EXPECT_EQ(layer->LayerResult()->ResultExpression(), QStringLiteral("expr"));

    const TQClass_SVQ_Paket* packet = query->FindPaket(5);
    ASSERT_NE(packet, nullptr);
    EXPECT_EQ(packet->LayerList()->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("1,2"));
    EXPECT_TRUE(packet->PaketThickness()->LegeMaechtFest());
    // The bytes for the two flags are 1 and 0, so reading them in the wrong order would fail both
    // checks.
    EXPECT_FALSE(packet->PaketThickness()->MaechtIncZw());
    EXPECT_DOUBLE_EQ(packet->PaketThickness()->MinMaecht(), 0.5);
    EXPECT_DOUBLE_EQ(packet->PaketThickness()->MaxMaecht(), 12.25);
    EXPECT_TRUE(packet->PaketGeneral()->UseMaechtEinzel());
    EXPECT_DOUBLE_EQ(packet->PaketGeneral()->MaechtEinzel(), 1.5);
    EXPECT_DOUBLE_EQ(packet->PaketGeneral()->MaechtSumme(), 4);
    EXPECT_EQ(packet->PaketGeneral()->AnzahlEinzel(), 3);
    EXPECT_EQ(packet->PaketStockwerk()->StockwerkList()->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("1,2"));
    EXPECT_EQ(packet->PaketSign()->MainSignIndex(), 9);
    EXPECT_EQ(packet->PaketResult()->ResultGUID(), 88u);
    EXPECT_EQ(packet->PaketResult()->ResultExpression(), QStringLiteral("x*2"));
    // an empty storey text: no storey restriction
    ASSERT_NE(query->FindPaket(8), nullptr);
    // Splitting an empty text must not leave an entry such as 0 behind, since a list with one
    // entry would count as a restriction.
    EXPECT_EQ(query->FindPaket(8)->PaketStockwerk()->StockwerkList()->Count(), 0);

    const TQClass_SVQ_Folge* sequence = query->FindFolge(6);
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(sequence->PaketList()->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("1,0,5"));
    EXPECT_TRUE(sequence->FolgeDepth()->TiefenCheck());
    EXPECT_DOUBLE_EQ(sequence->FolgeDepth()->TiefeMax(), 8);
    EXPECT_EQ(sequence->FolgeDepth()->TiefenBereich(), TSVQ_FolgenTiefe::qlf_end);
    EXPECT_EQ(sequence->FolgeGroundWater()->GroundWater(), TSVQ_GrundWasser::qlw_oben);
    EXPECT_EQ(sequence->FolgeStockwerk()->StockwerkList()->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("2"));
    EXPECT_EQ(sequence->FolgeSign()->MainSignIndex(), 2);
    EXPECT_EQ(sequence->FolgeResult()->ResultGUID(), 99u);

    EXPECT_EQ(query->FindClassification(1)->IDs()->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("2"));
    EXPECT_EQ(query->FindGeneralisation(3)->IDs()->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("5,8"));
    // The older item stores no operation type, so this value can only follow from the kind of item
    // or the list it stood in.
    EXPECT_EQ(query->FindGeneralisation(3)->OperationType(), TSVQ_Operation::qlqo_general);
    EXPECT_EQ(query->FindProfileType(9)->OperationName(), QStringLiteral("Succession"));
    const TQClass_SVQ_Calculation* calculation = query->FindCalculation(7);
    ASSERT_NE(calculation, nullptr);
    EXPECT_EQ(calculation->CalculationBasis(), TSVQ_CalcBasis::qlc_paket);
    EXPECT_EQ(calculation->BasisID(), 5);
    EXPECT_EQ(calculation->GeneralID(), 12);
    EXPECT_EQ(calculation->Expression(), QStringLiteral("a+b"));

    // an older item without id takes the first free one
    EXPECT_EQ(LoadBytes(OlderClassification(0))->Execute()->Calculations()->Calculation(0)->CalculationID(), 1);

    // the converted query is stored as a current file and reads back the same
    auto again = LoadBytes(StoredBytes(*query));
    // Storing the converted query also shows that the conversion fills in all the current format
    // needs to write and read it.
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(query.get()));
}

// Writes the seeds of the layer-query file reader's fuzz target into the folder QUARVO_WRITE_FUZZ_SEEDS names
// (tests/fuzz/corpus/layerqueryfile); without it there is nothing to do.
TEST_F(LayerQueryFileTest, FuzzSeeds) {
    // An unset variable and an empty one both give an empty text, and the test is skipped before
    // anything is written.
    const QString folder = qEnvironmentVariable("QUARVO_WRITE_FUZZ_SEEDS");
    if (folder.isEmpty()) GTEST_SKIP() << "QUARVO_WRITE_FUZZ_SEEDS names no folder";
    // The fatal assertion needs a function without a result and leaves only this lambda: if one
    // file cannot be opened, the test fails but the remaining seeds are still written. Existing
    // files are overwritten; the folder itself is not created.
    auto write = [&](const char* AName, const QByteArray& ABytes) {
        QFile file(folder + QLatin1Char('/') + QString::fromLatin1(AName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ABytes);
    };
    const QByteArray full = StoredBytes(*FullLayerQuery());
    auto latin = FullLayerQuery();
    // As in the version test, the name has to fit into single-byte strings.
    latin->FindClausel(2)->SetClauselName(QStringLiteral("Clay"));
    const QByteArray version8 = AsVersion8(StoredBytes(*latin));
    // Whole files lead into the version branches, the 10.0 file into the refusal, and the
    // shortened ones into the end of the data in the middle of a load.
    write("full-version-9.9.QLQ", full);
    write("full-version-8.QLQ", version8);
    write("older-version-7.QLQ", OlderClassification());
    write("newer-version-10.QLQ", WithVersion(full, 10, 0));
    write("cut-version-9.9.QLQ", full.left(full.size() / 2));
    write("cut-version-8.QLQ", version8.left(version8.size() / 3));
    write("cut-older-version-7.QLQ", OlderClassification().left(120));
}

namespace {

// The stored layout of an object, read off the loaded object (a store writes its items in order): each item as
// "number:item code", a child object as "number:#class".
QString Layout(const TQ_Quarvo& AObject) {
    // For a query this gives, for example, "1:2 2:2 3:9 4:#855 5:#856": two strings, a date and
    // two child objects. An item that is neither an object nor a property is left out, which would
    // show as a gap in the numbers.
    QStringList items;
    for (const TQ_Object* item : AObject.Items()) {
        if (const auto* child = dynamic_cast<const TQ_Quarvo*>(item))
            items << QStringLiteral("%1:#%2").arg(child->Ident()).arg(child->QuarvoClassRegGUID());
        else if (const auto* property = dynamic_cast<const TQ_Property*>(item))
            items << QStringLiteral("%1:%2").arg(property->Ident()).arg(property->GetItemCode());
    }
    return items.join(QLatin1Char(' '));
}

// Walks the object tree, the parent before its children, and notes one layout per class number.
void CollectLayouts(const TQ_Quarvo& AObject, std::map<int, QString>& ALayouts) {
    // emplace keeps the first entry, so further objects of a class already met are not compared
    // with it. Their children are still visited.
    ALayouts.emplace(AObject.QuarvoClassRegGUID(), Layout(AObject));
    for (const TQ_Object* item : AObject.Items())
        if (const auto* child = dynamic_cast<const TQ_Quarvo*>(item)) CollectLayouts(*child, ALayouts);
}

} // namespace

// Every class of the model stores its items with their numbers and value kinds (string 2, byte 3, signed 16-bit 4,
// signed 32-bit 5, unsigned 16-bit 6, unsigned 32-bit 7, real 8, date 9, child #class).
TEST_F(LayerQueryFileTest, StoredLayoutOfEveryClass) {
    // The sample query must hold at least one object of each class listed below; a class it lacks
    // fails the test.
    auto loaded = LoadBytes(StoredBytes(*FullLayerQuery()));
    std::map<int, QString> layouts;
    CollectLayouts(*loaded, layouts);
    // Adding, removing or retyping a stored item changes the line of its class, and with it the
    // file format. Classes that appear only as children, such as #756 or #207, have no line of
    // their own and are not checked.
    const std::map<int, QString> expected = {
        {857, "1:2 2:2 3:9 4:#855 5:#856"},
        {855, "1:#756 2:#761 3:#766 4:#769"},
        {856, "1:#854 2:#858 3:#859 4:#852 5:#861"},
        {748, "1:6 2:2 3:2 4:#747 5:#753 6:#754 7:#755"},
        {747, "1:2 2:2 3:2"},
        {753, "1:3"},
        {754, "1:3 2:3 3:3 4:#747 5:3 6:#747"},
        {755, "1:3 2:#747 3:3 4:#747"},
        {757, "1:6 2:2 3:2 4:#758 5:#759 6:#103 7:#760"},
        {758, "1:3 2:3 3:#207 4:3 5:#207"},
        {759, "1:3"},
        {760, "1:7 2:2 3:2"},
        {762, "1:6 2:2 3:#207 4:#763 5:#764 6:#765 7:#103 8:#760"},
        {763, "1:3 2:3 3:8 4:8"},
        {764, "1:3 2:8 3:3 4:8 5:3 6:4"},
        {765, "1:#207"},
        {767, "1:3 2:8 3:8 4:3"},
        {768, "1:6 2:2 3:#207 4:#767 5:#759 6:#765 7:#103 8:#760"},
        {853, "1:6 2:2 3:#207"},
        {851, "1:6 2:2 3:3 4:6 5:6 6:2 7:#207"},
        {860, "1:6 2:2 3:3 4:6 5:2 6:2 7:#865 8:#871 9:2"},
        {870, "1:3 2:8 3:3 4:8 5:#103"},
        {103, "1:#101 2:#102"},
        {101, "1:3 2:2 3:#100 4:#100 5:#100 6:#100 7:#100 8:6 9:6 10:6 11:6"},
        {100, "1:6 2:3"},
        {102, "1:3 2:5 3:5 4:3 5:3"},
    };
    // The loop runs over the expected classes, so a class found in the query without a line in the
    // table goes unnoticed.
    for (const auto& [number, layout] : expected) {
        SCOPED_TRACE(number);
        // Fatal, because at() throws on a missing key; this way the trace names the class number
        // that was not found.
        ASSERT_TRUE(layouts.count(number));
        EXPECT_EQ(layouts.at(number), QString::fromLatin1(layout.toLatin1()));
    }
}
