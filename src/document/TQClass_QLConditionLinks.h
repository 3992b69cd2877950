// The condition links of an element that can act as a hyperlink: an ordered list of portal links, each with a
// condition and a font colour. The first link whose condition holds for the current cell, record and object count
// applies; its colour replaces the element's text colour.
//
// A condition that cannot be evaluated (a record condition without table structure, an empty condition, a formula
// that fails) counts as false: the link is skipped, nothing raises.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_QLLink;
class TQClass_QuarvoTree;
class TQClass_Record;
class TQClass_TableStructure;
class TStringList;

enum class Tcltype : quint8 { tcl_withoutcondition, tcl_recordcondition, tcl_resultcondition };
QUARVO_ENUM_RANGE(Tcltype, tcl_withoutcondition, tcl_resultcondition)

// The map layout, whose condition links are edited in the simple frame.
inline constexpr quint16 MapLayoutClassNumber = 884;
// The picture element, whose condition links are edited by name only.
inline constexpr quint16 DrawPictureClassNumber = 148;

// Frame keys of the condition link inside a map layout (name and record condition) and inside a time-line axis or
// picture element (name only).
class TQFrame_QLConditionLink_Simple : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_QLConditionLink_Simple, TQ_Quarvo)
};
class TQFrame_QLConditionLink_NameOnly : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_QLConditionLink_NameOnly, TQ_Quarvo)
};

// Class 572: 1 ConditionLinkName, 2 ConditionLinkType (byte), 3 Condition, 4 CellTextFormat (byte, 2), 5 QLLink
// (sort 1), 6 FontColor (32 bits). Image 177, change message 203.
class TQClass_QLConditionLink : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QLConditionLink, TQ_Quarvo)
public:
    void InitProperties() override;
    // Its sort position, ".) " and its name; without a name the condition, cut to 15 characters and "..." when
    // longer.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 177; }
    quint16 GetClassChangeMsg() const override { return 203; }
    TObject* GetFrameInfoHandler() override;
    // The simple frame key inside a map layout, the name-only key inside a time-line axis or picture element,
    // else the class itself.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;

    QString ConditionLinkName() const { return GetPVString(1); }
    void SetConditionLinkName(const QString& Value) { SetPVString(1, Value); }
    Tcltype ConditionLinkType() const { return static_cast<Tcltype>(GetPVByte(2)); }
    void SetConditionLinkType(Tcltype Value) { SetPVByte(2, quint8(Value)); }
    QString Condition() const { return GetPVString(3); }
    void SetCondition(const QString& Value) { SetPVString(3, Value); }
    quint8 CellTextFormat() const { return GetPVByte(4); }
    void SetCellTextFormat(quint8 Value) { SetPVByte(4, Value); }
    TQClass_QLLink* QLLink() const;
    qint32 FontColor() const { return GetPVInt32(6); }
    void SetFontColor(qint32 Value) { SetPVInt32(6, Value); }
    // Double for CellTextFormat 2, date for 4, time stamp for 8, text otherwise.
    TQuarvoFieldType CellFieldType() const;

    // False only for a page change that would not move from the page the enclosing element reports.
    bool CheckCanGoToPage() const;
    // "Calculated parameters" with "Cell contents" (%CELLTEXT) and "Object count" (%ObjectCount).
    void BuildCellTextParameters(TQClass_QuarvoTree* Tree) const;
    // Whether the condition holds for the cell text, record and object count (see FindTrueCondition).
    bool ConditionHolds(const QString& AConditionText, TQClass_Record* DS, TQClass_TableStructure* TableStructure,
                        int CurrentObjectCount) const;
};

// Class 573: the condition links in order. Text 5818 "Portal links", image 253, change message 203; at most one
// item inside a time-line axis.
class TQClass_QLConditionLinks : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QLConditionLinks, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 253; }
    quint16 GetClassChangeMsg() const override { return 203; }
    TObject* GetFrameInfoHandler() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_QLConditionLink* ConditionLink(int Index) const;
    TQClass_QLConditionLink* AddConditionLink(Tcltype AType, const QString& ACondition);
    // The first link, in order, that can act (CheckCanGoToPage) and whose condition holds; none otherwise.
    TQClass_QLConditionLink* FindTrueCondition(const QString& AConditionText, TQClass_Record* DS,
                                               TQClass_TableStructure* TableStructure, int CurrentObjectCount) const;
    // The field names of the record conditions and of the links, each once.
    void AddQueryFieldNames(TStringList& List) const;
};

} // namespace quarvo
