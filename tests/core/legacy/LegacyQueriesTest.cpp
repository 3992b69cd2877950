// Older classifications (layer queries) and object queries, read from byte strings built after their stored layouts.
#include "../StreamTestClasses.h"

#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyQueries.h"
#include "platform/ScopedValue.h"
#include "support/OlderStreamBuilder.h"
#include "support/QuarvoTest.h"

#include "ReadOlder.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Just the definition text varies. It is what the tests compare to tell which of a clause's search
// definitions landed in which member.
QByteArray SearchDef(const QByteArray& Def) {
    return OlderBytes().Obj(3607, OlderBytes().Ansi(Def).Ansi("q").Ansi("fz"));
}

// The clause has several places for a search definition, and they are filled differently on
// purpose: three hold real ones with the texts def, must and attr, one holds none, and the last
// holds an object of class 71. The reader has to keep its position in the stream through all of
// them.
QByteArray Clausel() {
    return OlderBytes().Obj(3608, OlderBytes()
                                      .U16(1)
                                      .Ansi("Clause")
                                      .I32(3)
                                      .Ansi("FIELD")
                                      .Raw(SearchDef("def"))
                                      .U8(2)
                                      .U8(3)
                                      .U8(1)
                                      .U8(0)
                                      .Raw(SearchDef("must"))
                                      .U8(1)
                                      .None()
                                      .U8(3)
                                      .Raw(SearchDef("attr"))
                                      .U8(0)
                                      .Obj(71, OlderBytes().I16(1)));
}

// The layer record carries no version number of its own. Its length depends on the version in the
// root header of the classification around it, so Major must be the same for both or the reader
// loses its place.
QByteArray Layer(int Major) {
    OlderBytes body;
    body.U16(2).Ansi("Layer").I32(1).Ansi("G").U8(2).U8(3).Ansi("must").U8(1).Ansi("oe").U8(3).I16(-4).U32(0xFF).U32(
        0xFFFFFF);
    // From version 2 on a number and an expression are appended. The reader must not look for them
    // in version 1, where the next bytes already belong to whatever follows the layer.
    if (Major > 1) body.U32(77).Ansi("expr");
    return OlderBytes().Obj(3610, body);
}

// Classes, generals and successions share one layout of ID, name and ID list. The class number
// alone decides which type is created.
QByteArray Collected(quint16 Number, quint16 Id, const QByteArray& Name) {
    return OlderBytes().Obj(Number, OlderBytes().U16(Id).Ansi(Name).Ansi("1,2"));
}

// Takes no version, because the packet is written alike in each version that stores it. The
// fractions 1.5, 0.5 and 12.25 are exact in binary, so they survive the conversion from the
// six-byte Real48 to double.
QByteArray Paket() {
    return OlderBytes().Obj(3615, OlderBytes()
                                      .U16(5)
                                      .Ansi("Packet")
                                      .Ansi("1;2")
                                      .U8(0)
                                      .U8(1)
                                      .Real48(1.5)
                                      .U8(0)
                                      .Real48(0)
                                      .U8(1)
                                      .I16(3)
                                      .U8(1)
                                      .U8(0)
                                      .Real48(0.5)
                                      .Real48(12.25)
                                      .U8(0)
                                      .U8(0)
                                      .I16(9)
                                      .U32(1)
                                      .U32(2)
                                      .Ansi("S1")
                                      .Ansi("x>1")
                                      .U32(88));
}

QByteArray Folge(int Major) {
    OlderBytes body;
    body.U16(6).Ansi("Sequence").Ansi("1,5").I16(2).U32(3).U32(4).U32(99).U8(1).Real48(2).Real48(8).U8(2).U8(1);
    // The last string exists from version 6 on. In version 5 the sequence ends with the byte
    // before it.
    if (Major > 5) body.Ansi("S9");
    return OlderBytes().Obj(3618, body);
}

