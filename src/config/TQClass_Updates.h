// The build list of the online update ("builds.qol" in the program data folder): the updates that were installed
// and how far each got. The online update writes and reads the list; this program has no online update yet, so its
// reader knows only that no list exists.
#pragma once

#include <QString>

namespace quarvo {

// An update of the build list; it comes with the online update.
class TQClass_BuildUpdate;

class TQClass_Updates {
public:
    // The last update of the list file AUpdateFile that names the program file AProgramFile: none when the file
    // does not exist. An existing file raises EQuarvoError 1044 with its name: its format cannot be read here.
    static TQClass_BuildUpdate* GetLastUpdateFromFileByUpdateFile(const QString& AUpdateFile,
                                                                  const QString& AProgramFile);
};

} // namespace quarvo
