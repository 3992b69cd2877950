// What a cross-section and a site plan do alike when the projects their objects belong to moved to another project
// or database (ChangeInternalDocumentLinks).
#pragma once

namespace quarvo {

class TQClass_DocumentLinksChangeInfo;
class TQClass_ProjectList;

// Without an old or a new project id every project entry takes the new database name and the answer is false.
// Otherwise every entry of the old project id takes the new database and id (through the databases' rules when
// there are databases), and the answer is true: the objects of the old id must take the new one.
bool ChangeLinkedProjects(TQClass_ProjectList& AProjects, const TQClass_DocumentLinksChangeInfo& AInfo);

} // namespace quarvo