QByteArray Calculation(int Major) {
    OlderBytes body;
    body.U16(7).Ansi("Calc").U8(3).U16(5).Ansi("a+b");
    // Version 7 appends the number of a general; before that the formula is the last field.
    if (Major > 6) body.U16(12);
    return OlderBytes().Obj(3626, body);
}

// The list of class Number holding the entries (for the plain lists of older versions: a TColl).
QByteArray PartList(quint16 Number, const std::vector<QByteArray>& Entries) {
    // The collection is nested inside the list object, and after loading it is reached through the
    // Objekte member of that list.
    return OlderBytes().Obj(Number, OlderBytes().Coll(Entries));
}

// A classification of that major version with one clause, one layer, two classes, one packet, one general, one
// sequence, one succession and one calculation, each where the version stores it.
QByteArray Classification(int Major) {
    // The parts carry no tags that would let a reader search for them, so the order of the
    // statements below is the file layout. A part moved here would be read as its neighbour.
    OlderBytes body;
    body.RootHeader("Quarvo-QLQOBJECT", quint8(Major), 0).Desc9("KLASS").Desc9("SIGNS");
    body.Raw(PartList(3609, {Clausel()})).Raw(PartList(3611, {Layer(Major)}));
    const std::vector<QByteArray> classes = {Collected(3612, 1, "Sand"), Collected(3612, 2, "Clay")};
    // Version 4 changed the form, not the content: before it the classes are a bare collection,
    // from then on a list object of class 3620 around the same entries. The generals further down
    // change in the same way.
    Major > 3 ? body.Raw(PartList(3620, classes)) : body.Coll(classes);
    // The number 45000.5 is exact in a double, so the test may compare it without a tolerance.
    if (Major > 1) body.Desc9("DIC").F64(45000.5);
    if (Major > 2) {
        body.Raw(PartList(3616, {Paket()}));
        const std::vector<QByteArray> generals = {Collected(3617, 3, "General")};
        Major > 3 ? body.Raw(PartList(3621, generals)) : body.Coll(generals);
    }
    if (Major > 4)
        body.Raw(PartList(3619, {Folge(Major)}))
            .Raw(PartList(3622, {Collected(3623, 4, "Succession")}))
            .Raw(PartList(3627, {Calculation(Major)}));
    return OlderBytes().Obj(3613, body);
}

// The type byte decides whether the two group lists follow at all. For another type they are left
// out entirely, not written as empty collections, so a reader has to know the type before it goes
// on.
QByteArray ObjQuery(int Major, TQQ_ObjQueryType Type, quint8 SortOrder) {
    // The sort order is a parameter so that a value outside the expected range can be stored as
    // well.
    const QByteArray field = OlderBytes().Obj(3604, OlderBytes().Ansi("DEPTH").Ansi("Depth").U8(SortOrder));
    const QByteArray andClause = OlderBytes().Obj(3602, OlderBytes().Ansi("LOC.NAME").Ansi("LIKE 'B%'"));
    // The condition is nested two deep: a collection of OR clauses, each holding a collection of
    // AND clauses. Here there is one of each.
    const QByteArray query = OlderBytes().Obj(3605, OlderBytes()
                                                        .Ansi("Q1")
                                                        .Ansi("LOC")
                                                        .Coll({OlderBytes().Obj(3603, OlderBytes().Coll({andClause}))})
                                                        .Coll({field})
                                                        .U8(1)
                                                        .Ansi("SELECT 1"));
    OlderBytes body;
    body.RootHeader("Quarvo30-LOCMESQUERY", quint8(Major), 0).Ansi("Query").U8(1).U8(quint8(Type)).U8(3).U8(1);
    body.Coll({query});
    if (Type == TQQ_ObjQueryType::lqt_Group) {
        body.Coll({OlderBytes().Obj(3600, OlderBytes().I16(1).I16(2).Short("P1", 6).I16(7).Ansi("B1"))});
        // This list mixes two classes. The first entry is a 3614 object and the second a plain
        // 3601 identifier, so code that walks it must check the type of an entry before using it.
        body.Coll({OlderBytes().Obj(3614, OlderBytes().U8(2).I16(4).Short("P10007BRG001", 16).Ansi("Point")),
                   OlderBytes().Obj(3601, OlderBytes().I16(5).I16(6).Short("P10007BRG002", 16).Ansi("Mes"))});
    }
    // Version 2 adds the sort byte and the selection. The selection has its own root header inside
    // the query and is stored with no entries.
    if (Major > 1)
        body.U8(2).Obj(2132, OlderBytes().RootHeader("Quarvo30-Selection", 1, 0).Raw(OlderBytes::CollBody({})));
    return OlderBytes().Obj(3606, body);
}

