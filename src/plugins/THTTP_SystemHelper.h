// THTTP_SystemHelper: answers a plug-in's requests for system data (object types, core tables, dictionaries,
// databases, ground-description standards, data types, its start information, two database actions) as JSON. Each
// open .NET or WPF plug-in window owns one, bound to the tree node the plug-in was started at. It runs on the
// user-interface thread: it reads the global definitions, the dictionary cache and the databases.
#pragma once

#include <QString>
#include <QStringList>

namespace quarvo {

class TQOM_Elementar;

class THTTP_SystemHelper {
public:
    THTTP_SystemHelper();

    // The node whose database the database kinds use and whose start information is answered; not owned.
    TQOM_Elementar* QOMClass() const { return FQOMClass; }
    void SetQOMClass(TQOM_Elementar* Value) { FQOMClass = Value; }

    // The answer to one plug-in request (its lines name=value); empty for unknown kinds and empty requests.
    QString PLUGIN_ProduceSystemDataResult(const QStringList& ARequestParams);

private:
    TQOM_Elementar* FQOMClass = nullptr;
};

// The request lines of a request text as a plug-in sends it: every "&" becomes a line break, the text is split at
// carriage returns and line feeds.
QStringList PLUGIN_SplitRequestText(const QString& ARequest);

} // namespace quarvo
