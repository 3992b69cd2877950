// The class numbers of the older-generation library: every unit of core/legacy/ registers its classes through its
// own function, and RegisterOlderGenerationClasses calls them all. Called once at start-up (the system library's
// slot slh_RegisterLegacyStreamClasses; the test main and the other tool mains call it directly), before any older
// file is read. A second call raises EQuarvoError 3209.
#pragma once

namespace quarvo {
void RegisterOlderGenerationClasses();
}