class LegacyQueriesTest : public QuarvoTest {};

} // namespace

TEST_F(LegacyQueriesTest, ClassificationVersions) {
    // Each version after the first changes the layout: 2 adds the dictionary, time stamp and layer
    // extras, 3 the packets and generals, 4 the list objects in place of bare collections, 5 the
    // sequences, successions and calculations, 6 the last string of a sequence, 7 the general of a
    // calculation. Running all seven puts a check on both sides of every step.
    for (int major = 1; major <= 7; ++major) {
        SCOPED_TRACE(major);
        auto classification = ReadOlder<TSVQ_Classification>(Classification(major));
        ASSERT_NE(classification, nullptr);
        EXPECT_EQ(classification->Descriptor, QStringLiteral("KLASS"));
        EXPECT_EQ(classification->SignDesc, QStringLiteral("SIGNS"));

        // the classes are held by a TSVQ_Klassen in every version, in their stored order
        ASSERT_NE(classification->CLKlassen, nullptr);
        // Going through Objekte works the same for versions 1 to 3, where the file has just a bare
        // collection, because the reader wraps it.
        const TColl& classes = *classification->CLKlassen->Objekte;
        ASSERT_EQ(classes.Count(), 2);
        EXPECT_EQ(classes.AtAs<TSVQ_Klass>(0)->ObjName, QStringLiteral("Sand"));
        EXPECT_EQ(classes.AtAs<TSVQ_Klass>(1)->IDList, QStringLiteral("1,2"));

        // Members that the version does not store must keep their empty or zero defaults rather
        // than pick up bytes of the next part.
        EXPECT_EQ(classification->GUDicDesc, major > 1 ? QStringLiteral("DIC") : QString());
        EXPECT_EQ(classification->ModiTimeStamp, major > 1 ? 45000.5 : 0.0);
        const auto* layer = classification->CLLayers->Objekte->AtAs<TSVQ_Layer>(0);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->LayerSignIdx, -4);
        EXPECT_EQ(layer->LayerWasser, TSVQ_GrundWasser::qlw_zwischen);
        EXPECT_EQ(layer->LayerGUID, major > 1 ? 77u : 0u);
        EXPECT_EQ(layer->LayerExpr, major > 1 ? QStringLiteral("expr") : QString());

        // Versions 1 and 2 store neither part, yet the lists have to exist and be empty. Callers
        // can then count them without asking for the version.
        ASSERT_TRUE(classification->CLPakete && classification->CLGenerals);
        EXPECT_EQ(classification->CLPakete->Objekte->Count(), major > 2 ? 1 : 0);
        EXPECT_EQ(classification->CLGenerals->Objekte->Count(), major > 2 ? 1 : 0);
        if (major > 2) {
            const auto* packet = classification->CLPakete->Objekte->AtAs<TSVQ_Paket>(0);
            ASSERT_NE(packet, nullptr);
            EXPECT_DOUBLE_EQ(packet->MaxMaecht, 12.25);
            EXPECT_EQ(packet->PaketGUID, 88u);
            EXPECT_EQ(classification->CLGenerals->Objekte->AtAs<TSVQ_General>(0)->ObjID, 3);
        }

        // The same holds for the parts that came with version 5: in version 4 the three lists are
        // there with a count of 0.
        ASSERT_TRUE(classification->CLFolgen && classification->CLAbfolgen && classification->CLCalculations);
        EXPECT_EQ(classification->CLFolgen->Objekte->Count(), major > 4 ? 1 : 0);
        EXPECT_EQ(classification->CLAbfolgen->Objekte->Count(), major > 4 ? 1 : 0);
        EXPECT_EQ(classification->CLCalculations->Objekte->Count(), major > 4 ? 1 : 0);
        if (major > 4) {
            const auto* sequence = classification->CLFolgen->Objekte->AtAs<TSVQ_Folge>(0);
            ASSERT_NE(sequence, nullptr);
            EXPECT_EQ(sequence->TiefenBereich, TSVQ_FolgenTiefe::qlf_end);
            EXPECT_EQ(sequence->StockNrList, major > 5 ? QStringLiteral("S9") : QString());
            const auto* calculation = classification->CLCalculations->Objekte->AtAs<TSVQ_Calculation>(0);
            ASSERT_NE(calculation, nullptr);
            EXPECT_EQ(calculation->CalcBasis, TSVQ_CalcBasis::qlc_MultiClassification);
            // The calculation itself is present from version 5, so in versions 5 and 6 it loads
            // with a GeneralID of 0.
            EXPECT_EQ(calculation->GeneralID, major > 6 ? 12 : 0);
        }
    }
}

