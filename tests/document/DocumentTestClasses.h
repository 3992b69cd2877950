// Small element kinds for the tests of the element base, and a group and an object frame that answer their
// interfaces with fixed values. The element kinds get class numbers of the test range once per test binary, so that
// they can be stored and loaded.
#pragma once

#include "core/TQ_ClassRegistry.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "graphics/TWO_System.h"
#include "platform/StringList.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"

namespace quarvo::test {

// An element of a kind, with the position object as child 1 and a font as its main properties (child 2).
template <TQL_OType Kind>
class TTestElementKind : public TQClass_GraphicElementar {
public:
    using TQClass_GraphicElementar::TQClass_GraphicElementar;
    void InitProperties() override {
        TQClass_GraphicElementar::InitProperties();
        InitQuarvoClass(TQClass_GraphicBasic::Class(), 1, 1);
        InitQuarvoClass(TQClass_Font::Class(), 2, 2);
    }
    void AfterInitProperties() override {
        TQClass_GraphicElementar::AfterInitProperties();
        GetBasic()->SetIdent(Kind);
    }
};

class TTestRectangleElement : public TTestElementKind<TQL_OType::QLOT_DrawRectangle> {
    QUARVO_CLASS(TTestRectangleElement, TTestElementKind<TQL_OType::QLOT_DrawRectangle>)
public:
    QString GetUserClassName() const override { return QStringLiteral("Test rectangle"); }
};

class TTestLogElement : public TTestElementKind<TQL_OType::QLOT_DrawLog> {
    QUARVO_CLASS(TTestLogElement, TTestElementKind<TQL_OType::QLOT_DrawLog>)
public:
    QString GetUserClassName() const override { return QStringLiteral("Test log"); }
};

// A group kind: its position page is the simple group's.
class TTestGroupElement : public TTestElementKind<TQL_OType::QLOT_GraphicGroup> {
    QUARVO_CLASS(TTestGroupElement, TTestElementKind<TQL_OType::QLOT_GraphicGroup>)
public:
    QString GetUserClassName() const override { return QStringLiteral("Test group"); }
    TQ_QuarvoClass GetPositionFrameClass() const override { return TQFrame_SimpeGroupPos::Class(); }
};

// A solid brush fill of the colour with a solid outline of the other.
inline void SetFillAndOutline(TQClass_SignOutLine& AParts, TColor AFill, TColor AOutline) {
    AParts.Sign()->SignDefs()->MainSign(1)->SetIndex(1);
    AParts.Sign()->Colors()->SetSignColor(AFill);
    AParts.OutLine()->SetColor(AOutline);
}

// An element of a kind that holds its children in an element list (child 3) and answers as a group.
template <TQL_OType Kind>
class TTestListGroupKind : public TTestElementKind<Kind>, public IQuarvoGraphicGroup {
public:
    using TTestElementKind<Kind>::TTestElementKind;
    void InitProperties() override {
        TTestElementKind<Kind>::InitProperties();
        this->InitQuarvoClass(TQClass_GraphicObjects::Class(), 3, 3);
    }
    TQClass_GraphicObjects* GetGroupObjects() override { return this->template GetObjectAs<TQClass_GraphicObjects>(3); }
    TRect GetGroupExtRectangle() override { return this->ExtR; }
    void AppendMacroParameters(TLTO_CalculatedLocTypeVars*) override {}
    TQClass_ScaleParams* INFO_GetScaleParams() override { return nullptr; }
    bool INFO_NeedLegendReCalc() override { return false; }
    TQClass_GraphicElementar* FIND_ElementByIdent(TQL_OType, const QString&) override { return nullptr; }
    void FrameCALC_ChildUpdated(TQClass_GraphicElementar*, TQL_PUType) override {}
    TQClass_GraphicElementar* CALC_GetFrameMaster() override { return nullptr; }
    TQClass_GraphicElementar* CALC_SetFrameMaster() override { return nullptr; }
    int CALC_GetFrameMaxYBaseOffset() override { return 0; }
    TQClass_FlexPages* CALC_GetFlexPages() override { return nullptr; }
    TQClass_QuarvoObjectGraphics* CALC_GetQuarvoObjectGraphics() override { return nullptr; }
    void CALC_CheckScaleField() override {}
    void CALC_CreateAllPictures() override {}
    void CALC_GetDepthRange(int, double&, double&, int&) override {}
    bool EDIT_FrameExplose(int) override { return false; }
};

// A group element with an element list.
class TTestListGroupElement : public TTestListGroupKind<TQL_OType::QLOT_GraphicGroup> {
    QUARVO_CLASS(TTestListGroupElement, TTestListGroupKind<TQL_OType::QLOT_GraphicGroup>)
public:
    QString GetUserClassName() const override { return QStringLiteral("Test list group"); }
};

// A single-object frame with an element list.
class TTestListFrameElement : public TTestListGroupKind<TQL_OType::QLOT_SObjectFrame> {
    QUARVO_CLASS(TTestListFrameElement, TTestListGroupKind<TQL_OType::QLOT_SObjectFrame>)
public:
    QString GetUserClassName() const override { return QStringLiteral("Test list frame"); }
};

inline QUARVO_CLASS_IMPL(TTestListGroupElement)
inline QUARVO_CLASS_IMPL(TTestListFrameElement)
inline QUARVO_CLASS_IMPL(TTestRectangleElement)
inline QUARVO_CLASS_IMPL(TTestLogElement)
inline QUARVO_CLASS_IMPL(TTestGroupElement)

constexpr quint16 TestRectangleElementNumber = 60801;
constexpr quint16 TestLogElementNumber = 60802;
constexpr quint16 TestGroupElementNumber = 60803;

inline void RegisterDocumentTestClasses() {
    static const bool Done = [] {
        RegisterQuarvoClass(TTestRectangleElement::Class(), TestRectangleElementNumber);
        RegisterQuarvoClass(TTestLogElement::Class(), TestLogElementNumber);
        RegisterQuarvoClass(TTestGroupElement::Class(), TestGroupElementNumber);
        return true;
    }();
    (void)Done;
}

// A new object of the class made as the last child of the parent.
template <class T>
T* AddTestChild(TQ_Quarvo* AParent) {
    auto child = CreateRuntime<T>(AParent);
    T* raw = child.get();
    AParent->Insert(std::move(child));
    return raw;
}

// A group that answers with its own extent and element kinds; the frame master is the element it was given.
class TTestGroup : public TQ_Quarvo, public IQuarvoGraphicGroup {
    QUARVO_CLASS(TTestGroup, TQ_Quarvo)
public:
    TRect Extent;
    TQClass_GraphicElementar* Master = nullptr;
    int MaxYBaseOffset = 0;
    TQClass_FlexPages* FlexPages = nullptr; // not owned
    TQClass_ScaleParams* ScaleParams = nullptr; // not owned
    std::vector<TQL_PUType> ChildUpdates;

