// The export methods of the "Publish and export" window: the method base with its events and run protocol, the
// method list that the window builds for one tree node (the built-in exports the node supports, then one method per
// publication offered there), and the method that runs a copy of a publication with the parameter values entered
// for the run.
//
// Failure behaviour: Run passes on what Execute raises (the after-run event is then not called); a publication's
// run fires its progress-end event also when an element raised. AssignSQLParams raises EConvertError for a
// numeric value that is no number and the id errors of ParseIDs; the parameter checks report through ValidInfo.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "platform/ClassInfo.h"
#include "queries/sql/TQClass_QQQueryHelper.h"
#include "tables/TQClass_Table.h"

#include <QIcon>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace quarvo {

class TQClass_Database;
class TQClass_Publication;
class TQClass_PublicationElement;
class TQClass_PublicationElementSaveData;
class TQClass_SQLParamsDef;
class TQDODatabase;
class TQOM_Elementar;

// The base of every export method (class 1186, abstract): 1 QOMName (the caption in the window's list),
// 2 MethodHint (the hint above the method's settings).
class TQClass_PublicationMethod : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PublicationMethod, TQ_Quarvo)
public:
    void InitProperties() override;
    // The object-data service of the method, a run-time child.
    void InitRuntime() override;
    QString GetUserClassName() const override { return QOMName(); }

    QString QOMName() const { return GetPVString(1); }
    void SetQOMName(const QString& Value) { SetPVString(1, Value); }
    QString MethodHint() const { return GetPVString(2); }
    void SetMethodHint(const QString& Value) { SetPVString(2, Value); }

    virtual void InitMethod() {}
    virtual void Execute() = 0;
    virtual void BeforeCreateUserUI() {}
    virtual void AfterDestroyUserUI() {}
    // Text 3526 "Execute".
    virtual QString GetExecuteCaption() const;
    virtual bool GetExecuteEnabled() const { return true; }
    virtual bool CloseMethodAfterExecute() const { return false; }
    // -1: no view identifier, the method cannot be hidden.
    virtual int MethodVUID() const { return -1; }

    // The before-run event may veto; then Execute, then the after-run event. What Execute raises passes on.
    void Run();
    bool InAutomationMode() const { return !AutomationParams().isEmpty(); }
    // The automation start text of the enclosing method list; empty without one.
    QString AutomationParams() const;

    TProgress FExportProgressEvent;
    TProgressBegin FExportProgressBegin;
    TNotifyEvent FExportProgressEnd;
    TBeforeExecuteEvent FBeforeExecute;
    TNotifyEvent FAfterExecute;
    bool FCancel = false;
    TQClass_DBData_Object* DBData_Object() const { return FDBData_Object.get(); }
    TQClass_Database* Database = nullptr;   // not owned
    TQOM_Elementar* QOMClass = nullptr;     // not owned

    bool Cancel() const { return FCancel; }
    void SetCancel(bool Value) { FCancel = Value; }

private:
    std::unique_ptr<TQClass_DBData_Object> FDBData_Object;
};

// The method that runs a publication (class 1189): 6 PublicationConfig, the copy of the publication it runs. The
// collected data and the query helper are run-time children.
class TQClass_PublicationMethodUserConfig : public TQClass_PublicationMethod {
    QUARVO_CLASS(TQClass_PublicationMethodUserConfig, TQClass_PublicationMethod)
public:
    void InitProperties() override;
    void InitRuntime() override;
    // The progress begins with N + 1 steps; each element, active or not, is one step with its name, and an active
    // element runs; an element answering false sets Cancel and ends the run; the progress-end event follows in
    // every case. The collected data is freed before and after.
    void Execute() override;
    // Prepares the input of every named parameter of the publication and of its active SQL elements (field
    // definition, dictionary, enumeration values; the entered value starts as the default), then the elements'
    // own preparation.
    void BeforeCreateUserUI() override;
    // Releases the inputs, then the elements' own release.
    void AfterDestroyUserUI() override;
    // The publication holds a close-database element.
    bool CloseMethodAfterExecute() const override;
    // For a parameter definition: the values of its named parameters, when it belongs to no element or to an
    // active one; then every active element's own check.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    TQClass_Publication* PublicationConfig() const;
    TQClass_Table* SelectedData() const { return FSelectedData.get(); }
    TQClass_QQQueryHelper* QQQueryHelper() const { return FQQQueryHelper.get(); }
    // An empty table of collected data when there is none.
    void PrepareSelectData();
    void RemoveSelectData() { FSelectedData.reset(); }

    // The statement with the parameters put in: one pass over the text as written, in which a parameter's full
    // name (any case, not followed by a letter, digit or "_") becomes its entered value formatted for the
    // database: numbers with a decimal point, dates and date-times as the driver's literals, texts as string
    // literals, the replace kind as entered. Inserted values are not read again.
    QString AssignSQLParams(const QString& ASQL) const;
    // The same with the literals of the connection.
    QString AssignSQLParams(const TQDODatabase& AConnection, const QString& ASQL) const;
    // No active save-data element stands before the element.
    bool IsFirstExport(const TQClass_PublicationElementSaveData* ACurrentElementSaveData) const;
    // The chosen file of the nearest active save-data element before it that has one; empty when none has.
    QString GetPreviousExportFileName(const TQClass_PublicationElementSaveData* ACurrentElementSaveData) const;

    // The publication's parameter definition, then those of its active SQL elements, in element order.
    std::vector<TQClass_SQLParamsDef*> CollectSQLParamsDefs() const;

private:
    // The active elements in list order.
    std::vector<TQClass_PublicationElement*> ActiveElements() const;

    std::unique_ptr<TQClass_Table> FSelectedData;
    std::unique_ptr<TQClass_QQQueryHelper> FQQQueryHelper;
};

// The methods of one tree node (class 1187): text 2277 "Publish and export". Never stored.
class TQClass_PublicationMethods : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PublicationMethods, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    // The built-in methods the node supports whose classes the program has, in their fixed order, then one method
    // per publication of the program's list offered at the node, sorted by name without regard to case (equal
    // names all kept, in list order). Each method's icon has its list index in MethodImages.
    void SetupMethods(TQClass_Database* ADatabase, TQOM_Elementar* AQOMClass);
    TQClass_PublicationMethod* Method(int AIndex) const;
    // The 48 by 48 icons of the methods, by list index.
    const QList<QIcon>& MethodImages() const { return FMethodImages; }

    // The automation start text, a list of name=value lines (empty after creation).
    QString FAutomationParams;

private:
    QList<QIcon> FMethodImages;
};

} // namespace quarvo
