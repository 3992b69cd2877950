// A layer query with every kind of item, and the class-file bytes the tests and the fuzz seeds use.
#pragma once

#include "core/TQClass_StringList.h"
#include "definitions/TQClass_GraphicSign.h"
#include "queries/layerqueries/TQ_SVQ_Clausel.h"
#include "queries/layerqueries/TQ_SVQ_Execute.h"
#include "queries/layerqueries/TQ_SVQ_Geothermic.h"
#include "queries/layerqueries/TQ_SVQ_Layer.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"

#include <QtEndian>

#include <functional>
#include <memory>
#include <stdexcept>

namespace quarvo::test {

// Clause settings for the tables of clause tests: the definition alone, or the definition S with one rule.
using TClauseSetup = std::function<void(TQClass_SVQ_Clausel&)>;

// The returned function copies the pointers, not the characters, and converts them when it runs.
// The texts must therefore live at least as long as the setup, as string literals do.
inline TClauseSetup ClauseDef(const char* ADef, const char* AQuant = "", const char* AFZ = "") {
    return [=](TQClass_SVQ_Clausel& C) {
        C.ClauselDef()->SetSingleDef(QString::fromLatin1(ADef));
        C.ClauselDef()->SetSingleQuant(QString::fromLatin1(AQuant));
        C.ClauselDef()->SetSingleFZ(QString::fromLatin1(AFZ));
    };
}

// The definition S comes first, so the clause has something to match and the tree position is the
// one rule that differs between cases.
inline TClauseSetup ClausePosition(TSVQ_CodePosTree APos) {
    return [=](TQClass_SVQ_Clausel& C) {
        C.ClauselDef()->SetSingleDef(QStringLiteral("S"));
        C.ClauselTreePos()->SetClauselTreePosition(APos);
    };
}

// The defaults leave both code lists empty and the mode at qcp_only, so a case spells out just the
// settings it varies. Empty texts are still set, not skipped.
inline TClauseSetup ClauseTransition(TSVQ_CodePosMain AMode, bool ATransition, bool ASequence, const char* AMust = "",
                                     const char* AOE = "",
                                     TSVQ_CodePosOnlyExcl AOEMode = TSVQ_CodePosOnlyExcl::qcp_only) {
    return [=](TQClass_SVQ_Clausel& C) {
        C.ClauselDef()->SetSingleDef(QStringLiteral("S"));
        TQClass_SVQ_ClauselTransition* t = C.ClauselTransition();
        t->SetClauselTransition(AMode);
        t->SetAllowTransition(ATransition);
        t->SetAllowSequence(ASequence);
        t->ClauselMainMust()->SetSingleDef(QString::fromLatin1(AMust));
        t->ClauselMainOEDef()->SetSingleDef(QString::fromLatin1(AOE));
        t->SetClauselMainOE(AOEMode);
    };
}

// Built like ClauseTransition, but it fills the clause's attribute rules and leaves its transition
// rules as they were created.
inline TClauseSetup ClauseAttributes(TSVQ_CodePosAttr AMode, const char* AMust = "", const char* AOE = "",
                                     TSVQ_CodePosOnlyExcl AOEMode = TSVQ_CodePosOnlyExcl::qcp_only) {
    return [=](TQClass_SVQ_Clausel& C) {
        C.ClauselDef()->SetSingleDef(QStringLiteral("S"));
        TQClass_SVQ_ClauselAttributes* a = C.ClauselAttributes();
        a->SetClauselAttributes(AMode);
        a->ClauselAttrMust()->SetSingleDef(QString::fromLatin1(AMust));
        a->ClauselAttrOEDef()->SetSingleDef(QString::fromLatin1(AOE));
        a->SetClauselAttrOE(AOEMode);
    };
}

// The clause is created inside the query's collection, and the plain pointer returned serves for
// further settings; the caller does not delete it. No id is set here, so references such as $1: in
// layer definitions count on the order in which clauses are added.
inline TQClass_SVQ_Clausel* AddClause(TQClass_SVQ_LayerQuery& Q, const QString& AName, const QString& ADef) {
    auto* clause = Q.Definitions()->Clausels()->AddClassToCollection<TQClass_SVQ_Clausel>();
    clause->SetClauselName(AName);
    clause->SetClauselField(QStringLiteral("PETRO"));
    clause->ClauselDef()->SetSingleDef(ADef);
    return clause;
}

// ADef names clauses by number between $ and a colon, for example "$1: AND NOT $2:", so the
// clauses it refers to belong in the same query.
inline TQClass_SVQ_Layer* AddLayer(TQClass_SVQ_LayerQuery& Q, const QString& AName, const QString& ADef) {
    auto* layer = Q.Definitions()->Layers()->AddClassToCollection<TQClass_SVQ_Layer>();
    layer->SetLayerName(AName);
    layer->SetLayerDef(ADef);
    return layer;
}

// ALayers is a comma-separated list of layer ids, such as "1,2".
inline TQClass_SVQ_Paket* AddPacket(TQClass_SVQ_LayerQuery& Q, const QString& AName, const QString& ALayers) {
    auto* packet = Q.Definitions()->Pakete()->AddClassToCollection<TQClass_SVQ_Paket>();
    packet->SetPaketName(AName);
    packet->LayerList()->SetSeparatedIDs(ALayers, QLatin1Char(','), false, false);
    return packet;
}

// APackets is a list in which order and repetition count: FullLayerQuery passes "1,0,1", with
// packet 1 at both ends.
inline TQClass_SVQ_Folge* AddSequence(TQClass_SVQ_LayerQuery& Q, const QString& AName, const QString& APackets) {
    auto* sequence = Q.Definitions()->Folgen()->AddClassToCollection<TQClass_SVQ_Folge>();
    sequence->SetFolgeName(AName);
    sequence->PaketList()->SetSeparatedIDs(APackets, QLatin1Char(','), false, false);
    return sequence;
}

// Takes the list instead of the query, so the same helper fills classifications, generalisations
// and profile types. What the ids in AIDs refer to depends on the list passed.
inline TQClass_SVQ_Operation* AddOperation(TQClass_SVQ_OperationList* AList, const QString& AName,
                                           const QString& AIDs) {
    auto* operation = AList->AddClassToCollection<TQClass_SVQ_Operation>();
    operation->SetOperationName(AName);
    operation->IDs()->SetSeparatedIDs(AIDs, QLatin1Char(','), false, false);
    return operation;
}

// ABasis and ABasisID belong together: the basis tells which kind of item the id is looked up in,
// so qlc_layer with 1 means layer 1.
inline TQClass_SVQ_Calculation* AddCalculation(TQClass_SVQ_LayerQuery& Q, const QString& AName, TSVQ_CalcBasis ABasis,
                                               quint16 ABasisID) {
    auto* calculation = Q.Execute()->Calculations()->AddClassToCollection<TQClass_SVQ_Calculation>();
    calculation->SetCalculationName(AName);
    calculation->SetCalculationBasis(ABasis);
    calculation->SetBasisID(ABasisID);
    return calculation;
}

// Three clauses, two layer classifications, a packet, a sequence, one classification, generalisation and profile
// type, a calculation and a geothermal definition with a legend of two ranges.
inline std::unique_ptr<TQClass_SVQ_LayerQuery> FullLayerQuery() {
    // The items are added from the bottom up, clauses, layers, packets, sequences and then
    // operations, because each level names the one below by number. Adding one in between shifts
    // the numbers used further down.
    auto q = CreateRoot<TQClass_SVQ_LayerQuery>();
    q->SetObjectTypeDesc(QStringLiteral("ABDBSEP3"));
    q->SetSignDesc(QStringLiteral("SIGNS"));
    // A fixed value instead of the clock, so the time stamp does not differ from run to run.
    q->SetModifyTimeStamp(46000.25);
    AddClause(*q, QStringLiteral("Sand"), QStringLiteral("S%"))->ClauselDef()->SetSingleQuant(QStringLiteral("2,3"));
    // The name holds one letter inside Latin-1 and one Cyrillic letter outside it. It tests
    // Unicode strings, but AsVersion8 cannot keep the second letter, so this query breaks that
    // function's rule as long as the name stays.
    TQClass_SVQ_Clausel* clay = AddClause(*q, QStringLiteral("Clay \u00e4\u0416"), QStringLiteral("INTREE(T), U"));
    clay->ClauselTransition()->SetClauselTransition(TSVQ_CodePosMain::qcpm_must);
    clay->ClauselTransition()->SetAllowTransition(true);
    clay->ClauselTransition()->ClauselMainMust()->SetSingleDef(QStringLiteral("S"));
    TQClass_SVQ_Clausel* gravel = AddClause(*q, QStringLiteral("Gravel"), QStringLiteral("G"));
    gravel->ClauselAttributes()->SetClauselAttributes(TSVQ_CodePosAttr::qcpa_must);
    gravel->ClauselAttributes()->ClauselAttrOEDef()->SetSingleDef(QStringLiteral("fs"));

    TQClass_SVQ_Layer* sand = AddLayer(*q, QStringLiteral("Sandy"), QStringLiteral("$1: AND NOT $2:"));
    sand->LayerSign()->SetVectorSign(QStringLiteral("SIGNS"), 12, 0xFF, 0xFFFFFF, 0);
    sand->LayerResult()->SetResultExpression(QStringLiteral("$DENS$*2"));
    sand->LayerResult()->SetResultParams(QStringLiteral("dens=1,8"));
    TQClass_SVQ_Layer* clayey = AddLayer(*q, QStringLiteral("Clayey"), QStringLiteral("$2: OR $3:"));
    clayey->LayerSearch()->SetLayerSub(TSVQ_LayerSub::qsu_must);
    // Id 1 is the layer Sandy added just above, so one layer of the query depends on another.
    clayey->LayerSearch()->LayerSubMust()->AddID(1);
    clayey->LayerGroundWater()->SetGroundWater(TSVQ_GrundWasser::qlw_unten);

    TQClass_SVQ_Paket* packet = AddPacket(*q, QStringLiteral("Cover"), QStringLiteral("1,2"));
    packet->PaketThickness()->SetLegeMaechtFest(true);
    // 12.5 has an exact binary form, so it can be compared for equality after writing and reading.
    packet->PaketThickness()->SetMaxMaecht(12.5);
    packet->PaketStockwerk()->StockwerkList()->AddIDs({1, 3});
    AddSequence(*q, QStringLiteral("Profile"), QStringLiteral("1,0,1"))
        ->FolgeDepth()
        ->SetTiefenBereich(TSVQ_FolgenTiefe::qlf_end);

    AddOperation(q->Execute()->Classifications(), QStringLiteral("All layers"), QStringLiteral("0"));
    AddOperation(q->Execute()->Generalisations(), QStringLiteral("Packets"), QStringLiteral("1"));
    AddOperation(q->Execute()->ProfileTypes(), QStringLiteral("Profiles"), QStringLiteral("1"));
    AddCalculation(*q, QStringLiteral("Density"), TSVQ_CalcBasis::qlc_layer, 1)
        ->SetExpression(QStringLiteral("$DEPTHTO$-$DEPTHFROM$"));

    auto* geothermic = q->Execute()->Geothermics()->AddClassToCollection<TQClass_SVQ_Geothermic>();
    geothermic->SetGeothermicName(QStringLiteral("Conductivity"));
    geothermic->SetBasisID(1);
    geothermic->SetExpressionWithWater(QStringLiteral("2.1"));
    // The bounds give the ranges 1 to 2 and 2 to 3, which touch at 2. The same bound also serves
    // as the sign number, so the two legend entries differ in their signs too.
    for (double bound : {1.0, 2.0}) {
        auto* range = geothermic->Legend()->AddClassToCollection<TQClass_RangeLegendItem>();
        range->SetMinValue(bound);
        range->SetMaxValue(bound + 1);
        range->Sign()->SetVectorSign(QStringLiteral("SIGNS"), quint16(bound), 0, 0xFFFFFF, 0);
    }
    return q;
}

// A class stream of this program rewritten as version 8 wrote it: the header's version 8.0 and every string as a
// 16-bit byte count and single-byte characters (the texts must be Latin-1).
inline QByteArray AsVersion8(const QByteArray& AUnicode) {
    // The functions below share out and pos. Reading moves pos forward, so the calls must follow
    // the order of the fields in the stream.
    QByteArray out;
    qsizetype pos = 0;
    // Checks the length first because mid would quietly return fewer bytes at the end of the data,
    // and the number conversions would then read past them.
    auto take = [&](qsizetype ACount) {
        if (pos + ACount > AUnicode.size()) throw std::runtime_error("short stream");
        const QByteArray part = AUnicode.mid(pos, ACount);
        pos += ACount;
        return part;
    };
    // Id and length are read in statements of their own, since C++ does not fix the order in which
    // the operands of + are evaluated. The length tells how many bytes of class name follow.
    const QByteArray classID = take(2);
    const QByteArray length = take(2);
    out += classID + length + take(qFromLittleEndian<quint16>(length.constData()));
    // The stream's own version is read past and dropped; the two bytes written next take its
    // place.
    take(2);
    // The size is given because the second byte is zero: without it the constructor would stop
    // there and the header would be one byte short.
    out += QByteArray("\x08\x00", 2);
    // A std::function, because the body calls itself for nested classes and a lambda held in auto
    // cannot name itself in its own initialiser.
    std::function<void()> node = [&] {
        out += take(4); // code 1, ident, class number
        // The item count is copied unchanged, as the conversion alters the size of strings but not
        // the number of items. A count of zero ends the node here.
        const QByteArray count = take(4);
        out += count;
        for (qint32 i = 0; i < qFromLittleEndian<qint32>(count.constData()); ++i) {
            // Looks at the code without moving pos, because node reads this byte again as the
            // first of its own four. Taking it here would shift a nested class by one byte.
            const quint8 code = quint8(AUnicode.at(pos));
            if (code == 1) {
                node();
                continue;
            }
            out += take(2); // code, ident
            switch (code) {
            case 2: {
                // The stored length counts bytes, not characters. For "S%" it is 4, followed by
                // four bytes of UTF-16; the output gets the 16-bit size 2 and two characters, so
                // eight bytes become four.
                const qint32 bytes = qFromLittleEndian<qint32>(take(4).constData());
                const QByteArray utf16 = take(bytes);
                QString text(reinterpret_cast<const QChar*>(utf16.constData()), bytes / 2);
                const QByteArray latin1 = text.toLatin1();
                // Counted after the conversion to Latin-1 and stored low byte first. The field has
                // 16 bits, so a text may have at most 65535 characters.
                const quint16 size = qToLittleEndian(quint16(latin1.size()));
                out += QByteArray(reinterpret_cast<const char*>(&size), 2) + latin1;
                break;
            }
            // From here on the code fixes the width, 1, 2, 4 or 8 bytes, and the value is copied
            // byte for byte.
            case 3:
                out += take(1);
                break;
            case 4:
            case 6:
                out += take(2);
                break;
            case 5:
            case 7:
                out += take(4);
                break;
            case 8:
            case 9:
            case 12:
            case 14:
                out += take(8);
                break;
            // Without a known width the start of the next item cannot be found, so an unlisted
            // code stops the conversion instead of shifting the rest.
            default:
                throw std::runtime_error("item code not converted");
            }
        }
    };
    // The stream holds one root class; bytes after its end are not copied.
    node();
    return out;
}

} // namespace quarvo::test