TEST_F(LegacyQueriesTest, ClauseAndDamagedPlainLists) {
    // The layout of a clause does not depend on the version, so one version is enough here.
    auto classification = ReadOlder<TSVQ_Classification>(Classification(4));
    ASSERT_NE(classification, nullptr);
    const auto* clause = classification->CLClausels->Objekte->AtAs<TSVQ_Clausel>(0);
    ASSERT_NE(clause, nullptr);
    EXPECT_EQ(clause->ClauselDef->SingleDef, QStringLiteral("def"));
    EXPECT_EQ(clause->ClauselTree, TSVQ_CodePosTree::qcpt_attr);
    EXPECT_EQ(clause->ClauselMain, TSVQ_CodePosMain::qcpm_must);
    EXPECT_TRUE(clause->ClauselMainUeb);
    EXPECT_EQ(clause->ClauselMainMust->SingleDef, QStringLiteral("must"));
    // A none in the stream stays a null pointer. Code that uses this definition has to test for
    // it.
    EXPECT_EQ(clause->ClauselMainOEDef, nullptr);
    EXPECT_EQ(clause->ClauselAttr, TSVQ_CodePosAttr::qcpa_must);
    EXPECT_EQ(clause->ClauselAttrOEDef, nullptr); // another class in place of a search definition

    // a version-3 file whose plain class list is none, or another class: an empty TSVQ_Klassen
    for (const QByteArray& stored : {OlderBytes().None().Bytes(), OlderBytes().Obj(71, OlderBytes().I16(1)).Bytes()}) {
        OlderBytes body;
        // The two none objects stand for the clause and layer lists. The bytes under test then
        // take the place of the classes and, after the dictionary, time stamp and packets, that of
        // the generals. Version 3 is the one version that has both parts as bare collections.
        body.RootHeader("Quarvo-QLQOBJECT", 3, 0).Desc9("K").Desc9("S").None().None().Raw(stored);
        body.Desc9("").F64(0).None().Raw(stored);
        auto damaged = ReadOlder<TSVQ_Classification>(OlderBytes().Obj(3613, body));
        ASSERT_NE(damaged, nullptr);
        // Neither a none nor a foreign object may leave a null list: Objekte is reached here
        // without a test of the pointers before it.
        EXPECT_EQ(damaged->CLKlassen->Objekte->Count(), 0);
        EXPECT_EQ(damaged->CLGenerals->Objekte->Count(), 0);
        // The packets are a list object in the file, not a bare collection, so nothing is wrapped
        // and a stored none remains null. This differs from versions 1 and 2, where the packets
        // are not stored and an empty list is supplied.
        EXPECT_EQ(damaged->CLPakete, nullptr);
    }
}

