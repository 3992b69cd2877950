// The quick-view configuration classes of the document itself (coordinates, map rotation, drawing layers), the
// groups of configuration classes and the tree in which the user chooses which classes a layout offers.
//
// The tree (class 449) is built at run time under a graphic document and never stored. Its groups create their
// members by class name through the class registry: a member whose class the program does not have yet is absent.
// A member's tree position is its sort id; position 0 keeps it out of the tree.
#pragma once

#include "document/TQClass_QVC_Elementar.h"

#include <vector>

namespace quarvo {

class TQClass_Graphic;

// Class 1080: 1 X, 2 Y (reals), the point that the geothermal function searches from.
class TQClass_QVC_Coordinates : public TQClass_QVC_Elementar {
    QUARVO_CLASS(TQClass_QVC_Coordinates, TQClass_QVC_Elementar)
public:
    void InitProperties() override;
    void InitRuntime() override;
    // Text 2753 "Coordinates".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 350; }
    quint16 GetClassChangeMsg() const override { return 321; }
    // 2, adding "X co-ordinate (Numeric)" and "Y co-ordinate (Numeric)" (texts 3849, 3850, 3444).
    int GetPortalParameterInfo(TStringList* AList) override;
    // "Coordinates".
    QString GetPortalName() override { return QStringLiteral("Coordinates"); }
    // Parameter 1 into X and parameter 2 into Y, each only when it reads as a number.
    void AssignPortalParams(const TStringList& Params) override;
    double X() const { return GetPVReal(1); }
    void SetX(double Value) { SetPVReal(1, Value); }
    double Y() const { return GetPVReal(2); }
    void SetY(double Value) { SetPVReal(2, Value); }
};

// Class 1368: 1 Angle (16 bits), the rotation of a map.
class TQClass_QVC_MapRotation : public TQClass_QVC_Elementar {
    QUARVO_CLASS(TQClass_QVC_MapRotation, TQClass_QVC_Elementar)
public:
    void InitProperties() override;
    void InitRuntime() override;
    // Text 10215 "Map rotation angle".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 493; }
    quint16 GetClassChangeMsg() const override { return 203; }
    quint16 Angle() const { return GetPVWord16(1); }
    void SetAngle(quint16 Value) { SetPVWord16(1, Value); }
};

// Class 1054: the drawing layers offered in the quick settings; no values of its own.
class TQClass_QVC_Layers : public TQClass_QVC_Elementar {
    QUARVO_CLASS(TQClass_QVC_Layers, TQClass_QVC_Elementar)
public:
    void InitRuntime() override;
    void InitHelp() override;
    // Text 1083 "Drawing layer".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 11; }
};

// One member of a group: child number, class name, tree position (0: not in the tree).
struct TQVCGroupMember {
    quint8 Ident;
    const char* ClassName;
    int Position;
};

// A group of configuration classes: no values, no check box; it declares its members, each when the class
// registry knows its class, and answers its name, image and help topic.
class TQClass_QVC_Group : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QVC_Group, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // Not on the clipboard.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return Appearance().ImageIndex; }

protected:
    struct TAppearance {
        quint16 NameID;
        int ImageIndex;
        int HelpID; // -1: none
    };
    virtual TAppearance Appearance() const = 0;
    virtual std::vector<TQVCGroupMember> Members() const = 0;
};

#define QUARVO_QVC_GROUP(Name)                                                                                         \
    class Name : public TQClass_QVC_Group {                                                                            \
        QUARVO_CLASS(Name, TQClass_QVC_Group)                                                                          \
    protected:                                                                                                         \
        TAppearance Appearance() const override;                                                                       \
        std::vector<TQVCGroupMember> Members() const override;                                                         \
    };

// 1056 "Layout", 466 "Scales", 490 "Labeling", "Data sequence" (no class number), 469 "Reports", 468 "Time
// series", 501 "Selection", 541 "XY-diagram", 902 "Schoeller diagram", 1369 "Map".
QUARVO_QVC_GROUP(TQClass_QVC_Layout)
QUARVO_QVC_GROUP(TQClass_QVC_Scales)
QUARVO_QVC_GROUP(TQClass_QVC_Texts)
QUARVO_QVC_GROUP(TQClass_QVC_DataSeq)
QUARVO_QVC_GROUP(TQClass_QVC_Reports)
QUARVO_QVC_GROUP(TQClass_QVC_TimeLines)
QUARVO_QVC_GROUP(TQClass_QVC_Selections)
QUARVO_QVC_GROUP(TQClass_QVC_XYChart)
QUARVO_QVC_GROUP(TQClass_QVC_SchoellerChart)
QUARVO_QVC_GROUP(TQClass_QVC_VYRA)

#undef QUARVO_QVC_GROUP

// Class 1075 "Site plan": the site-plan scale, and the coordinates only for a document with the geothermal
// special function.
class TQClass_QVC_Siteplan : public TQClass_QVC_Group {
    QUARVO_CLASS(TQClass_QVC_Siteplan, TQClass_QVC_Group)
public:
    void TreeViewUI_CreateChildNodes() override;

protected:
    TAppearance Appearance() const override;
    std::vector<TQVCGroupMember> Members() const override;
};

// Class 449 "Layout interfaces": the root of the configuration tree, with the groups as children. Under a
// graphic document every configuration class shows whether the document offers it and whether something in the
// document serves it: 1 offered and served, 3 offered and not served, 2 served and not offered, 4 neither (1 and
// 2 ticked and not ticked, 3 and 4 their disabled forms).
class TQClass_QVConfigTree : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QVConfigTree, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // Not on the clipboard.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // Text 3512 "Layout interfaces".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 189; }
    // Sets the state of the root and of every descendant with a check box from the parent document; nothing
    // without one.
    void SetCheckState();
    // State 1 offers the node's class (once), 2 and 4 withdraw it, 3 changes nothing; a node without check box
    // (a group, the root) changes nothing.
    void TreeViewUI_ToggleNodeState(TQ_Quarvo* NodeClass, int Idx) override;

private:
    TQClass_Graphic* Document() const;
    void SetCheckStateOf(TQClass_Graphic& ADocument, TQ_Quarvo& ANode);
};

} // namespace quarvo
