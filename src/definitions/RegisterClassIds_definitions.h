// The class numbers of the data-definition classes. Called once by start-up and by every test main.
#pragma once

namespace quarvo {
void RegisterClassIds_definitions();
}