    // Its element list child; none without one.
    TQClass_GraphicObjects* GetGroupObjects() override { return FindChildClass<TQClass_GraphicObjects>(); }
    TRect GetGroupExtRectangle() override { return Extent; }
    void AppendMacroParameters(TLTO_CalculatedLocTypeVars*) override {}
    TQClass_ScaleParams* INFO_GetScaleParams() override { return ScaleParams; }
    bool INFO_NeedLegendReCalc() override { return false; }
    TQClass_GraphicElementar* FIND_ElementByIdent(TQL_OType AIdent, const QString&) override {
        for (TQ_Object* item : *this)
            if (auto* element = dynamic_cast<TQClass_GraphicElementar*>(item);
                element && element->GetBasic()->GetIdent() == AIdent)
                return element;
        return nullptr;
    }
    void FrameCALC_ChildUpdated(TQClass_GraphicElementar*, TQL_PUType AUpdateType) override {
        ChildUpdates.push_back(AUpdateType);
    }
    TQClass_GraphicElementar* CALC_GetFrameMaster() override { return Master; }
    TQClass_GraphicElementar* CALC_SetFrameMaster() override { return Master; }
    int CALC_GetFrameMaxYBaseOffset() override { return MaxYBaseOffset; }
    TQClass_FlexPages* CALC_GetFlexPages() override { return FlexPages; }
    TQClass_QuarvoObjectGraphics* CALC_GetQuarvoObjectGraphics() override { return nullptr; }
    void CALC_CheckScaleField() override {}
    void CALC_CreateAllPictures() override {}
    void CALC_GetDepthRange(int, double&, double&, int&) override {}
    bool EDIT_FrameExplose(int) override { return false; }
};

// An object frame (also a group) with a project, object names and an object count.
class TTestObjectFrame : public TTestGroup, public IQuarvoObjectFrame {
    QUARVO_CLASS(TTestObjectFrame, TTestGroup)
public:
    QString ProjectID;
    QStringList ObjectNames;

    TQClass_Database* GetDATA_Database() override { return nullptr; }
    TQClass_QQFrameQuery* GetDATA_QueryHelper() override { return nullptr; }
    QString GetDATA_ProjectID() override { return ProjectID; }
    QString GetDATA_FirstObjectINVID() override { return ObjectNames.value(0); }
    void DATA_GetObjectIDList(TStringList& List) override {
        for (const QString& name : ObjectNames) List.Add(name);
    }
    QString GetDATA_SelectedObjectINVID() override { return QString(); }
    int GetDATA_ObjectCount() override { return int(ObjectNames.size()); }
    void DATA_GetObjectINVIDs(int ObjectIndex, QString& ObjectType, QString& ObjectID, QString& MesPointID) override {
        ObjectType = QStringLiteral("BH");
        ObjectID = ObjectNames.value(ObjectIndex);
        MesPointID.clear();
    }
    QString DATA_GetObjectName(int ObjectIndex) override { return ObjectNames.value(ObjectIndex); }
    QString DATA_GetMessPointNameHint(int, int, int) override { return QString(); }
    TQClass_LoadedQuarvoObject* GetDATA_FirstObject() override { return nullptr; }
    TQClass_MesdataInvidList* GetDATA_MesData() override { return nullptr; }
    TQClass_LoadedQuarvoObject* DATA_GetObject(int) override { return nullptr; }
    TQClass_LoadedQuarvoObject* DATA_TryLoadLocation(const QString&, const QString&) override { return nullptr; }
    TQClass_LoadedQuarvoObject* DATA_GetDBQuarvoObject() override { return nullptr; }
    void DATA_AddQueryDataSources(TStringList&) override {}
    TQ_Quarvo* DATA_GetSourceQuery(const QString&) override { return nullptr; }
    bool DATA_FrameUseElevation(double& AMaxElevation) override { return AMaxElevation = 0, false; }
};

inline QUARVO_CLASS_IMPL(TTestGroup)
inline QUARVO_CLASS_IMPL(TTestObjectFrame)

} // namespace quarvo::test
