// The class numbers of the dictionary model. Called once by start-up and by every test main.
#pragma once

namespace quarvo {
void RegisterClassIds_dictionaries();
}