TEST_F(LegacyQueriesTest, ObjectQueries) {
    struct Case {
        int Major;
        TQQ_ObjQueryType Type;
        quint8 SortOrder, ExpectedSortOrder;
    };
    // The sort order 7 has to be read as 2, while 1 and 2 come back unchanged. The third case has
    // a type without group lists; a reader expecting them would take the sort byte and the
    // selection for a collection.
    for (const Case& c : {Case{1, TQQ_ObjQueryType::lqt_Group, 7, 2}, Case{2, TQQ_ObjQueryType::lqt_Group, 1, 1},
                          Case{2, TQQ_ObjQueryType::lqt_MultiPrjSQL, 2, 2}}) {
        // Version and type are packed into one number, so the two version 2 cases can be told
        // apart in a failure message.
        SCOPED_TRACE(c.Major * 10 + int(c.Type));
        auto query = ReadOlder<TQQ_ObjQuery>(ObjQuery(c.Major, c.Type, c.SortOrder));
        ASSERT_NE(query, nullptr);
        EXPECT_EQ(query->LocQueryName, QStringLiteral("Query"));
        EXPECT_EQ(query->ObjQuerySubType, TQQ_ObjQuerySubType::lqst_MES);
        EXPECT_EQ(query->ObjQueryType, c.Type);
        EXPECT_EQ(query->ObjQueryArt, TQQ_ObjQueryArt::lqa_InvTypes);
        EXPECT_TRUE(query->ShowValues);
        const auto* part = query->TeilAbfragen->AtAs<TQQ_Abfrage>(0);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->VisFields->AtAs<TQQ_VisualField>(0)->SortOrder, c.ExpectedSortOrder);
        EXPECT_EQ(part->Where->AtAs<TQQ_OrClausel>(0)->AndClausels->AtAs<TQQ_AndClausel>(0)->Clausel,
                  QStringLiteral("LIKE 'B%'"));
        EXPECT_TRUE(part->UseAlternateSQL);

        const bool group = c.Type == TQQ_ObjQueryType::lqt_Group;
        // For a query that is no group the lists were never in the stream, but they must still
        // exist with a count of 0.
        EXPECT_EQ(query->QueryPrjList->Count(), group ? 1 : 0);
        EXPECT_EQ(query->QueryObjList->Count(), group ? 2 : 0);
        if (group) {
            const auto* location = query->QueryPrjList->AtAs<TQQ_Location>(0);
            ASSERT_NE(location, nullptr);
            EXPECT_EQ(location->QuIdx, 1); // QuIdx is stored before FPrjIdx
            EXPECT_EQ(location->FPrjIdx, 2);
            EXPECT_EQ(location->FPrjID, QStringLiteral("P1"));
            // In the 3614 object the identifier is held by a nested InvIDObj, while the 3601 entry
            // checked next is an identifier itself.
            EXPECT_EQ(query->QueryObjList->AtAs<TQQ_Object>(0)->InvIDObj->FInvID, QStringLiteral("P10007BRG001"));
            const auto* point = query->QueryObjList->AtAs<TQQ_InvID>(1);
            ASSERT_NE(point, nullptr);
            EXPECT_EQ(point->QuIdx, 5);
            EXPECT_EQ(point->InvIDAsString(), QStringLiteral("P10007BRG002"));
        }
        // Version 1 has no sort byte and gives 0. The selection checked below is likewise missing
        // there, but an empty one has to be supplied.
        EXPECT_EQ(query->TeilQuerySortO, c.Major > 1 ? 2 : 0);
        ASSERT_NE(query->Selections, nullptr);
        EXPECT_EQ(query->Selections->Count(), 0);
    }
}
