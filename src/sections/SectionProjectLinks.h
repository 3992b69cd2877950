// What a cross-section and a site plan do alike with the projects of their objects: follow them when they moved to
// another project or database (ChangeInternalDocumentLinks), and list the general-data fields of their database.
#pragma once

namespace quarvo {

class TQClass_DocumentLinksChangeInfo;
class TQClass_ObjectTypeDefinitions;
class TQClass_ProjectList;
class TStringList;

// Without an old or a new project id every project entry takes the new database name and the answer is false.
// Otherwise every entry of the old project id takes the new database and id (through the databases' rules when
// there are databases), and the answer is true: the objects of the old id must take the new one.
bool ChangeLinkedProjects(TQClass_ProjectList& AProjects, const TQClass_DocumentLinksChangeInfo& AInfo);

// The general-data field names of the first project's open database, sorted and without repetitions, appended to
// AList; nothing without a project or an open database.
void GetProjectsGenDataFieldNames(const TQClass_ProjectList& AProjects, TStringList& AList);
// The object-type definitions of the first project's database when that database is open; none otherwise.
const TQClass_ObjectTypeDefinitions* FirstProjectDefinitions(const TQClass_ProjectList& AProjects);

} // namespace quarvo
