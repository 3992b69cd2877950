// THTTP_SystemHelper: answers a plug-in's requests for system data (object types, core tables, dictionaries,
// databases, ground-description standards, data types, its start information, two database actions) as JSON. Each
// open .NET or WPF plug-in window owns one, bound to the tree node the plug-in was started at. It runs on the
// user-interface thread: it reads the global definitions, the dictionary cache and the databases.
//
// A request is a list of lines name=value; names are compared without regard to case and a missing line reads as
// empty. Its line RequestData names the kind, looked up without regard to case in a fixed table of ten kinds; only
// the kinds that serve plug-ins (ep_Plugin) answer here. An unknown kind, a kind that does not serve plug-ins
// ("ServerConfig") and a request without RequestData answer an empty text. Every other answer is the JSON export
// of one object: the asked data, or a TQClass_SystemDataActionResult for the actions and for every refusal
// (Success false with its message). An error that is no refusal (a dictionary that cannot be exported, a ground
// description without a loaded configuration, a database that fails while exporting) passes on to the caller.
// The connection strings of the database settings are answered with their passwords masked.
#pragma once

#include "platform/EnumSet.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace quarvo {

class TQOM_Elementar;

// The callers a request kind serves.
enum class TExecPlatform : quint8 { ep_WEB, ep_Plugin };
QUARVO_ENUM_RANGE(TExecPlatform, ep_WEB, ep_Plugin)
using TExecPlatforms = EnumSet<TExecPlatform>;

// Takes the request lines and answers the text of one kind.
using TSystemResponseAction = std::function<QString(const QStringList& ARequestParams)>;

// One request kind; ExecFunc may be empty (a kind that answers nothing).
struct TSystemWebResponseFunction {
    QString MethodName;
    TSystemResponseAction ExecFunc;
    TExecPlatforms Platforms;
};

class THTTP_SystemHelper {
public:
    // Fills the table; no node is bound.
    THTTP_SystemHelper();
    THTTP_SystemHelper(const THTTP_SystemHelper&) = delete;
    THTTP_SystemHelper& operator=(const THTTP_SystemHelper&) = delete;

    // The node whose database the database kinds use and whose start information is answered; not owned.
    TQOM_Elementar* QOMClass() const { return FQOMClass; }
    void SetQOMClass(TQOM_Elementar* Value) { FQOMClass = Value; }

    // The answer to one plug-in request (its lines name=value); empty for unknown kinds and empty requests.
    QString PLUGIN_ProduceSystemDataResult(const QStringList& ARequestParams);

    // The ten kinds in their fixed order.
    const std::array<TSystemWebResponseFunction, 10>& SystemProcedures() const { return FSystemProcedures; }

    // The value of the first line of that name (without regard to case); empty when there is none.
    static QString RequestValue(const QStringList& ARequestParams, const QString& AName);

private:
    QString ObjectTypeList(const QStringList& ARequestParams) const;
    QString ObjectTypeTables(const QStringList& ARequestParams) const;
    QString Dictionary(const QStringList& ARequestParams) const;
    QString Databases(const QStringList& ARequestParams) const;
    QString DatabaseActionAddObjectType(const QStringList& ARequestParams) const;
    QString StartupInformation(const QStringList& ARequestParams) const;
    QString UGLConfStandards(const QStringList& ARequestParams) const;
    QString DatabaseActionUpdateDatatype(const QStringList& ARequestParams) const;
    QString Database_GetDatatypes(const QStringList& ARequestParams) const;

    TQOM_Elementar* FQOMClass = nullptr;
    std::array<TSystemWebResponseFunction, 10> FSystemProcedures;
};

// The request lines of a request text as a plug-in sends it: every "&" becomes a line break, the text is split at
// carriage returns and line feeds.
QStringList PLUGIN_SplitRequestText(const QString& ARequest);

} // namespace quarvo
