// Relations between the analysis definitions of the kernel configuration: references to a definition with the way
// the referenced module runs (1216 in 1217), a workflow of dependent and compatible analyses (1218), input objects
// that say where a definition's input objects are chosen from (1219 in 1220), and driving systems that each carry a
// whole analysis definition (1221 in 1222).
//
// A reference and an input object resolve their GUID in the nearest enclosing analyses collection (801); outside
// one, or for a GUID no definition has, they name no definition. No look-up raises.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_Ostrel_Analyse;

enum class TModuleExecutionType : quint8 { met_Simultan, met_Sequential };
enum class TSelectedFrom : quint8 { tsf_Analyse, tsf_project, tsf_database };

// Class 1216: 1 GUID (of a definition), 2 ModuleExecutionType (byte, met_Sequential). Shown as the referenced
// definition's name, else FTempDisplayName, else text 8953; image 469.
class TQClass_Ostrel_AnalyseRef : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_AnalyseRef, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 469; }

    QString GUID() const { return GetPVString(1); }
    void SetGUID(const QString& Value) { SetPVString(1, Value); }
    TModuleExecutionType GetModuleExecutionType() const { return TModuleExecutionType(GetPVByte(2)); }
    void SetModuleExecutionType(TModuleExecutionType Value) { SetPVByte(2, quint8(Value)); }
    TQClass_Ostrel_Analyse* ReferencedAnalyse() const;

    // The name shown for a reference offered as a new item, before it lies in the tree; not stored.
    QString FTempDisplayName;
};

// Class 1217: references. By sort id: 1 text 8591, 2 text 8593, else empty; image 468. Add and delete only.
class TQClass_Ostrel_AnalyseRefs : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_AnalyseRefs, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 468; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // Text 4973; offers one new reference per definition of the enclosing analyses collection, in its order, named
    // as the definition; nothing outside one.
    QString ListViewUI_SelectNewClass(TQ_Quarvo* NewClasses) override;

    TQClass_Ostrel_AnalyseRef* AnalyseRef(int AIndex) const;
};

// Class 1218: 1 DependentAnalyses (sort id 1), 2 CompatibleAnalyses (sort id 2). Text 4129, image 12.
class TQClass_Ostrel_Workflow : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_Workflow, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 12; }

    TQClass_Ostrel_AnalyseRefs* GetDependentAnalyses() const;
    TQClass_Ostrel_AnalyseRefs* GetCompatibleAnalyses() const;
};

// Class 1219: 1 AnalyseGUID, 2 SelectedFrom (byte, tsf_project). The definition's name, else text 8953; image 97.
class TQClass_Ostrel_InputObject : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_InputObject, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 97; }

    QString AnalyseGUID() const { return GetPVString(1); }
    void SetAnalyseGUID(const QString& Value) { SetPVString(1, Value); }
    TSelectedFrom GetSelectedFrom() const { return TSelectedFrom(GetPVByte(2)); }
    void SetSelectedFrom(TSelectedFrom Value) { SetPVByte(2, quint8(Value)); }
    TQClass_Ostrel_Analyse* ReferencedAnalyse() const;
};

// Class 1220: input objects. Text 10025, image 126. Add and delete only; the add step offers nothing.
class TQClass_Ostrel_InputObjects : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_InputObjects, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 126; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // Input objects are not added here: an information message (text 10034) and nothing offered.
    QString ListViewUI_SelectNewClass(TQ_Quarvo* NewClasses) override;
};

// Class 1221: 1 Ostrel_Analyse, a whole analysis definition. Image 472.
class TQClass_Ostrel_DrivingSystem : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_DrivingSystem, TQ_Quarvo)
public:
    void InitProperties() override;
    int GetImageIndex() const override { return 472; }

    TQClass_Ostrel_Analyse* GetOstrel_Analyse() const;
};

// Class 1222: driving systems. Text 10030, image 471; all buttons.
class TQClass_Ostrel_DrivingSystems : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_DrivingSystems, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 471; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
};

} // namespace quarvo
